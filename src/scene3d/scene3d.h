// The 3D scene model: display lists of the 3D views.
//
// The shape builders of the object kinds are in place (scene3d/shapes.h); the model
// list does not call them yet: it is compiled empty, so the 3D views show the clear
// colour and the drag preview while the switches, the camera and the rack file
// numbering already work.
#pragma once
#include "scene3d/object_lists.h"  // the lists of one slab or stairs row
#include "scene3d/shapes.h"        // faces, boxes, sections, tubes, plates, mesh and outlines

// Compiles list 999999998 (the whole table in 3D) afresh from the shared record
// set, which it leaves open after the last row.
void Scene3D_BuildModelList();
// Numbers the rack files in 绘图列表号 as the plan does (Board_NumberRackFiles), on
// the record set in its current state (from its first row); the slab and stairs
// rows are not numbered yet.
void Scene3D_BuildObjectLists();
// Fills the board's 3D hooks with the two builders (at module load).
void Scene3D_RegisterWithBoard();

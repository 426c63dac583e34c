// The 3D scene model: display lists of the 3D views.
//
// The shape builders of the object kinds are in place (scene3d/shapes.h); the model
// list does not call them yet: it is compiled empty, so the 3D views show the clear
// colour and the drag preview while the switches, the camera and the rack file
// numbering already work.
#pragma once
#include <string_view>

#include "scene3d/object_lists.h"  // the lists of one slab or stairs row
#include "scene3d/shapes.h"        // faces, boxes, sections, tubes, plates, mesh and outlines

// Compiles list 999999998 (the whole table in 3D) afresh from the shared record
// set, which it leaves open after the last row.
void Scene3D_BuildModelList();
// With the board's context current (nothing without one), on the record set in its
// current state from its first row: every slab and stairs row, the k-th over both,
// gets its lists and their number in 绘图列表号 (Scene3D_BuildSlabRow,
// Scene3D_BuildStairsRow); then the rack files are numbered as the plan numbers them
// (Board_NumberRackFiles) and the rack-model plug-in of each existing file's class
// compiles its models into N, N + 1 and N + 2. A missing file sets the main
// window's title to its name and the missing-file text; no transaction is begun.
void Scene3D_BuildObjectLists();
// The rack-model plug-in of a rack file by its extension (the text after the first
// dot of the last "\"-separated part, up to the next dot, case as written); null for
// ltrk, any other extension or none.
const char* Scene3D_RackModelLibrary(std::string_view rackFile);
// Fills the board's 3D hooks with the two builders (at module load).
void Scene3D_RegisterWithBoard();

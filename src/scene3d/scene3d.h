// The 3D scene model: display lists of the 3D views. A switch into a 3D view
// builds the scene object lists (slabs, stairs, rack models), then the model list
// 999999998 that places every row's shape; the board's refresh rebuilds the model
// list alone.
#pragma once
#include <string_view>

#include "scene3d/model_list.h"    // the kind rules of the model list
#include "scene3d/object_lists.h"  // the lists of one slab or stairs row
#include "scene3d/shapes.h"        // faces, boxes, sections, tubes, plates, mesh and outlines

// With the board's context current (nothing without one): compiles list 999999998
// afresh from the whole table reopened on the shared record set, which it leaves
// behind the last row. Every row is drawn, hidden and locked alike: its colour
// (0 and 0xFFFFFF contrast with the background), its frame, its line style, every
// kind rule it passes and, when selected, its selection box; the model-view matrix
// is what it was after every row.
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

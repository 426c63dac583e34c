// The render pass and the two refreshes around it.
#pragma once

// ---- Display lists of the board (DisplayListIds) ------------------------------------------
inline constexpr unsigned kBoardModelList = 999999998;    // the 3D model of the whole table
inline constexpr unsigned kBoardPreviewList = 999999999;  // the drag preview
// N of the j-th rack file (j from 1): its 3D models N, N + 1, N + 2 and its plan
// outlines N - 1 (main frame) and N - 2 (sub frame).
inline constexpr int Board_RackFileList(int j) { return 10000000 + 10 * j; }
inline constexpr int Board_SlabList(int k) { return 10000000 - 5 * k; }   // k-th slab or stairs row
inline constexpr int Board_StairsList(int k) { return 8000000 - 5 * k; }

// ---- The 3D model ------------------------------------------------------------------------------------
// The 3D scene model builds on the board; it fills these at load. An empty hook
// compiles nothing, and a 3D view then shows only the clear colour and the preview.
struct BoardScene3DHooks {
  void (*buildObjectLists)() = nullptr;  // Scene3D_BuildObjectLists
  void (*buildModelList)() = nullptr;    // Scene3D_BuildModelList
};
extern BoardScene3DHooks BoardScene3D;

// ---- Refresh and render -----------------------------------------------------------------------------
// Clear colour and GL state, the lighting plug-in, the camera from cells (2..7,13),
// the rack frame outline lists, then one frame.
void Board_RefreshScene();
// One frame: clear, camera, the plan (view mode 1) or the 3D model, the preview,
// present; the layout page's controls are placed after it while the page is on.
void Board_Render();
// After an edit of object rows: in a 3D view the selection and the 3D model are
// rebuilt first.
void Board_Refresh();
// The drawing of a pick: the plan and nothing else.
void Board_PickCallback();
// The ambient colour of the light model set by the last scene refresh.
extern float BoardAmbientLight[4];

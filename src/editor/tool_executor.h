// The left release on the drawing board: Editor_ExecuteTool performs the current
// tool with the press point, the picks and the size the drag prepared. It pans,
// selects by click or window, zooms to a window, creates an object, hands a
// generator tool over, moves or connects; then it ends the drag and refreshes.
#pragma once
#include <array>

// ---- The release --------------------------------------------------------------------------------
// x, y: board pixels of the release; modifier: 1 Ctrl, 2 Shift (the move reads it).
void Editor_ExecuteTool(int x, int y, int modifier);

// ---- Board pixel to world -------------------------------------------------------------------------
// The point on the plan under a board pixel: unprojected at the window depth of the
// camera's pan point with the last frame's matrices.
std::array<double, 3> Editor_PixelToWorld(int x, int y);

// ---- The view and selection tools ---------------------------------------------------------------
void Editor_PanByDrag(int x, int y);        // 平移: BoardPanStep per pixel
void Editor_SelectByClick(int x, int y);    // 选择 at the press point
void Editor_SelectByWindow(int x, int y);   // 选择 with a drag: insertion points strictly inside
void Editor_ZoomWindow(int x, int y);       // 缩放: the dragged window fills the board

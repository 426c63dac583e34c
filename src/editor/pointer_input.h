// The pointer on the drawing board 画板1: the left press with its grip picks and
// their anchors, the right-button pan, the double click that pops up 菜单, the logo
// drag, and the mouse move that sizes the object to create and draws the drag
// preview (list 999999999). The left release is the tool executor's
// (tool_executor.h). Points are board pixels from the top left, y downwards; the
// key state of these events is not used.
#pragma once
#include <array>
#include <string_view>

// ---- Events of 画板1 and its neighbours ------------------------------------------------------
void Board_OnPaint();                 // Board_Render
void Board_OnLeftDown(int x, int y, int state);
void Board_OnRightDown(int x, int y, int state);
void Board_OnRightUp(int x, int y, int state);
void Board_OnDoubleClick();           // pops up 菜单 at the mouse position
void Board_OnMainWindowDoubleClick();
void Board_OnLogoMouseDown(int x, int y, int state);
void Board_OnMouseMove(int x, int y, int state);

// ---- Grip anchors ----------------------------------------------------------------------------------
// The world corner of the picked grip's row (grips 1 to 4; the centre grip and a row
// that is gone leave the anchor as it was). The second also deselects its row.
void Board_StoreFirstAnchor();
void Board_StoreSecondAnchor();
// Corner of the row's L x W rectangle turned by angle (degrees) about (x, y) for a
// grip name; false for the centre grip and names that are no corner grip.
bool Board_GripCorner(int gripName, float L, float W, double angle, double x, double y,
                      std::array<double, 2>& corner);

// ---- Drag preview ----------------------------------------------------------------------------------
// The tool groups of the mouse move, by the exact tool name.
enum class BoardDragGroup { None, ZoomWindow, SelectWindow, Creation, Move };
BoardDragGroup Board_DragGroup(std::string_view tool);
// The window depth of the camera's pan point under the last frame's matrices.
double Board_PanPointDepth();

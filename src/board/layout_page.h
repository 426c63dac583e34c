// The layout page: the board as an A4 landscape sheet with the drawing frame, the
// title-block, notes and section panels with their grids, and the logo; or model
// space, the board filling the main window. Geometry is computed by the functions
// below; the switches apply it to the controls of board_widget.h.
#pragma once
#include <array>

// ---- Geometry ------------------------------------------------------------------------------------------
struct BoardRect {
  int left = 0, top = 0, width = 0, height = 0;
};
// The sheet of 297 x 210 as large as fits into the client area less the margin
// (cell (8,15)), centred; each value truncated. A client no larger than the margin
// gives an empty sheet.
BoardRect Board_FitLayoutPage(int clientWidth, int clientHeight, double margin);
// The frame bars left, right, top, bottom inside a board of Wb x Hb: inset m0 x f,
// thickness t0 x f (cells (7,15), (9,15), (20,15)).
std::array<BoardRect, 4> Board_FrameBars(int Wb, int Hb, double f, double t0, double m0);
// A panel's rectangle from cells (row..row+3, 47): left, top, width, height.
BoardRect Board_PanelCells(int row);

// ---- The switches -----------------------------------------------------------------------------------
void Board_ShowLayoutPage();      // 布局
void Board_ShowModelSpace();      // 模型
void Board_OnMainWindowResized();
// Places the frame bars, the three panels and their grids from the cells.
void Board_PlaceLayoutGrids();
// Repaints the frame bars and the logo over the GL surface while the page is on.
void Board_RefreshPageLabels();

// Checks and helpers shared by the files of the grid control (not public).
#pragma once
#include <string>

#include "port/grid/grid.h"

GridResult Grid_Ok();
GridResult Grid_Error(std::string text);
GridResult Grid_CheckRow(const Grid& grid, int row);
GridResult Grid_CheckColumn(const Grid& grid, int column);
GridResult Grid_CheckCell(const Grid& grid, int row, int column);
// The range with its corners in order, checked against the grid.
GridResult Grid_CheckRange(const Grid& grid, GridRange& range);
// A size in pixels: 0 to kGridMaxSize.
GridResult Grid_CheckSize(int pixels, const char* what);
GridRange Grid_Ordered(GridRange range);
bool Grid_Overlap(const GridRange& a, const GridRange& b);
bool Grid_Contains(const GridRange& range, int row, int column);
// A new cell in the grid's default style.
GridCell Grid_NewCell(const Grid& grid);
// Checks a grid size against the limits of the control.
GridResult Grid_CheckDimensions(long long rows, long long columns);

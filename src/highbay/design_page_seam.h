// The page's controls and grids as the handlers of the design page reach them: the
// tool panel's control seam (DocToolPanelWindow), nothing else.
#pragma once
#include <string>
#include <string_view>

struct Grid;

std::string AsrsPage_Text(std::string_view control);
float AsrsPage_Float(std::string_view control);  // "" and a non-number read 0
bool AsrsPage_Selected(std::string_view control);  // radio selected, box ticked
void AsrsPage_SetText(std::string_view control, std::string_view text);
void AsrsPage_SetValue(std::string_view control, int value);
// The grid model of that name; null when the panel has none.
Grid* AsrsPage_Grid(std::string_view name);
// Shows the changes of a grid in its view.
void AsrsPage_RefreshGrid(std::string_view name);
// Cell (row, column) of the tier grid 高级表格_立库货架 as it stands; empty without it.
std::string AsrsPage_TierText(int row, int column);
// A message box of the page.
void AsrsPage_Message(std::string_view text);
// The current row of a grid that keeps its title row last, or -1 when there is none
// or it is the title row (the message kAsrsNoCurrentRowMessage shown).
int AsrsPage_CurrentSegmentRow(const Grid* grid);
// Every cell's background in one colour.
void AsrsPage_ColourAll(Grid& grid, int colour);

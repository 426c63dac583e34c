// Rack frame outline lists: the plan outline of each rack type compiled once as
// two display lists, and the numbering of the rack files in 绘图列表号.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// The distinct non-empty 三维文件名 of rows with a 货架名称, in table order of first
// appearance: the j-th (from 1) has the lists Board_RackFileList(j). Walks the
// shared record set from its first row.
std::vector<std::string> Board_RackFiles();
// Numbers the rack files in 绘图列表号 and compiles the outline lists N - 1 and N - 2
// of each from the first row of its file; the record set ends closed.
void Board_BuildFrameOutlineLists();
// The outlines, drawn into the list under compilation (height is always 10).
void Board_DrawMainFrameOutline(float L, float W, float height, float U, int colour, std::string_view label);
void Board_DrawSubFrameOutline(float L, float W, float height, float U, int colour, std::string_view label);

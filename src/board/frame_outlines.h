// Rack frame outline lists: the plan outline of each rack type compiled once as
// two display lists, and the numbering of the rack files in 绘图列表号.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// A rack file as its numbering found it: the j-th distinct non-empty 三维文件名 of
// the rows with a 货架名称 (j from 1, in table order of first appearance), its list
// number N = Board_RackFileList(j), and the fields of the first row in table order
// that names the file (with or without a rack name), which decide its outlines.
struct BoardRackFile {
  std::string name;
  int list = 0;
  float L = 0, W = 0, U = 0;  // 物体长度, 物体宽度, 公用
  int colour = 0;             // 物体颜色
  std::string label, kind;    // 绘图名称三维, 物体名称
};
// Numbers the rack files in 绘图列表号, for the frame outlines and the 3D model
// alike: one walk over the shared record set from its first row, then for each
// file whose rows do not all hold N yet one bound update of the rows that differ.
// The updates belong to the transaction that is open (the undo step); none is
// begun. The record set keeps its filter and cursor and shows the new numbers (the
// connection reads the changed rows again). Returns the files in the order of j.
std::vector<BoardRackFile> Board_NumberRackFiles();
// Numbers the rack files in 绘图列表号 and compiles the outline lists N - 1 and N - 2
// of each from the first row of its file; the record set ends closed.
void Board_BuildFrameOutlineLists();
// The outlines, drawn into the list under compilation (height is always 10).
void Board_DrawMainFrameOutline(float L, float W, float height, float U, int colour, std::string_view label);
void Board_DrawSubFrameOutline(float L, float W, float height, float U, int colour, std::string_view label);

#include "board/frame_outlines.h"

#include <algorithm>

#include "board/board.h"
#include "board/board_internal.h"
#include "board/scene.h"
#include "common/text.h"
#include "document/object_table.h"
#include "port/gl/gl.h"

namespace {

constexpr int kRedFrame = 16711680;  // 0xFF0000: long edges and label in red

void redWhenMarked(int colour) {
  if (colour == kRedFrame) glColor4d(1, 0, 0, 1);
}

// Label in the frame's width: the text at 0.8 x W on a line 0.1 x W above the lower edge.
// A size beyond the range of int leaves the outline without its label.
void drawLabel(float W, std::string_view label, bool withF) {
  int size = 0;
  if (!Num_ToInt(0.8f * W, size)) return;
  glTranslated(0, -W / 2 + 0.1 * W, 0);
  Font_DrawText(label, size);
  if (withF) {
    const double origin[3] = {0.4 * W, 0, 0};
    Font_GlyphF(origin, 0.4 * W);
  }
  glTranslated(0, W / 2 - 0.1 * W, 0);
}

// The criterion that finds a row of the rack file (quotes doubled for the parser).
std::string fileCriterion(const std::string& file) {
  std::string quoted;
  for (char c : file) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return "三维文件名='" + quoted + "'";
}

void compileOutline(int list, void (*draw)(float, float, float, float, int, std::string_view), float L, float W,
                    float U, int colour, const std::string& label) {
  glNewList(static_cast<GLuint>(list), GL_COMPILE);
  draw(L, W, 10, U, colour, label);
  glEndList();
}

}  // namespace

void Board_DrawMainFrameOutline(float L, float W, float height, float U, int colour, std::string_view label) {
  const double z = -height / 2;
  Board_DrawSegments(z, {{-L / 2 + U, -W / 2, -L / 2 + U, W / 2},
                         {L / 2 - U, -W / 2, L / 2 - U, W / 2},
                         {-L / 2, -W / 2, -L / 2, W / 2},
                         {L / 2, -W / 2, L / 2, W / 2}});
  redWhenMarked(colour);
  Board_DrawSegments(z, {{-L / 2, -W / 2, L / 2, -W / 2}});
  redWhenMarked(colour);
  Board_DrawSegments(z, {{L / 2, W / 2, -L / 2, W / 2}});
  drawLabel(W, label, false);
}

void Board_DrawSubFrameOutline(float L, float W, float height, float U, int colour, std::string_view label) {
  const double z = -height / 2;
  Board_DrawSegments(z, {{L / 2 - U, -W / 2, L / 2 - U, W / 2}, {L / 2, -W / 2, L / 2, W / 2}});
  redWhenMarked(colour);
  Board_DrawSegments(z, {{-L / 2, -W / 2, L / 2, -W / 2}});
  redWhenMarked(colour);
  Board_DrawSegments(z, {{L / 2, W / 2, -L / 2, W / 2}});
  drawLabel(W, label, true);
}

std::vector<std::string> Board_RackFiles() {
  std::vector<std::string> files;
  ObjectTable_First();
  for (; !ObjectTable_AtEnd(); ObjectTable_Next()) {
    if (ObjectTable_GetText("货架名称").empty()) continue;
    std::string file = ObjectTable_GetText("三维文件名");
    if (!file.empty() && std::find(files.begin(), files.end(), file) == files.end()) files.push_back(std::move(file));
  }
  return files;
}

void Board_BuildFrameOutlineLists() {
  if (!ObjectTable_Open()) return;
  const std::vector<std::string> files = Board_RackFiles();
  for (std::size_t j = 1; j <= files.size(); ++j) {
    const int N = Board_RackFileList(static_cast<int>(j));
    const std::string& file = files[j - 1];
    ObjectTable_RunSql("update 物体库 set 绘图列表号=? where 三维文件名=?", {std::int64_t{N}, file});
    // The statement changed the file behind the rows in memory: read them again.
    ObjectTable_Open();
    if (!ObjectTable_Find(fileCriterion(file))) continue;
    const float L = ObjectTable_GetFloat("物体长度"), W = ObjectTable_GetFloat("物体宽度");
    const float U = ObjectTable_GetFloat("公用");
    const int colour = static_cast<int>(ObjectTable_GetInt("物体颜色"));
    const std::string label = ObjectTable_GetText("绘图名称三维"), kind = ObjectTable_GetText("物体名称");
    // Main frames are one upright width longer than the sub frames of their rack.
    if (kind == "主架") {
      compileOutline(N - 1, Board_DrawMainFrameOutline, L, W, U, colour, label);
      compileOutline(N - 2, Board_DrawSubFrameOutline, L - U, W, U, colour, label);
    } else if (kind == "副架") {
      compileOutline(N - 1, Board_DrawMainFrameOutline, L + U, W, U, colour, label);
      compileOutline(N - 2, Board_DrawSubFrameOutline, L, W, U, colour, label);
    }
  }
  ObjectTable_Close();
}

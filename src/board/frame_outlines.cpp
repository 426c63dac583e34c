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

void Board_BuildFrameOutlineLists() {
  if (!ObjectTable_Open()) return;
  for (const BoardRackFile& file : Board_NumberRackFiles()) {
    const int N = file.list;
    const float L = file.L, W = file.W, U = file.U;
    // Main frames are one upright width longer than the sub frames of their rack.
    if (file.kind == "主架") {
      compileOutline(N - 1, Board_DrawMainFrameOutline, L, W, U, file.colour, file.label);
      compileOutline(N - 2, Board_DrawSubFrameOutline, L - U, W, U, file.colour, file.label);
    } else if (file.kind == "副架") {
      compileOutline(N - 1, Board_DrawMainFrameOutline, L + U, W, U, file.colour, file.label);
      compileOutline(N - 2, Board_DrawSubFrameOutline, L, W, U, file.colour, file.label);
    }
  }
  ObjectTable_Close();
}

// Dimension objects: extension lines, dimension line, arrowheads and the value.
#include <cmath>

#include "board/board_internal.h"
#include "common/text.h"
#include "port/gl/gl.h"

void Board_DrawDimension(float L, float W, float textScale, int flag, float g, const BoardFontCells& cells) {
  const float h = W + g;  // single precision, as the row's values
  const double halfL = L / 2.0;
  const double yd = 0.75 * h, e = W / 3.0, f = e / 4.0;
  Board_DrawSegments(0, {{-halfL, 0, -halfL, h}, {halfL, 0, halfL, h}});
  Board_DrawSegments(0, {{-halfL + e, yd, halfL - e, yd}});
  const double leftTip[3] = {-halfL, yd, 0};
  const double leftLow[3] = {-halfL + e, yd - f, 0}, leftHigh[3] = {-halfL + e, yd + f, 0};
  Board_DrawTriangle(leftTip, leftLow, leftHigh, 0, 1);
  const double rightTip[3] = {halfL, yd, 0};
  const double rightLow[3] = {halfL - e, yd - f, 0}, rightHigh[3] = {halfL - e, yd + f, 0};
  Board_DrawTriangle(rightTip, rightLow, rightHigh, 0, 1);
  // The value stands just above the line; the opposite translation restores the
  // frame, so the caller's matrix stack is never touched.
  const double lineStart[3] = {-halfL + e, yd, 0};
  glTranslated(0, 0.8 * h, 0);
  int textSize = 0;  // 0 when W / 1.5 lies beyond the range of int
  Num_ToInt(W / 1.5, textSize);
  Font_DrawNumber(L, textSize, lineStart, cells);
  glTranslated(0, -0.8 * h, 0);
}

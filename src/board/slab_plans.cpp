// Plans of the floor slab (deck panels) and of the stairs.
#include <algorithm>
#include <cmath>

#include "board/board_internal.h"
#include "common/text.h"
#include "port/gl/gl.h"

namespace {

constexpr double kStringerWidth = 50;  // plan width of a stringer, mm

struct DeckJoints {
  double pitch = 0;  // the deck panel width P
  int count = 0;
};

// The panel joints across a slab of width W: one per whole panel, less one when the
// last strip is narrower than the minimum filler width m (it is merged with the
// panel before it). A list too short to be a slab's, without a positive panel
// width, or with more joints than the board draws, gives none.
DeckJoints deckJoints(double W, std::string_view slabDeckList) {
  const auto fields = Text_Split(slabDeckList, "/");
  const double P = Text_ToDouble(Text_Field(fields, 0));
  const double m = Text_ToDouble(Text_Field(fields, 8));
  if (fields.size() < 9 || !Num_Greater(P, 0)) return {};
  const double q = std::trunc(W / P);
  const double r = std::fmod(W, P);  // remainder of the truncated division
  int k = 0;
  if (!Num_ToInt(Num_Less(r, m) ? q - 1 : q, k) || k > kBoardMaxDrawnCount) return {};
  return {P, std::max(k, 0)};
}

}  // namespace

void Board_DrawPlanDeckSlab(float L, float W, float z, std::string_view slabDeckList, int joints) {
  const double a = L / 2.0, b = W / 2.0, zz = -z / 2.0;
  glBegin(GL_LINE_LOOP);
  glVertex3d(-a, -b, zz);
  glVertex3d(a, -b, zz);
  glVertex3d(a, b, zz);
  glVertex3d(-a, b, zz);
  glEnd();
  if (joints != 1) return;
  const DeckJoints deck = deckJoints(W, slabDeckList);
  if (deck.count == 0) return;
  glBegin(GL_LINES);
  for (int j = 1; j <= deck.count; ++j) {
    const double y = -b + static_cast<double>(j) * deck.pitch;
    glVertex3d(-a, y, zz);
    glVertex3d(a, y, zz);
  }
  glEnd();
}

void Board_DrawPlanStairs(float B, float A, float H, float unused, float u, int treadCount, float s, float v,
                          float d) {
  const double zz = -H / 2.0;
  const double halfB = B / 2.0, halfA = A / 2.0;
  const double q0[3] = {-halfB, -halfA, zz};
  const double f[3] = {halfB - u, -halfA, zz};
  Board_DrawPlanCornerRect(q0, kStringerWidth, A, 0, 0);
  Board_DrawPlanCornerRect(f, kStringerWidth, A, 0, 0);
  // Too many treads to draw: the stringers and the arrow only.
  const int treadLines = treadCount <= kBoardMaxDrawnCount ? treadCount + 1 : 0;
  glBegin(GL_LINES);
  for (int i = 1; i <= treadLines; ++i) {
    const double y = -halfA + static_cast<double>(i - 1) * s + d + v;
    glVertex3d(-halfB + u, y, zz);
    glVertex3d(halfB - u, y, zz);
  }
  glEnd();
  // The direction arrow takes the width as its size.
  glBegin(GL_LINES);
  glVertex3d(0, -halfB, zz);
  glVertex3d(0, halfB, zz);
  glVertex3d(-B / 7.0, halfB - B / 5.0, zz);
  glVertex3d(0, halfB, zz);
  glVertex3d(B / 7.0, halfB - B / 5.0, zz);
  glVertex3d(0, halfB, zz);
  glEnd();
}

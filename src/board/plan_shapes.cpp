// Plan shapes of the object kinds, drawn in the row's local frame.
#include <array>

#include "board/board_internal.h"
#include "port/gl/gl.h"

namespace {

// The L x W rectangle about the origin: a = L/2, b = W/2, every vertex at z.
struct PlanRect {
  // Half sizes, so that a corner is just a choice of signs.
  double a, b, z;
};

// The offset is halved and negated: z = 40 puts the figure at -20, and z = 0 keeps it in the plane
// of the row. Dividing by 2.0 makes the halves doubles.
PlanRect planRect(float L, float W, float z) { return {L / 2.0, W / 2.0, -z / 2.0}; }

using Corner = std::array<double, 3>;

// P0 = (-a, -b), P1 = (a, -b), P2 = (a, b), P3 = (-a, b).
std::array<Corner, 4> corners(const PlanRect& r) {
  // The corners run counter-clockwise from the lower left. drawRect depends on this order:
  // swapping two of them would make the outline cross itself.
  return {Corner{-r.a, -r.b, r.z}, Corner{r.a, -r.b, r.z}, Corner{r.a, r.b, r.z}, Corner{-r.a, r.b, r.z}};
}

// The same four vertices serve as a filled quad or as a closed line loop. The normal is set first
// because GL applies the current normal to the vertices that follow it.
void drawRect(float L, float W, float z, int filled) {
  const auto p = corners(planRect(L, W, z));
  glBegin(filled != 0 ? GL_QUADS : GL_LINE_LOOP);
  Board_SetNormalFromPoints(p[0], p[2], p[3]);
  for (const Corner& c : p) Board_EmitVertex(c);
  glEnd();
}

// P0-P1, P0-P3, P2-P1: three sides, open towards +y.
void drawOpenSides(float L, float W, float z) {
  const PlanRect r = planRect(L, W, z);
  Board_DrawSegments(r.z, {{-r.a, -r.b, r.a, -r.b}, {-r.a, -r.b, -r.a, r.b}, {r.a, r.b, r.a, -r.b}});
}

void drawDashedOpenSides(float L, float W, float z) {
  glEnable(GL_LINE_STIPPLE);
  // GL raises the factor 0 to 1, so the pattern gives four pixels on and four off.
  glLineStipple(0, 0x0F0F);
  drawOpenSides(L, W, z);
  // Also ends a stipple the caller switched on for the row's own line pattern.
  glDisable(GL_LINE_STIPPLE);
}

}  // namespace

void Board_DrawPlanRect(float L, float W, float z, int filled) { drawRect(L, W, z, filled); }

void Board_DrawPlanBeam(float L, float W, float z) { drawRect(L, W, z, 0); }

// The lower side and the right side only, meeting at (a, -b).
void Board_DrawPlanCornerRight(float L, float W, float z) {
  const PlanRect r = planRect(L, W, z);
  Board_DrawSegments(r.z, {{-r.a, -r.b, r.a, -r.b}, {r.a, -r.b, r.a, r.b}});
}

// The mirror image of the right corner: the lower side and the left side, meeting at (-a, -b).
void Board_DrawPlanCornerLeft(float L, float W, float z) {
  const PlanRect r = planRect(L, W, z);
  Board_DrawSegments(r.z, {{-r.a, -r.b, r.a, -r.b}, {-r.a, -r.b, -r.a, r.b}});
}

void Board_DrawPlanAngleSection(float L, float W, float z) { Board_DrawPlanCornerLeft(L, W, z); }

// Two flanges of length L at y = b and y = -b, joined by a web on the line x = 0.
void Board_DrawPlanHSection(float L, float W, float z) {
  const PlanRect r = planRect(L, W, z);
  Board_DrawSegments(r.z, {{-r.a, r.b, r.a, r.b}, {0, r.b, 0, -r.b}, {-r.a, -r.b, r.a, -r.b}});
}

// The three sides of the open box plus two lips running inwards along the open side. With L = 100
// and lip = 20 they span 50 to 30 and -30 to -50, leaving a gap of 60.
void Board_DrawPlanLippedChannel(float L, float W, float z, float lip) {
  const PlanRect r = planRect(L, W, z);
  const double t = lip;
  Board_DrawSegments(r.z, {{-r.a, -r.b, r.a, -r.b},
                           {-r.a, -r.b, -r.a, r.b},
                           {r.a, r.b, r.a, -r.b},
                           {r.a, r.b, r.a - t, r.b},
                           {-r.a + t, r.b, -r.a, r.b}});
}

void Board_DrawPlanOmegaSection(float L, float W, float z) {
  const PlanRect r = planRect(L, W, z);
  // With L = 70 and W = 80 both come to 20: each side rises from y = -40 to 0 at x = 35, slants in
  // to (20, 20) and goes straight up to y = 40, where the section is open.
  const double x = L / 3.5, y = W / 4.0;
  Board_DrawSegments(r.z, {{-r.a, -r.b, r.a, -r.b},
                           {-r.a, -r.b, -r.a, 0},
                           {r.a, 0, r.a, -r.b},
                           {r.a, 0, x, y},
                           {-x, y, -r.a, 0},
                           {x, y, x, r.b},
                           {-x, y, -x, r.b}});
}

void Board_DrawPlanOpenBox(float L, float W, float z, int solid) {
  if (solid != 0)
    drawOpenSides(L, W, z);
  else
    drawDashedOpenSides(L, W, z);
}

// Dashed in every case; the last parameter has no effect.
void Board_DrawPlanMeshPanel(float L, float W, float z, int ignored) { drawDashedOpenSides(L, W, z); }

void Board_DrawPlanRoundEndedBar(float L, float W, float z) {
  const PlanRect r = planRect(L, W, z);
  // Half the length of the straight sides. With L = 1000 and W = 200 they run from -400 to 400,
  // and the end circles of radius 100 bring the whole bar to -500 and 500.
  const double k = (static_cast<double>(L) - W) / 2.0;
  Board_DrawSegments(r.z, {{-k, -r.b, k, -r.b}, {k, r.b, -k, r.b}});
  // The end circles lie in the plane z = 0 whatever the offset.
  const double left[3] = {-k, 0, 0}, right[3] = {k, 0, 0};
  Board_DrawPlanCircle(left, r.b, 0, 1);
  Board_DrawPlanCircle(right, r.b, 0, 1);
}

// The arrow points along +y and takes its size from W alone. For W = 70 the tip is at (0, 35), the
// tail at (0, -35) and the barbs end at (-10, 21) and (10, 21).
void Board_DrawPlanArrow(float ignoredLength, float W, float z) {
  const double b = W / 2.0, zz = -z / 2.0;
  const double tip[3] = {0, b, zz};
  const double tail[3] = {0, -b, zz};
  const double left[3] = {-W / 7.0, b - W / 5.0, zz};
  const double right[3] = {W / 7.0, b - W / 5.0, zz};
  glBegin(GL_LINES);
  // GL_LINES takes vertices in pairs, so the tip is emitted again for the shaft and for both
  // barbs.
  for (const double* end : {tail, left, right}) {
    Board_SetNormalFromPoints(tip, left, right);
    Board_EmitVertex(tip);
    Board_EmitVertex(BoardPoint(end, 3));
  }
  glEnd();
}

// A line from the row's position towards -x, of length W; the row's turn gives it its direction.
void Board_DrawPlanHeightMark(float W) { Board_DrawSegments(0, {{0, 0, -static_cast<double>(W), 0}}); }

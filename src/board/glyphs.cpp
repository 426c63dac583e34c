// The 37 glyphs of the board's stroke font, as a table of strokes.
#include <cmath>
#include <vector>

#include "board/board_internal.h"
#include "port/gl/gl.h"

namespace {

// Coordinates are in units of the glyph size s: x from the cell's centre line, y
// from the baseline. Each stroke is one glBegin ... glEnd.
enum class StrokeKind { Segment, Arc, OpenEllipse, ClosedEllipse, Circle };

// The meaning of x2 and y2 depends on kind, so strokes are built through the functions below
// rather than field by field. A normal takes effect on segments and ellipses only: drawStroke
// hands arcs and circles on without it.
struct GlyphStroke {
  StrokeKind kind;
  double x1, y1;       // segment start, or the centre
  double x2, y2;       // segment end; radius (x2) of an arc or circle; radii of an ellipse
  int from, to;        // degrees: arc start and end, first and last ellipse angle
  bool hasNormal = false;
  double nx = 0, ny = 0;  // normal set inside the stroke, in units of s
};

GlyphStroke seg(double x1, double y1, double x2, double y2) {
  return {StrokeKind::Segment, x1, y1, x2, y2, 0, 0};
}
// An arc through 0 degrees is entered in the table as two strokes, such as 270 to 360 and 0 to 90
// in the B. A single entry from 270 to 90 would also be drawn, because Font_DrawArc adds 360 to a
// smaller end, but its 10 segments would then cover the whole sweep.
GlyphStroke arc(double cx, double cy, double r, int from, int to) {
  return {StrokeKind::Arc, cx, cy, r, 0, from, to};
}
// Both end angles get a vertex when their distance is a multiple of 10: 30 to 320 gives the C 30
// vertices.
GlyphStroke openEllipse(double cx, double cy, double rx, double ry, int from, int last) {
  return {StrokeKind::OpenEllipse, cx, cy, rx, ry, from, last};
}
// Stops at 350 because GL_LINE_LOOP adds the closing edge; a vertex at 360 would repeat the first
// one.
GlyphStroke closedEllipse(double cx, double cy, double rx, double ry) {
  return {StrokeKind::ClosedEllipse, cx, cy, rx, ry, 0, 350};
}
GlyphStroke circle(double cx, double cy, double r) { return {StrokeKind::Circle, cx, cy, r, 0, 0, 0}; }
// Works on its own copy of the stroke, so it can wrap a seg or closedEllipse call directly inside
// the table.
GlyphStroke normal(GlyphStroke stroke, double nx, double ny) {
  stroke.hasNormal = true;
  stroke.nx = nx;
  stroke.ny = ny;
  return stroke;
}

struct GlyphRow {
  char glyph;
  bool vanishesBelowOne;  // the thin "1" and "." are left out below size 1
  std::vector<GlyphStroke> strokes;
};

// Values the digits are built from.
constexpr double k2DiagonalX = 0.25 / 1.3;              // 5/26
// The bowl of the 5 is centred at height 1/4, so its lowest vertex, at 270 degrees, lies at 1/4 -
// 2/7 = -1/28, slightly below the baseline.
constexpr double k5Radius = 1 / 3.5;                    // 2/7
constexpr double k5CentreX = -k5Radius / 3.5;           // -4/49
constexpr double kLoopRy = 1 / 3.5;                     // loops of the 6 and the 9
constexpr double kLoopRx = kLoopRy / 1.5;

// Built on the first call and not changed afterwards, so the row pointers that findGlyph returns
// stay valid between calls.
const std::vector<GlyphRow>& glyphTable() {
  static const std::vector<GlyphRow> table = {
      {'A', false, {normal(seg(-1/4., 0, 0, 1), 1/4., 1), normal(seg(0, 1, 1/4., 0), -1/4., 1),
                    normal(seg(-1/8., 1/2., 1/8., 1/2.), -1/4., 1)}},
      {'B', false, {arc(0, 3/4., 1/4., 0, 90), arc(0, 3/4., 1/4., 270, 360), arc(0, 1/4., 1/4., 270, 360),
                    arc(0, 1/4., 1/4., 0, 90), seg(-1/8., 0, -1/8., 1), seg(0, 1, -1/8., 1), seg(-1/8., 0, 0, 0),
                    seg(-1/8., 1/2., 0, 1/2.)}},
      {'C', false, {openEllipse(-1/16., 1/2., 1/4., 1/2., 30, 320)}},
      {'D', false, {arc(0, 1/2., 1/2., 0, 90), arc(0, 1/2., 1/2., 270, 360), seg(-1/4., 0, -1/4., 1),
                    seg(0, 1, -1/4., 1), seg(-1/4., 0, 0, 0)}},
      {'E', false, {seg(-1/4., 0, -1/4., 1), seg(1/4., 1, -1/4., 1), seg(-1/4., 0, 1/4., 0),
                    seg(-1/4., 1/2., 1/4., 1/2.)}},
      {'F', false, {seg(-1/4., 0, -1/4., 1), seg(1/4., 1, -1/4., 1), seg(-1/4., 1/2., 1/4., 1/2.)}},
      {'G', false, {openEllipse(-1/16., 1/2., 1/4., 1/2., 30, 360), seg(0, 1/2., 1/4., 1/2.)}},
      {'H', false, {seg(-1/4., 0, -1/4., 1), seg(1/4., 1, 1/4., 0), seg(-1/4., 1/2., 1/4., 1/2.)}},
      {'I', false, {seg(0, 0, 0, 1), seg(-1/8., 0, 1/8., 0), seg(-1/8., 1, 1/8., 1)}},
      {'J', false, {seg(0, 1/8., 0, 1), seg(-1/8., 1, 1/8., 1), arc(-1/8., 1/8., 1/8., 180, 360)}},
      {'K', false, {seg(-1/4., 0, -1/4., 1), seg(1/4., 1, -1/4., 9/20.), seg(-1/4., 9/20., 1/4., 0)}},
      {'L', false, {seg(-1/4., 0, -1/4., 1), seg(-1/4., 0, 1/4., 0)}},
      {'M', false, {seg(-1/4., 0, -1/4., 1), seg(1/4., 1, 1/4., 0), seg(0, 0, -1/4., 1), seg(0, 0, 1/4., 1)}},
      {'N', false, {seg(-1/4., 0, -1/4., 1), seg(1/4., 1, 1/4., 0), seg(1/4., 0, -1/4., 1)}},
      {'O', false, {normal(closedEllipse(-1/6., 1/2., 1/3., 1/2.), -1/6., 1/2.)}},
      {'P', false, {arc(0, 3/4., 1/4., 0, 90), arc(0, 3/4., 1/4., 270, 360), seg(-1/8., 0, -1/8., 1),
                    seg(0, 1, -1/8., 1), seg(-1/8., 1/2., 0, 1/2.)}},
      {'Q', false, {normal(closedEllipse(-1/8., 1/2., 1/4., 1/2.), -1/8., 1/2.), seg(0, 1/5., 1/5., 0)}},
      {'R', false, {arc(0, 3/4., 1/4., 0, 90), arc(0, 3/4., 1/4., 270, 360), seg(-1/8., 0, -1/8., 1),
                    seg(0, 1, -1/8., 1), seg(-1/8., 1/2., 0, 1/2.), seg(1/4., 0, 0, 1/2.)}},
      {'S', false, {arc(0, 3/4., 1/4., 0, 270), arc(0, 1/4., 1/4., 180, 360), arc(0, 1/4., 1/4., 0, 90)}},
      {'T', false, {seg(0, 0, 0, 1), seg(-1/4., 1, 1/4., 1)}},
      {'U', false, {arc(0, 1/5., 1/5., 180, 360), seg(-1/5., 1/5., -1/5., 4/5.), seg(1/5., 4/5., 1/5., 1/5.)}},
      {'V', false, {seg(0, 0, -1/4., 1), seg(0, 0, 1/4., 1)}},
      {'W', false, {seg(-1/8., 0, -1/3., 1), seg(1/3., 1, 1/8., 0), seg(-1/8., 0, 0, 1), seg(0, 1, 1/8., 0)}},
      {'X', false, {seg(-1/4., 0, 1/4., 1), seg(-1/4., 1, 1/4., 0)}},
      {'Y', false, {seg(0, 1/2., -1/4., 1), seg(1/4., 1, 0, 1/2.), seg(0, 0, 0, 1/2.)}},
      {'Z', false, {seg(1/4., 1, -1/4., 1), seg(-1/4., 0, 1/4., 0), seg(-1/4., 0, 1/4., 1)}},
      {'0', false, {normal(closedEllipse(-1/8., 1/2., 1/4., 1/2.), -1/8., 1/2.)}},
      {'1', true, {normal(seg(0, 0, 0, 1), 0, 1), normal(seg(0, 1, -1/7., 1 - 1/7.), 0, 1),
                   normal(seg(-1/10., 0, 1/10., 0), 0, 1)}},
      {'2', false, {seg(-1/4., 0, 1/4., 0), normal(seg(-1/4., 0, k2DiagonalX, 0.6), -1/4. - k2DiagonalX, -0.6),
                    arc(0, 3/4., 1/4., 0, 200), arc(0, 3/4., 1/4., 310, 360)}},
      {'3', false, {arc(0, 3/4., 1/4., 0, 180), arc(0, 3/4., 1/4., 270, 360), arc(0, 1/4., 1/4., 180, 360),
                    arc(0, 1/4., 1/4., 0, 90)}},
      {'4', false, {seg(0, 0, 0, 1), seg(0, 1, -1/3., 1/3.), seg(-1/3., 1/3., 3/10., 1/3.)}},
      {'5', false, {arc(k5CentreX, 1/4., k5Radius, 210, 360), arc(k5CentreX, 1/4., k5Radius, 0, 130),
                    seg(-1/4., 0.95, 1/6., 0.95), seg(-1/4., 1, -1/4., 1/2.)}},
      {'6', false, {closedEllipse(-kLoopRx / 2, kLoopRy / 1.1, kLoopRx, kLoopRy),
                    arc(3.8 * kLoopRx, 0.9 * kLoopRy, 1, 130, 180)}},
      {'7', false, {seg(-1/4., 1, 1/4., 1), seg(1/4., 1, -1/8., 0)}},
      {'8', false, {circle(0, 3/4., 1/4.), circle(0, 1/4., 1/4.)}},
      {'9', false, {closedEllipse(-kLoopRx / 2, 2/3., kLoopRx, kLoopRy),
                    arc(-4.8 * kLoopRx, 2 * kLoopRy, 1, 315, 360)}},
      {'.', true, {normal(seg(0, 0, 0, 1/5.), 0, 1/5.)}},
  };
  return table;
}

// The comparison is exact: lower-case letters, the space and the minus sign have no row and give
// nullptr.
const GlyphRow* findGlyph(char glyph) {
  for (const GlyphRow& row : glyphTable())
    if (row.glyph == glyph) return &row;
  return nullptr;
}

// Maps glyph units to the caller's coordinates at the fixed height oz. With ox = 10 and s = 4, u =
// -1/4 becomes 9 and u = 1/4 becomes 11.
struct GlyphFrame {
  double ox, oy, oz, s;
  double x(double u) const { return ox + u * s; }
  double y(double v) const { return oy + v * s; }
};

// Must run after glBegin and before the vertices, since GL gives each vertex the normal current at
// that moment. The second point is zero, so the difference is the table's normal times s: (1, 4,
// 0) for the first stroke of an A of size 4.
void strokeNormal(const GlyphFrame& f, const GlyphStroke& stroke) {
  if (!stroke.hasNormal) return;
  const double a[3] = {stroke.nx * f.s, stroke.ny * f.s, 0};
  const double b[3] = {0, 0, 0};
  Font_SetNormalBetween(a, b);
}

void drawEllipse(const GlyphFrame& f, const GlyphStroke& e) {
  glBegin(e.kind == StrokeKind::ClosedEllipse ? GL_LINE_LOOP : GL_LINE_STRIP);
  strokeNormal(f, e);
  // With unequal radii the angle is the ellipse's parameter, not the direction from its centre: at
  // 45 the O, with radii 1/3 and 1/2, has its vertex about 56 degrees up.
  for (int angle = e.from; angle <= e.to; angle += 10) {
    const double theta = angle / 180.0 * kBoardPi;
    glVertex3d(f.x(e.x1 + e.x2 * std::cos(theta)), f.y(e.y1 + e.y2 * std::sin(theta)), f.oz);
  }
  glEnd();
}

void drawStroke(const GlyphFrame& f, const GlyphStroke& stroke) {
  const double centre[3] = {f.x(stroke.x1), f.y(stroke.y1), f.oz};
  switch (stroke.kind) {
    case StrokeKind::Segment:
      glBegin(GL_LINES);
      strokeNormal(f, stroke);
      glVertex3d(f.x(stroke.x1), f.y(stroke.y1), f.oz);
      glVertex3d(f.x(stroke.x2), f.y(stroke.y2), f.oz);
      glEnd();
      break;
    case StrokeKind::Arc:
      // The non-zero flag keeps the count of 10 segments, so a quarter circle advances by 9
      // degrees. Font_DrawArc opens its own line strip, so no glBegin may be active here.
      Font_DrawArc(centre, stroke.x2 * f.s, stroke.from, stroke.to, 10, 1);
      break;
    case StrokeKind::OpenEllipse:
    case StrokeKind::ClosedEllipse:
      drawEllipse(f, stroke);
      break;
    case StrokeKind::Circle:
      Board_DrawPlanCircle(centre, stroke.x2 * f.s, 0, 0);
      break;
  }
}

}  // namespace

// False means that nothing was drawn. True means that the strokes were issued, even if
// Font_DrawArc turned one down because its scaled radius was too small.
bool Font_Glyph(char glyph, BoardPoint origin, double size) {
  const GlyphRow* row = findGlyph(glyph);
  // The origin has to pass before its three coordinates are read for the frame.
  if (!row || !Board_HasThree(origin)) return false;
  // The tolerance keeps a size that rounding has left a hair under 1.
  if (row->vanishesBelowOne && size - 1 < -kBoardCoincident) return false;
  const GlyphFrame frame{origin[0], origin[1], origin[2], size};
  for (const GlyphStroke& stroke : row->strokes) drawStroke(frame, stroke);
  return true;
}

bool Font_GlyphF(BoardPoint origin, double size) { return Font_Glyph('F', origin, size); }

// Draws counter-clockwise, seen from positive z, in the plane z = centre[2]. Returns 1 after
// drawing, or 0 without having opened a strip.
int Font_DrawArc(BoardPoint centre, double radius, int start, int end, int segments, int flag) {
  if (!Board_HasThree(centre) || radius <= kBoardCoincident || start == end) return 0;
  if (start < 0 || start > 360 || end < 0 || end > 360) return 0;
  // Refuses 0 to 360. The opposite order, 360 to 0, passes here, becomes 360 to 360 below and ends
  // at the step test with a step of 0. The count must be at least 1 even when flag 0 is about to
  // replace it.
  if (std::fabs(end - start - 360.0) <= kBoardCoincident || segments < 1) return 0;
  if (flag == 0) segments = 18;
  // 350 to 10 becomes 350 to 370, a sweep of 20 degrees through 0.
  if (start > end) end += 360;
  const double step = static_cast<double>(end - start) / segments;
  // Angles advance by whole degrees; a step below one degree would never advance.
  if (step < 1) return 0;
  glBegin(GL_LINE_STRIP);
  // The cast drops the fraction on each pass, so a step of 4.5 acts as 4: 315 to 360 in 10
  // segments visits 315, 319 and so on up to 359.
  for (int angle = start; angle <= end; angle = static_cast<int>(angle + step)) {
    const double theta = angle / 180.0 * kBoardPi;
    glVertex3d(centre[0] + radius * std::cos(theta), centre[1] + radius * std::sin(theta), centre[2]);
  }
  glEnd();
  return 1;
}

// The vector runs from b to a, so swapping the arguments reverses the normal. If either point
// fails the check, no normal is set.
void Font_SetNormalBetween(BoardPoint a, BoardPoint b) {
  if (!Board_HasThree(a) || !Board_HasThree(b)) return;
  const double n[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  Board_SetNormal(n);
}

// Shapes drawn as lines: the wire-mesh panel and the dashed box round a selected
// row. Both take the current colour; the mesh also the current line width and
// stipple.
#include <cmath>

#include "board/board.h"
#include "port/gl/gl.h"
#include "scene3d/shape_faces.h"

namespace {

// A pitch below one millimetre draws no wire of its family (a pitch of zero would
// never end the count); nor does a count beyond a million wires, which no panel
// has and which would not end in any useful time.
constexpr double kMinPitch = 1;
constexpr double kMaxWires = 1000000;

constexpr GLushort kSelectionStipple = 0x0F0F;  // four pixels on, four off
constexpr GLint kSelectionStippleRepeat = 1;

// The outlines that together trace the twelve edges of the selection box.
constexpr Scene3DFace kSelectionOutlines[] = {
    {P1, P0, P3, P2},  // bottom
    {P6, P7, P4, P5},  // top
    {P0, P4, P7, P3},  // -X end
    {P5, P1, P2, P6},  // +X end
};

// The wires of one family: the whole number of pitches in the extent, plus one.
int wireCount(double extent, float pitch) {
  if (!(pitch >= kMinPitch)) return 0;
  const double count = std::trunc(extent / pitch) + 1;
  if (!(count >= 1) || count > kMaxWires) return 0;
  return static_cast<int>(count);
}

void drawWire(const Scene3DPoint& from, const Scene3DPoint& to) {
  glBegin(GL_LINES);
  Board_EmitVertex(from);
  Board_EmitVertex(to);
  glEnd();
}

}  // namespace

void Scene3D_DrawWireMesh(double a, double b, double c, float d, float e) {
  const double x = a / 2, y = -b / 2, z = c / 2;
  const int horizontal = wireCount(c, e);
  for (int i = 1; i <= horizontal; ++i) {
    const double at = -z + (i - 1) * static_cast<double>(e);
    drawWire({-x, y, at}, {+x, y, at});
  }
  const int vertical = wireCount(a, d);
  for (int j = 1; j <= vertical; ++j) {
    const double at = -x + (j - 1) * static_cast<double>(d);
    drawWire({at, y, -z}, {at, y, +z});
  }
  // The +X and top edges, whether or not the pitches divide the panel evenly.
  drawWire({+x, y, +z}, {+x, y, -z});
  drawWire({+x, y, +z}, {-x, y, +z});
}

void Scene3D_DrawSelectionBox(double a, double b, double c) {
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(kSelectionStippleRepeat, kSelectionStipple);
  glPushMatrix();
  const auto corners = Scene3D_BoxCornersBetween(a, b, -c / 10, 0.9 * c);
  for (const Scene3DFace& outline : kSelectionOutlines)
    Scene3D_DrawOutlineQuad(corners[outline[0]], corners[outline[1]], corners[outline[2]], corners[outline[3]]);
  glDisable(GL_LINE_STIPPLE);
  glPopMatrix();
}

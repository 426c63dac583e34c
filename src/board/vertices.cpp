// Vertex, normal and primitive helpers on which all board drawing builds.
#include <cmath>

#include "board/board_internal.h"
#include "document/settings_table.h"
#include "port/gl/gl.h"

namespace {
// The same tolerance decides when two points count as one and how small a rectangle side may be
// before nothing is drawn.
constexpr double kCoincident = kBoardCoincident;

bool hasThree(BoardPoint p) { return Board_HasThree(p); }

// Compares axis by axis instead of by distance, so all three differences must lie within the
// tolerance, and a difference of exactly the tolerance still counts as coincident.
bool coincide(BoardPoint a, BoardPoint b) {
  return std::fabs(a[0] - b[0]) <= kCoincident && std::fabs(a[1] - b[1]) <= kCoincident &&
         std::fabs(a[2] - b[2]) <= kCoincident;
}
}  // namespace

void Board_EmitVertex(BoardPoint point) {
  if (hasThree(point)) glVertex3d(point[0], point[1], point[2]);
}

void Board_SetNormal(BoardPoint vector) {
  if (hasThree(vector)) glNormal3d(vector[0], vector[1], vector[2]);
}

// The normal is (p1 - p2) x (p2 - p3), so corners running counterclockwise face the viewer:
// (0,0,0), (1,0,0), (1,1,0) give (0,0,1). Its length is twice the triangle's area, not 1, and
// collinear points give a zero vector.
void Board_SetNormalFromPoints(BoardPoint p1, BoardPoint p2, BoardPoint p3) {
  if (!hasThree(p1) || !hasThree(p2) || !hasThree(p3)) return;
  const double u[3] = {p1[0] - p2[0], p1[1] - p2[1], p1[2] - p2[2]};
  const double v[3] = {p2[0] - p3[0], p2[1] - p3[1], p2[2] - p3[2]};
  glNormal3d(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]);
}

void Scene3D_DrawOutlineQuad(BoardPoint p1, BoardPoint p2, BoardPoint p3, BoardPoint p4) {
  if (!hasThree(p1) || !hasThree(p2) || !hasThree(p3) || !hasThree(p4)) return;
  // The width has to be set before glBegin, since OpenGL rejects glLineWidth inside a primitive.
  // It is not restored, so later lines keep it.
  glLineWidth(static_cast<float>(Settings_ReadNumber(6, 15)));
  glBegin(GL_LINE_LOOP);
  for (BoardPoint p : {p1, p2, p3, p4}) Board_EmitVertex(p);
  glEnd();
}

int Board_DrawPlanCircle(BoardPoint centre, double radius, int fill, int fillEnable) {
  if (radius < -kCoincident || !hasThree(centre)) return 0;
  glBegin(fill != 0 && fillEnable != 0 ? GL_POLYGON : GL_LINE_LOOP);
  // 36 corners, from 0 to 350 degrees; both primitives close themselves, so 360 would only repeat
  // the first corner. With radius 5 around the origin, angle 90 gives (0, 5).
  for (int angle = 0; angle < 360; angle += 10) {
    const double theta = angle / 180.0 * kBoardPi;
    glVertex3d(centre[0] + radius * std::cos(theta), centre[1] + radius * std::sin(theta), centre[2]);
  }
  glEnd();
  return 1;
}

int Board_DrawTriangle(BoardPoint p1, BoardPoint p2, BoardPoint p3, int fill, int fillEnable) {
  if (!hasThree(p1) || !hasThree(p2) || !hasThree(p3)) return 0;
  // Only corners that coincide are refused; three distinct corners on one line still pass.
  if (coincide(p1, p2) || coincide(p1, p3) || coincide(p2, p3)) return 0;
  glBegin(fill != 0 && fillEnable != 0 ? GL_TRIANGLES : GL_LINE_LOOP);
  Board_SetNormalFromPoints(p1, p2, p3);
  Board_EmitVertex(p1);
  Board_EmitVertex(p2);
  Board_EmitVertex(p3);
  glEnd();
  return 1;
}

int Board_DrawPlanCornerRect(BoardPoint corner, double sizeX, double sizeY, int fill, int fillEnable) {
  // The comparisons are negated so that a NaN size is refused along with zero and negative ones.
  if (!(sizeX > kCoincident) || !(sizeY > kCoincident) || !hasThree(corner)) return 0;
  const double x = corner[0], y = corner[1], z = corner[2];
  glBegin(fill != 0 && fillEnable != 0 ? GL_QUADS : GL_LINE_LOOP);
  glVertex3d(x, y, z);
  glVertex3d(x + sizeX, y, z);
  glVertex3d(x + sizeX, y + sizeY, z);
  glVertex3d(x, y + sizeY, z);
  glEnd();
  return 1;
}

void Board_DrawSegments(double z, std::initializer_list<BoardSegment> segments) {
  // GL_LINES takes vertices in pairs, so the segments stay unconnected, and an empty list draws
  // nothing.
  glBegin(GL_LINES);
  for (const BoardSegment& s : segments) {
    glVertex3d(s.x1, s.y1, z);
    glVertex3d(s.x2, s.y2, z);
  }
  glEnd();
}

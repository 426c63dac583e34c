// The quad face with its normal and the box centred on the origin, on which every
// other shape builder stands.
#include <algorithm>

#include "board/board.h"
#include "port/gl/gl.h"
#include "scene3d/shape_faces.h"

namespace {

// Which side of the origin each corner lies on, along X, Y and Z (-1 or +1).
constexpr std::array<std::array<int, 3>, 8> kCornerSides = {{
    {-1, -1, -1},  // P0
    {+1, -1, -1},  // P1
    {+1, +1, -1},  // P2
    {-1, +1, -1},  // P3
    {-1, -1, +1},  // P4
    {+1, -1, +1},  // P5
    {+1, +1, +1},  // P6
    {-1, +1, +1},  // P7
}};

// The box's faces: every normal points out of the box for positive extents.
constexpr Scene3DFace kBoxFaces[] = {
    {P1, P0, P3, P2},  // bottom, -Z
    {P2, P3, P7, P6},  // +Y side
    {P6, P7, P4, P5},  // top, +Z
    {P5, P4, P0, P1},  // -Y side
    {P0, P4, P7, P3},  // -X end
    {P5, P1, P2, P6},  // +X end
};

bool holds(std::span<const Scene3DPoint> points, std::span<const std::uint8_t> indices) {
  return std::all_of(indices.begin(), indices.end(), [&](std::uint8_t i) { return i < points.size(); });
}

}  // namespace

std::vector<Scene3DPoint> Scene3D_BoxCornersBetween(double a, double b, double zBottom, double zTop) {
  std::vector<Scene3DPoint> corners;
  corners.reserve(kCornerSides.size());
  for (const auto& side : kCornerSides)
    corners.push_back({side[0] * a / 2, side[1] * b / 2, side[2] < 0 ? zBottom : zTop});
  return corners;
}

std::vector<Scene3DPoint> Scene3D_BoxCorners(double a, double b, double c) {
  return Scene3D_BoxCornersBetween(a, b, -c / 2, c / 2);
}

std::vector<Scene3DPoint> Scene3D_ShapePoints(double a, double b, double c, std::span<const Scene3DPoint> extra) {
  std::vector<Scene3DPoint> points = Scene3D_BoxCorners(a, b, c);
  points.insert(points.end(), extra.begin(), extra.end());
  return points;
}

void Scene3D_DrawFaces(std::span<const Scene3DPoint> points, std::span<const Scene3DFace> faces) {
  for (const Scene3DFace& face : faces)
    if (holds(points, face)) Scene3D_DrawQuad(points[face[0]], points[face[1]], points[face[2]], points[face[3]]);
}

void Scene3D_DrawEdges(std::span<const Scene3DPoint> points, std::span<const Scene3DEdge> edges) {
  for (const Scene3DEdge& edge : edges) {
    if (!holds(points, edge)) continue;
    glBegin(GL_LINES);
    Board_EmitVertex(points[edge[0]]);
    Board_EmitVertex(points[edge[1]]);
    glEnd();
  }
}

void Scene3D_DrawQuad(const Scene3DPoint& p1, const Scene3DPoint& p2, const Scene3DPoint& p3,
                      const Scene3DPoint& p4) {
  glBegin(GL_QUADS);
  Board_SetNormalFromPoints(p1, p3, p4);
  for (const Scene3DPoint* p : {&p1, &p2, &p3, &p4}) Board_EmitVertex(*p);
  glEnd();
}

void Scene3D_DrawBox(double a, double b, double c) { Scene3D_DrawFaces(Scene3D_BoxCorners(a, b, c), kBoxFaces); }

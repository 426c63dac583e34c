// Steel deck plates of floors: thin-walled profiles extruded along X, their top
// edges drawn as black lines, their faces in the plate's colour.
#include "port/gl/gl.h"
#include "scene3d/shape_faces.h"

namespace {

// The interlocking plate: the -Y wall ends c - d high in an inward return of width
// e; the +Y wall ends at the bottom in an outward flange of width f with an upturn
// of height g.
enum : std::uint8_t { S0 = kScene3DFirstExtra, S1, S2, S3, S5, S6, S8, S9 };
constexpr Scene3DEdge kSteelDeckEdges[] = {{P4, P5}};  // top edge of the -Y wall
constexpr Scene3DFace kSteelDeckFaces[] = {
    {P2, P3, P7, P6},  // +Y wall
    {P6, P7, P4, P5},  // top, +Z
    {P5, P4, S0, S2},  // -Y wall
    {S0, S2, S3, S1},  // inner return, +Z
    {P2, P3, S8, S5},  // outer flange, -Z
    {S8, S5, S6, S9},  // upturn, -Y
};

// Bottom lips of width d turned inward: C0, C1 at -Y, C2, C3 at +Y.
enum : std::uint8_t { C0 = kScene3DFirstExtra, C1, C2, C3 };
constexpr Scene3DEdge kCDeckEdges[] = {{P6, P7}, {P4, P5}};  // top edges at +Y, then at -Y
constexpr Scene3DFace kCDeckFaces[] = {
    {P2, P3, P7, P6},  // +Y wall
    {P6, P7, P4, P5},  // top, +Z
    {P5, P4, P0, P1},  // -Y wall
    {P0, P1, C1, C0},  // -Y lip, +Z
    {P2, P3, C3, C2},  // +Y lip, +Z
};

constexpr Scene3DEdge kEdgeDeckEdges[] = {{P6, P7}};  // top edge at +Y
constexpr Scene3DFace kEdgeDeckFaces[] = {
    {P6, P7, P4, P5},  // top, +Z
    {P5, P4, P0, P1},  // -Y wall
    {P0, P1, C1, C0},  // lip, +Z
};

// The four lip corners of the C and edge plates.
std::vector<Scene3DPoint> lippedPoints(double a, double b, double c, double d) {
  const double x = a / 2, y = b / 2, z = c / 2;
  const Scene3DPoint lips[] = {
      {-x, -y + d, -z},  // C0
      {+x, -y + d, -z},  // C1
      {+x, +y - d, -z},  // C2
      {-x, +y - d, -z},  // C3
  };
  return Scene3D_ShapePoints(a, b, c, lips);
}

// Black edges first, then the faces in the plate's colour, which stays current.
void drawPlate(std::span<const Scene3DPoint> points, std::span<const Scene3DEdge> edges,
               std::span<const Scene3DFace> faces, double red, double green, double blue) {
  glColor4d(0, 0, 0, 1);
  Scene3D_DrawEdges(points, edges);
  glColor4d(red, green, blue, 1);
  Scene3D_DrawFaces(points, faces);
}

}  // namespace

void Scene3D_DrawSteelDeckPlate(double a, double b, double c, double d, float e, float f, float g, double red,
                                double green, double blue) {
  const double x = a / 2, y = b / 2, z = c / 2;
  const Scene3DPoint profile[] = {
      {-x, -y, -z + d},      // S0
      {-x, -y + e, -z + d},  // S1
      {+x, -y, -z + d},      // S2
      {+x, -y + e, -z + d},  // S3
      {+x, +y + f, -z},      // S5
      {+x, +y + f, -z + g},  // S6
      {-x, +y + f, -z},      // S8
      {-x, +y + f, -z + g},  // S9
  };
  drawPlate(Scene3D_ShapePoints(a, b, c, profile), kSteelDeckEdges, kSteelDeckFaces, red, green, blue);
}

void Scene3D_DrawCDeckPlate(double a, double b, double c, float d, double red, double green, double blue) {
  drawPlate(lippedPoints(a, b, c, d), kCDeckEdges, kCDeckFaces, red, green, blue);
}

void Scene3D_DrawEdgeDeckPlate(double a, double b, double c, float d, double red, double green, double blue) {
  drawPlate(lippedPoints(a, b, c, d), kEdgeDeckEdges, kEdgeDeckFaces, red, green, blue);
}

// Channels and lipped C sections: the centred box with faces left out and, for the
// C sections, four points added for the lips. Both ends across the extrusion stay
// open.
#include <cmath>

#include "scene3d/shape_faces.h"

namespace {

enum : std::uint8_t { L0 = kScene3DFirstExtra, L1, L2, L3 };

// A face of the corbel beam, drawn unless the beam's side text equals omittedFor.
struct SidedFace {
  Scene3DFace corners;
  std::string_view omittedFor;
};
constexpr SidedFace kCorbelBeamFaces[] = {
    {{P2, P3, P7, P6}, "左"},  // +Y side
    {{P6, P7, P4, P5}, ""},    // top, always
    {{P5, P4, P0, P1}, "右"},  // -Y side
};

constexpr Scene3DFace kOpenTopBoxFaces[] = {
    {P1, P0, P3, P2},  // bottom, -Z
    {P2, P3, P7, P6},  // +Y side
    {P5, P4, P0, P1},  // -Y side
    {P0, P4, P7, P3},  // -X end
    {P5, P1, P2, P6},  // +X end
};

// The lower lip faces out of the section, the upper one into it.
constexpr Scene3DFace kSideCSectionFaces[] = {
    {P1, P0, P3, P2},  // bottom flange, -Z
    {P2, P3, L1, L0},  // lower lip, +Y
    {P6, P7, P4, P5},  // top flange, +Z
    {P6, P7, L3, L2},  // upper lip, -Y
    {P5, P4, P0, P1},  // web, -Y
};

constexpr Scene3DFace kUpCSectionFaces[] = {
    {P1, P0, P3, P2},  // web (bottom), -Z
    {P2, P3, P7, P6},  // +Y wall
    {P5, P4, P0, P1},  // -Y wall
    {P6, P7, L3, L2},  // +Y lip, +Z
    {P4, P5, L1, L0},  // -Y lip, +Z
};

// The lip at -X faces out of the section, the lip at +X into it.
constexpr Scene3DFace kUprightCSectionFaces[] = {
    {P3, P7, L3, L1},  // lip at -X, +Y
    {P2, P6, L2, L0},  // lip at +X, -Y
    {P5, P4, P0, P1},  // web, -Y
    {P0, P4, P7, P3},  // -X flange
    {P5, P1, P2, P6},  // +X flange
};

}  // namespace

void Scene3D_DrawCorbelBeam(double a, double b, double c, std::string_view side) {
  const auto points = Scene3D_BoxCorners(a, b, c);
  for (const SidedFace& face : kCorbelBeamFaces)
    if (face.omittedFor.empty() || side != face.omittedFor) Scene3D_DrawFaces(points, {&face.corners, 1});
}

void Scene3D_DrawOpenTopBox(double a, double b, double c) {
  Scene3D_DrawFaces(Scene3D_BoxCorners(a, b, c), kOpenTopBoxFaces);
}

void Scene3D_DrawSideCSection(double a, double b, double c, double d) {
  const double x = a / 2, y = b / 2, z = c / 2;
  const Scene3DPoint lips[] = {
      {+x, +y, -z + d},  // L0
      {-x, +y, -z + d},  // L1
      {+x, +y, +z - d},  // L2
      {-x, +y, +z - d},  // L3
  };
  Scene3D_DrawFaces(Scene3D_ShapePoints(a, b, c, lips), kSideCSectionFaces);
}

void Scene3D_DrawUpCSection(double a, double b, double c, double d) {
  const double x = a / 2, y = b / 2, z = c / 2;
  const Scene3DPoint lips[] = {
      {-x, -y + d, +z},  // L0
      {+x, -y + d, +z},  // L1
      {+x, +y - d, +z},  // L2
      {-x, +y - d, +z},  // L3
  };
  Scene3D_DrawFaces(Scene3D_ShapePoints(a, b, c, lips), kUpCSectionFaces);
}

void Scene3D_DrawUprightCSection(double a, double b, double c, float lip) {
  const double t = std::trunc(lip);  // whole millimetres: 0.9 gives 0, -1.5 gives -1
  const double x = a / 2, y = b / 2, z = c / 2;
  const Scene3DPoint lips[] = {
      {+x - t, +y, -z},  // L0
      {-x + t, +y, -z},  // L1
      {+x - t, +y, +z},  // L2
      {-x + t, +y, +z},  // L3
  };
  Scene3D_DrawFaces(Scene3D_ShapePoints(a, b, c, lips), kUprightCSectionFaces);
}

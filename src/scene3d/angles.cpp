// Angle sections (two faces of the box meeting at one long edge) and the closed rib
// whose top slopes from one end to the other.
#include "scene3d/shape_faces.h"

namespace {

// The +Y side of the two +Y angles runs the other way round than the box's +Y face,
// so it faces -Y, into the angle.
constexpr Scene3DFace kAngleTopPosYFaces[] = {
    {P6, P7, P3, P2},  // +Y side, facing -Y
    {P4, P5, P6, P7},  // top, +Z
};
constexpr Scene3DFace kAngleBottomPosYFaces[] = {
    {P1, P0, P3, P2},  // bottom, -Z
    {P6, P7, P3, P2},  // +Y side, facing -Y
};
constexpr Scene3DFace kAngleTopNegYFaces[] = {
    {P6, P7, P4, P5},  // top, +Z
    {P5, P4, P0, P1},  // -Y side
};
constexpr Scene3DFace kAngleBottomNegYFaces[] = {
    {P1, P0, P3, P2},  // bottom, -Z
    {P5, P4, P0, P1},  // -Y side
};

// The box's faces with the two top corners of the +X end lowered to P5' and P6'.
enum : std::uint8_t { P5Low = kScene3DFirstExtra, P6Low };
constexpr Scene3DFace kTaperedRibFaces[] = {
    {P1, P0, P3, P2},        // bottom, -Z
    {P2, P3, P7, P6Low},     // +Y side, a trapezoid
    {P6Low, P7, P4, P5Low},  // sloped top, along (b (c - d), 0, a b)
    {P5Low, P4, P0, P1},     // -Y side, a trapezoid
    {P0, P4, P7, P3},        // -X end, c high
    {P5Low, P1, P2, P6Low},  // +X end, d high
};

}  // namespace

void Scene3D_DrawAngleTopPosY(double a, double b, double c) {
  Scene3D_DrawFaces(Scene3D_BoxCorners(a, b, c), kAngleTopPosYFaces);
}

void Scene3D_DrawAngleBottomPosY(double a, double b, double c) {
  Scene3D_DrawFaces(Scene3D_BoxCorners(a, b, c), kAngleBottomPosYFaces);
}

void Scene3D_DrawAngleTopNegY(double a, double b, double c) {
  Scene3D_DrawFaces(Scene3D_BoxCorners(a, b, c), kAngleTopNegYFaces);
}

void Scene3D_DrawAngleBottomNegY(double a, double b, double c) {
  Scene3D_DrawFaces(Scene3D_BoxCorners(a, b, c), kAngleBottomNegYFaces);
}

void Scene3D_DrawTaperedRib(double a, double b, double c, double d) {
  const Scene3DPoint lowered[] = {
      {+a / 2, -b / 2, -c / 2 + d},  // P5'
      {+a / 2, +b / 2, -c / 2 + d},  // P6'
  };
  Scene3D_DrawFaces(Scene3D_ShapePoints(a, b, c, lowered), kTaperedRibFaces);
}

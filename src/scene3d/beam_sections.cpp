// Beams and ties whose section is not a plain rectangle, each lying along X and
// centred on the origin: the trapezoid channel, the welded box beam and the step
// beam (box corners and points of their own, open at both ends) and the I beam of
// five boxes.
#include "port/gl/gl.h"
#include "scene3d/shape_faces.h"

namespace {

// The trapezoid channel: the bottom corners T0 .. T3, inset by e, and the inner
// edges L0 .. L3 of the lips in the top plane.
enum : std::uint8_t { T0 = kScene3DFirstExtra, T1, T2, T3, L0, L1, L2, L3 };
constexpr Scene3DFace kTrapezoidChannelFaces[] = {
    {T1, T0, T3, T2},  // bottom, -Z
    {T2, T3, P7, P6},  // +Y wall, sloping
    {P5, P4, T0, T1},  // -Y wall, sloping
    {P6, P7, L3, L2},  // +Y lip, +Z
    {P4, P5, L1, L0},  // -Y lip, +Z
};

// The welded box beam: M0 .. M7 where the edge strips meet the bevels, R0 .. R7
// where the bevels meet the recessed bands.
enum : std::uint8_t {
  M0 = kScene3DFirstExtra, M1, M2, M3, M4, M5, M6, M7,
  R0, R1, R2, R3, R4, R5, R6, R7,
};
constexpr Scene3DFace kWeldedBoxBeamFaces[] = {
    {P2, P3, P7, P6},  // +Y side
    {P2, P3, M0, M2},  // -Z face, +Y edge strip
    {R2, R0, M0, M2},  // -Z face, +Y bevel
    {R4, R6, R0, R2},  // -Z face, recessed band
    {R4, R6, M6, M4},  // -Z face, -Y bevel
    {M6, M4, P1, P0},  // -Z face, -Y edge strip
    {P6, P7, M1, M3},  // +Z face, +Y edge strip
    {R3, R1, M1, M3},  // +Z face, +Y bevel
    {R3, R1, R7, R5},  // +Z face, recessed band
    {R7, R5, M5, M7},  // +Z face, -Y bevel
    {M5, M7, P4, P5},  // +Z face, -Y edge strip
    {P5, P4, P0, P1},  // -Y side
};

// The step beam: the riser's top edge S0, S3, its foot S1, S4 and the tread's outer
// edge S2, S5.
enum : std::uint8_t { S0 = kScene3DFirstExtra, S1, S2, S3, S4, S5 };
constexpr Scene3DFace kStepBeamFaces[] = {
    {P1, P0, P3, P2},  // bottom, -Z
    {P5, P4, P0, P1},  // -Y side
    {S0, S3, P4, P5},  // top strip, +Z
    {S0, S3, S4, S1},  // riser, -Y
    {S4, S1, S2, S5},  // tread, +Z
    {P2, P3, S5, S2},  // +Y side, c - d high
};

// One profile builder: its points after the box corners, faces drawn with the
// model-view saved around them.
void drawProfile(double a, double b, double c, std::span<const Scene3DPoint> extra,
                 std::span<const Scene3DFace> faces) {
  glPushMatrix();
  Scene3D_DrawFaces(Scene3D_ShapePoints(a, b, c, extra), faces);
  glPopMatrix();
}

// A box of the I beam with its centre moved to (x, 0, z) and moved back.
void drawBoxAt(double x, double z, double a, double b, double c) {
  glTranslated(x, 0, z);
  Scene3D_DrawBox(a, b, c);
  glTranslated(-x, 0, -z);
}

}  // namespace

void Scene3D_DrawTrapezoidChannel(double a, double b, double c, double d, float e) {
  const double x = a / 2, y = b / 2, z = c / 2, inset = e;
  const Scene3DPoint points[] = {
      {-x, -y + inset, -z},  // T0
      {+x, -y + inset, -z},  // T1
      {+x, +y - inset, -z},  // T2
      {-x, +y - inset, -z},  // T3
      {-x, -y + d, +z},      // L0
      {+x, -y + d, +z},      // L1
      {+x, +y - d, +z},      // L2
      {-x, +y - d, +z},      // L3
  };
  drawProfile(a, b, c, points, kTrapezoidChannelFaces);
}

void Scene3D_DrawWeldedBoxBeam(double a, double b, double c, double d, double e) {
  const double x = a / 2, y = b / 2, z = c / 2;
  const Scene3DPoint points[] = {
      {-x, +y - d, -z},          // M0
      {-x, +y - d, +z},          // M1
      {+x, +y - d, -z},          // M2
      {+x, +y - d, +z},          // M3
      {+x, -y + d, -z},          // M4
      {+x, -y + d, +z},          // M5
      {-x, -y + d, -z},          // M6
      {-x, -y + d, +z},          // M7
      {-x, +y - d - e, -z + e},  // R0
      {-x, +y - d - e, +z - e},  // R1
      {+x, +y - d - e, -z + e},  // R2
      {+x, +y - d - e, +z - e},  // R3
      {+x, -y + d + e, -z + e},  // R4
      {+x, -y + d + e, +z - e},  // R5
      {-x, -y + d + e, -z + e},  // R6
      {-x, -y + d + e, +z - e},  // R7
  };
  drawProfile(a, b, c, points, kWeldedBoxBeamFaces);
}

void Scene3D_DrawStepBeam(double a, double b, double c, float d, float e) {
  const double x = a / 2, y = b / 2, z = c / 2, depth = d, strip = e;
  const Scene3DPoint points[] = {
      {+x, -y + strip, +z},          // S0
      {+x, -y + strip, +z - depth},  // S1
      {+x, +y, +z - depth},          // S2
      {-x, -y + strip, +z},          // S3
      {-x, -y + strip, +z - depth},  // S4
      {-x, +y, +z - depth},          // S5
  };
  drawProfile(a, b, c, points, kStepBeamFaces);
}

// Web and flanges 10 mm thick, end plates 4 mm, whatever the sizes; the end plates
// overlap the ends of the web and the flanges.
void Scene3D_DrawIBeam(double a, double b, double c) {
  Scene3D_DrawBox(c, 10, a - 20);      // web
  drawBoxAt(0, a / 2 - 5, c, b, 10);   // top flange
  drawBoxAt(0, -a / 2 + 5, c, b, 10);  // bottom flange
  drawBoxAt(c / 2 - 2, 0, 4, b, a);    // end plate at +X
  drawBoxAt(-c / 2 + 2, 0, 4, b, a);   // end plate at -X
}

// Bent-plate parts: the column claws, the shelf tray, the closing board and the
// anti-collision foot guard. Each keeps the caller's model-view matrix (saved on
// entry, restored on return) and sets no colour.
#include <cmath>

#include "port/gl/gl.h"
#include "scene3d/shape_faces.h"

namespace {

// A claw is an angle of two plates; the left and right claws mirror each other
// across x = 0, and the cantilever claw is the right claw.
constexpr Scene3DFace kLeftClawFaces[] = {
    {P5, P4, P0, P1},  // -Y side
    {P1, P2, P6, P5},  // +X end
};
constexpr Scene3DFace kRightClawFaces[] = {
    {P5, P4, P0, P1},  // -Y side
    {P0, P4, P7, P3},  // -X end
};

// Inner corners of the shelf's bottom rim, N0 .. N3.
enum : std::uint8_t { N0 = kScene3DFirstExtra, N1, N2, N3 };
constexpr Scene3DFace kShelfFaces[] = {
    {P2, P3, P7, P6},  // +Y side
    {P6, P7, P4, P5},  // top, +Z
    {P5, P4, P0, P1},  // -Y side
    {P0, P4, P7, P3},  // -X end
    {P5, P1, P2, P6},  // +X end
    {P0, P1, N1, N0},  // rim, -Y strip, facing up into the tray
    {P1, P2, N2, N1},  // rim, +X strip
    {P2, P3, N3, N2},  // rim, +Y strip
    {P3, P0, N0, N3},  // rim, -X strip
};
constexpr double kDefaultShelfRim = 15;

constexpr Scene3DFace kClosingBoardFaces[] = {
    {P1, P0, P3, P2},  // bottom, -Z
    {P6, P7, P4, P5},  // top, +Z
    {P5, P4, P0, P1},  // -Y side
    {P0, P4, P7, P3},  // -X end
    {P5, P1, P2, P6},  // +X end
};

// The foot guard has points of its own only; each plate is two faces facing
// opposite ways.
enum : std::uint8_t { F0, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13 };
constexpr Scene3DFace kFootGuardFaces[] = {
    {F0, F1, F3, F4},    // -Y plate, outer half (sloped top), -Y
    {F1, F3, F5, F2},    // -Y plate, corner half, +Y
    {F2, F5, F9, F6},    // +X plate, corner half, -X
    {F7, F8, F9, F6},    // +X plate, outer half (sloped top), +X
    {F0, F2, F11, F10},  // flange of the -Y plate, -Z
    {F2, F7, F13, F12},  // flange of the +X plate, -Z
};
constexpr double kFootGuardLift = 3;  // the plates stand 3 mm above the box's bottom

void drawKeepingFrame(std::span<const Scene3DPoint> points, std::span<const Scene3DFace> faces) {
  glPushMatrix();
  Scene3D_DrawFaces(points, faces);
  glPopMatrix();
}

}  // namespace

void Scene3D_DrawLeftClaw(double a, double b, double c) {
  drawKeepingFrame(Scene3D_BoxCorners(a, b, c), kLeftClawFaces);
}

void Scene3D_DrawRightClaw(double a, double b, double c) {
  drawKeepingFrame(Scene3D_BoxCorners(a, b, c), kRightClawFaces);
}

void Scene3D_DrawCantileverClaw(double a, double b, double c) { Scene3D_DrawRightClaw(a, b, c); }

void Scene3D_DrawShelf(double a, double b, double c, float d) {
  const double rim = std::fabs(d) <= 1e-7 ? kDefaultShelfRim : d;
  const double x = a / 2, y = b / 2, z = c / 2;
  const Scene3DPoint inner[] = {
      {-x + rim, -y + rim, -z},  // N0
      {+x - rim, -y + rim, -z},  // N1
      {+x - rim, +y - rim, -z},  // N2
      {-x + rim, +y - rim, -z},  // N3
  };
  drawKeepingFrame(Scene3D_ShapePoints(a, b, c, inner), kShelfFaces);
}

void Scene3D_DrawClosingBoard(double a, double b, double c) {
  drawKeepingFrame(Scene3D_BoxCorners(a, b, c), kClosingBoardFaces);
}

void Scene3D_DrawFootGuard(double a, double b, double c, double d) {
  const double x = a / 2, y = b / 2, z = c / 2, z0 = -z + kFootGuardLift;
  const Scene3DPoint points[] = {
      {-x, -y, z0},         // F0
      {0, -y, z0},          // F1
      {+x, -y, z0},         // F2
      {0, -y, +z},          // F3
      {-x, -y, z - x},      // F4, the 45 degree cut's low end
      {+x, -y, +z},         // F5
      {+x, 0, z0},          // F6
      {+x, +y, z0},         // F7
      {+x, +y, z - y},      // F8, the 45 degree cut's low end
      {+x, 0, +z},          // F9
      {-x, -y - d, z0},     // F10
      {+x, -y - d, z0},     // F11
      {+x + d, -y, z0},     // F12
      {+x + d, +y, z0},     // F13
  };
  drawKeepingFrame(points, kFootGuardFaces);
}

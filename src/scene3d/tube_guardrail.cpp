// The two solid primitives (cylinder and ring, through GLU quadrics) and the red
// tube guardrail built from them.
#include <cmath>
#include <initializer_list>

#include "port/gl/gl.h"
#include "scene3d/shapes.h"

namespace {

constexpr int kTubeSlices = 30;
constexpr int kElbowSegments = 20;

// A GLU quadric for the length of one primitive.
struct Quadric {
  Quadric() : q(gluNewQuadric()) {}
  ~Quadric() {
    if (q) gluDeleteQuadric(q);
  }
  Quadric(const Quadric&) = delete;
  Quadric& operator=(const Quadric&) = delete;
  GLUquadric* q;
};

// Which way a straight tube runs: the turn that lays the cylinder's Z axis onto it.
struct TubeTurn {
  double degrees, x, y, z;
};
constexpr TubeTurn kAlongX{90, 0, 1, 0};   // +90 degrees about Y
constexpr TubeTurn kAlongY{-90, 1, 0, 0};  // -90 degrees about X

// A straight tube of the frame: its centre in the frame's plane, its direction and
// length; drawn only when wanted.
struct Tube {
  double x, y;
  TubeTurn turn;
  double length;
  bool wanted;
};

void drawTubes(std::initializer_list<Tube> tubes, double radius) {
  for (const Tube& tube : tubes) {
    if (!tube.wanted) continue;
    glPushMatrix();
    glTranslated(tube.x, tube.y, 0);
    glRotated(tube.turn.degrees, tube.turn.x, tube.turn.y, tube.turn.z);
    Scene3D_DrawCylinder(radius, tube.length, kTubeSlices);
    glPopMatrix();
  }
}

// A top corner centred at (x, y); the right one is turned half round Y so that its
// kept quarter lies towards +X.
void drawCorner(double x, double y, bool right, int R, int T) {
  glPushMatrix();
  glTranslated(x, y, 0);
  if (right) glRotated(180, 0, 1, 0);
  Scene3D_DrawTubeElbow(R, T);
  glPopMatrix();
}

}  // namespace

void Scene3D_DrawCylinder(double r, double h, int n) {
  Quadric quadric;
  if (!quadric.q) return;
  glPushMatrix();
  glTranslated(0, 0, -h / 2);
  gluCylinder(quadric.q, r, r, h, n, 1);
  gluQuadricOrientation(quadric.q, GLU_INSIDE);  // the bottom cap faces -Z
  gluDisk(quadric.q, 0, r, n, 1);
  gluQuadricOrientation(quadric.q, GLU_OUTSIDE);
  glTranslated(0, 0, h);
  gluDisk(quadric.q, 0, r, n, 1);
  glPopMatrix();
}

void Scene3D_DrawRing(double r1, double r2, int m, int k) {
  Quadric quadric;
  if (quadric.q) gluDisk(quadric.q, r1, r2, m, k);
}

void Scene3D_DrawTubeElbow(int R, int T) {
  // Through the elbow's centre, in the current frame: keep y >= 0 and x <= 0.
  const GLdouble keepUpper[4] = {0, 1, 0, 0};
  const GLdouble keepLeft[4] = {-1, 0, 0, 0};
  glClipPlane(GL_CLIP_PLANE0, keepUpper);
  glClipPlane(GL_CLIP_PLANE1, keepLeft);
  glEnable(GL_CLIP_PLANE0);
  glEnable(GL_CLIP_PLANE1);
  Scene3D_DrawRing(static_cast<double>(R - T), static_cast<double>(R), kElbowSegments, kElbowSegments);
  glDisable(GL_CLIP_PLANE0);
  glDisable(GL_CLIP_PLANE1);
}

void Scene3D_DrawTubeGuardrail(float A, float B, float C, float D, std::string_view postOption,
                               std::string_view railOption) {
  glColor4d(1, 0, 0, 1);
  const double a = A, b = B, c = C, d = D, r = d / 2;
  drawTubes({{0, b - d / 2, kAlongX, a - 2 * c, true},                  // top rail, between the corners
             {0, b / 2 - d / 4, kAlongX, a - d, railOption == "双梁"}},  // middle rail, post to post
            r);
  // The corners take the bend radius and diameter in whole millimetres.
  const int R = static_cast<int>(std::trunc(C)), T = static_cast<int>(std::trunc(D));
  drawCorner(-a / 2 + c, b - c, false, R, T);
  drawCorner(a / 2 - c, b - c, true, R, T);
  drawTubes({{0, b / 2 - d / 4, kAlongY, b - d / 2, postOption == "三柱"},  // middle post, to the top rail
             {-a / 2 + d / 2, (b - c) / 2, kAlongY, b - c, true},          // left post, to the corner
             {a / 2 - d / 2, (b - c) / 2, kAlongY, b - c, true}},          // right post
            r);
}

// Open cold-formed sections of uprights and posts: a profile in the XZ plane swept
// along +Y, one face per pair of neighbouring profile points, the section's ends
// left open.
#include <cmath>
#include <span>
#include <utility>

#include "board/board.h"
#include "common/text.h"
#include "document/settings_table.h"
#include "port/gl/gl.h"
#include "scene3d/shapes.h"

namespace {

// A profile point (x, z); the sweep gives it at y = 0 and at y = l.
struct ProfilePoint {
  double x, z;
};

// How a face of a profile is emitted.
enum class FaceKind : std::uint8_t { Plain, Reversed, Textured };

// Face k of the profile joins point k and k + 1 (from 0); a reversed face runs from
// k + 1 back to k.
struct ProfileFace {
  std::uint8_t from;
  FaceKind kind;
};

// The settings cells of the textured web: horizontal offset, the two numbers whose
// quotient is the vertical offset, and the repeat along the sweep (row, column).
constexpr int kTextureOffsetX[2] = {2, 35};
constexpr int kTextureOffsetNumerator[2] = {35, 30};
constexpr int kTextureOffsetDenominator[2] = {35, 29};
constexpr int kTextureRepeat[2] = {4, 35};

double cell(const int (&at)[2]) { return Settings_ReadNumber(at[0], at[1]); }

// The vertical offset -a / b; 0 when b is 0 (or so small that the quotient has no
// finite value), so that an empty cell shifts nothing.
double verticalTextureOffset() {
  const double a = cell(kTextureOffsetNumerator), b = cell(kTextureOffsetDenominator);
  if (!Num_IsNonZero(b)) return 0;
  const double offset = -a / b;
  return std::isfinite(offset) ? offset : 0;
}

void sweep(double l, std::span<const ProfilePoint> profile, std::span<const ProfileFace> faces) {
  glPushMatrix();
  for (const ProfileFace& face : faces) {
    if (face.from + 1u >= profile.size()) continue;
    ProfilePoint p = profile[face.from], q = profile[face.from + 1u];
    if (face.kind == FaceKind::Reversed) std::swap(p, q);
    const Scene3DPoint c1{p.x, 0, p.z}, c2{q.x, 0, q.z}, c3{q.x, l, q.z}, c4{p.x, l, p.z};
    if (face.kind == FaceKind::Textured)
      Scene3D_DrawTexturedQuad(c1, c2, c3, c4);
    else
      Scene3D_DrawQuad(c1, c2, c3, c4);
  }
  glPopMatrix();
}

// The Ω section: rear flanges, bends, sides, and the web (face 4, Q4 to Q5) textured.
constexpr ProfileFace kOmegaFaces[] = {
    {0, FaceKind::Plain},     // rear flange, -X
    {1, FaceKind::Plain},     // flange bend
    {2, FaceKind::Plain},     // side, -X
    {3, FaceKind::Textured},  // web, +Z
    {4, FaceKind::Plain},     // side, +X
    {5, FaceKind::Plain},     // bend
    {6, FaceKind::Plain},     // rear flange, +X
};

// The half double-Ω: the left lip runs from Q2 back to Q1 (it faces -Z), then every
// face in profile order, the groove in the middle of the web.
constexpr ProfileFace kDoubleOmegaHalfFaces[] = {
    {0, FaceKind::Reversed}, {1, FaceKind::Plain},  {2, FaceKind::Plain},  {3, FaceKind::Plain},
    {4, FaceKind::Plain},    {5, FaceKind::Plain},  {6, FaceKind::Plain},  {7, FaceKind::Plain},
    {8, FaceKind::Plain},    {9, FaceKind::Plain},  {10, FaceKind::Plain}, {11, FaceKind::Plain},
    {12, FaceKind::Plain},
};

}  // namespace

void Scene3D_DrawOmegaSection(double l, double h, double d, double e, double s, double w) {
  const ProfilePoint profile[] = {
      {-w, -d},  // Q1
      {-w, -e},  // Q2
      {-h, -s},  // Q3
      {-h, 0},   // Q4
      {+h, 0},   // Q5
      {+h, -s},  // Q6
      {+w, -e},  // Q7
      {+w, -d},  // Q8
  };
  sweep(l, profile, kOmegaFaces);
}

void Scene3D_DrawDoubleOmegaHalf(double l, double h, double d, double e, double s, double w, double u, double g,
                                 double k, double t) {
  const ProfilePoint profile[] = {
      {-u, -d},  // Q1, end of the left lip
      {-w, -d},  // Q2
      {-w, -e},  // Q3, flange bend
      {-h, -s},  // Q4
      {-h, 0},   // Q5, left edge of the web
      {-k, 0},   // Q6, groove mouth
      {-g, -t},  // Q7, groove bottom
      {+g, -t},  // Q8
      {+k, 0},   // Q9
      {+h, 0},   // Q10
      {+h, -s},  // Q11
      {+w, -e},  // Q12
      {+w, -d},  // Q13
      {+u, -d},  // Q14, end of the right lip
  };
  sweep(l, profile, kDoubleOmegaHalfFaces);
}

void Scene3D_DrawTexturedQuad(const Scene3DPoint& p1, const Scene3DPoint& p2, const Scene3DPoint& p3,
                              const Scene3DPoint& p4) {
  const double r = cell(kTextureRepeat);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glTranslated(cell(kTextureOffsetX), verticalTextureOffset(), 0);
  glMatrixMode(GL_MODELVIEW);
  if (Board_SceneTextureIsOurs()) glBindTexture(GL_TEXTURE_2D, kBoardSceneTexture);
  glBegin(GL_QUADS);
  Board_SetNormalFromPoints(p1, p3, p4);
  const struct {
    double s, t;
    const Scene3DPoint& p;
  } corners[] = {{0, 0, p1}, {1, 0, p2}, {1, r, p3}, {0, r, p4}};
  for (const auto& c : corners) {
    glTexCoord2d(c.s, c.t);
    Board_EmitVertex(c.p);
  }
  glEnd();
  // 2D texturing is on for the whole scene: only the web takes the texture, the
  // faces drawn after it keep their plain colour.
  glBindTexture(GL_TEXTURE_2D, 0);
}

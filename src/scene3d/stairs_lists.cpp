// The stairs in 3D: two stringers of six-cornered side outline, a run of tread
// plates between them (list N - 2, called once per tread) and a guardrail above
// each stringer (list N - 3, called twice).
#include <cstdint>
#include <span>

#include "board/board.h"
#include "common/text.h"
#include "port/gl/gl.h"
#include "scene3d/object_lists.h"
#include "scene3d/shapes.h"

namespace {

using Params = Scene3DStairsParams;

// The 30 mm of the C-section lips and of the tread lip.
constexpr double kLip = 30;

// ---- Stringer profile -------------------------------------------------------------------
// The points of the stringer's side outline in the y-z plane; the primed ones bound
// the lips of a C section.
enum ProfilePoint : std::uint8_t { A, B, C, D, E, F, APrime, CPrime, DPrime, FPrime, kProfilePoints };

// y = yL L/2 + ye2 e2 + ye4 e4 + y30 30, z = zH H/2 + ze1 e1 + ze3 e3 + z30 30.
struct ProfileRule {
  double yL, ye2, ye4, y30, zH, ze1, ze3, z30;
};
constexpr ProfileRule kProfileRules[kProfilePoints] = {
    {-1, 0, 0, 0, -1, 1, 0, 0},    // A  bottom end, upper corner
    {-1, 0, 0, 0, -1, 0, 0, 0},    // B  bottom end, lower corner
    {-1, 1, 0, 0, -1, 0, 0, 0},    // C  end of the level foot
    {1, 0, 0, 0, 1, 0, -1, 0},     // D  top end, lower corner
    {1, 0, 0, 0, 1, 0, 0, 0},      // E  top end, upper corner
    {1, 0, -1, 0, 1, 0, 0, 0},     // F  start of the level top
    {-1, 0, 0, 0, -1, 1, 0, -1},   // A′ 30 below A
    {-1, 1, 0, -1, -1, 0, 0, 0},   // C′ 30 before C
    {1, 0, 0, 0, 1, 0, -1, 1},     // D′ 30 above D
    {1, 0, -1, 1, 1, 0, 0, 0},     // F′ 30 beyond F
};

// The four x planes: the left stringer between xa and xb, the right between xc and xd.
enum XPlane : std::uint8_t { xa, xb, xc, xd, kXPlanes };

// A corner (x plane, profile point).
struct Corner {
  XPlane plane;
  ProfilePoint point;
};
using Quad = std::array<Corner, 4>;
using Outline = std::array<Corner, 6>;

// The inner faces of both stringers, then the outer ones of a closed (矩形) section.
constexpr Outline kInnerFaces[] = {
    {{{xb, A}, {xb, B}, {xb, C}, {xb, D}, {xb, E}, {xb, F}}},
    {{{xc, A}, {xc, B}, {xc, C}, {xc, D}, {xc, E}, {xc, F}}},
};
constexpr Outline kOuterFaces[] = {
    {{{xa, A}, {xa, B}, {xa, C}, {xa, D}, {xa, E}, {xa, F}}},
    {{{xd, A}, {xd, B}, {xd, C}, {xd, D}, {xd, E}, {xd, F}}},
};

constexpr Quad kBandFaces[] = {
    {{{xa, A}, {xb, A}, {xb, F}, {xa, F}}},  // upper slope, left
    {{{xc, A}, {xd, A}, {xd, F}, {xc, F}}},  // upper slope, right
    {{{xa, D}, {xb, D}, {xb, C}, {xa, C}}},  // lower slope, left
    {{{xd, D}, {xc, D}, {xc, C}, {xd, C}}},  // lower slope, right
    {{{xa, A}, {xb, A}, {xb, B}, {xa, B}}},  // bottom end face, left
    {{{xc, A}, {xd, A}, {xd, B}, {xc, B}}},  // bottom end face, right
    {{{xa, B}, {xb, B}, {xb, C}, {xa, C}}},  // foot, left
    {{{xc, B}, {xd, B}, {xd, C}, {xc, C}}},  // foot, right
    {{{xa, D}, {xb, D}, {xb, E}, {xa, E}}},  // top end face, left
    {{{xa, E}, {xb, E}, {xb, F}, {xa, F}}},  // level top, left
    {{{xc, D}, {xd, D}, {xd, E}, {xc, E}}},  // top end face, right
    {{{xc, E}, {xd, E}, {xd, F}, {xc, F}}},  // level top, right
};

constexpr Quad kCSectionLips[] = {
    {{{xa, A}, {xa, F}, {xa, FPrime}, {xa, APrime}}},  // left, along the upper edge
    {{{xa, C}, {xa, D}, {xa, DPrime}, {xa, CPrime}}},  // left, along the lower edge
    {{{xd, FPrime}, {xd, APrime}, {xd, A}, {xd, F}}},  // right, along the upper edge
    {{{xd, DPrime}, {xd, CPrime}, {xd, C}, {xd, D}}},  // right, along the lower edge
};

// What the outer side of the stringers shows, by section; any other section
// ("槽钢" included) leaves it open.
struct SectionFaces {
  std::string_view section;
  std::span<const Quad> lips;
  std::span<const Outline> outer;
};
constexpr SectionFaces kSectionFaces[] = {
    {"C型钢", kCSectionLips, {}},
    {"矩形", {}, kOuterFaces},
};

// The corners of the stairs' frame: kXPlanes x kProfilePoints points.
constexpr std::size_t kPointsPerPlane = kProfilePoints;
struct StringerCorners {
  std::array<Scene3DPoint, kXPlanes * kPointsPerPlane> points;
  const Scene3DPoint& operator[](Corner c) const { return points[c.plane * kPointsPerPlane + c.point]; }
};

StringerCorners stringerCorners(const Params& p) {
  const double L = p.L, H = p.H, W = p.W, w = p.w;
  const double x[kXPlanes] = {-W / 2, -W / 2 + w, W / 2 - w, W / 2};
  StringerCorners corners;
  for (std::uint8_t plane = 0; plane < kXPlanes; ++plane)
    for (std::uint8_t point = 0; point < kProfilePoints; ++point) {
      const ProfileRule& q = kProfileRules[point];
      const double y = q.yL * L / 2 + q.ye2 * p.e2 + q.ye4 * p.e4 + q.y30 * kLip;
      const double z = q.zH * H / 2 + q.ze1 * p.e1 + q.ze3 * p.e3 + q.z30 * kLip;
      corners.points[plane * kPointsPerPlane + point] = {x[plane], y, z};
    }
  return corners;
}

void drawOutlines(const StringerCorners& corners, std::span<const Outline> outlines) {
  for (const Outline& outline : outlines) {
    glBegin(GL_POLYGON);
    for (const Corner& c : outline) Board_EmitVertex(corners[c]);
    glEnd();
  }
}

void drawQuads(const StringerCorners& corners, std::span<const Quad> quads) {
  for (const Quad& q : quads) Scene3D_DrawQuad(corners[q[0]], corners[q[1]], corners[q[2]], corners[q[3]]);
}

void drawStringers(const Params& p) {
  const StringerCorners corners = stringerCorners(p);
  drawOutlines(corners, kInnerFaces);
  drawQuads(corners, kBandFaces);
  for (const SectionFaces& s : kSectionFaces)
    if (p.section == s.section) {
      drawQuads(corners, s.lips);
      drawOutlines(corners, s.outer);
    }
}

// ---- Treads --------------------------------------------------------------------------------
// The height z9 of the tread's face at y = 0, as c times byFlange plus rise times byRise.
struct TreadProfile {
  std::string_view type;
  double byFlange, byRise;
};
constexpr TreadProfile kTreadProfiles[] = {
    {"C型楼板", -1, 0},  // turned down like the back edge
    {"Z型楼板", 1, 0},   // turned up
    {"大Z型", 0, 1},     // up to the next tread
};

enum TreadCorner : std::uint8_t { Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8, Q9, Q10, kTreadCorners };
constexpr std::array<TreadCorner, 4> kTreadFaces[] = {
    {Q1, Q2, Q4, Q3},  // upper surface
    {Q1, Q2, Q10, Q9},  // face at y = 0, the profile
    {Q3, Q4, Q6, Q5},  // face at y = -b, turned down by c
    {Q5, Q6, Q8, Q7},  // lip, 30 wide, turned back under the tread
};

// A count as drawn: cut to a whole number, none below 1 (the reader has bounded it
// above).
int timesOf(float count) {
  int whole = 0;
  return Num_ToInt(count, whole) && whole > 0 ? whole : 0;
}

GLuint listNumber(long long n) { return static_cast<GLuint>(n); }

void compileTread(const Params& p, int N) {
  glNewList(listNumber(N - 2LL), GL_COMPILE);
  Scene3D_DrawStairsTread(static_cast<double>(p.W) - 2.0 * p.w, p.treadDepth, p.treadFlange, p.treadType, p.rise);
  glEndList();
}

// ---- Guardrail side ------------------------------------------------------------------------
// A rail along the slope, z above the posts' centre: its length is the rail length
// plus roundExtra for a round tube, squareExtra for a square one.
struct Rail {
  double z, roundExtra, squareExtra;
};

void drawRail(const Params& p, bool round, const Rail& rail) {
  const double d = p.d, length = p.railLength;
  glTranslated(0, 0, rail.z);
  glRotated(p.angle, 1, 0, 0);
  if (round) {
    glRotated(-90, 1, 0, 0);  // the cylinder's axis onto +y
    Scene3D_DrawCylinder(d / 2, length + rail.roundExtra, 10);
    glRotated(90, 1, 0, 0);
  } else {
    Scene3D_DrawBox(d, length + rail.squareExtra, d);
  }
  glRotated(-p.angle, 1, 0, 0);
  glTranslated(0, 0, -rail.z);
}

// Its origin is the centre of the first post.
void compileGuardrailSide(const Params& p, int N) {
  const bool round = p.railTube == "圆管";
  const double d = p.d, h = p.h, spacing = p.spacing, postRise = p.postRise;
  const int P = timesOf(p.posts);
  glNewList(listNumber(N - 3LL), GL_COMPILE);
  for (int i = 0; i < P; ++i) {
    if (round)
      Scene3D_DrawCylinder(d / 2, h, 9);
    else
      Scene3D_DrawBox(d, d, h);
    glTranslated(0, spacing, postRise);
  }
  for (int i = 0; i < P; ++i) glTranslated(0, -spacing, -postRise);
  // The middle of the post row, from the count as stored (not cut).
  const double half = (static_cast<double>(p.posts) - 1) / 2;
  glTranslated(0, spacing * half, postRise * half);
  if (p.middleRail == "中横有") drawRail(p, round, {0, 0, 0});  // at the posts' mid-height
  drawRail(p, round, {h / 2, d / 2, d});                        // the handrail, at the posts' top
  glTranslated(0, -spacing * half, -postRise * half);
  glEndList();
}

// ---- The stairs --------------------------------------------------------------------------------
void drawTreads(const Params& p, double Wr, double Hr, int N) {
  const double going = p.going, rise = p.rise, y0 = static_cast<double>(p.offset) - Wr / 2;
  const int T = timesOf(p.treads);
  glTranslated(0, y0, -Hr / 2);
  for (int i = 0; i < T; ++i) {
    glTranslated(0, going, rise);
    glCallList(listNumber(N - 2LL));
  }
  for (int i = 0; i < T; ++i) glTranslated(0, -going, -rise);
  glTranslated(0, -y0, Hr / 2);
}

void drawGuardrails(const Params& p, double Wr, double Hr, int N) {
  const double W = p.W, w = p.w;
  const double y = static_cast<double>(p.first) - Wr / 2;
  const double z = static_cast<double>(p.base) + p.e1 + static_cast<double>(p.h) / 2 - Hr / 2;
  glTranslated(0, y, z);
  glTranslated(-W / 2 + w / 2, 0, 0);  // the centre of the left stringer
  glCallList(listNumber(N - 3LL));
  glTranslated(W - w, 0, 0);  // the centre of the right stringer
  glCallList(listNumber(N - 3LL));
  glTranslated(-W / 2 + w / 2, 0, 0);
  glTranslated(0, -y, -z);
}

}  // namespace

void Scene3D_DrawStairsTread(double a, double b, double c, std::string_view type, double rise) {
  std::array<Scene3DPoint, kTreadCorners> q = {{
      {-a / 2, 0, 0},            // Q1
      {a / 2, 0, 0},             // Q2
      {-a / 2, -b, 0},           // Q3
      {a / 2, -b, 0},            // Q4
      {-a / 2, -b, -c},          // Q5
      {a / 2, -b, -c},           // Q6
      {-a / 2, -b + kLip, -c},   // Q7
      {a / 2, -b + kLip, -c},    // Q8
      {0, 0, 0},                 // Q9, at the origin unless the type is known
      {0, 0, 0},                 // Q10
  }};
  for (const TreadProfile& profile : kTreadProfiles)
    if (type == profile.type) {
      const double z9 = c * profile.byFlange + rise * profile.byRise;
      q[Q9] = {-a / 2, 0, z9};
      q[Q10] = {a / 2, 0, z9};
    }
  glPushMatrix();
  for (const auto& f : kTreadFaces) Scene3D_DrawQuad(q[f[0]], q[f[1]], q[f[2]], q[f[3]]);
  glPopMatrix();
}

void Scene3D_BuildStairsList(double, double width, double height, double, double, double,
                             std::string_view parameters, int N) {
  const auto p = Scene3D_ReadStairsParams(parameters);
  if (!p) return;
  compileTread(*p, N);
  compileGuardrailSide(*p, N);
  glNewList(listNumber(N), GL_COMPILE);
  drawStringers(*p);
  drawTreads(*p, width, height, N);
  drawGuardrails(*p, width, height, N);
  glEndList();
}

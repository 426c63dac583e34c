// Section profiles (Ω, double Ω, the textured web) and beam sections: corners in
// emission order, the direction of each face's normal, and the texture state the
// web leaves.
#include <cmath>

#include "board/board.h"
#include "shapes_test.h"

namespace {

// A profile point (x, z) swept from y = 0 to y = l.
struct Q {
  double x, z;
};
// The face from p to q: (p at 0, q at 0, q at l, p at l).
std::vector<P3> swept(Q p, Q q, double l) { return {{p.x, 0, p.z}, {q.x, 0, q.z}, {q.x, l, q.z}, {p.x, l, p.z}}; }

int signOf(double v, double tolerance = 1e-6) { return v > tolerance ? 1 : v < -tolerance ? -1 : 0; }

// A face: its corners and the signs of its normal's components along X, Y, Z.
struct SignedFace {
  std::vector<P3> corners;
  std::array<int, 3> normal;
};

void expectFaces(const std::vector<GlPrimitive>& got, const std::vector<SignedFace>& want) {
  ASSERT_EQ(got.size(), want.size()) << "faces";
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("face " + std::to_string(i + 1));
    EXPECT_EQ(got[i].mode, static_cast<GLenum>(GL_QUADS));
    const auto corners = got[i].quadCorners();
    ASSERT_EQ(corners.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      SCOPED_TRACE("corner " + std::to_string(k));
      ExpectNear(corners[k], want[i].corners[k]);
    }
    ASSERT_TRUE(got[i].hasState);
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(signOf(got[i].normal[axis]), want[i].normal[axis]) << axis;
  }
}

// The upright with 公用 2, L 90, W 70, H 2000.
constexpr double kL = 2000, kH = 45, kD = 70, kE = 70 / 1.5, kS = 35, kW = 90 / 4.0 + 10;
void drawUpright() { Scene3D_DrawOmegaSection(kL, kH, kD, kE, kS, kW); }

std::array<double, 16> textureMatrix() {
  std::array<double, 16> m{};
  glGetDoublev(GL_TEXTURE_MATRIX, m.data());
  return m;
}
std::array<double, 4> textureCoordinate() {
  std::array<double, 4> t{};
  glGetDoublev(GL_CURRENT_TEXTURE_COORDS, t.data());
  return t;
}

using SectionTest = ShapeTest;

TEST_F(SectionTest, TheOmegaUprightGivesSevenFacesWithTheWebTextured) {
  EXPECT_NEAR(kE, 46.667, 1e-3);
  EXPECT_EQ(kW, 32.5);
  const Q q1{-32.5, -70}, q2{-32.5, -kE}, q3{-45, -35}, q4{-45, 0}, q5{45, 0}, q6{45, -35}, q7{32.5, -kE},
      q8{32.5, -70};
  const auto captured = Test_CaptureShape(drawUpright);
  expectFaces(captured, {
                            {swept(q1, q2, kL), {-1, 0, 0}},   // rear flange
                            {swept(q2, q3, kL), {-1, 0, -1}},  // flange bend
                            {swept(q3, q4, kL), {-1, 0, 0}},   // side
                            {swept(q4, q5, kL), {0, 0, 1}},    // web
                            {swept(q5, q6, kL), {1, 0, 0}},
                            {swept(q6, q7, kL), {1, 0, -1}},
                            {swept(q7, q8, kL), {1, 0, 0}},
                        });
  std::size_t vertices = 0;
  for (const auto& face : captured) vertices += face.quadCorners().size();
  EXPECT_EQ(vertices, 28u);
  // The web: (-45, 0, 0), (45, 0, 0), (45, 2000, 0), (-45, 2000, 0).
  const auto web = captured[3].quadCorners();
  ExpectNear(web[0], {-45, 0, 0});
  ExpectNear(web[1], {45, 0, 0});
  ExpectNear(web[2], {45, 2000, 0});
  ExpectNear(web[3], {-45, 2000, 0});
}

TEST_F(SectionTest, TheWebTakesItsTextureOffsetAndRepeatFromTheCells) {
  Settings_Write(2, 35, "0.25");
  Settings_Write(35, 30, "3");
  Settings_Write(35, 29, "4");
  Settings_Write(4, 35, "2.5");
  const auto textured = Test_CaptureShape(drawUpright);
  const auto m = textureMatrix();
  EXPECT_DOUBLE_EQ(m[12], 0.25);
  EXPECT_DOUBLE_EQ(m[13], -0.75);
  EXPECT_DOUBLE_EQ(m[14], 0);
  EXPECT_EQ(m[0], 1);
  EXPECT_EQ(m[5], 1);
  EXPECT_EQ(textureCoordinate(), (std::array<double, 4>{0, 2.5, 0, 1}));
  // The web binds the scene's texture for itself only.
  GLint bound = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 0);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);

  // No repeat: every web vertex at t = 0, the same geometry.
  Settings_Write(4, 35, "0");
  const auto flat = Test_CaptureShape(drawUpright);
  EXPECT_EQ(textureCoordinate(), (std::array<double, 4>{0, 0, 0, 1}));
  ASSERT_EQ(flat.size(), textured.size());
  for (std::size_t i = 0; i < flat.size(); ++i) {
    const auto a = flat[i].quadCorners(), b = textured[i].quadCorners();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) ExpectNear(a[k], {b[k].x, b[k].y, b[k].z});
  }
}

// The scene's texture 1 with one texel of the colour, as the lighting plug-in may
// give it; 2D texturing on, as the scene has it.
void giveTexture(GLuint name, const GLubyte (&rgb)[3]) {
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb);
  glBindTexture(GL_TEXTURE_2D, 0);
  glEnable(GL_TEXTURE_2D);
}

// A white web over the left half of the 64 x 64 surface and a white plain face after
// it over the right half; the colours of both halves read back.
std::array<std::array<GLubyte, 3>, 2> webThenPlainFace() {
  glViewport(0, 0, 64, 64);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor4d(1, 1, 1, 1);
  Scene3D_DrawTexturedQuad({-1, -1, 0}, {0, -1, 0}, {0, 1, 0}, {-1, 1, 0});
  Scene3D_DrawQuad({0, -1, 0}, {1, -1, 0}, {1, 1, 0}, {0, 1, 0});
  glFinish();
  std::array<std::array<GLubyte, 3>, 2> halves{};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(16, 32, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, halves[0].data());
  glReadPixels(48, 32, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, halves[1].data());
  return halves;
}

constexpr std::array<GLubyte, 3> kWhite = {255, 255, 255};

// Texturing is on for the whole scene: the texture shows on the web and on no face
// drawn after it.
TEST_F(SectionTest, TheSceneTextureShowsOnTheWebOnly) {
  Board_ClaimSceneTexture();
  ASSERT_TRUE(Board_SceneTextureIsOurs());
  giveTexture(kBoardSceneTexture, {200, 0, 0});
  const auto halves = webThenPlainFace();
  EXPECT_EQ(halves[0], (std::array<GLubyte, 3>{200, 0, 0}));
  EXPECT_EQ(halves[1], kWhite);
}

// The board's context claims texture 1 before the window system makes textures in
// it: no texture made afterwards gets the name.
TEST_F(SectionTest, TheClaimedSceneTextureIsNotHandedOutAgain) {
  Board_ClaimSceneTexture();
  EXPECT_TRUE(Board_SceneTextureIsOurs());
  GLuint made = 0;
  glGenTextures(1, &made);
  EXPECT_NE(made, kBoardSceneTexture);
}

// A name that something else made first is never bound by the scene: the web keeps
// its own colour.
TEST_F(SectionTest, ASceneTextureNameTakenBeforeTheClaimIsLeftAlone) {
  GLuint made = 0;
  glGenTextures(1, &made);
  ASSERT_EQ(made, kBoardSceneTexture) << "the first texture of a fresh context";
  giveTexture(made, {0, 200, 0});
  Board_ClaimSceneTexture();
  EXPECT_FALSE(Board_SceneTextureIsOurs());
  const auto halves = webThenPlainFace();
  EXPECT_EQ(halves[0], kWhite);
  EXPECT_EQ(halves[1], kWhite);
  // A fresh context's claim holds the name again, for the tests after this one.
  GlTestContext fresh;
  Board_ClaimSceneTexture();
  EXPECT_TRUE(Board_SceneTextureIsOurs());
}

// The texture coordinates given with the web's corners, as GL's feedback reports
// them here (as given, before the texture matrix).
std::vector<std::array<float, 2>> webTextureCoordinates() {
  std::vector<GLfloat> buffer(4096);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glScaled(1.0 / 4096, 1.0 / 4096, 1.0 / 4096);
  Scene3D_DrawTexturedQuad({-45, 0, 0}, {45, 0, 0}, {45, 2000, 0}, {-45, 2000, 0});
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  const GLint count = glRenderMode(GL_RENDER);
  // Polygon tokens of three vertices: x, y, z, RGBA, STRQ each.
  std::vector<std::array<float, 2>> st;
  for (GLint at = 0; at < count;) {
    if (buffer[at] != GL_POLYGON_TOKEN) {
      ++at;
      continue;
    }
    const auto n = static_cast<int>(buffer[at + 1]);
    for (int v = 0; v < n; ++v) {
      const GLfloat* vertex = &buffer[at + 2 + 11 * v];
      st.push_back({vertex[7], vertex[8]});
    }
    at += 2 + 11 * n;
  }
  return st;
}

TEST_F(SectionTest, TheWebCornersCarryTheirTextureCoordinates) {
  Settings_Write(2, 35, "0.25");
  Settings_Write(35, 30, "1");
  Settings_Write(35, 29, "2");
  Settings_Write(4, 35, "3");
  // (0, 0), (1, 0), (1, r), (0, r); the offset lives in the texture matrix. Mesa
  // splits the quad into (v0, v1, v3) and (v1, v2, v3).
  const std::vector<std::array<float, 2>> want = {{0, 0}, {1, 0}, {0, 3}, {1, 0}, {1, 3}, {0, 3}};
  EXPECT_EQ(webTextureCoordinates(), want);
}

// An empty or zero cell (35,29) shifts nothing, where -a / b would be infinite.
TEST_F(SectionTest, AZeroDenominatorCellGivesNoVerticalOffset) {
  for (const char* denominator : {"0", "", "abc", "1e-300"}) {
    SCOPED_TRACE(denominator);
    Settings_Write(35, 30, "3");
    Settings_Write(35, 29, denominator);
    Test_CaptureShape(drawUpright);
    const auto m = textureMatrix();
    EXPECT_EQ(m[13], 0);
    for (double v : m) EXPECT_TRUE(std::isfinite(v));
  }
}

// The guardrail post 双Ω形, L 80, W 60, H 1000.
TEST_F(SectionTest, TheDoubleOmegaHalfRunsItsFirstLipBackwards) {
  const double L = 80, W = 60, H = 1000;
  const Q q[] = {{-47.5, -30}, {-27.5, -30}, {-27.5, -20}, {-40, -15}, {-40, 0}, {-30, 0}, {-15, -5},
                 {15, -5},     {30, 0},      {40, 0},      {40, -15},  {27.5, -20}, {27.5, -30}, {47.5, -30}};
  // The groove's walls face +Z and towards its middle.
  const std::array<int, 3> normals[] = {{0, 0, -1}, {-1, 0, 0}, {-1, 0, -1}, {-1, 0, 0}, {0, 0, 1},
                                        {1, 0, 1},  {0, 0, 1},  {-1, 0, 1},  {0, 0, 1},  {1, 0, 0},
                                        {1, 0, -1}, {1, 0, 0},  {0, 0, 1}};
  std::vector<SignedFace> faces = {{swept(q[1], q[0], H), normals[0]}};
  for (int k = 1; k < 13; ++k) faces.push_back({swept(q[k], q[k + 1], H), normals[k]});
  const auto captured = Test_CaptureShape(
      [&] { Scene3D_DrawDoubleOmegaHalf(H, L / 2, W / 2, W / 3, W / 4, (L - 25) / 2, (L - 25) / 2 + 20, 15, 30, 5); });
  expectFaces(captured, faces);
  // The lips face -Z and +Z by the area of a 20 x 1000 strip.
  EXPECT_DOUBLE_EQ(captured.front().normal[2], -20000);
  EXPECT_DOUBLE_EQ(captured.back().normal[2], 20000);
}

TEST_F(SectionTest, SectionsSetNoColourAndNoTextureOfTheDoubleOmega) {
  glColor4d(0.5, 0.25, 1, 1);
  Settings_Write(2, 35, "0.5");
  const auto captured = Test_CaptureShape([] {
    drawUpright();
    Scene3D_DrawDoubleOmegaHalf(1000, 40, 30, 20, 15, 27.5, 47.5, 15, 30, 5);
  });
  for (const auto& p : captured) EXPECT_EQ(p.colour, (std::array<double, 4>{0.5, 0.25, 1, 1}));
  // The double Ω draws after the web and leaves the texture coordinate alone.
  EXPECT_EQ(textureCoordinate(), (std::array<double, 4>{0, 0, 0, 1}));
}

// ---- Beams -------------------------------------------------------------------------------

// The main beam with 公用 0, L 3000, W 100, H 200.
TEST_F(SectionTest, TheIBeamIsFiveBoxesInOrder) {
  const auto captured = Test_CaptureShape([] { Scene3D_DrawIBeam(200, 100, 3000); });
  ASSERT_EQ(captured.size(), 30u);
  const struct {
    P3 low, high;
  } boxes[] = {
      {{-1500, -5, -90}, {1500, 5, 90}},       // web 3000 x 10 x 180
      {{-1500, -50, 90}, {1500, 50, 100}},     // top flange at z = 95
      {{-1500, -50, -100}, {1500, 50, -90}},   // bottom flange at z = -95
      {{1496, -50, -100}, {1500, 50, 100}},    // end plate at x = 1498
      {{-1500, -50, -100}, {-1496, 50, 100}},  // end plate at x = -1498
  };
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE("box " + std::to_string(i + 1));
    const Bounds b = Test_BoundsOf(captured, 6 * i, 6);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(b.low[axis], boxes[i].low[axis], 1e-2);
      EXPECT_NEAR(b.high[axis], boxes[i].high[axis], 1e-2);
    }
  }
}

struct BeamCase {
  const char* name;
  std::function<void()> draw;
  std::vector<SignedFace> faces;
};

std::vector<BeamCase> beamCases() {
  // The welded box beam (1000, 120, 60, 25, 5).
  const P3 P0{-500, -60, -30}, P1{500, -60, -30}, P2{500, 60, -30}, P3_{-500, 60, -30};
  const P3 P4{-500, -60, 30}, P5{500, -60, 30}, P6{500, 60, 30}, P7{-500, 60, 30};
  const P3 M0{-500, 35, -30}, M1{-500, 35, 30}, M2{500, 35, -30}, M3{500, 35, 30};
  const P3 M4{500, -35, -30}, M5{500, -35, 30}, M6{-500, -35, -30}, M7{-500, -35, 30};
  const P3 R0{-500, 30, -25}, R1{-500, 30, 25}, R2{500, 30, -25}, R3{500, 30, 25};
  const P3 R4{500, -30, -25}, R5{500, -30, 25}, R6{-500, -30, -25}, R7{-500, -30, 25};
  // The channels and the step beam: the box 2000 x 200 x 100.
  const P3 B0{-1000, -100, -50}, B1{1000, -100, -50}, B2{1000, 100, -50}, B3{-1000, 100, -50};
  const P3 B4{-1000, -100, 50}, B5{1000, -100, 50}, B6{1000, 100, 50}, B7{-1000, 100, 50};
  return {
      {"welded box beam (1000, 120, 60, 25, 5)",
       [] { Scene3D_DrawWeldedBoxBeam(1000, 120, 60, 25, 5); },
       {
           {{P2, P3_, P7, P6}, {0, 1, 0}},    // +Y side
           {{P2, P3_, M0, M2}, {0, 0, 1}},    // -Z face: edge strip from y = 60 to 35
           {{R2, R0, M0, M2}, {0, -1, -1}},   // bevel
           {{R4, R6, R0, R2}, {0, 0, -1}},    // band at z = -25, y = -30 .. 30
           {{R4, R6, M6, M4}, {0, -1, 1}},    // bevel
           {{M6, M4, P1, P0}, {0, 0, -1}},    // edge strip from y = -35 to -60
           {{P6, P7, M1, M3}, {0, 0, 1}},     // +Z face: edge strip from y = 60 to 35
           {{R3, R1, M1, M3}, {0, 1, -1}},    // bevel
           {{R3, R1, R7, R5}, {0, 0, 1}},     // band at z = 25
           {{R7, R5, M5, M7}, {0, -1, -1}},   // bevel
           {{M5, M7, P4, P5}, {0, 0, 1}},     // edge strip from y = -35 to -60
           {{P5, P4, P0, P1}, {0, -1, 0}},    // -Y side
       }},
      // Inset 0: vertical walls, normals straight along Y.
      {"trapezoid channel with e = 0",
       [] { Scene3D_DrawTrapezoidChannel(2000, 200, 100, 20, 0); },
       {
           {{B1, B0, B3, B2}, {0, 0, -1}},
           {{B2, B3, B7, B6}, {0, 1, 0}},
           {{B5, B4, B0, B1}, {0, -1, 0}},
           {{B6, B7, {-1000, 80, 50}, {1000, 80, 50}}, {0, 0, 1}},
           {{B4, B5, {1000, -80, 50}, {-1000, -80, 50}}, {0, 0, 1}},
       }},
      // Lips of no width: degenerate faces with a zero normal; walls sloping in by 30.
      {"trapezoid channel with d = 0",
       [] { Scene3D_DrawTrapezoidChannel(2000, 200, 100, 0, 30); },
       {
           {{{1000, -70, -50}, {-1000, -70, -50}, {-1000, 70, -50}, {1000, 70, -50}}, {0, 0, -1}},
           {{{1000, 70, -50}, {-1000, 70, -50}, B7, B6}, {0, 1, -1}},
           {{B5, B4, {-1000, -70, -50}, {1000, -70, -50}}, {0, -1, -1}},
           {{B6, B7, B7, B6}, {0, 0, 0}},
           {{B4, B5, B5, B4}, {0, 0, 0}},
       }},
      // Top strip as wide as the beam: the whole top stays, the riser on the +Y side
      // and a tread without width.
      {"step beam with e = b",
       [] { Scene3D_DrawStepBeam(2000, 200, 100, 30, 200); },
       {
           {{B1, B0, B3, B2}, {0, 0, -1}},
           {{B5, B4, B0, B1}, {0, -1, 0}},
           {{B6, B7, B4, B5}, {0, 0, 1}},
           {{B6, B7, {-1000, 100, 20}, {1000, 100, 20}}, {0, -1, 0}},
           {{{-1000, 100, 20}, {1000, 100, 20}, {1000, 100, 20}, {-1000, 100, 20}}, {0, 0, 0}},
           {{B2, B3, {-1000, 100, 20}, {1000, 100, 20}}, {0, 1, 0}},
       }},
      {"step beam (2000, 200, 100, 30, 120)",
       [] { Scene3D_DrawStepBeam(2000, 200, 100, 30, 120); },
       {
           {{B1, B0, B3, B2}, {0, 0, -1}},
           {{B5, B4, B0, B1}, {0, -1, 0}},
           {{{1000, 20, 50}, {-1000, 20, 50}, B4, B5}, {0, 0, 1}},
           {{{1000, 20, 50}, {-1000, 20, 50}, {-1000, 20, 20}, {1000, 20, 20}}, {0, -1, 0}},
           {{{-1000, 20, 20}, {1000, 20, 20}, {1000, 100, 20}, {-1000, 100, 20}}, {0, 0, 1}},
           {{B2, B3, {-1000, 100, 20}, {1000, 100, 20}}, {0, 1, 0}},
       }},
  };
}

TEST_F(SectionTest, BeamSectionsGiveTheirFacesInOrder) {
  for (const BeamCase& beam : beamCases()) {
    SCOPED_TRACE(beam.name);
    expectFaces(Test_CaptureShape(beam.draw), beam.faces);
  }
}

TEST_F(SectionTest, BeamsDrawInTheCallersFrameAndColour) {
  glColor4d(0.5, 0.25, 1, 1);
  const auto captured = Test_CaptureShape([] { Scene3D_DrawIBeam(200, 100, 3000); },
                                          [] {
                                            glTranslated(0, 0, 100);  // raised by H/2
                                          });
  ASSERT_EQ(captured.size(), 30u);
  const Bounds all = Test_BoundsOf(captured, 0, 30);
  EXPECT_NEAR(all.low[2], 0, 1e-2);
  EXPECT_NEAR(all.high[2], 200, 1e-2);
  for (const auto& p : captured) EXPECT_EQ(p.colour, (std::array<double, 4>{0.5, 0.25, 1, 1}));
}

}  // namespace

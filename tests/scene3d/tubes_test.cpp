// Cylinder, ring, elbow and the tube guardrail: their extents in the frame, the clip
// planes of the elbow and the guardrail's pieces.
#include <cmath>

#include "shapes_test.h"

namespace {

// Round tubes of 30 slices reach their radius only within 1 % of it.
void expectBounds(const Bounds& b, const P3& low, const P3& high, double tolerance = 0.5) {
  ASSERT_GT(b.vertices, 0u);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(b.low[axis], low[axis], tolerance) << "axis " << axis;
    EXPECT_NEAR(b.high[axis], high[axis], tolerance) << "axis " << axis;
  }
}

// How many glBegin a cylinder and a ring of the guardrail give.
std::size_t primitivesOf(const std::function<void()>& draw) { return Test_CaptureShape(draw).size(); }

}  // namespace

TEST_F(ShapeTest, TheCylinderIsCentredOnZAndCapped) {
  const auto captured = Test_CaptureShape([] { Scene3D_DrawCylinder(30, 100, 30); });
  ASSERT_GE(captured.size(), 3u);  // the mantle and two caps
  expectBounds(Test_BoundsOf(captured, 0, captured.size()), {-30, -30, -50}, {30, 30, 50});
  // Both caps reach the axis.
  int onAxis[2] = {0, 0};
  for (const auto& p : captured)
    for (const GlPoint& v : p.points())
      if (std::hypot(v.x, v.y) < 1e-3) ++onAxis[v.z > 0];
  EXPECT_GT(onAxis[0], 0);
  EXPECT_GT(onAxis[1], 0);
}

TEST_F(ShapeTest, TheRingIsAFlatAnnulusInXY) {
  const auto captured = Test_CaptureShape([] { Scene3D_DrawRing(90, 150, 20, 20); });
  ASSERT_FALSE(captured.empty());
  for (const auto& p : captured)
    for (const GlPoint& v : p.points()) {
      EXPECT_NEAR(v.z, 0, 1e-2);
      const double r = std::hypot(v.x, v.y);
      EXPECT_GE(r, 90 - 1e-3);
      EXPECT_LE(r, 150 + 1e-3);
    }
  expectBounds(Test_BoundsOf(captured, 0, captured.size()), {-150, -150, 0}, {150, 150, 0}, 1e-2);
}

TEST_F(ShapeTest, TheElbowKeepsTheQuarterAtUpperLeftAndTurnsItsPlanesOff) {
  const auto captured = Test_CaptureShape([] { Scene3D_DrawTubeElbow(150, 60); });
  std::size_t vertices = 0;
  for (const auto& p : captured)
    for (const GlPoint& v : p.points()) {
      ++vertices;
      EXPECT_GE(v.y, -1e-3);
      EXPECT_LE(v.x, 1e-3);
      const double r = std::hypot(v.x, v.y);
      EXPECT_GE(r, 90 * std::cos(M_PI / 20) - 1e-3);  // a clipped chord of the inner edge
      EXPECT_LE(r, 150 + 1e-3);
    }
  EXPECT_GT(vertices, 0u);
  expectBounds(Test_BoundsOf(captured, 0, captured.size()), {-150, 0, 0}, {0, 150, 0}, 1e-2);
  EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0));
  EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE1));
}

TEST_F(ShapeTest, TheElbowFollowsTheCallersFrame) {
  // The right corner of the guardrail: turned half round Y, its quarter lies at x >= 0.
  const auto captured = Test_CaptureShape([] { Scene3D_DrawTubeElbow(150, 60); },
                                          [] {
                                            glTranslated(850, 1050, 0);
                                            glRotated(180, 0, 1, 0);
                                          });
  expectBounds(Test_BoundsOf(captured, 0, captured.size()), {850, 1050, 0}, {1000, 1200, 0}, 1e-2);
}

// A = 2000, B = 1200, C = 150, D = 60.
TEST_F(ShapeTest, TheGuardrailPlacesItsTubesAndCorners) {
  const std::size_t tube = primitivesOf([] { Scene3D_DrawCylinder(30, 100, 30); });
  const std::size_t corner = primitivesOf([] { Scene3D_DrawTubeElbow(150, 60); });
  const struct {
    const char *post, *rail;
    bool middlePost, middleRail;
  } options[] = {
      {"三柱", "双梁", true, true},
      {"", "", false, false},
      {"三柱 ", "双梁 ", false, false},  // a trailing blank draws neither
      {"三柱", "", true, false},
      {"", "双梁", false, true},
  };
  for (const auto& o : options) {
    SCOPED_TRACE(std::string(o.post) + "|" + o.rail);
    glColor4d(0, 1, 0, 1);
    const auto captured = Test_CaptureShape([&] { Scene3D_DrawTubeGuardrail(2000, 1200, 150, 60, o.post, o.rail); });
    const std::size_t tubes = 3 + o.middlePost + o.middleRail;
    ASSERT_EQ(captured.size(), tubes * tube + 2 * corner);
    std::size_t at = 0;
    auto next = [&](std::size_t count) {
      const Bounds b = Test_BoundsOf(captured, at, count);
      at += count;
      return b;
    };
    expectBounds(next(tube), {-850, 1140, -30}, {850, 1200, 30});  // top rail at y = 1170, 1700 long
    if (o.middleRail) expectBounds(next(tube), {-970, 555, -30}, {970, 615, 30});  // at y = 585, 1940 long
    expectBounds(next(corner), {-1000, 1050, 0}, {-850, 1200, 0});  // centred at (-850, 1050)
    expectBounds(next(corner), {850, 1050, 0}, {1000, 1200, 0});
    if (o.middlePost) expectBounds(next(tube), {-30, 0, -30}, {30, 1170, 30});
    expectBounds(next(tube), {-1000, 0, -30}, {-940, 1050, 30});  // left post at x = -970
    expectBounds(next(tube), {940, 0, -30}, {1000, 1050, 30});
    // Red whatever the row's colour, and left red.
    for (const auto& p : captured) EXPECT_EQ(p.colour, (std::array<double, 4>{1, 0, 0, 1}));
    GLdouble current[4];
    glGetDoublev(GL_CURRENT_COLOR, current);
    EXPECT_EQ(current[0], 1);
    EXPECT_EQ(current[1], 0);
  }
}

TEST_F(ShapeTest, AFractionalBendRadiusLeavesTheCornersOnWholeMillimetres) {
  const std::size_t tube = primitivesOf([] { Scene3D_DrawCylinder(30, 100, 30); });
  const std::size_t corner = primitivesOf([] { Scene3D_DrawTubeElbow(150, 60); });
  const auto captured = Test_CaptureShape([] { Scene3D_DrawTubeGuardrail(2000, 1200, 150.6f, 60, "", ""); });
  ASSERT_EQ(captured.size(), 3 * tube + 2 * corner);
  // The top rail ends at x = +-(1000 - 150.6); the left corner, of radius 150 about
  // (-849.4, 1049.4), reaches x = -849.4 and y = 1199.4.
  expectBounds(Test_BoundsOf(captured, 0, tube), {-849.4, 1140, -30}, {849.4, 1200, 30});
  expectBounds(Test_BoundsOf(captured, tube, corner), {-999.4, 1049.4, 0}, {-849.4, 1199.4, 0}, 1e-2);
}

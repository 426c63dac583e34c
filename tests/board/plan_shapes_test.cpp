// Plan shapes, slab and stairs plans and dimensions, checked by the geometry they
// give on a real context.
#include <cmath>
#include <functional>
#include <string>

#include "board_test.h"

namespace {

struct Seg {
  double x1, y1, x2, y2;
};

// Compares segments in the order and direction they were drawn, so a side drawn backwards fails
// too. A failed ASSERT leaves only this function; the calling test goes on.
void ExpectSegments(const std::vector<GlPrimitive>& captured, const std::vector<Seg>& expected, double z = 0) {
  const auto segments = AllSegments(captured);
  ASSERT_EQ(segments.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    ExpectPoint(segments[i][0], expected[i].x1, expected[i].y1, z);
    ExpectPoint(segments[i][1], expected[i].x2, expected[i].y2, z);
  }
}

// A rotated by degrees about z, then moved by (dx, dy).
XY Placed(double x, double y, double degrees, double dx, double dy) {
  const double t = degrees * M_PI / 180;
  return {dx + x * std::cos(t) - y * std::sin(t), dy + x * std::sin(t) + y * std::cos(t)};
}

// The normal is GL state that outlasts the drawing, so it is read after the capture and shows the
// last one set.
std::array<double, 3> CurrentNormal() {
  std::array<double, 3> n{};
  GLdouble v[4];
  glGetDoublev(GL_CURRENT_NORMAL, v);
  n = {v[0], v[1], v[2]};
  return n;
}

}  // namespace

TEST_F(BoardTest, RectangleFollowsTheCallersFrame) {
  const auto captured = Test_CaptureGeometry([] {
    // GL applies the later call first: the rectangle is turned about its own centre and then
    // moved, the order that Placed follows.
    glTranslated(1000, 500, 0);
    glRotated(30, 0, 0, 1);
    Board_DrawPlanRect(400, 200, 0, 0);
  });
  ASSERT_EQ(captured.size(), 1u);
  EXPECT_EQ(captured[0].mode, static_cast<GLenum>(GL_LINE_LOOP));
  const auto points = captured[0].points();
  // A line loop is reported with its first point repeated at the end, so four corners give five
  // points.
  ASSERT_EQ(points.size(), 5u);
  const XY corners[] = {{-200, -100}, {200, -100}, {200, 100}, {-200, 100}, {-200, -100}};
  for (std::size_t i = 0; i < 5; ++i) {
    const XY p = Placed(corners[i].x, corners[i].y, 30, 1000, 500);
    ExpectPoint(points[i], p.x, p.y);
  }
  // The normal is L x W along +z, left as the current normal.
  EXPECT_EQ(CurrentNormal(), (std::array<double, 3>{0, 0, 80000}));
}

TEST_F(BoardTest, FilledRectangleIsOneQuadAndTheBeamItsOutline) {
  auto filled = Test_CaptureGeometry([] { Board_DrawPlanRect(400, 200, 0, 1); });
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0].mode, static_cast<GLenum>(GL_QUADS));
  EXPECT_EQ(filled[0].points().size(), 4u);
  auto beam = Test_CaptureGeometry([] { Board_DrawPlanBeam(400, 200, 6); });
  ASSERT_EQ(beam.size(), 1u);
  EXPECT_EQ(beam[0].mode, static_cast<GLenum>(GL_LINE_LOOP));
  ExpectPoint(beam[0].points()[2], 200, 100, -3);  // every vertex at z = -z/2
}

TEST_F(BoardTest, HeightMarkTurnsWithItsYAngle) {
  const auto captured = Test_CaptureGeometry([] {
    glRotated(90, 0, 1, 0);  // the plan turns a height mark by its Y angle
    // The quarter turn about y takes -x to +z. In its own frame the mark thus runs from the origin
    // to (-750, 0, 0), which arrives at z = 750.
    Board_DrawPlanHeightMark(750);
  });
  ASSERT_EQ(captured.size(), 1u);
  const auto points = captured[0].points();
  ASSERT_EQ(points.size(), 2u);
  ExpectPoint(points[0], 0, 0, 0);
  ExpectPoint(points[1], 0, 0, 750);
}

TEST_F(BoardTest, RoundEndedBarHasTwoSidesAndTwoEndCircles) {
  const auto captured = Test_CaptureGeometry([] { Board_DrawPlanRoundEndedBar(1000, 200, 0); });
  ASSERT_EQ(captured.size(), 3u);
  // The end circles have radius W / 2 = 100 and centres 500 - 100 = 400 from the middle; the sides
  // span the same 400 each way.
  ExpectSegments({captured[0]}, {{-400, -100, 400, -100}, {400, 100, -400, 100}});
  for (int end = 0; end < 2; ++end) {
    const double cx = end == 0 ? -400 : 400;
    EXPECT_EQ(captured[1 + end].mode, static_cast<GLenum>(GL_LINE_LOOP));
    const auto circle = captured[1 + end].points();
    ASSERT_EQ(circle.size(), 37u);  // 36 vertices and the closing one
    // The vertices step by 10 degrees from the +x side, so index 9 is a quarter turn and index 18
    // a half turn.
    ExpectPoint(circle[0], cx + 100, 0);
    ExpectPoint(circle[9], cx, 100);
    ExpectPoint(circle[18], cx - 100, 0);
  }
  // Shorter than wide: the sides run backwards and the circles cross.
  const auto shorter = Test_CaptureGeometry([] { Board_DrawPlanRoundEndedBar(100, 300, 0); });
  // Here L / 2 - W / 2 = 50 - 150 = -100, so the left end lands at +100 and the right end at -100.
  ExpectSegments({shorter[0]}, {{100, -150, -100, -150}, {-100, 150, 100, 150}});
}

TEST_F(BoardTest, SegmentShapesMatchTheirFigures) {
  // L = 600, W = 300: a = 300, b = 150.
  struct Case {
    const char* name;
    std::function<void()> draw;
    std::vector<Seg> segments;
  };
  // Half the opening of the omega section: its flanges close in from 300 to 171.43.
  const double x = 600 / 3.5;
  // A lip of 50 runs from 300 to 250; one of 400 runs on to 300 - 400 = -100, because it is not
  // cut at the middle. The arrow takes its size from W = 700 alone: the barbs end W / 7 = 100 to
  // each side, at 0.3 W = 210.
  const std::vector<Case> cases = {
      {"corner right", [] { Board_DrawPlanCornerRight(600, 300, 0); },
       {{-300, -150, 300, -150}, {300, -150, 300, 150}}},
      {"corner left", [] { Board_DrawPlanCornerLeft(600, 300, 0); },
       {{-300, -150, 300, -150}, {-300, -150, -300, 150}}},
      {"angle section", [] { Board_DrawPlanAngleSection(600, 300, 0); },
       {{-300, -150, 300, -150}, {-300, -150, -300, 150}}},
      {"H section", [] { Board_DrawPlanHSection(600, 300, 0); },
       {{-300, 150, 300, 150}, {0, 150, 0, -150}, {-300, -150, 300, -150}}},
      {"lipped channel", [] { Board_DrawPlanLippedChannel(600, 300, 0, 50); },
       {{-300, -150, 300, -150}, {-300, -150, -300, 150}, {300, 150, 300, -150}, {300, 150, 250, 150},
        {-250, 150, -300, 150}}},
      {"lips longer than half the length", [] { Board_DrawPlanLippedChannel(600, 300, 0, 400); },
       {{-300, -150, 300, -150}, {-300, -150, -300, 150}, {300, 150, 300, -150}, {300, 150, -100, 150},
        {100, 150, -300, 150}}},
      {"omega section", [] { Board_DrawPlanOmegaSection(600, 300, 0); },
       {{-300, -150, 300, -150}, {-300, -150, -300, 0}, {300, 0, 300, -150}, {300, 0, x, 75}, {-x, 75, -300, 0},
        {x, 75, x, 150}, {-x, 75, -x, 150}}},
      {"open box", [] { Board_DrawPlanOpenBox(600, 300, 0, 1); },
       {{-300, -150, 300, -150}, {-300, -150, -300, 150}, {300, 150, 300, -150}}},
      {"mesh panel", [] { Board_DrawPlanMeshPanel(600, 300, 0, 7); },
       {{-300, -150, 300, -150}, {-300, -150, -300, 150}, {300, 150, 300, -150}}},
      {"arrow (length ignored)", [] { Board_DrawPlanArrow(9999, 700, 0); },
       {{0, 350, 0, -350}, {0, 350, -100, 210}, {0, 350, 100, 210}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSegments(Test_CaptureGeometry(c.draw), c.segments);
  }
}

TEST_F(BoardTest, DashedSidesEndEveryStippleAndSolidOnesLeaveItAlone) {
  glEnable(GL_LINE_STIPPLE);  // the row's own line pattern
  Board_DrawPlanOpenBox(600, 300, 0, 1);
  EXPECT_TRUE(glIsEnabled(GL_LINE_STIPPLE));
  // Dashed sides set a pattern of their own and then switch stippling off, so the row's pattern
  // does not survive the call.
  Board_DrawPlanOpenBox(600, 300, 0, 0);
  EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
  glEnable(GL_LINE_STIPPLE);
  Board_DrawPlanMeshPanel(600, 300, 0, 0);
  EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
  GLint pattern = 0;
  glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
  // Switching the stipple off does not clear the pattern, so the one set for the dashed sides can
  // still be read.
  EXPECT_EQ(pattern, 0x0F0F);
}

TEST_F(BoardTest, CircleTriangleAndCornerRectangleRefuseWhatTheyCannotDraw) {
  const double origin[3] = {0, 0, 0};
  const double flat[2] = {0, 0};
  // nearOrigin is 5e-8 from the origin, close enough to count as the same point, and a triangle
  // with two equal corners is refused.
  const double x[3] = {10, 0, 0}, y[3] = {0, 10, 0}, nearOrigin[3] = {5e-8, 0, 0};
  int results[8] = {};
  const auto captured = Test_CaptureGeometry([&] {
    // This radius is refused while -5e-8 below is still drawn, so the limit for a negative radius
    // lies between the two.
    results[0] = Board_DrawPlanCircle(origin, -1e-6, 0, 0);
    results[1] = Board_DrawPlanCircle(flat, 10, 0, 0);
    results[2] = Board_DrawPlanCircle(origin, -5e-8, 0, 0);  // still drawn
    results[3] = Board_DrawTriangle(origin, nearOrigin, y, 0, 0);
    results[4] = Board_DrawTriangle(origin, x, y, 1, 1);
    results[5] = Board_DrawPlanCornerRect(origin, 0, 10, 0, 0);
    results[6] = Board_DrawPlanCornerRect(x, 20, 30, 1, 1);
    results[7] = Board_DrawPlanCircle(origin, 50, 1, 1);
  });
  // 1 means drawn and 0 refused. A refused shape emits nothing, so the four ones answer to the
  // four primitives captured.
  EXPECT_EQ((std::vector<int>(results, results + 8)), (std::vector<int>{0, 0, 1, 0, 1, 0, 1, 1}));
  ASSERT_EQ(captured.size(), 4u);
  EXPECT_EQ(captured[0].mode, static_cast<GLenum>(GL_LINE_LOOP));
  EXPECT_EQ(captured[1].mode, static_cast<GLenum>(GL_TRIANGLES));
  EXPECT_EQ(captured[2].mode, static_cast<GLenum>(GL_QUADS));
  const auto quad = captured[2].points();
  EXPECT_EQ(quad.size(), 4u);
  EXPECT_EQ(captured[3].mode, static_cast<GLenum>(GL_POLYGON));
  // The triangle's normal is (p1 - p2) x (p2 - p3): +z, twice its area.
  EXPECT_EQ(CurrentNormal(), (std::array<double, 3>{0, 0, 100}));
}

TEST_F(BoardTest, DeckSlabJointsFollowPanelWidthAndMinimumFiller) {
  // Panel width 1000 (field 0), minimum filler width 200 (field 8).
  const std::string list = "1000/30/0/30/0/0/0/25/200/4500/20/1/13/5/0/1/1/10/含税/0/0/2";
  struct Case {
    float width;
    int joints;
  };
  // Joints fall every 1000 from one edge, and the last is kept only if the strip beyond it is at
  // least 200 wide. 4300 leaves 300 and 4200 exactly 200, so both keep 4; 4100 leaves 100 and 4000
  // nothing, so both stop at 3.
  const Case cases[] = {{4300, 4}, {4100, 3}, {4000, 3}, {4200, 4}, {800, 0}, {150, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const auto captured = Test_CaptureGeometry([&] { Board_DrawPlanDeckSlab(6000, c.width, 0, list, 1); });
    ASSERT_GE(captured.size(), 1u);
    EXPECT_EQ(captured[0].mode, static_cast<GLenum>(GL_LINE_LOOP));
    ExpectPoint(captured[0].points()[2], 3000, c.width / 2);
    std::vector<Seg> joints;
    // Joints run the whole length of 6000 and count from the edge at -width / 2: for 4300 the
    // first is at y = -1150.
    for (int j = 1; j <= c.joints; ++j) joints.push_back({-3000, -c.width / 2 + j * 1000, 3000, -c.width / 2 + j * 1000});
    ExpectSegments(std::vector<GlPrimitive>(captured.begin() + 1, captured.end()), joints);
  }
  // The outline alone: joints switched off, a list too short, no panel width.
  for (const auto& [text, flag] : {std::pair{list, 0}, std::pair{std::string("1000/0/0"), 1},
                                   std::pair{std::string("0/0/0/0/0/0/0/0/200"), 1}}) {
    EXPECT_EQ(Test_CaptureGeometry([&] { Board_DrawPlanDeckSlab(6000, 4300, 0, text, flag); }).size(), 1u) << text;
  }
}

TEST_F(BoardTest, StairsPlanHasStringersTreadsAndArrow) {
  // B 1000, A 3000, H 2000, inset 50, 2 treads (3 lines), pitch 250, overlap 100, offset 30.
  const auto captured = Test_CaptureGeometry([] { Board_DrawPlanStairs(1000, 3000, 2000, 0, 50, 2, 250, 100, 30); });
  ASSERT_EQ(captured.size(), 4u);
  // Each stringer is as wide as the inset of 50, against one side of B: x -500 to -450 and 450 to
  // 500.
  const XY stringerCorners[2] = {{-500, -1500}, {450, -1500}};
  for (int k = 0; k < 2; ++k) {
    const auto p = captured[k].points();
    ASSERT_EQ(p.size(), 5u);
    ExpectPoint(p[0], stringerCorners[k].x, -1500, -1000);
    ExpectPoint(p[2], stringerCorners[k].x + 50, 1500, -1000);
  }
  // The first line stands at -A / 2 + overlap + offset = -1500 + 100 + 30 = -1370. The others
  // follow at the pitch of 250, and each spans the 900 between the stringers.
  ExpectSegments({captured[2]}, {{-450, -1370, 450, -1370}, {-450, -1120, 450, -1120}, {-450, -870, 450, -870}},
                 -1000);
  // The arrow is sized by B = 1000, not by A: it runs from -500 to 500 with its barbs at 0.3 B =
  // 300.
  ExpectSegments({captured[3]}, {{0, -500, 0, 500}, {-1000 / 7.0, 300, 0, 500}, {1000 / 7.0, 300, 0, 500}}, -1000);
  // No length: the stringers are left out; no treads counted: one line.
  const auto flat = Test_CaptureGeometry([] { Board_DrawPlanStairs(1000, 0, 0, 0, 50, 0, 250, 100, 30); });
  ASSERT_EQ(flat.size(), 2u);
  // With A = 0 the line stands at 0 + 100 + 30 = 130.
  ExpectSegments({flat[0]}, {{-450, 130, 450, 130}});
}

TEST_F(BoardTest, DimensionWorkedFigure) {
  const BoardFontCells cells{200};  // centres the number
  // g raises the figure without enlarging the text: h is 300 or 800, the dimension line is at 225
  // or 600 and the text at 240 or 640.
  for (float g : {0.0f, 500.0f}) {
    SCOPED_TRACE(g);
    const double h = 300 + g, yd = 0.75 * h;
    const auto captured = Test_CaptureGeometry([&] { Board_DrawDimension(3000, 300, 0.6f, 1, g, cells); });
    // Extension lines, dimension line, two arrowheads, then the digits of 3000: the
    // four arcs of the 3 and one ellipse per 0.
    ASSERT_EQ(captured.size(), 2u + 2u + 4u + 3u);
    ExpectSegments({captured[0], captured[1]}, {{-1500, 0, -1500, h}, {1500, 0, 1500, h}, {-1400, yd, 1400, yd}});
    const auto left = captured[2].points(), right = captured[3].points();
    ASSERT_EQ(left.size(), 4u);
    ExpectPoint(left[0], -1500, yd);
    ExpectPoint(left[1], -1400, yd - 25);
    ExpectPoint(left[2], -1400, yd + 25);
    ExpectPoint(right[0], 1500, yd);
    ExpectPoint(right[2], 1400, yd + 25);
    // The text stands on 0.8 h in glyphs of size 200, centred: cells at -210 .. 210.
    double low = 1e9, high = -1e9, leftmost = 1e9, rightmost = -1e9;
    for (std::size_t i = 4; i < captured.size(); ++i)
      for (const GlPoint& p : captured[i].points()) {
        low = std::min(low, p.y), high = std::max(high, p.y);
        leftmost = std::min(leftmost, p.x), rightmost = std::max(rightmost, p.x);
      }
    EXPECT_NEAR(low, 0.8 * h, 1e-2);
    EXPECT_NEAR(high, 0.8 * h + 200, 1e-2);
    // The four cells are 0.7 x 200 = 140 apart, with centres at -210, -70, 70 and 210. The 3
    // reaches 50 left of its centre; the last 0 is centred 25 left of its own and reaches 50
    // further right, to 235.
    EXPECT_NEAR(leftmost, -210 - 50, 1e-2);    // the 3's left end
    EXPECT_NEAR(rightmost, 210 - 25 + 50, 1e-2);  // the last 0's right end
  }
}

TEST_F(BoardTest, DimensionOfNoWidthDrawsNoArrowheads) {
  // Width 0 and g 0 make h = 0, so everything lies on y = 0, and without arrowheads the dimension
  // line takes the full length.
  const auto captured = Test_CaptureGeometry([] { Board_DrawDimension(3000, 0, 0.6f, 1, 0, BoardFontCells{}); });
  // The lines, then at text size 0 only the three degenerate ellipses of the 0s
  // (the arcs of the 3 are refused).
  ASSERT_EQ(captured.size(), 2u + 3u);
  ExpectSegments({captured[0], captured[1]}, {{-1500, 0, -1500, 0}, {1500, 0, 1500, 0}, {-1500, 0, 1500, 0}});
  for (std::size_t i = 2; i < captured.size(); ++i) {
    EXPECT_EQ(captured[i].mode, static_cast<GLenum>(GL_LINE_LOOP));
    // Size 0 does not shorten the loop: it still takes 36 steps, each of no length.
    EXPECT_EQ(captured[i].segments.size(), 36u);
  }
}

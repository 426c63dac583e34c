// The glyph table of the stroke font, checked by what each glyph draws.
#include <cmath>
#include <string>

#include "board_test.h"

namespace {

// The baseline centre of a glyph's cell: x runs to both sides of it and y upwards.
const double kOrigin[3] = {0, 0, 0};

// Returns the primitives in the order the glyph issues them, so an index into the result is a
// stroke number. The origin arrives as a plain pointer that has lost its array size, hence the
// explicit length of 3. What Font_Glyph returns is dropped; a refused glyph shows as an empty
// vector.
std::vector<GlPrimitive> DrawGlyph(char glyph, double size, const double* origin = kOrigin) {
  return Test_CaptureGeometry([&] { Font_Glyph(glyph, BoardPoint(origin, 3), size); });
}

// The order matters: the stroke counts in the next test are matched to these characters by
// position.
const std::string kAllGlyphs = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.";

}  // namespace

// The second drawing is compared with tolerance 0, so a glyph must not depend on anything the
// previous call left behind.
TEST_F(BoardTest, EveryGlyphHasItsStrokesAndDrawsThemAlikeEachTime) {
  const int strokes[] = {3, 8, 1, 5, 4, 3, 2, 3, 3, 3, 3, 2, 4, 3, 1, 5, 2, 6, 3, 2, 3, 2, 4, 2, 3, 3,  // A-Z
                         1, 3, 4, 4, 3, 4, 2, 2, 2, 2,                                                // 0-9
                         1};                                                                           // .
  for (std::size_t i = 0; i < kAllGlyphs.size(); ++i) {
    const char glyph = kAllGlyphs[i];
    SCOPED_TRACE(std::string(1, glyph));
    const auto first = DrawGlyph(glyph, 100);
    EXPECT_EQ(first.size(), static_cast<std::size_t>(strokes[i]));
    const auto again = DrawGlyph(glyph, 100);
    // An assertion, because the loop below indexes both drawings with the same k.
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
      const auto a = first[k].points(), b = again[k].points();
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t v = 0; v < a.size(); ++v) ExpectPoint(b[v], a[v].x, a[v].y, a[v].z, 0);
    }
  }
  EXPECT_TRUE(DrawGlyph('a', 100).empty());  // small letters are the layout's business
  EXPECT_TRUE(DrawGlyph('-', 100).empty());
}

TEST_F(BoardTest, EveryGlyphAtSize100LiesInsideItsCell) {
  // The cell is 100 wide about the centre line and 100 high from the baseline. The
  // top of the 6 and the tail of the 9 reach out of it, and the round bowls of the 5
  // and the 6 dip a few hundredths of the size below the baseline.
  for (char glyph : kAllGlyphs) {
    SCOPED_TRACE(std::string(1, glyph));
    // Inverted extremes, so the first vertex sets all four. That each glyph draws something at all
    // is held by the stroke counts above.
    double low = 1e9, high = -1e9, left = 1e9, right = -1e9;
    for (const auto& primitive : DrawGlyph(glyph, 100))
      for (const GlPoint& p : primitive.points()) {
        low = std::min(low, p.y), high = std::max(high, p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
        EXPECT_EQ(p.z, 0);
      }
    EXPECT_GE(left, -50 - 1e-3);
    EXPECT_LE(right, 50 + 1e-3);
    // These limits follow from the curves. The lower bowl of the 5 is an arc about y = 25 with
    // radius 28.571, so at 270 degrees it reaches 25 - 28.571 = -3.571. The loop of the 6 has its
    // centre at 25.974 and the same half height, which gives -2.597. The 9 is lowest where its
    // tail starts.
    const double lowest = glyph == '9' ? -13.568 : glyph == '5' ? -3.572 : glyph == '6' ? -2.598 : 0;
    EXPECT_GE(low, lowest - 1e-3);
    EXPECT_LE(high, glyph == '6' ? 102.319 + 1e-3 : 100 + 1e-3);
  }
  // The wide ones reach the cell's edges.
  double d = -1e9, o = 1e9;
  for (const auto& p : DrawGlyph('D', 100)) for (const GlPoint& q : p.points()) d = std::max(d, q.x);
  // The O is an ellipse about x = -16.667 with half width 33.333, so its leftmost vertex, at 180
  // degrees, lies at -50.
  for (const auto& p : DrawGlyph('O', 100)) for (const GlPoint& q : p.points()) o = std::min(o, q.x);
  EXPECT_NEAR(d, 50, 1e-3);
  EXPECT_NEAR(o, -50, 1e-3);
}

TEST_F(BoardTest, StrokesStartAndEndWhereTheTableSays) {
  // Size 100; arcs step in whole degrees, ellipses by 10 degrees. For a loop, last is
  // the last vertex issued (the loop then closes on the first).
  struct Case {
    char glyph;
    // Position among the glyph's primitives in drawing order, from 0.
    int stroke;
    GLenum mode;
    // Vertices issued, without the closing point of a loop: an ellipse in steps of 10 degrees has
    // 36, an arc one more than its steps.
    std::size_t vertices;
    XY first, last;
  };
  const Case cases[] = {
      {'A', 0, GL_LINES, 2, {-25, 0}, {0, 100}},
      {'A', 2, GL_LINES, 2, {-12.5, 50}, {12.5, 50}},
      {'B', 0, GL_LINE_STRIP, 11, {25, 75}, {0, 100}},
      {'B', 7, GL_LINES, 2, {-12.5, 50}, {0, 50}},
      {'C', 0, GL_LINE_STRIP, 30, {15.4006, 75}, {12.9011, 17.8606}},  // 30 .. 320 degrees
      {'G', 0, GL_LINE_STRIP, 34, {15.4006, 75}, {18.75, 50}},         // 30 .. 360 degrees
      {'G', 1, GL_LINES, 2, {0, 50}, {25, 50}},
      {'J', 2, GL_LINE_STRIP, 11, {-25, 12.5}, {0, 12.5}},
      {'K', 1, GL_LINES, 2, {25, 100}, {-25, 45}},
      {'O', 0, GL_LINE_LOOP, 36, {16.6667, 50}, {16.1603, 41.3176}},
      {'Q', 1, GL_LINES, 2, {0, 20}, {20, 0}},
      {'S', 0, GL_LINE_STRIP, 11, {25, 75}, {0, 50}},
      {'U', 0, GL_LINE_STRIP, 11, {-20, 20}, {20, 20}},
      {'W', 0, GL_LINES, 2, {-12.5, 0}, {-33.3333, 100}},
      {'1', 1, GL_LINES, 2, {0, 100}, {-14.2857, 85.7143}},
      {'1', 2, GL_LINES, 2, {-10, 0}, {10, 0}},
      {'2', 1, GL_LINES, 2, {-25, 0}, {19.2308, 60}},
      {'2', 2, GL_LINE_STRIP, 11, {25, 75}, {-23.4923, 66.4495}},
      {'2', 3, GL_LINE_STRIP, 11, {16.0697, 55.8489}, {25, 75}},
      {'4', 2, GL_LINES, 2, {-33.3333, 33.3333}, {30, 33.3333}},
      {'5', 0, GL_LINE_STRIP, 11, {-32.9068, 10.7143}, {20.4082, 25}},
      {'5', 1, GL_LINE_STRIP, 11, {20.4082, 25}, {-26.5286, 46.8870}},
      {'5', 2, GL_LINES, 2, {-25, 95}, {16.6667, 95}},
      {'6', 0, GL_LINE_LOOP, 36, {9.5238, 25.9740}, {9.2344, 21.0126}},
      {'6', 1, GL_LINE_STRIP, 11, {8.1022, 102.3187}, {-27.6190, 25.7143}},
      {'8', 1, GL_LINE_LOOP, 36, {25, 25}, {24.6202, 20.6588}},
      {'9', 0, GL_LINE_LOOP, 36, {9.5238, 66.6667}, {9.2344, 61.7053}},
      {'9', 1, GL_LINE_STRIP, 12, {-20.7179, -13.5678}, {8.5562, 55.3976}},  // 315 .. 359 degrees
      {'.', 0, GL_LINES, 2, {0, 0}, {0, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.glyph) + " stroke " + std::to_string(c.stroke));
    const auto drawn = DrawGlyph(c.glyph, 100);
    // Guards the index below; a glyph that lost a stroke ends the test here.
    ASSERT_LT(static_cast<std::size_t>(c.stroke), drawn.size());
    const GlPrimitive& stroke = drawn[c.stroke];
    EXPECT_EQ(stroke.mode, c.mode);
    const auto points = stroke.points();
    const bool loop = c.mode == GL_LINE_LOOP;
    // The capture repeats the first vertex at the end of a loop, so an ellipse of 36 vertices
    // yields 37 points.
    ASSERT_EQ(points.size(), c.vertices + (loop ? 1 : 0));
    ExpectPoint(points.front(), c.first.x, c.first.y, 0, 1e-3);
    // Indexed by the issued count, since back() of a loop would be the closing point.
    ExpectPoint(points[c.vertices - 1], c.last.x, c.last.y, 0, 1e-3);
    if (loop) ExpectPoint(points.back(), c.first.x, c.first.y, 0, 1e-3);
  }
}

TEST_F(BoardTest, GlyphsMoveWithTheirOriginAndScaleWithTheirSize) {
  const double origin[3] = {40, -10, 5};
  const auto f = Test_CaptureGeometry([&] { Font_GlyphF(origin, 40); });
  ASSERT_EQ(f.size(), 3u);
  // A quarter of the size left of the origin, on the baseline: 40 - 40 / 4 = 30. The next stroke
  // starts at 40 + 10 = 50 and at the top, -10 + 40 = 30.
  ExpectPoint(f[0].points()[0], 30, -10, 5);
  ExpectPoint(f[1].points()[0], 50, 30, 5);
  // An origin of two coordinates is refused: the call returns false and issues no geometry.
  const double shortOrigin[2] = {0, 0};
  EXPECT_FALSE(Font_Glyph('A', shortOrigin, 100));
  EXPECT_TRUE(Test_CaptureGeometry([&] { Font_Glyph('A', shortOrigin, 100); }).empty());
}

TEST_F(BoardTest, OneAndPointVanishBelowSizeOne) {
  for (char glyph : {'1', '.'}) {
    SCOPED_TRACE(std::string(1, glyph));
    // Starts true, so the false expected below can only come from the call.
    bool drawn = true;
    EXPECT_TRUE(Test_CaptureGeometry([&] { drawn = Font_Glyph(glyph, kOrigin, 0.99); }).empty());
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(DrawGlyph(glyph, 0).empty());
    EXPECT_FALSE(DrawGlyph(glyph, 1).empty());
    EXPECT_FALSE(DrawGlyph(glyph, 1 - 5e-8).empty());  // within the tolerance
  }
  // The lower limit does not apply to the 2, which keeps its four strokes below size 1.
  EXPECT_EQ(DrawGlyph('2', 0.8).size(), 4u);
}

TEST_F(BoardTest, AtSizeZeroArcsAreRefusedAndTheRestIsDegenerate) {
  // The other four of its eight strokes are arcs, whose radius shrinks to zero with the size and
  // which Font_DrawArc then refuses.
  EXPECT_EQ(DrawGlyph('B', 0).size(), 4u);  // its four segments, no arcs
  EXPECT_TRUE(DrawGlyph('S', 0).empty());
  // Ellipses have no such check: both loops are still issued, with every vertex on the origin.
  const auto eight = DrawGlyph('8', 0);
  ASSERT_EQ(eight.size(), 2u);
  for (const GlPoint& p : eight[0].points()) ExpectPoint(p, 0, 0);
  EXPECT_EQ(DrawGlyph('O', 0).size(), 1u);
}

// The sign depends on the glyph: the point takes end minus start, (0, 20) - (0, 0), while the
// diagonal of the 2 takes start minus end, (-25, 0) - (19.231, 60) = (-44.231, -60).
TEST_F(BoardTest, GlyphNormalsAreDifferencesOfTheirPoints) {
  struct Case {
    char glyph;
    std::array<double, 3> lastNormal;  // the current normal after the glyph, size 100
  };
  const Case cases[] = {
      {'A', {-25, 100, 0}},
      {'O', {-100 / 6.0, 50, 0}},
      {'Q', {-12.5, 50, 0}},  // its tail sets none
      {'0', {-12.5, 50, 0}},
      {'1', {0, 100, 0}},
      {'2', {-100 * 23 / 52.0, -60, 0}},  // the diagonal; its arcs set none
      {'.', {0, 20, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.glyph));
    // A marker that no expected normal equals, so a glyph that set none would be noticed.
    glNormal3d(7, 7, 7);
    Font_Glyph(c.glyph, kOrigin, 100);
    GLdouble n[4];
    glGetDoublev(GL_CURRENT_NORMAL, n);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(n[i], c.lastNormal[i], 1e-3);
  }
  glNormal3d(7, 7, 7);
  Font_Glyph('B', kOrigin, 100);
  GLdouble n[4];
  glGetDoublev(GL_CURRENT_NORMAL, n);
  EXPECT_EQ(n[0], 7);  // other glyphs leave the normal alone
}

TEST_F(BoardTest, ArcRefusesWhatItCannotDrawAndStepsInWholeDegrees) {
  struct Case {
    double radius;
    // With flag 1 the span is divided into the given segments; with flag 0 that number is ignored,
    // as in the 0 to 180 case, where 3 is passed and 18 are drawn.
    int start, end, segments, flag;
    // 1 when the arc was drawn, 0 when it was refused.
    int result;
    std::size_t vertices;
  };
  // An accepted arc may cross 360, so an end below the start is valid: 300 to 30 spans 90 degrees
  // in steps of 9. The step is cut to whole degrees, so 5 degrees in 10 segments would give 0.
  const Case cases[] = {
      {10, 0, 90, 10, 1, 1, 11},
      {10, 315, 360, 10, 1, 1, 12},  // step 4.5: 315, 319, ..., 359
      {10, 0, 180, 3, 0, 1, 19},     // flag 0: 18 segments
      {10, 300, 30, 10, 1, 1, 11},   // through 360
      {1e-7, 0, 90, 10, 1, 0, 0},
      {10, 90, 90, 10, 1, 0, 0},
      {10, -10, 90, 10, 1, 0, 0},
      {10, 0, 361, 10, 1, 0, 0},
      {10, 0, 360, 10, 1, 0, 0},  // a full circle
      {10, 0, 90, 0, 1, 0, 0},
      {10, 0, 5, 10, 1, 0, 0},  // steps below a degree would never advance
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
    // Neither of the two possible results, so a stale value cannot pass.
    int result = -1;
    const auto drawn = Test_CaptureGeometry([&] { result = Font_DrawArc(kOrigin, c.radius, c.start, c.end, c.segments, c.flag); });
    EXPECT_EQ(result, c.result);
    // A refused arc must leave no primitive behind, not even an empty one.
    ASSERT_EQ(drawn.size(), c.result == 1 ? 1u : 0u);
    if (c.result == 1) {
      EXPECT_EQ(drawn[0].points().size(), c.vertices);
      // The end angle, a full turn higher when the arc passes 360: 300 to 30 gives 300 + 90 = 390,
      // the point (8.660, 5).
      const double lastAngle = c.start + std::trunc((c.end < c.start ? c.end + 360 - c.start : c.end - c.start) * 1.0);
      // Only the arcs of ten even steps are checked for their end point; 315 to 360 stops at 359,
      // because another step of 4 would pass the end.
      if (c.vertices == 11) ExpectPoint(drawn[0].points().back(), 10 * std::cos(lastAngle / 180 * M_PI),
                                         10 * std::sin(lastAngle / 180 * M_PI));
    }
  }
}

// The shapes drawn as lines: the wire mesh, the selection box and the outline quad
// they and the drag preview share.
#include "shapes_test.h"

#include "board/board.h"

namespace {

// One row of the pitch table. The panel is a long and c high; d spaces the vertical wires along
// the length, e spaces the horizontal wires up the height. The two expected counts leave out the
// two border lines, which the test adds itself.
struct MeshCase {
  const char* name;
  double a, c;
  float d, e;
  std::size_t horizontal, vertical;
};

}  // namespace

TEST_F(ShapeTest, TheMeshDrawsItsWiresAndBorder) {
  // 2000 x 50 x 1000 at pitch 100: 11 horizontal and 21 vertical wires, 2 border wires.
  const auto captured = Test_CaptureShape([] { Scene3D_DrawWireMesh(2000, 50, 1000, 100, 100); });
  ASSERT_EQ(captured.size(), 34u);
  for (const auto& p : captured) {
    EXPECT_EQ(p.mode, static_cast<GLenum>(GL_LINES));
    // Each wire is a primitive of its own with one segment, so an index into captured is also a
    // wire number.
    ASSERT_EQ(p.segments.size(), 1u);
  }
  // The order is horizontal wires from the bottom up (0 to 10), vertical wires from left to right
  // (11 to 31), then the right and top border. The bottom and left edges need no border line,
  // because the first wire of each family already lies there. All lie at y = -50 / 2.
  ExpectPrimitives({captured[0], captured[10], captured[11], captured[31], captured[32], captured[33]},
                   {Line({-1000, -25, -500}, {1000, -25, -500}), Line({-1000, -25, 500}, {1000, -25, 500}),
                    Line({-1000, -25, -500}, {-1000, -25, 500}), Line({1000, -25, -500}, {1000, -25, 500}),
                    Line({1000, -25, 500}, {1000, -25, -500}), Line({1000, -25, 500}, {-1000, -25, 500})});
}

TEST_F(ShapeTest, AnUnevenPitchEndsBelowTheTopBorder) {
  // 1000 x 50 x 950: ten horizontal wires, the last at 425, the top border at 475.
  const auto captured = Test_CaptureShape([] { Scene3D_DrawWireMesh(1000, 50, 950, 100, 100); });
  // 950 / 100 leaves nine whole steps, so the wires run from -475 to 425 and the top border alone
  // closes the last 50.
  ASSERT_EQ(captured.size(), 10u + 11u + 2u);
  ExpectPrimitives({captured[9], captured[10], captured[22]},
                   {Line({-500, -25, 425}, {500, -25, 425}), Line({-500, -25, -475}, {-500, -25, 475}),
                    Line({500, -25, 475}, {-500, -25, 475})});
}

TEST_F(ShapeTest, PitchesThatDrawFewOrNoWires) {
  // A family has one wire more than the whole pitches that fit: 950 at 100 gives 9 + 1 = 10, and
  // 400 at 1000 gives 0 + 1. A pitch below one drops that family only, and the other is still
  // drawn.
  const MeshCase cases[] = {
      {"pitches larger than the panel", 500, 400, 1000, 1000, 1, 1},
      {"vertical pitch 0", 1000, 950, 0, 100, 10, 0},
      {"horizontal pitch 0", 1000, 950, 100, 0, 0, 11},
      {"both pitches 0", 1000, 950, 0, 0, 0, 0},
      {"negative pitches", 1000, 950, -100, -100, 0, 0},
      {"pitches below a millimetre", 1000, 950, 0.5f, 0.999f, 0, 0},
      {"pitches of one millimetre", 10, 5, 1, 1, 6, 11},
  };
  for (const MeshCase& m : cases) {
    SCOPED_TRACE(m.name);
    const auto captured = Test_CaptureShape([&] { Scene3D_DrawWireMesh(m.a, 50, m.c, m.d, m.e); });
    ASSERT_EQ(captured.size(), m.horizontal + m.vertical + 2);
    // The border closes the panel in every case.
    const double x = m.a / 2, z = m.c / 2;
    ExpectPrimitives({captured[captured.size() - 2], captured.back()},
                     {Line({x, -25, z}, {x, -25, -z}), Line({x, -25, z}, {-x, -25, z})});
    // With no horizontal wires the first primitive belongs to another family or the border, so the
    // index is used only when the count is above zero.
    if (m.horizontal > 0) ExpectPrimitives({captured[0]}, {Line({-x, -25, -z}, {x, -25, -z})});
    if (m.vertical > 0) ExpectPrimitives({captured[m.horizontal]}, {Line({-x, -25, -z}, {-x, -25, z})});
  }
}

TEST_F(ShapeTest, AFamilyOfMoreThanAMillionWiresIsNotDrawn) {
  // 2 km at a pitch of 1 mm: no vertical wires; the six horizontal ones and the border.
  const auto captured = Test_CaptureGeometry([] { Scene3D_DrawWireMesh(2000000, 50, 5, 1, 1); }, 2e6);
  // The length would take 2000000 / 1 + 1 vertical wires, over the limit, while the height takes 5
  // / 1 + 1 = 6. The limit applies to each family separately.
  EXPECT_EQ(captured.size(), 6u + 2u);
}

TEST_F(ShapeTest, TheMeshTakesTheCurrentWidthAndStipple) {
  // The line state is set outside the captured call, so the values read back below can only match
  // if the mesh leaves them alone.
  glLineWidth(2);
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(3, 0x00FF);
  const auto captured = Test_CaptureShape([] { Scene3D_DrawWireMesh(200, 50, 100, 100, 100); });
  // Stipple goes off before the first assertion, since a failing ASSERT returns at once and would
  // leave it enabled in the context.
  glDisable(GL_LINE_STIPPLE);
  ASSERT_FALSE(captured.empty());
  for (const auto& p : captured) {
    EXPECT_EQ(p.lineWidth, 2);
    EXPECT_TRUE(p.stipple);
    EXPECT_EQ(p.stipplePattern, 0x00FF);
    EXPECT_EQ(p.stippleRepeat, 3);
  }
}

TEST_F(ShapeTest, TheSelectionBoxIsDashedWhileDrawnAndStippleOffAfter) {
  // A selected row of 1000 x 500 x 2000: the box 1200 x 600 x 2400 from z = -240 to 2160.
  glLineWidth(7);
  // The box starts a tenth of its own height below the row: -2400 / 10 = -240, and 2400 - 240 =
  // 2160. The width of 7 set before must not reach it.
  const auto captured = Test_CaptureShape([] { Scene3D_DrawSelectionBox(1200, 600, 2400); });
  // k0 to k3 go round the bottom and k4 to k7 stand above them in the same order.
  const P3 k0{-600, -300, -240}, k1{600, -300, -240}, k2{600, 300, -240}, k3{-600, 300, -240};
  const P3 k4{-600, -300, 2160}, k5{600, -300, 2160}, k6{600, 300, 2160}, k7{-600, 300, 2160};
  // Bottom, top, left and right loops cover all twelve edges, so the front and back faces need no
  // loops of their own.
  ExpectPrimitives(captured, {{GL_LINE_LOOP, {k1, k0, k3, k2, k1}, std::nullopt},
                              {GL_LINE_LOOP, {k6, k7, k4, k5, k6}, std::nullopt},
                              {GL_LINE_LOOP, {k0, k4, k7, k3, k0}, std::nullopt},
                              {GL_LINE_LOOP, {k5, k1, k2, k6, k5}, std::nullopt}});
  for (const auto& p : captured) {
    EXPECT_TRUE(p.stipple);
    EXPECT_EQ(p.stipplePattern, 0x0F0F);
    EXPECT_EQ(p.stippleRepeat, 1);
    EXPECT_EQ(p.lineWidth, 3);  // cell (6,15)
  }
  EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
}

TEST_F(ShapeTest, TheOutlineQuadTakesTheBoardsLineWidthAndKeepsIt) {
  Settings_Write(6, 15, "2.5");
  const std::array<double, 3> p1{0, 0, 0}, p2{100, 0, 0}, p3{100, 50, 0}, p4{0, 50, 5};
  const auto captured = Test_CaptureShape([&] { Scene3D_DrawOutlineQuad(p1, p2, p3, p4); });
  ExpectPrimitives(captured, {{GL_LINE_LOOP, {p1, p2, p3, p4, p1}, std::nullopt}});
  ASSERT_EQ(captured.size(), 1u);
  // The width is checked twice: here as the loop was drawn, and below as the state left behind
  // after the call.
  EXPECT_EQ(captured[0].lineWidth, 2.5);
  GLfloat width = 0;
  glGetFloatv(GL_LINE_WIDTH, &width);
  EXPECT_EQ(width, 2.5f);
  // A point of fewer than three coordinates draws nothing.
  const double shortPoint[2] = {1, 2};
  // The short point comes last, so a check of the first three points alone would not pass this.
  EXPECT_TRUE(Test_CaptureShape([&] { Scene3D_DrawOutlineQuad(p1, p2, p3, shortPoint); }).empty());
}

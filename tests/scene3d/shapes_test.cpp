// The face builders, one table of (builder, arguments) and the faces they give:
// corners in emission order and normals, worked out by hand from the shapes'
// corner and face tables.
#include <cmath>

#include "shapes_test.h"

namespace {

// The box 2000 x 1000 x 500 and the normals of its faces (a normal's length is the
// face's area).
const P3 P0{-1000, -500, -250}, P1{1000, -500, -250}, P2{1000, 500, -250}, P3_{-1000, 500, -250};
const P3 P4{-1000, -500, 250}, P5{1000, -500, 250}, P6{1000, 500, 250}, P7{-1000, 500, 250};
const P3 kBottom{0, 0, -2000000}, kPosY{0, 1000000, 0}, kTop{0, 0, 2000000}, kNegY{0, -1000000, 0},
    kNegX{-500000, 0, 0}, kPosX{500000, 0, 0};
const ExpectedPrimitive kBoxBottom = Face({P1, P0, P3_, P2}, kBottom);
const ExpectedPrimitive kBoxPosY = Face({P2, P3_, P7, P6}, kPosY);
const ExpectedPrimitive kBoxTop = Face({P6, P7, P4, P5}, kTop);
const ExpectedPrimitive kBoxNegY = Face({P5, P4, P0, P1}, kNegY);
const ExpectedPrimitive kBoxNegX = Face({P0, P4, P7, P3_}, kNegX);
const ExpectedPrimitive kBoxPosX = Face({P5, P1, P2, P6}, kPosX);
// The +Y side of the +Y angles, run the other way: it faces -Y.
const ExpectedPrimitive kAnglePosY = Face({P6, P7, P3_, P2}, {0, -1000000, 0});

// The upright 100 x 60 x 1000 and its lips.
const P3 U0{-50, -30, -500}, U1{50, -30, -500}, U2{50, 30, -500}, U3{-50, 30, -500};
const P3 U4{-50, -30, 500}, U5{50, -30, 500}, U6{50, 30, 500}, U7{-50, 30, 500};
const ExpectedPrimitive kUprightWeb = Face({U5, U4, U0, U1}, {0, -100000, 0});
const ExpectedPrimitive kUprightNegX = Face({U0, U4, U7, U3}, {-60000, 0, 0});
const ExpectedPrimitive kUprightPosX = Face({U5, U1, U2, U6}, {60000, 0, 0});

// The tapered rib 1000 x 50 x 100, 20 high at +X: R5 and R6 are the lowered corners.
const P3 R0{-500, -25, -50}, R1{500, -25, -50}, R2{500, 25, -50}, R3{-500, 25, -50};
const P3 R4{-500, -25, 50}, R5{500, -25, -30}, R6{500, 25, -30}, R7{-500, 25, 50};

// Deck plates 3000 x 200 x 50.
const P3 D0{-1500, -100, -25}, D1{1500, -100, -25}, D2{1500, 100, -25}, D3{-1500, 100, -25};
const P3 D4{-1500, -100, 25}, D5{1500, -100, 25}, D6{1500, 100, 25}, D7{-1500, 100, 25};
const ExpectedPrimitive kDeckPosYWall = Face({D2, D3, D7, D6}, {0, 150000, 0});
const ExpectedPrimitive kDeckTop = Face({D6, D7, D4, D5}, {0, 0, 600000});
const ExpectedPrimitive kDeckNegYWall = Face({D5, D4, D0, D1}, {0, -150000, 0});
// Lips 20 wide.
const P3 C0{-1500, -80, -25}, C1{1500, -80, -25}, C2{1500, 80, -25}, C3{-1500, 80, -25};
const ExpectedPrimitive kDeckNegYLip = Face({D0, D1, C1, C0}, {0, 0, 60000});

// Claws and shells: the box 100 x 60 x 300 ...
const P3 K0{-50, -30, -150}, K1{50, -30, -150}, K2{50, 30, -150}, K3{-50, 30, -150};
const P3 K4{-50, -30, 150}, K5{50, -30, 150}, K6{50, 30, 150}, K7{-50, 30, 150};
const ExpectedPrimitive kClawNegY = Face({K5, K4, K0, K1}, {0, -30000, 0});
// ... and the tray 1000 x 500 x 50.
const P3 H0{-500, -250, -25}, H1{500, -250, -25}, H2{500, 250, -25}, H3{-500, 250, -25};
const P3 H4{-500, -250, 25}, H5{500, -250, 25}, H6{500, 250, 25}, H7{-500, 250, 25};
const ExpectedPrimitive kTrayPosY = Face({H2, H3, H7, H6}, {0, 50000, 0});
const ExpectedPrimitive kTrayTop = Face({H6, H7, H4, H5}, {0, 0, 500000});
const ExpectedPrimitive kTrayNegY = Face({H5, H4, H0, H1}, {0, -50000, 0});
const ExpectedPrimitive kTrayNegX = Face({H0, H4, H7, H3}, {-25000, 0, 0});
const ExpectedPrimitive kTrayPosX = Face({H5, H1, H2, H6}, {25000, 0, 0});

// The shelf's faces for the rim's inner corners n0 .. n3 and the normals of its long
// and short strips (up into the tray for a rim inside the outline, down for one
// outside it).
std::vector<ExpectedPrimitive> shelfFaces(const P3& n0, const P3& n1, const P3& n2, const P3& n3, double longStrip,
                                          double shortStrip) {
  return {kTrayPosY,
          kTrayTop,
          kTrayNegY,
          kTrayNegX,
          kTrayPosX,
          Face({H0, H1, n1, n0}, {0, 0, longStrip}),
          Face({H1, H2, n2, n1}, {0, 0, shortStrip}),
          Face({H2, H3, n3, n2}, {0, 0, longStrip}),
          Face({H3, H0, n0, n3}, {0, 0, shortStrip})};
}

struct ShapeCase {
  const char* name;
  std::function<void()> draw;
  std::vector<ExpectedPrimitive> primitives;
};

const std::vector<ShapeCase>& shapeCases() {
  static const std::vector<ShapeCase> cases = {
      {"box 2000 x 1000 x 500",
       [] { Scene3D_DrawBox(2000, 1000, 500); },
       {kBoxBottom, kBoxPosY, kBoxTop, kBoxNegY, kBoxNegX, kBoxPosX}},
      // Mirrored along X: the corners swap sides, every normal points into the box.
      {"box with a negative length",
       [] { Scene3D_DrawBox(-2000, 1000, 500); },
       {Face({{-1000, -500, -250}, {1000, -500, -250}, {1000, 500, -250}, {-1000, 500, -250}}, {0, 0, 2000000}),
        Face({{-1000, 500, -250}, {1000, 500, -250}, {1000, 500, 250}, {-1000, 500, 250}}, {0, -1000000, 0}),
        Face({{-1000, 500, 250}, {1000, 500, 250}, {1000, -500, 250}, {-1000, -500, 250}}, {0, 0, -2000000}),
        Face({{-1000, -500, 250}, {1000, -500, 250}, {1000, -500, -250}, {-1000, -500, -250}}, {0, 1000000, 0}),
        Face({{1000, -500, -250}, {1000, -500, 250}, {1000, 500, 250}, {1000, 500, -250}}, {-500000, 0, 0}),
        Face({{-1000, -500, 250}, {-1000, -500, -250}, {-1000, 500, -250}, {-1000, 500, 250}}, {500000, 0, 0})}},
      {"quad through four collinear points",
       [] { Scene3D_DrawQuad({0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}); },
       {Face({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, {0, 0, 0})}},
      {"corbel beam 左", [] { Scene3D_DrawCorbelBeam(2000, 1000, 500, "左"); }, {kBoxTop, kBoxNegY}},
      {"corbel beam 右", [] { Scene3D_DrawCorbelBeam(2000, 1000, 500, "右"); }, {kBoxPosY, kBoxTop}},
      {"corbel beam 左右", [] { Scene3D_DrawCorbelBeam(2000, 1000, 500, "左右"); }, {kBoxPosY, kBoxTop, kBoxNegY}},
      {"corbel beam without side", [] { Scene3D_DrawCorbelBeam(2000, 1000, 500, ""); }, {kBoxPosY, kBoxTop, kBoxNegY}},
      {"open-top box",
       [] { Scene3D_DrawOpenTopBox(2000, 1000, 500); },
       {kBoxBottom, kBoxPosY, kBoxNegY, kBoxNegX, kBoxPosX}},
      // Lips 50 high at +Y: the lower one faces out, the upper one in.
      {"side C section",
       [] { Scene3D_DrawSideCSection(2000, 1000, 500, 50); },
       {kBoxBottom, Face({P2, P3_, {-1000, 500, -200}, {1000, 500, -200}}, {0, 100000, 0}), kBoxTop,
        Face({P6, P7, {-1000, 500, 200}, {1000, 500, 200}}, {0, -100000, 0}), kBoxNegY}},
      // Lips of half the height meet at z = 0 and close the section.
      {"side C section closed by its lips",
       [] { Scene3D_DrawSideCSection(2000, 1000, 500, 250); },
       {kBoxBottom, Face({P2, P3_, {-1000, 500, 0}, {1000, 500, 0}}, {0, 500000, 0}), kBoxTop,
        Face({P6, P7, {-1000, 500, 0}, {1000, 500, 0}}, {0, -500000, 0}), kBoxNegY}},
      {"up C section",
       [] { Scene3D_DrawUpCSection(2000, 1000, 500, 50); },
       {kBoxBottom, kBoxPosY, kBoxNegY, Face({P6, P7, {-1000, 450, 250}, {1000, 450, 250}}, {0, 0, 100000}),
        Face({P4, P5, {1000, -450, 250}, {-1000, -450, 250}}, {0, 0, 100000})}},
      // Lip 0.9 is 0 whole millimetres: the lips have no width and no normal.
      {"upright C with lip 0.9",
       [] { Scene3D_DrawUprightCSection(100, 60, 1000, 0.9f); },
       {Face({U3, U7, U7, U3}, {0, 0, 0}), Face({U2, U6, U6, U2}, {0, 0, 0}), kUprightWeb, kUprightNegX,
        kUprightPosX}},
      {"upright C with lip 10",
       [] { Scene3D_DrawUprightCSection(100, 60, 1000, 10); },
       {Face({U3, U7, {-40, 30, 500}, {-40, 30, -500}}, {0, 10000, 0}),
        Face({U2, U6, {40, 30, 500}, {40, 30, -500}}, {0, -10000, 0}), kUprightWeb, kUprightNegX, kUprightPosX}},
      {"angle top +Y", [] { Scene3D_DrawAngleTopPosY(2000, 1000, 500); },
       {kAnglePosY, Face({P4, P5, P6, P7}, kTop)}},
      {"angle bottom +Y", [] { Scene3D_DrawAngleBottomPosY(2000, 1000, 500); }, {kBoxBottom, kAnglePosY}},
      {"angle top -Y", [] { Scene3D_DrawAngleTopNegY(2000, 1000, 500); }, {kBoxTop, kBoxNegY}},
      {"angle bottom -Y", [] { Scene3D_DrawAngleBottomNegY(2000, 1000, 500); }, {kBoxBottom, kBoxNegY}},
      {"tapered rib (1000, 50, 100, 20)",
       [] { Scene3D_DrawTaperedRib(1000, 50, 100, 20); },
       {Face({R1, R0, R3, R2}, {0, 0, -50000}), Face({R2, R3, R7, R6}, {0, 20000, 0}),
        Face({R6, R7, R4, R5}, {4000, 0, 50000}), Face({R5, R4, R0, R1}, {0, -20000, 0}),
        Face({R0, R4, R7, R3}, {-5000, 0, 0}), Face({R5, R1, R2, R6}, {1000, 0, 0})}},
      // The upturn at y = 115 from z = -25 to -17, the inner return at z = -20 from
      // y = -100 to -90.
      {"steel deck plate (3000, 200, 50, 5, 10, 15, 8)",
       [] { Scene3D_DrawSteelDeckPlate(3000, 200, 50, 5, 10, 15, 8, 0.25, 0.5, 0.75); },
       {Line(D4, D5), kDeckPosYWall, kDeckTop,
        Face({D5, D4, {-1500, -100, -20}, {1500, -100, -20}}, {0, -135000, 0}),
        Face({{-1500, -100, -20}, {1500, -100, -20}, {1500, -90, -20}, {-1500, -90, -20}}, {0, 0, 30000}),
        Face({D2, D3, {-1500, 115, -25}, {1500, 115, -25}}, {0, 0, -45000}),
        Face({{-1500, 115, -25}, {1500, 115, -25}, {1500, 115, -17}, {-1500, 115, -17}}, {0, -24000, 0})}},
      {"C deck plate",
       [] { Scene3D_DrawCDeckPlate(3000, 200, 50, 20, 0.25, 0.5, 0.75); },
       {Line(D6, D7), Line(D4, D5), kDeckPosYWall, kDeckTop, kDeckNegYWall, kDeckNegYLip,
        Face({D2, D3, C3, C2}, {0, 0, 60000})}},
      // Lips of half the width meet in the middle of the bottom.
      {"C deck plate closed by its lips",
       [] { Scene3D_DrawCDeckPlate(3000, 200, 50, 100, 0.25, 0.5, 0.75); },
       {Line(D6, D7), Line(D4, D5), kDeckPosYWall, kDeckTop, kDeckNegYWall,
        Face({D0, D1, {1500, 0, -25}, {-1500, 0, -25}}, {0, 0, 300000}),
        Face({D2, D3, {-1500, 0, -25}, {1500, 0, -25}}, {0, 0, 300000})}},
      {"edge deck plate",
       [] { Scene3D_DrawEdgeDeckPlate(3000, 200, 50, 20, 0.25, 0.5, 0.75); },
       {Line(D6, D7), kDeckTop, kDeckNegYWall, kDeckNegYLip}},
      // A left claw row L 100, W 60: the -Y face at y = -30, the +X face at x = 50.
      {"left claw", [] { Scene3D_DrawLeftClaw(100, 60, 300); },
       {kClawNegY, Face({K1, K2, K6, K5}, {18000, 0, 0})}},
      {"right claw", [] { Scene3D_DrawRightClaw(100, 60, 300); },
       {kClawNegY, Face({K0, K4, K7, K3}, {-18000, 0, 0})}},
      // A cantilever claw row L 100, W 60 passes a = 60, b = 100: the -Y face at
      // y = -50, the -X face at x = -30.
      {"cantilever claw",
       [] { Scene3D_DrawCantileverClaw(60, 100, 300); },
       {Face({{30, -50, 150}, {-30, -50, 150}, {-30, -50, -150}, {30, -50, -150}}, {0, -18000, 0}),
        Face({{-30, -50, -150}, {-30, -50, 150}, {-30, 50, 150}, {-30, 50, -150}}, {-30000, 0, 0})}},
      {"shelf with rim 0",
       [] { Scene3D_DrawShelf(1000, 500, 50, 0); },
       shelfFaces({-485, -235, -25}, {485, -235, -25}, {485, 235, -25}, {-485, 235, -25}, 14550, 7050)},
      {"shelf with rim 1e-8",
       [] { Scene3D_DrawShelf(1000, 500, 50, 1e-8f); },
       shelfFaces({-485, -235, -25}, {485, -235, -25}, {485, 235, -25}, {-485, 235, -25}, 14550, 7050)},
      {"shelf with rim -15",
       [] { Scene3D_DrawShelf(1000, 500, 50, -15); },
       shelfFaces({-515, -265, -25}, {515, -265, -25}, {515, 265, -25}, {-515, 265, -25}, -15450, -7950)},
      {"closing board",
       [] { Scene3D_DrawClosingBoard(1000, 500, 50); },
       {Face({H1, H0, H3, H2}, {0, 0, -500000}), kTrayTop, kTrayNegY, kTrayNegX, kTrayPosX}},
      // Plates from z0 = -197 to 200, cut ends at z = 100, flanges 30 wide.
      {"foot guard (200, 200, 400, 30)",
       [] { Scene3D_DrawFootGuard(200, 200, 400, 30); },
       {Face({{-100, -100, -197}, {0, -100, -197}, {0, -100, 200}, {-100, -100, 100}}, {0, -29700, 0}),
        Face({{0, -100, -197}, {0, -100, 200}, {100, -100, 200}, {100, -100, -197}}, {0, 39700, 0}),
        Face({{100, -100, -197}, {100, -100, 200}, {100, 0, 200}, {100, 0, -197}}, {-39700, 0, 0}),
        Face({{100, 100, -197}, {100, 100, 100}, {100, 0, 200}, {100, 0, -197}}, {39700, 0, 0}),
        Face({{-100, -100, -197}, {100, -100, -197}, {100, -130, -197}, {-100, -130, -197}}, {0, 0, -6000}),
        Face({{100, -100, -197}, {100, 100, -197}, {130, 100, -197}, {130, -100, -197}}, {0, 0, -6000})}},
  };
  return cases;
}

}  // namespace

TEST_F(ShapeTest, EachBuilderGivesItsFacesInOrderWithTheirNormals) {
  for (const ShapeCase& shape : shapeCases()) {
    SCOPED_TRACE(shape.name);
    ExpectPrimitives(Test_CaptureShape(shape.draw), shape.primitives);
  }
}

TEST_F(ShapeTest, TheBoxGivesTwentyFourVerticesInSixFaces) {
  const auto captured = Test_CaptureShape([] { Scene3D_DrawBox(2000, 1000, 500); });
  ASSERT_EQ(captured.size(), 6u);
  std::size_t vertices = 0;
  for (const auto& face : captured) vertices += face.quadCorners().size();
  EXPECT_EQ(vertices, 24u);
  // The normal of the last face stays current.
  GLdouble normal[3];
  glGetDoublev(GL_CURRENT_NORMAL, normal);
  EXPECT_EQ((P3{normal[0], normal[1], normal[2]}), kPosX);
}

TEST_F(ShapeTest, AFlatBoxHasTwoOpposedFacesAndFourWithoutNormal) {
  const auto captured = Test_CaptureShape([] { Scene3D_DrawBox(2000, 1000, 0); });
  ASSERT_EQ(captured.size(), 6u);
  const P3 zero{0, 0, 0};
  const P3 normals[] = {{0, 0, -2000000}, zero, {0, 0, 2000000}, zero, zero, zero};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(captured[i].normal, normals[i]) << i;
}

TEST_F(ShapeTest, TheOpenTopBoxHasNothingInItsTopPlane) {
  const auto captured = Test_CaptureShape([] { Scene3D_DrawOpenTopBox(2000, 1000, 500); });
  for (const auto& face : captured) {
    int atTop = 0;
    for (const GlPoint& p : face.quadCorners()) atTop += std::abs(p.z - 250) < 1e-2;
    EXPECT_LE(atTop, 2);  // the top edges of the walls only
  }
}

TEST_F(ShapeTest, TheClosingBoardHasNoFaceAtPlusY) {
  const auto captured = Test_CaptureShape([] { Scene3D_DrawClosingBoard(1000, 500, 50); });
  ASSERT_EQ(captured.size(), 5u);
  for (const auto& face : captured) {
    int atPlusY = 0;
    for (const GlPoint& p : face.quadCorners()) atPlusY += std::abs(p.y - 250) < 1e-3;
    EXPECT_LT(atPlusY, 4);
  }
}

TEST_F(ShapeTest, BuildersDrawInTheCallersFrame) {
  const auto captured = Test_CaptureShape([] { Scene3D_DrawBox(2000, 1000, 500); },
                                          [] {
                                            glTranslated(100, 200, 300);
                                            glRotated(90, 0, 0, 1);
                                          });
  ASSERT_EQ(captured.size(), 6u);
  // The bottom's first corner P1 (1000, -500, -250) turned a quarter about Z.
  ExpectNear(captured[0].quadCorners()[0], {100 + 500, 200 + 1000, 300 - 250});
}

TEST_F(ShapeTest, DeckPlatesDrawTheirEdgesBlackAndLeaveTheirColour) {
  const std::function<void()> plates[] = {
      [] { Scene3D_DrawSteelDeckPlate(3000, 200, 50, 5, 10, 15, 8, 0.25, 0.5, 0.75); },
      [] { Scene3D_DrawCDeckPlate(3000, 200, 50, 20, 0.25, 0.5, 0.75); },
      [] { Scene3D_DrawEdgeDeckPlate(3000, 200, 50, 20, 0.25, 0.5, 0.75); },
  };
  const std::array<double, 4> black{0, 0, 0, 1}, colour{0.25, 0.5, 0.75, 1};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    glColor4d(1, 1, 1, 1);
    const auto captured = Test_CaptureShape(plates[i]);
    for (const auto& p : captured) EXPECT_EQ(p.colour, p.mode == GL_LINES ? black : colour);
    GLdouble current[4];
    glGetDoublev(GL_CURRENT_COLOR, current);
    EXPECT_EQ((std::array<double, 4>{current[0], current[1], current[2], current[3]}), colour);
  }
}

TEST_F(ShapeTest, FaceBuildersSetNoColour) {
  glColor4d(0.5, 0.25, 1, 1);
  const auto captured = Test_CaptureShape([] {
    Scene3D_DrawBox(10, 10, 10);
    Scene3D_DrawShelf(10, 10, 10, 1);
    Scene3D_DrawFootGuard(200, 200, 400, 30);
  });
  for (const auto& p : captured) EXPECT_EQ(p.colour, (std::array<double, 4>{0.5, 0.25, 1, 1}));
}

// The parts of the 3D model built from bars, the deck panels and the corbels with
// their goods, written as rows of the object table and compiled into the model list.
#include <cmath>

#include "model_list_fixture.h"

namespace {

struct BarsTest : ModelListTest {
  // Takes the extent of the vertices that pass the filter. Edges crossing the region add nothing
  // between their ends, and when no vertex passes, the extent stays inverted (x0 = 1e30, x1 =
  // -1e30), which callers read as nothing drawn.
  static Extent extentWhere(const std::vector<GlPrimitive>& primitives, const std::function<bool(const GlPoint&)>& in) {
    Extent e;
    for (const auto& v : pointsOf(primitives))
      if (in(v)) e.add(v);
    return e;
  }
  // A door 1000 long of tubes 40 x 40, 2000 high, with n and m bars.
  std::vector<GlPrimitive> door(const char* tube, int n, int m) {
    // Field 16 is the height, 17 the tube section, 18 the number of horizontal bars and 19 the
    // number of vertical ones. The list needs 20 fields to reach index 19, as paramsOf drops
    // entries past its end.
    return only("移门", 1000, 40, 40,
                {{"三维文件名", paramsOf(20, {{16, "2000"}, {17, tube}, {18, std::to_string(n)}, {19, std::to_string(m)}})}});
  }
};

// The rollers end at exactly 80, so the small margin keeps their top vertices from being taken for
// bars.
const auto aboveRollers = [](const GlPoint& v) { return v.z > 80 + 1e-6; };

TEST_F(BarsTest, ADoorsBarsAreSpreadOverItsHeightAndLength) {
  // Horizontal bars are centred from 120 to 1980, which with 40 tubes gives 100 to 2000. Vertical
  // bars fill the space between the outer ones, 140 to 1960, and the first stands flush with the
  // start of the door, -500 to -460.
  const struct {
    const char* what;
    const char* tube;
    int n, m;
    Extent bars;  // above the rollers
  } cases[] = {
      {"no bars", "方管", 0, 0, {}},
      {"two horizontal bars, full length", "方管", 2, 0, {-500, 500, -20, 20, 100, 2000}},
      {"one horizontal bar and no step", "方管", 1, 0, {-500, 500, -20, 20, 100, 140}},
      {"a negative count draws none", "方管", -2, 0, {}},
      {"two vertical bars at the ends", "方管", 0, 2, {-500, 500, -20, 20, 140, 1960}},
      {"one vertical bar at the start", "方管", 0, 1, {-500, -460, -20, 20, 140, 1960}},
  };
  for (const auto& c : cases) {
    const auto primitives = door(c.tube, c.n, c.m);
    expectExtent(extentWhere(primitives, [](const GlPoint& v) { return v.z <= 80 + 1e-6; }),
                 {-490, 490, -5, 5, 0, 80}, std::string(c.what) + ": rollers");
    const Extent bars = extentWhere(primitives, aboveRollers);
    // An expected extent left at its defaults is inverted and stands for no bars, so the measured
    // one must be inverted too.
    if (c.bars.x0 > c.bars.x1) EXPECT_GT(bars.x0, bars.x1) << c.what;
    else expectExtent(bars, c.bars, c.what);
  }
  // One bar over the limit leaves out the whole door, rollers included, not just the surplus bars.
  EXPECT_TRUE(door("方管", 2001, 0).empty()) << "more bars than millimetres of height";
  EXPECT_TRUE(door("方管", 0, 1001).empty()) << "more bars than millimetres of length";
}

// Three bars: the middle one, centred at 1050, is shorter by one or two tube widths.
TEST_F(BarsTest, ADoorsInnerBarsFitBetweenItsUprights) {
  // The window holds only the middle bar, 1030 to 1070; the outer bars lie at 100 to 140 and 1960
  // to 2000.
  const auto middle = [](const GlPoint& v) { return v.z > 1000 && v.z < 1100; };
  // A square bar loses a tube width at each end: 1000 - 2 * 40 = 920, or 460 to each side. The
  // round one below loses one width in all: 1000 - 40 = 960, or 480 to each side.
  expectExtent(extentWhere(door("方管", 3, 0), middle), {-460, 460, -20, 20, 1030, 1070}, "square L - 2W");
  const Extent round = extentWhere(door("圆管", 3, 0), middle);
  EXPECT_NEAR(round.x0, -480, 1e-2);
  EXPECT_NEAR(round.x1, 480, 1e-2);
}

TEST_F(BarsTest, ATieBarStackHasKRailsUpToItsHeight) {
  const auto stack = [&](const char* kind, const char* k) {
    // Field 15 is the height of the stack, 16 the number of rails and 17 the tube section.
    return only(kind, 1000, 40, 900, {{"三维文件名", paramsOf(19, {{15, "900"}, {16, k}, {17, "方管"}})}});
  };
  const auto three = stack("连接杆", "3");
  // The rails are 900 / 3 = 300 apart, with the first one step up and the last centred on the full
  // height. Half a tube on either side gives 280 to 920, and there is no rail at the floor.
  expectExtent(extentOf(three), {-500, 500, -20, 20, 280, 920}, "k = 3");
  for (double z : {300.0, 600.0, 900.0})
    expectExtent(extentWhere(three, [&](const GlPoint& v) { return std::abs(v.z - z) <= 20 + 1e-2; }),
                 {-500, 500, -20, 20, z - 20, z + 20}, "rail at " + std::to_string(z));
  EXPECT_TRUE(stack("连接杆", "0").empty());
  EXPECT_TRUE(stack("连接杆", "-3").empty());
  EXPECT_TRUE(stack("连接杆", "901").empty()) << "more rails than millimetres of height";
  // The points are compared one by one in drawing order, so both kinds must emit the same shape in
  // the same sequence.
  expectSamePoints(pointsOf(stack("连接杆端板", "3")), pointsOf(three), "连接杆端板");
}

TEST_F(BarsTest, ARailOf27FieldsIsLoweredByHalfTheDeckHeight) {
  Settings_Write(8, 60, "100");
  const auto primitives = only("护栏", 1000, 40, 900, {{"三维文件名", paramsOf(27, {{25, "方管"}})}});
  // Half of the deck height of 100 puts the rail's centre at -50, and the 40 tube reaches 20 to
  // either side.
  expectExtent(extentOf(primitives), {-500, 500, -20, 20, -70, -30}, "one rail");
}

// The tube guardrail takes bend radius, rail and post options from 23 .. 25, or
// from 15 .. 17 of a component model's 19 fields.
TEST_F(BarsTest, ATubeGuardrailReadsEitherLayout) {
  const auto wide = pointsOf(only(
      "防撞护栏", 2000, 60, 1000, {{"三维文件名", paramsOf(27, {{23, "100"}, {24, "双梁"}, {25, "三柱"}})}}));
  const auto component = pointsOf(only(
      "防撞护栏", 2000, 60, 1000, {{"三维文件名", paramsOf(19, {{15, "100"}, {16, "双梁"}, {17, "三柱"}})}}));
  expectSamePoints(component, wide, "19 fields");
  // A list of 24 fields ends at index 23, so it has the bend radius but neither of the two options
  // after it.
  EXPECT_TRUE(only("防撞护栏", 2000, 60, 1000, {{"三维文件名", paramsOf(24, {})}}).empty());
}

TEST_F(BarsTest, ASelectedTubeGuardrailHasARedBox) {
  // The low byte of a colour is red, so 0xFF0000 is a blue row. A red box therefore cannot have
  // taken its colour from the row.
  row("防撞护栏", 2000, 60, 1000,
      {{"三维文件名", paramsOf(27, {{23, "100"}, {24, "单梁"}, {25, "二柱"}})}, {"选中", true}}, 0xFF0000);
  int boxes = 0;
  for (const auto& p : drawn()) {
    if (!p.stipple) continue;
    ++boxes;
    EXPECT_DOUBLE_EQ(p.colour[0], 1);
    EXPECT_DOUBLE_EQ(p.colour[1], 0);
    EXPECT_DOUBLE_EQ(p.colour[2], 0);
  }
  // Without this count the test would pass when no dashed primitive was drawn at all.
  EXPECT_GT(boxes, 0);
}

TEST_F(BarsTest, AStiffDeckPlateOf19FieldsTakesItsThicknessFromField2) {
  const auto rowPoints = pointsOf(only(
      "钢扣板", 1000, 300, 50,
      {{"三维文件名", paramsOf(19, {{2, "1.5"}, {15, "20"}, {16, "30"}, {17, "10"}})}}, 0x00FF00));
  const auto want = pointsOf(Test_CaptureGeometry(
      [] {
        // The plate is lowered by half its height of 50, and this shift has to be repeated here
        // for the points to agree.
        glTranslated(0, 0, -25);
        Scene3D_DrawSteelDeckPlate(1000, 300, 50, 1.5, 20, 30, 10, 0, 1, 0);
      },
      20000));
  expectSamePoints(rowPoints, want, "钢扣板");
  EXPECT_TRUE(only("钢扣板", 1000, 300, 50, {{"三维文件名", paramsOf(20, {})}}).empty());
  // A mesh draws its border even at pitch 0, so an empty result means that the length of the list
  // was refused, not that the zero pitches left nothing to draw.
  EXPECT_TRUE(only("封网", 1000, 300, 50, {{"三维文件名", paramsOf(26, {})}}).empty());
}

// ---- Corbels -----------------------------------------------------------------------------
struct CorbelTest : BarsTest {};

// A corbel beam's list of 19 fields: side 左 and the goods descriptor.
std::string corbelList(const char* goods) { return paramsOf(19, {{3, "左"}, {17, goods}}); }
// The descriptor holds the shape, three colour parts, then the sizes across the beam, along it and
// upwards. It is split by backslashes because the slash already separates the fields of the list
// around it.
const char* const kBoxGoods = "长方体\\0.8\\0.5\\0.1\\1000\\1200\\900";

TEST_F(CorbelTest, ACorbelBeamCarriesItsGoodsInTheirColour) {
  row("牛腿梁", 2000, 100, 200, {{"公用", 2.0f}, {"三维文件名", corbelList(kBoxGoods)}, {"选中", true}});
  const auto primitives = drawn();
  Extent goods, beam;
  int boxes = 0;
  for (const auto& p : primitives) {
    // Goods and beam come out of the same row and are told apart by colour alone; the beam keeps
    // the row's red.
    const bool goodsColour = std::abs(p.colour[0] - 0.8) < 1e-6 && std::abs(p.colour[1] - 0.5) < 1e-6 &&
                             std::abs(p.colour[2] - 0.1) < 1e-6;
    // The dashed box is counted but kept out of both extents, since it would otherwise widen the
    // goods.
    if (p.stipple) {
      ++boxes;
      EXPECT_TRUE(goodsColour) << "selection box in the goods colour";
      continue;
    }
    for (const auto& v : p.points()) (goodsColour ? goods : beam).add(v);
  }
  EXPECT_GT(boxes, 0);
  expectExtent(goods, {-600, 600, -1000, 0, 100, 1000}, "goods");
  expectExtent(beam, {-1000, 1000, -50, 50, -100, 100}, "beam");
}

TEST_F(CorbelTest, ACorbelBeamWithoutGoodsIsTheBeamInItsColour) {
  // Each case withholds something different: the first has full goods but code 0, the second lacks
  // the last size, and the third is a short list without a descriptor. Goods would show up as a
  // green part of 0.5 in the colour check below.
  const std::string lists[] = {corbelList(kBoxGoods), corbelList("长方体\\0.8\\0.5\\0.1\\1000\\1200"),
                               "0/0/0/右/0"};
  const float codes[] = {0, 2, 2};
  for (int i = 0; i < 3; ++i) {
    Doc_CloseDatabase();
    ObjectStoreFixture::SetUp();
    row("牛腿梁", 2000, 100, 200, {{"公用", codes[i]}, {"三维文件名", lists[i]}});
    const auto primitives = drawn();
    ASSERT_FALSE(primitives.empty()) << i;
    for (const auto& p : primitives) EXPECT_DOUBLE_EQ(p.colour[1], 0) << i;  // red rows stay red
    expectExtent(extentOf(primitives), {-1000, 1000, -50, 50, -100, 100}, "beam " + std::to_string(i));
  }
}

// L = 1000, W = 100, H = 300; cantilever 200 long, 100 high, its top 50 below the claw's.
TEST_F(CorbelTest, AOnePieceCorbelHasItsCantileversWhereItsCodeSays) {
  const std::string list = paramsOf(22, {{19, "200"}, {20, "100"}, {21, "50"}});
  // A single corbel's claw is 1000 - 200 = 800 long, from -400 to 400. Code 1 adds the cantilever
  // on the left, to -600, code 2 on the right, to 600, and code 5 leaves the claw alone.
  const struct {
    const char* kind;
    float C;
    double x0, x1;
  } cases[] = {
      {"一体单牛腿", 1, -600, 400},
      {"一体单牛腿", 2, -400, 600},
      {"一体单牛腿", 5, -400, 400},
      {"一体双牛腿", 0, -500, 500},
  };
  for (const auto& c : cases) {
    const auto primitives = only(c.kind, 1000, 100, 300, {{"公用", c.C}, {"三维文件名", list}});
    const Extent e = extentOf(primitives);
    EXPECT_NEAR(e.x0, c.x0, 1e-2) << c.kind << c.C;
    EXPECT_NEAR(e.x1, c.x1, 1e-2) << c.kind << c.C;
    // No single claw reaches beyond 400, so these vertices belong to the cantilevers. Their top is
    // 300 - 50 = 250 and their bottom 250 - 100 = 150.
    const Extent cantilevers = extentWhere(primitives, [](const GlPoint& v) { return std::abs(v.x) > 400 + 1e-6; });
    if (c.x0 < -400) EXPECT_NEAR(cantilevers.z0, 150, 1e-2) << c.kind << c.C;
    if (c.x0 < -400) EXPECT_NEAR(cantilevers.z1, 250, 1e-2) << c.kind << c.C;
  }
  const auto twin = only("一体双牛腿", 1000, 100, 300, {{"三维文件名", list}});
  // Below 150 there is only the claw. With two cantilevers it shrinks to 1000 - 2 * 200 = 600, so
  // the whole piece still measures 1000.
  const Extent claw = extentWhere(twin, [](const GlPoint& v) { return v.z < 150 - 1e-6; });
  EXPECT_NEAR(claw.x0, -300, 1e-2);
  EXPECT_NEAR(claw.x1, 300, 1e-2);
  // A list too short for the cantilevers keeps the claw.
  expectExtent(extentOf(only("一体单牛腿", 1000, 100, 300, {{"公用", 1.0f}, {"三维文件名", paramsOf(20, {{19, "200"}})}})),
               {-400, 400, -50, 50, 0, 300}, "claw alone");
}

// The goods shapes: a container is the box without its lid; a cylinder lies across
// the beam, its diameter the goods' height.
TEST_F(CorbelTest, GoodsAreABoxAContainerOrACylinder) {
  // Draws the row with and without its goods. The difference in primitives is what the goods add,
  // and the extent takes only vertices above or beside the beam. The goods' upper and outer
  // vertices all pass, so their full extent is still found.
  const auto goods = [&](const char* shape) {
    const std::string descriptor = std::string(shape) + "\\0.8\\0.5\\0.1\\1000\\1200\\900";
    const auto all = only("牛腿梁", 2000, 100, 200, {{"公用", 2.0f}, {"三维文件名", corbelList(descriptor.c_str())}});
    const auto beam = only("牛腿梁", 2000, 100, 200, {{"三维文件名", corbelList(descriptor.c_str())}});
    return std::pair{all.size() - beam.size(),
                     extentWhere(all, [](const GlPoint& v) { return v.z > 100 + 1e-2 || v.y < -50 - 1e-2; })};
  };
  const auto [boxFaces, box] = goods("长方体");
  const auto [containerFaces, container] = goods("容器");
  // Only the lid is missing, so there is one face less while the extent stays that of the box.
  EXPECT_EQ(containerFaces + 1, boxFaces);
  expectExtent(container, {-600, 600, -1000, 0, 100, 1000}, "container");
  const auto [cylinderFaces, cylinder] = goods("圆柱体");
  EXPECT_GT(cylinderFaces, 0u);
  EXPECT_NEAR(cylinder.y0, -1000, 1e-2);
  EXPECT_NEAR(cylinder.y1, 0, 1e-2);
  EXPECT_NEAR(cylinder.z1, 1000, 1e-2);
  // An unknown shape adds no primitives, and the beam is drawn as usual.
  EXPECT_EQ(goods("球体").first, 0u);
}

TEST_F(BarsTest, AMeshTakesItsPitchesFromEitherLayout) {
  // The two pitches differ, so reading them in the wrong order would change the number of wires in
  // each family.
  const auto mesh19 = pointsOf(only("封网", 1000, 20, 1000, {{"三维文件名", paramsOf(19, {{15, "100"}, {16, "200"}})}}));
  const auto mesh27 = pointsOf(only("封网", 1000, 20, 1000, {{"三维文件名", paramsOf(27, {{23, "100"}, {24, "200"}})}}));
  expectSamePoints(mesh19, mesh27, "mesh");
  const auto want = pointsOf(Test_CaptureGeometry(
      [] {
        // The mesh is drawn centred on its own origin, so raising it by 1000 / 2 puts its lower
        // edge at the row's elevation.
        glTranslated(0, 0, 500);
        Scene3D_DrawWireMesh(1000, 20, 1000, 100, 200);
      },
      20000));
  expectSamePoints(mesh19, want, "mesh standing on the elevation");
}

// All kinds share one table and one list, because a shape that moves the matrix without restoring
// it would also displace the rows after it. The comparison covers the list as a whole, so a
// failure does not tell which row caused it.
TEST_F(BarsTest, TheModelViewIsUnchangedAfterTheBarsPanelsAndCorbels) {
  const std::string door = paramsOf(20, {{16, "2000"}, {17, "圆管"}, {18, "1"}, {19, "3"}});
  row("移门", 1000, 40, 40, {{"三维文件名", door}, {"物体坐标X", 100.0}, {"Z角度", 30.0}});
  row("连接杆", 1000, 40, 900, {{"三维文件名", paramsOf(19, {{15, "900"}, {16, "3"}, {17, "圆管"}})}});
  row("护栏", 1000, 40, 900, {{"三维文件名", paramsOf(27, {{25, "圆管"}})}});
  row("防撞护栏", 2000, 60, 1000, {{"三维文件名", paramsOf(19, {{15, "100"}, {16, "双梁"}, {17, "三柱"}})}});
  // One list of 27 fields serves all four kinds; the mesh reads 23 and 24 as its pitches, 20 and
  // 30.
  for (const char* deck : {"钢扣板", "C扣板", "边扣板", "封网"})
    row(deck, 1000, 300, 50, {{"三维文件名", paramsOf(27, {{23, "20"}, {24, "30"}, {25, "10"}})}});
  row("牛腿梁", 2000, 100, 200, {{"公用", 2.0f}, {"三维文件名", corbelList("圆柱体\\1\\1\\0\\500\\500\\400")}});
  for (float C : {1.0f, 2.0f})
    row("一体单牛腿", 1000, 100, 300, {{"公用", C}, {"三维文件名", paramsOf(22, {{19, "200"}, {20, "100"}, {21, "50"}})}});
  row("一体双牛腿", 1000, 100, 300, {{"三维文件名", paramsOf(22, {{19, "200"}, {20, "100"}, {21, "50"}})}});
  // Each code gets a row of its own, tilted about Y so that the row's frame contains a turn as
  // well.
  for (float C : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f})
    row("立柱", 400, 200, 1000, {{"公用", C}, {"三维文件名", paramsOf(21, {})}, {"Y角度", 10.0}});
  for (const char* section : {"Ω形", "双Ω形", "方形", "圆形", "C形", "H形"})
    row("护栏立柱", 100, 80, 1000, {{"公用", 9.0f}, {"三维文件名", paramsOf(19, {{15, section}, {17, "10"}})}});
  row("底筋", 100, 20, 200, {{"绘图名称三维", "300"}, {"三维文件名", paramsOf(19, {{15, "50"}})}});
  row("顶筋", 100, 20, 200, {{"绘图名称三维", "300"}, {"三维文件名", paramsOf(19, {{15, "4"}, {16, "50"}})}});
  row("调节底板", 400, 200, 20, {{"公用", 1.0f}, {"三维文件名", paramsOf(19, {{15, "30"}, {16, "100"}, {17, "200"}})}});
  expectModelViewUnchanged();
}

}  // namespace

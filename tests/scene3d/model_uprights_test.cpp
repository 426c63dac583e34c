// The vertical parts of the 3D model: uprights by section code, guardrail posts by
// section name, the ribs at a column's foot and head and the adjusting base plate.
#include "model_list_fixture.h"

namespace {

using UprightTest = ModelListTest;

// A kind holding 立柱 runs its own rule and, besides it, the upright of its code: a
// square upright adds one standing box (six faces) to what the kind draws alone.
TEST_F(UprightTest, KindsHoldingUprightAreAlsoDrawnAsUprights) {
  const auto box = only("长方体", 400, 200, 100, {}).size();
  for (const char* kind : {"立柱连接套", "立柱连接板", "立柱脚垫"}) {
    const auto alone = only(kind, 400, 200, 100, {{"公用", 9.0f}}).size();
    const auto withUpright = only(kind, 400, 200, 100, {{"公用", 0.0f}}).size();
    EXPECT_GT(alone, 0u) << kind;
    EXPECT_EQ(withUpright, alone + box) << kind;
  }
}

TEST_F(UprightTest, EachUprightCodeStandsOnTheElevation) {
  const struct {
    float C;
    Extent want;  // L = 400, W = 200, H = 1000
  } cases[] = {
      {0, {-200, 200, -100, 100, 0, 1000}},
      {4, {-200, 200, -100, 100, 0, 1000}},
      {6, {-200, 200, -100, 100, 0, 1000}},
  };
  for (const auto& c : cases)
    expectExtent(extentOf(only("立柱", 400, 200, 1000, {{"公用", c.C}})), c.want, std::to_string(c.C));
  EXPECT_TRUE(only("立柱", 400, 200, 1000, {{"公用", 7.0f}}).empty());
  EXPECT_TRUE(only("护柱", 400, 200, 1000, {{"公用", 0.5f}}).empty());
}

TEST_F(UprightTest, ACUprightTakesItsLipByTheLengthOfItsList) {
  const auto lip10 = pointsOf(only("立柱", 400, 200, 1000, {{"公用", 5.0f}, {"三维文件名", paramsOf(19, {{17, "10"}})}}));
  expectSamePoints(pointsOf(only("立柱", 400, 200, 1000, {{"公用", 5.0f}, {"三维文件名", paramsOf(21, {})}})), lip10,
                   "21 fields");
  expectSamePoints(
      pointsOf(only("立柱", 400, 200, 1000, {{"公用", 5.0f}, {"三维文件名", paramsOf(27, {{25, "10"}})}})), lip10,
      "27 fields");
  EXPECT_TRUE(only("立柱", 400, 200, 1000, {{"公用", 5.0f}, {"三维文件名", paramsOf(20, {{17, "10"}})}}).empty());
}

// The post's section names in their padded and plain forms; 公用 9 keeps the upright
// rule out.
TEST_F(UprightTest, APostsSectionNameIsComparedExactly) {
  const auto post = [&](const char* section) {
    return pointsOf(
        only("护栏立柱", 100, 80, 1000, {{"公用", 9.0f}, {"三维文件名", paramsOf(19, {{15, section}, {17, "10"}})}}));
  };
  expectSamePoints(post("Ω  形"), post("Ω形"), "Ω");
  expectSamePoints(post("方  形"), post("方形"), "方");
  expectSamePoints(post("圆  形"), post("圆形"), "圆");
  expectSamePoints(post("C   形"), post("C形"), "C");
  expectSamePoints(post("H   形"), post("H形"), "H");
  EXPECT_FALSE(post("双Ω形").empty());
  EXPECT_TRUE(post("Ω 形").empty());
  EXPECT_TRUE(post("C  形").empty());
  Extent h;
  for (const auto& v : post("H形")) h.add(v);
  expectExtent(h, {-40, 40, -50, 50, 0, 1000}, "H post: flanges L long along Y");
}

// Ribs L = 100 long, W = 20 thick, H = 200 high round a column of size 300.
TEST_F(UprightTest, RibsStandAroundTheirColumn) {
  const auto ribs = [&](const char* kind, float C, const char* p15) {
    return extentOf(only(kind, 100, 20, 200,
                         {{"公用", C}, {"绘图名称三维", "300"}, {"三维文件名", paramsOf(19, {{15, p15}, {16, "50"}})}}));
  };
  expectExtent(ribs("底筋", 1, "50"), {-250, 250, -250, 250, 0, 200}, "foot: four ribs");
  EXPECT_TRUE(only("底筋", 100, 20, 200, {{"公用", 2.0f}, {"三维文件名", paramsOf(19, {})}}).empty());
  expectExtent(ribs("顶筋", 0, "4"), {-250, 250, -250, 250, -200, 0}, "head: four ribs");
  expectExtent(ribs("顶筋", 0, "2"), {-250, 250, -10, 10, -200, 0}, "head: two ribs at 0 and 180");
  EXPECT_EQ(only("顶筋", 100, 20, 200, {{"三维文件名", paramsOf(19, {{15, "4"}})}}).size(),
            2 * only("顶筋", 100, 20, 200, {{"三维文件名", paramsOf(19, {{15, "2"}})}}).size());
}

// A 400 x 200 x 20 plate with rods 30 thick and 100 long, 200 apart when there are two.
TEST_F(UprightTest, AnAdjustingPlateHasOneRodOrTwo) {
  const auto rods = [&](float C, std::size_t fields) {
    Extent e;
    for (const auto& v :
         pointsOf(only("调节底板", 400, 200, 20,
                       {{"公用", C}, {"三维文件名", paramsOf(fields, {{15, "30"}, {16, "100"}})}})))
      if (v.z > 25) e.add(v);
    return e;
  };
  const Extent one = rods(0, 17);
  EXPECT_NEAR(one.x0, -15, 1e-2);
  EXPECT_NEAR(one.x1, 15, 1e-2);
  EXPECT_NEAR(one.z1, 110, 1e-2);
  const Extent two = [&] {
    Extent e;
    for (const auto& v : pointsOf(only("调节底板", 400, 200, 20,
                                       {{"公用", 1.0f}, {"三维文件名", paramsOf(19, {{15, "30"}, {16, "100"}, {17, "200"}})}})))
      if (v.z > 25) e.add(v);
    return e;
  }();
  EXPECT_NEAR(two.x0, -115, 1e-2);
  EXPECT_NEAR(two.x1, 115, 1e-2);
  EXPECT_NEAR(two.z1, 110, 1e-2);
  // A list too short for the spacing keeps the plate and leaves the rods out.
  EXPECT_GT(rods(1, 17).x0, rods(1, 17).x1);
  EXPECT_GT(rods(0, 16).x0, rods(0, 16).x1);
  expectExtent(extentOf(only("调节底板", 400, 200, 20, {{"公用", 1.0f}, {"三维文件名", paramsOf(17, {})}})),
               {-200, 200, -100, 100, 0, 20}, "plate alone");
}

}  // namespace

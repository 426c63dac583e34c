// The guardrail layouts along the platform edges and the rack platform's guardrail run,
// called as the generator calls them, rows read back from a real object store.
#include <set>
#include <tuple>

#include "accessories_fixture.h"

namespace {

struct Layouts : AccessoriesTest {
  void SetUp() override {
    AccessoriesTest::SetUp();
    wholePlatform();
    partSwitches(false);
  }
  static void guardParts(bool posts, bool panels, bool angles) {
    value("选择框_护柱", posts ? 1 : 0);
    value("选择框_护栏", panels ? 1 : 0);
    value("选择框_封角", angles ? 1 : 0);
  }
  // The guard post w wide and d deep.
  static void post(const char* w, const char* d) {
    Settings_Write(19, 37, AccessoryModel(std::string(w) + "/" + d + "/3000/3000/200/2/0", "/Ω  形/2/0/2"));
  }
  static void sideMounting() {
    value("单选框_上", 0);
    value("单选框_侧", 1);
  }
  static std::vector<double> xs(const std::vector<AccessoryRow>& rows, double y) {
    std::vector<double> out;
    for (const AccessoryRow& r : rows)
      if (std::abs(r.y - y) < 1e-3) out.push_back(r.x);
    std::sort(out.begin(), out.end());
    return out;
  }
  static void expectNear(const std::vector<double>& got, const std::vector<double>& want, const std::string& where) {
    ASSERT_EQ(got.size(), want.size()) << where;
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-2) << where << " " << i;
  }
};

TEST_F(Layouts, BayCount) {
  const struct {
    double length, spacing;
    long long bays;
  } cases[] = {{3000, 1500, 2}, {3100, 1500, 3}, {1500, 1500, 1}, {1, 1500, 1},     {3000.00000005, 1500, 2},
               {0, 1500, 0},    {-10, 1500, 0},  {3000, 0, 0},     {3000, -1, 0},   {3000, 1e-8, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Platform_GuardBayCount(c.length, c.spacing), c.bays) << c.length << " / " << c.spacing;
}

TEST_F(Layouts, DeckLengthsGiveWholeBays) {
  post("40", "40");
  guardParts(true, true, false);
  const struct {
    float deck;
    std::vector<double> posts;
    float panel;
  } cases[] = {
      {3040, {-1500, 0, 1500}, 1500 - 40 - 8},                            // 3000 in 2 bays
      {3140, {-1550, -516.667, 516.667, 1550}, 3100.0f / 3 - 40 - 8},     // 3100 in 3 bays of 1033.33
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ObjectTable_BeginTransaction());
    EXPECT_FLOAT_EQ(Platform_LayGuardrailsHorizontal(0, 0, c.deck, 1000, 270), 1100);
    const auto rows = table();
    // The main edges at ± (1000 / 2 − 40 / 2); the cross edges of one bay have no inner post.
    for (double y : {480.0, -480.0}) {
      expectNear(xs(ofKind(rows, "护栏立柱"), y), c.posts, "posts " + std::to_string(c.deck));
      const auto panels = xs(ofKind(rows, "护栏"), y);
      ASSERT_EQ(panels.size(), c.posts.size() - 1) << c.deck;
      for (const AccessoryRow& p : ofKind(rows, "护栏"))
        if (std::abs(p.y - y) < 1e-3) EXPECT_NEAR(p.length, c.panel, 1e-2) << c.deck;
    }
    EXPECT_EQ(ofKind(rows, "护栏立柱").size(), 2 * c.posts.size()) << c.deck;
    ASSERT_TRUE(ObjectTable_RollbackTransaction());
  }
}

TEST_F(Layouts, MountingSwitchesAndPostShapes) {
  post("40", "60");
  put("编辑框_主梁截面高", "300");
  put("编辑框_主梁标高", "2800");
  const struct {
    const char* what;
    bool side, posts, panels, angles;
    std::size_t postRows, panelRows, angleRows;
  } cases[] = {
      // Deck 3040 × 1400: main edges 3000 in 2 bays (3 posts each); cross edges 1400 in one
      // bay on top, 1400 + 120 + 40 + 8 = 1568 in two bays at the side.
      {"top", false, true, true, true, 6, 4 + 2, 2},
      {"side", true, true, true, true, 6 + 2, 4 + 4, 4},
      {"posts off", false, false, true, false, 0, 6, 0},
      {"closing angles alone", true, false, false, true, 0, 0, 4},
      {"all off", false, false, false, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    value("单选框_上", c.side ? 0 : 1);
    value("单选框_侧", c.side ? 1 : 0);
    guardParts(c.posts, c.panels, c.angles);
    ASSERT_TRUE(ObjectTable_BeginTransaction());
    EXPECT_FLOAT_EQ(Platform_LayGuardrailsHorizontal(0, 0, 3040, 1400, 270), 1100) << c.what;
    const auto rows = table();
    EXPECT_EQ(ofKind(rows, "护栏立柱").size(), c.postRows) << c.what;
    EXPECT_EQ(ofKind(rows, "护栏").size(), c.panelRows) << c.what;
    EXPECT_EQ(ofKind(rows, "封口角钢").size(), c.angleRows) << c.what;
    EXPECT_EQ(rows.size(), c.postRows + c.panelRows + c.angleRows) << c.what;
    // One CostList per edge direction; they differ only where the posts reach down the
    // edge beams of different depths.
    std::set<std::string> costLists;
    for (const AccessoryRow& p : ofKind(rows, "护栏立柱")) costLists.insert(p.costList);
    EXPECT_EQ(costLists.size(), c.postRows == 0 ? 0u : c.side ? 2u : 1u) << c.what;
    for (const AccessoryRow& p : ofKind(rows, "护栏立柱")) {
      const bool alongX = std::abs(std::abs(p.y) - (c.side ? 730 : 670)) < 1e-3;
      const bool alongY = std::abs(std::abs(p.x) - (c.side ? 1550 : 1490)) < 1e-3;
      ASSERT_NE(alongX, alongY) << c.what << " post at " << p.x << ", " << p.y;
      EXPECT_FLOAT_EQ(p.length, alongX ? 60 : 40) << c.what;
      EXPECT_FLOAT_EQ(p.width, alongX ? 40 : 60) << c.what;
      // At the side the posts of the edges along X stand on the main beams, those along Y on
      // the secondary beams; on top all stand on the secondary beams' top.
      EXPECT_FLOAT_EQ(p.height, c.side ? (alongX ? 1140 + 300 : 1140 + 160) : 1140) << c.what;
      EXPECT_DOUBLE_EQ(p.z, c.side ? (alongX ? 2800 : 3000) : 3160) << c.what;
    }
    ASSERT_TRUE(ObjectTable_RollbackTransaction());
  }
}

TEST_F(Layouts, BothLayoutsAgreeAtTheSideRotatedByTheMainBeams) {
  post("40", "60");
  sideMounting();
  guardParts(true, true, false);
  using Place = std::tuple<std::string, long long, long long>;
  auto places = [](bool vertical) {
    EXPECT_TRUE(ObjectTable_BeginTransaction());
    vertical ? Platform_LayGuardrailsVertical(0, 0, 4000, 2600, 270) : Platform_LayGuardrailsHorizontal(0, 0, 4000, 2600, 270);
    std::set<Place> out;
    for (const AccessoryRow& r : table()) {
      const long long along = std::llround(vertical ? r.y : r.x), across = std::llround(vertical ? r.x : r.y);
      out.emplace(r.kind, along, across);
    }
    EXPECT_TRUE(ObjectTable_RollbackTransaction());
    return out;
  };
  const std::set<Place> horizontal = places(false);
  EXPECT_FALSE(horizontal.empty());
  EXPECT_EQ(places(true), horizontal);
}

TEST_F(Layouts, VerticalLayoutCrossEdgesAndClosingAngles) {
  post("40", "40");
  guardParts(true, true, true);
  value("组合框_主梁方向", 1);
  ASSERT_TRUE(ObjectTable_BeginTransaction());
  // Cross edges along X at ± (3040 / 2 − 20); 1400 in one bay starting at −700 − 20 − 4.
  Platform_LayGuardrailsVertical(0, 0, 3040, 1400, 270);
  const auto rows = table();
  EXPECT_EQ(ofKind(rows, "护栏立柱").size(), 6u);
  const auto angles = ofKind(rows, "封口角钢");
  ASSERT_EQ(angles.size(), 2u);
  // The positive edge at y + M/2 turned by −90, the negative at −M/2 + d/2 turned by 90,
  // both side 0: moved 10 towards −Y (the main beams run along Y).
  EXPECT_NEAR(angles[0].x, -724 + 700, 1e-3);
  EXPECT_NEAR(angles[0].y, 1520 - 10, 1e-3);
  EXPECT_DOUBLE_EQ(angles[0].angleZ, 180);
  EXPECT_NEAR(angles[1].y, -1520 + 20 - 10, 1e-3);
  EXPECT_DOUBLE_EQ(angles[1].angleZ, 360);
  EXPECT_FLOAT_EQ(angles[0].length, 1400 - 40 - 8);
  ASSERT_TRUE(ObjectTable_RollbackTransaction());
}

TEST_F(Layouts, ARunShorterThanAPostGivesNoBay) {
  post("40", "40");
  guardParts(true, true, true);
  ASSERT_TRUE(ObjectTable_BeginTransaction());
  Platform_LayGuardrailsHorizontal(0, 0, 30, 0, 270);  // main run −10, cross run 0
  const auto rows = table();
  EXPECT_EQ(ofKind(rows, "护栏立柱").size(), 2u);  // one corner post per main edge
  EXPECT_TRUE(ofKind(rows, "护栏").empty());
  EXPECT_TRUE(ofKind(rows, "封口角钢").empty());
  ASSERT_TRUE(ObjectTable_RollbackTransaction());
  // A spacing of 0 called straight gives no bay either instead of looping.
  put("编辑框_护柱间距", "0");
  ASSERT_TRUE(ObjectTable_BeginTransaction());
  Platform_LayGuardrailsHorizontal(0, 0, 3040, 1400, 270);
  EXPECT_EQ(ofKind(table(), "护栏").size(), 0u);
  ASSERT_TRUE(ObjectTable_RollbackTransaction());
}

// ---- The rack platform's run ------------------------------------------------------------------
struct Rack : Layouts {
  // The run from the first node (0, 0) of an nx × ny grid of 3000 × 2500.
  static std::vector<AccessoryRow> run(int dir, long long nx, long long ny) {
    value("组合框_主梁方向", dir);
    EXPECT_TRUE(ObjectTable_BeginTransaction());
    Platform_LayRackPlatformGuardrail(0, 0, 0, 0, 90, 1, ny, 2500, nx, 3000);
    auto rows = table();
    EXPECT_TRUE(ObjectTable_RollbackTransaction());
    return rows;
  }
};

TEST_F(Rack, CountsByDirection) {
  const struct {
    int dir;
    long long nx, ny;
    std::size_t side, end, angles;
  } cases[] = {
      {0, 3, 2, 2, 4, 2}, {1, 3, 2, 2, 4, 4}, {0, 4, 1, 0, 6, 0},
      {1, 4, 1, 0, 6, 6}, {1, 1, 3, 4, 0, 0}, {0, 1, 3, 4, 0, 4},
  };
  for (const auto& c : cases) {
    const auto rows = run(c.dir, c.nx, c.ny);
    std::size_t side = 0, end = 0;
    for (const AccessoryRow& p : ofKind(rows, "护栏")) (p.angleZ == 90 ? side : end) += 1;
    const std::string where = std::to_string(c.dir) + " " + std::to_string(c.nx) + "×" + std::to_string(c.ny);
    EXPECT_EQ(side, c.side) << where;
    EXPECT_EQ(end, c.end) << where;
    EXPECT_EQ(ofKind(rows, "封口角钢").size(), c.angles) << where;
  }
}

TEST_F(Rack, PanelsFlushWithTheOuterColumnsAndPricedByEdge) {
  // 横向: footprint 120 along X, 150 along Y; the guardrail 40 × 30.
  const auto rows = run(0, 3, 2);
  const struct {
    double x, y;
    float length;
    double angleZ;
    float weight;
  } panels[] = {
      {-60 + 20, -1250, 2500 - 150, 90, 5.53f},            // left: 0.2 × 2.35 × 1.5 × 7.85
      {6000 + 60 - 20, -1250, 2500 - 150, 90, 5.53f},      // right
      {1500, 75 - 20, 3000 - 120 - 8, 180, 6.78f},         // top, priced for 3000 − 120
      {4500, -2500 - 75 + 20, 3000 - 120 - 8, 180, 6.78f}, // bottom
  };
  for (const auto& p : panels) {
    const auto row = at(rows, "护栏", p.x, p.y);
    ASSERT_EQ(row.size(), 1u) << p.x << ", " << p.y;
    EXPECT_FLOAT_EQ(row[0].length, p.length) << p.x;
    EXPECT_DOUBLE_EQ(row[0].angleZ, p.angleZ) << p.x;
    EXPECT_FLOAT_EQ(CostList_FromText(row[0].costList).weight, p.weight) << p.x;
    EXPECT_FLOAT_EQ(row[0].width, 40);
    EXPECT_FLOAT_EQ(row[0].height, 30);
    EXPECT_DOUBLE_EQ(row[0].z, 3160 - 15 + 40);
    EXPECT_FLOAT_EQ(row[0].common, 0);
    EXPECT_EQ(row[0].quantity, 0);
    EXPECT_EQ(row[0].paramList, "护栏参数");
    EXPECT_EQ(row[0].drawingNumber, "HL-1");
  }
  // The closing angles 5 mm outside the columns' outer faces: at −60 − 10 + 25 and
  // 6060 + 10 − 25 (the angle 40 wide).
  EXPECT_EQ(at(rows, "封口角钢", -45, -1250).size(), 1u);
  EXPECT_EQ(at(rows, "封口角钢", 6045, -1250).size(), 1u);
}

}  // namespace

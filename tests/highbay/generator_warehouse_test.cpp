// A whole warehouse on a real SQLCipher file: two tiers loaded from heavy-rack
// documents, the page's calculations run as 全部计算 runs them, two units with
// reinforcing uprights, generated as 画立库 generates it.
#include <cmath>
#include <map>
#include <variant>

#include "highbay/generator_fixture.h"

namespace {

struct Warehouse : GeneratorFixture {
  AsrsGeneratorRun run;

  void SetUp() override {
    GeneratorFixture::SetUp();
    ASSERT_EQ(designWarehouse(DesignPageFixture::run.path, "23000", "2"), "");
    Asrs_ReadModelParams();
    run = Asrs_DeriveRun(AsrsModel, 0, 0);
  }
};

TEST_F(Warehouse, TwoUnitsTwoTiersWithReinforcingUprights) {
  ASSERT_TRUE(AsrsModel.reinforcedUprights);
  ASSERT_FALSE(Asrs_TierText(2, 1).empty());
  ASSERT_TRUE(Asrs_TierText(3, 1).empty());
  ASSERT_EQ(Asrs_CheckGeneration(AsrsModel, run), "");
  const std::size_t shown = scripted.ui.messages().size();
  progress.clear();
  Asrs_GenerateModel();
  EXPECT_EQ(scripted.ui.messages().size(), shown);
  // The rows of the pass over the back-tie bays, per unit from the lists of the run:
  // bays b, bracing levels k, rod segments s, plate levels p, boundaries m, side rods r.
  const std::size_t b = run.AsrsBackTieBayPositions.size(), k = run.AsrsBracingLevels.size();
  const std::size_t s = run.AsrsBackTieRodLevels.size(), p = run.AsrsBackTiePlateLevels.size();
  const std::size_t m = run.AsrsBackTieBoundaries.size(), r = run.AsrsSideRodLevels.size();
  ASSERT_GT(b * k * s * p * m * r, 0u);
  // Unit 1 writes face 前, unit 2 faces 后 and 中: three face blocks.
  EXPECT_EQ(count("背部斜拉"), 3 * b * 2 * s);
  EXPECT_EQ(count("背部横拉"), 3 * b * p);
  EXPECT_EQ(count("背拉板"), 3 * m * p);
  EXPECT_EQ(count("水平斜拉"), 2 * b * k * 4);
  EXPECT_EQ(count("水平支承连接板"), 2 * b * k * 8);
  // The outer faces: unit 1's +Y face and unit 2's −Y face at every boundary, each with
  // r ties and the upright and foot of each tier (sleeves and plates the bays write too).
  EXPECT_EQ(count("单连杆"), 2 * m * r);
  EXPECT_EQ(count("立柱"), 2 * m * 2);
  EXPECT_EQ(count("立柱脚垫"), 2 * m * 2);
  // The summary row counts every single tie and twice every middle tie.
  EXPECT_EQ(count(kAsrsTieEndPlateName), 1u);
  const std::vector<double> quantity = column(kAsrsTieEndPlateName, "数量");
  ASSERT_EQ(quantity.size(), 1u);
  EXPECT_EQ(quantity[0], static_cast<double>(count("单连杆") + 2 * count("中连杆")));
  // The progress: 5 first, each unit's back-tie values in order, 98 only in the last, 100.
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 5);
  EXPECT_EQ(progress.back(), 100);
  std::vector<int> late;
  for (int v : progress)
    if (v >= 90) late.push_back(v);
  EXPECT_EQ(late, (std::vector<int>{90, 95, 96, 97, 99, 90, 95, 96, 97, 98, 99, 100}));
  // No filter is left: the record set shows every row of the file.
  const std::size_t rows = names().size();
  EXPECT_EQ(ObjectTable_RowCount(), rows);
  // One rollback takes the whole warehouse away.
  ASSERT_TRUE(ObjectTable_RollbackTransaction());
  ObjectTable_Open();
  EXPECT_TRUE(names().empty());
}

TEST_F(Warehouse, ASecondRunKeepsOneSummaryRow) {
  Asrs_GenerateModel();
  const std::size_t first = names().size();
  Asrs_GenerateModel();
  EXPECT_EQ(count("地板"), 2u);
  EXPECT_EQ(count(kAsrsTieEndPlateName), 1u);
  // The first summary row gave way to the second.
  EXPECT_EQ(names().size(), 2 * first - 1);
}

// A refused write anywhere, also in the last phases, leaves the table as it was.
TEST_F(Warehouse, AFailedWriteLeavesTheTableAsItWas) {
  Asrs_GenerateModel();
  const std::size_t rows = names().size();
  ASSERT_TRUE(ObjectTable_RollbackTransaction());
  ObjectTable_Open();
  const std::uint64_t before = Db_TableDigest(记录集);
  for (std::size_t n : {std::size_t{1}, rows / 2, rows - 10, rows - 1, rows}) {
    SCOPED_TRACE(n);
    ObjectTable_BeginTransaction();
    generateFailingAt(static_cast<int>(n), before);
  }
}


// The lists the page's calculations leave for the run, worked out by hand from the
// tier data (span 2600, depth 1000, upright 100, tiers of 2000 on a screw of 80), the
// page's defaults and the test catalogue (every G[1] 60).
TEST_F(Warehouse, ThePageLeavesTheListsWorkedOutByHand) {
  // P = 2600 + 100 = 2700; N = (23000 − 100) \ 2700 = 8; E = 8 × 2700 + 100 = 21700.
  EXPECT_EQ(run.AsrsBayCount, 8);
  EXPECT_FLOAT_EQ(run.AsrsBuiltLength, 21700);
  // X置0: X0 = 0 − 23000 / 2. W = 2 × 1000 + 1500 = 3500, T = 2 × 3500 + 500 = 7500;
  // Yc = 7500 / 2 − (k − 0.5) × 4000: 1750 and −2250.
  EXPECT_DOUBLE_EQ(run.AsrsRackStartX, -11500);
  EXPECT_EQ(run.AsrsUnitCentreY, (std::vector<double>{1750, -2250}));
  // Back ties along the aisle (跨数 1, 并排 2, 间隔 6): m = 8 − 2 = 6 bays make one
  // stretch of 6, so ties at bays 1 and 2 and the end group at 7 and 8; 距左 = b × 2700
  // + 100 − 1350 − 50, span 2600 − 2 × 60 (内伸).
  EXPECT_EQ(run.AsrsBackTieBayPositions, (std::vector<float>{1400, 4100, 17600, 20300}));
  EXPECT_EQ(run.AsrsBackTieBaySpans, (std::vector<float>{2480, 2480, 2480, 2480}));
  // Right ends 距左 + 1350, then the left ends 距左 − 1350 not shared with a right end.
  EXPECT_EQ(run.AsrsBackTieBoundaries, (std::vector<float>{2750, 5450, 18950, 21650, 50, 16250}));
  // Sorted 50 2750 5450 16250 18950 21650: gaps 2700, 2700, 10800, 2700, 2700.
  EXPECT_EQ(run.AsrsBackTieBoundaryRoles, (std::vector<std::string>{"前", "中", "后", "前", "中", "后"}));
  // Roof 2000 + 2150 + 60 (立柱顶板 G[1]) + 10 (foot) = 4220 over tier 2's base 80 + 10 +
  // 2000 + 60; H = 4220 − 80 = 4140.
  EXPECT_EQ(texts["编辑框_顶部标高"], "4220");
  EXPECT_EQ(Asrs_TierText(2, 11), "2150");
  // Back-tie segments: n = (4140 − 300 − 600) \ 1725 = 1; plates at 80 + 300 and 380 +
  // 1725 (top down), the rod in the middle of the one segment.
  EXPECT_EQ(run.AsrsBackTiePlateLevels, (std::vector<int>{2105, 380}));
  EXPECT_EQ(run.AsrsBackTieRodLevels, (std::vector<float>{1242}));
  EXPECT_EQ(run.AsrsBackTieSegmentHeights, (std::vector<float>{1725}));
  // Side rods: v = 4140 − 32.5 − 600 = 3507.5, m = 2, t = 507 \ 75 = 6, a = 3, x = 0:
  // from the bottom 80 + 332.5, + 1725, + 1725 (the top segment's 标高 is not a level).
  EXPECT_EQ(run.AsrsSideRodLevels, (std::vector<int>{3862, 2137, 412}));
  // Beam layers 700, 700 and the rest 600 per tier from 80: layers 1 to 4 at 780, 1480,
  // 2780, 3480; 层加 2 ticks layers 2 and 4, top down.
  EXPECT_EQ(run.AsrsBracingLevels, (std::vector<float>{3480, 1480}));
  // 左架长 2000 + 50 − 200 = 1850 holds one half pitch of 1350 at each end.
  EXPECT_EQ(run.AsrsLeftEndHalfBays, 1);
  EXPECT_EQ(run.AsrsRightEndHalfBays, 1);
}

// The rows of every kind, counted by hand from the count rules of the phases for this
// warehouse: 2 units, 8 bays, single-deep beam racking, tiers 1 and 2, both sleeve
// options, reinforcing uprights, the borrowed top-tie plate unchecked; 4 back-tie bays,
// 2 bracing levels, 1 rod segment, 2 plate levels, 6 boundaries, 3 side-rod levels, one
// end-frame station at each end.
TEST_F(Warehouse, EveryKindHasTheRowsOfTheCountRules) {
  Asrs_GenerateModel();
  std::map<std::string, std::size_t> counted;
  for (const std::string& name : names()) ++counted[name];
  const std::map<std::string, std::size_t> byHand = {
      {"地板", 1},                  // once per run
      {"天轨", 2},                  // 1 per unit
      {"地轨", 2},                  // 1 per unit
      {"悬臂梁柱抓", 8},            // 4 claws per unit
      {"端头悬臂梁", 8},            // 4 end cantilevers per unit
      {"端头悬臂梁垂直支撑", 16},   // 8 braces per unit
      {"端架垂直支承板", 32},       // 4 top + 8 side + 4 angled plates per unit
      {"主架", 8},                  // bay 1: 2 sides × 2 tiers, per unit
      {"副架", 56},                 // bays 2..8: 7 × 2 sides × 2 tiers, per unit
      // Tier 1 of a side: bay 1 both uprights × 2 faces = 4, bays 2..8 2 each: (4 + 14)
      // × 2 sides × 2 units = 72; the base plates and foot sleeves also 1 per outer face
      // block: 6 boundaries × 2 blocks = 12.
      {"调节底板", 72 + 12},
      {"柱顶板", 72},
      {"顶板连接套", 72},
      {"脚垫套", 72 + 12},
      // Tier 2 the same 72, and on each outer face block 1 upright sleeve (tier 2) and 1
      // upright plate (the joint of tiers 1 and 2).
      {"立柱连接套", 72 + 12},
      {"立柱连接板", 72 + 12},
      // Per unit: bay 1 3, bays 2..8 2 each, 1 per end-frame station: (3 + 14 + 2) × 2.
      {"吊梁", 38},
      // Per unit: 2 per bay, 2 per station: (16 + 4) × 2.
      {"吊梁连接板", 40},
      // Per unit: 2 per back-tie point in bay 1 (6 boundaries + 4 bays), 2 per station,
      // 8 on the end frames without the borrowed plate: (20 + 4 + 8) × 2.
      {"顶拉连接板", 64},
      // Per unit: 2 per station, 4 end-frame braces, 4 per back-tie bay: (4 + 4 + 16) × 2.
      {"水平顶拉", 48},
      // Unit 2 only (single-deep): 9 upright lines × 2 plate levels.
      {"中连杆", 18},
      // Per unit: 4 bays × 2 levels × 4 diagonals, and × 8 plates.
      {"水平斜拉", 64},
      {"水平支承连接板", 128},
      // Three face blocks (unit 1 前; unit 2 后 and 中), each per back-tie bay 2 × 1
      // segment diagonals and 2 cross ties; per boundary 2 plates.
      {"背部斜拉", 3 * 4 * 2},
      {"背部横拉", 3 * 4 * 2},
      {"背拉板", 3 * 6 * 2},
      // Two outer face blocks × 6 boundaries: 3 side-rod ties; an upright and a foot per
      // tier.
      {"单连杆", 2 * 6 * 3},
      {"立柱", 2 * 6 * 2},
      {"立柱脚垫", 2 * 6 * 2},
      {kAsrsTieEndPlateName, 1},  // the one summary row
  };
  EXPECT_EQ(counted, byHand);
}

// One expected column of a row: a number (within 1e-3), a text or a flag.
struct Column {
  const char* name;
  std::variant<double, const char*, bool> value;
};
// Row k (0-based, in table order) of that kind holds the columns.
void expectRow(const std::string& kind, std::size_t k, std::initializer_list<Column> columns) {
  SCOPED_TRACE(kind + " #" + std::to_string(k));
  ObjectTable_Open();
  std::size_t seen = 0;
  for (; !ObjectTable_AtEnd(); ObjectTable_Next())
    if (ObjectTable_GetText("物体名称") == kind && seen++ == k) break;
  ASSERT_FALSE(ObjectTable_AtEnd());
  for (const Column& c : columns) {
    SCOPED_TRACE(c.name);
    if (const double* d = std::get_if<double>(&c.value)) EXPECT_NEAR(ObjectTable_GetDouble(c.name), *d, 1e-3);
    if (const char* const* t = std::get_if<const char*>(&c.value)) EXPECT_EQ(ObjectTable_GetText(c.name), *t);
    if (const bool* b = std::get_if<bool>(&c.value)) EXPECT_EQ(ObjectTable_GetBool(c.name), *b);
  }
}

double degrees(double y, double x) { return std::round(std::atan(y / x) * 180 / 3.1415926535 * 10) / 10; }

// Rows of the test's choosing, field by field. X0 −11500; Yc 1750 and −2250; A 1500, D
// 1000; the back face Yf of unit 1 1750 + 750 + 1000 = 3500, Yb of unit 2 −4000 and Yf
// of unit 2 −500; 边立柱外伸 v 200, 背背间距 500. Every catalogue item: G 100/60/40/200/
// 150/8/0/1.5/2.5, S 20/7/4/9/11, colour 255, drawing number "T" + item.
TEST_F(Warehouse, ChosenRowsHoldTheirFields) {
  Asrs_GenerateModel();
  // The floor at the zeroed insertion point: 23000 + 1000 + 2000 + 2000 long, 7500 +
  // 1000 wide.
  expectRow("地板", 0, {{"物体坐标X", 0.0}, {"物体坐标Y", 0.0}, {"物体长度", 28000.0}, {"物体宽度", 8500.0},
                        {"物体高度", 0.0}, {"群组", "地板A"}, {"面域", true}, {"框线", false}});
  // Unit 1, bay 1 (Xb = −11500 + 1400), face 前, the rod segment's first sense: run 2480,
  // rise 1725 − 2 × 80 (孔距中), ends 2 × S[1]; Y = Yf + v + G[1]/2 + 5; the shape text
  // S[0] "20" is none of the four, so X角度 0.
  expectRow("背部斜拉", 0,
            {{"物体坐标X", -10100.0}, {"物体坐标Y", 3500.0 + 200 + 30 + 5}, {"物体坐标Z", 1242.0},
             {"物体长度", static_cast<float>(std::hypot(2480.0, 1565.0) + 14)}, {"物体宽度", 100.0},
             {"物体高度", 60.0}, {"X角度", 0.0}, {"Y角度", degrees(1565, 2480)}, {"隐藏", false},
             {"公用", 3.0}, {"图号", "T2"}, {"物体颜色R", 1.0}, {"物体颜色G", 0.0}});
  // Unit 1 writes 4 bays × 2 cross ties; unit 2's bay 1 face 后 2, then face 中: its first
  // level at Yf + 500/2 + 30 + 8, 2480 + 2 × 7 long, hidden on 中.
  expectRow("背部横拉", 10,
            {{"物体坐标X", -10100.0}, {"物体坐标Y", -500.0 + 250 + 30 + 8}, {"物体坐标Z", 2105.0},
             {"物体长度", 2494.0}, {"Y角度", 2.5}, {"X角度", 0.0}, {"隐藏", true}});
  // Unit 1, sorted boundary 2 (2750, role 中: the double plate, item 10), level 2105, at
  // Yf + v; dX 0 for 中.
  expectRow("背拉板", 2,
            {{"物体坐标X", -11500.0 + 2750}, {"物体坐标Y", 3700.0}, {"物体坐标Z", 2105.0}, {"物体长度", 40.0},
             {"物体宽度", 100.0}, {"隐藏", false}, {"图号", "T10"}});
  // Unit 1 wrote 12; unit 2's boundary 50 (role 前: the single plate, item 9) on face 后,
  // level 380, at Yb − v; dX (G[0] − U)/2 = 0.
  expectRow("背拉板", 13,
            {{"物体坐标X", -11450.0}, {"物体坐标Y", -4200.0}, {"物体坐标Z", 380.0}, {"图号", "T9"}});
  // The first single tie of unit 1: boundary 2750 first in list order, side-rod level 1;
  // N = 160 − 60 (连接杆端板 G[1]); Y = Yf + N/2.
  expectRow("单连杆", 0,
            {{"物体坐标X", -8750.0}, {"物体坐标Y", 3550.0}, {"物体坐标Z", 3862.0}, {"物体长度", 100.0},
             {"Z角度", 90.0}, {"隐藏", false}, {"公用", 3.0}, {"图号", "T4"}});
  // Unit 1 wrote 6 × 3; unit 2's first, mirrored: Yb − N/2.
  expectRow("单连杆", 18, {{"物体坐标X", -8750.0}, {"物体坐标Y", -4050.0}, {"物体坐标Z", 3862.0}, {"隐藏", false}});
  // Unit 1 wrote 6 × 2 uprights; unit 2's tier 2 at boundary 2750: Z = its base 2150, H
  // = 2000, side 0: Yb − v + G[1]/2, Z角度 0.
  expectRow("立柱", 13,
            {{"物体坐标X", -8750.0}, {"物体坐标Y", -4170.0}, {"物体坐标Z", 2150.0}, {"物体长度", 100.0},
             {"物体宽度", 60.0}, {"物体高度", 2000.0}, {"Z角度", 0.0}, {"公用", 2.0}, {"图号", "T5"}});
  // Unit 1's first foot, tier 1, from the foot list 400/300/10/0.1/0.2/0.3/90/..: Yf + v
  // − 300/2 + 90.
  expectRow("立柱脚垫", 0,
            {{"物体坐标X", -8750.0}, {"物体坐标Y", 3640.0}, {"物体坐标Z", 80.0}, {"物体长度", 400.0},
             {"物体宽度", 300.0}, {"物体高度", 10.0}, {"物体颜色", 1.0}, {"物体颜色R", 0.1}, {"物体颜色B", 0.3},
             {"公用", 90.0}, {"绘图名称二维", "1v2v3v4v5v6v7v8v9"}, {"图号", "JD-1"}});
  // Unit 1, bay 1, level 1 (3480, drop 50): the +Y row's first diagonal on its centre
  // line Yc + 750 + 500; spans 2600 − 2 × 4 and 1000 − 2 × 9, ends 2 × 11; Z 3430 +
  // 30 + 8.
  expectRow("水平斜拉", 0,
            {{"物体坐标X", -10100.0}, {"物体坐标Y", 3000.0}, {"物体坐标Z", 3468.0},
             {"物体长度", static_cast<float>(std::hypot(2592.0, 982.0) + 22)}, {"Z角度", degrees(982, 2592)},
             {"X角度", 0.0}, {"隐藏", false}, {"图号", "T6"}});
  // The same row's crossing diagonal at level 2 (1480 − 50), hidden, mirrored: Z 1430 −
  // 30 − 8, X角度 180.
  expectRow("水平斜拉", 5,
            {{"物体坐标Y", 3000.0}, {"物体坐标Z", 1392.0}, {"Z角度", -degrees(982, 2592)}, {"X角度", 180.0},
             {"隐藏", true}});
  // Unit 1: 4 station ties and 4 end-frame braces, then bay 1's second top tie: Xb − Q
  // with Q = 4 + 1242/2 + 100/2 (run (2700 − 200 − 16)/2); across 1500 − 18; at the roof
  // 4220 + 120 (吊梁 and 立柱顶板 heights) − 60 (顶拉连接板 height), turned over.
  expectRow("水平顶拉", 9,
            {{"物体坐标X", -10100.0 - 675}, {"物体坐标Y", 1750.0}, {"物体坐标Z", 4280.0},
             {"物体长度", static_cast<float>(std::hypot(1242.0, 1482.0) + 22)}, {"Z角度", -degrees(1482, 1242)},
             {"X角度", 180.0}, {"Y角度", 0.0}, {"图号", "T1"}});
  // Unit 2, bay 1, first level: the back-gap tie at upright 1 (−11500 + 50 + 2700) from
  // Yc + 1750 out across 500 − 2 × 60.
  expectRow("中连杆", 0,
            {{"物体坐标X", -8750.0}, {"物体坐标Y", -500.0 + 190}, {"物体坐标Z", 2105.0}, {"物体长度", 380.0},
             {"Z角度", 90.0}, {"隐藏", false}, {"图号", "T3"}});
  expectRow("中连杆", 2, {{"物体坐标X", -8750.0}, {"物体坐标Z", 380.0}, {"隐藏", true}});
  // The summary 5000 left of X0: 36 single ties + 2 × 18 middle ties.
  expectRow(kAsrsTieEndPlateName, 0,
            {{"物体坐标X", -16500.0}, {"物体坐标Y", 0.0}, {"物体坐标Z", 0.0}, {"数量", 72.0}, {"物体长度", 40.0},
             {"公用", 3.0}, {"图号", "T8"}});
}

}  // namespace

namespace {

// The work bound before the first row: the estimate is never below the rows a run
// writes, and not so far above them that a warehouse the bound should take is refused.
TEST_F(Warehouse, TheRowEstimateBoundsTheRowsWritten) {
  const struct {
    const char* what;
    std::function<void(Warehouse&)> set;
  } cases[] = {
      {"single-deep beams with reinforcing uprights", [](Warehouse&) {}},
      {"without reinforcing uprights",
       [](Warehouse& w) { w.select("单选框_无加强立柱", {"单选框_有加强立柱"}); }},
      {"double-deep", [](Warehouse& w) { w.doubleDeep(); }},
      {"three units", [](Warehouse& w) { w.texts["编辑框_单元数量"] = "3"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.set(*this);
    Asrs_ReadModelParams();
    const double estimate = Asrs_EstimateWork(AsrsModel, Asrs_DeriveRun(AsrsModel, 0, 0)).rows;
    Asrs_GenerateModel();
    const double written = static_cast<double>(names().size());
    ASSERT_GT(written, 100);
    EXPECT_GE(estimate, written);
    EXPECT_LE(estimate, 3 * written);
  }
}

}  // namespace

namespace {

// The largest warehouse the benchmark builds, 11 units of 200 bays, passes every check
// before the first row, the work bound included.
TEST_F(GeneratorFixture, TheBenchmarksWarehouseIsAccepted) {
  ASSERT_EQ(designWarehouse(DesignPageFixture::run.path, "540100", "11"), "");
  Asrs_ReadModelParams();
  EXPECT_EQ(Asrs_CheckNumberBoxes(AsrsModel), "");
  EXPECT_EQ(AsrsPart_CheckEndBracing(), "");
  const AsrsGeneratorRun run = Asrs_DeriveRun(AsrsModel, 0, 0);
  EXPECT_EQ(run.AsrsBayCount, 200);
  EXPECT_EQ(Asrs_CheckGeneration(AsrsModel, run), "");
}

}  // namespace

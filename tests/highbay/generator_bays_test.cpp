// The bay step of the generator on its own, on a real object database behind the
// faked page: the frames, plates, sleeves and hangers of a later bay and of bay 1, the
// corbel levels of a corbel rack, the goods flags and the progress marks.
#include "highbay/generator_fixture.h"

namespace {

struct BayStep : GeneratorFixture {
  AsrsGeneratorRun run;

  // Tiers 2 and 3 of the same span standing at 2000 and 4000.
  void threeTiers() {
    Grid& g = grid(kAsrsTierGridName);
    Grid_SetText(g, 1, 11, "100");
    for (int t : {2, 3}) {
      Grid_SetText(g, t, 1, "2700");
      Grid_SetText(g, t, 11, t == 2 ? "2000" : "4000");
    }
  }
  void noSleeves() {
    select("单选框_无顶板连接套", {"单选框_有顶板连接套"});
    select("单选框_无脚垫套", {"单选框_有脚垫套"});
  }
  void rackType(const char* radio) {
    select(radio, {});
    for (const char* other : {"单选框_横梁式单深", "单选框_横梁式双深", "单选框_牛腿式单深", "单选框_牛腿式双深"})
      if (std::string(other) != radio) values[other] = 0;
    texts["编辑框_深度间距"] = "300";
  }
  void corbelStyle(const char* radio) {
    select(radio, {});
    for (const char* other : {"单选框_抓腿轨", "单选框_一体抓轨", "单选框_仅轨"})
      if (std::string(other) != radio) values[other] = 0;
  }
  // The corbel grid: the header, row 1 and then the levels, 抓 / 腿 / 轨 / 货物高.
  void corbelRows(int rows) {
    Grid& g = grid(kAsrsCorbelGridName);
    Grid_SetRowCount(g, rows);
    for (int row = 1; row < rows; ++row)
      for (int c = 2; c <= 5; ++c) Grid_SetText(g, row, c, std::to_string(1000 * row + c));
  }
  // The page read as a generation reads it, and the bay step of one bay of one unit.
  void readRun() {
    Asrs_ReadModelParams();
    run = Asrs_DeriveRun(AsrsModel, 0, 0);
  }
  std::vector<std::string> step(int bay, int unit = 1) {
    run.AsrsUnitIndex = unit;
    run.AsrsBayIndex = bay;
    progress.clear();
    Asrs_AddBayStep(run);
    EXPECT_FALSE(run.failed);
    return names();
  }
};

using Names = std::vector<std::string>;
void Append(Names& to, const Names& what, int times = 1) {
  for (int k = 0; k < times; ++k) to.insert(to.end(), what.begin(), what.end());
}
Names Repeat(const char* name, int n) { return Names(static_cast<std::size_t>(n), name); }
const Names kHangers = {"吊梁", "吊梁", "吊梁连接板", "吊梁连接板"};

// Tier 1 of a row at n uprights with both sleeves, and an upper tier.
Names Tier1(const char* frame, int n, bool sleeves = true) {
  Names v = {frame};
  Append(v, Repeat("调节底板", 2 * n));
  Append(v, Repeat("柱顶板", 2 * n));
  if (sleeves) {
    Append(v, Repeat("顶板连接套", 2 * n));
    Append(v, Repeat("脚垫套", 2 * n));
  }
  return v;
}
Names UpperTier(const char* frame, int n) {
  Names v = {frame};
  Append(v, Repeat("立柱连接套", 2 * n));
  Append(v, Repeat("立柱连接板", 2 * n));
  return v;
}

TEST_F(BayStep, ALaterBayOfThreeTiersSingleAndDoubleDeep) {
  for (int rows : {1, 2}) {
    SCOPED_TRACE(rows);
    TearDown();
    SetUp();
    threeTiers();
    if (rows == 2) rackType("单选框_横梁式双深");
    readRun();
    Names side;
    Append(side, Tier1("副架", 1), rows);
    Append(side, UpperTier("副架", 1), 2 * rows);
    Names expected = side;
    Append(expected, kHangers);
    Append(expected, side);
    const Names all = step(2);
    EXPECT_EQ(all.size(), rows == 1 ? 42u : 80u);
    EXPECT_EQ(all, expected);
    EXPECT_EQ(progress, (std::vector<int>{40, 45, 50, 55, 60, 65}));
    // Tier 1 shown, tiers 2 and 3 hidden, on both sides.
    std::vector<double> hidden;
    for (int s = 0; s < 2; ++s)
      for (int t = 0; t < 3; ++t)
        for (int r = 0; r < rows; ++r) hidden.push_back(t == 0 ? 0 : 1);
    EXPECT_EQ(column("副架", "隐藏"), hidden);
  }
}

TEST_F(BayStep, OnlyTier1WithoutSleeves) {
  noSleeves();
  readRun();
  Names expected = Tier1("副架", 1, false);
  Append(expected, kHangers);
  Append(expected, Tier1("副架", 1, false));
  EXPECT_EQ(step(2), expected);
  EXPECT_EQ(progress, (std::vector<int>{40, 45, 55, 60}));
}

TEST_F(BayStep, NoTierGivesTheHangersOnly) {
  Grid_SetText(grid(kAsrsTierGridName), 1, 1, "");
  readRun();
  EXPECT_EQ(step(2), kHangers);
  EXPECT_EQ(progress, (std::vector<int>{40}));
}

TEST_F(BayStep, TheFacesOfTheRows) {
  rackType("单选框_横梁式双深");
  noSleeves();
  readRun();
  step(2);
  // A = 1500, D = 1000, G = 300. The plates of the upper rows, outer face
  // first, lie above those of the inner face; on the lower side below them.
  const std::vector<double> y = column("调节底板", "物体坐标Y");
  ASSERT_EQ(y.size(), 8u);
  for (std::size_t k = 0; k < 8; k += 2) EXPECT_EQ(y[k] > y[k + 1], k < 4) << k;
  const double yc = run.centreY();
  EXPECT_EQ(column("副架", "物体坐标Y"), (std::vector<double>{yc + 1250, yc + 2550, yc - 1250, yc - 2550}));
}

TEST_F(BayStep, GoodsFlags) {
  values["单选框_有展示行"] = 1;
  texts["编辑框_展示单元位置"] = "2";
  select("单选框_展示行下", {"单选框_展示行上"});
  texts["编辑框_单元数量"] = "2";
  const struct {
    const char* type;
    int unit;
    std::vector<std::string> flags;  // upper side, lower side
  } cases[] = {
      {"单选框_横梁式单深", 2, {"否", "是"}},
      {"单选框_横梁式单深", 1, {"否", "否"}},
      {"单选框_牛腿式单深", 2, {"是", "是"}},
      {"单选框_牛腿式单深", 1, {"是", "是"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " unit " + std::to_string(c.unit));
    ObjectTable_RollbackTransaction();
    ObjectTable_BeginTransaction();
    rackType(c.type);
    readRun();
    step(2, c.unit);
    EXPECT_EQ(textColumn("副架", "货物"), c.flags);
  }
  // "2.0" is not the text "2".
  texts["编辑框_展示单元位置"] = "2.0";
  ObjectTable_RollbackTransaction();
  ObjectTable_BeginTransaction();
  rackType("单选框_横梁式单深");
  readRun();
  step(2, 2);
  EXPECT_EQ(textColumn("副架", "货物"), (std::vector<std::string>{"否", "否"}));
}

// ---- Corbel levels of a later bay ----------------------------------------------------------------

TEST_F(BayStep, CorbelLevelsPerStyleAndGrid) {
  const struct {
    const char* type;
    const char* style;
    int gridRows;
    std::size_t claws, welded, integral, beams;
  } cases[] = {
      // 3 levels in the near rows of both sides: per row and level 2 + 4 + 2.
      {"单选框_牛腿式单深", "单选框_抓腿轨", 5, 2 * 3 * 2, 2 * 3 * 4, 0, 2 * 3 * 2},
      {"单选框_牛腿式单深", "单选框_一体抓轨", 5, 0, 0, 2 * 3 * 2, 2 * 3 * 2},
      {"单选框_牛腿式单深", "单选框_仅轨", 5, 0, 0, 0, 2 * 3 * 2},
      {"单选框_牛腿式单深", "单选框_抓腿轨", 2, 0, 0, 0, 0},
      // Far rows too.
      {"单选框_牛腿式双深", "单选框_抓腿轨", 3, 4 * 2, 4 * 4, 0, 4 * 2},
      // A double-deep corbel rack's far rows only with 牛腿式双深; beam racks none.
      {"单选框_横梁式双深", "单选框_抓腿轨", 5, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + c.style + std::to_string(c.gridRows));
    ObjectTable_RollbackTransaction();
    ObjectTable_BeginTransaction();
    rackType(c.type);
    corbelStyle(c.style);
    corbelRows(c.gridRows);
    readRun();
    step(2);
    EXPECT_EQ(count("牛腿抓"), c.claws);
    EXPECT_EQ(count("焊接牛腿"), c.welded);
    EXPECT_EQ(count("一体双牛腿"), c.integral);
    EXPECT_EQ(count("一体单牛腿"), 0u);
    EXPECT_EQ(count("牛腿梁"), c.beams);
  }
}

TEST_F(BayStep, TheOrderOfALevelAndItsBeams) {
  rackType("单选框_牛腿式单深");
  corbelStyle("单选框_抓腿轨");
  noSleeves();
  corbelRows(3);  // one level, row 2
  readRun();
  Names row = Tier1("副架", 1, false);
  Append(row, {"牛腿抓", "牛腿抓", "焊接牛腿", "焊接牛腿", "焊接牛腿", "焊接牛腿", "牛腿梁", "牛腿梁"});
  Names expected = row;
  Append(expected, kHangers);
  Append(expected, row);
  EXPECT_EQ(step(2), expected);
  // Bay 2 places the corbels of upright 1 (corners 1 and 2 right of it, 4 and 3 left of it)
  // and its beams from X0 + U + P to X0 + 2P; Z from the level's columns 3 and 4.
  EXPECT_EQ(column("焊接牛腿", "连接编号"), (std::vector<double>{1, 2, 4, 3, 1, 2, 4, 3}));
  EXPECT_EQ(column("牛腿梁", "物体坐标Z"), std::vector<double>(4, 2004));
  EXPECT_EQ(column("牛腿梁", "Z角度"), (std::vector<double>{90, 270, 90, 270}));
  EXPECT_EQ(column("牛腿梁", "连接编号"), (std::vector<double>{1, 2, 1, 2}));
}

TEST_F(BayStep, TheBeamsCarryTheGoodsAndTheLevelsCorbelLength) {
  setRackData("2500", "100");
  texts["编辑框_柱货间隙"] = "75";
  texts["编辑框_前后调整"] = "0";
  rackType("单选框_牛腿式单深");
  const struct {
    const char* style;
    double corbelLength;  // 筋编号 of the beams: welded G[2] 40, integral S[2] 4, rails only 0
  } cases[] = {{"单选框_抓腿轨", 40}, {"单选框_一体抓轨", 4}, {"单选框_仅轨", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    ObjectTable_RollbackTransaction();
    ObjectTable_BeginTransaction();
    corbelStyle(c.style);
    corbelRows(4);
    readRun();
    step(2);
    // Already the first level's beams carry their own level's corbel.
    EXPECT_EQ(column("牛腿梁", "筋编号"), std::vector<double>(8, c.corbelLength));
    EXPECT_FLOAT_EQ(run.AsrsCorbelOffset, static_cast<float>(c.corbelLength));
    for (const std::string& params : textColumn("牛腿梁", "三维文件名"))
      EXPECT_NE(params.find("\\2350\\1000\\"), std::string::npos) << params;
  }
}

// ---- Bay 1 ---------------------------------------------------------------------------------------

TEST_F(BayStep, FirstBayOfThreeTiersSingleAndDoubleDeep) {
  for (int rows : {1, 2}) {
    SCOPED_TRACE(rows);
    TearDown();
    SetUp();
    threeTiers();
    noSleeves();
    if (rows == 2) rackType("单选框_横梁式双深");
    readRun();
    run.AsrsBackTiePoints.clear();
    Names side;
    Append(side, Tier1("主架", 2, false), rows);
    Append(side, UpperTier("主架", 2), 2 * rows);
    Names expected = side;
    Append(expected, {"吊梁", "吊梁", "吊梁", "吊梁连接板", "吊梁连接板"});
    Append(expected, side);
    const Names all = step(1);
    if (rows == 1) EXPECT_EQ(all.size(), 59u);
    EXPECT_EQ(all, expected);
    EXPECT_EQ(progress, rows == 1 ? (std::vector<int>{20, 25, 35}) : (std::vector<int>{20, 25, 30, 35}));
    // Tier 3 shows on the upper side, not on the lower; tier 2 nowhere.
    std::vector<double> hidden;
    for (int s = 0; s < 2; ++s)
      for (int t = 0; t < 3; ++t)
        for (int r = 0; r < rows; ++r) hidden.push_back(t == 1 || (t == 2 && s == 1) ? 1 : 0);
    EXPECT_EQ(column("主架", "隐藏"), hidden);
    // Both uprights, outer face then inner face at each: X0 = −11500, U = 100, P = 2800.
    const std::vector<double> x = column("调节底板", "物体坐标X");
    ASSERT_GE(x.size(), 4u);
    EXPECT_EQ(std::vector<double>(x.begin(), x.begin() + 4),
              (std::vector<double>{-11450, -11450, -11450 + 2800, -11450 + 2800}));
    EXPECT_EQ(run.AsrsTopPlateHeightText, "60");
    EXPECT_EQ(run.AsrsHangerBeamHeightText, "60");
  }
}

TEST_F(BayStep, FirstBayWithoutTier1) {
  threeTiers();
  readRun();
  const std::vector<float> points = run.AsrsBackTiePoints;
  Grid_SetText(grid(kAsrsTierGridName), 1, 1, "");
  readRun();
  // The back-tie points of the filled tier row, for the same plate positions.
  run.AsrsBackTiePoints = points;
  step(1);
  EXPECT_EQ(count("主架"), 4u);
  EXPECT_EQ(count("调节底板"), 0u);
  EXPECT_EQ(count("吊梁"), 3u);
  EXPECT_EQ(count("顶拉连接板"), 2 * points.size());
  EXPECT_EQ(progress, (std::vector<int>{25, 35}));
  // The plates sit on the hanger beam's height alone.
  EXPECT_EQ(run.AsrsTopPlateHeightText, "");
  const std::vector<double> without = column("顶拉连接板", "物体坐标Z");
  ObjectTable_RollbackTransaction();
  ObjectTable_BeginTransaction();
  Grid_SetText(grid(kAsrsTierGridName), 1, 1, "2700");
  readRun();
  run.AsrsBackTiePoints = points;
  step(1);
  const std::vector<double> with = column("顶拉连接板", "物体坐标Z");
  ASSERT_EQ(with.size(), without.size());
  for (std::size_t k = 0; k < with.size(); ++k) EXPECT_EQ(with[k] - without[k], 60) << k;
}

TEST_F(BayStep, TopTiePlatesFollowTheListOrder) {
  readRun();
  run.AsrsBackTiePoints = {5000, 1000, 3000};
  step(1);
  const double x0 = run.AsrsRackStartX;
  EXPECT_EQ(column("顶拉连接板", "物体坐标X"),
            (std::vector<double>{x0 + 5000, x0 + 5000, x0 + 1000, x0 + 1000, x0 + 3000, x0 + 3000}));
  const std::vector<double> y = column("顶拉连接板", "物体坐标Y");
  for (std::size_t k = 0; k < y.size(); k += 2) EXPECT_GT(y[k], y[k + 1]) << k;
  // Later bays write none.
  ObjectTable_RollbackTransaction();
  ObjectTable_BeginTransaction();
  step(2);
  EXPECT_EQ(count("顶拉连接板"), 0u);
}

TEST_F(BayStep, FirstBayIntegralCorbels) {
  rackType("单选框_牛腿式单深");
  corbelStyle("单选框_一体抓轨");
  corbelRows(4);  // two levels
  for (int bays : {3, 1}) {
    SCOPED_TRACE(bays);
    ObjectTable_RollbackTransaction();
    ObjectTable_BeginTransaction();
    this->bays(bays);
    readRun();
    step(1);
    EXPECT_EQ(count("一体单牛腿"), 2u * 2 * 4);
    EXPECT_EQ(count("一体双牛腿"), 0u);
    EXPECT_EQ(count("牛腿梁"), 2u * 2 * 2);
    const std::vector<double> codes = column("一体单牛腿", "公用");
    EXPECT_EQ(std::vector<double>(codes.begin(), codes.begin() + 4), (std::vector<double>{1, 2, 3, 4}));
    // Codes 1 and 2 at upright 0, 3 and 4 at the last upright: upright n.
    const std::vector<double> x = column("一体单牛腿", "物体坐标X");
    EXPECT_DOUBLE_EQ(x[2] - x[1], bays * 2800.0);
    EXPECT_DOUBLE_EQ(x[3] - x[0], bays * 2800.0);
  }
}

TEST_F(BayStep, FirstBayWeldedCorbelsAndTheLowerNearRowsSecondBeam) {
  rackType("单选框_牛腿式单深");
  corbelStyle("单选框_抓腿轨");
  noSleeves();
  corbelRows(3);
  Names row = Tier1("主架", 2, false);
  Append(row, Repeat("牛腿抓", 4));
  Append(row, Repeat("焊接牛腿", 4));
  Append(row, Repeat("牛腿梁", 2));
  std::vector<double> corners[3];
  for (int bays : {1, 2}) {
    SCOPED_TRACE(bays);
    ObjectTable_RollbackTransaction();
    ObjectTable_BeginTransaction();
    this->bays(bays);
    readRun();
    run.AsrsBackTiePoints.clear();
    run.AsrsRackStartX = 0;  // the same X0 for both runs
    Names expected = row;
    Append(expected, {"吊梁", "吊梁", "吊梁", "吊梁连接板", "吊梁连接板"});
    Append(expected, row);
    EXPECT_EQ(step(1), expected);
    EXPECT_EQ(column("焊接牛腿", "连接编号"), (std::vector<double>{1, 2, 4, 3, 1, 2, 4, 3}));
    corners[bays] = column("焊接牛腿", "物体坐标X");
    EXPECT_EQ(column("牛腿梁", "连接编号"), (std::vector<double>{1, 2, 1, 3}));
    EXPECT_EQ(column("牛腿梁", "公用"), (std::vector<double>{1, 2, 1, 3}));
    // From X0 + U and from X0 + P, each moved into the span by the same amount.
    const std::vector<double> beams = column("牛腿梁", "物体坐标X");
    ASSERT_EQ(beams.size(), 4u);
    EXPECT_DOUBLE_EQ(beams[0] + beams[1], 100 + 2800);
    EXPECT_DOUBLE_EQ(beams[2] + beams[3], 100 + 2800);
  }
  // Corners 1 and 2 at the right face of upright 0 in both runs; corners 4 and 3 at the
  // left face of the last upright, one pitch further with the second bay.
  ASSERT_EQ(corners[1].size(), 8u);
  ASSERT_EQ(corners[2].size(), 8u);
  for (std::size_t k = 0; k < 8; ++k)
    EXPECT_DOUBLE_EQ(corners[2][k] - corners[1][k], k % 4 < 2 ? 0 : 2800) << k;
  // In a later bay the lower near row's second beam records 2.
  ObjectTable_RollbackTransaction();
  ObjectTable_BeginTransaction();
  step(2);
  EXPECT_EQ(column("牛腿梁", "连接编号"), (std::vector<double>{1, 2, 1, 2}));
}

// ---- Through the whole generation -------------------------------------------------------------------

TEST_F(BayStep, TheGenerationRunsTheStepBeforeEachBaysMiddleTies) {
  bays(2);
  doubleDeep();
  texts["编辑框_深度间距"] = "300";
  Asrs_GenerateModel();
  const Names all = names();
  const auto at = [&](const char* name) {
    return static_cast<std::size_t>(std::find(all.begin(), all.end(), name) - all.begin());
  };
  EXPECT_LT(at("主架"), at("中连杆"));
  EXPECT_EQ(count("主架"), 4u);
  EXPECT_EQ(count("副架"), 4u);
  // Bay 1's main frames come right after the unit's 34 starting rows.
  EXPECT_EQ(at("主架"), 35u);
}

TEST_F(BayStep, AFailedWriteInTheBaysTakesTheWholeStepBack) {
  bays(2);
  rackType("单选框_牛腿式单深");
  corbelStyle("单选框_抓腿轨");
  corbelRows(3);
  ObjectTable_Open();
  const std::uint64_t before = Db_TableDigest(记录集);
  // A write is a row: bay 1 holds rows 36 to 100 (its upper side, its top-tie plates
  // at 68 to 73, its last corbel beam), bay 2 rows 101 to 138.
  for (int n : {40, 70, 100, 130}) {
    SCOPED_TRACE(n);
    generateFailingAt(n, before);
    ObjectTable_BeginTransaction();
  }
  // Whole, the rows stand in ascending IDs, bay by bay.
  Asrs_GenerateModel();
  EXPECT_EQ(count("焊接牛腿"), 2u * (4 + 4));
  const Names all = names();
  ASSERT_GT(all.size(), 138u);
  EXPECT_EQ(all[100], "副架");  // row 101, the first of bay 2
  EXPECT_EQ(all[137], "牛腿梁");  // row 138, the last of bay 2
  std::int64_t last = 0;
  for (ObjectTable_Open(); !ObjectTable_AtEnd(); ObjectTable_Next()) {
    EXPECT_GT(ObjectTable_CurrentId(), last);
    last = ObjectTable_CurrentId();
  }
}

}  // namespace

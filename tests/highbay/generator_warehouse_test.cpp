// A whole warehouse on a real SQLCipher file: two tiers loaded from heavy-rack
// documents, the page's calculations run as 全部计算 runs them, two units with
// reinforcing uprights, generated as 画立库 generates it.
#include "highbay/generator_fixture.h"

namespace {

struct Warehouse : GeneratorFixture {
  AsrsGeneratorRun run;

  void SetUp() override {
    GeneratorFixture::SetUp();
    Grid_ClearCells(grid(kAsrsTierGridName));
    Grid_SetRowCount(grid(kAsrsBracingGridName), 1);
    Grid_SetColumnCount(grid(kAsrsBayGridName), 1);
    Grid_ClearCells(grid(kAsrsBayGridName));
    texts["编辑框_螺杆高度"] = "80";
    for (int tier = 1; tier <= 2; ++tier) {
      pick(Design_HeavyRack("2000"), "层" + std::to_string(tier) + ".HV");
      Asrs_AddTier(tier);
    }
    texts["编辑框_单元数量"] = "2";
    texts["编辑框_背背间距"] = "500";
    Asrs_CalculateAll();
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

}  // namespace

// The field-change rules of the stairs window: which changes rerun the calculation,
// which keep a part weight, the nested run of a scale below 1, and keystrokes.
#include "stairs_fixture.h"

namespace {

using StairsFieldEvents = StairsFixture;

TEST_F(StairsFieldEvents, EveryInputOfTheCalculationRerunsIt) {
  const char* const inputs[] = {"编辑框_楼梯长度", "编辑框_楼梯宽度", "编辑框_楼梯高度", "编辑框_绘图倍数",
                                "编辑框_楼板交叠", "编辑框_底板外距", "编辑框_梯梁高度", "编辑框_踏板高",
                                "编辑框_踏步高",   "编辑框_踏步宽",   "编辑框_距边",     "编辑框_护栏高度",
                                "编辑框_护柱间距", "编辑框_梯梁宽度"};
  for (const char* control : inputs) {
    runs = 0;
    Stairs_OnFieldChanged(control);
    EXPECT_EQ(runs, 1) << control;
  }
  // No rule: these act at the next calculation.
  for (const char* control : {"编辑框_踏板宽", "编辑框_钢材单价", "编辑框_利率", "编辑框_与踏步宽差", "编辑框_楼梯说明"}) {
    runs = 0;
    Settings_Write(11, 51, "");
    Stairs_OnFieldChanged(control);
    EXPECT_EQ(runs, 0) << control;
    EXPECT_EQ(Settings_Read(11, 51), "") << control;
  }
}

TEST_F(StairsFieldEvents, EachSheetFieldKeepsItsPartWeight) {
  const struct {
    const char* weight;
    const char* length;
    const char* width;
    const char* thickness;
  } parts[] = {
      {"编辑框_梯梁重量", "编辑框_展开长", "编辑框_展开宽", "编辑框_料厚"},
      {"编辑框_踏板单重", "编辑框_楼板展开长", "编辑框_楼板展开宽", "编辑框_楼板料厚"},
      {"编辑框_踏板连接重量", "编辑框_踏板连接展开长", "编辑框_踏板连接展开宽", "编辑框_踏板连接料厚"},
      {"编辑框_护栏重量", "编辑框_护栏展开长", "编辑框_护栏展开宽", "编辑框_护栏料厚"},
      {"编辑框_挂卡单重", "编辑框_挂卡展开长", "编辑框_挂卡展开宽", "编辑框_挂卡料厚"},
  };
  for (const auto& p : parts) {
    SCOPED_TRACE(p.weight);
    texts[p.length] = "1000";
    texts[p.width] = "500";
    type(p.thickness, "2");
    EXPECT_EQ(text(p.weight), "7.85");  // 1 m × 0.5 m × 2 mm of steel
    type(p.width, "100");
    EXPECT_EQ(text(p.weight), "1.57");
    type(p.length, "");
    EXPECT_EQ(text(p.weight), "0");
  }
  EXPECT_EQ(runs, 0);
}

TEST_F(StairsFieldEvents, TheRunsWritesKeepTheWeightsItReads) {
  Stairs_Recalculate();
  // Each developed length the run wrote raised its weight rule.
  EXPECT_EQ(text("编辑框_梯梁重量"), "23.53");     // 3330.2 × 300 × 3
  EXPECT_EQ(text("编辑框_踏板单重"), "6.94");      // 950 × 310 × 3
  EXPECT_EQ(text("编辑框_踏板连接重量"), "0.38");  // 204 × 80 × 3
  EXPECT_EQ(text("编辑框_护栏重量"),
            Text_FromFloat(Stairs_ComputePartWeight(text("编辑框_护栏展开长"), "160", "1.5")));
  const std::vector<std::string> order = {"编辑框_封板1长", "编辑框_封板2长", "编辑框_封板3长", "编辑框_封板4长",
                                          "编辑框_封板宽", "标签_封板重", "编辑框_踏板宽", "编辑框_踏板连接展开长",
                                          "编辑框_踏板连接重量", "编辑框_展开长", "编辑框_梯梁重量", "编辑框_楼板展开长",
                                          "编辑框_踏板单重", "编辑框_护栏展开长", "编辑框_护栏重量"};
  EXPECT_EQ(writes, order);
  // A second run on what the first one left gives the same cells.
  const auto cells = stairsCells();
  Stairs_Recalculate();
  EXPECT_EQ(stairsCells(), cells);
}

TEST_F(StairsFieldEvents, TheStringerWidthIsCopiedToTheClosurePlates) {
  values["单选框_封板自动"] = 0;
  values["单选框_封板自定"] = 1;
  texts["编辑框_封板宽"] = "70";
  runs = 0;
  type("编辑框_梯梁宽度", "60");
  EXPECT_EQ(text("编辑框_封板宽"), "60");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Settings_Read(4, 61), "60");
}

TEST_F(StairsFieldEvents, AScaleBelowOneBecomesOneWithANestedRun) {
  type("编辑框_绘图倍数", "0");
  EXPECT_EQ(text("编辑框_绘图倍数"), "1");
  EXPECT_EQ(runs, 2);  // the nested run of the write, then the rest of the outer one
  const StairsRun r = Stairs_ComputeRun(false);
  EXPECT_EQ(r.k, 1.0f);
  EXPECT_EQ(StairsPreviewCanvas.texts.size(), 13u);  // one picture: 4 cut lengths and 9 captions
  EXPECT_EQ(field(12), Text_FromInt(r.N));
}

TEST_F(StairsFieldEvents, EveryKeystrokeRecalculatesAndAnEmptyFieldIsNormalUse) {
  Stairs_Recalculate();
  const auto defaults = stairsCells();
  runs = 0;
  type("编辑框_楼梯长度", "");
  EXPECT_EQ(StairsPreviewCanvas.texts.at(0).text, std::string(kStairsCannotCompute) + "楼梯长度");
  EXPECT_EQ(stairsCells(), defaults);
  for (const char* t : {"2", "26", "260", "2600"}) {
    type("编辑框_楼梯长度", t);
    EXPECT_EQ(Settings_Read(1, 61), t);
    EXPECT_EQ(field(1), t);
  }
  EXPECT_EQ(runs, 5);
}

TEST_F(StairsFieldEvents, APriceAloneChangesTheCostAtTheNextRun) {
  Stairs_Recalculate();
  const std::string before = Settings_Read(11, 51);
  type("编辑框_钢材单价", "5000");
  EXPECT_EQ(Settings_Read(11, 51), before);
  Stairs_Recalculate();
  EXPECT_NE(Settings_Read(11, 51), before);
}

TEST_F(StairsFieldEvents, TheCadRunDropsByThePlateHeightAndRecordsTheDescription) {
  texts["编辑框_踏板高"] = "50";
  texts["编辑框_楼梯说明"] = "二号楼梯";
  std::vector<std::string> calls;
  StairsCadRun.cadRun = true;
  StairsCadRun.beforeTreads = [&](const StairsRun& r) { calls.push_back("treads " + r.T); };
  StairsCadRun.tread = [&](const StairsRun&, int i) { calls.push_back("tread " + std::to_string(i)); };
  StairsCadRun.beforePosts = [&](const StairsRun& r) { calls.push_back("posts " + Text_FromFloat(r.P)); };
  StairsCadRun.post = [&](const StairsRun&, int j) { calls.push_back("post " + std::to_string(j)); };
  Stairs_Recalculate();
  // d = round(18.3 − 13.32 + 5, 2) = 9.98, where the plain run adds 4 and does not round.
  EXPECT_FLOAT_EQ(Stairs_ComputeRun(true).O, 9.98f);
  EXPECT_EQ(field(31), "二号楼梯");
  EXPECT_EQ(field(32), "储备二");
  const StairsRun r = Stairs_ComputeRun(true);
  std::vector<std::string> expected = {"treads " + r.T};
  for (int i = 1; i <= r.N; ++i) expected.push_back("tread " + std::to_string(i));
  expected.push_back("posts " + Text_FromFloat(r.P));
  for (int j = 1; j <= static_cast<int>(r.P); ++j) expected.push_back("post " + std::to_string(j));
  EXPECT_EQ(calls, expected);
  EXPECT_GE(r.N, 1);
  EXPECT_GE(r.P, 1);
}

}  // namespace

namespace {

using StairsTypedNumbers = StairsFixture;

// A field that holds no number stops the run before anything is written and names the
// field on the preview; the empty text reads as 0, and the two text fields are texts.
TEST_F(StairsTypedNumbers, ARunReadsOnlyNumbers) {
  const struct {
    const char* control;
    const char* text;
    const char* refusedAt;  // null: the run completes
  } cases[] = {
      {"编辑框_钢材单价", "4,200", "钢材单价"}, {"编辑框_利率", "1e2", "利率"},
      {"编辑框_楼梯宽度", "1200mm", "楼梯宽度"}, {"编辑框_楼梯宽度", " 1200 ", nullptr},
      {"编辑框_封板厚", "", nullptr},          {"编辑框_楼梯说明", "楼梯说明: 3/4", nullptr},
      {"编辑框_楼梯图", "abc", nullptr},        {"编辑框_亏损重量", "+3", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " = " + c.text);
    StairsTestWindow::install();
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    texts[c.control] = c.text;
    writes.clear();
    Stairs_Recalculate();
    if (c.refusedAt) {
      EXPECT_TRUE(writes.empty());
      EXPECT_EQ(Settings_Read(10, 51), "");
      ASSERT_EQ(StairsPreviewCanvas.texts.size(), 1u);
      EXPECT_EQ(StairsPreviewCanvas.texts[0].text, std::string(c.refusedAt) + "：" + kTextBadNumberMessage);
    } else {
      EXPECT_EQ(Text_Split(Settings_Read(10, 51), "/").size(), 33u);
    }
  }
}

TEST_F(StairsTypedNumbers, APartWeightReadsOnlyNumbers) {
  texts["编辑框_挂卡展开长"] = "380mm";
  type("编辑框_挂卡料厚", "2");
  EXPECT_EQ(text("编辑框_挂卡单重"), "0.72");
  EXPECT_EQ(StairsPreviewCanvas.texts.back().text, std::string("挂卡展开长：") + kTextBadNumberMessage);
  type("编辑框_挂卡展开长", "380");
  EXPECT_EQ(text("编辑框_挂卡单重"), "0.48");
}

}  // namespace

// The stairs calculation on the window's texts: the worked example of the form
// defaults, the edge cases of compress, stretch, own steps, closure plates, hinged
// posts and the angle table's ends, the cost list, and the runs that would divide by 0.
#include <cmath>

#include "stairs_fixture.h"

namespace {

using StairsCalculation = StairsFixture;

double number(const std::string& text) { return Text_ToDouble(text); }

TEST_F(StairsCalculation, TheFormDefaultsGiveTheWorkedExample) {
  Stairs_Recalculate();
  const StairsRun r = Stairs_ComputeRun(false);
  // Intermediate values of the run: the first angle and the table's row 41.
  EXPECT_FLOAT_EQ(r.a0, 41.35f);
  EXPECT_EQ(r.tableRiser, "188");
  EXPECT_EQ(r.tableTread, "224");
  EXPECT_FLOAT_EQ(r.F0, 13.32f);  // 18.3 exceeds it: the top drop applies
  EXPECT_FLOAT_EQ(r.O, 8.98f);
  EXPECT_FLOAT_EQ(r.a, 40.17f);
  EXPECT_FLOAT_EQ(r.F, 13.09f);
  EXPECT_FLOAT_EQ(r.G, 15.5f);
  EXPECT_FLOAT_EQ(r.It, 4.87f);
  EXPECT_EQ(r.T, "21.68");  // the going, scaled
  EXPECT_EQ(r.P, 4.0f);
  // The rest as the run wrote it into the fields and into (10, 51).
  const auto rec = record();
  ASSERT_EQ(rec.size(), 33u);
  EXPECT_EQ(field(12), "11");     // N
  EXPECT_EQ(field(26), "183");    // R after compress
  EXPECT_EQ(field(5), "40.17");   // the final angle
  EXPECT_EQ(field(21), "130.9");  // F 13.09
  EXPECT_EQ(field(22), "155");    // G 15.5
  EXPECT_EQ(field(23), "220.7");  // Ft + O: 13.09 + 8.98
  EXPECT_EQ(field(24), "48.7");   // It 4.87
  EXPECT_EQ(text("编辑框_封板1长"), "130.9");
  EXPECT_EQ(text("编辑框_封板2长"), "155");
  EXPECT_EQ(text("编辑框_封板3长"), "220.7");
  EXPECT_EQ(text("编辑框_封板4长"), "48.7");
  EXPECT_EQ(text("编辑框_封板宽"), "50");
  EXPECT_EQ(text("编辑框_踏板宽"), "224");
  EXPECT_EQ(field(10), "224");
  EXPECT_EQ(text("编辑框_踏板连接展开长"), "204");
  EXPECT_EQ(text("编辑框_展开长"), "3330.2");  // Lb
  EXPECT_EQ(field(25), "216.8");               // the going 21.68
  EXPECT_EQ(field(17), "4");                   // P
  EXPECT_EQ(text("编辑框_楼板展开长"), "950");
  // The texts and choices as typed.
  const std::vector<std::string> head(rec.begin(), rec.begin() + 4);
  EXPECT_EQ(head, (std::vector<std::string>{"2500", "1000", "2200", "0"}));
  EXPECT_EQ(field(6), "C型钢");
  EXPECT_EQ(field(9), "C型楼板");
  EXPECT_EQ(field(13), "方管");
  EXPECT_EQ(field(14), "焊");
  EXPECT_EQ(field(20), "200");
  EXPECT_EQ(field(30), "中横有");
  const std::vector<std::string> tail(rec.end() - 3, rec.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"储备一", "储备二", "储备三"}));
  // (L − overlap) mod (T × k): 2500 − 11 × 216.8.
  EXPECT_NEAR(number(field(27)), 115.2, 1e-3);
  // The input cells: length, width, height, stringer width, own tread, overlap.
  const auto cells = stairsCells();
  const std::vector<std::string> inputs(cells.begin(), cells.begin() + 6);
  EXPECT_EQ(inputs, (std::vector<std::string>{"2500", "1000", "2200", "50", "200", "0"}));
}

// The computed numbers of the record and the cost list: seven significant digits and
// no trailing zeros, as the part records write theirs; the remainder of the defaults,
// 2500 − 11 × 216.8, is 115.2 and not its single-precision neighbour.
TEST_F(StairsCalculation, RecordNumbersHaveSevenSignificantDigits) {
  const struct {
    const char* control;
    const char* text;
  } cases[] = {{"编辑框_楼梯长度", "2500"}, {"编辑框_楼梯长度", "2650.3"}, {"编辑框_楼梯高度", "2317.7"},
               {"编辑框_楼梯宽度", "1000.1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + c.text);
    texts[c.control] = c.text;
    Stairs_Recalculate();
    for (int n : {5, 17, 18, 19, 21, 22, 23, 24, 25, 27, 28, 29})
      EXPECT_EQ(field(n), Text_FromSingle(Text_ToFloat(field(n)))) << "field " << n;
    const std::vector<std::string> costs = Text_Split(Settings_Read(11, 51), "v");
    ASSERT_EQ(costs.size(), 9u);
    for (const std::string& cost : costs) EXPECT_EQ(cost, Text_FromSingle(Text_ToFloat(cost)));
  }
  texts["编辑框_楼梯长度"] = "2500";
  texts["编辑框_楼梯高度"] = "2200";
  texts["编辑框_楼梯宽度"] = "1000";
  Stairs_Recalculate();
  EXPECT_EQ(field(27), "115.2");
}

TEST_F(StairsCalculation, ExactMultiplesOfTheRiserCompressAndStretch) {
  texts["编辑框_楼梯长度"] = "2000";
  texts["编辑框_楼梯高度"] = "2000";
  const struct {
    const char* mode;
    const char* riser;
    const char* treads;
  } cases[] = {{"单选框_压缩", "200", "9"}, {"单选框_拉伸", "222", "8"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    values["单选框_压缩"] = std::string(c.mode) == "单选框_压缩";
    values["单选框_拉伸"] = std::string(c.mode) == "单选框_拉伸";
    Stairs_Recalculate();
    EXPECT_EQ(Stairs_ComputeRun(false).a0, 45.0f);
    EXPECT_EQ(field(26), c.riser);
    EXPECT_EQ(field(12), c.treads);
  }
}

TEST_F(StairsCalculation, OwnStepsIgnoreAMatchingRow) {
  values["选择框_自定义"] = 1;
  Stairs_Recalculate();
  EXPECT_EQ(Stairs_ComputeRun(false).tableRiser, "188");  // the row matched
  // Own riser 180: 2200 mod 180 = 40, N = 12, compress round(2200 / 13) = 169.
  EXPECT_EQ(field(12), "12");
  EXPECT_EQ(field(26), "169");
  EXPECT_EQ(text("编辑框_踏板宽"), "200");  // the own tread
}

TEST_F(StairsCalculation, TypedClosurePlatesAreOnlyWeighed) {
  values["单选框_封板自动"] = 0;
  values["单选框_封板自定"] = 1;
  const std::vector<std::pair<std::string, std::string>> typed = {
      {"编辑框_封板1长", "100"}, {"编辑框_封板2长", "200"}, {"编辑框_封板3长", "300"},
      {"编辑框_封板4长", "400"}, {"编辑框_封板宽", "60"}};
  for (const auto& [control, t] : typed) texts[control] = t;
  // Weights of one plate (mm, 60 wide, 3 thick): 0.14, 0.28, 0.42, 0.57.
  const struct {
    int merged;
    const char* weight;
  } cases[] = {{1, "1.98"}, {0, "2.82"}};
  for (const auto& c : cases) {
    values["选择框_合并封板"] = c.merged;
    Stairs_Recalculate();
    for (const auto& [control, t] : typed) EXPECT_EQ(text(control), t) << control;
    EXPECT_NEAR(number(text("标签_封板重")), number(c.weight), 1e-6) << c.merged;
  }
}

TEST_F(StairsCalculation, MergedPlatesLeaveTheThirdOutOfWeightAndArea) {
  // The run's own cost list: the cell holds seven significant digits, too few for
  // the area's difference to 1e-5.
  Stairs_Recalculate();
  const CostList merged = Stairs_ComputeRun(false).cost;
  values["选择框_合并封板"] = 0;
  Stairs_Recalculate();
  const CostList all = Stairs_ComputeRun(false).cost;
  // Plate 3 of 220.7 × 50 × 3 mm weighs 0.26 kg, twice; its area 220.7 × 50 × 4 mm².
  EXPECT_NEAR(all.weight - merged.weight, 0.52, 1e-4);
  EXPECT_NEAR(all.area - merged.area, 220.7 * 50 * 4 / 1e6, 1e-5);
  EXPECT_NEAR(number(text("标签_封板重")), (0.15 + 0.18 + 0.26 + 0.06) * 2, 1e-6);
}

TEST_F(StairsCalculation, HingedPostsMakeFieldNineteenNegative) {
  Stairs_Recalculate();
  const double welded = number(field(19));
  EXPECT_NEAR(welded, 168.8, 1e-9);  // dz × k, 200 × tan(40.17°)
  values["单选框_焊"] = 0;
  values["单选框_铰"] = 1;
  Stairs_Recalculate();
  // e = 200 / cos(40.17°) / 10 = 26.173 exceeds dz = 16.883: round(−9.290, 2) × 10.
  EXPECT_EQ(field(14), "铰");
  EXPECT_NEAR(number(field(19)), -92.9, 1e-9);
}

TEST_F(StairsCalculation, AnglesThatRoundToTheEndsUseTheTable) {
  const struct {
    const char* length;
    const char* height;
    float firstAngle;
    const char* tread;     // 编辑框_踏板宽: the table's tread, or the own one
    const char* warning;   // on the preview, or nullptr
  } cases[] = {
      // 29.6 rounds to 30: row 30 (160, 280); the top drop brings the angle below 30.
      {"2500", "1420", 29.6f, "280", kStairsAngleLowWarning},
      // 74.6 rounds to 75: row 75 (265, 70); no drop.
      {"1000", "3630", 74.6f, "70", nullptr},
      // 75.96 rounds to 76: no row, the own steps; and the warning above 75.
      {"1000", "4000", 75.96f, "200", kStairsAngleHighWarning},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    texts["编辑框_楼梯长度"] = c.length;
    texts["编辑框_楼梯高度"] = c.height;
    Stairs_Recalculate();
    EXPECT_FLOAT_EQ(Stairs_ComputeRun(false).a0, c.firstAngle);
    EXPECT_EQ(text("编辑框_踏板宽"), c.tread);
    std::vector<std::string> warnings;
    for (const auto& t : StairsPreviewCanvas.texts)
      if (t.x == 10 && t.y == 10) warnings.push_back(t.text);
    if (c.warning)
      EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    else
      EXPECT_TRUE(warnings.empty());
  }
}

TEST_F(StairsCalculation, TheCostListHoldsNineNumbers) {
  Stairs_Recalculate();
  const auto costs = Text_Split(Settings_Read(11, 51), "v");
  ASSERT_EQ(costs.size(), 9u);
  const double w = number(costs[0]), a = number(costs[1]);
  EXPECT_NEAR(w, 171.25, 1e-4);
  EXPECT_NEAR(a, 14.5474, 1e-4);
  // The weight read back from the fields the run wrote.
  const double n = 11;
  EXPECT_NEAR(w,
              number(text("编辑框_梯梁重量")) * 2 + number(text("编辑框_踏板单重")) * n + number(text("编辑框_护栏重量")) +
                  number(text("标签_封板重")) + number(text("编辑框_挂卡单重")) * 2 +
                  number(text("编辑框_踏板连接重量")) * n * 2,
              1e-4);
  const double s = w * (4.2 + 1.5 + 0.2 + 0.6) + a * 10 + 10 + 3 * 4.2;
  const double expected[9] = {w, a, w * 1.5, w * 0.2, w * 0.6, s, s / 0.7 * 0.15, s / 0.7 * 1.15, s / 0.7 * 0.3};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(number(costs[i]), expected[i], 1e-2) << i;
  // Prices without tax: no tax, the price is the net base.
  values["选择框_含税"] = 0;
  Stairs_Recalculate();
  const CostList net = CostList_FromText(Settings_Read(11, 51));
  EXPECT_EQ(net.tax, 0);
  EXPECT_NEAR(net.price, s / 0.7, 1e-2);
}

// Inputs whose run would divide by zero: the run writes nothing and says why.
// Zero divisors, sizes of no stairs and work past the limit: the notice on the preview
// names the box, every field and cell is kept.
TEST_F(StairsCalculation, InputsOfNoStairsKeepEveryFieldAndCell) {
  Stairs_Recalculate();
  const auto fieldsBefore = texts;
  const auto cellsBefore = stairsCells();
  struct Change {
    const char* control;
    const char* text;  // nullptr: a choice
    int value;
  };
  const struct {
    std::vector<Change> changes;
    const char* caption;
  } cases[] = {
      {{{"编辑框_楼梯长度", "", 0}}, "楼梯长度"},
      {{{"编辑框_楼梯长度", "0", 0}}, "楼梯长度"},
      {{{"编辑框_楼梯高度", "0", 0}}, "楼梯高度"},
      {{{"选择框_自定义", nullptr, 1}, {"编辑框_踏步高", "0", 0}}, "踏步高"},
      {{{"编辑框_楼梯高度", "3", 0}, {"编辑框_踏步高", "", 0}}, "踏步高"},  // no row, own riser empty
      {{{"单选框_压缩", nullptr, 0}, {"单选框_拉伸", nullptr, 1}, {"编辑框_楼梯高度", "150", 0}}, "楼梯高度"},
      {{{"编辑框_护柱间距", "0", 0}}, "护柱间距"},
      {{{"编辑框_距边", "3500", 0}}, "距边"},  // P = 1
      {{{"编辑框_利率", "100", 0}}, "利率"},
      {{{"编辑框_利率", "150", 0}}, "利率"},
      {{{"编辑框_楼梯高度", "-2200", 0}}, "楼梯高度"},
      {{{"编辑框_楼梯长度", "-2500", 0}}, "楼梯长度"},
      {{{"编辑框_楼梯宽度", "", 0}}, "楼梯宽度"},
      {{{"编辑框_梯梁宽度", "-60", 0}}, "梯梁宽度"},
      {{{"编辑框_梯梁高度", "0", 0}}, "梯梁高度"},
      {{{"编辑框_护柱间距", "-800", 0}}, "护柱间距"},
      {{{"编辑框_距边", "-3000", 0}}, "距边"},
      {{{"编辑框_楼板交叠", "-1", 0}}, "楼板交叠"},
      {{{"选择框_自定义", nullptr, 1}, {"编辑框_踏步宽", "-250", 0}}, "踏步宽"},
      // Millions of treads, or of posts 0.001 apart.
      {{{"编辑框_楼梯高度", "1000000000", 0}, {"编辑框_楼梯长度", "1000000000", 0}}, "楼梯高度"},
      {{{"编辑框_护柱间距", "0.001", 0}}, "护柱间距"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    texts = fieldsBefore;
    const auto valuesBefore = values;
    for (const Change& change : c.changes)
      if (change.text)
        texts[change.control] = change.text;
      else
        values[change.control] = change.value;
    const auto typed = texts;
    writes.clear();
    Stairs_Recalculate();
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(texts, typed);
    EXPECT_EQ(stairsCells(), cellsBefore);
    EXPECT_TRUE(StairsPreviewCanvas.lines.empty());
    ASSERT_EQ(StairsPreviewCanvas.texts.size(), 1u);
    EXPECT_EQ(StairsPreviewCanvas.texts[0].text, std::string(kStairsCannotCompute) + c.caption);
    values = valuesBefore;
  }
}

// Inputs at the edges: whatever the run writes is a number, never inf or nan.
TEST_F(StairsCalculation, NoTextIsInfOrNan) {
  const auto defaults = texts;
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"编辑框_楼梯长度", "0.001"}, {"编辑框_楼梯高度", "0.001"}, {"编辑框_楼梯高度", "0.3"},
      {"编辑框_楼梯长度", "-2500"}, {"编辑框_楼梯高度", "-2200"}, {"编辑框_楼梯高度", "1000000"},
      {"编辑框_梯梁高度", "0"},     {"编辑框_梯梁高度", "100000"}, {"编辑框_绘图倍数", "100"},
      {"编辑框_利率", "-50"},       {"编辑框_楼梯宽度", ""},       {"编辑框_距边", "-3000"},
  };
  for (const auto& [control, t] : cases) {
    SCOPED_TRACE(std::string(control) + " " + t);
    texts = defaults;
    texts[control] = t;
    Stairs_Recalculate();
    std::vector<std::string> all = stairsCells();
    for (const auto& [c, v] : texts) all.push_back(v);
    for (const auto& pt : StairsPreviewCanvas.texts) all.push_back(pt.text);
    for (const std::string& s : all) {
      EXPECT_EQ(s.find("inf"), std::string::npos) << s;
      EXPECT_EQ(s.find("nan"), std::string::npos) << s;
    }
  }
}

TEST_F(StairsCalculation, PartWeightIsRoundedToTwoDecimals) {
  const struct {
    const char *length, *width, *thickness;
    float weight;
  } cases[] = {
      {"3330.2", "300", "3", 23.53f}, {"380", "80", "3", 0.72f}, {"", "80", "3", 0}, {"1000", "1000", "1", 7.85f},
      {"100", "60", "3", 0.14f},      {"abc", "1", "1", 0},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Stairs_ComputePartWeight(c.length, c.width, c.thickness), c.weight);
}

}  // namespace

// The page's inputs are read once per run: the writers use what was read.
#include <gtest/gtest.h>

#include <map>

#include "highbay/highbay_fixture.h"

namespace {

// Stands in for the tool panel with two maps keyed by control name. The handlers look the maps up
// at each call, so a test changes what the panel shows by assigning a map, with no need to install
// the handlers again. The transparent std::less<> lets find take the string_view without building
// a string.
struct HighbayModelParams : HighbayFixture {
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, int, std::less<>> values;
  void SetUp() override {
    HighbayFixture::SetUp();
    DocToolPanelWindow.controlText = [this](std::string_view c) {
      auto it = texts.find(c);
      // A control the test did not list reads as empty text here and as 0 below, so each test
      // names just the inputs it cares about.
      return it == texts.end() ? std::string() : it->second;
    };
    DocToolPanelWindow.controlValue = [this](std::string_view c) {
      auto it = values.find(c);
      return it == values.end() ? 0 : it->second;
    };
  }
  void TearDown() override {
    // The handlers capture this fixture, so they are dropped before it is destroyed.
    DocToolPanelWindow = {};
    HighbayFixture::TearDown();
  }
};

TEST_F(HighbayModelParams, ThePageIsReadIntoTheParams) {
  // The leading blank and the trailing unit are deliberate: " 9050.5mm" has to come out as 9050.5.
  texts = {{"编辑框_顶部标高", " 9050.5mm"}, {"编辑框_立柱顶标高", "8800.5"}, {"标签_R", "12"}, {"标签_G", "34"}, {"标签_B", "56"}};
  values = {{"单选框_单螺杆", 1}, {"单选框_方形容器", 0}, {"单选框_方形货物", 1}, {"单选框_圆柱形货物", 0},
            {"单选框_仅轨", 1}};
  Asrs_ReadModelParams();
  EXPECT_DOUBLE_EQ(AsrsModel.roofElevation, 9050.5);
  EXPECT_DOUBLE_EQ(AsrsModel.uprightTop, 8800.5);
  EXPECT_TRUE(AsrsModel.singleScrew);
  EXPECT_FALSE(AsrsModel.squareContainer);
  EXPECT_TRUE(AsrsModel.squareGoods);
  EXPECT_FALSE(AsrsModel.cylinderGoods);
  EXPECT_TRUE(AsrsModel.railsOnly);
  EXPECT_EQ(AsrsModel.goodsRed, "12");
  EXPECT_EQ(AsrsModel.goodsGreen, "34");
  EXPECT_EQ(AsrsModel.goodsBlue, "56");
}

TEST_F(HighbayModelParams, WithoutThePanelEverythingIsCleared) {
  DocToolPanelWindow = {};
  // Set to non-default values first, so the checks below prove that the read resets them.
  AsrsModel.singleScrew = AsrsModel.railsOnly = true;
  AsrsModel.roofElevation = 5;
  Asrs_ReadModelParams();
  EXPECT_DOUBLE_EQ(AsrsModel.roofElevation, 0);
  EXPECT_FALSE(AsrsModel.singleScrew);
  EXPECT_FALSE(AsrsModel.railsOnly);
  EXPECT_EQ(AsrsModel.goodsRed, "");
}

TEST_F(HighbayModelParams, WritersUseTheValuesReadAtTheStartOfTheRun) {
  texts = {{"编辑框_顶部标高", "9000"}};
  values = {{"单选框_单螺杆", 1}};
  Asrs_ReadModelParams();
  // The panel now shows 1 and no screw choice, yet the first plate must still get 9000 and 0 from
  // the earlier read. Only after the second read do 1 and 4 appear.
  texts = {{"编辑框_顶部标高", "1"}};
  values = {};
  AsrsPart_AddTopPlate(0, 0, 0, 0, 0, 1, 1, 1);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 9000);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("公用"), 0);
  Asrs_ReadModelParams();
  AsrsPart_AddTopPlate(0, 0, 0, 0, 0, 1, 1, 1);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 1);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("公用"), 4);
}

}  // namespace

namespace {

// The end-frame boxes are read as whole numbers, the brace extension as a number.
TEST_F(HighbayModelParams, TheEndFrameBoxesAreRead) {
  using Inputs = AsrsEndFrameInputs;
  const std::pair<const char*, long long Inputs::*> boxes[] = {
      {"编辑框_立柱顶标高", &Inputs::uprightTop},  {"编辑框_左架长", &Inputs::leftLength},
      {"编辑框_右架长", &Inputs::rightLength},     {"编辑框_左结余", &Inputs::leftRest},
      {"编辑框_右结余", &Inputs::rightRest},       {"编辑框_左角度", &Inputs::leftAngle},
      {"编辑框_右角度", &Inputs::rightAngle},      {"编辑框_左中板", &Inputs::leftMidPlate},
      {"编辑框_右中板", &Inputs::rightMidPlate},   {"编辑框_侧板孔距柱边", &Inputs::sidePlateHole},
      {"编辑框_顶板孔距上边", &Inputs::topPlateHole}};
  // Each box gets its own number, 101 to 111 in table order, so two swapped boxes would fail the
  // comparison.
  long long value = 100;
  for (const auto& [box, member] : boxes) texts[box] = Text_FromInt(static_cast<int>(++value));
  texts["编辑框_垂直支撑伸出"] = "30.5";
  Asrs_ReadModelParams();
  // Restarted so the second pass over the table expects the same numbers.
  value = 100;
  for (const auto& [box, member] : boxes) EXPECT_EQ(AsrsModel.endFrame.*member, ++value) << box;
  EXPECT_FLOAT_EQ(AsrsModel.endFrame.braceExtension, 30.5f);
  // 编辑框_立柱顶标高 feeds this field as well as endFrame.uprightTop; being first in the table, it holds
  // 101.
  EXPECT_DOUBLE_EQ(AsrsModel.uprightTop, 101);
}

}  // namespace

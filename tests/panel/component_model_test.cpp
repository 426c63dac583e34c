// The component models without a window: kinds, tails, records, ParamList, CostList,
// the checks that refuse a page, the loaders and the shipped templates.
#include <gtest/gtest.h>

#include <sstream>

#include "common/text.h"
#include "document/settings_table.h"
#include "panel/component_model.h"
#include "support/support.h"

namespace {

// Checks the component model functions on plain ComponentPage values. Many cases start from
// samplePage, change a few texts, run save and read the written cells back from the settings
// table; the others call the cost, check, load and calculator functions directly. SetUp provides a
// blank table and clears the global ComponentKindTail, because a save goes through both. The last
// test feeds the shipped template cells through load and save and expects the same texts back.
struct ComponentModel : ::testing::Test {
  void SetUp() override {
    // Empty strings fill the table, so a cell that no save touched reads as an empty text and a
    // leftover from another test cannot satisfy an expectation.
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    ComponentKindTail.clear();
  }
  void TearDown() override { Settings_Clear(); }
};

// A sheet of 2000 x 1000 x 1.5 at 5000 per tonne, coated twice; process and
// description texts that are no numbers.
ComponentPage samplePage(int kind) {
  ComponentPage p;
  p.kind = kind;
  p.截面宽 = "50", p.截面高 = "40", p.组件长 = "2000", p.组件展开长 = "2000", p.组件展开 = "1000";
  p.组件料厚 = "1.5", p.组件标高 = "0", p.角度X = "0", p.角度Y = "0", p.角度Z = "90";
  p.颜色 = 255;
  p.连接片重量 = "0", p.连接片面积 = "0", p.钢材价格 = "5000", p.喷粉价格 = "0", p.五金价格 = "0";
  p.亏损重量 = "0", p.加工价格 = "0", p.运输价格 = "0", p.安装价格 = "0";
  p.税率 = "冷弯", p.利率 = "说明";
  p.受粉面 = "2";
  return p;
}
// The 23 fields in front of the kind tail. Several tests index into them: 10 is the colour, 13 the
// steel price, 20 and 21 the process and description, 22 the tax word. The tail therefore starts
// at index 23.
const std::string kSampleHead = "50/40/2000/2000/1000/1.5/0/0/0/90/255/0/0/5000/0/0/0/0/0/0/冷弯/说明/不含税";
// The shorter head of the ParamList, 15 fields: it carries no section sizes, elevation, angles or
// colour, so its tail starts at index 15.
const std::string kSampleParamHead = "2000/1000/1.5/0/0/5000/0/0/0/0/0/0/冷弯/说明/不含税";
// Nine values joined by "v". The first is the weight, the second the area, the sixth the cost
// total and the eighth the price.
const std::string kSampleCost = "23.55v4v0v0v0v117.75v0v117.75v0";

void save(ComponentPage& p) {
  // The order matters: composing sets ComponentKindTail, and the record save appends whatever that
  // global holds. Swapped, the record would carry the tail left by an earlier save.
  Component_ComposeKindParams(p);
  Component_SaveModelRecord(p);
}

TEST_F(ComponentModel, TheKindTableHoldsTheItemsAndPages) {
  EXPECT_STREQ(kComponentKinds[1].itemText, "扣板角钢");
  EXPECT_STREQ(kComponentKinds[1].pageCaption, "楼板角钢");
  EXPECT_STREQ(kComponentKinds[21].pageCaption, "护脚");
  // The last kind has no accessory page, so its caption is a null pointer and must be tested
  // before it is used as text.
  EXPECT_EQ(kComponentKinds[22].pageCaption, nullptr);
  // The blanks inside the section names belong to the stored text. Records hold the name as it
  // stands here, so changing the spacing would no longer match them.
  EXPECT_STREQ(kUprightSections[5], "C   形");
  EXPECT_STREQ(kBeamSections[8], "P型");
}

struct KindCase {
  int kind;
  // A lambda without captures converts to this pointer; it fills just the boxes its kind puts into
  // the tail.
  void (*fill)(ComponentPage&);
  std::string tail;
};

TEST_F(ComponentModel, EachKindStoresItsRecordParamListAndCostList) {
  // The last field of each tail is the coat factor 2 from samplePage. An unset flag still stores a
  // word, such as 方管 or 二柱, and unset boxes store 0. Kind 21 ignores both flags set here and
  // leaves two fields empty, which keeps the tail at four fields.
  const KindCase cases[] = {
      {0, [](ComponentPage& p) { p.护栏高度 = "1100", p.护栏层数 = "3", p.圆管 = true; }, "1100/3/圆管/2"},
      {3, [](ComponentPage& p) { p.A = "30", p.B = "100"; }, "30/100/方管/2"},
      {9, [](ComponentPage& p) { p.网络宽 = "50", p.网络高 = "50", p.线径 = "4"; }, "50/50/4/2"},
      {13, [](ComponentPage& p) { p.层板小边 = "20", p.外翻边一 = "10", p.上翻边1 = "5"; }, "20/10/5/2"},
      {15, [](ComponentPage& p) { p.底脚外伸 = "80"; }, "80/0/0/2"},
      {20, [](ComponentPage& p) { p.弯头长度 = "300", p.双梁 = true; }, "300/双梁/二柱/2"},
      {21, [](ComponentPage& p) { p.折边外伸 = "50", p.双梁 = true, p.三柱 = true; }, "50///2"},
      {17, [](ComponentPage&) {}, "0/0/0/2"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.kind);
    ComponentPage p = samplePage(c.kind);
    c.fill(p);
    save(p);
    EXPECT_EQ(ComponentKindTail, c.tail);
    // Table rows count from 1, so kind k lives in row k + 1: column 52 holds the record, 53 the
    // CostList and 54 the ParamList.
    EXPECT_EQ(Settings_Read(c.kind + 1, 52), kSampleHead + "/" + c.tail);
    EXPECT_EQ(Settings_Read(c.kind + 1, 54), kSampleParamHead + "/" + c.tail);
    EXPECT_EQ(Settings_Read(c.kind + 1, 53), kSampleCost);
    // 15 head fields and 4 tail fields.
    EXPECT_EQ(Text_Split(Settings_Read(c.kind + 1, 54), "/").size(), 19u);
  }
}

TEST_F(ComponentModel, ABeamWithoutSectionStoresTheRectangle) {
  ComponentPage p = samplePage(5);
  p.c梁小边 = "20", p.梯梁内收 = "0", p.模型图号 = "HL.dwg";
  save(p);
  EXPECT_EQ(ComponentKindTail, "矩形/20/0/2");
  // The missing section is also written back into the page, so page and record agree after the
  // save.
  EXPECT_EQ(p.横梁截面, "矩形");
  // The drawing number goes into two cells: column 75 in the row of the section, 0 + 1, and column
  // 60 in the row of the kind, 5 + 14 = 19.
  EXPECT_EQ(Settings_Read(1, 75), "HL.dwg");  // section 0
  EXPECT_EQ(Settings_Read(19, 60), "HL.dwg");
}

TEST_F(ComponentModel, ACUprightStoresItsSectionIndexAndDrawingNumber) {
  ComponentPage p = samplePage(4);
  p.立柱截面 = "C   形", p.C型小边 = "15", p.模型图号 = "LZ-01.dwg";
  save(p);
  // An upright tail holds the section name, its index, the lip and the coat factor. Index 5 leads
  // to row 6 in column 79, and kind 4 to row 4 + 14 = 18 in column 60.
  EXPECT_EQ(ComponentKindTail, "C   形/5/15/2");
  EXPECT_EQ(Settings_Read(6, 79), "LZ-01.dwg");
  EXPECT_EQ(Settings_Read(18, 60), "LZ-01.dwg");
}

TEST_F(ComponentModel, ASlidingDoorHasTwentyNineRecordAndTwentyOneListFields) {
  ComponentPage p = samplePage(10);
  p.移门宽 = "1000", p.移门高 = "2000", p.移门圆管 = true, p.横数量 = "2", p.竖数量 = "3";
  save(p);
  // Six tail fields instead of four: 23 + 6 = 29 in the record and 15 + 6 = 21 in the ParamList.
  EXPECT_EQ(ComponentKindTail, "1000/2000/圆管/2/3/2");
  EXPECT_EQ(Text_Split(Settings_Read(11, 52), "/").size(), 29u);
  EXPECT_EQ(Text_Split(Settings_Read(11, 54), "/").size(), 21u);
}

TEST_F(ComponentModel, TheCostListOfTheSampleSheet) {
  // 2 m × 1 m × 1.5 mm × 7.85 gives 23.55 kg, and two coated sides of 2 m² give 4 m². At 5000 per
  // tonne the steel costs 23.55 × 5 = 117.75, and without tax the price equals the total.
  const CostList c = Component_ComputeCostList(samplePage(6));
  EXPECT_FLOAT_EQ(c.weight, 23.55f);
  EXPECT_FLOAT_EQ(c.area, 4);
  EXPECT_FLOAT_EQ(c.total, 117.75f);
  EXPECT_FLOAT_EQ(c.price, 117.75f);
  EXPECT_EQ(CostList_ToText(c), kSampleCost);
}

TEST_F(ComponentModel, TaxIncludedAddsTaxAndMarginToTheCost) {
  ComponentPage p = samplePage(6);
  // Length 0 makes weight and area 0, which leaves the 90 for hardware as the whole cost. The
  // margin is a share of the net price: 90 / (1 - 0.10) = 100. Tax of 13 % on that 100 is 13, so
  // the price is 113.
  p.组件展开长 = "0", p.五金价格 = "90", p.含税 = true, p.税率 = "13", p.利率 = "10";
  save(p);
  EXPECT_EQ(Settings_Read(7, 53), "0v0v0v0v0v90v13v113v10");
  EXPECT_EQ(Text_Split(Settings_Read(7, 52), "/")[22], "含税");
}

TEST_F(ComponentModel, TheCostKeepsTheCostSumUnroundedAndTheRatesRounded) {
  ComponentPage p = samplePage(6);
  p.组件展开长 = "1000", p.组件展开 = "333", p.组件料厚 = "1", p.钢材价格 = "4999", p.加工价格 = "0.333";
  const CostList c = Component_ComputeCostList(p);
  EXPECT_FLOAT_EQ(c.weight, 2.61f);           // r2(0.333 × 1 × 7.85) = 2.61
  EXPECT_FLOAT_EQ(c.processing, 0.87f);       // r2(2.61 × 0.333)
  // Adding the rounded parts, 13.05 and 0.87, would give 13.92 instead.
  EXPECT_FLOAT_EQ(c.total, static_cast<float>(2.61f * (4.999 + 0.333f)));  // 13.9165, not rounded
}

TEST_F(ComponentModel, TheColourIsStoredAsItsDecimalValue) {
  ComponentPage p = samplePage(6);
  p.颜色 = 0xFF8030;
  save(p);
  EXPECT_EQ(Text_Split(Settings_Read(7, 52), "/")[10], "16744496");
}

TEST_F(ComponentModel, APageThatCannotBeStoredIsRefusedWithItsMessage) {
  // Each case spoils one text of a page that otherwise passes, so the message can be traced to
  // that text.
  struct Case {
    void (*spoil)(ComponentPage&);
    std::string message;
  };
  const std::string slash = "输入的文字中不能含有字符“/”，请修改后再输入。";
  // Number boxes take plain decimal notation: an exponent or a decimal comma is refused just like
  // letters. Blanks around a rate do not hide it from the limit. The slash is refused because it
  // separates the record fields.
  const Case cases[] = {
      {[](ComponentPage& p) { p.截面宽 = "abc"; }, "请输入一个有效的数字！"},
      {[](ComponentPage& p) { p.角度Z = "1e3"; }, "请输入一个有效的数字！"},
      {[](ComponentPage& p) { p.连接片重量 = "12,5"; }, "请输入一个有效的数字！"},
      {[](ComponentPage& p) { p.钢材价格 = "5000元"; }, "请输入一个有效的数字！"},
      {[](ComponentPage& p) { p.利率 = "100"; }, "利率必须小于100！"},
      {[](ComponentPage& p) { p.利率 = " 150.5 "; }, "利率必须小于100！"},
      {[](ComponentPage& p) { p.税率 = "冷弯/焊接"; }, slash},
      {[](ComponentPage& p) { p.护栏高度 = "1/2"; }, slash},
      {[](ComponentPage& p) { p.利率 = "a&b"; }, "输入的文字中不能含有字符“&”，请修改后再输入。"},
      {[](ComponentPage& p) { p.模型图号 = "图§1"; }, "输入的文字中不能含有字符“§”，请修改后再输入。"},
  };
  for (const Case& c : cases) {
    ComponentPage p = samplePage(0);
    c.spoil(p);
    EXPECT_EQ(Component_CheckPage(p), c.message);
  }
  ComponentPage fine = samplePage(0);
  // An empty size passes, 99.9 is still below the limit, and a blank inside the process text is no
  // separator.
  fine.截面宽 = "", fine.利率 = "99.9", fine.税率 = "冷弯 焊接";
  EXPECT_EQ(Component_CheckPage(fine), "");
}

TEST_F(ComponentModel, TheLoaderFillsThePageFromARecordAndOnlyWhatItHas) {
  ComponentPage stored = samplePage(0);
  stored.护栏高度 = "1100", stored.护栏层数 = "3", stored.圆管 = true, stored.含税 = true;
  const std::string record = Component_Record(stored, "1100/3/圆管/2");
  ComponentPage p;
  ASSERT_TRUE(Component_LoadRecord(p, record, "护栏", ComponentLoader::Kind));
  EXPECT_EQ(p.截面宽, "50");
  EXPECT_EQ(p.颜色, 255);
  EXPECT_EQ(p.利率, "说明");
  EXPECT_TRUE(p.含税);
  EXPECT_EQ(p.护栏高度, "1100");
  EXPECT_TRUE(p.圆管);
  EXPECT_EQ(p.受粉面, "1");  // the coat factor is not loaded

  ComponentPage shortOne;
  shortOne.钢材价格 = "7", shortOne.护栏高度 = "9";
  // Twelve fields, indexes 0 to 11, end at 连接片重量. The steel price at index 13 and the tail are
  // absent, so those boxes keep what they held.
  ASSERT_TRUE(Component_LoadRecord(shortOne, "1/2/3/4/5/6/7/8/9/10/255/0", "护栏", ComponentLoader::Kind));
  EXPECT_EQ(shortOne.截面宽, "1");
  EXPECT_EQ(shortOne.连接片重量, "0");
  EXPECT_EQ(shortOne.钢材价格, "7");
  EXPECT_EQ(shortOne.护栏高度, "9");

  ComponentPage empty;
  // Eight fields are too few and the loader returns false, while the twelve above were accepted.
  EXPECT_FALSE(Component_LoadRecord(empty, "1/2/3/4/5/6/7/8", "护栏", ComponentLoader::Kind));
  EXPECT_FALSE(Component_LoadRecord(empty, "", "护栏", ComponentLoader::Kind));
}

TEST_F(ComponentModel, SectionLoadersTakeOnlyTheirBranches) {
  ComponentPage stored = samplePage(13);
  const std::string record = Component_Record(stored, "20/10/5/2");
  // One record goes through two loaders: the beam-section loader fills 层板小边, the upright-section
  // loader leaves it empty.
  ComponentPage deck, clip;
  Component_LoadRecord(deck, record, "层板", ComponentLoader::BeamSection);
  Component_LoadRecord(clip, record, "C扣板", ComponentLoader::UprightSection);
  EXPECT_EQ(deck.层板小边, "20");
  EXPECT_EQ(clip.层板小边, "");
  ComponentPage barrier;
  barrier.三柱 = false;
  // This loader takes the length from the tail but not the words 双梁 and 三柱, although the record
  // holds both.
  Component_LoadRecord(barrier, Component_Record(stored, "300/双梁/三柱/2"), "防撞护栏", ComponentLoader::BarrierFoot);
  EXPECT_EQ(barrier.弯头长度, "300");
  EXPECT_FALSE(barrier.三柱);
  EXPECT_FALSE(barrier.双梁);
}

TEST_F(ComponentModel, TheCalculatorsCheckTheSheetFirst) {
  ComponentPage p;
  p.组件展开长 = "2000", p.组件展开 = "300", p.组件料厚 = "2";
  EXPECT_EQ(Component_CheckUnfolded(p), "");
  // 2 m × 0.3 m × 2 mm × 7.85 = 9.42 kg; divided by the 2 m of length that is 4.71. The area
  // counts both sides, 2 × 0.6 = 1.2, whatever the coat factor says.
  EXPECT_FLOAT_EQ(Component_UnitWeight(p), 9.42f);
  EXPECT_FLOAT_EQ(Component_WeightPerMetre(p), 4.71f);
  EXPECT_FLOAT_EQ(Component_ConnectorArea(p), 1.2f);
  p.组件展开长 = "";
  EXPECT_EQ(Component_CheckUnfolded(p), "组件展开长必须为大于0的数值。");
  // Each step repairs the previous fault, so the message belongs to one box. Empty, negative and
  // zero values are refused alike.
  p.组件展开长 = "2000", p.组件展开 = "-1";
  EXPECT_EQ(Component_CheckUnfolded(p), "组件展开宽必须为大于0的数值。");
  p.组件展开 = "300", p.组件料厚 = "0";
  EXPECT_EQ(Component_CheckUnfolded(p), "组件料厚必须为大于0的数值。");
}

// ---- The shipped template ---------------------------------------------------------------------

struct ShippedCell {
  int row, column;
  std::string text;
};
// Reads one cell per line as row, column and text parted by tabs. Blank lines and lines starting
// with # are skipped. The text is the third part alone, so a tab inside it would cut it short.
std::vector<ShippedCell> shippedCells() {
  std::istringstream in(Test_ReadFile(VORLAN_SOURCE_DIR "/resources/template/settings_cells.tsv"));
  std::vector<ShippedCell> cells;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto parts = Text_Split(line, "\t");
    cells.push_back({static_cast<int>(Text_ToInt(Text_Field(parts, 0))),
                     static_cast<int>(Text_ToInt(Text_Field(parts, 1))), Text_Field(parts, 2)});
  }
  return cells;
}
// A cell that is absent gives the same empty text as an empty cell.
std::string shipped(const std::vector<ShippedCell>& cells, int row, int column) {
  for (const ShippedCell& c : cells)
    if (c.row == row && c.column == column) return c.text;
  return "";
}

TEST_F(ComponentModel, EveryShippedKindSavedAgainGivesItsOwnCells) {
  const auto cells = shippedCells();
  for (int k = 0; k < kComponentKindCount; ++k) {
    SCOPED_TRACE(kComponentKinds[k].itemText);
    const std::string record = shipped(cells, k + 1, 52);
    const auto fields = Text_Split(record, "/");
    // 23 head fields plus a tail of at least 4. This also stops the test when the cell is absent,
    // before fields.back() is used.
    ASSERT_GE(fields.size(), 27u);
    ComponentPage p;
    p.kind = k;
    ASSERT_TRUE(Component_LoadRecord(p, record, kComponentKinds[k].itemText, ComponentLoader::Kind));
    // The loader leaves the coat factor alone, so it is taken from the last field by hand; the
    // cost depends on it.
    p.受粉面 = fields.back();
    // The tail is copied from the record instead of composed, so this loop checks the load and the
    // save but not Component_ComposeKindParams.
    std::vector<std::string> tail(fields.begin() + 23, fields.end());
    ComponentKindTail = Text_Join(tail, "/");
    EXPECT_EQ(Component_CheckPage(p), "");
    Component_SaveModelRecord(p);
    EXPECT_EQ(Settings_Read(k + 1, 52), record);
    EXPECT_EQ(Settings_Read(k + 1, 54), shipped(cells, k + 1, 54));
    EXPECT_EQ(Settings_Read(k + 1, 53), shipped(cells, k + 1, 53));
    EXPECT_FALSE(shipped(cells, k + 14, 60).empty());
  }
  // Beam section s has its record in row s + 1, column 74, with its name as the first tail field.
  // Uprights use column 78 and keep the index one field later, at 24.
  for (int s = 0; s < kBeamSectionCount; ++s)
    EXPECT_EQ(Text_Split(shipped(cells, s + 1, 74), "/").at(23), kBeamSections[s]);
  for (int s = 0; s < kUprightSectionCount; ++s)
    EXPECT_EQ(Text_Split(shipped(cells, s + 1, 78), "/").at(24), std::to_string(s));
  EXPECT_EQ(shipped(cells, 19, 36), "护栏立柱：");
  EXPECT_EQ(shipped(cells, 19, 37), shipped(cells, 1, 78));
  EXPECT_EQ(Text_Split(shipped(cells, 20, 37), "/").at(23), "150");
  ComponentPage foot;
  const std::string footRecord = shipped(cells, 20, 37);
  ASSERT_TRUE(Component_LoadRecord(foot, footRecord, "脚垫", ComponentLoader::BarrierFoot));
  foot.受粉面 = Text_Split(footRecord, "/").back();
  const CostList footCost = Component_ComputeCostList(foot);
  // This cell holds just weight and area, each followed by "v", and must match the cost computed
  // from the foot record.
  EXPECT_EQ(shipped(cells, 21, 37), Text_FromFloat(footCost.weight) + "v" + Text_FromFloat(footCost.area) + "v");
  EXPECT_FALSE(shipped(cells, 22, 37).empty());
}

}  // namespace

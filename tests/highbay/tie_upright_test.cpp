// The writers of the outer faces on a real object database: single ties, reinforcing
// uprights and upright feet, each row read back after it is saved.
#include <gtest/gtest.h>

#include <functional>

#include "highbay/highbay_fixture.h"

namespace {

using Columns = HighbayColumns;

// Calls the writers for single ties, reinforcing uprights and upright feet, then compares the row
// each one saves with a full set of expected columns. The ties and the upright take their sizes
// and prices from catalogue entries, so their expected rows share pricedRow, costOf and formL; the
// foot takes its values from a list in the tier grid and has footRow. The default row is read in
// SetUp, before a writer runs, and is handed to each comparison along with the written columns.
// Writers and checks meet in the global AsrsModel and in the object table's current row.
constexpr const char* kPrices = "5000/20/3/0.5/1.2/0.3/0.5/13/10";
// The same nine numbers as kPrices, in the same order; the text goes into the form list and the
// floats into the cost, so the two must change together.
const std::array<float, kAsrsCostPriceCount> kPriceValues = {5000, 20, 3, 0.5f, 1.2f, 0.3f, 0.5f, 13, 10};
// Only the second size varies: 600 for a tie's length, 8850.5 for an upright's height. The 150, 8
// and 2 repeat fields 4, 5 and 10 of the geometry list written for the upright below.
std::string costOf(float x2) { return Cost_ComputeAsrsCostList(150, x2, 8, 2, kPriceValues, "含税"); }
// The length is passed as text so that the expected list holds exactly the digits the writer must
// give, such as 8850.5.
std::string formL(const char* length) { return std::string("150/") + length + "/8/0/0/" + kPrices + "/含税/20/7/0/2"; }

struct HighbayOuterFaces : HighbayFixture {
  Columns defaults;
  void SetUp() override {
    HighbayFixture::SetUp();
    defaults = Highbay_DefaultRow();
    // The uprights and feet are offset from Y0 by this value, so the Y coordinates expected below
    // depend on it.
    AsrsModel.edgeUprightExtension = 200;
  }
  // Reads whichever row is current, so it must follow the writer directly, before another row is
  // added or selected.
  Columns current() { return Highbay_ReadRow(ObjectTable_CurrentId()); }
  void expectRow(const Columns& written) { Highbay_ExpectCurrentRow(defaults, written); }
};

// The columns shared by the ties and the upright. The drawing number follows the item, T4 for item
// 4 and T5 for item 5.
Columns pricedRow(int item, const char* name, const char* common, const Columns& more) {
  Columns c = {{"绘图名称", name},  {"绘图名称三维", "长方体"}, {"物体名称", name},     {"群组", name},
               {"X角度", "1.5"},    {"Y角度", "2.5"},           {"物体编号", "0"},      {"线型", "111"},
               {"线型拉伸", "1"},   {"线宽", "1"},              {"锁定", "假"},         {"隐藏", "假"},
               {"框线", "真"},      {"面域", "假"},             {"物体颜色", "255"},    {"物体颜色R", "1"},
               {"物体颜色G", "0"},  {"物体颜色B", "0"},         {"公用", common},       {"图号", "T" + std::to_string(item)}};
  // Assignment lets the caller's columns replace the common ones, as the tie test does with 隐藏; an
  // insert would keep the common value.
  for (const auto& [k, v] : more) c[k] = v;
  return c;
}

// The single tie of 600 from Y0 1000: toward +Y, the mirrored one toward −Y; only
// hidden 1 hides it.
TEST_F(HighbayOuterFaces, SingleTiesLieBesideTheirEndAndHideOnlyOnOne) {
  const struct {
    bool mirrored;
    int hidden;
    const char* y;
    const char* 隐藏;
  } cases[] = {{false, 1, "1300", "真"}, {false, 0, "1300", "假"}, {true, 2, "700", "假"}, {true, 1, "700", "真"}};
  // The row's centre lies half a length from the start: 1000 + 600 / 2 = 1300, or 1000 − 300 = 700
  // when mirrored. The value 2 shows that not every nonzero number hides the tie.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mirrored ? "mirrored, hidden " : "hidden ") + std::to_string(c.hidden));
    (c.mirrored ? AsrsPart_AddSingleTieMirrored : AsrsPart_AddSingleTie)(2500, 1000, 3200, 600, 90, 6, 7, c.hidden);
    expectRow(pricedRow(4, "单连杆", "3",
                        {{"物体长度", "600"}, {"物体宽度", "100"}, {"物体高度", "60"}, {"Z角度", "90"},
                         {"筋编号", "6"}, {"连接编号", "7"}, {"隐藏", c.隐藏}, {"物体坐标X", "2500"},
                         {"物体坐标Y", c.y}, {"物体坐标Z", "3200"}, {"绘图名称二维", costOf(600)},
                         {"三维文件名", formL("600")}}));
  }
}

// The single tie is the middle tie under another name and item.
TEST_F(HighbayOuterFaces, ASingleTieDiffersFromTheMiddleTieOnlyInItsNamesAndItem) {
  AsrsPart_AddSingleTie(2500, 1000, 3200, 600, 90, 6, 7, 1);
  Columns single = current();
  AsrsPart_AddMiddleTie(2500, 1000, 3200, 600, 90, 6, 7, 1);
  Columns middle = current();
  // Each saved row has its own ID, which says nothing about the writer.
  for (Columns* row : {&single, &middle}) row->erase("ID");
  for (const char* column : {"绘图名称", "物体名称", "群组", "图号"}) {
    // The four columns must differ before they are dropped; erasing them unchecked would let a tie
    // saved under the other's name pass.
    EXPECT_NE(single.at(column), middle.at(column)) << column;
    single.erase(column);
    middle.erase(column);
  }
  EXPECT_EQ(single, middle);
}

// The reinforcing upright, G[1] 100 wide here: its inner half on the line 边立柱外伸 off Y0.
TEST_F(HighbayOuterFaces, AReinforcingUprightStandsAtTheEdgeOffset) {
  Highbay_WriteEntry(5, {"100/100/40/200/150/8/0/1.5/2.5/0/2/0/", "5000/20/3/0.5/1.2/0.3/0.5/13/10/255/含税/T5/",
                         "20/7/4/9/11/0/"});
  const struct {
    int side;
    const char* y;
  } cases[] = {{1, "5150"}, {0, "4850"}, {2, "4850"}};
  // Side 1 gives 5000 + 200 − 100 / 2 = 5150 and the other sides 5000 − 200 + 50 = 4850, so the
  // outer face lies 200 from Y0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    AsrsPart_AddReinforcingUpright(2500, 5000, 150, 8850.5, 0, 6, 7, c.side);
    expectRow(pricedRow(5, "立柱", "2",
                        {{"物体长度", "100"}, {"物体宽度", "100"}, {"物体高度", "8850.5"}, {"Z角度", "0"},
                         {"筋编号", "6"}, {"连接编号", "7"}, {"物体坐标X", "2500"}, {"物体坐标Y", c.y},
                         {"物体坐标Z", "150"}, {"绘图名称二维", costOf(8850.5f)}, {"三维文件名", formL("8850.5")}}));
  }
}

// ---- The upright foot ------------------------------------------------------------------------
constexpr const char* kFootCost = "1.77v0.05v2.1v0.5v0.5v12.3v1.6v13.9v1.2";
// Ten values, each closed by a slash. The cost is itself a list, parted by v so that it stays one
// field here.
const std::string kFootList = std::string("150/150/10/0.5/0.5/0.5/20/") + kFootCost + "/DW-7/2/";

// Only Y and Z vary between the cases; the sizes, colour parts, cost and drawing number are those
// of kFootList.
Columns footRow(const char* y, const char* z) {
  return {{"绘图名称", "立柱脚垫"}, {"绘图名称三维", "长方体"}, {"物体名称", "立柱脚垫"}, {"物体长度", "150"},
          {"物体宽度", "150"},      {"物体高度", "10"},         {"X角度", "0"},            {"Y角度", "0"},
          {"Z角度", "180"},         {"筋编号", "6"},            {"物体编号", "0"},         {"连接编号", "7"},
          {"线型", "111"},          {"线型拉伸", "1"},          {"线宽", "1"},             {"群组", "立柱脚垫"},
          {"锁定", "假"},           {"隐藏", "假"},             {"框线", "真"},            {"面域", "假"},
          {"物体坐标X", "2500"},    {"物体坐标Y", y},           {"物体坐标Z", z},          {"物体颜色", "1"},
          {"物体颜色R", "0.5"},     {"物体颜色G", "0.5"},       {"物体颜色B", "0.5"},      {"公用", "20"},
          {"绘图名称二维", kFootCost}, {"三维文件名", "150/150/10/0/0/////////////0/2"}, {"图号", "DW-7"}};
}

// Tier 2's list: 200 − 75 + 20 off Y0 0 on side 1, the same on the −Y side otherwise.
TEST_F(HighbayOuterFaces, TheUprightFootCopiesItsTiersList) {
  AsrsModel.tierGrid[2][16] = kFootList;
  // Tier 1 also holds ten values, so reading the wrong tier would save a row with visibly
  // different sizes instead of failing.
  AsrsModel.tierGrid[1][16] = "1/1/1/0/0/0/0/x/y/1";
  const struct {
    int side;
    const char* y;
  } cases[] = {{1, "145"}, {0, "-145"}, {3, "-145"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    // The 99 appears in none of the expected columns, while the 180 after it becomes the Z angle.
    EXPECT_TRUE(AsrsPart_AddUprightFoot(2500, 0, 40, 99, 180, 6, 7, c.side, 2));
    expectRow(footRow(c.y, "40"));
  }
}

// A tier outside the grid's three, or a list short of ten values, adds no row.
TEST_F(HighbayOuterFaces, AnUprightFootWithoutItsTenValuesAddsNoRow) {
  AsrsModel.tierGrid[1][16] = kFootList;
  AsrsModel.tierGrid[2][16] = "150/150/10/0.5/0.5/0.5/20/Q/R/";  // nine values
  AsrsModel.tierGrid[3][16] = "";
  // 0, 4 and −1 lie outside the tiers, 2 is one value short and 3 is empty; tier 1 is complete but
  // not asked for.
  for (int tier : {0, 4, -1, 2, 3}) {
    SCOPED_TRACE(tier);
    EXPECT_FALSE(AsrsPart_AddUprightFoot(2500, 0, 40, 0, 0, 6, 7, 1, tier));
    EXPECT_EQ(ObjectTable_RowCount(), 0u);
  }
  // With a full list in row 0, the refusal must come from the tier number and not from an empty
  // cell.
  AsrsModel.tierGrid[0][16] = kFootList;  // the title row is no tier
  EXPECT_FALSE(AsrsPart_AddUprightFoot(2500, 0, 40, 0, 0, 6, 7, 1, 0));
  EXPECT_TRUE(AsrsPart_AddUprightFoot(2500, 0, 40, 0, 0, 6, 7, 1, 1));
  // One row after the single accepted call confirms that the refused ones left nothing behind.
  EXPECT_EQ(ObjectTable_RowCount(), 1u);
}

}  // namespace

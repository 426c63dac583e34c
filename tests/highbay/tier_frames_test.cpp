// The tier frame row on a real object database: tier row N of the tier grid as the
// design inputs read it, and the row read back column by column.
#include <gtest/gtest.h>

#include <map>

#include <QApplication>

#include "highbay/highbay_fixture.h"
#include "port/grid/grid.h"
#include "port/ui/ui.h"

namespace {

using Columns = HighbayColumns;
// Fills the tier grid of the global AsrsModel by hand, lets AsrsPart_AddMainFrameTier save a row
// from it and compares that row's columns. Columns the writer should leave alone are judged
// against a fresh row that is read and deleted first. The last test takes the other way in, from a
// panel grid through Asrs_ReadModelParams to Asrs_TierText.
Columns readRow(std::int64_t id) { return Highbay_ReadRow(id); }

// The row a fresh AddRow gives, to see what a writer leaves alone.
Columns defaultRow() {
  // The row exists only long enough to be read; deleting it keeps it out of the table the writer
  // then adds to.
  EXPECT_TRUE(ObjectTable_AddRow());
  const std::int64_t id = ObjectTable_CurrentId();
  Columns row = readRow(id);
  EXPECT_TRUE(ObjectTable_Delete());
  return row;
}

struct HighbayTierFrames : HighbayFixture {
  // Sets only the cells given and leaves the tier's others as they were; n must be a real row of
  // the grid, as it is used unchecked as an index.
  void setTier(int n, std::map<int, std::string> cells) {
    for (auto& [c, text] : cells) AsrsModel.tierGrid[n][c] = text;
  }
  // Position and the two 1 arguments stay fixed. The result is the current row, so the writer must
  // leave its new row selected.
  Columns write(float angle, const char* flag, int n, const char* goods, int hidden) {
    AsrsPart_AddMainFrameTier(1200, -350.5, angle, "1", flag, 1, n, goods, hidden);
    return readRow(ObjectTable_CurrentId());
  }
};

TEST_F(HighbayTierFrames, TierTwoGivesAHiddenOutlineOfItsSizesAtItsElevation) {
  // The length is the clear 2300 plus an upright of 90 at both ends, 2480. Column 11 gives the
  // elevation and column 12 the cost; the 200v8v in column 13 must not appear in a main frame's
  // row.
  setTier(2, {{1, "2300"}, {2, "1000"}, {3, "2000"}, {5, "90"}, {6, "货架数据\\样板.HV"}, {7, "HV-12"},
              {11, "2150"}, {12, "350v12.5v"}, {13, "200v8v"}});
  const Columns defaults = defaultRow();
  Columns expected = defaults;
  const Columns written = {{"物体名称", "主架"},     {"货物", "圆柱"},         {"物体长度", "2480"},
                           {"物体宽度", "1000"},     {"物体高度", "2000"},     {"X角度", "0"},
                           {"Y角度", "0"},           {"Z角度", "90"},          {"线型", "111"},
                           {"线型拉伸", "1"},        {"线宽", "1"},            {"群组", "立库2层主架"},
                           {"锁定", "假"},           {"隐藏", "真"},           {"框线", "真"},
                           {"面域", "假"},           {"物体坐标X", "1200"},    {"物体坐标Y", "-350.5"},
                           {"物体坐标Z", "2150"},    {"公用", "90"},           {"物体颜色", "16711680"},
                           {"物体颜色R", "0"},       {"物体颜色G", "0"},       {"物体颜色B", "1"},
                           {"货架名称", "立库2层主架"}, {"三维文件名", "货架数据\\样板.HV"},
                           {"绘图名称三维", "HV-12"}, {"绘图名称二维", "350v12.5v"}, {"立库否", "真"}};
  // Laying the written columns over the defaults makes the comparison cover the whole row, so a
  // column changed by mistake fails too. The colour 16711680 is 255 × 65536, blue in the highest
  // of three bytes, which agrees with R 0, G 0, B 1.
  for (const auto& [k, v] : written) expected[k] = v;
  Columns got = write(90, "真", 2, "圆柱", 1);
  expected.erase("ID");
  got.erase("ID");
  EXPECT_EQ(got, expected);
}

TEST_F(HighbayTierFrames, OnlyHideOneHidesAndAnEmptyFlagLeavesTheDefault) {
  setTier(1, {{1, "2300"}, {5, "90"}});
  // Read before the cases run, since an empty flag must give whatever a new row holds and not a
  // fixed text.
  const std::string defaultFlag = defaultRow().at("立库否");
  struct Case {
    int hidden;
    const char* flag;
    const char* goods;
    const char* 隐藏;
    std::string 立库否;
  };
  const Case cases[] = {{0, "真", "", "假", "真"}, {2, "假", "x", "假", "假"}, {1, "", "", "真", defaultFlag},
                        {-1, "", "g", "假", defaultFlag}};
  for (const Case& c : cases) {
    const Columns row = write(0, c.flag, 1, c.goods, c.hidden);
    EXPECT_EQ(row.at("隐藏"), c.隐藏) << c.hidden;
    EXPECT_EQ(row.at("立库否"), c.立库否) << c.hidden;
    EXPECT_EQ(row.at("货物"), c.goods) << c.hidden;
    EXPECT_EQ(row.at("群组"), "立库1层主架");
    EXPECT_EQ(row.at("物体长度"), "2480");
  }
}

TEST_F(HighbayTierFrames, AnEmptyTierOrOneOutsideTheGridGivesAZeroSizedRow) {
  // Tier 3 exists but was not filled; 4 and −2 lie outside the grid. Unlike the upright foot, the
  // frame writer still saves a row, and its group carries the number as given, even 立库-2层主架.
  for (int n : {3, 0, 4, -2}) {
    const Columns row = write(0, "", n, "", 0);
    EXPECT_EQ(row.at("物体长度"), "0") << n;
    EXPECT_EQ(row.at("物体高度"), "0") << n;
    EXPECT_EQ(row.at("绘图名称二维"), "") << n;
    EXPECT_EQ(row.at("群组"), "立库" + std::to_string(n) + "层主架") << n;
  }
}

TEST_F(HighbayTierFrames, TheDesignInputsReadTheTierGridOfThePanel) {
  Ui_EnsureApplication();
  GridView view;
  Grid_SetRowCount(view.grid, 4);
  // Columns count from 0, so 22 of them make 21 the last one, and 4 rows make 3 the last tier; the
  // reads below cover that corner and one row past it.
  Grid_SetColumnCount(view.grid, 22);
  Grid_SetText(view.grid, 2, 1, "2300");
  Grid_SetText(view.grid, 3, 21, "50");
  DocToolPanelWindow.gridView = [&](std::string_view name) { return name == "高级表格_立库货架" ? &view : nullptr; };
  Asrs_ReadModelParams();
  EXPECT_EQ(Asrs_TierText(2, 1), "2300");
  EXPECT_EQ(Asrs_TierText(3, 21), "50");
  EXPECT_EQ(Asrs_TierText(4, 1), "");
  // The lookup holds a reference to the local view and must not outlive it. Without a panel, the
  // second read has to empty the tier grid, not keep the 2300 read before.
  DocToolPanelWindow = {};
  Asrs_ReadModelParams();
  EXPECT_EQ(Asrs_TierText(2, 1), "");
}

}  // namespace

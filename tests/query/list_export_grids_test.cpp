// 导出EXCEL on every product grid after a statistics run, read back by an independent
// reader, and 排  序 of page 单一部件.
#include <QListWidget>

#include "cadparts/block_comment.h"
#include "document/window_ini.h"
#include "port/sys/sys.h"
#include "port/ui/scripted.h"
#include "query/list_export.h"
#include "query_fixture.h"
#include "support/support.h"
#include "workbook_cells.h"

namespace {

// Presses the export and sort buttons of the query page through a scripted UI and checks what they
// leave in grids, messages and workbooks. Row 0 of a grid is its title row, so both helpers fill
// from row 1. Dialog answers must be queued before the click that uses them, and the logged events
// are read afterwards.
struct ListExportGrids : QueryFixture {
  // Column 0 gets the row number and columns 1 to 3 the fields, so an input row needs at least
  // three strings.
  void products(const Rows& input) {
    Grid& g = grid(kQueryProductGrid);
    Grid_SetRowCount(g, static_cast<int>(input.size()) + 1);
    for (int r = 1; r <= static_cast<int>(input.size()); ++r) {
      Grid_SetText(g, r, 0, std::to_string(r));
      for (int c = 0; c < 3; ++c) Grid_SetText(g, r, c + 1, input[r - 1][c]);
    }
  }
  // Writes from column 0 and accepts rows of different lengths, so a test can put wrong or empty
  // numbers there and watch the sort replace them.
  void sortGrid(const Rows& input) {
    Grid& g = grid(kQuerySingleGrid);
    Grid_SetRowCount(g, static_cast<int>(input.size()) + 1);
    for (int r = 1; r <= static_cast<int>(input.size()); ++r)
      for (int c = 0; c < static_cast<int>(input[r - 1].size()); ++c) Grid_SetText(g, r, c, input[r - 1][c]);
  }
};

const std::string kRack =
    RackProductComment_Compose({"RA副架", 120.5, 30.25, 4200, 1000, 5000, 3, 80, "R1", "a.3ds", "F-1"});
const std::string kHardware = HardwareComment_Compose({"螺栓", 1, "M10*80", "Q235", "镀锌色", "大螺母型"});

TEST_F(ListExportGrids, EveryButtonExportsItsGrid) {
  // The last two rows carry an ampersand, a section end, quotes, a tab and a line break, which the
  // XML must bring back intact.
  products({{"R", "4", kRack}, {"H", "12", kHardware}, {"S", "1", "单一组件,短_1,#1/2"}, {"A&B", "2", "<无>"},
            {"x]]>\"y'", "3", "a\tb\r\nc"}});
  // Statistics runs before the exports, because the buttons below also write grids other than the
  // product grid filled above.
  click("按钮_统计");
  const std::pair<const char*, const char*> buttons[] = {
      {"按钮_导出EXCEL所有", kQueryProductGrid},         {"按钮_导出EXCEL货架", kQueryRackGrid},
      {"按钮_导出EXCEL组合部件", kQueryCombinedGrid},    {"按钮_导出EXCEL单一部件", kQuerySingleGrid},
      {"按钮_导出EXCE外协部件", kQueryOutsourcedGrid},   {"按钮_导出EXCEL五金", kQueryHardwareGrid},
      {"按钮_导出EXCEL统计", kQueryStatisticsGrid}};
  for (const auto& [button, name] : buttons) {
    SCOPED_TRACE(button);
    const std::string path = run.file(std::string(name) + ".xls");
    scripted.ui.answerFile(run.file(name));  // a bare name gets ".xls"
    scripted.ui.answerMessage(UiAnswer::Ok);
    // Each pass expects exactly one message and one balloon, so the events of earlier buttons have
    // to go first.
    scripted.ui.events.clear();
    click(button);
    ASSERT_TRUE(Sys_FileExists(path));
    std::string sheet;
    EXPECT_EQ(WorkbookCells_Read(path, sheet), WorkbookCells_Expected(grid(name)));
    EXPECT_EQ(sheet, "工程合计");
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kListExportSavedMessage});
    EXPECT_EQ(scripted.ui.balloons(), std::vector<std::string>{kListExportOpeningBalloon});
    ASSERT_FALSE(scripted.ui.events.empty());
    // Opening the file is the last event and uses the completed path with its extension, not the
    // bare answer.
    EXPECT_EQ(scripted.ui.events.back().kind, "open-with");
    EXPECT_EQ(scripted.ui.events.back().text, path);
  }
}

TEST_F(ListExportGrids, ACancelledDialogWritesNothing) {
  scripted.ui.answerFile("");
  click("按钮_导出EXCEL所有");
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_TRUE(scripted.ui.balloons().empty());
}

TEST_F(ListExportGrids, APathInAMissingFolderIsAFailureAndNothingOpens) {
  scripted.ui.answerFile(run.file("缺少/清单.xls"));
  scripted.ui.answerMessage(UiAnswer::Ok);
  click("按钮_导出EXCEL所有");
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kListExportFailedMessage});
  EXPECT_EQ(scripted.ui.events.back().icon, UiIcon::Stop);
  EXPECT_TRUE(scripted.ui.balloons().empty());
  for (const UiScriptedEvent& e : scripted.ui.events) EXPECT_NE(e.kind, "open-with");
}

TEST_F(ListExportGrids, TheSortOrdersByNameAndNumbersAgain) {
  // Numbers 7 to 9 must become 1 to 3, while the letters in column 2 show that whole rows move:
  // 横梁_1 brings c from row 3 to row 1.
  sortGrid({{"7", "横梁_2", "a"}, {"8", "立柱_1", "b"}, {"9", "横梁_1", "c"}});
  click("按钮_排序");
  EXPECT_EQ(rows(kQuerySingleGrid, {0, 1, 2}), (Rows{{"1", "横梁_1", "c"}, {"2", "横梁_2", "a"}, {"3", "立柱_1", "b"}}));
  auto* list = find<QListWidget>(kQuerySortList);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text().toStdString(), "横梁_1");
}

TEST_F(ListExportGrids, DuplicatesStayAndEmptyNamesFollow) {
  // b stays before c and x before y, so equal names keep their order. Empty names go last,
  // although an empty string compares lowest.
  sortGrid({{"", "横梁_2", "a"}, {"", "", "x"}, {"", "横梁_1", "b"}, {"", "横梁_1", "c"}, {"", "", "y"}});
  click("按钮_排序");
  EXPECT_EQ(rows(kQuerySingleGrid, {0, 1, 2}), (Rows{{"1", "横梁_1", "b"},
                                                   {"2", "横梁_1", "c"},
                                                   {"3", "横梁_2", "a"},
                                                   {"4", "", "x"},
                                                   {"5", "", "y"}}));
}

TEST_F(ListExportGrids, TheTitleRowAloneIsLeftAlone) {
  Grid& g = grid(kQuerySingleGrid);
  Grid_SetRowCount(g, 1);
  // A sort with data rows sets up column 8 as a drop-down, so its unchanged width and type show
  // that the sort stopped early.
  const int width = Grid_ColumnWidth(g, 8);
  click("按钮_排序");
  EXPECT_EQ(Grid_ColumnWidth(g, 8), width);
  EXPECT_EQ(Grid_Column(g, 8)->cellType, GridCellType::Text);
}

TEST_F(ListExportGrids, TheColourColumnOffersTheFavouriteColours) {
  ASSERT_TRUE(WindowIni_WriteFavouriteColours({"蓝色", "红色", "浅灰"}));
  sortGrid({{"", "立柱_1"}});
  // This item must vanish: the sort replaces the list instead of adding to it.
  Grid_SetColumnDropDownItems(grid(kQuerySingleGrid), 8, {"旧"});
  click("按钮_排序");
  const Grid& g = grid(kQuerySingleGrid);
  EXPECT_EQ(Grid_ColumnWidth(g, 8), 80);
  EXPECT_EQ(Grid_Column(g, 8)->cellType, GridCellType::DropDown);
  EXPECT_EQ(Grid_Column(g, 8)->items, (std::vector<std::string>{"蓝色", "红色", "浅灰"}));
}

TEST_F(ListExportGrids, AMissingColourItemGivesAnEmptyDropDown) {
  // No favourite colours are written first, yet the column still changes its type.
  sortGrid({{"", "立柱_1"}});
  click("按钮_排序");
  const Grid& g = grid(kQuerySingleGrid);
  EXPECT_EQ(Grid_Column(g, 8)->cellType, GridCellType::DropDown);
  EXPECT_TRUE(Grid_Column(g, 8)->items.empty());
}

TEST_F(ListExportGrids, PageAllRestoresTheProductGridWidths) {
  // Leaving page All first makes the later selection a real page change.
  Panel_SetControlValue(kQueryProductTabName, QueryPageSingle);
  Grid& g = grid(kQueryProductGrid);
  Grid_SetColumnWidth(g, 1, 333);
  Grid_SetColumnTitle(g, 3, "x");
  Panel_SetControlValue(kQueryProductTabName, QueryPageAll);
  EXPECT_EQ(widths(kQueryProductGrid), (std::vector<int>{30, 100, 50, 280}));
  EXPECT_EQ(titles(kQueryProductGrid), (std::vector<std::string>{"序号", "产品", "数量", "备注"}));
}

}  // namespace

/*
 * Runs the table menu commands on three grids, each on its own panel, with dialogs answered from a
 * script. A test makes one pair the target with activate(), queues the answers, calls the command,
 * then compares the grid, panel, settings cells and messages. Answers have to be queued before the
 * command that asks for them.
 */
#include <QRect>
#include <functional>

#include "common/text.h"
#include "editor/table_fixture.h"
#include "port/sys/sys.h"

namespace {

using Cells = std::vector<std::string>;
using Sizes = std::vector<int>;
const Cells kUnwritten{"", "", "", ""};

// One command on a fresh fixture and all that must hold afterwards. The fixture starts with the
// cursor at row 1, column 2, so single row and column commands hit those. The messages also act as
// script, since one Ok is queued for each.
struct SizeCase {
  const char* name;
  void (*command)();
  std::vector<std::string> inputs;  // typed answers; "<cancel>" cancels
  void (*prepare)(Grid&);           // nullptr: the fixture's grid
  Sizes rowHeights;
  Sizes columnWidths;
  QRect panel;
  Cells cells;  // (2 .. 5, 47) afterwards
  std::vector<std::string> messages;
};

void oneRow(Grid& g) { Grid_SetRowCount(g, 1); }
void oneColumn(Grid& g) { Grid_SetColumnCount(g, 1); }
void noCursor(Grid& g) { Grid_ClearSelection(g); }

// Starting sizes. The panel is the grid plus 2 pixels each way: 4 * 50 + 2 = 202 and 3 * 20 + 2 =
// 62.
const Sizes k3x20{20, 20, 20}, k4x50{50, 50, 50, 50};
const QRect kPanel(10, 20, 202, 62);

// Changing a row or column count leaves the panel alone. Inserting and deleting store only the
// side that changed: a new row of 20 gives 62 + 20 = 82. Setting one row height or any column
// width stores all four cells, setting all row heights only the height: 3 * 25 + 2 = 77. A single
// column width that is 0, unreadable or cancelled still refits, but the out-of-range -1 does not.
// A single row height of 0 is dropped without a message, while 0 for all rows is applied.
const SizeCase kSizeCases[] = {
    {"row count 5", Table_SetRowCount, {"5"}, nullptr, {20, 20, 20, 20, 20}, k4x50, kPanel, kUnwritten, {}},
    {"row count 0 refused", Table_SetRowCount, {"0"}, nullptr, k3x20, k4x50, kPanel, kUnwritten, {"表格行数不能小于1！"}},
    {"row count -2 refused", Table_SetRowCount, {"-2"}, nullptr, k3x20, k4x50, kPanel, kUnwritten, {"表格行数不能小于1！"}},
    {"row count abc refused", Table_SetRowCount, {"abc"}, nullptr, k3x20, k4x50, kPanel, kUnwritten,
     {kTextBadNumberMessage}},
    {"row count cancelled", Table_SetRowCount, {"<cancel>"}, nullptr, k3x20, k4x50, kPanel, kUnwritten, {}},
    {"row count too large", Table_SetRowCount, {"200000"}, nullptr, k3x20, k4x50, kPanel, kUnwritten, {"行数过大：200000"}},
    {"column count 2", Table_SetColumnCount, {"2"}, nullptr, k3x20, {50, 50}, kPanel, kUnwritten, {}},
    {"column count 0 refused", Table_SetColumnCount, {"0"}, nullptr, k3x20, k4x50, kPanel, kUnwritten,
     {"表格列数不能小于1！"}},
    {"insert row", Table_InsertRow, {}, nullptr, {20, 20, 20, 20}, k4x50, {10, 20, 202, 82}, {"", "", "", "82"}, {}},
    {"insert column", Table_InsertColumn, {}, nullptr, k3x20, {50, 50, 50, 50, 50}, {10, 20, 252, 62},
     {"", "", "252", ""}, {}},
    {"insert row without cursor", Table_InsertRow, {}, noCursor, k3x20, k4x50, kPanel, kUnwritten, {"请先选择单元格！"}},
    {"delete row", Table_DeleteRow, {}, nullptr, {20, 20}, k4x50, {10, 20, 202, 42}, {"", "", "", "42"}, {}},
    {"delete column", Table_DeleteColumn, {}, nullptr, k3x20, {50, 50, 50}, {10, 20, 152, 62}, {"", "", "152", ""}, {}},
    {"delete the last row", Table_DeleteRow, {}, oneRow, {20}, k4x50, kPanel, kUnwritten, {"最后一行不能删除！"}},
    {"delete the last column", Table_DeleteColumn, {}, oneColumn, k3x20, {50}, kPanel, kUnwritten,
     {"最后一列不能删除！"}},
    // Setting a row height refits the panel to the grid.
    {"row height 30", Table_SetRowHeight, {"30"}, nullptr, {20, 30, 20}, k4x50, {10, 20, 202, 72},
     {"10", "20", "202", "72"}, {}},
    {"row height 12,5 refused", Table_SetRowHeight, {"12,5"}, nullptr, k3x20, k4x50, kPanel, kUnwritten,
     {kTextBadNumberMessage}},
    {"row height 0", Table_SetRowHeight, {"0"}, nullptr, k3x20, k4x50, kPanel, kUnwritten, {}},
    {"row height -5 refused", Table_SetRowHeight, {"-5"}, nullptr, k3x20, k4x50, kPanel, kUnwritten,
     {"行高 -5 无效（应为 0 到 100000 像素）"}},
    {"column width 80", Table_SetColumnWidth, {"80"}, nullptr, k3x20, {50, 50, 80, 50}, {10, 20, 232, 62},
     {"10", "20", "232", "62"}, {}},
    {"column width 0 still fits", Table_SetColumnWidth, {"0"}, nullptr, k3x20, k4x50, kPanel, {"10", "20", "202", "62"},
     {}},
    {"column width abc refused still fits", Table_SetColumnWidth, {"abc"}, nullptr, k3x20, k4x50, kPanel,
     {"10", "20", "202", "62"}, {kTextBadNumberMessage}},
    {"column width cancelled still fits", Table_SetColumnWidth, {"<cancel>"}, nullptr, k3x20, k4x50, kPanel,
     {"10", "20", "202", "62"}, {}},
    {"column width -1 refused", Table_SetColumnWidth, {"-1"}, nullptr, k3x20, k4x50, kPanel, kUnwritten,
     {"列宽 -1 无效（应为 0 到 100000 像素）"}},
    {"all row heights 25", Table_SetAllRowHeights, {"25"}, nullptr, {25, 25, 25}, k4x50, {10, 20, 202, 77},
     {"", "", "", "77"}, {}},
    {"all row heights 0", Table_SetAllRowHeights, {"0"}, nullptr, {0, 0, 0}, k4x50, {10, 20, 202, 2},
     {"", "", "", "2"}, {}},
    {"all row heights -3 refused", Table_SetAllRowHeights, {"-3"}, nullptr, k3x20, k4x50, kPanel, kUnwritten,
     {"行高 -3 无效（应为 0 到 100000 像素）"}},
    {"all column widths 40", Table_SetAllColumnWidths, {"40"}, nullptr, k3x20, {40, 40, 40, 40}, {10, 20, 162, 62},
     {"10", "20", "162", "62"}, {}},
    {"all row heights 1e3 refused", Table_SetAllRowHeights, {"1e3"}, nullptr, k3x20, k4x50, kPanel, kUnwritten,
     {kTextBadNumberMessage}},
    {"all column widths cancelled still fits", Table_SetAllColumnWidths, {"<cancel>"}, nullptr, k3x20, k4x50, kPanel,
     {"10", "20", "202", "62"}, {}},
};

}  // namespace

// SetUp and TearDown run for each case on top of the framework's own calls, so the fixture must
// stand repeated calls on one object. Otherwise a case would start from the sizes the previous one
// left.
TEST_F(TablePageTest, SizeCommandsChangeTheGridThePanelAndTheGeometryCells) {
  for (const SizeCase& c : kSizeCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ui.events.clear();
    activate(kTableFramePair);
    if (c.prepare) c.prepare(grids[0]->grid);
    for (const std::string& in : c.inputs) ui.answerInput(in, in != "<cancel>");
    for (size_t i = 0; i < c.messages.size(); ++i) ui.answerMessage(UiAnswer::Ok);
    c.command();
    const Grid& g = grids[0]->grid;
    EXPECT_EQ(g.rowHeights, c.rowHeights);
    EXPECT_EQ(g.columnWidths, c.columnWidths);
    EXPECT_EQ(panels[0]->geometry(), c.panel);
    EXPECT_EQ(geometryCells(kTableFramePair), c.cells);
    EXPECT_EQ(ui.messages(), c.messages);
    // An answer left over means that a box the case expected was never shown.
    EXPECT_TRUE(ui.answers.empty());
    TearDown();
  }
}

// Each box is cancelled, so the grid stays as it is. The row height box offers the height of the
// cursor's row, 24, and the row count box offers 0 although the grid has 3 rows.
TEST_F(TablePageTest, InputBoxesShowTheirPromptsAndPresets) {
  activate(kTableFramePair);
  Grid_SetRowHeight(grids[0]->grid, 1, 24);
  ui.answerInput("", false);
  Table_SetRowHeight();
  ui.answerInput("", false);
  Table_SetAllColumnWidths();
  ui.answerInput("", false);
  Table_SetRowCount();
  ASSERT_EQ(ui.events.size(), 3u);
  EXPECT_EQ(ui.events[0].text, "请输入表格行高:");
  EXPECT_EQ(ui.events[0].title, "表格行高设置");
  EXPECT_EQ(ui.events[0].preset, "24");
  EXPECT_EQ(ui.events[1].text, "请输入表格列宽:");
  EXPECT_EQ(ui.events[1].preset, "50");
  EXPECT_EQ(ui.events[2].title, "表格行数设置");
  EXPECT_EQ(ui.events[2].preset, "0");
}

// The new column goes in at the cursor's column 2 and copies its width of 70 but not its drop-down
// type, which moves on to column 3 with the old column.
TEST_F(TablePageTest, InsertedRowAndColumnClearFixedLinesAndAColumnOfTheSectionGridIsText) {
  activate(kTableSectionPair);
  Grid& g = grids[2]->grid;
  Grid_SetFixedRows(g, 1);
  Grid_SetFixedColumns(g, 1);
  Grid_SetColumnCellType(g, 2, GridCellType::DropDown);
  Grid_SetColumnWidth(g, 2, 70);
  Table_InsertColumn();
  EXPECT_EQ(g.columnWidths, (Sizes{50, 50, 70, 70, 50}));
  EXPECT_EQ(g.columns[2].cellType, GridCellType::Text);
  EXPECT_EQ(g.columns[3].cellType, GridCellType::DropDown);
  EXPECT_EQ(g.fixedRows, 0);
  EXPECT_EQ(g.fixedColumns, 0);
  // The widget grows by the new column and is not refitted to the column sum: 200 + 70 = 270,
  // though the columns now add up to 290. The stored panel width is 2 more.
  EXPECT_EQ(grids[2]->width(), 270);
  EXPECT_EQ(Settings_Read(14, 47), "272");
}

// The selection covers rows 1 to 2 and columns 1 to 2, so (0, 0) and (1, 3) must stay untouched.
// The steps build on each other: the split removes the merge made before it.
TEST_F(TablePageTest, FormatCommandsActOnTheSelectedRange) {
  activate(kTableNotesPair);
  Grid& g = grids[1]->grid;
  struct AlignCase { void (*command)(); GridAlign align; };
  for (AlignCase c : {AlignCase{Table_AlignLeft, GridAlign::Left}, AlignCase{Table_AlignRight, GridAlign::Right},
                      AlignCase{Table_AlignCentre, GridAlign::Centre}}) {
    c.command();
    EXPECT_EQ(Grid_CellStyle(g, 2, 2).align, c.align);
    EXPECT_EQ(Grid_CellStyle(g, 1, 1).align, c.align);
    EXPECT_EQ(Grid_CellStyle(g, 0, 0).align, GridAlign::None);
    EXPECT_EQ(Grid_CellStyle(g, 1, 3).align, GridAlign::None);
  }

  UiFont chosen{"黑体", 12, true, false, true, false, 0x0000FF};
  ui.answerFont(chosen);
  Table_SetFontStyle();
  const GridStyle& s = Grid_CellStyle(g, 2, 1);
  EXPECT_EQ(s.font, (GridFont{"黑体", 12, true, false, true, false}));
  EXPECT_EQ(s.textColor, 0x0000FF);
  EXPECT_EQ(Grid_CellStyle(g, 0, 1).font, GridFont{});
  // A cancelled font dialog must keep the font chosen before, not reset it to the default.
  ui.answerFont(UiFont{}, false);
  Table_SetFontStyle();
  EXPECT_EQ(Grid_CellStyle(g, 2, 1).font.name, "黑体");

  Table_MergeCells();
  EXPECT_EQ(g.merges, (std::vector<GridRange>{{1, 1, 2, 2}}));
  // The cursor is on the bottom right cell of the merge, so splitting has to find the range that
  // contains it, not just one that starts there.
  Grid_SetCurrentCell(g, 2, 2);
  Table_SplitCell();
  EXPECT_TRUE(g.merges.empty());

  Table_ClearSelection();
  EXPECT_FALSE(g.selection);
  EXPECT_EQ(g.currentRow, -1);
  EXPECT_EQ(g.currentColumn, -1);
  ui.answerMessage(UiAnswer::Ok);
  Table_AlignLeft();
  EXPECT_EQ(ui.messages(), (std::vector<std::string>{"请先选择单元格！"}));
}

// The modes combine as bits: 1 horizontal, 2 vertical, 3 both, 0 none. Hiding has to be the last
// case, because the border checks after the loop depend on it.
TEST_F(TablePageTest, GridLinesAndTheSectionPanelBorder) {
  activate(kTableFramePair);
  struct LineCase { void (*command)(); int mode; };
  for (LineCase c : {LineCase{Table_ShowHorizontalGridLines, 1}, LineCase{Table_ShowVerticalGridLines, 2},
                     LineCase{Table_ShowAllGridLines, 3}, LineCase{Table_HideGridLines, 0}}) {
    c.command();
    EXPECT_EQ(grids[0]->grid.gridLines, c.mode);
  }
  // 不显示 on the frame grid also takes the border off the section panel.
  EXPECT_EQ(panels[kTableSectionPair]->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(panels[kTableNotesPair]->frameShape(), QFrame::Box);
  EXPECT_EQ(grids[kTableSectionPair]->grid.gridLines, kGridLinesBoth);
}

// The cases share one grid without a reset, so the first must succeed: 2.7 is cut to 2 for the
// grid and stored as typed in cell (10, 25). Each refused input after it must leave both values
// standing.
TEST_F(TablePageTest, LineWidthIsTruncatedForTheGridAndKeptAsTypedInTheCell) {
  activate(kTableNotesPair);
  struct LineWidthCase { std::string typed; int width; std::string cell; std::vector<std::string> messages; };
  const LineWidthCase cases[] = {
      {"2.7", 2, "2.7", {}},
      {"-1", 2, "2.7", {"表格线宽 -1 无效（应为 0 到 100）"}},
      {"3&", 2, "2.7", {kTextBadNumberMessage}},
      {"abc", 2, "2.7", {kTextBadNumberMessage}},
      {"3,5", 2, "2.7", {kTextBadNumberMessage}},
  };
  for (const LineWidthCase& c : cases) {
    SCOPED_TRACE(c.typed);
    ui.events.clear();
    ui.answerInput(c.typed);
    for (size_t i = 0; i < c.messages.size(); ++i) ui.answerMessage(UiAnswer::Ok);
    Table_SetLineWidth();
    EXPECT_EQ(grids[1]->grid.lineWidth, c.width);
    EXPECT_EQ(Settings_Read(10, 25), c.cell);
    EXPECT_EQ(ui.messages(), c.messages);
  }
  // The log is cleared for each case, so this is the last case's box. Its preset is the grid's
  // whole number 2, not the 2.7 in the cell.
  EXPECT_EQ(ui.events.front().preset, "2");
}

// The frame distance is kept in cell (10, 26), the notes distance in (11, 26). Unlike the line
// width, the number is reformatted, so 7.50 is stored as 7.5. Zero is ignored without a message,
// but a negative value is accepted.
TEST_F(TablePageTest, ExtensionDistanceOnlyForTheFrameAndNotesGrids) {
  Settings_Write(10, 26, "5");
  Settings_Write(11, 26, "6");
  activate(kTableFramePair);
  ui.answerInput("7.50");
  Table_SetExtensionDistance();
  EXPECT_EQ(ui.events.back().preset, "5");
  EXPECT_EQ(ui.events.back().title, "扩展距离设置");
  EXPECT_EQ(Settings_Read(10, 26), "7.5");
  ui.answerInput("0");
  Table_SetExtensionDistance();
  EXPECT_EQ(Settings_Read(10, 26), "7.5");
  ui.answerInput("abc");
  ui.answerMessage(UiAnswer::Ok);
  Table_SetExtensionDistance();
  EXPECT_EQ(ui.messages().back(), kTextBadNumberMessage);
  EXPECT_EQ(Settings_Read(10, 26), "7.5");

  activate(kTableNotesPair);
  ui.answerInput("-2");
  Table_SetExtensionDistance();
  EXPECT_EQ(Settings_Read(11, 26), "-2");

  // The section grid has no extension distance: no input box at all.
  activate(kTableSectionPair);
  size_t shown = ui.events.size();
  Table_SetExtensionDistance();
  EXPECT_EQ(ui.events.size(), shown);
}

// Nothing is activated here, so no grid is the target. Looping over the menu table also covers a
// command added to it later.
TEST_F(TablePageTest, WithoutAnActiveGridEveryCommandDoesNothing) {
  // A dialog would fail the test (nothing is scripted).
  for (const TableMenuItem& item : kTableMenu) item.command();
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(geometryCells(kTableFramePair), kUnwritten);
  EXPECT_EQ(grids[0]->grid.rowHeights, k3x20);
}

// ---- Frame sheets ---------------------------------------------------------------------------------
TEST_F(TablePageTest, ExportThenImportThroughTheFrameFolderGivesTheSameGrid) {
  activate(kTableFramePair);
  Grid& g = grids[0]->grid;
  Grid_SetText(g, 0, 0, "图号");
  Grid_MergeCells(g, {0, 1, 0, 3});
  Grid_SetColumnWidth(g, 3, 90);
  Grid_SetAlignment(g, {0, 0, 0, 0}, GridAlign::Centre);
  const Grid saved = g;
  std::string folder = run.file("图框样板");
  std::string path = folder + "/标题栏.egd";

  ui.answerFile(path);
  Table_ExportFrame();
  EXPECT_EQ(ui.balloons(), (std::vector<std::string>{"保存成功!"}));
  EXPECT_EQ(ui.events.front().text, "表格文件(*.egd)|*.egd");

  // The grid is altered first, so the import has to bring back the 3 rows and the old text and
  // cannot pass on an unchanged grid.
  Grid_SetRowCount(g, 1);
  Grid_SetText(g, 0, 0, "其他");
  ui.answerFile(path);
  Table_ImportFrame();
  EXPECT_EQ(g, saved);
  EXPECT_EQ(ui.events.back().kind, "open");
  EXPECT_EQ(ui.events.back().text, "表格文件(*.egd)|*.egd|所有文件(*.*)|*.*");
  EXPECT_EQ(ui.events.back().preset, folder);
  // A name typed without extension is saved as a sheet file the open dialog lists.
  ui.answerFile(folder + "/标题栏2");
  Table_ExportFrame();
  EXPECT_TRUE(Sys_FileExists(folder + "/标题栏2.egd"));
  // The panel is not refitted and no geometry cell is written.
  EXPECT_EQ(geometryCells(kTableFramePair), kUnwritten);
  // Column 3 is now 90 wide, so a refit would show as a panel width of 242.
  EXPECT_EQ(panels[0]->geometry(), kPanel);
}

// One file breaks off inside its rows array, the other does not exist. Either failure shows a
// balloon and no message box, so no Ok is queued.
TEST_F(TablePageTest, ASheetThatCannotBeReadLeavesTheGridAsItWas) {
  activate(kTableNotesPair);
  const Grid before = grids[1]->grid;
  std::string folder = run.file("图框样板");
  Test_WriteFile(folder + "/坏.egd", "{\"format\": \"vorlan-grid-sheet\", \"version\": 1, \"rows\": [");
  for (const std::string& path : {folder + "/坏.egd", folder + "/没有.egd"}) {
    ui.answerFile(path);
    Table_ImportFrame();
    EXPECT_EQ(grids[1]->grid, before);
  }
  EXPECT_EQ(ui.balloons(), (std::vector<std::string>{"打开表格文件出错!", "打开表格文件出错!"}));
}

// Both paths name the same file. The second begins with the frame folder and leaves it through
// "..", so comparing the start of the path is not enough. Two paths, each exported and imported,
// make four messages.
TEST_F(TablePageTest, FramePathsOutsideTheFrameFolderAreRefused) {
  activate(kTableFramePair);
  const Grid before = grids[0]->grid;
  std::string outside = run.file("外面.egd");
  std::string escaping = run.file("图框样板/../外面.egd");
  Grid other;
  // The file outside is a readable sheet of one row, so an import that got through would change
  // the grid.
  Grid_SetRowCount(other, 1);
  Grid_SaveSheet(other, outside);
  std::string contents = Test_ReadFile(outside);
  for (const std::string& path : {outside, escaping}) {
    ui.answerFile(path);
    ui.answerMessage(UiAnswer::Ok);
    Table_ExportFrame();
    ui.answerFile(path);
    ui.answerMessage(UiAnswer::Ok);
    Table_ImportFrame();
  }
  EXPECT_EQ(Test_ReadFile(outside), contents);
  EXPECT_EQ(grids[0]->grid, before);
  EXPECT_TRUE(ui.balloons().empty());
  ASSERT_EQ(ui.messages().size(), 4u);
  EXPECT_NE(ui.messages()[0].find("图框样板"), std::string::npos);
}

TEST_F(TablePageTest, AFailedExportSaysSo) {
  activate(kTableFramePair);
  // A folder where the sheet file should go cannot be replaced by it.
  std::string path = run.file("图框样板/文件夹.egd");
  // Writing a file below the path is what makes the path itself a folder.
  Test_WriteFile(path + "/x", "");
  ui.answerFile(path);
  Table_ExportFrame();
  ui.answerFile("");
  Table_ExportFrame();
  EXPECT_EQ(ui.balloons(), (std::vector<std::string>{"保存失败!"}));
}

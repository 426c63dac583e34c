/*
 * Checks the in-memory grid model: what happens to merges, sizes, styles, texts, the current cell
 * and the selection when rows and columns come, go or are reformatted. Most tests start from a
 * small grid whose texts tell where each cell began, apply Grid_ calls and read the result back
 * through the getters or the grid's own fields. Changing calls return a GridResult that converts
 * to true on success and carries an error text on refusal. Ranges are written row1, col1, row2,
 * col2, with both ends included. The tests share no state, since each builds its own grids.
 */
#include <gtest/gtest.h>

#include <functional>

#include "port/grid/grid.h"

namespace {

// rows x columns, every cell holding its position as text ("12" = row 1, column 2).
Grid numberedGrid(int rows, int columns) {
  Grid g;
  // EXPECT is used because ASSERT returns without a value and so compiles only in functions
  // returning void.
  EXPECT_TRUE(Grid_SetRowCount(g, rows));
  EXPECT_TRUE(Grid_SetColumnCount(g, columns));
  // The texts are plain joined digits, so they are unique only while both indexes stay below 10:
  // row 1, column 11 and row 11, column 1 would both give "111".
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) Grid_SetText(g, r, c, std::to_string(r) + std::to_string(c));
  return g;
}

}  // namespace

// Each case starts from a fresh 6 x 4 grid, merges one range, runs one operation and compares the
// merge and the grid's size with the expected values.
TEST(GridModel, MergesFollowInsertedAndDeletedRowsAndColumns) {
  struct Case {
    const char* name;
    GridRange merge;
    std::function<GridResult(Grid&)> op;
    // Empty when the operation must leave no merge at all.
    std::optional<GridRange> expected;
    int rows, columns;
  };
  const GridRange m{1, 1, 3, 2};  // rows 1-3, columns 1-2 of a 6 x 4 grid
  // Inserting at or before the first merged row shifts the merge, inserting between its rows
  // stretches it, and inserting after its last row leaves it alone: for rows 1-3, index 1 gives
  // 2-4, index 3 gives 1-4 and index 4 keeps 1-3. Deleting inside shrinks it, and columns follow
  // the same rules. A merge reduced to one cell is dropped: {1, 1, 2, 1} without row 2 would be
  // just the cell (1, 1).
  const Case cases[] = {
      {"insert row above", m, [](Grid& g) { return Grid_InsertRow(g, 0); }, GridRange{2, 1, 4, 2}, 7, 4},
      {"insert row at first row", m, [](Grid& g) { return Grid_InsertRow(g, 1); }, GridRange{2, 1, 4, 2}, 7, 4},
      {"insert row inside", m, [](Grid& g) { return Grid_InsertRow(g, 3); }, GridRange{1, 1, 4, 2}, 7, 4},
      {"insert row below", m, [](Grid& g) { return Grid_InsertRow(g, 4); }, m, 7, 4},
      {"append row", m, [](Grid& g) { return Grid_AppendRow(g, "x"); }, m, 7, 4},
      {"delete row above", m, [](Grid& g) { return Grid_DeleteRow(g, 0); }, GridRange{0, 1, 2, 2}, 5, 4},
      {"delete first row of merge", m, [](Grid& g) { return Grid_DeleteRow(g, 1); }, GridRange{1, 1, 2, 2}, 5, 4},
      {"delete row inside", m, [](Grid& g) { return Grid_DeleteRow(g, 2); }, GridRange{1, 1, 2, 2}, 5, 4},
      {"delete last row of merge", m, [](Grid& g) { return Grid_DeleteRow(g, 3); }, GridRange{1, 1, 2, 2}, 5, 4},
      {"delete row below", m, [](Grid& g) { return Grid_DeleteRow(g, 5); }, m, 5, 4},
      {"two-row merge loses a row", {1, 1, 2, 1}, [](Grid& g) { return Grid_DeleteRow(g, 2); }, std::nullopt, 5, 4},
      {"one-row merge loses its row", {1, 1, 1, 3}, [](Grid& g) { return Grid_DeleteRow(g, 1); }, std::nullopt, 5, 4},
      {"insert column left", m, [](Grid& g) { return Grid_InsertColumn(g, 1); }, GridRange{1, 2, 3, 3}, 6, 5},
      {"insert column inside", m, [](Grid& g) { return Grid_InsertColumn(g, 2); }, GridRange{1, 1, 3, 3}, 6, 5},
      {"delete first column of merge", m, [](Grid& g) { return Grid_DeleteColumn(g, 1); }, GridRange{1, 1, 3, 1}, 6, 3},
      {"delete column inside", m, [](Grid& g) { return Grid_DeleteColumn(g, 2); }, GridRange{1, 1, 3, 1}, 6, 3},
      {"row count cuts merge", m, [](Grid& g) { return Grid_SetRowCount(g, 2); }, GridRange{1, 1, 1, 2}, 2, 4},
      {"row count drops merge", m, [](Grid& g) { return Grid_SetRowCount(g, 1); }, std::nullopt, 1, 4},
      {"column count cuts merge", m, [](Grid& g) { return Grid_SetColumnCount(g, 2); }, GridRange{1, 1, 3, 1}, 6, 2},
      {"column count drops merge", m, [](Grid& g) { return Grid_SetColumnCount(g, 1); }, std::nullopt, 6, 1},
      {"row count grows", m, [](Grid& g) { return Grid_SetRowCount(g, 9); }, m, 9, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid g = numberedGrid(6, 4);
    ASSERT_TRUE(Grid_MergeCells(g, c.merge));
    // Read before the operation, because deleting the merge's first row removes the cell that
    // holds this text. For rows 1-3 the cell that moves up to (1, 1) held "21", yet the merge must
    // go on showing "11".
    std::string originText = Grid_Text(g, c.merge.row1, c.merge.col1);
    ASSERT_TRUE(c.op(g));
    EXPECT_EQ(Grid_RowCount(g), c.rows);
    EXPECT_EQ(Grid_ColumnCount(g), c.columns);
    // The stored cells must agree with the counts, row by row, so that an index accepted by the
    // counts also exists in the vectors.
    EXPECT_EQ(static_cast<int>(g.cells.size()), c.rows);
    for (const auto& row : g.cells) EXPECT_EQ(static_cast<int>(row.size()), c.columns);
    if (c.expected) {
      // Fatal on purpose: merges[0] below is valid only if there is a merge.
      ASSERT_EQ(g.merges.size(), 1u);
      EXPECT_EQ(g.merges[0], *c.expected);
      // The merge keeps showing the text of its first cell, also when that row or column went.
      EXPECT_EQ(Grid_Text(g, c.expected->row1, c.expected->col1), originText);
      // Asked for the last cell, not the first, so the lookup has to find the merge from a cell it
      // covers.
      EXPECT_EQ(Grid_ShownRange(g, c.expected->row2, c.expected->col2), *c.expected);
    } else {
      EXPECT_TRUE(g.merges.empty());
    }
  }
}

TEST(GridModel, InsertedRowsAndColumnsAreEmptyWithDefaultSizes) {
  Grid g = numberedGrid(3, 3);
  // The defaults change after the grid is built. Existing columns and cells must keep what they
  // had, and only the inserted ones take the new values.
  Grid_SetDefaultRowHeight(g, 25);
  Grid_SetDefaultColumnWidth(g, 50);
  g.defaultStyle.backColor = 0x00FF00;
  ASSERT_TRUE(Grid_InsertRow(g, 0, "一层"));
  // Inserted after the row, so the new column also crosses new row 0. The old column 2 is column 3
  // from here on.
  ASSERT_TRUE(Grid_InsertColumn(g, 2));
  EXPECT_EQ(Grid_Text(g, 0, 0), "一层");
  EXPECT_EQ(Grid_Text(g, 0, 1), "");
  EXPECT_EQ(Grid_Text(g, 1, 0), "00");
  EXPECT_EQ(Grid_RowHeight(g, 0), 25);
  EXPECT_EQ(Grid_ColumnWidth(g, 2), 50);
  // This is the old column 2: it keeps the width of 64 it got before the default became 50.
  EXPECT_EQ(Grid_ColumnWidth(g, 3), 64);
  EXPECT_EQ(Grid_CellStyle(g, 0, 3).backColor, 0x00FF00);
  // Cell (1, 3) was (0, 2) before both insertions and keeps its white background, while its
  // neighbours in the new row and the new column are green.
  EXPECT_EQ(Grid_CellStyle(g, 1, 3).backColor, 0xFFFFFF);
  EXPECT_EQ(Grid_CellStyle(g, 1, 2).backColor, 0x00FF00);
  EXPECT_EQ(Grid_Text(g, 2, 2), "");
  // The old cell (1, 2) has moved one row down and one column right.
  EXPECT_EQ(Grid_Text(g, 2, 3), "12");
}

TEST(GridModel, MergeTakesInOverlappingMergesAndSplitUndoesIt) {
  Grid g = numberedGrid(4, 4);
  ASSERT_TRUE(Grid_MergeCells(g, {0, 0, 1, 1}));
  // Put in order, the corners are {1, 1, 2, 2}, which shares cell (1, 1) with the first merge. The
  // result is one merge spanning both, {0, 0, 2, 2}, so stored merges never overlap here.
  ASSERT_TRUE(Grid_MergeCells(g, {2, 2, 1, 1}));  // corners in any order, overlapping the first
  ASSERT_EQ(g.merges.size(), 1u);
  EXPECT_EQ(g.merges[0], (GridRange{0, 0, 2, 2}));
  // Covered means hidden under a merge: the merge's first cell is the one shown, so it does not
  // count as covered.
  EXPECT_TRUE(Grid_IsCovered(g, 2, 2));
  EXPECT_FALSE(Grid_IsCovered(g, 0, 0));
  ASSERT_TRUE(Grid_MergeCells(g, {3, 3, 3, 3}));  // a single cell is no merge
  EXPECT_EQ(g.merges.size(), 1u);
  // Any cell of the merge will do for splitting it, here (1, 2), which is not its first.
  ASSERT_TRUE(Grid_SplitCell(g, 1, 2));
  EXPECT_TRUE(g.merges.empty());
  EXPECT_EQ(Grid_Text(g, 2, 2), "22");  // hidden texts come back
  EXPECT_TRUE(Grid_SplitCell(g, 3, 3));  // not merged: nothing to do
}

TEST(GridModel, SizesSumAndMergedCellReportsItsWholeArea) {
  Grid g = numberedGrid(3, 3);
  Grid_SetAllRowHeights(g, 20);
  Grid_SetAllColumnWidths(g, 40);
  Grid_SetRowHeight(g, 1, 30);
  Grid_SetColumnWidth(g, 2, 100);
  Grid_MergeCells(g, {1, 1, 2, 2});
  // Heights are 20 + 30 + 20 = 70 and widths 40 + 40 + 100 = 180.
  EXPECT_EQ(Grid_TotalHeight(g), 70);
  EXPECT_EQ(Grid_TotalWidth(g), 180);
  // The merge covers columns 1-2, 40 + 100 = 140 wide, and rows 1-2, 30 + 20 = 50 high. The height
  // is asked at the covered cell (2, 2) and is still that of the whole merge.
  EXPECT_EQ(Grid_CellWidth(g, 1, 1), 140);
  EXPECT_EQ(Grid_CellHeight(g, 2, 2), 50);
  EXPECT_EQ(Grid_CellWidth(g, 0, 0), 40);
  // A size asked for a row that does not exist is 0, not an error.
  EXPECT_EQ(Grid_CellWidth(g, 5, 0), 0);
  // 0 is a size (a hidden row, an empty grid), as typed into the table menu.
  EXPECT_TRUE(Grid_SetAllRowHeights(g, 0));
  EXPECT_EQ(Grid_TotalHeight(g), 0);
  EXPECT_TRUE(Grid_SetRowCount(g, 0));
  EXPECT_EQ(Grid_RowCount(g), 0);
  EXPECT_TRUE(g.merges.empty());
}

TEST(GridModel, CursorAndSelectionStayInsideTheGrid) {
  Grid g = numberedGrid(4, 3);
  ASSERT_TRUE(Grid_SetFixedRows(g, 1));
  ASSERT_TRUE(Grid_SetCurrentCell(g, 3, 2));
  // The corners may come in any order; the selection is stored with the smaller row and column
  // first.
  ASSERT_TRUE(Grid_SetSelection(g, {3, 2, 1, 0}));
  EXPECT_EQ(*Grid_Selection(g), (GridRange{1, 0, 3, 2}));
  // Row 3 was the last one, so the current cell moves up to row 2 and the selection is cut to end
  // there.
  ASSERT_TRUE(Grid_DeleteRow(g, 3));
  EXPECT_EQ(Grid_CurrentRow(g), 2);
  EXPECT_EQ(*Grid_Selection(g), (GridRange{1, 0, 2, 2}));
  // With no rows left, row and column of the current cell both become -1, the selection goes and
  // the fixed rows fall to 0, since none of them could point into the grid.
  ASSERT_TRUE(Grid_SetRowCount(g, 0));
  EXPECT_EQ(Grid_CurrentRow(g), -1);
  EXPECT_EQ(Grid_CurrentColumn(g), -1);
  EXPECT_FALSE(Grid_Selection(g));
  EXPECT_EQ(g.fixedRows, 0);
  Grid h = numberedGrid(2, 2);
  Grid_SetCurrentCell(h, 1, 1);
  Grid_SetSelection(h, {0, 0, 1, 1});
  // Clearing the selection also takes away the current cell.
  Grid_ClearSelection(h);
  EXPECT_EQ(Grid_CurrentRow(h), -1);
  EXPECT_FALSE(Grid_Selection(h));
}

TEST(GridModel, FormatsTypesAndTitles) {
  Grid g = numberedGrid(3, 3);
  GridRange all = Grid_AllCells(g);
  // The flags are bits of one number: bold with strike-out reads back as 9 below, and the later
  // name and size changes must leave them in place.
  ASSERT_TRUE(Grid_SetFontStyle(g, {0, 0, 1, 1}, kGridFontBold | kGridFontStrikeOut));
  ASSERT_TRUE(Grid_SetFontName(g, all, "黑体"));
  ASSERT_TRUE(Grid_SetFontSize(g, all, 12));
  ASSERT_TRUE(Grid_SetAlignment(g, {2, 2, 2, 2}, GridAlign::Right));
  ASSERT_TRUE(Grid_SetTextColor(g, all, 0x0000FF));
  const GridFont& f = Grid_CellStyle(g, 1, 1).font;
  EXPECT_TRUE(f.bold && f.strikeOut && !f.italic && !f.underline);
  EXPECT_EQ(Grid_FontStyleFlags(f), 9);
  EXPECT_EQ(Grid_FontStyleFlags(Grid_CellStyle(g, 2, 2).font), 0);
  EXPECT_EQ(Grid_CellStyle(g, 2, 2).align, GridAlign::Right);
  EXPECT_EQ(Grid_CellStyle(g, 2, 0).font.name, "黑体");

  ASSERT_TRUE(Grid_SetColumnCellType(g, 0, GridCellType::CheckBox));
  // A cell's own type wins over its column's. Setting it to nullopt removes it, and the column's
  // type applies again.
  ASSERT_TRUE(Grid_SetCellType(g, 1, 0, GridCellType::DropDown));
  EXPECT_EQ(Grid_EffectiveCellType(g, 2, 0), GridCellType::CheckBox);
  EXPECT_EQ(Grid_EffectiveCellType(g, 1, 0), GridCellType::DropDown);
  ASSERT_TRUE(Grid_SetCellType(g, 1, 0, std::nullopt));
  EXPECT_EQ(Grid_EffectiveCellType(g, 1, 0), GridCellType::CheckBox);
  ASSERT_TRUE(Grid_SetChecked(g, 2, 0, true));
  EXPECT_TRUE(Grid_Checked(g, 2, 0));
  // Clears texts and check marks but keeps the formatting, as the font name below shows.
  Grid_ClearCells(g);
  EXPECT_FALSE(Grid_Checked(g, 2, 0));
  EXPECT_EQ(Grid_Text(g, 1, 1), "");
  EXPECT_EQ(Grid_CellStyle(g, 1, 1).font.name, "黑体");

  // A column's title is simply the text of its cell in row 0.
  ASSERT_TRUE(Grid_SetColumnTitle(g, 1, "编号"));
  EXPECT_EQ(Grid_Text(g, 0, 1), "编号");
  // Reading outside the grid gives an empty text or false, while writing there is refused.
  EXPECT_EQ(Grid_Text(g, 7, 1), "");
  EXPECT_FALSE(Grid_Checked(g, -1, 0));
}

// Each operation runs on a fresh 4 x 3 grid, so row 4 and column 3 are the first indexes past the
// end. The colour 0x1000000 is one above the largest 24-bit value, 0xFFFFFF.
TEST(GridModel, BadPositionsSizesAndCountsAreRefusedAndChangeNothing) {
  struct Case { const char* name; std::function<GridResult(Grid&)> op; };
  const Case cases[] = {
      {"negative row count", [](Grid& g) { return Grid_SetRowCount(g, -1); }},
      {"negative column count", [](Grid& g) { return Grid_SetColumnCount(g, -3); }},
      {"huge row count", [](Grid& g) { return Grid_SetRowCount(g, kGridMaxRows + 1); }},
      {"huge column count", [](Grid& g) { return Grid_SetColumnCount(g, kGridMaxColumns + 1); }},
      {"fixed rows past the end", [](Grid& g) { return Grid_SetFixedRows(g, 5); }},
      {"negative fixed columns", [](Grid& g) { return Grid_SetFixedColumns(g, -1); }},
      {"insert row before -1", [](Grid& g) { return Grid_InsertRow(g, -1); }},
      {"insert row past the end", [](Grid& g) { return Grid_InsertRow(g, 5); }},
      {"insert column past the end", [](Grid& g) { return Grid_InsertColumn(g, 4); }},
      {"delete row -1 (no current row)", [](Grid& g) { return Grid_DeleteRow(g, -1); }},
      {"delete row past the end", [](Grid& g) { return Grid_DeleteRow(g, 4); }},
      {"delete column past the end", [](Grid& g) { return Grid_DeleteColumn(g, 3); }},
      {"merge past the end", [](Grid& g) { return Grid_MergeCells(g, {0, 0, 4, 0}); }},
      {"split outside", [](Grid& g) { return Grid_SplitCell(g, -1, -1); }},
      {"negative row height", [](Grid& g) { return Grid_SetRowHeight(g, 0, -5); }},
      {"height of a missing row", [](Grid& g) { return Grid_SetRowHeight(g, 4, 10); }},
      {"negative column width", [](Grid& g) { return Grid_SetColumnWidth(g, 0, -1); }},
      {"huge column width", [](Grid& g) { return Grid_SetColumnWidth(g, 0, kGridMaxSize + 1); }},
      {"negative heights for all", [](Grid& g) { return Grid_SetAllRowHeights(g, -20); }},
      {"negative widths for all", [](Grid& g) { return Grid_SetAllColumnWidths(g, -20); }},
      {"negative default height", [](Grid& g) { return Grid_SetDefaultRowHeight(g, -1); }},
      {"current cell half none", [](Grid& g) { return Grid_SetCurrentCell(g, 0, -1); }},
      {"current cell outside", [](Grid& g) { return Grid_SetCurrentCell(g, 4, 0); }},
      {"selection outside", [](Grid& g) { return Grid_SetSelection(g, {0, 0, 1, 3}); }},
      {"text outside", [](Grid& g) { return Grid_SetText(g, 0, 3, "x"); }},
      {"check outside", [](Grid& g) { return Grid_SetChecked(g, 4, 0, true); }},
      {"zero font size", [](Grid& g) { return Grid_SetFontSize(g, Grid_AllCells(g), 0); }},
      {"empty font name", [](Grid& g) { return Grid_SetFontName(g, Grid_AllCells(g), ""); }},
      {"font style bits", [](Grid& g) { return Grid_SetFontStyle(g, Grid_AllCells(g), 16); }},
      {"alignment code", [](Grid& g) { return Grid_SetAlignment(g, Grid_AllCells(g), static_cast<GridAlign>(7)); }},
      {"colour", [](Grid& g) { return Grid_SetBackColor(g, Grid_AllCells(g), 0x1000000); }},
      {"format outside", [](Grid& g) { return Grid_SetTextColor(g, {0, 0, 9, 9}, 0); }},
      {"grid-line mode", [](Grid& g) { return Grid_SetGridLines(g, 4); }},
      {"negative line width", [](Grid& g) { return Grid_SetLineWidth(g, -1); }},
      {"column type outside", [](Grid& g) { return Grid_SetColumnCellType(g, 3, GridCellType::CheckBox); }},
      {"title without a column", [](Grid& g) { return Grid_SetColumnTitle(g, 5, "x"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid g = numberedGrid(4, 3);
    // The merge and the current cell give a refused operation something to disturb, which the
    // comparison with the copy would then show.
    Grid_MergeCells(g, {1, 1, 2, 2});
    Grid_SetCurrentCell(g, 1, 1);
    const Grid before = g;
    GridResult result = c.op(g);
    // A refusal needs three things: a false result, an error text and a grid equal to the one
    // before, so an operation must check its arguments before it changes anything.
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(g == before);
  }
  // An empty grid has no cells to format, so even its full range is refused.
  Grid empty;
  EXPECT_FALSE(Grid_SetAlignment(empty, Grid_AllCells(empty), GridAlign::Left));
}

// Structure of a grid: rows, columns, merges, sizes, current cell and selection.
#include <algorithm>
#include <numeric>

#include "common/text.h"
#include "port/grid/checks.h"

// ---- Checks shared by the folder --------------------------------------------------------
GridResult Grid_Ok() { return {}; }
GridResult Grid_Error(std::string text) { return {std::move(text)}; }

// Rows are numbered from 0, so with 5 rows the valid ones are 0 to 4, and an empty grid has no
// valid row. Code that indexes cells or rowHeights runs this test first.
GridResult Grid_CheckRow(const Grid& grid, int row) {
  if (row >= 0 && row < Grid_RowCount(grid)) return Grid_Ok();
  return Grid_Error("行号 " + Text_FromInt(row) + " 超出表格范围（共 " + Text_FromInt(Grid_RowCount(grid)) + " 行）");
}

GridResult Grid_CheckColumn(const Grid& grid, int column) {
  if (column >= 0 && column < Grid_ColumnCount(grid)) return Grid_Ok();
  return Grid_Error("列号 " + Text_FromInt(column) + " 超出表格范围（共 " + Text_FromInt(Grid_ColumnCount(grid)) +
                    " 列）");
}

GridResult Grid_CheckCell(const Grid& grid, int row, int column) {
  GridResult result = Grid_CheckRow(grid, row);
  return result ? Grid_CheckColumn(grid, column) : result;
}

GridRange Grid_Ordered(GridRange r) {
  return {std::min(r.row1, r.row2), std::min(r.col1, r.col2), std::max(r.row1, r.row2), std::max(r.col1, r.col2)};
}

// Reorders the caller's range in place, even when the check then fails: corners (4,3) and (1,5)
// come back as (1,3)-(4,5). Once the range is ordered, testing its two corner cells is enough,
// because the other cells lie between them.
GridResult Grid_CheckRange(const Grid& grid, GridRange& range) {
  range = Grid_Ordered(range);
  GridResult result = Grid_CheckCell(grid, range.row1, range.col1);
  return result ? Grid_CheckCell(grid, range.row2, range.col2) : result;
}

// Both ends are valid, so a row or column may be 0 pixels in size. The text in what opens the
// error message, which lets one check serve heights, widths and defaults.
GridResult Grid_CheckSize(int pixels, const char* what) {
  if (pixels >= 0 && pixels <= kGridMaxSize) return Grid_Ok();
  return Grid_Error(std::string(what) + " " + Text_FromInt(pixels) + " 无效（应为 0 到 " + Text_FromInt(kGridMaxSize) +
                    " 像素）");
}

// Takes long long so that a caller can pass a count plus one without wrapping an int. Each count
// is tested against its own limit before the two are multiplied. Zero rows or columns pass.
GridResult Grid_CheckDimensions(long long rows, long long columns) {
  if (rows < 0) return Grid_Error("行数不能为负数：" + Text_FromInt(rows));
  if (columns < 0) return Grid_Error("列数不能为负数：" + Text_FromInt(columns));
  if (rows > kGridMaxRows) return Grid_Error("行数过大：" + Text_FromInt(rows));
  if (columns > kGridMaxColumns) return Grid_Error("列数过大：" + Text_FromInt(columns));
  if (rows * columns > kGridMaxCells) return Grid_Error("单元格数过多：" + Text_FromInt(rows * columns));
  return Grid_Ok();
}

// Both ends of a range belong to it, hence <= and not <: rows 0-2 and 2-4 share row 2 and overlap,
// rows 0-2 and 3-4 do not. Both ranges must already be ordered.
bool Grid_Overlap(const GridRange& a, const GridRange& b) {
  return a.row1 <= b.row2 && b.row1 <= a.row2 && a.col1 <= b.col2 && b.col1 <= a.col2;
}

bool Grid_Contains(const GridRange& r, int row, int column) {
  return row >= r.row1 && row <= r.row2 && column >= r.col1 && column <= r.col2;
}

// The default style is copied at the moment the cell is made, so a later change of defaultStyle
// does not reach cells that already exist.
GridCell Grid_NewCell(const Grid& grid) {
  GridCell cell;
  cell.style = grid.defaultStyle;
  return cell;
}

namespace {

bool isSingleCell(const GridRange& r) { return r.row1 == r.row2 && r.col1 == r.col2; }

// The span [first, last] of a merge along one axis when a line is inserted before p.
void spanInsert(int& first, int& last, int p) {
  // For a merge over 2-4: inserting before 2 moves it to 3-5, inserting before 3 widens it to 2-5,
  // and inserting before 5 leaves it alone.
  if (first >= p) {
    ++first;
    ++last;
  } else if (last >= p) {
    ++last;
  }
}

// The same when line p is deleted; false when the merge loses all its lines.
bool spanDelete(int& first, int& last, int p) {
  if (last < p) return true;
  if (first > p) {
    --first;
    --last;
    return true;
  }
  --last;
  return last >= first;
}

// Drops merges that no longer cover two cells.
void dropSingleMerges(Grid& grid) {
  // The inverted ranges matter too: clipping a merge to a smaller count can push its last line
  // below its first, which means that the merge lay wholly in the removed part.
  std::erase_if(grid.merges, [](const GridRange& m) { return m.row2 < m.row1 || m.col2 < m.col1 || isSingleCell(m); });
}

// Keeps the current cell and the selection inside the grid after it shrank.
void clampCursor(Grid& grid) {
  // Counts come from the size vectors, so callers must shrink those before they call this.
  int rows = Grid_RowCount(grid), columns = Grid_ColumnCount(grid);
  if (grid.currentRow >= rows || grid.currentColumn >= columns) {
    grid.currentRow = std::min(grid.currentRow, rows - 1);
    grid.currentColumn = std::min(grid.currentColumn, columns - 1);
    // With no rows or no columns left, one index drops to -1. Both are then set to -1, because "no
    // current cell" is the pair (-1,-1) and a half-set pair would pass for a position.
    if (grid.currentRow < 0 || grid.currentColumn < 0) grid.currentRow = grid.currentColumn = -1;
  }
  if (grid.selection) {
    GridRange& s = *grid.selection;
    // Only the far corner is pulled in. If the near corner is then beyond it, the whole selection
    // was in the removed part and is dropped.
    s.row2 = std::min(s.row2, rows - 1);
    s.col2 = std::min(s.col2, columns - 1);
    if (s.row1 > s.row2 || s.col1 > s.col2) grid.selection.reset();
  }
  // The fixed counts must not exceed the real ones, since the view uses them as indexes into its
  // edge lists.
  grid.fixedRows = std::min(grid.fixedRows, rows);
  grid.fixedColumns = std::min(grid.fixedColumns, columns);
}

// Adds up lines first to last, both included, in 64 bits so that many large sizes cannot overflow
// an int. With last = first - 1 the span is empty and the sum is 0, which is how an empty grid
// gets a total of 0.
std::int64_t sumOf(const std::vector<int>& sizes, int first, int last) {
  return std::accumulate(sizes.begin() + first, sizes.begin() + (last + 1), std::int64_t{0});
}

}  // namespace

// ---- Rows and columns -----------------------------------------------------------------------
int Grid_RowCount(const Grid& grid) { return static_cast<int>(grid.rowHeights.size()); }
int Grid_ColumnCount(const Grid& grid) { return static_cast<int>(grid.columnWidths.size()); }

GridResult Grid_SetRowCount(Grid& grid, int count) {
  // The check comes before the first change, so a refused count leaves the grid as it was.
  if (GridResult r = Grid_CheckDimensions(count, Grid_ColumnCount(grid)); !r) return r;
  std::vector<GridCell> emptyRow(Grid_ColumnCount(grid), Grid_NewCell(grid));
  grid.cells.resize(count, emptyRow);
  grid.rowHeights.resize(count, grid.defaultRowHeight);
  // Growing changes no merge here. Shrinking to 5 rows cuts a merge over rows 3-7 to 3-4, while
  // one over rows 6-8 becomes 6-4 and is removed by the next call.
  for (GridRange& m : grid.merges) m.row2 = std::min(m.row2, count - 1);
  dropSingleMerges(grid);
  clampCursor(grid);
  return Grid_Ok();
}

GridResult Grid_SetColumnCount(Grid& grid, int count) {
  if (GridResult r = Grid_CheckDimensions(Grid_RowCount(grid), count); !r) return r;
  // Three things are sized by column and must stay equal in length: each row of cells,
  // columnWidths and columns. Other code checks an index against columnWidths and then uses it on
  // the others.
  for (auto& row : grid.cells) row.resize(count, Grid_NewCell(grid));
  grid.columnWidths.resize(count, grid.defaultColumnWidth);
  grid.columns.resize(count);
  for (GridRange& m : grid.merges) m.col2 = std::min(m.col2, count - 1);
  dropSingleMerges(grid);
  clampCursor(grid);
  return Grid_Ok();
}

GridResult Grid_SetFixedRows(Grid& grid, int count) {
  if (count < 0 || count > Grid_RowCount(grid)) return Grid_Error("固定行数 " + Text_FromInt(count) + " 超出表格行数");
  grid.fixedRows = count;
  return Grid_Ok();
}

GridResult Grid_SetFixedColumns(Grid& grid, int count) {
  if (count < 0 || count > Grid_ColumnCount(grid))
    return Grid_Error("固定列数 " + Text_FromInt(count) + " 超出表格列数");
  grid.fixedColumns = count;
  return Grid_Ok();
}

GridResult Grid_InsertRow(Grid& grid, int position, std::string_view firstText) {
  // A position equal to the row count is allowed and appends, which is what Grid_AppendRow uses.
  if (position < 0 || position > Grid_RowCount(grid))
    return Grid_Error("插入位置 " + Text_FromInt(position) + " 超出表格范围（共 " + Text_FromInt(Grid_RowCount(grid)) +
                      " 行）");
  if (GridResult r = Grid_CheckDimensions(Grid_RowCount(grid) + 1LL, Grid_ColumnCount(grid)); !r) return r;
  std::vector<GridCell> row(Grid_ColumnCount(grid), Grid_NewCell(grid));
  // The text goes into column 0. In a grid without columns the row is still added, but there is no
  // cell to hold the text.
  if (!row.empty()) row[0].text = firstText;
  grid.cells.insert(grid.cells.begin() + position, std::move(row));
  grid.rowHeights.insert(grid.rowHeights.begin() + position, grid.defaultRowHeight);
  for (GridRange& m : grid.merges) spanInsert(m.row1, m.row2, position);
  return Grid_Ok();
}

GridResult Grid_AppendRow(Grid& grid, std::string_view firstText) {
  return Grid_InsertRow(grid, Grid_RowCount(grid), firstText);
}

GridResult Grid_DeleteRow(Grid& grid, int row) {
  if (GridResult r = Grid_CheckRow(grid, row); !r) return r;
  // A merge shows its top-left cell, so deleting its first row would lose the content. The cell is
  // copied one row down first: for a merge over rows 2-4, row 2 goes to row 3, which becomes row 2
  // after the erase. This must run while merges and cells still have their old numbering.
  for (GridRange& m : grid.merges)
    if (m.row1 == row && m.row2 > row) grid.cells[row + 1][m.col1] = grid.cells[row][m.col1];
  std::erase_if(grid.merges, [row](GridRange& m) { return !spanDelete(m.row1, m.row2, row); });
  // A merge of two rows in one column is down to a single cell after losing a row, and such a
  // merge may not stay in the list.
  dropSingleMerges(grid);
  grid.cells.erase(grid.cells.begin() + row);
  grid.rowHeights.erase(grid.rowHeights.begin() + row);
  clampCursor(grid);
  return Grid_Ok();
}

GridResult Grid_InsertColumn(Grid& grid, int position) {
  if (position < 0 || position > Grid_ColumnCount(grid))
    return Grid_Error("插入位置 " + Text_FromInt(position) + " 超出表格范围（共 " +
                      Text_FromInt(Grid_ColumnCount(grid)) + " 列）");
  if (GridResult r = Grid_CheckDimensions(Grid_RowCount(grid), Grid_ColumnCount(grid) + 1LL); !r) return r;
  // The new column enters at the same position in every row of cells, in columnWidths and in
  // columns, so that one index keeps meaning one column. Merges are shifted or widened afterwards.
  for (auto& cells : grid.cells) cells.insert(cells.begin() + position, Grid_NewCell(grid));
  grid.columnWidths.insert(grid.columnWidths.begin() + position, grid.defaultColumnWidth);
  grid.columns.insert(grid.columns.begin() + position, GridColumn{});
  for (GridRange& m : grid.merges) spanInsert(m.col1, m.col2, position);
  return Grid_Ok();
}

GridResult Grid_DeleteColumn(Grid& grid, int column) {
  if (GridResult r = Grid_CheckColumn(grid, column); !r) return r;
  // As with rows, the shown cell of a merge is carried one column to the right before its first
  // column disappears.
  for (GridRange& m : grid.merges)
    if (m.col1 == column && m.col2 > column) grid.cells[m.row1][column + 1] = grid.cells[m.row1][column];
  std::erase_if(grid.merges, [column](GridRange& m) { return !spanDelete(m.col1, m.col2, column); });
  dropSingleMerges(grid);
  for (auto& cells : grid.cells) cells.erase(cells.begin() + column);
  grid.columnWidths.erase(grid.columnWidths.begin() + column);
  grid.columns.erase(grid.columns.begin() + column);
  clampCursor(grid);
  return Grid_Ok();
}

// Empties text and check marks only. Styles, cell types, sizes and merges stay.
void Grid_ClearCells(Grid& grid) {
  for (auto& row : grid.cells)
    for (GridCell& cell : row) {
      cell.text.clear();
      cell.checked = false;
    }
}

// ---- Merged cells --------------------------------------------------------------------------------
GridResult Grid_MergeCells(Grid& grid, GridRange range) {
  if (GridResult r = Grid_CheckRange(grid, range); !r) return r;
  // Grow the range over every merge it touches, until no merge sticks out of it.
  for (bool grown = true; grown;) {
    grown = false;
    // One pass may not be enough. Ask for row 0, columns 0-1, with merges at rows 1-2 of column 0
    // and rows 0-1 of column 1, in that order. The first is not touched until the second has grown
    // the range to row 1, so a second pass takes it in and gives rows 0-2.
    for (const GridRange& m : grid.merges) {
      if (!Grid_Overlap(m, range)) continue;
      GridRange both{std::min(m.row1, range.row1), std::min(m.col1, range.col1), std::max(m.row2, range.row2),
                     std::max(m.col2, range.col2)};
      if (both != range) {
        range = both;
        grown = true;
      }
    }
  }
  // After the growth, the merges that overlap the range lie fully inside it, so the new one
  // replaces them and merges never overlap each other. Cell contents are not touched, so a later
  // split brings covered texts back into view.
  std::erase_if(grid.merges, [&](const GridRange& m) { return Grid_Overlap(m, range); });
  if (!isSingleCell(range)) grid.merges.push_back(range);
  return Grid_Ok();
}

// Any cell of the merge will do, not just its top-left one. Splitting a cell outside all merges
// succeeds and changes nothing.
GridResult Grid_SplitCell(Grid& grid, int row, int column) {
  if (GridResult r = Grid_CheckCell(grid, row, column); !r) return r;
  std::erase_if(grid.merges, [&](const GridRange& m) { return Grid_Contains(m, row, column); });
  return Grid_Ok();
}

// The first hit is the answer because merges do not overlap. The search is linear in the number of
// merges.
std::optional<GridRange> Grid_MergeAt(const Grid& grid, int row, int column) {
  for (const GridRange& m : grid.merges)
    if (Grid_Contains(m, row, column)) return m;
  return std::nullopt;
}

GridRange Grid_ShownRange(const Grid& grid, int row, int column) {
  return Grid_MergeAt(grid, row, column).value_or(GridRange{row, column, row, column});
}

// True for the cells of a merge other than its top-left one, which is the cell that stands for the
// whole merge.
bool Grid_IsCovered(const Grid& grid, int row, int column) {
  std::optional<GridRange> m = Grid_MergeAt(grid, row, column);
  return m && (m->row1 != row || m->col1 != column);
}

// ---- Sizes ------------------------------------------------------------------------------------------
GridResult Grid_SetRowHeight(Grid& grid, int row, int height) {
  // The row is checked before the height, so with both wrong the message is about the row. The
  // grid is written only when both pass.
  GridResult r = Grid_CheckRow(grid, row);
  if (r) r = Grid_CheckSize(height, "行高");
  if (r) grid.rowHeights[row] = height;
  return r;
}

GridResult Grid_SetColumnWidth(Grid& grid, int column, int width) {
  GridResult r = Grid_CheckColumn(grid, column);
  if (r) r = Grid_CheckSize(width, "列宽");
  if (r) grid.columnWidths[column] = width;
  return r;
}

GridResult Grid_SetAllRowHeights(Grid& grid, int height) {
  GridResult r = Grid_CheckSize(height, "行高");
  if (r) std::fill(grid.rowHeights.begin(), grid.rowHeights.end(), height);
  return r;
}

GridResult Grid_SetAllColumnWidths(Grid& grid, int width) {
  GridResult r = Grid_CheckSize(width, "列宽");
  if (r) std::fill(grid.columnWidths.begin(), grid.columnWidths.end(), width);
  return r;
}

// Affects rows added later; existing heights keep their values.
GridResult Grid_SetDefaultRowHeight(Grid& grid, int height) {
  GridResult r = Grid_CheckSize(height, "默认行高");
  if (r) grid.defaultRowHeight = height;
  return r;
}

GridResult Grid_SetDefaultColumnWidth(Grid& grid, int width) {
  GridResult r = Grid_CheckSize(width, "默认列宽");
  if (r) grid.defaultColumnWidth = width;
  return r;
}

// Returns 0 for a row outside the grid, the same value as for a row of height 0.
int Grid_RowHeight(const Grid& grid, int row) { return Grid_CheckRow(grid, row) ? grid.rowHeights[row] : 0; }
int Grid_ColumnWidth(const Grid& grid, int column) {
  return Grid_CheckColumn(grid, column) ? grid.columnWidths[column] : 0;
}
std::int64_t Grid_TotalHeight(const Grid& grid) { return sumOf(grid.rowHeights, 0, Grid_RowCount(grid) - 1); }
std::int64_t Grid_TotalWidth(const Grid& grid) { return sumOf(grid.columnWidths, 0, Grid_ColumnCount(grid) - 1); }

// A cell inside a merge reports the width of the whole merge, whichever of its cells is asked for:
// over columns of 50 and 80 pixels, both give 130.
std::int64_t Grid_CellWidth(const Grid& grid, int row, int column) {
  if (!Grid_CheckCell(grid, row, column)) return 0;
  GridRange shown = Grid_ShownRange(grid, row, column);
  return sumOf(grid.columnWidths, shown.col1, shown.col2);
}

std::int64_t Grid_CellHeight(const Grid& grid, int row, int column) {
  if (!Grid_CheckCell(grid, row, column)) return 0;
  GridRange shown = Grid_ShownRange(grid, row, column);
  return sumOf(grid.rowHeights, shown.row1, shown.row2);
}

// ---- Current cell and selection -------------------------------------------------------------------
GridResult Grid_SetCurrentCell(Grid& grid, int row, int column) {
  // The pair (-1,-1) means no current cell. A single -1, as in (-1,3), falls through to the check
  // and is refused.
  if (row == -1 && column == -1) {
    grid.currentRow = grid.currentColumn = -1;
    return Grid_Ok();
  }
  if (GridResult r = Grid_CheckCell(grid, row, column); !r) return r;
  grid.currentRow = row;
  grid.currentColumn = column;
  return Grid_Ok();
}

int Grid_CurrentRow(const Grid& grid) { return grid.currentRow; }
int Grid_CurrentColumn(const Grid& grid) { return grid.currentColumn; }

// The check also orders its copy of the range, so the stored selection has its top-left corner
// first, as clampCursor and Grid_Overlap expect.
GridResult Grid_SetSelection(Grid& grid, GridRange range) {
  if (GridResult r = Grid_CheckRange(grid, range); !r) return r;
  grid.selection = range;
  return Grid_Ok();
}

// Also clears the current cell, not just the selected range.
void Grid_ClearSelection(Grid& grid) {
  grid.selection.reset();
  grid.currentRow = grid.currentColumn = -1;
}

std::optional<GridRange> Grid_Selection(const Grid& grid) { return grid.selection; }

// In a grid without rows or columns the far corner has a -1, and Grid_SetSelection refuses such a
// range.
GridRange Grid_AllCells(const Grid& grid) { return {0, 0, Grid_RowCount(grid) - 1, Grid_ColumnCount(grid) - 1}; }

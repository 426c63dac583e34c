// Cells of a grid: texts, check boxes, formats, cell and column types, lines.
#include "common/text.h"
#include "port/grid/checks.h"

namespace {

// Grid_Text returns a reference, so the empty text for a position outside the grid has to outlive
// the call.
const std::string kEmpty;

// Three colour bytes, 0 to 16777215; negative values are refused.
bool isColor(int color) { return color >= 0 && color <= 0xFFFFFF; }

GridResult checkColor(int color) {
  return isColor(color) ? Grid_Ok() : Grid_Error("颜色值 " + Text_FromInt(color) + " 无效");
}

// Applies change to the style of every cell of a checked range.
template <typename Change>
GridResult onRange(Grid& grid, GridRange range, Change change) {
  // The check also puts the corners of this local copy in order, which the loops need. Corners (3,
  // 2) and (1, 0) become rows 1 to 3 and columns 0 to 2, nine cells. A refused range returns
  // before a single style changes.
  if (GridResult r = Grid_CheckRange(grid, range); !r) return r;
  for (int row = range.row1; row <= range.row2; ++row)
    for (int column = range.col1; column <= range.col2; ++column) change(grid.cells[row][column].style);
  return Grid_Ok();
}

}  // namespace

// ---- Cells ---------------------------------------------------------------------------------------
GridResult Grid_SetText(Grid& grid, int row, int column, std::string_view text) {
  // The result converts to true when its error is empty, so the cell is indexed only after the
  // check has passed. The other setters here follow the same pattern.
  GridResult r = Grid_CheckCell(grid, row, column);
  if (r) grid.cells[row][column].text = text;
  return r;
}

const std::string& Grid_Text(const Grid& grid, int row, int column) {
  return Grid_CheckCell(grid, row, column) ? grid.cells[row][column].text : kEmpty;
}

GridResult Grid_SetColumnTitle(Grid& grid, int column, std::string_view title) {
  // Row 0 is an ordinary row, so a grid without rows refuses the title.
  return Grid_SetText(grid, 0, column, title);
}

GridResult Grid_SetChecked(Grid& grid, int row, int column, bool checked) {
  GridResult r = Grid_CheckCell(grid, row, column);
  // The state is stored whatever the cell's type is; it does not turn the cell into a check box.
  if (r) grid.cells[row][column].checked = checked;
  return r;
}

bool Grid_Checked(const Grid& grid, int row, int column) {
  return Grid_CheckCell(grid, row, column) && grid.cells[row][column].checked;
}

const GridCell* Grid_Cell(const Grid& grid, int row, int column) {
  // The pointer leads into the grid's own vectors, so it must not be kept across a change to the
  // rows or columns.
  return Grid_CheckCell(grid, row, column) ? &grid.cells[row][column] : nullptr;
}

const GridStyle& Grid_CellStyle(const Grid& grid, int row, int column) {
  const GridCell* cell = Grid_Cell(grid, row, column);
  // Both branches refer to styles inside the grid, so the reference lives no longer than the grid
  // does.
  return cell ? cell->style : grid.defaultStyle;
}

// ---- Cell formats ------------------------------------------------------------------------------------
GridResult Grid_SetAlignment(Grid& grid, GridRange range, GridAlign align) {
  // An enum class based on int can carry a number without a named value, such as 7 cast from
  // outside, so the number itself is tested.
  int code = static_cast<int>(align);
  if (code < 0 || code > 3) return Grid_Error("对齐方式 " + Text_FromInt(code) + " 无效");
  return onRange(grid, range, [align](GridStyle& s) { s.align = align; });
}

GridResult Grid_SetFontStyle(Grid& grid, GridRange range, int flags) {
  // 15 is the four flags added: 1 + 2 + 4 + 8.
  if (flags < 0 || flags > 15) return Grid_Error("字体样式 " + Text_FromInt(flags) + " 无效");
  return onRange(grid, range, [flags](GridStyle& s) {
    // The word replaces all four settings. Flags 5 (1 + 4) turn bold and underline on and switch
    // italic and strike-out off.
    s.font.bold = flags & kGridFontBold;
    s.font.italic = flags & kGridFontItalic;
    s.font.underline = flags & kGridFontUnderline;
    s.font.strikeOut = flags & kGridFontStrikeOut;
  });
}

GridResult Grid_SetFontName(Grid& grid, GridRange range, std::string_view name) {
  if (name.empty()) return Grid_Error("字体名称不能为空");
  // The lambda holds only a view of the name, which is enough because onRange finishes before this
  // function returns; each cell stores its own copy.
  return onRange(grid, range, [name](GridStyle& s) { s.font.name = name; });
}

GridResult Grid_SetFontSize(Grid& grid, GridRange range, double points) {
  // Written as a negated range so that NaN is refused too: its comparisons are false, which a
  // plain test for "0 or less, or above 1000" would let through.
  if (!(points > 0 && points <= 1000)) return Grid_Error("字号 " + Text_FromDouble(points) + " 无效");
  return onRange(grid, range, [points](GridStyle& s) { s.font.size = points; });
}

GridResult Grid_SetTextColor(Grid& grid, GridRange range, int color) {
  if (GridResult r = checkColor(color); !r) return r;
  return onRange(grid, range, [color](GridStyle& s) { s.textColor = color; });
}

GridResult Grid_SetBackColor(Grid& grid, GridRange range, int color) {
  if (GridResult r = checkColor(color); !r) return r;
  return onRange(grid, range, [color](GridStyle& s) { s.backColor = color; });
}

int Grid_FontStyleFlags(const GridFont& font) {
  // The reverse of Grid_SetFontStyle: a bold, struck-out font gives 1 + 8 = 9, and setting 9 gives
  // that font style back.
  return (font.bold ? kGridFontBold : 0) | (font.italic ? kGridFontItalic : 0) |
         (font.underline ? kGridFontUnderline : 0) | (font.strikeOut ? kGridFontStrikeOut : 0);
}

// ---- Cell and column types -----------------------------------------------------------------------------
GridResult Grid_SetColumnCellType(Grid& grid, int column, GridCellType type) {
  GridResult r = Grid_CheckColumn(grid, column);
  // Only the column's default changes; cells with a type of their own keep it.
  if (r) grid.columns[column].cellType = type;
  return r;
}

GridResult Grid_SetColumnDataType(Grid& grid, int column, GridDataType type) {
  GridResult r = Grid_CheckColumn(grid, column);
  if (r) grid.columns[column].dataType = type;
  return r;
}

GridResult Grid_SetColumnDropDownItems(Grid& grid, int column, std::vector<std::string> items) {
  GridResult r = Grid_CheckColumn(grid, column);
  // The list is moved into the column only after the check, and it replaces the earlier entries as
  // a whole.
  if (r) grid.columns[column].items = std::move(items);
  return r;
}

GridResult Grid_SetCellType(Grid& grid, int row, int column, std::optional<GridCellType> type) {
  GridResult r = Grid_CheckCell(grid, row, column);
  // An empty optional is a valid value here and removes the cell's own type.
  if (r) grid.cells[row][column].type = type;
  return r;
}

GridCellType Grid_EffectiveCellType(const Grid& grid, int row, int column) {
  const GridCell* cell = Grid_Cell(grid, row, column);
  if (!cell) return GridCellType::Text;
  // The cell's own type wins. In a CheckBox column, a cell set to Text gives Text, and one without
  // a type gives CheckBox. The column index needs no second check, as the grid keeps one column
  // entry per cell of a row.
  return cell->type.value_or(grid.columns[column].cellType);
}

const GridColumn* Grid_Column(const Grid& grid, int column) {
  return Grid_CheckColumn(grid, column) ? &grid.columns[column] : nullptr;
}

// ---- Grid lines and colours ------------------------------------------------------------------------------
GridResult Grid_SetGridLines(Grid& grid, int mode) {
  // The modes run from 0 to 3 without gaps, so testing the two ends is enough.
  if (mode < kGridLinesNone || mode > kGridLinesBoth) return Grid_Error("表格线方式 " + Text_FromInt(mode) + " 无效");
  grid.gridLines = mode;
  return Grid_Ok();
}

GridResult Grid_SetLineWidth(Grid& grid, int width) {
  // Both ends are allowed, so 0 and 100 pass while -1 and 101 are refused and the old width stays.
  if (width < 0 || width > 100) return Grid_Error("表格线宽 " + Text_FromInt(width) + " 无效（应为 0 到 100）");
  grid.lineWidth = width;
  return Grid_Ok();
}

GridResult Grid_SetLineColor(Grid& grid, int color) {
  // A refused colour leaves the old one in place, and the error goes back to the caller unchanged.
  GridResult r = checkColor(color);
  if (r) grid.lineColor = color;
  return r;
}

GridResult Grid_SetFixedBackColor(Grid& grid, int color) {
  GridResult r = checkColor(color);
  if (r) grid.fixedBackColor = color;
  return r;
}

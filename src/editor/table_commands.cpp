// The 表格 menu: structure, sizes, formats and grid lines of the active page grid,
// and the exchange of a whole grid with a frame sheet file.
#include <algorithm>
#include <climits>
#include <optional>

#include <QFrame>

#include "common/text.h"
#include "document/settings_table.h"
#include "editor/table_editor.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "shell/balloon.h"

// Connects the table menu's captions to commands on the grid of the active page. A command first
// gets its Target from activeTarget and quietly stops without one, then finds the cells it acts
// on, asks for a value if it needs one and calls a Grid_ function. done shows the reason when the
// grid refuses, and the steps after it are skipped. Changes that alter the outer size also resize
// the view and its panel and store the panel's size in the settings table, and the view is
// refreshed last.
const TableMenuItem kTableMenu[kTableMenuItemCount] = {
    {"", "合并", Table_MergeCells},
    {"", "分解", Table_SplitCell},
    {"", "置表格行数", Table_SetRowCount},
    {"", "置表格列数", Table_SetColumnCount},
    {"", "置行高", Table_SetRowHeight},
    {"", "置列宽", Table_SetColumnWidth},
    {"", "置所有行高", Table_SetAllRowHeights},
    {"", "置所有列宽", Table_SetAllColumnWidths},
    {"", "插入行", Table_InsertRow},
    {"", "插入列", Table_InsertColumn},
    {"", "删除行", Table_DeleteRow},
    {"", "删除列", Table_DeleteColumn},
    {"对齐方式", "左对齐", Table_AlignLeft},
    {"对齐方式", "右对齐", Table_AlignRight},
    {"对齐方式", "居中对齐", Table_AlignCentre},
    {"", "字体样式", Table_SetFontStyle},
    {"", "表格线宽", Table_SetLineWidth},
    {"显示表格线", "不显示", Table_HideGridLines},
    {"显示表格线", "横线", Table_ShowHorizontalGridLines},
    {"显示表格线", "竖线", Table_ShowVerticalGridLines},
    {"显示表格线", "全部显示", Table_ShowAllGridLines},
    {"", "扩展距离", Table_SetExtensionDistance},
    {"", "去除选择", Table_ClearSelection},
    {"", "导出图框", Table_ExportFrame},
    {"", "导入图框", Table_ImportFrame},
};

namespace {

constexpr const char* kNoCellMessage = "请先选择单元格！";
constexpr const char* kFrameFilter = "表格文件(*.egd)|*.egd";
constexpr const char* kFrameOpenFilter = "表格文件(*.egd)|*.egd|所有文件(*.*)|*.*";

// The active grid, its panel and its pair's first geometry row.
struct Target {
  // view and panel are borrowed pointers, and a Target is built afresh for each command and not
  // kept.
  GridView* view;
  QWidget* panel;
  // The base for the stored geometry: the panel's width goes to settings row r + 2 and its height
  // to r + 3.
  int r;
  Grid& grid() const { return view->grid; }
};

// Needs an active grid, an active panel and a geometry row that belongs to a known pair. Commands
// may therefore index kTablePairs with Table_PairOfRow(r) without testing it for a negative result
// again.
std::optional<Target> activeTarget() {
  if (!TableActiveGrid || !TableActivePanel || Table_PairOfRow(TableGeometryRow) < 0) return std::nullopt;
  return Target{TableActiveGrid, TableActivePanel, TableGeometryRow};
}

// A command that changes nothing when the grid says no shows its reason.
bool done(const GridResult& result) {
  // Returns whether the change went through, so callers can chain it with && and leave out
  // resizing, saving and repainting after a refusal.
  if (!result) Ui_MessageBox(result.error);
  return result.ok();
}

// A number typed into an input box, truncated to a whole one; nothing when the box
// was cancelled or the text is no number (Ui_InputNumber has said so). The number
// check keeps it within 1e9, so it fits an int.
std::optional<int> askInt(const char* prompt, const char* title, const std::string& preset,
                          UiValueType type = UiValueType::Integer) {
  const UiNumberResult in = Ui_InputNumber(prompt, title, preset, type);
  if (!in.given) return std::nullopt;
  // The cast cuts towards zero, so 2.9 becomes 2 and 0.5 becomes 0; callers that need at least 1
  // must test the result, not the typed number.
  return static_cast<int>(in.value);
}

// The range the format commands act on: the selection, else the current cell.
std::optional<GridRange> targetRange(const Grid& grid) {
  // A selection wins over the current cell. With neither, the message appears here, so callers
  // just stop on an empty result.
  if (grid.selection) return grid.selection;
  if (grid.currentRow >= 0) return Grid_ShownRange(grid, grid.currentRow, grid.currentColumn);
  Ui_MessageBox(kNoCellMessage);
  return std::nullopt;
}

// Row and column are used as indexes by the callers, so a negative one has to be stopped before
// any Grid_ call that takes them.
bool haveCurrentCell(const Grid& grid) {
  if (grid.currentRow >= 0 && grid.currentColumn >= 0) return true;
  Ui_MessageBox(kNoCellMessage);
  return false;
}

// Sizes of the grid and its panel; a panel never gets a negative size.
void growHeight(const Target& t, int by) {
  // by is a change, not a new size, and may be negative. The view and the panel move by the same
  // amount, which keeps the margin between them: 300 and 302 less a 25 high row become 275 and
  // 277.
  t.view->resize(t.view->width(), std::max(0, t.view->height() + by));
  t.panel->resize(t.panel->width(), std::max(0, t.panel->height() + by));
}

void growWidth(const Target& t, int by) {
  t.view->resize(std::max(0, t.view->width() + by), t.view->height());
  t.panel->resize(std::max(0, t.panel->width() + by), t.panel->height());
}

// Reads the panel's present width, so it has to run after the resize or the old size is stored.
void writePanelWidth(const Target& t) { Settings_Write(t.r + 2, kTableGeometryColumn, Text_FromInt(t.panel->width())); }
void writePanelHeight(const Target& t) {
  Settings_Write(t.r + 3, kTableGeometryColumn, Text_FromInt(t.panel->height()));
}

// A row or column count typed into an input box; a count below 1 is refused.
std::optional<int> askCount(const char* prompt, const char* title, const char* refusal) {
  // The preset is 0, which is below the limit, so confirming the box untouched shows the refusal.
  // Cancelling ends without a message.
  std::optional<int> count = askInt(prompt, title, "0");
  if (!count) return std::nullopt;
  if (*count >= 1) return count;
  Ui_MessageBox(refusal);
  return std::nullopt;
}

// set is the grid function for rows or columns, which lets both commands share the prompt, the
// lower limit and the refusal handling. The view and panel keep their sizes here.
void setCount(GridResult (*set)(Grid&, int), const char* prompt, const char* title, const char* refusal) {
  auto t = activeTarget();
  if (!t) return;
  std::optional<int> count = askCount(prompt, title, refusal);
  if (count && done(set(t->grid(), *count))) t->view->refresh();
}

void align(GridAlign how) {
  auto t = activeTarget();
  if (!t) return;
  if (std::optional<GridRange> range = targetRange(t->grid()); range && done(Grid_SetAlignment(t->grid(), *range, how)))
    t->view->refresh();
}

void showGridLines(int mode) {
  auto t = activeTarget();
  if (!t) return;
  Grid_SetGridLines(t->grid(), mode);
  t->view->refresh();
}

constexpr const char* kRowHeightPrompt = "请输入表格行高:";
constexpr const char* kRowHeightTitle = "表格行高设置";
constexpr const char* kColumnWidthPrompt = "请输入表格列宽:";
constexpr const char* kColumnWidthTitle = "表格列宽设置";

std::string frameFolder() { return Sys_RunPath(kTableFrameFolder); }

// A path chosen for a frame sheet must lie in the frame folder.
bool insideFrameFolder(const std::string& path) {
  // A path outside the frame folder is turned down with a message naming the folder, for export
  // and import alike.
  if (Sys_PathInside(path, frameFolder())) return true;
  Ui_MessageBox(std::string("图框文件须放在“") + kTableFrameFolder + "”文件夹中：" + frameFolder());
  return false;
}

}  // namespace

// ---- Structure ----------------------------------------------------------------------------------------
void Table_MergeCells() {
  auto t = activeTarget();
  if (!t) return;
  if (std::optional<GridRange> range = targetRange(t->grid()); range && done(Grid_MergeCells(t->grid(), *range)))
    t->view->refresh();
}

void Table_SplitCell() {
  auto t = activeTarget();
  if (!t || !haveCurrentCell(t->grid())) return;
  if (done(Grid_SplitCell(t->grid(), t->grid().currentRow, t->grid().currentColumn))) t->view->refresh();
}

void Table_SetRowCount() { setCount(Grid_SetRowCount, "请输入表格行数:", "表格行数设置", "表格行数不能小于1！"); }
void Table_SetColumnCount() {
  setCount(Grid_SetColumnCount, "请输入表格列数:", "表格列数设置", "表格列数不能小于1！");
}

void Table_InsertRow() {
  auto t = activeTarget();
  if (!t || !haveCurrentCell(t->grid())) return;
  Grid& g = t->grid();
  // Taken before the insertion, while currentRow still refers to the row whose height the view and
  // panel are to grow by.
  int h = Grid_RowHeight(g, g.currentRow);
  if (!done(Grid_InsertRow(g, g.currentRow))) return;
  g.fixedRows = g.fixedColumns = 0;
  growHeight(*t, h);
  writePanelHeight(*t);
  t->view->refresh();
}

void Table_InsertColumn() {
  auto t = activeTarget();
  if (!t || !haveCurrentCell(t->grid())) return;
  Grid& g = t->grid();
  // Index and width are saved before the insertion, because the new column is later addressed by
  // this index and given this width, matching the amount the panel grows by.
  int column = g.currentColumn, w = Grid_ColumnWidth(g, column);
  if (!done(Grid_InsertColumn(g, column))) return;
  // The section table's new column is a plain text column (of the grid's cell
  // types only text is neither a check box nor a drop-down list).
  if (t->r == kTablePairs[kTableSectionPair].geometryRow) {
    Grid_SetColumnCellType(g, column, GridCellType::Text);
    Grid_SetColumnDataType(g, column, GridDataType::Text);
  }
  g.fixedRows = g.fixedColumns = 0;
  growWidth(*t, w);
  Grid_SetColumnWidth(g, column, w);
  writePanelWidth(*t);
  t->view->refresh();
}

void Table_DeleteRow() {
  auto t = activeTarget();
  if (!t) return;
  Grid& g = t->grid();
  // The last row is protected before the current cell is looked at, so a grid with one row gives
  // this message even when no cell is chosen.
  if (Grid_RowCount(g) <= 1) {
    Ui_MessageBox("最后一行不能删除！");
    return;
  }
  if (!haveCurrentCell(g)) return;
  // The height must be read first: after the deletion the index no longer stands for the removed
  // row, and the panel could not shrink by the right amount.
  int h = Grid_RowHeight(g, g.currentRow);
  if (!done(Grid_DeleteRow(g, g.currentRow))) return;
  growHeight(*t, -h);
  writePanelHeight(*t);
  t->view->refresh();
}

void Table_DeleteColumn() {
  auto t = activeTarget();
  if (!t) return;
  Grid& g = t->grid();
  if (Grid_ColumnCount(g) <= 1) {
    Ui_MessageBox("最后一列不能删除！");
    return;
  }
  if (!haveCurrentCell(g)) return;
  // Read before the deletion for the same reason as a row's height, then subtracted from both
  // widths.
  int w = Grid_ColumnWidth(g, g.currentColumn);
  if (!done(Grid_DeleteColumn(g, g.currentColumn))) return;
  growWidth(*t, -w);
  writePanelWidth(*t);
  t->view->refresh();
}

// ---- Sizes --------------------------------------------------------------------------------------------------
void Table_SetRowHeight() {
  auto t = activeTarget();
  if (!t || !haveCurrentCell(t->grid())) return;
  Grid& g = t->grid();
  // The old height is kept because the panel grows by the difference: a row going from 25 to 40
  // adds 15.
  int h0 = Grid_RowHeight(g, g.currentRow);
  // Cancelling and typing 0 both arrive as 0 and end the command with nothing changed.
  const int v = askInt(kRowHeightPrompt, kRowHeightTitle, Text_FromInt(h0)).value_or(0);
  if (v == 0) return;
  if (!done(Grid_SetRowHeight(g, g.currentRow, v))) return;
  growHeight(*t, v - h0);
  writePanelHeight(*t);
  Table_FitPanelToGrid(t->panel, t->view, t->r);
  t->view->refresh();
}

void Table_SetColumnWidth() {
  auto t = activeTarget();
  if (!t || !haveCurrentCell(t->grid())) return;
  Grid& g = t->grid();
  int w0 = Grid_ColumnWidth(g, g.currentColumn);
  const int v = askInt(kColumnWidthPrompt, kColumnWidthTitle, Text_FromInt(w0)).value_or(0);
  // A cancelled box or a 0 skips the width change, but the panel is still fitted to the grid and
  // the view repainted. A refusal by the grid stops before both.
  if (v != 0 && !done(Grid_SetColumnWidth(g, g.currentColumn, v))) return;
  Table_FitPanelToGrid(t->panel, t->view, t->r);
  t->view->refresh();
}

void Table_SetAllRowHeights() {
  auto t = activeTarget();
  if (!t) return;
  Grid& g = t->grid();
  const std::optional<int> typed = askInt(kRowHeightPrompt, kRowHeightTitle, Text_FromInt(Grid_RowHeight(g, g.currentRow)));
  if (!typed) return;
  const int v = *typed;
  if (!done(Grid_SetAllRowHeights(g, v))) return;
  // The product is formed in long long because height times rows can exceed an int. The cap of
  // INT_MAX - 2 leaves room for the 2 pixels added for the panel: 12 rows of 30 give a view of 360
  // and a panel of 362.
  t->view->resize(t->view->width(), static_cast<int>(std::min<long long>(1LL * v * Grid_RowCount(g), INT_MAX - 2)));
  t->panel->resize(t->panel->width(), t->view->height() + 2);
  writePanelHeight(*t);
  t->view->refresh();
}

void Table_SetAllColumnWidths() {
  auto t = activeTarget();
  if (!t) return;
  Grid& g = t->grid();
  const std::optional<int> v = askInt(kColumnWidthPrompt, kColumnWidthTitle, Text_FromInt(Grid_ColumnWidth(g, g.currentColumn)));
  // Cancelling still fits the panel, as with a single column; here a typed 0 is passed on to the
  // grid, which may refuse it.
  if (v && !done(Grid_SetAllColumnWidths(g, *v))) return;
  Table_FitPanelToGrid(t->panel, t->view, t->r);
  t->view->refresh();
}

// ---- Formats ------------------------------------------------------------------------------------------------
void Table_AlignLeft() { align(GridAlign::Left); }
void Table_AlignRight() { align(GridAlign::Right); }
void Table_AlignCentre() { align(GridAlign::Centre); }

void Table_SetFontStyle() {
  auto t = activeTarget();
  if (!t) return;
  Grid& g = t->grid();
  std::optional<GridRange> range = targetRange(g);
  if (!range) return;
  // The top left cell of the range supplies the dialog's starting font and colour, and the choice
  // then goes to the whole range.
  const GridStyle& now = Grid_CellStyle(g, range->row1, range->col1);
  UiFont initial{now.font.name, now.font.size, now.font.bold, now.font.italic, now.font.underline,
                 now.font.strikeOut, now.textColor};
  UiFontResult chosen = Ui_FontDialog(initial);
  if (!chosen.confirmed) return;
  const UiFont& f = chosen.font;
  // This value exists to work out the style flags; name, size and colour are set by calls of their
  // own.
  GridFont style{f.name, f.size, f.bold, f.italic, f.underline, f.strikeOut};
  // The four changes run in order and stop at the first refusal. Those already made stay, which is
  // why the refresh below is not tied to success.
  if (done(Grid_SetFontStyle(g, *range, Grid_FontStyleFlags(style))) && done(Grid_SetFontName(g, *range, f.name)) &&
      done(Grid_SetFontSize(g, *range, f.size)))
    done(Grid_SetTextColor(g, *range, f.color));
  t->view->refresh();
}

void Table_SetLineWidth() {
  auto t = activeTarget();
  if (!t) return;
  const UiNumberResult in = Ui_InputNumber("请输入表格线宽:", "表格线宽设置", "2", UiValueType::Text);
  // The cell keeps the text as typed: a number, which holds no record separator.
  if (!in.given) return;
  if (!done(Grid_SetLineWidth(t->grid(), static_cast<int>(in.value)))) return;
  // Stored after the grid has accepted the width. The grid gets the whole number and the setting
  // the typed text, so 2.5 would set 2 and store 2.5.
  Settings_Write(kTableLineWidthRow, kTableLineWidthColumn, in.text);
  t->view->refresh();
}

void Table_HideGridLines() {
  if (!activeTarget()) return;
  showGridLines(kGridLinesNone);
  // Applies to the section page's panel whichever grid is active. qobject_cast gives null for a
  // missing panel or one that is not a QFrame, and the step is then skipped.
  if (auto* section = qobject_cast<QFrame*>(Table_PagePanel(kTableSectionPair))) section->setFrameShape(QFrame::NoFrame);
}

void Table_ShowHorizontalGridLines() { showGridLines(kGridLinesHorizontal); }
void Table_ShowVerticalGridLines() { showGridLines(kGridLinesVertical); }
void Table_ShowAllGridLines() { showGridLines(kGridLinesBoth); }

void Table_SetExtensionDistance() {
  auto t = activeTarget();
  if (!t) return;
  int row = kTablePairs[Table_PairOfRow(t->r)].extensionRow;
  // A negative row marks a pair that has no extension distance, and the command ends without
  // asking.
  if (row < 0) return;
  const UiNumberResult in =
      Ui_InputNumber("请输入扩展距离:", "扩展距离设置", Settings_Read(row, kTableExtensionColumn), UiValueType::Number);
  // A cancelled box or a 0 keeps the stored distance. The grid itself is not touched, so no
  // refresh follows.
  if (in.given && Num_IsNonZero(in.value)) Settings_Write(row, kTableExtensionColumn, Text_FromDouble(in.value));
}

void Table_ClearSelection() {
  auto t = activeTarget();
  if (!t) return;
  Grid_ClearSelection(t->grid());
  t->view->refresh();
}

// ---- Frame sheets ------------------------------------------------------------------------------------------
void Table_ExportFrame() {
  auto t = activeTarget();
  if (!t) return;
  // The folder must exist for the dialog to open in it and a sheet to be kept there.
  Sys_MakeFolders(frameFolder());
  std::string path = Ui_SaveFileDialog("", kFrameFilter, frameFolder());
  // The empty path of a cancelled dialog is tested first, so cancelling does not bring up the
  // folder message.
  if (path.empty() || !insideFrameFolder(path)) return;
  Balloon_Show(Grid_SaveSheet(t->grid(), path) ? "保存成功!" : "保存失败!");
}

void Table_ImportFrame() {
  auto t = activeTarget();
  if (!t) return;
  std::string path = Ui_OpenFileDialog("", kFrameOpenFilter, frameFolder());
  if (path.empty() || !insideFrameFolder(path)) return;
  // A sheet that cannot be read leaves the grid as it was.
  if (!Grid_LoadSheet(t->grid(), path)) {
    Balloon_Show("打开表格文件出错!");
    return;
  }
  t->view->refresh();
}

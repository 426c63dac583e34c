// The grid control: a table of cells with merging, styles, check boxes and
// drop-downs (the model, plain C++), its sheet file (.egd, versioned JSON) and a
// Qt view over the model. Rows and columns count from 0; sizes are pixels;
// colours are Windows colour values (red + 256 * green + 65536 * blue).
// Every operation that changes the grid returns a GridResult: a position out of
// range or a negative size or count is refused with an error text and changes
// nothing. Reads outside the grid give the empty text, false or 0.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractScrollArea>

class QPainter;
struct GridLayout;

// ---- Types ------------------------------------------------------------------------
enum class GridAlign : int { None = 0, Left = 1, Centre = 2, Right = 3 };
// How a cell is shown and edited.
enum class GridCellType : int { Text = 0, CheckBox = 1, DropDown = 2 };
// What the texts of a column hold (a spreadsheet export formats currency).
enum class GridDataType : int { Text = 0, Number = 1, Currency = 2 };

// Grid-line modes: which lines between cells are drawn.
inline constexpr int kGridLinesNone = 0;
inline constexpr int kGridLinesHorizontal = 1;
inline constexpr int kGridLinesVertical = 2;
inline constexpr int kGridLinesBoth = 3;

// Font style flags (the style word of a cell's font).
inline constexpr int kGridFontBold = 1;
inline constexpr int kGridFontItalic = 2;
inline constexpr int kGridFontUnderline = 4;
inline constexpr int kGridFontStrikeOut = 8;

// Limits that keep a typed count or a foreign file from exhausting memory.
inline constexpr int kGridMaxRows = 100000;
inline constexpr int kGridMaxColumns = 1000;
inline constexpr long long kGridMaxCells = 1000000;
inline constexpr int kGridMaxSize = 100000;  // pixels, one row or column

struct GridFont {
  std::string name = "宋体";
  double size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  bool operator==(const GridFont&) const = default;
};

struct GridStyle {
  GridAlign align = GridAlign::None;
  GridFont font;
  int textColor = 0x000000;
  int backColor = 0xFFFFFF;
  bool operator==(const GridStyle&) const = default;
};

struct GridCell {
  std::string text;
  GridStyle style;
  bool checked = false;               // state of a check-box cell
  std::optional<GridCellType> type;   // none: the column's cell type
  bool operator==(const GridCell&) const = default;
};

struct GridColumn {
  GridCellType cellType = GridCellType::Text;
  GridDataType dataType = GridDataType::Text;
  std::vector<std::string> items;  // entries of the drop-down cells of the column
  bool operator==(const GridColumn&) const = default;
};

// A rectangle of cells, first and last row and column inclusive.
struct GridRange {
  int row1 = 0;
  int col1 = 0;
  int row2 = 0;
  int col2 = 0;
  bool operator==(const GridRange&) const = default;
};

struct GridResult {
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

// The whole state of one grid. Change it through the functions below, which keep
// its invariants: cells has one row per row height and one cell per column width
// and column; merges lie inside the grid, cover two cells or more and never overlap.
struct Grid {
  std::vector<std::vector<GridCell>> cells;  // [row][column]
  std::vector<int> rowHeights;
  std::vector<int> columnWidths;
  std::vector<GridColumn> columns;
  int defaultRowHeight = 20;     // given to new rows
  int defaultColumnWidth = 64;   // given to new columns
  GridStyle defaultStyle;        // given to new cells
  int fixedRows = 0;
  int fixedColumns = 0;
  int currentRow = -1;  // -1: no current cell
  int currentColumn = -1;
  std::optional<GridRange> selection;
  std::vector<GridRange> merges;
  int gridLines = kGridLinesBoth;
  int lineWidth = 1;
  int lineColor = 0xC0C0C0;
  int fixedBackColor = 0xF0F0F0;
  bool operator==(const Grid&) const = default;
};

// ---- Rows and columns (model.cpp) ----------------------------------------------------
int Grid_RowCount(const Grid& grid);
int Grid_ColumnCount(const Grid& grid);
// A smaller count cuts the grid down (merges are cut with it), a larger one adds
// empty rows or columns of the default size and style. 0 empties the grid.
GridResult Grid_SetRowCount(Grid& grid, int count);
GridResult Grid_SetColumnCount(Grid& grid, int count);
GridResult Grid_SetFixedRows(Grid& grid, int count);     // 0 to row count
GridResult Grid_SetFixedColumns(Grid& grid, int count);  // 0 to column count
// Inserts an empty row before position (0 to row count; row count appends) whose
// first cell holds firstText. A merge that the new row falls inside grows by it.
GridResult Grid_InsertRow(Grid& grid, int position, std::string_view firstText = "");
GridResult Grid_AppendRow(Grid& grid, std::string_view firstText = "");
// Deletes a row; a merge that loses its first row keeps its text in the row below.
GridResult Grid_DeleteRow(Grid& grid, int row);
GridResult Grid_InsertColumn(Grid& grid, int position);
GridResult Grid_DeleteColumn(Grid& grid, int column);
// Empties every text and clears every check box; sizes, styles and merges stay.
void Grid_ClearCells(Grid& grid);

// ---- Merged cells (model.cpp) -----------------------------------------------------------
// Merges a range into one cell showing the text of its first cell. A merge that
// the range overlaps is taken into it (the range grows to cover it whole).
GridResult Grid_MergeCells(Grid& grid, GridRange range);
// Splits the merge that holds the cell; a cell that is not merged stays as it is.
GridResult Grid_SplitCell(Grid& grid, int row, int column);
// The merge that holds the cell, if any.
std::optional<GridRange> Grid_MergeAt(const Grid& grid, int row, int column);
// The cell as shown: its merge, or the cell alone.
GridRange Grid_ShownRange(const Grid& grid, int row, int column);
// True for a cell hidden under a merge (a merged cell other than its first).
bool Grid_IsCovered(const Grid& grid, int row, int column);

// ---- Sizes (model.cpp) --------------------------------------------------------------------
// Heights and widths are 0 or more (0 hides the row or column).
GridResult Grid_SetRowHeight(Grid& grid, int row, int height);
GridResult Grid_SetColumnWidth(Grid& grid, int column, int width);
GridResult Grid_SetAllRowHeights(Grid& grid, int height);
GridResult Grid_SetAllColumnWidths(Grid& grid, int width);
GridResult Grid_SetDefaultRowHeight(Grid& grid, int height);
GridResult Grid_SetDefaultColumnWidth(Grid& grid, int width);
int Grid_RowHeight(const Grid& grid, int row);
int Grid_ColumnWidth(const Grid& grid, int column);
// Sums of sizes in 64 bits: rows of kGridMaxSize pixels exceed the range of int
// from 21,475 rows on.
std::int64_t Grid_TotalHeight(const Grid& grid);  // sum of all row heights
std::int64_t Grid_TotalWidth(const Grid& grid);   // sum of all column widths
// The pixel size of the cell as shown: a merged cell gives its whole area.
std::int64_t Grid_CellWidth(const Grid& grid, int row, int column);
std::int64_t Grid_CellHeight(const Grid& grid, int row, int column);

// ---- Current cell and selection (model.cpp) ------------------------------------------------
// (-1, -1) sets no current cell.
GridResult Grid_SetCurrentCell(Grid& grid, int row, int column);
int Grid_CurrentRow(const Grid& grid);     // -1 when none
int Grid_CurrentColumn(const Grid& grid);  // -1 when none
// The range may be given with its corners in any order.
GridResult Grid_SetSelection(Grid& grid, GridRange range);
// No selection and no current cell (row -1, column -1).
void Grid_ClearSelection(Grid& grid);
std::optional<GridRange> Grid_Selection(const Grid& grid);
// Every cell of the grid (row2 or col2 is -1 when the grid is empty).
GridRange Grid_AllCells(const Grid& grid);

// ---- Cells (cells.cpp) -------------------------------------------------------------------
GridResult Grid_SetText(Grid& grid, int row, int column, std::string_view text);
const std::string& Grid_Text(const Grid& grid, int row, int column);
// The title of a column is the text of its cell in row 0.
GridResult Grid_SetColumnTitle(Grid& grid, int column, std::string_view title);
GridResult Grid_SetChecked(Grid& grid, int row, int column, bool checked);
bool Grid_Checked(const Grid& grid, int row, int column);
// The cell, or nullptr outside the grid.
const GridCell* Grid_Cell(const Grid& grid, int row, int column);
// The cell's style, or the default style outside the grid.
const GridStyle& Grid_CellStyle(const Grid& grid, int row, int column);

// ---- Cell formats, on every cell of a range (cells.cpp) ---------------------------------------
GridResult Grid_SetAlignment(Grid& grid, GridRange range, GridAlign align);
GridResult Grid_SetFontStyle(Grid& grid, GridRange range, int flags);  // kGridFontBold | ...
GridResult Grid_SetFontName(Grid& grid, GridRange range, std::string_view name);
GridResult Grid_SetFontSize(Grid& grid, GridRange range, double points);  // above 0
GridResult Grid_SetTextColor(Grid& grid, GridRange range, int color);
GridResult Grid_SetBackColor(Grid& grid, GridRange range, int color);
int Grid_FontStyleFlags(const GridFont& font);

// ---- Cell and column types (cells.cpp) ----------------------------------------------------
GridResult Grid_SetColumnCellType(Grid& grid, int column, GridCellType type);
GridResult Grid_SetColumnDataType(Grid& grid, int column, GridDataType type);
GridResult Grid_SetColumnDropDownItems(Grid& grid, int column, std::vector<std::string> items);
// A cell's own type, or none to follow its column again.
GridResult Grid_SetCellType(Grid& grid, int row, int column, std::optional<GridCellType> type);
GridCellType Grid_EffectiveCellType(const Grid& grid, int row, int column);
// The column, or nullptr outside the grid.
const GridColumn* Grid_Column(const Grid& grid, int column);

// ---- Grid lines and colours (cells.cpp) -------------------------------------------------------
GridResult Grid_SetGridLines(Grid& grid, int mode);   // kGridLinesNone .. kGridLinesBoth
GridResult Grid_SetLineWidth(Grid& grid, int width);  // 0 or more pixels
GridResult Grid_SetLineColor(Grid& grid, int color);
GridResult Grid_SetFixedBackColor(Grid& grid, int color);

// ---- Sheet file .egd (sheet_file.cpp) ------------------------------------------------------------
inline constexpr const char* kGridSheetFormat = "vorlan-grid-sheet";
inline constexpr int kGridSheetVersion = 1;
// The sheet as text (JSON), holding everything of the grid.
std::string Grid_SheetText(const Grid& grid);
// Reads a sheet text; a damaged or foreign text is refused and the grid is unchanged.
GridResult Grid_ReadSheetText(Grid& grid, std::string_view text);
// Writes the sheet file atomically (a failed write leaves the old file).
GridResult Grid_SaveSheet(const Grid& grid, std::string_view path);
GridResult Grid_LoadSheet(Grid& grid, std::string_view path);

// ---- View (view.cpp, view_edit.cpp) -----------------------------------------------------------------
// Key state of the events: 1 Ctrl, 2 Shift, 4 Alt, added. Key codes are Windows
// virtual-key codes (37 left, 38 up, 39 right, 40 down, 13 Enter, 65 'A').
inline constexpr int kGridKeyCtrl = 1;
inline constexpr int kGridKeyShift = 2;
inline constexpr int kGridKeyAlt = 4;

struct GridViewEvents {
  std::function<void()> onFocus;  // the view received the keyboard focus
  // A press on a cell (row and column -1 outside the cells), after the current cell moved.
  std::function<void(int row, int column, int keyState)> onLeftDown;
  std::function<void(int row, int column, int keyState)> onRightDown;
  // Before the grid's own key handling; true keeps the grid from handling the key.
  std::function<bool(int keyCode, int keyState)> onKeyDown;
  std::function<void(int row, int column, bool checked)> onCheckChanged;
  std::function<void(int row, int column)> onRowClicked;   // a left click on a cell
  std::function<void(int row, int column)> onCellEntered;  // the current cell moved here
  std::function<void(int row, int column)> onCellEdited;   // an edit changed the text
};

// The widget over a grid. The view owns its grid; after changing it through the
// functions above, call refresh(). Typing a character, F2 or a double click edits
// the current cell (a drop-down cell offers its column's items); a click or Space
// toggles a check box.
class GridView : public QAbstractScrollArea {
 public:
  explicit GridView(QWidget* parent = nullptr);
  ~GridView() override;

  Grid grid;
  GridViewEvents events;

  // Takes up changes of the grid: scroll ranges and repaint.
  void refresh();
  // A thin single border without the sunken edge (the layout page's grids).
  void setThinBorder(bool thin);
  // The cell's area (its whole merge) in viewport pixels; empty outside the grid.
  QRect cellRect(int row, int column) const;
  // The shown cell at a viewport point: the first cell of a merge; (-1, -1) outside.
  std::pair<int, int> cellAt(QPoint viewportPoint) const;
  // Moves widget with the mouse until the button is released, then calls done.
  // Meant for a left-press handler (a panel dragged by its grid).
  void startMovingWidget(QWidget* widget, std::function<void()> done);
  // Editing of the current cell.
  bool isEditing() const;
  void editCurrentCell(const QString& startText = QString(), bool replace = false);
  void commitEdit();
  void cancelEdit();
  // Toggles the check box of a cell as a click would, firing onCheckChanged (title
  // rows, above the fixed row count, have no check boxes).
  void toggleCheck(int row, int column);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  struct State;
  State* state;
  void moveCurrentCell(int row, int column, bool extend);
  QSize scrolledViewportSize(std::int64_t contentWidth, std::int64_t contentHeight) const;
  void paintCell(QPainter& painter, const GridLayout& layout, int row, int column);
};

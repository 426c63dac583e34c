// The Qt view of a grid: geometry, painting, mouse and keys. The view paints
// straight from its grid; it keeps no copy of cells, sizes or merges.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>

#include "common/text.h"
#include "port/grid/view_state.h"

// ---- Geometry ---------------------------------------------------------------------------------
GridLayout GridView_Layout(const GridView& view) {
  // x and y hold edges, one more than there are lines: widths 50, 80 and 30 give 0, 50, 130, 160.
  // Column c runs from x[c] up to x[c+1], and the last entry is the full width. The lists are
  // rebuilt from the grid on each call, so a layout is out of date once sizes or scroll positions
  // change.
  const Grid& g = view.grid;
  GridLayout l;
  l.x.assign(1, 0);
  for (int w : g.columnWidths) l.x.push_back(l.x.back() + w);
  l.y.assign(1, 0);
  for (int h : g.rowHeights) l.y.push_back(l.y.back() + h);
  // Relies on the fixed counts not exceeding the real ones; a count equal to the number of columns
  // gives the last edge.
  l.fixedWidth = l.x[g.fixedColumns];
  l.fixedHeight = l.y[g.fixedRows];
  l.scrollX = view.horizontalScrollBar()->value();
  l.scrollY = view.verticalScrollBar()->value();
  return l;
}

namespace {
// A content position or size as widget pixels (Qt counts them in int), clamped to
// what a widget can hold.
int pixels(std::int64_t position) {
  return static_cast<int>(std::clamp<std::int64_t>(position, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}
}  // namespace

// Fixed lines do not scroll, so the offset is subtracted only when the range starts in the body.
// With edges 0, 50, 130, 160, one fixed column and scrollX 20, column 1 is drawn at 30 with width
// 80, while column 0 stays at 0.
QRect GridView_RangeRect(const Grid& grid, const GridLayout& l, const GridRange& m) {
  const std::int64_t left = l.x[m.col1] - (m.col1 >= grid.fixedColumns ? l.scrollX : 0);
  const std::int64_t top = l.y[m.row1] - (m.row1 >= grid.fixedRows ? l.scrollY : 0);
  return QRect(pixels(left), pixels(top), pixels(l.x[m.col2 + 1] - l.x[m.col1]),
               pixels(l.y[m.row2 + 1] - l.y[m.row1]));
}

namespace {

// The line (row or column) at content position p among lines [first, count).
int lineAt(const std::vector<std::int64_t>& edges, int first, std::int64_t p) {
  // Finds the first edge beyond p and steps back one. With edges 0, 50, 130, 160, position 50
  // gives column 1, and 160 is past the end and gives -1. Lines of size 0 share an edge with their
  // neighbour and are skipped. A p before the first edge searched gives first - 1.
  auto it = std::upper_bound(edges.begin() + first, edges.end(), p);
  int line = static_cast<int>(it - edges.begin()) - 1;
  return line >= static_cast<int>(edges.size()) - 1 ? -1 : line;
}

// A scroll position or range: a scroll bar counts in int, so a larger sheet scrolls
// as far as an int reaches.
int scrollValue(std::int64_t extent) { return static_cast<int>(std::clamp<std::int64_t>(extent, 0, INT_MAX)); }

// Red is in the lowest byte, then green, then blue: 0x0000FF is pure red.
QColor toQColor(int color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

QFont toQFont(const GridFont& f) {
  QFont font(QString::fromStdString(f.name));
  font.setPointSizeF(f.size);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  font.setStrikeOut(f.strikeOut);
  return font;
}

// Indexed by the number of the alignment. 0 and 1 both put the text on the left, and the text is
// centred vertically in each case.
Qt::Alignment toQtAlign(GridAlign a) {
  static const Qt::Alignment table[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  return table[static_cast<int>(a)] | Qt::AlignVCenter;
}

int keyStateOf(Qt::KeyboardModifiers m) {
  return (m & Qt::ControlModifier ? kGridKeyCtrl : 0) | (m & Qt::ShiftModifier ? kGridKeyShift : 0) |
         (m & Qt::AltModifier ? kGridKeyAlt : 0);
}

// The text a cell shows: currency columns show their numbers with two decimals.
QString shownText(const Grid& grid, int row, int column) {
  const std::string& text = Grid_Text(grid, row, column);
  QString q = QString::fromStdString(text);
  // In a currency column "3.5" is shown as ￥3.50. Title rows, empty cells and text that is not a
  // number are shown as stored. The stored text itself does not change.
  if (grid.columns[column].dataType == GridDataType::Currency && !text.empty() && row >= grid.fixedRows) {
    bool ok = false;
    double v = q.toDouble(&ok);
    if (ok) return QStringLiteral("￥") + QString::number(v, 'f', 2);
  }
  return q;
}

}  // namespace

std::pair<int, int> GridView_CellAt(const GridView& view, const GridLayout& l, QPoint p) {
  const Grid& g = view.grid;
  // A point over the fixed columns is already a content position, while one over the body needs
  // the scroll offset added. With a fixed width of 50 and scrollX 20, x = 40 stays 40 and x = 60
  // becomes 80. Rows work alike.
  const std::int64_t cx = p.x() < l.fixedWidth ? p.x() : std::int64_t{p.x()} + l.scrollX;
  const std::int64_t cy = p.y() < l.fixedHeight ? p.y() : std::int64_t{p.y()} + l.scrollY;
  if (p.x() < 0 || p.y() < 0) return {-1, -1};
  // Starting the search at the fixed count keeps a body point from being matched to a fixed
  // column.
  int column = lineAt(l.x, p.x() < l.fixedWidth ? 0 : g.fixedColumns, cx);
  int row = lineAt(l.y, p.y() < l.fixedHeight ? 0 : g.fixedRows, cy);
  if (row < 0 || column < 0) return {-1, -1};
  // Inside a merge the answer is its top-left cell, so callers need not handle covered cells.
  // Outside the cells both numbers are -1, which is why testing the row alone is enough.
  GridRange shown = Grid_ShownRange(g, row, column);
  return {shown.row1, shown.col1};
}

// ---- Construction --------------------------------------------------------------------------------
GridView::GridView(QWidget* parent) : QAbstractScrollArea(parent), state(new State) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setMouseTracking(false);
  // paintEvent fills the whole viewport itself, so Qt need not clear it first.
  viewport()->setAutoFillBackground(false);
}

GridView::~GridView() {
  // An open editor would report its lost focus to this half-destroyed view.
  for (QWidget* editor : {static_cast<QWidget*>(state->lineEdit), static_cast<QWidget*>(state->comboBox)})
    if (editor) {
      // The connections must be cut before the delete, because deleting a focused editor can still
      // send signals.
      QObject::disconnect(editor, nullptr, this, nullptr);
      delete editor;
    }
  delete state;
}

// The viewport as it will be once the scroll bars that the content needs are shown
// and the others hidden. The viewport as it stands would keep a bar that a smaller
// size once needed: its range, counted against the narrowed viewport, never reaches 0.
QSize GridView::scrolledViewportSize(std::int64_t contentWidth, std::int64_t contentHeight) const {
  const QSize full = maximumViewportSize();
  const int barWidth = verticalScrollBar()->sizeHint().width();
  const int barHeight = horizontalScrollBar()->sizeHint().height();
  // Take a full size of 200 x 100, bars 15 thick and content of 190 x 120. The content is too
  // tall, so a vertical bar is needed; that leaves 185 across, too little for 190, so the
  // horizontal bar is needed as well. The result is 185 x 85.
  bool across = contentWidth > full.width(), down = contentHeight > full.height();
  // A bar in one direction takes room from the other.
  if (across && !down) down = contentHeight > full.height() - barHeight;
  if (down && !across) across = contentWidth > full.width() - barWidth;
  return {full.width() - (down ? barWidth : 0), full.height() - (across ? barHeight : 0)};
}

// To be called after a change to the grid's counts or sizes, since the scroll ranges are worked
// out here and nowhere else in this code.
void GridView::refresh() {
  // An edit whose cell no longer exists is dropped, not committed, as there is no cell to write
  // to.
  if (isEditing() && !Grid_Cell(grid, state->editRow, state->editColumn)) cancelEdit();
  GridLayout l = GridView_Layout(*this);
  const QSize view = scrolledViewportSize(l.x.back(), l.y.back());
  horizontalScrollBar()->setRange(0, scrollValue(l.x.back() - view.width()));
  // A page is the scrolling part of the viewport without the fixed columns. It is kept at 1 or
  // more for the case where the fixed columns fill the whole width.
  horizontalScrollBar()->setPageStep(scrollValue(std::max<std::int64_t>(1, view.width() - l.fixedWidth)));
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setRange(0, scrollValue(l.y.back() - view.height()));
  verticalScrollBar()->setPageStep(scrollValue(std::max<std::int64_t>(1, view.height() - l.fixedHeight)));
  verticalScrollBar()->setSingleStep(20);
  viewport()->update();
}

void GridView::setThinBorder(bool thin) {
  if (thin) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
  } else {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  }
  // A different frame changes the room left for the viewport, so the scroll ranges must be worked
  // out again.
  refresh();
}

QRect GridView::cellRect(int row, int column) const {
  // A cell outside the grid gives an empty rectangle; asking the layout for its edges would read
  // past the lists.
  if (!Grid_Cell(grid, row, column)) return {};
  return GridView_RangeRect(grid, GridView_Layout(*this), Grid_ShownRange(grid, row, column));
}

std::pair<int, int> GridView::cellAt(QPoint viewportPoint) const {
  return GridView_CellAt(*this, GridView_Layout(*this), viewportPoint);
}

void GridView::startMovingWidget(QWidget* widget, std::function<void()> done) {
  // Works together with the mouse handlers: mousePressEvent records pressAt before it calls
  // onLeftDown, so that handler can start a move. mouseMoveEvent then shifts the widget, and
  // mouseReleaseEvent ends the move and calls done.
  state->moving = widget;
  // From the press that starts the move: the pointer may have gone on since.
  state->moveStart = state->pressAt;
  state->widgetStart = widget ? widget->pos() : QPoint();
  state->moveDone = std::move(done);
}

// ---- Painting -----------------------------------------------------------------------------------------
void GridView::paintCell(QPainter& painter, const GridLayout& l, int row, int column) {
  // Any cell of a merge may be passed in. Content, style and type come from the top-left cell, and
  // the rectangle covers the whole merge.
  GridRange shown = Grid_ShownRange(grid, row, column);
  QRect r = GridView_RangeRect(grid, l, shown);
  if (r.width() <= 0 || r.height() <= 0) return;
  const GridCell& cell = grid.cells[shown.row1][shown.col1];
  bool fixed = shown.row1 < grid.fixedRows || shown.col1 < grid.fixedColumns;
  bool title = shown.row1 < grid.fixedRows;  // title rows show text whatever the column's type
  painter.fillRect(r, toQColor(fixed ? grid.fixedBackColor : cell.style.backColor));
  // The tint is half transparent so that the cell's own colour shows through. It goes on before
  // the text, which keeps its full colour, and fixed cells are never tinted.
  if (!fixed && grid.selection && Grid_Overlap(*grid.selection, shown)) {
    QColor h = palette().color(QPalette::Highlight);
    h.setAlpha(70);
    painter.fillRect(r, h);
  }
  QRect inner = r.adjusted(2, 0, -2, 0);
  GridCellType type = Grid_EffectiveCellType(grid, shown.row1, shown.col1);
  if (type == GridCellType::CheckBox && !title) {
    QStyleOptionButton option;
    // The box is at most 13 pixels wide and shrinks with the cell, so it never sticks out of a
    // small one.
    int side = std::min({r.width(), r.height(), 13});
    option.rect = QRect(0, 0, side, side);
    option.rect.moveCenter(r.center());
    option.state = QStyle::State_Enabled | (cell.checked ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
  } else {
    if (type == GridCellType::DropDown && !title) {
      int side = std::min(r.height(), 14);
      QRect arrow(r.right() - side, r.top() + (r.height() - side) / 2, side, side);
      QStyleOption option;
      option.rect = arrow;
      option.palette = palette();
      style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
      // The text area ends just left of the arrow, so right-aligned text does not run under it.
      inner.setRight(arrow.left() - 1);
    }
    painter.setFont(toQFont(cell.style.font));
    painter.setPen(toQColor(cell.style.textColor));
    painter.drawText(inner, toQtAlign(cell.style.align) | Qt::TextSingleLine, shownText(grid, shown.row1, shown.col1));
  }
  if (grid.lineWidth > 0 && grid.gridLines != kGridLinesNone) {
    QPen pen(toQColor(grid.lineColor));
    pen.setWidth(grid.lineWidth);
    painter.setPen(pen);
    // Each cell draws its bottom and right edges, so a merge has no inner lines.
    int right = r.x() + r.width() - 1, bottom = r.y() + r.height() - 1;
    if (grid.gridLines & kGridLinesHorizontal) painter.drawLine(r.x(), bottom, right, bottom);
    if (grid.gridLines & kGridLinesVertical) painter.drawLine(right, r.y(), right, bottom);
  }
  // Drawn last in the cell so that the frame lies over the background and the grid lines. It is
  // inset by one pixel, which keeps the two-pixel pen from spilling onto the neighbours.
  if (shown.row1 == grid.currentRow && shown.col1 == grid.currentColumn) {
    QPen pen(palette().color(QPalette::Text));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(1, 1, -1, -1));
  }
}

void GridView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
  GridLayout l = GridView_Layout(*this);
  QSize size = viewport()->size();
  int rows = Grid_RowCount(grid), columns = Grid_ColumnCount(grid);
  // Body rows and columns in view, then the fixed ones painted over them.
  int firstRow = std::max(grid.fixedRows, lineAt(l.y, grid.fixedRows, l.fixedHeight + l.scrollY));
  int lastRow = lineAt(l.y, grid.fixedRows, std::int64_t{l.scrollY} + size.height());
  int firstColumn = std::max(grid.fixedColumns, lineAt(l.x, grid.fixedColumns, l.fixedWidth + l.scrollX));
  int lastColumn = lineAt(l.x, grid.fixedColumns, std::int64_t{l.scrollX} + size.width());
  if (lastRow < 0) lastRow = rows - 1;
  if (lastColumn < 0) lastColumn = columns - 1;
  struct Area { int row1, row2, col1, col2; QRect clip; };
  const int fixedWidth = pixels(l.fixedWidth), fixedHeight = pixels(l.fixedHeight);
  // Body, fixed rows, fixed columns, then the corner where both meet. With nothing fixed, the
  // ranges of the last three end at -1 and their loops do not run.
  const Area areas[] = {
      {firstRow, lastRow, firstColumn, lastColumn, QRect(fixedWidth, fixedHeight, size.width(), size.height())},
      {0, grid.fixedRows - 1, firstColumn, lastColumn, QRect(fixedWidth, 0, size.width(), fixedHeight)},
      {firstRow, lastRow, 0, grid.fixedColumns - 1, QRect(0, fixedHeight, fixedWidth, size.height())},
      {0, grid.fixedRows - 1, 0, grid.fixedColumns - 1, QRect(0, 0, fixedWidth, fixedHeight)},
  };
  for (const Area& a : areas) {
    // The clip keeps a half-scrolled body cell from painting over the fixed part.
    painter.setClipRect(a.clip);
    // A merge is met once per cell it covers but painted once per area. The set is new for each
    // area because a merge reaching from the fixed part into the body needs painting under both
    // clips.
    std::set<std::pair<int, int>> painted;
    for (int row = a.row1; row <= a.row2; ++row)
      for (int column = a.col1; column <= a.col2; ++column) {
        GridRange shown = Grid_ShownRange(grid, row, column);
        if (painted.insert({shown.row1, shown.col1}).second) paintCell(painter, l, row, column);
      }
  }
}

// ---- Mouse --------------------------------------------------------------------------------------------
void GridView::mousePressEvent(QMouseEvent* event) {
  auto [row, column] = cellAt(event->position().toPoint());
  int keyState = keyStateOf(event->modifiers());
  // Set before the handlers run, since startMovingWidget takes it as the start of the move. Global
  // coordinates are used because they do not shift with the widget.
  state->pressAt = event->globalPosition().toPoint();
  if (event->button() == Qt::RightButton) {
    // A right click is only reported; the current cell and the selection stay as they are. Outside
    // the cells the handler gets row and column -1.
    if (events.onRightDown) events.onRightDown(row, column, keyState);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  // The open edit is finished before the current cell moves and before the handlers see the click.
  if (isEditing()) commitEdit();
  if (row >= 0) {
    moveCurrentCell(row, column, keyState & kGridKeyShift);
    state->selecting = true;
  }
  if (events.onLeftDown) events.onLeftDown(row, column, keyState);
  // onLeftDown may have started moving a widget. The press then belongs to that move and must not
  // also toggle a check box or count as a row click.
  if (row < 0 || state->moving) return;
  // A click with Ctrl, Shift or Alt held leaves the check box alone.
  if (keyState == 0) toggleCheck(row, column);
  if (events.onRowClicked) events.onRowClicked(row, column);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  if (state->moving) {
    // The position is worked out from the start of the move each time, not from the previous
    // event, so no rounding or missed event adds up.
    state->moving->move(state->widgetStart + (event->globalPosition().toPoint() - state->moveStart));
    return;
  }
  if (!state->selecting || !(event->buttons() & Qt::LeftButton)) return;
  auto [row, column] = cellAt(event->position().toPoint());
  // Dragging extends the selection from the current cell. Once the pointer leaves the cells the
  // selection stays as it last was.
  if (row >= 0) moveCurrentCell(row, column, true);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  state->selecting = false;
  if (!state->moving) return;
  // Cleared before done is called, so done can start another move without having it wiped
  // afterwards.
  state->moving = nullptr;
  if (auto done = std::move(state->moveDone)) done();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  auto [row, column] = cellAt(event->position().toPoint());
  if (row < 0 || event->button() != Qt::LeftButton) return;
  // A double click on a check box counts as a second click.
  if (Grid_EffectiveCellType(grid, row, column) == GridCellType::CheckBox) {
    mousePressEvent(event);
    return;
  }
  if (row >= grid.fixedRows && column >= grid.fixedColumns) editCurrentCell();
}

// ---- Keys and focus ------------------------------------------------------------------------------------
void GridView::keyPressEvent(QKeyEvent* event) {
  int code = GridView_KeyCode(event->key());
  int keyState = keyStateOf(event->modifiers());
  // The handler sees the key first, and by returning true it keeps the view from acting on it.
  if (events.onKeyDown && events.onKeyDown(code, keyState)) return;
  int row = grid.currentRow, column = grid.currentColumn;
  if (row < 0) {
    // Without a current cell, an arrow key (codes 37 to 40) enters the grid at its first cell.
    // Other keys do nothing.
    if (Grid_RowCount(grid) > 0 && Grid_ColumnCount(grid) > 0 && code >= 37 && code <= 40) moveCurrentCell(0, 0, false);
    return;
  }
  // Arrows step from the edges of the shown range, not from the cell number. In a merge over
  // columns 2-4, right goes to 5 and left to 1; stepping by one from column 2 would land in the
  // same merge again.
  GridRange shown = Grid_ShownRange(grid, row, column);
  switch (code) {
    case 37: if (shown.col1 > 0) moveCurrentCell(row, shown.col1 - 1, keyState & kGridKeyShift); return;
    case 39: if (shown.col2 + 1 < Grid_ColumnCount(grid)) moveCurrentCell(row, shown.col2 + 1, keyState & kGridKeyShift); return;
    case 38: if (shown.row1 > 0) moveCurrentCell(shown.row1 - 1, column, keyState & kGridKeyShift); return;
    case 40: if (shown.row2 + 1 < Grid_RowCount(grid)) moveCurrentCell(shown.row2 + 1, column, keyState & kGridKeyShift); return;
    case 13: case 113: editCurrentCell(); return;  // Enter, F2
    // Space toggles a check box. In other cells it leaves the switch and is treated as typed text
    // below.
    case 32:
      if (Grid_EffectiveCellType(grid, row, column) == GridCellType::CheckBox) {
        toggleCheck(row, column);
        return;
      }
      break;
    default: break;
  }
  QString typed = event->text();
  // A printable character opens the editor with that character. Ctrl and Alt combinations and
  // unprintable keys go on to the base class instead.
  if (!typed.isEmpty() && typed[0].isPrint() && !(keyState & (kGridKeyCtrl | kGridKeyAlt))) {
    editCurrentCell(typed, true);
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void GridView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  if (events.onFocus) events.onFocus();
}

void GridView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The scroll ranges depend on the viewport size, so they are worked out again after each resize.
  refresh();
}

void GridView::scrollContentsBy(int, int) {
  if (isEditing()) commitEdit();
  // The whole viewport is repainted, because shifting its pixels would carry the fixed rows and
  // columns along.
  viewport()->update();
}

void GridView::moveCurrentCell(int row, int column, bool extend) {
  GridRange to = Grid_ShownRange(grid, row, column);
  // The current cell stays put as the anchor, and the selection becomes the smallest range holding
  // both: from (1,1) to (3,0) gives (1,0)-(3,1). The view does not scroll and onCellEntered is not
  // called.
  if (extend && grid.currentRow >= 0) {
    GridRange from = Grid_ShownRange(grid, grid.currentRow, grid.currentColumn);
    Grid_SetSelection(grid, {std::min(from.row1, to.row1), std::min(from.col1, to.col1), std::max(from.row2, to.row2),
                             std::max(from.col2, to.col2)});
    viewport()->update();
    return;
  }
  // Compared before the current cell is overwritten; afterwards the two would always be equal.
  bool moved = grid.currentRow != to.row1 || grid.currentColumn != to.col1;
  Grid_SetCurrentCell(grid, to.row1, to.col1);
  Grid_SetSelection(grid, to);
  // Keep the cell in view.
  QRect r = cellRect(to.row1, to.col1);
  // Taken before any scrolling. The values used from it below are edges and fixed sizes, which
  // scrolling does not change.
  GridLayout l = GridView_Layout(*this);
  if (to.col1 >= grid.fixedColumns) {
    // Puts the cell right beside the fixed columns: with its left edge at 200 and a fixed width of
    // 50 the bar goes to 150, and the cell is drawn at 50. In the other case its right edge is
    // lined up with the viewport's.
    if (r.left() < l.fixedWidth) horizontalScrollBar()->setValue(scrollValue(l.x[to.col1] - l.fixedWidth));
    else if (r.right() > viewport()->width())
      horizontalScrollBar()->setValue(scrollValue(l.x[to.col2 + 1] - viewport()->width()));
  }
  // Fixed rows are always in view, so the vertical bar moves only for a body row.
  if (to.row1 >= grid.fixedRows) {
    if (r.top() < l.fixedHeight) verticalScrollBar()->setValue(scrollValue(l.y[to.row1] - l.fixedHeight));
    else if (r.bottom() > viewport()->height())
      verticalScrollBar()->setValue(scrollValue(l.y[to.row2 + 1] - viewport()->height()));
  }
  viewport()->update();
  // Called last, when the current cell, selection and scroll position are settled, and not when
  // the same cell is chosen again.
  if (moved && events.onCellEntered) events.onCellEntered(to.row1, to.col1);
}

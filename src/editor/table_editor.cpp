// The layout page's grids: which one the 表格 menu acts on, their events, and
// moving, sizing and fitting the panels that carry them.
#include "editor/table_editor.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include "common/text.h"
#include "document/settings_table.h"
#include "port/ui/ui.h"

// The position in this table is the pair index, so the order must agree with kTableFramePair,
// kTableNotesPair and kTableSectionPair and with kTableGridEvents. Each geometry row opens a block
// of four settings rows, here 2 to 5, 7 to 10 and 12 to 15, and the blocks must not overlap.
const TablePair kTablePairs[kTablePairCount] = {
    {"高级表格", "画板_图框", 2, 10},
    {"高级表格1", "画板_备注", 7, 11},
    {"高级表格2", "画板_截面图", 12, -1},
};

// The two QPointers turn null by themselves when their widgets are destroyed. TableGeometryRow
// keeps its value then, so test the grid and not the row.
QPointer<GridView> TableActiveGrid;
QPointer<QWidget> TableActivePanel;
int TableGeometryRow = -1;

namespace {

struct TablePage {
  QPointer<GridView> grids[kTablePairCount];
  QPointer<QWidget> panels[kTablePairCount];
  QPointer<QMenu> tableMenu;
  // May be empty, so it is tested before each call.
  std::function<void()> placeLayoutGrids;
};
TablePage Page;

// Hands printable characters typed into a grid to its character handler. The key
// goes on to the grid, so that its key-down handling follows as for any key.
class TableCharFilter : public QObject {
 public:
  TableCharFilter(QObject* parent, int (*handler)(const QString&)) : QObject(parent), handler(handler) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QString typed = key->text();
    // Cursor and function keys carry no text, and Enter or Escape carry an unprintable character,
    // so none of them starts an edit. Shift is not tested, which lets capitals through.
    if (typed.isEmpty() || !typed[0].isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
      return false;
    handler(typed);
    return false;
  }

 private:
  int (*handler)(const QString&);
};

// These are plain function pointers and cannot carry a pair index, so each handler is a thin
// wrapper that passes its own index to a shared onGrid function.
struct TableGridEvents {
  void (*onFocus)();
  void (*onRightDown)();
  void (*onLeftDown)(int keyState);
  void (*onKeyDown)(int keyCode, int keyState);
  int (*onChar)(const QString& typed);  // nullptr: the grid's own typing
};
const TableGridEvents kTableGridEvents[kTablePairCount] = {
    {Table_OnFrameGridFocus, Table_OnFrameGridRightDown, Table_OnFrameGridLeftDown, Table_OnFrameGridKeyDown,
     Table_OnFrameGridChar},
    {Table_OnNotesGridFocus, Table_OnNotesGridRightDown, Table_OnNotesGridLeftDown, Table_OnNotesGridKeyDown,
     Table_OnNotesGridChar},
    {Table_OnSectionGridFocus, Table_OnSectionGridRightDown, Table_OnSectionGridLeftDown,
     Table_OnSectionGridKeyDown, nullptr},
};

void bindGrid(int pair, GridView* grid) {
  const TableGridEvents& e = kTableGridEvents[pair];
  grid->events.onFocus = e.onFocus;
  grid->events.onRightDown = [f = e.onRightDown](int, int, int) { f(); };
  grid->events.onLeftDown = [f = e.onLeftDown](int, int, int keyState) { f(keyState); };
  // The grid goes on with its own handling of the key (cursor keys move the cursor).
  grid->events.onKeyDown = [f = e.onKeyDown](int keyCode, int keyState) {
    f(keyCode, keyState);
    return false;
  };
  // The grid is the filter's parent and deletes it along with itself.
  if (e.onChar) grid->installEventFilter(new TableCharFilter(grid, e.onChar));
}

void onGridFocus(int pair) {
  TableActiveGrid = Page.grids[pair];
  TableActivePanel = Page.panels[pair];
  TableGeometryRow = kTablePairs[pair].geometryRow;
}

// Pops up the 表格 menu; the active grid stays the one that last had the focus.
void onGridRightDown() {
  if (!Page.tableMenu) return;
  UiPoint at = Ui_MousePosition();
  Page.tableMenu->popup(QPoint(at.x, at.y));
}

// Alt + left press drags the panel with the mouse; its place is stored on release.
void onGridLeftDown(int pair, int keyState) {
  GridView* grid = Page.grids[pair];
  QWidget* panel = Page.panels[pair];
  // keyState is a sum of modifier bits, so the equality asks for Alt alone: Ctrl + Alt does not
  // start a drag.
  if (keyState != kGridKeyAlt || !grid || !panel) return;
  int r = kTablePairs[pair].geometryRow;
  // The callback runs later, on release, and the panel may be gone by then. It therefore holds a
  // QPointer and the row by value.
  grid->startMovingWidget(panel, [panel = QPointer<QWidget>(panel), r] {
    if (panel) Table_WritePanelCells(panel, r);
  });
}

void onGridKeyDown(int pair, int keyCode, int keyState) {
  GridView* grid = Page.grids[pair];
  QWidget* panel = Page.panels[pair];
  if (!grid || !panel) return;
  // The nudge comes first because it writes the geometry cells from which the layout callback then
  // places the panels. The callback follows every key, even one that nudges nothing.
  Table_NudgePanel(panel, grid, kTablePairs[pair].geometryRow, keyState, keyCode);
  if (Page.placeLayoutGrids) Page.placeLayoutGrids();
}

int onGridChar(int pair, const QString& typed) {
  GridView* grid = Page.grids[pair];
  if (!grid) return 0;
  grid->editCurrentCell(typed, true);
  return grid->isEditing() ? 1 : 0;
}

// The new left, top, width and height of a panel after one nudge.
struct PanelBox {
  int left, top, width, height;
};

// Applies the one table entry that matches modifier and key; with no match the box comes back
// unmoved.
PanelBox nudged(PanelBox box, int modifier, int keyCode, double step) {
  struct Change { int modifier, keyCode; int PanelBox::*field; int sign; };
  static const Change kChanges[] = {
      {kGridKeyCtrl, 37, &PanelBox::left, -1},   {kGridKeyCtrl, 39, &PanelBox::left, 1},
      {kGridKeyCtrl, 38, &PanelBox::top, -1},    {kGridKeyCtrl, 40, &PanelBox::top, 1},
      {kGridKeyShift, 37, &PanelBox::width, -1}, {kGridKeyShift, 39, &PanelBox::width, 1},
      {kGridKeyShift, 38, &PanelBox::height, -1}, {kGridKeyShift, 40, &PanelBox::height, 1},
  };
  // The sum is cut toward zero, not rounded. With a step of 2.5, a left of 100 becomes 102 on the
  // right arrow (102.5) and 97 on the left arrow (97.5).
  for (const Change& c : kChanges)
    if (c.modifier == modifier && c.keyCode == keyCode) box.*c.field = static_cast<int>(box.*c.field + c.sign * step);
  // Only the size is held at 0 or above; left and top may go negative.
  box.width = std::max(0, box.width);
  box.height = std::max(0, box.height);
  return box;
}

// The step of cell (16, 15), kept to a distance a panel can move by.
double nudgeStep() {
  // Bounded before the cast in nudged, since casting a double beyond the range of int is
  // undefined. A negative step is allowed and reverses the arrows.
  return std::clamp(Settings_ReadNumber(kTableStepRow, kTableStepColumn), -double(kGridMaxSize), double(kGridMaxSize));
}

}  // namespace

// Only the first row of a block matches: 7 gives pair 1, while 8 gives -1.
int Table_PairOfRow(int geometryRow) {
  for (int i = 0; i < kTablePairCount; ++i)
    if (kTablePairs[i].geometryRow == geometryRow) return i;
  return -1;
}

// ---- The page ------------------------------------------------------------------------------------
void Table_BindPage(QWidget* window, QMenu* tableMenu, std::function<void()> placeLayoutGrids) {
  // Must come first, since it resets the whole of Page and would wipe anything stored before it.
  // It also drops the active grid of the earlier page.
  Table_UnbindPage();
  Page.tableMenu = tableMenu;
  Page.placeLayoutGrids = std::move(placeLayoutGrids);
  for (int i = 0; i < kTablePairCount; ++i) {
    Page.grids[i] = window->findChild<GridView*>(kTablePairs[i].gridName);
    Page.panels[i] = window->findChild<QWidget*>(kTablePairs[i].panelName);
    // A grid is bound even when its panel was not found; the handlers that need the panel test for
    // it themselves.
    if (Page.grids[i]) bindGrid(i, Page.grids[i]);
  }
}

// The range test lets a caller pass the -1 of Table_PairOfRow straight in and get nullptr.
GridView* Table_PageGrid(int pair) { return pair >= 0 && pair < kTablePairCount ? Page.grids[pair] : nullptr; }
QWidget* Table_PagePanel(int pair) { return pair >= 0 && pair < kTablePairCount ? Page.panels[pair] : nullptr; }

void Table_UnbindPage() {
  // Drops the references and the layout callback but deletes no widget. The handlers stay set on
  // the grids; the press, key and character ones return early once their entries here are null.
  Page = TablePage{};
  TableActiveGrid = nullptr;
  TableActivePanel = nullptr;
  TableGeometryRow = -1;
}

// ---- Event handlers ---------------------------------------------------------------------------------
void Table_OnFrameGridFocus() { onGridFocus(kTableFramePair); }
void Table_OnNotesGridFocus() { onGridFocus(kTableNotesPair); }
void Table_OnSectionGridFocus() { onGridFocus(kTableSectionPair); }
void Table_OnFrameGridRightDown() { onGridRightDown(); }
void Table_OnNotesGridRightDown() { onGridRightDown(); }
void Table_OnSectionGridRightDown() { onGridRightDown(); }
void Table_OnFrameGridLeftDown(int keyState) { onGridLeftDown(kTableFramePair, keyState); }
void Table_OnNotesGridLeftDown(int keyState) { onGridLeftDown(kTableNotesPair, keyState); }
void Table_OnSectionGridLeftDown(int keyState) { onGridLeftDown(kTableSectionPair, keyState); }
void Table_OnFrameGridKeyDown(int keyCode, int keyState) { onGridKeyDown(kTableFramePair, keyCode, keyState); }
void Table_OnNotesGridKeyDown(int keyCode, int keyState) { onGridKeyDown(kTableNotesPair, keyCode, keyState); }
void Table_OnSectionGridKeyDown(int keyCode, int keyState) { onGridKeyDown(kTableSectionPair, keyCode, keyState); }
int Table_OnFrameGridChar(const QString& typed) { return onGridChar(kTableFramePair, typed); }
int Table_OnNotesGridChar(const QString& typed) { return onGridChar(kTableNotesPair, typed); }

// ---- Panel placement -----------------------------------------------------------------------------------
void Table_NudgePanel(QWidget* panel, GridView* grid, int geometryRow, int modifier, int keyCode) {
  if (modifier != kGridKeyCtrl && modifier != kGridKeyShift) return;
  PanelBox box = nudged({panel->x(), panel->y(), panel->width(), panel->height()}, modifier, keyCode, nudgeStep());
  panel->setGeometry(box.left, box.top, box.width, box.height);
  // The grid starts one pixel in and reaches the panel's right and bottom edges: a panel of 200 by
  // 100 gives a grid of 199 by 99. The max keeps a panel of size 0 from asking for -1.
  grid->setGeometry(1, 1, std::max(0, box.width - 1), std::max(0, box.height - 1));
  // Written from the panel after the move, so the cells hold the geometry Qt really applied,
  // including any size limits of the widget.
  Table_WritePanelCells(panel, geometryRow);
}

void Table_FitPanelToGrid(QWidget* panel, GridView* grid, int geometryRow) {
  // A sheet larger than a widget can be fills the largest panel.
  auto fitted = [](std::int64_t size) { return static_cast<int>(std::min<std::int64_t>(size, QWIDGETSIZE_MAX - 2)); };
  // The totals are compared as 64-bit values before the cast to int, and the limit leaves room for
  // the 2 pixels the panel adds. A sheet of 300 by 120 gives a panel of 302 by 122.
  const int width = fitted(Grid_TotalWidth(grid->grid)), height = fitted(Grid_TotalHeight(grid->grid));
  grid->resize(width, height);
  panel->resize(width + 2, height + 2);
  Table_WritePanelCells(panel, geometryRow);
}

void Table_WritePanelCells(const QWidget* panel, int geometryRow) {
  // The order here is the row order of the cells: for row 12, left goes to row 12 and height to
  // row 15.
  const int values[] = {panel->x(), panel->y(), panel->width(), panel->height()};
  for (int i = 0; i < 4; ++i) Settings_Write(geometryRow + i, kTableGeometryColumn, Text_FromInt(values[i]));
}

// ---- The menu -----------------------------------------------------------------------------------------------
void Table_BuildMenu(QMenu* menu) {
  for (const TableMenuItem& item : kTableMenu) {
    QMenu* into = menu;
    // Tests the first character, so submenu must be "" and not nullptr for an item of the menu
    // itself.
    if (*item.submenu) {
      into = menu->findChild<QMenu*>(item.submenu, Qt::FindDirectChildrenOnly);
      if (!into) {
        into = menu->addMenu(item.submenu);
        // The name is what the lookup above finds for the next item of this submenu; without it
        // each item would open a submenu of its own.
        into->setObjectName(item.submenu);
      }
    }
    QAction* action = into->addAction(item.caption);
    action->setObjectName(item.caption);
    // The lambda copies the command pointer and drops the checked flag of triggered. With the
    // action as context, the connection ends when the action is destroyed.
    QObject::connect(action, &QAction::triggered, action, [command = item.command] { command(); });
  }
}

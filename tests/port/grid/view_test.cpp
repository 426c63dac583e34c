/*
 * Drives a grid widget with synthetic Qt input and checks the model behind it, the events it
 * reports and the pixels it paints. build() gives the cells a fixed size, so that expected
 * rectangles and points can be worked out by hand. The tests set up view.grid through the Grid_
 * functions, call refresh() before relying on new geometry or pixels, then send clicks and keys or
 * move the scroll bars. Points and rectangles are in viewport coordinates, which leave out the
 * border. Lambdas on view.events collect what the view reports, for comparison with the model.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <cstdint>
#include <limits>

#include "port/grid/grid.h"
#include "port/ui/ui.h"

namespace {

// Qt needs a QApplication before the first widget is constructed; SetUp runs before the test body,
// where the views are made.
struct GridViewTest : ::testing::Test {
  void SetUp() override { Ui_EnsureApplication(); }

  // rows x columns of 40 x 20 pixels, black grid lines, thin border.
  void build(GridView& view, int rows, int columns) {
    Grid& g = view.grid;
    Grid_SetRowCount(g, rows);
    Grid_SetColumnCount(g, columns);
    Grid_SetAllRowHeights(g, 20);
    Grid_SetAllColumnWidths(g, 40);
    Grid_SetLineColor(g, 0x000000);
    view.setThinBorder(true);
    // The 2 extra pixels are the border, one on each side. A 3 x 3 grid gets a view of 122 x 62
    // and a viewport of 120 x 60, just the size of its cells, so nothing needs to scroll.
    view.resize(columns * 40 + 2, rows * 20 + 2);
    view.show();
    view.refresh();
  }
};

// Grabs the viewport and not the view, so x and y match cellRect() and cellAt(). Each call renders
// the widget again and so shows its present state.
QColor pixel(GridView& view, int x, int y) { return view.viewport()->grab().toImage().pixelColor(x, y); }

}  // namespace

TEST_F(GridViewTest, MergedRangeShowsAsOneCell) {
  GridView view;
  build(view, 3, 3);
  // The range reads top row, left column, bottom row, right column, with both ends included: a
  // block of 2 x 2 cells.
  Grid_MergeCells(view.grid, {0, 0, 1, 1});
  Grid_SetText(view.grid, 0, 0, "合并");
  Grid_SetText(view.grid, 1, 1, "hidden");
  view.refresh();

  EXPECT_EQ(view.cellRect(0, 0), QRect(0, 0, 80, 40));
  // A covered cell answers with the rectangle of the whole merge: 2 x 40 wide and 2 x 20 high.
  EXPECT_EQ(view.cellRect(1, 1), QRect(0, 0, 80, 40));
  // (60, 30) lies where cell (1, 1) would be, but the merge is named by its top left cell. Points
  // past the last column, here x = 130 of 120, give (-1, -1).
  EXPECT_EQ(view.cellAt(QPoint(60, 30)), std::make_pair(0, 0));
  EXPECT_EQ(view.cellAt(QPoint(100, 50)), std::make_pair(2, 2));
  EXPECT_EQ(view.cellAt(QPoint(130, 50)), std::make_pair(-1, -1));

  // No grid line crosses the merge; the cells beside it keep theirs.
  EXPECT_EQ(pixel(view, 39, 5), QColor(Qt::white));
  EXPECT_EQ(pixel(view, 60, 19), QColor(Qt::white));
  // Lines take the last pixel of a cell: x = 39 and 79, y = 19 and 39. At y = 50 the point is in
  // row 2, below the merge, so the line at x = 39 is back. (79, 30) is the merge's own right edge.
  EXPECT_EQ(pixel(view, 39, 50), QColor(Qt::black));
  EXPECT_EQ(pixel(view, 100, 19), QColor(Qt::black));
  EXPECT_EQ(pixel(view, 79, 30), QColor(Qt::black));

  // Styles reach the screen: a background colour fills the cell.
  Grid_SetBackColor(view.grid, {2, 2, 2, 2}, 0x0000FF);
  Grid_SetGridLines(view.grid, kGridLinesNone);
  view.refresh();
  // 0x0000FF shows as red, so the low byte of a grid colour is red, unlike in Qt's QRgb, where it
  // is blue.
  EXPECT_EQ(pixel(view, 100, 50), QColor(Qt::red));
  EXPECT_EQ(pixel(view, 39, 50), QColor(Qt::white));
}

TEST_F(GridViewTest, TogglingACheckBoxChangesTheModelAndFiresTheEvent) {
  GridView view;
  build(view, 3, 2);
  Grid_SetFixedRows(view.grid, 1);
  Grid_SetColumnCellType(view.grid, 0, GridCellType::CheckBox);
  std::vector<std::tuple<int, int, bool>> checks;
  std::vector<std::pair<int, int>> clicks;
  view.events.onCheckChanged = [&](int r, int c, bool on) {
    EXPECT_EQ(Grid_CurrentRow(view.grid), r);  // handlers read the current row
    checks.emplace_back(r, c, on);
  };
  view.events.onRowClicked = [&](int r, int c) { clicks.emplace_back(r, c); };

  // One click does three things: it makes the cell current, toggles its box and reports the row
  // click.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(2, 0).center());
  EXPECT_TRUE(Grid_Checked(view.grid, 2, 0));
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0], std::make_tuple(2, 0, true));
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 0}}));

  // Space works on the current cell, which the click above set to (2, 0). The key goes to the
  // view, while mouse events go to its viewport.
  QTest::keyClick(&view, Qt::Key_Space);
  EXPECT_FALSE(Grid_Checked(view.grid, 2, 0));
  ASSERT_EQ(checks.size(), 2u);
  EXPECT_EQ(checks[1], std::make_tuple(2, 0, false));

  // The title row and a text column have no check box.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(0, 0).center());
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(1, 1).center());
  // Still the two changes from the click and the space bar, so neither of these clicks reported
  // one.
  EXPECT_EQ(checks.size(), 2u);
  EXPECT_FALSE(Grid_Checked(view.grid, 0, 0));
}

TEST_F(GridViewTest, PressKeyAndFocusEventsCarryTheKeyState) {
  GridView view;
  build(view, 2, 2);
  std::vector<std::tuple<int, int, int>> left, right;
  std::vector<std::pair<int, int>> keys;
  int focus = 0;
  view.events.onLeftDown = [&](int r, int c, int s) { left.emplace_back(r, c, s); };
  view.events.onRightDown = [&](int r, int c, int s) { right.emplace_back(r, c, s); };
  // The return value decides who handles the key: true keeps it from the grid, false lets the grid
  // act on it.
  view.events.onKeyDown = [&](int code, int s) {
    if (code >= 37 && code <= 40) keys.emplace_back(code, s);  // modifier keys come too
    return s == kGridKeyCtrl;  // Ctrl+arrows are the caller's, plain arrows the grid's
  };
  view.events.onFocus = [&] { ++focus; };

  QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::AltModifier, view.cellRect(1, 0).center());
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::AltModifier, view.cellRect(1, 0).center());
  QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier,
                    view.cellRect(0, 1).center());
  EXPECT_EQ(left, (std::vector<std::tuple<int, int, int>>{{1, 0, kGridKeyAlt}}));
  EXPECT_EQ(right, (std::vector<std::tuple<int, int, int>>{{0, 1, kGridKeyCtrl | kGridKeyShift}}));

  QTest::keyClick(&view, Qt::Key_Left, Qt::ControlModifier);
  QTest::keyClick(&view, Qt::Key_Up);
  QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{37, kGridKeyCtrl}, {38, 0}, {40, kGridKeyShift}}));
  // Shift+Down was the last key, so row 0 also shows that it left the current row where it was.
  EXPECT_EQ(Grid_CurrentRow(view.grid), 0);  // Up moved the cursor, Ctrl+Left did not

  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  // sendEvent delivers before it returns, so the count can be read at once.
  QApplication::sendEvent(&view, &in);
  EXPECT_EQ(focus, 1);
  EXPECT_EQ(view.frameShape(), QFrame::Box);
  EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus);
}

TEST_F(GridViewTest, AltPressCanDragAWidgetUntilRelease) {
  QWidget board;
  board.resize(400, 300);
  // The board owns the panel and the panel owns the view, so both go with the board at the end of
  // the test and need no delete.
  auto* panel = new QWidget(&board);
  panel->setGeometry(10, 10, 84, 44);
  auto* view = new GridView(panel);
  build(*view, 2, 2);
  view->move(1, 1);
  board.show();
  int done = 0;
  view->events.onLeftDown = [&](int, int, int state) {
    // The drag is started from inside the press handler, while the button is down; the callback
    // counts how often it ends.
    if (state == kGridKeyAlt) view->startMovingWidget(panel, [&] { ++done; });
  };
  QPoint at = view->cellRect(0, 0).center();
  QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::AltModifier, at);
  // Built by hand because QTest::mouseMove takes neither held buttons nor modifiers. In a move
  // event the button is NoButton, and the held one stands in the buttons argument.
  QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(30, 20)), QPointF(view->viewport()->mapToGlobal(at + QPoint(30, 20))),
                   Qt::NoButton, Qt::LeftButton, Qt::AltModifier);
  QApplication::sendEvent(view->viewport(), &move);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::AltModifier, at + QPoint(30, 20));
  // One release ends the drag once. The panel began at (10, 10) and the mouse went by (30, 20),
  // which gives (40, 30).
  EXPECT_EQ(done, 1);
  // By the mouse's way from the press, wherever the pointer was.
  EXPECT_EQ(panel->pos(), QPoint(40, 30));
}

TEST_F(GridViewTest, TypingEditsTheCurrentCellAndDropDownsOfferTheirItems) {
  GridView view;
  build(view, 3, 2);
  std::vector<std::pair<int, int>> edited;
  view.events.onCellEdited = [&](int r, int c) { edited.emplace_back(r, c); };
  Grid_SetCurrentCell(view.grid, 1, 0);

  // The key that opens the editor is also its first character: "a" here and "bc" typed into the
  // editor make "abc".
  QTest::keyClick(&view, Qt::Key_A);
  auto* editor = view.viewport()->findChild<QLineEdit*>("grid_editor");
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "bc");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_FALSE(view.isEditing());
  EXPECT_EQ(Grid_Text(view.grid, 1, 0), "abc");
  EXPECT_EQ(edited, (std::vector<std::pair<int, int>>{{1, 0}}));

  // Escape keeps the old text.
  view.editCurrentCell();
  // Looked up again, since the earlier pointer belongs to an edit that has ended.
  editor = view.viewport()->findChild<QLineEdit*>("grid_editor");
  ASSERT_NE(editor, nullptr);
  editor->setText("zzz");
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(Grid_Text(view.grid, 1, 0), "abc");

  Grid_SetColumnCellType(view.grid, 1, GridCellType::DropDown);
  Grid_SetColumnDropDownItems(view.grid, 1, {"矩形", "C型", "圆形", "L型"});
  Grid_SetCurrentCell(view.grid, 2, 1);
  view.editCurrentCell();
  auto* combo = view.viewport()->findChild<QComboBox*>("grid_dropdown");
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 4);
  combo->setCurrentIndex(2);
  // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
  // test emits it to have the choice stored.
  emit combo->activated(2);
  EXPECT_EQ(Grid_Text(view.grid, 2, 1), "圆形");
  EXPECT_EQ(edited.back(), std::make_pair(2, 1));

  Grid_SetCurrentCell(view.grid, 1, 0);
  view.editCurrentCell();  // the view goes with its editor open
  EXPECT_TRUE(view.isEditing());
}

TEST_F(GridViewTest, FixedRowsAndColumnsStayWhileTheBodyScrolls) {
  GridView view;
  build(view, 50, 20);
  Grid_SetFixedRows(view.grid, 1);
  Grid_SetFixedColumns(view.grid, 1);
  view.resize(202, 102);  // 5 columns and 5 rows in view
  view.refresh();
  view.verticalScrollBar()->setValue(200);    // 10 rows
  view.horizontalScrollBar()->setValue(120);  // 3 columns
  EXPECT_EQ(view.cellAt(QPoint(10, 10)), std::make_pair(0, 0));
  // The fixed column fills x 0 to 39, so x = 50 is the second column in view; with 3 columns
  // scrolled away that is column 4. In the same way y = 30 gives row 1 + 10 = 11.
  EXPECT_EQ(view.cellAt(QPoint(50, 10)), std::make_pair(0, 4));
  EXPECT_EQ(view.cellAt(QPoint(10, 30)), std::make_pair(11, 0));
  EXPECT_EQ(view.cellAt(QPoint(50, 30)), std::make_pair(11, 4));
  // Left is 4 x 40 - 120 = 40 and top is 11 x 20 - 200 = 20. A cell of the fixed row moves
  // sideways only and keeps top 0.
  EXPECT_EQ(view.cellRect(11, 4), QRect(40, 20, 40, 20));
  EXPECT_EQ(view.cellRect(0, 4), QRect(40, 0, 40, 20));
  // Moving the cursor out of view scrolls it back.
  Grid_SetCurrentCell(view.grid, 11, 4);
  QTest::keyClick(&view, Qt::Key_Up);
  EXPECT_EQ(Grid_CurrentRow(view.grid), 10);
  // At the old scroll position row 10 would have its top at 10 x 20 - 200 = 0, hidden under the
  // fixed row. The view scrolls until it stands just below, at 20.
  EXPECT_EQ(view.cellRect(10, 4).top(), 20);
}

// Scroll bars follow the view's size both ways: a view that once was too small
// loses them again when it grows to fit its cells.
TEST_F(GridViewTest, ScrollBarsGoWhenTheViewGrowsToFit) {
  GridView view;
  build(view, 5, 3);  // 120 x 100 of cells in a view of 122 x 102
  view.resize(60, 40);
  view.refresh();
  QApplication::processEvents();
  EXPECT_TRUE(view.horizontalScrollBar()->isVisible());
  EXPECT_TRUE(view.verticalScrollBar()->isVisible());
  view.resize(122, 102);
  QApplication::processEvents();
  EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
  EXPECT_FALSE(view.verticalScrollBar()->isVisible());
  EXPECT_EQ(view.viewport()->size(), QSize(120, 100));
  // One row more than fits: only the vertical bar, and the columns then need the other.
  view.resize(122, 82);
  QApplication::processEvents();
  EXPECT_TRUE(view.verticalScrollBar()->isVisible());
  EXPECT_TRUE(view.horizontalScrollBar()->isVisible());
  // The extra width makes up for the vertical bar, so the columns have their 120 pixels again. The
  // height is still 80 for 100 of rows, so that bar stays.
  view.resize(122 + view.verticalScrollBar()->sizeHint().width(), 82);
  QApplication::processEvents();
  EXPECT_TRUE(view.verticalScrollBar()->isVisible());
  EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
}

// 21,475 rows of the largest row height, as a sheet file may hold them: their sum
// lies beyond the range of int, and the view still scrolls to every row.
TEST_F(GridViewTest, SizesBeyondTheIntRangeSumAndScroll) {
  Grid big;
  Grid_SetRowCount(big, 21475);
  Grid_SetColumnCount(big, 2);
  Grid_SetAllRowHeights(big, kGridMaxSize);
  Grid_SetAllColumnWidths(big, 100);
  GridView view;
  ASSERT_TRUE(Grid_ReadSheetText(view.grid, Grid_SheetText(big)));
  // The braces make the product 64 bits wide; in int it would overflow.
  EXPECT_EQ(Grid_TotalHeight(view.grid), std::int64_t{21475} * kGridMaxSize);
  ASSERT_TRUE(Grid_MergeCells(view.grid, {0, 1, 21474, 1}));
  EXPECT_EQ(Grid_CellHeight(view.grid, 5, 1), std::int64_t{21475} * kGridMaxSize);
  view.resize(202, 202);
  view.show();
  view.refresh();
  // A scroll bar's range is int, so its maximum stops at the largest int although the rows reach
  // further.
  EXPECT_EQ(view.verticalScrollBar()->maximum(), std::numeric_limits<int>::max());
  view.verticalScrollBar()->setValue(2000000000);
  EXPECT_EQ(view.cellAt(QPoint(10, 10)), std::make_pair(20000, 0));
  EXPECT_EQ(view.cellRect(20000, 0).top(), 0);
  EXPECT_FALSE(view.viewport()->grab().isNull());
}

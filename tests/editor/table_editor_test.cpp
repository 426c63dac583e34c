/*
 * Drives the grids with key, mouse and focus events and checks which panel reacts. Arrow keys with
 * Ctrl or Shift and an Alt drag act on the panel of the grid that gets the event, whereas menu
 * commands go to the grid that last had the focus. That target is shared state, so a test sets it
 * by a focus event or activate() before it triggers a menu command.
 */
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "common/text.h"
#include "editor/table_fixture.h"

namespace {

struct NudgeCase {
  const char* name;
  int modifier;
  int keyCode;
  const char* step;  // cell (16, 15)
  QRect panel;       // from (10, 20, 202, 62)
  bool written;      // the geometry cells and the grid's place follow the panel
};

// Ctrl moves the panel, Shift sizes it. The step is applied before rounding: 10 - 2.5 = 7.5 is cut
// to 7, while cutting the step first would give 8. A size stops at 0, but a position may go
// negative: 20 - 100 = -80. With Ctrl or Shift alone the cells are written even if nothing moved.
const NudgeCase kNudgeCases[] = {
    {"Ctrl+left", kGridKeyCtrl, 37, "5", {5, 20, 202, 62}, true},
    {"Ctrl+right", kGridKeyCtrl, 39, "5", {15, 20, 202, 62}, true},
    {"Ctrl+up", kGridKeyCtrl, 38, "5", {10, 15, 202, 62}, true},
    {"Ctrl+down", kGridKeyCtrl, 40, "5", {10, 25, 202, 62}, true},
    {"Shift+left", kGridKeyShift, 37, "5", {10, 20, 197, 62}, true},
    {"Shift+right", kGridKeyShift, 39, "5", {10, 20, 207, 62}, true},
    {"Shift+up", kGridKeyShift, 38, "5", {10, 20, 202, 57}, true},
    {"Shift+down", kGridKeyShift, 40, "5", {10, 20, 202, 67}, true},
    {"a fractional step, truncated after the move", kGridKeyCtrl, 37, "2.5", {7, 20, 202, 62}, true},
    {"an empty step still writes the cells", kGridKeyCtrl, 37, "", {10, 20, 202, 62}, true},
    {"another key with Ctrl still writes the cells", kGridKeyCtrl, 65, "5", {10, 20, 202, 62}, true},
    {"a step beyond the height stops the panel at 0", kGridKeyShift, 38, "100", {10, 20, 202, 0}, true},
    {"moving past the board's edge is kept", kGridKeyCtrl, 38, "100", {10, -80, 202, 62}, true},
    {"Ctrl+Shift does nothing", kGridKeyCtrl | kGridKeyShift, 37, "5", {10, 20, 202, 62}, false},
    {"Alt does nothing", kGridKeyAlt, 37, "5", {10, 20, 202, 62}, false},
    {"no modifier does nothing", 0, 37, "5", {10, 20, 202, 62}, false},
};

std::vector<std::string> cellsOf(QRect r) {
  return {Text_FromInt(r.x()), Text_FromInt(r.y()), Text_FromInt(r.width()), Text_FromInt(r.height())};
}

}  // namespace

// Panel, grid and cells are put back for each case, because a nudge starts from the current place.
// The grid starts at (0, 0), where no nudge puts it, so a case that must do nothing can be told
// apart.
TEST_F(TablePageTest, NudgeMovesAndSizesThePanelByTheStep) {
  for (const NudgeCase& c : kNudgeCases) {
    SCOPED_TRACE(c.name);
    panels[0]->setGeometry(10, 20, 202, 62);
    grids[0]->setGeometry(0, 0, 200, 60);
    for (int i = 0; i < 4; ++i) Settings_Write(2 + i, 47, "");
    Settings_Write(16, 15, c.step);
    Table_NudgePanel(panels[0], grids[0], 2, c.modifier, c.keyCode);
    EXPECT_EQ(panels[0]->geometry(), c.panel);
    if (c.written) {
      EXPECT_EQ(geometryCells(kTableFramePair), cellsOf(c.panel));
      // The grid sits 1 pixel inside the panel and is 1 smaller: 202 by 62 gives 201 by 61. A
      // panel height of 0 would give -1, hence the floor at 0.
      EXPECT_EQ(grids[0]->geometry(), QRect(1, 1, std::max(0, c.panel.width() - 1), std::max(0, c.panel.height() - 1)));
    } else {
      EXPECT_EQ(geometryCells(kTableFramePair), (std::vector<std::string>{"", "", "", ""}));
      EXPECT_EQ(grids[0]->geometry(), QRect(0, 0, 200, 60));
    }
  }
}

// Nothing is activated: the pair follows from the grid that gets the key. The section panel's
// height, 62 + 3 = 65, lands in row 15, the fourth cell of the block that starts at row 12.
TEST_F(TablePageTest, ArrowKeysOnAGridNudgeItsOwnPanelAndLayTheGridsOut) {
  Settings_Write(16, 15, "3");
  QTest::keyClick(grids[1], Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(panels[1]->geometry(), QRect(13, 20, 202, 62));
  EXPECT_EQ(geometryCells(kTableNotesPair), (std::vector<std::string>{"13", "20", "202", "62"}));
  EXPECT_EQ(panels[0]->geometry(), QRect(10, 20, 202, 62));
  QTest::keyClick(grids[2], Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(panels[2]->geometry(), QRect(10, 20, 202, 65));
  EXPECT_EQ(Settings_Read(15, 47), "65");
  // Every key down lays the grids out, the Ctrl and Shift presses themselves too.
  EXPECT_EQ(placed, 4);
}

// The widths add up to 75 + 3 * 50 = 225 and the heights to 20 + 20 + 33 = 73. The last argument
// is the first row of the pair's geometry cells.
TEST_F(TablePageTest, FitMakesThePanelTheGridsSizePlusTwo) {
  Grid_SetColumnWidth(grids[1]->grid, 0, 75);
  Grid_SetRowHeight(grids[1]->grid, 2, 33);
  Table_FitPanelToGrid(panels[1], grids[1], 7);
  EXPECT_EQ(grids[1]->size(), QSize(225, 73));
  EXPECT_EQ(panels[1]->geometry(), QRect(10, 20, 227, 75));
  EXPECT_EQ(geometryCells(kTableNotesPair), (std::vector<std::string>{"10", "20", "227", "75"}));
}

TEST_F(TablePageTest, TheGridThatLastHadTheFocusIsTheTarget) {
  EXPECT_FALSE(TableActiveGrid);
  QFocusEvent focus(QEvent::FocusIn);
  QApplication::sendEvent(grids[1], &focus);
  EXPECT_EQ(TableActiveGrid, grids[1]);
  EXPECT_EQ(TableActivePanel, panels[1]);
  EXPECT_EQ(TableGeometryRow, 7);
  QApplication::sendEvent(grids[2], &focus);
  EXPECT_EQ(TableGeometryRow, 12);

  // A right press pops the menu up but does not make its grid the target.
  Table_BuildMenu(menu.get());
  window->show();
  QTest::mousePress(grids[0]->viewport(), Qt::RightButton, Qt::NoModifier, grids[0]->cellRect(0, 0).center());
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
  EXPECT_EQ(TableActiveGrid, grids[2]);
  // The menu was opened over the frame grid, yet the row count goes to the section grid, which had
  // the focus last.
  ui.answerInput("4");
  menu->findChild<QAction*>("置表格行数")->trigger();
  EXPECT_EQ(Grid_RowCount(grids[2]->grid), 4);
  EXPECT_EQ(Grid_RowCount(grids[0]->grid), 3);
}

// The frame pair is active but the notes grid is dragged, so the panel must come from the grid
// pressed. The exact landing place is left open; the stored cells must agree with it.
TEST_F(TablePageTest, AltDragMovesThePanelOfTheGridPressedAndStoresItsPlace) {
  window->resize(600, 400);
  window->show();
  activate(kTableFramePair);
  QWidget* viewport = grids[1]->viewport();
  QPoint at = grids[1]->cellRect(0, 0).center(), to = at + QPoint(30, 20);
  QTest::mousePress(viewport, Qt::LeftButton, Qt::AltModifier, at);
  // Built by hand because QTest::mouseMove takes no buttons or modifiers and could not show the
  // left button and Alt as held.
  QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(viewport->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton,
                   Qt::AltModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::AltModifier, to);
  QRect moved = panels[1]->geometry();
  EXPECT_NE(moved.topLeft(), QPoint(10, 20));
  EXPECT_EQ(moved.size(), QSize(202, 62));
  EXPECT_EQ(geometryCells(kTableNotesPair), cellsOf(moved));
  EXPECT_EQ(geometryCells(kTableFramePair), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(panels[0]->geometry(), QRect(10, 20, 202, 62));

  // Without Alt a press only moves the cursor.
  QTest::mouseClick(grids[0]->viewport(), Qt::LeftButton, Qt::NoModifier, grids[0]->cellRect(2, 3).center());
  EXPECT_EQ(panels[0]->geometry(), QRect(10, 20, 202, 62));
  EXPECT_EQ(Grid_CurrentRow(grids[0]->grid), 2);
}

// A key opens an editor on the cursor cell (1, 2) that already holds the typed letter, and Return
// commits it. Return goes to the editor, not the grid, so the layout count ends at one for each
// grid.
TEST_F(TablePageTest, TypingIntoTheFrameAndNotesGridsEditsTheCurrentCell) {
  for (int pair : {kTableFramePair, kTableNotesPair, kTableSectionPair}) {
    SCOPED_TRACE(pair);
    QTest::keyClick(grids[pair], Qt::Key_X);
    auto* editor = grids[pair]->viewport()->findChild<QLineEdit*>("grid_editor");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "x");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Grid_Text(grids[pair]->grid, 1, 2), "x");
  }
  // The key still reaches the grid's key-down handling.
  EXPECT_EQ(placed, 3);
  EXPECT_EQ(Table_OnFrameGridChar("y"), 1);
  grids[0]->cancelEdit();
  Grid_ClearSelection(grids[0]->grid);
  EXPECT_EQ(Table_OnFrameGridChar("y"), 0);
}

// An entry with a submenu counts as the commands inside it and any other as 1, so a separator
// would break the count.
TEST_F(TablePageTest, TheMenuHoldsEveryCommandUnderItsCaption) {
  Table_BuildMenu(menu.get());
  int commands = 0;
  for (QAction* a : menu->actions()) commands += a->menu() ? a->menu()->actions().size() : 1;
  EXPECT_EQ(commands, kTableMenuItemCount);
  QMenu* align = menu->findChild<QMenu*>("对齐方式");
  QMenu* lines = menu->findChild<QMenu*>("显示表格线");
  ASSERT_TRUE(align && lines);
  std::vector<QString> captions;
  for (QAction* a : align->actions()) captions.push_back(a->text());
  EXPECT_EQ(captions, (std::vector<QString>{"左对齐", "右对齐", "居中对齐"}));
  EXPECT_EQ(lines->actions().size(), 4);
  // The 3 alignment and 4 grid line commands leave the top level, and 2 submenu entries take their
  // place.
  EXPECT_EQ(menu->actions().size(), kTableMenuItemCount - 7 + 2);
  EXPECT_EQ(menu->actions().front()->text(), "合并");
  EXPECT_EQ(menu->actions().back()->text(), "导入图框");

  activate(kTableFramePair);
  lines->findChild<QAction*>("竖线")->trigger();
  EXPECT_EQ(grids[0]->grid.gridLines, kGridLinesVertical);
  menu->findChild<QAction*>("插入行")->trigger();
  EXPECT_EQ(Grid_RowCount(grids[0]->grid), 4);
}

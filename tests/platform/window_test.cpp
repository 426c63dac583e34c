// The real window 平台设计 under the offscreen platform, its controls found by
// objectName: the catalogue walked over the pages, the two directions of the binding
// between the widgets and the model, the page-bound buttons, the wizard and the toggles.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "platform/window/platform_window.h"
#include "platform_fixture.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "support/support.h"

namespace {

// The length goes in explicitly because a string_view need not end in a null byte. The names and
// captions are UTF-8, so they are decoded as such before any comparison with Qt strings.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Leaves showing the window to each test, so that a test can first set model state, a run folder
// or hooks that the opening should meet.
class PlatformWindowTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    Ui_EnsureApplication();
    // Counts notifications per control name. Showing the window does not clear the map, so a test
    // that needs a fresh count clears it itself.
    PlatformControlChanged = [this](std::string_view name) { ++changes[std::string(name)]; };
    // An empty settings table: the templates' loaders tell that nothing was saved.
    scope.ui.onUnexpected = [](const std::string&) {};
  }
  // The dialogs asked after the window was shown.
  std::vector<UiScriptedEvent> asked(const char* kind) const {
    // Collects from all the events the scope has recorded, in order and whatever their time. A
    // test that expects an exact number therefore relies on the opening of the window recording
    // none of that kind.
    std::vector<UiScriptedEvent> found;
    for (const UiScriptedEvent& e : scope.ui.events)
      if (e.kind == kind) found.push_back(e);
    return found;
  }
  void TearDown() override {
    // The window goes first, while the scripted dialogs still stand. The current tool is global
    // and would otherwise reach the next test.
    PlatformWindow_Unload();
    EditorCurrentTool.clear();
    PlatformTest::TearDown();
  }
  // Callers cast and dereference the result unchecked, so call it only after PlatformWindow_Show
  // and with the name of an existing control.
  static QWidget* w(const char* name) { return PlatformWindow_Control(name); }
  static QTabWidget* tabs() { return static_cast<QTabWidget*>(w("选择夹_平台")); }
  // isHidden tells whether the widget itself was hidden. isVisible would also be false for a
  // control on a tab page that is not current.
  static bool shown(const char* name) { return !w(name)->isHidden(); }
  std::map<std::string, int> changes;
  ScriptedUiScope scope;
};

// Searches Qt's own top-level widgets instead of asking the window's code, so a null result after
// an unload shows that the widget is really gone.
QWidget* findWindow() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == qs(kPlatformWindowName)) return top;
  return nullptr;
}

TEST_F(PlatformWindowTest, EveryControlOfTheCatalogueStandsOnItsPageWithCaptionAndItems) {
  PlatformWindow_Show();
  QWidget* window = findWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), qs("平台设计"));
  EXPECT_EQ(window->size(), QSize(561, 485));
  EXPECT_EQ(window->parent(), nullptr);
  ASSERT_EQ(tabs()->count(), kPlatformPageCount);
  EXPECT_EQ(tabs()->tabText(17), qs("客户"));
  for (const PlatformControl& c : Platform_Catalogue()) {
    // The search by objectName and the window's own lookup must end at the same widget.
    QWidget* control = window->findChild<QWidget*>(qs(c.name));
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control, w(c.name.c_str())) << c.name;
    // The tab control is no part of any of its own pages and has no caption to compare.
    if (c.kind == PlatformControlKind::Tabs) continue;
    // A page index of 0 or more names the tab page that must hold the control, at any depth, so
    // group boxes may stand between. A negative index means outside the tabs altogether.
    if (c.page >= 0) EXPECT_TRUE(tabs()->widget(c.page)->isAncestorOf(control)) << c.name;
    else EXPECT_FALSE(tabs()->isAncestorOf(control)) << c.name;
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && c.kind != PlatformControlKind::Colour)
      EXPECT_EQ(button->text(), qs(c.label)) << c.name;
    // An edit box carries no caption of its own, so a label with that text must stand directly
    // under the same parent. A result label is among those children itself and can match by its
    // own text.
    if (c.kind == PlatformControlKind::Edit || c.kind == PlatformControlKind::Label) {
      bool captioned = false;
      for (QLabel* label : control->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        captioned |= label->text() == qs(c.label);
      EXPECT_TRUE(captioned) << c.name;
    }
    QStringList items;
    if (auto* combo = qobject_cast<QComboBox*>(control))
      for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    if (auto* list = qobject_cast<QListWidget*>(control))
      for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    // The comparison covers order and number as well as the texts. Other kinds are not compared.
    if (c.kind == PlatformControlKind::Combo || c.kind == PlatformControlKind::List) {
      QStringList expected;
      for (const std::string& item : c.items) expected << qs(item);
      EXPECT_EQ(items, expected) << c.name;
    }
  }
}

TEST_F(PlatformWindowTest, CreationResetsTheInputsAndStartsTheWizardOnTheFirstPage) {
  // Both values are spoilt before the window opens, so the 800 and the step 0 found below can only
  // come from its creation.
  Platform_SetText("编辑框_独立护栏长", "5");
  PlatformWizardStep = 9;
  PlatformWindow_Show();
  EXPECT_EQ(Platform_Text("编辑框_独立护栏长"), "800");
  EXPECT_EQ(static_cast<QLineEdit*>(w("编辑框_独立护栏长"))->text(), qs("800"));
  EXPECT_EQ(PlatformWizardStep, 0);
  PlatformWindow_Unload();
  EXPECT_FALSE(PlatformWindow_IsLoaded());
  EXPECT_EQ(findWindow(), nullptr);
}

TEST_F(PlatformWindowTest, ATypedEditRunsItsReactionOnceAndAModelWriteReachesTheWidget) {
  PlatformWindow_Show();
  auto* columnHeight = static_cast<QLineEdit*>(w("编辑框_平台柱高"));
  columnHeight->setFocus();
  QTest::keyClicks(columnHeight, "5");
  EXPECT_EQ(Platform_Text("编辑框_平台柱高"), "5");
  // One key press must give one notification. If the write from the model to the widget came back
  // as a new edit, the count would be higher.
  EXPECT_EQ(changes["编辑框_顶板标高"], 1);
  EXPECT_EQ(static_cast<QLineEdit*>(w("编辑框_顶板标高"))->text(), qs("5"));
  // Cleared so that the counts below belong to the write from code alone. That write must run the
  // same reaction as typing, again once.
  changes.clear();
  Platform_SetText("编辑框_平台柱高", "2400");
  EXPECT_EQ(columnHeight->text(), qs("2400"));
  EXPECT_EQ(changes["编辑框_平台柱高"], 1);
  EXPECT_EQ(changes["编辑框_顶板标高"], 1);
  EXPECT_EQ(static_cast<QLineEdit*>(w("编辑框_立柱长"))->text(), qs("2400"));
}

TEST_F(PlatformWindowTest, AComboSetFromCodeRunsNoHandlerAUserChoiceDoes) {
  PlatformWindow_Show();
  auto* section = static_cast<QComboBox*>(w("组合框_主梁截面"));
  Platform_SetIndex("组合框_主梁截面", 0);
  EXPECT_EQ(section->currentIndex(), 0);
  // count is used because the index operator would insert the missing name.
  EXPECT_EQ(changes.count("编辑框_主梁截面宽"), 0u);
  section->setCurrentIndex(1);
  // Qt emits activated only for a user's action, not for setCurrentIndex, so the test emits it by
  // hand. The handler then sets the width preset, 50 for section 1.
  emit section->activated(1);  // the user's choice
  EXPECT_EQ(Platform_Index("组合框_主梁截面"), 1);
  EXPECT_EQ(Platform_Text("编辑框_主梁截面宽"), "50");
  EXPECT_EQ(static_cast<QLineEdit*>(w("编辑框_主梁截面宽"))->text(), qs("50"));
}

TEST_F(PlatformWindowTest, TheLastPageHidesTheFourButtonsAnyOtherShowsThem) {
  PlatformWindow_Show();
  const char* buttons[] = {"按钮_全部计算", "按钮_插入平台", "按钮_上一步", "按钮_下一步"};
  // The last page comes first, so the later check on page 3 proves that the buttons return after
  // having been hidden.
  tabs()->setCurrentIndex(17);
  for (const char* button : buttons) EXPECT_FALSE(shown(button)) << button;
  tabs()->setCurrentIndex(3);
  for (const char* button : buttons) EXPECT_TRUE(shown(button)) << button;
}

TEST_F(PlatformWindowTest, NextAfterAClickOnAnotherTabMovesFromTheWizardsStep) {
  PlatformWindow_Show();
  // Changing the tab leaves the wizard's step at 0, where creation put it. Next therefore goes to
  // page 1, not from page 2 to page 3.
  tabs()->setCurrentIndex(2);  // 立柱
  QTest::mouseClick(static_cast<QAbstractButton*>(w("按钮_下一步")), Qt::LeftButton);
  EXPECT_EQ(tabs()->currentIndex(), 1);  // 力学
  EXPECT_EQ(Platform_ControlValue("选择夹_平台"), 1);
}

TEST_F(PlatformWindowTest, TheTogglesShowAndHideTheirGroups) {
  struct Case {
    const char* click;
    std::vector<const char*> shownAfter, hiddenAfter;
  };
  // The rows run in order on one window, each click acting on the state the last one left: the
  // first click on a check box ticks it and the second unticks it. Reordering the rows changes
  // what they expect.
  const Case cases[] = {
      {"选择框_独立护栏", {"分组框47"}, {}},
      {"选择框_独立护栏", {}, {"分组框47"}},
      {"选择框_单独支撑", {"分组框_单独支撑"}, {"按钮_插入水平支撑"}},
      {"选择框_单独支撑", {"按钮_插入水平支撑"}, {"分组框_单独支撑"}},
      {"单选框_交叉", {}, {"分组框_距离"}},
      {"单选框_人形", {"分组框_距离", "编辑框_横距"}, {"编辑框_竖距"}},
      {"单选框_八字", {"分组框_距离", "编辑框_横距", "编辑框_竖距"}, {}},
  };
  PlatformWindow_Show();
  EXPECT_FALSE(shown("分组框47"));
  EXPECT_FALSE(shown("分组框_单独支撑"));
  for (const Case& c : cases) {
    auto* button = static_cast<QAbstractButton*>(w(c.click));
    tabs()->setCurrentWidget(tabs()->widget(Platform_FindControl(c.click)->page));
    // The click lands 4 pixels from the left edge at half height, on the box or radio mark itself,
    // since the empty space behind a short caption may not react.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    EXPECT_EQ(button->isChecked(), Platform_Checked(c.click)) << c.click;
    for (const char* name : c.shownAfter) EXPECT_TRUE(shown(name)) << c.click << " shows " << name;
    for (const char* name : c.hiddenAfter) EXPECT_FALSE(shown(name)) << c.click << " hides " << name;
  }
  // A radio group stays exclusive through the model.
  EXPECT_TRUE(static_cast<QAbstractButton*>(w("单选框_八字"))->isChecked());
  EXPECT_FALSE(static_cast<QAbstractButton*>(w("单选框_人形"))->isChecked());
}

TEST_F(PlatformWindowTest, InsertPlatformArmsTheBoardToolAndKeepsTheWindowOpen) {
  PlatformWindow_Show();
  // Set to another cursor first, so that the pencil found below is the work of the click.
  EditorBoardCursor = CursorSelect;
  QTest::mouseClick(static_cast<QAbstractButton*>(w("按钮_插入平台")), Qt::LeftButton);
  EXPECT_EQ(EditorCurrentTool, "钢结构平台");
  EXPECT_EQ(EditorBoardCursor, CursorDrawPencil);
  EXPECT_TRUE(PlatformWindow_IsLoaded());
  EXPECT_TRUE(findWindow()->isVisible());
}

TEST_F(PlatformWindowTest, DrawingNumbersAreAskedForOverTheBoxesNumber) {
  PlatformWindow_Show();
  auto* topRib = static_cast<QLineEdit*>(w("编辑框_顶筋图号"));
  Platform_SetText("编辑框_顶筋图号", "DJ-1");
  // The answer is queued before the double click because the dialog is asked for while the click
  // is being handled.
  scope.ui.answerInput("DJ-2");
  QTest::mouseDClick(topRib, Qt::LeftButton);
  const auto inputs = asked("input");
  ASSERT_EQ(inputs.size(), 1u);
  EXPECT_EQ(inputs[0].text, "请输入图号:");
  EXPECT_EQ(inputs[0].title, "请输入");
  EXPECT_EQ(inputs[0].preset, "DJ-1");
  EXPECT_EQ(Platform_Text("编辑框_顶筋图号"), "DJ-2");
  EXPECT_EQ(topRib->text(), qs("DJ-2"));

  struct Case {
    const char* answer;
    bool confirmed;
    const char* after;
  };
  // Each case starts from the number the last one left. A confirmed DB-7 is taken, a cancelled
  // empty answer keeps DB-7, and a confirmed empty answer clears the box.
  const Case cases[] = {{"DB-7", true, "DB-7"}, {"", false, "DB-7"}, {"", true, ""}};
  QWidget* label = findWindow()->findChild<QWidget*>(qs(kPlatformBasePlateNumberLabel));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(static_cast<QLabel*>(label)->text(), qs("图号:"));
  tabs()->setCurrentIndex(3);  // 底板
  for (const Case& c : cases) {
    scope.ui.answerInput(c.answer, c.confirmed);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(Platform_Text("编辑框_底板图号"), c.after) << c.answer << " " << c.confirmed;
    EXPECT_EQ(static_cast<QLineEdit*>(w("编辑框_底板图号"))->text(), qs(c.after));
  }
}

// Stands at namespace scope so that the lambda in the table can count without a capture.
int CadRuns = 0;

TEST_F(PlatformWindowTest, ACadButtonRunsItsRowOfTheCadButtonTable) {
  PlatformWindow_Show();
  CadRuns = 0;
  QTest::mouseClick(static_cast<QAbstractButton*>(w("按钮_插入立柱CAD")), Qt::LeftButton);  // no row yet
  EXPECT_EQ(CadRuns, 0);
  // The row is added while the window is already open, so the table has to be read at the click
  // and not when the window is built.
  PlatformCadButtons.push_back({"按钮_插入立柱CAD", [] { ++CadRuns; }});
  QTest::mouseClick(static_cast<QAbstractButton*>(w("按钮_插入立柱CAD")), Qt::LeftButton);
  // The table is global and this empties it whole, so that no row stays behind for a later test.
  PlatformCadButtons.clear();
  EXPECT_EQ(CadRuns, 1);
}

TEST_F(PlatformWindowTest, DesignReferenceOpensTheRunFoldersDocument) {
  PlatformWindow_Show();
  QTest::mouseClick(static_cast<QAbstractButton*>(w("按钮_标准")), Qt::LeftButton);
  // The scripted dialogs record the request, which gives the path to compare.
  const auto opened = asked("open-with");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].text, Sys_RunPath("标准/平台钢结构设计.pdf"));
  // The document ships with the run folder.
  EXPECT_FALSE(Test_ReadFile(Test_BuiltRunFolder() + "/标准/平台钢结构设计.pdf").empty());
}

TEST_F(PlatformWindowTest, TheHardwareListStartsFromTheRunFoldersSheetAndIsSavedAsASheet) {
  TempRunFolder run;
  Grid sheet;
  ASSERT_TRUE(Grid_SetColumnCount(sheet, 3).ok());
  ASSERT_TRUE(Grid_AppendRow(sheet, "螺栓").ok());
  ASSERT_TRUE(Grid_SetText(sheet, Grid_RowCount(sheet) - 1, 1, "M12").ok());
  // The sheet must lie in the run folder before the window is shown, because the list is filled
  // from it at creation.
  ASSERT_TRUE(Grid_SaveSheet(sheet, run.file("7.egd")).ok());
  DocDesignWindow hooks;
  PlatformWindow_WireHooks(hooks);
  PlatformWindow_Show();
  GridView* hardware = PlatformWindow_HardwareGrid();
  ASSERT_NE(hardware, nullptr);
  EXPECT_EQ(hooks.gridView("高级表格_五金"), hardware);
  const int rows = Grid_RowCount(hardware->grid);
  ASSERT_EQ(rows, Grid_RowCount(sheet));
  EXPECT_EQ(Grid_Text(hardware->grid, rows - 1, 0), "螺栓");
  EXPECT_EQ(Grid_Text(hardware->grid, rows - 1, 1), "M12");
  // Changed only in the open grid, so the M16 read back below proves that the save writes the
  // current cells and not a copy of the loaded sheet.
  ASSERT_TRUE(Grid_SetText(hardware->grid, rows - 1, 1, "M16").ok());
  ASSERT_TRUE(hooks.saveHardwareGrid(run.file("saved.egd")));
  Grid back;
  ASSERT_TRUE(Grid_LoadSheet(back, run.file("saved.egd")).ok());
  EXPECT_EQ(Grid_Text(back, rows - 1, 1), "M16");
}

TEST_F(PlatformWindowTest, HardwareRowsAreAppendedInsertedAndDeletedAtTheCurrentRow) {
  TempRunFolder run;
  PlatformWindow_Show();
  Grid& grid = PlatformWindow_HardwareGrid()->grid;
  ASSERT_TRUE(Grid_SetColumnCount(grid, 2).ok());
  // Starts from no rows at all, so that the texts below list exactly what the buttons did.
  ASSERT_TRUE(Grid_SetRowCount(grid, 0).ok());
  auto click = [](const char* button) {
    QTest::mouseClick(static_cast<QAbstractButton*>(PlatformWindow_Control(button)), Qt::LeftButton);
  };
  auto texts = [&grid] {
    std::vector<std::string> column;
    for (int row = 0; row < Grid_RowCount(grid); ++row) column.push_back(Grid_Text(grid, row, 0));
    return column;
  };
  for (const char* text : {"a", "b", "c"}) {
    click("按钮_加入行");
    ASSERT_TRUE(Grid_SetText(grid, Grid_RowCount(grid) - 1, 0, text).ok());
  }
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b", "c"}));
  // Appending rows selects none of them. The next two clicks depend on this to show the behaviour
  // without a current row.
  ASSERT_EQ(Grid_CurrentRow(grid), -1);
  click("按钮_删除行");  // no current row: nothing
  EXPECT_EQ(texts().size(), 3u);
  click("按钮_插入行");  // no current row: appended
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b", "c", ""}));
  // Takes the blank row away again, back to a, b, c. With row 2 current, the insertion then goes
  // above c, and the deletion at row 1 removes b.
  ASSERT_TRUE(Grid_DeleteRow(grid, 3).ok());
  ASSERT_TRUE(Grid_SetCurrentCell(grid, 2, 0).ok());
  click("按钮_插入行");
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b", "", "c"}));
  ASSERT_TRUE(Grid_SetCurrentCell(grid, 1, 0).ok());
  click("按钮_删除行");
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "", "c"}));
}

TEST_F(PlatformWindowTest, AMissingSheetLeavesTheHardwareListAsAGridStarts) {
  // A fresh run folder without the sheet. The row count is compared with that of a new Grid, so
  // the test does not fix a number of its own.
  TempRunFolder run;
  PlatformWindow_Show();
  ASSERT_NE(PlatformWindow_HardwareGrid(), nullptr);
  EXPECT_EQ(Grid_RowCount(PlatformWindow_HardwareGrid()->grid), Grid_RowCount(Grid()));
}

}  // namespace

// The tool panel window: its creation with and without a selection, the zeroing
// switches against the ini, the page owners' slots, closing and loading again.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>

#include <filesystem>
#include <vector>

#include "cad/dimensions.h"
#include "document/layout_file.h"
#include "document/main_window.h"
#include "document/window_ini.h"
#include "panel_fixture.h"
#include "port/sys/ini.h"

namespace {

// Drives the real panel through load, use and unload: the tests first prepare what the creation
// reads (ini keys, selection, hooks), then load, then check the widgets, the editor state or what
// the hooks recorded. Hooks must be in place before the load, because the creation itself already
// runs them. Recorders such as ShownIds live at file scope and outlast a test, so they are cleared
// just before the load whose calls are counted.
std::vector<std::int64_t> ShownIds;
void noteShown(std::int64_t id) { ShownIds.push_back(id); }

using ToolPanel = PanelFixture;

TEST_F(ToolPanel, WithNothingSelectedItOpensOnTheModelsPage) {
  // Zeroed first, so the 2500 expected below can only have been set by the load.
  CompCadScaleCounter = 0;
  PanelHooks.showObjectProperties = noteShown;
  ShownIds.clear();
  Panel_Load();
  ASSERT_TRUE(Panel_IsLoaded());
  QWidget* window = PanelControls.window;
  EXPECT_EQ(window->windowTitle().toStdString(), "控制");
  EXPECT_EQ(window->parent(), nullptr) << "a window of its own, no child of another";
  EXPECT_TRUE(window->isWindow());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->pos(), QPoint(0, 40));
  EXPECT_EQ(CompCadScaleCounter, 2500);
  ASSERT_EQ(PanelControls.高级选择夹1->objectName().toStdString(), "高级选择夹1");
  ASSERT_EQ(PanelControls.高级选择夹1->count(), 9);
  const char* captions[] = {"属性", "编辑", "货架", "阵列", "扣板设置", "其它模型", "五金", "CAD查询", "立库设计"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(PanelControls.高级选择夹1->tabText(i).toStdString(), captions[i]) << i;
  EXPECT_EQ(page(), 5);
  EXPECT_TRUE(ShownIds.empty());
  EXPECT_EQ(PanelControls.选择框_x坐标->parentWidget(), pageWidget(5));
  EXPECT_EQ(PanelControls.选择框_y坐标->parentWidget(), pageWidget(5));
}

TEST_F(ToolPanel, WithASelectedRowItShowsTheFirstOnThePropertiesPage) {
  add("墙体");
  // Selected as well as locked, and added ahead of the others: if locking were ignored, this id
  // would lead the selection and be the one shown.
  const std::int64_t locked = add("墙体", {{"选中", true}, {"锁定", true}});
  const std::int64_t first = add("柱子", {{"选中", true}});
  const std::int64_t second = add("矩形", {{"选中", true}});
  // The rows are stored before the selection is rebuilt from them, and both come before the load,
  // which picks its page by the selection.
  ASSERT_TRUE(ObjectTable_Update());
  Selection_Rebuild();
  ASSERT_EQ(SelectionIds, (std::vector<std::int64_t>{first, second}));
  PanelHooks.showObjectProperties = noteShown;
  ShownIds.clear();
  Panel_Load();
  EXPECT_EQ(ShownIds, std::vector<std::int64_t>{first}) << "not the locked row " << locked;
  EXPECT_EQ(page(), 0);
}

// The two check boxes of page 5 against keys X and Y of [是否置0].
TEST_F(ToolPanel, TheZeroingSwitchesShowTheIniAndWriteEveryChange) {
  struct Case {
    const char* x;  // nullptr: no key
    const char* y;
    bool xTicked, yTicked;
  };
  // A null leaves its key unwritten; in the third case neither write runs, so the load meets no
  // ini file at all. The last case fails on a different word for X and on a trailing blank for Y.
  const Case cases[] = {
      {"是", "否", true, false},
      {"否", "是", false, true},
      {nullptr, nullptr, false, false},
      {"是", nullptr, true, false},
      {"真", "是 ", false, false},  // only the exact text "是" ticks
  };
  const std::string ini = WindowIni_Path();
  for (const Case& c : cases) {
    std::filesystem::remove(ini);
    if (c.x) ASSERT_TRUE(Ini_Write(ini, "是否置0", "X", c.x));
    if (c.y) ASSERT_TRUE(Ini_Write(ini, "是否置0", "Y", c.y));
    // A missing file counts as empty text before and after, so the comparison also works for the
    // case without keys.
    const std::string before = std::filesystem::exists(ini) ? Test_ReadFile(ini) : "";
    Panel_Load();
    EXPECT_EQ(PanelControls.选择框_x坐标->isChecked(), c.xTicked) << (c.x ? c.x : "none");
    EXPECT_EQ(PanelControls.选择框_y坐标->isChecked(), c.yTicked) << (c.y ? c.y : "none");
    EXPECT_EQ(std::filesystem::exists(ini) ? Test_ReadFile(ini) : "", before) << "the creation writes nothing";
    // Without the unload the next load would build nothing and the boxes would still show this
    // case's ticks.
    Panel_Unload();
  }

  std::filesystem::remove(ini);
  Panel_Load();
  PanelControls.选择框_x坐标->click();
  EXPECT_EQ(Ini_Read(ini, "是否置0", "X"), "是");
  // Only the clicked box's key is written; Y is still absent and reads as empty text.
  EXPECT_EQ(Ini_Read(ini, "是否置0", "Y"), "");
  PanelControls.选择框_y坐标->click();
  EXPECT_EQ(Ini_Read(ini, "是否置0", "Y"), "是");
  PanelControls.选择框_x坐标->click();
  EXPECT_EQ(Ini_Read(ini, "是否置0", "X"), "否") << "clicked twice";
  // A change from code is a change too (the menus tick boxes through the control calls).
  Panel_SetControlValue("选择框_y坐标", 0);
  // The click above left Y ticked, so setting 0 is a real change from 是 to 否, while X keeps the 否
  // of its second click.
  EXPECT_EQ(Ini_Read(ini, "是否置0", "Y"), "否");
  EXPECT_EQ(Ini_Read(ini, "是否置0", "X"), "否");
}

// A switch whose key cannot be written does not pretend it was.
TEST_F(ToolPanel, AZeroingSwitchThatCannotBeWrittenShowsWhatTheFileSays) {
  const std::string ini = WindowIni_Path();
  std::filesystem::remove(ini);
  // A folder at this path makes the write fail, so the click's tick has to be taken back.
  std::filesystem::create_directories(ini);  // a folder where the file should be
  Panel_Load();
  PanelControls.选择框_x坐标->click();
  EXPECT_FALSE(PanelControls.选择框_x坐标->isChecked());
  EXPECT_FALSE(WindowIni_ReadZero(WindowIniItem::ZeroX));
}

std::vector<std::string> Built;
template <int Page>
void buildPage(QWidget* page) {
  // Page 2 records "2" when handed the tab's own widget 2, otherwise "2 on another widget". The
  // tab control must therefore already be in PanelControls when an owner is called.
  Built.push_back(std::to_string(Page) + (page == PanelControls.高级选择夹1->widget(Page) ? "" : " on another widget"));
}

TEST_F(ToolPanel, EveryPageOwnerBuildsIntoItsPageAtEveryLoad) {
  PanelHooks.buildPage[0] = buildPage<0>;
  PanelHooks.buildPage[2] = buildPage<2>;
  PanelHooks.buildPage[8] = buildPage<8>;
  Built.clear();
  Panel_Load();
  // The order counts too: owners run by ascending page index.
  EXPECT_EQ(Built, (std::vector<std::string>{"0", "2", "8"}));
  Panel_Load();
  EXPECT_EQ(Built.size(), 3u) << "loading a loaded panel builds nothing";
  Panel_Unload();
  Panel_Load();
  // Three entries from the first load and three from the one after the unload.
  EXPECT_EQ(Built.size(), 6u);
}

std::vector<int> PagesChanged;
void notePage() { PagesChanged.push_back(PanelControls.高级选择夹1->currentIndex()); }

TEST_F(ToolPanel, EveryPageChangeIsRaisedToItsSlot) {
  PanelHooks.mainTabChanged = notePage;
  PagesChanged.clear();
  Panel_Load();
  EXPECT_EQ(PagesChanged, std::vector<int>{5}) << "the creation turns to page 5";
  Panel_SetPage(7);
  PanelControls.高级选择夹1->setCurrentIndex(6);  // as a click on the tab
  // Page 6 is already current, so no entry follows: 5 from the creation, then 7, then 6.
  Panel_SetPage(6);                                 // no change
  EXPECT_EQ(PagesChanged, (std::vector<int>{5, 7, 6}));
}

int CaptionClicks = 0;

// The caption stands on 立库设计 before that page's owner builds into it.
TEST_F(ToolPanel, TheCaption191OnTheHighBayPageRunsItsSlotWhenClicked) {
  PanelHooks.verticalBraceCaptionClicked = [] { ++CaptionClicks; };
  CaptionClicks = 0;
  // Shown, not just loaded: isVisible() below needs a visible window and the caption's page in
  // front.
  Panel_Show();
  Panel_SetPage(PanelPageHighBay);
  auto* caption = PanelControls.高级选择夹1->widget(PanelPageHighBay)->findChild<QLabel*>("标签191");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), QString::fromUtf8("垂直支撑伸出"));
  EXPECT_TRUE(caption->isVisible());
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, {});
  // The release names the left button but reports none still held, as Qt does for a real one. The
  // counts of 0 and then 1 show that the slot waits for the release.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(caption, &press);
  EXPECT_EQ(CaptionClicks, 0);
  QApplication::sendEvent(caption, &release);
  EXPECT_EQ(CaptionClicks, 1);
}

// Closing, by the user or by code, returns the board to selecting and unloads.
TEST_F(ToolPanel, ClosingGivesTheSelectToolWithTheArrowAndUnloads) {
  for (bool byUser : {true, false}) {
    Panel_Show();
    // A drawing tool and its cursor are set first, so that the return to 选择 is a visible change.
    Editor_SelectTool("楼板", CursorDrawPencil);
    if (byUser) PanelControls.window->close();
    else Panel_Unload();
    EXPECT_EQ(EditorCurrentTool, "选择") << byUser;
    EXPECT_EQ(EditorBoardCursor, CursorSelect) << byUser;
    EXPECT_FALSE(Panel_IsLoaded()) << byUser;
    // deleteLater() only posts an event, and no event loop runs here; until that event is handled
    // the window would still be listed among the top-level widgets.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_NE(w->windowTitle().toStdString(), "控制") << "the window is gone";
  }
}

TEST_F(ToolPanel, ASecondLoadRunsTheCreationAgain) {
  Panel_Load();
  EXPECT_FALSE(PanelControls.选择框_x坐标->isChecked());
  // Page and position are moved off their opening values, so page 0 and (0, 40) after the second
  // load show that nothing was carried over.
  PanelControls.高级选择夹1->setCurrentIndex(3);
  PanelControls.window->move(300, 300);
  Panel_Unload();
  CompCadScaleCounter = 0;
  // Ini and selection change while the panel is unloaded; the second creation has to read both
  // afresh.
  ASSERT_TRUE(WindowIni_WriteZero(WindowIniItem::ZeroX, true));
  const std::int64_t id = add("柱子", {{"选中", true}});
  ASSERT_TRUE(ObjectTable_Update());
  Selection_Rebuild();
  PanelHooks.showObjectProperties = noteShown;
  ShownIds.clear();
  Panel_Load();
  EXPECT_EQ(CompCadScaleCounter, 2500);
  EXPECT_TRUE(PanelControls.选择框_x坐标->isChecked());
  EXPECT_EQ(PanelControls.window->pos(), QPoint(0, 40));
  EXPECT_EQ(page(), 0);
  EXPECT_EQ(ShownIds, std::vector<std::int64_t>{id});
}

// The main window's closing unloads a loaded panel (the composition root's hooks).
TEST_F(ToolPanel, ClosingTheMainWindowUnloadsThePanel) {
  DocToolPanelWindow.isLoaded = Panel_IsLoaded;
  DocToolPanelWindow.unload = Panel_Unload;
  Panel_Show();
  // Marked as saved so that the close is tried without unsaved changes.
  Doc_MarkSaved();
  EXPECT_TRUE(Doc_OnMainWindowClose());
  EXPECT_FALSE(Panel_IsLoaded());
  EXPECT_EQ(EditorCurrentTool, "选择");
  // These hooks are global and would reach later tests. The checks above are EXPECTs, which do not
  // leave the test on failure, so this reset still runs.
  DocToolPanelWindow = {};
}

}  // namespace

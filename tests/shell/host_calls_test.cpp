// Opening the editor and list generation: the order of the requirement check, the
// zero-handle message and the main window, and the globals they fill.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "shell/shell.h"
#include "support/support.h"

namespace {

// Global, so it outlives a single test; the fixture sets it back to 0 before each one.
int mainWindowLoads = 0;
void countingLoader() { ++mainWindowLoads; }

// The editor calls with the main-window hook counted and known globals beforehand.
struct EditorCallFixture : ::testing::Test {
  TempRunFolder run;
  ScriptedUiScope ui;
  void SetUp() override {
    mainWindowLoads = 0;
    // The hook is a global too: TearDown puts the empty main window back, or later tests in this
    // process would still run the counting loader.
    ShellMainWindowLoader = countingLoader;
    // 99 is a value no test passes as a handle, so reading 99 afterwards means the call stored
    // nothing, while 0 means it stored a zero handle.
    ProductionDbConnection = 99;
    Shell_StoreText(HostParameterText, "before");
    Shell_StoreText(HostPluginText, "before");
    RequirementResult = 0;
  }
  void TearDown() override { ShellMainWindowLoader = Shell_LoadEmptyMainWindow; }
  // Has to run before the call under test: with the file in the run folder the requirement check
  // raises no dialog.
  void withTemplate() { Test_WriteFile(run.file("Vorlan.vrl"), "template"); }
};

}  // namespace

TEST_F(EditorCallFixture, NonZeroHandleOpensTheMainWindow) {
  withTemplate();
  // The fourth argument ends up in both host texts; the third reaches neither.
  EXPECT_EQ(外部接口_短消息(1234, 5, "ignored", "a|b|c"), 0);
  EXPECT_EQ(mainWindowLoads, 1);
  EXPECT_EQ(ProductionDbConnection, 1234);
  EXPECT_EQ(Shell_TextOf(HostParameterText), "a|b|c");
  EXPECT_EQ(Shell_TextOf(HostPluginText), "a|b|c");
  EXPECT_TRUE(ui.ui.events.empty());
}

TEST_F(EditorCallFixture, MissingTemplateAsksFirstThenRefusesZeroHandle) {
  // Answers are queued in the order they are needed: the check's dialog first, then the
  // zero-handle message.
  ui.ui.answerDialog(kDialogContinue);
  ui.ui.answerMessage(UiAnswer::Ok);
  外部接口_短消息(0, 0, nullptr, "p");
  ASSERT_EQ(ui.ui.events.size(), 2u);
  EXPECT_EQ(ui.ui.events[0].title, "需求检测");
  EXPECT_EQ(ui.ui.events[0].text, "Vorlan.vrl\t\t文件不存在\n");
  EXPECT_EQ(ui.ui.events[1].text, "数据库句柄不可为0！");
  EXPECT_EQ(ui.ui.events[1].icon, UiIcon::Stop);
  EXPECT_EQ(mainWindowLoads, 0);
  // 0 instead of 99: the handle and the parameter text are stored even though the zero handle
  // keeps the main window from loading.
  EXPECT_EQ(ProductionDbConnection, 0);
  EXPECT_EQ(Shell_TextOf(HostParameterText), "p");
}

TEST_F(EditorCallFixture, RefusedCheckTouchesNothing) {
  // One answer for each of the two calls, since each runs the requirement check itself.
  ui.ui.answerDialog(kDialogClosed);
  ui.ui.answerDialog(kDialogClosed);
  外部接口_短消息(1, 0, "", "new");
  外部接口_生成列表(1, 0, "new", "");
  EXPECT_EQ(mainWindowLoads, 0);
  EXPECT_EQ(ProductionDbConnection, 99);
  EXPECT_EQ(Shell_TextOf(HostParameterText), "before");
  EXPECT_EQ(Shell_TextOf(HostPluginText), "before");
}

TEST_F(EditorCallFixture, ListGenerationKeepsOnlyThePluginText) {
  withTemplate();
  外部接口_生成列表(8, 0, "plugin", "designated");
  EXPECT_TRUE(ui.ui.events.empty());
  // Queued only now, because the call with handle 8 must pass without any event.
  ui.ui.answerMessage(UiAnswer::Ok);
  外部接口_生成列表(0, 0, "plugin0", "designated");
  EXPECT_EQ(ui.ui.messages(), std::vector<std::string>{"数据库句柄不可为0！"});
  EXPECT_EQ(Shell_TextOf(HostPluginText), "plugin0");
  EXPECT_EQ(Shell_TextOf(HostParameterText), "before");
  // Neither 8 nor 0 was stored: list generation leaves the connection alone, unlike opening the
  // editor.
  EXPECT_EQ(ProductionDbConnection, 99);
  EXPECT_EQ(mainWindowLoads, 0);
}

TEST_F(EditorCallFixture, UnifiedCallPassesItsFirstFourArguments) {
  withTemplate();
  // The fifth argument names the entry to run. Here the fourth, "d-text", becomes the parameter
  // text; for list generation below, the third becomes the plugin text.
  EXPECT_EQ(外部接口_统一调用接口(77, 0, "c", "d-text", "外部接口_短消息", 1, 2), nullptr);
  EXPECT_EQ(mainWindowLoads, 1);
  EXPECT_EQ(ProductionDbConnection, 77);
  EXPECT_EQ(Shell_TextOf(HostParameterText), "d-text");
  ui.ui.answerMessage(UiAnswer::Ok);
  EXPECT_EQ(外部接口_统一调用接口(0, 0, "c-plugin", "d", "外部接口_生成列表", 0, 0), nullptr);
  EXPECT_EQ(Shell_TextOf(HostPluginText), "c-plugin");
  EXPECT_EQ(ui.ui.messages(), std::vector<std::string>{"数据库句柄不可为0！"});
}

TEST(Balloon, ShowsAtThePointerOfTheMoment) {
  ScriptedUiScope ui;
  ui.ui.mouse = {300, 200};
  Balloon_Show("保存成功");
  // Moved between the calls, so a position read once and kept would give 300,200 twice.
  ui.ui.mouse = {10, 20};
  Balloon_Show("插入完毕");
  ASSERT_EQ(ui.ui.events.size(), 2u);
  EXPECT_EQ(ui.ui.events[0].preset, "300,200");
  EXPECT_EQ(ui.ui.events[1].preset, "10,20");
  EXPECT_EQ(ui.ui.balloons(), (std::vector<std::string>{"保存成功", "插入完毕"}));
}

TEST(MainWindow, EmptyMainWindowReturnsWhenClosed) {
  Ui_EnsureApplication();
  bool seen = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMainWindow*>(w) && w->isVisible()) {
        // Records modality, not mere presence, so the final check also fails for a window that is
        // not modal.
        seen = w->isModal();
        w->close();
      }
  });
  // Started beforehand because the next call returns only once the window is closed. The timer
  // repeats, so a tick that finds no visible window is followed by another.
  closer.start(10);
  Shell_LoadEmptyMainWindow();
  EXPECT_TRUE(seen);
}

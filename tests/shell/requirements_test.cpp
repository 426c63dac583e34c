// The requirement check against stand-in libraries of given banner versions, and
// the dialog "需求检测".
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "port/ui/ui.h"
#include "shell/shell.h"
#include "support/support.h"

namespace {

// A run folder with the stand-in libraries, a file that is no library and the template.
struct LibraryRunFolder : TempRunFolder {
  LibraryRunFolder() {
    namespace fs = std::filesystem;
    fs::copy_file(STANDIN_V1, file("v1.so"));
    fs::copy_file(STANDIN_SHORT, file("short.so"));
    fs::copy_file(STANDIN_NO_BANNER, file("nobanner.so"));
    Test_WriteFile(file("bad.so"), "not a library");
    Test_WriteFile(file("Vorlan.vrl"), "template");
  }
};

}  // namespace

TEST(Requirements, VersionRelations) {
  LibraryRunFolder run;
  // Versions compare as numbers with a small tolerance. 1.00000005 is only 0.00000005 above 1.0,
  // so it passes 至少 as well as 必须, while 1.1 fails 必须. A problem text is empty when the file is
  // accepted.
  struct Case {
    const char* library;
    const char* required;
    const char* relation;
    std::string problem;
  } cases[] = {
      {"v1.so", "2.0", "至少", "文件版本过低，目前版本为：1.0"},
      {"v1.so", "1.0", "至少", ""},
      {"v1.so", "1.00000005", "至少", ""},
      {"v1.so", "1.0", "最多", ""},
      {"v1.so", "0.5", "最多", "文件版本过高，目前版本为：1.0"},
      {"v1.so", "0.99999995", "最多", ""},
      {"v1.so", "1.00000005", "必须", ""},
      {"v1.so", "1.1", "必须", "文件不符合版本，目前版本为：1.0"},
      {"v1.so", "0.9", "必须", "文件不符合版本，目前版本为：1.0"},
      {"v1.so", "9", "大约", ""},  // another relation accepts every version
      {"short.so", "99", "必须", ""},  // three banner lines: not compared
      {"short.so", "99", "至少", ""},
      {"nobanner.so", "1.0", "至少", "取版本信息接口不存在，属非法文件"},
      {"bad.so", "1.0", "至少", "加载文件失败,文件格式非法"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Host_CheckFileVersion(run.file(c.library), c.required, c.relation), c.problem)
        << c.library << "," << c.required << "," << c.relation;
}

TEST(Requirements, MetListShowsNoDialog) {
  LibraryRunFolder run;
  ScriptedUiScope ui;
  EXPECT_EQ(Host_CheckRequirements("Vorlan.vrl\r\n"), 1);
  // An empty line is skipped, and an entry without a relation is not compared, so bad.so passes
  // here although the same file fails with a relation. short.so passes because its banner has too
  // few lines.
  EXPECT_EQ(Host_CheckRequirements("Vorlan.vrl\r\n\r\nbad.so,1.0\r\nv1.so,1.0,必须\r\nshort.so,5,最多"), 1);
  EXPECT_TRUE(ui.ui.events.empty());
  EXPECT_TRUE(RequirementProblems.empty());
}

TEST(Requirements, ProblemsInOrderAndContinue) {
  LibraryRunFolder run;
  ScriptedUiScope ui;
  ui.ui.answerDialog(kDialogContinue);
  // Reset, so that the 1 at the end can only come from the continue answer.
  RequirementResult = 0;
  EXPECT_EQ(Host_CheckRequirements("missing.so,2.0,至少\r\nv1.so,2.0,至少\r\nbad.so,1.0\r\ngone.txt\r\n"), 1);
  ASSERT_EQ(ui.ui.events.size(), 1u);
  EXPECT_EQ(ui.ui.events[0].kind, "dialog");
  EXPECT_EQ(ui.ui.events[0].title, "需求检测");
  // One line per problem in the order of the list, with file, required version and problem between
  // tabs. bad.so has no relation and gets no line; gone.txt names no version, so its middle field
  // stays empty.
  EXPECT_EQ(ui.ui.events[0].text,
            "missing.so\t2.0\t文件不存在\nv1.so\t2.0\t文件版本过低，目前版本为：1.0\ngone.txt\t\t文件不存在\n");
  EXPECT_EQ(RequirementResult, 1);
  // The next check starts with an empty problem list.
  EXPECT_EQ(Host_CheckRequirements("Vorlan.vrl"), 1);
  EXPECT_TRUE(RequirementProblems.empty());
}

TEST(Requirements, ClosingThroughTheFrameKeepsTheLastAnswer) {
  TempRunFolder run;
  ScriptedUiScope ui;
  ui.ui.answerDialog(kDialogClosed);
  ui.ui.answerDialog(kDialogClosed);
  // This folder has no Vorlan.vrl, so each check opens the dialog. Closing it decides nothing, and
  // the check returns what RequirementResult held before: first 0, then 1.
  RequirementResult = 0;
  EXPECT_EQ(Host_CheckRequirements("Vorlan.vrl\r\n"), 0);
  RequirementResult = 1;  // continued in an earlier check of this process
  EXPECT_EQ(Host_CheckRequirements("Vorlan.vrl\r\n"), 1);
}

TEST(Requirements, StopEndsTheProcess) {
  TempRunFolder run;
  // Runs in a child process, since the stop answer ends the program, with code 0; the scripted UI
  // is set up in the child too.
  EXPECT_EXIT(
      {
        ScriptedUiScope ui;
        ui.ui.answerDialog(kDialogStop);
        Host_CheckRequirements("Vorlan.vrl\r\n");
      },
      ::testing::ExitedWithCode(0), "");
}

// The Qt window itself: its texts, its rows and what each button answers.
TEST(Requirements, DialogWindow) {
  Ui_EnsureApplication();
  RequirementProblems = {{"Vorlan.vrl", "", "文件不存在"}, {"x.so", "2.0", "文件版本过低，目前版本为：1.0"}};
  auto answerWith = [](const char* button) {
    // Host_ExecRequirementDialog blocks until the window closes, so the checks are queued before
    // it is called; the zero timer fires once an event loop runs, which is the dialog's own.
    QTimer::singleShot(0, [button] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        // Windows of other names and hidden ones are passed over, so a dialog left from an earlier
        // round is not clicked.
        if (w->objectName() != "需求检测" || !w->isVisible()) continue;
        EXPECT_EQ(w->windowTitle(), "需求检测");
        EXPECT_EQ(w->findChild<QLabel*>("标签1")->text(), "经过检测，发现程序运行环境存在如下问题：");
        auto* list = w->findChild<QTreeWidget*>("超级列表框1");
        EXPECT_EQ(list->headerItem()->text(0) + list->headerItem()->text(1) + list->headerItem()->text(2),
                  "文件名需求版本错误类型");
        EXPECT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->topLevelItem(1)->text(2), "文件版本过低，目前版本为：1.0");
        EXPECT_EQ(w->findChild<QPushButton*>("按钮_继续运行")->text(), "继续运行");
        EXPECT_EQ(w->findChild<QPushButton*>("按钮_终止进入")->text(), "终止进入");
        if (button)
          w->findChild<QPushButton*>(button)->click();
        else
          w->close();
      }
    });
  };
  answerWith("按钮_继续运行");
  EXPECT_EQ(Host_ExecRequirementDialog(), kDialogContinue);
  answerWith("按钮_终止进入");
  EXPECT_EQ(Host_ExecRequirementDialog(), kDialogStop);
  answerWith(nullptr);
  EXPECT_EQ(Host_ExecRequirementDialog(), kDialogClosed);
  // The list is global and would otherwise carry these two rows into a later test.
  RequirementProblems.clear();
}

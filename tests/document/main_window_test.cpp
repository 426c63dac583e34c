// The built module opens the editor's main window over the template and returns
// when it closes, as the host calls it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "document/database.h"
#include "port/sys/sys.h"
#include "shell/exports.h"
#include "support/support.h"

TEST(MainWindow, EditorCallShowsTheTemplateAndReturnsWhenTheWindowCloses) {
  TempRunFolder run(true);
  void* module = dlopen((run.path + "/libvorlan.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  auto open = reinterpret_cast<VorlanEditorCall>(dlsym(module, "外部接口_短消息"));
  ASSERT_NE(open, nullptr);

  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  int closed = 0;
  bool sawTemplate = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<QMainWindow*>(w);
      if (!window || !window->isVisible() || window->objectName() != "绘图窗口") continue;
      sawTemplate = window->windowTitle() == "Vorlan" && window->findChild<QWidget*>("画板1") &&
                    window->findChild<QWidget*>("高级表格") && window->findChild<QWidget*>("高级表格1") &&
                    window->findChild<QWidget*>("高级表格2") && Sys_FileExists(run.file("Vorlan.vrldb")) &&
                    Sys_FileExists(run.file("7.egd"));
      closed += window->close();
    }
  });
  closer.start(50);
  const std::string parameters =
      "Vorlan|" + run.path + "|" + Doc_ScrambleText(kDocDatabasePasswordDefault, kDocScrambleAlphabet, true);
  EXPECT_EQ(open(42, 0, "", parameters.c_str()), 0);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(sawTemplate);
  EXPECT_FALSE(Sys_FileExists(run.file("Vorlan.vrldb")));  // closing removes the extracted database
}

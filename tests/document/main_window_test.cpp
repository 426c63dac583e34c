// The built module opens the editor's main window over the template and returns
// when it closes, as the host calls it.
#include <gtest/gtest.h>

#include <QMainWindow>

#include "port/proddb/proddb.h"
#include "port/sys/sys.h"
#include "support/host/module_host.h"
#include "support/support.h"

TEST(MainWindow, EditorCallShowsTheTemplateAndReturnsWhenTheWindowCloses) {
  TempRunFolder run(true);
  ModuleHost host;
  ASSERT_EQ(host.load(run.path), "");

  int closed = 0;
  bool sawTemplate = false;
  const auto closer = [&] {
    if (QMainWindow* window = ModuleHost_ShownMainWindow()) {
      sawTemplate = window->windowTitle() == "Vorlan" && window->findChild<QWidget*>("画板1") &&
                    window->findChild<QWidget*>("高级表格") && window->findChild<QWidget*>("高级表格1") &&
                    window->findChild<QWidget*>("高级表格2") && Sys_FileExists(run.file("Vorlan.vrldb")) &&
                    Sys_FileExists(run.file("7.egd"));
      closed += window->close();
    }
  };
  EXPECT_EQ(host.openEditor(closer), 0);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(sawTemplate);
  EXPECT_FALSE(Sys_FileExists(run.file("Vorlan.vrldb")));  // closing removes the extracted database
}

TEST(MainWindow, TheEditorRunsOnALiveProductionDatabaseConnection) {
  TempRunFolder run(true);
  ModuleHost host;
  ASSERT_EQ(host.load(run.path), "");

  int pings = 0;
  bool answered = true;
  const auto ping = [&] {
    if (QMainWindow* window = ModuleHost_ShownMainWindow()) {
      // The handle the editor was given (ProductionDbConnection) is a live MYSQL*.
      answered = answered && host.connection() != 0 && ProdDb_Ping(host.connection());
      if (++pings == 3) window->close();
    }
  };
  EXPECT_EQ(host.openEditor(ping), 0);
  EXPECT_EQ(pings, 3);
  EXPECT_TRUE(answered);
}

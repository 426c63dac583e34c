// The editor's main window (not shown) over the built template, in a fresh run folder,
// with scripted dialogs.
#pragma once
#include <gtest/gtest.h>

#include <QMainWindow>

#include "common/text.h"
#include "document/document.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "shell/host_interface.h"
#include "shell/shell_text.h"
#include "support/object_table_fixture.h"
#include "support/support.h"

// Three parts joined by "|": the given first part, "run", and the default database password as
// Doc_ScrambleText returns it for the shared alphabet. A test passes another first part to change
// that one alone.
inline std::string Layout_HostParameters(std::string_view first = "Vorlan") {
  return std::string(first) + "|run|" + Doc_ScrambleText(kDocDatabasePasswordDefault, kDocScrambleAlphabet, true);
}

// The document code keeps its state in globals, so SetUp builds a complete editor for each test
// and TearDown has to empty those globals again. The run folder is declared first and is therefore
// destroyed last.
struct LayoutFixture : ::testing::Test {
  TempRunFolder run;
  ScriptedUiScope scripted;
  QMainWindow* window = nullptr;

  void SetUp() override {
    // Copies, so a test can overwrite the template without touching the built run folder.
    for (const char* name : {"Vorlan.vrl", "模板/4.egd"})
      Test_WriteFile(run.file(name), Test_ReadFile(Test_BuiltRunFolder() + "/" + name));
    Shell_StoreText(HostParameterText, Layout_HostParameters());
    window = Doc_CreateMainWindow();
    ASSERT_TRUE(Doc_OnMainWindowCreated());
    ASSERT_TRUE(ObjectTable_IsOpen());
  }
  void TearDown() override {
    // The database is closed while the window and the run folder still exist.
    Doc_CloseDatabase();
    Doc_DestroyMainWindow(window);
    DocHooks = {};
    DocPlatformWindow = {};
    DocToolPanelWindow = {};
    DocStairsWindow = {};
    DocCurrentPath.clear();
    DocDatabasePath.clear();
    DocHardwareSheet.clear();
  }
  UiScripted& ui() { return scripted.ui; }
  std::string title() const { return window->windowTitle().toStdString(); }

  // Adds an object row and saves it.
  std::int64_t addRow(const char* kind, double x) {
    const std::int64_t id = ObjectTable_TestAddRow({{"物体名称", kind}, {"物体坐标X", x}, {"三维文件名", "1/2/3"}});
    EXPECT_TRUE(ObjectTable_Update());
    return id;
  }
  // Every object row as one text.
  std::string rowsText() {
    std::vector<std::vector<DbValue>> rows;
    // Sorting by ID makes the texts taken before and after a command comparable.
    EXPECT_TRUE(Db_Query(数据库连接, "SELECT * FROM 物体库 ORDER BY ID", {}, rows));
    std::string all;
    for (const auto& row : rows) {
      for (const DbValue& v : row) all += Db_ValueText(v);
      all += "\n";
    }
    return all;
  }
  // Row by row: cell (r, c) is at index r * kSettingsColumns + c.
  std::vector<std::string> cells() {
    std::vector<std::string> all;
    for (int r = 0; r < Settings_RowCount(); ++r)
      for (int c = 0; c < kSettingsColumns; ++c) all.push_back(Settings_Read(r, c));
    return all;
  }
  // Saves the open layout under path through 另存为.
  void saveAs(const std::string& path) {
    // The answer is queued first because the dialog asks for it while the command runs.
    ui().answerFile(path);
    Doc_SaveAs();
  }
  void open(const std::string& path) {
    ui().answerFile(path);
    Doc_Open();
  }
};

/*
 * Prepares a run folder and plays the host that opens the editor from it. The template is written
 * first by document code called directly in the test; load then fetches the entry point from the
 * folder's library, and openEditor blocks in that call while a timer runs the caller's tick. Both
 * ways in use the same parameter text.
 */
#include "support/host/module_host.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "document/document.h"
#include "document/layout_file.h"
#include "document/main_window.h"
#include "port/sys/sys.h"
#include "shell/host_interface.h"
#include "shell/shell_text.h"
#include "support/proddb/test_server.h"
#include "support/support.h"

std::string ModuleHost_Parameters(const std::string& runFolder) {
  return "Vorlan|" + runFolder + "|" + Doc_ScrambleText(kDocDatabasePasswordDefault, kDocScrambleAlphabet, true);
}

void ModuleHost_WriteTemplate(const std::string& runFolder, const std::function<void()>& fill) {
  ScriptedUiScope scripted;
  Shell_StoreText(HostParameterText, ModuleHost_Parameters(runFolder));
  QMainWindow* window = Doc_CreateMainWindow();
  ASSERT_TRUE(Doc_OnMainWindowCreated());
  fill();
  // The layout is prepared and written while the database is still open; only then are the
  // database and window closed.
  Doc_PrepareSave();
  EXPECT_EQ(Doc_WriteLayout(Doc_TemplatePath()), "");
  Doc_CloseDatabase();
  Doc_DestroyMainWindow(window);
  Sys_RemoveFile(DocDatabasePath);
}

void ModuleHost_AddRedWall(double x, double y, float size, bool hidden) {
  ASSERT_TRUE(ObjectTable_AddRow());
  ObjectTable_SetField("物体名称", "墙体");
  ObjectTable_SetField("物体坐标X", x);
  ObjectTable_SetField("物体坐标Y", y);
  ObjectTable_SetField("物体长度", size);
  ObjectTable_SetField("物体宽度", size);
  ObjectTable_SetField("物体颜色", 255);
  ObjectTable_SetField("物体颜色R", 1.0);
  ObjectTable_SetField("线型", 111);
  ObjectTable_SetField("线宽", 1.0f);
  ObjectTable_SetField("隐藏", hidden);
  ASSERT_TRUE(ObjectTable_Update());
}

void ModuleHost_WriteTwoWallsFirstSelected(const std::string& runFolder) {
  ModuleHost_WriteTemplate(runFolder, [] {
    ModuleHost_AddRedWall(0, 0, 2000, false);
    // The row just added is still the current one, so this marks the first wall; it has to come
    // before the second is added.
    ObjectTable_SetField("选中", true);
    ASSERT_TRUE(ObjectTable_Update());
    ModuleHost_AddRedWall(6000, 3000, 2000, false);
  });
}

QMainWindow* ModuleHost_ShownMainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<QMainWindow*>(w);
        window && window->isVisible() && window->objectName() == kDocMainWindowName)
      return window;
  return nullptr;
}

// QApplication keeps references to argc and argv, so they are members declared before app and
// outlive it.
ModuleHost::ModuleHost() : app(std::make_unique<QApplication>(argc, argv)) {}

ModuleHost::~ModuleHost() {
  if (module) dlclose(module);
}

std::string ModuleHost::load(const std::string& runFolder) {
  folder = runFolder;
  // RTLD_NOW makes an unresolved function fail here, with its text in dlerror; RTLD_LOCAL keeps
  // the module's symbols from serving libraries loaded later.
  module = dlopen((runFolder + "/libvorlan.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return dlerror();
  call = reinterpret_cast<VorlanEditorCall>(dlsym(module, "外部接口_短消息"));
  return call ? "" : "libvorlan.so exports no 外部接口_短消息";
}

int ModuleHost::openEditor(const std::function<void()>& tick, int intervalMs) {
  if (!call) {
    ADD_FAILURE() << "the module is not loaded";
    return -1;
  }
  // The editor runs its production orders on the connection, as on the host's.
  intptr_t connection = TestProdDb_Connection();
  if (!connection) return -1;
  passedConnection = connection;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, tick);
  // Started before the call, because the ticks come from the event loop that runs inside it.
  driver.start(intervalMs);
  return call(connection, 0, "", ModuleHost_Parameters(folder).c_str());
}

// The host's side of the built module in a test: the application, libvorlan.so
// loaded from a run folder, and the editor call 外部接口_短消息 with the host's
// parameter text, driven from a timer while the main window is open.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "shell/exports.h"

class QApplication;
class QMainWindow;

// The host's parameter text for a run folder: name, folder, scrambled password.
std::string ModuleHost_Parameters(const std::string& runFolder);

// Writes the template document of the run folder: the main window opened without
// the module, fill() adding rows and cells, the layout saved as the template.
void ModuleHost_WriteTemplate(const std::string& runFolder, const std::function<void()>& fill);
// A red wall row of size x size mm centred on (x, y), for fill().
void ModuleHost_AddRedWall(double x, double y, float size, bool hidden);
// The template of two such walls, 2000 mm, at the origin (selected when the layout
// opens) and at (6000, 3000).
void ModuleHost_WriteTwoWallsFirstSelected(const std::string& runFolder);

// The main window 绘图窗口 while it is shown, else null.
QMainWindow* ModuleHost_ShownMainWindow();

class ModuleHost {
 public:
  ModuleHost();   // the QApplication of the test
  ~ModuleHost();  // the module closed before the application
  ModuleHost(const ModuleHost&) = delete;
  ModuleHost& operator=(const ModuleHost&) = delete;

  // Loads libvorlan.so of the run folder; the error text, empty when loaded.
  std::string load(const std::string& runFolder);
  // Calls 外部接口_短消息 as the host does, on the live connection of the test
  // program's production database server (TestProdDb_Connection), with tick() run
  // every intervalMs ms while the call runs (it returns when the main window has
  // closed); the call's result.
  int openEditor(const std::function<void()>& tick, int intervalMs = 50);
  // The connection handle the last openEditor passed (the module's ProductionDbConnection).
  intptr_t connection() const { return passedConnection; }

 private:
  int argc = 1;
  char name[5] = "test";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
  std::string folder;
  void* module = nullptr;
  VorlanEditorCall call = nullptr;
  intptr_t passedConnection = 0;
};

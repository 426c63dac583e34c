// Test fixtures: a fresh run folder per test and the scripted dialogs.
#pragma once
#include <string>
#include <string_view>

#include "port/ui/scripted.h"

// A fresh temporary run folder named by VORLAN_RUN_DIR for the lifetime of the
// object; removed afterwards. With copyBuilt, the built run folder's files are
// copied in first (module, stand-ins, template, resources).
struct TempRunFolder {
  explicit TempRunFolder(bool copyBuilt = false);
  ~TempRunFolder();
  TempRunFolder(const TempRunFolder&) = delete;
  TempRunFolder& operator=(const TempRunFolder&) = delete;
  std::string path;                               // no trailing "/"
  std::string file(std::string_view name) const;  // path + "/" + name
 private:
  std::string previous;
  bool hadPrevious = false;
};

// Installs the scripted back end of port/ui for the lifetime of the object; a
// dialog that was not scripted fails the current test.
struct ScriptedUiScope {
  ScriptedUiScope();
  ~ScriptedUiScope();
  UiScripted ui;
};

// The run folder the build assembled (build/run).
std::string Test_BuiltRunFolder();
// Writes a file, creating its folders.
void Test_WriteFile(std::string_view path, std::string_view contents);
std::string Test_ReadFile(std::string_view path);
// Debian's own Python, which has ezdxf, openpyxl and poppler's tools beside it.
inline constexpr const char* kSystemPython = "/usr/bin/python3";
// Runs a script of the source tree (path below it) with that Python on a file; what
// it printed. A failed run fails the test.
std::string Test_RunSystemPython(std::string_view script, std::string_view file);

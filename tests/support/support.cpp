/*
 * Gives tests a run folder of their own, scripted dialogs and file helpers. The two scope types
 * change process-wide state, an environment variable and the UI back end, and undo it on
 * destruction, so nested run folders must end in reverse order. Script output goes through a
 * temporary file that Test_ReadFile reads back.
 */
#include "support/support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "port/sys/sys.h"

namespace fs = std::filesystem;

TempRunFolder::TempRunFolder(bool copyBuilt) {
  std::string base = fs::temp_directory_path().string() + "/vorlan-run-XXXXXX";
  if (!mkdtemp(base.data())) throw std::runtime_error("mkdtemp failed");
  path = base;
  if (copyBuilt) {
    std::error_code ec;
    fs::copy(Test_BuiltRunFolder(), path, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  }
  // Copied because setenv below may invalidate the pointer; the flag tells a variable set to empty
  // from an unset one.
  if (const char* old = std::getenv("VORLAN_RUN_DIR")) {
    previous = old;
    hadPrevious = true;
  }
  setenv("VORLAN_RUN_DIR", path.c_str(), 1);
}

TempRunFolder::~TempRunFolder() {
  if (hadPrevious)
    setenv("VORLAN_RUN_DIR", previous.c_str(), 1);
  else
    unsetenv("VORLAN_RUN_DIR");
  std::error_code ec;
  fs::remove_all(path, ec);
}

std::string TempRunFolder::file(std::string_view name) const { return path + "/" + std::string(name); }

ScriptedUiScope::ScriptedUiScope() {
  ui.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
  Ui_SetBackend(&ui);
}

ScriptedUiScope::~ScriptedUiScope() {
  // Detached first, since ui is destroyed with this object.
  Ui_SetBackend(nullptr);
  EXPECT_TRUE(ui.answers.empty()) << ui.answers.size() << " scripted answers were not used";
}

std::string Test_BuiltRunFolder() { return VORLAN_RUN_DIR_BUILT; }

void Test_WriteFile(std::string_view path, std::string_view contents) {
  fs::path p{std::string(path)};
  // A bare name such as a.txt has no parent folder to create.
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

std::string Test_RunSystemPython(std::string_view script, std::string_view file) {
  std::string out = Sys_TempFile(".txt");
  std::string command = std::string(kSystemPython) + " '" + VORLAN_SOURCE_DIR + "/" + std::string(script) +
                        "' '" + std::string(file) + "' > '" + out + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return Test_ReadFile(out);
}

// A file that cannot be opened gives an empty string, not a test failure.
std::string Test_ReadFile(std::string_view path) {
  std::ifstream in(std::string(path), std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

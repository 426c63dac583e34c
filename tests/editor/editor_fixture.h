// Object rows on a real database for the export tests, and a run of Debian's Python.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "support/object_table_fixture.h"
#include "editor/editor.h"

// Runs a Python script of the test with arguments; each line it prints to the file
// given as its last argument is "key=value". Fails the test when Python fails.
inline std::map<std::string, std::string> Test_RunPython(const std::string& script,
                                                          std::vector<std::string> arguments) {
  const std::string scriptPath = Sys_TempFile(".py");
  const std::string outPath = Sys_TempFile(".txt");
  Test_WriteFile(scriptPath, script);
  std::vector<std::string> argv = {kSystemPython, scriptPath};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  argv.push_back(outPath);
  EXPECT_EQ(Sys_RunProgram(argv), 0) << script;
  std::map<std::string, std::string> values;
  for (const std::string& line : Text_Split(Test_ReadFile(outPath), "\n")) {
    const std::size_t eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

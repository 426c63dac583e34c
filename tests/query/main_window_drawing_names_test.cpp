// Drawings of the CAD application across starts, through the built module's main
// window: a second start names its new drawings after the files already in the
// drawing folder, so the drawings of the first start (Drawing1.dxf among them) stay
// as they were written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "main_window_steps.h"
#include "support/host/editor_steps.h"
#include "support/host/host_cad.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

// The folder's files and what they hold.
std::map<std::string, std::string> drawingFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = Test_ReadFile(entry.path().string());
  return files;
}

TEST(MainWindowDrawingNames, ASecondStartDoesNotOverwriteTheDrawingsOfTheFirst) {
  TempRunFolder run{true};
  ModuleHost host;
  ModuleHost_WriteTemplate(run.path, [] {});
  ASSERT_EQ(host.load(run.path), "");
  const std::string folder = run.file("CAD图纸");
  std::map<std::string, std::string> afterFirst, afterSecond;
  // Each start: the CAD application starts on the drawing folder, 五金俯 draws a
  // bolt into a new drawing, the editor closes and the CAD application quits.
  for (auto* files : {&afterFirst, &afterSecond}) {
    const ModuleHostCad cad = ModuleHost_StartCad(run.path, folder);
    ASSERT_TRUE(cad.application && cad.close);
    const std::size_t holding = HostCad_DrawingsHolding(folder, "螺栓_1").size();
    std::vector<HostStep> steps = QueryHost_BoltDrawn();
    steps.push_back([&](HostEditor&) { return HostCad_DrawingsHolding(folder, "螺栓_1").size() == holding + 1; });
    ModuleHost_RunSteps(host, steps, ModuleHost_AnswerSaveQuestionsNo, 200);
    cad.close(cad.application);
    *files = drawingFiles(folder);
  }
  ASSERT_TRUE(afterFirst.count("Drawing1.dxf"));
  ASSERT_GT(afterSecond.size(), afterFirst.size());
  for (const auto& [name, text] : afterFirst) EXPECT_EQ(afterSecond[name], text) << name << " was written over";
  EXPECT_EQ(HostCad_DrawingsHolding(folder, "螺栓_1").size(), 2u);
}

}  // namespace

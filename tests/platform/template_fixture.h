// The platform model over an empty settings table, with the scripted dialogs: every
// message box is recorded and answered; any other unscripted dialog fails the test.
#pragma once
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/platform_internal.h"
#include "platform/templates.h"
#include "platform_fixture.h"
#include "support/support.h"

struct ShippedCell {
  int row, column;
  std::string text;
};

// The platform cells of resources/template/settings_cells.tsv.
inline std::vector<ShippedCell> shippedPlatformCells() {
  std::istringstream in(Test_ReadFile(VORLAN_SOURCE_DIR "/resources/template/settings_cells.tsv"));
  std::vector<ShippedCell> cells;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto parts = Text_Split(line, "\t");
    const int row = static_cast<int>(Text_ToInt(Text_Field(parts, 0)));
    const int column = static_cast<int>(Text_ToInt(Text_Field(parts, 1)));
    const bool platform = (column == 55 && row == 1) || (column == 59 && row >= 1 && row <= 9) ||
                          (column == 60 && row >= 1 && row <= 7);
    if (platform) cells.push_back({row, column, Text_Field(parts, 2)});
  }
  return cells;
}

class PlatformTemplateTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ui.ui.onUnexpected = [](const std::string& what) {
      if (what.rfind("unscripted message", 0) != 0) ADD_FAILURE() << what;
    };
  }
  std::vector<std::string> messages() const { return ui.ui.messages(); }
  void clearMessages() { ui.ui.events.clear(); }
  // Every control's text and value, in catalogue order.
  static std::vector<std::pair<std::string, int>> snapshot() {
    std::vector<std::pair<std::string, int>> states;
    for (const PlatformControl& control : Platform_Catalogue())
      states.emplace_back(Platform_ControlText(control.name), Platform_ControlValue(control.name));
    return states;
  }
  ScriptedUiScope ui;
};

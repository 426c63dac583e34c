// The platform model over an empty settings table, with the scripted dialogs: every
// message box is recorded and answered; any other unscripted dialog fails the test.
#pragma once
#include <algorithm>

#include "common/text.h"
#include "platform/platform_internal.h"
#include "platform/templates.h"
#include "platform_fixture.h"
#include "support/support.h"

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

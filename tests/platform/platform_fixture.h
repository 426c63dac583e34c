// The platform design model on its defaults, over an empty settings table of a
// document's size; inputs set as a user or a template would.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "document/settings_table.h"
#include "platform/platform.h"

using PlatformTexts = std::vector<std::pair<const char*, const char*>>;
using PlatformValues = std::vector<std::pair<const char*, int>>;

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
    Platform_ResetDesign();
    PlatformWizardStep = 0;
    PlatformSteelStrength = 0;
    PlatformOverallLength = 0;
    PlatformControlChanged = nullptr;
    PlatformTemplates = {};
  }
  void TearDown() override {
    PlatformControlChanged = nullptr;
    PlatformTemplates = {};
    Settings_Clear();
  }

  // Choices, ticks and colours first (from code, no handler), then the texts in order.
  static void set(const PlatformValues& values, const PlatformTexts& texts) {
    for (const auto& [control, value] : values) Platform_SetControlValue(control, value);
    for (const auto& [control, text] : texts) Platform_SetText(control, text);
  }
  static void expectTexts(const PlatformTexts& expected, const std::string& where) {
    for (const auto& [control, text] : expected) EXPECT_EQ(Platform_Text(control), text) << where << ": " << control;
  }
};

// A settings table and ExportHooks reset around every export test.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "document/settings_table.h"
#include "editor/editor.h"
#include "port/ui/ui.h"
#include "support/support.h"

struct ExportFixture : ::testing::Test {
  TempRunFolder run;
  ScriptedUiScope scripted;
  std::map<std::string, bool> visible;  // page controls by objectName, as the hooks last set them
  std::vector<std::string> titles;

  ExportFixture() {
    Ui_EnsureApplication();
    Settings_Replace(std::vector<std::string>(234 * kSettingsMinRows));
    ExportHooks = {};
    ExportHooks.setControlVisible = [this](std::string_view control, bool shown) { visible[std::string(control)] = shown; };
    ExportHooks.setWindowTitle = [this](std::string_view title) { titles.emplace_back(title); };
  }
  ~ExportFixture() override {
    ExportHooks = {};
    Settings_Clear();
  }
  UiScripted& ui() { return scripted.ui; }
};

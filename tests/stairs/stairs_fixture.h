// The stairs window as a map of texts and choices that starts from the form defaults;
// a write raises the field's change at once, as the window does.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/text.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "port/ui/ui.h"
#include "stairs/stairs.h"

// The window's controls as maps, filled from the form defaults and installed as
// DocStairsWindow; the preview's board 528 × 352.
struct StairsTestWindow {
  std::map<std::string, std::string> texts;
  std::map<std::string, int> values;
  std::vector<std::string> writes;  // every field written by the program, in order
  int runs = 0;                     // complete or stopped calculations

  void install() {
    Ui_EnsureApplication();
    for (int i = 0; i < kStairsFormDefaultCount; ++i) {
      const StairsFormDefault& d = kStairsFormDefaults[i];
      if (d.text)
        texts[d.control] = d.text;
      else
        values[d.control] = d.value;
    }
    DocStairsWindow = {};
    DocStairsWindow.isLoaded = [] { return true; };
    DocStairsWindow.controlText = [this](std::string_view c) {
      auto it = texts.find(std::string(c));
      return it == texts.end() ? std::string() : it->second;
    };
    DocStairsWindow.controlValue = [this](std::string_view c) {
      auto it = values.find(std::string(c));
      return it == values.end() ? 0 : it->second;
    };
    DocStairsWindow.setControlText = [this](std::string_view c, std::string_view t) {
      texts[std::string(c)] = std::string(t);
      writes.emplace_back(c);
      Stairs_OnFieldChanged(c);
    };
    StairsCanvas_SetSize(528, 352);
    StairsPreviewCanvas.shown = [this] { ++runs; };
  }
  static void uninstall() {
    DocStairsWindow = {};
    StairsCadRun = {};
    StairsPreviewCanvas.shown = nullptr;
  }
};

// The stairs cells: (1..6, 61), (10, 51), (11, 51).
inline std::vector<std::string> Stairs_TestCells() {
  std::vector<std::string> cells;
  for (int row = 1; row <= 6; ++row) cells.push_back(Settings_Read(row, 61));
  cells.push_back(Settings_Read(10, 51));
  cells.push_back(Settings_Read(11, 51));
  return cells;
}

struct StairsFixture : ::testing::Test, StairsTestWindow {
  void SetUp() override {
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    install();
  }
  void TearDown() override {
    uninstall();
    Settings_Clear();
  }

  // The user types a text into a field: it changes, and the change runs its rule.
  void type(const std::string& control, const std::string& text) {
    texts[control] = text;
    Stairs_OnFieldChanged(control);
  }
  std::string text(const std::string& control) { return texts[control]; }
  static std::vector<std::string> record() { return Text_Split(Settings_Read(10, 51), "/"); }
  // Field n of (10, 51), counted from 1.
  static std::string field(int n) { return Text_Field(record(), n - 1); }
  static std::vector<std::string> stairsCells() { return Stairs_TestCells(); }
};

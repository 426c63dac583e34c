// The page 立库设计 behind a faked tool panel (design_page_stand_in.h) in a test: a
// fresh run folder for the heavy-rack documents to load tiers from, and the scripted
// dialogs.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "common/text.h"
#include "highbay/design_page_stand_in.h"
#include "support/support.h"

struct DesignPageFixture : ::testing::Test, DesignPageStandIn {
  TempRunFolder run;
  ScriptedUiScope scripted;

  void SetUp() override { install(); }
  void TearDown() override { uninstall(); }

  std::string cell(const char* name, int row, int column) { return Grid_Text(grid(name), row, column); }
  // Writes a rack document and picks it on the rack page.
  void pick(const DesignCells& cells, const std::string& name, int rows = kRackHeavyMinRows) {
    ASSERT_EQ(pickRack(run.path, cells, name, rows), "");
  }
  // Tiers of 2000, 2000 and 1800 on a screw height of 80: tier 3 stands at 4100.
  void addThreeTiers() {
    texts["编辑框_螺杆高度"] = "80";
    const char* heights[] = {"2000", "2000", "1800"};
    for (int tier = 1; tier <= 3; ++tier) {
      pick(Design_HeavyRack(heights[tier - 1]), "层" + std::to_string(tier) + ".HV");
      Asrs_AddTier(tier);
    }
  }
  // The tier row 1 as the layouts need it: clear span and upright width.
  void setRackData(const char* span = "2600", const char* upright = "100") {
    Grid_SetText(grid("高级表格_立库货架"), 1, 1, span);
    Grid_SetText(grid("高级表格_立库货架"), 1, 5, upright);
  }
  void okAll(int n) {
    for (int i = 0; i < n; ++i) scripted.ui.answerMessage(UiAnswer::Ok);
  }
};

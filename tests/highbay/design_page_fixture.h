// The page 立库设计 behind a faked tool panel: its controls as maps filled with the
// defaults of the control table, its grids as real grid views (offscreen Qt), an
// empty settings table with the top-plate and connecting-plate catalogue cells, and
// heavy-rack documents of the rack fixture writer to load tiers from.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/text.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "editor/editor_state.h"
#include "highbay/highbay.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "racks/rack_data.h"
#include "racks/rack_loading.h"
#include "support/support.h"

using DesignCells = std::map<std::pair<int, int>, std::string>;

// A heavy-rack document: clear span 2600, upright 100, tier height as given, foot
// height 10, three beam levels.
inline DesignCells Design_HeavyRack(const std::string& height) {
  DesignCells c = {{{8, 3}, "重型货架"},  {{9, 7}, "HV-7"},      {{2, 7}, "2600"},      {{3, 7}, "1000"},
                   {{4, 7}, height},      {{5, 7}, "3"},         {{10, 7}, "真"},       {{3, 3}, "S-01"},
                   {{35, 12}, "100"},     {{28, 184}, "350"},    {{28, 185}, "12.5"},   {{29, 184}, "200"},
                   {{29, 185}, "8"},      {{35, 13}, "120"},     {{35, 14}, "1900"},    {{35, 29}, "75"},
                   {{35, 30}, "30"},      {{35, 31}, "60"},      {{4, 25}, "700Δ700Δ600"}, {{119, 14}, "100Δ110"},
                   {{120, 33}, "5Δ6"},    {{120, 13}, "3Δ4Δ7.5"}, {{34, 11}, "400"},    {{34, 12}, "300"},
                   {{34, 13}, "10"},      {{34, 40}, "0.1"},     {{34, 41}, "0.2"},     {{34, 42}, "0.3"},
                   {{34, 27}, "90"},      {{34, 9}, "JD-1"},     {{34, 18}, "44"}};
  for (int i = 0; i < 9; ++i) c[{34, 184 + i}] = std::to_string(i + 1);
  return c;
}

struct DesignPageFixture : ::testing::Test {
  TempRunFolder run;
  ScriptedUiScope scripted;
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, int, std::less<>> values;
  std::map<std::string, std::unique_ptr<GridView>, std::less<>> grids;

  void SetUp() override {
    Ui_EnsureApplication();
    Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
    Settings_Write(15, 211, "300/20/");  // 立柱顶板: height 20
    Settings_Write(18, 211, "80/0/");    // 立柱连接板: no gap between tiers
    for (const AsrsPageControl& c : AsrsPage_Controls()) {
      if (c.kind == AsrsControlKind::Edit || c.kind == AsrsControlKind::Label) texts[c.name] = c.initial;
      if (c.kind == AsrsControlKind::Radio || c.kind == AsrsControlKind::Check || c.kind == AsrsControlKind::Tabs)
        values[c.name] = c.state;
      if (c.kind != AsrsControlKind::Grid) continue;
      auto view = std::make_unique<GridView>();
      Grid_SetRowCount(view->grid, c.rows);
      Grid_SetColumnCount(view->grid, c.columns);
      grids[c.name] = std::move(view);
    }
    DocToolPanelWindow.controlText = [this](std::string_view c) {
      auto it = texts.find(c);
      return it == texts.end() ? std::string() : it->second;
    };
    DocToolPanelWindow.setControlText = [this](std::string_view c, std::string_view t) { texts[std::string(c)] = t; };
    DocToolPanelWindow.controlValue = [this](std::string_view c) {
      auto it = values.find(c);
      return it == values.end() ? 0 : it->second;
    };
    DocToolPanelWindow.setControlValue = [this](std::string_view c, int v) { values[std::string(c)] = v; };
    DocToolPanelWindow.gridView = [this](std::string_view name) -> GridView* {
      auto it = grids.find(name);
      return it == grids.end() ? nullptr : it->second.get();
    };
    EditorCurrentTool = "选择";
    AsrsEndBracingLeft = AsrsEndBracingRight = {};
  }
  void TearDown() override {
    DocToolPanelWindow = {};
    Settings_Clear();
    AsrsEndBracingLeft = AsrsEndBracingRight = {};
    AsrsModel = {};
  }

  Grid& grid(const char* name) { return grids.at(name)->grid; }
  std::string cell(const char* name, int row, int column) { return Grid_Text(grid(name), row, column); }
  void select(const char* radio, std::initializer_list<const char*> others) {
    values[radio] = 1;
    for (const char* o : others) values[o] = 0;
  }
  // Writes a rack document and picks it on the rack page.
  void pick(const DesignCells& cells, const std::string& name, int rows = kRackHeavyMinRows) {
    const std::string path = run.file("货架数据/" + name);
    Test_WriteFile(path, "");
    std::vector<std::string> t(static_cast<std::size_t>(rows) * kRackColumns);
    for (const auto& [at, text] : cells)
      if (at.first < rows) t[static_cast<std::size_t>(at.first) * kRackColumns + at.second] = text;
    ASSERT_EQ(Rack_WriteRackDocument(path, t), "");
    texts["文件框1"] = name;
    texts["编辑框_三维文件"] = Sys_FileToStoredPath(path);
    texts["目录框1"] = "D:\\货架数据";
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

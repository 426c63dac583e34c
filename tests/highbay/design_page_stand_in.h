// The page 立库设计 behind a faked tool panel, without a test framework, so that the
// tests and the benchmarks set up the same design: its controls as maps filled with the
// defaults of the control table, its grids as real grid views (offscreen Qt), a small
// high-bay catalogue, heavy-rack documents to load tiers from, and the whole warehouse
// that 全部计算 lays out from two such tiers.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/main_window.h"
#include "document/settings_table.h"
#include "editor/editor_state.h"
#include "highbay/highbay.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "racks/rack_data.h"
#include "racks/rack_loading.h"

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

// One catalogue entry as its three value cells (each field followed by "/").
struct HighbayTestEntry {
  std::string geometry, pricing, supplement;
};
// Sizes 100 / 60 / 40, blank 200 x 150, 8 mm, angles 1.5 and 2.5, coated factor 2;
// the prices of the worked example (tax included); supplements 20, 7, 4, 9, 11.
inline HighbayTestEntry Highbay_TestEntry(int item) {
  return {"100/60/40/200/150/8/0/1.5/2.5/0/2/0/",
          "5000/20/3/0.5/1.2/0.3/0.5/13/10/255/含税/T" + std::to_string(item) + "/", "20/7/4/9/11/0/"};
}

inline void Highbay_WriteEntry(int item, const HighbayTestEntry& e) {
  Settings_Write(item + 1, kAsrsGeometryColumn, e.geometry);
  Settings_Write(item + 1, kAsrsPricingColumn, e.pricing);
  Settings_Write(item + 1, kAsrsSupplementColumn, e.supplement);
}

struct DesignPageStandIn {
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, int, std::less<>> values;
  std::map<std::string, std::unique_ptr<GridView>, std::less<>> grids;

  // An empty settings table with the top-plate and connecting-plate catalogue cells,
  // and the page's controls and grids behind the tool panel's hooks.
  void install() {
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
  void uninstall() {
    DocToolPanelWindow = {};
    Settings_Clear();
    AsrsEndBracingLeft = AsrsEndBracingRight = {};
    AsrsModel = {};
  }

  Grid& grid(const char* name) { return grids.at(name)->grid; }
  void select(const char* radio, std::initializer_list<const char*> others) {
    values[radio] = 1;
    for (const char* o : others) values[o] = 0;
  }
  // Writes a rack document into 货架数据 of the run folder and picks it on the rack page;
  // the writer's error, "" when written.
  std::string pickRack(const std::string& runFolder, const DesignCells& cells, const std::string& name,
                       int rows = kRackHeavyMinRows) {
    const std::string path = runFolder + "/货架数据/" + name;
    std::filesystem::create_directories(runFolder + "/货架数据");
    std::vector<std::string> t(static_cast<std::size_t>(rows) * kRackColumns);
    for (const auto& [at, text] : cells)
      if (at.first < rows) t[static_cast<std::size_t>(at.first) * kRackColumns + at.second] = text;
    const std::string error = Rack_WriteRackDocument(path, t);
    texts["文件框1"] = name;
    texts["编辑框_三维文件"] = Sys_FileToStoredPath(path);
    texts["目录框1"] = "D:\\货架数据";
    return error;
  }

  // The whole warehouse of the tests and the benchmark: every catalogue item the test
  // entry, tiers 1 and 2 of 2000 loaded from heavy-rack documents on a screw height of
  // 80, the rack length and the units given (single-deep beam racking, reinforcing
  // uprights and both sleeves by the page's defaults), a back gap of 500, and the page
  // calculated as 全部计算 calculates it. The first error of writing a rack document.
  std::string designWarehouse(const std::string& runFolder, const char* rackLength, const char* units) {
    for (int item = 0; item < kAsrsItemCount; ++item) Highbay_WriteEntry(item, Highbay_TestEntry(item));
    Grid_ClearCells(grid(kAsrsTierGridName));
    Grid_SetRowCount(grid(kAsrsBracingGridName), 1);
    Grid_SetColumnCount(grid(kAsrsBayGridName), 1);
    Grid_ClearCells(grid(kAsrsBayGridName));
    texts["编辑框_螺杆高度"] = "80";
    for (int tier = 1; tier <= 2; ++tier) {
      const std::string error = pickRack(runFolder, Design_HeavyRack("2000"), "层" + std::to_string(tier) + ".HV");
      if (!error.empty()) return error;
      Asrs_AddTier(tier);
    }
    texts["编辑框_立库长度"] = rackLength;
    texts["编辑框_单元数量"] = units;
    texts["编辑框_背背间距"] = "500";
    Asrs_CalculateAll();
    return "";
  }
};

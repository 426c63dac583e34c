// The tool panel with its page CAD查询 built and wired as the module wires it, a CAD
// application of the test's own with commented blocks, and the grids read back as rows.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTabWidget>

#include <string>
#include <vector>

#include "cad/cad_fixture.h"
#include "document/settings_table.h"
#include "panel/panel.h"
#include "panel/panel_lookup.h"
#include "port/grid/grid.h"
#include "port/ui/ui.h"
#include "query/query.h"
#include "racks/racks.h"

using Rows = std::vector<std::vector<std::string>>;

// The member app has an initialiser, so the CAD application is started before the constructor body
// loads the panel, and it is released only after the destructor body has unloaded it.
struct QueryFixture : CadSessionFixture {
  std::unique_ptr<CadRunningApplication> app = start("Autocad.Application.16");

  QueryFixture() {
    Ui_EnsureApplication();
    // A table of the least size with empty cells, so that no setting left by an earlier test
    // reaches the page.
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    // The hooks go in before the panel is loaded and the page is chosen, so that both steps
    // already find them.
    PanelHooks.buildPage[PanelPageCadQuery] = Query_BuildPage;
    PanelHooks.mainTabChanged = Panel_OnMainTabChanged;
    PanelPageChangeHooks.setupProductGrids = Query_SetupProductGrids;
    Panel_Load();
    Panel_SetPage(PanelPageCadQuery);
  }
  ~QueryFixture() override {
    // The panel goes first, while its hooks are still in place. The tables cleared below are
    // global and would otherwise carry rows into the next test of the process.
    Panel_Unload();
    PanelHooks = {};
    PanelPageChangeHooks = {};
    RackCadProducts.clear();
    Settings_Clear();
    QueryEntityRecords.clear();
    QueryBlockDefinitions.clear();
  }

  cadapp::Document drawing() const { return app->application().ActiveDocument(); }
  // A block definition holding one line, with its comment.
  void define(const std::string& name, const std::string& comment) {
    // The comment belongs to the definition, so inserts of the same name share it.
    cadapp::Block block = drawing().Blocks().Add({0, 0, 0}, name);
    block.AddLine({0, 0, 0}, {100, 0, 0});
    block.Comments(comment);
  }
  cadapp::Entity insert(const std::string& name, double x = 0, double y = 0, double z = 0, double rotation = 0) {
    return drawing().ModelSpace().InsertBlock({x, y, z}, name, 1, 1, 1, rotation);
  }
  void pick(std::vector<cadapp::Entity> entities) {
    CadPickScript script;
    script.kind = CadPickScript::Kind::Entities;
    script.entities = std::move(entities);
    CadApp_ScriptPick(app->application(), script);
  }

  // An unknown name fails the test without ending it: the caller gets a shared empty grid, so the
  // reference stays valid.
  Grid& grid(const char* name) {
    GridView* view = Query_Grid(name);
    EXPECT_NE(view, nullptr) << name;
    static Grid none;
    return view ? view->grid : none;
  }
  // The texts of the grid's data rows in the given columns.
  Rows rows(const char* name, std::vector<int> columns) {
    Rows out;
    const Grid& g = grid(name);
    // Row 0 holds the titles, so a grid with a row count of 1 gives no rows.
    for (int r = 1; r < Grid_RowCount(g); ++r) {
      std::vector<std::string> row;
      for (int c : columns) row.push_back(Grid_Text(g, r, c));
      out.push_back(row);
    }
    return out;
  }
  std::vector<std::string> titles(const char* name) {
    std::vector<std::string> out;
    const Grid& g = grid(name);
    for (int c = 0; c < Grid_ColumnCount(g); ++c) out.push_back(Grid_Text(g, 0, c));
    return out;
  }
  std::vector<int> widths(const char* name) {
    std::vector<int> out;
    const Grid& g = grid(name);
    for (int c = 0; c < Grid_ColumnCount(g); ++c) out.push_back(Grid_ColumnWidth(g, c));
    return out;
  }
  template <class W = QWidget>
  W* find(const char* name) {
    return PanelTest_Find<W>(name);
  }
  void click(const char* name) { PanelTest_Click(name); }
  int productPage() { return Panel_ControlValue(kQueryProductTabName); }
};

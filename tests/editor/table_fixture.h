// A layout page in small: a window with the three panels and their grids, named as
// the main window names them, bound to the table editor, and a settings table.
#pragma once
#include <gtest/gtest.h>

#include <QFrame>
#include <QMenu>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "document/settings_table.h"
#include "editor/table_editor.h"
#include "port/ui/ui.h"
#include "support/support.h"

struct TablePageTest : ::testing::Test {
  TempRunFolder run;
  ScriptedUiScope scope;
  UiScripted& ui = scope.ui;
  std::unique_ptr<QWidget> window;
  std::unique_ptr<QMenu> menu;
  QFrame* panels[kTablePairCount] = {};
  GridView* grids[kTablePairCount] = {};
  int placed = 0;  // calls of the layout of the page

  // Every grid: 3 rows of 20 and 4 columns of 50 pixels; its panel at (10, 20),
  // 202 x 62; cursor on (1, 2), selection (1, 1) to (2, 2).
  void SetUp() override {
    Ui_EnsureApplication();
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * 234));
    window = std::make_unique<QWidget>();
    menu = std::make_unique<QMenu>();
    for (int i = 0; i < kTablePairCount; ++i) {
      panels[i] = new QFrame(window.get());
      panels[i]->setObjectName(kTablePairs[i].panelName);
      panels[i]->setFrameShape(QFrame::Box);
      panels[i]->setGeometry(10, 20, 202, 62);
      grids[i] = new GridView(panels[i]);
      grids[i]->setObjectName(kTablePairs[i].gridName);
      grids[i]->setGeometry(0, 0, 200, 60);
      Grid& g = grids[i]->grid;
      Grid_SetRowCount(g, 3);
      Grid_SetColumnCount(g, 4);
      Grid_SetAllRowHeights(g, 20);
      Grid_SetAllColumnWidths(g, 50);
      Grid_SetCurrentCell(g, 1, 2);
      Grid_SetSelection(g, {1, 1, 2, 2});
    }
    Table_BindPage(window.get(), menu.get(), [this] { ++placed; });
  }

  void TearDown() override {
    Table_UnbindPage();
    window.reset();
    Settings_Clear();
  }

  void activate(int pair) {
    TableActiveGrid = grids[pair];
    TableActivePanel = panels[pair];
    TableGeometryRow = kTablePairs[pair].geometryRow;
  }

  // The geometry cells (r .. r + 3, 47) of a pair.
  std::vector<std::string> geometryCells(int pair) const {
    std::vector<std::string> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(Settings_Read(kTablePairs[pair].geometryRow + i, kTableGeometryColumn));
    return cells;
  }
};

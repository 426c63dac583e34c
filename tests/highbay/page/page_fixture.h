// The real tool panel with its pages 货架 and 立库设计 built as the module builds them,
// the panel's control seam behind DocToolPanelWindow, an empty settings table with
// the top-plate catalogue cell, and the dialogs scripted.
#pragma once
#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>

#include <string>

#include "document/main_window.h"
#include "document/settings_table.h"
#include "highbay/highbay.h"
#include "highbay/page/asrs_page.h"
#include "port/grid/grid.h"
#include "racks/racks_fixture.h"

struct AsrsPageFixture : RacksFixture {
  void SetUp() override {
    RacksFixture::SetUp();
    Settings_Write(15, 211, "300/20/");  // 立柱顶板: height 20
    DocToolPanelWindow.gridView = Panel_GridView;
    // The panel again, with the page 立库设计 and the tier buttons as the module wires them.
    Panel_Unload();
    PanelHooks.buildPage[PanelPageHighBay] = AsrsPage_Build;
    RackPageHooks.addTier = Asrs_AddTier;
    Panel_Load();
    PanelControls.window->show();
    Panel_SetPage(PanelPageHighBay);
    EditorCurrentTool = "选择";
    AsrsEndBracingLeft = AsrsEndBracingRight = {};
  }
  void TearDown() override {
    RackPageHooks = {};
    AsrsEndBracingLeft = AsrsEndBracingRight = {};
    RacksFixture::TearDown();
  }
  GridView* grid(const char* name) {
    GridView* view = Panel_GridView(name);
    EXPECT_NE(view, nullptr) << name;
    return view;
  }
  // Cell (1, 2) filled, as a calculation fills it.
  void fill(const char* name) {
    if (GridView* view = grid(name)) {
      if (Grid_RowCount(view->grid) < 2) Grid_SetRowCount(view->grid, 2);
      if (Grid_ColumnCount(view->grid) < 3) Grid_SetColumnCount(view->grid, 3);
      Grid_SetText(view->grid, 1, 2, "1");
    }
  }
  void setTier(int row, std::initializer_list<std::pair<int, const char*>> cells) {
    for (const auto& [column, text] : cells) Grid_SetText(grid(kAsrsTierGridName)->grid, row, column, text);
  }
  QTabWidget* designTabs() { return find<QTabWidget>("高级选择夹_立库设计"); }
  void expectMessages(std::initializer_list<const char*> texts) {
    std::vector<std::string> want(texts.begin(), texts.end());
    EXPECT_EQ(scripted.ui.messages(), want);
  }
  void answerOk(int n = 1) {
    for (int i = 0; i < n; ++i) scripted.ui.answerMessage(UiAnswer::Ok);
  }
};

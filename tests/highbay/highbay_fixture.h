// A settings table with a small high-bay catalogue, over a fresh object database.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/cost.h"
#include "common/text.h"
#include "document/document.h"
#include "highbay/design_page_stand_in.h"
#include "highbay/highbay.h"
#include "port/grid/grid.h"
#include "port/ui/ui.h"
#include "racks/rack_loading.h"
#include "support/object_table_fixture.h"

// Every item holds the test entry; the page's inputs are cleared.
inline void Highbay_SetUpCatalogue() {
  Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
  for (int item = 0; item < kAsrsItemCount; ++item) Highbay_WriteEntry(item, Highbay_TestEntry(item));
  AsrsModel = {};
}

// Every column of the row with that ID, read from the file.
using HighbayColumns = std::map<std::string, std::string>;
inline HighbayColumns Highbay_ReadRow(std::int64_t id) {
  EXPECT_TRUE(ObjectTable_Open());
  EXPECT_TRUE(ObjectTable_FindId(id));
  HighbayColumns row;
  for (const std::string& column : Db_ColumnNames(记录集)) row[column] = ObjectTable_TestColumnText(column);
  return row;
}

// The row a fresh AddRow gives, to see what a writer leaves alone.
inline HighbayColumns Highbay_DefaultRow() {
  EXPECT_TRUE(ObjectTable_AddRow());
  HighbayColumns row = Highbay_ReadRow(ObjectTable_CurrentId());
  EXPECT_TRUE(ObjectTable_Delete());
  return row;
}
// Every column of the current row but its ID holds the written value, or else the
// new row's default.
inline void Highbay_ExpectCurrentRow(const HighbayColumns& defaults, const HighbayColumns& written) {
  const HighbayColumns row = Highbay_ReadRow(ObjectTable_CurrentId());
  for (const auto& [column, value] : row) {
    if (column == "ID") continue;
    const auto w = written.find(column);
    EXPECT_EQ(value, w == written.end() ? defaults.at(column) : w->second) << column;
  }
}

// The tier grid 高级表格_立库货架 on the tool panel, as Asrs_ReadModelParams reads it.
struct HighbayTierGridPanel {
  std::unique_ptr<GridView> view;
  HighbayTierGridPanel() {
    Ui_EnsureApplication();
    view = std::make_unique<GridView>();
    Grid_SetRowCount(view->grid, kAsrsTierRows);
    Grid_SetColumnCount(view->grid, kAsrsTierColumns);
    DocToolPanelWindow.gridView = [this](std::string_view name) {
      return name == kAsrsTierGridName ? view.get() : nullptr;
    };
  }
  void set(int row, int column, const std::string& text) { Grid_SetText(view->grid, row, column, text); }
};

struct HighbayFixture : ObjectStoreFixture {
  void SetUp() override {
    ObjectStoreFixture::SetUp();
    Highbay_SetUpCatalogue();
  }
  void TearDown() override {
    AsrsModel = {};
    Settings_Clear();
    ObjectStoreFixture::TearDown();
  }
};

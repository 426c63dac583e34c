// The catalogue of the page 材料 saved with the layout document and with the default
// template: the editor's main window (not shown) over the built template, the page's
// list and grids behind a faked tool panel.
#include <map>
#include <memory>

#include "document/layout_fixture.h"
#include "highbay/highbay.h"

namespace {

// Checks that a stored catalogue item survives in the saved layout and in the default template.
// The fixture fakes the tool panel with three filled grids and a list fixed on one item, so a save
// call collects its data from there, writes it to the settings table and then to disk. Each test
// notes the item's settings row after saving, reads the file back into the table and compares the
// two.
struct CatalogueSave : LayoutFixture {
  std::map<std::string, std::unique_ptr<GridView>, std::less<>> grids;
  int item = 14;

  void SetUp() override {
    LayoutFixture::SetUp();
    Ui_EnsureApplication();
    for (const char* name : {kAsrsGeometryGridName, kAsrsPricingGridName, kAsrsSupplementGridName}) {
      auto view = std::make_unique<GridView>();
      // The row count comes from the page's own control description, so the grids have the size
      // that storing expects.
      Grid_SetRowCount(view->grid, AsrsPage_FindControl(name)->rows);
      Grid_SetColumnCount(view->grid, 2);
      for (int row = 0; row < Grid_RowCount(view->grid); ++row) {
        Grid_SetText(view->grid, row, 0, "标签" + std::to_string(row));
        Grid_SetText(view->grid, row, 1, std::to_string(row) + ".5");
      }
      grids[name] = std::move(view);
    }
    // The callbacks read the item when they are called, so it can be changed after SetUp, but it
    // must remain a valid index into the item names.
    DocToolPanelWindow.controlValue = [this](std::string_view c) { return c == kAsrsCatalogueList ? item : 0; };
    DocToolPanelWindow.controlText = [this](std::string_view c) {
      return c == kAsrsCatalogueList ? std::string(kAsrsItemNames[item]) : std::string();
    };
    DocToolPanelWindow.gridView = [this](std::string_view name) -> GridView* {
      auto it = grids.find(name);
      return it == grids.end() ? nullptr : it->second.get();
    };
  }
  std::vector<std::string> entry() {
    std::vector<std::string> cells;
    for (int c = kAsrsNameColumn; c <= kAsrsSupplementColumn; ++c) cells.push_back(Settings_Read(item + 1, c));
    return cells;
  }
};

TEST_F(CatalogueSave, TheStoredItemComesBackFromTheSavedLayout) {
  Grid_SetText(grids[kAsrsGeometryGridName]->grid, 0, 0, "中文 text");  // a label: free text
  ui().answerFile(run.file("立库.vrl"));
  AsrsCatalogue_Save();
  EXPECT_EQ(ui().balloons().back(), "保存成功");
  const std::vector<std::string> stored = entry();
  EXPECT_EQ(stored[0], "立柱顶板");
  EXPECT_EQ(stored[1], "中文 text/标签1/标签2/标签3/标签4/标签5/标签6/标签7/标签8/标签9/标签10/标签11/");
  EXPECT_EQ(stored[2], "0.5/1.5/2.5/3.5/4.5/5.5/6.5/7.5/8.5/9.5/10.5/11.5/");

  // The live cells are blanked first; otherwise the comparison would pass even if the file held
  // nothing of the item.
  for (int c = kAsrsNameColumn; c <= kAsrsSupplementColumn; ++c) Settings_Write(item + 1, c, "");
  ASSERT_EQ(Doc_ReadLayout(run.file("立库.vrl")), "");
  EXPECT_EQ(entry(), stored);
}

TEST_F(CatalogueSave, TheTemplateIsWrittenOnlyFromTheFrontView) {
  const std::string templateBytes = Test_ReadFile(Doc_TemplatePath());
  int mode = 0;
  // The callback refers to the local variable, so setting it to 1 below switches to the front view
  // without installing a new callback.
  DocHooks.viewMode = [&] { return mode; };
  ui().answerMessage(UiAnswer::Ok);
  AsrsCatalogue_SaveAsTemplate();
  EXPECT_EQ(ui().messages().back(), "请切换到前视图，再存为样板。");
  EXPECT_EQ(Test_ReadFile(Doc_TemplatePath()), templateBytes);

  mode = 1;
  AsrsCatalogue_SaveAsTemplate();
  const std::vector<std::string> stored = entry();
  LayoutContent saved;
  ASSERT_EQ(Doc_ReadLayoutFile(Doc_TemplatePath(), saved), "");
  // The row was noted before this call, which replaces the live settings with those read from the
  // template file.
  Settings_ReplaceFromStoredForm(saved.settings);
  EXPECT_EQ(entry(), stored);
  EXPECT_EQ(stored[6], "0.5/1.5/2.5/3.5/4.5/5.5/");
}

}  // namespace

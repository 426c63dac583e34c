// The page 材料: loading a catalogue item into its three grids, storing it back into
// the settings table, the component colour and the material-type drop-down.
#include "highbay/design_page_fixture.h"

namespace {

// Runs the catalogue page's handlers against faked page controls: a list that picks the item and
// three grids with labels in column 0 and values in column 1. Storing joins each grid column into
// one slash-separated settings cell, and loading splits such cells back into the grids. Item n
// lives in settings row n + 1, columns 209 to 215. The storing tests therefore choose an item and
// fill the grids first, then compare the settings cells and the messages, since a refused store
// must leave the row as it was.
struct CataloguePage : DesignPageFixture {
  Grid& geometry() { return grid(kAsrsGeometryGridName); }
  Grid& pricing() { return grid(kAsrsPricingGridName); }
  Grid& supplement() { return grid(kAsrsSupplementGridName); }
  void choose(int item) {
    values[kAsrsCatalogueList] = item;
    // A selection of -1 means no item and must not be used as an index into the name table.
    texts[kAsrsCatalogueList] = item >= 0 ? kAsrsItemNames[item] : "";
  }
  // Labels "g0" ... and values "10", "11", ... in every grid.
  void fillGrids() {
    // The values are the same in all three grids, so only the label prefix tells them apart.
    // Pricing row 8 gets 18, which keeps the plain fill below the limit of 100 that applies to
    // that row.
    const std::pair<Grid*, const char*> grids[] = {{&geometry(), "g"}, {&pricing(), "p"}, {&supplement(), "s"}};
    for (auto [g, prefix] : grids)
      for (int row = 0; row < Grid_RowCount(*g); ++row) {
        Grid_SetText(*g, row, 0, prefix + std::to_string(row));
        Grid_SetText(*g, row, 1, std::to_string(10 + row));
      }
  }
  std::vector<std::string> entry(int row) {
    std::vector<std::string> cells;
    // Column 209 holds the item name; after it, label and value columns alternate for geometry,
    // pricing and supplement.
    for (int c = 209; c <= 215; ++c) cells.push_back(Settings_Read(row, c));
    return cells;
  }
};

TEST_F(CataloguePage, StoringItem14WritesRow15) {
  choose(14);
  fillGrids();
  ASSERT_TRUE(AsrsCatalogue_StoreItem());
  EXPECT_TRUE(scripted.ui.messages().empty());
  const std::vector<std::string> expected = {
      "立柱顶板",
      "g0/g1/g2/g3/g4/g5/g6/g7/g8/g9/g10/g11/",
      "10/11/12/13/14/15/16/17/18/19/20/21/",
      "p0/p1/p2/p3/p4/p5/p6/p7/p8/p9/p10/p11/",
      "10/11/12/13/14/15/16/17/18/19/20/21/",
      "s0/s1/s2/s3/s4/s5/",
      "10/11/12/13/14/15/",
  };
  EXPECT_EQ(entry(15), expected);
  // The last field is closed by a slash as well, so 12 rows give 12 slashes rather than 11.
  EXPECT_EQ(std::count(expected[2].begin(), expected[2].end(), '/'), 12);
  // Rows 14 and 16 belong to items 13 and 15 and must stay empty; a row number off by one would
  // show here.
  EXPECT_EQ(Settings_Read(14, 211), "");
  EXPECT_EQ(Settings_Read(16, 211), "");
  EXPECT_EQ(AsrsCatalogue_ReadEntry(14).geometry.size(), 12u);
}

TEST_F(CataloguePage, LoadingAnItemFillsTheGridsAndShowsItsNumber) {
  choose(0);
  fillGrids();
  ASSERT_TRUE(AsrsCatalogue_StoreItem());
  // With the grids emptied, the texts checked after the load can only have come from the settings
  // table.
  for (Grid* g : {&geometry(), &pricing(), &supplement()}) Grid_ClearCells(*g);
  okAll(1);
  AsrsCatalogue_LoadItem();
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"2"});
  EXPECT_EQ(Grid_Text(geometry(), 11, 0), "g11");
  EXPECT_EQ(Grid_Text(pricing(), 9, 1), "19");
  EXPECT_EQ(Grid_Text(supplement(), 5, 0), "s5");

  // An entry whose geometry labels do not have 12 fields loads nothing and says nothing.
  const Grid before = geometry();
  // Row 6 belongs to item 5. The lists have 0, 3 and 13 fields, and the nines would appear in the
  // geometry grid if one of them were loaded.
  for (const char* labels : {"", "a/b/c/", "1/2/3/4/5/6/7/8/9/10/11/12/13/"}) {
    Settings_Write(6, 210, labels);
    Settings_Write(6, 211, "9/9/9/9/9/9/9/9/9/9/9/9/");
    choose(5);
    AsrsCatalogue_LoadItem();
    EXPECT_EQ(geometry(), before) << labels;
  }
  EXPECT_EQ(scripted.ui.messages().size(), 1u);
}

TEST_F(CataloguePage, RefusedStoresWriteNothing) {
  struct Case {
    Grid& (CataloguePage::*grid)();
    int row, column;
    const char *text, *message;
  };
  const Case cases[] = {
      {&CataloguePage::geometry, 3, 1, "1/2", "“g3”中不能含有字符“/”，请修改后再保存。"},
      {&CataloguePage::geometry, 4, 0, "高/宽", "“高/宽”中不能含有字符“/”，请修改后再保存。"},
      {&CataloguePage::pricing, 2, 1, "A&B", "“p2”中不能含有字符“&”，请修改后再保存。"},
      {&CataloguePage::supplement, 5, 1, "§", "“s5”中不能含有字符“§”，请修改后再保存。"},
      {&CataloguePage::pricing, 8, 1, "100", "“p8”必须小于100，请修改后再保存。"},
      {&CataloguePage::pricing, 8, 1, "150", "“p8”必须小于100，请修改后再保存。"},
      // Number cells take numbers only; the label column is free text.
      {&CataloguePage::pricing, 0, 1, "五千", "“p0”不是有效的数字，请修改后再保存。"},
      {&CataloguePage::geometry, 5, 1, "12,5", "“g5”不是有效的数字，请修改后再保存。"},
      {&CataloguePage::pricing, 9, 1, "红色", "“p9”不是有效的数字，请修改后再保存。"},
      {&CataloguePage::supplement, 2, 1, "20mm", "“s2”不是有效的数字，请修改后再保存。"},
      {&CataloguePage::geometry, 7, 1, "1e3", "“g7”不是有效的数字，请修改后再保存。"},
  };
  choose(14);
  fillGrids();
  ASSERT_TRUE(AsrsCatalogue_StoreItem());
  const std::vector<std::string> stored = entry(15);
  // Each case spoils one cell, and the old text is put back afterwards so that the next case is
  // refused for its own reason only.
  for (const Case& c : cases) {
    Grid& g = (this->*c.grid)();
    const std::string old = Grid_Text(g, c.row, c.column);
    Grid_SetText(g, c.row, c.column, c.text);
    Grid_SetText(geometry(), 0, 1, "777");  // would be stored with the rest
    okAll(1);
    EXPECT_FALSE(AsrsCatalogue_StoreItem()) << c.text;
    EXPECT_EQ(scripted.ui.messages().back(), c.message);
    EXPECT_EQ(entry(15), stored) << c.text;
    Grid_SetText(g, c.row, c.column, old);
  }
  // The text cells stay free: the tax mode, the drawing number, a material type, a label.
  Grid_SetText(pricing(), 10, 1, "不含税");
  Grid_SetText(pricing(), 11, 1, "LK-七");
  Grid_SetText(supplement(), 0, 0, kAsrsMaterialTypeLabel);
  Grid_SetText(supplement(), 0, 1, "圆形");
  Grid_SetText(geometry(), 2, 0, "尺寸三");
  Grid_SetText(geometry(), 3, 1, "");
  EXPECT_TRUE(AsrsCatalogue_StoreItem());
  const std::vector<std::string> pricingValues = Text_Split(Settings_Read(15, 213), "/");
  // Fields 10 and 11 must be the last ones, so the closing slash may not yield an extra empty
  // field.
  EXPECT_EQ(std::vector<std::string>(pricingValues.begin() + 10, pricingValues.end()),
            (std::vector<std::string>{"不含税", "LK-七"}));
  EXPECT_EQ(Text_Split(Settings_Read(15, 215), "/")[0], "圆形");
  // A margin below 100 is stored.
  Grid_SetText(pricing(), 8, 1, "99.5");
  EXPECT_TRUE(AsrsCatalogue_StoreItem());
  EXPECT_EQ(Text_Split(Settings_Read(15, 213), "/")[8], "99.5");

  // No item selected: the message and nothing else.
  choose(-1);
  for (void (*save)() : {AsrsCatalogue_Save, AsrsCatalogue_SaveAsTemplate}) {
    okAll(1);
    save();
    EXPECT_EQ(scripted.ui.messages().back(), kAsrsNoItemMessage);
  }
  // Row 0 is where item -1 would land under the n + 1 rule.
  EXPECT_EQ(Settings_Read(0, 211), "");
}

TEST_F(CataloguePage, TheComponentColourGoesIntoPricingValue9) {
  // The cell takes the colour as a decimal number: 0x00FF80 is 255 * 256 + 128 = 65408.
  AsrsCatalogue_OnComponentColour(0x00FF80);
  EXPECT_EQ(Grid_Text(pricing(), 9, 1), "65408");
}

TEST_F(CataloguePage, TheMaterialTypeRowOffersItsFourEntries) {
  Grid_SetText(supplement(), 2, 0, kAsrsMaterialTypeLabel);
  Grid_SetCurrentCell(supplement(), 2, 1);
  AsrsCatalogue_OnSupplementCell();
  EXPECT_EQ(Grid_EffectiveCellType(supplement(), 2, 1), GridCellType::DropDown);
  // The entries are kept on column 1 as a whole, while the drop-down type reaches only the cell in
  // row 2; row 3 stays text.
  EXPECT_EQ(Grid_Column(supplement(), 1)->items, (std::vector<std::string>{"矩形", "C型", "圆形", "L型"}));
  EXPECT_EQ(Grid_EffectiveCellType(supplement(), 3, 1), GridCellType::Text);

  // Another label turns the cell back into plain text.
  Grid_SetText(supplement(), 2, 0, "壁厚");
  // The handler goes by the label beside the current cell, so it must also take back a type it set
  // earlier.
  AsrsCatalogue_OnSupplementCell();
  EXPECT_EQ(Grid_EffectiveCellType(supplement(), 2, 1), GridCellType::Text);
}

}  // namespace

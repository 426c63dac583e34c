/*
 * Checks that a grid survives being written as a JSON sheet and read back, and that a sheet which
 * cannot be accepted leaves the target grid as it was. One helper builds a grid with its
 * properties set, the other a small grid that serves as the target to be replaced or preserved.
 * Sheets pass either through files in a temporary folder or directly as text, and whole grids are
 * compared with ==.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "support/support.h"

namespace {

// A grid with every property away from its default.
Grid everyPropertyGrid() {
  Grid g;
  Grid_SetDefaultRowHeight(g, 24);
  Grid_SetDefaultColumnWidth(g, 80);
  g.defaultStyle.font.name = "黑体";
  g.defaultStyle.backColor = 0xEEEEEE;
  // The counts come before every call that names a row, column or cell: a position outside the
  // grid is refused, and the property would then stay at its default.
  Grid_SetRowCount(g, 5);
  Grid_SetColumnCount(g, 4);
  Grid_SetFixedRows(g, 1);
  Grid_SetFixedColumns(g, 1);
  Grid_SetColumnTitle(g, 1, "名称");
  Grid_SetText(g, 2, 2, "12.50");
  // The quote, backslash and line break must be escaped in JSON, and the section sign is not
  // ASCII.
  Grid_SetText(g, 3, 3, "a\"b\\c\n§&/");
  // Height 0 is a valid size, a hidden row, and must not come back as the default.
  Grid_SetRowHeight(g, 2, 0);
  Grid_SetColumnWidth(g, 3, 120);
  // This merge is the first in the saved list; the damaged-sheet cases below replace it or overlap
  // it at column 2.
  Grid_MergeCells(g, {3, 1, 4, 2});
  Grid_MergeCells(g, {0, 2, 0, 3});
  Grid_SetAlignment(g, {1, 1, 2, 2}, GridAlign::Centre);
  Grid_SetFontStyle(g, {1, 1, 1, 1}, kGridFontBold | kGridFontItalic | kGridFontUnderline | kGridFontStrikeOut);
  Grid_SetFontName(g, {2, 1, 2, 3}, "宋体");
  Grid_SetFontSize(g, {2, 1, 2, 3}, 10.5);
  Grid_SetTextColor(g, {4, 0, 4, 3}, 0x0000FF);
  Grid_SetBackColor(g, {1, 3, 4, 3}, 0x808080);
  Grid_SetColumnCellType(g, 0, GridCellType::CheckBox);
  Grid_SetChecked(g, 2, 0, true);
  Grid_SetColumnCellType(g, 2, GridCellType::DropDown);
  Grid_SetColumnDropDownItems(g, 2, {"矩形", "C型", "圆形", "L型"});
  // This cell differs from its drop-down column, so both the column's type and the cell's own one
  // must be saved.
  Grid_SetCellType(g, 1, 2, GridCellType::Text);
  Grid_SetColumnDataType(g, 3, GridDataType::Currency);
  Grid_SetColumnDataType(g, 1, GridDataType::Number);
  Grid_SetGridLines(g, kGridLinesVertical);
  Grid_SetLineWidth(g, 2);
  Grid_SetLineColor(g, 0x123456);
  Grid_SetFixedBackColor(g, 0xC0C0C0);
  Grid_SetCurrentCell(g, 2, 1);
  Grid_SetSelection(g, {1, 1, 2, 3});
  return g;
}

// Has no merges, current cell or selection. Its one text sits in the last cell, so a load that
// wrongly touched the grid would show.
Grid smallGrid() {
  Grid g;
  Grid_SetRowCount(g, 2);
  Grid_SetColumnCount(g, 2);
  Grid_SetText(g, 1, 1, "保留");
  return g;
}

}  // namespace

TEST(GridSheet, SaveThenLoadGivesAnEqualGrid) {
  TempRunFolder run;
  const Grid saved = everyPropertyGrid();
  ASSERT_TRUE(Grid_SaveSheet(saved, run.file("1.egd")));
  // The target already has content, so a load that only added to it would fail the comparison.
  Grid loaded = smallGrid();
  GridResult result = Grid_LoadSheet(loaded, run.file("1.egd"));
  ASSERT_TRUE(result) << result.error;
  EXPECT_TRUE(loaded == saved);
  EXPECT_EQ(Grid_SheetText(loaded), Grid_SheetText(saved));

  // The file is our versioned format, readable as plain JSON.
  auto j = nlohmann::json::parse(Test_ReadFile(run.file("1.egd")));
  EXPECT_EQ(j["format"], kGridSheetFormat);
  EXPECT_EQ(j["version"], kGridSheetVersion);

  // The empty grid and a grid without selection or current cell come back too.
  for (Grid g : {Grid{}, smallGrid()}) {
    // The target starts with everything set, so reading must also clear what the sheet does not
    // have, such as the selection.
    Grid back = everyPropertyGrid();
    ASSERT_TRUE(Grid_ReadSheetText(back, Grid_SheetText(g)));
    EXPECT_TRUE(back == g);
  }
}

TEST(GridSheet, DamagedOrForeignSheetsAreRefusedAndLeaveTheGridUnchanged) {
  const std::string good = Grid_SheetText(everyPropertyGrid());
  // Parses the good sheet anew for each case and changes only what the case names, so the refusal
  // comes from that one change.
  auto edited = [&](const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json j = nlohmann::json::parse(good);
    change(j);
    return j.dump();
  };
  struct Case { const char* name; std::string text; };
  // The good sheet has 5 rows, so a merge reaching row 5 or 6 fixed rows are outside it. The
  // binary text gives its length of 16 because it holds zero bytes, at the first of which a plain
  // literal would end. A reversed selection is refused here, although Grid_SetSelection accepts
  // corners in any order: a sheet must hold ranges already put in order.
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"cut before the last brace", good.substr(0, good.rfind('}'))},
      {"empty file", ""},
      {"binary file", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"JSON of another kind", R"({"type":"FeatureCollection","features":[]})"},
      {"JSON array", "[1,2,3]"},
      {"other format name", edited([](auto& j) { j["format"] = "some-sheet"; })},
      {"newer version", edited([](auto& j) { j["version"] = kGridSheetVersion + 1; })},
      {"no version", edited([](auto& j) { j.erase("version"); })},
      {"negative row count", edited([](auto& j) { j["rows"] = -1; })},
      {"rows beyond the cells", edited([](auto& j) { j["rows"] = 6; })},
      {"row heights missing one", edited([](auto& j) { j["rowHeights"].erase(0); })},
      {"negative column width", edited([](auto& j) { j["columnWidths"][0] = -4; })},
      {"text not a string", edited([](auto& j) { j["cells"][1][1]["text"] = 5; })},
      {"merge outside", edited([](auto& j) { j["merges"][0] = {3, 1, 5, 2}; })},
      {"merges overlapping", edited([](auto& j) { j["merges"].push_back({3, 2, 4, 3}); })},
      {"merge of one cell", edited([](auto& j) { j["merges"].push_back({1, 1, 1, 1}); })},
      {"current cell outside", edited([](auto& j) { j["current"] = {9, 0}; })},
      {"selection reversed", edited([](auto& j) { j["selection"] = {2, 3, 1, 1}; })},
      {"grid-line mode", edited([](auto& j) { j["gridLines"] = 7; })},
      {"colour", edited([](auto& j) { j["lineColor"] = 0x1000000; })},
      {"font size", edited([](auto& j) { j["cells"][1][1]["style"]["font"]["size"] = 0; })},
      {"cell type", edited([](auto& j) { j["columnTypes"][0]["cellType"] = 9; })},
      {"fixed rows past the end", edited([](auto& j) { j["fixedRows"] = 6; })},
      {"huge grid", edited([](auto& j) { j["rows"] = kGridMaxRows; j["columns"] = kGridMaxColumns; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid g = smallGrid();
    const Grid before = g;
    GridResult result = Grid_ReadSheetText(g, c.text);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.empty());
    // Reading must not fill the target piece by piece: a fault found late in the sheet, such as a
    // bad colour, still has to leave it untouched.
    EXPECT_TRUE(g == before);
  }
}

TEST(GridSheet, FileErrorsAreReported) {
  TempRunFolder run;
  Grid g = smallGrid();
  const Grid before = g;
  EXPECT_FALSE(Grid_LoadSheet(g, run.file("missing.egd")));
  EXPECT_TRUE(g == before);
  // Cutting the sheet at 200 bytes leaves JSON that no longer parses, so the file opens but its
  // content is refused.
  Test_WriteFile(run.file("cut.egd"), Grid_SheetText(everyPropertyGrid()).substr(0, 200));
  EXPECT_FALSE(Grid_LoadSheet(g, run.file("cut.egd")));
  EXPECT_TRUE(g == before);

  // A save that cannot write reports it (a missing folder, a folder in the file's place).
  EXPECT_FALSE(Grid_SaveSheet(g, run.file("no/such/folder/x.egd")));
  Sys_MakeFolders(run.file("taken.egd"));
  EXPECT_FALSE(Grid_SaveSheet(g, run.file("taken.egd")));
}

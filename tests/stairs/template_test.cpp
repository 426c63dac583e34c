// The stairs cells of the shipped template are those of a calculation on the form
// defaults, and the board's stairs tool makes a stairs row of them.
#include <sstream>

#include "document/layout_fixture.h"
#include "editor/board_tools_fixture.h"
#include "stairs_fixture.h"
#include "support/support.h"

namespace {

// One row of the template's cell table. Row and column count as Settings_Read and Settings_Write
// do, so a cell can be written back or compared without conversion.
struct TemplateCell {
  int row, column;
  std::string text;
};

// The stairs cells of resources/template/settings_cells.tsv: (1..6, 61), (10, 51), (11, 51).
std::vector<TemplateCell> templateStairsCells() {
  // Each line is row, column and text parted by tabs; empty lines and those starting with # are
  // skipped. The filter lets through the same eight cells that Stairs_TestCells reads.
  std::istringstream in(Test_ReadFile(VORLAN_SOURCE_DIR "/resources/template/settings_cells.tsv"));
  std::vector<TemplateCell> cells;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto parts = Text_Split(line, "\t");
    const int row = static_cast<int>(Text_ToInt(Text_Field(parts, 0)));
    const int column = static_cast<int>(Text_ToInt(Text_Field(parts, 1)));
    const bool input = column == 61 && row >= 1 && row <= 6;
    const bool record = column == 51 && (row == 10 || row == 11);
    if (input || record) cells.push_back({row, column, Text_Field(parts, 2)});
  }
  return cells;
}

using StairsTemplate = StairsFixture;

TEST_F(StairsTemplate, TheShippedCellsAreARunOnTheFormDefaults) {
  Stairs_Recalculate();
  std::vector<std::string> shipped(8);
  const auto cells = templateStairsCells();
  ASSERT_EQ(cells.size(), 8u);
  // Puts the cells in the order of stairsCells() whatever their order in the file: rows 1..6 of
  // column 61 go to 0..5, rows 10 and 11 of column 51 to 10 − 4 = 6 and 11 − 4 = 7. A repeated
  // cell would leave another slot empty and fail the comparison.
  for (const TemplateCell& c : cells) shipped[c.column == 61 ? c.row - 1 : c.row - 4] = c.text;
  EXPECT_EQ(shipped, stairsCells());
  EXPECT_EQ(Text_Split(shipped[6], "/").size(), 33u);
  EXPECT_EQ(Text_Split(shipped[7], "v").size(), 9u);
}

// The built template document as the main window reads it.
struct StairsBuiltTemplate : LayoutFixture, StairsTestWindow {
  void TearDown() override {
    // The window hooks capture this fixture, so they are removed before it is destroyed.
    uninstall();
    LayoutFixture::TearDown();
  }
};

TEST_F(StairsBuiltTemplate, TheTemplateDocumentHoldsTheCellsOfARun) {
  // Taken before the run, which overwrites these same cells; read afterwards, they would be
  // compared with themselves.
  const auto shipped = Stairs_TestCells();
  EXPECT_EQ(shipped.at(0), "2500");
  install();
  Stairs_Recalculate();
  EXPECT_EQ(Stairs_TestCells(), shipped);
}

struct StairsToolOnTemplate : BoardToolsFixture {};

TEST_F(StairsToolOnTemplate, ADraggedStairsTakesTheTemplateCells) {
  const auto cells = templateStairsCells();
  for (const TemplateCell& c : cells) Settings_Write(c.row, c.column, c.text);
  EditorCurrentTool = "楼梯";
  // The drag spans 3000 × 1500, yet the row must get 2500 × 1000 × 2200: the size comes from the
  // cells, not from the mouse.
  drag(1000, 1000, 4000, 2500);
  ASSERT_EQ(rowCount(), 1u);
  lastRow();
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "楼梯");
  EXPECT_NEAR(ObjectTable_GetDouble("物体宽度"), 2500, 1e-9);
  EXPECT_NEAR(ObjectTable_GetDouble("物体长度"), 1000, 1e-9);
  EXPECT_NEAR(ObjectTable_GetDouble("物体高度"), 2200, 1e-9);
  const std::string list = ObjectTable_GetText("三维文件名");
  EXPECT_EQ(list, Settings_Read(10, 51));
  EXPECT_EQ(Text_Split(list, "/").size(), 33u);
  EXPECT_EQ(ObjectTable_GetText("绘图名称二维"), Settings_Read(11, 51));
}

// The tool as the built module fills it: a stairs record no stairs is built of is
// refused with the stairs window's caption and the box, and no row is written.
struct StairsToolRefusal {
  const char* name;
  int row, column;
  int position;  // the field of (10, 51) replaced, -1 the whole cell
  // Null leaves the shipped cells alone, while "" really writes an empty text.
  const char* text;
  const char* message;  // "" when the row is written
};
// Positions count from 0, unlike field(n) of the fixtures: 11 is the tread count, field(12) there,
// and 16 the post count, field(17).
const StairsToolRefusal kRefusals[] = {
    {"as shipped", 1, 61, -1, nullptr, ""},
    {"length cell negative", 1, 61, -1, "-2500", "楼梯设计：无法计算：楼梯长度"},
    {"width cell zero", 2, 61, -1, "0", "楼梯设计：无法计算：楼梯宽度"},
    {"height cell empty", 3, 61, -1, "", "楼梯设计：无法计算：楼梯高度"},
    {"height cell nan", 3, 61, -1, "nan", "楼梯设计：无法计算：楼梯高度"},
    {"record empty", 10, 51, -1, "", "楼梯设计：无法计算：楼梯长度"},
    {"record rise negative", 10, 51, 2, "-2200", "楼梯设计：无法计算：楼梯高度"},
    {"record width inf", 10, 51, 1, "inf", "楼梯设计：无法计算：楼梯宽度"},
    {"record run a word", 10, 51, 0, "abc", "楼梯设计：无法计算：楼梯长度"},
    {"treads a word", 10, 51, 11, "many", "楼梯设计：无法计算：楼梯高度"},
    {"treads past the bound", 10, 51, 11, "999999999", "楼梯设计：楼梯高度：数值使本次生成的数量过大，请检查输入（长度单位为毫米）！"},
    {"posts past the bound", 10, 51, 16, "5000000", "楼梯设计：护柱间距：数值使本次生成的数量过大，请检查输入（长度单位为毫米）！"},
    {"no treads", 10, 51, 11, "0", ""},
};

TEST_F(StairsToolOnTemplate, ARecordNoStairsIsBuiltOfIsRefusedAndNothingWritten) {
  CreationStairsCheck = Stairs_CheckBoardRecord;
  EditorCurrentTool = "楼梯";
  for (const StairsToolRefusal& c : kRefusals) {
    SCOPED_TRACE(c.name);
    // All eight cells are restored for each case, so the previous case's replacement does not
    // carry over.
    for (const TemplateCell& t : templateStairsCells()) Settings_Write(t.row, t.column, t.text);
    if (c.text) {
      std::string text = c.text;
      if (c.position >= 0) {
        // Only one field changes and the record keeps its 33, so a refusal is due to that field's
        // value and not to the record's length.
        auto fields = Text_Split(Settings_Read(c.row, c.column), "/");
        ASSERT_EQ(fields.size(), 33u);
        fields[c.position] = c.text;
        text = Text_Join(fields, "/");
      }
      Settings_Write(c.row, c.column, text);
    }
    ScriptedUiScope scripted;
    const bool refused = *c.message != '\0';
    if (refused) scripted.ui.answerMessage(UiAnswer::Ok);
    // Rows of accepted cases stay on the board for the following ones, so the growth is checked
    // and not the total.
    const std::size_t before = rowCount();
    drag(1000, 1000, 4000, 2500);
    EXPECT_EQ(BoardButtonDown, 0);  // the drag is over either way
    EXPECT_EQ(rowCount(), before + (refused ? 0 : 1));
    if (refused)
      EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{c.message});
    else
      EXPECT_TRUE(scripted.ui.messages().empty());
  }
  CreationStairsCheck = nullptr;
}

}  // namespace

// The board's slab tool on the floor plate cells of the shipped template: a dragged
// 楼板 takes the template's plate, size, cost and elevation.
#include <sstream>

#include "editor/board_tools_fixture.h"

namespace {

// The floor plate cells of resources/template/settings_cells.tsv: (6, 7, 8, 18, 19, 20; 51).
void writeTemplateFloorPlate() {
  std::istringstream in(Test_ReadFile(VORLAN_SOURCE_DIR "/resources/template/settings_cells.tsv"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto parts = Text_Split(line, "\t");
    const int row = static_cast<int>(Text_ToInt(Text_Field(parts, 0)));
    const int column = static_cast<int>(Text_ToInt(Text_Field(parts, 1)));
    if (column == 51 && (row == 6 || row == 7 || row == 8 || (row >= 18 && row <= 20)))
      Settings_Write(row, column, Text_Field(parts, 2));
  }
}

using SlabToolOnTemplate = BoardToolsFixture;

TEST_F(SlabToolOnTemplate, ADraggedSlabTakesTheTemplatePlate) {
  writeTemplateFloorPlate();
  ASSERT_EQ(Text_Split(Settings_Read(7, 51), "/").size(), 22u);
  EditorCurrentTool = "楼板";
  drag(1000, 1000, 4000, 2500);
  ASSERT_EQ(rowCount(), 1u);
  lastRow();
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "楼板");
  EXPECT_EQ(ObjectTable_GetFloat("物体长度"), 6000.f);
  EXPECT_EQ(ObjectTable_GetFloat("物体宽度"), 3000.f);
  EXPECT_EQ(ObjectTable_GetDouble("物体坐标Z"), 3000);
  EXPECT_EQ(ObjectTable_GetFloat("公用"), 1.f);
  EXPECT_EQ(ObjectTable_GetText("三维文件名"), Settings_Read(7, 51));
  EXPECT_EQ(ObjectTable_GetText("绘图名称二维"), Settings_Read(6, 51));
}

}  // namespace

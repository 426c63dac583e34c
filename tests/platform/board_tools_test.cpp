// The board tools 移门 and 层板 on a real GL board over a real object store: armed as
// the tool panel's 按钮_插入 arms them, a release writes one row at the insertion point in its own undo step.
#include "document/settings_table.h"
#include "editor/board_tools_fixture.h"
#include "document/window_ini.h"
#include "platform/generator.h"
#include "platform/platform.h"
#include "platform/row_writers.h"

namespace {

struct PlatformBoardTools : BoardToolsFixture {
  void SetUp() override {
    BoardToolsFixture::SetUp();
    // As the module fills them.
    EditorGenerators.Platform_AddSlidingDoor = Platform_PlaceSlidingDoor;
    EditorGenerators.Platform_AddShelfPanel = Platform_PlaceShelfPanel;
  }
  void TearDown() override {
    EditorGenerators = {};
    BoardToolsFixture::TearDown();
  }
};

const char* const kDoorModel = "900/2100/1800/2000/500/1/0/0/0/0/255/0/0/5000/30/2/0.5/1/0.4/0.3/13/10/含税/2";

TEST_F(PlatformBoardTools, ADragWritesOneDoorAtTheInsertionPointAndUndoRemovesIt) {
  Settings_Write(11, 52, kDoorModel);
  Settings_Write(11, 54, "移门参数");
  ASSERT_TRUE(Editor_ArmTool("按钮_插入", "移门"));
  EXPECT_EQ(EditorCurrentTool, "移门");
  ASSERT_EQ(rowCount(), 0u);
  drag(-1000, -1000, 2000, 1500);
  ASSERT_EQ(rowCount(), 1u);
  lastRow();
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "移门");
  // The insertion point: the middle of the drag.
  EXPECT_NEAR(ObjectTable_GetDouble("物体坐标X"), 500, 1e-3);
  EXPECT_NEAR(ObjectTable_GetDouble("物体坐标Y"), 250, 1e-3);
  EXPECT_EQ(ObjectTable_GetText("三维文件名"), "移门参数");
  EXPECT_TRUE(ObjectTable_InTransaction());
  ObjectTable_RollbackTransaction();  // Ctrl+Z
  EXPECT_EQ(rowCount(), 0u);
  EXPECT_EQ(EditorCurrentTool, "移门");
}

TEST_F(PlatformBoardTools, TheZeroingSwitchesMoveTheDoorToTheAxis) {
  Settings_Write(11, 52, kDoorModel);
  ASSERT_TRUE(WindowIni_WriteZero(WindowIniItem::ZeroX, true));
  Editor_ArmTool("按钮_插入", "移门");
  drag(0, 0, 2000, 1500);
  lastRow();
  EXPECT_EQ(ObjectTable_GetDouble("物体坐标X"), 0);
  EXPECT_NEAR(ObjectTable_GetDouble("物体坐标Y"), 750, 1e-3);
}

TEST_F(PlatformBoardTools, AnEmptyModelShowsTheMessageAndWritesNoRow) {
  const struct {
    const char* tool;
    const char* message;
  } cases[] = {{"移门", "移门没有数据，请重新输入并保存。"}, {"层板", "层板没有数据，请重新输入并保存。"}};
  for (const auto& c : cases) {
    ui.ui.answerMessage(UiAnswer::Ok);
    Editor_ArmTool("按钮_插入", c.tool);
    drag(0, 0, 1000, 1000);
    EXPECT_EQ(rowCount(), 0u) << c.tool;
    ASSERT_FALSE(ui.ui.messages().empty());
    EXPECT_EQ(ui.ui.messages().back(), c.message);
  }
}

TEST_F(PlatformBoardTools, AShelfPanelAtItsModelsElevation) {
  Settings_Write(12, 52, "400/30/1200/1200/500/1/1750/0/0/0/255/0/0/5000/30/2/0.5/1/0.4/0.3/13/10/不含税/2");
  Editor_ArmTool("按钮_插入", "层板");
  drag(0, 0, 500, 500);
  ASSERT_EQ(rowCount(), 1u);
  lastRow();
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "层板");
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 1750);
}

}  // namespace

namespace {

// 钢结构平台, armed by the design window's 插入平台: a release lays the platform out at
// the insertion point in one undo step.
TEST_F(PlatformBoardTools, InsertPlatformWritesTheGridInOneUndoStep) {
  EditorGenerators.Platform_GenerateBoardModel = Platform_GenerateBoardModel;
  Platform_ResetDesign();
  Platform_SetText("编辑框_主梁跨数", "1");
  Platform_SetText("编辑框_次梁跨数", "1");
  for (const auto& [box, text] : {std::pair{"编辑框_立柱间距横", "3000"}, {"编辑框_立柱间距竖", "2000"},
                                  {"编辑框_立柱截面宽", "100"}, {"编辑框_立柱截面高", "100"},
                                  {"编辑框_立柱长", "3000"}, {"编辑框_主梁截面宽", "80"},
                                  {"编辑框_主梁长", "2900"}, {"编辑框_边梁长度", "2900"}})
    Platform_SetText(box, text);
  Platform_SetIndex("组合框_主梁截面", 0);
  for (const char* part : {"选择框_立柱", "选择框_主梁"}) Platform_SetChecked(part, true);
  ASSERT_TRUE(Editor_ArmTool("按钮_插入平台", "钢结构平台"));
  drag(-1000, -1000, 2000, 1500);
  ASSERT_EQ(rowCount(), 3u + 4 + 2);  // the templates, four columns, a main beam on each row
  ObjectTable_Open();
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "封口");
  EXPECT_TRUE(ObjectTable_InTransaction());
  ObjectTable_RollbackTransaction();  // Ctrl+Z
  EXPECT_EQ(rowCount(), 0u);
}

}  // namespace

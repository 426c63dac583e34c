// The tier tools 画立库主架 and 画立库副架 through the editor's release on a real GL
// board over a real object store: armed as the design page's buttons arm them, one
// press and release writes the frames of every filled tier at the insertion point in
// one undo step.
#include <memory>

#include "document/window_ini.h"
#include "editor/board_tools_fixture.h"
#include "highbay/highbay_fixture.h"

namespace {

struct HighbayBoardTools : BoardToolsFixture {
  std::unique_ptr<HighbayTierGridPanel> panel;
  void SetUp() override {
    BoardToolsFixture::SetUp();
    // As the module fills them.
    EditorGenerators.Asrs_PlaceMainFrameTiers = Asrs_PlaceMainFrameTiers;
    EditorGenerators.Asrs_PlaceSubFrameTiers = Asrs_PlaceSubFrameTiers;
    panel = std::make_unique<HighbayTierGridPanel>();
  }
  void TearDown() override {
    EditorGenerators = {};
    AsrsModel = {};
    BoardToolsFixture::TearDown();
    panel.reset();
  }
  void fillTier(int n, const char* elevation) {
    for (const auto& [c, text] : {std::pair{1, "2700"}, {2, "1000"}, {3, "2000"}, {5, "90"}, {11, elevation}})
      panel->set(n, c, text);
  }
};

TEST_F(HighbayBoardTools, AReleasePlacesTheTiersAtTheZeroedPointInOneUndoStep) {
  const struct {
    const char* button;
    const char* tool;
    const char* frame;
    float length;
  } cases[] = {{"按钮_画立库主架", "画立库主架", "主架", 2880}, {"按钮_画立库副架", "画立库副架", "副架", 2790}};
  fillTier(1, "150");
  fillTier(2, "2150");
  ASSERT_TRUE(WindowIni_WriteZero(WindowIniItem::ZeroY, true));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    const std::int64_t before = addRow({"矩形", -3000, -3000, 500, 500});
    ASSERT_TRUE(Editor_ArmTool(c.button));
    EXPECT_EQ(EditorCurrentTool, c.tool);
    // A release where the press was returns to 选择; a short drag inserts at its middle.
    drag(1900, 1400, 2100, 1600);
    ASSERT_EQ(rowCount(), 3u);
    ObjectTable_Open();
    ObjectTable_Next();
    for (const char* group : {"1层", "2层"}) {
      EXPECT_EQ(ObjectTable_GetText("物体名称"), c.frame);
      EXPECT_EQ(ObjectTable_GetText("群组"), std::string("立库") + group + c.frame);
      EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), c.length);
      EXPECT_NEAR(ObjectTable_GetDouble("物体坐标X"), 2000, 1e-3);
      EXPECT_EQ(ObjectTable_GetDouble("物体坐标Y"), 0);  // 是否置0 Y
      ObjectTable_Next();
    }
    EXPECT_TRUE(ObjectTable_InTransaction());
    ObjectTable_RollbackTransaction();  // Ctrl+Z
    ASSERT_EQ(rowCount(), 1u);
    ObjectTable_Open();
    EXPECT_EQ(ObjectTable_CurrentId(), before);
    EXPECT_EQ(EditorCurrentTool, c.tool);
    ASSERT_TRUE(ObjectTable_FindId(before));
    ASSERT_TRUE(ObjectTable_Delete());
  }
}

}  // namespace

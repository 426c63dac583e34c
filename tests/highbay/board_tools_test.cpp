// The tier tools 画立库主架 and 画立库副架 through the editor's release on a real GL
// board over a real object store: armed as the design page's buttons arm them, one
// press and release writes the frames of every filled tier at the insertion point in
// one undo step.
#include <map>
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
    EditorGenerators.Asrs_GenerateModel = Asrs_GenerateModel;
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

// 画立库 through the release: the page's grids behind the panel, the model written in
// one undo step around the zeroed point, and Ctrl+Z takes all of it back.
TEST_F(HighbayBoardTools, AReleaseOfTheGeneratorWritesTheModelInOneUndoStep) {
  for (int item = 0; item < kAsrsItemCount; ++item) Highbay_WriteEntry(item, Highbay_TestEntry(item));
  std::map<std::string, std::unique_ptr<GridView>, std::less<>> grids;
  for (const char* name : {kAsrsBayGridName, kAsrsBackTieGridName, kAsrsBracingGridName})
    grids[name] = std::make_unique<GridView>();
  Grid& bays = grids[kAsrsBayGridName]->grid;
  Grid_SetRowCount(bays, 5);
  Grid_SetColumnCount(bays, 1);
  // Bay 2 of the pitch 2790 carries the back ties; it ends at the built length 5670.
  for (const auto& [r, text] : {std::pair{2, "加"}, {3, "2700"}, {4, "4275"}}) Grid_SetText(bays, r, 0, text);
  Grid& bracing = grids[kAsrsBracingGridName]->grid;
  Grid_SetRowCount(bracing, 3);
  Grid_SetColumnCount(bracing, 9);
  Grid_SetColumnCellType(bracing, 4, GridCellType::CheckBox);
  DocToolPanelWindow.gridView = [&](std::string_view name) -> GridView* {
    if (name == kAsrsTierGridName) return panel->view.get();
    auto it = grids.find(name);
    return it == grids.end() ? nullptr : it->second.get();
  };
  fillTier(1, "150");
  for (const auto& [c, text] : {std::pair{18, "6000"}, {19, "50"}, {20, "20"}, {21, "75"}}) panel->set(1, c, text);
  panelTexts = {{"编辑框_立库长度", "5700"}, {"编辑框_巷道宽度", "1500"}, {"编辑框_单元数量", "1"},
                {"编辑框_左架长", "2000"},   {"编辑框_右架长", "2000"},   {"编辑框_左结余", "200"},
                {"编辑框_右结余", "200"},    {"编辑框_左角度", "30"},     {"编辑框_右角度", "30"},
                {"编辑框_立柱顶标高", "6000"}, {"编辑框_顶部标高", "6200"}};
  ASSERT_TRUE(WindowIni_WriteZero(WindowIniItem::ZeroX, true));
  ASSERT_TRUE(Editor_ArmTool("按钮_画立库"));
  EXPECT_EQ(EditorCurrentTool, "画立库");
  drag(1900, 1400, 2100, 1600);
  ObjectTable_Open();
  ASSERT_GT(rowCount(), 2u);
  EXPECT_EQ(ObjectTable_GetText("物体名称"), "地板");
  EXPECT_EQ(ObjectTable_GetDouble("物体坐标X"), 0);  // 是否置0 X
  EXPECT_NEAR(ObjectTable_GetDouble("物体坐标Y"), 1500, 1e-3);
  // Bay 1's main frame over its two uprights among them.
  std::size_t mainFrames = 0;
  for (ObjectTable_Open(); !ObjectTable_AtEnd(); ObjectTable_Next()) mainFrames += ObjectTable_GetText("物体名称") == "主架";
  EXPECT_GT(mainFrames, 0u);
  lastRow();
  EXPECT_EQ(ObjectTable_GetText("物体名称"), kAsrsTieEndPlateName);
  EXPECT_TRUE(ObjectTable_InTransaction());
  ObjectTable_RollbackTransaction();  // Ctrl+Z
  EXPECT_EQ(rowCount(), 0u);
  EXPECT_EQ(EditorCurrentTool, "画立库");
}

}  // namespace

// 全部计算, the checks before the generator's tool and the two tier tools.
#include "highbay/design_page_fixture.h"

namespace {

// Covers the checks that guard the generator's tool and the run over all calculation steps. Arming
// goes through the page's grids in a fixed order and stops at the first empty one with a message
// that says which calculation to run; which grids are needed depends on the selected kind of
// racking. Calculating everything, by contrast, goes on after a step has reported a problem. SetUp
// puts the cursor on selection, so a refusal can be seen to leave it alone.
struct DesignPageRun : DesignPageFixture {
  void SetUp() override {
    DesignPageFixture::SetUp();
    EditorBoardCursor = CursorSelect;
  }
  // Row 1, column 2 is the cell that decides here whether a grid counts as filled: clearing it
  // alone is enough to have the tool refused.
  void fill(const char* name) { Grid_SetText(grid(name), 1, 2, "1"); }
  void fillAll() {
    for (const char* name : {"高级表格_立库货架", kAsrsBayGridName, kAsrsBackTieGridName, kAsrsBracingGridName,
                             kAsrsSideRodGridName, kAsrsCorbelGridName}) {
      // The grids are only enlarged, never cut, so that row 1 and column 2 exist before the cell
      // is written.
      Grid_SetRowCount(grid(name), std::max(2, Grid_RowCount(grid(name))));
      Grid_SetColumnCount(grid(name), std::max(3, Grid_ColumnCount(grid(name))));
      fill(name);
    }
  }
  void corbelRacking() { select("单选框_牛腿式单深", {"单选框_横梁式单深"}); }
};

TEST_F(DesignPageRun, EachMissingGridRefusesTheToolInTurn) {
  const char* grids[] = {"高级表格_立库货架", kAsrsBayGridName,     kAsrsBackTieGridName,
                         kAsrsBracingGridName, kAsrsSideRodGridName, kAsrsCorbelGridName};
  const char* messages[] = {
      "没有货架三维文件数据，请先读入货架数据",
      "没有背拉横向布置数据，请执行：立库计算 → 背拉横向 → 计算.",
      "没有背拉竖向布置数据，请执行：立库计算 → 背拉竖向 → 计算.",
      "没有水平斜拉竖向布置数据，请执行：立库计算 → 背拉竖向 → 计算.",
      "没有边连杆布置数据，请执行：立库计算 → 边连杆 → 计算.",
      "没有牛腿标高数据，请执行：立库设计 → 牛腿 → 生成标高.",
  };
  // Corbel racking is selected so that the last check, the one for corbel elevations, applies as
  // well.
  corbelRacking();
  for (int missing = 0; missing < 6; ++missing) {
    fillAll();
    Grid_SetText(grid(grids[missing]), 1, 2, "");
    okAll(1);
    EXPECT_FALSE(Asrs_ArmGenerateTool());
    EXPECT_EQ(scripted.ui.messages().back(), messages[missing]);
    // The count grows by exactly one per round, so a missing grid may not set off a second
    // message.
    EXPECT_EQ(scripted.ui.messages().size(), static_cast<std::size_t>(missing + 1));
    EXPECT_EQ(EditorCurrentTool, "选择");
    EXPECT_EQ(EditorBoardCursor, CursorSelect);
  }
  // With every grid empty only the first check speaks.
  for (const char* name : grids) Grid_SetText(grid(name), 1, 2, "");
  okAll(1);
  Asrs_ArmGenerateTool();
  EXPECT_EQ(scripted.ui.messages().back(), messages[0]);
  EXPECT_EQ(scripted.ui.messages().size(), 7u);
  fillAll();
  EXPECT_TRUE(Asrs_ArmGenerateTool());
  EXPECT_EQ(EditorCurrentTool, "画立库");
  EXPECT_EQ(EditorBoardCursor, CursorDrawPencil);
}

TEST_F(DesignPageRun, LoadedRackDataAloneAsksForTheBackTies) {
  pick(Design_HeavyRack("2000"), "层1.HV");
  // Adding a tier from a real rack document satisfies the first check, so the refusal comes from
  // the second one.
  Asrs_AddTier(1);
  okAll(1);
  EXPECT_FALSE(Asrs_ArmGenerateTool());
  EXPECT_EQ(scripted.ui.messages(),
            std::vector<std::string>{"没有背拉横向布置数据，请执行：立库计算 → 背拉横向 → 计算."});
  EXPECT_EQ(EditorCurrentTool, "选择");
}

TEST_F(DesignPageRun, BeamRackingWithoutReinforcingUprightsNeedsNeitherSideRodsNorCorbels) {
  fillAll();
  select("单选框_无加强立柱", {"单选框_有加强立柱"});
  Grid_SetText(grid(kAsrsSideRodGridName), 1, 2, "");
  Grid_SetText(grid(kAsrsCorbelGridName), 1, 2, "");
  EXPECT_TRUE(Asrs_ArmGenerateTool());
  EXPECT_EQ(EditorCurrentTool, "画立库");
  EXPECT_TRUE(scripted.ui.messages().empty());
}

TEST_F(DesignPageRun, CorbelRackingOnRailsOnlyNeedsNoCorbelTable) {
  fillAll();
  // Double-deep corbel racking would need the corbel table; choosing rails only lifts that
  // requirement.
  select("单选框_牛腿式双深", {"单选框_横梁式单深"});
  select("单选框_仅轨", {"单选框_抓腿轨"});
  Grid_SetText(grid(kAsrsCorbelGridName), 1, 2, "");
  EXPECT_TRUE(Asrs_ArmGenerateTool());
  EXPECT_TRUE(scripted.ui.messages().empty());
}

TEST_F(DesignPageRun, CalculateAllRunsEveryStepWhateverTheOneBeforeReported) {
  okAll(4);
  Asrs_CalculateAll();
  // Four of the five steps report the missing rack data. The fifth lays out corbel levels and has
  // nothing to do for the beam racking selected here.
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>(4, "请选加入货架数据"));
}

TEST_F(DesignPageRun, CalculateAllLaysOutAndLeavesTheCorbelTableOfBeamRacking) {
  setRackData();
  // 27100 is ten pitches of 2600 + 100 plus one closing upright of 100.
  texts["编辑框_立库长度"] = "27100";
  texts["编辑框_顶部标高"] = "6100";
  // The marker shows that the corbel table is neither regenerated nor cleared.
  Grid_SetText(grid(kAsrsCorbelGridName), 2, 2, "旧");
  const Grid corbels = grid(kAsrsCorbelGridName);
  Asrs_CalculateAll();
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(cell(kAsrsBayGridName, 2, 1), "加");
  EXPECT_EQ(cell(kAsrsSideRodGridName, 0, 2), "6100");
  EXPECT_EQ(AsrsEndBracingLeft.items, std::vector<std::string>{"1"});
  EXPECT_EQ(grid(kAsrsCorbelGridName), corbels);
  std::vector<std::string> names;
  for (const AsrsCalculationStep& step : Asrs_CalculationSteps()) names.push_back(step.name);
  EXPECT_EQ(names, (std::vector<std::string>{"背拉横向", "背拉竖向", "边连杆", "端架水平支承", "牛腿标高"}));
  EXPECT_EQ(cell(kAsrsBackTieGridName, 0, 2), "6100");
}

TEST_F(DesignPageRun, TheTierToolsArmUnchecked) {
  // The page holds no rack data at this point, yet the tier tools arm without a message, unlike
  // the generator's tool.
  Asrs_ArmMainFrameTool();
  EXPECT_EQ(EditorCurrentTool, "画立库主架");
  EXPECT_EQ(EditorBoardCursor, CursorDrawPencil);
  EditorCurrentTool = "选择";
  Asrs_ArmSubFrameTool();
  EXPECT_EQ(EditorCurrentTool, "画立库副架");
  EXPECT_TRUE(scripted.ui.messages().empty());
}

}  // namespace

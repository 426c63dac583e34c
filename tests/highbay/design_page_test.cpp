// The page 立库设计: its control table, the small handlers, the tiers and the top
// elevations, through the faked tool panel.
#include <set>

#include "highbay/design_page_fixture.h"

namespace {

using DesignPage = DesignPageFixture;

TEST(DesignPageControls, EveryControlHasOneRowAndEveryPageItsControls) {
  std::set<std::string> names;
  std::set<int> pages;
  for (const AsrsPageControl& c : AsrsPage_Controls()) {
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    pages.insert(c.page);
    if (c.kind == AsrsControlKind::Radio) EXPECT_STRNE(c.radioSet, "") << c.name;
    if (c.kind == AsrsControlKind::Grid) EXPECT_GT(c.rows * c.columns, 0) << c.name;
  }
  // The loop starts at kAsrsOutsidePages, so that value must occur as a page just like the inner
  // ones; a page without controls fails with its number.
  for (int page = kAsrsOutsidePages; page < kAsrsInnerPageCount; ++page) EXPECT_TRUE(pages.count(page)) << page;
  // Exactly one radio of every set starts selected.
  std::map<std::string, int> selected;
  // A selected radio counts 1 in the sum of its set. A set with none selected still gets an entry
  // of 0 through operator[], so it fails just as one with two does.
  for (const AsrsPageControl& c : AsrsPage_Controls())
    if (c.kind == AsrsControlKind::Radio) selected[c.radioSet] += c.state;
  for (const auto& [set, count] : selected) EXPECT_EQ(count, 1) << set;
}

TEST(DesignPageControls, DefaultsOfThePage) {
  struct Case {
    const char* name;
    const char* caption;
    const char* initial;
    int state, flags;
  };
  const Case cases[] = {
      {"编辑框_单元数量", "单元数量：", "1", 0, 0},         {"编辑框_立库长度", "货架总长：", "23000", 0, 0},
      {"编辑框_深度间距", "深度间距：", "300", 0, kAsrsHidden}, {"单选框_有加强立柱", "有加强立柱", "", 1, 0},
      {"单选框_无展示行", "无", "", 1, 0},                 {"编辑框_顶部标高", "顶部标高:", "", 0, kAsrsDisabled},
      {"编辑框_立柱侧孔距底", "立柱侧孔距底", "32.5", 0, 0}, {"单选框_仅轨", "轨", "", 0, kAsrsDisabled},
      {"标签_B", "", "0", 0, 0},                           {"编辑框_垂直支撑伸出", "垂直支撑伸出：", "30", 0, 0},
      {"选择框_借用顶拉连接板", "借用顶拉连接板", "", 0, 0}, {"按钮_画立库", "画 立 库", "", 0, 0},
      {"标签_背拉超标", "", "", 0, kAsrsHidden},            {"编辑框_层加", "水平斜拉间隔", "2", 0, 0},
  };
  for (const Case& c : cases) {
    const AsrsPageControl* row = AsrsPage_FindControl(c.name);
    // ASSERT rather than EXPECT, because the lines below dereference the row.
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_STREQ(row->caption, c.caption) << c.name;
    EXPECT_STREQ(row->initial, c.initial) << c.name;
    EXPECT_EQ(row->state, c.state) << c.name;
    EXPECT_EQ(row->flags, c.flags) << c.name;
  }
  EXPECT_EQ(AsrsPage_FindControl("高级表格_牛腿标高")->rows, 9);
  EXPECT_EQ(AsrsPage_FindControl("高级表格_牛腿标高")->columns, 7);
  EXPECT_EQ(AsrsPage_FindControl("高级表格_立库货架")->columns, 22);
  EXPECT_STREQ(AsrsPage_FindControl("编辑框_背拉间隔")->after, "架一组");
  EXPECT_EQ(AsrsPage_FindControl("编辑框_没有"), nullptr);
  const std::vector<std::string> pages = AsrsPage_ControlItems("高级选择夹_立库设计");
  EXPECT_EQ(pages, (std::vector<std::string>{"基本", "货架", "背拉横", "背拉竖", "水平支撑", "材料", "边连杆", "牛腿",
                                              "执行绘图"}));
  const std::vector<std::string> items = AsrsPage_ControlItems("列表框_立库材料");
  ASSERT_EQ(items.size(), 37u);
  EXPECT_EQ(items[14], "立柱顶板");
  EXPECT_TRUE(AsrsPage_ControlItems("编辑框_单元数量").empty());
}

// The handler returns the state changes as a list, and comparing whole vectors makes their order
// part of the expectation. The corbel flag drives the enabled field of four controls, the
// double-deep flag the visible field of the depth gap.
TEST_F(DesignPage, TheRackTypeEnablesTheCorbelStylesAndShowsTheDepthGap) {
  struct Case {
    const char* radio;
    bool corbel, doubleDeep;
  };
  const char* types[] = {"单选框_横梁式单深", "单选框_横梁式双深", "单选框_牛腿式单深", "单选框_牛腿式双深"};
  const Case cases[] = {{types[0], false, false}, {types[1], false, true}, {types[2], true, false}, {types[3], true, true}};
  for (const Case& c : cases) {
    // The faked panel does not clear the other radios of a set, so all four are written to leave
    // exactly one selected.
    for (const char* t : types) values[t] = t == c.radio;
    const std::vector<AsrsControlState> expected = {
        {"分组框50", -1, c.corbel, true}, {"单选框_抓腿轨", -1, c.corbel, true},
        {"单选框_一体抓轨", -1, c.corbel, true}, {"单选框_仅轨", -1, c.corbel, true},
        {"编辑框_深度间距", -1, true, c.doubleDeep}};
    EXPECT_EQ(AsrsPage_OnRackTypeChoice(), expected) << c.radio;
  }
  // With no rack type selected the handler has nothing to go by and returns no changes.
  for (const char* t : types) values[t] = 0;
  EXPECT_TRUE(AsrsPage_OnRackTypeChoice().empty());
}

TEST_F(DesignPage, NoReinforcingUprightsDisableThePageOfTheSideRods) {
  select("单选框_无加强立柱", {"单选框_有加强立柱"});
  // Here the second field is a page index, where entries for a single control carry −1: the page
  // is disabled but stays visible.
  EXPECT_EQ(AsrsPage_OnReinforcingUprightChoice(),
            (std::vector<AsrsControlState>{{"高级选择夹_立库设计", AsrsPageSideRods, false, true}}));
  select("单选框_有加强立柱", {"单选框_无加强立柱"});
  EXPECT_TRUE(AsrsPage_OnReinforcingUprightChoice()[0].enabled);
}

// The fallbacks are not the initial values of the control table: the unit count starts at 1 but
// falls back to 3, the length at 23000 but falls back to 50000. Empty text, letters and 0.9 fall
// back too, while the screw height has no fallback and keeps its 0.
TEST_F(DesignPage, BoxesThatAreNotPositiveFallBack) {
  struct Case {
    const char* box;
    const char* typed;
    const char* after;
  };
  const Case cases[] = {
      {"编辑框_单元数量", "0", "3"},     {"编辑框_单元数量", "2", "2"},     {"编辑框_立库长度", "-5", "50000"},
      {"编辑框_巷道宽度", "abc", "1500"}, {"编辑框_背背间距", "0.9", "300"}, {"编辑框_背拉跨数", "0", "1"},
      {"编辑框_背拉并排", "", "2"},       {"编辑框_背拉间隔", "-1", "6"},    {"编辑框_螺杆高度", "0", "0"},
  };
  for (const Case& c : cases) {
    texts[c.box] = c.typed;
    AsrsPage_ResetIfNotPositive(c.box);
    EXPECT_EQ(texts[c.box], c.after) << c.box << " " << c.typed;
  }
  // Reset and clamp run one after the other here: 0 and 0.5 both end at 1, and 1.5 passes both
  // unchanged, so the step has a floor of 1 but need not be whole.
  const Case layers[] = {{"编辑框_层加", "0.5", "1"}, {"编辑框_层加", "0", "1"}, {"编辑框_层加", "1.5", "1.5"}};
  for (const Case& c : layers) {
    texts[c.box] = c.typed;
    AsrsPage_ResetIfNotPositive(c.box);
    AsrsPage_ClampLayerStep();
    EXPECT_EQ(texts[c.box], c.after) << c.typed;
  }
}

// The steps build on each other. The pitch is 75 at first, giving 600 to 750 in two steps and 5000
// to 4925 in one; StepHolePitch then raises the pitch itself to 100, so moving that call up would
// change the earlier figures.
TEST_F(DesignPage, SpinButtonsMoveInWholeHolePitches) {
  AsrsPage_StepByHolePitch("编辑框_连接板距顶", 1);
  AsrsPage_StepByHolePitch("编辑框_连接板距顶", 1);
  EXPECT_EQ(texts["编辑框_连接板距顶"], "750");  // 600 + 2 × 75
  AsrsPage_StepByHolePitch("编辑框_最大段距", -1);
  EXPECT_EQ(texts["编辑框_最大段距"], "4925");
  EXPECT_TRUE(AsrsPage_StepHolePitch(1));
  EXPECT_EQ(texts["编辑框_立柱孔节距"], "100");
  // A box that does not move by the pitch is reported with false and keeps its text.
  EXPECT_FALSE(AsrsPage_StepByHolePitch("编辑框_单元数量", 1));
  EXPECT_EQ(texts["编辑框_单元数量"], "1");
  // A pitch that is no number is refused before anything is written.
  texts["编辑框_立柱孔节距"] = "7五";
  // The answer to the message box has to be queued before the call that raises it.
  okAll(1);
  EXPECT_FALSE(AsrsPage_StepByHolePitch("编辑框_连接板距底", 1));
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kTextBadNumberMessage});
  EXPECT_EQ(texts["编辑框_连接板距底"], "300");
}

// The result is the index of the sketch turned to, or −1 for a box without one. After −1 the tabs
// stay where they were: the final 0 comes from the 编辑框_背拉跨数 call before it.
TEST_F(DesignPage, TheBackTieBoxesTurnTheSketches) {
  EXPECT_EQ(AsrsPage_ShowBackTieSketch("编辑框_背拉并排"), 1);
  EXPECT_EQ(values[kAsrsSketchTabs], 1);
  EXPECT_EQ(AsrsPage_ShowBackTieSketch("编辑框_背拉间隔"), 2);
  EXPECT_EQ(AsrsPage_ShowBackTieSketch("编辑框_背拉跨数"), 0);
  EXPECT_EQ(AsrsPage_ShowBackTieSketch("编辑框_内伸"), -1);
  EXPECT_EQ(values[kAsrsSketchTabs], 0);
}

TEST_F(DesignPage, ThreeTiersGiveTheTopElevations) {
  addThreeTiers();
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(cell("高级表格_立库货架", 3, 11), "4100");
  EXPECT_EQ(texts["编辑框_顶部标高"], "5930");  // 1800 + 4100 + 20 + 10
  // The upright top is the same sum without the 20 of the top plate: 4100 + 1800 + 10.
  EXPECT_EQ(texts["编辑框_立柱顶标高"], "5910");
  EXPECT_EQ(values["单选框_立库货架三层"], 1);
  EXPECT_EQ(values["单选框_立库货架一层"], 0);
}

TEST_F(DesignPage, TheScrewHeightChangesOnlyTheTopElevation) {
  addThreeTiers();
  texts["编辑框_螺杆高度"] = "150";
  Asrs_OnScrewHeightChanged();
  EXPECT_EQ(texts["编辑框_顶部标高"], "5950");  // 2000 + 2000 + 1800 + 150
  EXPECT_EQ(texts["编辑框_立柱顶标高"], "5910");
  EXPECT_EQ(cell("高级表格_立库货架", 3, 11), "4100");
  // The last character is the letter o, so the text is no number; the message is answered and the
  // elevation of the previous height stays.
  texts["编辑框_螺杆高度"] = "15o";
  okAll(1);
  Asrs_OnScrewHeightChanged();
  EXPECT_EQ(texts["编辑框_顶部标高"], "5950");
}

TEST_F(DesignPage, TierThreeAfterTierOneIsRefusedAndLoadsNothing) {
  pick(Design_HeavyRack("2000"), "层1.HV");
  Asrs_AddTier(1);
  pick(Design_HeavyRack("1800"), "层3.HV");
  // These are copies, not references, and they are taken after the pick, so a difference later can
  // only come from the refused Asrs_AddTier.
  const Grid tiers = grid("高级表格_立库货架"), bracing = grid("高级表格_水平支撑");
  const auto before = texts;
  okAll(1);
  Asrs_AddTier(3);
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"请点加入二层数据,然后才能加入三层数据."});
  EXPECT_EQ(grid("高级表格_立库货架"), tiers);
  EXPECT_EQ(grid("高级表格_水平支撑"), bracing);
  EXPECT_EQ(texts, before);
  EXPECT_EQ(values["单选框_立库货架一层"], 1);
}

// In each case the last tier of the list is the refused one; those before it must load without a
// message, since a single answer is queued.
TEST_F(DesignPage, TiersOutOfOrderOrTwiceAreRefused) {
  struct Case {
    std::vector<int> tiers;
    const char* message;
  };
  const Case cases[] = {
      {{2}, "请点加入一层数据,然后才能加入二层数据."},
      {{1, 2, 2}, "发现已经加入二层数据了，\r\n如果您想更改这些数据，请从第一层重新加入！"},
      {{1, 2, 3, 3}, "发现已经加入三层数据了，\r\n如果您想更改这些数据，请从第一层开始重新加入！"},
  };
  for (const Case& c : cases) {
    // Emptying the bracing grid takes away the rows the previous case loaded, so that each case
    // starts without tiers there.
    Grid_SetRowCount(grid("高级表格_水平支撑"), 1);
    Grid_ClearCells(grid("高级表格_水平支撑"));
    okAll(1);
    for (int tier : c.tiers) {
      pick(Design_HeavyRack("2000"), "层.HV");
      Asrs_AddTier(tier);
    }
    // Messages pile up over the cases, so the latest one is compared; the empty answer queue shows
    // that the queued OK was used.
    EXPECT_EQ(scripted.ui.messages().back(), c.message);
    EXPECT_EQ(scripted.ui.answers.size(), 0u);
  }
}

TEST_F(DesignPage, TierOneAgainResetsTheBracingGrid) {
  pick(Design_HeavyRack("2000"), "层1.HV");
  Asrs_AddTier(1);
  // A copy, because the grid behind the reference grows with tier 2 and is reset when tier 1 is
  // added again.
  const Grid once = grid("高级表格_水平支撑");
  pick(Design_HeavyRack("2000"), "层2.HV");
  Asrs_AddTier(2);
  EXPECT_GT(Grid_RowCount(grid("高级表格_水平支撑")), Grid_RowCount(once));
  pick(Design_HeavyRack("2000"), "层1.HV");
  Asrs_AddTier(1);
  EXPECT_EQ(Grid_RowCount(grid("高级表格_水平支撑")), Grid_RowCount(once));
  // Column 3 names the tier a row came from, so no row of tier 2 may be left among these; the last
  // row is not compared.
  for (int row = 0; row < Grid_RowCount(once) - 1; ++row) EXPECT_EQ(cell("高级表格_水平支撑", row, 3), "一层") << row;
  // The old tier 2 row of the tier grid stays until tier 2 is added again.
  EXPECT_EQ(cell("高级表格_立库货架", 2, 3), "2000");
  EXPECT_TRUE(scripted.ui.messages().empty());
}

TEST_F(DesignPage, AMediumRackFillsNoTierRow) {
  DesignCells medium = Design_HeavyRack("2000");
  medium[{8, 3}] = "中型货架";
  // The document gets 36 rows here. pickRack drops cells at or beyond the row count, so the
  // heavy-rack cells in rows 119 and 120 are not written.
  pick(medium, "中.mdrk", 36);
  Asrs_AddTier(1);
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(cell("高级表格_立库货架", 1, 1), "");
  EXPECT_EQ(texts["编辑框_顶部标高"], "");
  EXPECT_EQ(texts["编辑框_立柱顶标高"], "");
}

// Mixes typed values with untouched ones: the length 23000 and the flags zeroX to leftEndFrame
// come from the defaults of the page, the rest is set above the read.
TEST_F(DesignPage, TheRestOfThePageIsReadIntoTheParams) {
  texts["编辑框_巷道宽度"] = "1600";
  texts["编辑框_地板延伸"] = "4000";
  select("单选框_牛腿式双深", {"单选框_横梁式单深"});
  Grid_SetText(grid(kAsrsSideRodGridName), 0, 2, "6100");
  Grid_SetChecked(grid(kAsrsBracingGridName), 0, 4, true);
  Settings_Write(15, 211, "300/20/");
  Asrs_ReadModelParams();
  EXPECT_FLOAT_EQ(AsrsModel.aisleWidth, 1600);
  EXPECT_FLOAT_EQ(AsrsModel.rackLength, 23000);
  EXPECT_FLOAT_EQ(AsrsModel.floorExtension, 4000);
  EXPECT_TRUE(AsrsModel.corbelDoubleDeep);
  EXPECT_FALSE(AsrsModel.beamSingleDeep);
  EXPECT_TRUE(AsrsModel.zeroX && AsrsModel.zeroY && AsrsModel.footSleeves && AsrsModel.leftEndFrame);
  EXPECT_FALSE(AsrsModel.borrowTopTiePlate);
  EXPECT_EQ(AsrsModel.sideRodGrid.text(0, 2), "6100");
  // Cells that were not filled or ticked read as empty text and false.
  EXPECT_EQ(AsrsModel.sideRodGrid.text(5, 2), "");
  EXPECT_TRUE(AsrsModel.bracingGrid.isChecked(0, 4));
  EXPECT_FALSE(AsrsModel.bracingGrid.isChecked(9, 4));
  EXPECT_EQ(AsrsModel.corbelGrid.rows(), 9);
  // Fields are counted from 0, so field 1 of "300/20/" is 20; entry 14 comes from settings row 15.
  EXPECT_EQ(Asrs_Text(AsrsModel.catalogue[14].geometry, 1), "20");
}

}  // namespace

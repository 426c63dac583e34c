// The corbel level table of the page 牛腿: generate, recompute, moves, the clash check,
// inserted and deleted rows and the goods colour.
#include "highbay/design_page_fixture.h"

namespace {

using Column = std::vector<std::string>;

// Exercises the corbel level table from generation through edits, moves and row changes to the
// clash check. Row 0 is the header, row 1 shows the space left below the upright top, and the
// levels follow with the highest first, so with four levels level n stands in row 6 - n. The
// functions take their input from the page's texts, the tier grid and the catalogue settings that
// SetUp fills, and they write into the same grid, so most tests generate first. Refusals are
// checked by comparing the whole grid with a copy taken before the call.
struct CorbelLevels : DesignPageFixture {
  void SetUp() override {
    DesignPageFixture::SetUp();
    // Pitch 75, upright top 6000; welded style A = 300, B = 100, Hc = 80, E = 20, Hr = 60.
    Grid_SetText(grid(kAsrsTierGridName), 1, 21, "75");
    texts["编辑框_立柱顶标高"] = "6000";
    // Item 34 is stored in row 35. The leading zeros only fill the fields before the one that is
    // read, so 300 is field 1 counted from 0.
    Settings_Write(35, 215, "0/300/");    // 焊接牛腿抓: A
    Settings_Write(35, 211, "0/0/100/");  // 焊接牛腿抓: B
    Settings_Write(34, 211, "0/80/");     // 焊接单牛腿: Hc
    Settings_Write(34, 215, "0/20/");     // 焊接单牛腿: E
    Settings_Write(33, 211, "0/60/");     // 牛腿梁: Hr
  }
  Grid& corbels() { return grid(kAsrsCorbelGridName); }
  Column column(int c) {
    Column texts;
    for (int row = 0; row < Grid_RowCount(corbels()); ++row) texts.push_back(Grid_Text(corbels(), row, c));
    return texts;
  }
  std::string counter() { return texts[kAsrsCorbelCounterLabel]; }
  // The grid as it stands, without its current cell.
  Grid shown() {
    // The current cell is part of what a grid comparison sees, so it is cleared in a copy before
    // grids with different selections are compared.
    Grid g = corbels();
    Grid_SetCurrentCell(g, -1, -1);
    return g;
  }
};

TEST_F(CorbelLevels, GenerationLaysTheLevelsFromTheFirstClawUp) {
  texts[kAsrsCorbelCounterLabel] = "3";
  Asrs_GenerateCorbelLevels();
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(counter(), "0");
  EXPECT_EQ(AsrsPage_CorbelCounterColour(counter()), kAsrsLightGrey);
  ASSERT_EQ(Grid_RowCount(corbels()), 6);
  EXPECT_EQ(column(0), (Column{"层号", "", "4", "3", "2", "1"}));
  // Each height is the step from the level below; for level 1 it is the first claw elevation of
  // 300 itself. The levels add up to 5700, which leaves 6000 - 5700 = 300 for the top row.
  EXPECT_EQ(column(1), (Column{"层高", "300", "1800", "1800", "1800", "300"}));
  EXPECT_EQ(column(2), (Column{"抓标高", "300", "5700", "3900", "2100", "300"}));
  EXPECT_EQ(column(3), (Column{"腿标高", "", "5740", "3940", "2140", "340"}));
  EXPECT_EQ(column(4), (Column{"轨标高", "", "5755", "3955", "2155", "355"}));
  EXPECT_EQ(column(5), (Column{"货物高", "", "1150", "1150", "1150", "1150"}));
  EXPECT_EQ(column(6), (Column{"抓上边", "", "5800", "4000", "2200", "400"}));

  // A recompute with nothing edited gives the same table.
  const Grid generated = corbels();
  // Recomputing adds the heights up again, so it must arrive at the elevations that generation
  // wrote.
  Asrs_RecomputeCorbelLevels();
  EXPECT_EQ(corbels(), generated);
  EXPECT_TRUE(scripted.ui.balloons().empty());
}

TEST_F(CorbelLevels, RailOnlyLaysTheRailsFromTheFirstRail) {
  select("单选框_仅轨", {"单选框_抓腿轨", "单选框_一体抓轨"});
  Settings_Write(33, 215, "0/0/0/500/");  // 牛腿梁: R0
  Asrs_GenerateCorbelLevels();
  // Without claws the rails carry the steps: 500 + 3 * 1800 = 5900, leaving 100 at the top. The
  // upper edge is the rail plus its height of 60, so 5960 still fits below 6000.
  EXPECT_EQ(column(1), (Column{"层高", "100", "1800", "1800", "1800", "500"}));
  EXPECT_EQ(column(2), (Column{"抓标高", "", "", "", "", ""}));
  EXPECT_EQ(column(4), (Column{"轨标高", "100", "5900", "4100", "2300", "500"}));
  EXPECT_EQ(column(6), (Column{"抓上边", "", "5960", "4160", "2360", "560"}));
  const Grid generated = corbels();
  Asrs_RecomputeCorbelLevels();
  EXPECT_EQ(corbels(), generated);
}

TEST_F(CorbelLevels, RefusedGenerationsChangeNothing) {
  struct Case {
    const char *spacing, *pitch, *message;
  };
  // 1850 is refused because it is no multiple of the pitch 75. The pair 0.001 and 0.001 passes as
  // a multiple but would need millions of levels below 6000.
  const Case cases[] = {
      {"1850", "75", kAsrsCorbelSpacingMessage},
      {"0", "75", kAsrsCorbelSpacingMessage},     // would stack every level
      {"-1800", "75", kAsrsCorbelSpacingMessage},
      {"1800", "", kAsrsNoCorbelRackDataMessage},
      {"0.001", "0.001", kAsrsTooManyCorbelLevelsMessage},
      {"18abc", "75", kTextBadNumberMessage},
  };
  // The marker text lies in a cell that generation would overwrite, so a refusal that comes too
  // late shows up in the comparison.
  Grid_SetText(corbels(), 3, 2, "旧");
  const Grid before = corbels();
  for (const Case& c : cases) {
    texts["编辑框_牛腿层间隔"] = c.spacing;
    Grid_SetText(grid(kAsrsTierGridName), 1, 21, c.pitch);
    okAll(1);
    Asrs_GenerateCorbelLevels();
    EXPECT_EQ(scripted.ui.messages().back(), c.message) << c.spacing;
    EXPECT_EQ(corbels(), before) << c.spacing;
  }
  EXPECT_EQ(scripted.ui.messages().size(), std::size(cases));
}

TEST_F(CorbelLevels, AnEmptyLevelHeightIsNamedAndNothingIsRecomputed) {
  Asrs_GenerateCorbelLevels();
  // A height of 0 counts as empty, just like a blank cell.
  Grid_SetText(corbels(), 3, 1, "0");  // level 3
  // The claw elevation no longer matches the heights, so even a partial recompute would replace
  // 9999 and be noticed.
  Grid_SetText(corbels(), 4, 2, "9999");
  const Grid edited = corbels();
  Asrs_RecomputeCorbelLevels();
  EXPECT_EQ(scripted.ui.balloons(), std::vector<std::string>{"第3行层高数据不能为空，请输入！"});
  EXPECT_EQ(corbels(), edited);
  // With two empty heights the higher level is named.
  Grid_SetText(corbels(), 5, 1, "");
  Asrs_RecomputeCorbelLevels();
  EXPECT_EQ(scripted.ui.balloons().back(), "第3行层高数据不能为空，请输入！");
}

TEST_F(CorbelLevels, EditedHeightsAreRecomputedAndAnOverTallTopTurnsRed) {
  Asrs_GenerateCorbelLevels();
  // 1875 is 25 pitches of 75 instead of 24. Levels 2 to 4 rise by 75 with it, and the space at the
  // top shrinks from 300 to 225.
  Grid_SetText(corbels(), 4, 1, "1875");  // level 2 one pitch higher
  Asrs_RecomputeCorbelLevels();
  EXPECT_EQ(column(2), (Column{"抓标高", "225", "5775", "3975", "2175", "300"}));
  EXPECT_TRUE(scripted.ui.balloons().empty());
  EXPECT_EQ(Grid_CellStyle(corbels(), 1, 1).backColor, kAsrsWhite);

  // The claws now add up to 300 + 1875 + 1950 + 1800 = 5925. The space of 75 is still positive,
  // but the claw height of 100 brings the upper edge to 6025, and that is what counts.
  Grid_SetText(corbels(), 3, 1, "1950");  // the highest claw at 5925, its top 25 above 6000
  Asrs_RecomputeCorbelLevels();
  EXPECT_EQ(Grid_Text(corbels(), 1, 1), "75");
  EXPECT_EQ(scripted.ui.balloons(), std::vector<std::string>{kAsrsCorbelTooTallMessage});
  EXPECT_EQ(Grid_CellStyle(corbels(), 1, 1).backColor, kAsrsRed);
  EXPECT_EQ(Grid_CellStyle(corbels(), 1, 2).backColor, kAsrsRed);
  EXPECT_EQ(Grid_CellStyle(corbels(), 1, 3).backColor, kAsrsWhite);
}

TEST_F(CorbelLevels, MovesShiftOneLevelAndCountUpAndDown) {
  Asrs_GenerateCorbelLevels();
  const Grid generated = shown();
  // No selection, the header and the top row are not levels, so a move is refused there with a
  // balloon and the counter stays as it is.
  for (int row : {-1, 0, 1}) {
    Grid_SetCurrentCell(corbels(), row, row < 0 ? -1 : 1);
    EXPECT_FALSE(Asrs_MoveCorbelLevel(1)) << row;
    EXPECT_EQ(scripted.ui.balloons().back(), kAsrsNoCorbelRowMessage);
  }
  EXPECT_EQ(scripted.ui.balloons().size(), 3u);
  EXPECT_EQ(shown(), generated);
  EXPECT_EQ(counter(), "0");

  Grid_SetCurrentCell(corbels(), 4, 1);  // level 2
  EXPECT_TRUE(Asrs_MoveCorbelLevel(1));
  EXPECT_TRUE(Asrs_MoveCorbelLevel(1));
  EXPECT_EQ(counter(), "2");
  EXPECT_EQ(AsrsPage_CorbelCounterColour(counter()), kAsrsRed);
  // Two moves of 75 add 150 to the height and to each elevation of the level; only the goods
  // height of 1150 stays.
  const Column row4 = {"2", "1950", "2250", "2290", "2305", "1150", "2350"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(Grid_Text(corbels(), 4, c), row4[c]) << c;
  EXPECT_TRUE(Asrs_MoveCorbelLevel(-1));
  EXPECT_TRUE(Asrs_MoveCorbelLevel(-1));
  EXPECT_EQ(counter(), "0");
  EXPECT_EQ(AsrsPage_CorbelCounterColour(counter()), kAsrsLightGrey);
  // Equal moves up and down must restore the whole table, not only the row that was moved.
  EXPECT_EQ(shown(), generated);

  // Without rack data nothing moves.
  Grid_SetText(grid(kAsrsTierGridName), 1, 21, "");
  EXPECT_FALSE(Asrs_MoveCorbelLevel(1));
  EXPECT_EQ(scripted.ui.balloons().back(), kAsrsNoCorbelRackDataMessage);
  EXPECT_EQ(counter(), "0");
}

TEST_F(CorbelLevels, ClawsInsideACorbelClawClashButEqualEdgesDoNot) {
  Asrs_GenerateCorbelLevels();
  Grid& bracing = grid(kAsrsBracingGridName);
  Grid_SetRowCount(bracing, 4);  // rows 1 and 2 are tested, the title row last
  // A colour left over from an earlier check must be cleared when the new check finds no clash.
  Grid_SetBackColor(corbels(), {2, 2, 2, 2}, kAsrsRed);
  // Both elevations lie exactly on an edge of level 1, which counts as touching and not as a
  // clash.
  Grid_SetText(bracing, 1, 7, "400");  // level 1 runs from 300 to 400
  Grid_SetText(bracing, 1, 8, "300");
  Asrs_CheckCorbelClashes();
  EXPECT_TRUE(scripted.ui.balloons().empty());
  EXPECT_EQ(Grid_CellStyle(corbels(), 2, 2).backColor, kAsrsWhite);

  Grid_SetText(bracing, 2, 8, "2150");  // inside level 2, 2100 to 2200
  Grid_SetText(bracing, 3, 7, "350");   // the title row is not tested
  Asrs_CheckCorbelClashes();
  EXPECT_EQ(scripted.ui.balloons(), std::vector<std::string>{kAsrsCorbelClashMessage});
  for (int c = 0; c < 7; ++c) {
    // The corbel row is marked from column 2 on, so the level number and the height keep their
    // white background.
    EXPECT_EQ(Grid_CellStyle(corbels(), 4, c).backColor, c >= 2 ? kAsrsPurple : kAsrsWhite) << c;
    EXPECT_EQ(Grid_CellStyle(corbels(), 5, c).backColor, kAsrsWhite) << c;
  }
  for (int c = 0; c < 9; ++c) {
    // Both elevation cells of the bracing row are marked, although only the one in column 8
    // clashes.
    EXPECT_EQ(Grid_CellStyle(bracing, 2, c).backColor, c >= 7 ? kAsrsPurple : kAsrsWhite) << c;
    EXPECT_EQ(Grid_CellStyle(bracing, 1, c).backColor, kAsrsWhite) << c;
  }
}

TEST_F(CorbelLevels, InsertedAndDeletedRowsRenumberTheLevels) {
  Asrs_GenerateCorbelLevels();
  Grid_SetCurrentCell(corbels(), 3, 1);
  EXPECT_TRUE(Asrs_InsertCorbelRow());
  EXPECT_EQ(column(0), (Column{"层号", "", "5", "4", "3", "2", "1"}));
  // The empty row goes in above the selected one, and the levels from there up get new numbers.
  EXPECT_EQ(column(2), (Column{"抓标高", "300", "5700", "", "3900", "2100", "300"}));
  Grid_SetCurrentCell(corbels(), 2, 1);
  EXPECT_TRUE(Asrs_DeleteCorbelRow());
  // The selection stays on row 2 after the first deletion, so the second call removes the empty
  // row that moved up into it.
  EXPECT_TRUE(Asrs_DeleteCorbelRow());
  EXPECT_EQ(column(0), (Column{"层号", "", "3", "2", "1"}));
  // Deleting only renumbers: the top row still shows 300, although the highest claw is now at
  // 3900. The elevations change with a recompute.
  EXPECT_EQ(column(2), (Column{"抓标高", "300", "3900", "2100", "300"}));
  EXPECT_TRUE(scripted.ui.balloons().empty());
}

TEST_F(CorbelLevels, InsertAndDeleteRefuseTheHeaderTheTopRowAndNoRow) {
  Asrs_GenerateCorbelLevels();
  const Grid generated = shown();
  for (bool (*edit)() : {Asrs_InsertCorbelRow, Asrs_DeleteCorbelRow})
    for (int row : {-1, 0, 1}) {
      Grid_SetCurrentCell(corbels(), row, row < 0 ? -1 : 0);
      EXPECT_FALSE(edit()) << row;
      EXPECT_EQ(shown(), generated) << row;
    }
  EXPECT_EQ(scripted.ui.balloons(), std::vector<std::string>(6, kAsrsNoCorbelRowMessage));
}

TEST_F(CorbelLevels, TheGoodsColourBecomesFractions) {
  // Red is in the lowest byte of the colour value, and each part is divided by 255.
  AsrsPage_OnGoodsColour(0x00FF80);  // red 128, green 255, blue 0
  EXPECT_EQ(texts["标签_R"], Text_FromDouble(128 / 255.0));
  EXPECT_EQ(texts["标签_G"], "1");
  EXPECT_EQ(texts["标签_B"], "0");
}

TEST_F(CorbelLevels, CalculateAllGeneratesTheLevelsOfCorbelRacking) {
  setRackData();
  texts["编辑框_立库长度"] = "27100";
  texts["编辑框_顶部标高"] = "6100";
  // A counter left from earlier moves must return to 0, because the run generates the levels anew.
  texts[kAsrsCorbelCounterLabel] = "2";
  select("单选框_牛腿式单深", {"单选框_横梁式单深"});
  Asrs_CalculateAll();
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(column(2), (Column{"抓标高", "300", "5700", "3900", "2100", "300"}));
  EXPECT_EQ(counter(), "0");
  EXPECT_EQ(cell(kAsrsBackTieGridName, 0, 2), "6100");
}

TEST_F(CorbelLevels, TheGeneratorReadsTheBoxesOfTheCorbelAndBackTiePages) {
  select("单选框_一体抓轨", {"单选框_抓腿轨"});
  texts["编辑框_柱货间隙"] = "80";
  // The shift carries a sign and decimals, and both must reach the model unchanged.
  texts["编辑框_前后调整"] = "-12.5";
  texts["编辑框_孔距中"] = "90";
  Asrs_ReadModelParams();
  EXPECT_FALSE(AsrsModel.weldedCorbels);
  EXPECT_TRUE(AsrsModel.integralCorbels);
  EXPECT_EQ(AsrsModel.goodsClearance, 80);
  EXPECT_EQ(AsrsModel.goodsShift, -12.5);
  EXPECT_EQ(AsrsModel.plateHoleDistance, 90);
}

TEST_F(CorbelLevels, TheIntegralStyleReadsItem36) {
  // Item 36 is stored in row 37. Its fields lie at other positions than those of the welded style:
  // B is field 2 of column 211, and Hc, E and A are fields 3, 4 and 5 of column 215.
  Settings_Write(37, 211, "0/0/90/");         // B
  Settings_Write(37, 215, "0/0/0/70/15/250/");  // Hc, E, A
  const AsrsCorbelValues v = AsrsCatalogue_CorbelValues(AsrsCorbelStyle::Integral);
  EXPECT_EQ(v.firstClaw, 250);
  EXPECT_EQ(v.clawHeight, 90);
  EXPECT_EQ(v.corbelHeight, 70);
  EXPECT_EQ(v.corbelDrop, 15);
  EXPECT_EQ(v.railHeight, 60);
  const AsrsCorbelValues none = AsrsCatalogue_CorbelValues(AsrsCorbelStyle::None);
  EXPECT_EQ(none.firstClaw + none.clawHeight + none.corbelHeight + none.corbelDrop, 0);
  // The rail height comes from the settings row of the corbel beam and not from the claw style, so
  // it is there even without claws.
  EXPECT_EQ(none.railHeight, 60);
}

}  // namespace

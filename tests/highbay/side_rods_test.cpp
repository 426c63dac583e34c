// The side rods, the horizontal bracing levels and the end-frame bracing positions.
#include "highbay/design_page_fixture.h"

namespace {

// Reads the rod grid back as plain lists, so one comparison covers a whole column. Row 0 is the
// highest segment and the title row comes last, so the lists run top down and end with the title
// row's entry.
struct SideRods : DesignPageFixture {
  Grid& rods() { return grid(kAsrsSideRodGridName); }
  std::vector<std::string> column(int c) {
    std::vector<std::string> texts;
    for (int row = 0; row < Grid_RowCount(rods()); ++row) texts.push_back(Grid_Text(rods(), row, c));
    return texts;
  }
  // Every rod test starts here. A top elevation of 6100 and a screw height of 100 leave 6000 to be
  // divided into segments.
  void layOut() {
    setRackData();
    texts["编辑框_顶部标高"] = "6100";
    texts["编辑框_螺杆高度"] = "100";
    Asrs_LayOutSideRods();
  }
  std::vector<int> levelColours() {
    std::vector<int> colours;
    for (int row = 0; row < Grid_RowCount(rods()); ++row) colours.push_back(Grid_CellStyle(rods(), row, 2).backColor);
    return colours;
  }
};

// The lengths sum to the top elevation less the screw height: 332.5 + 1800 + 1800 + 1725 + 342.5 =
// 6000. Each elevation is the one below plus the row's own length, starting from 100 + 332.5 =
// 432.5.
TEST_F(SideRods, SegmentsFromTheTopDownAddUpToTheTopElevation) {
  layOut();
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(column(0), (std::vector<std::string>{"5", "4", "3", "2", "1", "段号"}));
  EXPECT_EQ(column(1), (std::vector<std::string>{"342.5", "1725", "1800", "1800", "332.5", "段长"}));
  EXPECT_EQ(column(2), (std::vector<std::string>{"6100", "5757.5", "4032.5", "2232.5", "432.5", "标高"}));
  okAll(1);
  Asrs_ShowSideRodLevels();
  // The level list runs bottom up, against the grid's order, and leaves out the top end at 6100.
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"432.5/2232.5/4032.5/5757.5/"});
}

TEST_F(SideRods, MovingTheTopSegmentUpWarnsAndBackClearsTheWarning) {
  layOut();
  Grid_SetCurrentCell(rods(), 0, 1);
  // One step is 75 here, added to both the elevation and the length of the current row: 6100
  // becomes 6175 and 342.5 becomes 417.5.
  EXPECT_EQ(Asrs_MoveSideRodSegment(1), AsrsLabelChange::Shown);
  EXPECT_EQ(Grid_Text(rods(), 0, 2), "6175");
  EXPECT_EQ(Grid_Text(rods(), 0, 1), "417.5");
  EXPECT_EQ(Grid_RowCount(rods()), 6);
  EXPECT_EQ(levelColours(), std::vector<int>(6, kAsrsRed));  // every row, the title row the last
  EXPECT_EQ(Asrs_MoveSideRodSegment(-1), AsrsLabelChange::Hidden);
  EXPECT_EQ(Grid_Text(rods(), 0, 2), "6100");
  EXPECT_EQ(levelColours(), std::vector<int>(6, kAsrsSilver));
  // Down below the top and up while still below it leave the label alone.
  Grid_SetCurrentCell(rods(), 2, 1);
  // The result differs by direction: a step down reports Hidden even though the label was already
  // hidden, while a step up that stays at or below the laid-out elevation reports Unchanged. The
  // two steps cancel, so the row ends at 4032.5 again.
  EXPECT_EQ(Asrs_MoveSideRodSegment(-1), AsrsLabelChange::Hidden);
  EXPECT_EQ(Asrs_MoveSideRodSegment(1), AsrsLabelChange::Unchanged);
  EXPECT_EQ(Grid_Text(rods(), 2, 2), "4032.5");
}

TEST_F(SideRods, AMoveNeedsACurrentSegmentRow) {
  layOut();
  const Grid before = rods();
  // With five segments in rows 0 to 4, row 5 is the title row. The -1 pass sets no cell and so
  // tests the selection as the layout left it.
  for (int row : {-1, 5}) {
    if (row >= 0) Grid_SetCurrentCell(rods(), row, 1);
    okAll(1);
    EXPECT_EQ(Asrs_MoveSideRodSegment(1), AsrsLabelChange::Unchanged);
    EXPECT_EQ(scripted.ui.messages().back(), "请选选择要调整段高的行数.");
    Grid_SetCurrentCell(rods(), -1, -1);
  }
  // Grid equality takes in the current cell, so both grids get the same selection before they are
  // compared. Otherwise the test's own selecting could hide or fake a difference.
  Grid_SetCurrentCell(rods(), -1, -1);
  Grid copy = before;
  Grid_SetCurrentCell(copy, -1, -1);
  EXPECT_EQ(rods(), copy);
}

TEST_F(SideRods, SpacingsWithoutALayoutAreRefused) {
  struct Case {
    const char *box, *text, *message;
  };
  const Case cases[] = {
      {"编辑框_侧连杆段距", "0", kAsrsBadRodSpacingMessage},
      {"编辑框_侧连杆段距", "-1500", kAsrsBadRodSpacingMessage},
      {"编辑框_立柱侧孔节距", "0", kAsrsBadSideHolePitchMessage},
      {"编辑框_侧连杆段距", "5400", kAsrsRodSpacingTooLongMessage},  // v = 5367.5 holds none
      {"编辑框_侧连杆段距", "0.01", kAsrsTooManyRodsMessage},
      {"编辑框_留距", "三百", kTextBadNumberMessage},
  };
  layOut();
  // A copy, not a reference: each refused layout must leave the earlier rods exactly as they were.
  const Grid before = rods();
  for (const Case& c : cases) {
    const std::string old = texts[c.box];
    texts[c.box] = c.text;
    okAll(1);
    Asrs_LayOutSideRods();
    EXPECT_EQ(scripted.ui.messages().back(), c.message) << c.box << " " << c.text;
    EXPECT_EQ(rods(), before) << c.text;
    // Each case spoils one box only, so the old text goes back before the next case; otherwise an
    // earlier bad value could be the one reported.
    texts[c.box] = old;
  }
  okAll(1);
  // Blanking this one cell of the rack grid is enough for the layout to report that rack data is
  // absent.
  Grid_SetText(grid("高级表格_立库货架"), 1, 1, "");
  Asrs_LayOutSideRods();
  EXPECT_EQ(scripted.ui.messages().back(), "请选加入货架数据");
}

struct BracingLevels : DesignPageFixture {
  Grid& bracing() { return grid(kAsrsBracingGridName); }
  // Level numbers of the rows top down; the title row last.
  void fill(const std::vector<std::string>& levels) {
    Grid_SetRowCount(bracing(), static_cast<int>(levels.size()) + 1);
    for (std::size_t r = 0; r < levels.size(); ++r) Grid_SetText(bracing(), static_cast<int>(r), 0, levels[r]);
    Grid_SetText(bracing(), static_cast<int>(levels.size()), 0, "层号");
    // Every row starts ticked, the title row included, so a test passes only if marking also
    // removes stale ticks.
    for (int r = 0; r < Grid_RowCount(bracing()); ++r) Grid_SetChecked(bracing(), r, 4, true);
  }
  std::vector<int> ticked() {
    std::vector<int> rows;
    for (int r = 0; r < Grid_RowCount(bracing()); ++r)
      if (Grid_Checked(bracing(), r, 4)) rows.push_back(r);
    return rows;
  }
};

// The topmost row with a level number is ticked whatever its position, and the row below it stays
// clear. In the first case that is row 1 (level 5), then row 2 (level 4) is passed over although
// the interval is 2, and row 4 (level 2) is ticked. With interval 1, levels 3, 2, 1 still lose the
// middle one.
TEST_F(BracingLevels, EverySecondLevelThenTheFirstLevelRowAndNotTheNext) {
  struct Case {
    std::vector<std::string> levels;
    const char* every;
    std::vector<int> ticked;
  };
  const Case cases[] = {
      {{"", "5", "4", "3", "2", "1"}, "2", {1, 4}},
      {{"4", "3", "2", "1"}, "2", {0, 2}},
      {{"6", "5", "4", "3", "2", "1"}, "3", {0, 3}},
      {{"", "3", "2", "1"}, "1", {1, 3}},
  };
  for (const Case& c : cases) {
    fill(c.levels);
    texts["编辑框_层加"] = c.every;
    Asrs_MarkBracingLevels();
    EXPECT_EQ(ticked(), c.ticked) << c.every << " " << c.levels.size();
  }
  EXPECT_TRUE(scripted.ui.messages().empty());
}

// Two forms of empty: a title row alone, and rows whose level numbers are blank. The ticks set by
// fill must survive the refusal.
TEST_F(BracingLevels, AGridWithoutLevelRowsIsRefused) {
  for (const std::vector<std::string>& levels : {std::vector<std::string>{}, {"", "", ""}}) {
    fill(levels);
    const Grid before = bracing();
    okAll(1);
    Asrs_MarkBracingLevels();
    EXPECT_EQ(scripted.ui.messages().back(), "没有发现货架数据，请先加入货架数据。");
    EXPECT_EQ(bracing(), before);
  }
}

TEST_F(BracingLevels, LoadedTiersAreTickedEverySecondLevel) {
  texts["编辑框_螺杆高度"] = "100";
  pick(Design_HeavyRack("2000"), "层1.HV");
  Asrs_AddTier(1);
  texts["编辑框_层加"] = "1";
  Asrs_MarkBracingLevels();
  // Row 0 holds the space above the top level; rows 1 and 2 are levels 2 and 1, and
  // the level after the first ticked one is never ticked.
  EXPECT_EQ(ticked(), (std::vector<int>{1}));
  // Clearing removes the level numbers as well as the ticks.
  Asrs_ClearBracingGrid();
  EXPECT_TRUE(ticked().empty());
  EXPECT_EQ(Grid_Text(bracing(), 1, 0), "");
}

// The number of positions is the frame length divided by the pitch, rounded down: 5000 / 1350
// gives 3, and the tick lands on 2. A single position is its own middle.
TEST_F(DesignPageFixture, EndFramePositionsTickTheMiddleOne) {
  setRackData();
  texts["编辑框_右架长"] = "5000";
  Asrs_ListEndBracingPositions();
  EXPECT_EQ(AsrsEndBracingLeft, (AsrsCheckList{{"1"}, {true}}));  // 1800 \ 1350 = 1
  EXPECT_EQ(AsrsEndBracingRight, (AsrsCheckList{{"1", "2", "3"}, {false, true, false}}));
  // Clearing unticks one side and keeps its items; the other side's tick stays.
  AsrsPage_ClearEndBracingChecks("选择列表框_右边");
  EXPECT_EQ(AsrsEndBracingRight, (AsrsCheckList{{"1", "2", "3"}, {false, false, false}}));
  EXPECT_EQ(AsrsEndBracingLeft.ticked, std::vector<bool>{true});
  AsrsPage_ClearEndBracingChecks("选择列表框_左边");
  EXPECT_EQ(AsrsEndBracingLeft.ticked, std::vector<bool>{false});
  texts["编辑框_左架长"] = "100";
  Asrs_ListEndBracingPositions();
  EXPECT_TRUE(AsrsEndBracingLeft.items.empty());
  EXPECT_TRUE(scripted.ui.messages().empty());
}

// The three calls fail for different reasons, and the exact list of messages also proves that each
// call stops after its first one. In the last call the pitch is accepted, and the left length of
// 2000000 runs into the limit on positions.
TEST_F(DesignPageFixture, EndFramePositionsNeedRackDataAndAPitch) {
  okAll(3);
  Asrs_ListEndBracingPositions();
  setRackData("0", "0");
  Asrs_ListEndBracingPositions();
  setRackData("1", "0");
  texts["编辑框_左架长"] = "2000000";
  Asrs_ListEndBracingPositions();
  EXPECT_EQ(scripted.ui.messages(),
            (std::vector<std::string>{"请选加入货架数据", kAsrsBadPitchMessage, kAsrsTooManyPositionsMessage}));
  EXPECT_TRUE(AsrsEndBracingLeft.items.empty());
}

}  // namespace

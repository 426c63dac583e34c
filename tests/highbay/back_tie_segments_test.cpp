// The back-tie segments up the uprights: the lay-out, the plates against the bracing
// claws, moves by hole pitches and the spacing search.
#include "highbay/design_page_fixture.h"

namespace {

using Column = std::vector<std::string>;

// Drives the segment grid through the page's boxes and radios and compares cells, colours and
// messages. SetUp gives a top level of 6100 and a screw height of 100, so 6000 is there to divide.
// The move tests lay the segments out first, because a move changes rows already there; the search
// tests need no lay-out. Grid rows run from the top segment down, with the titles in the last row.
// Messages pile up over a test, and okAll comes before a call that is to show one.
struct BackTieSegments : DesignPageFixture {
  void SetUp() override {
    DesignPageFixture::SetUp();
    setRackData();
    texts["编辑框_顶部标高"] = "6100";
    texts["编辑框_螺杆高度"] = "100";
    // Three rows, so claw() can take rows 0 to 2.
    Grid_SetRowCount(bracing(), 3);
  }
  Grid& segments() { return grid(kAsrsBackTieGridName); }
  Grid& bracing() { return grid(kAsrsBracingGridName); }
  Column column(int c) {
    // This local hides the fixture's box texts inside the method.
    Column texts;
    for (int row = 0; row < Grid_RowCount(segments()); ++row) texts.push_back(Grid_Text(segments(), row, c));
    return texts;
  }
  // A bracing level row with its two claw edges.
  void claw(int row, const char* lower, const char* upper = "") {
    Grid_SetText(bracing(), row, 0, Text_FromInt(row + 1));
    Grid_SetText(bracing(), row, 7, lower);
    Grid_SetText(bracing(), row, 8, upper);
  }
  int colour(Grid& g, int row, int column) { return Grid_CellStyle(g, row, column).backColor; }
  // Takes a copy, so the page's grid keeps its selection; without a current cell two grids compare
  // by content and not by the cell selected.
  Grid shown(Grid g) {
    Grid_SetCurrentCell(g, -1, -1);
    return g;
  }
};

TEST_F(BackTieSegments, TheLayOutDividesTheHeightFromTheTopDown) {
  Asrs_LayOutBackTieSegments();
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(column(0), (Column{"", "2", "1", "", "段号"}));
  // From the bottom: 300, two segments of 1725, and the top one takes the rest, 6000 - 300 - 2 x
  // 1725 = 2250.
  EXPECT_EQ(column(1), (Column{"2250", "1725", "1725", "300", "段高"}));
  // Levels add up from the screw height: 100 + 300 = 400, then 2125, 3850 and 6100.
  EXPECT_EQ(column(2), (Column{"6100", "3850", "2125", "400", "板标高"}));
  // A rod sits midway between the levels at the ends of its segment: (3850 + 2125) / 2 = 2987.5
  // and (2125 + 400) / 2 = 1262.5.
  EXPECT_EQ(column(3), (Column{"", "2987.5", "1262.5", "", "杆标高"}));
  // A plate reaches 100 below and 100 above its level, so 2125 gives 2025 to 2225.
  EXPECT_EQ(column(4), (Column{"", "3750", "2025", "", "板下边"}));
  EXPECT_EQ(column(5), (Column{"", "3950", "2225", "", "板上边"}));
  EXPECT_EQ(Grid_ColumnWidth(segments(), 0), 30);
  EXPECT_EQ(colour(segments(), 0, 3), kAsrsGrey);
  EXPECT_EQ(colour(bracing(), 2, 8), kAsrsSilver);
  okAll(1);
  Asrs_ShowBackTieRodLevels();
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"2987.5/1262.5/"});
}

TEST_F(BackTieSegments, AClawInsideAPlateClashesAndOneAtItsEdgeDoesNot) {
  select("单选框_无加强立柱", {"单选框_有加强立柱"});
  // 2025 is the lower edge of the lower plate and 1900 lies below it, so neither is strictly
  // inside.
  claw(0, "2025", "1900");
  Asrs_LayOutBackTieSegments();
  EXPECT_TRUE(scripted.ui.messages().empty());

  // The middle of the lower plate. The clash colours both edge cells of the plate and both claw
  // cells of the bracing row, the blank one too.
  claw(1, "2125");
  okAll(1);
  Asrs_LayOutBackTieSegments();
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kAsrsPlateClashMessage});
  EXPECT_EQ(colour(segments(), 2, 4), kAsrsRed);
  EXPECT_EQ(colour(segments(), 2, 5), kAsrsRed);
  EXPECT_EQ(colour(bracing(), 1, 7), kAsrsRed);
  EXPECT_EQ(colour(bracing(), 1, 8), kAsrsRed);
  EXPECT_EQ(colour(bracing(), 0, 7), kAsrsSilver);

  // With reinforcing uprights the lay-out does not test the plates.
  select("单选框_有加强立柱", {"单选框_无加强立柱"});
  Asrs_LayOutBackTieSegments();
  // The one message is that of the earlier lay-out; the new one has also taken the red off the
  // claw.
  EXPECT_EQ(scripted.ui.messages().size(), 1u);
  EXPECT_EQ(colour(bracing(), 1, 7), kAsrsSilver);
}

TEST_F(BackTieSegments, MovingUpAboveTheTopShowsTheWarningAndBackHidesIt) {
  Asrs_LayOutBackTieSegments();
  // Row 1 is segment 2. One pitch of 75 makes it 1800 and lifts the levels of rows 0 and 1, while
  // those below stay; its rod rises by half a pitch.
  Grid_SetCurrentCell(segments(), 1, 1);
  EXPECT_EQ(Asrs_MoveBackTieSegment(1), AsrsLabelChange::Shown);
  EXPECT_EQ(Grid_Text(segments(), 1, 1), "1800");
  EXPECT_EQ(column(2), (Column{"6175", "3925", "2125", "400", "板标高"}));
  EXPECT_EQ(column(3), (Column{"", "3025", "1262.5", "", "杆标高"}));
  // 6175 is above the top level 6100; the label and a red cell say so, without a message box.
  EXPECT_EQ(texts[kAsrsBackTieWarningLabel], kAsrsBackTieTooTallMessage);
  EXPECT_EQ(texts[kAsrsBackTieCounterLabel], "1");
  EXPECT_EQ(colour(segments(), 0, 2), kAsrsRed);
  EXPECT_EQ(colour(segments(), 1, 4), kAsrsSilver);

  EXPECT_EQ(Asrs_MoveBackTieSegment(-1), AsrsLabelChange::Hidden);
  EXPECT_EQ(column(2), (Column{"6100", "3850", "2125", "400", "板标高"}));
  EXPECT_EQ(texts[kAsrsBackTieCounterLabel], "0");
  EXPECT_EQ(colour(segments(), 0, 2), kAsrsSilver);
  EXPECT_TRUE(scripted.ui.messages().empty());
}

TEST_F(BackTieSegments, AMoveTestsEveryPlateWhateverTheUprights) {
  Asrs_LayOutBackTieSegments();
  // The claws go in after the lay-out, so the move is the first call to test them.
  claw(0, "3900");  // inside the upper plate, 3750 to 3950
  claw(1, "2225");  // at the edge of the lower plate
  Grid_SetCurrentCell(segments(), 2, 1);
  okAll(1);
  Asrs_MoveBackTieSegment(1);  // both plates 75 higher: 3825 to 4025 and 2100 to 2300
  // Two clashing plates still give a single message.
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kAsrsPlateClashMessage});
  EXPECT_EQ(colour(segments(), 1, 4), kAsrsRed);
  EXPECT_EQ(colour(segments(), 2, 4), kAsrsRed);
  EXPECT_EQ(colour(bracing(), 0, 8), kAsrsRed);
  EXPECT_EQ(colour(bracing(), 1, 7), kAsrsRed);
}

TEST_F(BackTieSegments, RefusedMovesChangeNothing) {
  Asrs_LayOutBackTieSegments();
  struct Case {
    int row;
    const char *pitch, *message;
  };
  const Case cases[] = {
      {-1, "75", kAsrsNoCurrentRowMessage},
      {4, "75", kAsrsNoCurrentRowMessage},  // the title row
      {1, "0", kAsrsBadHolePitchMessage},
      {1, "-75", kAsrsBadHolePitchMessage},
  };
  const Grid before = segments();
  for (const Case& c : cases) {
    texts["编辑框_立柱孔节距"] = c.pitch;
    Grid_SetCurrentCell(segments(), c.row, c.row < 0 ? -1 : 1);
    okAll(1);
    EXPECT_EQ(Asrs_MoveBackTieSegment(1), AsrsLabelChange::Unchanged);
    EXPECT_EQ(scripted.ui.messages().back(), c.message) << c.row << c.pitch;
    EXPECT_EQ(shown(segments()), shown(before));
    EXPECT_EQ(texts[kAsrsBackTieCounterLabel], "0");
  }
}

TEST_F(BackTieSegments, RefusedLayOutsChangeNeitherGrid) {
  struct Case {
    const char *box, *text, *message;
  };
  // 9000 is more than the 6000 to divide, and a spacing of 0.01 would need hundreds of thousands
  // of segments.
  const Case cases[] = {
      {"编辑框_连接板段距", "0", kAsrsBadSegmentSpacingMessage},
      {"编辑框_连接板段距", "-1725", kAsrsBadSegmentSpacingMessage},
      {"编辑框_连接板段距", "0.01", kAsrsTooManySegmentsMessage},
      {"编辑框_连接板距底", "9000", kAsrsSegmentHeightMessage},
      {"编辑框_连接板段距", "17x", kTextBadNumberMessage},
  };
  Asrs_LayOutBackTieSegments();
  // Both grids are filled by now, so a refusal that cleared or coloured cells would show.
  const Grid segmentsBefore = segments(), bracingBefore = bracing();
  for (const Case& c : cases) {
    const std::string old = texts[c.box];
    texts[c.box] = c.text;
    okAll(1);
    Asrs_LayOutBackTieSegments();
    EXPECT_EQ(scripted.ui.messages().back(), c.message) << c.text;
    EXPECT_EQ(segments(), segmentsBefore) << c.text;
    EXPECT_EQ(bracing(), bracingBefore) << c.text;
    // Put back so that the next case has just one bad box.
    texts[c.box] = old;
  }
  // Without rack data nothing is laid out.
  Grid_SetText(grid(kAsrsTierGridName), 1, 1, "");
  okAll(1);
  Asrs_LayOutBackTieSegments();
  EXPECT_EQ(scripted.ui.messages().back(), kAsrsNoRackDataMessage);
  EXPECT_EQ(segments(), segmentsBefore);
}

TEST_F(BackTieSegments, TheSearchTriesEveryPitchBelowTheUpperBound) {
  texts["编辑框_最小段距"] = "900";
  texts["编辑框_最大段距"] = "1200";
  okAll(1);
  Asrs_SearchSegmentSpacing();
  // Steps of the pitch 75 from 900; the fourth step is 1200, the upper bound itself, and is left
  // out.
  EXPECT_EQ(scripted.ui.messages(),
            std::vector<std::string>{"900\r\n975\r\n1050\r\n1125\r\n以上段长，\r\n背拉连接板与柱抓不重叠"});
  EXPECT_EQ(Asrs_TestSegmentSpacing(975), "不重叠");
}

TEST_F(BackTieSegments, TheSearchMeasuresItsPlatesFromTheScrewHeight) {
  // With s = 975 the third plate stands at 100 + 300 + 2 x 975 = 2350; measured from 0
  // it would end at 2350 and not clash.
  texts["编辑框_最小段距"] = "900";
  texts["编辑框_最大段距"] = "1200";
  // Only 975 puts a plate over 2350, from 2250 to 2450. The third plate stands at 2200 for 900, at
  // 2500 for 1050 and at 2650 for 1125, each more than 100 away.
  claw(0, "2350");
  const Grid before = bracing();
  okAll(1);
  Asrs_SearchSegmentSpacing();
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"900\r\n1050\r\n1125\r\n以上段长，\r\n背拉连接板与柱抓不重叠"});
  EXPECT_EQ(Asrs_TestSegmentSpacing(975), "重叠");
  // The clash found at 975 leaves no colour in the bracing grid.
  EXPECT_EQ(bracing(), before);
  // The bottom plate at 400 meets every spacing.
  claw(1, "450");
  okAll(1);
  Asrs_SearchSegmentSpacing();
  EXPECT_EQ(scripted.ui.messages().back(), kAsrsNoSpacingFoundMessage);
}

TEST_F(BackTieSegments, AFaultySearchShowsOneMessageAndStops) {
  struct Case {
    const char *minimum, *pitch, *message;
  };
  const Case cases[] = {
      {"900", "0", kAsrsBadHolePitchMessage},
      {"900", "-75", kAsrsBadHolePitchMessage},
      {"0", "75", kAsrsBadMinSpacingMessage},
      {"0.01", "75", kAsrsTooManySegmentsMessage},
      {"900", "0.01", kAsrsTooManyTrialsMessage},
  };
  for (const Case& c : cases) {
    texts["编辑框_最小段距"] = c.minimum;
    texts["编辑框_立柱孔节距"] = c.pitch;
    // Earlier messages stay in the list, so each case is judged by its growth: one message for the
    // whole search, not one per trial.
    const std::size_t shown = scripted.ui.messages().size();
    okAll(1);
    Asrs_SearchSegmentSpacing();
    ASSERT_EQ(scripted.ui.messages().size(), shown + 1) << c.minimum << " " << c.pitch;
    EXPECT_EQ(scripted.ui.messages().back(), c.message);
  }
  // Without rack data the search says so once.
  texts["编辑框_最小段距"] = "900";
  texts["编辑框_立柱孔节距"] = "75";
  Grid_SetText(grid(kAsrsTierGridName), 1, 1, "");
  okAll(1);
  Asrs_SearchSegmentSpacing();
  EXPECT_EQ(scripted.ui.messages().back(), kAsrsNoRackDataMessage);
  EXPECT_EQ(scripted.ui.messages().size(), std::size(cases) + 1);
  okAll(1);
  // Without rack data the answer is neither 重叠 nor 不重叠 but an empty text.
  EXPECT_EQ(Asrs_TestSegmentSpacing(975), "");
}

}  // namespace

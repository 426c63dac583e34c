// The 2D plan on a real GL context: rows of several kinds drawn and picked, grips
// of selected rows, hidden rows, the colour rule and the figures of the kind table.
#include <cmath>
#include <functional>
#include <limits>

#include "board_scene_fixture.h"

namespace {

using PlanTest = BoardSceneFixture;

// Stored row colours keep red in the low byte, then green, then blue, so the bare 255 given to
// rows below reads back as kRed.
constexpr std::array<int, 3> kRed{255, 0, 0};
constexpr std::array<int, 3> kBlack{0, 0, 0};
constexpr std::array<int, 3> kWhite{255, 255, 255};

TEST_F(PlanTest, RowsOfSeveralKindsRenderAndArePickedByTheirId) {
  const auto wall = addRow({"墙体", -2000, 0, 1000, 1000});
  const auto rect = addRow({"矩形", 2000, 0, 1000, 600});
  const auto rib = addRow({"主梁筋", 0, -2000, 2000, 1000});
  const auto column = addRow({"圆柱体", 0, 2500, 0, 400});
  const auto hidden = addRow({"墙体", 2000, 2500, 1000, 1000, 255, true});
  Board_RefreshScene();

  // The record set stands after its last row, no filter.
  EXPECT_TRUE(ObjectTable_AtEnd());
  EXPECT_EQ(ObjectTable_RowCount(), 5u);

  const auto w = pixelOf(-2000, 0);
  EXPECT_EQ(colourAt(w[0], w[1]), kRed);              // filled wall
  // The filled part keeps its size though the row says 2000 x 1000: its lower edge is at -2125,
  // and the sample at -2105 lies 20 units inside.
  const auto edge = pixelOf(0, -2000 - 125 + 20);      // inside the filled 500 x 250 rib
  EXPECT_EQ(colourAt(edge[0], edge[1]), kRed);
  const auto h = pixelOf(2000, 2500);
  EXPECT_EQ(colourAt(h[0], h[1]), kBlack);              // hidden: background

  EXPECT_EQ(namesAt(-2000, 0), std::vector<int>{static_cast<int>(wall)});
  // Only the outline can be hit, so the pick goes to the upper edge at 600 / 2 = 300 instead of
  // the centre.
  EXPECT_EQ(namesAt(2000, 300, 6), std::vector<int>{static_cast<int>(rect)});  // on the outline's edge
  EXPECT_EQ(namesAt(0, -2000), std::vector<int>{static_cast<int>(rib)});
  EXPECT_EQ(namesAt(200, 2500, 6), std::vector<int>{static_cast<int>(column)});  // on the circle
  EXPECT_TRUE(namesAt(2000, 2500).empty()) << "a hidden row is never hit";
  (void)hidden;
}

TEST_F(PlanTest, GripsOfASelectedRowArePickedAsIdPlusKMillion) {
  const auto id = addRow({"矩形", 1000, 1000, 2000, 1000, 255, false, true});
  Board_RefreshScene();
  EXPECT_EQ(SelectionIds, std::vector<std::int64_t>{id});
  // Grips 1 to 4 are the corners, counter-clockwise from the upper left, and 5 is the centre; the
  // row covers x 0 to 2000 and y 500 to 1500.
  const struct {
    int k;
    double x, y;
  } grips[] = {{1, 0, 1500}, {2, 0, 500}, {3, 2000, 500}, {4, 2000, 1500}, {5, 1000, 1000}};
  for (const auto& g : grips) {
    const auto names = namesAt(g.x, g.y, 10);
    EXPECT_NE(std::find(names.begin(), names.end(), static_cast<int>(Board_GripName(id, g.k))), names.end())
        << "grip " << g.k;
  }
}

TEST_F(PlanTest, GripColoursFollowHoverAndLock) {
  const auto id = addRow({"墙体", 0, 0, 2000, 1000, 255, false, true});
  // The record set must stand on the row before SetField, and Update comes before the refresh,
  // which reads the lock.
  ObjectTable_FindId(id);
  ObjectTable_SetField("锁定", true);
  ObjectTable_Update();
  Board_RefreshScene();
  // Set after the refresh, the hover needs only Board_Render to show.
  BoardHoverHit = Board_GripName(id, 2);
  Board_Render();
  EXPECT_EQ(SelectionLockedIds, std::vector<std::int64_t>{id});
  const auto centre = pixelOf(0, 0), corner1 = pixelOf(-1000, 500), corner2 = pixelOf(-1000, -500);
  EXPECT_EQ(colourAt(centre[0], centre[1]), (std::array<int, 3>{64, 64, 64}));  // locked: grey
  // Pixel rows count downwards, so +2 at the upper corner and -2 at the lower one both fall inside
  // the wall. The wall is red there, so a grip left undrawn would read 255, 0, 0.
  EXPECT_EQ(colourAt(corner1[0] + 2, corner1[1] + 2), (std::array<int, 3>{255, 128, 0}));
  EXPECT_EQ(colourAt(corner2[0] + 2, corner2[1] - 2), (std::array<int, 3>{255, 0, 255}));  // hovered
}

// The lighting plug-in of the run folder lights the scene at every refresh; the
// plan shows each row and grip in its own colour all the same, and the light stays
// on for the 3D views.
TEST_F(PlanTest, ThePlanShowsTheStoredColoursUnderThePlugInsLight) {
  const int grey = 192 | 192 << 8 | 192 << 16, orange = 255 | 128 << 8;
  addRow({"墙体", -2000, 0, 2000, 1000, grey, false, true});
  addRow({"墙体", 2000, 0, 1000, 1000, orange});
  addRow({"墙体", 0, 3000, 1000, 1000, 255 << 8});
  Board_RefreshScene();
  // With the light off, the colours below would match without showing that the plan withstands it.
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING)) << "the plug-in lit nothing";
  const struct {
    double x, y;
    std::array<int, 3> colour;
  } cases[] = {
      {-2400, 200, {192, 192, 192}},   // the grey wall beside its centre grip
      {-3000 + 60, 500 - 60, {255, 128, 0}},  // its first corner grip, orange
      {2000, 0, {255, 128, 0}},        // an orange wall
      {0, 3000, {0, 255, 0}},          // a green wall
  };
  for (const auto& c : cases) {
    const auto p = pixelOf(c.x, c.y);
    EXPECT_EQ(colourAt(p[0], p[1]), c.colour) << c.x << "," << c.y;
  }
}

TEST_F(PlanTest, ColoursZeroAndWhiteContrastWithTheBackground) {
  addRow({"墙体", -2000, 0, 1000, 1000, 0});
  addRow({"墙体", 2000, 0, 1000, 1000, 255});
  const auto black = pixelOf(-2000, 0), red = pixelOf(2000, 0);
  Board_RefreshScene();
  // A stored 0 is drawn white on the black board and black on the white sheet, while red stays red
  // on both.
  EXPECT_EQ(colourAt(black[0], black[1]), kWhite);
  EXPECT_EQ(colourAt(red[0], red[1]), kRed);
  Settings_Write(2, 15, "真");  // the layout page: white sheet
  Board_RefreshScene();
  EXPECT_EQ(colourAt(0, 0), kWhite);
  EXPECT_EQ(colourAt(black[0], black[1]), kBlack);
  EXPECT_EQ(colourAt(red[0], red[1]), kRed);
}

// A stored position or settings cell beyond single precision: the rows after it are
// still drawn and picked in their places, and the frame ends on the camera's matrix.
TEST_F(PlanTest, AValueBeyondSinglePrecisionLeavesTheLaterRowsInPlace) {
  // The largest float is about 3.4e38: 1e39 does not fit, and 3e38 fits but overflows once
  // doubled. The third case leaves x at 0 and puts the large value in the settings cell.
  const struct {
    const char* name;
    const char* kind;
    double x;
    const char* cell2_11;
  } cases[] = {
      {"a wall at x = 1e39", "墙体", 1e39, "0"},
      {"a wall at x = 3e38", "墙体", 3e38, "0"},
      {"a dimension with cell (2,11) = 1e39", "水平标注", 0, "1e39"},
  };
  for (const auto& c : cases) {
    ObjectTable_RunSql("DELETE FROM 物体库");
    ObjectTable_Open();
    Settings_Write(2, 11, c.cell2_11);
    // The row under test goes in before the wall, so a matrix it spoilt would displace the wall.
    addRow({c.kind, c.x, 0, 3000, 300});
    const auto wall = addRow({"墙体", 2000, 0, 1000, 1000});
    Board_RefreshScene();
    const auto p = pixelOf(2000, 0);
    EXPECT_EQ(colourAt(p[0], p[1]), kRed) << c.name;
    EXPECT_EQ(namesAt(2000, 0), std::vector<int>{static_cast<int>(wall)}) << c.name;
  }
}

// ---- The kind table, through the figure of one row -------------------------------------------------

struct FigureCase {
  const char* name;
  // Filled by position: kind, two drawing names, the field list, L, W, a third size, then a number
  // that selects the upright's section or switches a slab's joints on.
  BoardPlanRow row;
  std::function<void()> expected;  // the same geometry drawn by the shape routines
};

TEST_F(PlanTest, FiguresFollowTheKindTable) {
  const double origin[3] = {0, 0, 0};
  // 31 separators bound 32 empty fields. In the same way 20 slashes and an x make 21 fields and 19
  // make 20, the two sides of the limit for section 5.
  std::string stairs32(31, '/');  // 32 fields
  const FigureCase cases[] = {
      {"rib: filled 500 x 250, and a 主梁 beam", {"主梁筋", "", "", "", 2000, 300},
       [] { Board_DrawPlanRect(500, 250, 0, 1), Board_DrawPlanBeam(2000, 300, 0); }},
      {"bracing: the length from 绘图名称三维", {"柱间支撑A", "", "640", "", 2000, 300},
       [] { Board_DrawPlanRect(640, 300, 0, 0); }},
      {"drawing name 水平斜拉", {"其他", "水平斜拉", "", "", 800, 60}, [] { Board_DrawPlanRect(800, 60, 0, 0); }},
      {"crash guardrail", {"防撞护栏", "", "", "", 1000, 100}, [] { Board_DrawPlanRoundEndedBar(1000, 100, 0); }},
      {"upright section 1: a circle of diameter W", {"立柱", "", "", "", 5000, 90, 0, 1},
       [&] { Board_DrawPlanCircle(origin, 45, 0, 0); }},
      {"upright section 3: two halves back to back", {"立柱", "", "", "", 1000, 100, 0, 3},
       [] {
         // Each half gets half of W = 100. The moves add up, -25 then +50, so the second centre is
         // at +25, and the half turn acts about that centre.
         glTranslated(0, -25, 0), Board_DrawPlanOmegaSection(1000, 50, 0), glTranslated(0, 50, 0);
         glRotated(180, 0, 0, 1), Board_DrawPlanOmegaSection(1000, 50, 0);
       }},
      {"upright section 5 with 21 fields: lip 10", {"立柱", "", "", std::string(20, '/') + "x", 1000, 100, 0, 5},
       [] { Board_DrawPlanLippedChannel(1000, 100, 0, 10); }},
      {"upright section 5 with 20 fields: nothing", {"立柱", "", "", std::string(19, '/') + "x", 1000, 100, 0, 5},
       [] {}},
      {"stairs of 32 fields: nothing", {"楼梯", "", "", stairs32, 1000, 100}, [] {}},
      {"floor: a beam", {"地板", "", "", "", 1000, 500}, [] { Board_DrawPlanBeam(1000, 500, 0); }},
      {"an unknown kind: nothing", {"未知", "", "", "", 1000, 500}, [] {}},
  };
  for (const FigureCase& c : cases) {
    BoardPlanRow row = c.row;
    const auto got = Test_CaptureGeometry([&] { Board_DrawPlanFigure(row, false); });
    const auto want = Test_CaptureGeometry(c.expected);
    // The loop below indexes both lists, so unequal lengths must end the test here. For kinds that
    // draw nothing this is the whole check.
    ASSERT_EQ(got.size(), want.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].mode, want[i].mode) << c.name;
      const auto a = got[i].points(), b = want[i].points();
      ASSERT_EQ(a.size(), b.size()) << c.name;
      for (std::size_t p = 0; p < a.size(); ++p) {
        EXPECT_NEAR(a[p].x, b[p].x, 1e-2) << c.name;
        EXPECT_NEAR(a[p].y, b[p].y, 1e-2) << c.name;
      }
    }
  }
}

TEST_F(PlanTest, TiltProjectionTurnsLengthAndWidthByTheAngles) {
  BoardPlanRow beam{"横梁", "", "", "", 1000, 80, 100};
  Board_TiltProjection(beam);
  EXPECT_FLOAT_EQ(beam.L, 1000) << "no tilt, no change";
  beam.angleY = 30;
  // L becomes 866.03 + 50 = 916.03. angleY leaves W alone; angleX, tested below, is what turns it.
  Board_TiltProjection(beam);
  EXPECT_NEAR(beam.L, std::cos(30 * M_PI / 180) * 1000 + std::cos(60 * M_PI / 180) * 100, 1e-2);
  EXPECT_FLOAT_EQ(beam.W, 80);
  BoardPlanRow rib{"横梁", "", "", "", 1000, 80, 100};
  // The 120 counts as 30 past the right angle, so W becomes 69.28 + 50 = 119.28.
  rib.angleX = 120;  // the remainder 30
  Board_TiltProjection(rib);
  EXPECT_NEAR(rib.W, std::cos(30 * M_PI / 180) * 80 + std::cos(60 * M_PI / 180) * 100, 1e-2);
}

TEST_F(PlanTest, BackBracingIsNeverDrawnNorPicked) {
  // Selected on purpose: if the row were drawn, its centre grip would lie at the very point
  // picked.
  addRow({"背部斜拉", 0, 0, 1000, 1000, 255, false, true});
  Board_RefreshScene();
  EXPECT_TRUE(namesAt(0, 0, 30).empty());
}


// A stairs list of 33 fields: B 1000 (field 1), A 1000 (0), inset 50 (6), pitch 0.1
// (24), the tread count in field 11.
std::string stairsList(const char* treads) {
  std::vector<std::string> f(33, "0");
  f[0] = "1000", f[1] = "1000", f[2] = "100", f[6] = "50", f[11] = treads, f[24] = "0.1";
  return Text_Join(f, "/");
}

TEST_F(PlanTest, StoredCountsBeyondTheDrawnLimitDrawTheOutlineOnly) {
  struct Case { const char* count; std::size_t treadLines; };
  // A flight of n treads has n + 1 lines, so 10000 gives 10001 and is the last count drawn. The
  // larger counts, up to 3e38 and far beyond an int, and the negative one give no lines.
  const Case treads[] = {{"10000", 10001}, {"10001", 0}, {"200000", 0}, {"1e12", 0}, {"3e38", 0}, {"-7", 0}};
  for (const Case& c : treads) {
    BoardPlanRow row{"楼梯", "", "", stairsList(c.count), 1000, 1000};
    const auto captured = Test_CaptureGeometry([&] { Board_DrawPlanFigure(row, false); });
    // A refused tread count still leaves its primitive in the capture, without segments, so the
    // arrow stays at index 3.
    ASSERT_EQ(captured.size(), 4u) << c.count;  // stringers, treads, arrow
    EXPECT_EQ(captured[2].segments.size(), c.treadLines) << c.count;
    EXPECT_EQ(captured[3].segments.size(), 3u) << c.count;
  }
  // Panel width 1, no filler: one joint per millimetre of width.
  const std::string deck = "1/30/0/30/0/0/0/25/0";
  // Joints stand one unit apart from one edge, so 10000.5 has room for 10000 and 10001.5 for
  // 10001, one past the limit. The half unit keeps the last joint off the far edge.
  const std::pair<float, std::size_t> slabs[] = {{10000.5f, 10000}, {10001.5f, 0}, {20001, 0}};
  for (const auto& [width, joints] : slabs) {
    BoardPlanRow row{"楼板", "", "", deck, 100, width, 0, 1};
    const auto captured = Test_CaptureGeometry([&] { Board_DrawPlanFigure(row, false); }, 20000);
    ASSERT_GE(captured.size(), 1u) << width;
    EXPECT_EQ(captured[0].points().size(), 5u) << width;  // the outline
    const std::size_t drawn = captured.size() > 1 ? captured[1].segments.size() : 0;
    EXPECT_EQ(drawn, joints) << width;
  }
}

TEST_F(PlanTest, AFrameListNumberOutsideTheIntRangeCallsNoList) {
  // A row's number is one above the list it calls: 5 calls list 4, compiled here.
  glNewList(4, GL_COMPILE);
  Board_DrawPlanRect(100, 100, 0, 0);
  glEndList();
  struct Case { std::int64_t number; std::size_t primitives; };
  // Cut to 32 bits, (1 << 32) + 5 would become 5 and call list 4. The lowest int64 cannot be
  // lowered by one without overflow, and 1 << 31 is the first number past int.
  const Case cases[] = {{5, 1}, {(std::int64_t{1} << 32) + 5, 0}, {std::numeric_limits<std::int64_t>::min(), 0},
                        {std::numeric_limits<std::int64_t>::max(), 0}, {std::int64_t{1} << 31, 0}};
  for (const Case& c : cases) {
    BoardPlanRow row{"主架", "", "", "", 1000, 1000};
    row.listNumber = c.number;
    EXPECT_EQ(Test_CaptureGeometry([&] { Board_DrawPlanFigure(row, false); }).size(), c.primitives) << c.number;
  }
  glDeleteLists(4, 1);
}

}  // namespace

// The four-scheme board layout: the rows of each start corner computed from the page
// defaults and a rack of 2300 x 1000 with uprights of 80, then the tool on the tool
// panel over a real object table: its arming, its release and their refusals.
#include <algorithm>
#include <functional>
#include <map>

#include "common/text.h"
#include "common/work_limits.h"
#include "racks/scheme_checks.h"
#include "editor/editor_state.h"
#include "racks_fixture.h"

namespace {

using Kind = SchemeBoardRowKind;
using Rows = std::vector<SchemeBoardRow>;

SchemeBoardInputs defaults() {
  SchemeBoardInputs in;
  in.A = 30000, in.B = 20000, in.G = 10000, in.F = 4000;
  in.V = 3000, in.P = 300, in.Hb = 100, in.Wc = 50;
  in.K = 2300, in.D = 1000, in.U = 80;
  return in;
}
const SchemeBoardCorner& corner(const char* radio) {
  for (const SchemeBoardCorner& c : kSchemeBoardCorners)
    if (std::string_view(c.radio) == radio) return c;
  throw std::runtime_error(radio);
}
constexpr const char* kLowerLeft = "单选框_左下";
constexpr const char* kUpperLeft = "单选框_左上";
constexpr const char* kLowerRight = "单选框_右下";
constexpr const char* kUpperRight = "单选框_右上";

// The rows of building b: from its floor up to the next building's floor (building
// 5's floor and grid go with building 1).
Rows building(const Rows& all, const SchemeBoardCorner& c, int b) {
  const std::string own = c.floorPrefix + std::to_string(b), next = c.floorPrefix + std::to_string(b + 1);
  Rows rows;
  bool in = false;
  for (const SchemeBoardRow& r : all) {
    if (r.kind == Kind::Floor && r.suffix == own) in = true;
    else if (in && r.kind == Kind::Floor && r.suffix == next) break;
    if (in) rows.push_back(r);
  }
  return rows;
}
Rows scheme(const SchemeBoardInputs& in, const char* radio, int b) {
  return building(SchemeBoard_Layout(in, corner(radio)), corner(radio), b);
}

std::vector<double> values(const Rows& rows, Kind kind, double SchemeBoardRow::*field) {
  std::vector<double> v;
  for (const SchemeBoardRow& r : rows)
    if (r.kind == kind) v.push_back(r.*field);
  return v;
}
// The main frames' row positions across the stack.
std::vector<double> rowsAt(const Rows& rows, bool alongX) {
  return values(rows, Kind::MainFrame, alongX ? &SchemeBoardRow::y : &SchemeBoardRow::x);
}
std::vector<double> steps(double from, double step, int count) {
  std::vector<double> v;
  for (int k = 0; k < count; ++k) v.push_back(from + k * step);
  return v;
}
// The marks of one kind that the scheme writes (公用 0), as (length, position along
// the measured direction).
using Marks = std::vector<std::pair<double, double>>;
Marks marks(const Rows& rows, Kind kind) {
  Marks m;
  for (const SchemeBoardRow& r : rows)
    if (r.kind == kind && r.common == 0) m.emplace_back(r.length, kind == Kind::HorizontalMark ? r.x : r.y);
  return m;
}
std::vector<double> subFramesOfFirstRow(const Rows& rows, double SchemeBoardRow::*field) {
  std::vector<double> v;
  bool first = false;
  for (const SchemeBoardRow& r : rows) {
    if (r.kind == Kind::MainFrame && first) break;
    if (r.kind == Kind::MainFrame) first = true;
    if (r.kind == Kind::SubFrame) v.push_back(r.*field);
  }
  return v;
}
std::vector<float> angles(const Rows& rows) {
  std::vector<float> v;
  for (const SchemeBoardRow& r : rows)
    if (r.kind == Kind::MainFrame || r.kind == Kind::SubFrame) v.push_back(r.angle);
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

TEST(SchemeBoardLayout, LowerLeftBuildingsFloorsAndBuilding5) {
  const Rows all = SchemeBoard_Layout(defaults(), corner(kLowerLeft));
  EXPECT_EQ(values(all, Kind::Floor, &SchemeBoardRow::x), (std::vector<double>{0, 0, 40000, 80000, 120000}));
  std::vector<std::string> suffixes;
  for (const SchemeBoardRow& r : all)
    if (r.kind == Kind::Floor) {
      suffixes.push_back(r.suffix);
      EXPECT_EQ(r.length, 34000);
      EXPECT_EQ(r.width, 24000);
    }
  EXPECT_EQ(suffixes, (std::vector<std::string>{"A1", "A5", "A2", "A3", "A4"}));
  EXPECT_EQ(values(all, Kind::Floor, &SchemeBoardRow::y), (std::vector<double>{0, -30000, 0, 0, 0}));
  EXPECT_EQ(values(all, Kind::Walls, &SchemeBoardRow::x), (std::vector<double>{0, 40000, 80000, 120000}));
  EXPECT_EQ(values(all, Kind::ColumnGrid, &SchemeBoardRow::x), std::vector<double>{-15000});
  EXPECT_EQ(values(all, Kind::ColumnGrid, &SchemeBoardRow::y), std::vector<double>{-40000});
}

TEST(SchemeBoardLayout, LowerLeftScheme1) {
  const Rows s = scheme(defaults(), kLowerLeft, 1);
  EXPECT_EQ(rowsAt(s, true), (std::vector<double>{-9400, -5400, -4100, -100, 1200, 5200, 6500}));
  EXPECT_EQ(values(s, Kind::MainFrame, &SchemeBoardRow::x), std::vector<double>(7, -13720));
  EXPECT_EQ(subFramesOfFirstRow(s, &SchemeBoardRow::x), steps(-11300, 2380, 11));
  EXPECT_EQ(values(s, Kind::SubFrame, &SchemeBoardRow::x).size(), 77u);
  EXPECT_EQ(angles(s), std::vector<float>{0});
  Marks frame;
  for (double x : steps(-13720, 2380, 12)) frame.emplace_back(2300, x);
  frame.emplace_back(1310, 14345);
  EXPECT_EQ(marks(s, Kind::HorizontalMark), frame);
  EXPECT_EQ(values(s, Kind::HorizontalMark, &SchemeBoardRow::y), std::vector<double>(14, 10200));
  EXPECT_EQ(marks(s, Kind::VerticalMark), (Marks{{3000, -7400}, {1000, -9400}, {2300, -4750}, {3000, -2100},
                                                 {2300, 550}, {3000, 3200}, {2300, 5850}, {3000, 8500}, {0, 10000}}));
  EXPECT_EQ(values(s, Kind::VerticalMark, &SchemeBoardRow::x), std::vector<double>(10, -15200));
}

TEST(SchemeBoardLayout, LowerLeftSchemes2And3) {
  EXPECT_EQ(rowsAt(scheme(defaults(), kLowerLeft, 2), true),
            (std::vector<double>{-6500, -5200, -1200, 100, 4100, 5400, 9400}));
  const Rows s3 = scheme(defaults(), kLowerLeft, 3);
  EXPECT_EQ(rowsAt(s3, false),
            (std::vector<double>{65600, 69600, 70900, 74900, 76200, 80200, 81500, 85500, 86800, 90800}));
  EXPECT_EQ(values(s3, Kind::MainFrame, &SchemeBoardRow::y), std::vector<double>(10, -8720));
  EXPECT_EQ(subFramesOfFirstRow(s3, &SchemeBoardRow::y), steps(-6300, 2380, 7));
  EXPECT_EQ(angles(s3), std::vector<float>{90});
}

TEST(SchemeBoardLayout, UpperRightMirrorsWithoutWalls) {
  const Rows all = SchemeBoard_Layout(defaults(), corner(kUpperRight));
  EXPECT_TRUE(values(all, Kind::Walls, &SchemeBoardRow::x).empty());
  EXPECT_TRUE(values(all, Kind::ColumnGrid, &SchemeBoardRow::x).empty());
  std::vector<std::string> suffixes;
  for (const SchemeBoardRow& r : all)
    if (r.kind == Kind::Floor) suffixes.push_back(r.suffix);
  EXPECT_EQ(suffixes, (std::vector<std::string>{"A1", "A2", "A3", "A4"}));
  const Rows s1 = scheme(defaults(), kUpperRight, 1);
  EXPECT_EQ(rowsAt(s1, true), (std::vector<double>{9400, 5400, 4100, 100, -1200, -5200, -6500}));
  EXPECT_EQ(values(s1, Kind::MainFrame, &SchemeBoardRow::x), std::vector<double>(7, 13720));
  EXPECT_EQ(subFramesOfFirstRow(s1, &SchemeBoardRow::x), steps(11300, -2380, 11));
  EXPECT_EQ(angles(s1), std::vector<float>{180});
  const Rows s3 = scheme(defaults(), kUpperRight, 3);
  EXPECT_EQ(rowsAt(s3, false), (std::vector<double>{94400, 90400, 89100, 85100, 83800, 79800, 78500, 74500,
                                                    73200, 69200}));
  EXPECT_EQ(values(s3, Kind::MainFrame, &SchemeBoardRow::y), std::vector<double>(10, 8720));
  EXPECT_EQ(subFramesOfFirstRow(s3, &SchemeBoardRow::y), steps(6300, -2380, 7));
  EXPECT_EQ(angles(s3), std::vector<float>{270});
}

TEST(SchemeBoardLayout, UpperLeftMirrorsSchemes1And2AboutTheCentre) {
  for (int b : {1, 2}) {
    std::vector<double> mirrored = rowsAt(scheme(defaults(), kLowerLeft, b), true);
    for (double& y : mirrored) y = -y;
    const Rows s = scheme(defaults(), kUpperLeft, b);
    EXPECT_EQ(rowsAt(s, true), mirrored);
    EXPECT_EQ(angles(s), std::vector<float>{0});
  }
  std::vector<std::string> suffixes;
  for (const SchemeBoardRow& r : SchemeBoard_Layout(defaults(), corner(kUpperLeft)))
    if (r.kind == Kind::Floor) suffixes.push_back(r.suffix);
  EXPECT_EQ(suffixes, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(SchemeBoardLayout, ANarrowBuildingEndsScheme1AtOnceAndLeavesRowsOnlyMainFrames) {
  SchemeBoardInputs in = defaults();
  in.B = 1900;
  const Rows s1 = scheme(in, kLowerLeft, 1);
  EXPECT_TRUE(rowsAt(s1, true).empty());
  EXPECT_EQ(marks(s1, Kind::VerticalMark), (Marks{{3000, 1650}, {1800, 1050}}));
  EXPECT_EQ(marks(s1, Kind::HorizontalMark).size(), 13u) << "the frame marks stand all the same";
  for (const SchemeBoardCorner& c : kSchemeBoardCorners) {
    SCOPED_TRACE(c.radio);
    const double sign = c.fromBottom ? 1 : -1;
    EXPECT_EQ(marks(scheme(in, c.radio, 1), Kind::VerticalMark), (Marks{{3000, sign * (2600 - 950)},
                                                                       {1800, sign * (2000 - 950)}}));
  }
  for (int b : {3, 4}) {
    const Rows s = scheme(in, kLowerLeft, b);
    EXPECT_EQ(values(s, Kind::MainFrame, &SchemeBoardRow::y), std::vector<double>(10, 330));
    EXPECT_TRUE(values(s, Kind::SubFrame, &SchemeBoardRow::y).empty());
  }
}

// Scheme 2's depth marks at the end of the stack, per start corner (s from the start wall).
TEST(SchemeBoardLayout, Scheme2ClosingMarksPerCorner) {
  struct Case {
    const char* radio;
    float width;
    Marks bySInLastMarks;  // (length, s)
  };
  const Case cases[] = {
      {kLowerLeft, 1900, {{3000, 1500}, {-1100, 2450}}},   {kUpperLeft, 1900, {{3000, 1500}, {-1100, 2450}}},
      {kUpperRight, 1900, {{3000, 1500}}},                  {kLowerRight, 1900, {}},
      {kLowerLeft, 18900, {{3000, 17400}, {0, 18900}}},    {kUpperLeft, 18900, {{3000, 17400}, {0, 18900}}},
      {kUpperRight, 18900, {{3000, 17400}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.radio) + " " + std::to_string(c.width));
    SchemeBoardInputs in = defaults();
    in.B = c.width;
    const SchemeBoardCorner& k = corner(c.radio);
    const Marks got = marks(scheme(in, c.radio, 2), Kind::VerticalMark);
    ASSERT_GE(got.size(), c.bySInLastMarks.size());
    Marks last(got.end() - static_cast<long>(c.bySInLastMarks.size()), got.end());
    for (auto& [length, y] : last) y = k.fromBottom ? y + c.width / 2 : c.width / 2 - y;
    EXPECT_EQ(last, c.bySInLastMarks);
    if (c.width == 1900) EXPECT_EQ(got.size(), c.bySInLastMarks.size());
  }
  // 右下: the aisle before the refused back pass has no mark.
  SchemeBoardInputs in = defaults();
  in.B = 18900;
  const Marks lowerRight = marks(scheme(in, kLowerRight, 2), Kind::VerticalMark);
  ASSERT_FALSE(lowerRight.empty());
  EXPECT_NE(lowerRight.back().first, 3000);
}

TEST(SchemeBoardLayout, ARowWithRoomForTheMainFrameOnly) {
  SchemeBoardInputs in = defaults();
  in.A = 3000;
  for (int b : {1, 2}) {
    const Rows s = scheme(in, kLowerLeft, b);
    const double xL = (b - 1) * 13000 - 1500;  // buildings 3000 long, 10000 apart
    EXPECT_TRUE(values(s, Kind::SubFrame, &SchemeBoardRow::x).empty());
    EXPECT_EQ(values(s, Kind::MainFrame, &SchemeBoardRow::x), std::vector<double>(7, xL + 1280));
    EXPECT_EQ(marks(s, Kind::HorizontalMark), (Marks{{2300, xL + 1280}, {490, xL + 3000 - 245}}));
  }
}

TEST(SchemeBoardLayout, PassesThatTakeNoDepthStopAfter9999) {
  SchemeBoardInputs in = defaults();
  in.D = in.V = in.P = 0;
  const Rows s = scheme(in, kLowerLeft, 1);
  EXPECT_EQ(rowsAt(s, true).size(), static_cast<std::size_t>(kSchemeMaxPasses));
}

// ---- On the tool panel --------------------------------------------------------------------------

struct SchemeBoardTool : RacksFixture {
  void SetUp() override {
    RacksFixture::SetUp();
    type("编辑框_货架长度", "2300");
    type("编辑框_货架宽", "1000");
    type("编辑框_立柱宽", "80");
    type("编辑框_货架名称", "轻型货架");
    type("组合框_货架编号", "HJ-1");
    EditorInsertPoint = {0, 0, 0};
    EditorCurrentTool = "选择";
  }
  // The 群组 of every row of the table, in order, read from the file.
  std::vector<std::string> groups() {
    std::vector<std::string> g;
    EXPECT_TRUE(ObjectTable_Open());
    for (; !ObjectTable_AtEnd(); ObjectTable_Next()) g.push_back(ObjectTable_TestColumnText("群组"));
    return g;
  }
};

TEST_F(SchemeBoardTool, TheLowerLeftReleaseWrites479RowsBuilding1150) {
  Scheme_DrawOnBoard();
  const std::vector<std::string> g = groups();
  EXPECT_EQ(g.size(), 479u);
  const auto building2 = std::find(g.begin(), g.end(), "地板A2");
  EXPECT_EQ(building2 - g.begin(), 150);
  EXPECT_TRUE(scripted.ui.messages().empty());
}

// The rows as the file holds them: scheme 1's frames, and every mark with its angle.
TEST_F(SchemeBoardTool, TheRowsOfScheme1InTheTable) {
  Scheme_DrawOnBoard();
  std::vector<double> mainY, subX;
  std::map<std::string, int> marksByAngle;
  int buildingMarks = 0;
  EXPECT_TRUE(ObjectTable_Open());
  for (int i = 0; !ObjectTable_AtEnd() && i < 150; ObjectTable_Next(), ++i) {
    const std::string name = ObjectTable_TestColumnText("物体名称");
    const double x = Text_ToDouble(ObjectTable_TestColumnText("物体坐标X"));
    const double y = Text_ToDouble(ObjectTable_TestColumnText("物体坐标Y"));
    if (name == "主架") {
      mainY.push_back(y);
      EXPECT_EQ(x, -13720);
      EXPECT_EQ(ObjectTable_TestColumnText("Z角度"), "0");
    }
    if (name == "副架" && y == -9400) subX.push_back(x);
    if (name == kSchemeHorizontalMark || name == kSchemeVerticalMark) {
      ++marksByAngle[name + " " + ObjectTable_TestColumnText("Z角度")];
      EXPECT_EQ(ObjectTable_TestColumnText("物体宽度"), "800");
      if (ObjectTable_TestColumnText("公用") == "1300") ++buildingMarks;
    }
  }
  EXPECT_EQ(mainY, (std::vector<double>{-9400, -5400, -4100, -100, 1200, 5200, 6500}));
  EXPECT_EQ(subX, steps(-11300, 2380, 11));
  // The two building marks, 13 frame marks and 9 depth marks, beside the column
  // grid's own marks (at 180 and 270).
  EXPECT_EQ(buildingMarks, 2);
  EXPECT_EQ(marksByAngle[std::string(kSchemeHorizontalMark) + " 360"], 1 + 13);
  EXPECT_EQ(marksByAngle[std::string(kSchemeVerticalMark) + " 90"], 1 + 9);
}

TEST_F(SchemeBoardTool, NoCornerCheckedWritesNothing) {
  for (const SchemeBoardCorner& c : kSchemeBoardCorners) {
    control<QAbstractButton>(c.radio)->setAutoExclusive(false);
    Panel_SetControlValue(c.radio, 0);
  }
  Scheme_DrawOnBoard();
  EXPECT_TRUE(groups().empty());
}

TEST_F(SchemeBoardTool, ArmingRefusesEachMissingRackInputAndLeavesTheTool) {
  for (const SchemeArmCheck& c : kSchemeArmChecks) {
    SCOPED_TRACE(c.control);
    const std::string was = text(c.control);
    type(c.control, "");
    scripted.ui.events.clear();
    scripted.ui.answerMessage(UiAnswer::Ok);
    click("按钮_四方案Vorlan");
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(EditorCurrentTool, "选择");
    type(c.control, was.c_str());
  }
  scripted.ui.events.clear();
  click("按钮_四方案Vorlan");
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(EditorCurrentTool, "四方案");
}

// Each case is refused at the release with its message naming the box's caption;
// no row is written and the boxes stay as typed.
TEST_F(SchemeBoardTool, TheReleaseRefusesInputsThatWouldWriteNoSoundLayout) {
  struct Case {
    Typed typed;
    const char* radio;
    std::string message;
  };
  const std::string notANumber = std::string("：") + kTextBadNumberMessage;
  const Case cases[] = {
      // The rack page's sizes, name and number, as arming checks them.
      {{{"编辑框_货架长度", ""}}, kLowerLeft, "请输入货架长度！"},
      {{{"编辑框_货架宽", "0"}}, kUpperRight, "请输入货架宽度！"},
      {{{"编辑框_货架宽", "-5"}}, kLowerLeft, "请输入货架宽度！"},
      {{{"编辑框_立柱宽", "0"}}, kLowerLeft, "请输入立柱宽度！"},
      {{{"编辑框_货架名称", ""}}, kLowerLeft, "请输入立柱宽度货架名称！"},
      {{{"组合框_货架编号", ""}}, kLowerLeft, "请输入货架编号！"},
      // Non-numbers and numbers past the one number check.
      {{{"编辑框_仓库宽", "二万"}}, kLowerLeft, "仓库 宽" + notANumber},
      {{{"编辑框_仓库长", "abc"}}, kUpperLeft, "仓库 长" + notANumber},
      {{{"编辑框_地板延伸", "1e10"}}, kLowerLeft, "地板延伸" + notANumber},
      {{{"编辑框_货架高度", "12,5"}}, kLowerRight, "货架高度" + notANumber},
      // Negative, zero and empty sizes, gaps and aisles.
      {{{"编辑框_仓库长", "-30000"}}, kLowerLeft, "仓库 长：必须大于0！"},
      {{{"编辑框_仓库宽", "0"}}, kUpperRight, "仓库 宽：必须大于0！"},
      {{{"编辑框_仓库高", ""}}, kLowerLeft, "仓库 高：必须大于0！"},
      {{{"编辑框_仓库间距", "-30000"}}, kLowerLeft, "仓库间距：不能小于0！"},
      {{{"编辑框_货架通道", "-900"}}, kLowerRight, "货架通道：必须大于0！"},
      {{{"编辑框_货架通道", ""}}, kLowerLeft, "货架通道：必须大于0！"},
      {{{"编辑框_背间距", "-1000"}}, kUpperLeft, "背  间距：不能小于0！"},
      {{{"编辑框_梁墙间距", "-100"}}, kLowerLeft, "梁墙间距：不能小于0！"},
      {{{"编辑框_柱墙间距", "-50"}}, kUpperRight, "柱墙间距：不能小于0！"},
      {{{"编辑框_地板延伸", "-1"}}, kLowerLeft, "地板延伸：不能小于0！"},
      {{{"编辑框_柱子长", "0"}, {"编辑框_列间距", "0.01"}}, kLowerLeft, "柱子长度：必须大于0！"},
      {{{"编辑框_列间距", "-700"}}, kLowerLeft, "列间距：必须大于0！"},
      {{{"编辑框_行间距", "-800"}}, kLowerLeft, "行间距：必须大于0！"},
      {{{"编辑框_半柱宽", "0"}}, kLowerLeft, "边柱宽度：必须大于0！"},
      // Columns closer than the least pitch.
      {{{"编辑框_列间距", "0.01"}}, kLowerLeft, "列间距：与柱子长度之和（柱距）不能小于1000！"},
      {{{"编辑框_行间距", "200"}}, kLowerLeft, "行间距：与柱子宽度之和（柱距）不能小于1000！"},
      // A building typed in metres takes no row; one too short for a main frame.
      {{{"编辑框_仓库长", "30"}, {"编辑框_仓库宽", "20"}}, kLowerLeft,
       "仓库 长：放不下一排货架（梁墙间距、货架宽与货架通道之和）！"},
      {{{"编辑框_仓库宽", "1900"}}, kUpperRight, "仓库 宽：放不下一排货架（梁墙间距、货架宽与货架通道之和）！"},
      {{{"编辑框_柱墙间距", "18000"}}, kLowerLeft, "仓库 宽：放不下一个主架（柱墙间距与主架长之和）！"},
      // Edge columns on both sides wider than the building.
      {{{"编辑框_半柱长", "20000"}}, kLowerLeft, "边柱长度：两侧边柱之和不能大于仓库 长！"},
      {{{"编辑框_半柱宽", "10001"}}, kLowerLeft, "边柱宽度：两侧边柱之和不能大于仓库 宽！"},
      // Work past the limit, named by the box that makes it so: a rack in metres, the
      // largest number the check takes.
      {{{"编辑框_货架长度", "2.3"}, {"编辑框_货架宽", "1"}, {"编辑框_立柱宽", "0.08"}}, kLowerLeft,
       Work_TooMuchMessage("货架长度")},
      {{{"编辑框_仓库宽", "999999999"}}, kLowerLeft, Work_TooMuchMessage("仓库 宽")},
      {{{"编辑框_仓库长", "999999999"}}, kUpperRight, Work_TooMuchMessage("仓库 长")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    withTyped(c.typed, [&] {
      for (const SchemeBoardCorner& k : kSchemeBoardCorners) Panel_SetControlValue(k.radio, k.radio == c.radio);
      const auto typed = boxes();
      scripted.ui.events.clear();
      scripted.ui.answerMessage(UiAnswer::Ok);
      Scheme_DrawOnBoard();
      EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{c.message});
      EXPECT_TRUE(groups().empty());
      EXPECT_EQ(boxes(), typed);
    });
  }
  // The column grid and its edge columns are written only from the lower left, the
  // floor's reach is read by the board alone: the other corners go on.
  type("编辑框_列间距", "-700");
  type("编辑框_半柱长", "0");
  type("编辑框_仓库高", "abc");
  Panel_SetControlValue(kLowerLeft, 0);
  Panel_SetControlValue(kUpperRight, 1);
  scripted.ui.events.clear();
  Scheme_DrawOnBoard();
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_FALSE(groups().empty());
}

// Without edge columns the lower left reads no edge-column size.
TEST_F(SchemeBoardTool, WithoutEdgeColumnsTheirSizesAreNotRead) {
  type("编辑框_半柱长", "");
  Panel_SetControlValue(kFourSchemeEdgeColumnsBox, 0);
  ASSERT_TRUE(Db_BeginTransaction(数据库连接));
  Scheme_DrawOnBoard();
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_FALSE(groups().empty());
  EXPECT_TRUE(Db_RollbackTransaction(数据库连接));
}

// The estimate that the limit is held against is never below the rows a release
// writes, nor far above them; a release whose rows would take IDs past the board's
// pick names writes none.
TEST_F(SchemeBoardTool, TheEstimateBoundsTheRowsAndTheIdsStayPickable) {
  const Typed designs[] = {{}, {{"编辑框_仓库宽", "4100"}}, {{"编辑框_背间距", "0"}, {"编辑框_货架通道", "1"}},
                           {{"编辑框_货架长度", "230"}, {"编辑框_立柱宽", "8"}}};
  for (const Typed& design : designs)
    for (const SchemeBoardCorner& c : kSchemeBoardCorners) {
      SCOPED_TRACE(c.radio);
      withTyped(design, [&] {
        // In one transaction, as the release's undo step writes them, taken back after.
        ASSERT_TRUE(Db_BeginTransaction(数据库连接));
        for (const SchemeBoardCorner& k : kSchemeBoardCorners) Panel_SetControlValue(k.radio, &k == &c);
        Scheme_DrawOnBoard();
        EXPECT_TRUE(scripted.ui.messages().empty());
        const double rows = static_cast<double>(groups().size());
        EXPECT_TRUE(Db_RollbackTransaction(数据库连接));
        EXPECT_GE(Scheme_EstimateBoardRows(c), rows);
        EXPECT_LE(Scheme_EstimateBoardRows(c), 2 * rows + 100);
      });
    }
  // 479 rows after ID 999600 would pass 999999.
  for (const SchemeBoardCorner& k : kSchemeBoardCorners) Panel_SetControlValue(k.radio, k.radio == kLowerLeft);
  ASSERT_TRUE(Db_Execute(数据库连接, "insert into 物体库 (ID, 群组) values (999600, 'last')"));
  scripted.ui.answerMessage(UiAnswer::Ok);
  Scheme_DrawOnBoard();
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kSchemeIdsUsedUpMessage});
  EXPECT_EQ(groups(), std::vector<std::string>{"last"});
}

}  // namespace

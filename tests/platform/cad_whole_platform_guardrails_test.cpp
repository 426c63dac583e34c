// The guardrails round the whole platform: the outline and rack layouts' references
// worked out by hand, the layouts' blocks and counter in a CAD application of the test,
// and 平台CAD总 / 插入平台cad with guardrails read back by ezdxf.
#include <gtest/gtest.h>

#include <cmath>

#include "cad/session.h"
#include "cad_fixture.h"
#include "cad_guardrail_fixture.h"
#include "cad_reference_table.h"
#include "platform/cad/whole_platform.h"

namespace {

std::vector<Ref> refsOf(const PlatformCadGuardrailPlan& plan) {
  std::vector<Ref> refs;
  for (const PlatformCadReference& r : plan.references) {
    EXPECT_EQ(r.point.z, 0) << r.blockName;
    refs.push_back({r.blockName, r.point.x, r.point.y, r.rotation});
  }
  return refs;
}
std::vector<Ref> shifted(std::vector<Ref> refs, double dx, double dy) {
  for (Ref& r : refs) r.x += dx, r.y += dy;
  return refs;
}
std::vector<Ref> without(std::vector<Ref> refs, const std::string& part) {
  std::erase_if(refs, [&](const Ref& r) { return r.name.find(part) != std::string::npos; });
  return refs;
}
void expectNear(const std::vector<Ref>& seen, const std::vector<Ref>& expected) {
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].name, expected[i].name);
    EXPECT_NEAR(seen[i].x, expected[i].x, 1e-3);
    EXPECT_NEAR(seen[i].y, expected[i].y, 1e-3);
    EXPECT_NEAR(seen[i].rotation, expected[i].rotation, 1e-9);
  }
}

const std::string kLongRail = "圆管长护栏_1", kShortRail = "圆管短护栏_1";

// The horizontal layout, top-mounted, w0 = w1 = 60, M − w0 6000, C 3000, s 1500, g 10,
// centred on the origin: the main-beam edges y = ±1470 with the long posts at every
// 1500 from −3000 to 3000 and a rail between each two; the cross edges x = ±3000, v(j)
// = −1470 + 1500 j, the short post at v(1) = 30 and the rails at −720 and 780.
std::vector<Ref> horizontalTopMounted(const std::string& longPost, const std::string& shortPost) {
  const std::string& L = longPost;
  const std::string& R = kLongRail;
  return {
      {L, -3000, 1470, kPi},  {R, -2250, 1470, kPi}, {L, -3000, -1470, kPi}, {R, -2250, -1470, kPi},
      {L, -1500, 1470, kPi},  {R, -750, 1470, kPi},  {L, -1500, -1470, kPi}, {R, -750, -1470, kPi},
      {L, 0, 1470, kPi},      {R, 750, 1470, kPi},   {L, 0, -1470, kPi},     {R, 750, -1470, kPi},
      {L, 1500, 1470, kPi},   {R, 2250, 1470, kPi},  {L, 1500, -1470, kPi},  {R, 2250, -1470, kPi},
      {L, 3000, 1470, kPi},   {L, 3000, -1470, kPi},
      // the right edge before the left one, post and rail of each position
      {shortPost, 3000, 30, kPi},    {kShortRail, 3000, -720, kQuarter},
      {shortPost, -3000, 30, kPi},   {kShortRail, -3000, -720, kQuarter},
      {kShortRail, 3000, 780, kQuarter}, {kShortRail, -3000, 780, kQuarter},
  };
}

// The rack layout of A 3 and B 4 nodes 1000 and 2700 apart round the origin, columns
// 90 × 70, g 20, b 40: rails 910 long on the row bays at y 500 and −500 on x = −4050 −
// 45 + 20 and −4050 + 8100 + 45 − 20, rails 2590 long on the column bays at x −2700, 0,
// 2700 on y = 1000 + 35 − 20 and 1000 − 2000 − 35 + 20.
std::vector<Ref> rackRails() {
  return {{kLongRail, -4075, 500, kQuarter}, {kLongRail, 4075, 500, kQuarter}, {kLongRail, -4075, -500, kQuarter},
          {kLongRail, 4075, -500, kQuarter}, {kShortRail, -2700, 1015, kPi},   {kShortRail, -2700, -1015, kPi},
          {kShortRail, 0, 1015, kPi},        {kShortRail, 0, -1015, kPi},      {kShortRail, 2700, 1015, kPi},
          {kShortRail, 2700, -1015, kPi}};
}

class WholePlatformGuardrailTest : public PlatformCadTest {
 protected:
  void SetUp() override {
    PlatformCadTest::SetUp();
    Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, guardrailTemplate("1"));
    Settings_Write(kPlatformCadGuardPostRow, kPlatformCadGuardPostColumn,
                   "60/60/0/0/0/3/0/0/0/0/65280/0/0/5000/20/10/2/1/0.5/0.5/10/20/含税/方管60/2/10/2/HZ-1");
    Settings_Write(kPlatformCadGuardrailDrawingRow, kPlatformCadGuardrailDrawingColumn, "HL-01");
    Platform_SetText("编辑框_护柱间距", "1500");
    Platform_SetText("编辑框_栏柱间隙", "10");
    Platform_SetChecked("单选框_上", true);
    guardSwitches(true, true);
  }
  static void guardSwitches(bool posts, bool rails) {
    Platform_SetChecked("选择框_护柱", posts);
    Platform_SetChecked("选择框_护栏", rails);
  }
  static PlatformCadGuardrailPlan horizontal(float M, float C, double x0 = 0, double y0 = 0) {
    return PlatformCad_PlanOutlineGuardrails(PlatformCadOutlineLayout::Horizontal, x0, y0, M, C, "1");
  }
  // A heavy platform, main beams along x, 2 × 1 spans of 3000 × 2940, top plate and
  // main beam 60 wide: M 6060, C 3000, the outline.
  static void heavyPlatform() {
    Platform_SetChecked("单选框_重型平台", true);
    Platform_SetIndex("组合框_主梁方向", 0);
    const std::pair<const char*, const char*> boxes[] = {
        {"编辑框_主梁跨数", "2"},       {"编辑框_次梁跨数", "1"},      {"编辑框_立柱间距横", "3000"},
        {"编辑框_立柱间距竖", "2940"}, {"编辑框_顶板截面宽", "60"}, {"编辑框_主梁截面宽", "60"}};
    for (const auto& [box, text] : boxes) Platform_SetText(box, text);
    beamSections();
  }
  static void beamSections() {
    Platform_SetIndex("组合框_主梁截面", 0);
    Platform_SetIndex("组合框_次梁截面", 0);
  }
  // Rack-supported, direction 0, A 3 and B 4 nodes 1000 and 2700 apart, columns 90 × 70,
  // gap 20 (the template's rail is 40 wide).
  static void rackPlatform() {
    Platform_SetChecked("单选框_货架平台", true);
    Platform_SetIndex("组合框_主梁方向", 0);
    const std::pair<const char*, const char*> boxes[] = {
        {"编辑框_主梁跨数", "3"},       {"编辑框_次梁跨数", "2"},      {"编辑框_立柱间距横", "2700"},
        {"编辑框_立柱间距竖", "1000"}, {"编辑框_立柱截面宽", "90"}, {"编辑框_立柱截面高", "70"},
        {"编辑框_栏柱间隙", "20"}};
    for (const auto& [box, text] : boxes) Platform_SetText(box, text);
    beamSections();
  }
  static std::string railComment(const std::string& name, int length) {
    PlatformGuardrailComment comment = PlatformCad_ComposeGuardrailRecord(length);
    comment.blockName = name;
    return PlatformGuardrailComment_Compose(comment).value_or("");
  }
  // The model space's guardrail and post references in drawing order, the rotations
  // read back (degrees) in radians.
  static std::vector<Ref> guardReferences(const QJsonObject& read) {
    std::vector<Ref> refs;
    for (const QJsonValue& v : read["inserts"].toArray()) {
      const QJsonObject insert = v.toObject();
      const std::string name = Str(insert["name"]);
      bool guard = false;
      for (const char* part : {"长护栏_", "短护栏_", "护柱长_", "护柱短_"}) guard |= name.find(part) != std::string::npos;
      if (!guard) continue;
      EXPECT_EQ(Str(insert["layer"]), "0") << name;
      for (const QJsonValue& s : insert["scales"].toArray()) EXPECT_EQ(s.toDouble(), 1) << name;
      refs.push_back({name, insert["point"][0].toDouble(), insert["point"][1].toDouble(),
                      insert["rotation"].toDouble() * M_PI / 180});
    }
    return refs;
  }
};

TEST_F(WholePlatformGuardrailTest, HorizontalTopMountedPostsAndRailsByHand) {
  PlatformCadGuardPostCounter = 2;  // the post blocks of the last build, not raised here
  const PlatformCadGuardrailPlan plan = horizontal(6060, 3000, 1000, 500);
  EXPECT_EQ(refsOf(plan), shifted(horizontalTopMounted("方管60护柱长_2", "方管60护柱短_2"), 1000, 500));
  EXPECT_EQ(plan.longRail, 1430.0f);
  EXPECT_EQ(plan.shortRail, 1430.0f);
  EXPECT_EQ(PlatformCadGuardPostCounter, 2);
}

TEST_F(WholePlatformGuardrailTest, SideMountedCrossEdgesTakeTheWiderRunInThreeIntervals) {
  Platform_SetChecked("单选框_侧", true);
  ASSERT_FALSE(Platform_Checked("单选框_上"));
  const PlatformCadGuardrailPlan plan = horizontal(6060, 3000);
  // C' = 3120: main-beam edges at ±1530; the cross run 3190 in 3 intervals of 1063.33 on
  // the lines ±3060, v(j) = −1595 + 1063.33 j, posts at v(1) and v(2) only.
  const std::vector<Ref> refs = refsOf(plan);
  ASSERT_EQ(refs.size(), 28u);
  EXPECT_EQ(refs[0], (Ref{"方管60护柱长_0", -3000, 1530, kPi}));
  EXPECT_EQ(refs[2], (Ref{"方管60护柱长_0", -3000, -1530, kPi}));
  const std::string S = "方管60护柱短_0";
  expectNear(std::vector<Ref>(refs.begin() + 18, refs.end()),
             {{S, 3060, -531.667, kPi},          {kShortRail, 3060, -1063.333, kQuarter},
              {S, -3060, -531.667, kPi},         {kShortRail, -3060, -1063.333, kQuarter},
              {S, 3060, 531.667, kPi},           {kShortRail, 3060, 0, kQuarter},
              {S, -3060, 531.667, kPi},          {kShortRail, -3060, 0, kQuarter},
              {kShortRail, 3060, 1063.333, kQuarter}, {kShortRail, -3060, 1063.333, kQuarter}});
  EXPECT_EQ(plan.longRail, 1430.0f);
  EXPECT_NEAR(*plan.shortRail, 3190.0 / 3 - 70, 1e-3);
}

TEST_F(WholePlatformGuardrailTest, VerticalLayoutIsTheSameRoutineWithTheAxesSwapped) {
  // Main beams along y: the cross edges y = ±3000 come first (they run along x), v(j) =
  // −1200 − 30 − 5 + 1200 j along x; then the main-beam edges x = ±1170. Posts turn a
  // quarter; the rail along x is the cross edges' (1200 − 70), along y the main's.
  const PlatformCadGuardrailPlan plan =
      PlatformCad_PlanOutlineGuardrails(PlatformCadOutlineLayout::Vertical, 0, 0, 6060, 2400, "1");
  const std::string L = "方管60护柱长_0", S = "方管60护柱短_0";
  const std::vector<Ref> expected = {
      {S, -35, 3000, kQuarter},        {kLongRail, -635, 3000, kPi},  {S, -35, -3000, kQuarter},
      {kLongRail, -635, -3000, kPi},   {kLongRail, 565, 3000, kPi},   {kLongRail, 565, -3000, kPi},
      {L, 1170, -3000, kQuarter},      {kShortRail, 1170, -2250, kQuarter}, {L, -1170, -3000, kQuarter},
      {kShortRail, -1170, -2250, kQuarter},
      {L, 1170, -1500, kQuarter},      {kShortRail, 1170, -750, kQuarter},  {L, -1170, -1500, kQuarter},
      {kShortRail, -1170, -750, kQuarter},
      {L, 1170, 0, kQuarter},          {kShortRail, 1170, 750, kQuarter},   {L, -1170, 0, kQuarter},
      {kShortRail, -1170, 750, kQuarter},
      {L, 1170, 1500, kQuarter},       {kShortRail, 1170, 2250, kQuarter},  {L, -1170, 1500, kQuarter},
      {kShortRail, -1170, 2250, kQuarter},
      {L, 1170, 3000, kQuarter},       {L, -1170, 3000, kQuarter},
  };
  EXPECT_EQ(refsOf(plan), expected);
  EXPECT_EQ(plan.longRail, 1130.0f);
  EXPECT_EQ(plan.shortRail, 1430.0f);
}

TEST_F(WholePlatformGuardrailTest, TheSwitchesLeaveOutPostsOrRailsAtTheSamePlaces) {
  const std::vector<Ref> all = horizontalTopMounted("方管60护柱长_0", "方管60护柱短_0");
  guardSwitches(false, true);
  EXPECT_EQ(refsOf(horizontal(6060, 3000)), without(all, "护柱"));
  guardSwitches(true, false);
  EXPECT_EQ(refsOf(horizontal(6060, 3000)), without(all, "护栏"));
  guardSwitches(false, false);
  const PlatformCadGuardrailPlan none = horizontal(6060, 3000);
  EXPECT_TRUE(none.references.empty());
  EXPECT_EQ(none.longRail, 1430.0f);  // the rails are defined all the same
  EXPECT_EQ(none.shortRail, 1430.0f);
}

TEST_F(WholePlatformGuardrailTest, EveryRailIsRepeatedOncePerRailRowOnItsPoint) {
  Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, guardrailTemplate("3"));
  std::vector<Ref> expected;
  for (const Ref& r : horizontalTopMounted("方管60护柱长_0", "方管60护柱短_0"))
    expected.insert(expected.end(), r.name.find("护栏") != std::string::npos ? 3 : 1, r);
  EXPECT_EQ(refsOf(horizontal(6060, 3000)), expected);
  Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, guardrailTemplate("0"));
  EXPECT_EQ(refsOf(horizontal(6060, 3000)), without(expected, "护栏"));
}

// An edge of no length or no post spacing gets no posts and no rails, and its rail no
// block: the division would have no interval (or divide by zero).
TEST_F(WholePlatformGuardrailTest, AnEdgeWithoutIntervalsGetsNoPostsAndNoRails) {
  // M − w0 < 0: the main-beam edges are empty, the cross edges keep their inner post.
  PlatformCadGuardrailPlan plan = horizontal(0, 3000);
  EXPECT_FALSE(plan.longRail);
  EXPECT_EQ(plan.shortRail, 1430.0f);
  // (eC = M/2 − w1/2 = −30: the "right" edge is the one at −30.)
  EXPECT_EQ(refsOf(plan), (std::vector<Ref>{{"方管60护柱短_0", -30, 30, kPi},
                                            {kShortRail, -30, -720, kQuarter},
                                            {"方管60护柱短_0", 30, 30, kPi},
                                            {kShortRail, 30, -720, kQuarter},
                                            {kShortRail, -30, 780, kQuarter},
                                            {kShortRail, 30, 780, kQuarter}}));
  plan = horizontal(6060, 0);  // top-mounted cross edges of no length
  EXPECT_FALSE(plan.shortRail);
  EXPECT_EQ(refsOf(plan).size(), 18u);
  for (const char* spacing : {"0", "-1500"}) {
    Platform_SetText("编辑框_护柱间距", spacing);
    plan = horizontal(6060, 3000);
    EXPECT_TRUE(plan.references.empty()) << spacing;
    EXPECT_FALSE(plan.longRail);
    EXPECT_FALSE(plan.shortRail);
  }
}

TEST_F(WholePlatformGuardrailTest, RackRailsSpanTheOuterBaysFlushWithTheColumns) {
  rackPlatform();
  Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, guardrailTemplate("2"));
  const PlatformCadGrid grid = PlatformCad_ReadGrid(0, 0);
  ASSERT_EQ(grid.A, 3);
  ASSERT_EQ(grid.B, 4);
  ASSERT_EQ(grid.x(1), -4050);
  ASSERT_EQ(grid.y(1), 1000);
  const PlatformCadGuardrailPlan plan =
      PlatformCad_PlanRackPlatformGuardrails(grid.x(1), grid.y(1), grid.A, grid.V, grid.B, grid.H, "1");
  std::vector<Ref> expected;  // each rail twice
  for (const Ref& r : rackRails()) expected.insert(expected.end(), 2, r);
  EXPECT_EQ(refsOf(plan), expected);
  EXPECT_EQ(plan.longRail, 910.0f);
  EXPECT_EQ(plan.shortRail, 2590.0f);
  // Direction 1 turns the column footprint: 90 along y, 70 along x.
  Platform_SetIndex("组合框_主梁方向", 1);
  const PlatformCadGuardrailPlan turned = PlatformCad_PlanRackPlatformGuardrails(0, 0, 3, 1000, 4, 2700, "1");
  EXPECT_EQ(turned.longRail, 890.0f);
  EXPECT_EQ(turned.shortRail, 2610.0f);
  EXPECT_EQ(refsOf(turned)[0], (Ref{kLongRail, -35 + 20, -500, kQuarter}));
}

TEST_F(WholePlatformGuardrailTest, WithBothSwitchesOffTheLayoutStillCountsAndDefinesItsRails) {
  startCad();
  heavyPlatform();
  guardSwitches(false, false);
  Cad_Connect();
  PlatformCad_DrawWholePlatformGuardrails(PlatformCad_ReadGrid(0, 0));
  EXPECT_EQ(PlatformCadGuardrailCounter, 1);
  const QJsonObject read = readActive();
  EXPECT_TRUE(read["inserts"].toArray().isEmpty());
  EXPECT_EQ(descriptionOf(read, kLongRail), railComment(kLongRail, 1430));
  EXPECT_EQ(descriptionOf(read, kShortRail), railComment(kShortRail, 1430));
  EXPECT_EQ(Points(blockOf(read, kLongRail)["entities"].toArray()[0].toObject()["points"]),
            (std::vector<std::vector<double>>{{-715, -15}, {715, -15}, {715, 15}, {-715, 15}}));
  EXPECT_EQ(Platform_Colour("颜色选择器_护栏颜色"), 255);  // the template's colour
  // A platform of no direction has no outline layout.
  Platform_SetIndex("组合框_主梁方向", -1);
  PlatformCad_DrawWholePlatformGuardrails(PlatformCad_ReadGrid(0, 0));
  EXPECT_EQ(PlatformCadGuardrailCounter, 1);
}

TEST_F(WholePlatformGuardrailTest, ARackPlatformWithoutRailsRunsNoLayout) {
  startCad();
  rackPlatform();
  guardSwitches(true, false);
  Cad_Connect();
  PlatformCad_DrawWholePlatformGuardrails(PlatformCad_ReadGrid(0, 0));
  EXPECT_EQ(PlatformCadGuardrailCounter, 0);
  const QJsonObject read = readActive();
  EXPECT_TRUE(read["inserts"].toArray().isEmpty());
  EXPECT_TRUE(blockOf(read, kLongRail).isEmpty());
}

TEST_F(WholePlatformGuardrailTest, TheWholePlatformEndsWithItsGuardrailsAndTheLayoutAgainReusesThePosts) {
  startCad();
  heavyPlatform();
  Platform_SetIndex("选择列表框_立柱", 0);
  click("按钮_插入平台CAD总");
  EXPECT_EQ(PlatformCadGuardrailCounter, 1);
  QJsonObject read = readActive();
  expectNear(guardReferences(read), horizontalTopMounted("方管60护柱长_1", "方管60护柱短_1"));
  EXPECT_EQ(descriptionOf(read, kLongRail), railComment(kLongRail, 1430));
  EXPECT_EQ(descriptionOf(read, kShortRail), railComment(kShortRail, 1430));
  // The guardrails come after the node loop: the last references are theirs.
  const QJsonArray inserts = read["inserts"].toArray();
  EXPECT_EQ(Str(inserts.last().toObject()["name"]), kShortRail);

  // 插入平台cad: new rails under number 2, the posts of the last build again.
  click("按钮_插入平台CAD");
  EXPECT_EQ(PlatformCadGuardrailCounter, 2);
  EXPECT_EQ(PlatformCadGuardPostCounter, 1);
  read = readActive();
  std::vector<Ref> expected = horizontalTopMounted("方管60护柱长_1", "方管60护柱短_1");
  for (Ref r : horizontalTopMounted("方管60护柱长_1", "方管60护柱短_1")) {
    if (r.name == kLongRail) r.name = "圆管长护栏_2";
    if (r.name == kShortRail) r.name = "圆管短护栏_2";
    expected.push_back(r);
  }
  expectNear(guardReferences(read), expected);
  EXPECT_EQ(descriptionOf(read, "圆管长护栏_2"), railComment("圆管长护栏_2", 1430));
}

TEST_F(WholePlatformGuardrailTest, APostBlockNeverBuiltInsertsNothing) {
  startCad();
  heavyPlatform();
  Cad_Connect();
  click("按钮_插入平台CAD");  // right after loading: no post block 方管60护柱长_0 exists
  const QJsonObject read = readActive();
  expectNear(guardReferences(read), without(horizontalTopMounted("方管60护柱长_0", "方管60护柱短_0"), "护柱"));
  EXPECT_TRUE(blockOf(read, "方管60护柱长_0").isEmpty());
}

TEST_F(WholePlatformGuardrailTest, TheRackPlatformBuildLaysTheRailsOnTheColumnGrid) {
  startCad();
  rackPlatform();
  Platform_SetIndex("选择列表框_立柱", 0);
  click("按钮_插入平台CAD总");
  const QJsonObject read = readActive();
  // One rail row: 4 long, 6 short, and no posts.
  expectNear(guardReferences(read), rackRails());
  EXPECT_EQ(descriptionOf(read, kLongRail), railComment(kLongRail, 910));
  EXPECT_EQ(descriptionOf(read, kShortRail), railComment(kShortRail, 2590));
}

// A rail-row count outside 0 to 100 would insert without bound: refused before the
// drawing is opened or anything counted, when rails are to be drawn.
TEST_F(WholePlatformGuardrailTest, RailRowsOutsideTheRangeAreRefusedBeforeAnythingIsDrawn) {
  startCad();
  heavyPlatform();
  Cad_Connect();
  const int before = drawings();
  for (const char* rows : {"101", "-1", "3000000000"}) {
    SCOPED_TRACE(rows);
    Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, guardrailTemplate(rows));
    for (const char* button : {"按钮_插入平台CAD总", "按钮_插入平台CAD"}) {
      scripted.ui.answerMessage(UiAnswer::Ok);
      click(button);
      EXPECT_EQ(scripted.ui.messages().back(), kPlatformCadRailRowsMessage);
    }
  }
  EXPECT_EQ(drawings(), before);
  EXPECT_EQ(PlatformCadColumnCounter, 0);
  EXPECT_EQ(PlatformCadGuardrailCounter, 0);
  EXPECT_TRUE(readActive()["inserts"].toArray().isEmpty());
  // Without rails the rows play no part.
  guardSwitches(true, false);
  Platform_SetIndex("选择列表框_立柱", 0);
  click("按钮_插入平台CAD总");
  EXPECT_EQ(drawings(), before + 1);
  EXPECT_EQ(PlatformCadGuardrailCounter, 1);
  EXPECT_EQ(scripted.ui.messages().size(), 6u);
}

}  // namespace

// The bracing, guardrail and guard-post buttons of the window 平台设计 clicked under the
// offscreen platform into a CAD application of the test, read back by ezdxf; the brace
// length and angle, the platform's extents and the edge division on their own.
#include <gtest/gtest.h>

#include <cmath>

#include "cad_fixture.h"
#include "cad_guardrail_fixture.h"

namespace {

using Outline = std::vector<std::vector<double>>;

// A rotation read back (degrees) against the radians passed, a full turn apart allowed.
void expectRotation(double readDegrees, double radians) {
  // The remainder folds the difference into −180 to 180, so angles a full turn apart agree: 333.4
  // read back against −26.6 expected differs by 360, which leaves 0.
  const double expected = radians * 180 / M_PI;
  EXPECT_NEAR(std::remainder(readDegrees - expected, 360.0), 0, 1e-9) << readDegrees << " vs " << expected;
}

std::string partComment(PlatformPartComment record, const std::string& name) {
  record.blockName = name;
  return PlatformPartComment_Compose(record);
}

// ---- Bracing ------------------------------------------------------------------------------------

TEST(PlatformCadBrace, LengthAndAngleToOneDecimal) {
  // The third argument is added at both ends: sqrt(1000² + 500²) = 1118.03 gives 1118.0, and 30 at
  // each end makes 1178. The angle is that of the second side over the first, atan(500 / 1000) =
  // 26.57, kept as 26.6.
  EXPECT_EQ(PlatformCad_BraceLength(1000, 500, 0), 1118.0f);
  EXPECT_EQ(PlatformCad_BraceAngle(1000, 500), 26.6f);
  EXPECT_EQ(PlatformCad_BraceLength(1000, 500, 30), 1178.0f);
  EXPECT_EQ(PlatformCad_BraceLength(2900, 2000, 0), 3522.8f);
  EXPECT_EQ(PlatformCad_BraceAngle(2900, 2000), 34.6f);
}

TEST_F(PlatformCadTest, TheStandaloneHorizontalBracingCrossesAtTheBraceAngle) {
  startCad();
  EXPECT_EQ(Platform_Text("编辑框_a"), "1000");
  EXPECT_EQ(Platform_Text("编辑框_b"), "500");
  // Without an extension the bar is as long as the diagonal itself, 1118, so the outline ends at
  // 1118 / 2 = 559.
  Platform_SetText("编辑框_水平支撑伸出", "0");
  Platform_SetText("编辑框_水平支撑截面宽", "40");
  Platform_SetChecked("单选框_角铁", true);
  click("按钮_插入独立水平支撑");
  QJsonObject read = readActive();
  const std::string left = "角铁水平支撑左_1", right = "角铁水平支撑右_1";
  // The two blocks share number 1; the second argument of the record tells left (0) from right
  // (1).
  EXPECT_EQ(descriptionOf(read, left), partComment(PlatformCad_ComposeHorizontalBracingRecord(1118, 0), left));
  EXPECT_EQ(descriptionOf(read, right), partComment(PlatformCad_ComposeHorizontalBracingRecord(1118, 1), right));
  EXPECT_EQ(BlockComment_Field(recordOf(descriptionOf(read, left), 2), "/", 0), "1118");
  EXPECT_EQ(Points(blockOf(read, left)["entities"].toArray()[0].toObject()["points"]),
            (Outline{{-559, -20}, {559, -20}, {559, 20}, {-559, 20}}));
  const auto l = ReferencesOf(read, left), r = ReferencesOf(read, right);
  ASSERT_EQ(l.size(), 1u);
  ASSERT_EQ(r.size(), 1u);
  // The angle passes through a float, and 26.6f is about 4e-7 away from 26.6. The expected value
  // is widened from the same float, since a double 26.6 would miss the 1e-9 tolerance.
  expectRotation(l[0].rotation, static_cast<double>(26.6f) * 3.1415926535 / 180);
  expectRotation(r[0].rotation, -static_cast<double>(26.6f) * 3.1415926535 / 180);
  // The standalone horizontal bracing makes no text style.
  for (const QJsonValue& style : read["styles"].toArray()) EXPECT_NE(Str(style), kPlatformCadTextStyle);

  // An extension of 30 lengthens the bar to 1118 + 2 × 30 = 1178, so its end moves to 589. The two
  // circles stay 30 inside the ends, at 589 − 30 = 559, where the bar ended before.
  Platform_SetText("编辑框_水平支撑伸出", "30");
  click("按钮_插入独立水平支撑");
  read = readActive();
  for (const char* name : {"角铁水平支撑左_2", "角铁水平支撑右_2"}) {
    SCOPED_TRACE(name);
    const QJsonArray entities = blockOf(read, name)["entities"].toArray();
    // ASSERT, because the loop below reads entities 1 and 2; the outline comes first and the
    // circles after it, left before right.
    ASSERT_EQ(entities.size(), 3);
    EXPECT_TRUE(entities[0].toObject()["closed"].toBool());
    EXPECT_EQ(Points(entities[0].toObject()["points"])[1], (std::vector<double>{589, -20}));
    for (int i : {1, 2}) {
      const QJsonObject circle = entities[i].toObject();
      EXPECT_EQ(Str(circle["type"]), "CIRCLE");
      EXPECT_EQ(Points(circle["points"]), (Outline{{i == 1 ? -559.0 : 559.0, 0}}));
      EXPECT_DOUBLE_EQ(circle["radius"].toDouble(), 6.0);
    }
  }
  // The recorded length includes both extensions.
  EXPECT_EQ(BlockComment_Field(recordOf(descriptionOf(read, "角铁水平支撑左_2"), 2), "/", 0), "1178");
}

TEST_F(PlatformCadTest, TheGridHorizontalBracingKnowsOnlyAngleAndFlatIron) {
  startCad();
  // Round tube is chosen for both buttons. The grid button names its blocks after flat iron, while
  // the standalone one keeps the round kind. The numbers _1 and _2 show that both take them from
  // one counter.
  Platform_SetChecked("单选框_圆管", true);
  click("按钮_插入水平支撑");
  QJsonObject read = readActive();
  EXPECT_FALSE(blockOf(read, "扁铁水平支撑左_1").isEmpty());
  EXPECT_FALSE(blockOf(read, "扁铁水平支撑右_1").isEmpty());
  EXPECT_EQ(ReferencesOf(read, "扁铁水平支撑左_1").size(), 1u);
  click("按钮_插入独立水平支撑");
  read = readActive();
  EXPECT_FALSE(blockOf(read, "圆形水平支撑左_2").isEmpty());
  EXPECT_EQ(ReferencesOf(read, "圆形水平支撑右_2").size(), 1u);
  // The grid command makes the text style.
  bool styled = false;
  click("按钮_插入水平支撑");
  // The flag gathers over all styles of the drawing, because the style may stand anywhere among
  // them.
  for (const QJsonValue& style : readActive()["styles"].toArray()) styled |= Str(style) == kPlatformCadTextStyle;
  EXPECT_TRUE(styled);
}

TEST_F(PlatformCadTest, TheColumnBraceBarHasThePlanLengthWhateverTheColumnLength) {
  startCad();
  // The spacing less the section height leaves 3000 − 100 = 2900 between the columns. With the
  // column length of 2000 as the rise, the brace is 3522.8 long at 34.6 degrees.
  Platform_SetText("编辑框_立柱间距竖", "3000");
  set("立柱", {{"截面高", "100"}, {"截面宽", "80"}, {"长", "2000"}});
  set("柱间支撑", {{"截面宽", "50"}, {"距左边", "0"}, {"距底边", "0"}, {"伸出", "0"}});
  Platform_SetIndex("组合框_主梁方向", 0);
  Platform_SetChecked("单选框_柱间支撑扁铁", true);
  click("按钮_插入柱间支撑");
  QJsonObject read = readActive();
  const std::string name = "扁铁柱间支撑_1";
  EXPECT_EQ(descriptionOf(read, name),
            partComment(PlatformCad_ComposeColumnBracingRecord(3522.8f, 2900, 34.6f, 2000), name));
  // The plan shows the horizontal run and not the sloping length: 2900 / 2 = 1450, where 3522.8
  // would give 1761.4. The outline is kept in a constant to compare it again after the column
  // length has changed.
  const Outline bar{{-1450, -25}, {1450, -25}, {1450, 25}, {-1450, 25}};
  EXPECT_EQ(Points(blockOf(read, name)["entities"].toArray()[0].toObject()["points"]), bar);
  auto refs = ReferencesOf(read, name);
  ASSERT_EQ(refs.size(), 2u);
  // Each bar is moved off the axis by half its width, 50 / 2 = 25, so the two lie side by side and
  // touch at y = 0.
  EXPECT_EQ(refs[0].y, 25);
  expectRotation(refs[0].rotation, 0);
  EXPECT_EQ(refs[1].y, -25);
  expectRotation(refs[1].rotation, 3.1415926535);

  // A longer column changes the rise alone, and the run stays 2900, so the second block must have
  // the same outline as the first.
  Platform_SetText("编辑框_立柱长", "5000");
  click("按钮_插入柱间支撑");
  EXPECT_EQ(Points(blockOf(readActive(), "扁铁柱间支撑_2")["entities"].toArray()[0].toObject()["points"]), bar);
}

TEST_F(PlatformCadTest, TheStandaloneColumnBraceIsInsertedFourTimes) {
  startCad();
  Platform_SetText("编辑框_横距", "2000");
  Platform_SetText("编辑框_竖距", "1000");
  set("柱间支撑", {{"截面宽", "50"}, {"伸出", "0"}, {"标高", "300"}});
  Platform_SetChecked("单选框_C型钢1", true);
  click("按钮_插入独立柱间支撑");
  const QJsonObject read = readActive();
  const std::string name = "C型柱间支撑_1";
  // L = round(sqrt(2000² + 1000²), 1) = 2236.1, angle 26.6, elevation 300 + 500.
  EXPECT_EQ(descriptionOf(read, name),
            partComment(PlatformCad_ComposeColumnBracingRecord(2236.1f, 2000, 26.6f, 800), name));
  // Vertex 2 is the upper right corner: half of the run 2000 and half of the width 50.
  EXPECT_EQ(Points(blockOf(read, name)["entities"].toArray()[0].toObject()["points"])[2],
            (std::vector<double>{1000, 25}));
  const auto refs = ReferencesOf(read, name);
  ASSERT_EQ(refs.size(), 4u);
  // Each row holds x, y and the angle in radians. The insertions stand 25 off the origin on its
  // four sides, those above and below lying along x and the other two along y. The order matters,
  // as the references are compared by index.
  const double expected[4][3] = {{0, 25, 0}, {0, -25, 3.1415926535}, {25, 0, 1.57079632675}, {-25, 0, 4.71238898025}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(refs[i].x, expected[i][0]) << i;
    EXPECT_EQ(refs[i].y, expected[i][1]) << i;
    expectRotation(refs[i].rotation, expected[i][2]);
  }
}

// ---- Guardrail and guard posts -----------------------------------------------------------------

TEST(PlatformCadGuardrail, EdgeDivision) {
  struct Case {
    float length, spacing;
    long long count;
    float pitch;
  };
  // The count is length / spacing rounded up, and the pitch is the length shared evenly, so it
  // does not exceed the spacing: 6001 / 1500 = 4.0007 gives 5 intervals of 1200.2. A length or
  // spacing of zero or less gives no interval and a pitch of 0, with no division by zero.
  const Case cases[] = {{6000, 1500, 4, 1500}, {6001, 1500, 5, 1200.2f}, {6100, 1500, 5, 1220}, {0, 1500, 0, 0},
                        {-1, 1500, 0, 0},      {6000, 0, 0, 0},          {6000, -5, 0, 0}};
  for (const Case& c : cases) {
    const PlatformCadEdgeDivision d = PlatformCad_DivideEdge(c.length, c.spacing);
    EXPECT_EQ(d.count, c.count) << c.length << " / " << c.spacing;
    EXPECT_EQ(d.pitch, c.pitch) << c.length << " / " << c.spacing;
  }
}

// Guard-post section: 50 × 60, green, 方管50.
const char* const kGuardPostSection =
    "50/60/0/0/0/3/0/0/0/0/65280/0/0/5000/20/10/2/1/0.5/0.5/10/20/含税/方管50/2/10/2/HZ-1";

class PlatformCadGuardrailTest : public PlatformCadTest {
 protected:
  void SetUp() override {
    // The base SetUp replaces the whole settings table with empty cells, so the records must be
    // written after it.
    PlatformCadTest::SetUp();
    Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, guardrailTemplate("3"));
    Settings_Write(kPlatformCadGuardPostRow, kPlatformCadGuardPostColumn, kGuardPostSection);
    Settings_Write(kPlatformCadGuardrailDrawingRow, kPlatformCadGuardrailDrawingColumn, "HL-01");
    Settings_Write(kPlatformCadDeckHeightRow, kPlatformCadDeckHeightColumn, "100");
  }
  // Heavy platform, main beams along x, 2 × 1 spans of 3000 × 4000, top plate 200,
  // main beam 150 wide: M 6200, C 4150.
  static void heavyPlatform() {
    // Only boxes of the window are set here, so a test may call this before the CAD application is
    // started.
    Platform_SetChecked("单选框_重型平台", true);
    Platform_SetIndex("组合框_主梁方向", 0);
    const std::pair<const char*, const char*> boxes[] = {
        {"编辑框_主梁跨数", "2"},       {"编辑框_次梁跨数", "1"},       {"编辑框_立柱间距横", "3000"},
        {"编辑框_立柱间距竖", "4000"}, {"编辑框_顶板截面宽", "200"}, {"编辑框_主梁截面宽", "150"}};
    for (const auto& [box, text] : boxes)
      Platform_SetText(box, text);
  }
};

TEST_F(PlatformCadGuardrailTest, PlatformExtents) {
  heavyPlatform();
  PlatformCadExtents e = PlatformCad_PlatformExtents();
  // Along: 2 × 3000 + 200 = 6200. Across: 1 × 4000 + 150 = 4150.
  EXPECT_EQ(e.along, 6200);
  EXPECT_EQ(e.across, 4150);
  // With no platform type chosen both extents are 0, although the span boxes are still filled in.
  for (const char* radio : {"单选框_重型平台", "单选框_C梁平台", "单选框_货架平台"}) Platform_SetChecked(radio, false);
  e = PlatformCad_PlatformExtents();
  EXPECT_EQ(e.along, 0);
  EXPECT_EQ(e.across, 0);
}

TEST_F(PlatformCadGuardrailTest, LongAndShortRailsFitThePostIntervalsOncePerRailRow) {
  heavyPlatform();
  Platform_SetText("编辑框_护柱间距", "1500");
  Platform_SetText("编辑框_栏柱间隙", "10");
  Platform_SetText("编辑框_平台总高", "2500");
  // Green is set on purpose to differ from the red of the template, so that the check after the
  // click can show which of the two wins.
  Platform_SetColour("颜色选择器_护栏颜色", 0x00FF00);
  startCad();
  click("按钮_插入护栏");
  EXPECT_EQ(Platform_Colour("颜色选择器_护栏颜色"), 255);  // the template's colour
  const QJsonObject read = readActive();
  // Along: 6200 − 50 = 6150 in 5 intervals of 1230, rail 1230 − 60 = 1170. Across:
  // 4150 + 120 + 50 + 10 = 4330 in 3 intervals of 1443.333, rail 1383.333.
  const QJsonObject longRail = blockOf(read, "圆管长护栏_1"), shortRail = blockOf(read, "圆管短护栏_1");
  ASSERT_FALSE(longRail.isEmpty());
  ASSERT_FALSE(shortRail.isEmpty());
  const QJsonObject longOutline = longRail["entities"].toArray()[0].toObject();
  EXPECT_TRUE(longOutline["closed"].toBool());
  // Half of the rail length 1170 and half of the section's 30.
  EXPECT_EQ(Points(longOutline["points"]), (Outline{{-585, -15}, {585, -15}, {585, 15}, {-585, 15}}));
  EXPECT_EQ(longOutline["color"].toInt(), 1);
  // The length is worked out in float, 1443.333 − 60 = 1383.333, and the outline keeps that
  // fraction, while the record below shows 1383.
  const float shortLength = 4330.0f / 3 - 60;
  EXPECT_NEAR(Points(shortRail["entities"].toArray()[0].toObject()["points"])[1][0], shortLength / 2.0, 1e-9);
  const std::string header = PlatformCad_ComposeHeader();
  // Weight and area follow from the rail length, the unfolded width 100 and the thickness 2: 1.17
  // × 0.1 × 2 × 7.85 = 1.84 kg and 1.17 × 0.1 = 0.12 m², both to two decimals.
  EXPECT_EQ(Str(longRail["description"]),
            "单一组件,圆管长护栏_1,#40/30/1170/1170/100/2/2500/0/0/0/255/0/0/5000/20/10/2/1/0.5/0.5/10/20/含税/1100/3/"
            "圆管/2/#1.84v0.12v#HL-01#自定名称#" +
                header);
  EXPECT_TRUE(Str(shortRail["description"]).starts_with("单一组件,圆管短护栏_1,#40/30/1383/1383/"))
      << Str(shortRail["description"]);
  const auto longRefs = ReferencesOf(read, "圆管长护栏_1"), shortRefs = ReferencesOf(read, "圆管短护栏_1");
  // Three insertions, because the template asks for 3 rail rows; they lie on top of one another,
  // as the plan shows no height.
  ASSERT_EQ(longRefs.size(), 3u);
  ASSERT_EQ(shortRefs.size(), 3u);
  for (const Reference& ref : longRefs) {
    EXPECT_EQ(ref.x, 0);
    EXPECT_EQ(ref.y, 0);
    expectRotation(ref.rotation, 3.1415926535);
    EXPECT_EQ(ref.scales, (std::vector<double>{1, 1, 1}));
  }
  // The short rails are set 500 away from the long ones, which lie at the origin.
  for (const Reference& ref : shortRefs) EXPECT_EQ(ref.y, 500);
  EXPECT_EQ(balloons(), std::vector<std::string>{"插入完毕"});
}

TEST_F(PlatformCadGuardrailTest, RailRowsOfNoneDefineTheBlocksOnlyAndOthersOutsideTheRangeAreRefused) {
  startCad();
  // Zero rows is a valid number: the click makes a drawing with the block defined and nothing
  // inserted.
  Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, guardrailTemplate("0"));
  click("按钮_独立护栏");
  QJsonObject read = readActive();
  EXPECT_FALSE(blockOf(read, "圆管护栏_1").isEmpty());
  EXPECT_TRUE(read["inserts"].toArray().isEmpty());
  const int before = drawings();
  // One above the range, one below it, and a number too large for a 32-bit integer, which must be
  // refused like the others and not wrap round.
  for (const char* rows : {"101", "-1", "3000000000"}) {
    SCOPED_TRACE(rows);
    Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, guardrailTemplate(rows));
    for (const char* button : {"按钮_插入护栏", "按钮_独立护栏"}) {
      scripted.ui.answerMessage(UiAnswer::Ok);
      click(button);
      EXPECT_EQ(scripted.ui.messages().back(), kPlatformCadRailRowsMessage);
    }
  }
  EXPECT_EQ(drawings(), before);
  // The refused clicks took no number, so the drawing made next is _2.
  EXPECT_EQ(PlatformCadGuardrailCounter, 1);
  // 100 is the largest number of rows accepted, one below the 101 refused above.
  Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, guardrailTemplate("100"));
  click("按钮_独立护栏");
  EXPECT_EQ(ReferencesOf(readActive(), "圆管护栏_2").size(), 100u);
}

TEST_F(PlatformCadGuardrailTest, APlatformOfNoTypeHasNoIntervalAndSoNoRails) {
  heavyPlatform();
  // Unchecking the type leaves the extents at 0, so only the fixed additions remain on each edge.
  Platform_SetChecked("单选框_重型平台", false);
  // The cross edge alone: 0 + 2 × 60 + 50 + 10 = 180 in one interval; along: 0 − 50, none.
  Platform_SetText("编辑框_栏柱间隙", "10");
  startCad();
  click("按钮_插入护栏");
  QJsonObject read = readActive();
  // An edge without an interval gets no block at all, unlike zero rail rows, where the block is
  // still defined.
  EXPECT_TRUE(blockOf(read, "圆管长护栏_1").isEmpty());
  EXPECT_EQ(ReferencesOf(read, "圆管短护栏_1").size(), 3u);
  EXPECT_EQ(Points(blockOf(read, "圆管短护栏_1")["entities"].toArray()[0].toObject()["points"])[1],
            (std::vector<double>{60, -15}));  // 180 − 60 = 120 long
  // No post spacing: neither edge has an interval.
  Platform_SetText("编辑框_护柱间距", "0");
  click("按钮_插入护栏");
  read = readActive();
  EXPECT_TRUE(read["inserts"].toArray().isEmpty());
  EXPECT_TRUE(blockOf(read, "圆管短护栏_2").isEmpty());
  // The closing balloon appears after both clicks, also after the one that inserted nothing.
  EXPECT_EQ(balloons(), (std::vector<std::string>{"插入完毕", "插入完毕"}));
}

TEST_F(PlatformCadGuardrailTest, TheGuardrailCounterRunsAcrossBothRailButtons) {
  heavyPlatform();
  Platform_SetText("编辑框_护柱间距", "1500");
  Platform_SetText("编辑框_平台总高", "2500");
  Platform_SetText("编辑框_独立护栏长", "1000");
  startCad();
  click("按钮_插入护栏");
  // The grid button takes one number for its long and short rail together, so two clicks reach 2
  // and the standalone rail becomes 3.
  click("按钮_插入护栏");
  EXPECT_FALSE(blockOf(readActive(), "圆管长护栏_2").isEmpty());
  click("按钮_独立护栏");
  const QJsonObject read = readActive();
  // A 1000 mm rail of unfolded width 100 and thickness 2: 1 × 0.1 × 2 × 7.85 = 1.57 kg, 0.1 m².
  EXPECT_EQ(descriptionOf(read, "圆管护栏_3"),
            "单一组件,圆管护栏_3,#40/30/1000/1000/100/2/2500/0/0/0/255/0/0/5000/20/10/2/1/0.5/0.5/10/20/含税/1100/3/"
            "圆管/2/#1.57v0.1v#HL-01#自定名称#" +
                PlatformCad_ComposeHeader());
  const auto refs = ReferencesOf(read, "圆管护栏_3");
  ASSERT_EQ(refs.size(), 3u);
  for (const Reference& ref : refs) {
    EXPECT_EQ(ref.x, 0);
    EXPECT_EQ(ref.y, 500);
  }
  EXPECT_EQ(PlatformCadGuardrailCounter, 3);
}

TEST_F(PlatformCadGuardrailTest, LongAndShortGuardPostsOfTheSectionRecord) {
  set("主梁", {{"截面高", "200"}, {"标高", "2300"}});
  set("次梁", {{"截面高", "150"}, {"标高", "2350"}});
  // Red is set to differ from the section record, whose green, 65280, must replace it on the
  // click.
  Platform_SetColour("颜色选择器_护柱颜色", 0x0000FF);
  startCad();
  click("按钮_插入护柱");
  EXPECT_EQ(Platform_Colour("颜色选择器_护柱颜色"), 65280);
  const QJsonObject read = readActive();
  // Posts 1100 + 200 + 100 = 1400 and 1100 + 150 + 100 = 1350 long.
  EXPECT_EQ(descriptionOf(read, "方管50护柱长_1"),
            partComment(PlatformCad_ComposeGuardPostRecord(1400, 2300), "方管50护柱长_1"));
  EXPECT_EQ(descriptionOf(read, "方管50护柱短_1"),
            partComment(PlatformCad_ComposeGuardPostRecord(1350, 2350), "方管50护柱短_1"));
  const QJsonObject outline = blockOf(read, "方管50护柱长_1")["entities"].toArray()[0].toObject();
  // Half of the section 50 × 60 in the stored record.
  EXPECT_EQ(Points(outline["points"]), (Outline{{-25, -30}, {25, -30}, {25, 30}, {-25, 30}}));
  EXPECT_EQ(outline["color"].toInt(), 3);
  const auto longRefs = ReferencesOf(read, "方管50护柱长_1"), shortRefs = ReferencesOf(read, "方管50护柱短_1");
  ASSERT_EQ(longRefs.size(), 1u);
  ASSERT_EQ(shortRefs.size(), 1u);
  EXPECT_EQ(longRefs[0].y, 0);
  EXPECT_EQ(shortRefs[0].y, 300);  // 5 × the section height
  expectRotation(shortRefs[0].rotation, 3.1415926535);
  // The long and the short post share one number, so a click counts once.
  EXPECT_EQ(PlatformCadGuardPostCounter, 1);
}

TEST_F(PlatformCadGuardrailTest, ShortStoredRecordsReadTheirMissingFieldsAsEmpty) {
  // The record stops after two of its fields. The tube kind is missing, so the name is 护栏_1 with
  // nothing in front, and the row count is missing, so nothing is inserted.
  Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, "40/30");
  Settings_Write(kPlatformCadGuardPostRow, kPlatformCadGuardPostColumn, "");
  startCad();
  click("按钮_独立护栏");
  QJsonObject read = readActive();
  // The length 800 comes from the window and not from the record; weight and area come out as 0,
  // since width and thickness are missing.
  EXPECT_EQ(descriptionOf(read, "护栏_1"), "单一组件,护栏_1,#40/30/800/800///" + Platform_Text("编辑框_平台总高") +
                                               "/#0v0v#HL-01#自定名称#" + PlatformCad_ComposeHeader());
  EXPECT_TRUE(read["inserts"].toArray().isEmpty());
  // An empty record still defines and inserts both posts, because their insertion does not depend
  // on a row count.
  click("按钮_插入护柱");
  read = readActive();
  EXPECT_FALSE(blockOf(read, "护柱长_1").isEmpty());
  EXPECT_FALSE(blockOf(read, "护柱短_1").isEmpty());
  EXPECT_EQ(ReferencesOf(read, "护柱短_1").size(), 1u);
  EXPECT_EQ(balloons(), (std::vector<std::string>{"插入完毕", "插入完毕"}));
}

}  // namespace

// The beam and column buttons of the window 平台设计 clicked under the offscreen
// platform into a CAD application of the test: the beam's plan outline inserted along
// both axes, the seven column sections, read back by ezdxf.
#include <gtest/gtest.h>

#include <cmath>

#include "cad_fixture.h"

namespace {

using Outline = std::vector<std::vector<double>>;

// The expected angles are typed in radians with a shortened pi, so they are converted here instead
// of being written as 180 or 90: degrees(3.1415926535) lies about 5e-9 below 180, outside the 1e-9
// tolerance of the checks.
double degrees(double radians) { return radians * 180 / M_PI; }

// The part comment of a record composed now, under the block's name.
std::string partComment(PlatformPartComment record, const std::string& name) {
  record.blockName = name;
  return PlatformPartComment_Compose(record);
}

TEST_F(PlatformCadTest, TheStandaloneMainBeamCrossesAtTheOriginNamedAfterItsSection) {
  startCad();
  EXPECT_EQ(Platform_Text("编辑框_独立主梁"), "1800");
  Platform_SetText("编辑框_主梁截面宽", "200");
  Platform_SetIndex("组合框_主梁截面", 3);
  // Red sits in the low byte of the colour number, so 0x0000FF is expected back as drawing colour
  // index 1.
  Platform_SetColour("颜色选择器_主梁颜色", 0x0000FF);
  // The count is taken before the click and compared as a difference. One more drawing must exist
  // before readActive is called, because that reads whichever drawing is active.
  const int before = drawings();
  click("按钮_独立主梁");
  ASSERT_EQ(drawings(), before + 1);
  const QJsonObject read = readActive();
  const QJsonObject block = blockOf(read, "C型主梁中_1");
  ASSERT_FALSE(block.isEmpty());
  EXPECT_EQ(Str(block["description"]), partComment(PlatformCad_ComposeMainBeamRecord(1800), "C型主梁中_1"));
  const QJsonArray entities = block["entities"].toArray();
  ASSERT_EQ(entities.size(), 1);
  EXPECT_TRUE(entities[0].toObject()["closed"].toBool());
  // The outline is centred on the origin and starts at the lower left corner: 1800 / 2 = 900 along
  // x, 200 / 2 = 100 along y.
  EXPECT_EQ(Points(entities[0].toObject()["points"]), (Outline{{-900, -100}, {900, -100}, {900, 100}, {-900, 100}}));
  EXPECT_EQ(entities[0].toObject()["color"].toInt(), 1);
  const auto refs = ReferencesOf(read, "C型主梁中_1");
  // The block is defined once and inserted twice, turned by a half and by a quarter turn, which
  // gives the cross.
  ASSERT_EQ(refs.size(), 2u);
  EXPECT_NEAR(refs[0].rotation, degrees(3.1415926535), 1e-9);
  EXPECT_NEAR(refs[1].rotation, degrees(1.57079632675), 1e-9);
  for (const Reference& ref : refs) {
    EXPECT_EQ(ref.x, 0);
    EXPECT_EQ(ref.y, 0);
    EXPECT_EQ(ref.scales, (std::vector<double>{1, 1, 1}));
  }
  EXPECT_EQ(balloons(), std::vector<std::string>{"插入完毕"});
}

TEST_F(PlatformCadTest, TheBeamOutlineKeepsTheFractionAndTheRecordTheWholeLength) {
  startCad();
  // The half in 4500.5 tells the two paths apart: the outline reaches 4500.5 / 2 = 2250.25, while
  // the record's fields drop the fraction and read 4500.
  Platform_SetText("编辑框_主梁长", "4500.5");
  Platform_SetText("编辑框_主梁截面宽", "100");
  Platform_SetIndex("组合框_主梁截面", 0);
  click("按钮_插入主梁");
  const QJsonObject read = readActive();
  const std::string comment = descriptionOf(read, "H型钢主梁中_1");
  const auto geometry = BlockComment_Fields(recordOf(comment, 1), "/");
  // ASSERT and not EXPECT, since the next lines index fields 2 and 3 and a shorter record would be
  // read past its end.
  ASSERT_GT(geometry.size(), 3u);
  EXPECT_EQ(geometry[2], "4500");
  EXPECT_EQ(geometry[3], "4500");
  EXPECT_EQ(BlockComment_Field(recordOf(comment, 2), "/", 0), "4500");
  EXPECT_EQ(Points(blockOf(read, "H型钢主梁中_1")["entities"].toArray()[0].toObject()["points"])[0],
            (std::vector<double>{-2250.25, -50}));
  // The standalone button shares the main beam's counter.
  click("按钮_独立主梁");
  EXPECT_FALSE(blockOf(readActive(), "H型钢主梁中_2").isEmpty());
  EXPECT_EQ(PlatformCadMainBeamCounter, 2);
}

TEST_F(PlatformCadTest, SectionKindsOfTheSameSizesGiveOneOutlineUnderTwoNames) {
  startCad();
  Platform_SetText("编辑框_次梁长", "1200");
  Platform_SetText("编辑框_次梁截面宽", "80");
  Platform_SetIndex("组合框_次梁截面", 2);
  click("按钮_插入次梁");
  const QJsonObject rectangular = blockOf(readActive(), "矩形中次梁_1");
  // The section is changed between the clicks; the name follows the new choice while the number
  // goes on from 1 to 2, so both secondary beam buttons draw on one counter.
  Platform_SetIndex("组合框_次梁截面", 0);
  click("按钮_独立次梁");  // its own length box, "1500" at first
  const QJsonObject free = blockOf(readActive(), "H型钢中次梁_2");
  ASSERT_FALSE(rectangular.isEmpty());
  ASSERT_FALSE(free.isEmpty());
  EXPECT_EQ(Points(rectangular["entities"].toArray()[0].toObject()["points"]),
            (Outline{{-600, -40}, {600, -40}, {600, 40}, {-600, 40}}));
  EXPECT_EQ(Points(free["entities"].toArray()[0].toObject()["points"]),
            (Outline{{-750, -40}, {750, -40}, {750, 40}, {-750, 40}}));
  // With the standalone length also at 1200 the two sections differ in kind alone. The entities
  // are compared whole, so a colour or layer depending on the kind would fail here too.
  Platform_SetText("编辑框_独立次梁", "1200");
  click("按钮_独立次梁");
  EXPECT_EQ(blockOf(readActive(), "H型钢中次梁_3")["entities"], rectangular["entities"]);
}

// Each case fills either the polylines or the radii. Both loops of the test count entities from 0,
// so a section mixing the two would need an offset for its circles.
struct ColumnCase {
  int kind;
  const char *w, *h, *t;
  const char* block;
  std::vector<std::pair<bool, Outline>> polylines;  // closed, vertices
  std::vector<double> radii;                        // circles about the origin
};

TEST_F(PlatformCadTest, TheSevenColumnSections) {
  // The suffixes _1 to _7 follow the order of the rows, because the counter runs on through one
  // test; moving a row means renumbering the blocks. The thickness shows in the inner vertices:
  // the first tube has 50 − 3 = 47 and 40 − 3 = 37, the round one 114 / 2 = 57 and 57 − 4 = 53
  // with its height of 999 ignored, the last one 100 − 8 = 92 and a web of ±8 / 2.
  const ColumnCase cases[] = {
      {0, "100", "80", "3", "方  形平台立柱_1",
       {{true, {{-50, -40}, {50, -40}, {50, 40}, {-50, 40}}}, {true, {{-47, -37}, {47, -37}, {47, 37}, {-47, 37}}}},
       {}},
      {1, "114", "999", "4", "圆  形平台立柱_2", {}, {57, 53}},
      {2, "100", "100", "2", "Ω  形平台立柱_3",
       {{false, {{-27.5, 50}, {-27.5, 20}, {-50, 0}, {-50, -50}, {50, -50}, {50, 0}, {27.5, 20}, {27.5, 50}}}},
       {}},
      {3, "100", "120", "2", "双Ω形平台立柱_4",
       {{true,
         {{-27.5, -15}, {-50, -30}, {-50, -60}, {50, -60}, {50, -30}, {27.5, -15}, {27.5, 15}, {50, 20}, {50, 60},
          {-50, 60}, {-50, 20}, {-27.5, 15}}}},
       {}},
      {4, "80", "60", "5", "L   形平台立柱_5",
       {{true, {{-40, 30}, {-40, -30}, {40, -30}, {40, -25}, {-35, -25}, {-35, 30}}}}, {}},
      {5, "60", "120", "2", "C   形平台立柱_6",
       {{true,
         {{-20, 60}, {-30, 60}, {-30, -60}, {30, -60}, {30, 60}, {20, 60}, {20, 58}, {28, 58}, {28, -58}, {-28, -58},
          {-28, 58}, {-20, 58}}}},
       {}},
      {6, "100", "200", "8", "H   形平台立柱_7",
       {{true,
         {{-50, 100}, {-50, 92}, {-4, 92}, {-4, -92}, {-50, -92}, {-50, -100}, {50, -100}, {50, -92}, {4, -92},
          {4, 92}, {50, 92}, {50, 100}}}},
       {}},
  };
  startCad();
  Platform_SetColour("颜色选择器_立柱颜色", 0x00FFFF);
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.block);
    set("立柱", {{"截面宽", c.w}, {"截面高", c.h}, {"料厚", c.t}});
    Platform_SetIndex("选择列表框_立柱", c.kind);
    click("按钮_插入立柱CAD");
    const QJsonObject read = readActive();
    const QJsonObject block = blockOf(read, c.block);
    ASSERT_FALSE(block.isEmpty());
    // The expected record is composed after the click, while the boxes still hold this case's
    // sizes; composing it before they are set would describe the previous section.
    EXPECT_EQ(Str(block["description"]), partComment(PlatformCad_ComposeColumnRecord(0), c.block));
    const QJsonArray entities = block["entities"].toArray();
    // The total is checked first, so an extra entity fails the case and the loops below index only
    // what exists.
    ASSERT_EQ(static_cast<std::size_t>(entities.size()), c.polylines.size() + c.radii.size());
    for (std::size_t i = 0; i < c.polylines.size(); ++i) {
      const QJsonObject polyline = entities[static_cast<int>(i)].toObject();
      EXPECT_EQ(polyline["closed"].toBool(), c.polylines[i].first) << i;
      EXPECT_EQ(Points(polyline["points"]), c.polylines[i].second) << i;
      EXPECT_EQ(polyline["color"].toInt(), 2);
      EXPECT_EQ(Str(polyline["layer"]), "0");
    }
    for (std::size_t i = 0; i < c.radii.size(); ++i) {
      const QJsonObject circle = entities[static_cast<int>(i)].toObject();
      EXPECT_EQ(Str(circle["type"]), "CIRCLE");
      EXPECT_EQ(Points(circle["points"]), (Outline{{0, 0}}));
      EXPECT_DOUBLE_EQ(circle["radius"].toDouble(), c.radii[i]);
      EXPECT_EQ(circle["color"].toInt(), 2);
    }
    const auto refs = ReferencesOf(read, c.block);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_NEAR(refs[0].rotation, degrees(3.1415926535), 1e-9);
  }
}

TEST_F(PlatformCadTest, TheColumnNameKeepsTheBlanksOfTheEntry) {
  startCad();
  Platform_SetIndex("选择列表框_立柱", 0);
  click("按钮_插入立柱CAD");
  // The first click used up number 1, so the second section gets _2. The three blanks after the L
  // belong to the list entry and must survive in the block's name and in the reference to it.
  Platform_SetIndex("选择列表框_立柱", 4);
  click("按钮_插入立柱CAD");
  const QJsonObject read = readActive();
  EXPECT_FALSE(blockOf(read, "L   形平台立柱_2").isEmpty());
  EXPECT_EQ(ReferencesOf(read, "L   形平台立柱_2").size(), 1u);
}

TEST_F(PlatformCadTest, NoColumnSectionChosenDrawsNothingAndSaysSo) {
  startCad();
  Platform_SetIndex("选择列表框_立柱", -1);
  const int before = drawings();
  // The answer is queued before the click, because the message appears while the click is being
  // handled.
  scripted.ui.answerMessage(UiAnswer::Ok);
  click("按钮_插入立柱CAD");
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"请选择立柱截面。"});
  EXPECT_EQ(drawings(), before);
  EXPECT_EQ(PlatformCadColumnCounter, 0);
  EXPECT_TRUE(balloons().empty());
}

TEST_F(PlatformCadTest, ABeamLengthOrThicknessWithoutANumberIsRefusedByName) {
  // The second box belongs to the column, yet the loop clicks the main beam button for both: that
  // button refuses a bad column thickness as well. The message opens with the caption of the box
  // at fault.
  const std::pair<const char*, std::string> cases[] = {
      {"编辑框_独立主梁", Platform_BoxCaption("编辑框_独立主梁") + "请输入一个有效的数字！"},
      {"编辑框_立柱料厚", Platform_BoxCaption("编辑框_立柱料厚") + "请输入一个有效的数字！"},
  };
  startCad();
  const int before = drawings();
  for (const auto& [box, message] : cases) {
    const std::string kept = Platform_Text(box);
    // The text ends in two capital letters O, not zeros, so it only looks like 1800.
    Platform_SetText(box, "18OO");
    scripted.ui.answerMessage(UiAnswer::Ok);
    click("按钮_独立主梁");
    EXPECT_EQ(scripted.ui.messages().back(), message);
    // The valid text goes back in, or the next case would meet two bad boxes at once.
    Platform_SetText(box, kept);
  }
  EXPECT_EQ(drawings(), before);
  // A refused click uses up no number, so the next beam drawn would still be _1.
  EXPECT_EQ(PlatformCadMainBeamCounter, 0);
}

}  // namespace

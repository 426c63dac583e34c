// The plate and rib buttons of the window 平台设计 clicked under the offscreen platform
// into a CAD application of the test: each click opens a drawing of its own with one
// commented block and its reference, read back by ezdxf.
#include <gtest/gtest.h>

#include <cmath>

#include "cad_fixture.h"
#include "platform/generator.h"

namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// The top plate's page of the costs example.
const Texts kTopPlateCosts = {{"展开", "1000"},    {"展开长", "2000"},  {"料厚", "3"},       {"钢材价格", "5000"},
                              {"喷粉价格", "20"},  {"五金价格", "10"},  {"亏损重量", "2"},   {"加工价格", "1"},
                              {"运输价格", "0.5"}, {"安装价格", "0.5"}, {"税率", "10"},      {"利率", "20"},
                              {"截面宽", "300"},   {"截面高", "200"},   {"长", "1200.0"},    {"工艺", "激光切割"},
                              {"说明", "镀锌"}};

// Traces the cost record by hand. Weight is 1 m x 2 m x 3 mm x 7.85 = 47.1, and two coated faces
// give 4. The cost is (47.1 + 2) x 5000 / 1000 + 4 x 20 + 10 + 47.1 + 23.55 + 23.55 = 429.7. A
// margin of 20 % makes the price 429.7 / 0.8 = 537.125 and the profit 107.425. Tax is 10 % of that
// price, 53.7125, so the taxed price is 590.8375.
TEST_F(PlatformCadTest, TopPlateCostsAndCountersGiveEachClickANewDrawing) {
  startCad();
  set("顶板", kTopPlateCosts);
  Platform_SetChecked("选择框_顶板含税", true);
  const int before = drawings();
  click("按钮_插入立柱顶板");
  ASSERT_EQ(drawings(), before + 1);
  // Reads the active drawing before the second click, which opens another one and would make this
  // one inactive.
  QJsonObject first = readActive();
  const std::string comment = descriptionOf(first, "顶板_1");
  // The description is the comment byte for byte; the unlisted colour 0 has turned white.
  EXPECT_EQ(comment, "平台组件,顶板_1,#300/200/1200/300/1000/3/////16777215//空/2/#"
                     "2000/1000/3/0/0/5000/20/10/2/1/0.5/0.5/10/20/含税/0/0/0/2/激光切割/镀锌#"
                     "47.1v4v47.1v23.55v23.55v429.7v53.7125v590.8375v107.425#" +
                         PlatformCad_ComposeHeader());
  // The records are checked again one by one, so a failure names the broken record instead of just
  // two long strings. Counting from 0 between the "#" signs, 1 is the geometry, 2 the parameters,
  // 3 the costs and 4 the header.
  EXPECT_EQ(recordOf(comment, 3), "47.1v4v47.1v23.55v23.55v429.7v53.7125v590.8375v107.425");
  EXPECT_TRUE(recordOf(comment, 2).ends_with("/含税/0/0/0/2/激光切割/镀锌")) << comment;
  const auto geometry = BlockComment_Fields(recordOf(comment, 1), "/");
  ASSERT_EQ(geometry.size(), 15u);  // 14 fields, each followed by "/"
  // The box holds "1200.0"; the record takes the number, so the trailing ".0" is gone.
  EXPECT_EQ(geometry[2], "1200");
  EXPECT_EQ(geometry[3], "300");  // the section width again, not the unfolded length
  EXPECT_EQ(recordOf(comment, 4), PlatformCad_ComposeHeader());
  EXPECT_EQ(ReferencesOf(first, "顶板_1").size(), 1u);
  // The top plate makes no text style.
  for (const QJsonValue& style : first["styles"].toArray()) EXPECT_NE(Str(style), kPlatformCadTextStyle);

  // Without tax the tax value becomes 0 and the price falls from 590.8375 to the net 537.125; cost
  // and profit stay the same.
  Platform_SetChecked("选择框_顶板含税", false);
  click("按钮_插入立柱顶板");
  ASSERT_EQ(drawings(), before + 2);
  QJsonObject second = readActive();
  // The second drawing starts without the first block, yet the number goes on to 2, because the
  // counter belongs to the program and not to the drawing.
  EXPECT_TRUE(blockOf(second, "顶板_1").isEmpty());
  EXPECT_EQ(recordOf(descriptionOf(second, "顶板_2"), 3), "47.1v4v47.1v23.55v23.55v429.7v0v537.125v107.425");
  EXPECT_EQ(PlatformCadTopPlateCounter, 2);
  EXPECT_EQ(balloons(), (std::vector<std::string>{"插入完毕", "插入完毕"}));
}

// Uses the base plate with a section width of 0, so it also shows that a zero size is accepted and
// still gives a block and a reference.
TEST_F(PlatformCadTest, TheReferenceStandsAtTheOriginHalfTurnedWithScalesOne) {
  startCad();
  set("底板", {{"截面宽", "0"}, {"截面高", "250"}});
  click("按钮_插入立柱底板");
  const QJsonObject read = readActive();
  const auto refs = ReferencesOf(read, "底板_1");
  ASSERT_EQ(refs.size(), 1u);
  EXPECT_EQ(refs[0].x, 0);
  EXPECT_EQ(refs[0].y, 0);
  // The half turn is passed with a ten-decimal pi. It comes back about 5e-9 degrees short of 180,
  // so a comparison with 180 itself would fail at this tolerance.
  EXPECT_NEAR(refs[0].rotation, 3.1415926535 * 180 / M_PI, 1e-9);
  EXPECT_EQ(refs[0].scales, (std::vector<double>{1, 1, 1}));
  // The base plate makes the text style "字体样式1".
  bool styled = false;
  for (const QJsonValue& style : read["styles"].toArray()) styled |= Str(style) == kPlatformCadTextStyle;
  EXPECT_TRUE(styled);
}

// One button with its input and the geometry expected from it. Rectangles are centred on the
// origin and listed from the lower left corner anticlockwise, because the points are compared in
// drawing order.
struct OutlineCase {
  const char* button;
  const char* page;
  Texts boxes;
  const char* block;
  std::vector<std::vector<double>> rectangle;
  std::vector<std::vector<double>> line;  // empty: none
  double labelHeight;                     // 0: no label
};

// Shows which box runs along which axis. The guard plate's height 100 lies along x and its width
// 60 along y, giving corners at ±50 and ±30. The label is a tenth of one size: 10 for that height,
// 20 for the connection plate's length 200, and 10 for a rib's width 100.
TEST_F(PlatformCadTest, OutlinesLinesAndLabelsOfThePlatesAndRibs) {
  // A rib's outline is its length plus the small upstand: (300 + 20) / 2 = 160. The line starts
  // one upstand below the upper corner, 160 - 20 = 140, and ends at the mirrored point. With an
  // upstand of 0 it becomes the full diagonal from corner to corner.
  const OutlineCase cases[] = {
      {"按钮_护板CAD", "护板", {{"截面高", "100"}, {"截面宽", "60"}}, "护柱连接板_1",
       {{-50, -30}, {50, -30}, {50, 30}, {-50, 30}}, {}, 10},
      {"按钮_次梁连接CAD", "次梁连接", {{"截面高", "80"}, {"长", "200"}}, "次梁连接板_1",
       {{-40, -100}, {40, -100}, {40, 100}, {-40, 100}}, {}, 20},
      {"按钮_封口CAD", "封口", {{"截面高", "120"}, {"截面宽", "90"}}, "主梁封口_1",
       {{-60, -45}, {60, -45}, {60, 45}, {-60, 45}}, {}, 12},
      {"按钮_插入立柱底板", "底板", {{"截面宽", "0"}, {"截面高", "250"}}, "底板_1",
       {{0, -125}, {0, -125}, {0, 125}, {0, 125}}, {}, 0},
      {"按钮_底筋CAD", "底筋", {{"截面宽", "100"}, {"长", "300"}, {"小立边", "20"}}, "底筋_1",
       {{-50, -160}, {50, -160}, {50, 160}, {-50, 160}}, {{-50, 140}, {50, -140}}, 10},
      {"按钮_顶筋CAD", "顶筋", {{"截面宽", "100"}, {"长", "300"}, {"小立边", "0"}}, "顶筋_1",
       {{-50, -150}, {50, -150}, {50, 150}, {-50, 150}}, {{-50, 150}, {50, -150}}, 10},
      {"按钮_主筋CAD", "主梁筋", {{"截面高", "80"}, {"截面宽", "40"}}, "主梁筋_1",
       {{-40, -20}, {40, -20}, {40, 20}, {-40, 20}}, {}, 8},
  };
  startCad();
  // The cases share one application. Every block still ends in "_1", because each kind has its own
  // counter and appears once in the table.
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE(c.block);
    set(c.page, c.boxes);
    // Pure green is a listed colour, so it must arrive as drawing colour 3 on the outline and on
    // the line.
    Platform_SetColour(std::string("颜色选择器_") + c.page + "颜色", 0x00FF00);
    click(c.button);
    const QJsonObject read = readActive();
    const QJsonObject block = blockOf(read, c.block);
    ASSERT_FALSE(block.isEmpty());
    EXPECT_TRUE(Str(block["description"]).starts_with(std::string("平台组件,") + c.block + ",#"));
    const QJsonArray entities = block["entities"].toArray();
    // The order in the block is fixed: outline, then the line if there is one, then the label if
    // there is one. The indexes below rely on this count, so a wrong one ends the test here.
    ASSERT_EQ(entities.size(), 1 + (c.line.empty() ? 0 : 1) + (c.labelHeight > 0 ? 1 : 0));
    const QJsonObject outline = entities[0].toObject();
    EXPECT_TRUE(outline["closed"].toBool());
    EXPECT_EQ(Points(outline["points"]), c.rectangle);
    EXPECT_EQ(outline["color"].toInt(), 3);
    EXPECT_EQ(Str(outline["layer"]), "0");
    // Moves past the line only when the case has one, so the label is found at 1 or at 2.
    int next = 1;
    if (!c.line.empty()) {
      const QJsonObject line = entities[next++].toObject();
      EXPECT_EQ(Str(line["type"]), "LINE");
      EXPECT_EQ(Points(line["points"]), c.line);
      EXPECT_EQ(line["color"].toInt(), 3);
    }
    if (c.labelHeight > 0) {
      const QJsonObject label = entities[next].toObject();
      EXPECT_EQ(Str(label["type"]), "TEXT");
      EXPECT_EQ(Str(label["text"]), c.block);
      EXPECT_DOUBLE_EQ(label["height"].toDouble(), c.labelHeight);
      EXPECT_EQ(Str(label["layer"]), "1");
      EXPECT_EQ(label["color"].toInt(), 256);  // the label is not coloured
      EXPECT_EQ(label["align"].toArray(), (QJsonArray{1, 2}));  // middle centre
      // The single point is wrapped in an array because Points takes a list of points.
      EXPECT_EQ(Points(QJsonArray{label["alignpoint"]}), (std::vector<std::vector<double>>{{0, 0}}));
      EXPECT_NEAR(label["rotation"].toDouble(), 180 * kCadDegreesToRadians * 180 / M_PI, 1e-9);  // ten-decimal pi
    }
    EXPECT_EQ(ReferencesOf(read, c.block).size(), 1u);
  }
}

// The top plate takes its last two parameters from the page, while the guard plate writes constant
// texts there, although this test sets neither of them.
TEST_F(PlatformCadTest, TheGuardPlateEndsWithoutABalloonAndItsRecordHasFixedTexts) {
  startCad();
  set("护板", {{"截面高", "100"}, {"截面宽", "60"}});
  Platform_SetChecked("选择框_护板含税", true);
  click("按钮_护板CAD");
  EXPECT_TRUE(balloons().empty());
  const std::string comment = descriptionOf(readActive(), "护柱连接板_1");
  EXPECT_TRUE(recordOf(comment, 2).ends_with("/含税/0/0/0/2/护板工艺/护板说明:与主梁焊接")) << comment;
  // The closure button does end with a balloon. Finding exactly one afterwards shows that balloons
  // are recorded and that the guard plate added none.
  click("按钮_封口CAD");
  EXPECT_EQ(balloons(), std::vector<std::string>{"插入完毕"});
}

// The colour rule changes the control as well as the result. The record must therefore hold the
// picker's new value, 0xFFFFFF = 16777215, and not the grey that was set, and the outline gets
// colour 7.
TEST_F(PlatformCadTest, AnUnlistedColourTurnsThePickerWhiteAndTheRecordShowsWhite) {
  startCad();
  Platform_SetColour("颜色选择器_主梁筋颜色", 0xC0C0C0);
  click("按钮_主筋CAD");
  EXPECT_EQ(Platform_Colour("颜色选择器_主梁筋颜色"), 0xFFFFFF);
  const QJsonObject read = readActive();
  const std::string comment = descriptionOf(read, "主梁筋_1");
  EXPECT_EQ(BlockComment_Field(recordOf(comment, 1), "/", 10), "16777215");
  EXPECT_EQ(blockOf(read, "主梁筋_1")["entities"].toArray()[0].toObject()["color"].toInt(), 7);
}

// startCad is left out on purpose. The counters must stay at 0, or the first block drawn once an
// application runs would not be number 1.
TEST_F(PlatformCadTest, WithoutACadApplicationOnlyTheNoticeIsShownAndNothingIsCounted) {
  click("按钮_插入立柱顶板");
  click("按钮_护板CAD");
  EXPECT_EQ(balloons(), (std::vector<std::string>{kCadNotRunningTip, kCadNotRunningTip}));
  EXPECT_EQ(PlatformCadTopPlateCounter, 0);
  EXPECT_EQ(PlatformCadGuardPlateCounter, 0);
}

// The comment is cut at "#", "," and "/", so one of these inside a text would shift the fields
// after it. Number boxes give the number message instead, even for "12,5", which also holds a
// comma. "1e3" is refused too, so exponent notation does not count as a number here.
TEST_F(PlatformCadTest, ANumberBoxWithoutANumberOrATextThatWouldCutTheCommentIsRefusedBeforeAnythingChanges) {
  struct Case {
    const char* button;
    const char* box;
    const char* text;
    std::string message;
  };
  const Case cases[] = {
      {"按钮_插入立柱顶板", "编辑框_顶板图号", "A#1", "“顶板图号”中不能含有字符“#”，请修改后再输入。"},
      {"按钮_插入立柱底板", "编辑框_底板说明", "焊接,打磨", "“底板说明”中不能含有字符“,”，请修改后再输入。"},
      {"按钮_顶筋CAD", "编辑框_顶筋角度X", "10/2", "“顶筋角度X”中不能含有字符“/”，请修改后再输入。"},
      {"按钮_底筋CAD", "编辑框_客户名称", "甲#乙", "“客户名称”中不能含有字符“#”，请修改后再输入。"},
      {"按钮_插入立柱顶板", "编辑框_顶板展开", "12,5", Platform_BoxCaption("编辑框_顶板展开") + "请输入一个有效的数字！"},
      {"按钮_顶筋CAD", "编辑框_顶筋小立边", "abc", Platform_BoxCaption("编辑框_顶筋小立边") + "请输入一个有效的数字！"},
      {"按钮_主筋CAD", "编辑框_主梁筋利率", "1e3", Platform_BoxCaption("编辑框_主梁筋利率") + "请输入一个有效的数字！"},
  };
  startCad();
  const int before = drawings();
  for (const Case& c : cases) {
    Platform_SetText(c.box, c.text);
    // The answer is set before the click, because the message appears while the click is still
    // being handled.
    scripted.ui.answerMessage(UiAnswer::Ok);
    click(c.button);
    EXPECT_EQ(scripted.ui.messages().back(), c.message);
    // Empties the box again so that the next case has only its own bad text; a leftover in the
    // customer name could be reported in place of it.
    Platform_SetText(c.box, "");
  }
  // Checked once after the loop, so a drawing opened by any of the refused clicks shows up here.
  EXPECT_EQ(drawings(), before);
  EXPECT_TRUE(balloons().empty());
  for (int counter : {PlatformCadTopPlateCounter, PlatformCadBasePlateCounter, PlatformCadTopRibCounter,
                      PlatformCadBottomRibCounter, PlatformCadMainBeamRibCounter})
    EXPECT_EQ(counter, 0);
}

// A size or price below 0, a rail of no length and a stored record with a word, "nan" or
// "inf" where a number belongs: each button refuses naming the page and the box or
// field, before a drawing is opened or a counter raised.
TEST_F(PlatformCadTest, ASizeOfNoPartOrAStoredRecordWithoutNumbersIsRefusedBeforeAnythingChanges) {
  // Two stored records that pass the checks, the base for the broken ones. In both, field 13
  // counted from 0 is the steel price; field 0 of the post is its section width and field 23 of
  // the rail its height.
  const std::string post = "50/60/0/0/0/3/0/0/0/0/65280/0/0/5000/20/10/2/1/0.5/0.5/10/20/含税/方管50/2/10/2/HZ-1";
  const std::string rail = "40/30/1400/1400/100/2//0/0/0/255/0/0/5000/20/10/2/1/0.5/0.5/10/20/含税/1100/1/圆管/2";
  // Replaces one field, counted from 0, in a copy of the record, so exactly one value is wrong in
  // each case.
  auto with = [](std::string record, std::size_t field, const char* text) {
    std::vector<std::string> fields = Text_Split(record, "/");
    fields[field] = text;
    return Text_Join(fields, "/");
  };
  struct Case {
    const char* button;
    const char* box;  // nullptr: the records below
    const char* text;
    std::string postRecord, railRecord, message;
  };
  // Sizes and prices may not be negative, and the rail's length may not be 0 either. "nan" and
  // "inf" are tried because common C number parsers accept them, and they would pass through every
  // later calculation.
  const Case cases[] = {
      {"按钮_插入立柱顶板", "编辑框_顶板截面宽", "-200", post, rail, Platform_BoxCaption("编辑框_顶板截面宽") + kPlatformNegativeMessage},
      {"按钮_封口CAD", "编辑框_封口料厚", "-1", post, rail, Platform_BoxCaption("编辑框_封口料厚") + kPlatformNegativeMessage},
      {"按钮_插入主梁", "编辑框_主梁钢材价格", "-5200", post, rail,
       Platform_BoxCaption("编辑框_主梁钢材价格") + kPlatformNegativeMessage},
      {"按钮_独立护栏", "编辑框_独立护栏长", "0", post, rail, Platform_BoxCaption("编辑框_独立护栏长") + kPlatformNotPositiveMessage},
      {"按钮_插入护柱", nullptr, "", with(post, 0, "nan"), rail, "其它模型：护栏立柱的截面宽请输入一个有效的数字！"},
      {"按钮_插入护柱", nullptr, "", with(post, 13, "inf"), rail, "其它模型：护栏立柱的钢材单价请输入一个有效的数字！"},
      {"按钮_独立护栏", nullptr, "", post, with(rail, 23, "高"), "其它模型：护栏的护栏高度请输入一个有效的数字！"},
  };
  startCad();
  const int before = drawings();
  for (const Case& c : cases) {
    // Both records are written in every round, so a broken one from the round before cannot cause
    // the next refusal.
    Settings_Write(kPlatformCadGuardPostRow, kPlatformCadGuardPostColumn, c.postRecord);
    Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, c.railRecord);
    // Keeps the box's own text to put back afterwards, so that the following cases start from the
    // page as it was.
    const std::string kept = c.box ? Platform_Text(c.box) : "";
    if (c.box) Platform_SetText(c.box, c.text);
    scripted.ui.answerMessage(UiAnswer::Ok);
    click(c.button);
    EXPECT_EQ(scripted.ui.messages().back(), c.message) << c.button;
    if (c.box) Platform_SetText(c.box, kept);
  }
  EXPECT_EQ(drawings(), before);
  EXPECT_TRUE(balloons().empty());
  for (int counter : {PlatformCadTopPlateCounter, PlatformCadClosureCounter, PlatformCadMainBeamCounter,
                      PlatformCadGuardPostCounter})
    EXPECT_EQ(counter, 0);
  EXPECT_EQ(PlatformCadGuardrailCounter, 0);
}

// Builds the same block name twice with different sizes and colours. The first definition must
// win: corner (-50, -30) from 100 x 60 and colour 1, where 300 x 300 would give (-150, -150) and
// colour 2.
TEST_F(PlatformCadTest, ABlockTheDrawingAlreadyDefinesIsKeptAsItStands) {
  startCad();
  // The builders are called directly and not through a button, so the test connects to the
  // application itself.
  Cad_Connect();
  PlatformCad_BuildGuardPlateBlock(100, 60, 2, "", 1, "7", "护柱连接板");
  PlatformCad_BuildGuardPlateBlock(300, 300, 2, "", 2, "7", "护柱连接板");
  const QJsonObject block = blockOf(readActive(), "护柱连接板_7");
  const QJsonArray entities = block["entities"].toArray();
  // Two entities, the outline and the label; four would mean that the second call had added its
  // own to the existing block.
  ASSERT_EQ(entities.size(), 2);
  EXPECT_EQ(Points(entities[0].toObject()["points"])[0], (std::vector<double>{-50, -30}));
  EXPECT_EQ(entities[0].toObject()["color"].toInt(), 1);
}

}  // namespace

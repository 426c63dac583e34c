// The whole platform written by one generator run, worked out by hand from the layout
// rules; the horizontal and column bracing, the marks and the refusals of the pre-flight.
#include <map>
#include <set>

#include "accessories_fixture.h"
#include "common/work_limits.h"
#include "platform/templates.h"

namespace {

using Whole = AccessoriesTest;

TEST_F(Whole, OneRunWritesTheWholePlatform) {
  wholePlatform();
  ASSERT_EQ(Platform_CheckGeneration(), "");
  ASSERT_TRUE(ObjectTable_BeginTransaction());
  Platform_GenerateBoardModel(0, 0);
  const std::vector<AccessoryRow> rows = table();
  std::map<std::string, int> kinds;
  for (const AccessoryRow& r : rows) ++kinds[r.kind];
  const std::map<std::string, int> want = {
      {"封口", 1},     {"主梁筋", 1},  {"次梁连接", 1}, {"平台立柱", 6}, {"底板", 6},     {"底筋", 6},
      {"顶板", 6},     {"顶筋", 6},    {"主梁", 4},     {"次梁", 7},     {"楼板", 1},     {"护栏立柱", 14},
      {"护栏", 14},    {"封口角钢", 4}, {"移门", 1},    {"水平支撑", 2}, {"柱间支撑", 8}, {"高度标注", 2},
      {"水平标注", 2},
  };
  EXPECT_EQ(kinds, want);
  EXPECT_EQ(rows.size(), 92u);

  // The main beam of span 1, row 1: the channel turned by 180°, linked to the closure.
  const auto main = at(rows, "主梁", 1400, -1275);
  ASSERT_EQ(main.size(), 1u);
  EXPECT_FLOAT_EQ(main[0].length, 3000);
  EXPECT_DOUBLE_EQ(main[0].angleZ, 180);
  EXPECT_EQ(main[0].number, 1001);
  EXPECT_EQ(main[0].closure, ofKind(rows, "封口")[0].id);
  // The inner secondary beams, then the two edge beams.
  for (double x : {750, 1650, 2550, 3950, 4950}) {
    const auto beam = at(rows, "次梁", x, -2500);
    ASSERT_EQ(beam.size(), 1u) << x;
    EXPECT_FLOAT_EQ(beam[0].length, 2400) << x;
    EXPECT_DOUBLE_EQ(beam[0].angleZ, 90) << x;
  }
  for (const auto& [x, angle] : {std::pair{-75.0, 270.0}, std::pair{6075.0, 90.0}}) {
    const auto beam = at(rows, "次梁", x, -2500);
    ASSERT_EQ(beam.size(), 1u) << x;
    EXPECT_FLOAT_EQ(beam[0].length, 2300) << x;
    EXPECT_DOUBLE_EQ(beam[0].angleZ, angle) << x;
  }
  // The decking at the grid's centre with the outer extents; the door left of the top row.
  const auto deck = at(rows, "楼板", 3000, -2500);
  ASSERT_EQ(deck.size(), 1u);
  EXPECT_FLOAT_EQ(deck[0].length, 6200);
  EXPECT_FLOAT_EQ(deck[0].width, 2500);
  EXPECT_EQ(at(rows, "移门", -3000, -1250).size(), 1u);
  // The main edges' posts: 6200 − 50 in 5 bays of 1230 from −75; the cross edges' one
  // inner post each, 1250 from the start −1225.
  for (double y : {-1275.0, -3725.0})
    for (double x : {-75, 1155, 2385, 3615, 4845, 6075}) EXPECT_EQ(at(rows, "护栏立柱", x, y).size(), 1u) << x << ", " << y;
  for (double x : {-75.0, 6075.0}) EXPECT_EQ(at(rows, "护栏立柱", x, -2475).size(), 1u) << x;
  const auto posts = ofKind(rows, "护栏立柱");
  for (const AccessoryRow& post : posts) {
    EXPECT_FLOAT_EQ(post.height, 1140);  // the guardrail height 1100 above the deck of 40
    EXPECT_DOUBLE_EQ(post.z, 3160);      // on the secondary beams' top
    EXPECT_DOUBLE_EQ(post.angleZ, 270);
    EXPECT_FLOAT_EQ(post.common, 2);     // the post record's section index
    EXPECT_EQ(post.shape3d, "长方体");
    EXPECT_EQ(post.paramList, "立柱参数");
    EXPECT_EQ(post.drawingNumber, "LZ-1");
    EXPECT_EQ(post.colour, 255);
    // 0.2 m × 1.14 m of 2 mm sheet: 3.58 kg, 0.46 m² on two faces.
    const CostList c = CostList_FromText(post.costList);
    EXPECT_FLOAT_EQ(c.weight, 3.58f);
    EXPECT_FLOAT_EQ(c.area, 0.46f);
  }
  // Panels between the posts; the guardrail writer takes the clearance 8 off.
  const auto mainPanel = at(rows, "护栏", 1155 - 615, -1275);
  ASSERT_EQ(mainPanel.size(), 1u);
  EXPECT_FLOAT_EQ(mainPanel[0].length, 1230 - 50 - 8);
  EXPECT_DOUBLE_EQ(mainPanel[0].angleZ, 270 + 90);
  // Closing angles on the cross edges, moved 10 outward along X by their side.
  for (const auto& [x, angle] : {std::pair{6085.0, 450.0}, std::pair{-85.0, 270.0}})
    for (double y : {-3100.0, -1850.0}) {
      const auto angleRow = at(rows, "封口角钢", x, y);
      ASSERT_EQ(angleRow.size(), 1u) << x << ", " << y;
      EXPECT_FLOAT_EQ(angleRow[0].length, 1250 - 50 - 8);
      EXPECT_DOUBLE_EQ(angleRow[0].angleZ, angle);
    }
  // The horizontal bracing of bay (2, 1): a = 3000 − 200 + 100, b = 2500 − 150 + 80.
  const auto braces = at(rows, "水平支撑", 4500, -2500);
  ASSERT_EQ(braces.size(), 2u);
  EXPECT_FLOAT_EQ(braces[0].length, 3843.5f);
  EXPECT_DOUBLE_EQ(braces[0].angleZ, 40);
  EXPECT_DOUBLE_EQ(braces[1].angleZ, -40);
  // The marks: 左上 and the guardrail above it, the top edge per bay.
  const auto height = at(rows, "高度标注", -200, -1050);
  ASSERT_EQ(height.size(), 2u);
  EXPECT_FLOAT_EQ(height[0].length, 3200);
  EXPECT_DOUBLE_EQ(height[0].z, 1600);
  EXPECT_FLOAT_EQ(height[1].length, 1100);
  EXPECT_DOUBLE_EQ(height[1].z, 3750);
  for (const AccessoryRow& h : height) {
    EXPECT_DOUBLE_EQ(h.angleX, 45);
    EXPECT_DOUBLE_EQ(h.angleY, -90);
    EXPECT_FLOAT_EQ(h.width, 800);
  }
  for (double x : {1500.0, 4500.0}) {
    const auto plan = at(rows, "水平标注", x, -1050);
    ASSERT_EQ(plan.size(), 1u) << x;
    EXPECT_FLOAT_EQ(plan[0].length, 3000);
    EXPECT_DOUBLE_EQ(plan[0].z, 50);
  }
  // The table's invariants: IDs ascending, every beam's closure link a row of the table.
  expectIdsAscending();
  std::set<std::int64_t> ids;
  for (const AccessoryRow& r : rows) ids.insert(r.id);
  for (const AccessoryRow& beam : ofKind(rows, "主梁")) EXPECT_TRUE(ids.count(beam.closure)) << beam.closure;
  // One undo step takes the whole platform back.
  ASSERT_TRUE(ObjectTable_RollbackTransaction());
  EXPECT_EQ(PlatformRowsTest::rows(), 0u);
}

TEST_F(Whole, CrossedColumnBracingInTheMiddleBaysOfTheOuterLinesAndRows) {
  wholePlatform();
  Platform_GenerateBoardModel(0, 0);
  const auto rows = table();
  // Column lines: a = 2500 − 150 − 2 × 50, b = 3000 − 2 × 100; column rows: a = 3000 − 120 − 100.
  const struct {
    double x, y;
    float length;
    double tilt;
    bool inLine;
    const char* name;
  } pairs[] = {{30, -2500, 3632.0f, 51.2, true, "2350"},
               {6030, -2500, 3632.0f, 51.2, true, "2350"},
               {1500, -1220, 3985.7f, 45.2, false, "2880"},
               {1500, -3720, 3985.7f, 45.2, false, "2880"}};
  for (const auto& p : pairs) {
    const auto pair = at(rows, "柱间支撑", p.x, p.y);
    ASSERT_EQ(pair.size(), 2u) << p.x << ", " << p.y;
    for (std::size_t k = 0; k < 2; ++k) {
      const double sign = k == 0 ? 1 : -1;
      EXPECT_FLOAT_EQ(pair[k].length, p.length);
      EXPECT_NEAR(pair[k].angleX, p.inLine ? sign * p.tilt : 0, 1e-5) << p.x;
      EXPECT_NEAR(pair[k].angleY, p.inLine ? 0 : sign * p.tilt, 1e-5) << p.x;
      EXPECT_DOUBLE_EQ(pair[k].angleZ, p.inLine ? 90 : 0) << p.x;
      EXPECT_DOUBLE_EQ(pair[k].z, 1500);
      EXPECT_EQ(pair[k].shape3d, p.name);
      EXPECT_EQ(pair[k].groupNumber, "1");
    }
  }
}

// The horizontal bracing's bays: every bay of the middle row and column but their crossing.
TEST_F(Whole, HorizontalBracingBays) {
  const struct {
    const char *mainSpans, *secondarySpans;
    std::vector<std::pair<double, double>> bays;  // centres, one crossed pair each
  } cases[] = {
      // Nx 2: hx 1, no brace in the middle row; the middle column is bay 1, bay (1, 2) braced.
      {"1", "2", {{3000, -3750}}},
      // Nx = Ny = 3: bays (2, 1) and (1, 2), bay (1, 1) left open.
      {"2", "2", {{4500, -1250}, {1500, -3750}}},
      {"0", "0", {}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ObjectTable_BeginTransaction());
    wholePlatform();
    partSwitches(false);
    value("选择框_水平支撑", 1);
    put("编辑框_主梁跨数", c.mainSpans);
    put("编辑框_次梁跨数", c.secondarySpans);
    Platform_GenerateBoardModel(0, 0);
    const auto rows = table();
    EXPECT_EQ(ofKind(rows, "水平支撑").size(), 2 * c.bays.size()) << c.mainSpans << " × " << c.secondarySpans;
    for (const auto& [x, y] : c.bays) EXPECT_EQ(at(rows, "水平支撑", x, y).size(), 2u) << x << ", " << y;
    ASSERT_TRUE(ObjectTable_RollbackTransaction());
  }
}

TEST_F(Whole, InvertedAndSplayedColumnBracing) {
  wholePlatform();
  partSwitches(false);
  value("选择框_柱间支撑", 1);
  value("单选框_交叉", 0);
  put("编辑框_横距", "600");
  put("编辑框_竖距", "800");
  put("编辑框_主梁截面高", "300");
  put("编辑框_次梁截面高", "160");  // d = 140
  const struct {
    const char* radio;
    std::size_t braces;
    double x, y, z;  // one brace A of the left column line
    const char* group;
  } cases[] = {
      // 人形: bay hy = 1 of the left line, A at Y_1 − 300 − (75 + 50); b = 3000 − 200 + 140.
      {"单选框_人形", 8, 30, -1250 - 300 - 125, 2940 / 2.0 + 100, "2"},
      // 八字: every bay of the three lines and every bay of the two rows; b = 竖距 800 at
      // H + d − b / 2 + e.
      {"单选框_八字", 2 * 3 + 2 * 2 * 2, 30, -1250 - 300 - 125, 3000 + 140 - 400 + 100, "3"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ObjectTable_BeginTransaction());
    value("单选框_人形", 0);
    value("单选框_八字", 0);
    value(c.radio, 1);
    Platform_GenerateBoardModel(0, 0);
    const auto rows = table();
    EXPECT_EQ(ofKind(rows, "柱间支撑").size(), c.braces) << c.radio;
    const auto a = at(rows, "柱间支撑", c.x, c.y);
    ASSERT_EQ(a.size(), 1u) << c.radio;
    EXPECT_DOUBLE_EQ(a[0].z, c.z) << c.radio;
    EXPECT_LT(a[0].angleX, 0) << c.radio;
    EXPECT_EQ(a[0].shape3d, "600") << c.radio;
    EXPECT_EQ(a[0].groupNumber, c.group) << c.radio;
    ASSERT_TRUE(ObjectTable_RollbackTransaction());
  }
}

TEST_F(Whole, DimensionMarks) {
  wholePlatform();
  partSwitches(false);
  for (const char* mark : {"选择框_标注左上", "选择框_标注左下", "选择框_标注右上", "选择框_标注右下", "选择框_标注上",
                           "选择框_标注左", "选择框_标注下", "选择框_标注右"})
    value(mark, 1);
  Platform_GenerateBoardModel(0, 0);
  const auto rows = table();
  // No guard posts: one height mark per corner.
  const struct {
    const char* kind;
    double x, y, angleX, angleZ, z;
    float length;
  } marks[] = {
      {"高度标注", -200, -1050, 45, 0, 1600, 3200},   {"高度标注", -200, -3750, 135, 0, 1600, 3200},
      {"高度标注", 6000, -1050, -45, 0, 1600, 3200},  {"高度标注", 6000, -3750, 225, 0, 1600, 3200},
      {"水平标注", 1500, -1050, 0, 0, 50, 3000},      {"水平标注", 4500, -1050, 0, 0, 50, 3000},
      {"垂直标注", -200, -2500, 0, 90, 50, 2500},     {"水平标注", 1500, -3950, 0, 180, 50, 3000},
      {"水平标注", 4500, -3950, 0, 180, 50, 3000},    {"垂直标注", 6200, -2500, 0, 270, 50, 2500},
  };
  EXPECT_EQ(rows.size(), 3 + std::size(marks));
  for (const auto& m : marks) {
    const auto row = at(rows, m.kind, m.x, m.y);
    ASSERT_EQ(row.size(), 1u) << m.kind << " " << m.x << ", " << m.y;
    EXPECT_DOUBLE_EQ(row[0].angleX, m.angleX) << m.kind << " " << m.x;
    EXPECT_DOUBLE_EQ(row[0].angleZ, m.angleZ) << m.kind << " " << m.x;
    EXPECT_DOUBLE_EQ(row[0].z, m.z) << m.kind << " " << m.x;
    EXPECT_FLOAT_EQ(row[0].length, m.length) << m.kind << " " << m.x;
    EXPECT_EQ(row[0].costList, "矩形");
  }
}

TEST_F(Whole, RackPlatformMarksTheGuardrailHeightWithoutItsGuardrail) {
  wholePlatform();
  partSwitches(false);
  value("单选框_C梁平台", 0);
  value("单选框_货架平台", 1);
  value("选择框_护柱", 1);
  Platform_GenerateBoardModel(0, 0);
  const auto height = at(table(), "高度标注", -200, -1050);
  ASSERT_EQ(height.size(), 2u);
  EXPECT_FLOAT_EQ(height[1].length, 1100);  // H_g of the model record
  EXPECT_TRUE(ofKind(table(), "护栏").empty());
  EXPECT_TRUE(ofKind(table(), "护栏立柱").empty());
}

TEST_F(Whole, RefusalsWriteNothing) {
  add("墙体");
  const auto bad = [](const char* box, const char* complaint) { return Platform_BoxCaption(box) + complaint; };
  const struct {
    const char* what;
    void (*change)();
    std::string message;
  } cases[] = {
      {"floor plate missing", [] { Settings_Write(7, 51, ""); }, "扣板没有数据，请重新输入并保存。"},
      {"every record missing",
       [] {
         for (auto [row, column] : {std::pair{7, 51}, {1, 52}, {19, 37}, {3, 52}, {11, 52}}) Settings_Write(row, column, "");
       },
       "扣板、护栏、护栏立柱、封口角钢、移门没有数据，请重新输入并保存。"},
      {"short guard post", [] { Settings_Write(19, 37, "50/50/3000"); }, "护栏立柱没有数据，请重新输入并保存。"},
      {"door margin 100", [] { Settings_Write(11, 52, AccessoryModel("1000/50/2000/2000/1000/1.2/0", "/2", "100")); },
       std::string("移门：") + kPlatformMarginMessage},
      {"post margin 100", [] { Settings_Write(19, 37, AccessoryModel("50/50/3000/3000/200/2/0", "/Ω  形/2/0/2", "100")); },
       std::string("护栏立柱：") + kPlatformMarginMessage},
      {"spacing 0", [] { put("编辑框_护柱间距", "0"); }, kTemplateGuardSpacingMessage},
      {"spacing negative", [] { put("编辑框_护柱间距", "-5"); }, kTemplateGuardSpacingMessage},
      {"spacing not a number", [] { put("编辑框_护柱间距", "1,5"); }, bad("编辑框_护柱间距", kTextBadNumberMessage)},
      // Metres typed for millimetres: 1.5 leaves no room for the 50 wide posts.
      {"spacing in metres", [] { put("编辑框_护柱间距", "1.5"); }, bad("编辑框_护柱间距", kPlatformPostSpacingMessage)},
      {"spacing of a post width", [] { put("编辑框_护柱间距", "50"); }, bad("编辑框_护柱间距", kPlatformPostSpacingMessage)},
      {"gap negative", [] { put("编辑框_栏柱间隙", "-8"); }, bad("编辑框_栏柱间隙", kPlatformNegativeMessage)},
      // A gap beside the posts that takes a whole panel.
      {"gap past the panel", [] { put("编辑框_栏柱间隙", "888888"); }, bad("编辑框_栏柱间隙", kPlatformRackGapMessage)},
      {"spans negative", [] { put("编辑框_主梁跨数", "-1"); }, bad("编辑框_主梁跨数", kPlatformNotCountMessage)},
      {"spans below zero", [] { put("编辑框_次梁跨数", "-0.5"); }, bad("编辑框_次梁跨数", kPlatformNotCountMessage)},
      {"spans not whole", [] { put("编辑框_主梁跨数", "1.5"); }, bad("编辑框_主梁跨数", kPlatformNotCountMessage)},
      {"spans at the number limit", [] { put("编辑框_主梁跨数", "1000000000"); }, kPlatformTooManyNodesMessage},
      {"column spacing zero", [] { put("编辑框_立柱间距横", "0"); }, bad("编辑框_立柱间距横", kPlatformNotPositiveMessage)},
      {"column spacing empty", [] { put("编辑框_立柱间距竖", ""); }, bad("编辑框_立柱间距竖", kPlatformNotPositiveMessage)},
      {"column spacing below the section", [] { put("编辑框_立柱间距横", "100"); },
       bad("编辑框_立柱间距横", "必须大于") + Platform_BoxCaption("编辑框_立柱截面宽") + "！"},
      {"main beam negative", [] { put("编辑框_主梁长", "-115"); }, bad("编辑框_主梁长", kPlatformNotPositiveMessage)},
      {"edge beam zero", [] { put("编辑框_边次梁长度", "0"); }, bad("编辑框_边次梁长度", kPlatformNotPositiveMessage)},
      {"column length negative", [] { put("编辑框_立柱长", "-3000"); }, bad("编辑框_立柱长", kPlatformNotPositiveMessage)},
      {"no secondary beam bays", [] { put("编辑框_次梁数量", "0"); }, bad("编辑框_次梁数量", kPlatformNotWholeMessage)},
      {"gap between beams negative", [] { put("编辑框_主次梁间隙", "-1"); },
       bad("编辑框_主次梁间隙", kPlatformNegativeMessage)},
      // The stored records of the guardrail parts hold numbers where their rows and prices read them.
      {"post width nan", [] { Settings_Write(19, 37, AccessoryModel("nan/50/3000/3000/200/2/0", "/Ω  形/2/0/2")); },
       "其它模型：护栏立柱的截面宽请输入一个有效的数字！"},
      {"post price inf", [] { Settings_Write(19, 37, "50/50/3000/3000/200/2/0/0/0/0/255/0/0/inf/30/2/0.5/1/0.4/0.3/13/10/含税/Ω  形/2/0/2"); },
       "其它模型：护栏立柱的钢材单价请输入一个有效的数字！"},
      {"post coated faces a word", [] { Settings_Write(19, 37, AccessoryModel("50/50/3000/3000/200/2/0", "/Ω  形/2/0/两")); },
       "其它模型：护栏立柱的受粉面请输入一个有效的数字！"},
      {"guardrail height a word", [] { Settings_Write(1, 52, AccessoryModel("40/30/2000/2000/200/1.5/0", "/高/3/圆管/1")); },
       "其它模型：护栏的护栏高度请输入一个有效的数字！"},
  };
  for (const auto& c : cases) {
    writeRecords();
    Platform_ResetDesign();
    wholePlatform();
    c.change();
    const std::vector<PlatformControlState> boxes = PlatformDesignInputs.states;
    ui.ui.events.clear();
    Platform_GenerateBoardModel(0, 0);
    EXPECT_EQ(rows(), 1u) << c.what;
    EXPECT_EQ(ui.ui.messages(), std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(CurrentObjectNumber, 7) << c.what;
    bool same = boxes.size() == PlatformDesignInputs.states.size();
    for (std::size_t i = 0; same && i < boxes.size(); ++i) same = boxes[i].text == PlatformDesignInputs.states[i].text;
    EXPECT_TRUE(same) << c.what;
  }
  // With every guardrail part off no guardrail record is read, nor the spacing.
  writeRecords();
  Platform_ResetDesign();
  wholePlatform();
  for (const char* s : {"选择框_护柱", "选择框_护栏", "选择框_封角"}) value(s, 0);
  Settings_Write(19, 37, "");
  Settings_Write(1, 52, "");
  put("编辑框_护柱间距", "0");
  EXPECT_EQ(Platform_CheckGeneration(), "");
  // A rack platform reads the guardrail model for its height only: its margin is not a
  // price of this run.
  value("单选框_C梁平台", 0);
  value("单选框_货架平台", 1);
  Settings_Write(1, 52, AccessoryModel("40/30/2000/2000/200/1.5/0", "/1100", "100"));
  EXPECT_EQ(Platform_CheckGeneration(), "");
  value("选择框_护栏", 1);
  EXPECT_EQ(Platform_CheckGeneration(), "护栏没有数据，请重新输入并保存。");  // 24 fields, the panels read 25
}

}  // namespace

namespace {

// The rows of a run are known before the first: the whole platform's 92 pass a limit of
// 92 and not one of 91, which names the box that makes most of them; a post spacing of
// 60 makes the guardrail's rows the most.
TEST_F(Whole, TheRunsWorkIsCountedBeforeTheFirstRow) {
  const double limit = Work_Limits.platformRows;
  wholePlatform();
  EXPECT_EQ(Platform_RunWork().rows, 92);
  const struct {
    const char* spacing;
    double limit;
    std::string message;
  } cases[] = {
      {"1500", 92, ""},
      {"1500", 91, Work_TooMuchMessage(Platform_BoxCaption("编辑框_主梁跨数"))},
      {"60", 92, Work_TooMuchMessage(Platform_BoxCaption("编辑框_护柱间距"))},
  };
  for (const auto& c : cases) {
    put("编辑框_护柱间距", c.spacing);
    Work_Limits.platformRows = c.limit;
    EXPECT_EQ(Platform_CheckGeneration(), c.message) << c.spacing << " " << c.limit;
  }
  Work_Limits.platformRows = limit;
  put("编辑框_护柱间距", "1500");
  ASSERT_TRUE(ObjectTable_BeginTransaction());
  Platform_GenerateBoardModel(0, 0);
  EXPECT_EQ(rows(), 92u);
}

}  // namespace

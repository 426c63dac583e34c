// The bracing section of the whole-platform layout drawn into a CAD application of the
// test and read back by ezdxf: the horizontal X's of the middle bands, the column-bracing
// patterns with their block sizes, the column-bracing counter, the angle written into
// 编辑框_水平支撑角度Z, and the layout run again over the blocks of the full build.
#include <gtest/gtest.h>

#include <cmath>

#include "cad/session.h"
#include "cad_fixture.h"
#include "platform/cad/whole_platform.h"

namespace {

constexpr double q = 1.57079632675, t = 4.71238898025, pi = 3.1415926535;

struct Ref {
  std::string name;
  double x, y, rotation;  // radians
};
std::ostream& operator<<(std::ostream& os, const Ref& r) {
  return os << r.name << " (" << r.x << ", " << r.y << ") " << r.rotation;
}

// The radians passed against the degrees read, a full turn apart allowed.
bool sameRotation(double readDegrees, double radians) {
  return std::abs(std::remainder(readDegrees - radians * 180 / M_PI, 360.0)) < 1e-9;
}

// Every model-space reference whose name holds the word, in drawing order, against the
// table: name, point and rotation; each on layer 0 with scales 1.
void expectReferences(const QJsonObject& read, const std::string& word, const std::vector<Ref>& expected) {
  std::vector<QJsonObject> got;
  for (const QJsonValue& v : read["inserts"].toArray())
    if (Str(v.toObject()["name"]).find(word) != std::string::npos) got.push_back(v.toObject());
  ASSERT_EQ(got.size(), expected.size()) << word;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << word << " " << i << ": " << expected[i]);
    EXPECT_EQ(Str(got[i]["name"]), expected[i].name);
    EXPECT_EQ(got[i]["point"][0].toDouble(), expected[i].x);
    EXPECT_EQ(got[i]["point"][1].toDouble(), expected[i].y);
    EXPECT_EQ(got[i]["point"][2].toDouble(), 0);
    EXPECT_TRUE(sameRotation(got[i]["rotation"].toDouble(), expected[i].rotation)) << got[i]["rotation"].toDouble();
    EXPECT_EQ(Str(got[i]["layer"]), "0");
    EXPECT_EQ(got[i]["scales"].toArray(), (QJsonArray{1, 1, 1}));
  }
}

std::string partComment(PlatformPartComment record, const std::string& name) {
  record.blockName = name;
  return PlatformPartComment_Compose(record);
}

class BracingTest : public PlatformCadTest {
 protected:
  // H 3000, V 2000; the column 120 high, 100 wide, 3000 long; s 10, e 50, W 40, a 800,
  // Lv 1500; hm 300, hs 200; no overhangs; the top plate 100 × 0 with no offsets.
  void grid(int direction, const char* mainSpans, const char* secondarySpans) {
    Platform_SetIndex("组合框_主梁方向", direction);
    for (const auto& [box, text] : std::vector<std::pair<const char*, const char*>>{
             {"编辑框_主梁跨数", mainSpans},   {"编辑框_次梁跨数", secondarySpans}, {"编辑框_立柱间距横", "3000"},
             {"编辑框_立柱间距竖", "2000"},    {"编辑框_立柱截面高", "120"},       {"编辑框_立柱截面宽", "100"},
             {"编辑框_柱间支撑距左边", "10"},    {"编辑框_柱间支撑距底边", "50"},
             {"编辑框_柱间支撑截面宽", "40"},  {"编辑框_横距", "800"},             {"编辑框_竖距", "1500"},
             {"编辑框_主梁截面高", "300"},     {"编辑框_次梁截面高", "200"},       {"编辑框_柱间支撑伸出", "0"},
             {"编辑框_水平支撑伸出", "0"},     {"编辑框_顶板截面宽", "100"},       {"编辑框_顶板截面高", "0"},
             {"编辑框_水平支撑距左边", "0"},   {"编辑框_水平支撑距底边", "0"},     {"编辑框_水平支撑截面宽", "30"},
             // Last: the beam heights work the column length out again.
             {"编辑框_立柱长", "3000"}})
      Platform_SetText(box, text);
    Platform_SetIndex("选择列表框_立柱连接", 0);
    Platform_SetIndex("选择列表框_立柱", 0);
    Platform_SetIndex("组合框_主梁截面", 0);
    Platform_SetIndex("组合框_次梁截面", 0);
    Platform_SetChecked("单选框_次梁平接", true);
    Platform_SetChecked("单选框_扁铁", true);
    Platform_SetChecked("单选框_柱间支撑扁铁", true);
    Platform_SetChecked("选择框_水平支撑", false);
    Platform_SetChecked("选择框_柱间支撑", false);
  }
  void columnBracing(const char* pattern) {
    Platform_SetChecked("选择框_柱间支撑", true);
    Platform_SetChecked(pattern, true);
  }
  // The bracing section alone into the active drawing, read back.
  QJsonObject drawBracing() {
    Cad_Connect();
    PlatformCad_DrawBracing(PlatformCad_ReadGrid(0, 0));
    return readActive();
  }
  // The block's description against the column-bracing record of the hand-computed
  // bay dx by dy, plan length P and elevation E, and its one outline P by W.
  void expectColumnBrace(const QJsonObject& read, const std::string& name, float dx, float dy, float P, float E) {
    SCOPED_TRACE(name);
    EXPECT_EQ(descriptionOf(read, name),
              partComment(PlatformCad_ComposeColumnBracingRecord(PlatformCad_BraceLength(dx, dy, 0), P,
                                                                 PlatformCad_BraceAngle(dx, dy), E),
                          name));
    const QJsonArray entities = blockOf(read, name)["entities"].toArray();
    ASSERT_EQ(entities.size(), 1);
    EXPECT_EQ(Str(entities[0].toObject()["layer"]), "0");
    EXPECT_EQ(Points(entities[0].toObject()["points"]),
              (std::vector<std::vector<double>>{{-P / 2, -20}, {P / 2, -20}, {P / 2, 20}, {-P / 2, 20}}));
  }
};

// B 4, A 3: x −4500, −1500, 1500, 4500; y 2000, 0, −2000; mc 2, mr 1. dx 2900, dy 2000:
// the angle 34.6.
TEST_F(BracingTest, TheHorizontalXsFillTheMiddleBandsButTheirCrossing) {
  startCad();
  grid(0, "3", "2");
  Platform_SetChecked("选择框_水平支撑", true);
  Platform_SetText("编辑框_水平支撑角度Z", "12.5");
  PlatformCadHorizontalBracingCounter = 3;
  const QJsonObject read = drawBracing();
  EXPECT_EQ(PlatformCadHorizontalBracingCounter, 3);  // not raised
  EXPECT_EQ(Platform_Text("编辑框_水平支撑角度Z"), "34.6");
  const double a = static_cast<double>(34.6f) * pi / 180;
  const std::string l = "扁铁水平支撑左_3", r = "扁铁水平支撑右_3";
  // Row bay 1 at y 1000: column bays 1 and 3; column bay 2 at x 0: row bay 2.
  expectReferences(read, "水平支撑",
                   {{l, -3000, 1000, a}, {r, -3000, 1000, -a}, {l, 3000, 1000, a}, {r, 3000, 1000, -a},
                    {l, 0, -1000, a}, {r, 0, -1000, -a}});
  // The records carry the angle written.
  EXPECT_EQ(descriptionOf(read, l), partComment(PlatformCad_ComposeHorizontalBracingRecord(3522, 0), l));
  EXPECT_EQ(descriptionOf(read, r), partComment(PlatformCad_ComposeHorizontalBracingRecord(3522, 1), r));
  EXPECT_NE(descriptionOf(read, l).find("/34.6/"), std::string::npos) << descriptionOf(read, l);
  for (const std::string& name : {l, r}) {
    const QJsonArray entities = blockOf(read, name)["entities"].toArray();
    ASSERT_EQ(entities.size(), 3) << name;
    const std::vector<double> corner = Points(entities[0].toObject()["points"])[1];
    EXPECT_NEAR(corner[0], 3522.8 / 2, 1e-3);
    EXPECT_EQ(corner[1], -15);
  }
  EXPECT_TRUE(blockOf(read, "角铁水平支撑左_3").isEmpty());
}

TEST_F(BracingTest, TwoColumnLinesLeaveTheRowBandEmpty) {
  startCad();
  grid(0, "1", "3");  // B 2, A 4: x ±1500, y 3000 … −3000; mc 1, mr 2
  Platform_SetChecked("选择框_水平支撑", true);
  Platform_SetChecked("单选框_角铁", true);
  const double a = static_cast<double>(34.6f) * pi / 180;
  const std::string l = "角铁水平支撑左_0", r = "角铁水平支撑右_0";
  expectReferences(drawBracing(), "水平支撑",
                   {{l, 0, 2000, a}, {r, 0, 2000, -a}, {l, 0, -2000, a}, {r, 0, -2000, -a}});
}

// Direction 1 swaps the top plate's section and the offsets: dx 3000 − 0, dy 2000 − 100.
TEST_F(BracingTest, DirectionOneKeepsTheTypedAngleAndSwapsTheBay) {
  startCad();
  grid(1, "2", "3");  // direction 1: B 4, A 3
  Platform_SetChecked("选择框_水平支撑", true);
  Platform_SetText("编辑框_水平支撑角度Z", "12.5");
  const PlatformCadHorizontalBay bay = PlatformCad_HorizontalBracingBay(PlatformCad_ReadGrid(0, 0));
  EXPECT_EQ(bay.dx, 3000);
  EXPECT_EQ(bay.dy, 1900);
  const QJsonObject read = drawBracing();
  EXPECT_EQ(Platform_Text("编辑框_水平支撑角度Z"), "12.5");
  const double a = static_cast<double>(32.3f) * pi / 180;
  expectReferences(read, "水平支撑左", {{"扁铁水平支撑左_0", -3000, 1000, a}, {"扁铁水平支撑左_0", 3000, 1000, a},
                                       {"扁铁水平支撑左_0", 0, -1000, a}});
}

TEST_F(BracingTest, TwoLayoutsWithoutColumnBracingStillRaiseItsCounterByTwo) {
  startCad();
  grid(0, "3", "2");
  Cad_Connect();
  click("按钮_插入平台CAD");
  click("按钮_插入平台CAD");
  EXPECT_EQ(PlatformCadColumnBracingCounter, 2);
  const QJsonObject read = readActive();
  for (const QJsonValue& v : read["inserts"].toArray()) EXPECT_EQ(Str(v.toObject()["name"]).find("支撑"), std::string::npos);
  // Switched on, the third layout names its blocks with 3.
  columnBracing("单选框_交叉");
  click("按钮_插入平台CAD");
  EXPECT_EQ(PlatformCadColumnBracingCounter, 3);
  EXPECT_EQ(ReferencesOf(readActive(), "扁铁柱间支撑竖_3").size(), 4u);
}

// ym = y(1) − 1000 = 1000, xm = x(2) + 1500 = 0, W/2 = 20.
TEST_F(BracingTest, TheCrossSitsInTheMiddleBaysOfTheOuterLines) {
  startCad();
  grid(0, "3", "2");
  columnBracing("单选框_交叉");
  Platform_SetChecked("单选框_柱间支撑角铁", true);
  const QJsonObject read = drawBracing();
  EXPECT_EQ(PlatformCadColumnBracingCounter, 1);
  const std::string v = "角铁柱间支撑竖_1", h = "角铁柱间支撑横_1";
  expectReferences(read, "柱间支撑竖",
                   {{v, -4520, 1000, q}, {v, -4480, 1000, t}, {v, 4480, 1000, q}, {v, 4520, 1000, t}});
  expectReferences(read, "柱间支撑横", {{h, 0, 1980, 0}, {h, 0, 2020, pi}, {h, 0, -1980, 0}, {h, 0, -2020, pi}});
  // 竖: dx (2000 − 120) − 20, dy 3000 − 100 (top joint), P 2000 − 120, E 3000/2;
  // 横: dx (3000 − 100) − 20, P 3000 − 100.
  expectColumnBrace(read, v, 1860, 2900, 1880, 1500);
  expectColumnBrace(read, h, 2880, 2900, 2900, 1500);
}

TEST_F(BracingTest, TheCrossSizesFollowDirectionJointAndRackPlatform) {
  startCad();
  grid(1, "2", "3");  // direction 1: B 4, A 3 again
  columnBracing("单选框_交叉");
  Platform_SetIndex("选择列表框_立柱连接", 1);  // side joint: dy less hm
  Platform_SetChecked("单选框_货架平台", true);  // E less hm / 2
  const QJsonObject read = drawBracing();
  expectColumnBrace(read, "扁铁柱间支撑竖_1", 1880, 2600, 1880, 1350);  // (2000 − 100) − 20
  expectColumnBrace(read, "扁铁柱间支撑横_1", 2860, 2600, 2900, 1350);  // (3000 − 120) − 20
}

// g = (2000 − 800)/2 − (60 + 10) = 530, h = (3000 − 800)/2 − (50 + 10) = 1040.
TEST_F(BracingTest, TheInvertedVReachesFromTheColumnsTowardTheBayMiddle) {
  startCad();
  grid(0, "3", "2");
  columnBracing("单选框_人形");
  const QJsonObject read = drawBracing();
  const std::string v = "扁铁柱间支撑竖_1", h = "扁铁柱间支撑横_1";
  expectReferences(read, "柱间支撑竖",
                   {{v, -4480, 1530, t}, {v, -4480, 470, q}, {v, 4520, 1530, t}, {v, 4520, 470, q}});
  expectReferences(read, "柱间支撑横",
                   {{h, -1040, 2020, 0}, {h, 1040, 2020, pi}, {h, -1040, -1980, 0}, {h, 1040, -1980, pi}});
  // Top joint, flush: 竖 (direction 0) Hc − 2e + D = 3000, E 1500 + 50; 横 Hc − 2e.
  expectColumnBrace(read, v, 800, 3000, 800, 1550);
  expectColumnBrace(read, h, 800, 2900, 800, 1500);
}

// The height tables for each joint, both blocks, both directions.
TEST_F(BracingTest, InvertedVAndSplayedHeightsByJoint) {
  grid(0, "3", "2");
  struct Case {
    int direction, joint;
    bool flush;
    PlatformCadBracePattern pattern;
    float columnDy, columnE, rowDy, rowE;
  };
  using P = PlatformCadBracePattern;
  const Case cases[] = {
      // Inverted V: dy over Hc − 2e = 2900, E = dy / 2 + 50.
      {0, 0, true, P::InvertedV, 3000, 1550, 2900, 1500},
      {0, 0, false, P::InvertedV, 3200, 1650, 2900, 1500},
      {0, 1, true, P::InvertedV, 2700, 1400, 2600, 1350},
      {1, 0, true, P::InvertedV, 2900, 1500, 3000, 1550},
      {1, 1, false, P::InvertedV, 2600, 1350, 2700, 1400},
      // Splayed: dy over Lv = 1500; E = Hc + term − dy/2 + 50.
      {0, 0, true, P::Splayed, 1600, 3000 + 100 - 800 + 50, 1500, 3000 - 750 + 50},
      {0, 0, false, P::Splayed, 1800, 3000 + 300 - 900 + 50, 1500, 3000 - 750 + 50},
      {0, 1, true, P::Splayed, 1600, 3000 - 200 - 800 + 50, 1500, 3000 - 300 - 750 + 50},
      {1, 1, true, P::Splayed, 1500, 3000 - 300 - 750 + 50, 1600, 3000 - 200 - 800 + 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "direction " << c.direction << " joint " << c.joint << " flush " << c.flush
                                      << " pattern " << static_cast<int>(c.pattern));
    Platform_SetIndex("组合框_主梁方向", c.direction);
    Platform_SetIndex("选择列表框_立柱连接", c.joint);
    Platform_SetChecked(c.flush ? "单选框_次梁平接" : "单选框_次梁叠接", true);
    const PlatformCadGrid g = PlatformCad_ReadGrid(0, 0);
    const PlatformCadColumnBraceSize column = PlatformCad_ColumnBraceSize(g, c.pattern, PlatformCadBracePlane::Column);
    const PlatformCadColumnBraceSize row = PlatformCad_ColumnBraceSize(g, c.pattern, PlatformCadBracePlane::Row);
    EXPECT_EQ(column.dx, 800);
    EXPECT_EQ(column.plan, 800);
    EXPECT_EQ(column.dy, c.columnDy);
    EXPECT_EQ(column.elevation, c.columnE);
    EXPECT_EQ(row.dy, c.rowDy);
    EXPECT_EQ(row.elevation, c.rowE);
  }
  // No joint chosen reads as the side joint.
  Platform_SetIndex("组合框_主梁方向", 0);
  Platform_SetIndex("选择列表框_立柱连接", -1);
  EXPECT_EQ(PlatformCad_ColumnBraceSize(PlatformCad_ReadGrid(0, 0), P::InvertedV, PlatformCadBracePlane::Column).dy,
            2700);
}

// Every bay of every line: 竖 2·4·2 = 16, 横 2·3·3 = 18.
TEST_F(BracingTest, TheSplayedPatternBracesEveryBayOfEveryLine) {
  startCad();
  grid(0, "3", "2");
  columnBracing("单选框_八字");
  Platform_SetIndex("选择列表框_立柱连接", 1);
  const QJsonObject read = drawBracing();
  const std::string v = "扁铁柱间支撑竖_1", h = "扁铁柱间支撑横_1";
  std::vector<Ref> column, row;
  // 竖: line i outside, row bay k inside (centres 1000, −1000), ± g = 530.
  for (double x : {-4500, -1500, 1500, 4500})
    for (double yb : {1000, -1000}) {
      column.push_back({v, x + 20, yb + 530, t});
      column.push_back({v, x + 20, yb - 530, q});
    }
  // 横: column bay k outside (centres −3000, 0, 3000), row line j inside, ± h = 1040.
  for (double xb : {-3000, 0, 3000})
    for (double y : {2000, 0, -2000}) {
      row.push_back({h, xb - 1040, y + 20, 0});
      row.push_back({h, xb + 1040, y + 20, pi});
    }
  ASSERT_EQ(column.size(), 16u);
  ASSERT_EQ(row.size(), 18u);
  expectReferences(read, "柱间支撑竖", column);
  expectReferences(read, "柱间支撑横", row);
  // Side joint, direction 0: 竖 dy Lv + D, E Hc − hs − dy/2 + e; 横 dy Lv, E Hc − hm − dy/2 + e.
  expectColumnBrace(read, v, 800, 1600, 800, 2050);
  expectColumnBrace(read, h, 800, 1500, 800, 2000);
}

TEST_F(BracingTest, TheCrossAndInvertedVMakeEightInsertionsOnAnyGrid) {
  for (const char* spans : {"0", "1", "4"})
    for (PlatformCadBracePattern pattern : {PlatformCadBracePattern::Cross, PlatformCadBracePattern::InvertedV}) {
      grid(0, spans, spans);
      const PlatformCadGrid g = PlatformCad_ReadGrid(0, 0);
      for (PlatformCadBracePlane plane : {PlatformCadBracePlane::Column, PlatformCadBracePlane::Row})
        EXPECT_EQ(PlatformCad_ColumnBraceReferences(g, pattern, plane, "n").size(), 4u) << spans;
    }
  grid(0, "0", "0");  // one node: the splayed pattern has no bay
  for (PlatformCadBracePlane plane : {PlatformCadBracePlane::Column, PlatformCadBracePlane::Row})
    EXPECT_TRUE(
        PlatformCad_ColumnBraceReferences(PlatformCad_ReadGrid(0, 0), PlatformCadBracePattern::Splayed, plane, "n")
            .empty());
}

// 插入平台cad with no CAD application: the CAD steps act on no drawing, the layout
// still counts its column bracing and writes the angle.
TEST_F(BracingTest, WithoutACadApplicationTheLayoutStillCountsAndWritesTheAngle) {
  grid(0, "3", "2");
  Platform_SetChecked("选择框_水平支撑", true);
  columnBracing("单选框_八字");
  click("按钮_插入平台CAD");
  EXPECT_EQ(PlatformCadColumnBracingCounter, 1);
  EXPECT_EQ(Platform_Text("编辑框_水平支撑角度Z"), "34.6");
}

// 平台CAD总 builds the horizontal-bracing blocks under the counter it raised; 插入平台cad
// in that drawing meets them under the same names and keeps them as they are.
TEST_F(BracingTest, TheLayoutAgainKeepsTheHorizontalBlocksOfTheFullBuild) {
  startCad();
  grid(0, "3", "2");
  Platform_SetChecked("选择框_水平支撑", true);
  columnBracing("单选框_人形");
  click("按钮_插入平台CAD总");
  click("按钮_插入平台CAD");
  click("按钮_插入平台CAD");
  EXPECT_EQ(PlatformCadHorizontalBracingCounter, 1);
  EXPECT_EQ(PlatformCadColumnBracingCounter, 3);
  const QJsonObject read = readActive();
  for (const char* name : {"扁铁水平支撑左_1", "扁铁水平支撑右_1"}) {
    SCOPED_TRACE(name);
    const QJsonArray entities = blockOf(read, name)["entities"].toArray();
    ASSERT_EQ(entities.size(), 3);  // one outline, two bolt circles
    EXPECT_EQ(Str(entities[0].toObject()["type"]), "POLYLINE");
    EXPECT_EQ(Str(entities[1].toObject()["type"]), "CIRCLE");
    EXPECT_EQ(Str(entities[2].toObject()["type"]), "CIRCLE");
    EXPECT_EQ(ReferencesOf(read, name).size(), 3u * 3);
    for (const QJsonValue& e : entities) EXPECT_EQ(Str(e.toObject()["layer"]), "0");
  }
  EXPECT_EQ(descriptionOf(read, "扁铁水平支撑左_1"),
            partComment(PlatformCad_ComposeHorizontalBracingRecord(3522, 0), "扁铁水平支撑左_1"));
  for (const char* n : {"1", "2", "3"}) {
    const std::string v = std::string("扁铁柱间支撑竖_") + n;
    EXPECT_EQ(ReferencesOf(read, v).size(), 4u) << v;
    expectColumnBrace(read, v, 800, 3000, 800, 1550);
  }
}

}  // namespace

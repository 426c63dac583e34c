// The whole platform in CAD: the node loop's references worked out by hand for small
// grids, and 平台CAD总 / 插入平台cad clicked into a CAD application of the test, the
// drawing read back by ezdxf.
#include <gtest/gtest.h>

#include <cmath>

#include "cad/session.h"
#include "cad_fixture.h"
#include "cadparts/expected_references.h"
#include "cad_reference_table.h"
#include "platform/cad/whole_platform.h"
#include "platform/cad/whole_platform_beams.h"

namespace {

// Every beam reference of the node loop, in loop order.
std::vector<Ref> beamLoop() {
  const PlatformCadGrid grid = PlatformCad_ReadGrid(0, 0);
  const PlatformCadBeamInputs in = PlatformCad_ReadBeamInputs();
  std::vector<Ref> refs;
  for (int i = 1; i <= grid.B; ++i)
    for (int j = 1; j <= grid.A; ++j)
      for (const PlatformCadReference& r : grid.direction == 0 ? PlatformCad_BeamsAcross(grid, in, i, j)
                                                               : PlatformCad_BeamsAlong(grid, in, i, j))
        refs.push_back({r.blockName, r.point.x, r.point.y, r.rotation});
  return refs;
}

// The 13 counters the full build raises.
int* const kCounters[] = {
    &PlatformCadColumnCounter,     &PlatformCadBasePlateCounter,         &PlatformCadTopPlateCounter,
    &PlatformCadMainBeamCounter,   &PlatformCadSecondaryBeamCounter,     &PlatformCadGuardPostCounter,
    &PlatformCadHorizontalBracingCounter, &PlatformCadBottomRibCounter,  &PlatformCadTopRibCounter,
    &PlatformCadMainBeamRibCounter, &PlatformCadClosureCounter,          &PlatformCadConnectionPlateCounter,
    &PlatformCadGuardPlateCounter,
};

// The block's comment: the part record under the block's name.
std::string commentOf(PlatformPartComment record, const std::string& name) {
  record.blockName = name;
  return PlatformPartComment_Compose(record);
}

class WholePlatformTest : public PlatformCadTest {
 protected:
  // Sizes that keep the hand computation short.
  void smallPlatform(int direction, const char* mainSpans, const char* secondarySpans) {
    Platform_SetIndex("组合框_主梁方向", direction);
    for (const auto& [box, text] :
         std::vector<std::pair<const char*, const char*>>{{"编辑框_主梁跨数", mainSpans},
                                                          {"编辑框_次梁跨数", secondarySpans},
                                                          {"编辑框_立柱间距横", "3000"},
                                                          {"编辑框_立柱间距竖", "2000"},
                                                          {"编辑框_立柱截面宽", "100"},
                                                          {"编辑框_立柱截面高", "120"},
                                                          {"编辑框_主梁截面宽", "80"},
                                                          {"编辑框_顶板截面宽", "200"},
                                                          {"编辑框_边梁长度", "2900"},
                                                          {"编辑框_主梁长", "2800"},
                                                          {"编辑框_梁梁间隙", "10"},
                                                          {"编辑框_次梁截面宽", "60"},
                                                          {"编辑框_次梁长", "1900"},
                                                          {"编辑框_边次梁长度", "1950"},
                                                          {"编辑框_主次梁间隙", "4"},
                                                          {"编辑框_次梁数量", "2"}})
      Platform_SetText(box, text);
    Platform_SetIndex("组合框_主梁截面", 0);
    Platform_SetIndex("组合框_次梁截面", 0);
    Platform_SetIndex("选择列表框_立柱连接", 0);
    Platform_SetChecked("单选框_次梁平接", true);
  }
};

TEST_F(WholePlatformTest, TheGridIsCentredOnTheOriginAndTheLegendIsNot) {
  smallPlatform(0, "2", "1");  // B 3, A 2
  const PlatformCadGrid grid = PlatformCad_ReadGrid(500, 700);
  EXPECT_EQ(grid.B, 3);
  EXPECT_EQ(grid.A, 2);
  EXPECT_EQ(grid.x(1), 500 - 3000);
  EXPECT_EQ(grid.x(3), 500 + 3000);
  EXPECT_EQ(grid.y(1), 700 + 1000);
  EXPECT_EQ(grid.y(2), 700 - 1000);
  EXPECT_EQ(static_cast<double>(grid.R), 3.1415927410125732);
  const auto legend = PlatformCad_LegendReferences(grid);
  ASSERT_EQ(legend.size(), 6u);
  for (const PlatformCadReference& r : legend) EXPECT_EQ(r.point.x, -(3 * 3000.0) / 2 - 2000) << r.blockName;
  Platform_SetIndex("组合框_主梁方向", 1);
  EXPECT_EQ(static_cast<double>(PlatformCad_ReadGrid(0, 0).R), 1.5707963705062866);
  EXPECT_EQ(PlatformCad_ReadGrid(0, 0).B, 2);  // direction 1: the secondary spans along x
}

TEST_F(WholePlatformTest, NoSpansGiveOneNodeAndTheLegendHalfASpacingOut) {
  smallPlatform(0, "0", "0");
  const PlatformCadGrid grid = PlatformCad_ReadGrid(0, 0);
  EXPECT_EQ(grid.A * grid.B, 1);
  EXPECT_EQ(PlatformCad_LegendReferences(grid)[0].point.x, -1500.0 - 2000);
  EXPECT_TRUE(beamLoop().empty());  // no bay, no span
}

TEST_F(WholePlatformTest, RackEdgeNodesCarryTheTallColumnAndNoTopPlate) {
  smallPlatform(0, "2", "2");  // 3 × 3 nodes
  Platform_SetChecked("单选框_货架平台", true);
  for (const char* box : {"选择框_立柱", "选择框_底板", "选择框_顶板"}) Platform_SetChecked(box, true);
  Platform_SetIndex("选择列表框_立柱", 0);
  PlatformCadColumnCounter = 4;
  const PlatformCadGrid grid = PlatformCad_ReadGrid(0, 0);
  const std::string prefix = Platform_ItemText("选择列表框_立柱");
  const auto edge = PlatformCad_NodeReferences(grid, 1, 2), inner = PlatformCad_NodeReferences(grid, 2, 2);
  ASSERT_EQ(edge.size(), 2u);  // column and base plate
  EXPECT_EQ(edge[0].reference.blockName, prefix + "平台立柱高_4");
  EXPECT_EQ(edge[0].scaleZ, 30);
  EXPECT_EQ(inner[0].reference.blockName, prefix + "平台立柱_4");
  EXPECT_EQ(inner[1].reference.point.x, 1);
  EXPECT_EQ(inner[1].reference.point.y, 1);
  EXPECT_EQ(PlatformCad_LegendReferences(grid).size(), 2u);
  for (const char* box : {"选择框_立柱", "选择框_底板", "选择框_顶板"}) Platform_SetChecked(box, false);
  EXPECT_TRUE(PlatformCad_NodeReferences(grid, 2, 2).empty());
  EXPECT_FALSE(beamLoop().empty());  // the beams stay
}

// Hand-computed from the rules: H 3000, V 2000, colW 100, colH 120, mW 80, tW 200, eL
// 2900, mL 2800, bg 10, sW 60, sL 1900, esL 1950, g 4, n 2, RL 0, H型钢, top joint, flush.
TEST_F(WholePlatformTest, AcrossTwoBaysOneSpan) {
  smallPlatform(0, "1", "1");  // B 2, A 2: x ±1500, y ±1000
  PlatformOverallLength = 0;
  const std::vector<Ref> expected = {
      // i 1, j 1: left bay main beam, x − tW/2 + eL/2 + bg/2; the top span: N = 2·1 − 1 = 1
      // inner beam at x(1) + s − tW/2 + sW/2 with s = (0 − 60)/2; then the left edge line.
      {"H型钢主梁边_0", -1500 - 100 + 1450 + 5, 1000, kPi},
      {"H型钢中次梁_0", -1500 - 30 - 100 + 30, 1000 - 40 - 975 - 2, kQuarter},
      {"H型钢中次梁_0", -1500 - 100 + 30, 1000 - 40 - 950 - 2, kQuarter},
      // i 1, j 2: the main beam of the bottom row.
      {"H型钢主梁边_0", -1500 - 100 + 1450 + 5, -1000, kPi},
      // i 2, j 1: the right edge line, e = yc − mW/2 − esL/2.
      {"H型钢中次梁_0", 1500 + 100 - 30, 1000 - 40 - 975 - 2, kQuarter},
  };
  EXPECT_EQ(beamLoop(), expected);
}

TEST_F(WholePlatformTest, AlongTwoSpansOneBayCShape) {
  smallPlatform(1, "2", "1");  // B 2 (x ±1500), A 3 (y 2000, 0, −2000)
  Platform_SetIndex("组合框_主梁截面", 3);
  Platform_SetIndex("组合框_次梁截面", 3);
  Platform_SetChecked("单选框_次梁叠接", true);  // stacked: not flush
  PlatformOverallLength = 4060;                  // s = (4060 − 60) / 4 = 1000, N 3
  const std::string m = "C型主梁", s = "C型";
  const std::vector<Ref> expected = {
      // i 1, j 1: x + mW/2 = −1460; top span y + tW/2 − eL/2 − bg/2.
      {m + "边_0", -1460, 2000 + 100 - 1450 - 5, kQuarter},
      // inner beams: cx = x(1) + mW + esL/2 + g/2, y = 2000 − k·1000 + tW/2 − sW/2, 长次梁 (left bay, stacked).
      {s + "长次梁_0", -1500 + 80 + 975 + 2, 2000 - 1000 + 100 - 30, kPi},
      {s + "长次梁_0", -1500 + 80 + 975 + 2, 2000 - 2000 + 100 - 30, kPi},
      {s + "长次梁_0", -1500 + 80 + 975 + 2, 2000 - 3000 + 100 - 30, kPi},
      // the top-row beam: right-bay position (B 2), sec 3: x(i) + mW + esL/2.
      {s + "长次梁_0", -1500 + 80 + 975 + 2, 2000 + 100 - 30, kPi},
      // i 1, j 2: the second span is the bottom one (A 3): y − eL/2.
      {m + "边_0", -1460, -1450 - 5, kQuarter},
      // i 1, j 3: the bottom-row beam, yi − int(tW)/2 + sW/2.
      {s + "长次梁_0", -1500 + 80 + 975 + 2, -2000 - 100 + 30, kPi},
      // i 2: the right line's main beams at x − mW/2.
      {m + "边_0", 1460, 2000 + 100 - 1450 - 5, kQuarter},
      {m + "边_0", 1460, -1450 - 5, kQuarter},
  };
  EXPECT_EQ(beamLoop(), expected);
}

TEST_F(WholePlatformTest, OneSecondaryIntervalOnOneBayPlacesNoInnerBeams) {
  smallPlatform(0, "1", "1");
  Platform_SetText("编辑框_次梁数量", "1");
  for (const Ref& r : beamLoop()) EXPECT_NE(r.x, -1500 - 30 - 100 + 30) << r;
  EXPECT_EQ(beamLoop().size(), 4u);  // two main beams, two edge lines
}

TEST_F(WholePlatformTest, TheWholePlatformBuildsItsBlocksAndLaysThemOut) {
  startCad();
  smallPlatform(0, "1", "1");
  for (const char* box : {"选择框_立柱", "选择框_底板", "选择框_顶板"}) Platform_SetChecked(box, true);
  Platform_SetIndex("选择列表框_立柱", 0);
  click("按钮_插入立柱顶板");
  click("按钮_插入立柱顶板");
  const int before = drawings();
  click("按钮_插入平台CAD总");
  ASSERT_EQ(drawings(), before + 1);
  EXPECT_EQ(PlatformCadTopPlateCounter, 3);
  for (int* counter : {&PlatformCadColumnCounter, &PlatformCadBasePlateCounter, &PlatformCadMainBeamCounter,
                       &PlatformCadSecondaryBeamCounter, &PlatformCadGuardPostCounter,
                       &PlatformCadHorizontalBracingCounter, &PlatformCadBottomRibCounter, &PlatformCadTopRibCounter,
                       &PlatformCadMainBeamRibCounter, &PlatformCadClosureCounter,
                       &PlatformCadConnectionPlateCounter, &PlatformCadGuardPlateCounter})
    EXPECT_EQ(*counter, 1);
  const QJsonObject read = readActive();
  EXPECT_EQ(read["errors"].toInt(), 0);
  EXPECT_EQ(read["fixes"].toInt(), 0);
  const std::string column = Platform_ItemText("选择列表框_立柱") + "平台立柱_1";
  for (const std::string& name : {column, std::string("顶板_3"), std::string("底板_1"),
                                  std::string("H型钢主梁边_1"), std::string("H型钢主梁中_1"),
                                  std::string("H型钢中次梁_1"), std::string("H型钢边次梁_1"),
                                  std::string("H型钢长次梁_1"), std::string("次梁连接板_1"), std::string("主梁封口_1"),
                                  std::string("顶筋_1"), std::string("底筋_1"), std::string("护柱连接板_1"),
                                  std::string("主梁筋_1"), std::string("护柱长_1"), std::string("护柱短_1")})
    EXPECT_FALSE(blockOf(read, name).isEmpty()) << name;
  const auto columns = ReferencesOf(read, column);
  ASSERT_EQ(columns.size(), 4u);
  EXPECT_EQ(columns[0].scales, (std::vector<double>{1, 1, 30}));
  EXPECT_EQ(columns[0].x, -1500);
  EXPECT_EQ(columns[0].y, 1000);
  EXPECT_EQ(ReferencesOf(read, "顶板_3").size(), 4u);
  EXPECT_EQ(ReferencesOf(read, "H型钢主梁边_1").size(), 2u);
  EXPECT_EQ(ReferencesOf(read, "次梁连接板_1")[0].x, -(2 * 3000.0) / 2 - 2000);
  EXPECT_EQ(balloons().back(), "插入完毕");
  const QJsonObject style = read["dimstyles"].toObject()["新25"].toObject();
  EXPECT_EQ(style["dimscale"].toDouble(), 25);
  EXPECT_EQ(style["dimtxt"].toDouble(), 3.125);
  EXPECT_EQ(style["dimasz"].toDouble(), 2.5);
  for (const char* linetype : {"ACAD_ISO03W100", "DASHDOT2"})
    EXPECT_TRUE(read["linetypes"].toArray().contains(QString(linetype))) << linetype;
  EXPECT_EQ(descriptionOf(read, "底板_1").rfind("平台组件,底板_1,#", 0), 0u);
  EXPECT_EQ(descriptionOf(read, "顶板_3"), commentOf(PlatformCad_ComposeTopPlateRecord(), "顶板_3"));
  EXPECT_EQ(descriptionOf(read, "H型钢主梁边_1"), commentOf(PlatformCad_ComposeMainBeamRecord(2900), "H型钢主梁边_1"));
  EXPECT_EQ(descriptionOf(read, "H型钢长次梁_1"), commentOf(PlatformCad_ComposeSecondaryBeamRecord(1950), "H型钢长次梁_1"));
  EXPECT_EQ(descriptionOf(read, column), commentOf(PlatformCad_ComposeColumnRecord(0), column));

  // 插入平台cad lays out again under the same numbers and raises nothing.
  const std::size_t inserts = read["inserts"].toArray().size();
  click("按钮_插入平台CAD");
  EXPECT_EQ(PlatformCadTopPlateCounter, 3);
  const QJsonObject again = readActive();
  EXPECT_EQ(again["inserts"].toArray().size(), 2 * inserts);
  EXPECT_EQ(again["errors"].toInt(), 0);
}

// The drawing of the whole build as ezdxf reads it: every one of the 16 blocks with the
// comment of its part, and every reference in the order laid out, worked out by hand
// for B 2, A 2 (x ±1500, y ±1000) with the sizes of smallPlatform and RL 3200: the
// spacing s = (3200 − 60) / 2 = 1570 puts the one inner secondary beam at x 0.
TEST_F(WholePlatformTest, TheSavedDrawingHoldsEveryBlockWithItsCommentAndEveryReferenceLaidOut) {
  startCad();
  smallPlatform(0, "1", "1");
  for (const char* box : {"选择框_立柱", "选择框_底板", "选择框_顶板"}) Platform_SetChecked(box, true);
  Platform_SetIndex("选择列表框_立柱", 0);
  for (const auto& [box, text] : std::vector<std::pair<const char*, const char*>>{{"编辑框_主梁截面高", "300"},
                                                                                  {"编辑框_次梁截面高", "200"},
                                                                                  {"编辑框_主梁标高", "2800"},
                                                                                  {"编辑框_次梁标高", "2700.5"}})
    Platform_SetText(box, text);
  std::vector<std::string> post(25, "0");
  post[0] = "60", post[1] = "40", post[5] = "3", post[23] = "方管", post[24] = "1";
  Settings_Write(kPlatformCadGuardPostRow, kPlatformCadGuardPostColumn, Text_Join(post, "/"));
  Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, std::string(23, '/') + "1100.7");
  Settings_Write(kPlatformCadDeckHeightRow, kPlatformCadDeckHeightColumn, "50");
  PlatformOverallLength = 3200;
  click("按钮_插入平台CAD总");
  const QJsonObject read = readActive();

  const std::string column = Platform_ItemText("选择列表框_立柱") + "平台立柱_1";
  // The post lengths: whole parts of 1100.7 + 300 + 50 (flush) and 1100.7 + 200 + 50.
  const std::pair<std::string, PlatformPartComment> blocks[] = {
      {"次梁连接板_1", PlatformCad_ComposeConnectionPlateRecord()},
      {"主梁封口_1", PlatformCad_ComposeClosureRecord()},
      {column, PlatformCad_ComposeColumnRecord(0)},
      {"底板_1", PlatformCad_ComposeBasePlateRecord()},
      {"H型钢主梁中_1", PlatformCad_ComposeMainBeamRecord(2800)},
      {"H型钢主梁边_1", PlatformCad_ComposeMainBeamRecord(2900)},
      {"顶筋_1", PlatformCad_ComposeTopRibRecord()},
      {"底筋_1", PlatformCad_ComposeBottomRibRecord()},
      {"护柱连接板_1", PlatformCad_ComposeGuardPlateRecord()},
      {"顶板_1", PlatformCad_ComposeTopPlateRecord()},
      {"主梁筋_1", PlatformCad_ComposeMainBeamRibRecord()},
      {"H型钢中次梁_1", PlatformCad_ComposeSecondaryBeamRecord(1900)},
      {"H型钢边次梁_1", PlatformCad_ComposeSecondaryBeamRecord(1900)},
      {"H型钢长次梁_1", PlatformCad_ComposeSecondaryBeamRecord(1950)},
      {"方管护柱长_1", PlatformCad_ComposeGuardPostRecord(1450, 2800)},
      {"方管护柱短_1", PlatformCad_ComposeGuardPostRecord(1350, 2700.5f)},
  };
  // Besides the 16 part blocks, only the rails the guardrail layout defines for itself.
  int partBlocks = 0;
  for (const QString& name : read["blocks"].toObject().keys())
    partBlocks += !name.contains(QString::fromUtf8("长护栏")) && !name.contains(QString::fromUtf8("短护栏"));
  EXPECT_EQ(partBlocks, static_cast<int>(std::size(blocks)));
  for (const auto& [name, record] : blocks) {
    const std::string description = descriptionOf(read, name);
    EXPECT_EQ(description.rfind("平台组件," + name + ",#", 0), 0u) << name << ": " << description;
    EXPECT_EQ(description, commentOf(record, name)) << name;
  }

  const double pi = kPi * 180 / M_PI, quarter = kQuarter * 180 / M_PI;
  const double node = static_cast<double>(3.1415926535f) * 180 / M_PI;  // R held in single precision
  const std::string base = "底板_1", top = "顶板_1", edge = "H型钢主梁边_1", middle = "H型钢中次梁_1";
  std::vector<ExpectedReference> expected = {
      // The legend at −(2 × 3000) / 2 − 2000.
      {"次梁连接板_1", -5000, -1000, 0, pi},
      {"主梁封口_1", -5000, 3000, 0, pi},
      {"护柱连接板_1", -5000, -2000, 0, pi},
      {"主梁筋_1", -5000, 2000, 0, pi},
      {"底筋_1", -5000, 0, 0, pi},
      {"顶筋_1", -5000, 1000, 0, pi},
      // i 1, j 1: column, base plate one unit off, top plate; the left bay's main beam at
      // x − tW/2 + eL/2 + bg/2; the inner beam at x(1) + s − tW/2 + sW/2, y − mW/2 − esL/2
      // − g/2; the left edge line at x(1) − tW/2 + sW/2, y − mW/2 − sL/2 − g/2.
      {column.c_str(), -1500, 1000, 0, node, 30},
      {base.c_str(), -1499, 1001, 0, node},
      {top.c_str(), -1500, 1000, 0, node},
      {edge.c_str(), -145, 1000, 0, pi},
      {middle.c_str(), 0, -17, 0, quarter},
      {middle.c_str(), -1570, 8, 0, quarter},
      // i 1, j 2: the bottom row's main beam.
      {column.c_str(), -1500, -1000, 0, node, 30},
      {base.c_str(), -1499, -999, 0, node},
      {top.c_str(), -1500, -1000, 0, node},
      {edge.c_str(), -145, -1000, 0, pi},
      // i 2, j 1: the right edge line at x(2) + int(tW)/2 − sW/2, y − mW/2 − esL/2 − g/2.
      {column.c_str(), 1500, 1000, 0, node, 30},
      {base.c_str(), 1501, 1001, 0, node},
      {top.c_str(), 1500, 1000, 0, node},
      {middle.c_str(), 1570, -17, 0, quarter},
      // i 2, j 2.
      {column.c_str(), 1500, -1000, 0, node, 30},
      {base.c_str(), 1501, -999, 0, node},
      {top.c_str(), 1500, -1000, 0, node},
  };
  ExpectInserts(read["inserts"].toArray(), expected, "0");
  for (const char* linetype : {"ACAD_ISO03W100", "DASHDOT2"})
    EXPECT_TRUE(read["linetypes"].toArray().contains(QString(linetype))) << linetype;
  const QJsonObject style = read["dimstyles"].toObject()["新25"].toObject();
  EXPECT_EQ(style["dimscale"].toDouble(), 25);
  EXPECT_EQ(style["dimtxt"].toDouble(), 3.125);
  EXPECT_EQ(style["dimasz"].toDouble(), 2.5);
}

TEST_F(WholePlatformTest, WithoutACadApplicationNothingIsCounted) {
  smallPlatform(0, "1", "1");
  scripted.ui.onUnexpected = [](const std::string&) {};
  click("按钮_插入平台CAD总");
  EXPECT_EQ(PlatformCadColumnCounter, 0);
  EXPECT_EQ(PlatformCadGuardPlateCounter, 0);
}

// The attach step's notice is all the user sees: no counter raised, no balloon of the
// finished drawing, no message.
TEST_F(WholePlatformTest, WithoutACadApplicationTheBuildEndsAfterTheNotice) {
  smallPlatform(0, "1", "1");
  click("按钮_插入平台CAD总");
  EXPECT_EQ(balloons(), std::vector<std::string>{kCadNotRunningTip});
  EXPECT_TRUE(scripted.ui.messages().empty());
  for (int* counter : kCounters) EXPECT_EQ(*counter, 0);
}

// In either direction: the message once, no beam of either kind, the legend and the
// columns laid out as ever.
TEST_F(WholePlatformTest, NoMainBeamSectionPlacesNoBeamInEitherDirection) {
  startCad();
  for (int direction : {0, 1}) {
    smallPlatform(direction, "1", "1");
    Platform_SetChecked("选择框_立柱", true);
    Platform_SetIndex("选择列表框_立柱", 0);
    Platform_SetIndex("组合框_主梁截面", -1);
    scripted.ui.events.clear();
    scripted.ui.onUnexpected = [](const std::string&) {};
    click("按钮_插入平台CAD总");
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kPlatformCadNoMainBeamSectionMessage}) << direction;
    const QJsonObject read = readActive();
    for (const QJsonValue& v : read["inserts"].toArray())
      for (const char* beam : {"主梁边_", "主梁中_", "中次梁_", "边次梁_", "长次梁_"})
        EXPECT_EQ(Str(v.toObject()["name"]).find(beam), std::string::npos) << direction << Str(v.toObject()["name"]);
    const std::string column = Platform_ItemText("选择列表框_立柱") + "平台立柱_" + std::to_string(direction + 1);
    EXPECT_EQ(ReferencesOf(read, column).size(), 4u) << direction;
    EXPECT_EQ(read["inserts"].toArray().size(), 6 + 4) << direction;
  }
}

TEST_F(WholePlatformTest, NoMainBeamSectionSkipsTheBeamsWithAMessage) {
  startCad();
  smallPlatform(1, "1", "1");
  Platform_SetIndex("组合框_主梁截面", -1);
  scripted.ui.onUnexpected = [](const std::string&) {};
  click("按钮_插入平台CAD总");
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kPlatformCadNoMainBeamSectionMessage});
  for (const QJsonValue& v : readActive()["inserts"].toArray())
    for (const char* part : {"主梁边", "主梁中"}) EXPECT_EQ(Str(v.toObject()["name"]).find(part), std::string::npos);
}

TEST_F(WholePlatformTest, TheLayoutRightAfterLoadingInsertsNothingAndTheDrawingStaysClean) {
  startCad();
  smallPlatform(0, "1", "1");
  Cad_Connect();
  click("按钮_插入平台CAD");
  const QJsonObject read = readActive();
  EXPECT_TRUE(read["inserts"].toArray().isEmpty());
  EXPECT_EQ(read["errors"].toInt(), 0);
  EXPECT_EQ(read["fixes"].toInt(), 0);
  EXPECT_EQ(PlatformCadColumnCounter, 0);
}

// A guard-post record of two fields and a guardrail template without its height: the
// missing fields read empty (0), so the tall column adds only the deck, the posts are
// the two fields' outline under an empty section name, and the drawing stays clean.
TEST_F(WholePlatformTest, ShortGuardRecordsReadTheirMissingFieldsEmpty) {
  startCad();
  smallPlatform(0, "1", "1");
  Platform_SetChecked("单选框_货架平台", true);
  Platform_SetChecked("选择框_立柱", true);
  Platform_SetIndex("选择列表框_立柱", 0);
  Platform_SetText("编辑框_主梁截面高", "300");
  Platform_SetText("编辑框_次梁截面高", "200");
  Platform_SetText("编辑框_主梁标高", "2800");
  Settings_Write(kPlatformCadGuardPostRow, kPlatformCadGuardPostColumn, "40/30");
  Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, "1/2");
  Settings_Write(kPlatformCadDeckHeightRow, kPlatformCadDeckHeightColumn, "50");
  click("按钮_插入平台CAD总");
  const QJsonObject read = readActive();
  const std::string tall = Platform_ItemText("选择列表框_立柱") + "平台立柱高_1";
  EXPECT_EQ(descriptionOf(read, tall), commentOf(PlatformCad_ComposeColumnRecord(50), tall));
  EXPECT_EQ(descriptionOf(read, "护柱长_1"), commentOf(PlatformCad_ComposeGuardPostRecord(350, 2800), "护柱长_1"));
  EXPECT_EQ(descriptionOf(read, "护柱短_1"), commentOf(PlatformCad_ComposeGuardPostRecord(250, 0), "护柱短_1"));
  for (const char* post : {"护柱长_1", "护柱短_1"}) {
    const QJsonArray entities = blockOf(read, post)["entities"].toArray();
    ASSERT_EQ(entities.size(), 1) << post;
    EXPECT_EQ(Points(entities[0].toObject()["points"]),
              (std::vector<std::vector<double>>{{-20, -15}, {20, -15}, {20, 15}, {-20, 15}}))
        << post;
  }
  EXPECT_EQ(ReferencesOf(read, tall).size(), 4u);
}

// The guard-post record and the guardrail template hold their numbers in single
// precision, as the guard-post command reads them: a rail height of 1099.99999999 is
// 1100 in single precision (its neighbours lie 2^-13 apart), so the tall column's extra
// length is whole(whole(1100) + 50) = 1150, the long post whole(1100 + 300 + 50) = 1450
// (flush) and the short one whole(1100 + 200 + 50) = 1350, where double precision gives
// 1149, 1449 and 1349; the post outline is ±40.3 / 2 by ±30.1 / 2 in single precision.
TEST_F(WholePlatformTest, TheGuardRecordsAreReadInSinglePrecision) {
  startCad();
  smallPlatform(0, "1", "1");
  Platform_SetChecked("单选框_货架平台", true);
  Platform_SetIndex("选择列表框_立柱", 0);
  Platform_SetText("编辑框_主梁截面高", "300");
  Platform_SetText("编辑框_次梁截面高", "200");
  Platform_SetText("编辑框_主梁标高", "2800");
  Platform_SetText("编辑框_次梁标高", "2700");
  std::vector<std::string> post(25, "0");
  post[0] = "40.3", post[1] = "30.1", post[5] = "3", post[23] = "方管", post[24] = "1";
  Settings_Write(kPlatformCadGuardPostRow, kPlatformCadGuardPostColumn, Text_Join(post, "/"));
  Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, std::string(23, '/') + "1099.99999999");
  Settings_Write(kPlatformCadDeckHeightRow, kPlatformCadDeckHeightColumn, "50");
  click("按钮_插入平台CAD总");
  const QJsonObject read = readActive();
  const std::string tall = Platform_ItemText("选择列表框_立柱") + "平台立柱高_1";
  EXPECT_EQ(descriptionOf(read, tall), commentOf(PlatformCad_ComposeColumnRecord(1150), tall));
  EXPECT_EQ(descriptionOf(read, "方管护柱长_1"),
            commentOf(PlatformCad_ComposeGuardPostRecord(1450, 2800), "方管护柱长_1"));
  EXPECT_EQ(descriptionOf(read, "方管护柱短_1"),
            commentOf(PlatformCad_ComposeGuardPostRecord(1350, 2700), "方管护柱短_1"));
  const double w = static_cast<double>(40.3f) / 2, d = static_cast<double>(30.1f) / 2;
  const QJsonArray entities = blockOf(read, "方管护柱长_1")["entities"].toArray();
  ASSERT_FALSE(entities.isEmpty());
  EXPECT_EQ(Points(entities[0].toObject()["points"]),
            (std::vector<std::vector<double>>{{-w, -d}, {w, -d}, {w, d}, {-w, d}}));
}

// The top and bottom ribs' second size is the rib length plus the small upright edge,
// a sum of two single-precision numbers widened: 1200.7 + 25.3 is 1226 exactly in single
// precision (1225.99995... when the two are widened first), so the outline is ±50 by ±613.
TEST_F(WholePlatformTest, TheRibLengthAndEdgeAddInSinglePrecision) {
  startCad();
  smallPlatform(0, "1", "1");
  for (const char* rib : {"顶筋", "底筋"}) {
    Platform_SetText(std::string("编辑框_") + rib + "截面宽", "100");
    Platform_SetText(std::string("编辑框_") + rib + "长", "1200.7");
    Platform_SetText(std::string("编辑框_") + rib + "小立边", "25.3");
  }
  click("按钮_插入平台CAD总");
  const QJsonObject read = readActive();
  for (const char* rib : {"顶筋_1", "底筋_1"}) {
    const QJsonArray entities = blockOf(read, rib)["entities"].toArray();
    ASSERT_FALSE(entities.isEmpty()) << rib;
    EXPECT_EQ(Points(entities[0].toObject()["points"]),
              (std::vector<std::vector<double>>{{-50, -613}, {50, -613}, {50, 613}, {-50, 613}}))
        << rib;
  }
}

// Direction 1, stacked, H型钢: the right bay's inner beams stand at x(i) + esL / 2 − mW / 2
// + g / 2, added in that order. B 4 (x −4500 .. 4500): the right bay is i = 3 at x 1500;
// A 2, n 2: m = 2, s = (2060 − 60) / 2 = 1000, N = 1, y = 1000 − 1000 + tW/2 − sW/2 = 70.
// With mW 80.1 and esL 1950.7, 1500 + 975.35 − 40.05 is 2435.2999999999997 in double
// precision, where 1500 − 40.05 + 975.35 would give 2435.3.
TEST_F(WholePlatformTest, AlongTheRightBaysInnerBeamsAddTheEdgeLengthBeforeTheWidth) {
  smallPlatform(1, "1", "3");
  Platform_SetChecked("单选框_次梁叠接", true);
  Platform_SetText("编辑框_主梁截面宽", "80.1");
  Platform_SetText("编辑框_边次梁长度", "1950.7");
  PlatformOverallLength = 2060;
  const double x = 1500 + 1950.7 / 2 - 80.1 / 2;
  std::vector<Ref> right;  // the inner beams right of x(3)
  for (const Ref& r : beamLoop())
    if (r.y == 70 && r.x > 1500) right.push_back(r);
  EXPECT_EQ(right, (std::vector<Ref>{{"H型钢长次梁_0", x + 2, 70, kPi}}));
}

TEST_F(WholePlatformTest, ARackPlatformBuildsTheTallColumnInsteadOfTheRibsAndPlates) {
  startCad();
  smallPlatform(0, "2", "2");
  Platform_SetChecked("单选框_货架平台", true);
  Platform_SetChecked("选择框_立柱", true);
  Platform_SetIndex("选择列表框_立柱", 0);
  Settings_Write(kPlatformCadDeckHeightRow, kPlatformCadDeckHeightColumn, "50");
  Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, std::string(23, '/') + "1100.7");
  click("按钮_插入平台CAD总");
  const QJsonObject read = readActive();
  const std::string prefix = Platform_ItemText("选择列表框_立柱");
  EXPECT_EQ(descriptionOf(read, prefix + "平台立柱高_1"),
            commentOf(PlatformCad_ComposeColumnRecord(1150), prefix + "平台立柱高_1"));
  for (const char* absent : {"顶筋_1", "底筋_1", "护柱连接板_1", "顶板_1", "主梁筋_1"})
    EXPECT_TRUE(blockOf(read, absent).isEmpty()) << absent;
  EXPECT_EQ(ReferencesOf(read, prefix + "平台立柱高_1").size(), 8u);  // the ring of a 3 × 3 grid
  EXPECT_EQ(ReferencesOf(read, prefix + "平台立柱_1").size(), 1u);
  EXPECT_EQ(read["errors"].toInt(), 0);
}

// Both buttons check what they read before anything is drawn or counted: a grid, a beam,
// a guardrail and a bracing box that holds no number, and a copied text that would cut
// a block's comment, each refused with the part commands' message, shown once.
TEST_F(WholePlatformTest, BothButtonsRefuseABoxWithoutANumberOrATextThatWouldCutACommentBeforeAnything) {
  struct Case {
    const char* box;
    const char* text;
    std::string message;
  };
  const Case cases[] = {
      {"编辑框_主梁跨数", "12a", Platform_BoxCaption("编辑框_主梁跨数") + kTextBadNumberMessage},
      {"编辑框_梁梁间隙", "12a", Platform_BoxCaption("编辑框_梁梁间隙") + kTextBadNumberMessage},
      {"编辑框_护柱间距", "12a", Platform_BoxCaption("编辑框_护柱间距") + kTextBadNumberMessage},
      {"编辑框_水平支撑距左边", "12a", Platform_BoxCaption("编辑框_水平支撑距左边") + kTextBadNumberMessage},
      {"编辑框_水平支撑图号", "HB#2", "“水平支撑图号”中不能含有字符“#”，请修改后再输入。"},
  };
  startCad();
  smallPlatform(0, "1", "1");
  Platform_SetChecked("选择框_水平支撑", true);
  click("按钮_插入平台CAD总");  // the drawing the layout would lay out into again
  const std::size_t inserts = readActive()["inserts"].toArray().size();
  ASSERT_GT(inserts, 0u);
  auto counters = [] {
    std::vector<double> all = {static_cast<double>(PlatformCadColumnBracingCounter), PlatformCadGuardrailCounter};
    for (int* counter : kCounters) all.push_back(*counter);
    return all;
  };
  const std::vector<double> before = counters();
  const int drawingsBefore = drawings();
  for (const Case& c : cases)
    for (const char* button : {"按钮_插入平台CAD总", "按钮_插入平台CAD"}) {
      const std::string kept = Platform_Text(c.box);
      Platform_SetText(c.box, c.text);
      scripted.ui.events.clear();
      scripted.ui.answerMessage(UiAnswer::Ok);
      click(button);
      EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{c.message}) << button << " " << c.box;
      EXPECT_TRUE(balloons().empty()) << button << " " << c.box;  // no "插入完毕"
      Platform_SetText(c.box, kept);
    }
  EXPECT_EQ(drawings(), drawingsBefore);
  EXPECT_EQ(counters(), before);
  EXPECT_EQ(readActive()["inserts"].toArray().size(), inserts);
}

// Only what the button's work makes is read: a switched-off bracing, the ribs of a rack
// platform and the part pages the layout alone never builds pass unchecked.
TEST_F(WholePlatformTest, ThePartsTheWorkDoesNotMakeAreNotChecked) {
  smallPlatform(0, "1", "1");
  const std::string bracing = Platform_BoxCaption("编辑框_柱间支撑距左边") + kTextBadNumberMessage;
  Platform_SetText("编辑框_柱间支撑距左边", "12a");
  EXPECT_EQ(PlatformCad_CheckWholePlatform(true), "");
  Platform_SetChecked("选择框_柱间支撑", true);
  EXPECT_EQ(PlatformCad_CheckWholePlatform(true), bracing);
  EXPECT_EQ(PlatformCad_CheckWholePlatform(false), bracing);
  Platform_SetChecked("选择框_柱间支撑", false);

  Platform_SetText("编辑框_顶筋小立边", "abc");
  EXPECT_EQ(PlatformCad_CheckWholePlatform(true), Platform_BoxCaption("编辑框_顶筋小立边") + kTextBadNumberMessage);
  EXPECT_EQ(PlatformCad_CheckWholePlatform(false), "");  // the layout builds no rib
  Platform_SetChecked("单选框_货架平台", true);
  EXPECT_EQ(PlatformCad_CheckWholePlatform(true), "");
}

}  // namespace

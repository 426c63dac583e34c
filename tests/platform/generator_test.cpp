// The platform generator: the frame, the calls of each node worked out by hand from the
// layout tables, and whole runs written into a real object store.
#include "document/object_table.h"
#include "document/objects.h"
#include "platform/generator.h"
#include "row_writers_fixture.h"
#include "support/support.h"

namespace {

// Fixture for the frame, node-call and whole-run tests. The inputs live in global boxes, so
// helpers that write boxes can be static, and a value stays until it is written again. Tests
// therefore set every box they vary before reading a frame or starting a run.
struct Generator : PlatformRowsTest {
  void SetUp() override {
    // The base fixture must run first, because the boxes filled below build on the state it
    // prepares. The beam lengths are boxes of their own and are not derived from the column
    // spacing, so a 5900 beam may stand in a grid 4000 deep and the expected positions still
    // follow the formulas.
    PlatformRowsTest::SetUp();
    // Ch 100, Cw 80, Tw 200, Mw 60, ML 5800, EL 5900, SL 3800, ESL 3900, Sw 50, G 10, n 4.
    const std::pair<const char*, const char*> inputs[] = {
        {"编辑框_立柱间距横", "6000"}, {"编辑框_立柱间距竖", "4000"}, {"编辑框_立柱截面高", "100"},
        {"编辑框_立柱截面宽", "80"},   {"编辑框_顶板截面宽", "200"},  {"编辑框_主梁截面宽", "60"},
        {"编辑框_主梁长", "5800"},     {"编辑框_边梁长度", "5900"},   {"编辑框_次梁长", "3800"},
        {"编辑框_边次梁长度", "3900"}, {"编辑框_次梁截面宽", "50"},   {"编辑框_主次梁间隙", "10"},
        {"编辑框_次梁数量", "4"},      {"编辑框_立柱长", "3000"},
    };
    for (const auto& [box, text] : inputs) put(box, text);
    // Selections are given by index. The tables below use direction 0 for main beams along X and 1
    // for 竖向, and joint 0 for 顶接 and 1 for 侧接.
    value("组合框_主梁方向", 0);
    value("组合框_主梁截面", 0);
    value("选择列表框_立柱连接", 0);
    value("单选框_次梁平接", 1);
    // Refusals are shown as messages that no script announced, and the tests read them back
    // through messages(). Those are let through here, while any other unexpected interface event
    // fails the test.
    ui.ui.onUnexpected = [](const std::string& what) {
      if (what.rfind("unscripted message", 0) != 0) ADD_FAILURE() << what;
    };
  }
  ScriptedUiScope ui;
  // Spans along the main beams and across them (the two span boxes), direction, section.
  static PlatformFrame grid(const char* mainSpans, const char* secondarySpans, int dir = 0, int sec = 0) {
    put("编辑框_主梁跨数", mainSpans);
    put("编辑框_次梁跨数", secondarySpans);
    value("组合框_主梁方向", dir);
    value("组合框_主梁截面", sec);
    return Platform_ReadFrame(0, 0);
  }
  // Sets the seven part switches of the frame: columns, base and top plates with their ribs, and
  // both beam kinds. It touches no other switch, so those keep the state the fixture left.
  static void switches(bool on) {
    for (const char* s : {"选择框_立柱", "选择框_底板", "选择框_底筋", "选择框_顶板", "选择框_顶筋", "选择框_主梁",
                          "选择框_次梁"})
      value(s, on ? 1 : 0);
  }
  // Lists the kind of every row in table order, so a comparison checks the order of writing as
  // well as the counts.
  static std::vector<std::string> kinds() {
    std::vector<std::string> out;
    ObjectTable_Open();
    for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next()) out.push_back(ObjectTable_GetText("物体名称"));
    return out;
  }
};

using W = PlatformWriter;
constexpr W kMain = W::MainBeam, kUnlinked = W::MainBeamUnlinked, kSecondary = W::SecondaryBeam;

// Compares two call lists in order. A wrong count ends only this helper, before the loop could
// index past the shorter list, and the caller goes on with its next case. Positions and lengths
// have a small tolerance, but writer and turn must match exactly, so a turn of 360 does not pass
// for 0.
void expectCalls(const std::vector<PlatformCall>& got, const std::vector<PlatformCall>& want, const std::string& where) {
  ASSERT_EQ(got.size(), want.size()) << where;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].writer, want[i].writer) << where << " call " << i;
    EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << where << " call " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << where << " call " << i;
    EXPECT_NEAR(got[i].length, want[i].length, 1e-3) << where << " call " << i;
    EXPECT_EQ(got[i].turn, want[i].turn) << where << " call " << i;
  }
}

// The grid is centred on the middle of its first bay, taken from the origin. With 3 columns 6000
// apart, x0 is -(3 - 1) × 6000 / 2 = -6000 and node 1 falls on -6000 + 6000 = 0. With 4 rows 4000
// apart, y0 is 3 × 4000 / 2 = 6000 and rows run downward, so row 1 lies at 2000 and row 4 at
// -10000.
TEST_F(Generator, FrameCountsOriginAndNodes) {
  PlatformFrame f = grid("2", "3");
  EXPECT_EQ(f.nx, 3);
  EXPECT_EQ(f.ny, 4);
  EXPECT_DOUBLE_EQ(f.x0, -6000);
  EXPECT_DOUBLE_EQ(f.y0, 6000);
  EXPECT_DOUBLE_EQ(f.nodeX(1), 0);
  EXPECT_DOUBLE_EQ(f.nodeX(3), 12000);
  for (long long j = 1; j <= 4; ++j) EXPECT_DOUBLE_EQ(f.nodeY(j), 6000 - 4000.0 * static_cast<double>(j));
  f = grid("2", "3", 1);
  EXPECT_EQ(f.nx, 4);
  EXPECT_EQ(f.ny, 3);
  // One row gives y0 = 0 and node 1 at -2500.8. Rounding down would give -2501, so the fraction
  // tells truncation and floor apart.
  put("编辑框_立柱间距竖", "2500.8");
  f = grid("0", "0");
  EXPECT_LT(f.nodeY(1), -2500.5);
  EXPECT_DOUBLE_EQ(f.nodeYWhole(1), -2500);  // toward zero, not down
}

// Nodes are counted from 1. For 4 columns node 1 is at -3000, so the first 顶接 beam is centred at
// -3000 - 200 / 2 + 5900 / 2 = -150. Sections 1, 2 and 3 shift the beam across its row, and inner
// rows get two beams for sections 2 and 3. The C型 pair is uneven on purpose of the formula: around
// -4000 it sits 31 above and 32 below. The last node along the beams starts no span, and an
// unknown section yields no calls.
TEST_F(Generator, MainBeamTables) {
  const struct {
    const char *mainSpans, *secondarySpans;
    int dir, sec, joint;
    long long i, j;
    std::vector<PlatformCall> want;
    const char* where;
  } cases[] = {
      {"3", "0", 0, 0, 0, 1, 1, {{kMain, -150, -4000, 5900, 0}}, "Nx 4 顶接 first"},
      {"3", "0", 0, 0, 0, 2, 1, {{kMain, 5900, -4000, 5800, 0}}, "Nx 4 顶接 middle"},
      {"3", "0", 0, 0, 0, 3, 1, {{kMain, 11950, -4000, 5900, 0}}, "Nx 4 顶接 last"},
      {"3", "0", 0, 0, 0, 4, 1, {}, "Nx 4 last line"},
      {"3", "0", 0, 0, 1, 2, 1, {{kMain, 3000 + 40 + 2950, -4000, 5800, 0}}, "侧接 middle: centre with EL"},
      {"1", "0", 0, 0, 1, 1, 1, {{kMain, 3000 + 40 + 2950, -4000, 5900, 0}}, "Nx 2 a first span"},
      {"0", "3", 0, 0, 0, 1, 2, {}, "Nx 1"},
      {"1", "2", 0, 3, 0, 1, 1, {{kMain, 5850, -30, 5900, 1}}, "C型 row 1 turned"},
      {"1", "2", 0, 3, 0, 1, 2, {{kMain, 5850, -3969, 5900, 0}, {kMain, 5850, -4032, 5900, 1}}, "C型 inner pair"},
      {"1", "2", 0, 3, 0, 1, 3, {{kMain, 5850, -7970, 5900, 0}}, "C型 row 3"},
      {"1", "0", 0, 1, 0, 1, 1, {{kMain, 5850, -4000, 5900, 0}}, "抱焊梁 Ny 1: shifts cancel"},
      {"1", "2", 0, 2, 0, 1, 1, {{kMain, 5850, 20, 5900, 0}}, "矩形 row 1 flush outside"},
      {"1", "2", 0, 2, 0, 1, 2, {{kMain, 5850, -3980, 5900, 0}, {kMain, 5850, -4020, 5900, 0}}, "矩形 pair"},
      {"1", "2", 0, 4, 0, 1, 2, {}, "unknown section"},
      {"1", "2", 1, 3, 0, 1, 1, {{kUnlinked, 30, -4850, 5900, 1}}, "竖向 C型 line 1 unlinked"},
      {"1", "2", 1, 3, 0, 2, 1, {{kUnlinked, 6031, -4850, 5900, 1}, {kMain, 5968, -4850, 5900, 0}}, "竖向 pair"},
      {"1", "2", 1, 3, 0, 3, 1, {{kMain, 11970, -4850, 5900, 0}}, "竖向 C型 line 3"},
      {"1", "2", 1, 3, 0, 2, 2, {}, "竖向 last row"},
      {"1", "2", 1, 0, 1, 2, 1, {{kMain, 6000, -2000 - 40 - 2950, 5900, 0}}, "竖向 侧接"},
  };
  for (const auto& c : cases) {
    // Box values outlast a case, so the joint is set again each time. The where text names the
    // failing row.
    value("选择列表框_立柱连接", c.joint);
    const PlatformFrame f = grid(c.mainSpans, c.secondarySpans, c.dir, c.sec);
    expectCalls(Platform_MainBeamCalls(f, c.i, c.j), c.want, c.where);
  }
}

// Inner beams come first and edge beams last. In the first bay with n = 4 they step by 5800 / 4 =
// 1450 from -150, giving 1300, 2750, 4200 and 5650; in the last span they step by 5900 / 4 = 1475
// from 5950 and stop at k = 3. The 抱焊梁 pair of cases differs only in the span text: "1" and "1.0"
// make the same grid, yet the inner beam lies at y -3960 for one and -4000 for the other.
TEST_F(Generator, SecondaryBeamTables) {
  const struct {
    const char *mainSpans, *secondarySpans, *count;
    int dir, sec, flush;
    long long i, j;
    std::vector<PlatformCall> want;
    const char* where;
  } cases[] = {
      {"2", "1", "4", 0, 0, 1, 1, 1,
       {{kSecondary, 1300, -3980, 3900, 90}, {kSecondary, 2750, -3980, 3900, 90},
        {kSecondary, 4200, -3980, 3900, 90}, {kSecondary, 5650, -3980, 3900, 90},
        {kSecondary, -75, -3980, 3900, 270}},
       "Nx 3 n 4: first bay and the left edge"},
      {"2", "1", "4", 0, 0, 1, 2, 1,
       {{kSecondary, 7425, -3980, 3900, 90}, {kSecondary, 8900, -3980, 3900, 90},
        {kSecondary, 10375, -3980, 3900, 90}},
       "Nx 3 n 4: the last span skips k = n"},
      {"2", "1", "4", 0, 0, 1, 3, 1, {{kSecondary, 12075, -3980, 3900, 90}}, "the right edge"},
      {"2", "1", "4", 0, 0, 1, 3, 2, {}, "the last row: no bay"},
      {"2", "1", "0", 0, 0, 1, 1, 1, {{kSecondary, -75, -3980, 3900, 270}}, "n 0: edges only"},
      {"2", "1", "4", 0, 0, 0, 2, 1,
       {{kSecondary, 7425, -3950, 3900, 90}, {kSecondary, 8900, -3950, 3900, 90},
        {kSecondary, 10375, -3950, 3900, 90}},
       "stacked Ny 2: last-class centre"},
      {"1", "1", "2", 0, 1, 1, 1, 1, {{kSecondary, 5750, -3960, 3900, 90}, {kSecondary, 2925, -3950, 3800, 270}},
       "抱焊梁 with the text 1 keeps the first centre"},
      {"1", "1.0", "2", 0, 1, 1, 1, 1,
       {{kSecondary, 5750, -4000, 3900, 90}, {kSecondary, 2925, -3950, 3800, 270}},
       "抱焊梁 with 1.0 takes the last"},
      {"0", "2", "4", 0, 0, 1, 1, 1, {{kSecondary, 5925, -1930, 3900, 270}, {kSecondary, 6075, -1980, 3900, 90}},
       "Nx 1: left and right edge on one line"},
      {"2", "1", "2", 1, 0, 1, 1, 1,
       {{kSecondary, 4980, -2750, 3900, 180}, {kSecondary, 4980, -5650, 3900, 180},
        {kSecondary, 4980, 75, 3900, 180}},
       "竖向 first bay and the top edge"},
      {"2", "1", "2", 1, 0, 1, 1, 2, {{kSecondary, 4980, -6900, 3900, 180}}, "竖向 last bay skips k = n"},
      {"2", "1", "2", 1, 0, 1, 1, 3, {{kSecondary, 4980, -8075, 3900, 360}}, "竖向 bottom edge"},
      {"2", "1", "2", 1, 0, 1, 2, 1, {}, "竖向 last line"},
      {"2", "1", "2", 0, 5, 1, 1, 1, {}, "unknown section"},
  };
  for (const auto& c : cases) {
    // Count and seating are written before the frame is read, as the case before has left its own
    // values in the boxes.
    put("编辑框_次梁数量", c.count);
    value("单选框_次梁平接", c.flush);
    const PlatformFrame f = grid(c.mainSpans, c.secondarySpans, c.dir, c.sec);
    expectCalls(Platform_SecondaryBeamCalls(f, c.i, c.j), c.want, c.where);
  }
}

// On a rack platform the columns around the edge grow to carry the guardrail: 3000 + 1100 + 40 =
// 4140, while the inner ones keep 3000. A 3 × 3 grid has 8 edge nodes and 1 inner node.
TEST_F(Generator, ColumnGridLengthsAndTopPlates) {
  switches(true);
  PlatformFrame f = grid("2", "2");
  // The rack flag and guardrail height are put straight into the frame, so this test needs no
  // stored guardrail record.
  f.rack = true;
  f.guardHeight = 1100;
  int edge = 0, inner = 0, plates = 0;
  for (long long i = 1; i <= 3; ++i)
    for (long long j = 1; j <= 3; ++j)
      for (const PlatformCall& c : Platform_ColumnCalls(f, i, j)) {
        // The lengths are matched exactly, so a column of any third length would be in neither
        // count and the totals of 8 and 1 would fail.
        if (c.writer == W::Column && c.length == 4140) ++edge;
        if (c.writer == W::Column && c.length == 3000) ++inner;
        plates += c.writer == W::TopPlate;
      }
  EXPECT_EQ(edge, 8);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(plates, 0);  // a rack platform has no top plate
  f.rack = false;
  for (long long i = 1; i <= 3; ++i)
    for (long long j = 1; j <= 3; ++j) {
      const auto calls = Platform_ColumnCalls(f, i, j);
      ASSERT_EQ(calls.size(), 5u);
      // The calls of a node have a fixed order, with the column at index 0 and the top plate at
      // index 3.
      EXPECT_EQ(calls[0].length, 3000);
      EXPECT_EQ(calls[3].writer, W::TopPlate);
    }
  // A spacing of 0 puts every column on x = 0. The calls still come out with usable coordinates
  // here; it is the check before a run that refuses such a grid.
  put("编辑框_立柱间距横", "0");
  f = grid("2", "0");
  EXPECT_EQ(Platform_ColumnCalls(f, 1, 1)[0].x, 0);
  EXPECT_EQ(Platform_ColumnCalls(f, 3, 1)[0].x, 0);
  // The frame was read while the switches were on, and the calls still come back empty, so the
  // switches are read when the calls are made and not kept in the frame.
  switches(false);
  EXPECT_TRUE(Platform_ColumnCalls(f, 1, 1).empty());
}

// Expects 30 rows: 3 templates, 4 nodes of 5 column members and 7 beams. Nodes are walked down a
// column line before moving to the next one. The run happens inside an outer transaction, so a
// single rollback must remove all of it.
TEST_F(Generator, RunWritesNodeByNodeInOneUndoStep) {
  switches(true);
  value("单选框_C梁平台", 1);
  grid("1", "1");  // 2 × 2
  ASSERT_EQ(Platform_CheckGeneration(), "");
  ASSERT_TRUE(ObjectTable_BeginTransaction());
  Platform_GenerateBoardModel(0, 0);
  const std::vector<std::string> got = kinds();
  // The link checks below read three template rows, so a shorter table has to end the test here.
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(CurrentObjectNumber, 1);
  EXPECT_EQ(CurrentBeamObjectNumber, 1001);
  // The templates; node (1,1): the column members, its main beam, three inner beams (the
  // last span skips k = n) and the left edge; (1,2): the members and the main beam of the
  // last row; (2,1): the members and the right edge; (2,2): the members.
  const std::vector<std::string> members = {"平台立柱", "底板", "底筋", "顶板", "顶筋"};
  std::vector<std::string> want = {"封口", "主梁筋", "次梁连接"};
  // Appends one node's expected rows, the column members always ahead of the beams.
  auto node = [&](std::initializer_list<const char*> beams) {
    want.insert(want.end(), members.begin(), members.end());
    want.insert(want.end(), beams.begin(), beams.end());
  };
  node({"主梁", "次梁", "次梁", "次梁", "次梁"});
  node({"主梁"});
  node({"次梁"});
  node({});
  EXPECT_EQ(got, want);
  // The beams link to the three template rows and carry the run's numbers.
  ObjectTable_Open();
  // The template rows are identified by position: closure, rib, connection. Their IDs must be read
  // in this order before the loop moves on to the beams.
  const std::int64_t closure = ObjectTable_CurrentId();
  ObjectTable_Next();
  const std::int64_t rib = ObjectTable_CurrentId();
  ObjectTable_Next();
  const std::int64_t connection = ObjectTable_CurrentId();
  for (; !ObjectTable_AtEnd(); ObjectTable_Next()) {
    const std::string kind = ObjectTable_GetText("物体名称");
    if (kind == "主梁") {
      EXPECT_EQ(ObjectTable_GetInt("物体编号"), 1001);
      EXPECT_EQ(ObjectTable_GetInt("封口编号"), closure);
    }
    if (kind == "次梁") {
      EXPECT_EQ(ObjectTable_GetInt("物体编号"), 1);
      EXPECT_EQ(ObjectTable_GetInt("筋编号"), rib);
      EXPECT_EQ(ObjectTable_GetInt("连接编号"), connection);
    }
  }
  ASSERT_TRUE(ObjectTable_RollbackTransaction());
  EXPECT_EQ(rows(), 0u);
}

// The three template rows do not depend on the part switches, so a run with all seven off still
// writes them.
TEST_F(Generator, TemplateRowsWithEverySwitchOff) {
  switches(false);
  grid("1", "1");
  Platform_GenerateBoardModel(0, 0);
  EXPECT_EQ(rows(), 3u);
}

// One row is already in the table, so a refused run must leave exactly one. Each message is
// checked twice, from the check alone and as the only message the run shows.
TEST_F(Generator, ARefusedRunWritesNothing) {
  switches(true);
  add("立柱", 5);
  const struct {
    const char *mainSpans, *secondarySpans, *box, *text;
    std::string message;
  } cases[] = {
      {"1", "1", "编辑框_主梁长", "12,5", Platform_BoxCaption("编辑框_主梁长") + "请输入一个有效的数字！"},
      {"1", "1", "编辑框_立柱长", "abc", Platform_BoxCaption("编辑框_立柱长") + "请输入一个有效的数字！"},
      {"200", "49", "编辑框_次梁数量", "4", kPlatformTooManyNodesMessage},  // 201 × 50 nodes
      {"1", "1", "编辑框_次梁数量", "101", kPlatformTooManyBeamsMessage},
  };
  for (const auto& c : cases) {
    grid(c.mainSpans, c.secondarySpans);
    // Both lengths are restored before the case's own entry is written; otherwise the bad length
    // of an earlier case would be refused first and hide the message under test.
    put("编辑框_主梁长", "5800");
    put("编辑框_立柱长", "3000");
    put(c.box, c.text);
    EXPECT_EQ(Platform_CheckGeneration(), c.message) << c.box;
    ui.ui.events.clear();
    Platform_GenerateBoardModel(0, 0);
    EXPECT_EQ(rows(), 1u) << c.box;
    EXPECT_EQ(ui.ui.messages(), std::vector<std::string>{c.message}) << c.box;
  }
  put("编辑框_次梁数量", "4");
  grid("99", "99");  // exactly 10,000 nodes
  EXPECT_EQ(Platform_CheckGeneration(), "");
  // Negative counts and an empty length are no platform.
  grid("-300", "-300");
  EXPECT_EQ(Platform_CheckGeneration(), Platform_BoxCaption("编辑框_主梁跨数") + kPlatformNotCountMessage);
  grid("99", "99");
  // An empty box is refused as not positive, not as a bad number.
  put("编辑框_主梁长", "");
  EXPECT_EQ(Platform_CheckGeneration(), Platform_BoxCaption("编辑框_主梁长") + kPlatformNotPositiveMessage);
}

TEST_F(Generator, RackPlatformNeedsTheGuardrailHeight) {
  switches(true);
  value("单选框_货架平台", 1);
  grid("2", "2");
  EXPECT_EQ(Platform_CheckGeneration(), "护栏没有数据，请重新输入并保存。");
  // The height is the last of 24 fields, so the record is just long enough to be read for it.
  std::vector<std::string> record(24, "0");
  record[23] = "1100";
  std::string cell;
  for (const std::string& r : record) cell += (cell.empty() ? "" : "/") + r;
  Settings_Write(1, 52, cell);
  EXPECT_EQ(Platform_CheckGeneration(), "");
  Platform_GenerateBoardModel(0, 0);
  ObjectTable_Open();
  int edge = 0;
  for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next())
    if (ObjectTable_GetText("物体名称") == "平台立柱") edge += ObjectTable_GetFloat("物体高度") == 4140;  // the column stands 4140 tall
  EXPECT_EQ(edge, 8);
}

// The numbers 1 to 1000 are all taken, so a run finds none free. The current number is set to 7
// beforehand to show that a refused run leaves it alone.
TEST_F(Generator, UsedUpNumbersRefuseTheRun) {
  ASSERT_TRUE(ObjectTable_BeginTransaction());
  for (int n = 1; n <= 1000; ++n) add("次梁", n);
  ASSERT_TRUE(ObjectTable_CommitTransaction());
  CurrentObjectNumber = 7;
  grid("1", "1");
  EXPECT_EQ(Platform_CheckGeneration(), kPlatformNumbersUsedUpMessage);
  Platform_GenerateBoardModel(0, 0);
  EXPECT_EQ(rows(), 1000u);
  EXPECT_EQ(CurrentObjectNumber, 7);
}

}  // namespace

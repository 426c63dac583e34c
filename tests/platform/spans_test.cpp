// Spans, member lengths and elevations without a window: inputs in, boxes out.
#include <functional>

#include "common/text.h"
#include "platform/generator.h"
#include "platform_fixture.h"

namespace {

// One calculation: choices and texts go in, run is called, and only the boxes in expected are
// compared. A box that is not listed may change unnoticed.
struct SpanCase {
  const char* name;
  PlatformValues values;
  PlatformTexts texts;
  // May do nothing, as in the last case: writing a text already runs that box's reaction, and the
  // reaction is then what is tested.
  std::function<void()> run;
  PlatformTexts expected;
  const char* deck = "";  // settings cell (8, 60), the decking height D
};

// Chooses as a user does, so the handler runs and recalculates the spans. The values of a case are
// set from code and run no handler.
void userChooseCrosswise() { Platform_UserChoose("组合框_主梁方向", 1); }
// Types the length by hand. The edge beam then gets half the top plate more, 5000 + 100 = 5100,
// even with a single span, where the column spacing calculation adds the whole plate.
void userEditMainBeam() { Platform_UserEdit("编辑框_主梁长", "5000"); }

// Stacked beams take every height off the total: 3000 - 40 deck - 160 - 300 - 12 - 20 = 2468 for
// the column. With flat-joined beams the 160 stays in, which gives 2628. After the full
// calculation the levels add up from the ground: 20 + 2468 = 2488 for the top plate, 2500 for the
// main beam, 2800 for the secondary beam.
const PlatformTexts kHeavyHeights = {{"编辑框_平台总高", "3000"}, {"编辑框_底板长", "20"}, {"编辑框_顶板长", "12"},
                                     {"编辑框_主梁截面高", "300"}, {"编辑框_次梁截面高", "160"}};

// Spans are rounded up and then made equal: 12000 over 5000 is 2.4, so 3 spans of 4000, and 4000
// over 1500 gives 3 bays of 1333 with the fraction dropped. Column spacing first takes off the
// base plate: (12000 - 200) / 3 = 3933. In 竖向 the plate is turned, so its width 200 comes off the
// platform width, (10000 - 200) / 2 = 4900, and its height 100 off the length, (12000 - 100) / 4 =
// 2975.
const std::vector<SpanCase>& spanCases() {
  static const std::vector<SpanCase> cases = {
      {"12000 over 5000",
       {{"组合框_主梁方向", 0}},
       {{"编辑框_平台总长", "12000"}, {"编辑框_主梁跨长", "5000"}},
       Platform_CalculateSpans,
       {{"编辑框_主梁长度", "4000"}, {"编辑框_主梁跨数", "3"}}},
      {"a span that fits keeps its text",
       {{"组合框_主梁方向", 0}},
       {{"编辑框_平台总长", "12000"}, {"编辑框_主梁跨长", "4000.0"}},
       Platform_CalculateSpans,
       {{"编辑框_主梁长度", "4000.0"}, {"编辑框_主梁跨数", "3"}}},
      {"bays of 1500 along 4000",
       {{"组合框_主梁方向", 0}},
       {{"编辑框_平台总长", "12000"}, {"编辑框_主梁跨长", "4000"}, {"编辑框_次梁间距", "1500"}},
       Platform_CalculateSpans,
       {{"编辑框_跨梁间距", "1333"}, {"编辑框_次梁数量", "3"}}},
      {"bays of 1000 fit",
       {{"组合框_主梁方向", 0}},
       {{"编辑框_平台总长", "12000"}, {"编辑框_主梁跨长", "4000"}, {"编辑框_次梁间距", "1000"}},
       Platform_CalculateSpans,
       {{"编辑框_跨梁间距", "1000"}, {"编辑框_次梁数量", "4"}}},
      {"10000 by 3000 and by 3300",
       {{"组合框_主梁方向", 0}},
       {{"编辑框_平台总长", "10000"}, {"编辑框_平台总宽", "10000"}, {"编辑框_主梁跨长", "3000"},
        {"编辑框_次梁跨宽", "3300"}},
       Platform_CalculateSpans,
       {{"编辑框_主梁长度", "2500"}, {"编辑框_主梁跨数", "4"}, {"编辑框_次梁长度", "2500"}, {"编辑框_次梁跨数", "4"}}},
      {"9999 by 3333 fits",
       {{"组合框_主梁方向", 0}},
       {{"编辑框_平台总长", "9999"}, {"编辑框_主梁跨长", "3333"}},
       Platform_CalculateSpans,
       {{"编辑框_主梁长度", "3333"}, {"编辑框_主梁跨数", "3"}}},
      {"竖向 takes the main beams across the width",
       {{"组合框_主梁方向", 0}},
       {{"编辑框_平台总长", "12000"}, {"编辑框_平台总宽", "10000"}, {"编辑框_主梁跨长", "5000"},
        {"编辑框_次梁跨宽", "3000"}, {"编辑框_底板截面宽", "200"}, {"编辑框_底板截面高", "100"}},
       userChooseCrosswise,
       {{"编辑框_立柱角度Z", "90"}, {"编辑框_主梁长度", "5000"}, {"编辑框_主梁跨数", "2"}, {"编辑框_次梁长度", "3000"},
        {"编辑框_次梁跨数", "4"}, {"编辑框_立柱间距竖", "4900"}, {"编辑框_立柱间距横", "2975"}}},
      {"column spacing 3933",
       {{"组合框_主梁方向", 0}},
       {{"编辑框_平台总长", "12000"}, {"编辑框_板墙间隙横", "0"}, {"编辑框_底板截面宽", "200"}, {"编辑框_主梁跨数", "3"}},
       Platform_AdjustColumnSpacing,
       {{"编辑框_立柱间距横", "3933"}}},
      {"one main-beam span, 顶接: the whole top plate",
       {{"组合框_主梁方向", 0}, {"选择列表框_立柱连接", 0}},
       {{"编辑框_平台总长", "6000"}, {"编辑框_底板截面宽", "200"}, {"编辑框_主梁跨数", "1"}, {"编辑框_梁梁间隙", "10"},
        {"编辑框_顶板截面宽", "200"}},
       Platform_AdjustColumnSpacing,
       {{"编辑框_立柱间距横", "5800"}, {"编辑框_主梁长", "5790"}, {"编辑框_边梁长度", "5990"}, {"编辑框_主梁展开长", "5790"}}},
      {"several spans, 顶接: half the top plate",
       {{"组合框_主梁方向", 0}, {"选择列表框_立柱连接", 0}},
       {{"编辑框_平台总长", "11800"}, {"编辑框_主梁跨数", "2"}, {"编辑框_梁梁间隙", "10"}, {"编辑框_顶板截面宽", "200"}},
       Platform_AdjustColumnSpacing,
       {{"编辑框_主梁长", "5890"}, {"编辑框_边梁长度", "5990"}, {"编辑框_主梁展开长", "5890"}}},
      {"1.0 typed by hand counts as several spans",
       {{"组合框_主梁方向", 0}, {"选择列表框_立柱连接", 0}},
       {{"编辑框_平台总长", "5800"}, {"编辑框_主梁跨数", "1.0"}, {"编辑框_梁梁间隙", "10"}, {"编辑框_顶板截面宽", "200"}},
       Platform_AdjustColumnSpacing,
       {{"编辑框_主梁长", "5790"}, {"编辑框_边梁长度", "5890"}}},
      {"侧接: the edge beam is the main beam",
       {{"组合框_主梁方向", 0}, {"选择列表框_立柱连接", 1}},
       {{"编辑框_平台总长", "5800"}, {"编辑框_主梁跨数", "1"}, {"编辑框_梁梁间隙", "10"}, {"编辑框_顶板截面宽", "200"},
        {"编辑框_立柱截面宽", "100"}},
       Platform_AdjustColumnSpacing,
       {{"编辑框_主梁长", "5690"}, {"编辑框_边梁长度", "5690"}, {"编辑框_主梁展开长", "5690"}}},
      {"a hand edit of 主梁长 adds half the top plate, also for one span",
       {{"组合框_主梁方向", 0}},
       {{"编辑框_主梁跨数", "1"}, {"编辑框_顶板截面宽", "200"}},
       userEditMainBeam,
       {{"编辑框_边梁长度", "5100"}, {"编辑框_主梁展开长", "5000"}}},
      {"H型钢 叠接 several spans, 横向",
       {{"组合框_主梁方向", 0}, {"组合框_主梁截面", 0}, {"单选框_次梁叠接", 1}},
       {{"编辑框_立柱间距竖", "3000"}, {"编辑框_主梁截面宽", "150"}, {"编辑框_主次梁间隙", "10"}, {"编辑框_次梁跨数", "2"}},
       Platform_UpdateEdgeBeamLengths,
       {{"编辑框_次梁长", "2990"}, {"编辑框_边次梁长度", "3065"}, {"编辑框_次梁展开长", "2990"}}},
      {"H型钢 叠接 several spans, 竖向",
       {{"组合框_主梁方向", 1}, {"组合框_主梁截面", 0}, {"单选框_次梁叠接", 1}},
       {{"编辑框_立柱间距横", "3000"}, {"编辑框_主梁截面宽", "150"}, {"编辑框_主次梁间隙", "10"}, {"编辑框_次梁跨数", "2"}},
       Platform_UpdateEdgeBeamLengths,
       {{"编辑框_次梁长", "2990"}, {"编辑框_边次梁长度", "3070"}}},
      {"H型钢 叠接 one span: the beam copies the edge",
       {{"组合框_主梁方向", 0}, {"组合框_主梁截面", 0}, {"单选框_次梁叠接", 1}},
       {{"编辑框_立柱间距竖", "3000"}, {"编辑框_主梁截面宽", "150"}, {"编辑框_主次梁间隙", "10"}, {"编辑框_次梁跨数", "1"}},
       Platform_UpdateEdgeBeamLengths,
       {{"编辑框_边次梁长度", "3140"}, {"编辑框_次梁长", "3140"}, {"编辑框_次梁展开长", "3140"}}},
      {"H型钢 平接",
       {{"组合框_主梁方向", 0}, {"组合框_主梁截面", 0}, {"单选框_次梁平接", 1}},
       {{"编辑框_立柱间距竖", "3000"}, {"编辑框_主梁截面宽", "150"}, {"编辑框_主次梁间隙", "10"}},
       Platform_UpdateEdgeBeamLengths,
       {{"编辑框_次梁长", "2840"}, {"编辑框_边次梁长度", "2840"}}},
      {"抱焊梁 one span",
       {{"组合框_主梁方向", 0}, {"组合框_主梁截面", 1}},
       {{"编辑框_立柱间距竖", "3000"}, {"编辑框_主梁截面宽", "50"}, {"编辑框_主次梁间隙", "10"},
        {"编辑框_立柱截面高", "100"}, {"编辑框_次梁跨数", "1"}},
       Platform_UpdateEdgeBeamLengths,
       {{"编辑框_次梁长", "2890"}, {"编辑框_边次梁长度", "2990"}}},
      {"C型",
       {{"组合框_主梁方向", 0}, {"组合框_主梁截面", 3}},
       {{"编辑框_立柱间距竖", "3000"}, {"编辑框_主梁截面宽", "50"}, {"编辑框_主次梁间隙", "10"}},
       Platform_UpdateEdgeBeamLengths,
       {{"编辑框_次梁长", "2890"}, {"编辑框_边次梁长度", "2890"}}},
      {"rack platform, 侧接, 平接: 2940",
       {{"单选框_货架平台", 1}, {"选择列表框_立柱连接", 1}, {"单选框_次梁平接", 1}},
       {{"编辑框_平台总高", "3000"}, {"编辑框_底板长", "20"}},
       Platform_UpdateElevations,
       {{"编辑框_立柱长", "2940"}, {"编辑框_立柱展开长", "2940"}, {"编辑框_主梁标高", "2960"}, {"编辑框_次梁标高", "2960"},
        {"编辑框_立柱标高", "20"}},
       "40"},
      {"heavy platform, 顶接, 叠接: 2468",
       {{"单选框_重型平台", 1}, {"选择列表框_立柱连接", 0}, {"单选框_次梁叠接", 1}},
       kHeavyHeights,
       Platform_UpdateElevations,
       {{"编辑框_立柱长", "2468"}, {"编辑框_次梁标高", "2960"}, {"编辑框_主梁标高", "2800"}},
       "40"},
      {"heavy platform after 全部计算",
       {{"单选框_重型平台", 1}, {"选择列表框_立柱连接", 0}, {"单选框_次梁叠接", 1}},
       kHeavyHeights,
       Platform_CalculateAll,
       {{"编辑框_立柱长", "2468"}, {"编辑框_立柱标高", "20"}, {"编辑框_顶板标高", "2488"}, {"编辑框_顶筋标高", "2488"},
        {"编辑框_次梁标高", "2800"}, {"编辑框_主梁标高", "2500"}, {"编辑框_立柱角度Z", "0"}},
       "40"},
      {"no platform type: no beam elevation from the elevations",
       {{"选择列表框_立柱连接", 0}, {"单选框_次梁平接", 1}},
       kHeavyHeights,
       Platform_UpdateElevations,
       {{"编辑框_立柱长", "2628"}, {"编辑框_主梁标高", ""}, {"编辑框_次梁标高", ""}},
       "40"},
      {"no platform type: 全部计算 leaves the plate elevations",
       {{"选择列表框_立柱连接", 0}, {"单选框_次梁平接", 1}},
       kHeavyHeights,
       Platform_CalculateAll,
       {{"编辑框_立柱长", "2628"}, {"编辑框_顶板标高", "2648"}, {"编辑框_主梁标高", "2660"}, {"编辑框_次梁标高", "2800"}},
       "40"},
      {"平台柱高 is copied as typed",
       {},
       {{"编辑框_平台柱高", "2,5x"}},
       [] {},
       {{"编辑框_顶板标高", "2,5x"}, {"编辑框_主梁标高", "2,5x"}, {"编辑框_立柱长", "2,5x"}, {"编辑框_立柱展开长", "2,5x"}}},
  };
  // The span count is compared as text: "1.0" divides like 1 but takes the branch for several
  // spans, so the edge beam gets 5790 + 100 = 5890 and not 5990. The stacked H beams show a
  // similar split by direction: 2990 + 75 = 3065 in 横向, but 3000 + 75 - 5 = 3070 in 竖向, where only
  // half the gap comes off.
  return cases;
}

}  // namespace

TEST_F(PlatformTest, SpansLengthsAndElevationsFollowTheirInputs) {
  for (const SpanCase& c : spanCases()) {
    Platform_ResetDesign();
    // Written for each case, also when it is "", so that a deck height of 40 from one case does
    // not lower the next.
    Settings_Write(8, 60, c.deck);
    set(c.values, c.texts);
    c.run();
    expectTexts(c.expected, c.name);
  }
}

// A divisor of 0 or empty leaves the outputs that rest on it as they were.
TEST_F(PlatformTest, ZeroDivisorsLeaveTheirOutputs) {
  // Names the box that is emptied, the calculation to run, and the marker texts that must still
  // stand afterwards.
  struct ZeroCase {
    const char* divisor;
    std::function<void()> run;
    PlatformTexts kept;
  };
  // The kept texts are numbers the calculation would not give for this design, for example 777
  // where a 4000 span fits. A marker that is overwritten therefore shows up.
  const std::vector<ZeroCase> cases = {
      {"编辑框_主梁跨长", Platform_CalculateSpans, {{"编辑框_主梁长度", "777"}, {"编辑框_主梁跨数", "7"}}},
      {"编辑框_次梁跨宽", Platform_CalculateSpans, {{"编辑框_次梁长度", "666"}, {"编辑框_次梁跨数", "6"}}},
      {"编辑框_次梁间距", Platform_CalculateSpans, {{"编辑框_跨梁间距", "555"}, {"编辑框_次梁数量", "5"}}},
      {"编辑框_主梁跨数", Platform_AdjustColumnSpacing, {{"编辑框_立柱间距横", "4444"}}},
      {"编辑框_次梁跨数", Platform_AdjustColumnSpacing, {{"编辑框_立柱间距竖", "3333"}}},
  };
  for (const ZeroCase& c : cases) {
    // An empty box must behave like a typed 0, so each divisor is tried both ways.
    for (const char* empty : {"", "0"}) {
      Platform_ResetDesign();
      set({{"组合框_主梁方向", 0}},
          {{"编辑框_平台总长", "12000"}, {"编辑框_平台总宽", "9000"}, {"编辑框_主梁跨长", "4000"},
           {"编辑框_次梁跨宽", "3000"}, {"编辑框_次梁间距", "1000"}, {"编辑框_主梁跨数", "3"}, {"编辑框_次梁跨数", "3"}});
      // The markers go in after the design, because writing a design box can run reactions that
      // fill other boxes. The divisor is cleared last, just before the run.
      for (const auto& [control, text] : c.kept) Platform_SetText(control, text);
      Platform_SetText(c.divisor, empty);
      c.run();
      expectTexts(c.kept, std::string(c.divisor) + " = \"" + empty + "\"");
      // The outputs that do not rest on it are still computed.
      if (std::string(c.divisor) == "编辑框_次梁跨宽") EXPECT_EQ(Platform_Text("编辑框_主梁跨数"), "3");
    }
  }
}

// The write of 主梁长 runs its reaction; the edge length written after it replaces it.
TEST_F(PlatformTest, AdjustColumnSpacingRewritesTheEdgeBeamAfterTheReaction) {
  set({{"组合框_主梁方向", 0}, {"选择列表框_立柱连接", 0}},
      {{"编辑框_平台总长", "6000"}, {"编辑框_主梁跨数", "1"}, {"编辑框_梁梁间隙", "10"}, {"编辑框_顶板截面宽", "200"}});
  // Keeps each box's name with the text it has at the moment of the notice, so two writes to the
  // same box can be told apart.
  std::vector<std::pair<std::string, std::string>> log;
  // The handler holds a reference to the local log, so it must not outlive the test; the fixture's
  // TearDown removes it.
  PlatformControlChanged = [&](std::string_view control) {
    log.emplace_back(std::string(control), Platform_Text(control));
  };
  Platform_AdjustColumnSpacing();
  // The spacing is 6000 and the gap 10, so 主梁长 becomes 5990. Its reaction writes the edge beam
  // with half the top plate, 6090, and the unfolded length. The calculation then writes the edge
  // beam again with the whole plate, 6190, as there is one span. With the order reversed, 6090
  // would remain.
  const std::vector<std::pair<std::string, std::string>> tail = {
      {"编辑框_主梁长", "5990"}, {"编辑框_边梁长度", "6090"}, {"编辑框_主梁展开长", "5990"}, {"编辑框_边梁长度", "6190"}};
  // Needed before the next line, which would otherwise step back past the start of a shorter log.
  ASSERT_GE(log.size(), tail.size());
  EXPECT_EQ(std::vector(log.end() - static_cast<long>(tail.size()), log.end()), tail);
  // The column spacing has to be written first, because the beam lengths are derived from it.
  EXPECT_EQ(log.front().first, "编辑框_立柱间距横");
  EXPECT_EQ(Platform_Text("编辑框_主梁展开长"), Platform_Text("编辑框_主梁长"));
}

TEST_F(PlatformTest, OverallLengthAlongTheMainBeams) {
  struct LengthCase {
    const char* type;
    int direction;
    float expected;
  };
  // The length is spans times spacing plus one end piece. The direction picks the spacing: 3933
  // for 0, 2500 for 1. The end piece is the top plate, or the column for the rack platform, with
  // its fraction dropped: 200.9 counts as 200 and 100.5 as 100. So the first case gives 11999.
  const std::vector<LengthCase> cases = {
      {"单选框_重型平台", 0, 3 * 3933 + 200},
      {"单选框_C梁平台", 1, 3 * 2500 + 200},
      {"单选框_货架平台", 0, 3 * 3933 + 100},
      {nullptr, 0, 0},
  };
  for (const LengthCase& c : cases) {
    Platform_ResetDesign();
    // A left-over value: without a platform type the result must be set to 0, not left at 99.
    PlatformOverallLength = 99;
    set({{"组合框_主梁方向", c.direction}},
        {{"编辑框_主梁跨数", "3"}, {"编辑框_立柱间距横", "3933"}, {"编辑框_立柱间距竖", "2500"},
         {"编辑框_顶板截面宽", "200.9"}, {"编辑框_立柱截面宽", "100.5"}});
    if (c.type) Platform_SetChecked(c.type, true);
    Platform_UpdateOverallLength();
    EXPECT_FLOAT_EQ(PlatformOverallLength, c.expected) << (c.type ? c.type : "no type");
  }
}

namespace {

// A heavy platform of 12000 × 6000 in spans of at most 4000 × 3000 whose 全部计算 stands.
const PlatformTexts kSoundDesign = {
    {"编辑框_平台总长", "12000"}, {"编辑框_平台总宽", "6000"},   {"编辑框_主梁跨长", "4000"},
    {"编辑框_次梁跨宽", "3000"},  {"编辑框_次梁间距", "1000"},   {"编辑框_板墙间隙横", "0"},
    {"编辑框_板墙间隙竖", "0"},   {"编辑框_底板截面宽", "200"},  {"编辑框_底板截面高", "200"},
    {"编辑框_立柱截面宽", "150"}, {"编辑框_立柱截面高", "150"},  {"编辑框_主梁截面宽", "100"},
    {"编辑框_主梁截面高", "300"}, {"编辑框_次梁截面宽", "80"},   {"编辑框_次梁截面高", "160"},
    {"编辑框_梁梁间隙", "10"},    {"编辑框_主次梁间隙", "10"},   {"编辑框_平台总高", "3000"},
    {"编辑框_底板长", "20"},      {"编辑框_顶板长", "12"},       {"编辑框_顶板截面宽", "200"},
};
// Platform type, joints and direction are fixed here, so that each refusal below comes from the
// one box that is changed.
const PlatformValues kSoundChoices = {
    {"单选框_重型平台", 1}, {"选择列表框_立柱连接", 0}, {"单选框_次梁平接", 1}, {"组合框_主梁方向", 0}, {"组合框_主梁截面", 0}};

}  // namespace

// 全部计算 checks the boxes it reads, then what its results make of the platform; a
// refusal names the box and puts every box and result back as it was.
TEST_F(PlatformTest, CalculateAllRefusesWhatNoPlatformIsMadeOfAndChangesNothing) {
  // Puts the box's own caption in front of the complaint, so a check on the message also shows
  // that the right box is blamed.
  const auto bad = [](const char* box, const char* complaint) { return Platform_BoxCaption(box) + complaint; };
  // The later rows pass the input checks and fail on results. A length of 200 less the 200 base
  // plate leaves no spacing; 300 leaves 100, less than the 150 column. A gap of 5000 exceeds the
  // 3933 bay, and a height of 100 is less than the 300 beam and the two plates. In these rows the
  // box blamed is the result, not the one that was typed.
  const struct {
    const char *box, *text;
    std::string message;
  } cases[] = {
      {"编辑框_平台总长", "abc", bad("编辑框_平台总长", kTextBadNumberMessage)},
      {"编辑框_主梁截面宽", "1,5", bad("编辑框_主梁截面宽", kTextBadNumberMessage)},
      {"编辑框_平台总长", "-5", bad("编辑框_平台总长", kPlatformNotPositiveMessage)},
      {"编辑框_平台总宽", "", bad("编辑框_平台总宽", kPlatformNotPositiveMessage)},
      {"编辑框_主梁跨长", "-4000", bad("编辑框_主梁跨长", kPlatformNegativeMessage)},
      {"编辑框_板墙间隙横", "-1", bad("编辑框_板墙间隙横", kPlatformNegativeMessage)},
      // The results: a length that leaves nothing for the columns, a beam gap longer than
      // the bay, a platform lower than its plates.
      {"编辑框_平台总长", "200", bad("编辑框_立柱间距横", kPlatformNotPositiveMessage)},
      {"编辑框_平台总长", "300", bad("编辑框_立柱间距横", "必须大于") + Platform_BoxCaption("编辑框_立柱截面宽") + "！"},
      {"编辑框_梁梁间隙", "5000", bad("编辑框_主梁长", kPlatformNotPositiveMessage)},
      {"编辑框_平台总高", "100", bad("编辑框_立柱长", kPlatformNotPositiveMessage)},
  };
  for (const auto& c : cases) {
    Platform_ResetDesign();
    set(kSoundChoices, kSoundDesign);
    Platform_SetText(c.box, c.text);
    // Taken after the bad text is set: the refusal must restore the state before the call, and
    // that includes the wrong entry, which the user still has to see.
    const PlatformDesign before = PlatformDesignInputs;
    // A marker for the one result that is kept outside the boxes, so its restoring is checked as
    // well.
    PlatformOverallLength = 7;
    std::vector<std::string> told;
    PlatformControlChanged = [&](std::string_view control) { told.emplace_back(control); };
    EXPECT_EQ(Platform_CalculateAllChecked(), c.message) << c.box << " " << c.text;
    // Removed before told goes out of scope; otherwise the reset in the next pass could call a
    // handler whose list is gone.
    PlatformControlChanged = nullptr;
    for (std::size_t i = 0; i < before.states.size(); ++i)
      EXPECT_EQ(PlatformDesignInputs.states[i].text, before.states[i].text) << c.text << ": " << Platform_Catalogue()[i].name;
    EXPECT_EQ(PlatformOverallLength, 7) << c.box;
    // The window hears of every box put back: the last it was told of reads as before.
    for (const std::string& control : told)
      EXPECT_EQ(Platform_Text(control), before.states[Platform_FindControl(control) - Platform_Catalogue().data()].text);
  }
  Platform_ResetDesign();
  set(kSoundChoices, kSoundDesign);
  // An empty string means accepted. Without this the refusals above would prove little, since a
  // check that rejects everything would pass them.
  EXPECT_EQ(Platform_CalculateAllChecked(), "");
  // 12000 / 4000 gives 3 spans, 6000 / 3000 gives 2, and (12000 - 200) / 3 gives a spacing of
  // 3933, so the results are kept when nothing is refused.
  expectTexts({{"编辑框_主梁跨数", "3"}, {"编辑框_次梁跨数", "2"}, {"编辑框_立柱间距横", "3933"}}, "sound");
}

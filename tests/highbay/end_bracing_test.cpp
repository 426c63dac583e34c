// The end-frame bracing geometry from the tier grid and the end-frame boxes.
#include <gtest/gtest.h>

#include "highbay/highbay_fixture.h"
#include "port/ui/scripted.h"
#include "support/support.h"

namespace {

// Sets up one tier in row 1 and two mirrored end frames of equal size, so left and right must give
// the same results. The inputs live in the global AsrsModel and the results in global variables,
// which is why refusals are tested by marking those variables first.
struct HighbayEndBracing : HighbayFixture {
  ScriptedUiScope scripted;
  void SetUp() override {
    // Called by hand, since an overriding SetUp does not run the one of the base by itself.
    HighbayFixture::SetUp();
    setTier(1, "5000", "50", "20", "50");
    AsrsEndFrameInputs& f = AsrsModel.endFrame;
    f.uprightTop = 5200;
    f.leftLength = f.rightLength = 1200;
    f.leftRest = f.rightRest = 200;
    f.leftAngle = f.rightAngle = 45;
    f.leftMidPlate = f.rightMidPlate = 3;
    f.sidePlateHole = 60;
    f.topPlateHole = 40;
    f.braceExtension = 30;
  }
  // 立柱净高, 底孔底距底, 底孔高度 and 立柱节距 of a tier row.
  static void setTier(int row, const char* net, const char* base, const char* hole, const char* pitch) {
    // The grid holds text, so a test can also put in an empty cell or a number the calculation
    // refuses.
    AsrsModel.tierGrid[row][18] = net;
    AsrsModel.tierGrid[row][19] = base;
    AsrsModel.tierGrid[row][20] = hole;
    AsrsModel.tierGrid[row][21] = pitch;
  }
  // Sets every value to a mark, so that a refusal shows it kept them.
  static void markValues() {
    // 7 differs from the results the worked cases expect, so a value written before a refusal
    // shows up. A result added to the calculation belongs both here and in expectMarked.
    AsrsLeftBraceAngle = AsrsLeftBraceRun = AsrsLeftBraceRise = 7;
    AsrsRightBraceAngle = AsrsRightBraceRun = AsrsRightBraceRise = AsrsRightBraceLength = 7;
    AsrsLeftMidPlateLevel = AsrsRightMidPlateLevel = AsrsLeftBraceLength = 7;
    AsrsLeftBraceTopLevel = AsrsRightBraceTopLevel = 7;
  }
  static void expectMarked() {
    // Two loops, because some results are float and some int; the brace length is an int on the
    // left and a float on the right.
    for (float v : {AsrsLeftBraceAngle, AsrsLeftBraceRun, AsrsLeftBraceRise, AsrsRightBraceAngle, AsrsRightBraceRun,
                    AsrsRightBraceRise, AsrsRightBraceLength})
      EXPECT_FLOAT_EQ(v, 7);
    for (int v : {AsrsLeftMidPlateLevel, AsrsRightMidPlateLevel, AsrsLeftBraceLength, AsrsLeftBraceTopLevel,
                  AsrsRightBraceTopLevel})
      EXPECT_EQ(v, 7);
  }
  void refuse(const std::string& message) {
    markValues();
    scripted.ui.answerMessage(UiAnswer::Ok);
    AsrsPart_ComputeEndBracing();
    // Expects exactly one message in the log, so a caller that refuses several times has to clear
    // the events in between. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_EQ(scripted.ui.messages().back(), message);
    expectMarked();
  }
};

// h = 4940 mod 50 = 40; t = 1000, k = 20, drop 1040; run 940, rise 1000.
TEST_F(HighbayEndBracing, TheWorkedCaseToTheDigit) {
  // The hole centre is 5000 − 50 − 20/2 = 4940. The brace top is 5200 − 1040 = 4160, the middle
  // plate 5200 − 40 − 3 × 50 = 5010. The run 940 is 1200 − 200 − 60, but the 20 pitches are
  // counted from 1000, without the 60. The length is √(940² + 1000²) + 2 × 30 = 1432.44, which the
  // int on the left cuts to 1432.
  AsrsPart_ComputeEndBracing();
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_EQ(AsrsLeftBraceTopLevel, 4160);
  EXPECT_EQ(AsrsRightBraceTopLevel, 4160);
  EXPECT_EQ(AsrsLeftMidPlateLevel, 5010);
  EXPECT_EQ(AsrsRightMidPlateLevel, 5010);
  EXPECT_FLOAT_EQ(AsrsLeftBraceRun, 940);
  EXPECT_FLOAT_EQ(AsrsRightBraceRun, 940);
  EXPECT_FLOAT_EQ(AsrsLeftBraceRise, 1000);
  EXPECT_FLOAT_EQ(AsrsRightBraceRise, 1000);
  EXPECT_EQ(AsrsLeftBraceLength, 1432);
  EXPECT_NEAR(AsrsRightBraceLength, 1432.44, 0.005);
  EXPECT_FLOAT_EQ(AsrsLeftBraceAngle, 46.8f);
  EXPECT_FLOAT_EQ(AsrsRightBraceAngle, 46.8f);
}

// Rows 1 and 3 filled: row 3 is the one used (h = 4970 mod 100 = 70, k = 10).
TEST_F(HighbayEndBracing, RowThreeIsUsedOverRowOne) {
  setTier(3, "5030", "50", "20", "100");
  AsrsPart_ComputeEndBracing();
  // Three plates of the new pitch 100 make the 300; the pitch 50 of row 1 would give 150.
  EXPECT_EQ(AsrsLeftMidPlateLevel, 5200 - 70 - 300);
  EXPECT_EQ(AsrsLeftBraceTopLevel, 5200 - (1000 + 70));
}

TEST_F(HighbayEndBracing, WithoutRackDataTheValuesAreKept) {
  // Row 3 is not filled in this test, so emptying the net height of row 1 leaves no tier to
  // calculate from.
  AsrsModel.tierGrid[1][18] = "";
  refuse(kAsrsNoRackDataText);
}

// Inputs the hole grid cannot take are refused before anything changes.
TEST_F(HighbayEndBracing, InputsTheGridCannotTakeAreRefused) {
  struct Refusal {
    const char* what;
    // Lambdas without captures convert to plain function pointers; they can do so because the
    // model they change is global.
    void (*change)();
    const char* message;
  } cases[] = {
      {"pitch 0", [] { AsrsModel.tierGrid[1][21] = "0"; }, kAsrsNoHolePitchText},
      {"pitch -50", [] { AsrsModel.tierGrid[1][21] = "-50"; }, kAsrsNoHolePitchText},
      {"left angle 0", [] { AsrsModel.endFrame.leftAngle = 0; }, "左角度须大于0且小于90。"},
      {"right angle 90", [] { AsrsModel.endFrame.rightAngle = 90; }, "右角度须大于0且小于90。"},
      {"left run 0", [] { AsrsModel.endFrame.leftRest = 1140; },
       "左架长减去左结余和侧板孔距柱边须大于0。"},
      {"right run -1", [] { AsrsModel.endFrame.rightRest = 1141; },
       "右架长减去右结余和侧板孔距柱边须大于0。"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole model is copied and put back after the case, so that one bad input does not carry
    // over into the next.
    const AsrsModelParams kept = AsrsModel;
    c.change();
    scripted.ui.events.clear();
    // The check returns the text without showing it: a message raised here would make two in the
    // count that refuse takes.
    EXPECT_EQ(AsrsPart_CheckEndBracing(), c.message);
    refuse(c.message);
    AsrsModel = kept;
  }
}

// Between multiples of the pitch the levels follow the truncated values: the hole
// centre 4939.5 leaves 39 (not 40) to the top, and a run of 1049.6 under the brace is
// 20 whole pitches of 50 (not 21).
TEST_F(HighbayEndBracing, LevelsBetweenPitchMultiplesAreTruncated) {
  // Pitches under the brace are run / tan(angle) / 50, cut to whole ones: 1000 / tan 30° = 1732
  // gives 34, and 606 gives 1049.6, so 20. The hole height 21 moves the hole centre to 4939.5.
  struct Case {
    const char* what;
    const char* holeHeight;  // 底孔高度
    long long run;           // 架长 − 结余 at 30°
    int topLevel, midPlateLevel;
  } cases[] = {
      {"on the multiples", "20", 1200 - 200, 5200 - (40 + 50 * 34), 5200 - 40 - 150},
      {"hole centre half a millimetre off", "21", 1200 - 200, 5200 - (39 + 50 * 34), 5200 - 39 - 150},
      {"run just short of a multiple", "20", 606, 5200 - (40 + 50 * 20), 5200 - 40 - 150},
      {"both", "21", 606, 5200 - (39 + 50 * 20), 5200 - 39 - 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setTier(1, "5000", "50", c.holeHeight, "50");
    AsrsEndFrameInputs& f = AsrsModel.endFrame;
    f.leftAngle = f.rightAngle = 30;
    f.leftRest = f.rightRest = 200;
    // The rest is added back, so that length less rest is exactly the run of the case.
    f.leftLength = f.rightLength = 200 + c.run;
    AsrsPart_ComputeEndBracing();
    EXPECT_TRUE(scripted.ui.messages().empty());
    EXPECT_EQ(AsrsLeftBraceTopLevel, c.topLevel);
    EXPECT_EQ(AsrsRightBraceTopLevel, c.topLevel);
    EXPECT_EQ(AsrsLeftMidPlateLevel, c.midPlateLevel);
    EXPECT_EQ(AsrsRightMidPlateLevel, c.midPlateLevel);
  }
}

}  // namespace

// The strength and deflection check against hand computation, its zero divisors, the
// section presets and the weight per metre.
#include "platform_fixture.h"
#include "support/support.h"

namespace {

// Design A: P 300, G 50, gs 10, gm 20, γD 1.2, γL 1.4, s 1000, Ls = Lm 3000, n 3, vs = vm 250,
// λ 19, l0 2400.
const PlatformTexts kDesignA = {
    {"编辑框_平台荷载", "300"}, {"编辑框_平台自重", "50"},  {"编辑框_次梁自重", "10"},   {"编辑框_主梁自重", "20"},
    {"编辑框_恒载系数", "1.2"}, {"编辑框_活载系数", "1.4"}, {"编辑框_跨梁间距", "1000"}, {"编辑框_次梁长度", "3000"},
    {"编辑框_主梁长度", "3000"}, {"编辑框_次梁数量", "3"},  {"编辑框_次梁挠比", "250"},  {"编辑框_主梁挠比", "250"},
    {"编辑框_柱长细比", "19"},  {"编辑框_立柱长", "2400"},
};
// Design B: P 400, G 80, gs 12, gm 30, s 1250, Ls = Lm 5000, n 4, vs 200, vm 300, λ 100, l0 3000.
const PlatformTexts kDesignB = {
    {"编辑框_平台荷载", "400"}, {"编辑框_平台自重", "80"},  {"编辑框_次梁自重", "12"},   {"编辑框_主梁自重", "30"},
    {"编辑框_恒载系数", "1.2"}, {"编辑框_活载系数", "1.4"}, {"编辑框_跨梁间距", "1250"}, {"编辑框_次梁长度", "5000"},
    {"编辑框_主梁长度", "5000"}, {"编辑框_次梁数量", "4"},  {"编辑框_次梁挠比", "200"},  {"编辑框_主梁挠比", "300"},
    {"编辑框_柱长细比", "100"}, {"编辑框_立柱长", "3000"},
};

PlatformTexts withText(PlatformTexts texts, const char* control, const char* text) {
  texts.emplace_back(control, text);
  return texts;
}

struct CheckCase {
  const char* name;
  const PlatformTexts texts;
  int grade;  // index of 组合框_钢材类型
  int strength;
  // 次梁Wx, 次梁Ix, 主梁Wx, 主梁Ix, 立柱A, 立柱i
  const char* labels[6];
};

const char* const kLabels[6] = {"标签_次梁抗弯模量", "标签_次梁抗弯", "标签_主梁抗弯模量",
                                "标签_主梁抗弯",     "标签_立柱面积", "标签_回转半径"};

}  // namespace

TEST_F(PlatformTest, CheckAgreesWithHandComputation) {
  const std::vector<CheckCase> cases = {
      // M_m = 16.875 kN·m is cut to 16 before 主梁Wx; λn 0.2043 takes 1 − 0.65λn².
      {"A, Q235", kDesignA, 0, 205, {"25714", "2099135", "74332", "6399802", "225.63", "126.32"}},
      {"A, Q345", kDesignA, 1, 310, {"17004", "2099135", "49155", "6399802", "149.21", "126.32"}},
      {"B, Q345", kDesignB, 1, 310, {"80107", "13185173", "322580", "79964350", "980.48", "30"}},
      // λn 0.21502 lies above 0.215 by more than 1e-7: the curve formula.
      {"A, λ 20", withText(kDesignA, "编辑框_柱长细比", "20"), 0, 205,
       {"25714", "2099135", "74332", "6399802", "226.29", "120"}},
  };
  for (const CheckCase& c : cases) {
    Platform_ResetDesign();
    set({{"组合框_钢材类型", c.grade}}, c.texts);
    Platform_CalculateMaterials();
    EXPECT_EQ(PlatformSteelStrength, c.strength) << c.name;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Platform_Text(kLabels[i]), c.labels[i]) << c.name << ": " << kLabels[i];
  }
}

// A divisor of 0 keeps each label that rests on it (the window starts with its captions).
TEST_F(PlatformTest, ZeroDivisorsKeepTheirLabels) {
  struct ZeroCase {
    const char* name;
    PlatformTexts texts;
    int grade;
    std::vector<const char*> kept;
  };
  const std::vector<ZeroCase> cases = {
      {"Ls 0", withText(kDesignA, "编辑框_次梁长度", "0"), 0, {"标签_次梁抗弯"}},
      {"Lm empty", withText(kDesignA, "编辑框_主梁长度", ""), 0, {"标签_主梁抗弯模量", "标签_主梁抗弯", "标签_立柱面积"}},
      {"vs 0", withText(kDesignA, "编辑框_次梁挠比", "0"), 0, {"标签_次梁抗弯"}},
      {"vm 0", withText(kDesignA, "编辑框_主梁挠比", "0"), 0, {"标签_主梁抗弯"}},
      {"λ 0", withText(kDesignA, "编辑框_柱长细比", "0"), 0, {"标签_回转半径"}},
      {"no grade before any", kDesignA, -1, {"标签_次梁抗弯模量", "标签_主梁抗弯模量", "标签_立柱面积"}},
  };
  for (const ZeroCase& c : cases) {
    Platform_ResetDesign();
    PlatformSteelStrength = 0;
    set({{"组合框_钢材类型", c.grade}}, c.texts);
    Platform_CalculateMaterials();
    std::size_t written = 0;
    for (const char* label : kLabels) {
      const bool kept = std::find(c.kept.begin(), c.kept.end(), std::string_view(label)) != c.kept.end();
      if (kept) EXPECT_EQ(Platform_Text(label), Platform_FindControl(label)->initial) << c.name << ": " << label;
      written += !kept && Platform_Text(label) != Platform_FindControl(label)->initial;
    }
    EXPECT_EQ(written, 6 - c.kept.size()) << c.name;
  }
}

TEST_F(PlatformTest, AnotherGradeKeepsTheLastStrength) {
  set({{"组合框_钢材类型", 1}}, kDesignA);
  Platform_CalculateMaterials();
  Platform_SetIndex("组合框_钢材类型", -1);
  Platform_CalculateMaterials();
  EXPECT_EQ(PlatformSteelStrength, 310);
  EXPECT_EQ(Platform_Text("标签_次梁抗弯模量"), "17004");
}

TEST_F(PlatformTest, SectionPresetsOfTheBeams) {
  struct PresetCase {
    int section;
    const char* mainWidth;
    const char* secondaryWidth;
  };
  for (const PresetCase& c : std::vector<PresetCase>{{0, "150", "120"}, {1, "50", "50"}, {2, "50", "50"}, {3, "50", "50"}}) {
    Platform_ResetDesign();
    set({{"组合框_钢材类型", 0}}, kDesignA);
    Platform_UserChoose("组合框_次梁截面", c.section);
    EXPECT_EQ(Platform_Text("编辑框_次梁截面宽"), c.secondaryWidth);
    EXPECT_EQ(Platform_Text("标签_次梁抗弯模量"), "次梁Wx");  // nothing recalculated
    Platform_UserChoose("组合框_主梁截面", c.section);
    EXPECT_EQ(Platform_Text("编辑框_主梁截面宽"), c.mainWidth);
    EXPECT_NE(Platform_Text("标签_次梁抗弯模量"), "次梁Wx");  // recalculated
  }
}

TEST_F(PlatformTest, MetreWeightOfTheBeamBlanks) {
  ScriptedUiScope scope;
  scope.ui.answerMessage(UiAnswer::Ok);
  scope.ui.answerMessage(UiAnswer::Ok);
  set({}, {{"编辑框_主梁展开", "400"}, {"编辑框_主梁料厚", "3"}, {"编辑框_次梁展开", "250"}, {"编辑框_次梁料厚", "2"}});
  Platform_UserClick("按钮_主梁米重");
  Platform_UserClick("按钮_求次梁米重");
  EXPECT_EQ(scope.ui.messages(), (std::vector<std::string>{"9.42", "3.93"}));
  EXPECT_EQ(Platform_Text("编辑框_主梁自重"), "");
}

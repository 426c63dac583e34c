// The wizard, the platform-type presets, the column section change and the toggles.
#include "platform_fixture.h"

namespace {

// An upright model (k + 1, 78) of the tool panel: fields 0 to 22, the section, ...
std::string uprightModel(const char* width, const char* height) {
  // Counted from 0, field 5 is the thickness 2.5, field 10 the colour 255, field 13 the steel
  // price 5100, fields 20 and 21 the tax and interest rates 13 and 12. The closing U-1 differs
  // from every drawing number the tests expect, so a number taken from this record instead of from
  // (k + 1, 79) would show.
  return std::string(width) + "/" + height + "/2500/2600/300/2.5/10/0/0/0/255/0/0/5100/20/3/1/0/0/6/13/12/含税/Ω/2/0/2/U-1";
}
// The column template (1, 59): 28 fields, with 含税, the drawing number, process and notes.
const char* const kColumnTemplate =
    "150/150/2700/2800/600/4/20/0/0/0/65280/0/0/5200/21/4/2/1.5/0.5/0.8/13/15/含税/x/Z-01/y/焊接/备注";

}  // namespace

// Section 0 reads the template (1, 59); section k from 1 on reads the model (k + 1, 78) and its
// drawing number (k + 1, 79). Only the template brings prices for work, process, notes and the tax
// mark.
TEST_F(PlatformTest, ColumnSectionsFillTheColumnPage) {
  struct SectionCase {
    int section;
    PlatformTexts expected;
    // False for the models although their field 22 says 含税: a model does not tick the box, the
    // template does.
    bool taxIncluded;
    int colour;
  };
  Settings_Write(1, 59, kColumnTemplate);
  Settings_Write(2, 78, uprightModel("60", "60"));
  Settings_Write(2, 79, "圆-02");
  Settings_Write(3, 78, uprightModel("80", "40"));
  Settings_Write(3, 79, "Ω-03");
  // Template fields traced: 16 gives the loss weight 2, 17 the processing price 1.5, 19 the
  // installation price 0.8, 24 the number Z-01, 26 and 27 the process and notes. The 9, "kept" and
  // 200 in the model rows are the texts typed in before the choice, which must survive it. Section
  // 2 alone copies its 80 x 40 onto the top plate, with length 3; the others set the length to 12
  // and leave the width.
  const std::vector<SectionCase> cases = {
      {1,
       {{"编辑框_立柱截面宽", "60"}, {"编辑框_立柱料厚", "2.5"}, {"编辑框_立柱税率", "13"}, {"编辑框_立柱利率", "12"},
        {"编辑框_立柱图号", "圆-02"}, {"编辑框_立柱钢材价格", "5100"}, {"编辑框_立柱加工价格", "9"},
        {"编辑框_立柱工艺", "kept"}, {"编辑框_顶板长", "12"}, {"编辑框_顶板截面宽", "200"}},
       false,
       255},
      {2,
       {{"编辑框_立柱截面宽", "80"}, {"编辑框_立柱截面高", "40"}, {"编辑框_立柱图号", "Ω-03"},
        {"编辑框_顶板截面宽", "80"}, {"编辑框_顶板截面高", "40"}, {"编辑框_顶板长", "3"}, {"编辑框_立柱加工价格", "9"}},
       false,
       255},
      {0,
       {{"编辑框_立柱截面宽", "150"}, {"编辑框_立柱加工价格", "1.5"}, {"编辑框_立柱安装价格", "0.8"},
        {"编辑框_立柱图号", "Z-01"}, {"编辑框_立柱工艺", "焊接"}, {"编辑框_立柱说明", "备注"},
        {"编辑框_立柱亏损重量", "2"}, {"编辑框_顶板长", "12"}, {"编辑框_顶板截面宽", "200"}},
       true,
       65280},
  };
  for (const SectionCase& c : cases) {
    // Without the reset, texts filled by one row could satisfy the next.
    Platform_ResetDesign();
    set({{"选择列表框_立柱连接", c.section == 2 ? 0 : 1}},
        {{"编辑框_立柱加工价格", "9"}, {"编辑框_立柱工艺", "kept"}, {"编辑框_顶板截面宽", "200"}});
    Platform_UserChoose("选择列表框_立柱", c.section);
    expectTexts(c.expected, "section " + std::to_string(c.section));
    // The joint was preset to the opposite of this result, so the check passes only if the choice
    // really changed it.
    EXPECT_EQ(Platform_Index("选择列表框_立柱连接"), c.section > 1 ? 1 : 0) << c.section;
    EXPECT_EQ(Platform_Checked("选择框_立柱含税"), c.taxIncluded) << c.section;
    EXPECT_EQ(Platform_Colour("颜色选择器_立柱颜色"), c.colour) << c.section;
  }
}

TEST_F(PlatformTest, AShortRecordFillsOnlyItsFields) {
  // Two values and a closing slash: the inputs past the first two must keep their typed texts and
  // not be blanked.
  Settings_Write(2, 78, "60/70/");
  set({}, {{"编辑框_立柱展开", "888"}, {"编辑框_立柱料厚", "3"}, {"编辑框_立柱税率", "13"}});
  Platform_UserChoose("选择列表框_立柱", 1);
  expectTexts({{"编辑框_立柱截面宽", "60"}, {"编辑框_立柱截面高", "70"}, {"编辑框_立柱展开", "888"},
               {"编辑框_立柱料厚", "3"}, {"编辑框_立柱税率", "13"}},
              "short record");
  // A colour beyond the range of a colour value leaves the picker as it was.
  Settings_Write(2, 78, "60/70/2500/2600/300/2.5/10/0/0/0/1e12");
  // The picker needs a known colour first; 1e12 in field 10 is far above what a 32-bit int holds.
  Platform_SetColour("颜色选择器_立柱颜色", 255);
  Platform_UserChoose("选择列表框_立柱", 1);
  EXPECT_EQ(Platform_Colour("颜色选择器_立柱颜色"), 255);
  // The bad colour does not stop the fields before it from being filled.
  EXPECT_EQ(Platform_Text("编辑框_立柱角度Z"), "0");
  // No document table at all: nothing but the joint and the top plate.
  Settings_Clear();
  // Empties the 60 left by the earlier choices, so the empty width below shows that nothing was
  // loaded.
  Platform_ResetDesign();
  Platform_UserChoose("选择列表框_立柱", 0);
  EXPECT_EQ(Platform_Text("编辑框_立柱截面宽"), "");
  EXPECT_EQ(Platform_Text("编辑框_顶板长"), "12");
}

// One click on a platform type sets mounting, column, joint and both beam sections, and the
// handlers of those choices fill the texts.
TEST_F(PlatformTest, TypePresetsAsATable) {
  struct PresetCase {
    const char* radio;
    const char* mounting;
    bool jointEnabled;
    int column, joint, mainSection, secondarySection;
    PlatformTexts expected;
    // Zero for the rack type, whose top plate comes from the column model, one where the template
    // supplies it.
    int templateLoads;
  };
  // Column index 3 reads record (4, 78), hence the 90 x 45 top plate in the first row.
  Settings_Write(4, 78, uprightModel("90", "45"));  // 双Ω形
  const std::vector<PresetCase> cases = {
      {"单选框_货架平台", "单选框_上", false, 3, 1, 1, 1,
       {{"编辑框_主梁截面宽", "50"}, {"编辑框_次梁截面宽", "50"}, {"编辑框_顶板截面宽", "90"}, {"编辑框_顶板截面高", "45"},
        {"编辑框_顶板长", "3"}},
       0},
      {"单选框_C梁平台", "单选框_侧", false, 0, 0, 3, 3,
       {{"编辑框_主梁截面宽", "50"}, {"编辑框_次梁截面宽", "50"}, {"编辑框_顶板长", "16"}, {"编辑框_顶板截面宽", "250"}},
       1},
      {"单选框_重型平台", "单选框_侧", true, 0, 0, 0, 1,
       {{"编辑框_主梁截面宽", "150"}, {"编辑框_次梁截面宽", "50"}, {"编辑框_顶板长", "16"}, {"编辑框_顶板截面宽", "250"}},
       1},
  };
  for (const PresetCase& c : cases) {
    Platform_ResetDesign();
    int loads = 0;
    // The texts 16 and 250 come from nowhere else in this test, so finding them proves that the
    // template hook filled the plate; the counter also catches a second load.
    PlatformTemplates.loadTopPlate = [&] {
      ++loads;
      Platform_SetText("编辑框_顶板长", "16");
      Platform_SetText("编辑框_顶板截面宽", "250");
    };
    set({{"单选框_上", c.mounting == std::string("单选框_上") ? 0 : 1}}, {});
    // 单选框_上 was just put to the opposite of the expected mounting, so the preset has to switch it.
    Platform_UserClick(c.radio);
    EXPECT_TRUE(Platform_Checked(c.radio)) << c.radio;
    EXPECT_TRUE(Platform_Checked(c.mounting)) << c.radio;
    EXPECT_EQ(Platform_Enabled("单选框_次梁平接"), c.jointEnabled) << c.radio;
    EXPECT_EQ(Platform_Enabled("单选框_次梁叠接"), c.jointEnabled) << c.radio;
    EXPECT_EQ(Platform_Index("选择列表框_立柱"), c.column) << c.radio;
    EXPECT_EQ(Platform_Index("选择列表框_立柱连接"), c.joint) << c.radio;
    EXPECT_EQ(Platform_Index("组合框_主梁截面"), c.mainSection) << c.radio;
    EXPECT_EQ(Platform_Index("组合框_次梁截面"), c.secondarySection) << c.radio;
    EXPECT_EQ(loads, c.templateLoads) << c.radio;
    expectTexts(c.expected, c.radio);
  }
}

// Each row starts from a fresh design and replays its clicks in order. A second click on a check
// box unticks it, which is how the rows test the way back.
TEST_F(PlatformTest, TogglesAsATable) {
  struct ToggleCase {
    std::vector<const char*> clicks;
    std::vector<std::pair<const char*, bool>> visible;
    int secondarySection = -2;  // -2: not looked at
  };
  // Order matters: 交叉 then 八字 shows the distance group again after hiding it, while ticking and
  // unticking 单独柱间支撑 after 八字 ends with the group hidden.
  const std::vector<ToggleCase> cases = {
      {{}, {{"分组框_距离", true}, {"分组框47", false}, {"分组框_单独支撑", false}, {"按钮_插入水平支撑", true}}},
      {{"单选框_交叉"}, {{"分组框_距离", false}}},
      {{"单选框_交叉", "单选框_八字"}, {{"分组框_距离", true}, {"编辑框_横距", true}, {"编辑框_竖距", true}}},
      {{"单选框_人形"}, {{"分组框_距离", true}, {"编辑框_横距", true}, {"编辑框_竖距", false}}},
      {{"单选框_八字", "选择框_单独柱间支撑", "选择框_单独柱间支撑"},
       {{"分组框_距离", false}, {"编辑框_横距", false}, {"编辑框_竖距", false}}},
      {{"单选框_人形", "选择框_单独柱间支撑"}, {{"分组框_距离", true}, {"编辑框_横距", true}, {"编辑框_竖距", true}}},
      {{"选择框_独立护栏"}, {{"分组框47", true}}},
      {{"选择框_独立护栏", "选择框_独立护栏"}, {{"分组框47", false}}},
      {{"选择框_单独支撑"}, {{"分组框_单独支撑", true}, {"按钮_插入水平支撑", false}}},
      {{"选择框_单独支撑", "选择框_单独支撑"}, {{"分组框_单独支撑", false}, {"按钮_插入水平支撑", true}}},
      {{"单选框_次梁叠接"}, {}, 0},
      {{"单选框_次梁平接"}, {}, 1},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Platform_ResetDesign();
    // A marker text: the section's own handler would overwrite 77 with the width of the chosen
    // section.
    Platform_SetText("编辑框_次梁截面宽", "77");
    for (const char* click : cases[i].clicks) Platform_UserClick(click);
    for (const auto& [control, shown] : cases[i].visible)
      EXPECT_EQ(Platform_Visible(control), shown) << "case " << i << ": " << control;
    if (cases[i].secondarySection != -2) {
      EXPECT_EQ(Platform_Index("组合框_次梁截面"), cases[i].secondarySection) << "case " << i;
      EXPECT_EQ(Platform_Text("编辑框_次梁截面宽"), "77") << "no handler runs";
    }
  }
}

// The wizard step and the visible tab are separate: choosing a tab shows or hides the buttons but
// leaves the step alone, whereas stepping moves both.
TEST_F(PlatformTest, WizardStepsFromTheLastWizardPage) {
  const char* const buttons[] = {"按钮_全部计算", "按钮_插入平台", "按钮_上一步", "按钮_下一步"};
  Platform_UserChoose("选择夹_平台", 17);
  for (const char* button : buttons) EXPECT_FALSE(Platform_Visible(button)) << button;
  Platform_UserChoose("选择夹_平台", 2);  // the tab 立柱
  for (const char* button : buttons) EXPECT_TRUE(Platform_Visible(button)) << button;
  EXPECT_EQ(PlatformWizardStep, 0);
  Platform_UserClick("按钮_下一步");
  EXPECT_EQ(PlatformWizardStep, 1);
  // Stepping counts from the wizard's step 0, not from the tab 2 on show, so the tab goes back to
  // 1 rather than on to 3.
  EXPECT_EQ(Platform_ControlValue("选择夹_平台"), 1);  // 力学, not 底板
  Platform_UserClick("按钮_上一步");
  // One step back too many: from 1 to 0, then it stays at 0.
  Platform_UserClick("按钮_上一步");
  EXPECT_EQ(PlatformWizardStep, 0);
  EXPECT_EQ(Platform_ControlValue("选择夹_平台"), 0);
  // Twenty steps from 0 would reach 20; the step must stop at 17, the page where the buttons
  // disappear.
  for (int i = 0; i < 20; ++i) Platform_WizardNext();
  EXPECT_EQ(PlatformWizardStep, 17);
  EXPECT_EQ(Platform_ControlValue("选择夹_平台"), 17);
  for (const char* button : buttons) EXPECT_FALSE(Platform_Visible(button)) << button;
}

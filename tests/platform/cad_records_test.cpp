// The platform part records composed from the design model set by code, the colour
// rule and the block counters, without a window or a CAD application.
#include <gtest/gtest.h>

#include <functional>

#include "cadparts/block_comment.h"
#include "common/text.h"
#include "platform/cad/platform_cad.h"
#include "platform_fixture.h"

namespace {

// Fills the controls by code and calls the composers directly, so a record can be checked field by
// field before it becomes a block's text. The block counters are globals that outlive a test, so
// they are reset on both sides of each one, and no test depends on the order in which they run.
class PlatformCadRecordTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    PlatformCad_ResetCountersForTests();
  }
  void TearDown() override {
    PlatformCad_ResetCountersForTests();
    PlatformTest::TearDown();
  }
  // Writes several boxes of one page; the control name is the prefix, the page and the field
  // joined, such as 编辑框_顶板展开.
  static void page(const std::string& p, const std::vector<std::pair<const char*, const char*>>& fields) {
    for (const auto& [field, text] : fields) Platform_SetText("编辑框_" + p + field, text);
  }
  // Composes the whole comment and returns its cost record, the part after the third "#", with
  // nine values separated by "v".
  static std::string costs(const PlatformPartComment& c) {
    return BlockComment_Field(PlatformPartComment_Compose(c), "#", 3);
  }
};

// Picker values hold red in the lowest byte, so 0x0000FF is red and gives index 1, while 0xFF0000
// is blue and gives 5. A second blue, 0xFF8030, also gives 5 and keeps its own value. Grey and
// black are not listed, so they give 7 and turn the picker white.
TEST_F(PlatformCadRecordTest, ColourRuleTable) {
  struct Case {
    int picker, index, after;
  };
  const Case cases[] = {
      {0x0000FF, 1, 0x0000FF}, {0x00FFFF, 2, 0x00FFFF}, {0x00FF00, 3, 0x00FF00}, {0xFFFF00, 4, 0xFFFF00},
      {0xFF0000, 5, 0xFF0000}, {0xFF8030, 5, 0xFF8030}, {0xFF00FF, 6, 0xFF00FF}, {0xFFFFFF, 7, 0xFFFFFF},
      {0xC0C0C0, 7, 0xFFFFFF}, {0, 7, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    Platform_SetColour("颜色选择器_顶板颜色", c.picker);
    // The index is asked for first, because this call is what changes the picker that the next
    // check reads.
    EXPECT_EQ(PlatformCad_ColourIndexOf("颜色选择器_顶板颜色"), c.index) << std::hex << c.picker;
    EXPECT_EQ(Platform_Colour("颜色选择器_顶板颜色"), c.after) << std::hex << c.picker;
  }
}

// Raising returns the new number as text, ready for the block name. The guardrail starts at 1
// after the rib has reached 2, so the counters do not influence each other.
TEST_F(PlatformCadRecordTest, CountersRiseByOneAndNameTheBlocks) {
  EXPECT_EQ(PlatformCad_RaiseCounter(PlatformCadMainBeamRibCounter), "1");
  EXPECT_EQ(PlatformCad_RaiseCounter(PlatformCadMainBeamRibCounter), "2");
  EXPECT_EQ(PlatformCad_RaiseCounter(PlatformCadGuardrailCounter), "1");
  EXPECT_EQ(PlatformCad_RaiseCounter(PlatformCadGuardrailCounter), "2");
  EXPECT_EQ(PlatformCad_BlockName("H型钢", "主梁中", "3"), "H型钢主梁中_3");
  // An empty prefix adds nothing, not even a separator.
  EXPECT_EQ(PlatformCad_BlockName("", "顶板", "1"), "顶板_1");
}

TEST_F(PlatformCadRecordTest, HeaderHasSixteenFieldsAndAnEmptyTypeWhenNoneIsChecked) {
  // All three are cleared, so the type field has no source and must stay empty without shortening
  // the header.
  for (const char* radio : {"单选框_货架平台", "单选框_C梁平台", "单选框_重型平台"})
    Platform_SetControlValue(radio, 0);
  Platform_SetText("编辑框_客户名称", "甲方");
  Platform_SetText("编辑框_次梁间距", "600");
  Platform_SetIndex("组合框_主梁方向", 1);
  // The added "/" closes the last field. Text_Split gives no further empty field after it, so the
  // count is 16 and the spacing 600 is field 15.
  const auto fields = Text_Split(PlatformCad_ComposeHeader() + "/", "/");
  ASSERT_EQ(fields.size(), 16u);
  EXPECT_EQ(fields[0], "甲方");
  EXPECT_EQ(fields[3], "备用");
  EXPECT_EQ(fields[6], "");
  EXPECT_EQ(fields[11], "竖向");
  EXPECT_EQ(fields[15], "600");
  Platform_SetChecked("单选框_C梁平台", true);
  EXPECT_EQ(Text_Field(Text_Split(PlatformCad_ComposeHeader(), "/"), 6), "C梁平台");
}

// The price is the cost divided by (1 - margin / 100), which at 100 is a division by zero. Price,
// tax and profit then become 0, while weight 47.1 and cost 47.1 x 5000 / 1000 = 235.5 are kept.
TEST_F(PlatformCadRecordTest, AMarginOfAHundredWritesFiniteZeroTaxPriceAndProfit) {
  page("顶板", {{"展开", "1000"}, {"展开长", "2000"}, {"料厚", "3"}, {"钢材价格", "5000"}, {"税率", "10"},
                {"利率", "100"}});
  Platform_SetChecked("选择框_顶板含税", true);
  const PlatformPartComment record = PlatformCad_ComposeTopPlateRecord();
  // Checks the numbers themselves as well as the text below, so the zeros are shown to come from
  // the calculation and not from the way it is written.
  for (std::size_t i : {6u, 7u, 8u}) EXPECT_EQ(record.costList.at(i), 0.0f) << i;  // finite, not inf or NaN
  const auto fields = Text_Split(costs(record), "v");
  ASSERT_EQ(fields.size(), 9u);
  EXPECT_EQ(fields[0], "47.1");
  EXPECT_EQ(fields[5], "235.5");
  for (std::size_t i : {6u, 7u, 8u}) EXPECT_EQ(fields[i], "0") << i;
}

// One face is 0.4 m x 2 m = 0.8. Positions 0 and 3 count two faces and give 1.6; positions 1 and 2
// count one and give 0.8.
TEST_F(PlatformCadRecordTest, BeamsOfTheWeldedAndRectangularSectionsHaveOneCoatedFace) {
  page("主梁", {{"展开", "400"}, {"料厚", "3"}});
  // Also checks what holds for every section: the length passed in fills three fields, the list
  // position is stored, and the number of faces is the same in the geometry and in the parameters.
  auto areaOf = [](int position) {
    Platform_SetIndex("组合框_主梁截面", position);
    const PlatformPartComment c = PlatformCad_ComposeMainBeamRecord(2000);
    EXPECT_EQ(c.paramList[0], "2000");
    EXPECT_EQ(c.geometry[2], "2000");
    EXPECT_EQ(c.geometry[3], "2000");
    EXPECT_EQ(c.geometry[12], Text_FromInt(position));
    EXPECT_EQ(c.paramList[18], c.geometry[13]);
    return std::pair{c.costList[1], c.paramList[18]};
  };
  EXPECT_EQ(areaOf(0), (std::pair{1.6f, std::string("2")}));
  EXPECT_EQ(areaOf(1), (std::pair{0.8f, std::string("1")}));
  EXPECT_EQ(areaOf(2), (std::pair{0.8f, std::string("1")}));
  EXPECT_EQ(areaOf(3), (std::pair{1.6f, std::string("2")}));
  Platform_SetIndex("组合框_主梁截面", 1);
  EXPECT_EQ(PlatformCad_ComposeMainBeamRecord(2000).paramList[15], "抱焊梁");
}

// Replacing happens once, so "A#1" becomes "A_1" and passes, but "A#1#2" keeps its second "#" and
// is refused. The check must therefore look at the column's number after the replacement, or it
// would refuse "A#1" as well.
TEST_F(PlatformCadRecordTest, TheColumnDrawingNumbersFirstHashBecomesAnUnderscore) {
  Platform_SetText("编辑框_立柱图号", "A#1");
  EXPECT_EQ(PlatformCad_ComposeColumnRecord(0).geometry[11], "A_1");
  EXPECT_EQ(PlatformCad_CheckRecordTexts(PlatformCadRecordKind::Column), "");
  Platform_SetText("编辑框_立柱图号", "A#1#2");
  EXPECT_EQ(PlatformCad_ComposeColumnRecord(0).geometry[11], "A_1#2");
  EXPECT_EQ(PlatformCad_CheckRecordTexts(PlatformCadRecordKind::Column),
            "“立柱图号”中不能含有字符“#”，请修改后再输入。");
  // Every other kind refuses the first "#" itself.
  Platform_SetText("编辑框_主梁图号", "A#1");
  EXPECT_NE(PlatformCad_CheckRecordTexts(PlatformCadRecordKind::MainBeam), "");
}

// Missing numbers become "0" in the geometry and missing texts stay empty, so the lists keep their
// full length. The length 900 and the elevation 1200.5 come from the arguments; the stored 1100
// still appears as the second parameter.
TEST_F(PlatformCadRecordTest, AShortGuardPostRecordReadsItsMissingFieldsEmpty) {
  Settings_Write(19, 37, "60/40/1000/1100/200/2");  // six fields of 28
  const PlatformPartComment c = PlatformCad_ComposeGuardPostRecord(900, 1200.5f);
  EXPECT_EQ(c.geometry, (std::vector<std::string>{"60", "900", "40", "900", "200", "2", "1200.5", "0", "0", "0", "",
                                                  "", "", ""}));
  ASSERT_EQ(c.paramList.size(), 21u);
  EXPECT_EQ(c.paramList[0], "900");
  EXPECT_EQ(c.paramList[1], "1100");
  EXPECT_EQ(c.paramList[20], "");
  ASSERT_EQ(c.costList.size(), 9u);
  // The product is 2.826; the weight is rounded to two decimals.
  EXPECT_FLOAT_EQ(c.costList[0], 2.83f);  // 0.2 x 0.9 x 2 x 7.85
  EXPECT_EQ(c.costList[1], 0);            // no coated faces
}

// Every composer once: the field counts and the field that tells the kind.
TEST_F(PlatformCadRecordTest, EveryComposerOfTheKindsTable) {
  // These settings feed the table below: the column's 3000 plus the 250 passed gives 3250, and the
  // beam level 2500 less half the bracing's height 5 gives 2497.5.
  Platform_SetChecked("单选框_双向", true);
  Platform_SetChecked("单选框_扁铁", true);
  Platform_SetChecked("单选框_圆管1", true);
  Platform_SetChecked("单选框_人形", true);
  Platform_SetIndex("组合框_次梁截面", 3);
  Platform_SetIndex("选择列表框_立柱", 4);
  Platform_SetText("编辑框_立柱长", "3000");
  Platform_SetText("编辑框_主梁标高", "2500");
  Platform_SetText("编辑框_水平支撑截面高", "5");
  Platform_SetText("编辑框_柱间支撑角度Y", "7");
  Settings_Write(19, 37, "60/40/1000/1100/200/2/0/0/0/0/255/0/0/5000/20/0/0/0/0/0/10/20/含税/方管/1/0/4/HZ-1");
  // Composers that need arguments are wrapped in lambdas, so that all kinds can be called the same
  // way.
  struct Case {
    const char* kind;
    std::function<PlatformPartComment()> compose;
    std::size_t geometryFields;
    std::size_t field;  // 0-based, in the geometry (g) or ParamList (p)
    char list;
    const char* text;
  };
  // Each row names a field whose text depends on the kind or on a setting above, so a composer
  // wired to the wrong page would show. Column bracing alone has 16 geometry fields; the two extra
  // ones are at the end.
  const Case cases[] = {
      {"顶板", PlatformCad_ComposeTopPlateRecord, 14, 12, 'g', "空"},
      {"底板", PlatformCad_ComposeBasePlateRecord, 14, 13, 'g', "2"},
      {"护板", PlatformCad_ComposeGuardPlateRecord, 14, 19, 'p', "护板工艺"},
      {"封口", PlatformCad_ComposeClosureRecord, 14, 20, 'p', "封口说明:与主梁焊接"},
      {"次梁连接", PlatformCad_ComposeConnectionPlateRecord, 14, 20, 'p', "次梁连接说明:与次梁焊接"},
      {"主梁筋", PlatformCad_ComposeMainBeamRibRecord, 14, 20, 'p', "主梁筋说明:一分二"},
      {"顶筋", PlatformCad_ComposeTopRibRecord, 14, 15, 'p', "双向"},
      {"底筋", PlatformCad_ComposeBottomRibRecord, 14, 19, 'p', "底筋工艺"},
      {"主梁", [] { return PlatformCad_ComposeMainBeamRecord(1800); }, 14, 0, 'p', "1800"},
      {"次梁", [] { return PlatformCad_ComposeSecondaryBeamRecord(1500); }, 14, 15, 'p', "C型"},
      {"立柱", [] { return PlatformCad_ComposeColumnRecord(250); }, 14, 2, 'g', "3250"},
      {"水平支撑左", [] { return PlatformCad_ComposeHorizontalBracingRecord(1200, 0); }, 14, 6, 'g', "2497.5"},
      {"水平支撑右", [] { return PlatformCad_ComposeHorizontalBracingRecord(1200, 1); }, 14, 12, 'g', "扁铁"},
      {"柱间支撑", [] { return PlatformCad_ComposeColumnBracingRecord(1414.2f, 1000, 45, 300); }, 16, 14, 'g', "2"},
      {"护柱", [] { return PlatformCad_ComposeGuardPostRecord(900, 1100); }, 14, 11, 'g', "HZ-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const PlatformPartComment record = c.compose();
    EXPECT_EQ(record.geometry.size(), c.geometryFields);
    EXPECT_EQ(record.paramList.size(), 21u);
    EXPECT_EQ(record.costList.size(), 9u);
    // Uses at(), so a list that is too short throws an exception instead of being read past its
    // end.
    EXPECT_EQ((c.list == 'g' ? record.geometry : record.paramList).at(c.field), c.text);
    EXPECT_EQ(PlatformHeader_Compose(record.header), PlatformCad_ComposeHeader());
  }
  // Shows where the arguments go: length 1414.2 is the first parameter, angle 45 is geometry field
  // 7 and plan length 1000 is the last geometry field. The 7 typed as angle Y does not replace the
  // 45.
  const PlatformPartComment brace = PlatformCad_ComposeColumnBracingRecord(1414.2f, 1000, 45, 300);
  EXPECT_EQ(brace.geometry[12], "圆形");
  EXPECT_EQ(brace.geometry[15], "1000");
  EXPECT_EQ(brace.geometry[7], "45");
  EXPECT_EQ(brace.paramList[0], "1414.2");
  // For the guard post the last two parameters are 10 and 20, where the plates hold their process
  // and description, so code reading these fields must know the kind first.
  const PlatformPartComment post = PlatformCad_ComposeGuardPostRecord(900, 1100);
  EXPECT_EQ(post.paramList[19], "10");
  EXPECT_EQ(post.paramList[20], "20");
  EXPECT_EQ(post.paramList[15], "方管");
}

}  // namespace

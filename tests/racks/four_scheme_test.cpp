// The page 阵列 and its two templates: the page's controls and defaults by name, the
// stored text of a save, a load back into the page, and the texts a save refuses.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/text.h"
#include "racks_fixture.h"

namespace {

// Drives the page with clicks, typed text and direct control writes, then compares the settings
// cells, or fills a cell first and checks what a load puts into the controls. The expected text is
// sixteen fields joined by slashes, with the start corner ninth and the edge columns last. The
// light and heavy templates share one settings column and differ by row. A refused save leaves its
// cell as it was, and a short text fills just the controls it has fields for. Two tests near the
// end call the join, split, check and read functions without the page's fixture.
constexpr const char* kDefaults = "30000/20000/3000/10000/3000/300/100/50/左下/700/700/6800/7000/300/300/有";

std::string lightCell() { return Settings_Read(kFourSchemeLightRow, kFourSchemeTemplateColumn); }
std::string heavyCell() { return Settings_Read(kFourSchemeHeavyRow, kFourSchemeTemplateColumn); }

using RacksArrayPage = RacksFixture;

// ---- The page -------------------------------------------------------------------------------------

TEST_F(RacksArrayPage, HoldsTheInputsWithTheirDefaultsInTheGroupsOfThePage) {
  struct Case {
    const char* control;
    const char* text;
    const char* group;
  };
  // 地板延伸 stands on the page with 4000, yet kDefaults has no such field, so a template does not
  // carry it.
  const Case cases[] = {
      {"编辑框_仓库长", "30000", "仓库参数"}, {"编辑框_仓库宽", "20000", "仓库参数"},
      {"编辑框_仓库高", "3000", "仓库参数"},  {"编辑框_仓库间距", "10000", "仓库参数"},
      {"编辑框_货架通道", "3000", "货架间距"}, {"编辑框_背间距", "300", "货架间距"},
      {"编辑框_梁墙间距", "100", "货架间距"},  {"编辑框_柱墙间距", "50", "货架间距"},
      {"编辑框_地板延伸", "4000", "开门"},     {"编辑框_柱子长", "700", "柱子间距"},
      {"编辑框_柱子宽", "700", "柱子间距"},    {"编辑框_列间距", "6800", "柱子间距"},
      {"编辑框_行间距", "7000", "柱子间距"},   {"编辑框_半柱长", "300", "柱子间距"},
      {"编辑框_半柱宽", "300", "柱子间距"},
  };
  for (const Case& c : cases) {
    auto* box = control<QLineEdit>(c.control);
    ASSERT_NE(box, nullptr) << c.control;
    EXPECT_EQ(box->text().toStdString(), c.text) << c.control;
    EXPECT_TRUE(pageWidget(PanelPageArrays)->isAncestorOf(box)) << c.control;
    // The group has to be the direct parent; a box wrapped in one more widget would fail here.
    auto* group = qobject_cast<QGroupBox*>(box->parentWidget());
    ASSERT_NE(group, nullptr) << c.control;
    EXPECT_EQ(group->title().toStdString(), c.group) << c.control;
  }
  // The start corner, top to bottom, 左下 checked; the edge columns ticked.
  const char* corners[] = {"单选框_左上", "单选框_左下", "单选框_右上", "单选框_右下"};
  // Starting at -1 lets layout index 0 pass; each later button then needs a larger index than the
  // one before it.
  int lastTop = -1;
  for (const char* name : corners) {
    auto* radio = control<QRadioButton>(name);
    ASSERT_NE(radio, nullptr) << name;
    EXPECT_EQ(radio->isChecked(), std::string(name) == "单选框_左下") << name;
    EXPECT_EQ(static_cast<QGroupBox*>(radio->parentWidget())->title().toStdString(), "起点");
    const int place = radio->parentWidget()->layout()->indexOf(radio);
    EXPECT_GT(place, lastTop) << name;
    lastTop = place;
  }
  ASSERT_NE(control<QCheckBox>("选择框_有无边柱"), nullptr);
  EXPECT_TRUE(control<QCheckBox>("选择框_有无边柱")->isChecked());
  EXPECT_EQ(control<QCheckBox>("选择框_有无边柱")->text().toStdString(), "有无边柱");
  // The groups in the order of the page.
  std::vector<std::string> titles;
  // Direct children only, so a group box nested inside another group would not add a title to the
  // list.
  for (QGroupBox* g : pageWidget(PanelPageArrays)->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
    titles.push_back(g->title().toStdString());
  EXPECT_EQ(titles, (std::vector<std::string>{"仓库参数", "货架间距", "起点", "开门", "柱子间距", "模版", "CAD"}));
}

TEST_F(RacksArrayPage, HasTheFourTemplateButtons) {
  const char* buttons[] = {"按钮_载入轻型模版", "按钮_保存轻型模版", "按钮_载入重型模版", "按钮_保存重型模版"};
  for (const char* name : buttons) {
    auto* button = control<QPushButton>(name);
    ASSERT_NE(button, nullptr) << name;
    // The expected caption comes from the control's name: a name holding 载入 must read 载入, the
    // others 保存.
    EXPECT_EQ(button->text().toStdString(), std::string(name).find("载入") != std::string::npos ? "载入" : "保存");
    EXPECT_EQ(static_cast<QGroupBox*>(button->parentWidget())->title().toStdString(), "模版");
  }
}

TEST_F(RacksArrayPage, TheRackPageHoldsTheGroupThatTheRackCommandsRead) {
  const char* edits[] = {"编辑框_货架名称", "编辑框_货架长度", "编辑框_货架宽",   "编辑框_货架高度",
                         "编辑框_货架层数", "编辑框_立柱宽",   "编辑框_主架重量", "编辑框_主架面积",
                         "编辑框_副架重量", "编辑框_副架面积", "编辑框_三维文件", "编辑框_货架编组"};
  for (const char* name : edits) {
    auto* box = control<QLineEdit>(name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_TRUE(pageWidget(PanelPageRacks)->isAncestorOf(box)) << name;
    EXPECT_EQ(static_cast<QGroupBox*>(box->parentWidget())->title().toStdString(), "货架数据") << name;
  }
  auto* number = control<QComboBox>("组合框_货架编号");
  ASSERT_NE(number, nullptr);
  EXPECT_TRUE(number->isEditable());
  type("组合框_货架编号", "H-12");
  EXPECT_EQ(text("组合框_货架编号"), "H-12");
  ASSERT_NE(control<QLabel>("标签_方案编号"), nullptr);
}

// ---- Saving and loading ----------------------------------------------------------------------------

TEST_F(RacksArrayPage, TheDefaultsSaveAsOneTextOfSixteenFields) {
  click("按钮_保存轻型模版");
  EXPECT_EQ(lightCell(), kDefaults);
  EXPECT_EQ(heavyCell(), "") << "the heavy template is its own cell";
  EXPECT_TRUE(scripted.ui.messages().empty());
}

TEST_F(RacksArrayPage, TheLightAndTheHeavyTemplateAreIndependent) {
  click("按钮_保存重型模版");
  // The length changes between the two saves, so the cells differ in their first field and a load
  // from the wrong row would show the wrong number.
  type("编辑框_仓库长", "45000");
  click("按钮_保存轻型模版");
  EXPECT_EQ(heavyCell(), kDefaults);
  EXPECT_EQ(lightCell().substr(0, 6), "45000/");
  click("按钮_载入重型模版");
  EXPECT_EQ(text("编辑框_仓库长"), "30000");
  click("按钮_载入轻型模版");
  EXPECT_EQ(text("编辑框_仓库长"), "45000");
}

TEST_F(RacksArrayPage, ALoadWritesEveryFieldIntoItsControl) {
  Settings_Write(kFourSchemeLightRow, kFourSchemeTemplateColumn,
                 "1/2/3/4/5/6/7/8/右上/10/11/12/13/14/15/无");
  click("按钮_载入轻型模版");
  // The stored numbers equal the field's position counted from one, so index 0 expects 1 and index
  // 9 expects 10. Fields with an empty control name, the corner and the edge columns, are skipped
  // here and checked below.
  for (int i = 0; i < kFourSchemeFieldCount; ++i)
    if (*kFourSchemeFields[i].control) EXPECT_EQ(text(kFourSchemeFields[i].control), Text_FromInt(i + 1)) << i;
  EXPECT_EQ(value("单选框_右上"), 1);
  EXPECT_EQ(value("单选框_左下"), 0);
  EXPECT_EQ(value("选择框_有无边柱"), 0);
  EXPECT_TRUE(scripted.ui.messages().empty());
}

TEST_F(RacksArrayPage, AnyEdgeColumnTextButYouClearsTheBox) {
  for (const char* field : {"无", "", "有边柱", "有 "}) {
    // Ticked again before each load, so that a 0 afterwards can only come from the load and not
    // from the previous round.
    Panel_SetControlValue("选择框_有无边柱", 1);
    // The empty case gets one more slash and ends in 15//, which closes the sixteenth field with a
    // separator instead of leaving it at the end of the text.
    Settings_Write(kFourSchemeLightRow, kFourSchemeTemplateColumn,
                   std::string("1/2/3/4/5/6/7/8/左下/10/11/12/13/14/15/") + field + (*field ? "" : "/"));
    click("按钮_载入轻型模版");
    EXPECT_EQ(value("选择框_有无边柱"), 0) << "'" << field << "'";
  }
  Settings_Write(kFourSchemeLightRow, kFourSchemeTemplateColumn, "1/2/3/4/5/6/7/8/左下/10/11/12/13/14/15/有");
  click("按钮_载入轻型模版");
  EXPECT_EQ(value("选择框_有无边柱"), 1);
}

TEST_F(RacksArrayPage, NoCornerCheckedSavesAnEmptyNinthFieldThatLeavesTheCornerOnLoad) {
  // Qt does not let the checked button of an exclusive group be unchecked directly, so exclusivity
  // goes off first; otherwise 左下 would stay checked and the ninth field would not be empty.
  for (const FourSchemeCorner& c : kFourSchemeCorners) control<QRadioButton>(c.control)->setAutoExclusive(false);
  Panel_SetControlValue("单选框_左下", 0);
  click("按钮_保存轻型模版");
  EXPECT_EQ(lightCell(), "30000/20000/3000/10000/3000/300/100/50//700/700/6800/7000/300/300/有");
  // A corner other than the default is checked before the load. It must survive, which shows that
  // an empty field neither clears the corner nor falls back to 左下.
  Panel_SetControlValue("单选框_右下", 1);
  click("按钮_载入轻型模版");
  EXPECT_EQ(value("单选框_右下"), 1);
  EXPECT_EQ(value("单选框_左上") + value("单选框_左下") + value("单选框_右上"), 0);
}

TEST_F(RacksArrayPage, EmptyBoxesRoundTripAsEmptyFields) {
  type("编辑框_仓库高", "");
  type("编辑框_半柱宽", "");
  click("按钮_保存重型模版");
  EXPECT_EQ(heavyCell(), "30000/20000//10000/3000/300/100/50/左下/700/700/6800/7000/300//有");
  // Filled again so that the empty boxes after the load prove that empty fields are written, not
  // skipped.
  type("编辑框_仓库高", "9");
  type("编辑框_半柱宽", "9");
  click("按钮_载入重型模版");
  EXPECT_EQ(text("编辑框_仓库高"), "");
  EXPECT_EQ(text("编辑框_半柱宽"), "");
  EXPECT_EQ(text("编辑框_半柱长"), "300");
}

// A box holding a separator would shift every later field on the next load (or break
// the stored table): the save refuses it, naming the box, and keeps the cell.
TEST_F(RacksArrayPage, ASaveRefusesATextThatWouldBreakTheTemplate) {
  struct Case {
    const char* control;
    const char* typed;
    std::string message;
  };
  const Case cases[] = {
      {"编辑框_仓库宽", "200/00", "仓库宽：输入的文字中不能含有字符“/”，请修改后再保存。"},
      {"编辑框_半柱长", "3&0", "半柱长：输入的文字中不能含有字符“&”，请修改后再保存。"},
      {"编辑框_列间距", "6§8", "列间距：输入的文字中不能含有字符“§”，请修改后再保存。"},
      {"编辑框_背间距", "三百", std::string("背间距：") + kTextBadNumberMessage},
  };
  // A marker no save from this page would produce; finding it unchanged after each refusal shows
  // that the cell was not written.
  Settings_Write(kFourSchemeLightRow, kFourSchemeTemplateColumn, "前/一");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // Each case puts its box back at the end of the round, so one box at a time is wrong and the
    // single message must name that one.
    const std::string was = text(c.control);
    type(c.control, c.typed);
    scripted.ui.events.clear();
    scripted.ui.answerMessage(UiAnswer::Ok);
    click("按钮_保存轻型模版");
    EXPECT_EQ(lightCell(), "前/一");
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{c.message});
    type(c.control, was.c_str());
  }
  click("按钮_保存轻型模版");
  EXPECT_EQ(lightCell(), kDefaults) << "the boxes mended, the save goes through";
}

TEST_F(RacksArrayPage, AnEmptyCellLoadsNothingAndSaysSo) {
  type("编辑框_仓库长", "123");
  scripted.ui.answerMessage(UiAnswer::Ok);
  click("按钮_载入重型模版");
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{"没有数据，请重新输入并保存。"});
  EXPECT_EQ(text("编辑框_仓库长"), "123");
}

TEST_F(RacksArrayPage, AShortCellAppliesTheFieldsItHas) {
  // Ten fields end at 柱子长. The eleventh, 柱子宽, keeps its 700 and the edge column box stays ticked,
  // because a missing field differs from an empty one, which would clear its control.
  Settings_Write(kFourSchemeHeavyRow, kFourSchemeTemplateColumn, "1/2/3/4/5/6/7/8/右下/10");
  click("按钮_载入重型模版");
  EXPECT_EQ(text("编辑框_仓库长"), "1");
  EXPECT_EQ(value("单选框_右下"), 1);
  EXPECT_EQ(text("编辑框_柱子长"), "10");
  EXPECT_EQ(text("编辑框_柱子宽"), "700") << "a missing field leaves its box";
  EXPECT_EQ(value("选择框_有无边柱"), 1);
  EXPECT_TRUE(scripted.ui.messages().empty());
}

// The default template document holds both templates on the page's form defaults.
TEST_F(RacksArrayPage, TheBuiltTemplateHoldsBothTemplatesAsThePageSavesThem) {
  click("按钮_保存轻型模版");
  const std::string saved = lightCell();
  LayoutContent content;
  ASSERT_EQ(Doc_ReadLayoutFile(Test_BuiltRunFolder() + "/" + kDocTemplateName, content), "");
  // The stored settings now come from the document. The heavy template was not saved in this test,
  // so its match below rests on the document alone.
  Settings_ReplaceFromStoredForm(content.settings);
  EXPECT_EQ(lightCell(), saved);
  EXPECT_EQ(heavyCell(), saved);
}

// ---- The stored form without the page --------------------------------------------------------------

TEST(FourSchemeTemplate, JoinsAndSplitsTheSixteenFields) {
  FourSchemeTemplate t;
  for (int i = 0; i < kFourSchemeFieldCount; ++i) t[i] = Text_FromInt(i);
  // Index 8 is the corner; left empty, it must show as the double slash between 7 and 9 and come
  // back from the split as an empty string in its own place.
  t[8] = "";
  t[15] = "无";
  const std::string stored = FourScheme_JoinTemplate(t);
  EXPECT_EQ(stored, "0/1/2/3/4/5/6/7//9/10/11/12/13/14/无");
  const std::vector<std::string> back = FourScheme_SplitTemplate(stored);
  EXPECT_EQ(back, std::vector<std::string>(t.begin(), t.end()));
  EXPECT_EQ(FourScheme_CheckTemplate(t), "");
  t[3] = " 12.5 ";
  EXPECT_EQ(FourScheme_CheckTemplate(t), "") << "a number with blanks around it passes";
}

// A plain TEST without the fixture, so no page is set up and the read has to fall back to zero, an
// empty corner and false.
TEST(FourSchemeParamsRead, AClosedPanelReadsZeroAndNoCorner) {
  const FourSchemeParams p = FourScheme_ReadParams();
  EXPECT_EQ(p.仓库长, 0);
  EXPECT_EQ(p.起点, "");
  EXPECT_FALSE(p.有无边柱);
}

TEST_F(RacksArrayPage, TheParamsAreThePageReadNow) {
  FourSchemeParams p = FourScheme_ReadParams();
  EXPECT_EQ(p.仓库长, 30000);
  EXPECT_EQ(p.柱墙间距, 50);
  EXPECT_EQ(p.起点, "左下");
  EXPECT_TRUE(p.有无边柱);
  EXPECT_EQ(p.地板延伸, 4000);
  type("编辑框_仓库长", "abc");
  // Checking 右上 also releases 左下 through the exclusive group, so the read finds the new corner.
  Panel_SetControlValue("单选框_右上", 1);
  p = FourScheme_ReadParams();
  EXPECT_EQ(p.仓库长, 0) << "a text that is no number reads 0";
  EXPECT_EQ(p.起点, "右上");
}

}  // namespace

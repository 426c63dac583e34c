// The page 其它模型 under offscreen Qt, driven by objectName: the kind rules, the
// section combos, the single-control rules, templates, the exchange with rows of a
// real object database, the calculators, and the faults refused before any write.
#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include "common/text.h"
#include "document/selection.h"
#include "document/settings_table.h"
#include "panel/component_page_internal.h"
#include "panel_fixture.h"

namespace {

// Drives the page through its controls and checks where the results land: in other controls, in
// cells of the settings table or in rows of the object database. The fixture installs a blank
// table and registers Component_BuildPage before Panel_Load builds the panel. Messages, balloons
// and colour answers go through scripted.ui, whose events a test clears when it wants just those
// of the next click. Selecting a kind in the list also loads that kind's template, so a test
// chooses the kind first and fills the boxes afterwards.
struct ComponentPageTest : PanelFixture {
  void SetUp() override {
    PanelFixture::SetUp();
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    PanelHooks.buildPage[PanelPageModels] = Component_BuildPage;
    // The table starts empty, so selecting a kind reports that there is no data. The empty handler
    // lets such messages pass, and the tests that care compare messages() themselves.
    scripted.ui.onUnexpected = [](const std::string&) {};
    Panel_Load();
  }
  void TearDown() override {
    PanelFixture::TearDown();
    Settings_Clear();
  }
  // isHidden reads the control's own flag. isVisible would also depend on its parents and on the
  // current tab, and would be false in a window that is not shown.
  bool shown(const char* name) { return !find(name)->isHidden(); }
  std::string text(const char* name) { return Panel_ControlText(name); }
  // Setting a text this way still triggers the rules of the box, for example the copy of the
  // length into the unfolded length.
  void type(const char* name, const char* t) { Panel_SetControlText(name, t); }
  // A check box is toggled by this, so two clicks bring it back to its first state.
  void click(const char* name) { find<QAbstractButton>(name)->click(); }
  // Qt signals a change of row only when the row differs, so choosing the current kind again does
  // not run the kind rules a second time.
  void choose(int kind) { find<QListWidget>("列表框_模型")->setCurrentRow(kind); }
  int accessoryPage() { return find<QTabWidget>("高级选择夹_附件")->currentIndex(); }
  std::vector<std::string> messages() { return scripted.ui.messages(); }
  // A model a save accepts.
  void fillModel() {
    // The unfolded length is not listed because it follows 组件长. The first pair is typed, which
    // lets the compiler deduce the type of the braced pairs after it.
    for (auto [name, value] : {std::pair{"编辑框_截面宽", "50"}, {"编辑框_截面高", "40"}, {"编辑框_组件长", "2000"},
                               {"编辑框_组件展开", "1000"}, {"编辑框_组件料厚", "1.5"}, {"编辑框_组件标高", "100"},
                               {"编辑框_角度X", "0"}, {"编辑框_角度Y", "0"}, {"编辑框_角度Z", "90"},
                               {"编辑框_钢材价格", "5000"}, {"编辑框_连接片重量", "0"}, {"编辑框_连接片面积", "0"},
                               {"编辑框_税率", "冷弯"}, {"编辑框_利率", ""}, {"编辑框_护栏高度", "1100"},
                               {"编辑框_模型图号", "HL.dwg"}})
      type(name, value);
  }
  // The four cells a model save fills for kind k: record, cost, ParamList and drawing number.
  // Comparing them before and after a click shows whether anything was stored.
  std::vector<std::string> modelCells(int k) {
    return {Settings_Read(k + 1, 52), Settings_Read(k + 1, 53), Settings_Read(k + 1, 54), Settings_Read(k + 14, 60)};
  }
};

TEST_F(ComponentPageTest, ThePageHoldsTheKindsTheAccessoryPagesAndTheSections) {
  EXPECT_EQ(find<QListWidget>("列表框_模型")->count(), 23);
  EXPECT_EQ(find<QComboBox>("组合框_模型")->count(), 23);
  // The combo box stays hidden but keeps the name of the current kind, which other tests read from
  // it.
  EXPECT_TRUE(find("组合框_模型")->isHidden());
  auto* tabs = find<QTabWidget>("高级选择夹_附件");
  // One tab fewer than kinds, since the last kind has no page of its own.
  ASSERT_EQ(tabs->count(), 22);
  EXPECT_EQ(tabs->tabText(1).toStdString(), "楼板角钢");
  EXPECT_EQ(tabs->tabText(21).toStdString(), "护脚");
  EXPECT_EQ(find<QComboBox>("组合框_立柱截面")->itemText(0).toStdString(), "方  形");
  EXPECT_EQ(find<QComboBox>("组合框_横梁截面")->itemText(4).toStdString(), "Ω形");
  // The process groups are filled later through Component_SetProcessGroups.
  EXPECT_EQ(find<QComboBox>("组合框_工艺组")->count(), 0);
  EXPECT_EQ(find<QComboBox>("组合框_组件类型")->itemText(3).toStdString(), "建筑部件");
  EXPECT_EQ(PanelControls.选择框_x坐标->parentWidget(), pageWidget(PanelPageModels));
}

TEST_F(ComponentPageTest, TheDeckKindsSetTheFlanges) {
  choose(13);  // C扣板
  EXPECT_EQ(accessoryPage(), 11);
  EXPECT_TRUE(shown("编辑框_外翻边一"));
  EXPECT_TRUE(shown("编辑框_上翻边1"));
  EXPECT_EQ(Panel_ControlValue("单选框_钢扣板"), 1);
  EXPECT_EQ(Panel_ControlValue("单选框_普通层板"), 0);
  // A value other than 0, so that the reset by the next kind can be seen.
  type("编辑框_外翻边一", "10");
  choose(11);  // 层板
  EXPECT_FALSE(shown("编辑框_外翻边一"));
  EXPECT_FALSE(shown("标签_上翻边1"));
  EXPECT_EQ(text("编辑框_外翻边一"), "0");
  EXPECT_EQ(text("编辑框_上翻边1"), "0");
  choose(14);  // 边扣板 leaves the radios and flanges as 层板 left them
  EXPECT_EQ(accessoryPage(), 11);
  EXPECT_EQ(Panel_ControlValue("单选框_普通层板"), 1);
  EXPECT_FALSE(shown("编辑框_外翻边一"));
}

TEST_F(ComponentPageTest, AWallHidesTheDetailsAndAGuardrailShowsThemAgain) {
  choose(18);
  // A wall uses the same three size boxes under other captions: length, width and height instead
  // of section width, section height and component length.
  EXPECT_EQ(text("标签_截面宽"), "墙体长");
  EXPECT_EQ(text("标签_截面高"), "墙体宽");
  EXPECT_EQ(text("标签_组件长"), "墙体高");
  EXPECT_EQ(text("组合框_组件类型"), "建筑部件");
  for (const char* name : {"高级选择夹_附件", "分组框_连接片", "编辑框_组件展开长", "编辑框_受粉面", "编辑框_角度X",
                           "编辑框_模型图号", "组合框_工艺组", "编辑框_税率", "编辑框_利率", "标签_说明"})
    EXPECT_FALSE(shown(name)) << name;
  EXPECT_TRUE(shown("编辑框_角度Z"));
  // The wall changed captions, visibility and component type, so the next kind has to set each of
  // them back; nothing else restores them.
  choose(0);
  EXPECT_EQ(text("标签_截面宽"), "截面宽");
  EXPECT_EQ(text("标签_组件长"), "组件长");
  EXPECT_EQ(text("组合框_组件类型"), "单一组件");
  for (const char* name : {"高级选择夹_附件", "分组框_连接片", "编辑框_组件展开长", "编辑框_模型图号", "编辑框_利率"})
    EXPECT_TRUE(shown(name)) << name;
  EXPECT_EQ(text("编辑框_受粉面"), "1");
  // The coat factor comes from the kind as well: 1 for the guardrail, 2 here.
  choose(9);
  EXPECT_EQ(text("组合框_组件类型"), "外协部件");
  EXPECT_EQ(text("编辑框_受粉面"), "2");
}

TEST_F(ComponentPageTest, TheNonStandardKindNamesItselfOnTheEmptyPage) {
  choose(22);
  // This kind falls back to tab 14, which kind 16 below uses too, so a tab index cannot be taken
  // for a kind index.
  EXPECT_EQ(accessoryPage(), 14);
  EXPECT_EQ(Panel_ControlValue("选择框_自定名称"), 1);
  EXPECT_EQ(text("编辑框_自定名称"), "非标");
  EXPECT_TRUE(shown("编辑框_自定名称"));
  // Leaving the kind removes both the tick and the name; otherwise 非标 would stick to the next
  // kind.
  choose(20);
  EXPECT_EQ(accessoryPage(), 20);
  EXPECT_EQ(Panel_ControlValue("选择框_自定名称"), 0);
  EXPECT_EQ(text("编辑框_自定名称"), "");
  choose(16);
  EXPECT_EQ(accessoryPage(), 14);
  EXPECT_EQ(Panel_ControlText("组合框_模型"), "柱抓");
}

TEST_F(ComponentPageTest, TheBeamSectionsShowTheirBoxes) {
  EXPECT_FALSE(shown("编辑框_c梁小边")) << "the first section, 矩形, at the creation";
  EXPECT_FALSE(shown("标签144"));
  choose(5);
  // This section needs both boxes and gives their captions its own wording.
  Panel_SetControlValue("组合框_横梁截面", 8);  // P型
  EXPECT_TRUE(shown("编辑框_c梁小边"));
  EXPECT_TRUE(shown("编辑框_梯梁内收"));
  EXPECT_EQ(text("标签143"), "台阶宽度");
  EXPECT_EQ(text("标签144"), "台阶深度");
  EXPECT_EQ(text("编辑框_受粉面"), "2");
  // Coming from P型, the second box has to be hidden again and the first caption replaced, which a
  // start from the plain section would not show.
  Panel_SetControlValue("组合框_横梁截面", 6);  // C型
  EXPECT_TRUE(shown("编辑框_c梁小边"));
  EXPECT_FALSE(shown("编辑框_梯梁内收"));
  EXPECT_FALSE(shown("标签144"));
  EXPECT_EQ(text("标签143"), "C梁小边");
  // A section without extra boxes also sets the coat factor back from 2 to 1.
  Panel_SetControlValue("组合框_横梁截面", 1);
  EXPECT_FALSE(shown("编辑框_c梁小边"));
  EXPECT_EQ(text("编辑框_受粉面"), "1");
}

TEST_F(ComponentPageTest, SingleControlRules) {
  // The low byte of a colour is red, so 0xFF0000 is pure blue. That one is replaced by
  // kComponentBlueReplacement, while pure green below is kept as picked.
  scripted.ui.answerColor(0xFF0000);
  click("颜色选择器_附件");
  EXPECT_EQ(Panel_ControlValue("颜色选择器_附件"), kComponentBlueReplacement);
  scripted.ui.answerColor(0x00FF00);
  click("颜色选择器_附件");
  EXPECT_EQ(Panel_ControlValue("颜色选择器_附件"), 0x00FF00);

  type("编辑框_组件长", "1234");
  EXPECT_EQ(text("编辑框_组件展开长"), "1234");

  fillModel();
  click("选择框_模型置0");
  for (const char* name : {"编辑框_截面宽", "编辑框_组件长", "编辑框_组件展开长", "编辑框_组件标高", "编辑框_角度Z",
                           "编辑框_受粉面"})
    EXPECT_EQ(text(name), "0") << name;
  // The boxes are filled again before the tick is removed, since zeros would look the same whether
  // or not unticking had changed them.
  fillModel();
  click("选择框_模型置0");  // unticked: nothing changes
  EXPECT_EQ(text("编辑框_截面宽"), "50");
  EXPECT_EQ(text("编辑框_组件长"), "2000");

  click("按钮_置为连接杆");
  EXPECT_EQ(find<QListWidget>("列表框_模型")->item(0)->text().toStdString(), "连接杆");
  // Renaming the list item must not leave the hidden combo box without a kind.
  EXPECT_EQ(Panel_ControlText("组合框_模型").empty(), false);
  click("按钮_置为护栏");
  EXPECT_EQ(find<QListWidget>("列表框_模型")->item(0)->text().toStdString(), "护栏");

  click("选择框_自定名称");
  EXPECT_TRUE(shown("编辑框_自定名称"));
  click("选择框_自定名称");
  EXPECT_FALSE(shown("编辑框_自定名称"));
}

TEST_F(ComponentPageTest, TheProcessGroupGoesIntoTheProcessBox) {
  Component_SetProcessGroups({"冷弯", "焊接"});
  auto* groups = find<QComboBox>("组合框_工艺组");
  EXPECT_EQ(groups->currentIndex(), 0);
  groups->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the test
  // emits it itself.
  emit groups->activated(1);
  EXPECT_EQ(text("编辑框_税率"), "焊接");
}

TEST_F(ComponentPageTest, AnUprightTemplateShowsTheLipOnlyForTheCSection) {
  ComponentPage stored;
  stored.截面宽 = "90";
  // Row 5 is kind 4, and row 18 is its drawing number, 4 + 14. Both cells must be filled before
  // choose, which reads them.
  Settings_Write(5, 52, Component_Record(stored, "C   形/5/20/2"));
  Settings_Write(18, 60, "LZ.dwg");
  choose(4);
  EXPECT_EQ(text("组合框_立柱截面"), "C   形");
  EXPECT_EQ(text("编辑框_C型小边"), "20");
  EXPECT_EQ(text("编辑框_截面宽"), "90");
  EXPECT_EQ(text("编辑框_模型图号"), "LZ.dwg");
  EXPECT_TRUE(shown("编辑框_C型小边"));
  EXPECT_TRUE(shown("标签_C型小边"));
  // The kind is already current, so the button is used to read the changed template. 方  形 has no
  // lip, and its box must disappear again.
  Settings_Write(5, 52, Component_Record(stored, "方  形/0/0/1"));
  click("按钮_护栏从样板读");
  EXPECT_FALSE(shown("编辑框_C型小边"));
  EXPECT_TRUE(messages().empty());
}

TEST_F(ComponentPageTest, ALoadedTemplateKeepsItsOwnUnfoldedLength) {
  type("编辑框_组件长", "10");
  ComponentPage stored;
  // Loading 2000 into the length box triggers the copy into the unfolded length. The stored 10
  // must win over that copy; if the copy came last, the box would read 2000.
  stored.组件长 = "2000", stored.组件展开长 = "10";
  Settings_Write(7, 52, Component_Record(stored, "0/0/0/2"));
  choose(6);
  EXPECT_EQ(text("编辑框_组件长"), "2000");
  EXPECT_EQ(text("编辑框_组件展开长"), "10");
}

TEST_F(ComponentPageTest, AnEmptyTemplateSaysSoAndLoadsTheDrawingNumber) {
  // The drawing number lives in a cell of its own, so it loads even though record cell 52 of row 8
  // is empty.
  Settings_Write(14 + 7, 60, "YZT.dwg");
  choose(7);
  EXPECT_EQ(messages(), std::vector<std::string>{"没有数据，请重新输入并保存。"});
  EXPECT_EQ(text("编辑框_模型图号"), "YZT.dwg");
}

TEST_F(ComponentPageTest, ReadFromAnUprightRowTurnsItsSizes) {
  // An upright stands on end: the row's height 2000 becomes the component length, its width 80 the
  // section height and its length 100 the section width. 公用 holds the section index, 5 for the C
  // section. Thickness, steel price and tax word come from indexes 2, 5 and 14 of the ParamList
  // text.
  const std::int64_t id = add("立柱", {{"物体长度", 100.0f}, {"物体宽度", 80.0f}, {"物体高度", 2000.0f},
                                       {"物体颜色", 255}, {"公用", 5.0f}, {"物体坐标Z", 300.0},
                                       {"三维文件名", "2000/280/2/0/0/5200/18/0/0/0.8/0.3/0.5/冷弯/说明/含税/C   形/5/0/1/"}});
  ASSERT_TRUE(ObjectTable_Update());
  SelectionIds = {id};
  click("按钮_从模型读护栏");
  EXPECT_EQ(text("编辑框_组件长"), "2000");
  EXPECT_EQ(text("编辑框_截面高"), "80");
  EXPECT_EQ(text("编辑框_截面宽"), "100");
  EXPECT_EQ(text("组合框_模型"), "立柱");
  EXPECT_EQ(accessoryPage(), 4);
  EXPECT_EQ(text("组合框_立柱截面"), "C   形");
  EXPECT_EQ(text("编辑框_组件标高"), "300");
  EXPECT_EQ(text("编辑框_组件料厚"), "2");
  EXPECT_EQ(text("编辑框_钢材价格"), "5200");
  EXPECT_EQ(Panel_ControlValue("选择框_含税"), 1);
  EXPECT_EQ(Panel_ControlValue("颜色选择器_附件"), 255);
}

TEST_F(ComponentPageTest, ARowWithDamagedNumbersSelectsNoSection) {
  // 1e12 is far beyond the section list and does not even fit a 32-bit integer, so it must not
  // become a combo index.
  const std::int64_t id = add("横梁", {{"公用", 1e12f}, {"物体颜色", 255}});
  ASSERT_TRUE(ObjectTable_Update());
  SelectionIds = {id};
  // Set beforehand to show that the combo keeps its selection when the row offers no usable index.
  Panel_SetControlValue("组合框_横梁截面", 2);
  click("按钮_从模型读护栏");
  EXPECT_EQ(text("组合框_横梁截面"), "圆形");
  EXPECT_EQ(text("组合框_模型"), "横梁");
}

TEST_F(ComponentPageTest, ReadFromARowOfAnotherKindIsRefused) {
  const std::int64_t id = add("脚垫", {{"物体长度", 100.0f}});
  ASSERT_TRUE(ObjectTable_Update());
  SelectionIds = {id};
  // A marker: the refusal must come before any box is filled.
  type("编辑框_组件长", "7");
  click("按钮_从模型读护栏");
  EXPECT_EQ(messages(), std::vector<std::string>{"脚垫不能在这里查看!"});
  EXPECT_EQ(text("编辑框_组件长"), "7");
}

TEST_F(ComponentPageTest, WriteIntoObjectsChangesOnlyRowsOfTheKind) {
  const std::int64_t beam = add("横梁", {{"物体长度", 1.0f}});
  const std::int64_t upright = add("立柱", {{"物体长度", 1.0f}});
  const std::int64_t box = add("长方体", {{"物体长度", 1.0f}});
  ASSERT_TRUE(ObjectTable_Update());
  // The selection mixes three kinds of rows, but the page is set to one, and only the beam may
  // change.
  SelectionIds = {beam, upright, box};
  choose(5);
  fillModel();
  Panel_SetControlValue("组合框_横梁截面", 3);
  Panel_SetControlValue("颜色选择器_附件", 0x3080FF);
  // Selecting the kind reported its empty template; that message is dropped here so the check
  // below sees just the write.
  scripted.ui.events.clear();
  click("按钮_保存到模型护栏");
  EXPECT_TRUE(messages().empty());
  ASSERT_TRUE(ObjectTable_FindId(beam));
  // A beam lies flat, so the length goes into 物体长度, unlike the upright, whose length is read from
  // the height.
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), 2000);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体宽度"), 50);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体高度"), 40);
  EXPECT_FLOAT_EQ(ObjectTable_GetFloat("公用"), 3);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体坐标Z"), 100);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("Z角度"), 90);
  EXPECT_EQ(ObjectTable_GetInt("物体颜色"), 0x3080FF);
  // 0x3080FF has 0xFF in its low byte, the red part, and 0x30 in its high byte, the blue part. The
  // row stores them as shares of 255.
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色R"), 0xFF / 255.0);
  EXPECT_DOUBLE_EQ(ObjectTable_GetDouble("物体颜色B"), 0x30 / 255.0);
  // The row receives the same ParamList and cost texts as row 6 of the table, kind 5 + 1, so
  // writing into objects fills the template cells as well.
  EXPECT_EQ(ObjectTable_GetText("三维文件名"), Settings_Read(6, 54));
  EXPECT_EQ(ObjectTable_GetText("绘图名称二维"), Settings_Read(6, 53));
  EXPECT_EQ(Text_Split(Settings_Read(6, 54), "/")[15], "梯形");
  for (const std::int64_t other : {upright, box}) {
    ASSERT_TRUE(ObjectTable_FindId(other));
    EXPECT_FLOAT_EQ(ObjectTable_GetFloat("物体长度"), 1);
    EXPECT_EQ(ObjectTable_GetText("三维文件名"), "");
  }
  expectIdsAscending();
}

TEST_F(ComponentPageTest, WriteIntoObjectsWithoutSelectionSaysSo) {
  click("按钮_保存到模型护栏");
  EXPECT_EQ(messages(), std::vector<std::string>{"请先选择需要更改的模型！"});
}

TEST_F(ComponentPageTest, EachFaultIsRefusedBeforeAnyCellOrRowIsWritten) {
  const std::int64_t rail = add("护栏", {{"物体长度", 1.0f}});
  ASSERT_TRUE(ObjectTable_Update());
  SelectionIds = {rail};
  struct Fault {
    const char* box;
    const char* text;
    std::string message;
  };
  const Fault faults[] = {
      {"编辑框_截面宽", "abc", "请输入一个有效的数字！"},
      {"编辑框_角度Y", "12,5", "请输入一个有效的数字！"},
      {"编辑框_连接片面积", "1e3", "请输入一个有效的数字！"},
      {"编辑框_钢材价格", "五千", "请输入一个有效的数字！"},
      {"编辑框_利率", "100", "利率必须小于100！"},
      {"编辑框_税率", "冷弯/焊接", "输入的文字中不能含有字符“/”，请修改后再输入。"},
      {"编辑框_护栏高度", "1&1", "输入的文字中不能含有字符“&”，请修改后再输入。"},
      {"编辑框_模型图号", "§.dwg", "输入的文字中不能含有字符“§”，请修改后再输入。"},
  };
  // Four different savers run against each fault, so a check missing from one of them shows up.
  const char* const savers[] = {"按钮_护栏保存到模版", "按钮_保存到模型护栏", "按钮_立柱存样板", "按钮10"};
  for (const Fault& f : faults) {
    for (const char* saver : savers) {
      SCOPED_TRACE(std::string(f.box) + " " + saver);
      // The page is set up anew for each pair, because the fault typed in the round before is
      // still in its box.
      choose(0);
      fillModel();
      type(f.box, f.text);
      scripted.ui.events.clear();
      // Markers in two cells outside modelCells, so that a section record or foot record written
      // too early is noticed.
      Settings_Write(1, 78, "kept"), Settings_Write(20, 37, "kept");
      const auto before = modelCells(0);
      click(saver);
      EXPECT_EQ(messages(), std::vector<std::string>{f.message});
      EXPECT_EQ(modelCells(0), before);
      EXPECT_EQ(Settings_Read(1, 78), "kept");
      EXPECT_EQ(Settings_Read(20, 37), "kept");
      ASSERT_TRUE(ObjectTable_FindId(rail));
      EXPECT_EQ(ObjectTable_GetText("三维文件名"), "");
    }
  }
}

TEST_F(ComponentPageTest, SaveToTemplateNeedsElevationAndLength) {
  choose(0);
  fillModel();
  type("编辑框_组件标高", "");
  scripted.ui.events.clear();
  click("按钮_护栏保存到模版");
  // The empty elevation was refused, but "0" counts as entered, so this save gets as far as the
  // length, which must not be 0.
  type("编辑框_组件标高", "0");
  type("编辑框_组件长", "0");
  click("按钮_护栏保存到模版");
  EXPECT_EQ(messages(), (std::vector<std::string>{"请输入完整数据1", "请输入完整数据2"}));
  EXPECT_EQ(Settings_Read(1, 52), "");
}

TEST_F(ComponentPageTest, SectionSaversAndTheGuardrailUpright) {
  choose(4);
  fillModel();
  Panel_SetControlValue("组合框_立柱截面", 5);
  type("编辑框_C型小边", "20");
  type("编辑框_模型图号", "LZC.dwg");
  scripted.ui.events.clear();
  click("按钮_立柱存样板");
  // Section 5 goes to row 6; index 23 is the first tail field, the section name.
  EXPECT_EQ(Text_Split(Settings_Read(6, 78), "/")[23], "C   形");
  EXPECT_EQ(Settings_Read(6, 79), "LZC.dwg");
  // Copies the stored record, not the boxes, into the guard-post cell and puts its caption into
  // the cell before it.
  click("按钮9");
  EXPECT_EQ(Settings_Read(19, 36), "护栏立柱：");
  EXPECT_EQ(Settings_Read(19, 37), Settings_Read(6, 78));
  EXPECT_EQ(scripted.ui.balloons(), std::vector<std::string>{"数据转移成功，请注意保存！"});
  // A different value in the box proves that the 20 comes back from the template.
  type("编辑框_C型小边", "99");
  click("按钮_立柱读样板");
  EXPECT_EQ(text("编辑框_C型小边"), "20");
}

// The guardrail posts copy the upright record's sizes and prices as numbers: a record
// holding no number where one belongs is refused naming the page and the field, and
// the guard-post cells keep what they held.
TEST_F(ComponentPageTest, TheGuardrailUprightRefusesARecordWithoutItsNumbers) {
  const struct {
    // An index into the stored record: 0 section width, 5 thickness, 13 steel price, and 25 = 23 +
    // 2 the lip in the tail.
    std::size_t field;
    const char* text;
    const char* message;  // "" when the record is taken
  } cases[] = {
      {0, "nan", "其它模型：护栏立柱的截面宽请输入一个有效的数字！"},
      {5, "inf", "其它模型：护栏立柱的料厚请输入一个有效的数字！"},
      {13, "贵", "其它模型：护栏立柱的钢材单价请输入一个有效的数字！"},
      {25, "20mm", "其它模型：护栏立柱的C型小边请输入一个有效的数字！"},
      {1, "-50", ""},  // a number: the parts that use it judge its size
  };
  choose(4);
  fillModel();
  Panel_SetControlValue("组合框_立柱截面", 5);
  type("编辑框_C型小边", "20");
  click("按钮_立柱存样板");
  // Each case replaces one field of this good record, so the message can name just that field.
  const std::string saved = Settings_Read(6, 78);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto fields = Text_Split(saved, "/");
    ASSERT_GT(fields.size(), c.field);
    fields[c.field] = c.text;
    const std::string record = Text_Join(fields, "/");
    Settings_Write(6, 78, record);
    // The caption starts empty and the record with a marker, so a refusal that had already written
    // either cell would be seen.
    Settings_Write(19, 36, "");
    Settings_Write(19, 37, "before");
    scripted.ui.events.clear();
    click("按钮9");
    if (*c.message) {
      EXPECT_EQ(messages(), std::vector<std::string>{c.message});
      EXPECT_EQ(Settings_Read(19, 37), "before");
      EXPECT_EQ(Settings_Read(19, 36), "");
      EXPECT_TRUE(scripted.ui.balloons().empty());
    } else {
      EXPECT_TRUE(messages().empty());
      EXPECT_EQ(Settings_Read(19, 37), record);
    }
  }
}

TEST_F(ComponentPageTest, ABeamWithoutSectionIsSavedAndShownAsTheRectangle) {
  choose(5);
  fillModel();
  auto* sections = find<QComboBox>("组合框_横梁截面");
  {
    // The blocker keeps the section rules from reacting, which leaves the combo without a
    // selection as if none had been made. The inner scope ends the blocking before the save.
    const QSignalBlocker quiet(sections);
    sections->setCurrentIndex(-1);
  }
  type("编辑框_c梁小边", "20");
  click("按钮_横梁存样板");
  EXPECT_EQ(text("组合框_横梁截面"), "矩形");
  // The save falls back to section 0 and so writes row 1, and the combo is set to match.
  EXPECT_EQ(Text_Split(Settings_Read(1, 74), "/")[23], "矩形");
  EXPECT_EQ(Settings_Read(1, 75), "HL.dwg");
}

TEST_F(ComponentPageTest, TheCalculators) {
  type("编辑框_组件展开长", "2000");
  type("编辑框_组件展开", "300");
  type("编辑框_组件料厚", "2");
  scripted.ui.events.clear();
  click("按钮_求单重");
  click("按钮_求米重");
  click("按钮12");
  click("按钮13");
  // The four buttons each show their result. The last two also put it into the connector boxes,
  // weight first and area second.
  EXPECT_EQ(messages(), (std::vector<std::string>{"9.42", "4.71", "9.42", "1.2"}));
  EXPECT_EQ(text("编辑框_连接片重量"), "9.42");
  EXPECT_EQ(text("编辑框_连接片面积"), "1.2");

  type("编辑框_组件展开长", "");
  scripted.ui.events.clear();
  for (const char* b : {"按钮_求单重", "按钮_求米重", "按钮12", "按钮13"}) click(b);
  // One refusal for each button: the same check runs before any of the calculators.
  EXPECT_EQ(messages(), std::vector<std::string>(4, "组件展开长必须为大于0的数值。"));
  type("编辑框_组件展开长", "2000");
  // The area does not depend on the thickness, yet a zero there is refused too, because the whole
  // sheet is checked first. The 5 in the area box must survive.
  type("编辑框_组件料厚", "0");
  type("编辑框_连接片面积", "5");
  scripted.ui.events.clear();
  click("按钮13");
  EXPECT_EQ(messages(), std::vector<std::string>{"组件料厚必须为大于0的数值。"});
  EXPECT_EQ(text("编辑框_连接片面积"), "5");
}

TEST_F(ComponentPageTest, ZeroingTheBusinessValues) {
  type("编辑框_税率", "冷弯");
  type("编辑框_钢材价格", "5000");
  type("编辑框_模型图号", "A.dwg");
  click("选择框_经营置0");
  // The process text becomes "0" like the prices, while the drawing number is emptied.
  EXPECT_EQ(text("编辑框_税率"), "0");
  EXPECT_EQ(text("编辑框_利率"), "0");
  EXPECT_EQ(text("编辑框_钢材价格"), "0");
  EXPECT_EQ(text("编辑框_模型图号"), "");
  type("编辑框_税率", "焊接");
  // Unticking restores nothing and zeroes nothing.
  click("选择框_经营置0");
  EXPECT_EQ(text("编辑框_税率"), "焊接");
}

TEST_F(ComponentPageTest, TheElevationCaptionExplainsItself) {
  QWidget* caption = find("标签_组件标高");
  // A label has no click signal, so the double click is built by hand. sendEvent delivers it
  // before returning, and the message can be checked at once.
  QMouseEvent press(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(caption, &press);
  EXPECT_EQ(messages(), std::vector<std::string>{"楼板角钢，封口角钢 标高为顶部\r\n踢脚板 横梁 标高为底部"});
}

}  // namespace

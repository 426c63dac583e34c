// The tool panel's controls by name, one row per kind of control: what each call
// reads and writes, and nothing for a name that no control carries.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "panel_fixture.h"
#include "port/grid/grid.h"

namespace {

// A page built as a page owner builds it, one control of each kind.
void buildControls(QWidget* page) {
  // The object name is the key by which the Panel_ calls find a control, so no layout is needed
  // here.
  const auto named = [](QWidget* w, const char* name) { w->setObjectName(QString::fromUtf8(name)); };
  named(new QLineEdit("12", page), "编辑框_甲");
  named(new QPlainTextEdit("一\n二", page), "编辑框_多行");
  named(new QLabel("标签", page), "标签_甲");
  auto* combo = new QComboBox(page);
  combo->addItems({"实线", "虚线", "点画线"});
  named(combo, "组合框_甲");
  // Unlike the combo, whose first item becomes current on filling, a fresh list has no current
  // row: it reads as "" and -1.
  auto* list = new QListWidget(page);
  list->addItems({"护栏", "立柱", "横梁"});
  named(list, "列表框_甲");
  auto* tabs = new QTabWidget(page);
  tabs->addTab(new QWidget, "所有");
  tabs->addTab(new QWidget, "部分");
  named(tabs, "高级选择夹_乙");
  named(new QCheckBox("锁定", page), "选择框_甲");
  auto* radio = new QRadioButton("面域", page);
  named(radio, "单选框_甲");
  auto* picker = new PanelColourPicker(page);
  picker->setColour(255);
  named(picker, "颜色选择器_甲");
  named(new GridView(page), "高级表格1");
  // Its name looks like a grid's but the widget is a label, so Panel_GridView must return null for
  // it.
  named(new QLabel("同名", page), "高级表格2");  // a name without a grid
}

// The columns follow the order of the test: read both, write the text and read it back, then write
// the value and read both. Each write starts from what the one before left behind.
struct Row {
  const char* control;
  std::string text;  // before any write
  int value;
  const char* textWritten;  // what setControlText writes ...
  std::string textAfter;    // ... and what reads back
  int valueWritten;
  std::string textAfterValue;  // the text after setControlValue
  int valueAfter;
};

// For edits and labels the value is the text as a number, 0 when it is none, as with "一\n二". For
// the combo and the list it is the index, and writing a text selects the item with that text:
// "点画线", then value 1 gives "虚线". The tab control ignores a written text and stays on "所有". Check
// box and radio keep caption and checked state apart. The colour picker shows its number in
// decimal, so 0xFF0000 reads "16711680". An unknown name reads "" and 0 even after writes.
const Row kRows[] = {
    {"编辑框_甲", "12", 12, "3.5", "3.5", 40, "40", 40},
    {"编辑框_多行", "一\n二", 0, "三", "三", 7, "7", 7},
    {"标签_甲", "标签", 0, "名称", "名称", -3, "-3", -3},
    {"组合框_甲", "实线", 0, "点画线", "点画线", 1, "虚线", 1},
    {"列表框_甲", "", -1, "横梁", "横梁", 1, "立柱", 1},
    {"高级选择夹_乙", "所有", 0, "部分", "所有", 1, "部分", 1},
    {"选择框_甲", "锁定", 0, "隐藏", "隐藏", 1, "隐藏", 1},
    {"单选框_甲", "面域", 0, "框线", "框线", 1, "框线", 1},
    {"颜色选择器_甲", "255", 255, "65280", "65280", 0xFF0000, "16711680", 0xFF0000},
    {"没有的控件", "", 0, "文字", "", 9, "", 0},
};

using PanelControlCalls = PanelFixture;

TEST_F(PanelControlCalls, EachKindReadsAndWritesItsOwnProperty) {
  PanelHooks.buildPage[6] = buildControls;
  Panel_Show();
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.control);
    EXPECT_EQ(Panel_ControlText(r.control), r.text);
    EXPECT_EQ(Panel_ControlValue(r.control), r.value);
    Panel_SetControlText(r.control, r.textWritten);
    EXPECT_EQ(Panel_ControlText(r.control), r.textAfter);
    Panel_SetControlValue(r.control, r.valueWritten);
    EXPECT_EQ(Panel_ControlText(r.control), r.textAfterValue);
    EXPECT_EQ(Panel_ControlValue(r.control), r.valueAfter);
  }
  // The main tab is a control like the others.
  EXPECT_EQ(Panel_ControlText("高级选择夹1"), "其它模型");
  Panel_SetControlValue("高级选择夹1", 2);
  // page() asks the tab widget itself, so the write is checked independently of
  // Panel_ControlValue.
  EXPECT_EQ(page(), 2);
  EXPECT_EQ(Panel_ControlValue("高级选择夹1"), 2);
  EXPECT_EQ(Panel_ControlValue("选择框_x坐标"), 0);
}

TEST_F(PanelControlCalls, FocusGoesToTheNamedControlAndAnUnknownNameKeepsIt) {
  PanelHooks.buildPage[1] = buildControls;
  Panel_Show();
  // The page must be the current one, since a control on a hidden page cannot receive the focus;
  // activating the window and processing events lets the application have a focus widget at all.
  Panel_SetPage(1);
  PanelControls.window->activateWindow();
  QApplication::processEvents();
  for (const char* name : {"编辑框_甲", "组合框_甲", "选择框_甲", "没有的控件"}) {
    Panel_FocusControl(name);
    QApplication::processEvents();
    // The unknown name is last in the list, so the focus must still be on 选择框_甲 from the round
    // before.
    const char* expected = std::string(name) == "没有的控件" ? "选择框_甲" : name;
    ASSERT_NE(QApplication::focusWidget(), nullptr) << name;
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), expected) << name;
  }
}

TEST_F(PanelControlCalls, AGridIsFoundByNameOnlyWhenItIsAGrid) {
  PanelHooks.buildPage[6] = buildControls;
  EXPECT_EQ(Panel_GridView("高级表格1"), nullptr) << "not loaded";
  Panel_Load();
  GridView* grid = Panel_GridView("高级表格1");
  ASSERT_NE(grid, nullptr);
  // The builder is handed the page widget itself, so what it creates there is a direct child of
  // page 6.
  EXPECT_EQ(grid->parentWidget(), pageWidget(6));
  EXPECT_EQ(Panel_GridView("高级表格2"), nullptr);
  EXPECT_EQ(Panel_GridView("没有的表格"), nullptr);
  EXPECT_EQ(Panel_GridView(""), nullptr);
}

TEST_F(PanelControlCalls, NothingIsReadOrWrittenWhileThePanelIsNotLoaded) {
  // The fixture's SetUp does not load the panel, so these reads give the same "" and 0 as an
  // unknown name, and the writes below have no effect.
  EXPECT_EQ(Panel_ControlText("高级选择夹1"), "");
  EXPECT_EQ(Panel_ControlValue("高级选择夹1"), 0);
  Panel_SetControlValue("高级选择夹1", 3);
  Panel_SetControlText("选择框_x坐标", "x");
  Panel_FocusControl("选择框_x坐标");
  EXPECT_FALSE(Panel_IsLoaded()) << "a call on a control does not load the panel";
}

TEST_F(PanelControlCalls, TheColourPickerOffersTheColourDialog) {
  PanelHooks.buildPage[6] = buildControls;
  Panel_Load();
  auto* picker = PanelControls.window->findChild<PanelColourPicker*>("颜色选择器_甲");
  ASSERT_NE(picker, nullptr);
  int changedTo = -1;
  picker->changed = [&](int c) { changedTo = c; };
  // The answer is set before the click, because the click asks for the colour and takes the result
  // before it returns.
  scripted.ui.answerColor(0x00FF00);
  picker->click();
  EXPECT_EQ(Panel_ControlValue("颜色选择器_甲"), 0x00FF00);
  EXPECT_EQ(changedTo, 0x00FF00);
  // With false the dialog counts as cancelled: the colour offered is dropped and the earlier
  // 0x00FF00 stays.
  scripted.ui.answerColor(0x0000FF, false);
  picker->click();
  EXPECT_EQ(Panel_ControlValue("颜色选择器_甲"), 0x00FF00) << "cancelled";
}

}  // namespace

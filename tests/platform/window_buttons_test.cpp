// The buttons of the window 平台设计 clicked as a user clicks them, over the shipped
// platform templates: every page's 存为模版 and 载入模版, 全部截入, the data file's
// 保 存 and 打 开 through scripted file dialogs, the calculation buttons, the colour
// pickers through the scripted colour dialog, and the tool panel's 标签191 reloading
// the pages. Each click shows its effect in the widgets or in the settings table.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <string>

#include "document/database.h"
#include "panel/colour_picker.h"
#include "platform/window/platform_window.h"
#include "port/ui/ui.h"
#include "template_fixture.h"

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

class PlatformWindowButtonsTest : public PlatformTemplateTest {
 protected:
  void SetUp() override {
    PlatformTemplateTest::SetUp();
    Ui_EnsureApplication();
    for (const ShippedCell& cell : shippedPlatformCells()) Settings_Write(cell.row, cell.column, cell.text);
    DocHooks.viewMode = [] { return 3; };  // the switch savers then leave the template document alone
    PlatformWindow_Show();
    ASSERT_TRUE(messages().empty()) << messages().front();
  }
  void TearDown() override {
    PlatformWindow_Unload();
    DocHooks.viewMode = nullptr;
    PlatformTemplateTest::TearDown();
  }
  static QWidget* w(std::string_view name) { return PlatformWindow_Control(name); }
  static QString shownText(std::string_view box) { return static_cast<QLineEdit*>(w(box))->text(); }
  // The page of the control made current as the user clicks its tab.
  static void toPageOf(std::string_view control) {
    const int page = Platform_FindControl(control)->page;
    if (page >= 0) static_cast<QTabWidget*>(w("选择夹_平台"))->setCurrentIndex(page);
  }
  // On the left edge: a check box takes a click only on its box and caption.
  static void click(std::string_view control) {
    toPageOf(control);
    auto* button = static_cast<QAbstractButton*>(w(control));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  static void type(std::string_view box, const char* text) {
    toPageOf(box);
    auto* edit = static_cast<QLineEdit*>(w(box));
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
  }
  static std::string field(int row, int column, std::size_t index) {
    return Text_Field(Text_Split(Settings_Read(row, column), "/"), index);
  }
  TempRunFolder run;
};

// A page's template buttons and an edit box of its record with the record's field.
struct TemplateButtons {
  const char* save;
  const char* load;
  const char* box;
  int row, column;
  std::size_t field;
};

TEST_F(PlatformWindowButtonsTest, EveryPagesTemplateButtonsSaveAndLoadItsRecord) {
  std::vector<TemplateButtons> rows = {
      {"按钮_存为模版1", "按钮_载入模版1", "编辑框_平台荷载", 1, 55, 2},
      {"按钮_存为模版", "按钮_载入模版", "编辑框_恒载系数", 1, 55, 12},
  };
  const std::pair<const char*, PlatformDataCell> partCells[] = {
      {"立柱", {1, 59}}, {"底板", {2, 59}}, {"底筋", {3, 59}}, {"顶板", {4, 59}}, {"顶筋", {5, 59}},
      {"主梁", {6, 59}}, {"主梁筋", {7, 59}}, {"封口", {8, 59}}, {"次梁", {9, 59}}, {"次梁连接", {1, 60}},
      {"护板", {7, 60}}, {"水平支撑", {2, 60}}, {"柱间支撑", {3, 60}}};
  std::vector<std::string> names;
  names.reserve(std::size(partCells) * 3);
  for (const auto& [prefix, cell] : partCells) {
    names.push_back(std::string("按钮_") + prefix + "存为模版");
    names.push_back(std::string("按钮_") + prefix + "载入模版");
    names.push_back(std::string("编辑框_") + prefix + "料厚");
    const std::size_t n = names.size();
    rows.push_back({names[n - 3].c_str(), names[n - 2].c_str(), names[n - 1].c_str(), cell.row, cell.column, 5});
  }
  ASSERT_EQ(rows.size(), 2 + Platform_PartPages().size());
  for (const TemplateButtons& r : rows) {
    type(r.box, "7.5");
    click(r.save);
    EXPECT_EQ(field(r.row, r.column, r.field), "7.5") << r.save;
    type(r.box, "1");
    click(r.load);
    EXPECT_EQ(Platform_Text(r.box), "7.5") << r.load;
    EXPECT_EQ(shownText(r.box), qs("7.5")) << r.load;
  }
  EXPECT_TRUE(messages().empty()) << messages().front();
}

TEST_F(PlatformWindowButtonsTest, TheSwitchPagesSaveAndLoadTheirTicks) {
  struct Case {
    const char* save;
    const char* load;
    const char* box;
    int row;
  };
  for (const Case& c : {Case{"按钮_标注存为模版", "按钮_标注载入模版", "选择框_标注上", 5},
                        Case{"按钮_选项存为模板", "按钮_选项载入模版", "选择框_底板", 6}}) {
    ASSERT_TRUE(Platform_Checked(c.box)) << c.box;  // ticked by the shipped record
    click(c.box);
    click(c.save);
    EXPECT_EQ(field(c.row, 60, 0), "0") << c.save;
    click(c.box);
    EXPECT_TRUE(static_cast<QAbstractButton*>(w(c.box))->isChecked());
    click(c.load);
    EXPECT_FALSE(Platform_Checked(c.box)) << c.load;
    EXPECT_FALSE(static_cast<QAbstractButton*>(w(c.box))->isChecked()) << c.load;
  }
}

TEST_F(PlatformWindowButtonsTest, LoadAllFillsEveryPageFromItsTemplate) {
  type("编辑框_立柱料厚", "99");
  type("编辑框_平台荷载", "1");
  click("按钮_全部截入");
  EXPECT_EQ(shownText("编辑框_立柱料厚").toStdString(), field(1, 59, 5));
  EXPECT_EQ(shownText("编辑框_平台荷载").toStdString(), field(1, 55, 2));
  EXPECT_TRUE(messages().empty()) << messages().front();
}

TEST_F(PlatformWindowButtonsTest, TheDataFileButtonsSaveThePagesAndOpenThemAgain) {
  const std::string path = run.file("平台一.pt");
  type("编辑框_立柱料厚", "55");
  ui.ui.answerFile(path);
  click("按钮_保存数据");
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(field(1, 59, 5), "55");  // the savers ran before the file was written

  type("编辑框_立柱料厚", "1");
  click("按钮_立柱存为模版");
  ASSERT_EQ(field(1, 59, 5), "1");
  ui.ui.answerFile(path);
  click("按钮_打开数据");
  EXPECT_EQ(field(1, 59, 5), "55");
  EXPECT_EQ(shownText("编辑框_立柱料厚"), qs("55"));

  ui.ui.answerFile("");  // a cancelled dialog changes nothing
  type("编辑框_立柱料厚", "2");
  click("按钮_打开数据");
  EXPECT_EQ(shownText("编辑框_立柱料厚"), qs("2"));
  EXPECT_TRUE(messages().empty()) << messages().front();
  std::vector<std::string> titles;
  for (const UiScriptedEvent& e : ui.ui.events)
    if (e.kind == "save" || e.kind == "open") titles.push_back(e.title);
  EXPECT_EQ(titles, (std::vector<std::string>{kPlatformDataSaveTitle, kPlatformDataOpenTitle, kPlatformDataOpenTitle}));
}

TEST_F(PlatformWindowButtonsTest, EachCalculationButtonWritesItsResults) {
  struct Case {
    const char* button;
    const char* result;  // an edit box or a result label, marked before the click
  };
  const Case cases[] = {
      {"按钮_计算", "编辑框_主梁跨数"},       {"按钮_柱距调整", "编辑框_立柱间距横"},
      {"按钮_材料计算", "标签_主梁抗弯"},     {"按钮_主梁计算", "编辑框_主梁长"},
      {"按钮_全部计算", "标签_立柱面积"},
  };
  for (const Case& c : cases) {
    Platform_SetText(c.result, "x");
    click(c.button);
    const std::string text = Platform_Text(c.result);
    EXPECT_NE(text, "x") << c.button;
    EXPECT_GT(Text_ToDouble(text), 0) << c.button << ": " << text;
    auto* label = qobject_cast<QLabel*>(w(c.result));
    const QString shown = label ? label->text() : shownText(c.result);
    EXPECT_EQ(shown, qs(text)) << c.button;
  }
  EXPECT_TRUE(messages().empty()) << messages().front();
}

TEST_F(PlatformWindowButtonsTest, TheMetreWeightButtonsShowTheBlanksWeightPerMetre) {
  type("编辑框_主梁展开", "1000");
  type("编辑框_主梁料厚", "2");
  click("按钮_主梁米重");
  type("编辑框_次梁展开", "500");
  type("编辑框_次梁料厚", "2");
  click("按钮_求次梁米重");
  EXPECT_EQ(messages(), (std::vector<std::string>{"15.7", "7.85"}));
}

TEST_F(PlatformWindowButtonsTest, AColourPickerOffersTheColourDialogOverItsColour) {
  const char* picker = "颜色选择器_立柱颜色";
  const int shipped = static_cast<int>(Text_ToInt(field(1, 59, 10)));
  auto* widget = dynamic_cast<PanelColourPicker*>(w(picker));
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->colour(), shipped);
  // A listener installed before the window, which keeps it.
  int changes = 0;
  PlatformWindow_Unload();
  PlatformControlChanged = [&changes](std::string_view name) { changes += name == "颜色选择器_立柱颜色"; };
  PlatformWindow_Show();
  widget = dynamic_cast<PanelColourPicker*>(w(picker));
  changes = 0;
  ui.ui.answerColor(0x0000ff);
  click(picker);
  EXPECT_EQ(Platform_Colour(picker), 0x0000ff);
  EXPECT_EQ(widget->colour(), 0x0000ff);
  EXPECT_EQ(changes, 1);
  ui.ui.answerColor(0x00ff00, false);  // cancelled: the colour stays
  click(picker);
  EXPECT_EQ(Platform_Colour(picker), 0x0000ff);
  // The dialog starts from the colour shown.
  std::vector<std::string> initial;
  for (const UiScriptedEvent& e : ui.ui.events)
    if (e.kind == "color") initial.push_back(e.text);
  EXPECT_EQ(initial, (std::vector<std::string>{std::to_string(shipped), std::to_string(0x0000ff)}));
  // A colour written from code reaches the picker and runs nothing more.
  Platform_SetColour(picker, 0x123456);
  EXPECT_EQ(widget->colour(), 0x123456);
  EXPECT_EQ(changes, 2);
  // The picked colour goes into the template the page saves.
  click("按钮_立柱存为模版");
  EXPECT_EQ(field(1, 59, 10), std::to_string(0x123456));
}

TEST_F(PlatformWindowButtonsTest, TheToolPanelsCaptionReloadsThePagesOnlyWhileTheWindowIsLoaded) {
  type("编辑框_立柱料厚", "99");
  PlatformWindow_ReloadPages();
  EXPECT_EQ(shownText("编辑框_立柱料厚").toStdString(), field(1, 59, 5));
  PlatformWindow_Unload();
  Platform_SetText("编辑框_立柱料厚", "99");
  PlatformWindow_ReloadPages();
  EXPECT_EQ(Platform_Text("编辑框_立柱料厚"), "99");
}

}  // namespace

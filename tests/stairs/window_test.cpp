// The real window 楼梯设计 under the offscreen platform, its controls driven by
// objectName: the pages and defaults, the field changes as the user types, the spins,
// the clicks, the page buttons, the resize rule, the board's stairs tool and the
// standard document.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <string>
#include <vector>

#include "common/text.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "editor/editor_state.h"
#include "port/sys/sys.h"
#include "stairs/stairs.h"
#include "support/support.h"

namespace {

QString qs(const char* text) { return QString::fromUtf8(text); }

class StairsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ui_EnsureApplication();
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    DocStairsWindow = StairsWindow_Hooks();  // as the module wires it
  }
  void TearDown() override {
    StairsWindow_Unload();
    DocStairsWindow = {};
    Settings_Clear();
    EditorCurrentTool.clear();
  }

  // Shows the window and counts the calculations from then on (every run, complete or
  // stopped, shows the preview once).
  void show() {
    StairsWindow_Show();
    window = findWindow();
    ASSERT_NE(window, nullptr);
    const auto repaint = StairsPreviewCanvas.shown;
    StairsPreviewCanvas.shown = [this, repaint] {
      ++runs;
      if (repaint) repaint();
    };
    runs = 0;
  }
  static QWidget* findWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == qs(kStairsWindowName) && !w->testAttribute(Qt::WA_WState_Hidden)) return w;
    return nullptr;
  }
  template <class T = QWidget>
  T* child(const char* name) const {
    T* w = window->findChild<T*>(qs(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QLineEdit* edit(const char* name) const {
    QWidget* w = child(name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
    return w ? w->findChild<QLineEdit*>() : nullptr;
  }
  std::string text(const char* name) const { return edit(name)->text().toStdString(); }
  // A click as the user makes it: on the control's page.
  void click(const char* name) {
    QWidget* button = child(name);
    auto* tab = child<QTabWidget>(kStairsTabName);
    for (int i = 0; i < tab->count(); ++i)
      if (tab->widget(i)->isAncestorOf(button)) tab->setCurrentIndex(i);
    // Near the left edge, where a check box's box and a button's face both are.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  static std::string cell(int row, int column) { return Settings_Read(row, column); }
  int page() const { return child<QTabWidget>(kStairsTabName)->currentIndex(); }

  QWidget* window = nullptr;
  int runs = 0;
};

TEST_F(StairsWindowTest, ItIsATopLevelWindowOfTheFormsSizesThatCreationLeavesUncalculated) {
  StairsWindow_Load();
  QWidget* w = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == qs(kStairsWindowName)) w = top;
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(w->parentWidget(), nullptr);
  EXPECT_EQ(w->windowTitle(), qs("楼梯设计"));
  EXPECT_EQ(w->size(), QSize(555, 534));
  EXPECT_EQ(w->findChild<QWidget*>(qs("画板_楼梯"))->geometry(), QRect(9, 12, 528, 352));
  EXPECT_EQ(w->findChild<QWidget*>(qs("选择夹_楼梯"))->geometry(), QRect(6, 378, 536, 121));
  // Creation runs nothing: no cell is written.
  EXPECT_EQ(Settings_Read(1, 61), "");
  EXPECT_EQ(Settings_Read(10, 51), "");
  // Shown, the resize rule arranges it at once and the calculation runs on the defaults.
  StairsWindow_Show();
  EXPECT_EQ(w->findChild<QWidget*>(qs("画板_楼梯"))->geometry(), QRect(10, 5, 535, 374));
  EXPECT_EQ(w->findChild<QWidget*>(qs("选择夹_楼梯"))->geometry(), QRect(10, 389, 535, 121));
  EXPECT_EQ(Settings_Read(1, 61), "2500");
  EXPECT_EQ(Text_Split(Settings_Read(10, 51), "/").size(), 33u);
}

TEST_F(StairsWindowTest, TheTenPagesHoldTheirControlsWithTheFormDefaults) {
  show();
  auto* tab = child<QTabWidget>(kStairsTabName);
  const struct {
    const char* caption;
    std::vector<const char*> controls;
  } pages[] = {
      {"基本", {"编辑框_楼梯长度", "编辑框_楼梯宽度", "编辑框_楼梯高度", "编辑框_楼梯说明", "编辑框_楼梯图", "按钮2", "按钮1"}},
      {"梯梁", {"单选框_C型钢", "单选框_槽钢", "单选框_矩形", "编辑框_梯梁宽度", "编辑框_梯梁高度", "编辑框_展开长",
                "编辑框_展开宽", "编辑框_料厚", "编辑框_梯梁重量", "按钮3", "按钮4"}},
      {"踏板", {"单选框_C型楼板", "单选框_Z型楼板", "单选框_大Z型", "编辑框_踏板高", "编辑框_踏板宽", "编辑框_楼板展开长",
                "编辑框_楼板展开宽", "编辑框_楼板料厚", "编辑框_踏板单重", "单选框_压缩", "单选框_拉伸", "按钮6", "按钮5"}},
      {"自定", {"选择框_自定义", "分组框_自定义", "编辑框_踏步高", "编辑框_踏步宽", "按钮7", "按钮8"}},
      {"踏连", {"编辑框_踏板连接展开长", "编辑框_踏板连接展开宽", "编辑框_踏板连接料厚", "编辑框_踏板连接重量",
                "编辑框_踏板连接成形宽", "编辑框_踏板连接孔径", "编辑框_踏板连接孔距边", "编辑框_与踏步宽差", "按钮9", "按钮10"}},
      {"护栏", {"编辑框_距边", "编辑框_护栏高度", "编辑框_护柱间距", "编辑框_护栏外径", "编辑框_护栏展开长",
                "编辑框_护栏展开宽", "编辑框_护栏料厚", "编辑框_护栏重量", "单选框_方管", "单选框_圆管", "单选框_铰",
                "单选框_焊", "选择框_中横", "按钮11", "按钮12"}},
      {"封板", {"编辑框_封板1长", "编辑框_封板2长", "编辑框_封板3长", "编辑框_封板4长", "编辑框_封板厚", "编辑框_封板宽",
                "单选框_封板自定", "单选框_封板自动", "标签_封板重", "按钮13", "按钮14"}},
      {"挂卡", {"编辑框_挂卡展开长", "编辑框_挂卡展开宽", "编辑框_挂卡料厚", "编辑框_挂卡单重", "编辑框_底板外距",
                "编辑框_楼板交叠", "编辑框_绘图倍数", "选择框_合并封板", "按钮15", "按钮16"}},
      {"经营", {"编辑框_钢材单价", "编辑框_喷粉单价", "编辑框_加工", "编辑框_运输费", "编辑框_安装", "编辑框_利率",
                "编辑框_税率", "选择框_含税", "编辑框_亏损重量", "编辑框_五金", "按钮_插入楼梯", "按钮18"}},
      {"导CAD", {"编辑框_楼梯编号", "按钮_插入CAD", "按钮_标准"}},
  };
  ASSERT_EQ(tab->count(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(tab->tabText(i), qs(pages[i].caption));
    for (const char* name : pages[i].controls) {
      QWidget* w = child(name);
      ASSERT_NE(w, nullptr) << name;
      EXPECT_TRUE(tab->widget(i)->isAncestorOf(w)) << name << " is not on page " << pages[i].caption;
    }
  }
  // Captions the user reads.
  const struct {
    const char* button;
    const char* caption;
  } captions[] = {{"按钮2", "刷 新"}, {"按钮1", "下一步"}, {"按钮4", "上一步"}, {"按钮_插入楼梯", "插 入"},
                  {"按钮_插入CAD", "CAD图三视图"}, {"按钮_标准", "GB4053-2009固定式钢梯"},
                  {"选择框_自定义", "自定义踏步"}, {"单选框_C型楼板", "C型踏板"}, {"单选框_铰", "铰接"}};
  for (const auto& c : captions) EXPECT_EQ(child<QAbstractButton>(c.button)->text(), qs(c.caption)) << c.button;
  // The form defaults: texts the user did not change and the choices (the fields the
  // calculation writes are left out).
  for (int i = 0; i < kStairsFormDefaultCount; ++i) {
    const StairsFormDefault& d = kStairsFormDefaults[i];
    if (!d.text) {
      EXPECT_EQ(StairsWindow_ControlValue(d.control), d.value) << d.control;
    } else if (std::string(d.text) != "" && std::string(d.control).find("展开长") == std::string::npos &&
               std::string(d.control).find("重") == std::string::npos && std::string(d.control) != "编辑框_踏板宽") {
      EXPECT_EQ(StairsWindow_ControlText(d.control), d.text) << d.control;
    }
  }
  // 绘图倍数, 楼梯长度 and 楼梯高度 have spin buttons.
  for (const char* name : {"编辑框_绘图倍数", "编辑框_楼梯长度", "编辑框_楼梯高度"}) {
    auto* spin = child<QAbstractSpinBox>(name);
    EXPECT_NE(spin->buttonSymbols(), QAbstractSpinBox::NoButtons) << name;
  }
  // Every button acts, the CAD drawing's among them.
  EXPECT_TRUE(child("按钮_插入CAD")->isEnabled());
}

TEST_F(StairsWindowTest, TypingTheLengthRecalculatesAfterEveryKeystrokeAndOnFocusLoss) {
  show();
  QLineEdit* length = edit("编辑框_楼梯长度");
  length->selectAll();
  QTest::keyClick(length, Qt::Key_Backspace);
  EXPECT_EQ(text("编辑框_楼梯长度"), "");
  EXPECT_EQ(runs, 1);  // the emptied field: a run that stops at 楼梯长度
  std::string typed;
  for (const char key : std::string("2600")) {
    typed += key;
    const int before = runs;
    QTest::keyClicks(length, QString(QChar(key)));
    EXPECT_EQ(runs, before + 1) << typed;
    EXPECT_EQ(cell(1, 61), typed);
    EXPECT_EQ(Text_Field(Text_Split(cell(10, 51), "/"), 0), typed);
  }
  // The focus leaves the field for another one.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  child("编辑框_楼梯长度")->setFocus();
  const int before = runs;
  child("编辑框_楼梯宽度")->setFocus();
  EXPECT_EQ(runs, before + 1);
  // 楼梯宽度 has no focus rule.
  child("编辑框_楼梯高度")->setFocus();
  EXPECT_EQ(runs, before + 1);
}

TEST_F(StairsWindowTest, TheSpinOfTheHeightStepsByAHundredAndRunsTwice) {
  show();
  auto* height = child<QAbstractSpinBox>("编辑框_楼梯高度");
  const struct {
    Qt::Key key;
    const char* result;
  } cases[] = {{Qt::Key_Up, "2300"}, {Qt::Key_Down, "2200"}, {Qt::Key_Down, "2100"}};
  for (const auto& c : cases) {
    const int before = runs;
    const std::string costBefore = cell(11, 51);
    QTest::keyClick(height, c.key);
    EXPECT_EQ(text("编辑框_楼梯高度"), c.result);
    EXPECT_EQ(runs, before + 2) << c.result;  // the change of the field, then the spin's own run
    EXPECT_EQ(cell(3, 61), c.result);
    EXPECT_EQ(Text_Field(Text_Split(cell(10, 51), "/"), 2), c.result);
    EXPECT_NE(cell(11, 51), costBefore);
  }
  // The length steps the same way; the scale box steps itself by 1 and runs once more.
  QTest::keyClick(child("编辑框_楼梯长度"), Qt::Key_Up);
  EXPECT_EQ(cell(1, 61), "2600");
}

// 编辑框_绘图倍数 steps its whole number by 1 within 0..100; the step is a change (one
// run) and the spin runs the calculation once more.
TEST_F(StairsWindowTest, TheScaleStepsItselfWithinItsRange) {
  show();
  const struct {
    const char* from;
    Qt::Key key;
    const char* result;
    int runs;
  } cases[] = {
      {"10", Qt::Key_Down, "9", 2},
      {"10", Qt::Key_Up, "11", 2},
      {"100", Qt::Key_Up, "100", 1},   // the text stays: the spin's run only
      {"1", Qt::Key_Down, "1", 3},     // 0 is written back as 1 by a nested run
      {"12.5", Qt::Key_Up, "13", 2},   // a whole number
      {"abc", Qt::Key_Up, "abc", 0},   // no number: no step (the refusal shows)
  };
  for (const auto& c : cases) {
    edit("编辑框_绘图倍数")->setText(qs(c.from));
    const int before = runs;
    QTest::keyClick(child("编辑框_绘图倍数"), c.key);
    EXPECT_EQ(text("编辑框_绘图倍数"), c.result) << c.from;
    EXPECT_EQ(runs - before, c.runs == 0 ? 1 : c.runs) << c.from;
  }
}

TEST_F(StairsWindowTest, AScaleBelowOneBecomesOneInTheFieldItself) {
  show();
  QLineEdit* scale = edit("编辑框_绘图倍数");
  for (const auto& [keys, result] : std::vector<std::pair<QString, std::string>>{{"", "1"}, {"0", "1"}, {"5", "5"}}) {
    scale->selectAll();
    if (keys.isEmpty()) QTest::keyClick(scale, Qt::Key_Backspace);
    else QTest::keyClicks(scale, keys);  // over the selection
    EXPECT_EQ(text("编辑框_绘图倍数"), result) << keys.toStdString();
    EXPECT_EQ(StairsWindow_ControlValue("编辑框_绘图倍数"), Text_ToInt(result));
    EXPECT_EQ(Text_Split(cell(10, 51), "/").size(), 33u);
  }
}

TEST_F(StairsWindowTest, TheStringerWidthIsCopiedIntoTheClosurePlatesAlsoWhenTheyAreTyped) {
  show();
  click("单选框_封板自定");
  ASSERT_EQ(StairsWindow_ControlValue("单选框_封板自定"), 1);
  ASSERT_EQ(StairsWindow_ControlValue("单选框_封板自动"), 0);
  edit("编辑框_封板宽")->setText("70");
  QLineEdit* width = edit("编辑框_梯梁宽度");
  width->selectAll();
  QTest::keyClicks(width, "65");
  EXPECT_EQ(text("编辑框_封板宽"), "65");
  EXPECT_EQ(cell(4, 61), "65");
}

TEST_F(StairsWindowTest, APriceActsOnlyAtTheNextCalculation) {
  show();
  const std::string cost = cell(11, 51);
  QLineEdit* price = edit("编辑框_钢材单价");
  price->selectAll();
  const int before = runs;
  QTest::keyClicks(price, "5000");
  EXPECT_EQ(runs, before);
  EXPECT_EQ(cell(11, 51), cost);
  click("按钮2");
  EXPECT_EQ(runs, before + 1);
  EXPECT_NE(cell(11, 51), cost);
}

TEST_F(StairsWindowTest, OwnStepsEnableTheirGroupAndRecalculate) {
  show();
  auto* group = child<QGroupBox>("分组框_自定义");
  EXPECT_FALSE(group->isEnabled());
  const std::string record = cell(10, 51);
  click("选择框_自定义");
  EXPECT_TRUE(group->isEnabled());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Text_Field(Text_Split(cell(10, 51), "/"), 25), "169");  // 2200 / 13 from the own riser 180
  click("选择框_自定义");
  EXPECT_FALSE(group->isEnabled());
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(cell(10, 51), record);
}

TEST_F(StairsWindowTest, ClicksThatRecalculate) {
  show();
  for (const char* name : {"按钮2", "选择框_合并封板", "选择框_中横", "单选框_铰", "单选框_焊", "单选框_拉伸", "单选框_压缩",
                           "单选框_Z型楼板", "单选框_大Z型", "单选框_C型楼板"}) {
    const int before = runs;
    click(name);
    EXPECT_EQ(runs, before + 1) << name;
  }
  // A radio button that is not selected after the click does nothing.
  const int before = runs;
  Stairs_OnEvent("单选框_拉伸", StairsEvent::ClickSelected, 0, false);
  EXPECT_EQ(runs, before);
  // Choices read only at the next run: the section kind.
  click("单选框_槽钢");
  EXPECT_EQ(runs, before);
  QTest::mouseDClick(child(kStairsBoardName), Qt::LeftButton);
  EXPECT_EQ(runs, before + 1);
  EXPECT_EQ(Text_Field(Text_Split(cell(10, 51), "/"), 5), "槽钢");
}

TEST_F(StairsWindowTest, ThePageButtonsShowTheirPages) {
  show();
  const struct {
    const char* button;
    int page;
  } buttons[] = {{"按钮1", 1},  {"按钮3", 2},  {"按钮4", 0},  {"按钮6", 3},  {"按钮5", 1},  {"按钮8", 4},
                 {"按钮7", 2},  {"按钮10", 5}, {"按钮9", 3},  {"按钮12", 6}, {"按钮11", 4}, {"按钮13", 7},
                 {"按钮14", 5}, {"按钮16", 8}, {"按钮15", 6}, {"按钮18", 7}};
  for (const auto& b : buttons) {
    click(b.button);
    EXPECT_EQ(page(), b.page) << b.button;
  }
  EXPECT_EQ(runs, 0);
}

TEST_F(StairsWindowTest, TheResizeRuleArrangesTheBoardAndTheTabThenRecalculates) {
  show();
  window->resize(800, 700);
  for (int i = 0; i < 100 && child(kStairsBoardName)->width() != 780; ++i) QTest::qWait(10);
  EXPECT_EQ(child(kStairsBoardName)->geometry(), QRect(10, 5, 780, 540));
  EXPECT_EQ(child(kStairsTabName)->geometry(), QRect(10, 555, 780, 121));
  EXPECT_GE(runs, 1);
  // The preview is drawn on the board's new size.
  EXPECT_EQ(StairsPreviewCanvas.image.size(), QSize(780, 540));
}

TEST_F(StairsWindowTest, InsertArmsTheStairsToolWithThePencil) {
  show();
  EditorCurrentTool = "选择";
  click("按钮_插入楼梯");
  EXPECT_EQ(EditorCurrentTool, "楼梯");
  EXPECT_EQ(EditorBoardCursor, CursorDrawPencil);
}

TEST_F(StairsWindowTest, TheStandardButtonOpensTheRunFoldersPlaceholder) {
  TempRunFolder run;
  ScriptedUiScope ui;
  show();
  click("按钮_标准");
  ASSERT_EQ(ui.ui.events.size(), 1u);
  EXPECT_EQ(ui.ui.events[0].kind, "open-with");
  EXPECT_EQ(ui.ui.events[0].text, run.path + "/标准/GB4053-2009固定式钢梯及平台安全要求.pdf");
  // The built run folder ships a one-page PDF under that name, which poppler reads.
  QProcess pdfinfo;
  pdfinfo.start("pdfinfo", {QString::fromStdString(Test_BuiltRunFolder() + "/" + kStairsStandardFile)});
  ASSERT_TRUE(pdfinfo.waitForFinished(30000));
  EXPECT_EQ(pdfinfo.exitCode(), 0) << pdfinfo.readAllStandardError().toStdString();
  EXPECT_NE(pdfinfo.readAllStandardOutput().indexOf("Pages:           1"), -1);
}

TEST_F(StairsWindowTest, ATypedTextThatIsNoNumberWritesNothing) {
  show();
  QLineEdit* length = edit("编辑框_楼梯长度");
  length->selectAll();
  QTest::keyClicks(length, "26");
  const std::vector<std::string> cells = {cell(1, 61), cell(10, 51), cell(11, 51)};
  ASSERT_EQ(cells[0], "26");
  QTest::keyClicks(length, "a");
  EXPECT_EQ(cell(1, 61), "26");
  EXPECT_EQ(cell(10, 51), cells[1]);
  EXPECT_EQ(cell(11, 51), cells[2]);
  ASSERT_FALSE(StairsPreviewCanvas.texts.empty());
  EXPECT_EQ(StairsPreviewCanvas.texts.back().text, std::string("楼梯长度：") + kTextBadNumberMessage);
  // The spin reads the field first: no step from a text that is no number.
  QTest::keyClick(child("编辑框_楼梯长度"), Qt::Key_Up);
  EXPECT_EQ(text("编辑框_楼梯长度"), "26a");
  // A sheet field that is no number keeps its part weight as it was.
  const std::string weight = text("编辑框_挂卡单重");
  edit("编辑框_挂卡料厚")->setText("3x");
  EXPECT_EQ(text("编辑框_挂卡单重"), weight);
  // Mended, the next keystroke runs the calculation again.
  edit("编辑框_挂卡料厚")->setText("3");
  EXPECT_EQ(text("编辑框_挂卡单重"), weight);
  QTest::keyClicks(length, "00");  // "26a0" is refused, so is "26a00"
  EXPECT_EQ(cell(1, 61), "26");
  length->setText("2400");
  EXPECT_EQ(cell(1, 61), "2400");
}

TEST_F(StairsWindowTest, AClosedWindowIsUnloadedAndStartsAgainFromTheDefaults) {
  show();
  edit("编辑框_楼梯宽度")->setText("1200");
  window->close();
  EXPECT_FALSE(StairsWindow_IsLoaded());
  EXPECT_EQ(StairsWindow_ControlText("编辑框_楼梯宽度"), "");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(findWindow(), nullptr);
  show();
  EXPECT_EQ(text("编辑框_楼梯宽度"), "1000");
  // Unloaded by the main window's closing.
  Doc_UnloadIfLoaded(DocStairsWindow);
  EXPECT_FALSE(StairsWindow_IsLoaded());
  EXPECT_EQ(findWindow(), nullptr);
}

}  // namespace

// The page 五金 under offscreen Qt, driven by objectName: its four pages with their
// initial texts, the size table, the size and page rules, and the drawing buttons
// (also those of the accessory pages 封网 and 移门) running their slots.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "document/settings_table.h"
#include "panel_fixture.h"

namespace {

// Builds two panel pages, as the buttons for 格网 and 移门 stand on accessory pages outside the page
// 五金. The settings table starts empty, so the initial texts come from the page itself.
struct HardwarePageTest : PanelFixture {
  void SetUp() override {
    PanelFixture::SetUp();
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    PanelHooks.buildPage[PanelPageModels] = Component_BuildPage;
    PanelHooks.buildPage[PanelPageHardware] = Hardware_BuildPage;
    Panel_Load();
  }
  void TearDown() override {
    // The slots are global; clearing them keeps the lambdas of one test from running in the next.
    PanelDrawingHooks = {};
    PanelFixture::TearDown();
    Settings_Clear();
  }
  std::string text(const char* name) { return Panel_ControlText(name); }
  QTabWidget* aux() { return find<QTabWidget>(kAuxTabName); }
  // Reads the entries in index order, which matters because the three size lists are linked by
  // index.
  std::vector<std::string> items(const char* combo) {
    std::vector<std::string> all;
    QComboBox* box = find<QComboBox>(combo);
    for (int i = 0; i < box->count(); ++i) all.push_back(box->itemText(i).toStdString());
    return all;
  }
};

TEST_F(HardwarePageTest, FourPagesWithTheirBoxesAndInitialTexts) {
  QTabWidget* tabs = aux();
  // Stops the test if the count differs, as the loop below asks for the captions of four tabs.
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->parentWidget(), pageWidget(PanelPageHardware));
  const char* captions[] = {"单一组件", "组合部件", "外协部件", "五金"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tabs->tabText(i).toStdString(), captions[i]);
  const std::pair<const char*, const char*> boxes[] = {
      {"编辑框_单组件名称", "一体梁"},   {"编辑框_单组件成形长", "1500"},   {"编辑框_单组件成形宽", "50"},
      {"编辑框_单组件成形高", "100"},    {"编辑框_单组件展开长", "1500"},   {"编辑框_单组件展开宽", "300"},
      {"编辑框_单组件料厚", "1.5"},      {"编辑框_单组件角度", "45"},       {"编辑框_单组件颜色", "蓝色"},
      {"编辑框_单组件受粉面", "2"},      {"编辑框_单组件图纸", "一体梁.dwg"}, {"编辑框_组合部件名称", "抱焊梁"},
      {"编辑框_组合部件重量", "1500"},   {"编辑框_组合部件面积", "300"},    {"编辑框_组合部件成形长", "1500"},
      {"编辑框_组合部件成形宽", "50"},   {"编辑框_组合部件成形高", "100"},  {"编辑框_组合部件角度", "45"},
      {"编辑框_组合部件图纸", "一体梁.dwg"}, {"编辑框_组合部件备注", "1.5"}, {"编辑框_外协部件名称", "脚垫"},
      {"编辑框_外协部件成形长", "1500"}, {"编辑框_外协部件成形宽", "50"},   {"编辑框_外协部件成形高", "100"},
      {"编辑框_外协部件材质", "Q235"},   {"编辑框_外协部件颜色", "蓝色"},   {"编辑框_外协部件图纸", "一体梁.dwg"},
      {"编辑框_外协部件备注", "黑件回厂，自行喷涂。"}, {"编辑框_五金编号", "1"}, {"编辑框_五金名称", "螺栓"},
      {"编辑框_五金规格", "M10*80"},     {"编辑框_五金材质", "Q235"},       {"编辑框_五金颜色", "镀锌色"},
      {"编辑框_五金备注", "大螺母型"},   {"编辑框_五金宽度", "10"},         {"编辑框_五金长度", "60"},
  };
  for (auto [name, initial] : boxes) {
    // The typed lookup checks that the box is a line edit as well as that it exists; the text is
    // read only after that.
    ASSERT_NE(find<QLineEdit>(name), nullptr) << name;
    EXPECT_EQ(text(name), initial) << name;
  }
  const std::pair<const char*, const char*> buttons[] = {
      {"按钮_写入单一部件", "单一部件"}, {"按钮_写入组合部件", "组合部件"}, {"按钮_写入外协部件", "外协部件"},
      {"按钮_写入五金俯", "五金俯"},     {"按钮_写入五金侧", "五金侧"},     {"按钮_画格网", "画格网CAD"},
      {"按钮_画移门", "画移门CAD"}};
  for (auto [name, caption] : buttons) EXPECT_EQ(find<QAbstractButton>(name)->text().toStdString(), caption);
}

TEST_F(HardwarePageTest, TheEighteenSizesStandInThreeParallelLists) {
  EXPECT_EQ(items("组合框_五金"), (std::vector<std::string>{"M3", "M4", "M5", "M6", "M8", "M10", "M12", "M14", "M16",
                                                          "M18", "M20", "M22", "M24", "M27", "M30", "M36", "M42",
                                                          "M48"}));
  EXPECT_EQ(items("组合框_螺母外径"), (std::vector<std::string>{"5.5", "7", "8", "10", "13", "16", "18", "22", "24", "27",
                                                              "30", "32", "36", "41", "46", "55", "65", "75"}));
  EXPECT_EQ(items("组合框_螺母厚"), (std::vector<std::string>{"2.4", "3.2", "4.7", "5.2", "6.8", "8.4", "10.8", "11",
                                                            "14.8", "14", "18", "18", "21.5", "22", "25.6", "31", "34",
                                                            "38"}));
}

TEST_F(HardwarePageTest, ChoosingASizeFillsTheNutTheDiameterAndTheSpecification) {
  // Index 8 is M16. The width becomes the size without its M, 16, and the specification joins the
  // size and the length box, which still holds its initial 60.
  find<QComboBox>("组合框_五金")->setCurrentIndex(8);
  EXPECT_EQ(text("组合框_螺母外径"), "24");
  EXPECT_EQ(text("组合框_螺母厚"), "14.8");
  EXPECT_EQ(text("编辑框_五金宽度"), "16");
  EXPECT_EQ(text("编辑框_五金规格"), "M16*60");
  // Only a size choice writes the size text.
  Panel_SetControlText("编辑框_五金长度", "75");
  EXPECT_EQ(text("编辑框_五金规格"), "M16*60");
  // The length of 75 typed above enters the specification now, with the choice of M48, the last
  // entry.
  find<QComboBox>("组合框_五金")->setCurrentIndex(17);
  EXPECT_EQ(text("编辑框_五金规格"), "M48*75");
  EXPECT_EQ(text("组合框_螺母厚"), "38");
}

TEST_F(HardwarePageTest, ASizeWithoutMLeavesTheWidth) {
  QComboBox* sizes = find<QComboBox>("组合框_五金");
  sizes->setEditable(true);  // as if the box took typed sizes
  // Editing the text does not change the chosen index, so the slot is called by hand below.
  sizes->setEditText("12");
  Hardware_OnSizeChanged();
  // The width is taken from a size only when it has an M, so the initial 10 stays, while the
  // specification takes the text as it is: 12*60.
  EXPECT_EQ(text("编辑框_五金宽度"), "10");
  EXPECT_EQ(text("编辑框_五金规格"), "12*60");
}

TEST_F(HardwarePageTest, ShowingThePageChoosesM10WhateverWasChosen) {
  find<QComboBox>("组合框_五金")->setCurrentIndex(2);
  // Sets the thickness apart from the size, M5 against the entry of M30, so that the page has to
  // bring all the boxes back into step and not just the size.
  find<QComboBox>("组合框_螺母厚")->setCurrentIndex(14);
  Panel_SetControlText("编辑框_五金宽度", "3");
  // QTabWidget reports a page only when the current index changes, so the choice of M10 runs on
  // turning to the page, not while it stays in front.
  aux()->setCurrentIndex(AuxPageHardware);
  EXPECT_EQ(text("组合框_五金"), "M10");
  EXPECT_EQ(text("组合框_螺母外径"), "16");
  EXPECT_EQ(text("组合框_螺母厚"), "8.4");
  EXPECT_EQ(text("编辑框_五金宽度"), "10");
  EXPECT_EQ(text("编辑框_五金规格"), "M10*60");
  // Another page leaves the choice.
  find<QComboBox>("组合框_五金")->setCurrentIndex(0);
  // Leaving the page is a page change too, but it must not reset the size to M10.
  aux()->setCurrentIndex(AuxPageSinglePart);
  EXPECT_EQ(text("组合框_五金"), "M3");
}

TEST_F(HardwarePageTest, EachDrawingButtonRunsItsSlot) {
  // Static because the slots are captureless lambdas. It would keep its entries if the test ran
  // again in the same process, hence the clear.
  static std::vector<std::string> ran;
  ran.clear();
  // The slots are filled by position, so their order here has to match the members of
  // PanelDrawingHooks. Each records its own word, which makes two swapped slots show up in the
  // list below.
  PanelDrawingHooks = {[] { ran.push_back("俯"); }, [] { ran.push_back("侧"); }, [] { ran.push_back("单一"); },
                       [] { ran.push_back("组合"); }, [] { ran.push_back("外协"); }, [] { ran.push_back("移门"); },
                       [] { ran.push_back("格网"); }};
  for (const char* name : {"按钮_写入五金俯", "按钮_写入五金侧", "按钮_写入单一部件", "按钮_写入组合部件",
                           "按钮_写入外协部件", "按钮_画移门", "按钮_画格网"})
    find<QAbstractButton>(name)->click();
  EXPECT_EQ(ran, (std::vector<std::string>{"俯", "侧", "单一", "组合", "外协", "移门", "格网"}));
  auto* accessory = find<QTabWidget>("高级选择夹_附件");
  // Tab indexes count from 0, so these are the tenth and eleventh accessory pages. isAncestorOf
  // holds at any depth, so a button may sit inside a group box on its page.
  EXPECT_TRUE(accessory->widget(9)->isAncestorOf(find("按钮_画格网")));
  EXPECT_TRUE(accessory->widget(10)->isAncestorOf(find("按钮_画移门")));
}

}  // namespace

// The accessory buttons of the window 平台设计 with the real tool panel 控制: the panel
// loaded when needed, on the page where the accessory's model is set, with its kind.
#include <QAbstractButton>
#include <QTest>

#include <vector>

#include "../panel/panel_fixture.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "panel/component_page.h"
#include "platform/window/platform_window.h"

namespace {

struct PlatformAccessoryTest : PanelFixture {
  void SetUp() override {
    PanelFixture::SetUp();
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    scripted.ui.onUnexpected = [](const std::string&) {};
    // As the module wires them.
    DocToolPanelWindow.isLoaded = Panel_IsLoaded;
    DocToolPanelWindow.unload = Panel_Unload;
    DocToolPanelWindow.show = Panel_Show;
    DocToolPanelWindow.controlValue = Panel_ControlValue;
    DocToolPanelWindow.setControlValue = Panel_SetControlValue;
    PanelHooks.buildPage[PanelPageModels] = Component_BuildPage;
    PlatformWindowHooks.selectComponentModel = Template_SelectComponentModel;
    PlatformWindow_Show();
  }
  void TearDown() override {
    PlatformWindow_Unload();
    PlatformWindowHooks = {};
    DocToolPanelWindow = {};
    PanelFixture::TearDown();
    Settings_Clear();
  }
  static void click(const char* button) {
    QTest::mouseClick(static_cast<QAbstractButton*>(PlatformWindow_Control(button)), Qt::LeftButton);
  }
};

TEST_F(PlatformAccessoryTest, EachButtonOpensTheToolPanelOnItsPageWithItsKind) {
  struct Case {
    const char* button;
    int page;
    int kind;  // -1: no kind is chosen
  };
  const Case cases[] = {
      {"按钮_设置护栏", PanelPageModels, 0}, {"按钮_设置护栏", PanelPageModels, 0}, {"按钮_设置护柱", PanelPageModels, 4},
      {"按钮_封口角钢", PanelPageModels, 2}, {"按钮_设置楼板", PanelPageSlabs, -1},
  };
  ASSERT_FALSE(Panel_IsLoaded());
  for (const Case& c : cases) {
    click(c.button);
    ASSERT_TRUE(Panel_IsLoaded()) << c.button;
    EXPECT_EQ(page(), c.page) << c.button;
    if (c.kind >= 0) {
      EXPECT_EQ(Panel_ControlValue("组合框_模型"), c.kind) << c.button;
      // The kind's model shown: its coated faces as that kind has them.
      EXPECT_EQ(Panel_ControlText("编辑框_受粉面"), c.kind == 2 ? "2" : "1") << c.button;
    }
    EXPECT_TRUE(PlatformWindow_IsLoaded());
  }
}

}  // namespace

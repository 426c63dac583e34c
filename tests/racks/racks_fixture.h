// The tool panel with the rack layout's pages (货架 and 阵列) on their form defaults,
// reached as the module reaches it (DocToolPanelWindow), over a fresh object database
// and an empty settings table, under offscreen Qt.
#pragma once
#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../panel/panel_fixture.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "racks/racks.h"

struct RacksFixture : PanelFixture {
  void SetUp() override {
    PanelFixture::SetUp();
    Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
    DocToolPanelWindow.isLoaded = Panel_IsLoaded;
    DocToolPanelWindow.controlText = Panel_ControlText;
    DocToolPanelWindow.controlValue = Panel_ControlValue;
    DocToolPanelWindow.setControlText = Panel_SetControlText;
    DocToolPanelWindow.setControlValue = Panel_SetControlValue;
    PanelHooks.buildPage[PanelPageRacks] = Racks_BuildRackPage;
    PanelHooks.buildPage[PanelPageArrays] = Racks_BuildArrayPage;
    Panel_Load();
  }
  void TearDown() override {
    PanelFixture::TearDown();
    DocToolPanelWindow = {};
    Settings_Clear();
  }
  template <class W = QWidget>
  W* control(const char* name) const {
    return PanelControls.window->findChild<W*>(QString::fromUtf8(name));
  }
  std::string text(const char* name) const { return Panel_ControlText(name); }
  void type(const char* name, const char* text) const { Panel_SetControlText(name, text); }
  int value(const char* name) const { return Panel_ControlValue(name); }
  // Every edit box of the panel with its text.
  std::map<std::string, std::string> boxes() const {
    std::map<std::string, std::string> all;
    for (QLineEdit* e : PanelControls.window->findChildren<QLineEdit*>())
      all[e->objectName().toStdString()] = e->text().toStdString();
    return all;
  }
  // Types the texts into their boxes, runs, and types back what the boxes held.
  using Typed = std::vector<std::pair<const char*, const char*>>;
  void withTyped(const Typed& typed, const std::function<void()>& run) const {
    std::vector<std::pair<const char*, std::string>> was;
    for (const auto& [box, value] : typed) {
      was.emplace_back(box, text(box));
      type(box, value);
    }
    run();
    for (auto it = was.rbegin(); it != was.rend(); ++it) type(it->first, it->second.c_str());
  }
  void click(const char* name) const {
    auto* button = control<QAbstractButton>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }
};

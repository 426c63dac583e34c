// The tool panel's page 其它模型 loaded under offscreen Qt with the insertion command
// on 按钮_插入CAD, empty settings, and a CAD application of the test to draw into.
#pragma once
#include <QAbstractButton>
#include <QListWidget>

#include "cad/cad_fixture.h"
#include "cadparts/cadparts.h"
#include "cadparts/ezdxf_blocks.h"
#include "document/settings_table.h"
#include "panel/panel.h"

struct ComponentInsertion : CadSessionFixture {
  std::unique_ptr<CadRunningApplication> app = start("Autocad.Application.16");

  void SetUp() override {
    Ui_EnsureApplication();
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    PanelHooks.buildPage[PanelPageModels] = Component_BuildPage;
    ComponentCadHooks.insertModelBlocks = Component_InsertModelBlocks;
    // Choosing a kind whose template cell is empty says so; the tests look at what
    // the insertion shows only.
    scripted.ui.onUnexpected = [](const std::string&) {};
    Panel_Load();
  }
  void TearDown() override {
    Panel_Unload();
    PanelHooks = {};
    ComponentCadHooks = {};
    Settings_Clear();
  }

  template <class W = QWidget>
  W* find(const char* name) {
    W* w = PanelControls.window->findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void type(const char* name, const std::string& t) { Panel_SetControlText(name, t); }
  void click(const char* name) { find<QAbstractButton>(name)->click(); }
  void choose(int kind) { find<QListWidget>("列表框_模型")->setCurrentRow(kind); }
  // The header's size boxes and the rail layers emptied, as a fresh page has them.
  void clearSizes() {
    for (const char* name : {"编辑框_截面宽", "编辑框_截面高", "编辑框_组件长", "编辑框_组件展开长", "编辑框_组件展开",
                             "编辑框_组件料厚", "编辑框_组件标高", "编辑框_护栏层数"})
      type(name, "");
  }
  // Chooses the kind, types the boxes, clears what the choice showed and inserts.
  void insert(int kind, std::initializer_list<std::pair<const char*, std::string>> boxes) {
    choose(kind);
    for (const auto& [name, value] : boxes) type(name, value);
    scripted.ui.events.clear();
    click("按钮_插入CAD");
  }
  cadapp::Document doc() const { return app->application().ActiveDocument(); }
  std::vector<cadapp::Entity> references() const {
    std::vector<cadapp::Entity> refs;
    cadapp::Block space = doc().ModelSpace();
    for (int i = 0; i < space.Count(); ++i)
      if (space.Item(i).ObjectName() == "AcDbBlockReference") refs.push_back(space.Item(i));
    return refs;
  }
  QJsonObject saved() {
    EXPECT_TRUE(doc().Save());
    return CadParts_ReadWithEzdxf(doc().FullName());
  }
};

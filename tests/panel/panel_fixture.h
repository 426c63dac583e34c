// The tool panel on a fresh object database and a fresh run folder (its ini), under
// offscreen Qt; the page owners' slots are the test's.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QTabWidget>
#include <QWidget>

#include "document/object_store_fixture.h"
#include "editor/editor_state.h"
#include "panel/panel.h"
#include "panel/panel_lookup.h"
#include "port/ui/ui.h"
#include "support/support.h"

struct PanelFixture : ObjectStoreFixture {
  TempRunFolder run;
  ScriptedUiScope scripted;
  void SetUp() override {
    Ui_EnsureApplication();
    ObjectStoreFixture::SetUp();
  }
  void TearDown() override {
    Panel_Unload();
    PanelHooks = {};
    EditorCurrentTool.clear();
    ObjectStoreFixture::TearDown();
  }
  int page() const { return PanelControls.高级选择夹1 ? PanelControls.高级选择夹1->currentIndex() : -1; }
  QWidget* pageWidget(int page) const { return PanelControls.高级选择夹1->widget(page); }
  // A control of the loaded panel by its objectName; a click on a button of it.
  template <class W = QWidget>
  W* find(const char* name) {
    return PanelTest_Find<W>(name);
  }
  void click(const char* name) { PanelTest_Click(name); }
};

// The panel with its property page 属性 built and filled by its own show.
struct PropertyPanelFixture : PanelFixture {
  void SetUp() override {
    PanelFixture::SetUp();
    PanelHooks.buildPage[PanelPageProperties] = Property_BuildPage;
    PanelHooks.showObjectProperties = Panel_ShowObjectProperties;
  }
  // A double click on the page's caption label of that caption.
  void doubleClickCaption(const char* caption) {
    QWidget* label =
        PanelControls.window->findChild<QWidget*>(QString::fromUtf8((std::string("标题_") + caption).c_str()));
    ASSERT_NE(label, nullptr) << caption;
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &event);
  }
};

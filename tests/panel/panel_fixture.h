// The tool panel on a fresh object database and a fresh run folder (its ini), under
// offscreen Qt; the page owners' slots are the test's.
#pragma once
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabWidget>
#include <QWidget>

#include "document/object_store_fixture.h"
#include "editor/editor_state.h"
#include "panel/panel.h"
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
};

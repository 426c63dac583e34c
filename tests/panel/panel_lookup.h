// A control of the loaded tool panel by its objectName, and a click on a button of it.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>

#include "panel/tool_panel.h"

template <class W = QWidget>
W* PanelTest_Find(const char* name) {
  W* w = PanelControls.window ? PanelControls.window->findChild<W*>(QString::fromUtf8(name)) : nullptr;
  EXPECT_NE(w, nullptr) << name;
  return w;
}
inline void PanelTest_Click(const char* name) {
  if (auto* b = PanelTest_Find<QAbstractButton>(name)) b->click();
}

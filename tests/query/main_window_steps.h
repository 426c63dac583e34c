// Steps of the page CAD查询 in the built module under a display: the module's grids
// by name, and the pick in the CAD window that 查询 hands over to.
#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <string>
#include <vector>

#include "port/grid/grid.h"
#include "support/host/editor_steps.h"

// The module's grid of that name on the shown panel. The view is the module's own
// object, of the same port/grid build as this program's.
inline const Grid* QueryHost_Grid(const char* name) {
  QWidget* w = HostPanel_Control(name);
  return w ? &static_cast<GridView*>(w)->grid : nullptr;
}

// The texts of the grid's row in the columns, empty when the grid has no such row.
inline std::vector<std::string> QueryHost_DataRow(const char* name, int row, const std::vector<int>& columns) {
  std::vector<std::string> texts;
  const Grid* g = QueryHost_Grid(name);
  if (!g || Grid_RowCount(*g) <= row) return texts;
  for (int c : columns) texts.push_back(Grid_Text(*g, row, c));
  return texts;
}

inline QWidget* QueryHost_ShownCadWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QStringLiteral("CAD")) return w;
  return nullptr;
}

inline void QueryHost_SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

// A crossing rectangle over the whole CAD window, right to left, then Enter.
inline HostStep QueryHost_PickAllInTheCadWindow() {
  return [](HostEditor&) {
    QWidget* cad = QueryHost_ShownCadWindow();
    if (!cad) return false;
    const QPoint from(cad->width() - 3, cad->height() - 3), to(2, 2);
    QueryHost_SendMouse(cad, QEvent::MouseButtonPress, from, Qt::LeftButton);
    QueryHost_SendMouse(cad, QEvent::MouseMove, to, Qt::LeftButton);
    QueryHost_SendMouse(cad, QEvent::MouseButtonRelease, to, Qt::NoButton);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(cad, &enter);
    return true;
  };
}

// 五金俯 draws a bolt into a new drawing of the CAD application.
inline std::vector<HostStep> QueryHost_BoltDrawn() {
  return {
      HostEditor_Choose("护栏"),
      HostPanel_ShowPage("高级选择夹1", 6),
      HostPanel_ShowPage("高级选择夹_辅助绘图", 3),
      HostPanel_Press("按钮_写入五金俯"),
  };
}

// The bolt drawn, then 查询 clicked: the pick in the CAD window waits for the user.
inline std::vector<HostStep> QueryHost_BoltDrawnAndQueryClicked() {
  std::vector<HostStep> steps = QueryHost_BoltDrawn();
  steps.push_back(HostPanel_ShowPage("高级选择夹1", 7));
  steps.push_back(HostPanel_ClickLater("按钮_查询"));
  return steps;
}

// 五金俯 draws a bolt, 查询 picks it in the CAD window: two rows in 高级表格2.
inline std::vector<HostStep> QueryHost_BoltDrawnAndQueried() {
  std::vector<HostStep> steps = QueryHost_BoltDrawnAndQueryClicked();
  steps.push_back(QueryHost_PickAllInTheCadWindow());
  return steps;
}

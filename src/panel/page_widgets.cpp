/*
 * Lays out button tables, ties actions to double clicks through an event filter, and reads number
 * boxes; the functions share no state and work on the widgets or box names passed in.
 */
#include "panel/page_widgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QPushButton>

#include "editor/size_edits.h"
#include "panel/panel_controls.h"
#include "port/ui/ui.h"

namespace {

struct DoubleClickAction : QObject {
  void (*action)();
  DoubleClickAction(QObject* parent, void (*a)()) : QObject(parent), action(a) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) action();
    // False lets the event go on to the control, which the filter only watches; as its child, the
    // filter is deleted with it.
    return false;
  }
};

}  // namespace

void Panel_AddButtons(QGridLayout* grid, std::span<const PanelButtonRow> buttons, int columns, int firstRow) {
  int i = 0;
  for (const PanelButtonRow& b : buttons) {
    auto* push = new QPushButton(QString::fromUtf8(b.caption));
    push->setObjectName(QString::fromUtf8(b.control));
    QObject::connect(push, &QPushButton::clicked, push, [click = b.click] { click(); });
    grid->addWidget(push, firstRow + i / columns, i % columns);
    ++i;
  }
}

void Panel_OnDoubleClick(QWidget* control, void (*action)()) {
  control->installEventFilter(new DoubleClickAction(control, action));
}

bool Panel_ReadNumberBox(const char* box, double& value, bool quiet) {
  const std::string text = Panel_ControlText(box);
  value = 0;
  if (text.empty() || Editor_ParseNumber(text, value)) return true;
  // Reset again, since the failed parse was given value to write to.
  value = 0;
  if (!quiet) Ui_MessageBox(kTextBadNumberMessage);
  return false;
}

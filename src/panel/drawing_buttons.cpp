// The drawing buttons of the panel's pages and their slots; the accessory pages 封网
// and 移门 of 其它模型 get theirs here, after the page has built its boxes.
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>

#include "panel/drawing_hooks.h"

PanelDrawingHookTable PanelDrawingHooks;

namespace {

struct AccessoryButton {
  int page;
  const char* name;
  const char* caption;
  PanelDrawingHook hook;
};
const AccessoryButton kAccessoryButtons[] = {
    {kAccessoryWireMeshPage, "按钮_画格网", "画格网CAD", &PanelDrawingHookTable::drawWireMesh},
    {kAccessorySlidingDoorPage, "按钮_画移门", "画移门CAD", &PanelDrawingHookTable::drawSlidingDoor},
};

}  // namespace

QPushButton* Panel_AddDrawingButton(QGridLayout* grid, const char* name, const char* caption, PanelDrawingHook hook) {
  auto* button = new QPushButton(QString::fromUtf8(caption));
  button->setObjectName(QString::fromUtf8(name));
  grid->addWidget(button, grid->rowCount(), 0, 1, 2);
  QObject::connect(button, &QPushButton::clicked, button, [hook] { (PanelDrawingHooks.*hook)(); });
  return button;
}

void Component_AddDrawingButtons(QTabWidget* accessoryTabs) {
  for (const AccessoryButton& b : kAccessoryButtons) {
    QWidget* page = accessoryTabs->widget(b.page);
    auto* grid = page ? qobject_cast<QGridLayout*>(page->layout()) : nullptr;
    if (grid) Panel_AddDrawingButton(grid, b.name, b.caption, b.hook);
  }
}

// Panel_OnMainTabChanged: the table of pages and their set-up steps.
#include "panel/page_change.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>

#include "document/window_ini.h"
#include "panel/panel_controls.h"
#include "panel/tool_panel.h"
#include "port/grid/grid.h"

PanelPageChangeHookTable PanelPageChangeHooks;

namespace {

void showEditPage() { Panel_FocusControl("编辑框_移动距离"); }

// The drive and the folder of the working folder are read again at every visit.
void showRackPage() {
  Panel_SetControlText("驱动器框_工作目录", WindowIni_Read(WindowIniItem::WorkDrive));
  Panel_SetControlText("目录框1", WindowIni_Read(WindowIniItem::WorkFolder));
  PanelPageChangeHooks.refreshRackList();
}

void showSlabPage() { PanelPageChangeHooks.loadFloorPlateTemplate(); }

// The kind list follows the combo box quietly, so the two never name two kinds; the
// model is then loaded by the two services as the page's own choice would.
void selectFirstKind() {
  Panel_SetControlValue("组合框_模型", 0);
  if (!PanelControls.window) return;
  if (auto* list = PanelControls.window->findChild<QListWidget*>(QString::fromUtf8("列表框_模型"))) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(0);
  }
}

void showModelPage() {
  selectFirstKind();
  PanelPageChangeHooks.loadComponentModel();
  PanelPageChangeHooks.selectComponentModel();
  PanelPageChangeHooks.loadProcessGroups("erp_gyzb", "组名称", "组合框_工艺组");
  Panel_SetControlValue("组合框_工艺组", 0);
}

void showHardwarePage() {
  if (GridView* view = Panel_GridView(kPanelHardwareGridName)) {
    for (int column = 0; column < static_cast<int>(std::size(kPanelHardwareGridWidths)); ++column)
      Grid_SetColumnWidth(view->grid, column, kPanelHardwareGridWidths[column]);
    view->refresh();
  }
  Panel_SetControlValue("高级选择夹_产品", 0);
}

void showCadQueryPage() {
  Panel_SetControlValue("高级选择夹_产品", 0);
  PanelPageChangeHooks.setupProductGrids();
}

void setEnabled(const char* name, bool enabled) {
  if (!PanelControls.window) return;
  for (QWidget* w : PanelControls.window->findChildren<QWidget*>(QString::fromUtf8(name))) w->setEnabled(enabled);
}

void showHighBayPage() {
  Panel_SetControlValue("高级选择夹_立库设计", 0);
  PanelPageChangeHooks.writeTierGridTitles();
  for (const char* name : kPanelCorbelStyleControls) setEnabled(name, false);
}

struct PageRow {
  PanelPage page;
  void (*run)();
};
constexpr PageRow kPageRows[] = {
    {PanelPageEdit, showEditPage},         {PanelPageRacks, showRackPage},         {PanelPageSlabs, showSlabPage},
    {PanelPageModels, showModelPage},      {PanelPageHardware, showHardwarePage},  {PanelPageCadQuery, showCadQueryPage},
    {PanelPageHighBay, showHighBayPage},
};

}  // namespace

void Panel_OnMainTabChanged() {
  if (!PanelControls.高级选择夹1) return;
  const int page = PanelControls.高级选择夹1->currentIndex();
  for (const PageRow& row : kPageRows)
    if (row.page == page) row.run();
}

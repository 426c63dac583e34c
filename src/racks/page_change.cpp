// The turn of the tool panel to another page of 高级选择夹1: what each page does
// when it comes to the front, as a table.
#include <QTabWidget>

#include "panel/panel.h"
#include "racks/rack_pages.h"

PanelTabHookTable PanelTabHooks;

namespace {

struct PageArrival {
  int page;
  void (*arrive)();
};
const PageArrival kPageArrivals[] = {
    {PanelPageEdit, [] { Panel_FocusControl("编辑框_移动距离"); }},
    {PanelPageSlabs, Component_LoadFloorPlateTemplate},
    {PanelPageCadQuery, [] { PanelTabHooks.showCadQuery(); }},
};

}  // namespace

void Panel_OnMainTabChanged() {
  if (!PanelControls.高级选择夹1) return;
  const int page = PanelControls.高级选择夹1->currentIndex();
  for (const PageArrival& a : kPageArrivals)
    if (a.page == page) a.arrive();
}

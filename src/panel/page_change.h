// The set-up that runs whenever a page of 高级选择夹1 becomes current
// (Panel_OnMainTabChanged, on PanelHooks.mainTabChanged): one row of steps per page.
// The services of other subsystems are slots that the composition root fills; an
// empty slot does nothing, and a control that is not built is skipped.
#pragma once

// ---- Services of other subsystems ---------------------------------------------------------------
struct PanelPageChangeHookTable {
  void (*refreshRackList)() = [] {};          // page 2: Rack_RefreshRackList
  void (*loadFloorPlateTemplate)() = [] {};   // page 4: Component_LoadFloorPlateTemplate
  void (*loadComponentModel)() = [] {};       // page 5: Template_LoadComponentModel
  void (*selectComponentModel)() = [] {};     // page 5: Template_SelectComponentModel
  // page 5: ListExport_LoadProcessGroups(table, field, combo box name) on the
  // production database; the combo keeps its items while the slot is empty.
  void (*loadProcessGroups)(const char* table, const char* field, const char* combo) =
      [](const char*, const char*, const char*) {};
  void (*setupProductGrids)() = [] {};        // page 7: Query_SetupProductGrids
  void (*writeTierGridTitles)() = [] {};      // page 8: the titles of 高级表格_立库货架
};
extern PanelPageChangeHookTable PanelPageChangeHooks;

// ---- The rows ------------------------------------------------------------------------------------
// The widths of 高级表格1's columns 0 to 6 that page 6 sets, pixels.
inline constexpr int kPanelHardwareGridWidths[] = {30, 100, 50, 50, 50, 50, 180};
inline constexpr const char* kPanelHardwareGridName = "高级表格1";
// The controls of the page 立库设计 that showing it disables.
inline constexpr const char* kPanelCorbelStyleControls[] = {"分组框50", "单选框_抓腿轨", "单选框_一体抓轨",
                                                            "单选框_仅轨"};

// Runs the row of the page now current; pages 0 and 3 have none.
void Panel_OnMainTabChanged();

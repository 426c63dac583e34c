// The buttons of the window 平台设计 whose work lies outside the platform design model:
// 插入平台 arms the board's platform tool, the window staying open; the accessory buttons
// open the tool panel on the page where the accessory's model is set.
#include <unordered_map>
#include <vector>

#include "editor/editor_state.h"
#include "panel/tool_panel.h"
#include "platform/window/platform_window.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"

PlatformWindowHookSet PlatformWindowHooks;
std::vector<PlatformCadButton> PlatformCadButtons;

namespace {

struct WindowButton {
  const char* control;
  PlatformOperation run;
};

// The accessory buttons: the tool panel's page and the model kind chosen there (-1 none).
struct AccessoryButton {
  const char* control;
  int page;
  int kind;
};

const AccessoryButton kAccessoryButtons[] = {
    {"按钮_设置护栏", PanelPageModels, 0},
    {"按钮_设置护柱", PanelPageModels, 4},
    {"按钮_封口角钢", PanelPageModels, 2},
    {"按钮_设置楼板", PanelPageSlabs, -1},
};

const WindowButton kWindowButtons[] = {
    {"按钮_插入平台", Platform_ArmBoardTool},
    {"按钮_设置护栏", [] { Platform_OpenAccessorySettings("按钮_设置护栏"); }},
    {"按钮_设置护柱", [] { Platform_OpenAccessorySettings("按钮_设置护柱"); }},
    {"按钮_封口角钢", [] { Platform_OpenAccessorySettings("按钮_封口角钢"); }},
    {"按钮_设置楼板", [] { Platform_OpenAccessorySettings("按钮_设置楼板"); }},
    {"按钮_标准", Platform_OpenDesignReference},
    {"按钮_加入行", Platform_AddHardwareRow},
    {"按钮_插入行", Platform_InsertHardwareRow},
    {"按钮_删除行", Platform_DeleteHardwareRow},
};

// The hardware list changed row by row, nothing asked and nothing recalculated.
void changeHardwareList(GridResult (*change)(Grid&, int), bool needsCurrentRow) {
  GridView* hardware = PlatformWindow_HardwareGrid();
  if (!hardware) return;
  const int current = Grid_CurrentRow(hardware->grid);
  if (current < 0 && needsCurrentRow) return;
  change(hardware->grid, current < 0 ? Grid_RowCount(hardware->grid) : current);
  hardware->refresh();
}

}  // namespace

void Platform_AddHardwareRow() {
  changeHardwareList([](Grid& grid, int) { return Grid_AppendRow(grid); }, false);
}
// With no current row the new row is appended.
void Platform_InsertHardwareRow() {
  changeHardwareList([](Grid& grid, int row) { return Grid_InsertRow(grid, row); }, false);
}
// With no current row nothing is deleted.
void Platform_DeleteHardwareRow() { changeHardwareList(Grid_DeleteRow, true); }

void Platform_OpenDesignReference() { Ui_OpenWithAssociatedProgram(Sys_RunPath(kPlatformDesignReferenceFile)); }

void Platform_OpenAccessorySettings(std::string_view button) {
  for (const AccessoryButton& row : kAccessoryButtons) {
    if (button != row.control) continue;
    Doc_ShowWindow(DocToolPanelWindow);
    Doc_SetControlValue(DocToolPanelWindow, kPanelTabName, row.page);
    if (row.kind < 0) return;
    // The kind set from code runs no handler of the combo box; the model's page follows.
    Doc_SetControlValue(DocToolPanelWindow, "组合框_模型", row.kind);
    if (PlatformWindowHooks.selectComponentModel) PlatformWindowHooks.selectComponentModel();
    return;
  }
}

void Platform_ArmBoardTool() { Editor_ArmTool("按钮_插入平台"); }

PlatformOperation PlatformWindow_ButtonOf(std::string_view control) {
  static const std::unordered_map<std::string_view, PlatformOperation> table = [] {
    std::unordered_map<std::string_view, PlatformOperation> map;
    for (const WindowButton& button : kWindowButtons) map.emplace(button.control, button.run);
    return map;
  }();
  const auto found = table.find(control);
  if (found != table.end()) return found->second;
  for (const PlatformCadButton& button : PlatformCadButtons)
    if (control == button.control) return button.run;
  return nullptr;
}

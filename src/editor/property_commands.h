// The property and control commands of the main window (menus 属性 and 控制) on the
// selected objects: rotate, the plain height and width, lock, unlock, the colour
// and delete. The keyboard table calls the same commands (R, Y, U, C).
#pragma once
#include <string_view>

// ---- Commands on SelectionIds -----------------------------------------------------------------
// Asks for the angle (degrees) and writes it into Y角度 of a 高度标注 row, Z角度 of others.
void Editor_RotateSelected();
// The menu's plain sizes: never touch ParamList or CostList, no exception by kind.
void Editor_SetSelectedHeight();
void Editor_SetSelectedWidth();
void Editor_LockSelected();
// Acts on SelectionLockedIds: the rows that are both selected and locked.
void Editor_UnlockSelected();
// Shows the colour picker 颜色选择器_物体颜色 at the mouse; a picked colour is applied.
void Editor_ShowColourPicker();
// colour: a Windows colour value, red in the lowest byte.
void Editor_ApplyPickedColour(int colour);

// ---- Menu glue ----------------------------------------------------------------------------------------
// 角度(R) and 旋转: tool 旋转 with the select cursor, then the rotation.
void Editor_MenuRotate();
// 删除: tool 删除 with the cross cursor, delete the selection, render. No undo step.
void Editor_MenuDelete();

// The items of the menus 属性 and 控制 with the command each runs, in menu order.
struct PropertyMenuItem {
  const char* caption;
  void (*run)();
};
extern const PropertyMenuItem kPropertyMenuItems[10];
// Connects these items of the main window's menu 菜单 (the other 控制 items are tools).
void Editor_BindPropertyMenus();

// Messages.
inline constexpr const char* kEditorNoSelectionMessage = "请先选择物体！";
inline constexpr const char* kEditorLockNoSelectionMessage = "请先选择需要锁定的物体！";
inline constexpr const char* kEditorUnlockNoSelectionMessage = "请先选择需要解锁的物体！";
inline constexpr const char* kEditorColourNoSelectionMessage = "请先选择需要改变颜色的物体！";

// The panel's buttons that draw into the CAD drawing: the hardware and part pages of
// 高级选择夹_辅助绘图 (page 五金) and the shop drawings of the accessory pages 封网
// and 移门 of 其它模型. The drawings are the CAD part drawings' (one folder up); the
// composition root fills these slots with them.
#pragma once

class QGridLayout;
class QPushButton;
class QTabWidget;

// ---- Slots of the drawing buttons --------------------------------------------------------
struct PanelDrawingHookTable {
  void (*writeHardwareTopView)() = [] {};   // 按钮_写入五金俯
  void (*writeHardwareSideView)() = [] {};  // 按钮_写入五金侧
  void (*writeSinglePart)() = [] {};        // 按钮_写入单一部件
  void (*writeCombinedPart)() = [] {};      // 按钮_写入组合部件
  void (*writeOutsourcedPart)() = [] {};    // 按钮_写入外协部件
  void (*drawSlidingDoor)() = [] {};        // 按钮_画移门
  void (*drawWireMesh)() = [] {};           // 按钮_画格网
};
extern PanelDrawingHookTable PanelDrawingHooks;
using PanelDrawingRoutine = void (*)();
using PanelDrawingHook = PanelDrawingRoutine PanelDrawingHookTable::*;

// A push button in the next row of the grid, across its two columns, that runs the
// slot as it is filled at the click.
QPushButton* Panel_AddDrawingButton(QGridLayout* grid, const char* name, const char* caption, PanelDrawingHook hook);

// ---- The accessory pages' drawing buttons -------------------------------------------------
// 按钮_画格网 ("画格网CAD") on page 9 (封网) and 按钮_画移门 ("画移门CAD") on page 10 (移门)
// of 高级选择夹_附件, below the page's boxes.
inline constexpr int kAccessoryWireMeshPage = 9;
inline constexpr int kAccessorySlidingDoorPage = 10;
void Component_AddDrawingButtons(QTabWidget* accessoryTabs);

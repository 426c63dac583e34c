// The controls that rack layout design puts on the tool panel: the page 阵列 (the
// four-scheme inputs and the template buttons) and the page 货架 (the rack inputs of
// 货架数据, which every rack command reads, and the controls of its commands). The
// composition root hands these builders to the panel's page slots.
#pragma once

#include <QPointer>
#include <QWidget>

#include <string>
#include <string_view>

// Builds the page 阵列 into its widget: the groups 仓库参数, 货架间距, 起点, 开门,
// 柱子间距, 模版 and CAD in this order, with their form defaults.
void Racks_BuildArrayPage(QWidget* page);
// Builds the page 货架: the group 货架数据 (its texts empty until a rack is loaded),
// the drive, folder and file lists of the rack document (the folder list starting at
// the working folder of the ini), the racks placed in the layout with 选择货架, the
// tier radios of the group 当前货架, and the group 货架操作 with the frame tools,
// 隐藏货物 and 显示货物 (RackPageHooks.showGoods).
void Racks_BuildRackPage(QWidget* page);
// The caption beside an edit box of the two pages without its colon ("仓库 长" for
// 编辑框_仓库长), which a refusal names; a box of another page gives its name
// without the type prefix.
std::string Racks_BoxCaption(std::string_view control);
// The page 货架 while the panel is loaded, else null.
extern QPointer<QWidget> RackPageWidget;


// The object names of the groups, for the owners of further controls in them.
inline constexpr const char* kRacksDoorGroup = "分组框_开门";
inline constexpr const char* kRacksCadGroup = "分组框_CAD";
inline constexpr const char* kRacksRackDataGroup = "分组框_货架数据";
inline constexpr const char* kRacksRackFileGroup = "分组框_货架文件";
inline constexpr const char* kRacksFrameGroup = "分组框_货架操作";
// The tier radios 单选框_立库货架一层 to 三层 (一层 checked) that Rack_LoadRackData
// reads stand here, on the page 货架; no other page builds them again.
inline constexpr const char* kRacksTierGroup = "分组框_当前货架";

// ---- Buttons of other subsystems on the page 货架 -----------------------------------------
// Filled by the composition root; an empty slot does nothing.
struct RackPageHookTable {
  void (*showGoods)() = [] {};  // 按钮_显货 "显示货物": Panel_ShowGoods of the property page
  // 按钮_加入立库一层 / 二层 / 三层 of the group 读入立库数据: the high-bay page's Asrs_AddTier.
  void (*addTier)(int tier) = [](int) {};
};
extern RackPageHookTable RackPageHooks;

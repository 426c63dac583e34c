// The controls that rack layout design puts on the tool panel: the page 阵列 (the
// four-scheme inputs and the template buttons) and the group 货架数据 of the page
// 货架, which every rack command reads. The composition root hands these builders to
// the panel's page slots.
#pragma once

class QWidget;

// Builds the page 阵列 into its widget: the groups 仓库参数, 货架间距, 起点, 开门,
// 柱子间距, 模版 and CAD in this order, with their form defaults.
void Racks_BuildArrayPage(QWidget* page);
// Builds the group 货架数据 into the page 货架 (its texts empty until a rack is loaded)
// and below it the button 显示货物, which runs RackPageHooks.showGoods.
void Racks_BuildRackPage(QWidget* page);

// The turn of the tool panel's 高级选择夹1 to another page (PanelHooks.mainTabChanged):
// 编辑 puts the focus on the distance, 扣板设置 loads the floor plate template,
// CAD查询 runs PanelTabHooks.showCadQuery.
void Panel_OnMainTabChanged();
// The pages of other subsystems that the turn reaches; filled by the composition
// root, an empty slot does nothing.
struct PanelTabHookTable {
  // CAD查询: page 所有 of 高级选择夹_产品 and the set-up of the product grids.
  void (*showCadQuery)() = [] {};
};
extern PanelTabHookTable PanelTabHooks;

// The object names of the groups, for the owners of further controls in them.
inline constexpr const char* kRacksDoorGroup = "分组框_开门";
inline constexpr const char* kRacksCadGroup = "分组框_CAD";
inline constexpr const char* kRacksRackDataGroup = "分组框_货架数据";

// ---- Buttons of other subsystems on the page 货架 -----------------------------------------
// Filled by the composition root; an empty slot does nothing.
struct RackPageHookTable {
  void (*showGoods)() = [] {};  // 按钮_显货 "显示货物": Panel_ShowGoods of the property page
};
extern RackPageHookTable RackPageHooks;

// The page 其它模型 (page 5 of the tool panel): its controls, its rules as data, and
// the handlers of its buttons. The computations are those of component_model.h;
// this layer reads the controls into a ComponentPage, calls them and shows the result.
#pragma once
#include <string>
#include <vector>

#include "panel/component_model.h"

class QWidget;

// ---- The page ------------------------------------------------------------------------------
// Builds the page's controls into page 5 (beside the two zeroing switches).
void Component_BuildPage(QWidget* page);
// The page's controls as values, and the values shown in the controls (no handler runs).
ComponentPage Component_ReadPageControls();
void Component_ShowPageValues(const ComponentPage& page);
// Items of 组合框_工艺组, the process groups of the production database; item 0 selected.
void Component_SetProcessGroups(const std::vector<std::string>& groups);

// ---- Insertion into CAD -----------------------------------------------------------------------
// 按钮_插入CAD ("插入CAD", beside 选择框_新建 "新建文档") runs the component drawings'
// command, which the composition root puts here.
struct ComponentCadHookTable {
  void (*insertModelBlocks)() = [] {};
};
extern ComponentCadHookTable ComponentCadHooks;

// ---- Kind and sections ---------------------------------------------------------------------
// The kind list's choice (also what a click on 列表框_模型 runs).
void Component_ChooseKind(int kind);
void Template_SelectComponentModel();
void Component_OnBeamSectionChosen();
void Component_OnUprightSectionChosen();

// ---- Templates and objects -------------------------------------------------------------------
void Template_LoadComponentModel();
void Template_LoadBeamSection();
void Template_LoadUprightSection();
void Template_LoadBarrierFoot();
void Template_SaveComponentModel();
void Template_SaveBeamSection();
void Template_SaveUprightSection();
void Template_SaveBarrierFoot();
void Template_SetGuardrailUpright();
void Template_ReadFromObject();
void Template_WriteIntoObjects();

// ---- Weights and prices -------------------------------------------------------------------------
void Component_ShowUnitWeight();
void Component_ShowWeightPerMetre();
void Component_ComputeConnectorWeight();
void Component_ComputeConnectorArea();

// The page 属性 (page 0 of the tool panel): the properties of one object row, the
// selection and group lists with their check boxes, and the weight and area sums.
// The page keeps no data: every show reads the row, every box shows what was last
// written into it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class QWidget;

// ---- The page ----------------------------------------------------------------------------------
// Builds the controls of page 0 (its control map is a table of property_page.cpp).
void Property_BuildPage(QWidget* page);

// ---- Shows ---------------------------------------------------------------------------------------
// Fills the page from the row with that ID; a row not found leaves the page as it was.
void Panel_ShowObjectProperties(std::int64_t id);
// The basic fields from the first row of the array (the angle, own-name and
// parameter boxes stay); an empty array only recounts the linked parts.
void Panel_ShowBasicProperties(const std::vector<std::int64_t>& ids);
// Line type (a 16-bit stipple pattern) and the item of 组合框_线型 that shows it.
int Panel_LineTypeItem(int lineType);
int Panel_LineTypeValue(int item);

// ---- Selection and group lists ----------------------------------------------------------------
void Panel_FillSelectionGrid();
void Panel_RefreshSelection();
void Panel_ClearSelection();
void Panel_OnSelectionRowPicked();
void Panel_OnSelectionChecked();
void Panel_FillGroupGrid();
void Panel_OnGroupChecked();

// ---- Sums ---------------------------------------------------------------------------------------------
inline constexpr const char* kPanelWeightSumMessage = "重量计算可能有问题，请注意重新一下。";
void Panel_SumAll();
void Panel_SumSelected();

// The floor plate model of slabs (FloorPlateParams): the cross-section of the folded
// steel decking plate, its weight and coated area per m² of floor, its unit prices
// and the size of a new slab, as 22 texts joined by "/". The page 扣板设置 reads its
// boxes into a FloorPlatePage and calls these functions; nothing here touches a
// widget or a cell.
//
// Settings cells (row, column): (6, 51) the CostList of one slab of the given size,
// (7, 51) the FloorPlateParams, (8, 51) the default elevation, (18, 51) the style
// ("真" folded, "假" flat), (19, 51) and (20, 51) the slab length and width, (8, 60)
// the plate height D, (12, 60) the plate's drawing name.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/cost.h"

// ---- Fields of FloorPlateParams, counted from 0 --------------------------------------------------
enum FloorPlateField {
  FloorPlateA, FloorPlateB, FloorPlateC, FloorPlateD, FloorPlateE, FloorPlateF, FloorPlateG,  // mm
  FloorPlateWeightPerArea,    // 7, kg per m² of floor
  FloorPlateFillerWidth,      // 8, smallest filler width, mm
  FloorPlateSteelPrice,       // 9, per tonne
  FloorPlateCoatingPrice,     // 10, per m²
  FloorPlateInstallPrice,     // 11, per kg
  FloorPlateTaxRate,          // 12, %
  FloorPlateHardwarePrice,    // 13, per m² of floor
  FloorPlateLossWeight,       // 14, kg
  FloorPlateProcessingPrice,  // 15, per kg
  FloorPlateTransportPrice,   // 16, per kg
  FloorPlateMargin,           // 17, %
  FloorPlateTaxMode,          // 18, "含税" or "不含税"
  FloorPlateSlabLength,       // 19, mm
  FloorPlateSlabWidth,        // 20, mm
  FloorPlateCoatingPerArea,   // 21, m² per m² of floor
  kFloorPlateFieldCount
};

// The box of each field (null for the tax mode, the check box 选择框_扣板含税).
extern const char* const kFloorPlateBoxes[kFloorPlateFieldCount];
inline constexpr const char* kFloorPlateTaxBox = "选择框_扣板含税";
inline constexpr const char* kFloorPlateElevationBox = "编辑框_默认标高";
inline constexpr const char* kFloorPlateDrawingBox = "编辑框_扣板图纸";

// ---- The page's values --------------------------------------------------------------------------
struct FloorPlatePage {
  std::array<std::string, kFloorPlateFieldCount> fields;  // each box's text as typed
  std::string 默认标高;
};
std::string FloorPlate_ParamsText(const FloorPlatePage& page);
const std::string& FloorPlate_Text(const FloorPlatePage& page, FloorPlateField field);
// A field as a number (an empty or non-numeric text reads 0), single precision.
float FloorPlate_Number(const FloorPlatePage& page, FloorPlateField field);

// ---- Checks before anything is written -------------------------------------------------------------
// The first of the 13 size checks that fails (empty, no number, or not above
// 1e-7), then a price box whose text is no number, then a margin of 100 or more:
// its message, or "" when the page passes.
std::string FloorPlate_CheckParams(const FloorPlatePage& page);
// The profile A to G for the per-m² formulas: a text that is no number, or an A not
// above 1e-7 (the formulas divide by it), gives the message; else "".
std::string FloorPlate_CheckProfile(const FloorPlatePage& page);

// ---- Computations -------------------------------------------------------------------------------------
// U = A + B + C + D + E + F - 1.67 G (mm), single precision.
float FloorPlate_UnfoldedWidth(const FloorPlatePage& page);
// round2(U / 1000 x G x 7.85 / A x 1000), kg per m² of floor.
float FloorPlate_WeightPerArea(const FloorPlatePage& page);
// round2(U / 1000 x 2 / A x 1000), m² per m² of floor (both faces).
float FloorPlate_CoatingPerArea(const FloorPlatePage& page);
// The CostList of one slab of the page's length and width: the weight and the coated
// area rounded from the per-m² values, the cost total S from the per-kg rates (not
// from the rounded part costs), the hardware per m² unrounded. The caller has
// checked the margin.
CostList FloorPlate_ComputeCostList(const FloorPlatePage& page);

// ---- Loading a stored list into the page ----------------------------------------------------------------
inline constexpr std::size_t kFloorPlateTemplateMinFields = 9;
inline constexpr std::size_t kFloorPlateSlabMinFields = 19;
// Fields first to last - 1 of the list into the page; a field the list does not
// have leaves the page's text as it was.
void FloorPlate_LoadFields(FloorPlatePage& page, const std::vector<std::string>& fields, int first, int last);

// ---- Texts -------------------------------------------------------------------------------------------------
struct FloorPlateTexts {
  const char* hardwareHint = "每平米五金价格,系统运算时，会自动乘以总平米数！";
  const char* noSelection = "请先选择需要更改的楼板！";
  const char* written = "写入成功";
  const char* noTemplate = "没有数据，请重新输入并保存。";
  const char* notSlab = "选择的物体不是楼板，请选择楼板";
  const char* shortSlabList = "楼板配置数据不正确，可能选中物体不是楼板，请重新选中楼板";
  const char* badNumber = "请输入一个有效的数字！";
  const char* marginTooLarge = kCostMarginMessage;
  const char* taxIncluded = "含税";
  const char* taxExcluded = "不含税";
  const char* blockName = "钢扣板";
  const char* zoomExtents = "z e ";
};
extern const FloorPlateTexts kFloorPlateTexts;

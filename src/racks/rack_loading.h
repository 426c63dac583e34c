// Loading a rack document into the module: the rack page, the customer boxes, the
// frame weights and areas, the rack globals and, for heavy racks, a row of the
// high-bay tier grid and the layer rows of the horizontal-bracing grid.
#pragma once
#include <string>

// ---- Rack globals of the last rack document loaded (RackMainFrame2dName and
// RackSubFrame2dName live with the editor state) -----------------------------------------
extern std::string RackTypeName;   // (8,3)
extern float AsrsPlateSideOffset;  // the last value of the "Δ"-list (120,13) of a heavy rack

// ---- Grids of the high-bay design page --------------------------------------------------
inline constexpr const char* kRackTierGridName = "高级表格_立库货架";
inline constexpr const char* kRackBracingGridName = "高级表格_水平支撑";
inline constexpr int kRackTierGridColumns = 22;
inline constexpr int kRackBracingColumns = 9;
// Titles of the tier grid's columns (row 0) and of its tier rows (column 0).
extern const char* const kRackTierGridTitles[kRackTierGridColumns];
extern const char* const kRackTierRowTitles[3];
// Titles of the bracing grid's bottom row; column 4 (the brace check box) has none.
extern const char* const kRackBracingTitles[kRackBracingColumns];
// The tier labels of bracing column 3, tiers 1 to 3.
extern const char* const kRackTierLabels[3];
// The bracing grid's new rows show their texts in this colour (red).
inline constexpr int kRackNewRowColor = 255;

// Messages.
inline constexpr const char* kRackNoFileMessage = "请先选择货架数据文件";
inline constexpr const char* kRackNo3dFileMessage = "没有找到三维文件 ，请先选择三维文件！";

// Reads the document named by 编辑框_三维文件 of the tool panel (picked in 文件框1 of
// the folder 目录框1) and copies its values. The whole document is read and checked
// first: a refused document shows why and changes nothing.
void Rack_LoadRackData();

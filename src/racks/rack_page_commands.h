// The commands of the page 货架: the drive, folder and file lists that name the rack
// document, the list of the racks placed in the layout, the rack number box, the
// main-frame weight check, 选择货架 and 藏货, and the tier grid's titles that the
// page 立库设计 writes when it is shown.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// ---- Messages ------------------------------------------------------------------------------------
inline constexpr const char* kRackNoModelFileMessage = "请选选择货架模型文件！";
inline constexpr const char* kRackMainWeightMessage = "主架重量必须大于0,此货架数据可能有问题，您需要重新设置。";

// ---- Racks placed in the layout -----------------------------------------------------------------
// Every non-empty 货架名称 of 物体库 once, in the order of first appearance.
std::vector<std::string> Rack_PlacedRackNames();
// 组合框_所有货架 := those names, the first selected (no item-chosen handler runs).
void Rack_RefreshRackList();
// The criterion that finds a row by its rack name, the name taken literally.
std::string Rack_NameCriterion(std::string_view name);
// Item chosen in 组合框_所有货架: the rack inputs from the first row of that name;
// nothing when no row has it.
void Rack_OnRackChosen();

// ---- Rack inputs --------------------------------------------------------------------------------
// Item chosen in 组合框_货架编号: 编辑框_货架名称 := RackTypeName + the number; before
// any rack document was loaded kRackNoModelFileMessage and the box emptied.
void Rack_OnRackNumberChosen();
// Every text change of 编辑框_主架重量: kRackMainWeightMessage unless the text reads
// as a single-precision number above 1e-7. The text stays.
void Rack_OnMainWeightChanged();

// ---- Buttons ------------------------------------------------------------------------------------
void Rack_SelectRack();  // 按钮_选择货架: Rack_LoadRackData, then Rack_BuildCadProducts
// 按钮_藏货: 货物 "是" on every selected row still there; no message, no redraw.
void Rack_HideGoods();

// ---- Picking the rack document ------------------------------------------------------------------
// Drive change of 驱动器框_工作目录: 目录框1 := the volume's root.
void Rack_OnDriveChanged();
// Folder change of 目录框1: 文件框1 lists the files of that folder.
void Rack_OnFolderChanged();
// Selection change of 文件框1: 编辑框_三维文件 := the folder and the file name as a
// stored path ("\" between folders).
void Rack_OnFileChosen();
// The folder and the file name joined by one separator.
std::string Rack_JoinFolderFile(std::string_view folder, std::string_view file);

// ---- The page 立库设计 --------------------------------------------------------------------------
// The titles of 高级表格_立库货架: 立库分层 and the three tier rows in column 0, the
// column titles in row 0; nothing while the grid is not built.
void Rack_WriteTierGridTitles();

// The templates of the platform window's pages (PlatformPartTemplate: one "/"-joined
// record of a page in a settings cell) and the platform data file (.pt) that carries
// 14 of them between documents.
#pragma once
#include <string>
#include <string_view>

#include "platform/platform.h"

// ---- Part templates (part_templates.cpp) ------------------------------------------------------
// A saver stores the page's inputs as its record, or shows the page's message and stores
// nothing; a loader fills the page from its record.
void Template_SavePlatformGeneral();
void Template_SavePlatformColumn();
void Template_SavePlatformBasePlate();
void Template_SavePlatformBaseRib();
void Template_SavePlatformTopPlate();
void Template_SavePlatformTopRib();
void Template_SavePlatformMainBeam();
void Template_SavePlatformMainBeamRib();
void Template_SavePlatformClosure();
void Template_SavePlatformSecondaryBeam();
void Template_SavePlatformBeamConnection();
void Template_SavePlatformHorizontalBracing();
void Template_SavePlatformColumnBracing();
void Template_SavePlatformGuardrail();  // the guard connection (4, 60), then the guard plate (7, 60)
void Template_SavePlatformDimensionFlags();
void Template_SavePlatformPartFlags();

void Template_LoadPlatformGeneral();
void Template_LoadPlatformColumn();
void Template_LoadPlatformBasePlate();
void Template_LoadPlatformBaseRib();
void Template_LoadPlatformTopPlate();
void Template_LoadPlatformTopRib();
void Template_LoadPlatformMainBeam();
void Template_LoadPlatformMainBeamRib();
void Template_LoadPlatformClosure();
void Template_LoadPlatformSecondaryBeam();
void Template_LoadPlatformBeamConnection();
void Template_LoadPlatformHorizontalBracing();
void Template_LoadPlatformColumnBracing();
void Template_LoadPlatformGuardrail();
void Template_LoadPlatformDimensionFlags();
void Template_LoadPlatformPartFlags();
// Every loader, general first and the switches last (the window's creation, 全部截入).
void Template_LoadPlatformAll();

// The operation of a template or data-file button of the window (存为模版, 载入模版,
// 全部截入, 保 存, 打 开); null for any other control.
PlatformOperation Template_PlatformButtonOf(std::string_view control);

// The messages of the savers and loaders.
inline constexpr const char* kTemplateIncompleteMessage = "数据不完整，请检查.";
inline constexpr const char* kTemplateGeneralIncompleteMessage = "填写的数据不完整";
inline constexpr const char* kTemplateGuardSpacingMessage = "护柱间距数据不正确，请重新输入";
inline constexpr const char* kTemplateNotSavedMessage = "未保存样板数据，或者数据异常，请重新保存样板数据。";

// The field count that a record of the cell is written with (the part records, the
// general record and the guard connection); 0 for a cell that holds no platform template.
std::size_t Template_PlatformFieldCount(int row, int column);

// ---- The platform data file (data_file.cpp) ----------------------------------------------------
struct PlatformDataCell {
  int row;
  int column;
};
// The cells of the file's 14 records, in the file's order.
inline constexpr PlatformDataCell kPlatformDataCells[14] = {{1, 55}, {1, 59}, {2, 59}, {3, 59}, {4, 59},
                                                           {5, 59}, {6, 59}, {7, 59}, {8, 59}, {9, 59},
                                                           {1, 60}, {7, 60}, {2, 60}, {3, 60}};
inline constexpr const char* kPlatformDataFilter = "*.pt(平台文件)|*.pt|*.*(所有文件)|*.*";
inline constexpr const char* kPlatformDataSaveTitle = "请输入欲保存的文件名！";
inline constexpr const char* kPlatformDataOpenTitle = "请选择欲打开的平台文件名！";
inline constexpr const char* kPlatformDataInvalid = "不是有效的平台数据文件：";
inline constexpr const char* kPlatformDataWriteFailed = "无法写出平台数据文件：";
inline constexpr std::size_t kPlatformDataMaxBytes = 1024 * 1024;

// 按钮_保存数据: the 14 savers, then the records to the chosen file as GBK.
void Platform_SaveDataFile();
// 按钮_打开数据: the whole file checked, then its records into the 14 cells and the loaders.
void Platform_OpenDataFile();
// The bytes of the platform data file `name` read as Platform_OpenDataFile reads them:
// "" when the records went into their cells and the loaders filled the pages (without
// an open document nothing changes); else the message that refuses the file
// (kPlatformDataInvalid, the name, the fault), and no cell or input changed.
std::string Platform_ReadDataFile(std::string_view name, const std::string& bytes);

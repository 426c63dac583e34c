// The component list: every priced object of the layout as one line of a bill of
// components, identical lines merged, written into the workbook template's first
// sheet by a column map and opened with its associated program.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "editor/workbook_fill.h"

// ---- Files of the run folder -------------------------------------------------------------
inline constexpr const char* kComponentListTemplate = "模板/审核计算模板.xlsx";
inline constexpr const char* kComponentListWorkbook = "审核计算.xlsx";

// ---- Source rows and list lines ---------------------------------------------------------------
// The fields of one 物体库 row that the list reads.
struct ComponentSourceRow {
  std::string drawingName2d;  // 绘图名称二维: the CostList of a priced row
  std::string file3d;         // 三维文件名: the ParamList of a priced part
  std::string rackName;       // 货架名称
  std::string kind;           // 物体名称
  std::string groupNumber;    // 组编号
  float length = 0, width = 0, height = 0;  // mm
  std::int64_t color = 0;     // 物体颜色
  std::int64_t quantity = 0;  // 数量
};

// The list lines and their quantities, in the same order.
struct ComponentList {
  std::vector<std::string> lines;
  std::vector<std::int64_t> quantities;
};

// Every row of 记录集 from the first, after the linked-part recount.
std::vector<ComponentSourceRow> ComponentList_ReadRows();
// name/length/width/height/quantity/colour/ParamList.../CostList; the quantity is
// raised to 1 when it is 0 or negative.
std::string ComponentList_LineOf(const ComponentSourceRow& row);
// One line per priced row (its 绘图名称二维 holds "v"), in row order.
ComponentList ComponentList_Build(const std::vector<ComponentSourceRow>& rows);
// Identical lines (all fields, the quantity included): the first carries the summed
// quantity, the later ones 0.
void ComponentList_Merge(ComponentList& list);
// Each line with its quantity field replaced by the merged quantity, every field
// followed by "/".
std::vector<std::string> ComponentList_Rewrite(const ComponentList& list);
// Lines of 26 fields first, then the others, each group in list order.
std::vector<std::string> ComponentList_Order(const std::vector<std::string>& lines);

// ---- Sheet rows -------------------------------------------------------------------------------
// The sheet rows of the ordered lines by the column map: a line merged into an
// earlier one (quantity 0) is skipped and takes no row number; every other line
// takes the next ID, and a line whose field count the map does not list leaves its
// row empty (no entry).
std::vector<WorkbookRow> ComponentList_SheetRows(const std::vector<std::string>& orderedLines);

// ---- The command --------------------------------------------------------------------------------
// Fills a copy of templatePath into workbookPath (written beside it and renamed
// over). The empty text on success, else the message to show; rowsWritten counts
// the sheet rows that got values.
std::string ComponentList_Export(const std::string& templatePath, const std::string& workbookPath,
                                 const std::vector<std::string>& orderedLines, int& rowsWritten);
// The handler of 组件清单: recount, list, fill 审核计算.xlsx of the run folder from
// the template, show the outcome and open the workbook.
void Export_ComponentList();

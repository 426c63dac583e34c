// 导出EXCEL of the page CAD查询: any grid of the page saved as an Excel 2003 XML
// workbook (SpreadsheetML, extension xls) with one sheet, its sizes, merges, fonts,
// colours, grid lines, alignment and texts, then opened with its associated program.
// And 排  序 of page 单一部件: the single-part grid ordered by name, numbered again,
// with the favourite colours offered in its colour column.
#pragma once
#include <string>
#include <string_view>
#include <vector>

class QWidget;
struct Grid;

// ---- Module state of the writer (reset at the start of every export) ---------------------------
struct ListExportStyle {
  std::string id;
  std::string body;
};
struct CellSpan {
  int row = 0;
  int column = 0;
  int rowSpan = 0;  // -1: covered by a merge
  int columnSpan = 0;
};
extern const Grid* ListExportGrid;
extern std::vector<ListExportStyle> ListExportStyles;        // "Default", "s21", then "s22", ...
extern std::vector<ListExportStyle> ListExportMergedStyles;  // "m60444964", "m60444974", ...
extern std::vector<CellSpan> ListExportCellSpans;            // row count x column count, row-major
extern std::string ListExportXmlHead;
extern std::string ListExportXmlTail;

inline constexpr const char* kListExportFilter = "表格文件(*.xls)|*.xls";
inline constexpr const char* kListExportSheetName = "工程合计";
inline constexpr const char* kListExportSavedMessage = "保存Excel文件成功!";
inline constexpr const char* kListExportFailedMessage = "创建Excel文件失败!\r\n该文件正在使用！";
inline constexpr const char* kListExportOpeningBalloon = "正在为您打开...";

// ---- The command -----------------------------------------------------------------------------------
// The save dialog, the workbook and its report; after a written file the balloon and
// the opening. A cancelled dialog does nothing.
void ListExport_ExportGrid(QWidget* window, const Grid& grid);
// Writes the workbook and reports it in a message box; true when written.
bool ListExport_SaveWorkbookReport(std::string_view path, QWidget* window, const Grid& grid,
                                   std::string_view sheetName);
// The whole document, written atomically: false when it could not be written (an
// older file at the path then stays as it was).
bool ListExport_WriteWorkbook(QWidget* window, const Grid& grid, std::string_view sheetName, std::string_view path);
// The document text itself (resets the module state).
std::string ListExport_WorkbookText(const Grid& grid, std::string_view sheetName);

// The buttons of the pages.
void ListExport_OnExportAllClick();
void ListExport_OnExportRacksClick();
void ListExport_OnExportCombinedClick();
void ListExport_OnExportSingleClick();
void ListExport_OnExportOutsourcedClick();
void ListExport_OnExportHardwareClick();
void ListExport_OnExportStatisticsClick();

// ---- Piece builders (read ListExportGrid) ---------------------------------------------------------
void ListExport_InitXmlFrame();
std::string ListExport_PixelsToPointsText(int pixels);
std::string ListExport_FontSizeText(double fontSize);
std::string ListExport_SnapColourByte(int byte);
std::string ListExport_ColourText(int colour);
std::string ListExport_AlignmentXml(int row, int column);
// The borders piece for a border mask (kListExportBorder* added).
std::string ListExport_BordersXml(int borderMask);
// The border mask of a single cell, and of a merge's origin cell.
int ListExport_CellBorders(int row, int column);
int ListExport_MergedBorders(int row, int column);
std::string ListExport_FontXml(int row, int column);
std::string ListExport_InteriorXml(int colour);
std::string ListExport_NumberFormatXml(int column, std::string_view text);
// A text as XML character data, fit for an element or an attribute value: markup,
// quotes and folding white space as references, characters that XML cannot hold
// dropped.
std::string ListExport_XmlText(std::string_view text);
std::string ListExport_DataXml(std::string_view text);
// A plain decimal: -?[0-9]+(\.[0-9]+)?
bool ListExport_IsNumericText(std::string_view text);
std::string ListExport_CellStyleId(int row, int column);
std::string ListExport_MergedStyleId(int row, int column);

inline constexpr int kListExportBorderBottom = 1;
inline constexpr int kListExportBorderLeft = 2;
inline constexpr int kListExportBorderRight = 4;
inline constexpr int kListExportBorderTop = 8;
inline constexpr int kListExportBordersAll = 15;

// ---- 排  序 and the product tab ----------------------------------------------------------------------
void Query_OnSortClick();
// Page 0 (所有) of 高级选择夹_产品: the widths and titles of 高级表格2 again.
void Query_OnProductTabChanged(int page);

// The page CAD查询 of the tool panel: the inner tab 高级选择夹_产品 with one page per
// product family, its grids (ProductGrids, one data table of names, pages, default
// sizes and columns), the set-up of titles and widths that runs whenever the page is
// shown, and 删除 of the coordinate page. Everything here is the tool panel's: the
// main window has grids of the same names, which these functions never touch.
#pragma once
#include <span>

class GridView;
class QWidget;

// ---- Pages of 高级选择夹_产品 --------------------------------------------------------------
inline constexpr const char* kQueryProductTabName = "高级选择夹_产品";
enum QueryProductPage {
  QueryPageAll = 0,          // 所有
  QueryPageRacks = 1,        // 货架
  QueryPageCombined = 2,     // 组合部件
  QueryPageSingle = 3,       // 单一部件
  QueryPageOutsourced = 4,   // 外协部件
  QueryPageHardware = 5,     // 五金
  QueryPageCoordinates = 6,  // 坐标
  QueryPageStatistics = 7,   // 统计结果
  QueryPageCustomer = 8,     // 客户信息
};
inline constexpr int kQueryProductPageCount = 9;
inline constexpr const char* kQueryProductPageCaptions[kQueryProductPageCount] = {
    "所有", "货架", "组合部件", "单一部件", "外协部件", "五金", "坐标", "统计结果", "客户信息"};

// ---- Grid names --------------------------------------------------------------------------------
inline constexpr const char* kQueryCoordinateGrid = "高级表格1";  // one row per picked reference
inline constexpr const char* kQueryProductGrid = "高级表格2";     // one row per block name
inline constexpr const char* kQueryRackGrid = "高级表格_货架";
inline constexpr const char* kQueryCombinedGrid = "高级表格_组合部件";
inline constexpr const char* kQuerySingleGrid = "高级表格_单组件";
inline constexpr const char* kQueryOutsourcedGrid = "高级表格_外协部件";
inline constexpr const char* kQueryHardwareGrid = "高级表格_五金";
inline constexpr const char* kQueryStatisticsGrid = "高级表格_统计";
inline constexpr const char* kQueryProgressBar = "进度条_查询";
inline constexpr const char* kQuerySortList = "显示列表框";

// ---- ProductGrids --------------------------------------------------------------------------------
struct ProductGridColumn {
  const char* title;
  int width;  // 0: the set-up writes no width (the grid's default stays)
};
struct ProductGridRow {
  const char* name;
  int page;               // QueryProductPage
  int defaultRowHeight;   // the window layout's
  int defaultColumnWidth;
  int rows;               // rows at creation (the title row; the summary's nine)
  std::span<const ProductGridColumn> columns;
};
// Every grid of the page, in the order of the set-up (Query_SetupProductGrids).
std::span<const ProductGridRow> Query_ProductGrids();
const ProductGridRow* Query_ProductGrid(const char* name);
// The tool panel's grid of that name; null while the panel is not loaded.
GridView* Query_Grid(const char* name);

// ---- The page ---------------------------------------------------------------------------------------
// Builds 高级选择夹_产品 with its nine pages, their buttons, grids, progress bars,
// the sort's list box and the customer group 分组框60 into the page CAD查询.
void Query_BuildPage(QWidget* page);

// ---- Set-up and delete ---------------------------------------------------------------------------------
// Titles and widths of 高级表格1; title row centred up to 角度, data rows centred
// in 序号 and 名称 and left-aligned from X坐标 on.
void Query_SetupCoordinateGrid();
// Column counts, titles and widths of every product grid; data rows stay.
void Query_SetupProductGrids();
// The four widths and titles of 高级表格2 (page 所有 turned to again).
void Query_SetupProductGrid();
// 按钮8 "删除": deletes the current data row of 高级表格1; nothing on the title row,
// without a current row or in an empty grid.
void Query_OnDeleteClick();

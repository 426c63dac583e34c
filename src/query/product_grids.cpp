/*
 * Builds the tabbed product page from two tables, one of grids and one of other controls, and
 * later writes the column titles and widths into those grids. Query_BuildPage makes a tab per page
 * index, and buildFamilyPage picks the table rows with that index. The grids are not kept in
 * variables: they get object names, and the set-up and delete functions find them again through
 * Query_Grid and leave quietly when one is absent. The page therefore has to be built before a
 * set-up call has any effect, and building alone writes no column titles.
 */
#include "query/product_grids.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstring>
#include <vector>

#include "panel/panel.h"
#include "port/grid/grid.h"
#include "query/block_import.h"
#include "query/drawing_query.h"
#include "query/list_export.h"
#include "query/statistics.h"
#include "query/production_orders.h"

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

// ---- The grids -------------------------------------------------------------------------------------
constexpr ProductGridColumn kCoordinateColumns[] = {{"序号", 30}, {"名称", 100}, {"X坐标", 50}, {"Y坐标", 50},
                                                    {"Z坐标", 50}, {"角度", 50},  {"备注", 130}};
constexpr ProductGridColumn kRackColumns[] = {{"序号", 30}, {"名称", 90},   {"规格", 140},
                                              {"数量", 35}, {"单重", 65},   {"单面积", 65},
                                              {"总重", 75}, {"总面积", 75}, {"备注", 100}};
constexpr ProductGridColumn kCombinedColumns[] = {{"序号", 40}, {"名称", 120}, {"规格", 120},  {"数量", 40},
                                                  {"单重", 40}, {"单面积", 50}, {"总重", 40},   {"总面积", 50},
                                                  {"图纸", 100}, {"备注", 100}};
// The set-up writes titles only: every column keeps the default width.
constexpr ProductGridColumn kSingleColumns[] = {
    {"序号", 0},   {"名称", 0},   {"成形长", 0}, {"成形宽", 0}, {"成形高", 0}, {"展开长", 0}, {"展开宽", 0},
    {"料厚", 0},   {"颜色", 0},   {"受粉面", 0}, {"图纸", 0},   {"单重", 0},   {"单面积", 0}, {"数量", 0},
    {"总重", 0},   {"总面积", 0}, {"工艺", 0},   {"说明", 0},   {"标志", 0}};
constexpr ProductGridColumn kOutsourcedColumns[] = {{"序号", 40}, {"名称", 60}, {"长度", 40},  {"宽度", 40},
                                                    {"高度", 40}, {"材质", 80}, {"颜色", 60},  {"数量", 40},
                                                    {"图纸", 130}, {"备注", 130}};
constexpr ProductGridColumn kHardwareColumns[] = {{"序号", 40}, {"名称", 90}, {"规格", 120}, {"材质", 50},
                                                  {"颜色", 40}, {"数量", 50}, {"备注", 100}};
constexpr ProductGridColumn kProductColumns[] = {{"序号", 30}, {"产品", 100}, {"数量", 50}, {"备注", 280}};
// The summary's layout is its own (Query_OnStatisticsClick writes it whole).
constexpr ProductGridColumn kStatisticsColumns[] = {{"序号", 0}, {"产品", 0}, {"有无", 0}, {"重量", 0}, {"面积", 0}};

// One row per grid, read both when the page is built and when its columns are written. The page
// constant must be a tab index, or the grid is not created.
const ProductGridRow kProductGrids[] = {
    {kQueryCoordinateGrid, QueryPageCoordinates, 20, 50, 1, kCoordinateColumns},
    {kQueryRackGrid, QueryPageRacks, 20, 40, 1, kRackColumns},
    {kQueryCombinedGrid, QueryPageCombined, 20, 40, 1, kCombinedColumns},
    {kQuerySingleGrid, QueryPageSingle, 20, 50, 1, kSingleColumns},
    {kQueryOutsourcedGrid, QueryPageOutsourced, 20, 40, 1, kOutsourcedColumns},
    {kQueryHardwareGrid, QueryPageHardware, 20, 40, 1, kHardwareColumns},
    {kQueryProductGrid, QueryPageAll, 20, 40, 1, kProductColumns},
    {kQueryStatisticsGrid, QueryPageStatistics, 24, 80, kQueryStatisticsRows, kStatisticsColumns},
};

// ---- The other controls of the pages -------------------------------------------------------------------
enum class ControlKind { Button, Progress, SortList };
struct PageControl {
  int page;
  ControlKind kind;
  const char* name;
  const char* caption;
  void (*click)();  // null: the button stays disabled until its command is bound
};
constexpr const char* kExportCaption = "导出EXCEL";
// The order within a page is the order on screen: buttons from left to right, bars and lists from
// top to bottom. A null click in a bar or list row has no effect.
const PageControl kPageControls[] = {
    {QueryPageAll, ControlKind::Progress, kQueryProgressBar, "", nullptr},
    {QueryPageAll, ControlKind::Button, "按钮_导出EXCEL所有", kExportCaption, ListExport_OnExportAllClick},
    {QueryPageAll, ControlKind::Button, "按钮_统计", "统计", Query_OnStatisticsClick},
    {QueryPageAll, ControlKind::Button, "按钮_查询", "查询", Query_OnQueryClick},
    {QueryPageRacks, ControlKind::Button, "按钮_导出EXCEL货架", kExportCaption, ListExport_OnExportRacksClick},
    {QueryPageCombined, ControlKind::Button, "按钮_导出EXCEL组合部件", kExportCaption, ListExport_OnExportCombinedClick},
    {QueryPageSingle, ControlKind::Progress, kOrdersProgressBar, "", nullptr},
    {QueryPageSingle, ControlKind::Button, "按钮_发送合并", "发送合并", ListExport_OnSendOrdersClick},
    {QueryPageSingle, ControlKind::Button, "按钮_排序", "排  序", Query_OnSortClick},
    {QueryPageSingle, ControlKind::SortList, kQuerySortList, "", nullptr},
    {QueryPageSingle, ControlKind::Button, "按钮_导出EXCEL单一部件", kExportCaption, ListExport_OnExportSingleClick},
    {QueryPageOutsourced, ControlKind::Button, "按钮_导出EXCE外协部件", kExportCaption, ListExport_OnExportOutsourcedClick},
    {QueryPageHardware, ControlKind::Button, "按钮_导出EXCEL五金", kExportCaption, ListExport_OnExportHardwareClick},
    {QueryPageCoordinates, ControlKind::Progress, "进度条_导入", "", nullptr},
    {QueryPageCoordinates, ControlKind::Button, "按钮8", "删除", Query_OnDeleteClick},
    {QueryPageCoordinates, ControlKind::Button, kImportButton, "CAD 导入", Import_OnImportClick},
    {QueryPageStatistics, ControlKind::Button, "按钮_导出EXCEL统计", kExportCaption, ListExport_OnExportStatisticsClick},
};

// The customer group of page 客户信息, read by the component comments' header.
constexpr const char* kCustomerGroup = "分组框60";
struct CustomerBox {
  const char* name;
  const char* caption;
};
constexpr CustomerBox kCustomerBoxes[] = {{"编辑框_客户名称", "客户名称"}, {"编辑框_方案业务", "方案业务"},
                                          {"编辑框_方案设计", "方案设计"}, {"编辑框_合同编号", "合同编号"},
                                          {"编辑框_交货日期", "交货日期"}};

// Shapes the grid but writes no titles or single widths; writeColumns does that later. Row 0 and
// column 0 are fixed, for the titles and the running number.
GridView* buildGrid(const ProductGridRow& gridRow, QWidget* parent) {
  auto* view = new GridView(parent);
  view->setObjectName(q(gridRow.name));
  Grid& g = view->grid;
  Grid_SetDefaultRowHeight(g, gridRow.defaultRowHeight);
  Grid_SetDefaultColumnWidth(g, gridRow.defaultColumnWidth);
  Grid_SetColumnCount(g, static_cast<int>(gridRow.columns.size()));
  Grid_SetRowCount(g, gridRow.rows);
  Grid_SetFixedRows(g, 1);
  Grid_SetFixedColumns(g, 1);
  view->refresh();
  return view;
}

QWidget* buildControl(const PageControl& c, QWidget* parent) {
  switch (c.kind) {
    case ControlKind::Progress: {
      auto* bar = new QProgressBar(parent);
      bar->hide();
      return bar;
    }
    case ControlKind::SortList: {
      auto* list = new QListWidget(parent);
      // Items would be put in Qt's own order; sortedRows switches this off before it fills the
      // list in its collated order.
      list->setSortingEnabled(true);
      list->hide();
      return list;
    }
    case ControlKind::Button: break;
  }
  auto* button = new QPushButton(q(c.caption), parent);
  if (c.click)
    QObject::connect(button, &QPushButton::clicked, c.click);
  else
    button->setEnabled(false);
  return button;
}

QWidget* buildCustomerGroup(QWidget* parent) {
  auto* group = new QGroupBox(q("客户信息"), parent);
  group->setObjectName(q(kCustomerGroup));
  auto* form = new QGridLayout(group);
  int row = 0;
  for (const CustomerBox& box : kCustomerBoxes) {
    form->addWidget(new QLabel(q(box.caption), group), row, 0);
    auto* edit = new QLineEdit(group);
    edit->setObjectName(q(box.name));
    form->addWidget(edit, row++, 1);
  }
  return group;
}

// Lays the page out from top to bottom: the button row, then bars and lists, then the grid. A page
// with no buttons in the table keeps an empty button row.
void buildFamilyPage(QWidget* page, int index) {
  auto* column = new QVBoxLayout(page);
  auto* buttons = new QHBoxLayout;
  column->addLayout(buttons);
  for (const PageControl& c : kPageControls) {
    if (c.page != index) continue;
    QWidget* w = buildControl(c, page);
    // The name set here is the handle by which other code finds the control; the sort list, for
    // instance, is looked up with findChild.
    w->setObjectName(q(c.name));
    if (c.kind == ControlKind::Button)
      buttons->addWidget(w);
    else
      column->addWidget(w);
  }
  buttons->addStretch();
  for (const ProductGridRow& gridRow : kProductGrids)
    if (gridRow.page == index) column->addWidget(buildGrid(gridRow, page), 1);
  // This page has no entry in either table; the closing stretch holds the group at the top.
  if (index == QueryPageCustomer) {
    column->addWidget(buildCustomerGroup(page));
    column->addStretch();
  }
}

// Can run again on a filled grid, since it changes the column count only on a difference and sets
// a row count only when there is no row.
void writeColumns(const ProductGridRow& gridRow, bool widths) {
  GridView* view = Query_Grid(gridRow.name);
  if (!view) return;
  Grid& g = view->grid;
  const int count = static_cast<int>(gridRow.columns.size());
  if (Grid_ColumnCount(g) != count) Grid_SetColumnCount(g, count);
  if (Grid_RowCount(g) == 0) Grid_SetRowCount(g, 1);
  for (int c = 0; c < count; ++c) {
    // Width 0 in the table means leave the column as it is, which kSingleColumns relies on.
    if (widths && gridRow.columns[c].width > 0) Grid_SetColumnWidth(g, c, gridRow.columns[c].width);
    Grid_SetColumnTitle(g, c, gridRow.columns[c].title);
  }
  view->refresh();
}

}  // namespace

std::span<const ProductGridRow> Query_ProductGrids() { return kProductGrids; }

// Compares the characters, not the pointers, so an equal name from elsewhere is found too; null
// for a name outside the table. The set-up functions use the result unchecked because their names
// are in it.
const ProductGridRow* Query_ProductGrid(const char* name) {
  for (const ProductGridRow& gridRow : kProductGrids)
    if (std::strcmp(gridRow.name, name) == 0) return &gridRow;
  return nullptr;
}

GridView* Query_Grid(const char* name) { return Panel_GridView(name); }

void Query_BuildPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto* tabs = new QTabWidget(page);
  tabs->setObjectName(q(kQueryProductTabName));
  layout->addWidget(tabs);
  for (int i = 0; i < kQueryProductPageCount; ++i) {
    auto* p = new QWidget(tabs);
    // The index i serves as tab position, page constant and caption index at once, so those three
    // must keep the same order.
    buildFamilyPage(p, i);
    tabs->addTab(p, q(kQueryProductPageCaptions[i]));
  }
  // Connected last: QTabWidget emits currentChanged when the first tab is added, which would run
  // the handler while the page is still being built.
  QObject::connect(tabs, &QTabWidget::currentChanged, Query_OnProductTabChanged);
}

void Query_SetupCoordinateGrid() {
  const ProductGridRow* gridRow = Query_ProductGrid(kQueryCoordinateGrid);
  writeColumns(*gridRow, true);
  GridView* view = Query_Grid(kQueryCoordinateGrid);
  if (!view) return;
  Grid& g = view->grid;
  const int last = Grid_RowCount(g) - 1;
  // The range is first row, first column, last row, last column: titles 0 to 5 are centred, and
  // the seventh keeps its alignment.
  Grid_SetAlignment(g, {0, 0, 0, 5}, GridAlign::Centre);
  // With titles alone last is 0, and a range from row 1 to row 0 would run backwards.
  if (last >= 1) {
    Grid_SetAlignment(g, {1, 0, last, 1}, GridAlign::Centre);
    Grid_SetAlignment(g, {1, 2, last, Grid_ColumnCount(g) - 1}, GridAlign::Left);
  }
  view->refresh();
}

void Query_SetupProductGrids() {
  Query_SetupCoordinateGrid();
  for (const ProductGridRow& gridRow : kProductGrids) {
    const std::string_view name = gridRow.name;
    // The coordinate grid is done above with its alignment, and the statistics layout is written
    // whole elsewhere. Here string_view compares the text of the names.
    if (name == kQueryCoordinateGrid || name == kQueryStatisticsGrid) continue;
    writeColumns(gridRow, true);
  }
}

void Query_SetupProductGrid() { writeColumns(*Query_ProductGrid(kQueryProductGrid), true); }

void Query_OnDeleteClick() {
  GridView* view = Query_Grid(kQueryCoordinateGrid);
  if (!view) return;
  const int row = Grid_CurrentRow(view->grid);
  // Row 0 or less and a row past the end are both refused, so a grid with titles alone loses
  // nothing.
  if (row < 1 || row >= Grid_RowCount(view->grid)) return;  // the title row stays
  Grid_DeleteRow(view->grid, row);
  view->refresh();
}

#include "query/production_orders.h"

#include <QComboBox>
#include <QProgressBar>

#include <algorithm>
#include <cstring>
#include <vector>

#include "panel/panel_controls.h"
#include "panel/tool_panel.h"
#include "port/grid/grid.h"
#include "port/proddb/proddb.h"
#include "port/ui/ui.h"
#include "query/product_grids.h"
#include "shell/balloon.h"
#include "shell/host_interface.h"

namespace {

constexpr const char* kSentText = "成功写入数据库";
constexpr const char* kNothingToSendText = "单一部件表格中没有数据，没有可发送的订单！";
constexpr const char* kSendFailedText = "可能有错误，请仔细检查一下！";
constexpr const char* kNotWrittenText = "订单未写入数据库。";
constexpr const char* kQueryFailedText = "数据库查询失败！";
constexpr const char* kHeaderReadFailedText = "查数据库表头后失败！";
constexpr const char* kSameText = "行相同";
constexpr const char* kNotSameText = "行不相同";
constexpr const char* kDuplicateQuestion =
    "发现相同的数据，请确认您没有将一个订单导入二次。\r\n点击 是 按钮，继续执行操作\r\n点击 否 按钮，不执行任何操作";

constexpr const char* kDuplicateQuery = "SELECT `id` FROM `shengchandan` WHERE `标志` = ?";
// The order row: each column of shengchandan and the grid column it takes.
constexpr int kNameColumn = 1;
constexpr int kCategoryOfName = -1;  // the part of 名称 before its first "_"
constexpr int kLastColumn = -2;      // 标志, the grid's last column
struct OrderColumn {
  const char* name;
  int gridColumn;
};
constexpr OrderColumn kOrderColumns[] = {
    {"大类名称", kCategoryOfName}, {"部件名称", kNameColumn}, {"成形长", 2},   {"成形宽", 3},    {"成形高", 4},
    {"展开长", 5},                 {"展开宽", 6},             {"原料厚度", 7}, {"颜色", 8},      {"成形总数量", 13},
    {"加工工艺", 16},              {"加工图纸", 10},          {"加工说明", 17}, {"标志", kLastColumn}};

// The insert of one order row, a "?" per column (fixed text: the names are the table's).
const std::string& insertOrderSql() {
  static const std::string sql = [] {
    std::string names, marks;
    for (const OrderColumn& c : kOrderColumns) {
      names += std::string(names.empty() ? "" : ", ") + "`" + c.name + "`";
      marks += marks.empty() ? "?" : ", ?";
    }
    return "INSERT INTO `shengchandan` (" + names + ") VALUES (" + marks + ")";
  }();
  return sql;
}

// The two reads of the production sheet's texts: the query, its bound key, the field read.
struct SheetTextRead {
  const char* sql;
  const char* key;
  const char* field;
};
constexpr SheetTextRead kHeaderRead = {"SELECT `内容` FROM `erp_zl` WHERE `类别` = ?", "生产单表头后", "内容"};
constexpr SheetTextRead kTitleRead = {"SELECT `内容名称` FROM `erp_dc` WHERE `名称` = ?", "生产单", "内容名称"};

// The one process-group list there is: identifiers are fixed text, never bound.
constexpr const char* kGroupTable = "erp_gyzb";
constexpr const char* kGroupColumn = "组名称";
constexpr const char* kGroupQuery = "SELECT DISTINCT `组名称` FROM `erp_gyzb`";

const Grid* singleGrid() {
  GridView* view = Query_Grid(kQuerySingleGrid);
  return view ? &view->grid : nullptr;
}

QProgressBar* writeProgress() {
  return PanelControls.window ? PanelControls.window->findChild<QProgressBar*>(QString::fromUtf8(kOrdersProgressBar))
                              : nullptr;
}

const std::string& markOf(const Grid& g, int row) { return Grid_Text(g, row, Grid_ColumnCount(g) - 1); }

std::vector<std::string> orderRow(const Grid& g, int row) {
  std::vector<std::string> texts;
  texts.reserve(std::size(kOrderColumns));
  for (const OrderColumn& c : kOrderColumns) {
    if (c.gridColumn == kCategoryOfName)
      texts.push_back(ListExport_OrderCategory(Grid_Text(g, row, kNameColumn)));
    else if (c.gridColumn == kLastColumn)
      texts.push_back(markOf(g, row));
    else
      texts.push_back(Grid_Text(g, row, c.gridColumn));
  }
  return texts;
}

std::string readSheetText(const SheetTextRead& read) {
  ProdDbResult result;
  if (!ProdDb_Query(ProductionDbConnection, read.sql, {read.key}, result)) {
    Ui_MessageBox(kHeaderReadFailedText);
    return {};
  }
  return ProdDb_Text(result, 0, read.field);
}

// The stop box of an order that was not written: the row (0: the commit) and the server's text.
void reportNotWritten(int row, const std::string& error) {
  std::string text = std::string(kSendFailedText) + "\r\n";
  if (row > 0) text += "第" + std::to_string(row) + "行：";
  text += error + "\r\n" + kNotWrittenText;
  Ui_MessageBox(text, "", UiIcon::Stop);
}

// Inserts rows 1 to R - 1 inside the open transaction; the failing row, 0 when all went in.
int insertRows(const Grid& g, QProgressBar* bar, std::string& error) {
  for (int row = 1; row < Grid_RowCount(g); ++row) {
    if (!ProdDb_Execute(ProductionDbConnection, insertOrderSql(), orderRow(g, row))) {
      error = ProdDb_LastError(ProductionDbConnection);
      return row;
    }
    if (bar) bar->setValue(row);
  }
  return 0;
}

// Writes the rows as one transaction; false with the stop box when nothing was kept.
bool writeOrder(const Grid& g, QProgressBar* bar) {
  if (!ProdDb_Begin(ProductionDbConnection)) {
    reportNotWritten(0, ProdDb_LastError(ProductionDbConnection));
    return false;
  }
  std::string error;
  if (int failed = insertRows(g, bar, error)) {
    ProdDb_Rollback(ProductionDbConnection);
    reportNotWritten(failed, error);
    return false;
  }
  if (!ProdDb_Commit(ProductionDbConnection)) {
    reportNotWritten(0, ProdDb_LastError(ProductionDbConnection));
    return false;
  }
  return true;
}

}  // namespace

std::string ListExport_OrderCategory(const std::string& name) { return name.substr(0, name.find('_')); }

void ListExport_OnSendOrdersClick() { ListExport_CheckDuplicateOrders(); }

void ListExport_CheckDuplicateOrders() {
  const Grid* g = singleGrid();
  if (!g) return;
  std::string report;
  bool anySame = false;
  for (int row = 1; row < Grid_RowCount(*g); ++row) {
    ProdDbResult result;
    if (!ProdDb_Query(ProductionDbConnection, kDuplicateQuery, {markOf(*g, row)}, result)) {
      // An unchecked row could be an order sent before: nothing is sent unasked.
      Balloon_Show(kQueryFailedText);
      return;
    }
    const bool same = !result.rows.empty();
    anySame = anySame || same;
    report += std::to_string(row) + (same ? kSameText : kNotSameText) + "\r\n";
  }
  if (anySame && Ui_MessageBox(report + kDuplicateQuestion, "", UiIcon::Information, UiButtons::YesNo) != UiAnswer::Yes)
    return;
  ListExport_SendProductionOrders();
}

void ListExport_SendProductionOrders() {
  const Grid* g = singleGrid();
  if (!g) return;
  // The title row alone is no order: nothing is read or written.
  if (Grid_RowCount(*g) < 2) {
    Ui_MessageBox(kNothingToSendText);
    return;
  }
  QProgressBar* bar = writeProgress();
  if (bar) {
    bar->setRange(0, std::max(Grid_RowCount(*g) - 1, 0));
    bar->setValue(0);
    bar->show();
  }
  ListExport_ReadOrderHeaderText();
  ListExport_ReadOrderTitleText();
  const bool written = writeOrder(*g, bar);
  if (bar) bar->hide();
  if (written) Balloon_Show(kSentText);
}

std::string ListExport_ReadOrderHeaderText() { return readSheetText(kHeaderRead); }
std::string ListExport_ReadOrderTitleText() { return readSheetText(kTitleRead); }

void ListExport_LoadProcessGroups(const char* table, const char* column, const char* combo) {
  if (!table || !column || std::strcmp(table, kGroupTable) != 0 || std::strcmp(column, kGroupColumn) != 0) {
    Balloon_Show(kQueryFailedText);
    return;
  }
  ProdDbResult result;
  if (!ProdDb_Query(ProductionDbConnection, kGroupQuery, {}, result)) {
    Balloon_Show(kQueryFailedText);
    return;
  }
  ListExport_ShowProcessGroups(result, combo);
}

void ListExport_ShowProcessGroups(const ProdDbResult& result, const char* combo) {
  QComboBox* box = PanelControls.window && combo
                       ? PanelControls.window->findChild<QComboBox*>(QString::fromUtf8(combo))
                       : nullptr;
  if (!box) return;
  box->clear();
  for (std::size_t row = 0; row < result.rows.size(); ++row)
    box->addItem(QString::fromStdString(ProdDb_Text(result, row, kGroupColumn)));
  if (box->count() > 0) box->setCurrentIndex(0);
}

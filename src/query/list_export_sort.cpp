// 排  序 of page 单一部件 and the product tab's page change: the single-part grid
// ordered by name in Chinese collation, numbered again, its colour column a
// drop-down of the favourite colours; page 所有 gives 高级表格2 its columns again.
#include <QCollator>
#include <QListWidget>
#include <QLocale>

#include <algorithm>

#include "document/window_ini.h"
#include "port/grid/grid.h"
#include "query/list_export.h"
#include "query/product_grids.h"

namespace {

constexpr int kSortNameColumn = 1;
constexpr int kSortNumberColumn = 0;
constexpr int kSortColourColumn = 8;
constexpr int kSortColourWidth = 80;

// The data rows in the order of their names (equal names keep their order); rows
// without a name follow in their old order. The keys also go into 显示列表框.
std::vector<int> sortedRows(GridView& view) {
  const Grid& g = view.grid;
  std::vector<int> named, unnamed;
  for (int r = 1; r < Grid_RowCount(g); ++r) (Grid_Text(g, r, kSortNameColumn).empty() ? unnamed : named).push_back(r);
  QCollator collator{QLocale(QLocale::Chinese, QLocale::China)};
  std::stable_sort(named.begin(), named.end(), [&](int a, int b) {
    return collator.compare(QString::fromStdString(Grid_Text(g, a, kSortNameColumn)),
                            QString::fromStdString(Grid_Text(g, b, kSortNameColumn))) < 0;
  });
  if (auto* list = view.parentWidget()->findChild<QListWidget*>(QString::fromUtf8(kQuerySortList))) {
    list->setSortingEnabled(false);  // the collated order stands
    list->clear();
    for (int r : named) {
      auto* item = new QListWidgetItem(QString::fromStdString(Grid_Text(g, r, kSortNameColumn)), list);
      item->setData(Qt::UserRole, r);
    }
  }
  named.insert(named.end(), unnamed.begin(), unnamed.end());
  return named;
}

}  // namespace

void Query_OnSortClick() {
  GridView* view = Query_Grid(kQuerySingleGrid);
  if (!view || Grid_RowCount(view->grid) <= 1) return;
  Grid& g = view->grid;
  const int rows = Grid_RowCount(g), columns = Grid_ColumnCount(g);
  std::vector<std::vector<std::string>> texts;
  for (int r : sortedRows(*view)) {
    std::vector<std::string>& row = texts.emplace_back();
    for (int c = 0; c < columns; ++c) row.push_back(Grid_Text(g, r, c));
  }
  // New rows of the grid's default format take the texts.
  Grid_SetRowCount(g, 1);
  Grid_SetRowCount(g, rows);
  for (int r = 1; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) Grid_SetText(g, r, c, texts[r - 1][c]);
    Grid_SetText(g, r, kSortNumberColumn, std::to_string(r));
  }
  if (columns > kSortColourColumn) {
    Grid_SetColumnDropDownItems(g, kSortColourColumn, WindowIni_ReadFavouriteColours());
    Grid_SetColumnCellType(g, kSortColourColumn, GridCellType::DropDown);
    Grid_SetColumnWidth(g, kSortColourColumn, kSortColourWidth);
  }
  view->refresh();
}

void Query_OnProductTabChanged(int page) {
  if (page == QueryPageAll) Query_SetupProductGrid();
}

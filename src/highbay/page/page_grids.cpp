// The grids of the page in the shapes they have when the page is made, and the
// pictures of the back-tie sketches.
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

#include "highbay/highbay.h"
#include "highbay/page/page_internal.h"
#include "port/grid/grid.h"
#include "racks/rack_loading.h"

namespace {

constexpr const char* kCorbelTitles[] = {"层号", "层高", "抓标高", "腿标高", "轨标高", "货物高", "抓上边"};
constexpr int kBraceColumn = 4;  // the diagonal's check box of 高级表格_水平支撑

void titleRow(Grid& grid, int row, std::span<const char* const> titles) {
  for (std::size_t c = 0; c < titles.size(); ++c) Grid_SetText(grid, row, static_cast<int>(c), titles[c]);
}

// The tier grid: the titles of the rack data's columns in row 0 and the tiers in column 0.
void shapeTiers(Grid& grid) {
  titleRow(grid, 0, kRackTierGridTitles);
  for (int tier = 1; tier <= 3; ++tier) Grid_SetText(grid, tier, 0, kRackTierRowTitles[tier - 1]);
  Grid_SetFixedRows(grid, 1);
  Grid_SetFixedColumns(grid, 1);
}

// The bracing grid keeps its title row last; while empty that is its only row.
void shapeBracing(Grid& grid) {
  titleRow(grid, Grid_RowCount(grid) - 1, kRackBracingTitles);
  Grid_SetColumnCellType(grid, kBraceColumn, GridCellType::CheckBox);
}

void shapeCorbels(Grid& grid) {
  titleRow(grid, 0, kCorbelTitles);
  Grid_SetFixedRows(grid, 1);
}

// The catalogue grids: labels in column 0, values in column 1 (the wider).
void shapeCatalogue(Grid& grid) {
  Grid_SetColumnWidth(grid, 0, 110);
  Grid_SetColumnWidth(grid, 1, 150);
}

struct GridShape {
  const char* name;
  void (*shape)(Grid&);
};
const GridShape kGridShapes[] = {
    {kAsrsTierGridName, shapeTiers},          {kAsrsBracingGridName, shapeBracing},
    {kAsrsCorbelGridName, shapeCorbels},      {"高级表格_立库组件", shapeCatalogue},
    {"高级表格_立库经营", shapeCatalogue},    {"高级表格_立库增补", shapeCatalogue},
};

// One sketch: a row of uprights seen from the aisle, the tie bays drawn crossed and
// the bays of the quantity the page explains marked.
struct Sketch {
  int ties;     // crossed bays in a group
  int groups;   // groups drawn
  int gap;      // bays between the groups
  const char* caption;
};
constexpr Sketch kSketches[] = {
    {1, 1, 0, "一组背拉跨过的货架跨数"},
    {1, 2, 0, "一组中并排的背拉数"},
    {1, 2, 3, "两组背拉之间的货架跨数"},
};

QPixmap paintSketch(const Sketch& s) {
  constexpr int kBay = 26, kHeight = 90, kLeft = 10, kTop = 10;
  const int bays = s.groups * s.ties + (s.groups - 1) * s.gap + 2;
  QPixmap picture(std::max(kLeft * 2 + bays * kBay, 220), kHeight + 40);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setPen(QPen(Qt::darkGray, 2));
  for (int i = 0; i <= bays; ++i) p.drawLine(kLeft + i * kBay, kTop, kLeft + i * kBay, kTop + kHeight);
  p.setPen(QPen(Qt::red, 1));
  int bay = 1;
  for (int g = 0; g < s.groups; ++g, bay += s.gap) {
    for (int t = 0; t < s.ties; ++t, ++bay) {
      const int x = kLeft + bay * kBay;
      p.drawLine(x, kTop, x + kBay, kTop + kHeight);
      p.drawLine(x + kBay, kTop, x, kTop + kHeight);
    }
  }
  p.setPen(Qt::black);
  p.drawText(QRect(0, kTop + kHeight + 6, picture.width(), 24), Qt::AlignCenter, QString::fromUtf8(s.caption));
  return picture;
}

}  // namespace

void AsrsPage_ShapeGrid(const AsrsPageControl& control, GridView& view) {
  Grid_SetRowCount(view.grid, control.rows);
  Grid_SetColumnCount(view.grid, control.columns);
  for (const GridShape& g : kGridShapes)
    if (std::string_view(control.name) == g.name) g.shape(view.grid);
  view.refresh();
}

QWidget* AsrsPage_MakeSketch(int page, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignCenter);
  if (page >= 0 && page < static_cast<int>(std::size(kSketches))) label->setPixmap(paintSketch(kSketches[page]));
  return label;
}

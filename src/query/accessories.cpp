// The accessory rows of 高级表格2: ribs, connection plates and closures counted from
// the parts that carry them. Host words and rules are data.
#include <array>
#include <string>

#include "cadparts/block_comment.h"
#include "common/text.h"
#include "port/grid/grid.h"
#include "query/drawing_query.h"
#include "query/product_grids.h"

namespace {

enum Host { 底板, 顶板, 中次梁, 边次梁, 长次梁, 主梁边, 主梁中, 护柱短, 护柱长, kHostCount };
constexpr const char* kHostWords[kHostCount] = {"底板", "顶板", "中次梁", "边次梁", "长次梁",
                                                "主梁边", "主梁中", "护柱短", "护柱长"};

struct AccessoryRule {
  const char* word;
  int factor;
  std::array<bool, kHostCount> hosts;  // the hosts whose quantities are added
  bool twoWayDoubles = false;          // 顶筋: doubled when the remark says 双向
};
constexpr std::array<bool, kHostCount> hostsOf(std::initializer_list<Host> hosts) {
  std::array<bool, kHostCount> set{};
  for (Host h : hosts) set[h] = true;
  return set;
}
const AccessoryRule kAccessoryRules[] = {
    {"底筋", 2, hostsOf({底板})},
    {"顶筋", 1, hostsOf({顶板}), true},
    {"主梁筋", 2, hostsOf({中次梁, 边次梁, 长次梁})},
    {"次梁连接板", 2, hostsOf({中次梁, 边次梁, 长次梁})},
    {"主梁封口", 2, hostsOf({主梁边, 主梁中})},
    {"护栏立柱连接板", 1, hostsOf({护柱短, 护柱长})},
};
// Field 30 (counted from 1) of the remark split on "/"; a shorter remark is one-way.
constexpr std::size_t kTwoWayField = 29;
constexpr const char* kTwoWay = "双向";

constexpr int kNameColumn = 1, kQuantityColumn = 2, kRemarkColumn = 3;

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

}  // namespace

void Query_CountAccessories() {
  GridView* view = Query_Grid(kQueryProductGrid);
  if (!view) return;
  Grid& g = view->grid;
  const int rows = Grid_RowCount(g);
  std::array<long long, kHostCount> host{};
  for (int r = 1; r < rows; ++r) {
    const std::string& name = Grid_Text(g, r, kNameColumn);
    for (int h = 0; h < kHostCount; ++h)
      if (contains(name, kHostWords[h])) host[h] += Text_ToInt(Grid_Text(g, r, kQuantityColumn));
  }
  for (int r = 1; r < rows; ++r) {
    const std::string name = Grid_Text(g, r, kNameColumn);
    for (const AccessoryRule& rule : kAccessoryRules) {
      if (!contains(name, rule.word)) continue;
      long long sum = 0;
      for (int h = 0; h < kHostCount; ++h)
        if (rule.hosts[h]) sum += host[h];
      long long factor = rule.factor;
      if (rule.twoWayDoubles &&
          BlockComment_Field(Grid_Text(g, r, kRemarkColumn), "/", kTwoWayField) == kTwoWay)
        factor = 2;
      Grid_SetText(g, r, kQuantityColumn, Text_FromInt(factor * sum));
    }
  }
  view->refresh();
}

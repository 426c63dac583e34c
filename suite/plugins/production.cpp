// plug_production: fills the item cells that the module's production calculation sums
// afterwards. The stand-in enters one single item (row 34) and one list item (row 119)
// of a small sample order; row 35 holds an item that is not marked and must not count.
#include "standin.h"

namespace {

struct ItemCell {
  int row;
  int column;
  const char* text;
};
// Columns: 231 the mark, 37 the unit value, 184 + p - 1 the quantities and
// 194 + p - 1 the addends of product p.
constexpr ItemCell kSampleOrder[] = {
    {34, 231, "真"}, {34, 37, "2"},   {34, 184, "5"},    {34, 194, "1"},         {34, 185, "1"},
    {35, 231, "假"}, {35, 37, "100"}, {35, 184, "100"},  {35, 194, "100"},
    {119, 231, "真"}, {119, 37, "1.5Δ2"}, {119, 184, "4Δ3"}, {119, 194, "0.25Δ0.75"},
};

}  // namespace

const char* Standin_Run(const char*, const char* argument, int) {
  SettingsTableBlock* table = SettingsBlock_FromAddressText(argument);
  if (!table) return "没有设置表";
  for (const ItemCell& c : kSampleOrder) SettingsBlock_Write(table, c.row, c.column, c.text);
  return "生产计算完成";
}

STANDIN_ENTRIES(外部接口_生产计算)

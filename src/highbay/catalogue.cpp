// The high-bay half of the part catalogue: 37 items in rows 1 to 37 of the settings
// table, columns 209 to 215.
#include <unordered_map>

#include "common/text.h"
#include "document/settings_table.h"
#include "highbay/highbay.h"

// Names the catalogue items and reads their geometry, pricing and supplement lists from the
// settings table, splitting each cell at "/". One reader splits afresh on each call, while the
// other keeps the split per item and repeats it only when the stored text has changed. The small
// accessors at the end turn a field of such a list into text or a number.
const char* const kAsrsItemNames[kAsrsItemCount] = {
    "吊梁",       "顶拉",         "背拉",         "中连杆",           "单连杆",
    "加强立柱",   "水平支撑",     "调节底板",     "连接杆端板",       "单面背拉板",
    "双面背拉板", "吊梁连接板",   "吊梁对接板",   "顶拉连接板",       "立柱顶板",
    "顶板连接套", "立柱脚垫套",   "立柱连接板",   "立柱连接套",       "端头悬臂梁",
    "悬臂梁柱卡", "端头支承连接板侧", "端头支承连接板顶", "方管天轨连接板", "角钢天轨连接板",
    "水平斜拉连接板(顶)", "水平斜拉连接板(下)", "连接线角钢", "立柱天轨", "立柱地轨",
    "地轨垫板",   "橡胶垫",       "牛腿梁",       "焊接单牛腿",       "焊接牛腿抓",
    "一体单牛腿", "一体双牛腿",
};

namespace {

using EntryCells = std::array<std::string, 3>;  // G, P and S as the settings table holds them

EntryCells entryCells(int item) {
  const int row = item + 1;
  return {Settings_Read(row, kAsrsGeometryColumn), Settings_Read(row, kAsrsPricingColumn),
          Settings_Read(row, kAsrsSupplementColumn)};
}

AsrsCatalogueEntry splitEntry(const EntryCells& cells) {
  return {Text_Split(cells[0], "/"), Text_Split(cells[1], "/"), Text_Split(cells[2], "/")};
}

struct KeptItem {
  EntryCells cells;
  AsrsKeptEntry kept;
};

}  // namespace

AsrsCatalogueEntry AsrsCatalogue_ReadEntry(int item) { return splitEntry(entryCells(item)); }

AsrsKeptEntry AsrsCatalogue_KeptEntry(int item) {
  static std::unordered_map<int, KeptItem> items;
  static std::uint64_t splits = 0;
  // The raw cells are read on each call, so an edit to the settings is noticed without any
  // explicit reset.
  EntryCells cells = entryCells(item);
  KeptItem& k = items[item];
  if (!k.kept.entry || k.cells != cells) {
    // A changed item gets a new entry instead of an edit in place, so holders of the old pointer
    // keep consistent data.
    k.kept.entry = std::make_shared<const AsrsCatalogueEntry>(splitEntry(cells));
    // The counter is shared by all items, so a new number marks a new split.
    k.kept.number = ++splits;
    k.cells = std::move(cells);
  }
  return k.kept;
}

const std::string& Asrs_Text(const std::vector<std::string>& list, std::size_t k) { return Text_Field(list, k); }
float Asrs_Float(const std::vector<std::string>& list, std::size_t k) { return Text_ToFloat(Text_Field(list, k)); }
double Asrs_Double(const std::vector<std::string>& list, std::size_t k) { return Text_ToDouble(Text_Field(list, k)); }

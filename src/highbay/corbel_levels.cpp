// The corbel level table 高级表格_牛腿标高 of the page 牛腿: row 0 the header, row 1
// the space above the highest level, rows 2 to N - 1 the levels from the highest
// down; the level in row r has number N - r.
#include <cmath>
#include <optional>

#include "common/text.h"
#include "document/settings_table.h"
#include "highbay/design_page.h"
#include "highbay/design_page_seam.h"
#include "highbay/highbay.h"
#include "port/grid/grid.h"
#include "shell/balloon.h"

namespace {

enum CorbelColumn : int { kLevel = 0, kHeight = 1, kClaw = 2, kCorbel = 3, kRail = 4, kGoods = 5, kClawTop = 6 };
constexpr const char* kTitles[] = {"层号", "层高", "抓标高", "腿标高", "轨标高", "货物高", "抓上边"};
constexpr int kColumns = 7;
constexpr int kBracingLowerClaw = 7, kBracingUpperClaw = 8;

// Where a catalogue value stands: field `index` of the list in `column` of item `item`;
// item -1 is no value (0).
struct CatalogueField {
  int item;
  int column;
  int index;
};
constexpr CatalogueField kNone = {-1, 0, 0};
constexpr int kG = kAsrsGeometryColumn, kS = kAsrsSupplementColumn;
struct CorbelValueRow {
  float AsrsCorbelValues::*value;
  CatalogueField byStyle[4];  // in the order of AsrsCorbelStyle
};
// The catalogue values by style: 焊接牛腿+轨, 一体牛腿+轨, 轨, none selected.
using V = AsrsCorbelValues;
constexpr CorbelValueRow kCorbelValues[] = {
    {&V::firstClaw, {{34, kS, 1}, {36, kS, 5}, {32, kS, 3}, kNone}},
    {&V::clawHeight, {{34, kG, 2}, {36, kG, 2}, kNone, kNone}},
    {&V::corbelHeight, {{33, kG, 1}, {36, kS, 3}, kNone, kNone}},
    {&V::railHeight, {{32, kG, 1}, {32, kG, 1}, {32, kG, 1}, {32, kG, 1}}},
    {&V::corbelDrop, {{33, kS, 1}, {36, kS, 4}, kNone, kNone}},
};

float number(const Grid& grid, int row, int column) { return Text_ToFloat(Grid_Text(grid, row, column)); }
void put(Grid& grid, int row, int column, float value) { Grid_SetText(grid, row, column, Text_FromFloat(value)); }

// Claw, corbel, rail, goods and claw top of a level whose claw stands at g (rail
// only: whose rail stands at g).
void putLevel(Grid& grid, int row, float g, const AsrsCorbelInputs& in) {
  const AsrsCorbelValues& v = in.values;
  if (in.style == AsrsCorbelStyle::RailOnly) {
    put(grid, row, kRail, g);
    put(grid, row, kClawTop, g + v.railHeight);
  } else {
    put(grid, row, kClaw, g);
    put(grid, row, kCorbel, g + v.clawHeight - v.corbelDrop - v.corbelHeight / 2);
    put(grid, row, kRail, g + v.clawHeight - v.corbelDrop - v.railHeight / 2 + 5);
    put(grid, row, kClawTop, g + v.clawHeight);
  }
  Grid_SetText(grid, row, kGoods, in.goodsHeight);
}

// Row 1: the upright top above the highest level g.
void putTopRow(Grid& grid, float rest, AsrsCorbelStyle style) {
  put(grid, 1, kHeight, rest);
  put(grid, 1, style == AsrsCorbelStyle::RailOnly ? kRail : kClaw, rest);
}

float pitch() { return Text_ToFloat(AsrsPage_TierText(1, 21)); }

// The inputs of the page; false when a box holds no number (the message said so).
bool readInputs(AsrsCorbelInputs& in) {
  float goods = 0;
  if (!AsrsPage_ReadNumbers({{"编辑框_牛腿层间隔", &in.spacing}, {"编辑框_货物高度", &goods},
                             {"编辑框_立柱顶标高", &in.uprightTop}}))
    return false;
  in.style = AsrsPage_CorbelStyle();
  in.values = AsrsCatalogue_CorbelValues(in.style);
  in.pitch = pitch();
  in.goodsHeight = AsrsPage_Text("编辑框_货物高度");
  return true;
}

// The current level row, or -1 after the notice (header, top row or none).
int currentLevelRow(const Grid* grid) {
  const int row = grid ? Grid_CurrentRow(*grid) : -1;
  if (row > 1) return row;
  Balloon_Show(kAsrsNoCorbelRowMessage);
  return -1;
}

// Inserts or deletes at the current level row, then numbers the levels again; the
// elevations wait for 重算标高.
bool editLevelRow(GridResult (*edit)(Grid&, int)) {
  Grid* grid = AsrsPage_Grid(kAsrsCorbelGridName);
  const int row = currentLevelRow(grid);
  if (row < 0 || !edit(*grid, row)) return false;
  const int n = Grid_RowCount(*grid);
  for (int i = 1; i <= n - 2; ++i) Grid_SetText(*grid, n - i, kLevel, Text_FromInt(i));
  AsrsPage_RefreshGrid(kAsrsCorbelGridName);
  return true;
}

}  // namespace

AsrsCorbelStyle AsrsPage_CorbelStyle() {
  if (AsrsPage_Selected("单选框_抓腿轨")) return AsrsCorbelStyle::Welded;
  if (AsrsPage_Selected("单选框_一体抓轨")) return AsrsCorbelStyle::Integral;
  if (AsrsPage_Selected("单选框_仅轨")) return AsrsCorbelStyle::RailOnly;
  return AsrsCorbelStyle::None;
}

AsrsCorbelValues AsrsCatalogue_CorbelValues(AsrsCorbelStyle style) {
  AsrsCorbelValues values;
  for (const CorbelValueRow& row : kCorbelValues) {
    const CatalogueField& f = row.byStyle[static_cast<int>(style)];
    if (f.item < 0) continue;
    values.*row.value = Asrs_Float(Text_Split(Settings_Read(f.item + 1, f.column), "/"), f.index);
  }
  return values;
}

bool Asrs_ClawInside(float edge, float lower, float upper) { return Num_Greater(edge, lower) && Num_Less(edge, upper); }

std::string Asrs_ComputeCorbelLevels(Grid& grid, const AsrsCorbelInputs& in) {
  if (!Num_Greater(in.pitch, 0)) return kAsrsNoCorbelRackDataMessage;
  // A spacing of 0 or less is no multiple of the pitch: it would stack every level.
  if (!Num_Greater(in.spacing, 0) || std::fabs(std::fmod(in.spacing, in.pitch)) > kTolerance)
    return kAsrsCorbelSpacingMessage;
  const float first = in.values.firstClaw;
  const double rows = std::trunc((in.uprightTop - first) / in.spacing) + 3;
  if (rows > kGridMaxRows) return kAsrsTooManyCorbelLevelsMessage;
  if (rows < 3) return kAsrsNoCorbelLevelMessage;
  const int n = static_cast<int>(rows);

  Grid_SetRowCount(grid, 1);
  if (Grid_ColumnCount(grid) < kColumns) Grid_SetColumnCount(grid, kColumns);
  for (int c = 0; c < kColumns; ++c) Grid_SetText(grid, 0, c, kTitles[c]);
  Grid_SetRowCount(grid, n);
  float g = first;
  for (int i = 1; i <= n - 2; ++i) {
    g = first + static_cast<float>(i - 1) * in.spacing;
    Grid_SetText(grid, n - i, kLevel, Text_FromInt(i));
    putLevel(grid, n - i, g, in);
    put(grid, n - i, kHeight, in.spacing);
  }
  // The lowest level's height is its own elevation, so a recompute gives the same table.
  put(grid, n - 1, kHeight, first);
  putTopRow(grid, in.uprightTop - g, in.style);
  return {};
}

bool Asrs_RecomputeCorbelGrid(Grid& grid, const AsrsCorbelInputs& in) {
  float g = 0;
  for (int row = Grid_RowCount(grid) - 1; row >= 2; --row) {
    g += number(grid, row, kHeight);
    putLevel(grid, row, g, in);
  }
  putTopRow(grid, in.uprightTop - g, in.style);
  const bool tooTall = Num_Less(in.uprightTop - (g + in.values.clawHeight), 0);
  if (tooTall) Grid_SetBackColor(grid, {1, kHeight, 1, kClaw}, kAsrsRed);
  return tooTall;
}

void Asrs_GenerateCorbelLevels() {
  AsrsPage_SetText(kAsrsCorbelCounterLabel, "0");
  Grid* grid = AsrsPage_Grid(kAsrsCorbelGridName);
  AsrsCorbelInputs in;
  if (!grid || !readInputs(in)) return;
  const std::string refusal = Asrs_ComputeCorbelLevels(*grid, in);
  AsrsPage_RefreshGrid(kAsrsCorbelGridName);
  if (!refusal.empty()) AsrsPage_Message(refusal);
}

void Asrs_RecomputeCorbelLevels() {
  Grid* grid = AsrsPage_Grid(kAsrsCorbelGridName);
  if (!grid) return;
  // The highest level without a height is named (the scan runs from the bottom up).
  std::optional<std::string> emptyLevel;
  bool bad = false;
  for (int row = Grid_RowCount(*grid) - 1; row >= 2; --row) {
    const std::string& text = Grid_Text(*grid, row, kHeight);
    double v = 0;
    if (!text.empty() && !Text_ParseNumber(text, v)) bad = true;
    if (!Num_IsNonZero(Text_ToFloat(text))) emptyLevel = Grid_Text(*grid, row, kLevel);
  }
  if (emptyLevel) {
    Balloon_Show("第" + *emptyLevel + "行层高数据不能为空，请输入！");
    return;
  }
  if (bad) {
    AsrsPage_Message(kTextBadNumberMessage);
    return;
  }
  if (!Num_Greater(pitch(), 0)) {
    AsrsPage_Message(kAsrsNoCorbelRackDataMessage);
    return;
  }
  AsrsCorbelInputs in;
  if (!readInputs(in)) return;
  const bool tooTall = Asrs_RecomputeCorbelGrid(*grid, in);
  AsrsPage_RefreshGrid(kAsrsCorbelGridName);
  if (tooTall) Balloon_Show(kAsrsCorbelTooTallMessage);
}

bool Asrs_MoveCorbelLevel(int step) {
  const float p = pitch();
  if (!Num_Greater(p, 0)) {
    Balloon_Show(kAsrsNoCorbelRackDataMessage);
    return false;
  }
  Grid* grid = AsrsPage_Grid(kAsrsCorbelGridName);
  const int row = currentLevelRow(grid);
  if (row < 0) return false;
  for (int column : {kHeight, kClaw, kCorbel, kRail, kClawTop})
    put(*grid, row, column, number(*grid, row, column) + static_cast<float>(step) * p);
  AsrsPage_RefreshGrid(kAsrsCorbelGridName);
  AsrsPage_SetText(kAsrsCorbelCounterLabel, Text_FromInt(Text_ToInt(AsrsPage_Text(kAsrsCorbelCounterLabel)) + step));
  return true;
}

int AsrsPage_CorbelCounterColour(std::string_view counter) {
  return Text_ToInt(counter) != 0 ? kAsrsRed : kAsrsLightGrey;
}

void Asrs_CheckCorbelClashes() {
  Grid* corbels = AsrsPage_Grid(kAsrsCorbelGridName);
  Grid* bracing = AsrsPage_Grid(kAsrsBracingGridName);
  if (!corbels) return;
  AsrsPage_ColourAll(*corbels, kAsrsWhite);
  if (bracing) AsrsPage_ColourAll(*bracing, kAsrsWhite);
  bool clash = false;
  const int bracingRows = bracing ? Grid_RowCount(*bracing) : 0;
  for (int r = 2; r < Grid_RowCount(*corbels); ++r) {
    if (!Num_Greater(number(*corbels, r, kLevel), 0)) continue;
    const float lower = number(*corbels, r, kClaw), upper = number(*corbels, r, kClawTop);
    for (int j = 1; j <= bracingRows - 2; ++j)
      for (int c : {kBracingLowerClaw, kBracingUpperClaw}) {
        if (!Asrs_ClawInside(number(*bracing, j, c), lower, upper)) continue;
        Grid_SetBackColor(*corbels, {r, kClaw, r, kClawTop}, kAsrsPurple);
        Grid_SetBackColor(*bracing, {j, kBracingLowerClaw, j, kBracingUpperClaw}, kAsrsPurple);
        clash = true;
      }
  }
  AsrsPage_RefreshGrid(kAsrsCorbelGridName);
  AsrsPage_RefreshGrid(kAsrsBracingGridName);
  if (clash) Balloon_Show(kAsrsCorbelClashMessage);
}

bool Asrs_InsertCorbelRow() {
  return editLevelRow([](Grid& grid, int row) { return Grid_InsertRow(grid, row); });
}

bool Asrs_DeleteCorbelRow() { return editLevelRow(Grid_DeleteRow); }

void AsrsPage_OnGoodsColour(int colour) {
  const char* labels[] = {"标签_R", "标签_G", "标签_B"};
  for (int k = 0; k < 3; ++k) AsrsPage_SetText(labels[k], Text_FromDouble(((colour >> (8 * k)) & 0xFF) / 255.0));
}

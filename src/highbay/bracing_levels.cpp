// The horizontal diagonals at every so many beam levels of 高级表格_水平支撑, and the
// half-pitch positions of the end-frame bracing that the page lists.
#include <cmath>

#include "common/text.h"
#include "highbay/design_page.h"
#include "highbay/design_page_seam.h"
#include "port/grid/grid.h"

// Ticks the beam levels that carry horizontal diagonals and builds the lists of half-pitch
// positions for the end-frame bracing. The level marks live in the bracing grid itself, while the
// positions live in these two global lists. Listing the positions replaces both lists together,
// and clearing the checks unticks one list but keeps its items.
AsrsCheckList AsrsEndBracingLeft;
AsrsCheckList AsrsEndBracingRight;

namespace {

constexpr int kLevelColumn = 0, kBraceColumn = 4;
// More positions than an end frame can hold are a typing slip.
constexpr long long kMaxPositions = 1000;

bool isLevelRow(const Grid& grid, int row) { return Num_Greater(Text_ToFloat(Grid_Text(grid, row, kLevelColumn)), 0); }

bool hasLevelRow(const Grid& grid) {
  for (int row = 0; row < Grid_RowCount(grid); ++row)
    if (isLevelRow(grid, row)) return true;
  return false;
}

// Items "1" to n, item n \ 2 ticked.
AsrsCheckList positions(long long n) {
  AsrsCheckList list;
  for (long long i = 1; i <= n; ++i) list.items.push_back(Text_FromInt(i));
  list.ticked.assign(list.items.size(), false);
  // The index counts from 0, so n = 5 ticks index 2, which is item "3", and n = 1 ticks item "1".
  // A count of 0 or less leaves the list empty.
  if (n > 0) list.ticked[static_cast<std::size_t>(n / 2)] = true;
  return list;
}

}  // namespace

void Asrs_MarkBracingLevels() {
  Grid* grid = AsrsPage_Grid(kAsrsBracingGridName);
  if (!grid || !hasLevelRow(*grid)) {
    AsrsPage_Message(kAsrsNoBracingDataMessage);
    return;
  }
  float every = 0;
  if (!AsrsPage_ReadNumbers({{"编辑框_层加", &every}})) return;
  const int rows = Grid_RowCount(*grid);
  // Old marks go first, because the loop below only ever ticks.
  for (int row = 0; row < rows; ++row) Grid_SetChecked(*grid, row, kBraceColumn, false);
  for (int row = 0; row < rows; ++row) {
    if (!isLevelRow(*grid, row)) continue;
    const float level = Text_ToFloat(Grid_Text(*grid, row, kLevelColumn));
    // With every = 2, levels 2, 4 and 6 are ticked and 5 is not. An interval of 0 makes fmod
    // return NaN, which fails the comparison, so no row is ticked here.
    if (std::fabs(std::fmod(level, every)) <= kTolerance) Grid_SetChecked(*grid, row, kBraceColumn, true);
  }
  // An empty level cell in row 0 moves the start to row 1. The two settings below must follow the
  // loop, as they override the multiple rule: the first row is ticked and the next one is not,
  // whatever their levels.
  const int first = Grid_Text(*grid, 0, kLevelColumn).empty() ? 1 : 0;
  Grid_SetChecked(*grid, first, kBraceColumn, true);
  Grid_SetChecked(*grid, first + 1, kBraceColumn, false);
  AsrsPage_RefreshGrid(kAsrsBracingGridName);
}

void Asrs_ClearBracingGrid() {
  if (Grid* grid = AsrsPage_Grid(kAsrsBracingGridName)) Grid_ClearCells(*grid);
  AsrsPage_RefreshGrid(kAsrsBracingGridName);
}

void Asrs_ListEndBracingPositions() {
  if (AsrsPage_TierText(1, 1).empty()) {
    AsrsPage_Message(kAsrsNoRackDataMessage);
    return;
  }
  float left = 0, leftRest = 0, right = 0, rightRest = 0;
  if (!AsrsPage_ReadNumbers({{"编辑框_左架长", &left}, {"编辑框_左结余", &leftRest},
                             {"编辑框_右架长", &right}, {"编辑框_右结余", &rightRest}}))
    return;
  const float half = (Text_ToFloat(AsrsPage_TierText(1, 1)) + Text_ToFloat(AsrsPage_TierText(1, 5))) / 2;
  if (!Num_Greater(half, 0)) {
    AsrsPage_Message(kAsrsBadPitchMessage);
    return;
  }
  // With a clear span of 900 and uprights of 100, half is 500; a left frame of 2600 with a rest of
  // 100 then gives 2500 / 500 = 5 positions.
  const double nL = std::trunc((left - leftRest) / half), nR = std::trunc((right - rightRest) / half);
  // Both counts are checked before either list is replaced, so a refusal leaves the old pair
  // intact.
  if (nL > kMaxPositions || nR > kMaxPositions) {
    AsrsPage_Message(kAsrsTooManyPositionsMessage);
    return;
  }
  AsrsEndBracingLeft = positions(static_cast<long long>(nL));
  AsrsEndBracingRight = positions(static_cast<long long>(nR));
}

void AsrsPage_ClearEndBracingChecks(std::string_view list) {
  // An unknown list name yields null and changes nothing.
  AsrsCheckList* l = list == "选择列表框_左边" ? &AsrsEndBracingLeft : list == "选择列表框_右边" ? &AsrsEndBracingRight : nullptr;
  if (l) l->ticked.assign(l->items.size(), false);
}

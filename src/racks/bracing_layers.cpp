// The layer rows of the horizontal-bracing grid and their elevations.
#include "racks/bracing_layers.h"

#include <cmath>

#include "common/text.h"
#include "port/grid/grid.h"
#include "racks/rack_loading.h"

// Keeps a stack of layers as text in a grid that reads from the bottom up. Adding a tier deletes
// the rows with its label and inserts the new ones in their place. The recompute must follow,
// because it derives the elevations, layer numbers, braces and claw edges from the cells alone.
const char* const kRackBracingTitles[kRackBracingColumns] = {"层号",   "层高",     "标高",     "库层",    "",
                                                            "柱抓高", "焊接上移", "柱抓下边", "柱抓上边"};

namespace {

enum BracingColumn : int {
  kNumber = 0, kHeight = 1, kElevation = 2, kTier = 3, kBrace = 4, kClaw = 5, kShift = 6, kClawLow = 7, kClawHigh = 8,
};
constexpr int kNarrowWidth = 30;

float number(const Grid& grid, int row, int column) { return Text_ToFloat(Grid_Text(grid, row, column)); }

// The first row of the rows that carry the label, above the title row, after
// deleting them all; 0 (the top) when there are none.
int removeTier(Grid& grid, const std::string& label) {
  int first = -1;
  if (label.empty()) return 0;
  // Going upwards keeps the index of the rows still to visit valid after a deletion, and the last
  // match is the topmost.
  for (int row = Grid_RowCount(grid) - 2; row >= 0; --row) {
    if (Grid_Text(grid, row, kTier) != label) continue;
    Grid_DeleteRow(grid, row);
    first = row;
  }
  return first < 0 ? 0 : first;
}

}  // namespace

void Rack_AddBracingLayers(Grid& grid, const BracingLayers& layers) {
  if (Grid_ColumnCount(grid) < kRackBracingColumns) Grid_SetColumnCount(grid, kRackBracingColumns);
  if (Grid_RowCount(grid) < 1) Grid_SetRowCount(grid, 1);
  Grid_SetColumnCellType(grid, kBrace, GridCellType::CheckBox);
  const int at = removeTier(grid, layers.label);
  const std::size_t n = layers.heights.size();
  // Each row goes in at the same index and pushes the earlier ones down, so the last height ends
  // up on top.
  for (std::size_t j = 1; j <= n; ++j) {
    Grid_InsertRow(grid, at, j == n ? "" : Text_FromInt(static_cast<long long>(j)));
    if (j < n) {
      Grid_SetText(grid, at, kClaw, Text_Field(layers.claws, j - 1));
      Grid_SetText(grid, at, kShift, Text_Field(layers.shifts, j - 1));
    }
    Grid_SetText(grid, at, kTier, layers.label);
    Grid_SetText(grid, at, kHeight, layers.heights[j - 1]);
    Grid_SetTextColor(grid, {at, 0, at, Grid_ColumnCount(grid) - 1}, kRackNewRowColor);
  }
}

void Rack_RecomputeBracing(Grid& grid, float screwHeight, float layersEvery) {
  const int rows = Grid_RowCount(grid);
  float acc = screwHeight;
  int counter = 0;
  for (int row = rows - 1; row >= 0; --row) {
    // From a screw height of 50, heights of 1500 and 1400 give elevations 1550 and 2950.
    acc += number(grid, row, kHeight);
    Grid_SetText(grid, row, kElevation, Text_FromFloat(acc));
    if (!Num_Greater(number(grid, row, kNumber), 0)) continue;
    ++counter;
    Grid_SetText(grid, row, kNumber, Text_FromInt(counter));
    // With layersEvery 0, fmod gives NaN, the comparison fails and no row is ticked.
    if (std::fabs(std::fmod(static_cast<float>(counter), layersEvery)) <= kTolerance) Grid_SetChecked(grid, row, kBrace, true);
  }
  for (int row = 0; row < rows; ++row) {
    if (!Num_Greater(number(grid, row, kNumber), 0)) continue;
    const float s = number(grid, row, kElevation) + number(grid, row, kShift);
    Grid_SetText(grid, row, kClawHigh, Text_FromFloat(s));
    Grid_SetText(grid, row, kClawLow, Text_FromFloat(s - number(grid, row, kClaw)));
  }
  // Must come after the upward pass, which overwrites the title row's elevation cell.
  for (int column = 0; column < kRackBracingColumns; ++column)
    if (column != kBrace) Grid_SetText(grid, rows - 1, column, kRackBracingTitles[column]);
  Grid_SetColumnWidth(grid, kNumber, kNarrowWidth);
  Grid_SetColumnWidth(grid, kBrace, kNarrowWidth);
  const int top = Grid_Text(grid, 0, kNumber).empty() ? 1 : 0;
  // With five numbered layers and a brace at every second, layers 2 and 4 are ticked above; here 5
  // gains a brace and 4 loses it.
  Grid_SetChecked(grid, top, kBrace, true);
  Grid_SetChecked(grid, top + 1, kBrace, false);
}

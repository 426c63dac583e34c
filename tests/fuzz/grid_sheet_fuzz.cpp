// The grid sheet file (.egd): a refused sheet leaves the grid as it was; a sheet
// that is read has sizes in range, is written again and reads back equal.
#include <string_view>

#include "fuzz.h"
#include "port/grid/grid.h"

namespace {

Grid smallGrid() {
  Grid grid;
  Grid_SetRowCount(grid, 3);
  Grid_SetColumnCount(grid, 2);
  Grid_SetText(grid, 1, 1, "立柱 12.5");
  Grid_SetRowHeight(grid, 2, 40);
  return grid;
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() { return {Grid_SheetText(Grid{}), Grid_SheetText(smallGrid())}; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Grid grid = smallGrid();
  const std::string before = Grid_SheetText(grid);
  if (!Grid_ReadSheetText(grid, text)) {
    FUZZ_CHECK(Grid_SheetText(grid) == before);
    return 0;
  }
  // What was read is a whole grid: a size for every row and column, a cell for each of both.
  FUZZ_CHECK(grid.rowHeights.size() == grid.cells.size());
  for (const auto& row : grid.cells) FUZZ_CHECK(row.size() == grid.columnWidths.size());
  // The sizes of what was read: sums and merged cells stay in range.
  FUZZ_CHECK(Grid_TotalHeight(grid) >= 0 && Grid_TotalWidth(grid) >= 0);
  const int rows = static_cast<int>(grid.cells.size()), columns = rows ? static_cast<int>(grid.cells[0].size()) : 0;
  if (rows > 0 && columns > 0)
    FUZZ_CHECK(Grid_CellWidth(grid, 0, 0) >= 0 && Grid_CellHeight(grid, rows - 1, columns - 1) >= 0);
  const std::string written = Grid_SheetText(grid);
  Grid again;
  FUZZ_CHECK(Grid_ReadSheetText(again, written).ok());
  FUZZ_CHECK(Grid_SheetText(again) == written);
  return 0;
}

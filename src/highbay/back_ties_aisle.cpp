// The back ties along the aisle: which bays carry a tie, in groups that repeat every
// few bays with one group at each end of the rack, in the transposed grid
// 高级表格_货架列数 (column 0 the titles, column b the bay b).
#include <cmath>
#include <vector>

#include "common/text.h"
#include "highbay/design_page.h"
#include "highbay/design_page_seam.h"
#include "port/grid/grid.h"

namespace {

// Works out which bays along the aisle carry a back tie and writes the result to the bay grid, one
// column per bay. The page entry point reads the boxes into one inputs struct and passes it to the
// computation, which returns a refusal text or an empty string. The computation cuts the bays
// before the last group into stretches, starts each stretch with a group of ties and closes with a
// group on the last bays. The enum, the titles and the row count must stay in step, because titles
// are written by row index.
enum BayRow : int { kBayNumber = 0, kStretchPosition = 1, kTieMark = 2, kTieLength = 3, kTieCentre = 4 };
constexpr const char* kRowTitles[] = {"列", "段", "加否", "跨长", "距左"};
constexpr int kRows = 5;
constexpr const char* kTieMarkText = "加";

struct ExtraRadio {
  const char* radio;
  AsrsExtraBays extra;
};
constexpr ExtraRadio kExtraRadios[] = {
    {"单选框_左", AsrsExtraBays::Left}, {"单选框_中", AsrsExtraBays::Middle}, {"单选框_右", AsrsExtraBays::Right}};

// The bays of the stretches before the right-end group, left to right.
std::vector<long long> stretches(long long m, long long k, AsrsExtraBays extra) {
  const long long q = m / k;
  // With m = 0 this gives no stretches, so the rack carries only the closing group.
  if (m % k == 0) return std::vector<long long>(static_cast<std::size_t>(q), k);
  // One stretch more than q keeps every stretch at k bays or fewer, and x of them take one bay
  // extra. For m = 8 and k = 3, count is 3, the base length 2 and x 2: Left gives 3, 3, 2 and
  // Right 2, 3, 3. Middle rounds first down, here to 0, and so matches Left.
  const long long count = q + 1, x = m % count;
  std::vector<long long> s(static_cast<std::size_t>(count), m / count);
  long long first = 0;
  if (extra == AsrsExtraBays::Middle) first = (count - x) / 2;
  if (extra == AsrsExtraBays::Right) first = count - x;
  for (long long i = first; i < first + x; ++i) ++s[static_cast<std::size_t>(i)];
  return s;
}

void colourColumn(Grid& grid, long long column) {
  Grid_SetBackColor(grid, {0, static_cast<int>(column), kRows - 1, static_cast<int>(column)}, kAsrsRed);
}

// The h ties of a group whose stretch starts after E bays.
void writeGroup(Grid& grid, long long e, const AsrsBackTieInputs& in, float pitch, float length) {
  for (long long i = 1; i <= in.abreast; ++i) {
    // A tie is recorded in the last bay it covers: with e = 3 and a span of 2, the first tie
    // covers bays 4 and 5 and stands in column 5.
    const long long b = e + i * in.span;
    const int column = static_cast<int>(b);
    Grid_SetText(grid, kTieMark, column, kTieMarkText);
    Grid_SetText(grid, kTieLength, column, Text_FromFloat(length));
    // Measured from the rack's left end. With a pitch of 1000, uprights of 100 and a span of 2,
    // the tie in bay 2 gives 2000 + 100 - 1000 - 50 = 1050, midway between the upright centres at
    // 50 and 2050.
    const float centre = static_cast<float>(b) * pitch + in.uprightWidth -
                         static_cast<float>(in.span) * pitch / 2 - in.uprightWidth / 2;
    Grid_SetText(grid, kTieCentre, column, Text_FromFloat(centre));
  }
}

void clearBayGrid(Grid& grid) {
  Grid_ClearCells(grid);
  AsrsPage_ColourAll(grid, kAsrsWhite);
}

}  // namespace

std::string Asrs_ComputeBackTiesAlongAisle(Grid& grid, const AsrsBackTieInputs& in) {
  const float pitch = in.clearSpan + in.uprightWidth;
  if (!Num_Greater(pitch, 0)) return kAsrsBadPitchMessage;
  if (in.span < 1 || in.abreast < 1 || in.interval < 1) return kAsrsBadTieCountsMessage;
  const double bays = std::trunc((in.rackLength - in.uprightWidth) / pitch);
  const float length = in.span == 1 ? in.clearSpan - 2 * in.inset : pitch * static_cast<float>(in.span) - 2 * in.inset;
  const long long group = in.abreast * in.span;
  if (in.interval < group) {
    // This refusal also empties the grid; the others leave the previous table standing.
    clearBayGrid(grid);
    return kAsrsIntervalMessage;
  }
  if (bays < static_cast<double>(group)) return kAsrsTooFewBaysMessage;
  // Both limits are tested while the count is still a double, so the conversion below gets a value
  // in range. The 1 is the title column.
  if (bays + 1 > kGridMaxColumns) return kAsrsTooManyBaysMessage;
  const long long n = static_cast<long long>(bays), m = n - group;

  clearBayGrid(grid);
  Grid_SetRowCount(grid, kRows);
  Grid_SetColumnCount(grid, static_cast<int>(n + 1));
  for (int row = 0; row < kRows; ++row) Grid_SetText(grid, row, 0, kRowTitles[row]);
  for (long long b = 1; b <= n; ++b) Grid_SetText(grid, kBayNumber, static_cast<int>(b), Text_FromInt(b));
  long long e = 0;
  for (long long s : stretches(m, in.interval, in.extra)) {
    for (long long j = 1; j <= s; ++j) {
      Grid_SetText(grid, kStretchPosition, static_cast<int>(e + j), Text_FromInt(j));
      if (j <= group) colourColumn(grid, e + j);
    }
    writeGroup(grid, e, in, pitch, length);
    e += s;
  }
  // The stretches add up to m, so e is now n - group and the last tie ends in bay n.
  writeGroup(grid, e, in, pitch, length);
  for (long long i = 1; i <= group; ++i) {
    Grid_SetText(grid, kStretchPosition, static_cast<int>(n - group + i), Text_FromInt(i));
    colourColumn(grid, n - group + i);
  }
  return {};
}

void Asrs_LayOutBackTiesAlongAisle() {
  Grid* grid = AsrsPage_Grid(kAsrsBayGridName);
  if (AsrsPage_TierText(1, 1).empty()) {
    AsrsPage_Message(kAsrsNoRackDataMessage);
    return;
  }
  AsrsBackTieInputs in;
  float span = 0, abreast = 0, interval = 0;
  if (!AsrsPage_ReadNumbers({{"编辑框_立库长度", &in.rackLength}, {"编辑框_内伸", &in.inset},
                             {"编辑框_背拉跨数", &span}, {"编辑框_背拉并排", &abreast},
                             {"编辑框_背拉间隔", &interval}}))
    return;
  in.clearSpan = Text_ToFloat(AsrsPage_TierText(1, 1));
  in.uprightWidth = Text_ToFloat(AsrsPage_TierText(1, 5));
  // Fractions are cut off, so 2.9 counts as 2, and 0.5 becomes 0 and is refused by the
  // computation.
  in.span = static_cast<long long>(span);
  in.abreast = static_cast<long long>(abreast);
  in.interval = static_cast<long long>(interval);
  for (const ExtraRadio& r : kExtraRadios)
    if (AsrsPage_Selected(r.radio)) in.extra = r.extra;
  if (!grid) return;
  const std::string refusal = Asrs_ComputeBackTiesAlongAisle(*grid, in);
  // Refreshed even after a refusal, since the refusal may have cleared the grid.
  AsrsPage_RefreshGrid(kAsrsBayGridName);
  if (!refusal.empty()) AsrsPage_Message(refusal);
}

void Asrs_ClearBayGrid() {
  if (Grid* grid = AsrsPage_Grid(kAsrsBayGridName)) clearBayGrid(*grid);
  AsrsPage_RefreshGrid(kAsrsBayGridName);
}

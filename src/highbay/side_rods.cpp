// The side rods that tie the reinforcing uprights to the rack ends: segments of the
// upright height from the top down in 高级表格_边连杆, title row last.
#include <cmath>

#include "common/text.h"
#include "highbay/design_page.h"
#include "highbay/design_page_seam.h"
#include "port/grid/grid.h"

namespace {

// Rows run from the top segment in row 0 down to the bottom segment, with the titles in the last
// row. Loops over segments therefore stop at row count − 2.
enum SideRodColumn : int { kNumber = 0, kLength = 1, kElevation = 2 };
constexpr const char* kTitles[] = {"段号", "段长", "标高"};
constexpr int kColumns = 3;

float cell(const Grid& grid, int row, int column) { return Text_ToFloat(Grid_Text(grid, row, column)); }

// Leaves the elevation cell alone, since a level depends on the segments below and is filled in by
// Asrs_UpdateSideRodLevels.
void setRow(Grid& grid, int row, long long number, float length) {
  Grid_SetText(grid, row, kNumber, Text_FromInt(number));
  Grid_SetText(grid, row, kLength, Text_FromFloat(length));
}

void colourLevels(Grid& grid, int colour) {
  const int rows = Grid_RowCount(grid);
  if (rows > 0 && Grid_ColumnCount(grid) > kElevation)
    Grid_SetBackColor(grid, {0, kElevation, rows - 1, kElevation}, colour);
}

}  // namespace

// Returns an empty text on success, else the refusal. The checks come before the first write, so a
// refused input leaves the grid as it was. Example: top 10020, screw 200, first hole 100,
// clearance 50, spacing 1500 and pitch 75 give v = 9620 and m = 6, with 620 left over.
std::string Asrs_ComputeSideRods(Grid& grid, const AsrsSideRodInputs& in) {
  if (!Num_Greater(in.spacing, 0)) return kAsrsBadRodSpacingMessage;
  if (!Num_Greater(in.holePitch, 0)) return kAsrsBadSideHolePitchMessage;
  const float height = in.topElevation - in.screwHeight;
  const float v = height - in.firstHole - 2 * in.clearance;
  const double segments = std::trunc(v / in.spacing);
  if (segments < 1) return kAsrsRodSpacingTooLongMessage;
  // The 3 stands for the bottom segment, the top segment and the title row. The test runs on the
  // double, before the cast, so a huge count is refused and not converted.
  if (segments + 3 > kGridMaxRows) return kAsrsTooManyRodsMessage;
  const long long m = static_cast<long long>(segments);
  const float rest = std::fmod(v, in.spacing);
  const long long t = static_cast<long long>(std::trunc(std::trunc(rest) / in.holePitch));
  // The t spare hole pitches are spread over the m segments, and the first x from the bottom get
  // one more. In the example t = 8, a = 1 and x = 2: two segments of 1650 and four of 1575,
  // together 9600.
  const long long a = t / m, x = t % m;

  Grid_SetRowCount(grid, 2);
  if (Grid_ColumnCount(grid) < kColumns) Grid_SetColumnCount(grid, kColumns);
  for (int c = 0; c < kColumns; ++c) Grid_SetText(grid, 1, c, kTitles[c]);
  const float bottom = in.firstHole + in.clearance;
  setRow(grid, 0, 1, bottom);
  Grid_SetText(grid, 0, kElevation, Text_FromFloat(bottom + in.screwHeight));
  for (long long i = 1; i <= m; ++i) {
    // Inserting at row 0 pushes the earlier segments down, so numbering from the bottom ends up in
    // top-down order.
    Grid_InsertRow(grid, 0);
    setRow(grid, 0, i + 1, in.spacing + static_cast<float>(i <= x ? a + 1 : a) * in.holePitch);
  }
  Grid_InsertRow(grid, 0);
  // The top segment takes the remainder smaller than one pitch, so the segments between stay on
  // the hole pitch. In the example it is 50 + 20 = 70, and the top level comes out at 200 + 150 +
  // 9600 + 70 = 10020.
  setRow(grid, 0, m + 2, in.clearance + std::fmod(rest, in.holePitch));
  Asrs_UpdateSideRodLevels(grid, in.screwHeight);
  return {};
}

// Adds the lengths upward from the screw height, reading them back from the cells. It must run
// again after a length changes, because each level includes the segments below it.
void Asrs_UpdateSideRodLevels(Grid& grid, float screwHeight) {
  float level = screwHeight;
  for (int row = Grid_RowCount(grid) - 2; row >= 0; --row) {
    level += cell(grid, row, kLength);
    Grid_SetText(grid, row, kElevation, Text_FromFloat(level));
  }
}

void Asrs_LayOutSideRods() {
  if (AsrsPage_TierText(1, 1).empty()) {
    AsrsPage_Message(kAsrsNoRackDataMessage);
    return;
  }
  AsrsSideRodInputs in;
  if (!AsrsPage_ReadNumbers({{"编辑框_顶部标高", &in.topElevation}, {"编辑框_螺杆高度", &in.screwHeight},
                             {"编辑框_立柱侧孔节距", &in.holePitch}, {"编辑框_立柱侧孔距底", &in.firstHole},
                             {"编辑框_侧连杆段距", &in.spacing}, {"编辑框_留距", &in.clearance}}))
    return;
  Grid* grid = AsrsPage_Grid(kAsrsSideRodGridName);
  if (!grid) return;
  const std::string refusal = Asrs_ComputeSideRods(*grid, in);
  // The grid is refreshed even after a refusal; the message follows.
  AsrsPage_RefreshGrid(kAsrsSideRodGridName);
  if (!refusal.empty()) AsrsPage_Message(refusal);
}

AsrsLabelChange Asrs_MoveSideRodSegment(int step) {
  Grid* grid = AsrsPage_Grid(kAsrsSideRodGridName);
  const int row = AsrsPage_CurrentSegmentRow(grid);
  if (row < 0) return AsrsLabelChange::Unchanged;
  float pitch = 0, screw = 0, top = 0;
  if (!AsrsPage_ReadNumbers({{"编辑框_立柱侧孔节距", &pitch}, {"编辑框_螺杆高度", &screw}, {"编辑框_顶部标高", &top}}))
    return AsrsLabelChange::Unchanged;
  // Step counts hole pitches and may be negative. The other lengths stay, so this level and those
  // above move together: step −1 with pitch 75 turns 1650 into 1575 and lowers them by 75.
  Grid_SetText(*grid, row, kLength, Text_FromFloat(cell(*grid, row, kLength) + static_cast<float>(step) * pitch));
  Asrs_UpdateSideRodLevels(*grid, screw);
  AsrsLabelChange change = AsrsLabelChange::Unchanged;
  const bool over = Num_Greater(cell(*grid, 0, kElevation), top);
  // Colour and result change in two cases: a step up that ends over the top elevation, and a step
  // down that ends at or below it. Otherwise both are left alone, so a step down that is still too
  // high keeps the present colour.
  if (step > 0 && over) {
    colourLevels(*grid, kAsrsRed);
    change = AsrsLabelChange::Shown;
  } else if (step < 0 && !over) {
    colourLevels(*grid, kAsrsSilver);
    change = AsrsLabelChange::Hidden;
  }
  AsrsPage_RefreshGrid(kAsrsSideRodGridName);
  return change;
}

void Asrs_ShowSideRodLevels() {
  const Grid* grid = AsrsPage_Grid(kAsrsSideRodGridName);
  std::string text;
  // Goes from the bottom up and leaves out row 0, the top end. The example above gives
  // "350/2000/3650/5225/6800/8375/9950/". Without a grid the message is empty.
  if (grid)
    for (int row = Grid_RowCount(*grid) - 2; row >= 1; --row) text += Grid_Text(*grid, row, kElevation) + "/";
  AsrsPage_Message(text);
}

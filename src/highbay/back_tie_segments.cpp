// The back-tie segments up the uprights in 高级表格_背拉: the top segment in row 0,
// the n middle segments in rows 1 to n, the bottom segment in row n + 1 and the
// title row last. Elevations count from the floor and start at the screw height.
#include <cmath>

#include "common/text.h"
#include "highbay/design_page.h"
#include "highbay/design_page_seam.h"
#include "port/grid/grid.h"

namespace {

// Columns of the segment grid. The values index kTitles too, so a change of order has to be made
// in both.
enum SegmentColumn : int { kNumber = 0, kLength = 1, kPlate = 2, kRod = 3, kPlateLower = 4, kPlateUpper = 5 };
constexpr const char* kTitles[] = {"段号", "段高", "板标高", "杆标高", "板下边", "板上边"};
constexpr int kColumns = 6;
// Columns of the bracing grid that hold the two claw elevations tested against the plates.
constexpr int kBracingLowerClaw = 7, kBracingUpperClaw = 8;
// Spacings one search may try; more are a typing slip in the pitch or the bounds.
constexpr double kMaxTrials = 10000;

// The grid's texts are the only store of the segment figures: later steps read back through this
// what put has written.
float number(const Grid& grid, int row, int column) { return Text_ToFloat(Grid_Text(grid, row, column)); }
void put(Grid& grid, int row, int column, float value) { Grid_SetText(grid, row, column, Text_FromFloat(value)); }
// A segment row with a plate on its top, or a bracing row of a level.
bool numbered(const Grid& grid, int row) { return Num_Greater(number(grid, row, 0), 0); }

// Marks a plate of the segment row against every bracing level; true on a clash.
bool testPlate(Grid& segments, int row, Grid* bracing) {
  if (!bracing) return false;
  // Read back from the grid, so walkLevels has to write the plate's edges before it calls this.
  const float lower = number(segments, row, kPlateLower), upper = number(segments, row, kPlateUpper);
  bool clash = false;
  // The loop goes on after a hit so that all clashing levels are marked, not just the first.
  for (int j = 0; j < Grid_RowCount(*bracing); ++j) {
    if (!numbered(*bracing, j)) continue;
    for (int c : {kBracingLowerClaw, kBracingUpperClaw}) {
      if (!Asrs_ClawInside(number(*bracing, j, c), lower, upper)) continue;
      Grid_SetBackColor(segments, {row, kPlateLower, row, kPlateUpper}, kAsrsRed);
      Grid_SetBackColor(*bracing, {j, kBracingLowerClaw, j, kBracingUpperClaw}, kAsrsRed);
      clash = true;
    }
  }
  return clash;
}

// The elevations of rows bottom up to 0 from their heights; the plates tested when
// asked. True on a clash.
bool walkLevels(Grid& segments, int bottom, Grid* bracing, float screwHeight, float plateHeight, bool test) {
  // Running elevation of the segment tops. With screw height 100, a bottom height of 200 and a
  // next one of 500, the plates come to 300 and 800 and the rods, at mid-segment, to 200 and 550.
  float m = screwHeight;
  bool clash = false;
  // Row 0 is the top of the rack, so the sum has to run from the last row backwards.
  for (int row = bottom; row >= 0; --row) {
    const float length = number(segments, row, kLength);
    m += length;
    put(segments, row, kPlate, m);
    put(segments, row, kRod, m - length / 2);
    if (!numbered(segments, row)) continue;
    put(segments, row, kPlateLower, m - plateHeight / 2);
    put(segments, row, kPlateUpper, m + plateHeight / 2);
    if (test && testPlate(segments, row, bracing)) clash = true;
  }
  return clash;
}

// The tested plate and claw cells silver before a test marks the clashes red.
void silverTestedCells(Grid& segments, int bottom, Grid* bracing) {
  for (int row = 0; row <= bottom; ++row)
    if (numbered(segments, row)) Grid_SetBackColor(segments, {row, kPlateLower, row, kPlateUpper}, kAsrsSilver);
  if (!bracing) return;
  for (int j = 0; j < Grid_RowCount(*bracing); ++j)
    if (numbered(*bracing, j)) Grid_SetBackColor(*bracing, {j, kBracingLowerClaw, j, kBracingUpperClaw}, kAsrsSilver);
}

// n, the number of middle segments, or the message of a refusal.
std::string middleSegments(const AsrsBackTieSegmentInputs& in, float spacing, long long& n) {
  // Tested first because the spacing is the divisor below.
  if (!Num_Greater(spacing, 0)) return kAsrsBadSegmentSpacingMessage;
  const float height = in.topElevation - in.screwHeight;
  // Height 9900, gaps of 200 and 300 and spacing 1000 give 9400 / 1000 = 9.4, so 9 middle
  // segments; the part left over goes to the top segment.
  const double segments = std::trunc((height - in.bottomGap - in.topGap) / spacing);
  // The three extra rows are the top segment, the bottom segment and the title. The figure is
  // compared as a double, so that a huge one is refused before the conversion to an integer.
  if (segments + 3 > kGridMaxRows) return kAsrsTooManySegmentsMessage;
  if (segments < 0) return kAsrsSegmentHeightMessage;
  n = static_cast<long long>(segments);
  return {};
}

bool readInputs(AsrsBackTieSegmentInputs& in) {
  if (!AsrsPage_ReadNumbers({{"编辑框_顶部标高", &in.topElevation}, {"编辑框_螺杆高度", &in.screwHeight},
                             {"编辑框_连接板高", &in.plateHeight}, {"编辑框_连接板距底", &in.bottomGap},
                             {"编辑框_连接板距顶", &in.topGap}, {"编辑框_立柱孔节距", &in.holePitch},
                             {"编辑框_连接板段距", &in.spacing}, {"编辑框_最小段距", &in.minSpacing},
                             {"编辑框_最大段距", &in.maxSpacing}}))
    return false;
  // Only the lay-out heeds this choice; Asrs_UpdateBackTieGrid tests in any case.
  in.testClashes = AsrsPage_Selected("单选框_无加强立柱");
  return true;
}

// A filled first tier cell stands for loaded rack data. The message is given here, so callers only
// have to return.
bool rackDataLoaded() {
  if (!AsrsPage_TierText(1, 1).empty()) return true;
  AsrsPage_Message(kAsrsNoRackDataMessage);
  return false;
}

// Both grids are redrawn because a clash test colours the bracing grid as well.
void refresh() {
  AsrsPage_RefreshGrid(kAsrsBackTieGridName);
  AsrsPage_RefreshGrid(kAsrsBracingGridName);
}

}  // namespace

std::string Asrs_ComputeBackTieSegments(Grid& segments, Grid* bracing, const AsrsBackTieSegmentInputs& in) {
  long long n = 0;
  // A refusal returns before either grid is touched, so the previous lay-out stays.
  if (std::string refusal = middleSegments(in, in.spacing, n); !refusal.empty()) return refusal;
  const int rows = static_cast<int>(n) + 2;
  const float height = in.topElevation - in.screwHeight;

  AsrsPage_ColourAll(segments, kAsrsGrey);
  if (bracing) AsrsPage_ColourAll(*bracing, kAsrsSilver);
  Grid_ClearCells(segments);
  Grid_SetRowCount(segments, 1);
  // The grid is only ever widened; columns beyond these six are kept.
  if (Grid_ColumnCount(segments) < kColumns) Grid_SetColumnCount(segments, kColumns);
  Grid_SetColumnWidth(segments, 0, 30);
  Grid_SetRowCount(segments, rows);
  for (int i = 1; i <= n; ++i) {
    // Segments are numbered from the floor while rows run from the top: with n = 9, segment 1
    // stands in row 9 and segment 9 in row 1.
    Grid_SetText(segments, static_cast<int>(n) - i + 1, kNumber, Text_FromInt(i));
    put(segments, i, kLength, in.spacing);
  }
  // The top segment takes what is left, so that the heights add up to the full height: 9900 - 200
  // - 9 * 1000 = 700, which is the top gap of 300 and the remainder of 400.
  put(segments, 0, kLength, height - in.bottomGap - static_cast<float>(n) * in.spacing);
  put(segments, rows - 1, kLength, in.bottomGap);
  // All heights have to be in the grid by now, and the title row must not be, since rows - 1 is
  // taken as the bottom segment.
  const bool clash = walkLevels(segments, rows - 1, bracing, in.screwHeight, in.plateHeight, in.testClashes);
  // The walk writes a rod elevation in each row, but only the middle segments show one.
  Grid_SetText(segments, 0, kRod, "");
  Grid_SetText(segments, rows - 1, kRod, "");
  Grid_AppendRow(segments);
  for (int c = 0; c < kColumns; ++c) Grid_SetText(segments, rows, c, kTitles[c]);
  // A clash is reported with the lay-out complete and marked, unlike a refusal.
  return clash ? kAsrsPlateClashMessage : "";
}

bool Asrs_UpdateBackTieGrid(Grid& segments, Grid* bracing, float screwHeight, float plateHeight) {
  // The last row is the title, so the lowest segment is the one above it; a grid with fewer than
  // two rows has no segment to update.
  const int title = Grid_RowCount(segments) - 1, bottom = title - 1;
  if (bottom < 0) return false;
  silverTestedCells(segments, bottom, bracing);
  // Heights are taken from the grid and not worked out again, so segments changed one by one keep
  // their heights.
  const bool clash = walkLevels(segments, bottom, bracing, screwHeight, plateHeight, true);
  Grid_SetText(segments, title, kPlate, kTitles[kPlate]);
  Grid_SetText(segments, title, kRod, kTitles[kRod]);
  // Blanked again because the walk has just filled them.
  Grid_SetText(segments, 0, kRod, "");
  Grid_SetText(segments, bottom, kRod, "");
  return clash;
}

// The plates are measured from the screw height, as the lay-out places them, so that
// the search and the lay-out agree on what clashes; the bottom plate (k = 0) counts.
bool Asrs_SpacingClashes(const Grid* bracing, const AsrsBackTieSegmentInputs& in, float spacing) {
  long long n = 0;
  if (!bracing || !middleSegments(in, spacing, n).empty()) return false;
  for (long long k = 0; k <= n; ++k) {
    // The plate's centre: screw height 100, bottom gap 200 and spacing 1000 put plate k = 2 at
    // 2300, and a plate 100 high then covers 2250 to 2350.
    const float e = in.screwHeight + in.bottomGap + static_cast<float>(k) * spacing;
    for (int j = 0; j < Grid_RowCount(*bracing); ++j) {
      if (!numbered(*bracing, j)) continue;
      for (int c : {kBracingLowerClaw, kBracingUpperClaw})
        if (Asrs_ClawInside(number(*bracing, j, c), e - in.plateHeight / 2, e + in.plateHeight / 2)) return true;
    }
  }
  return false;
}

void Asrs_LayOutBackTieSegments() {
  AsrsBackTieSegmentInputs in;
  if (!rackDataLoaded() || !readInputs(in)) return;
  Grid* segments = AsrsPage_Grid(kAsrsBackTieGridName);
  if (!segments) return;
  const std::string message = Asrs_ComputeBackTieSegments(*segments, AsrsPage_Grid(kAsrsBracingGridName), in);
  // A missing bracing grid is passed as null, which lays out the segments without a clash test.
  refresh();
  if (!message.empty()) AsrsPage_Message(message);
}

// Lengthens the current segment by step hole pitches, or shortens it for a negative step, and
// recomputes the elevations. With a pitch of 75, a step of -1 takes 75 off the height, and this
// segment's plate and those above it come down by as much.
AsrsLabelChange Asrs_MoveBackTieSegment(int step) {
  Grid* segments = AsrsPage_Grid(kAsrsBackTieGridName);
  const int row = AsrsPage_CurrentSegmentRow(segments);
  // The grid is dereferenced only past this test, which relies on a negative row when there is no
  // grid.
  if (row < 0) return AsrsLabelChange::Unchanged;
  AsrsBackTieSegmentInputs in;
  if (!AsrsPage_ReadNumbers({{"编辑框_立柱孔节距", &in.holePitch}, {"编辑框_顶部标高", &in.topElevation}}))
    return AsrsLabelChange::Unchanged;
  if (!Num_Greater(in.holePitch, 0)) {
    AsrsPage_Message(kAsrsBadHolePitchMessage);
    return AsrsLabelChange::Unchanged;
  }
  // The label itself keeps the running sum of steps; there is no other counter.
  AsrsPage_SetText(kAsrsBackTieCounterLabel, Text_FromInt(Text_ToInt(AsrsPage_Text(kAsrsBackTieCounterLabel)) + step));
  put(*segments, row, kLength, number(*segments, row, kLength) + static_cast<float>(step) * in.holePitch);
  Asrs_UpdateBackTieLevels();
  // Valid only after the update above, which has put the new top elevation into row 0.
  const bool over = Num_Greater(number(*segments, 0, kPlate), in.topElevation);
  Grid_SetBackColor(*segments, {0, kPlate, 0, kPlate}, over ? kAsrsRed : kAsrsSilver);
  // The colour was set after the update had redrawn the grids, so this one is drawn again.
  AsrsPage_RefreshGrid(kAsrsBackTieGridName);
  if (!over) return AsrsLabelChange::Hidden;
  AsrsPage_SetText(kAsrsBackTieWarningLabel, kAsrsBackTieTooTallMessage);
  return AsrsLabelChange::Shown;
}

// False means either that no plate clashes or that the grid or an input could not be had.
bool Asrs_UpdateBackTieLevels() {
  Grid* segments = AsrsPage_Grid(kAsrsBackTieGridName);
  float screw = 0, plate = 0;
  if (!segments || !AsrsPage_ReadNumbers({{"编辑框_螺杆高度", &screw}, {"编辑框_连接板高", &plate}})) return false;
  const bool clash = Asrs_UpdateBackTieGrid(*segments, AsrsPage_Grid(kAsrsBracingGridName), screw, plate);
  refresh();
  if (clash) AsrsPage_Message(kAsrsPlateClashMessage);
  return clash;
}

// An empty result means that nothing was tested.
std::string Asrs_TestSegmentSpacing(float spacing) {
  AsrsBackTieSegmentInputs in;
  if (!rackDataLoaded() || !readInputs(in)) return {};
  long long n = 0;
  if (std::string refusal = middleSegments(in, spacing, n); refusal == kAsrsBadSegmentSpacingMessage ||
                                                            refusal == kAsrsTooManySegmentsMessage) {
    AsrsPage_Message(refusal);
    return {};
  }
  return Asrs_SpacingClashes(AsrsPage_Grid(kAsrsBracingGridName), in, spacing) ? "重叠" : "不重叠";
}

void Asrs_SearchSegmentSpacing() {
  // The rack data are tested once: without them no spacing can be tried.
  AsrsBackTieSegmentInputs in;
  if (!rackDataLoaded() || !readInputs(in)) return;
  long long n = 0;
  // Tried at the smallest spacing, which gives the most segments: if their number fits there, it
  // fits at each larger spacing. The pitch and the smallest spacing are tested before it.
  std::string refusal = !Num_Greater(in.holePitch, 0)   ? kAsrsBadHolePitchMessage
                        : !Num_Greater(in.minSpacing, 0) ? kAsrsBadMinSpacingMessage
                                                         : middleSegments(in, in.minSpacing, n);
  // After a refusal the count stays 0, so a pitch of zero is never divided by.
  const double count = refusal.empty() ? std::trunc((in.maxSpacing - in.minSpacing) / in.holePitch) : 0;
  // Compared while still a double, before the loop bound is converted to an integer.
  if (refusal.empty() && count > kMaxTrials) refusal = kAsrsTooManyTrialsMessage;
  if (!refusal.empty()) {
    AsrsPage_Message(refusal);
    return;
  }
  const Grid* bracing = AsrsPage_Grid(kAsrsBracingGridName);
  std::string list;
  for (long long i = 1; i <= static_cast<long long>(count); ++i) {
    // Each spacing is worked out from the smallest one, so rounding does not build up from trial
    // to trial.
    const float s = in.minSpacing + static_cast<float>(i - 1) * in.holePitch;
    if (!Asrs_SpacingClashes(bracing, in, s)) list += Text_FromFloat(s) + "\r\n";
  }
  AsrsPage_Message(list.empty() ? std::string(kAsrsNoSpacingFoundMessage) : list + kAsrsSpacingsFoundMessage);
}

void Asrs_ShowBackTieRodLevels() {
  const Grid* segments = AsrsPage_Grid(kAsrsBackTieGridName);
  std::string text;
  // The loop leaves out row 0, the bottom segment and the title: a grid of 12 rows gives rows 1 to
  // 9, each followed by a slash.
  if (segments)
    for (int row = 1; row <= Grid_RowCount(*segments) - 3; ++row) text += Grid_Text(*segments, row, kRod) + "/";
  AsrsPage_Message(text);
}

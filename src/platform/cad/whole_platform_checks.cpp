// What 平台CAD总 and 插入平台cad refuse before anything is drawn or counted: a box the
// build or the layout reads as a number that holds none, and a text a block's record
// copies that would cut its comment, of every part the button's work makes.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/text.h"
#include "common/work_limits.h"
#include "platform/accessories.h"
#include "platform/cad/platform_cad.h"
#include "platform/cad/whole_platform.h"
#include "platform/cad/whole_platform_beams.h"
#include "platform/generator.h"
#include "platform/templates.h"

namespace {

using Kind = PlatformCadRecordKind;

bool always() { return true; }
bool notRack() { return !Platform_Checked("单选框_货架平台"); }
// The outline layouts of heavy and C-beam platforms draw whatever the switches say.
bool guardrails() { return notRack() || Platform_Checked("选择框_护栏"); }
bool horizontalBracing() { return Platform_Checked("选择框_水平支撑"); }
bool columnBracing() { return Platform_Checked("选择框_柱间支撑"); }

// The records of the kinds and the further boxes read as numbers, when used.
struct CheckRow {
  bool layout;  // made or read by the layout: both buttons check it; else the full build only
  bool (*used)();
  std::vector<Kind> kinds;
  std::vector<std::string> boxes;
};
const std::vector<CheckRow>& checkRows() {
  static const std::vector<CheckRow> rows = {
      {false, always,
       {Kind::ConnectionPlate, Kind::Closure, Kind::Column, Kind::BasePlate, Kind::MainBeam, Kind::SecondaryBeam,
        Kind::GuardPost},
       {"编辑框_主梁截面高", "编辑框_次梁截面高", "编辑框_主梁标高", "编辑框_次梁标高"}},
      {false, notRack, {Kind::TopRib, Kind::BottomRib, Kind::GuardPlate, Kind::TopPlate, Kind::MainBeamRib}, {}},
      // The grid and the beam positions of the node loop.
      {true, always, {},
       {"编辑框_主梁跨数", "编辑框_次梁跨数", "编辑框_立柱间距横", "编辑框_立柱间距竖", "编辑框_立柱截面宽",
        "编辑框_立柱截面高", "编辑框_主梁截面宽", "编辑框_顶板截面宽", "编辑框_边梁长度", "编辑框_主梁长",
        "编辑框_次梁截面宽", "编辑框_次梁长", "编辑框_边次梁长度", "编辑框_梁梁间隙", "编辑框_主次梁间隙",
        "编辑框_次梁数量"}},
      {true, guardrails, {Kind::Guardrail}, {"编辑框_护柱间距", "编辑框_栏柱间隙"}},
      {true, horizontalBracing, {Kind::HorizontalBracing},
       {"编辑框_顶板截面高", "编辑框_水平支撑距左边", "编辑框_水平支撑距底边", "编辑框_水平支撑伸出",
        "编辑框_主梁标高"}},
      {true, columnBracing, {Kind::ColumnBracing},
       {"编辑框_立柱长", "编辑框_柱间支撑距左边", "编辑框_柱间支撑距底边", "编辑框_横距", "编辑框_竖距",
        "编辑框_柱间支撑伸出", "编辑框_主梁截面高", "编辑框_次梁截面高"}},
  };
  return rows;
}

std::vector<const CheckRow*> usedRows(bool fullBuild) {
  std::vector<const CheckRow*> used;
  for (const CheckRow& row : checkRows())
    if ((fullBuild || row.layout) && row.used()) used.push_back(&row);
  return used;
}

// The rails of the guardrails round the platform: each edge's pitch less the post width
// and the gap on an outline layout, the column spacing less the column and the gap on a
// rack platform's. Its length when it is the shortest, +inf when none is drawn.
double shortestRail(const PlatformCadGrid& grid) {
  const float gap = Platform_Float("编辑框_栏柱间隙");
  double shortest = INFINITY;
  if (Platform_Checked("单选框_货架平台")) {
    if (!Platform_Checked("选择框_护栏")) return shortest;
    const bool swapped = grid.direction != 0;
    const double width = Platform_Float("编辑框_立柱截面宽"), depth = Platform_Float("编辑框_立柱截面高");
    if (grid.A > 1) shortest = std::min(shortest, grid.V - (swapped ? width : depth) - gap);
    if (grid.B > 1) shortest = std::min(shortest, grid.H - (swapped ? depth : width) - gap);
    return shortest;
  }
  if (grid.direction != 0 && grid.direction != 1) return shortest;
  const PlatformCadExtents extents = PlatformCad_PlatformExtents();
  // A platform of no type has no outline to put rails round.
  if (!(extents.along > 0) || !(extents.across > 0)) return shortest;
  const std::vector<std::string> p = PlatformCad_GuardPostSection();
  const float w0 = Text_ToFloat(Text_Field(p, 0)), w1 = Text_ToFloat(Text_Field(p, 1));
  const float s = Platform_Float("编辑框_护柱间距");
  const bool top = Platform_Checked("单选框_上");
  const float cross = top ? extents.across : static_cast<float>(extents.across + 2.0 * w1 + w0 + gap);
  for (const PlatformCadEdgeDivision& d :
       {PlatformCad_DivideEdge(static_cast<float>(static_cast<double>(extents.along) - w0), s),
        PlatformCad_DivideEdge(cross, s)})
    if (d.count > 0) shortest = std::min(shortest, static_cast<double>(d.pitch) - w0 - gap);
  return shortest;
}

// The references of the guardrails: posts and rails (once per rail row) of the four edges.
double guardrailReferences(const PlatformCadGrid& grid) {
  const double rows = Platform_Checked("选择框_护栏") ? std::max(0, PlatformCad_RailRows()) : 0;
  if (Platform_Checked("单选框_货架平台")) return 2.0 * (grid.A - 1 + grid.B - 1) * rows;
  const PlatformCadExtents extents = PlatformCad_PlatformExtents();
  const std::vector<std::string> p = PlatformCad_GuardPostSection();
  const float w0 = Text_ToFloat(Text_Field(p, 0)), w1 = Text_ToFloat(Text_Field(p, 1));
  const float s = Platform_Float("编辑框_护柱间距"), gap = Platform_Float("编辑框_栏柱间隙");
  const bool top = Platform_Checked("单选框_上");
  const double nm = static_cast<double>(
      PlatformCad_DivideEdge(static_cast<float>(static_cast<double>(extents.along) - w0), s).count);
  const double nc = static_cast<double>(
      PlatformCad_DivideEdge(top ? extents.across : static_cast<float>(extents.across + 2.0 * w1 + w0 + gap), s).count);
  const double posts = Platform_Checked("选择框_护柱") ? 2 * (nm + 1) + 2 * std::max(0.0, nc - 1) : 0;
  return posts + 2 * (nm + nc) * rows;
}

// The spacings and sizes the layout divides and draws.
std::string checkSizes() {
  if (std::string refusal = Platform_CheckGridSizes(); !refusal.empty()) return refusal;
  const PlatformCadGrid grid = PlatformCad_ReadGrid(0, 0);
  if (!guardrails()) return "";
  if (!(Platform_Double("编辑框_栏柱间隙") >= 0))
    return Platform_BoxCaption("编辑框_栏柱间隙") + kPlatformNegativeMessage;
  if (shortestRail(grid) > 0) return "";
  return Platform_Checked("单选框_货架平台") ? Platform_BoxCaption("编辑框_栏柱间隙") + kPlatformRackGapMessage
                                             : Platform_BoxCaption("编辑框_护柱间距") + kPlatformPostSpacingMessage;
}

}  // namespace

PlatformWork PlatformCad_WholePlatformWork() {
  const PlatformCadGrid grid = PlatformCad_ReadGrid(0, 0);
  PlatformWork work;
  const bool mainLonger = Platform_Double("编辑框_主梁跨数") >= Platform_Double("编辑框_次梁跨数");
  work.caption = Platform_BoxCaption(mainLonger ? "编辑框_主梁跨数" : "编辑框_次梁跨数");
  const double nodes = static_cast<double>(grid.A) * grid.B;
  // Every node is a step of the loop, whatever it places.
  if (!Work_WithinLimit(nodes, Work_Limits.platformCadReferences) || grid.A < 1 || grid.B < 1) {
    work.rows = INFINITY;
    return work;
  }
  const PlatformCadBeamInputs beams = PlatformCad_ReadBeamInputs();
  const bool beamSection = (grid.direction == 0 || grid.direction == 1) && beams.sec >= 0;
  double references = static_cast<double>(PlatformCad_LegendReferences(grid).size());
  for (int i = 1; i <= grid.B; ++i)
    for (int j = 1; j <= grid.A; ++j) {
      references += 1 + static_cast<double>(PlatformCad_NodeReferences(grid, i, j).size());
      if (beamSection)
        references += static_cast<double>(
            (grid.direction == 0 ? PlatformCad_BeamsAcross(grid, beams, i, j) : PlatformCad_BeamsAlong(grid, beams, i, j))
                .size());
    }
  const double guard = guardrailReferences(grid);
  // The bracing: a pair per bay of the middle row and line; the column bracing's outer
  // lines and rows, in every bay of them when splayed.
  double bracing = Platform_Checked("选择框_水平支撑") ? 4.0 * (grid.A + grid.B) : 0;
  if (Platform_Checked("选择框_柱间支撑")) bracing += Platform_Checked("单选框_八字") ? 4.0 * nodes : 16;
  work.rows = references + guard + bracing;
  if (guard > references) work.caption = Platform_BoxCaption("编辑框_护柱间距");
  return work;
}

std::string PlatformCad_CheckWholePlatform(bool fullBuild) {
  const std::vector<const CheckRow*> rows = usedRows(fullBuild);
  for (const CheckRow* row : rows) {
    for (Kind kind : row->kinds)
      if (std::string refusal = PlatformCad_CheckNumbers(kind); !refusal.empty()) return refusal;
    if (std::string refusal = PlatformCad_CheckNumberBoxes(row->boxes); !refusal.empty()) return refusal;
  }
  for (const CheckRow* row : rows)
    for (Kind kind : row->kinds)
      if (std::string refusal = PlatformCad_CheckRecordTexts(kind); !refusal.empty()) return refusal;
  if (std::string refusal = checkSizes(); !refusal.empty()) return refusal;
  const PlatformWork work = PlatformCad_WholePlatformWork();
  return Work_WithinLimit(work.rows, Work_Limits.platformCadReferences) ? "" : Work_TooMuchMessage(work.caption);
}

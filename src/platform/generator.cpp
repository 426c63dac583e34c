// The platform generator's run: the pre-flight, the frame, the link numbers, the three
// template rows, the walk over the column grid and the outer extents.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "common/text.h"
#include "common/work_limits.h"
#include "document/objects.h"
#include "platform/accessories.h"
#include "platform/generator.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "port/ui/ui.h"

// Lays out a platform in two phases: a chain of checks that reads the window and can refuse, then
// a run that writes rows. Platform_ReadFrame turns the inputs into a PlatformFrame, which both the
// work estimate and the run use, so the two count from the same grid. The run fills in the frame's
// link ids from the template rows, walks the nodes passing each node's calls to write, and then
// adds the extents the accessories need. This variable keeps the frame of the last run that passed
// the checks; a refused run leaves it as it was.
PlatformFrame PlatformLastFrame;

namespace {

// Every number box the run reads.
constexpr std::array kNumberBoxes = {
    "编辑框_主梁跨数",   "编辑框_次梁跨数",   "编辑框_立柱间距横", "编辑框_立柱间距竖", "编辑框_立柱长",
    "编辑框_立柱截面宽", "编辑框_立柱截面高", "编辑框_顶板截面宽", "编辑框_主梁截面宽", "编辑框_主梁长",
    "编辑框_边梁长度",   "编辑框_次梁长",     "编辑框_边次梁长度", "编辑框_次梁截面宽", "编辑框_次梁数量",
    "编辑框_主次梁间隙",
};

// The writers of this run, in the order it first calls them.
constexpr std::array kRunWriters = {
    PlatformWriter::Closure,  PlatformWriter::MainBeamRib, PlatformWriter::BeamConnection,
    PlatformWriter::Column,   PlatformWriter::BasePlate,   PlatformWriter::BaseRibs,
    PlatformWriter::TopPlate, PlatformWriter::TopRibs,     PlatformWriter::MainBeam,
    PlatformWriter::MainBeamUnlinked, PlatformWriter::SecondaryBeam,
};

// The closure, the main-beam rib and the beam connection that the beams link to.
constexpr double kTemplateRows = 3;

constexpr std::size_t kGuardHeightField = 23;  // field 24 of the guardrail model record
std::vector<std::string> guardrailRecord() { return Text_Split(PlatformSettings_Cell(1, 52), "/"); }

std::string checkNumbers() { return Platform_CheckNumberBoxes(kNumberBoxes.data(), kNumberBoxes.size()); }

// These three read the part switches when called. The size tables hold them as function pointers,
// so a box belonging to a part that is switched off is not checked.
bool columns() { return Platform_Checked("选择框_立柱"); }
bool mainBeams() { return Platform_Checked("选择框_主梁"); }
bool secondaryBeams() { return Platform_Checked("选择框_次梁"); }

// The sizes the grid and its members use.
const PlatformSizeCheck kSizes[] = {
    {"编辑框_主梁跨数", PlatformSizeRule::WholeNotNegative}, {"编辑框_次梁跨数", PlatformSizeRule::WholeNotNegative},
    {"编辑框_立柱间距横", PlatformSizeRule::Positive},     {"编辑框_立柱间距竖", PlatformSizeRule::Positive},
    {"编辑框_顶板截面宽", PlatformSizeRule::NotNegative},
    {"编辑框_主梁截面宽", PlatformSizeRule::Positive, mainBeams}, {"编辑框_主梁长", PlatformSizeRule::Positive, mainBeams},
    {"编辑框_边梁长度", PlatformSizeRule::Positive, mainBeams},
    {"编辑框_次梁截面宽", PlatformSizeRule::Positive, secondaryBeams},
    {"编辑框_次梁长", PlatformSizeRule::Positive, secondaryBeams},
    {"编辑框_边次梁长度", PlatformSizeRule::Positive, secondaryBeams},
    {"编辑框_次梁数量", PlatformSizeRule::WholePositive, secondaryBeams},
    {"编辑框_主次梁间隙", PlatformSizeRule::NotNegative},
};


std::string checkCounts() {
  // The insertion point does not affect the counts, so any point will do here.
  const PlatformFrame f = Platform_ReadFrame(0, 0);
  // Each count is raised to at least 0 first, because two negative counts would multiply to a
  // positive number. The limit is inclusive: 99 by 99 spans give 100 * 100 = 10000 nodes and pass,
  // while 99 by 100 spans give 10100 and are refused.
  if (std::max(0LL, f.nx) * std::max(0LL, f.ny) > kPlatformMaxNodes) return kPlatformTooManyNodesMessage;
  if (Platform_Whole("编辑框_次梁数量") > kPlatformMaxSecondaryBeams) return kPlatformTooManyBeamsMessage;
  return "";
}

std::string checkWriters() {
  // Asks each writer before any row is written and stops at the first refusal, so the order of
  // kRunWriters decides which message the user sees.
  for (PlatformWriter w : kRunWriters) {
    std::string refusal = Platform_CheckWriter(w);
    if (!refusal.empty()) return refusal;
  }
  return "";
}

// The rows give the columns their section and length; a drawing draws a column as the
// section outline the list box names.
const PlatformSizeCheck kRowSizes[] = {{"编辑框_立柱截面宽", PlatformSizeRule::Positive},
                                       {"编辑框_立柱截面高", PlatformSizeRule::Positive},
                                       {"编辑框_立柱长", PlatformSizeRule::Positive, columns}};
std::string checkRowSizes() { return Platform_CheckSizes(kRowSizes); }

std::string checkWork() {
  // The estimate walks the same call lists as the run, so the limit is applied to rows the run
  // would write, and the message names the box that contributes most.
  const PlatformWork work = Platform_RunWork();
  return Work_WithinLimit(work.rows, Work_Limits.platformRows) ? "" : Work_TooMuchMessage(work.caption);
}

std::string checkObjectNumbers() {
  // A result of 0 means the range has no free number. The run takes one number from each range, so
  // either one being full refuses it.
  if (Objects_FirstFreeNumber(1, 1000) == 0 || Objects_FirstFreeNumber(1001, 2000) == 0)
    return kPlatformNumbersUsedUpMessage;
  return "";
}

void write(const PlatformFrame& f, const PlatformCall& c) {
  switch (c.writer) {
    // Only the beams receive link ids from the frame; plates and ribs need nothing but their
    // centre, and a column takes its length as a float.
    case PlatformWriter::Column: Platform_AddColumn(c.x, c.y, static_cast<float>(c.length)); break;
    case PlatformWriter::BasePlate: Platform_AddBasePlate(c.x, c.y); break;
    case PlatformWriter::BaseRibs: Platform_AddBaseRibs(c.x, c.y); break;
    case PlatformWriter::TopPlate: Platform_AddTopPlate(c.x, c.y); break;
    case PlatformWriter::TopRibs: Platform_AddTopRibs(c.x, c.y); break;
    case PlatformWriter::MainBeam: Platform_AddMainBeam(c.x, c.y, c.length, c.turn, f.closureId); break;
    case PlatformWriter::MainBeamUnlinked: Platform_AddMainBeamUnlinked(c.x, c.y, c.length, c.turn); break;
    case PlatformWriter::SecondaryBeam:
      Platform_AddSecondaryBeam(c.x, c.y, c.length, c.turn, f.ribId, f.connectionId);
      break;
    // The closure, main-beam rib and beam connection are written once by the run itself before the
    // grid, so they need no case here.
    default: break;
  }
}

}  // namespace

std::string Platform_CheckGridSizes() {
  // The column room is compared only after every size has passed its own rule.
  if (std::string refusal = Platform_CheckSizes(kSizes); !refusal.empty()) return refusal;
  return Platform_CheckColumnRoom();
}

PlatformFrame Platform_ReadFrame(double x, double y) {
  PlatformFrame f;
  f.x = x, f.y = y;
  f.dir = Platform_Index("组合框_主梁方向");
  // The 1 is added before truncation, since n spans need n + 1 lines: 3 spans give 4 lines, and
  // 2.7 gives 3.
  const long long mainLines = static_cast<long long>(Platform_Double("编辑框_主梁跨数") + 1);
  const long long secondaryLines = Platform_Whole("编辑框_次梁跨数") + 1;
  const long long secondaryAsNumber = static_cast<long long>(Platform_Double("编辑框_次梁跨数") + 1);
  const long long mainAsWhole = Platform_Whole("编辑框_主梁跨数") + 1;
  // Direction 1 swaps which span count feeds which axis. With 3 main and 2 secondary spans,
  // direction 0 gives nx = 4 and ny = 3, and direction 1 gives nx = 3 and ny = 4. The spacings
  // belong to the axes and are not swapped.
  f.nx = f.dir == 1 ? secondaryAsNumber : mainLines;
  f.ny = f.dir == 1 ? mainAsWhole : secondaryLines;
  f.sX = Platform_Float("编辑框_立柱间距横");
  f.sY = Platform_Float("编辑框_立柱间距竖");
  // Centres the grid on the insertion point. With x = 0, nx = 4 and sX = 2000, x0 is 0 - 3 * 2000
  // / 2 = -3000. y0 gets the half height added instead, because nodeY counts downwards from it.
  f.x0 = x - static_cast<double>(f.nx - 1) * f.sX / 2;
  f.y0 = y + static_cast<double>(f.ny - 1) * f.sY / 2;
  f.rack = Platform_Checked("单选框_货架平台");
  f.cBeam = Platform_Checked("单选框_C梁平台");
  f.heavy = Platform_Checked("单选框_重型平台");
  return f;
}

std::string Platform_CheckGeneration() {
  using Check = std::string (*)();
  // The order matters: number boxes are checked for readable text before their values are judged,
  // and the node count is checked before the work estimate, so too many nodes gets its own
  // message. The first refusal ends the chain.
  for (Check check :
       {checkNumbers, Platform_CheckGridSizes, checkRowSizes, checkCounts, checkWriters, Platform_CheckAccessories, checkWork, checkObjectNumbers}) {
    std::string refusal = check();
    if (!refusal.empty()) return refusal;
  }
  return "";
}

void Platform_ComputeExtents(PlatformFrame& f) {
  const bool alongX = f.dir == 0;
  // nm and sm are the line count and spacing along the main beams, nc and sc those across them, so
  // the formulas below hold for both directions.
  const double nm = static_cast<double>(alongX ? f.nx : f.ny), sm = alongX ? f.sX : f.sY;
  const double nc = static_cast<double>(alongX ? f.ny : f.nx), sc = alongX ? f.sY : f.sX;
  auto whole = [](const char* box) { return static_cast<double>(Platform_Whole(box)); };
  if (f.heavy) {
    // The distance between the outermost column centres plus one section width, half at each end.
    // With 4 lines at 2000 and a top plate 300 wide this is 3 * 2000 + 300 = 6300.
    f.extentAlong = static_cast<float>((nm - 1) * sm + whole("编辑框_顶板截面宽"));
    f.extentAcross = static_cast<float>((nc - 1) * sc + whole("编辑框_主梁截面宽"));
  }
  if (f.cBeam) {
    f.extentAlong = static_cast<float>((nm - 1) * sm + whole("编辑框_顶板截面宽"));
    // Across a C-beam platform the extent is the centre distance alone, with no section added.
    f.extentAcross = static_cast<float>((nc - 1) * sc);
  }
  if (f.rack) {
    f.extentAlong = static_cast<float>((nm - 1) * sm + whole("编辑框_立柱截面宽"));
    f.extentAcross = static_cast<float>((nc - 1) * sc + whole("编辑框_立柱截面高"));
  }
}

void Platform_GenerateBoardModel(double x, double y) {
  // Must come before everything else here: the object numbers and rows below change shared state,
  // and nothing in this function undoes them.
  const std::string refusal = Platform_CheckGeneration();
  if (!refusal.empty()) {
    Ui_MessageBox(refusal);
    return;
  }
  PlatformFrame f = Platform_ReadFrame(x, y);
  CurrentObjectNumber = Objects_FirstFreeNumber(1, 1000);
  CurrentBeamObjectNumber = Objects_FirstFreeNumber(1001, 2000);
  // The three template rows share one point, which is nodeX(0) and nodeY(1) of the frame.
  const double tx = f.x0, ty = f.y0 - f.sY;
  // The ids must be in the frame before the walk, because write hands them to the beams as the
  // rows they link to.
  f.closureId = Platform_AddClosure(tx, ty);
  f.ribId = Platform_AddMainBeamRib(tx, ty);
  f.connectionId = Platform_AddBeamConnection(tx, ty);
  // Other platform types keep the height at 0.
  if (f.rack) f.guardHeight = Text_ToFloat(Text_Field(guardrailRecord(), kGuardHeightField));
  for (long long i = 1; i <= f.nx; ++i) {
    for (long long j = 1; j <= f.ny; ++j) {
      // All three lists of a node are built before the first of its rows is written, then written
      // in this order: column members, main beams, secondary beams.
      for (const auto& calls : {Platform_ColumnCalls(f, i, j), Platform_MainBeamCalls(f, i, j),
                                Platform_SecondaryBeamCalls(f, i, j)})
        for (const PlatformCall& c : calls) write(f, c);
    }
  }
  // The accessories are laid out from the frame, so the extents have to be filled in before it is
  // stored and passed on.
  Platform_ComputeExtents(f);
  PlatformLastFrame = f;
  Platform_LayAccessories(f);
}

std::string Platform_CheckNumberBoxes(const char* const* boxes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::string text = Platform_Text(boxes[i]);
    double value = 0;
    // An empty box passes here; only text that is present and unreadable is refused. The parsed
    // value itself is not used.
    if (text.empty() || Text_ParseNumber(text, value)) continue;
    return Platform_BoxCaption(boxes[i]) + kTextBadNumberMessage;
  }
  return "";
}

PlatformWork Platform_RunWork() {
  PlatformFrame f = Platform_ReadFrame(0, 0);
  PlatformWork work;
  // Returns before the loops, so at most kPlatformMaxNodes nodes are walked. Infinite rows mark a
  // grid that is empty or too large to estimate.
  if (f.nx <= 0 || f.ny <= 0 || f.nx * f.ny > kPlatformMaxNodes) {
    work.rows = INFINITY;
    work.caption = Platform_BoxCaption("编辑框_主梁跨数");
    return work;
  }
  // The grid: every node's calls, each writing one row when its part is switched on.
  double grid = 0, secondary = 0;
  for (long long i = 1; i <= f.nx; ++i)
    for (long long j = 1; j <= f.ny; ++j) {
      // Main-beam calls are added to the same total as the column members, while secondary beams
      // are counted apart so the caption can tell which input drives the work.
      grid += static_cast<double>(Platform_ColumnCalls(f, i, j).size());
      if (mainBeams()) grid += static_cast<double>(Platform_MainBeamCalls(f, i, j).size());
      if (secondaryBeams()) secondary += static_cast<double>(Platform_SecondaryBeamCalls(f, i, j).size());
    }
  // Platform_AccessoryWork takes the frame, so the extents are computed first, as in the run.
  Platform_ComputeExtents(f);
  const PlatformAccessoryWork accessories = Platform_AccessoryWork(f);
  work.rows = kTemplateRows + grid + secondary + accessories.guardrailRows +
              accessories.otherRows;
  const char* box = "编辑框_主梁跨数";
  // The caption follows the largest share, and a tie stays with the earlier box. With grid 400,
  // secondary 900 and guardrail 1000, the second test picks the secondary-beam count and the third
  // replaces it with the guard-post spacing. The other accessory rows count in the total but never
  // choose the box.
  if (secondary > grid) box = "编辑框_次梁数量";
  if (accessories.guardrailRows > std::max(grid, secondary)) box = "编辑框_护柱间距";
  work.caption = Platform_BoxCaption(box);
  return work;
}

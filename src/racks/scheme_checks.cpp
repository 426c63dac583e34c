// The checks of the four-scheme commands and of 写到CAD: tables of the boxes each command
// reads and what their values must be, walked before the first row, and the work
// estimate with the same bounds as the loops of the layouts.
#include "racks/scheme_checks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "common/text.h"
#include "common/work_limits.h"
#include "document/main_window.h"
#include "document/object_table.h"
#include "racks/four_scheme.h"
#include "racks/four_scheme_layout.h"
#include "racks/frame_list_cad.h"
#include "racks/rack_pages.h"
#include "racks/scheme_cad.h"

namespace {

// What one run reads, as bits.
enum : unsigned {
  kBoard = 1,       // every corner of the board tool
  kBoardGrid = 2,   // the lower-left corner: walls, building 5 and its column grid
  kBoardEdges = 4,  // that grid with 有无边柱: the edge and corner columns
  kCad = 8,         // the two four-scheme drawings
  kFrames = 16,     // 写到CAD
};
constexpr unsigned kLayouts = kBoard | kCad;
constexpr unsigned kGrid = kBoardGrid | kCad;

enum class Need { Number, NotNegative, Positive };
struct Box {
  const char *control;
  unsigned readers;
  Need need;
};
// In the order of the pages; the rack sizes are the arming checks' (kSchemeArmChecks).
constexpr Box kBoxes[] = {
    {"编辑框_仓库长", kLayouts, Need::Positive},
    {"编辑框_仓库宽", kLayouts, Need::Positive},
    {"编辑框_仓库高", kBoardGrid, Need::Positive},
    {"编辑框_仓库间距", kLayouts, Need::NotNegative},
    {"编辑框_货架通道", kLayouts, Need::Positive},
    {"编辑框_背间距", kLayouts, Need::NotNegative},
    {"编辑框_梁墙间距", kLayouts, Need::NotNegative},
    {"编辑框_柱墙间距", kLayouts, Need::NotNegative},
    {"编辑框_地板延伸", kBoard, Need::NotNegative},
    {"编辑框_柱子长", kGrid, Need::Positive},
    {"编辑框_柱子宽", kGrid, Need::Positive},
    {"编辑框_列间距", kGrid, Need::Positive},
    {"编辑框_行间距", kGrid, Need::Positive},
    {"编辑框_半柱长", kBoardEdges | kCad, Need::Positive},
    {"编辑框_半柱宽", kBoardEdges | kCad, Need::Positive},
    {"编辑框_货架高度", kBoard | kFrames, Need::Number},
    {"编辑框_螺杆高度", kBoard, Need::Number},
    {"编辑框_货架层数", kFrames, Need::Number},
    {"编辑框_主架重量", kFrames, Need::Number},
    {"编辑框_主架面积", kFrames, Need::Number},
    {"编辑框_副架重量", kFrames, Need::Number},
    {"编辑框_副架面积", kFrames, Need::Number},
};
constexpr const char *kNeedMessages[] = {"", "：不能小于0！", "：必须大于0！"};

// A column gap whose sum with the column size is the pitch of the grid.
struct PitchCheck {
  const char *gap;
  const char *column;
};
constexpr PitchCheck kPitchChecks[] = {{"编辑框_列间距", "编辑框_柱子长"}, {"编辑框_行间距", "编辑框_柱子宽"}};

// An edge column stands on each side of the building the board's grid spans.
struct EdgeCheck {
  const char *column;
  const char *side;
};
constexpr EdgeCheck kEdgeChecks[] = {{"编辑框_半柱长", "编辑框_仓库长"}, {"编辑框_半柱宽", "编辑框_仓库宽"}};

std::string panelText(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }
bool parse(std::string_view control, double &value) { return Scheme_PanelNumber(control, value); }
double number(std::string_view control) {
  double value = 0;
  parse(control, value);
  return value;
}
std::string refusal(std::string_view control, std::string_view why) {
  return Racks_BoxCaption(control) + std::string(why);
}

unsigned readsOf(SchemeReader reader, const SchemeBoardCorner *corner) {
  switch (reader) {
    case SchemeReader::Board: {
      if (!corner || !corner->wallsAndBuilding5) return kBoard;
      const bool edges = Doc_ControlValue(DocToolPanelWindow, kFourSchemeEdgeColumnsBox) == 1;
      return kBoard | kBoardGrid | (edges ? kBoardEdges : 0u);
    }
    case SchemeReader::Cad:
      return kCad;
    case SchemeReader::Frames:
      return kFrames;
  }
  return 0;
}

// The rack page's sizes (and for the board its name and number), as arming checks them.
std::string checkRack(SchemeReader reader) {
  if (reader == SchemeReader::Board) return Scheme_CheckRackInputs();
  for (const SchemeArmCheck &c : kSchemeArmChecks) {
    double value = 0;
    if (c.number && !(parse(c.control, value) && value > kTolerance)) return c.message;
  }
  return "";
}

std::string checkBoxes(unsigned reads) {
  for (const Box &box : kBoxes) {
    if (!(box.readers & reads)) continue;
    double value = 0;
    if (!parse(box.control, value)) return refusal(box.control, std::string("：") + kTextBadNumberMessage);
    const bool ok = box.need == Need::Number || (box.need == Need::NotNegative ? value >= 0 : value > kTolerance);
    if (!ok) return refusal(box.control, kNeedMessages[static_cast<int>(box.need)]);
  }
  if (reads & kGrid)
    for (const PitchCheck &p : kPitchChecks)
      if (number(p.gap) + number(p.column) < kSchemeMinColumnPitch)
        return refusal(p.gap, "：与" + Racks_BoxCaption(p.column) + "之和（柱距）不能小于" +
                                  Text_FromDouble(kSchemeMinColumnPitch) + "！");
  return "";
}

// Both sides of a building take one row across (beam-wall gap, depth, aisle) and one
// main frame along (the upright-wall gaps and the main frame).
std::string checkFits(unsigned reads) {
  if (!(reads & kLayouts)) return "";
  const double wallGaps = (reads & kCad) ? 2 : 1;
  const double across = number("编辑框_梁墙间距") + number("编辑框_货架宽") + number("编辑框_货架通道");
  const double along = wallGaps * number("编辑框_柱墙间距") + number("编辑框_货架长度") + 2 * number("编辑框_立柱宽");
  for (const char *side : {"编辑框_仓库长", "编辑框_仓库宽"}) {
    if (number(side) < across) return refusal(side, "：放不下一排货架（梁墙间距、货架宽与货架通道之和）！");
    if (number(side) < along) return refusal(side, "：放不下一个主架（柱墙间距与主架长之和）！");
  }
  if (reads & kBoardEdges)
    for (const EdgeCheck &e : kEdgeChecks)
      if (2 * number(e.column) > number(e.side))
        return refusal(e.column, "：两侧边柱之和不能大于" + Racks_BoxCaption(e.side) + "！");
  return "";
}

// ---- The work --------------------------------------------------------------------------------------
struct Work {
  double A = 0, B = 0, V = 0, P = 0, Wc = 0, K = 0, D = 0, U = 0, cl = 0, cw = 0, gx = 0, gy = 0;
};
// The boxes the estimate reads, with a value of a usual design: the box whose usual
// value takes the most work off the estimate is the one a refusal names.
struct WorkBox {
  const char *control;
  double Work::*field;
  double usual;
};
constexpr WorkBox kWorkBoxes[] = {
    {"编辑框_仓库长", &Work::A, 30000}, {"编辑框_仓库宽", &Work::B, 20000}, {"编辑框_货架长度", &Work::K, 2300},
    {"编辑框_货架宽", &Work::D, 1000},  {"编辑框_立柱宽", &Work::U, 80},    {"编辑框_货架通道", &Work::V, 3000},
    {"编辑框_背间距", &Work::P, 300},   {"编辑框_柱墙间距", &Work::Wc, 50}, {"编辑框_列间距", &Work::gx, 6800},
    {"编辑框_柱子长", &Work::cl, 700},  {"编辑框_行间距", &Work::gy, 7000}, {"编辑框_柱子宽", &Work::cw, 700},
};

Work readWork() {
  Work w;
  for (const WorkBox &box : kWorkBoxes) w.*box.field = number(box.control);
  return w;
}

// The passes of a stack S: a pair of passes takes two depths, an aisle and a back gap.
double passes(const Work &w, double S) {
  return std::min<double>(kSchemeMaxPasses, 2 * std::floor(S / (2 * w.D + w.V + w.P)) + 3);
}
double subFrames(const Work &w, double R, double wallGaps) {
  return std::max(0.0, std::floor((R - wallGaps * w.Wc - (w.K + 2 * w.U)) / (w.K + w.U)));
}
// Columns and marks of the building-column grid.
double gridRows(const Work &w) {
  const double q = std::floor(w.A / (w.gx + w.cl)) + 1, m = std::floor(w.B / (w.gy + w.cw)) + 1;
  return q * m + 4 * (q + m) + 16;
}

// Schemes 1 and 2 run along X, 3 and 4 along Y.
constexpr bool kAlongX[] = {true, true, false, false};

double boardRows(const Work &w, bool grid) {
  double rows = 4 * (1 + 4 + 2);  // floors, walls and building marks
  for (bool alongX : kAlongX) {
    const double n = subFrames(w, alongX ? w.A : w.B, 1);
    rows += passes(w, alongX ? w.B : w.A) * (n + 4) + n + 3;  // frames and marks of each pass, frame marks
  }
  return grid ? rows + 1 + gridRows(w) : rows;
}

double cadReferences(const Work &w, double corners) {
  double refs = 10;  // the walls
  for (bool alongX : kAlongX)
    refs += corners * passes(w, alongX ? w.B : w.A) * (subFrames(w, alongX ? w.A : w.B, 2) + 1);
  return refs + gridRows(w) + 6 * static_cast<double>(SchemeFrameList.size());
}

// The caption of the box whose usual value takes the most work off the estimate.
std::string culprit(const Work &w, const std::function<double(const Work &)> &estimate) {
  const char *named = kWorkBoxes[0].control;
  double least = estimate(w);
  for (const WorkBox &box : kWorkBoxes) {
    Work usual = w;
    usual.*box.field = box.usual;
    const double e = estimate(usual);
    if (e < least) least = e, named = box.control;
  }
  return Racks_BoxCaption(named);
}

double checkedCorners() {
  double checked = 0;
  for (const SchemeBoardCorner &c : kSchemeBoardCorners) checked += Doc_ControlValue(DocToolPanelWindow, c.radio) == 1;
  return std::max(1.0, checked);
}

std::string checkWork(SchemeReader reader, const SchemeBoardCorner *corner) {
  const Work w = readWork();
  if (reader == SchemeReader::Board && corner) {
    const auto estimate = [grid = corner->wallsAndBuilding5](const Work &v) { return boardRows(v, grid); };
    const double rows = estimate(w);
    if (!Work_WithinLimit(rows, Work_Limits.fourSchemeRows)) return Work_TooMuchMessage(culprit(w, estimate));
    if (static_cast<double>(ObjectTable_LastIssuedId()) + rows > static_cast<double>(kObjectLargestRowId))
      return kSchemeIdsUsedUpMessage;
  }
  if (reader == SchemeReader::Cad) {
    const auto estimate = [corners = checkedCorners()](const Work &v) { return cadReferences(v, corners); };
    if (!Work_WithinLimit(estimate(w), Work_Limits.fourSchemeCadReferences))
      return Work_TooMuchMessage(culprit(w, estimate));
  }
  return "";
}

}  // namespace

bool Scheme_PanelNumber(std::string_view control, double &value) {
  value = 0;
  const std::string text = panelText(control);
  return text.empty() || Text_ParseNumber(text, value);
}

std::string Scheme_CheckInputs(SchemeReader reader, const SchemeBoardCorner *corner) {
  const unsigned reads = readsOf(reader, corner);
  std::string why = checkRack(reader);
  if (why.empty()) why = checkBoxes(reads);
  if (why.empty()) why = checkFits(reads);
  if (why.empty()) why = checkWork(reader, corner);
  return why;
}

double Scheme_EstimateBoardRows(const SchemeBoardCorner &corner) {
  return boardRows(readWork(), corner.wallsAndBuilding5);
}
double Scheme_EstimateCadReferences() { return cadReferences(readWork(), checkedCorners()); }

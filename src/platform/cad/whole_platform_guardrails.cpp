// The guardrails round the whole platform, after the node loop: posts and rails along
// the outline of a heavy or C-beam platform (the horizontal and the vertical layout are
// one routine over the axes along and across the main beams), or the rails between the
// outer columns of a rack-supported platform. Each layout defines its own pair of rail
// blocks under a new guardrail number; the post blocks are those of the last build.
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/cad/platform_cad.h"
#include "platform/cad/whole_platform.h"
#include "port/ui/ui.h"

namespace {

constexpr const char* kLongRail = "长护栏";   // the rail along x
constexpr const char* kShortRail = "短护栏";  // the rail along y
constexpr const char* kLongPost = "护柱长";   // on the main-beam edges
constexpr const char* kShortPost = "护柱短";  // on the cross edges
enum PostField : std::size_t { kPostWidth = 0, kPostDepth = 1, kPostSectionName = 23 };
enum TemplateField : std::size_t { kRailWidth = 0, kTubeKind = 25 };

float fieldNumber(const std::vector<std::string>& fields, std::size_t i) { return Text_ToFloat(Text_Field(fields, i)); }

// One post position of an edge and the rail of its interval, both along the edge.
struct Station {
  double along = 0;
  bool post = false;
  bool rail = false;
  double railAlong = 0;
};
// Two edges parallel to x (or to y) at ±offset from the centre, with their stations in
// ascending order; no stations when the edge has no interval.
struct EdgePair {
  bool alongX = true;
  double offset = 0;
  const char* postWord = kLongPost;
  std::vector<Station> stations;
  float pitch = 0;
  bool divided = false;
};

// The main-beam edges: posts at u(k) = −M/2 + w0/2 + (k − 1) pM, k = 1 .. nM + 1, the
// rail of interval k half a pitch on.
EdgePair mainEdges(bool alongX, float M, float w0, const PlatformCadEdgeDivision& d, double offset) {
  EdgePair pair{alongX, offset, kLongPost, {}, d.pitch, d.count > 0};
  for (long long k = 1; pair.divided && k <= d.count + 1; ++k) {
    const double u = -M / 2.0 + w0 / 2.0 + static_cast<double>(k - 1) * d.pitch;
    pair.stations.push_back({u, true, k <= d.count, u + d.pitch / 2.0});
  }
  return pair;
}
// The cross edges: positions v(j) = v0 + j pC, j = 0 .. nC, posts at the inner ones only
// (the corners are the main-beam edges'), the rail of interval j half a pitch back.
EdgePair crossEdges(bool alongX, double v0, const PlatformCadEdgeDivision& d, double offset) {
  EdgePair pair{alongX, offset, kShortPost, {}, d.pitch, d.count > 0};
  for (long long j = 0; pair.divided && j <= d.count; ++j) {
    const double v = v0 + static_cast<double>(j) * d.pitch;
    pair.stations.push_back({v, j > 0 && j < d.count, j > 0, v - d.pitch / 2.0});
  }
  return pair;
}

// The references of one pair: per station, the + edge (upper or right) before the −
// edge, each with its post and then its rail, the rail once per rail row.
void addPair(std::vector<PlatformCadReference>& out, const EdgePair& pair, double x0, double y0, double postRotation,
             const std::string& postPrefix, const std::string& q, const std::string& railPrefix,
             const std::string& n) {
  const bool posts = Platform_Checked("选择框_护柱"), rails = Platform_Checked("选择框_护栏");
  const int rows = rails ? PlatformCad_RailRows() : 0;
  const std::string post = PlatformCad_BlockName(postPrefix, pair.postWord, q);
  const std::string rail = PlatformCad_BlockName(railPrefix, pair.alongX ? kLongRail : kShortRail, n);
  const double railRotation = pair.alongX ? kPlatformCadHalfTurn : kPlatformCadQuarterTurn;
  auto at = [&](double along, int sign) {
    const double across = sign * pair.offset;
    return pair.alongX ? CadPoint3{x0 + along, y0 + across, 0} : CadPoint3{x0 + across, y0 + along, 0};
  };
  for (const Station& s : pair.stations)
    for (int sign : {1, -1}) {
      if (s.post && posts) out.push_back({post, at(s.along, sign), postRotation});
      for (int row = 0; s.rail && row < rows; ++row) out.push_back({rail, at(s.railAlong, sign), railRotation});
    }
}

// Defines the plan's rails under n (a rail whose edges have no interval is not) and
// inserts its references.
void lay(const PlatformCadGuardrailPlan& plan, const std::string& n, int spare) {
  if (plan.longRail) PlatformCad_BuildTemplateRail(*plan.longRail, kLongRail, n, spare);
  if (plan.shortRail) PlatformCad_BuildTemplateRail(*plan.shortRail, kShortRail, n, spare);
  for (const PlatformCadReference& reference : plan.references) PlatformCad_InsertReference(reference);
}

void layOutline(PlatformCadOutlineLayout layout, double x0, double y0, float M, float C) {
  const std::string n = PlatformCad_RaiseCounter(PlatformCadGuardrailCounter);
  lay(PlatformCad_PlanOutlineGuardrails(layout, x0, y0, M, C, n), n, static_cast<int>(PlatformCadGuardrailCounter));
}

}  // namespace

PlatformCadGuardrailPlan PlatformCad_PlanOutlineGuardrails(PlatformCadOutlineLayout layout, double x0, double y0,
                                                           float M, float C, const std::string& n) {
  const bool horizontal = layout == PlatformCadOutlineLayout::Horizontal;
  const std::vector<std::string> p = PlatformCad_GuardPostSection();
  const float w0 = fieldNumber(p, kPostWidth), w1 = fieldNumber(p, kPostDepth);
  const float s = Platform_Float("编辑框_护柱间距"), g = Platform_Float("编辑框_栏柱间隙");
  const bool top = Platform_Checked("单选框_上");
  const PlatformCadEdgeDivision main = PlatformCad_DivideEdge(static_cast<float>(static_cast<double>(M) - w0), s);
  const float Cp = top ? C : static_cast<float>(C + 2.0 * w1);
  const PlatformCadEdgeDivision cross =
      PlatformCad_DivideEdge(top ? C : static_cast<float>(static_cast<double>(Cp) + w0 + g), s);
  // u runs along the main beams (x in the horizontal layout), v across them.
  const double eM = Cp / 2.0 - w1 / 2.0, eC = top ? M / 2.0 - w1 / 2.0 : M / 2.0 + w1 / 2.0;
  const double v0 = top && horizontal ? -C / 2.0 + w0 / 2.0 : -Cp / 2.0 - w0 / 2.0 - g / 2.0;
  const EdgePair mainPair = mainEdges(horizontal, M, w0, main, eM), crossPair = crossEdges(!horizontal, v0, cross, eC);
  // The edges parallel to x come first: the main-beam edges of the horizontal layout.
  const EdgePair& first = horizontal ? mainPair : crossPair;
  const EdgePair& second = horizontal ? crossPair : mainPair;
  PlatformCadGuardrailPlan plan;
  auto railLength = [&](const EdgePair& pair) { return static_cast<float>(static_cast<double>(pair.pitch) - w0 - g); };
  if (first.divided) plan.longRail = railLength(first);
  if (second.divided) plan.shortRail = railLength(second);
  const std::string postPrefix = Text_Field(p, kPostSectionName), q = Text_FromInt(PlatformCadGuardPostCounter);
  const std::string railPrefix = Text_Field(PlatformCad_GuardrailTemplate(), kTubeKind);
  const double postRotation = horizontal ? kPlatformCadHalfTurn : kPlatformCadQuarterTurn;
  for (const EdgePair* pair : {&first, &second})
    addPair(plan.references, *pair, x0, y0, postRotation, postPrefix, q, railPrefix, n);
  return plan;
}

PlatformCadGuardrailPlan PlatformCad_PlanRackPlatformGuardrails(double x1, double y1, int A, float V, int B, float H,
                                                                const std::string& n) {
  const std::vector<std::string> g = PlatformCad_GuardrailTemplate();
  const double b = fieldNumber(g, kRailWidth);
  const bool swapped = Platform_Index("组合框_主梁方向") != 0;  // the grid's rule: no selection as direction 1
  const float width = Platform_Float("编辑框_立柱截面宽"), depth = Platform_Float("编辑框_立柱截面高");
  const double cx = swapped ? depth : width, cy = swapped ? width : depth;
  const float gap = Platform_Float("编辑框_栏柱间隙");
  PlatformCadGuardrailPlan plan;
  plan.longRail = static_cast<float>(V - cy - gap);
  plan.shortRail = static_cast<float>(H - cx - gap);
  const std::string tube = Text_Field(g, kTubeKind);
  const std::string longRail = PlatformCad_BlockName(tube, kLongRail, n);
  const std::string shortRail = PlatformCad_BlockName(tube, kShortRail, n);
  const int rows = PlatformCad_RailRows();
  auto add = [&](const std::string& name, double x, double y, double rotation) {
    for (int row = 0; row < rows; ++row) plan.references.push_back({name, {x, y, 0}, rotation});
  };
  // Flush with the outer faces of the outer columns: half a rail width inside them.
  for (int k = 1; k <= A - 1; ++k) {
    const double y = y1 - V / 2.0 - (k - 1) * static_cast<double>(V);
    add(longRail, x1 - cx / 2 + b / 2, y, kPlatformCadQuarterTurn);
    add(longRail, x1 + (B - 1) * static_cast<double>(H) + cx / 2 - b / 2, y, kPlatformCadQuarterTurn);
  }
  for (int k = 1; k <= B - 1; ++k) {
    const double x = x1 + (k - 0.5) * H;
    add(shortRail, x, y1 + cy / 2 - b / 2, kPlatformCadHalfTurn);
    add(shortRail, x, y1 - (A - 1) * static_cast<double>(V) - cy / 2 + b / 2, kPlatformCadHalfTurn);
  }
  return plan;
}

void PlatformCad_LayGuardrailsHorizontal(double x0, double y0, float M, float C) {
  layOutline(PlatformCadOutlineLayout::Horizontal, x0, y0, M, C);
}
void PlatformCad_LayGuardrailsVertical(double x0, double y0, float M, float C) {
  layOutline(PlatformCadOutlineLayout::Vertical, x0, y0, M, C);
}
void PlatformCad_LayRackPlatformGuardrails(double x1, double y1, int A, float V, int B, float H) {
  const std::string n = PlatformCad_RaiseCounter(PlatformCadGuardrailCounter);
  lay(PlatformCad_PlanRackPlatformGuardrails(x1, y1, A, V, B, H, n), n, 1);
}

void PlatformCad_DrawWholePlatformGuardrails(const PlatformCadGrid& grid) {
  const PlatformCadExtents extents = PlatformCad_PlatformExtents();
  if (!Platform_Checked("单选框_货架平台")) {
    if (grid.direction == 0) PlatformCad_LayGuardrailsHorizontal(grid.x0, grid.y0, extents.along, extents.across);
    if (grid.direction == 1) PlatformCad_LayGuardrailsVertical(grid.x0, grid.y0, extents.along, extents.across);
  } else if (Platform_Checked("选择框_护栏")) {
    PlatformCad_LayRackPlatformGuardrails(grid.x(1), grid.y(1), grid.A, grid.V, grid.B, grid.H);
  }
}

bool PlatformCad_RefuseWholePlatformGuardrails() {
  if (!Platform_Checked("选择框_护栏") || PlatformCad_RailRows() >= 0) return false;
  Ui_MessageBox(kPlatformCadRailRowsMessage);
  return true;
}

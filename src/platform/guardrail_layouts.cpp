// The guardrail layouts along the four edges of a platform that is not on racks: posts
// written here, panels and closing angles through their writers. The horizontal and the
// vertical layout are one routine over the table of their differences.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/cost.h"
#include "common/text.h"
#include "platform/accessories.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/row_internal.h"
#include "platform/row_writers.h"

namespace {

// Where one cross edge's closing angles lie across the edge: ±M/2 (by the edge's side)
// plus dFactor × d, turned by turn from the base angle, with the writer's side flag.
struct ClosingAngleRule {
  double dFactor;
  float turn;
  int side;
};

// What sets the two layouts apart. Both lay the edges along X first; for the horizontal
// layout those are the main edges, for the vertical one the cross edges.
struct LayoutRule {
  bool mainAlongX;
  float b0TopW, b0TopG;    // cross edges' start with top mounting: −T/2 + b0TopW·w + b0TopG·g
  bool bayEndsAtPost;      // k = 1 … nc, the bay ending at b_k; else k = 0 … nc, the bay beginning there
  bool mainPanelForward;   // panel k < nm half a pitch towards +; else k > 0 half a pitch towards −
  ClosingAngleRule positive, negative;
};
constexpr LayoutRule kHorizontal{true, 0.5f, 0.0f, true, true, {-0.5, 180, 1}, {0.5, 0, 0}};
constexpr LayoutRule kVertical{false, -0.5f, -0.5f, false, false, {0, -90, 0}, {0.5, 90, 0}};

constexpr const char* kPostKind = "护栏立柱";
constexpr std::size_t kGuardHeightField = 23;

// The inputs of one call, read from the window and the settings table.
struct GuardRun {
  const LayoutRule* rule = nullptr;
  double cx = 0, cy = 0;
  float M = 0, T = 0, Mp = 0, Tp = 0, alpha = 0;
  float hg = 0, w = 0, d = 0, S = 0, g = 0, hp = 0, section = 0;
  bool top = true, posts = false, panels = false, angles = false;
  std::vector<std::string> post;  // the guardrail-post record (19, 37)
  std::string paramList, drawingNumber;
  // The edge direction being laid: its posts' CostList, height and elevation.
  std::string cost;
  float h = 0;
  double z = 0;
};

float postField(const GuardRun& r, std::size_t i) { return Text_ToFloat(Text_Field(r.post, i)); }

GuardRun readRun(const LayoutRule& rule, double cx, double cy, float M, float T, float alpha) {
  GuardRun r;
  r.rule = &rule;
  r.cx = cx, r.cy = cy, r.M = M, r.T = T, r.alpha = alpha;
  r.hg = Text_ToFloat(Text_Field(Text_Split(PlatformSettings_Cell(1, 52), "/"), kGuardHeightField));
  r.post = Text_Split(PlatformSettings_Cell(19, 37), "/");
  r.w = postField(r, 0);
  r.d = postField(r, 1);
  r.section = postField(r, 24);
  r.hp = r.hg + Text_ToFloat(PlatformSettings_Cell(8, 60));
  r.S = Platform_Float("编辑框_护柱间距");
  r.g = Platform_Float("编辑框_栏柱间隙");
  r.top = Platform_Checked("单选框_上");
  r.Mp = r.top ? M : M + 2 * r.d;
  r.Tp = r.top ? T : T + 2 * r.d;
  r.paramList = PlatformSettings_Cell(5, 54);
  r.drawingNumber = PlatformSettings_Cell(18, 60);
  return r;
}

// The posts of the edges along X (alongX) or along Y: height, elevation and CostList.
void setDirection(GuardRun& r, bool alongX) {
  const bool mainBeamEdge = alongX == (Platform_Index("组合框_主梁方向") == 0);
  const char* beam = mainBeamEdge ? "主梁" : "次梁";
  if (r.top) {
    r.h = r.hp;
    r.z = Platform_Double("编辑框_次梁标高") + Platform_Double("编辑框_次梁截面高");
  } else {
    r.h = r.hp + Platform_Float(std::string("编辑框_") + beam + "截面高");
    r.z = Platform_Double(std::string("编辑框_") + beam + "标高");
  }
  int faces = 0;
  Num_ToInt(Text_ToDouble(Text_Field(r.post, 26)), faces);
  auto f = [&](std::size_t i) { return postField(r, i); };
  r.cost = Cost_ComputeCostList(r.h, f(4), f(5), faces, f(11), f(12), f(17), f(18), f(19), f(16), f(13), f(14), f(15),
                                Text_Field(r.post, 22), f(20), f(21));
}

// A plan point of an edge along X (along = X, across = Y) or along Y.
struct Point {
  double x, y;
};
Point at(bool alongX, double along, double across) {
  return alongX ? Point{along, across} : Point{across, along};
}

void addPost(const GuardRun& r, bool alongX, Point p) {
  if (!r.posts) return;
  PlatformRowValues row;
  row.kind = kPostKind;
  row.length = alongX ? r.d : r.w;
  row.width = alongX ? r.w : r.d;
  row.height = r.h;
  row.angleZ = r.alpha;
  row.x = static_cast<float>(p.x);
  row.y = static_cast<float>(p.y);
  row.z = r.z;
  PlatformRow_SetColour(row, 255);
  row.paramList = r.paramList;
  row.common = r.section;
  row.drawingNumber = r.drawingNumber;
  row.costList = r.cost;
  PlatformRow_Write(row);
}

void addPanel(const GuardRun& r, bool alongX, Point p, float length) {
  if (!r.panels) return;
  Platform_AddGuardrail(p.x, p.y, length, alongX ? r.alpha : r.alpha + 90);
}

// The bays of an edge: how many, and the pitch of their posts.
struct Bays {
  long long count = 0;
  float pitch = 0;
};
Bays baysOf(float run, float spacing) {
  const long long n = Platform_GuardBayCount(run, spacing);
  return {n, n > 0 ? static_cast<float>(run / static_cast<double>(n)) : 0.0f};
}
// Along the main beams the run leaves out one post width; across them it is the deck's
// width with top mounting, else the posts' outer width and one gap.
Bays mainBays(const GuardRun& r) { return baysOf(r.M - r.w, r.S); }
Bays crossBays(const GuardRun& r) { return baysOf(r.top ? r.T : r.Tp + r.w + r.g, r.S); }

// The two edges parallel to the main beams, corner posts included.
void layMainEdges(const GuardRun& r) {
  const bool alongX = r.rule->mainAlongX;
  const double centre = alongX ? r.cx : r.cy, across = alongX ? r.cy : r.cx;
  const auto [nm, pitch] = mainBays(r);
  const float half = r.rule->mainPanelForward ? pitch / 2 : -pitch / 2;
  for (long long k = 0; k <= nm; ++k) {
    const float a = -r.M / 2 + r.w / 2 + static_cast<float>(k) * pitch;
    const bool panel = r.rule->mainPanelForward ? k < nm : k > 0;
    for (int sign : {1, -1}) {
      const double line = across + sign * (r.Tp / 2 - r.d / 2);
      addPost(r, alongX, at(alongX, centre + a, line));
      if (panel) addPanel(r, alongX, at(alongX, centre + a + half, line), pitch - r.w);
    }
  }
}

// The two edges parallel to the secondary beams: inner posts, and per bay a panel and a
// closing angle.
void layCrossEdges(const GuardRun& r) {
  const bool alongX = !r.rule->mainAlongX;
  const double centre = alongX ? r.cx : r.cy, across = alongX ? r.cy : r.cx;
  const auto [nc, pitch] = crossBays(r);
  const float b0 = r.top ? -r.T / 2 + r.rule->b0TopW * r.w + r.rule->b0TopG * r.g : -r.Tp / 2 - r.w / 2 - r.g / 2;
  const bool endsAtPost = r.rule->bayEndsAtPost;
  for (long long k = endsAtPost ? 1 : 0; k <= nc; ++k) {
    const bool bay = endsAtPost || k < nc;
    const float bayCentre = b0 + (static_cast<float>(k) + (endsAtPost ? -0.5f : 0.5f)) * pitch;
    for (int sign : {1, -1}) {
      const double line = across + sign * (r.Mp / 2 - r.d / 2);
      if (k > 0 && k < nc) addPost(r, alongX, at(alongX, centre + b0 + static_cast<float>(k) * pitch, line));
      if (!bay) continue;
      addPanel(r, alongX, at(alongX, centre + bayCentre, line), pitch - r.w);
      if (!r.angles) continue;
      const ClosingAngleRule& rule = sign > 0 ? r.rule->positive : r.rule->negative;
      const Point p = at(alongX, centre + bayCentre, across + sign * r.M / 2 + rule.dFactor * r.d);
      Platform_AddClosingAngle(p.x, p.y, pitch - r.w, r.alpha + rule.turn, rule.side);
    }
  }
}

float layGuardrails(const LayoutRule& rule, double cx, double cy, float M, float T, float alpha) {
  GuardRun r = readRun(rule, cx, cy, M, T, alpha);
  r.posts = Platform_Checked("选择框_护柱");
  r.panels = Platform_Checked("选择框_护栏");
  r.angles = Platform_Checked("选择框_封角");
  if (!r.posts && !r.panels && !r.angles) return r.hg;
  setDirection(r, true);
  rule.mainAlongX ? layMainEdges(r) : layCrossEdges(r);
  setDirection(r, false);
  rule.mainAlongX ? layCrossEdges(r) : layMainEdges(r);
  return r.hg;
}

}  // namespace

long long Platform_GuardBayCount(double length, double spacing) {
  if (!(length > 0) || !(spacing > kTolerance)) return 0;
  const double whole = std::floor(length / spacing);
  const double remainder = length - whole * spacing;
  return static_cast<long long>(whole) + (std::fabs(remainder) <= kTolerance ? 0 : 1);
}

PlatformGuardWork Platform_GuardrailWork(float deckLength, float deckWidth) {
  GuardRun r = readRun(kHorizontal, 0, 0, deckLength, deckWidth, 0);
  const bool posts = Platform_Checked("选择框_护柱"), panels = Platform_Checked("选择框_护栏");
  const bool angles = Platform_Checked("选择框_封角");
  PlatformGuardWork work;
  // Both layouts lay the same edges: two along the main beams, two across them.
  const Bays main = mainBays(r), cross = crossBays(r);
  const double nm = static_cast<double>(main.count), nc = static_cast<double>(cross.count);
  work.rows = (posts ? 2 * (nm + 1) + 2 * std::max(0.0, nc - 1) : 0) + (panels ? 2 * nm + 2 * nc : 0) +
              (angles ? 2 * nc : 0);
  if (panels && main.count > 0) work.shortestPanel = std::min(work.shortestPanel, double(main.pitch - r.w));
  if ((panels || angles) && cross.count > 0)
    work.shortestPanel = std::min(work.shortestPanel, double(cross.pitch - r.w));
  return work;
}

float Platform_LayGuardrailsHorizontal(double cx, double cy, float deckLength, float deckWidth, float angle) {
  return layGuardrails(kHorizontal, cx, cy, deckLength, deckWidth, angle);
}

float Platform_LayGuardrailsVertical(double cx, double cy, float deckLength, float deckWidth, float angle) {
  return layGuardrails(kVertical, cx, cy, deckLength, deckWidth, angle);
}

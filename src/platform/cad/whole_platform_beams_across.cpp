// The beams of a node when the main beams run along x (组合框_主梁方向 at 横向): the
// main beam of the bay right of the node and the secondary beams of the span below it.
// Every rule is a table below; the code looks a row up and places what it says.
#include <cmath>

#include "platform/cad/whole_platform_beam_terms.h"

namespace {

using Sum = PlatformCadBeamSum;
using Cls = PlatformCadSectionClass;
constexpr double kHalf = kPlatformCadHalfTurn;

// ---- Step 1: the edge rows move to the beam's face: y by section (0–3) × row (top
// row j = 1, bottom row j = A).
const PlatformCadEdgeShift kEdgeRowShift[4] = {
    /* 0 H型钢  */ {{{+1, kBeamY}}, {{+1, kBeamY}}},
    /* 1 抱焊梁 */ {{{+1, kBeamY}, {+.5, kBeamColH}, {-.5, kBeamMW}}, {{+1, kBeamY}, {-.5, kBeamColH}, {+.5, kBeamMW}}},
    /* 2 矩形   */ {{{+1, kBeamY}, {+.5, kBeamColH}, {-.5, kBeamMW}}, {{+1, kBeamY}, {-.5, kBeamColH}, {+.5, kBeamMW}}},
    /* 3 C型    */ {{{+1, kBeamY}, {-.5, kBeamMW}}, {{+1, kBeamY}, {+.5, kBeamMW}}},
};

// ---- Step 2: the main beam of the bay right of the node.
enum Bay { kLeftBay, kRightBay, kMiddleBay };
// x by bay × joint (bg/2 added last).
const PlatformCadJointRow kMainBeam[3] = {
    /* left   */ {"主梁边", {{+1, kBeamX}, {+.5, kBeamColW}, {+.5, kBeamEL}, {+.5, kBeamBg}},
                  {{+1, kBeamX}, {-.5, kBeamTW}, {+.5, kBeamEL}, {+.5, kBeamBg}}},
    /* right  */ {"主梁边", {{+1, kBeamX}, {+.5, kBeamColW}, {+.5, kBeamEL}, {+.5, kBeamBg}},
                  {{+1, kBeamX}, {+.5, kBeamEL}, {+.5, kBeamBg}}},
    /* middle */ {"主梁中", {{+1, kBeamX}, {+.5, kBeamColW}, {+.5, kBeamEL}, {+.5, kBeamBg}},
                  {{+1, kBeamX}, {+.5, kBeamML}, {+.5, kBeamBg}}},
};
// y and rotation of each beam by section class × row.
enum Row { kTopRow, kBottomRow, kInnerRow };
struct MainRef {
  Sum y;
  double rotation;
};
struct MainRefs {
  int count;
  MainRef refs[2];
};
const MainRefs kMainRefs[3][3] = {
    /* H   */ {{1, {{{{+1, kBeamY}}, kHalf}}}, {1, {{{{+1, kBeamY}}, kHalf}}}, {1, {{{{+1, kBeamY}}, kHalf}}}},
    /* Box */ {{1, {{{{+1, kBeamY}}, 0}}}, {1, {{{{+1, kBeamY}}, 0}}},
               {2, {{{{+1, kBeamY}, {+.5, kBeamColH}, {-.5, kBeamMW}}, kHalf},
                    {{{+1, kBeamY}, {-.5, kBeamColH}, {+.5, kBeamMW}}, kHalf}}}},
    /* C   */ {{1, {{{{+1, kBeamY}}, kHalf}}}, {1, {{{{+1, kBeamY}}, 0}}},
               {2, {{{{+1, kBeamY}, {+.5, kBeamMW}}, 0}, {{{+1, kBeamY}, {-.5, kBeamMW}}, kHalf}}}},
};

// ---- Step 4: the inner secondary beams of the span, one row across the platform.
enum Span { kTopSpan, kBottomSpan, kMiddleSpan };
// y by section class × flush (0 stacked, 1 flush) × span (g/2 taken off last).
const Sum kInnerY[3][2][3] = {
    /* H */ {{{{+1, kBeamYi}, {+.5, kBeamMW}, {-.5, kBeamESL}, {-.5, kBeamG}},
              {{+1, kBeamYi}, {-.5, kBeamESL}, {-.5, kBeamG}},
              {{+1, kBeamYi}, {-.5, kBeamSL}, {-.5, kBeamG}}},
             {{{+1, kBeamYi}, {-.5, kBeamMW}, {-.5, kBeamESL}, {-.5, kBeamG}},
              {{+1, kBeamYi}, {-.5, kBeamMW}, {-.5, kBeamESL}, {-.5, kBeamG}},
              {{+1, kBeamYi}, {-.5, kBeamMW}, {-.5, kBeamSL}, {-.5, kBeamG}}}},
    /* Box */ {{{{+1, kBeamYi}, {+.5, kBeamColH}, {-1, kBeamMW}, {-.5, kBeamESL}, {-.5, kBeamG}},
                {{+1, kBeamYi}, {-.5, kBeamColH}, {-.5, kBeamESL}, {-.5, kBeamG}},
                {{+1, kBeamYi}, {-.5, kBeamColH}, {-.5, kBeamSL}, {-.5, kBeamG}}},
               {{{+1, kBeamYi}, {+.5, kBeamColH}, {-1, kBeamMW}, {-.5, kBeamESL}, {-.5, kBeamG}},
                {{+1, kBeamYi}, {-.5, kBeamColH}, {-.5, kBeamESL}, {-.5, kBeamG}},
                {{+1, kBeamYi}, {-.5, kBeamColH}, {-.5, kBeamSL}, {-.5, kBeamG}}}},
    /* C */ {{{{+1, kBeamYi}, {-1, kBeamMW}, {-.5, kBeamESL}, {-.5, kBeamG}},
              {{+1, kBeamYi}, {-1, kBeamMW}, {-.5, kBeamESL}, {-.5, kBeamG}},
              {{+1, kBeamYi}, {-1, kBeamMW}, {-.5, kBeamSL}, {-.5, kBeamG}}},
             {{{+1, kBeamYi}, {-1, kBeamMW}, {-.5, kBeamESL}, {-.5, kBeamG}},
              {{+1, kBeamYi}, {-1, kBeamMW}, {-.5, kBeamESL}, {-.5, kBeamG}},
              {{+1, kBeamYi}, {-1, kBeamMW}, {-.5, kBeamSL}, {-.5, kBeamG}}}},
};
// x of the k-th beam by rack (0 no, 1 yes).
const Sum kInnerX[2] = {
    {{+1, kBeamX1}, {+1, kBeamStep}, {-.5, kBeamTW}, {+.5, kBeamSW}},
    {{+1, kBeamX1}, {-.5, kBeamColW}, {+.5, kBeamSW}, {+1, kBeamStep}},
};
// part word by span (0 top or bottom, 1 middle) × rack × flush.
const char* const kInnerPart[2][2][2] = {
    /* edge span   */ {{"长次梁", "中次梁"}, {"长次梁", "长次梁"}},
    /* middle span */ {{"中次梁", "中次梁"}, {"中次梁", "中次梁"}},
};

// ---- Steps 5 and 6: the secondary beam of the span on the left and right column line.
enum Side { kLeftLine, kRightLine };
// y (held as float): on a 矩形 or 抱焊梁 and on a C型 beam one row whatever the flush,
// span and side; on an H型钢 beam by flush × span × side.
const Sum kEdgeYBox = {{+1, kBeamYc}, {-.5, kBeamColH}, {-.5, kBeamSL}};
const Sum kEdgeYC = {{+1, kBeamYc}, {-1, kBeamMW}, {-.5, kBeamESL}};
const Sum kEdgeYH[2][3][2] = {
    /* stacked */ {{{{+1, kBeamYc}, {+.5, kBeamMW}, {-.5, kBeamESL}}, {{+1, kBeamYc}, {+.5, kBeamMW}, {-.5, kBeamESL}}},
                   {{{+1, kBeamYc}, {-.5, kBeamESL}}, {{+1, kBeamYc}, {-.5, kBeamESL}}},
                   {{{+1, kBeamYc}, {-.5, kBeamV}, {+.5, kBeamG}}, {{+1, kBeamYc}, {-.5, kBeamV}, {+.5, kBeamG}}}},
    /* flush   */ {{{{+1, kBeamYi}, {-.5, kBeamMW}, {-.5, kBeamSL}}, {{+1, kBeamYc}, {-.5, kBeamMW}, {-.5, kBeamESL}}},
                   {{{+1, kBeamYc}, {-.5, kBeamMW}, {-.5, kBeamESL}}, {{+1, kBeamYc}, {-.5, kBeamMW}, {-.5, kBeamESL}}},
                   {{{+1, kBeamYc}, {-.5, kBeamMW}, {-.5, kBeamESL}}, {{+1, kBeamYc}, {-.5, kBeamMW}, {-.5, kBeamESL}}}},
};
// x by side × joint (0 side, 1 top).
const Sum kEdgeX[2][2] = {
    /* left  */ {{{+1, kBeamX1}, {-.5, kBeamColW}, {+.5, kBeamSW}}, {{+1, kBeamX1}, {-.5, kBeamTW}, {+.5, kBeamSW}}},
    /* right */ {{{+1, kBeamXB}, {+.5, kBeamWholeColW}, {-.5, kBeamSW}},
                 {{+1, kBeamXB}, {+.5, kBeamWholeTw}, {-.5, kBeamSW}}},
};
// part word by rack × joint × flush × span (0 top or bottom, 1 middle).
const char* const kEdgePart[2][2][2][2] = {
    /* no rack */ {/* side joint */ {{"中次梁", "中次梁"}, {"中次梁", "中次梁"}},
                   /* top joint  */ {/* stacked */ {"长次梁", "中次梁"}, /* flush */ {"中次梁", "中次梁"}}},
    /* rack    */ {{{"边次梁", "边次梁"}, {"边次梁", "边次梁"}}, {{"边次梁", "边次梁"}, {"边次梁", "边次梁"}}},
};

struct Node {
  const PlatformCadGrid& grid;
  const PlatformCadBeamInputs& in;
  int i, j;
  PlatformCadBeamValues v;
  std::vector<PlatformCadReference> out;

  int cls() const { return static_cast<int>(PlatformCad_SectionClass(in.sec)); }
  void main(const char* part, double px, double py, double rotation) {
    out.push_back({PlatformCad_BlockName(in.mainName, part, in.mainCounter), {px, py, 0}, rotation});
  }
  void secondary(const char* part, double px, double py) {
    out.push_back(
        {PlatformCad_BlockName(in.secondaryName, part, in.secondaryCounter), {px, py, 0}, kPlatformCadQuarterTurn});
  }

  void adjustEdgeRows() {
    if (in.sec < 0 || in.sec > 3) return;
    if (j == 1) v[kBeamY] = kEdgeRowShift[in.sec].first(v);
    if (j == grid.A) v[kBeamY] = kEdgeRowShift[in.sec].last(v);
  }

  void mainBeams() {
    if (i >= grid.B) return;
    const Bay bay = i == 1 ? kLeftBay : (grid.B > 2 && i == grid.B - 1 ? kRightBay : kMiddleBay);
    const PlatformCadJointRow& b = kMainBeam[bay];
    const double px = (in.topJoint ? b.topJoint : b.sideJoint)(v);
    const Row row = j == 1 ? kTopRow : j == grid.A ? kBottomRow : kInnerRow;
    const MainRefs& refs = kMainRefs[cls()][row];
    for (int k = 0; k < refs.count; ++k) main(b.part, px, refs.refs[k].y(v), refs.refs[k].rotation);
  }

  void innerSecondaryBeams(Span span) {
    if (i >= grid.B || i != 1) return;
    const double cy = kInnerY[cls()][in.flush][span](v);
    const float m = static_cast<float>(static_cast<long long>(in.n * (grid.B - 1)));
    const float s = (in.RL - in.sWSingle) / m;
    const long long count = static_cast<long long>(in.n * (grid.B - 1) - 1);
    const char* part = kInnerPart[span == kMiddleSpan][in.rack][in.flush];
    for (long long k = 1; k <= count; ++k) {
      v[kBeamStep] = static_cast<float>(k) * s;
      secondary(part, kInnerX[in.rack](v), cy);
    }
  }

  void edgeLine(Span span, Side side) {
    const Cls c = PlatformCad_SectionClass(in.sec);
    const Sum& row = c == Cls::Box ? kEdgeYBox : c == Cls::C ? kEdgeYC : kEdgeYH[in.flush][span][side];
    const double e = static_cast<float>(row(v));
    const char* part = kEdgePart[in.rack][in.topJoint][in.flush][span == kMiddleSpan];
    secondary(part, kEdgeX[side][in.topJoint](v), e - static_cast<double>(in.gap) / 2);
  }

  void secondaryBeams() {
    if (j >= grid.A) return;
    const Span span = j == 1 ? kTopSpan : (j == grid.A - 1 ? kBottomSpan : kMiddleSpan);
    innerSecondaryBeams(span);
    if (i == 1) edgeLine(span, kLeftLine);
    if (i == grid.B) edgeLine(span, kRightLine);
  }
};

}  // namespace

std::vector<PlatformCadReference> PlatformCad_BeamsAcross(const PlatformCadGrid& grid, const PlatformCadBeamInputs& in,
                                                         int i, int j) {
  Node node{grid, in, i, j, PlatformCad_BeamValues(grid, in), {}};
  const double yj = grid.y(j);
  node.v[kBeamX] = grid.x(i), node.v[kBeamY] = yj, node.v[kBeamYc] = yj, node.v[kBeamYi] = std::trunc(yj);
  node.v[kBeamX1] = grid.x(1), node.v[kBeamXB] = grid.x(grid.B);
  node.adjustEdgeRows();
  node.mainBeams();
  node.secondaryBeams();
  return std::move(node.out);
}

// The beams of a node when the main beams run along y (组合框_主梁方向 at 竖向): the
// main beams of the span below the node, the inner secondary beams of the bay right of
// it (placed from the top row) and that bay's beam on the top and bottom rows.
// Every rule is a table below; the code looks a row up and places what it says.
#include <cmath>

#include "platform/cad/whole_platform_beam_terms.h"

namespace {

using Sum = PlatformCadBeamSum;
using Cls = PlatformCadSectionClass;

// ---- Step 1: the edge column lines move to the beam's face: x by section (0–3) × line
// (left line i = 1, right line i = B).
const PlatformCadEdgeShift kEdgeLineShift[4] = {
    /* 0 H型钢  */ {{{+1, kBeamX}}, {{+1, kBeamX}}},
    /* 1 抱焊梁 */ {{{+1, kBeamX}, {-.5, kBeamColH}, {+.5, kBeamMW}}, {{+1, kBeamX}, {+.5, kBeamColH}, {-.5, kBeamMW}}},
    /* 2 矩形   */ {{{+1, kBeamX}, {-.5, kBeamColH}, {+.5, kBeamMW}}, {{+1, kBeamX}, {+.5, kBeamColH}, {-.5, kBeamMW}}},
    /* 3 C型    */ {{{+1, kBeamX}, {+.5, kBeamMW}}, {{+1, kBeamX}, {-.5, kBeamMW}}},
};

// ---- Step 2: the main beams of the span below the node, a quarter turn each.
enum Span { kTopSpan, kBottomSpan, kMiddleSpan };
// y by span × joint (bg/2 taken off last).
const PlatformCadJointRow kMainBeam[3] = {
    /* top    */ {"主梁边", {{+1, kBeamY}, {-.5, kBeamColW}, {-.5, kBeamEL}, {-.5, kBeamBg}},
                  {{+1, kBeamY}, {+.5, kBeamTW}, {-.5, kBeamEL}, {-.5, kBeamBg}}},
    /* bottom */ {"主梁边", {{+1, kBeamY}, {-.5, kBeamColW}, {-.5, kBeamEL}, {-.5, kBeamBg}},
                  {{+1, kBeamY}, {-.5, kBeamEL}, {-.5, kBeamBg}}},
    /* middle */ {"主梁中", {{+1, kBeamY}, {-.5, kBeamColW}, {-.5, kBeamEL}, {-.5, kBeamBg}},
                  {{+1, kBeamY}, {-.5, kBeamML}, {-.5, kBeamBg}}},
};
// x of each beam by section class × line (0 an edge line, 1 an inner line).
struct MainXs {
  int count;
  Sum x[2];
};
const MainXs kMainX[3][2] = {
    /* H   */ {{1, {{{+1, kBeamX}}, {{+1, kBeamX}}}}, {1, {{{+1, kBeamX}}, {{+1, kBeamX}}}}},
    /* Box */ {{1, {{{+1, kBeamX}}, {{+1, kBeamX}}}},
               {2, {{{+1, kBeamX}, {+.5, kBeamColH}, {-.5, kBeamMW}}, {{+1, kBeamX}, {-.5, kBeamColH}, {+.5, kBeamMW}}}}},
    /* C   */ {{1, {{{+1, kBeamX}}, {{+1, kBeamX}}}}, {2, {{{+1, kBeamX}, {+.5, kBeamMW}}, {{+1, kBeamX}, {-.5, kBeamMW}}}}},
};

// ---- Steps 3 and 4: the top row fills the bay right of the node along the whole run.
enum Bay { kLeftBay, kRightBay, kMiddleBay };
// x by section class × flush (0 stacked, 1 flush) × bay (g/2 added last).
const Sum kInnerX[3][2][3] = {
    /* H */ {{{{+1, kBeamXi}, {-.5, kBeamMW}, {+.5, kBeamESL}, {+.5, kBeamG}},
              {{+1, kBeamXi}, {+.5, kBeamESL}, {-.5, kBeamMW}, {+.5, kBeamG}},
              {{+1, kBeamXi}, {+.5, kBeamSL}, {+.5, kBeamG}}},
             {{{+1, kBeamXi}, {+.5, kBeamMW}, {+.5, kBeamESL}, {+.5, kBeamG}},
              {{+1, kBeamXi}, {+.5, kBeamMW}, {+.5, kBeamESL}, {+.5, kBeamG}},
              {{+1, kBeamXi}, {+.5, kBeamMW}, {+.5, kBeamSL}, {+.5, kBeamG}}}},
    /* Box */ {{{{+1, kBeamXi}, {-.5, kBeamColH}, {+1, kBeamMW}, {+.5, kBeamESL}, {+.5, kBeamG}},
                {{+1, kBeamXi}, {+.5, kBeamColH}, {+.5, kBeamESL}, {+.5, kBeamG}},
                {{+1, kBeamXi}, {+.5, kBeamColH}, {+.5, kBeamSL}, {+.5, kBeamG}}},
               {{{+1, kBeamXi}, {-.5, kBeamColH}, {+1, kBeamMW}, {+.5, kBeamESL}, {+.5, kBeamG}},
                {{+1, kBeamXi}, {+.5, kBeamColH}, {+.5, kBeamESL}, {+.5, kBeamG}},
                {{+1, kBeamXi}, {+.5, kBeamColH}, {+.5, kBeamSL}, {+.5, kBeamG}}}},
    /* C */ {{{{+1, kBeamXi}, {+1, kBeamMW}, {+.5, kBeamESL}, {+.5, kBeamG}},
              {{+1, kBeamXi}, {+1, kBeamMW}, {+.5, kBeamESL}, {+.5, kBeamG}},
              {{+1, kBeamXi}, {+1, kBeamMW}, {+.5, kBeamSL}, {+.5, kBeamG}}},
             {{{+1, kBeamXi}, {+1, kBeamMW}, {+.5, kBeamESL}, {+.5, kBeamG}},
              {{+1, kBeamXi}, {+1, kBeamMW}, {+.5, kBeamESL}, {+.5, kBeamG}},
              {{+1, kBeamXi}, {+1, kBeamMW}, {+.5, kBeamSL}, {+.5, kBeamG}}}},
};
// y of the k-th beam: the left bay of a rack platform from the column's face, else
// from the top plate's (0 otherwise, 1 rack and left bay).
const Sum kInnerY[2] = {
    {{+1, kBeamYTop}, {-1, kBeamStep}, {+.5, kBeamTW}, {-.5, kBeamSW}},
    {{+1, kBeamYTop}, {-1, kBeamStep}, {+.5, kBeamColW}, {-.5, kBeamSW}},
};
// part word by bay (0 left or right, 1 middle) × rack × flush.
const char* const kInnerPart[2][2][2] = {
    /* edge bay   */ {{"长次梁", "中次梁"}, {"长次梁", "长次梁"}},
    /* middle bay */ {{"中次梁", "中次梁"}, {"中次梁", "中次梁"}},
};

// ---- Step 5: the bay's beam on the top and on the bottom row. Here the right bay
// (i = B − 1) is told first, also when it is the left one.
enum Row { kTopRow, kBottomRow };
// x: on a 矩形 or 抱焊梁, a C型 beam and a flush H型钢 one row whatever the bay and row;
// on a stacked H型钢 beam by bay × row (g/2 added last).
const Sum kEdgeXBox = {{+1, kBeamXi}, {+.5, kBeamColH}, {+.5, kBeamSL}, {+.5, kBeamG}};
const Sum kEdgeXC = {{+1, kBeamXi}, {+1, kBeamMW}, {+.5, kBeamESL}, {+.5, kBeamG}};
const Sum kEdgeXFlushH = {{+1, kBeamXi}, {+.5, kBeamMW}, {+.5, kBeamESL}, {+.5, kBeamG}};
const Sum kEdgeXStackedH[3][2] = {
    /* left   */ {{{+1, kBeamXi}, {-.5, kBeamMW}, {+.5, kBeamESL}, {+.5, kBeamG}},
                  {{+1, kBeamXi}, {-.5, kBeamMW}, {+.5, kBeamESL}, {+.5, kBeamG}}},
    /* right  */ {{{+1, kBeamXi}, {+.5, kBeamESL}, {+.5, kBeamG}}, {{+1, kBeamXi}, {+.5, kBeamESL}, {+.5, kBeamG}}},
    /* middle */ {{{+1, kBeamXi}, {+.5, kBeamESL}, {-.25, kBeamMW}, {+.5, kBeamG}},
                  {{+1, kBeamXi}, {+.5, kBeamH}, {+.5, kBeamG}}},
};
// y by row × joint (0 side, 1 top).
const Sum kEdgeY[2][2] = {
    /* top    */ {{{+1, kBeamY}, {+.5, kBeamColW}, {-.5, kBeamSW}}, {{+1, kBeamY}, {+.5, kBeamTW}, {-.5, kBeamSW}}},
    /* bottom */ {{{+1, kBeamYi}, {-.5, kBeamWholeColW}, {+.5, kBeamSW}},
                  {{+1, kBeamYi}, {-.5, kBeamWholeTw}, {+.5, kBeamSW}}},
};
// part word by rack × joint × stacked × bay (0 left or right, 1 middle).
const char* const kEdgePart[2][2][2][2] = {
    /* no rack */ {/* side joint */ {{"中次梁", "中次梁"}, {"中次梁", "中次梁"}},
                   /* top joint  */ {/* not stacked */ {"中次梁", "中次梁"}, /* stacked */ {"长次梁", "中次梁"}}},
    /* rack    */ {{{"边次梁", "边次梁"}, {"边次梁", "边次梁"}}, {{"边次梁", "边次梁"}, {"边次梁", "边次梁"}}},
};

struct Node {
  const PlatformCadGrid& grid;
  const PlatformCadBeamInputs& in;
  int i, j;
  PlatformCadBeamValues v;
  std::vector<PlatformCadReference> out;

  int cls() const { return static_cast<int>(PlatformCad_SectionClass(in.sec)); }
  void main(const char* part, double px, double py) {
    out.push_back({PlatformCad_BlockName(in.mainName, part, in.mainCounter), {px, py, 0}, kPlatformCadQuarterTurn});
  }
  void secondary(const char* part, double px, double py) {
    out.push_back(
        {PlatformCad_BlockName(in.secondaryName, part, in.secondaryCounter), {px, py, 0}, kPlatformCadHalfTurn});
  }

  void adjustEdgeLines() {
    if (in.sec < 0 || in.sec > 3) return;
    if (i == 1) v[kBeamX] = kEdgeLineShift[in.sec].first(v);
    if (i == grid.B) v[kBeamX] = kEdgeLineShift[in.sec].last(v);
  }

  void mainBeams() {
    if (j >= grid.A) return;
    const Span span = j == 1 ? kTopSpan : (grid.A > 2 && j == grid.A - 1 ? kBottomSpan : kMiddleSpan);
    const PlatformCadJointRow& s = kMainBeam[span];
    const double py = (in.topJoint ? s.topJoint : s.sideJoint)(v);
    const MainXs& xs = kMainX[cls()][!(i == 1 || i == grid.B)];
    for (int k = 0; k < xs.count; ++k) main(s.part, xs.x[k](v), py);
  }

  void innerSecondaryBeams() {
    const float m = static_cast<float>(static_cast<long long>(in.n * (grid.A - 1)));
    const float s = (in.RL - in.sWSingle) / m;
    const long long count = static_cast<long long>(m) - 1;
    if (j != 1 || i >= grid.B || grid.A <= 1) return;
    const Bay bay = i == 1 ? kLeftBay : (grid.B > 2 && i == grid.B - 1 ? kRightBay : kMiddleBay);
    const double cx = kInnerX[cls()][in.flush][bay](v);
    const char* part = kInnerPart[bay == kMiddleBay][in.rack][in.flush];
    const Sum& y = kInnerY[in.rack && bay == kLeftBay];
    for (long long k = 1; k <= count; ++k) {
      v[kBeamStep] = static_cast<float>(k) * s;
      secondary(part, cx, y(v));
    }
  }

  void edgeRow(Row row) {
    const Bay bay = i == grid.B - 1 ? kRightBay : i == 1 ? kLeftBay : kMiddleBay;
    const Cls c = PlatformCad_SectionClass(in.sec);
    const Sum& x = c == Cls::Box ? kEdgeXBox
                   : c == Cls::C ? kEdgeXC
                   : in.flush    ? kEdgeXFlushH
                                 : kEdgeXStackedH[bay][row];
    const char* part = kEdgePart[in.rack][in.topJoint][in.stacked][bay == kMiddleBay];
    secondary(part, x(v), kEdgeY[row][in.topJoint](v));
  }
  void edgeRows() {
    if (i >= grid.B) return;
    if (j == 1) edgeRow(kTopRow);
    if (j == grid.A) edgeRow(kBottomRow);
  }
};

}  // namespace

std::vector<PlatformCadReference> PlatformCad_BeamsAlong(const PlatformCadGrid& grid, const PlatformCadBeamInputs& in,
                                                        int i, int j) {
  Node node{grid, in, i, j, PlatformCad_BeamValues(grid, in), {}};
  const double yj = grid.y(j);
  node.v[kBeamX] = grid.x(i), node.v[kBeamY] = yj, node.v[kBeamYi] = std::trunc(yj);
  node.v[kBeamXi] = grid.x(i), node.v[kBeamYTop] = std::trunc(grid.y(1));
  node.adjustEdgeLines();
  node.mainBeams();
  node.innerSecondaryBeams();
  node.edgeRows();
  return std::move(node.out);
}

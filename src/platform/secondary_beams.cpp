// The secondary beams of the bay that starts at a node: the inner beams at the pitch,
// and on the two platform edges parallel to them one edge beam per bay. The tables give
// (section and joint kind) × (span class) → centre and length; the classes are applied
// first, last, middle, so with one bay across the last class wins, except where the
// text of 编辑框_次梁跨数 is exactly "1".
#include <array>

#include "platform/generator.h"
#include "platform/generator_internal.h"
#include "platform/platform.h"

namespace {

using B = PlatformBeamInputs;

// The positions a cell may start from: the node line exact and truncated, its spacing.
struct Base {
  double exact, whole, spacing;
  float gap;
};
struct Cell {
  double (*centre)(const B&, const Base&);
  double (*length)(const B&);
};
double esl(const B& b) { return b.esl; }
double sl(const B& b) { return b.sl; }
using Row = std::array<Cell, 3>;  // first, last, middle
using Table = std::array<Row, 4>;  // 0 flush, 0 stacked, 1 or 2, 3

// 横向 inner beams, from Ŷ_j; 竖向 uses the same values negated, from X_i.
const Table kInner = {{
    {{{[](const B& b, const Base& p) { return p.whole - b.mw / 2 - b.esl / 2; }, esl},
      {[](const B& b, const Base& p) { return p.whole - b.mw / 2 - b.esl / 2; }, esl},
      {[](const B& b, const Base& p) { return p.whole - b.mw / 2 - b.sl / 2; }, sl}}},
    {{{[](const B& b, const Base& p) { return p.whole + b.mw / 2 - b.esl / 2; }, esl},
      {[](const B& b, const Base& p) { return p.whole - b.esl / 2; }, esl},
      {[](const B& b, const Base& p) { return p.whole - b.sl / 2; }, sl}}},
    {{{[](const B& b, const Base& p) { return p.whole + b.ch / 2 - b.mw - b.esl / 2; }, esl},
      {[](const B& b, const Base& p) { return p.whole - b.ch / 2 - b.esl / 2; }, esl},
      {[](const B& b, const Base& p) { return p.whole - b.ch / 2 - b.sl / 2; }, sl}}},
    {{{[](const B& b, const Base& p) { return p.whole - b.mw - b.esl / 2; }, esl},
      {[](const B& b, const Base& p) { return p.whole - b.mw - b.esl / 2; }, esl},
      {[](const B& b, const Base& p) { return p.whole - b.mw - b.sl / 2; }, sl}}},
}};

// The shared rows of the edge tables: boxed and channel sections, any class.
constexpr Cell kBoxedY{[](const B& b, const Base& p) { return p.exact - b.ch / 2 - b.sl / 2; }, sl};
constexpr Cell kChannelY{[](const B& b, const Base& p) { return p.exact - b.mw - b.esl / 2; }, sl};
constexpr Cell kBoxedX{[](const B& b, const Base& p) { return p.exact + b.ch / 2 + b.sl / 2; }, sl};
constexpr Cell kChannelX{[](const B& b, const Base& p) { return p.exact + b.mw + b.esl / 2; }, sl};
constexpr Cell kFlushX{[](const B& b, const Base& p) { return p.exact + b.mw / 2 + b.esl / 2; }, esl};
constexpr Cell kFlushXMiddle{[](const B& b, const Base& p) { return p.exact + b.mw / 2 + b.esl / 2; }, sl};
constexpr Cell kStackedXFirst{[](const B& b, const Base& p) { return p.exact - b.mw / 2 + b.esl / 2; }, esl};
constexpr Cell kFlushY{[](const B& b, const Base& p) { return p.exact - b.mw / 2 - b.esl / 2; }, esl};
constexpr Cell kFlushYMiddle{[](const B& b, const Base& p) { return p.exact - b.mw / 2 - b.esl / 2; }, sl};
constexpr Cell kStackedYFirst{[](const B& b, const Base& p) { return p.exact + b.mw / 2 - b.esl / 2; }, esl};
constexpr Cell kStackedYLast{[](const B& b, const Base& p) { return p.exact - b.esl / 2; }, esl};

// 横向 left edge (line 1, 270°): the first flush row is centred from Ŷ_j with SL while
// its length is ESL; the stacked middle rows lie at Y − sY/2.
const Table kLeftEdge = {{
    {{{[](const B& b, const Base& p) { return p.whole - b.mw / 2 - b.sl / 2; }, esl}, kFlushY, kFlushYMiddle}},
    {{kStackedYFirst, kStackedYLast, {[](const B&, const Base& p) { return p.exact - p.spacing / 2; }, sl}}},
    {{kBoxedY, kBoxedY, kBoxedY}},
    {{kChannelY, kChannelY, kChannelY}},
}};
// 横向 right edge (line Nx, 90°): the stacked middle rows add the gap G.
const Table kRightEdge = {{
    {{kFlushY, kFlushY, kFlushYMiddle}},
    {{kStackedYFirst, kStackedYLast,
      {[](const B&, const Base& p) { return p.exact - p.spacing / 2 + static_cast<double>(p.gap); }, sl}}},
    {{kBoxedY, kBoxedY, kBoxedY}},
    {{kChannelY, kChannelY, kChannelY}},
}};
// 竖向 top edge (row 1, 180°) and bottom edge (row Ny, 360°).
const Table kTopEdge = {{
    {{kFlushX, kFlushX, kFlushXMiddle}},
    {{kStackedXFirst, kStackedXFirst, {[](const B& b, const Base& p) { return p.exact + b.esl / 2; }, sl}}},
    {{kBoxedX, kBoxedX, kBoxedX}},
    {{kChannelX, kChannelX, kChannelX}},
}};
const Table kBottomEdge = {{
    {{kFlushX, kFlushX, kFlushXMiddle}},
    {{kStackedXFirst, {[](const B& b, const Base& p) { return p.exact + b.esl / 2; }, esl},
      {[](const B&, const Base& p) { return p.exact + p.spacing / 2; }, sl}}},
    {{kBoxedX, kBoxedX, kBoxedX}},
    {{kChannelX, kChannelX, kChannelX}},
}};

std::size_t kindOf(const B& b) {
  if (b.sec == 0) return b.flush ? 0 : 1;
  return b.sec == 3 ? 3 : 2;
}

// The centre and length of a table for the bay line m of count lines: first, then last,
// then middle; skipLast keeps the first-class value on the last line.
struct Placement {
  double centre, length;
};
Placement place(const Table& table, const B& b, const Base& base, long long m, long long count,
                bool skipLast = false) {
  const Row& row = table[kindOf(b)];
  const bool first = m == 1, last = m == count - 1;
  const Cell* cell = &row[2];
  if (first) cell = &row[0];
  if (last && !(skipLast && first)) cell = &row[1];
  return {cell->centre(b, base), cell->length(b)};
}

double single(double v) { return static_cast<double>(static_cast<float>(v)); }

// 横向: the bay (i, j) spans rows j and j + 1 and lines i and i + 1.
void alongY(const PlatformFrame& f, const B& b, long long i, long long j, std::vector<PlatformCall>& calls) {
  const Base rowBase{f.nodeY(j), f.nodeYWhole(j), f.sY, b.gap};
  if (i < f.nx) {
    const Placement p = place(kInner, b, rowBase, j, f.ny, b.oneSpanText && kindOf(b) == 2);
    const double x = f.nodeX(i);
    for (long long k = 1; k <= b.n; ++k) {
      if (k == b.n && i == f.nx - 1) continue;  // the far end of the last span is the platform edge
      const float kf = static_cast<float>(k);
      double cx = x + kf * b.pMid - b.tw / 2 - b.sw;
      if (i >= 2 && i == f.nx - 1) cx = x + kf * b.pEdge - b.sw;
      else if (i != 1) cx = x + kf * b.pMid - b.sw;
      calls.push_back({PlatformWriter::SecondaryBeam, cx, p.centre, single(p.length), 90});
    }
  }
  if (i == 1) {
    const Placement p = place(kLeftEdge, b, rowBase, j, f.ny);
    const double x = f.nodeX(1) - (b.topJoint ? b.tw : b.cw) / 2 + b.sw / 2;
    calls.push_back({PlatformWriter::SecondaryBeam, x, single(p.centre), single(p.length), 270});
  }
  if (i == f.nx) {
    const Placement p = place(kRightEdge, b, rowBase, j, f.ny);
    const double x = f.nodeX(f.nx) + (b.topJoint ? b.wholeTw : b.wholeCw) / 2 - b.sw / 2;
    calls.push_back({PlatformWriter::SecondaryBeam, x, single(p.centre), single(p.length), 90});
  }
}

// 竖向: the inner beams run along X from line i, at the pitch down from row j.
void alongX(const PlatformFrame& f, const B& b, long long i, long long j, std::vector<PlatformCall>& calls) {
  const Base lineBase{f.nodeX(i), f.nodeX(i), f.sX, b.gap};
  if (j < f.ny) {
    // The inner table holds the 横向 offsets: negate them around X_i.
    Placement p = place(kInner, b, Base{0, 0, f.sX, b.gap}, i, f.nx, b.oneSpanText && kindOf(b) == 2);
    const double cx = f.nodeX(i) - p.centre;
    const double y = f.nodeYWhole(j);
    for (long long k = 1; k <= b.n; ++k) {
      if (k == b.n && j == f.ny - 1) continue;
      const float kf = static_cast<float>(k);
      double cy = y - kf * b.pMid + b.tw / 2 + b.sw;
      if (j >= 2 && j == f.ny - 1) cy = y - kf * b.pEdge + b.sw;
      else if (j != 1) cy = y - kf * b.pMid + b.sw;
      calls.push_back({PlatformWriter::SecondaryBeam, cx, cy, single(p.length), 180});
    }
  }
  if (j == 1) {
    const Placement p = place(kTopEdge, b, lineBase, i, f.nx);
    const double y = f.nodeY(1) + (b.topJoint ? b.tw : b.cw) / 2 - b.sw / 2;
    calls.push_back({PlatformWriter::SecondaryBeam, p.centre, y, single(p.length), 180});
  }
  if (j == f.ny) {
    const Placement p = place(kBottomEdge, b, lineBase, i, f.nx);
    const double y = f.nodeYWhole(f.ny) - (b.topJoint ? b.wholeTw : b.wholeCw) / 2 + b.sw / 2;
    calls.push_back({PlatformWriter::SecondaryBeam, p.centre, y, single(p.length), 360});
  }
}

}  // namespace

std::vector<PlatformCall> Platform_SecondaryBeamCalls(const PlatformFrame& f, long long i, long long j) {
  std::vector<PlatformCall> calls;
  const B b = PlatformBeam_Read();
  if (b.sec < 0 || b.sec > 3) return calls;  // an unknown section: no beam of this node
  if (f.dir == 0) {
    if (j < f.ny) alongY(f, b, i, j, calls);
  } else if (i < f.nx) {
    alongX(f, b, i, j, calls);
  }
  return calls;
}

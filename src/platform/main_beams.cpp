// The main beams that start at a node: one per span along the main-beam direction, one
// on an edge line and two back to back on an inner line for the boxed and channel
// sections. The tables hold the 横向 values; 竖向 runs toward smaller Y, so its
// centres along the beam and its edge shifts across are the same values negated.
#include <array>

#include "platform/generator.h"
#include "platform/generator_internal.h"
#include "platform/platform.h"

namespace {

using B = PlatformBeamInputs;

// Span class × joint → centre offset from the node along the beam, and the length.
struct SpanRule {
  double (*topJoint)(const B&);
  double (*sideJoint)(const B&);
  double (*length)(const B&);
};
const std::array<SpanRule, 3> kSpanRules = {{
    {[](const B& b) { return -b.tw / 2 + b.el / 2; }, [](const B& b) { return b.cw / 2 + b.el / 2; },
     [](const B& b) { return b.el; }},  // first
    {[](const B& b) { return b.el / 2; }, [](const B& b) { return b.cw / 2 + b.el / 2; },
     [](const B& b) { return b.el; }},  // last
    {[](const B& b) { return b.ml / 2; }, [](const B& b) { return b.cw / 2 + b.el / 2; },
     [](const B& b) { return b.ml; }},  // middle: the side joint's centre is taken with EL
}};

// Section → shift across on the first and on the last edge line (横向: rows j = 1 and Ny).
struct EdgeShift {
  double (*first)(const B&);
  double (*last)(const B&);
};
double none(const B&) { return 0; }
double boxedFirst(const B& b) { return b.ch / 2 - b.mw / 2; }
double boxedLast(const B& b) { return -b.ch / 2 + b.mw / 2; }
const std::array<EdgeShift, 4> kEdgeShifts = {{
    {none, none},
    {boxedFirst, boxedLast},
    {boxedFirst, boxedLast},
    {[](const B& b) { return -b.mw / 2; }, [](const B& b) { return b.mw / 2; }},
}};

// Row kind → the writer and turn flag of each beam, and the pair's offsets on an inner line.
struct Placed {
  PlatformWriter writer;
  int flip;
};
constexpr Placed kLinked{PlatformWriter::MainBeam, 0};
constexpr Placed kLinkedTurned{PlatformWriter::MainBeam, 1};
constexpr Placed kUnlinkedTurned{PlatformWriter::MainBeamUnlinked, 1};
struct DirectionRule {
  double sign;                 // +1 横向, -1 竖向
  Placed firstEdgeChannel;     // the channel beam on the first edge line
  std::array<Placed, 2> channelPair;
};
const std::array<DirectionRule, 2> kDirections = {{
    {1, kLinkedTurned, {kLinked, kLinkedTurned}},
    {-1, kUnlinkedTurned, {kUnlinkedTurned, kLinked}},
}};

}  // namespace

std::vector<PlatformCall> Platform_MainBeamCalls(const PlatformFrame& f, long long i, long long j) {
  std::vector<PlatformCall> calls;
  const B b = PlatformBeam_Read();
  if (b.sec < 0 || b.sec > 3) return calls;  // an unknown section: no beam of this node
  const bool alongX = f.dir == 0;
  const long long k = alongX ? i : j, count = alongX ? f.nx : f.ny;   // along the beams
  const long long m = alongX ? j : i, across = alongX ? f.ny : f.nx;  // the line across
  if (k >= count) return calls;
  const DirectionRule& d = kDirections[alongX ? 0 : 1];
  const SpanRule& span = kSpanRules[static_cast<std::size_t>(PlatformBeam_MainSpan(k, count))];
  const double node = alongX ? f.nodeX(i) : f.nodeY(j);
  const double line = alongX ? f.nodeY(j) : f.nodeX(i);
  const double centre = node + d.sign * (b.topJoint ? span.topJoint(b) : span.sideJoint(b));
  const double length = span.length(b);
  auto put = [&](Placed p, double offset) {
    const double at = line + offset;
    calls.push_back(alongX ? PlatformCall{p.writer, centre, at, length, p.flip}
                           : PlatformCall{p.writer, at, centre, length, p.flip});
  };
  const bool edge = m == 1 || m == across;
  if (b.sec == 0) {
    put(kLinked, 0);
  } else if (edge) {
    const EdgeShift& s = kEdgeShifts[static_cast<std::size_t>(b.sec)];
    double shift = 0;
    if (m == 1) shift += s.first(b);
    if (m == across) shift += s.last(b);
    put(m == 1 && b.sec == 3 ? d.firstEdgeChannel : kLinked, d.sign * shift);
  } else if (b.sec == 3) {
    put(d.channelPair[0], b.mw / 2 + 1);  // 1 mm above, 2 mm below: not symmetric
    put(d.channelPair[1], -b.mw / 2 - 2);
  } else {
    put(kLinked, boxedFirst(b));
    put(kLinked, boxedLast(b));
  }
  return calls;
}

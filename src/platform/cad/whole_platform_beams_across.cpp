// The beams of a node when the main beams run along x (组合框_主梁方向 at 横向): the
// main beam of the bay right of the node and the secondary beams of the span below it.
#include <cmath>

#include "platform/cad/whole_platform_beams.h"

namespace {

enum class Bay { Left, Right, Middle };
enum class Span { Top, Bottom, Middle };

struct Node {
  const PlatformCadGrid& grid;
  const PlatformCadBeamInputs& in;
  int i, j;
  double x, y, yc, yi;
  std::vector<PlatformCadReference> out;

  void main(const char* part, double px, double py, double rotation) {
    out.push_back({PlatformCad_BlockName(in.mainName, part, in.mainCounter), {px, py, 0}, rotation});
  }
  void secondary(const char* part, double px, double py) {
    out.push_back(
        {PlatformCad_BlockName(in.secondaryName, part, in.secondaryCounter), {px, py, 0}, kPlatformCadQuarterTurn});
  }
  bool sec12() const { return in.sec == 1 || in.sec == 2; }

  // Step 1: the edge rows move to the beam's face.
  void adjustEdgeRows() {
    if (sec12()) {
      if (j == 1) y = y + in.colH / 2 - in.mW / 2;
      if (j == grid.A) y = y - in.colH / 2 + in.mW / 2;
    } else if (in.sec == 3) {
      if (j == 1) y = y - in.mW / 2;
      if (j == grid.A) y = y + in.mW / 2;
    }
  }

  void mainBeams() {
    if (i >= grid.B) return;
    const Bay bay = i == 1 ? Bay::Left : (grid.B > 2 && i == grid.B - 1 ? Bay::Right : Bay::Middle);
    const char* part = bay == Bay::Middle ? "主梁中" : "主梁边";
    double xb = x + in.colW / 2 + in.eL / 2;  // the side joint, every bay
    if (in.topJoint) xb = bay == Bay::Left ? x - in.tW / 2 + in.eL / 2 : bay == Bay::Right ? x + in.eL / 2 : x + in.mL / 2;
    const double px = xb + static_cast<double>(in.bg) / 2;
    const bool edgeRow = j == 1 || j == grid.A;
    if (in.sec == 0) {
      main(part, px, y, kPlatformCadHalfTurn);
    } else if (edgeRow) {
      main(part, px, y, j == 1 && in.sec == 3 ? kPlatformCadHalfTurn : 0);
    } else if (in.sec == 3) {
      main(part, px, y + in.mW / 2, 0);
      main(part, px, y - in.mW / 2, kPlatformCadHalfTurn);
    } else {
      main(part, px, y + in.colH / 2 - in.mW / 2, kPlatformCadHalfTurn);
      main(part, px, y - in.colH / 2 + in.mW / 2, kPlatformCadHalfTurn);
    }
  }

  // Step 4: one row of beams across the whole platform per span, from the left line.
  void innerSecondaryBeams(Span span) {
    if (i >= grid.B || i != 1) return;
    const double mW = in.mW, esL = in.esL, sL = in.sL, colH = in.colH;
    double cy = 0;
    if (in.sec == 0 && in.flush) cy = yi - mW / 2 - (span == Span::Middle ? sL : esL) / 2;
    else if (in.sec == 0) cy = span == Span::Top ? yi + mW / 2 - esL / 2 : span == Span::Bottom ? yi - esL / 2 : yi - sL / 2;
    else if (in.sec == 3) cy = yi - mW - (span == Span::Middle ? sL : esL) / 2;
    else cy = span == Span::Top ? yi + colH / 2 - mW - esL / 2 : yi - colH / 2 - (span == Span::Middle ? sL : esL) / 2;
    const float m = static_cast<float>(static_cast<long long>(in.n * (grid.B - 1)));
    const float s = (in.RL - in.sWSingle) / m;
    const long long count = static_cast<long long>(in.n * (grid.B - 1) - 1);
    const char* part = span == Span::Middle ? "中次梁" : (in.rack || !in.flush ? "长次梁" : "中次梁");
    for (long long k = 1; k <= count; ++k) {
      const double step = static_cast<float>(k) * s;
      const double px = in.rack ? grid.x(1) - in.colW / 2 + in.sW / 2 + step : grid.x(1) + step - in.tW / 2 + in.sW / 2;
      secondary(part, px, cy - static_cast<double>(in.g) / 2);
    }
  }

  // Steps 5 and 6: the secondary beam of the span on an edge column line.
  float edgePosition(Span span, bool right) const {
    const double mW = in.mW, esL = in.esL, sL = in.sL, colH = in.colH;
    if (in.sec == 3) return static_cast<float>(yc - mW - esL / 2);
    if (in.sec != 0) return static_cast<float>(yc - colH / 2 - sL / 2);
    if (in.flush) {
      if (span == Span::Top && !right) return static_cast<float>(yi - mW / 2 - sL / 2);
      return static_cast<float>(yc - mW / 2 - esL / 2);
    }
    if (span == Span::Top) return static_cast<float>(yc + mW / 2 - esL / 2);
    if (span == Span::Bottom) return static_cast<float>(yc - esL / 2);
    return static_cast<float>(yc - grid.V / 2.0 + static_cast<double>(in.g) / 2);
  }
  void edgeLine(Span span, bool right) {
    const double e = edgePosition(span, right);
    const char* part = in.rack ? "边次梁" : "中次梁";
    if (in.topJoint && !in.rack && !in.flush && span != Span::Middle) part = "长次梁";
    double px = 0;
    if (right) px = grid.x(grid.B) + (in.topJoint ? in.wholeTw : in.wholeColW) / 2 - in.sW / 2;
    else px = grid.x(1) - (in.topJoint ? in.tW : in.colW) / 2 + in.sW / 2;
    secondary(part, px, e - static_cast<double>(in.g) / 2);
  }

  void secondaryBeams() {
    if (j >= grid.A) return;
    const Span span = j == 1 ? Span::Top : (j == grid.A - 1 ? Span::Bottom : Span::Middle);
    innerSecondaryBeams(span);
    if (i == 1) edgeLine(span, false);
    if (i == grid.B) edgeLine(span, true);
  }
};

}  // namespace

std::vector<PlatformCadReference> PlatformCad_BeamsAcross(const PlatformCadGrid& grid, const PlatformCadBeamInputs& in,
                                                         int i, int j) {
  const double yj = grid.y(j);
  Node node{grid, in, i, j, grid.x(i), yj, yj, std::trunc(yj), {}};
  node.adjustEdgeRows();
  node.mainBeams();
  node.secondaryBeams();
  return std::move(node.out);
}

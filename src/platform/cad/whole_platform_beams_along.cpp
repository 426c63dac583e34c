// The beams of a node when the main beams run along y (组合框_主梁方向 at 竖向): the
// main beams of the span below the node, the inner secondary beams of the bay right of
// it (placed from the top row) and that bay's beam on the top and bottom rows.
#include <cmath>

#include "platform/cad/whole_platform_beams.h"

namespace {

enum class Bay { Left, Right, Middle };

struct Node {
  const PlatformCadGrid& grid;
  const PlatformCadBeamInputs& in;
  int i, j;
  double x, y, yi;
  std::vector<PlatformCadReference> out;

  void main(const char* part, double px, double py) {
    out.push_back({PlatformCad_BlockName(in.mainName, part, in.mainCounter), {px, py, 0}, kPlatformCadQuarterTurn});
  }
  void secondary(const char* part, double px, double py) {
    out.push_back(
        {PlatformCad_BlockName(in.secondaryName, part, in.secondaryCounter), {px, py, 0}, kPlatformCadHalfTurn});
  }
  bool sec12() const { return in.sec == 1 || in.sec == 2; }
  Bay bay() const { return i == 1 ? Bay::Left : (grid.B > 2 && i == grid.B - 1 ? Bay::Right : Bay::Middle); }

  // Step 1: the edge column lines move to the beam's face.
  void adjustEdgeLines() {
    if (sec12()) {
      if (i == 1) x = x - in.colH / 2 + in.mW / 2;
      if (i == grid.B) x = x + in.colH / 2 - in.mW / 2;
    } else if (in.sec == 3) {
      if (i == 1) x = x + in.mW / 2;
      if (i == grid.B) x = x - in.mW / 2;
    }
  }

  void mainBeams() {
    if (j >= grid.A) return;
    const bool top = j == 1, bottom = !top && grid.A > 2 && j == grid.A - 1;
    const char* part = top || bottom ? "主梁边" : "主梁中";
    double yb = y - in.colW / 2 - in.eL / 2;  // the side joint, every span
    if (in.topJoint) yb = top ? y + in.tW / 2 - in.eL / 2 : bottom ? y - in.eL / 2 : y - in.mL / 2;
    const double py = yb - static_cast<double>(in.bg) / 2;
    const bool edgeLine = i == 1 || i == grid.B;
    if (in.sec == 0 || edgeLine) {
      main(part, x, py);
    } else if (in.sec == 3) {
      main(part, x + in.mW / 2, py);
      main(part, x - in.mW / 2, py);
    } else {
      main(part, x + in.colH / 2 - in.mW / 2, py);
      main(part, x - in.colH / 2 + in.mW / 2, py);
    }
  }

  // Steps 3 and 4: the top row fills its bay along the whole run.
  void innerSecondaryBeams() {
    const float m = static_cast<float>(static_cast<long long>(in.n * (grid.A - 1)));
    const float s = (in.RL - in.sWSingle) / m;
    const long long count = static_cast<long long>(m) - 1;
    if (j != 1 || i >= grid.B || grid.A <= 1) return;
    const double xi = grid.x(i), mW = in.mW, esL = in.esL, sL = in.sL, colH = in.colH;
    const Bay b = bay();
    double cx = 0;
    if (in.sec == 3) cx = xi + mW + (b == Bay::Middle ? sL : esL) / 2;
    else if (in.sec != 0) cx = b == Bay::Left ? xi - colH / 2 + mW + esL / 2 : xi + colH / 2 + (b == Bay::Middle ? sL : esL) / 2;
    else if (in.flush) cx = xi + mW / 2 + (b == Bay::Middle ? sL : esL) / 2;
    else if (b == Bay::Middle) cx = xi + sL / 2;
    else cx = b == Bay::Left ? xi - mW / 2 + esL / 2 : xi + esL / 2 - mW / 2;
    const char* part = "中次梁";
    if (b != Bay::Middle && (in.rack || !in.flush)) part = "长次梁";
    const double d = (in.rack && b == Bay::Left ? in.colW : in.tW) / 2;
    const double yTop = std::trunc(grid.y(1));
    for (long long k = 1; k <= count; ++k)
      secondary(part, cx + static_cast<double>(in.g) / 2,
                yTop - static_cast<double>(static_cast<float>(k) * s) + d - in.sW / 2);
  }

  // Step 5: the bay's beam on the top and on the bottom row.
  double edgePosition(bool topRow) const {
    const double xi = grid.x(i), mW = in.mW, esL = in.esL, sL = in.sL, colH = in.colH;
    if (in.sec == 3) return xi + mW + esL / 2;
    if (in.sec != 0) return xi + colH / 2 + sL / 2;
    if (in.flush) return xi + mW / 2 + esL / 2;
    if (i == grid.B - 1) return xi + esL / 2;  // the right bay, also when it is the left one
    if (i == 1) return xi - mW / 2 + esL / 2;
    return topRow ? xi + esL / 2 - mW / 4 : xi + grid.H / 2.0;
  }
  void edgeRow(bool topRow) {
    const char* part = "中次梁";
    if (in.rack) part = "边次梁";
    else if (in.topJoint && in.stacked && (i == 1 || i == grid.B - 1)) part = "长次梁";
    double py = 0;
    if (topRow) py = y + (in.topJoint ? in.tW : in.colW) / 2 - in.sW / 2;
    else py = yi - (in.topJoint ? in.wholeTw : in.wholeColW) / 2 + in.sW / 2;
    secondary(part, edgePosition(topRow) + static_cast<double>(in.g) / 2, py);
  }
  void edgeRows() {
    if (i >= grid.B) return;
    if (j == 1) edgeRow(true);
    if (j == grid.A) edgeRow(false);
  }
};

}  // namespace

std::vector<PlatformCadReference> PlatformCad_BeamsAlong(const PlatformCadGrid& grid, const PlatformCadBeamInputs& in,
                                                        int i, int j) {
  const double yj = grid.y(j);
  Node node{grid, in, i, j, grid.x(i), yj, std::trunc(yj), {}};
  node.adjustEdgeLines();
  node.mainBeams();
  node.innerSecondaryBeams();
  node.edgeRows();
  return std::move(node.out);
}

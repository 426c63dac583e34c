// The corbel levels of one rack row of a bay: per level of 高级表格_牛腿标高 (rows 2 to
// n − 1) the corbels in the page's style and the two corbel beams of the bay, each beam
// carrying the size of the goods it holds and the length of the level's first corbel.
// Bay i ≥ 2 places the corbels of upright i − 1 and the claws of upright i; bay 1 the
// one-sided corbels of the run's two end uprights and the claws of uprights 0 and 1.
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "common/text.h"
#include "highbay/highbay.h"

namespace {

using Run = AsrsGeneratorRun;
using IntegralWriter = std::string (*)(double, double, int, double, int, int, int, const std::string&);

constexpr int kFirstLevelRow = 2;
enum Face { Upper, Lower };
constexpr int kFaceAngle[] = {180, 0};  // Z角度 at the upper and the lower face
constexpr int kClawSide[] = {1, 0};

// An integral corbel: at the bay's left upright (0) or the run's last upright (1).
struct IntegralRow {
  int at;
  Face face;
  const char* code;
};
constexpr IntegralRow kLaterIntegral[] = {{0, Upper, "1"}, {0, Lower, "2"}};
constexpr IntegralRow kFirstIntegral[] = {{0, Upper, "1"}, {0, Lower, "2"}, {1, Lower, "3"}, {1, Upper, "4"}};
// A welded corbel: on the right face of the bay's left upright (0), or on the left face
// of that upright, in bay 1 of the run's last upright (1).
struct WeldedRow {
  int at;
  Face face;
  int corner;
};
constexpr WeldedRow kWelded[] = {{0, Upper, 1}, {0, Lower, 2}, {1, Upper, 4}, {1, Lower, 3}};

struct CorbelForm {
  IntegralWriter integral;
  std::span<const IntegralRow> integralRows;
  int lowerNearEndSide;  // side of the second beam in the lower side's near row
};
const CorbelForm kLaterForm{AsrsPart_AddIntegralDoubleCorbel, kLaterIntegral, 2};
const CorbelForm kFirstForm{AsrsPart_AddIntegralSingleCorbel, kFirstIntegral, 3};

// The X positions of the bay's corbel rows.
struct CorbelPlaces {
  double integral[2], welded[2], beamStart, beamEnd;
  std::vector<double> claws;
};
CorbelPlaces places(const Run& r) {
  const double x0 = r.AsrsRackStartX, u = r.AsrsUprightWidth, p = r.AsrsBayPitch;
  const int i = r.AsrsBayIndex;
  const double left = x0 + (i - 1) * p;  // left face of upright i − 1
  CorbelPlaces c;
  c.beamStart = left + u;
  c.beamEnd = x0 + i * p;
  if (i == 1) {
    const double last = x0 + r.AsrsBuiltLength - u;  // left face of the last upright
    c.integral[0] = x0 + u / 2;
    c.integral[1] = last + u / 2;
    c.welded[0] = x0 + u;
    c.welded[1] = last;
    c.claws = {x0 + u / 2, x0 + u / 2 + p};
  } else {
    c.integral[0] = c.integral[1] = left + u / 2;
    c.welded[0] = left + u;
    c.welded[1] = left;
    c.claws = {left + u / 2 + p};
  }
  return c;
}

struct Level {
  int claw;
  double leg, rail;
  int goodsHeight;
};
Level readLevel(const AsrsGridTexts& g, int row) {
  const auto at = [&](int column) { return Text_ToFloat(g.text(row, column)); };
  return {static_cast<int>(std::trunc(at(2))), at(3), at(4), static_cast<int>(std::trunc(at(5)))};
}

bool kept(Run& r) {
  Asrs_KeepRow(r);
  return !r.failed;
}

bool writeCorbels(Run& r, const CorbelForm& f, const CorbelPlaces& c, const AsrsRackRow& row, const Level& level) {
  const AsrsModelParams& p = AsrsModel;
  const double y[] = {row.upperY(), row.lowerY()};
  if (p.integralCorbels)
    for (const IntegralRow& k : f.integralRows) {
      const std::string length = f.integral(c.integral[k.at], y[k.face], level.claw, 1.0, kFaceAngle[k.face], 1, 1,
                                            k.code);
      if (&k == f.integralRows.data()) r.AsrsCorbelOffset = Text_ToFloat(length);
      if (!kept(r)) return false;
    }
  if (!p.weldedCorbels) return true;
  for (double x : c.claws)
    for (Face face : {Upper, Lower}) {
      AsrsPart_AddCorbelClaw(x, y[face], level.claw, 1.0, kFaceAngle[face], 1, 1, kClawSide[face]);
      if (!kept(r)) return false;
    }
  for (const WeldedRow& k : kWelded) {
    const std::string length =
        AsrsPart_AddWeldedCorbel(c.welded[k.at], y[k.face], level.leg, 600.0, kFaceAngle[k.face], 2, k.corner);
    if (&k == kWelded) r.AsrsCorbelOffset = Text_ToFloat(length);
    if (!kept(r)) return false;
  }
  return true;
}

// The two beams of the bay's clear span, with the goods they hold.
bool writeBeams(Run& r, const CorbelForm& f, const CorbelPlaces& c, const AsrsRackRow& row, const Level& level) {
  const AsrsModelParams& p = AsrsModel;
  const int endSide = row.side < 0 && row.row == 0 ? f.lowerNearEndSide : 2;
  const struct {
    double x;
    int zAngle, side;
  } beams[] = {{c.beamStart, 90, 1}, {c.beamEnd, 270, endSide}};
  for (const auto& b : beams) {
    const int length = static_cast<int>(std::trunc((r.AsrsBayPitch - r.AsrsUprightWidth) - 2 * std::trunc(p.goodsClearance)));
    const int depth = static_cast<int>(std::trunc(r.AsrsRackDepth + std::trunc(p.goodsShift)));
    AsrsPart_AddCorbelBeam(b.x, row.centreY, level.rail, r.AsrsRackDepth, b.zAngle, r.AsrsCorbelOffset, b.side, length,
                           depth, level.goodsHeight);
    if (!kept(r)) return false;
  }
  return true;
}

}  // namespace

void Asrs_AddCorbelLevels(AsrsGeneratorRun& r, const AsrsRackRow& row) {
  const AsrsGridTexts& grid = AsrsModel.corbelGrid;
  const CorbelForm& f = r.AsrsBayIndex == 1 ? kFirstForm : kLaterForm;
  const CorbelPlaces c = places(r);
  for (int g = kFirstLevelRow; g <= grid.rows() - 1; ++g) {
    const Level level = readLevel(grid, g);
    if (!writeCorbels(r, f, c, row, level) || !writeBeams(r, f, c, row, level)) return;
  }
}

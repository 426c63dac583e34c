// The end-frame supports of a unit: under each end cantilever an upper brace with its
// top plate and a lower diagonal, the side plates on the end uprights and the angled
// top plates at the cantilevers' outer ends. Each table row is one writer call.
#include <cmath>

#include "highbay/highbay.h"

namespace {

using Run = AsrsGeneratorRun;

// Where a brace stands: the upper brace and the lower diagonal of each end.
enum class Station { UpperLeft, LowerLeft, UpperRight, LowerRight };
struct StationValues {
  double x, length, z, yAngle;
};

// XL, XR, ZL and ZR from the end-bracing values; the lower diagonals from the run.
StationValues station(const Run& r, Station s) {
  const AsrsEndFrameInputs& f = AsrsModel.endFrame;
  const double x0 = r.AsrsRackStartX, e = r.AsrsBuiltLength;
  const double hs = static_cast<double>(f.sidePlateHole), ht = static_cast<double>(f.topPlateHole);
  const double tp = static_cast<double>(f.uprightTop);
  switch (s) {
    case Station::UpperLeft:
      return {x0 - AsrsLeftBraceRun / 2.0 - hs, static_cast<double>(AsrsLeftBraceLength),
              tp - AsrsLeftBraceRise / 2.0 - ht, AsrsLeftBraceAngle};
    case Station::LowerLeft:
      return {r.AsrsLowerBraceLeftX, r.AsrsLowerBraceLeftLength, r.AsrsLowerBraceLeftZ, -r.AsrsLowerBraceLeftAngle};
    case Station::UpperRight:
      return {x0 + e + AsrsRightBraceRun / 2.0 + hs, AsrsRightBraceLength, tp - AsrsRightBraceRise / 2.0 - ht,
              -AsrsRightBraceAngle};
    default:
      return {r.AsrsLowerBraceRightX, r.AsrsLowerBraceRightLength, r.AsrsLowerBraceRightZ, r.AsrsLowerBraceRightAngle};
  }
}

// ---- Braces (B) and their top plates (TP), at an aisle edge Yc ± A/2 ---------------------------------
enum class SupportWriter { Brace, TopPlate };
constexpr int kClawRib = -1;  // 筋编号: the integer part of AsrsClawValue
struct SupportRow {
  SupportWriter writer;
  Station at;
  int ySign, zAngle, ribNo, linkNo, sideX;
};
constexpr SupportRow kSupports[] = {
    {SupportWriter::Brace, Station::UpperLeft, 1, 0, 0, 1, 0},
    {SupportWriter::TopPlate, Station::UpperLeft, 1, 0, 0, 0, 1},
    {SupportWriter::Brace, Station::LowerLeft, 1, 0, 0, 1, 0},
    {SupportWriter::Brace, Station::UpperLeft, -1, 180, kClawRib, 3, 0},
    {SupportWriter::TopPlate, Station::UpperLeft, -1, 0, 0, 1, 1},
    {SupportWriter::Brace, Station::LowerLeft, -1, 180, 0, 3, 0},
    {SupportWriter::Brace, Station::UpperRight, 1, 0, 0, 1, 0},
    {SupportWriter::TopPlate, Station::UpperRight, 1, 0, 0, 0, 0},
    {SupportWriter::Brace, Station::LowerRight, 1, 0, 0, 1, 0},
    {SupportWriter::Brace, Station::LowerRight, -1, 180, 0, 3, 0},
    {SupportWriter::Brace, Station::UpperRight, -1, 180, kClawRib, 3, 0},
    {SupportWriter::TopPlate, Station::UpperRight, -1, 0, 0, 1, 0},
};

// ---- Side plates on the end uprights (offset U), at the brace top and the middle plate ------------
enum class Level { LeftTop, RightTop, LeftMid, RightMid };
struct SidePlateRow {
  int atEnd, ySign;
  Level level;
  int linkNo, sideX;
};
constexpr SidePlateRow kSidePlates[] = {
    {0, 1, Level::LeftTop, 0, 1},   {0, -1, Level::LeftTop, 1, 1},   {1, 1, Level::RightTop, 0, 0},
    {1, -1, Level::RightTop, 1, 0}, {0, 1, Level::LeftMid, 0, 1},    {0, -1, Level::LeftMid, 1, 1},
    {1, 1, Level::RightMid, 0, 0},  {1, -1, Level::RightMid, 1, 0},
};
int levelOf(Level level) {
  switch (level) {
    case Level::LeftTop: return AsrsLeftBraceTopLevel;
    case Level::RightTop: return AsrsRightBraceTopLevel;
    case Level::LeftMid: return AsrsLeftMidPlateLevel;
    default: return AsrsRightMidPlateLevel;
  }
}

// ---- Angled top plates at the cantilevers' outer ends, the rest (结余) inside them ----------------------
struct AngledPlateRow {
  bool right;
  int ySign, linkNo;
};
constexpr AngledPlateRow kAngledPlates[] = {{false, 1, 0}, {false, -1, 1}, {true, 1, 0}, {true, -1, 1}};

void writeSupport(const Run& r, const SupportRow& row) {
  const StationValues s = station(r, row.at);
  const double y = r.aisleEdge(row.ySign);
  const int rib = row.ribNo == kClawRib ? static_cast<int>(std::trunc(r.AsrsClawValue)) : row.ribNo;
  if (row.writer == SupportWriter::Brace) {
    AsrsPart_AddCantileverBrace(s.x, y, s.length, row.zAngle, rib, row.linkNo, s.z, s.yAngle);
    return;
  }
  const float h = Asrs_Float(r.AsrsEndCantileverGeometry, 1);
  AsrsPart_AddEndTopPlate(s.x, y, 1.0, row.zAngle, rib, row.linkNo, row.sideX, static_cast<int>(std::trunc(s.z)), 1,
                          static_cast<float>(s.yAngle), 1, h, 1);
}

}  // namespace

void Asrs_AddEndFrameSupports(Run& r) {
  for (const SupportRow& row : kSupports) {
    writeSupport(r, row);
    Asrs_KeepRow(r);
    if (r.failed) return;
  }
  const double x0 = r.AsrsRackStartX, e = r.AsrsBuiltLength, u = r.AsrsUprightWidth;
  for (const SidePlateRow& row : kSidePlates) {
    AsrsPart_AddEndSidePlate(x0 + row.atEnd * e, r.aisleEdge(row.ySign), levelOf(row.level), u, 0, 0, row.linkNo,
                             row.sideX);
    Asrs_KeepRow(r);
    if (r.failed) return;
  }
  const AsrsEndFrameInputs& f = AsrsModel.endFrame;
  for (const AngledPlateRow& row : kAngledPlates) {
    const double x = row.right ? x0 + e + static_cast<double>(f.rightLength - f.rightRest)
                               : x0 - static_cast<double>(f.leftLength - f.leftRest);
    AsrsPart_AddEndTopPlateAngled(x, r.aisleEdge(row.ySign), 1.0, 0, 0, row.linkNo, 1, 0, 0, 0.0f, 0);
    Asrs_KeepRow(r);
    if (r.failed) return;
  }
  Asrs_SetProgress(15);
}

// What closes a unit's end frames after its last bay: one hanger station per half
// pitch beyond each end upright, then the top-tie plates at the end uprights and the
// horizontal braces of the end frames. Each table row is one writer call.
#include <cmath>

#include "highbay/highbay.h"
#include "racks/rack_loading.h"

namespace {

using Run = AsrsGeneratorRun;

// ---- A hanger station: beam, two hanger plates, two top-tie plates, two crossed top ties -----------
enum class StationWriter { HangerBeam, HangerPlate, TopTiePlate, TopTie };
struct StationRow {
  StationWriter writer;
  int ySign;    // hanger plates: the aisle edge
  int side;     // plates: 1 the +Y one; top ties: the slot the writer does not read
  int tieSign;  // top ties: +At at T + Ht, or −At at T − Ht turned over (X角度 180)
};
constexpr StationRow kStation[] = {
    {StationWriter::HangerBeam, 0, 0, 0},  {StationWriter::HangerPlate, 1, 1, 0},
    {StationWriter::HangerPlate, -1, 0, 0}, {StationWriter::TopTiePlate, 0, 1, 0},
    {StationWriter::TopTiePlate, 0, 0, 0}, {StationWriter::TopTie, 0, 1, 1},
    {StationWriter::TopTie, 0, 0, -1},
};

// towardRack: +1 at the left end, −1 at the right (the ties lie a quarter pitch that way).
void writeStationRow(const Run& r, const StationRow& row, double x, int towardRack) {
  const double yc = r.centreY();
  const float a = r.AsrsAisleWidth, t = Asrs_KeptHeights(r);
  switch (row.writer) {
    case StationWriter::HangerBeam:
      AsrsPart_AddHangerBeam(x, yc, a + 2.0 * AsrsPlateSideOffset, 90, 1, 1);
      break;
    case StationWriter::HangerPlate:
      AsrsPart_AddHangerPlate(x, r.aisleEdge(row.ySign), 1, 0.0, 0, 1, 1, row.side);
      break;
    case StationWriter::TopTiePlate:
      AsrsPart_AddTopTiePlate(x, yc, static_cast<int>(std::trunc(t)), a, 0, 1, 1, row.side);
      break;
    case StationWriter::TopTie:
      AsrsPart_AddTopTie(x + towardRack * r.AsrsBayPitch / 4.0, yc, r.AsrsTopTieLength,
                         row.tieSign * r.AsrsTopTieAngle, 1, 1, row.side, t + row.tieSign * r.AsrsTopTiePlateHeight,
                         row.tieSign > 0 ? 0.0 : 180.0);
      break;
  }
}

void writeStations(Run& r, double endUpright, int outward, int count) {
  for (int j = 1; j <= count; ++j) {
    const double x = endUpright + outward * j * r.AsrsBayPitch / 2.0;
    for (const StationRow& row : kStation) {
      writeStationRow(r, row, x, -outward);
      Asrs_KeepRow(r);
      if (r.failed) return;
    }
  }
}

// ---- The end frames' plates and braces -------------------------------------------------------------
// A plate at an end upright (right 0 / 1) on the back face of the near row, set back by 板1内收.
struct EndPlateRow {
  int right, ySign;
};
constexpr EndPlateRow kEndUprightPlates[] = {{0, 1}, {0, -1}, {1, 1}, {1, -1}};
// A brace of an end (right 0 / 1) on a side of the aisle: Z角度 = turn × (90 + lean × Ab).
struct BraceRow {
  int right, ySign, turn, lean;
};
constexpr BraceRow kBraces[] = {{0, 1, 1, -1}, {0, -1, -1, -1}, {1, 1, 1, 1}, {1, -1, 1, -1}};
// Without the borrowed plates: the outer ends of the end frames at the aisle edges.
struct OuterPlateRow {
  int right, ySign, linkNo;
};
constexpr OuterPlateRow kOuterPlates[] = {{0, 1, 1}, {0, -1, 3}, {1, 1, 1}, {1, -1, 3}};

constexpr int kOnY = 2;  // the plate writer's link: Y unchanged

}  // namespace

void Asrs_AddEndFrameHangerStations(Run& r) {
  Asrs_SetProgress(80);
  const double u = r.AsrsUprightWidth;
  writeStations(r, r.AsrsRackStartX + 0.5 * u, -1, r.AsrsLeftEndHalfBays);
  if (!r.failed) writeStations(r, r.AsrsRackStartX + r.AsrsBuiltLength - 0.5 * u, 1, r.AsrsRightEndHalfBays);
}

void Asrs_AddEndFramePlatesAndBraces(Run& r) {
  Asrs_SetProgress(85);
  const AsrsModelParams& p = AsrsModel;
  const double yc = r.centreY(), a = r.AsrsAisleWidth, d = r.AsrsRackDepth;
  const double xEnds[] = {r.AsrsRackStartX + r.AsrsUprightWidth / 2.0,
                          r.AsrsRackStartX + r.AsrsBuiltLength - r.AsrsUprightWidth / 2.0};
  const float t = Asrs_KeptHeights(r), ht = r.AsrsTopTiePlateHeight;
  const int z = static_cast<int>(std::trunc(t));
  for (const EndPlateRow& row : kEndUprightPlates) {
    AsrsPart_AddEndFrameTopTiePlate(xEnds[row.right], yc + row.ySign * (a / 2 + d - p.outerPlateInset), z, r.AsrsAisleWidth,
                                    0, 1, kOnY);
    Asrs_KeepRow(r);
    if (r.failed) return;
  }
  const bool borrow = p.borrowTopTiePlate;
  const double pc = p.plateCentreToHole, s3 = Asrs_Float(r.AsrsTopTieSupplements, 3);
  const double ry = r.AsrsEndBraceRunY;
  const double reach = borrow ? a / 2 - s3 + ry / 2 : a / 2 + p.innerPlateInset + ry / 2;
  const float runs[] = {r.AsrsEndBraceLeftRunX, r.AsrsEndBraceRightRunX};
  const float lengths[] = {r.AsrsEndBraceLeftLength, r.AsrsEndBraceRightLength};
  const float angles[] = {r.AsrsEndBraceLeftAngle, r.AsrsEndBraceRightAngle};
  for (const BraceRow& row : kBraces) {
    const int outward = row.right ? 1 : -1;
    const double x = xEnds[row.right] + outward * (pc + runs[row.right] / 2.0);
    const float dz = borrow || !row.right ? t + ht : t - ht;
    AsrsPart_AddTopTie(x, yc + row.ySign * reach, lengths[row.right],
                       static_cast<float>(row.turn * (90 + row.lean * angles[row.right])), 1, 1, 1, dz, 0.0);
    Asrs_KeepRow(r);
    if (r.failed) return;
  }
  if (borrow) return;
  const int halves[] = {r.AsrsLeftEndHalfBays, r.AsrsRightEndHalfBays};
  for (const OuterPlateRow& row : kOuterPlates) {
    const int outward = row.right ? 1 : -1;
    AsrsPart_AddEndFrameTopTiePlate(xEnds[row.right] + outward * halves[row.right] * r.AsrsBayPitch / 2.0,
                                    r.aisleEdge(row.ySign), z, r.AsrsAisleWidth, 0, 1, row.linkNo);
    Asrs_KeepRow(r);
    if (r.failed) return;
  }
}

// The pass over the back-tie bays that closes a unit: per bay the top ties across the
// aisle, the horizontal bracing of both rack sides at each bracing level and the back
// bracing of the faces; then the back-tie plates at every run boundary, and on the two
// outer faces of the warehouse the reinforcing uprights or the single ties. Each table
// row is one writer call.
#include <cmath>
#include <string>
#include <vector>

#include "highbay/highbay.h"

namespace {

using Run = AsrsGeneratorRun;

int truncated(double v) { return static_cast<int>(std::trunc(v)); }

// ---- Top ties: two pairs 2Q apart, each a tie at Zt + Zp and one turned over at Zt − Zp ----------
struct TopTieRow {
  int xSign, tieSign;
};
constexpr TopTieRow kTopTies[] = {{-1, 1}, {-1, -1}, {1, 1}, {1, -1}};

// ---- Horizontal bracing of one rack row on each side (row 0 near, 1 far) --------------------------
// The two diagonals of a row lie on its centre line and cross (side 1, then 0).
struct DiagonalRow {
  int ySign, side;
};
constexpr DiagonalRow kDiagonals[] = {{1, 1}, {1, 0}, {-1, 1}, {-1, 0}};
// The plates on the back (depth 1) and the aisle face (depth 0) of the row, HX each
// side of the bay centre.
struct BracingPlateRow {
  int ySign, depth, side;
};
constexpr BracingPlateRow kBracingPlates[] = {{1, 1, 1}, {1, 0, 0}, {-1, 1, 0}, {-1, 0, 1}};

// ---- The faces of a unit's back bracing --------------------------------------------------------
struct BackFace {
  std::string text;
  double y;
};
// 前 at the +Y back of unit 1, 后 at the −Y back of the last, 中 at the +Y back of every
// unit after the first, in this order.
std::vector<BackFace> backFaces(const Run& r) {
  const double reach = r.AsrsAisleWidth / 2.0 + r.AsrsRackDepth + r.AsrsFarRowOffset;
  const double yf = r.centreY() + reach, yb = r.centreY() - reach;
  std::vector<BackFace> faces;
  if (r.AsrsUnitIndex == 1) faces.push_back({"前", yf});
  if (r.AsrsUnitIndex == r.AsrsUnitCount) faces.push_back({"后", yb});
  if (r.AsrsUnitIndex != 1) faces.push_back({"中", yf});
  return faces;
}

bool keep(Run& r) {
  Asrs_KeepRow(r);
  return !r.failed;
}

bool writeTopTies(Run& r, double xb) {
  const double zt = Asrs_KeptHeights(r), zp = r.AsrsTopTiePlateHeight;
  for (const TopTieRow& row : kTopTies) {
    AsrsPart_AddTopTie(xb + row.xSign * static_cast<double>(r.AsrsTopTieCentreOffset), r.centreY(),
                       r.AsrsTopTieLength, row.tieSign * r.AsrsTopTieAngle, 1, 1, 0,
                       static_cast<float>(zt + row.tieSign * zp), row.tieSign > 0 ? 0.0 : 180.0);
    if (!keep(r)) return false;
  }
  return true;
}

// Bracing level k (0-based) of rack row `rowIndex` on both sides of the aisle.
bool writeBracingRow(Run& r, double xb, double z, int hidden, int rowIndex) {
  const double a2 = r.AsrsAisleWidth / 2.0, d = r.AsrsRackDepth;
  const double face = a2 + rowIndex * (d + static_cast<double>(r.AsrsDeepGap));
  const double yc = r.centreY();
  for (const DiagonalRow& row : kDiagonals) {
    AsrsPart_AddHorizontalDiagonal(xb, yc + row.ySign * (face + d / 2.0), truncated(z), r.AsrsBayClearSpan, 0, 1, 1,
                                   r.AsrsRackDepth, row.side, 0, hidden);
    if (!keep(r)) return false;
  }
  for (const BracingPlateRow& row : kBracingPlates)
    for (int xSign : {1, -1}) {
      AsrsPart_AddBracingPlate(xb + xSign * static_cast<double>(r.AsrsBracingHalfX),
                               yc + row.ySign * (face + row.depth * d), z, 0, 0, 1, 1, row.side);
      if (!keep(r)) return false;
    }
  return true;
}

bool writeHorizontalBracing(Run& r, double xb) {
  const int rows = r.AsrsDoubleDeep ? 2 : 1;
  for (std::size_t k = 0; k < r.AsrsBracingLevels.size(); ++k) {
    const double z = static_cast<double>(r.AsrsBracingLevels[k]) - r.AsrsBracingPlateDrop;
    for (int rowIndex = 0; rowIndex < rows; ++rowIndex)
      if (!writeBracingRow(r, xb, z, k == 0 ? 0 : 1, rowIndex)) return false;
  }
  return true;
}

// A cross per rod segment, then a cross tie per plate level (on 中 all hidden).
bool writeBackBracingBlock(Run& r, double xb, double span, const BackFace& face) {
  const AsrsModelParams& p = AsrsModel;
  for (std::size_t j = 0; j < r.AsrsBackTieRodLevels.size() && j < r.AsrsBackTieSegmentHeights.size(); ++j)
    for (int sense : {1, 0}) {
      AsrsPart_AddBackDiagonal(xb, face.y, truncated(r.AsrsBackTieRodLevels[j]), span, 0, 1, 1,
                               r.AsrsBackTieSegmentHeights[j] - 2 * p.plateHoleDistance, sense, face.text);
      if (!keep(r)) return false;
    }
  for (std::size_t j = 0; j < r.AsrsBackTiePlateLevels.size(); ++j) {
    AsrsPart_AddBackCrossTie(xb, face.y, r.AsrsBackTiePlateLevels[j], span, 0, 1, 1, face.text,
                             face.text == "中" || j > 0 ? 1 : 0);
    if (!keep(r)) return false;
  }
  return true;
}

bool writeBackBracing(Run& r, double xb, double span) {
  r.AsrsFarRowOffset = r.AsrsDoubleDeep ? r.AsrsRackDepth + r.AsrsDeepGap : 0;
  for (const BackFace& face : backFaces(r))
    if (!writeBackBracingBlock(r, xb, span, face)) return false;
  return true;
}

// ---- The outer faces ---------------------------------------------------------------------------
// The +Y face of unit 1 (outward 1) or the −Y face of the last unit (−1).
struct OuterFace {
  int outward;
  double y;     // the back face line, Yf or Yb
  double yOut;  // 边立柱外伸 beyond it
  int side;     // the writers' side: 1 the +Y one
  int turned;   // Z角度 of the uprights and sleeves
};

OuterFace outerFace(const Run& r, int outward) {
  const double reach = r.AsrsAisleWidth / 2.0 + r.AsrsRackDepth + r.AsrsFarRowOffset;
  const double y = r.centreY() + outward * reach;
  return {outward, y, y + outward * static_cast<double>(AsrsModel.edgeUprightExtension), outward > 0 ? 1 : 0,
          outward > 0 ? 180 : 0};
}

float singleTieLength(const Run& r) { return AsrsModel.edgeTieLength - Asrs_Float(r.AsrsTieEndPlateGeometry, 1); }

bool writeSingleTies(Run& r, double x, const OuterFace& f, const std::vector<int>& levels) {
  const double n = singleTieLength(r);
  for (std::size_t j = 0; j < levels.size(); ++j) {
    const int hidden = j == 0 ? 0 : 1;
    if (f.outward > 0)
      AsrsPart_AddSingleTie(x, f.y, levels[j], n, 90, 1, 1, hidden);
    else
      AsrsPart_AddSingleTieMirrored(x, f.y, levels[j], n, 90, 1, 1, hidden);
    if (!keep(r)) return false;
  }
  return true;
}

bool tierPresent(int tier) { return tier <= 3 && !Asrs_TierText(tier, 1).empty(); }

// Tier k's upright and foot; tier 1 its foot sleeve and base plate, the upper tiers
// their upright sleeve; an upright plate at the joint to the next present tier.
bool writeTierUpright(Run& r, double x, const OuterFace& f, int tier) {
  const int zb = truncated(Asrs_TierFloat(tier, 11));
  AsrsPart_AddReinforcingUpright(x, f.y, zb, Asrs_TierFloat(tier, 3), f.turned, 1, 1, f.side);
  if (!keep(r)) return false;
  if (AsrsPart_AddUprightFoot(x, f.y, zb, 0, 0, 1, 1, f.side, tier) && !keep(r)) return false;
  if (tier == 1) {
    if (AsrsModel.footSleeves) {
      AsrsPart_AddFootSleeve(x, f.yOut, zb, 0, f.turned, 1, 1, f.side);
      if (!keep(r)) return false;
    }
    AsrsPart_AddBasePlate(x, f.yOut, 0, 0, 0, 1, 1, f.side);
  } else {
    AsrsPart_AddUprightSleeve(x, f.yOut, zb, 0, f.turned, 1, 1, f.side);
  }
  if (!keep(r)) return false;
  if (!tierPresent(tier + 1)) return true;
  AsrsPart_AddUprightPlate(x, f.yOut, truncated(Asrs_TierFloat(tier + 1, 11)), 0, 0, 1, 1, f.side);
  return keep(r);
}

bool writeReinforcedFace(Run& r, double x, const OuterFace& f) {
  if (!writeSingleTies(r, x, f, r.AsrsSideRodLevels)) return false;
  for (int tier = 1; tier <= 3; ++tier)
    if (tierPresent(tier) && !writeTierUpright(r, x, f, tier)) return false;
  return true;
}

void writeReinforcedFaces(Run& r) {
  for (float b : r.AsrsBackTieBoundaries) {
    const double x = r.AsrsRackStartX + b;
    if (r.AsrsUnitIndex == 1 && !writeReinforcedFace(r, x, outerFace(r, 1))) return;
    if (r.AsrsUnitIndex == r.AsrsUnitCount) {
      if (!writeReinforcedFace(r, x, outerFace(r, -1))) return;
      Asrs_SetProgress(98);
    }
  }
  Asrs_SetProgress(99);
}

void writeTiedFaces(Run& r) {
  Asrs_SetProgress(99);
  for (float b : r.AsrsBackTieBoundaries) {
    const double x = r.AsrsRackStartX + b;
    if (r.AsrsUnitIndex == 1 && !writeSingleTies(r, x, outerFace(r, 1), r.AsrsBackTiePlateLevels)) return;
    if (r.AsrsUnitIndex == r.AsrsUnitCount && !writeSingleTies(r, x, outerFace(r, -1), r.AsrsBackTiePlateLevels))
      return;
  }
}

}  // namespace

void Asrs_AddBackTieBays(Run& r) {
  Asrs_SetProgress(90);
  for (std::size_t i = 0; i < r.AsrsBackTieBayPositions.size(); ++i) {
    const double xb = r.AsrsRackStartX + r.AsrsBackTieBayPositions[i];
    if (!writeTopTies(r, xb) || !writeHorizontalBracing(r, xb)) return;
    Asrs_SetProgress(95);
    const double span = i < r.AsrsBackTieBaySpans.size() ? r.AsrsBackTieBaySpans[i] : 0;
    if (!writeBackBracing(r, xb, span)) return;
  }
}

void Asrs_AddBackTiePlates(Run& r) {
  Asrs_SetProgress(96);
  const std::vector<BackFace> faces = backFaces(r);
  for (std::size_t m = 0; m < r.AsrsSortedBackTieBoundaries.size(); ++m) {
    const double x = r.AsrsRackStartX + r.AsrsSortedBackTieBoundaries[m];
    const std::string& role = r.AsrsBackTieBoundaryRoles.at(m);
    for (const BackFace& face : faces)
      for (int level : r.AsrsBackTiePlateLevels) {
        AsrsPart_AddBackTiePlate(x, face.y, level, r.AsrsUprightWidth, 0, 1, 1, face.text, 0, role);
        if (!keep(r)) return;
      }
  }
  Asrs_SetProgress(97);
}

void Asrs_AddOuterFaces(Run& r) {
  if (AsrsModel.reinforcedUprights)
    writeReinforcedFaces(r);
  else
    writeTiedFaces(r);
}

// The bay step: per side of the aisle the frame tiers of its rows with the plates and
// sleeves of the bay's uprights, the corbel levels of a corbel rack and, after the upper
// side, the hangers over the aisle. Bay i ≥ 2 writes the sub frame over bay i and the
// parts of upright i; bay 1 the main frame and the parts of uprights 0 and 1, keeps the
// heights of its first top plate and hanger beam and places the unit's top-tie plates.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "highbay/highbay.h"
#include "racks/rack_loading.h"

namespace {

using Run = AsrsGeneratorRun;
using FrameWriter = void (*)(double, double, float, std::string_view, std::string_view, int, int, std::string_view,
                             int);

constexpr int kUpper = 0, kLower = 1;  // side index of the tables
constexpr int kNoMark = 0;

// What differs between bay 1 and the later bays; a mark of 0 sets no progress.
struct BayForm {
  FrameWriter frame;
  int hidden[3][2][2];        // [tier − 1][side][row]: 1 hides the frame row
  int start;                  // at the start of the bay
  int afterBlock[2][3];       // [side][tier − 1]: after the tier's near and far rows
  int lowerAfterNearTier1;    // lower side, between the near and the far row of tier 1
  int lowerFarBeforeCorbels;  // lower side, far row of tier 1, before its corbel levels
  int afterHangers;           // after the hangers and the top-tie plates
  bool firstBay;              // keeps the two heights and places the top-tie plates
};
constexpr BayForm kFirstBay{AsrsPart_AddMainFrameTier,
                            {{{0, 0}, {0, 0}}, {{1, 1}, {1, 1}}, {{0, 0}, {1, 1}}},
                            kNoMark,
                            {{20, kNoMark, kNoMark}, {kNoMark, 35, kNoMark}},
                            kNoMark,
                            30,
                            25,
                            true};
constexpr BayForm kLaterBay{AsrsPart_AddSubFrameTier,
                            {{{0, 0}, {0, 0}}, {{1, 1}, {1, 1}}, {{1, 1}, {1, 1}}},
                            40,
                            {{45, 50, kNoMark}, {60, 65, kNoMark}},
                            55,
                            kNoMark,
                            kNoMark,
                            false};

// A face of a row: outer first, then inner. Side argument and Z角度 by upper or lower face.
struct Face {
  double y;
  int side, zAngle;
};
constexpr int kUpperFaceSide = 1, kUpperFaceAngle = 180, kLowerFaceSide = 0, kLowerFaceAngle = 0;

std::vector<Face> faces(const AsrsRackRow& row) {
  const bool upper = row.side > 0;
  return {{row.outerY, upper ? kUpperFaceSide : kLowerFaceSide, upper ? kUpperFaceAngle : kLowerFaceAngle},
          {row.innerY, upper ? kLowerFaceSide : kUpperFaceSide, upper ? kLowerFaceAngle : kUpperFaceAngle}};
}

void mark(int value) {
  if (value != kNoMark) Asrs_SetProgress(value);
}
bool kept(Run& r) {
  Asrs_KeepRow(r);
  return !r.failed;
}
bool tierPresent(int t) { return !Asrs_TierText(t, 1).empty(); }
int tierBase(int t) { return static_cast<int>(std::trunc(Asrs_TierFloat(t, 11))); }
bool corbelRack() { return AsrsModel.corbelSingleDeep || AsrsModel.corbelDoubleDeep; }

// The centres of the uprights whose parts the bay writes: upright i, in bay 1 uprights 0 and 1.
std::vector<double> uprights(const Run& r) {
  const double first = r.AsrsRackStartX + r.AsrsUprightWidth / 2.0, p = r.AsrsBayPitch;
  if (r.AsrsBayIndex == 1) return {first, first + p};
  return {first + r.AsrsBayIndex * p};
}
double frameX(const Run& r) {
  const double x = r.AsrsRackStartX + r.AsrsMainFrameLength / 2.0;
  if (r.AsrsBayIndex == 1) return x;
  return x + (r.AsrsBayIndex - 1) * static_cast<double>(r.AsrsBayPitch) + r.AsrsUprightWidth / 2.0;
}
double bayCentre(const Run& r) {
  return r.AsrsRackStartX + r.AsrsUprightWidth + r.AsrsBayClearSpan / 2.0 +
         (r.AsrsBayIndex - 1) * static_cast<double>(r.AsrsBayPitch);
}

// "是" on the display row's side of its unit, and on every side of a corbel rack.
void setGoodsFlag(Run& r, int side) {
  const AsrsModelParams& p = AsrsModel;
  const bool sideChosen = side > 0 ? p.displayRowUpper : p.displayRowLower;
  const bool shown = p.displayRow && Text_FromInt(r.AsrsUnitIndex) == p.displayUnitText && sideChosen;
  r.AsrsGoodsFlag = shown || corbelRack() ? "是" : "否";
}

bool writeFrame(Run& r, const BayForm& f, const AsrsRackRow& row, int t) {
  f.frame(frameX(r), row.centreY, 0.0f, "1", "真", 1, t, r.AsrsGoodsFlag,
          f.hidden[t - 1][row.side > 0 ? kUpper : kLower][row.row]);
  return kept(r);
}

// One writer at every upright of the bay, outer face then inner face of the row.
template <typename Write>
bool atEachFace(Run& r, const AsrsRackRow& row, Write write) {
  for (double x : uprights(r))
    for (const Face& face : faces(row)) {
      write(x, face);
      if (!kept(r)) return false;
    }
  return true;
}

// Procedure R1: tier 1 of a row with its plates and sleeves, then its corbel levels.
bool writeTier1Row(Run& r, const BayForm& f, const AsrsRackRow& row) {
  const AsrsModelParams& p = AsrsModel;
  if (!writeFrame(r, f, row, 1)) return false;
  if (!atEachFace(r, row, [](double x, const Face& face) { AsrsPart_AddBasePlate(x, face.y, 0, 0.0, 0, 1, 1, face.side); }))
    return false;
  bool first = true;
  const bool keep = f.firstBay && row.side > 0;
  const auto topPlate = [&](double x, const Face& face) {
    std::string height = AsrsPart_AddTopPlate(x, face.y, 0, 0.0, 0, 1, 1, face.side);
    if (keep && first) r.AsrsTopPlateHeightText = std::move(height);
    first = false;
  };
  if (!atEachFace(r, row, topPlate)) return false;
  const int roof = static_cast<int>(std::trunc(p.roofElevation)), foot = tierBase(1);
  const auto sleeve = [&](double x, const Face& face) {
    AsrsPart_AddTopPlateSleeve(x, face.y, roof, r.AsrsLastTierCol17, face.zAngle, 1, 1, face.side);
  };
  if (p.topPlateSleeves && !atEachFace(r, row, sleeve)) return false;
  const auto footSleeve = [&](double x, const Face& face) {
    AsrsPart_AddFootSleeve(x, face.y, foot, 1.0, face.zAngle, 1, 1, face.side);
  };
  if (p.footSleeves && !atEachFace(r, row, footSleeve)) return false;
  if (row.side < 0 && row.row == 1) mark(f.lowerFarBeforeCorbels);
  if (corbelRack() && (row.row == 0 || p.corbelDoubleDeep)) Asrs_AddCorbelLevels(r, row);
  return !r.failed;
}

// Procedure R2: an upper tier of a row with the sleeves and plates at its joint.
bool writeUpperTierRow(Run& r, const BayForm& f, const AsrsRackRow& row, int t) {
  if (!writeFrame(r, f, row, t)) return false;
  const int z = tierBase(t);
  const auto sleeve = [&](double x, const Face& face) {
    AsrsPart_AddUprightSleeve(x, face.y, z, 11.0, face.zAngle, 1, 1, face.side);
  };
  const auto plate = [&](double x, const Face& face) { AsrsPart_AddUprightPlate(x, face.y, z, 10.0, 0, 1, 1, face.side); };
  return atEachFace(r, row, sleeve) && atEachFace(r, row, plate);
}

// The tiers of one side, near row then far row, tier by tier.
bool writeSide(Run& r, const BayForm& f, int side) {
  setGoodsFlag(r, side);
  const int rows = r.AsrsDoubleDeep ? 2 : 1, s = side > 0 ? kUpper : kLower;
  for (int t = 1; t <= 3; ++t) {
    if (!tierPresent(t)) continue;
    for (int k = 0; k < rows; ++k) {
      const AsrsRackRow row = Asrs_RackRow(r, side, k);
      if (!(t == 1 ? writeTier1Row(r, f, row) : writeUpperTierRow(r, f, row, t))) return false;
      if (t == 1 && s == kLower && k == 0) mark(f.lowerAfterNearTier1);
    }
    mark(f.afterBlock[s][t - 1]);
  }
  return true;
}

// Procedure H: a beam of the unit's width at each upright of the bay (bay 1 keeps the
// first one's height), the aisle beam and its two plates at the bay centre.
bool writeHangers(Run& r, const BayForm& f) {
  const double yc = r.centreY(), x = bayCentre(r);
  bool first = true;
  for (double at : uprights(r)) {
    std::string height = AsrsPart_AddHangerBeam(at, yc, r.AsrsUnitWidth, 90, 1, 1);
    if (f.firstBay && first) r.AsrsHangerBeamHeightText = std::move(height);
    first = false;
    if (!kept(r)) return false;
  }
  AsrsPart_AddHangerBeam(x, yc, r.AsrsAisleWidth + 2.0 * AsrsPlateSideOffset, 90, 1, 1);
  if (!kept(r)) return false;
  for (int side : {1, 0}) {
    AsrsPart_AddHangerPlate(x, r.aisleEdge(side == 1 ? 1 : -1), 1, 0.0, 0, 1, 1, side);
    if (!kept(r)) return false;
  }
  return true;
}

// The unit's top-tie plates: a pair at each back-tie point, in the list's order.
bool writeTopTiePlates(Run& r) {
  for (float point : r.AsrsBackTiePoints)
    for (int side : {1, 0}) {
      const int z = static_cast<int>(std::trunc(Asrs_KeptHeights(r)));
      AsrsPart_AddTopTiePlate(r.AsrsRackStartX + point, r.centreY(), z, r.AsrsAisleWidth, 0, 1, 1, side);
      if (!kept(r)) return false;
    }
  return true;
}

}  // namespace

AsrsRackRow Asrs_RackRow(const AsrsGeneratorRun& r, int side, int rowIndex) {
  AsrsRackRow row;
  row.side = side;
  row.row = rowIndex;
  const double d = r.AsrsRackDepth;
  row.innerY = r.centreY() + side * (r.AsrsAisleWidth / 2.0 + rowIndex * (d + r.AsrsDeepGap));
  row.outerY = row.innerY + side * d;
  row.centreY = row.innerY + side * d / 2.0;
  return row;
}

void Asrs_AddBayStep(AsrsGeneratorRun& r) {
  const BayForm& f = r.AsrsBayIndex == 1 ? kFirstBay : kLaterBay;
  mark(f.start);
  if (!writeSide(r, f, 1) || !writeHangers(r, f)) return;
  if (f.firstBay && !writeTopTiePlates(r)) return;
  mark(f.afterHangers);
  writeSide(r, f, -1);
}

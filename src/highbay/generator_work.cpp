// How many rows a generation writes at most, from its derived quantities alone, so that
// a run too large to finish in reasonable time is refused before its first row. Each
// count follows the loops of the phases with every optional part present.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "highbay/highbay.h"

namespace {

// Rows of a bay, per rack row of a side: the frame of tier 1 with its base plate, top
// plate and both sleeves at both faces of its two uprights, each upper tier with its
// upright sleeves and plates; per level of the corbel grid its corbels, claws and beams.
constexpr double kTier1Rows = 1 + 2 * 2 * 4, kUpperTierRows = 1 + 2 * 2 * 2, kCorbelLevelRows = 24;
constexpr double kHangerRows = 5;        // a beam at each upright, the aisle beam and its two plates
constexpr double kMiddleTieRows = 2 * 3;  // two upright lines, across the back gap and both depth gaps
constexpr double kStationRows = 7;        // an end-frame hanger station
constexpr double kUnitRows = 100;         // rails, claws, cantilevers, end supports, end plates and braces
constexpr double kTopTieRows = 4, kBracingRows = 6, kBackFaces = 4;

double tiers() {
  double n = 0;
  for (int tier = 1; tier <= 3; ++tier)
    if (!Asrs_TierText(tier, 1).empty()) ++n;
  return n;
}

}  // namespace

AsrsWorkEstimate Asrs_EstimateWork(const AsrsModelParams& p, const AsrsGeneratorRun& r) {
  const double rows = r.AsrsDoubleDeep ? 2 : 1;
  const double plates = static_cast<double>(r.AsrsBackTiePlateLevels.size());
  const double rods = static_cast<double>(std::min(r.AsrsBackTieRodLevels.size(), r.AsrsBackTieSegmentHeights.size()));
  const double bracing = static_cast<double>(r.AsrsBracingLevels.size());
  const double sideRods = static_cast<double>(r.AsrsSideRodLevels.size());
  const double boundaries = static_cast<double>(r.AsrsBackTieBoundaries.size());
  const double backTieBays = static_cast<double>(r.AsrsBackTieBayPositions.size());
  const bool corbels = p.corbelSingleDeep || p.corbelDoubleDeep;
  const double corbelLevels = corbels ? static_cast<double>(std::max(0, p.corbelGrid.rows())) : 0;
  const double n = std::max(0, r.AsrsUnitCount), bays = std::max(0, r.AsrsBayCount);

  const double perBay = 2 * rows * (kTier1Rows + std::max(0.0, tiers() - 1) * kUpperTierRows +
                                    corbelLevels * kCorbelLevelRows) +
                        kHangerRows + kMiddleTieRows * plates;
  // Bay 1 places the unit's top-tie plates, a pair at each back-tie point.
  const double topTiePlates = 2 * static_cast<double>(r.AsrsBackTiePoints.size());
  const double perBackTieBay = kTopTieRows + bracing * rows * kBracingRows + kBackFaces * (2 * rods + plates);
  const double perBoundary = kBackFaces * plates + 2 * (sideRods + plates + 3 * 6);
  AsrsWorkEstimate w;
  w.bays = n * bays * perBay;
  w.units = n * (kUnitRows + topTiePlates + backTieBays * perBackTieBay + boundaries * perBoundary);
  w.stations = n * kStationRows * (std::max(0, r.AsrsLeftEndHalfBays) + std::max(0, r.AsrsRightEndHalfBays));
  w.rows = 2 + w.bays + w.units + w.stations;
  return w;
}

const char* Asrs_WorkCaption(const AsrsGeneratorRun& r) {
  // The box of the largest count the rows multiply: bays, units or end-frame stations.
  const std::pair<double, const char*> counts[] = {
      {r.AsrsBayCount, "货架总长"},
      {r.AsrsUnitCount, "单元数量"},
      {r.AsrsLeftEndHalfBays, "左架长"},
      {r.AsrsRightEndHalfBays, "右架长"},
  };
  return std::max_element(std::begin(counts), std::end(counts))->second;
}

// The middle ties that every bay ends with: across the back-to-back gap to the unit
// before (from the second unit on) and across the depth gap of a double-deep side,
// one per back-tie plate level, at the upright lines the bay adds.
#include <vector>

#include "highbay/highbay.h"

namespace {

constexpr int kAcross = 90;  // Z角度 of a tie across the aisle

// The upright closing bay i, and in bay 1 the first upright too.
std::vector<double> uprightLines(const AsrsGeneratorRun& r) {
  const double first = r.AsrsRackStartX + r.AsrsUprightWidth / 2.0;
  std::vector<double> lines = {first + r.AsrsBayIndex * static_cast<double>(r.AsrsBayPitch)};
  if (r.AsrsBayIndex == 1) lines.push_back(first);
  return lines;
}

}  // namespace

void Asrs_AddMiddleTies(AsrsGeneratorRun& r) {
  Asrs_SetProgress(70);
  const double t2 = 2.0 * Asrs_Float(r.AsrsTieEndPlateGeometry, 1);
  const std::vector<double> lines = uprightLines(r);
  const std::vector<int>& levels = r.AsrsBackTiePlateLevels;
  if (r.AsrsUnitIndex >= 2) {
    // Only the tie of the first listed level shows.
    for (std::size_t j = 0; j < levels.size(); ++j)
      for (double x : lines) {
        AsrsPart_AddMiddleTie(x, r.centreY() + r.AsrsHalfUnitWidth, levels[j], r.AsrsBackGap - t2, kAcross, 1, 1,
                              j == 0 ? 0 : 1);
        Asrs_KeepRow(r);
        if (r.failed) return;
      }
  }
  Asrs_SetProgress(75);
  if (!r.AsrsDoubleDeep) return;
  const double reach = r.AsrsAisleWidth / 2.0 + r.AsrsRackDepth + r.AsrsDeepGap / 2.0;
  for (int z : levels)
    for (double x : lines)
      for (int ySign : {1, -1}) {
        AsrsPart_AddMiddleTieCentred(x, r.centreY() + ySign * reach, z, r.AsrsDeepGap - t2, kAcross, 1, 1, 0);
        Asrs_KeepRow(r);
        if (r.failed) return;
      }
}

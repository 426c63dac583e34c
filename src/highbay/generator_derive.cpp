// The quantities and lists of one generation, derived once from the design inputs.
#include <algorithm>
#include <cmath>

#include "common/text.h"
#include "highbay/highbay.h"

namespace {

using Run = AsrsGeneratorRun;

constexpr double kPi = 3.1415926535;
// Degrees in one radian: the code multiplies by it to turn an atan result into degrees and divides
// by it before sin and cos.
constexpr double kDegrees = 180 / kPi;
constexpr float kEpsilon = 1e-7f;

float tier1(const AsrsModelParams& p, int column) { return Text_ToFloat(p.tierGrid[1][column]); }
float value(const std::vector<std::string>& list, std::size_t k) { return Asrs_Float(list, k); }
// A count truncated toward zero; beyond what an int holds it stays at the bound, which
// the checks refuse.
int wholeCount(float quotient) {
  // NaN must be caught before the clamp and the cast, since converting NaN to int is undefined. An
  // infinite quotient from a zero divisor passes on and ends at the bound.
  if (std::isnan(quotient)) return 0;
  return static_cast<int>(std::clamp(std::trunc(quotient), -1e9f, 1e9f));
}
float round1(double degrees) { return static_cast<float>(Num_Round(degrees, 1)); }

// Needs the clear span, rack depth, pitch and aisle width already set in the run. It copies the
// lists first and then computes sizes from them by position.
void readCatalogueLists(Run& r, const AsrsModelParams& p) {
  r.AsrsTieEndPlateGeometry = p.catalogue[8].geometry;
  r.AsrsBracingSupplements = p.catalogue[6].supplement;
  r.AsrsEndCantileverGeometry = p.catalogue[19].geometry;
  // Half of the clear span left after S[2] is taken off at both ends. The checks refuse a span not
  // greater than 2 · S[2], so a generation that passes them has a positive value here.
  r.AsrsBracingHalfX = (r.AsrsBayClearSpan - 2 * value(r.AsrsBracingSupplements, 2)) / 2;
  r.AsrsBracingHalfY = (r.AsrsRackDepth - 2 * value(r.AsrsBracingSupplements, 3)) / 2;
  r.AsrsHangerBeamGeometry = p.catalogue[0].geometry;
  r.AsrsTopTieSupplements = p.catalogue[1].supplement;
  r.AsrsTopTiePlateGeometry = p.catalogue[13].geometry;
  r.AsrsHangerBeamWidth = value(r.AsrsHangerBeamGeometry, 0);
  r.AsrsTopTiePlateHeight = value(r.AsrsTopTiePlateGeometry, 1);
  const std::vector<std::string>& s = r.AsrsTopTieSupplements;
  // Two beam widths and four S[2] come off one pitch, and the rest is shared by two ties. Pitch
  // 2500, width 100 and S[2] = 50 give (2500 − 200 − 200) / 2 = 1050.
  r.AsrsTopTieRunX = (r.AsrsBayPitch - 2 * r.AsrsHangerBeamWidth - 4 * value(s, 2)) / 2;
  r.AsrsTopTieRunY = r.AsrsAisleWidth - 2 * value(s, 3);
  r.AsrsTopTieLength = static_cast<float>(std::hypot(r.AsrsTopTieRunX, r.AsrsTopTieRunY) + 2.0 * value(s, 4));
  // Measured from the X direction, so equal runs give 45. The end braces below divide the other
  // way round and measure from Y.
  r.AsrsTopTieAngle = round1(std::atan(static_cast<double>(r.AsrsTopTieRunY) / r.AsrsTopTieRunX) * kDegrees);
}

// "前" at the first and "后" at the last sorted boundary; between them by which of
// the two gaps is one pitch.
void assignRoles(Run& r) {
  const std::vector<float>& b = r.AsrsSortedBackTieBoundaries;
  r.AsrsBackTieBoundaryRoles.assign(b.size(), "");
  if (b.empty()) return;
  const auto pitchGap = [&](float gap) { return std::fabs(gap - r.AsrsBayPitch) <= kEpsilon; };
  r.AsrsBackTieBoundaryRoles.front() = "前";
  // Inner boundaries only. With pitch 2500, the boundaries 2500, 5000, 10000, 12500 give 5000 "后"
  // (the pitch gap lies before it) and 10000 "前". Neighbours one pitch away on both sides give
  // "中", on neither side an empty role.
  for (std::size_t k = 1; k + 1 < b.size(); ++k) {
    const bool before = pitchGap(b[k] - b[k - 1]), after = pitchGap(b[k + 1] - b[k]);
    r.AsrsBackTieBoundaryRoles[k] = before && after ? "中" : after ? "前" : before ? "后" : "";
  }
  // Written last, so a single boundary ends up as "后", not "前".
  r.AsrsBackTieBoundaryRoles.back() = "后";
}

// Column c of a grid read in rows first .. last, truncated. A level beyond what an int
// holds stays at a bound past any height, which the checks refuse.
template <typename T, typename Keep>
std::vector<T> column(const AsrsGridTexts& g, int c, int last, Keep keep) {
  // Fits both int and float exactly, so the cast below cannot overflow. NaN takes the same bound
  // and thus counts as too high a level rather than as 0.
  constexpr float kBound = 2e9f;
  std::vector<T> list;
  for (int row = 1; row <= last; ++row) {
    if (!keep(row)) continue;
    const float v = Text_ToFloat(g.text(row, c));
    list.push_back(static_cast<T>(std::isnan(v) ? kBound : std::clamp(std::trunc(v), -kBound, kBound)));
  }
  return list;
}

void readGridLists(Run& r, const AsrsModelParams& p) {
  const auto all = [](int) { return true; };
  const int tieRows = p.backTieGrid.rows();
  // Plates are read one row further than the rods and segment heights, as those lie between
  // plates: a grid of 8 rows gives 6 plate levels and 5 rods.
  r.AsrsBackTiePlateLevels = column<int>(p.backTieGrid, 2, tieRows - 2, all);
  const AsrsGridTexts& bracing = p.bracingGrid;
  // Ticked rows only, and these levels keep their decimals, unlike the truncated columns around
  // them.
  for (int row = 1; row <= bracing.rows() - 2; ++row)
    if (bracing.isChecked(row, 4)) r.AsrsBracingLevels.push_back(Text_ToFloat(bracing.text(row, 2)));
  r.AsrsBackTieRodLevels = column<float>(p.backTieGrid, 3, tieRows - 3, all);
  r.AsrsBackTieSegmentHeights = column<float>(p.backTieGrid, 1, tieRows - 3, all);
  r.AsrsSideRodLevels = column<int>(p.sideRodGrid, 2, p.sideRodGrid.rows() - 2, all);
}

// Divides by half a pitch, so the caller must have made sure that the pitch is positive. The
// top-tie supplements must have been read as well.
void deriveEndFrameBracing(Run& r, const AsrsModelParams& p) {
  const float half = r.AsrsBayPitch / 2;
  // Whole half pitches that fit the end frame. Length 3000, upright 100, rest 50 and half pitch
  // 1250 give 3000 / 1250 = 2.4, so 2.
  r.AsrsLeftEndHalfBays = wholeCount((r.AsrsLeftFrameLength + r.AsrsUprightWidth / 2 - p.leftRest) / half);
  r.AsrsRightEndHalfBays = wholeCount((r.AsrsRightFrameLength + r.AsrsUprightWidth / 2 - p.rightRest) / half);
  const float shorten = p.borrowTopTiePlate ? 0 : 2 * p.plateCentreToHole;
  r.AsrsEndBraceLeftRunX = static_cast<float>(r.AsrsLeftEndHalfBays) * half - shorten;
  r.AsrsEndBraceRightRunX = static_cast<float>(r.AsrsRightEndHalfBays) * half - shorten;
  // With a borrowed top-tie plate the inner inset does not apply, and S[3] of the top tie
  // lengthens the run instead.
  r.AsrsEndBraceRunY = p.borrowTopTiePlate
                           ? r.AsrsRackDepth - p.outerPlateInset + value(r.AsrsTopTieSupplements, 3)
                           : r.AsrsRackDepth - p.outerPlateInset - p.innerPlateInset;
  const auto length = [&](float runX) {
    return static_cast<float>(r2(std::hypot(r.AsrsEndBraceRunY, runX) + 2.0 * p.holeExtension));
  };
  const auto angle = [&](float runX) { return round1(std::atan(static_cast<double>(runX) / r.AsrsEndBraceRunY) * kDegrees); };
  r.AsrsEndBraceLeftLength = length(r.AsrsEndBraceLeftRunX);
  r.AsrsEndBraceLeftAngle = angle(r.AsrsEndBraceLeftRunX);
  r.AsrsEndBraceRightLength = length(r.AsrsEndBraceRightRunX);
  r.AsrsEndBraceRightAngle = angle(r.AsrsEndBraceRightRunX);
}

// One end's lower diagonal from its brace values (the end-bracing globals).
struct LowerBrace {
  float runX, rise, length, angle;
  double z;
};
// The offset ht − h / 2 is split along the brace angle: its sine part shortens the X run, its
// cosine part raises the level from which the rise is counted. An offset of 50 at 30° with a brace
// run of 1000 gives s = 25 and runX = 500 − 25 = 475.
LowerBrace lowerBrace(const AsrsModelParams& p, float h, float braceAngle, float braceRun, float braceRise,
                      int midPlateLevel) {
  const double ht = p.topPlateHole, tp = static_cast<double>(p.endFrame.uprightTop);
  const double s = (ht - h / 2.0) * std::sin(braceAngle / kDegrees), c = (ht - h / 2.0) * std::cos(braceAngle / kDegrees);
  LowerBrace b;
  b.runX = static_cast<float>(braceRun / 2.0 - s);
  b.rise = static_cast<float>(midPlateLevel - ((tp - braceRise / 2.0 - ht) + c));
  // The distance is rounded before the extensions are added, and the sum again. Folding both into
  // one rounding can change the last digit.
  b.length = static_cast<float>(r2(r2(std::hypot(b.runX, b.rise)) + 2.0 * p.endFrame.braceExtension));
  b.angle = round1(std::atan(static_cast<double>(b.rise) / b.runX) * kDegrees);
  // Halfway between the middle plate and the diagonal's other end, whichever of them is higher.
  b.z = midPlateLevel - b.rise / 2.0;
  return b;
}

}  // namespace

// Reads the end-bracing globals as they stand at the call, plus the run's start X, built length
// and cantilever geometry. It assigns and never appends, so a repeated call replaces the earlier
// values.
void Asrs_DeriveLowerBraces(AsrsGeneratorRun& r, const AsrsModelParams& p) {
  const float h = value(r.AsrsEndCantileverGeometry, 1);
  const LowerBrace l = lowerBrace(p, h, AsrsLeftBraceAngle, AsrsLeftBraceRun, AsrsLeftBraceRise, AsrsLeftMidPlateLevel);
  r.AsrsLowerBraceLeftRunX = l.runX;
  r.AsrsLowerBraceLeftRise = l.rise;
  r.AsrsLowerBraceLeftLength = l.length;
  r.AsrsLowerBraceLeftAngle = l.angle;
  // Centre of the diagonal, counted outwards from the rack's left face: start −5000, hole 40 and
  // run 475 give −5277.5. The right end mirrors this from the built length, not from the requested
  // rack length.
  r.AsrsLowerBraceLeftX = r.AsrsRackStartX - p.sidePlateHole - l.runX / 2.0;
  r.AsrsLowerBraceLeftZ = l.z;
  const LowerBrace rt =
      lowerBrace(p, h, AsrsRightBraceAngle, AsrsRightBraceRun, AsrsRightBraceRise, AsrsRightMidPlateLevel);
  r.AsrsLowerBraceRightRunX = rt.runX;
  r.AsrsLowerBraceRightRise = rt.rise;
  r.AsrsLowerBraceRightLength = rt.length;
  r.AsrsLowerBraceRightAngle = rt.angle;
  r.AsrsLowerBraceRightX = r.AsrsRackStartX + r.AsrsBuiltLength + p.sidePlateHole + rt.runX / 2.0;
  r.AsrsLowerBraceRightZ = rt.z;
}

namespace {

// The last of the tier rows 1 to 3 whose clear span is filled.
float lastTierCol17(const AsrsModelParams& p) {
  float v = 0;
  // Later rows overwrite earlier ones: with tiers 1 and 2 filled and 3 empty, row 2 supplies the
  // value. It stays 0 when no tier is filled.
  for (int row = 1; row <= 3; ++row)
    if (!p.tierGrid[row][1].empty()) v = Text_ToFloat(p.tierGrid[row][17]);
  return v;
}

}  // namespace

// The bay grid is read by columns: row 2 holds the mark, row 3 the span, row 4 the distance from
// the left. Results are appended, so the run's lists must be empty, and the pitch must be set.
void Asrs_DeriveBackTieLists(AsrsGeneratorRun& r, const AsrsModelParams& p) {
  const AsrsGridTexts& g = p.bayGrid;
  const int columns = g.rows() > 0 ? static_cast<int>(g.texts[0].size()) : 0;
  const float half = r.AsrsBayPitch / 2;
  std::vector<float> leftEnds;
  for (int c = 0; c < columns; ++c) {
    const float span = Text_ToFloat(g.text(3, c)), fromLeft = Text_ToFloat(g.text(4, c));
    // The negated comparisons also reject NaN.
    if (g.text(2, c) != "加" || !(span > kEpsilon) || !(fromLeft > kEpsilon)) continue;
    r.AsrsBackTieBayPositions.push_back(fromLeft);
    r.AsrsBackTieBaySpans.push_back(span);
    leftEnds.push_back(fromLeft - half);
    r.AsrsBackTieBoundaries.push_back(fromLeft + half);
  }
  // A left end shared with a right end counts once; 0 marks a dropped end.
  const std::vector<float> rightEnds = r.AsrsBackTieBoundaries;
  // Compared with a copy of the right ends, so the appending below cannot affect the search.
  // Positions 3750 and 6250 at pitch 2500 have right ends 5000 and 7500 and left ends 2500 and
  // 5000; the left 5000 is dropped, leaving 5000, 7500, 2500.
  for (float& end : leftEnds)
    if (std::find(rightEnds.begin(), rightEnds.end(), end) != rightEnds.end()) end = 0;
  for (float end : leftEnds)
    if (std::fabs(end) > kEpsilon) r.AsrsBackTieBoundaries.push_back(end);
  r.AsrsBackTiePoints = r.AsrsBackTieBoundaries;
  r.AsrsBackTiePoints.insert(r.AsrsBackTiePoints.end(), r.AsrsBackTieBayPositions.begin(),
                             r.AsrsBackTieBayPositions.end());
  // Sorted in a copy, because the bay step places the top-tie plates in the unsorted order of the
  // points.
  r.AsrsSortedBackTieBoundaries = r.AsrsBackTieBoundaries;
  std::sort(r.AsrsSortedBackTieBoundaries.begin(), r.AsrsSortedBackTieBoundaries.end());
  assignRoles(r);
}

// The order of the steps matters: tier sizes first, then the catalogue lists that use them, then
// the bay count, the built length and the end bracing that build on both. It runs before the
// checks, so it must get through input that they refuse later.
AsrsGeneratorRun Asrs_DeriveRun(const AsrsModelParams& p, double insertX, double insertY) {
  Run r;
  r.AsrsBayClearSpan = tier1(p, 1);
  r.AsrsRackDepth = tier1(p, 2);
  r.AsrsUprightWidth = tier1(p, 5);
  r.AsrsMainFrameLength = r.AsrsBayClearSpan + 2 * r.AsrsUprightWidth;
  r.AsrsBayPitch = r.AsrsBayClearSpan + r.AsrsUprightWidth;
  r.AsrsRackLength = p.rackLength;
  r.AsrsAisleWidth = p.aisleWidth;
  r.AsrsBackGap = p.backToBackGap;
  r.AsrsUnitCount = wholeCount(p.unitCount);
  r.AsrsBracingPlateDrop = p.bracingPlateDrop;
  r.AsrsDeepGap = p.depthGap;
  r.AsrsDoubleDeep = p.beamDoubleDeep || p.corbelDoubleDeep;
  const float d = r.AsrsRackDepth, a = r.AsrsAisleWidth, g = r.AsrsDeepGap;
  // Double-deep has four rows and two depth gaps: depth 1000, aisle 1500 and gap 200 give 4000 +
  // 1500 + 400 = 5900.
  r.AsrsUnitWidth = r.AsrsDoubleDeep ? 4 * d + a + 2 * g : 2 * d + a;
  r.AsrsTotalWidth = r.AsrsUnitWidth * static_cast<float>(r.AsrsUnitCount) +
                     static_cast<float>(r.AsrsUnitCount - 1) * r.AsrsBackGap;
  r.AsrsHalfUnitWidth = r.AsrsDoubleDeep ? 2 * d + a / 2 + g : d + a / 2;
  readCatalogueLists(r, p);
  Asrs_DeriveBackTieLists(r, p);
  // The terms taken off in the tie's run cancel here, so apart from rounding this is a quarter of
  // the pitch.
  r.AsrsTopTieCentreOffset =
      value(r.AsrsTopTieSupplements, 2) + r.AsrsTopTieRunX / 2 + r.AsrsHangerBeamWidth / 2;
  r.AsrsRackStartX = insertX - r.AsrsRackLength / 2.0;
  readGridLists(r, p);
  r.AsrsLastTierCol17 = lastTierCol17(p);
  if (r.AsrsBayPitch > kEpsilon) {
    // Length 20000, upright 100 and pitch 2500 give 19900 / 2500 = 7.96, so 7 bays and a built
    // length of 17600. The last upright closes the row, hence its width is taken off first.
    r.AsrsBayCount = wholeCount((r.AsrsRackLength - r.AsrsUprightWidth) / r.AsrsBayPitch);
  }
  r.AsrsBuiltLength = static_cast<float>(r.AsrsBayCount) * r.AsrsBayPitch + r.AsrsUprightWidth;
  r.AsrsLeftFrameLength = p.leftFrameLength;
  r.AsrsRightFrameLength = p.rightFrameLength;
  if (r.AsrsBayPitch > kEpsilon) deriveEndFrameBracing(r, p);
  Asrs_DeriveLowerBraces(r, p);
  // Capped because the list is filled before the checks refuse too many units; the count itself
  // can reach 1e9.
  for (int k = 1; k <= std::min(r.AsrsUnitCount, kAsrsMaxUnits); ++k)
    r.AsrsUnitCentreY.push_back(insertY + r.AsrsTotalWidth / 2.0 - (k - 0.5) * (r.AsrsUnitWidth + r.AsrsBackGap));
  return r;
}

// Meaningful once bay 1 has written its first upper top plate and first hanger beam, which store
// the two texts. The bay step therefore calls it after the hangers.
float Asrs_KeptHeights(const AsrsGeneratorRun& r) {
  return Text_ToFloat(r.AsrsHangerBeamHeightText) + Text_ToFloat(r.AsrsTopPlateHeightText);
}

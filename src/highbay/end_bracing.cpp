// The end-frame bracing geometry from the tier grid and the end-frame boxes.
#include "highbay/end_bracing.h"

#include <cmath>
#include <string>

#include "common/text.h"
#include "highbay/highbay.h"
#include "port/ui/ui.h"

float AsrsLeftBraceAngle = 0;
float AsrsLeftBraceRun = 0;
int AsrsLeftMidPlateLevel = 0;
float AsrsLeftBraceRise = 0;
float AsrsRightBraceAngle = 0;
float AsrsRightBraceRun = 0;
int AsrsRightMidPlateLevel = 0;
float AsrsRightBraceRise = 0;
int AsrsLeftBraceLength = 0;
float AsrsRightBraceLength = 0;
int AsrsLeftBraceTopLevel = 0;
int AsrsRightBraceTopLevel = 0;

namespace {

constexpr double kPi = 3.1415926535;
// Columns of a tier row: 立柱净高, 底孔底距底, 底孔高度, 立柱节距.
constexpr int kNetHeightColumn = 18, kBaseHoleColumn = 19, kHoleHeightColumn = 20, kPitchColumn = 21;

struct HoleGrid {
  long long pitch;
  long long topHole;  // from the upright top down to the centre of its highest hole
};

// One end: its cantilever, the part beyond the brace, the angle and the middle plate.
struct EndInputs {
  const char* side;  // "左" or "右"
  long long length, rest, angle, midPlate;
};

struct EndResult {
  float drop, run, rise, angle;
  int topLevel, midPlateLevel;
  double length;
};

// The tier row 3, 2 or 1 whose 立柱净高 is filled; 0 for none.
int tierRow() {
  for (int row = 3; row >= 1; --row)
    if (!Asrs_TierText(row, kNetHeightColumn).empty()) return row;
  return 0;
}

long long tierInt(int row, int column) { return Text_ToInt(Asrs_TierText(row, column)); }

// The end's boxes named by the captions the user sees: 左架长 is captioned by its check box.
std::string refusal(const EndInputs& e, const AsrsEndFrameInputs& f) {
  if (e.angle <= 0 || e.angle >= 90) return std::string(e.side) + "角度须大于0且小于90。";
  if (e.length - e.rest - f.sidePlateHole <= 0)
    return std::string(e.side) + "架长减去" + e.side + "结余和侧板孔距柱边须大于0。";
  return "";
}

EndResult computeEnd(const EndInputs& e, const AsrsEndFrameInputs& f, const HoleGrid& g) {
  EndResult r;
  // Whole pitches of the horizontal run under the brace: the run is truncated, then
  // divided, so a run just short of a multiple stays a pitch lower.
  const float t = static_cast<float>((e.length - e.rest) / std::tan(e.angle * kPi / 180));
  const long long k = static_cast<long long>(std::trunc(t)) / g.pitch;
  r.drop = static_cast<float>(k * g.pitch + g.topHole);
  r.topLevel = static_cast<int>(f.uprightTop - r.drop);
  r.midPlateLevel = static_cast<int>(f.uprightTop - g.topHole - g.pitch * e.midPlate);
  r.run = static_cast<float>(e.length - e.rest - f.sidePlateHole);
  r.rise = r.drop - static_cast<float>(f.topPlateHole);
  r.length = std::sqrt(static_cast<double>(r.run) * r.run + static_cast<double>(r.rise) * r.rise) +
             2.0 * f.braceExtension;
  r.angle = static_cast<float>(std::round(std::atan(static_cast<double>(r.rise) / r.run) * 180 / kPi * 10) / 10);
  return r;
}

}  // namespace

std::string AsrsPart_CheckEndBracing() {
  const int row = tierRow();
  if (row == 0) return kAsrsNoRackDataText;
  if (tierInt(row, kPitchColumn) <= 0) return kAsrsNoHolePitchText;
  const AsrsEndFrameInputs& f = AsrsModel.endFrame;
  const EndInputs left{"左", f.leftLength, f.leftRest, f.leftAngle, f.leftMidPlate};
  const EndInputs right{"右", f.rightLength, f.rightRest, f.rightAngle, f.rightMidPlate};
  for (const EndInputs* e : {&left, &right})
    if (std::string message = refusal(*e, f); !message.empty()) return message;
  return "";
}

void AsrsPart_ComputeEndBracing() {
  if (const std::string message = AsrsPart_CheckEndBracing(); !message.empty()) {
    Ui_MessageBox(message);
    return;
  }
  const int row = tierRow();
  const AsrsEndFrameInputs& f = AsrsModel.endFrame;
  const long long netHeight = tierInt(row, kNetHeightColumn), baseHole = tierInt(row, kBaseHoleColumn);
  const long long holeHeight = tierInt(row, kHoleHeightColumn), pitch = tierInt(row, kPitchColumn);
  const EndInputs left{"左", f.leftLength, f.leftRest, f.leftAngle, f.leftMidPlate};
  const EndInputs right{"右", f.rightLength, f.rightRest, f.rightAngle, f.rightMidPlate};
  // The highest hole's distance below the upright top: the remainder of the hole
  // centre's height by the pitch, truncated.
  const double holeCentre = static_cast<double>(netHeight - baseHole) - holeHeight / 2.0;
  const HoleGrid grid{pitch, static_cast<long long>(std::trunc(std::fmod(holeCentre, static_cast<double>(pitch))))};
  const EndResult l = computeEnd(left, f, grid), r = computeEnd(right, f, grid);
  AsrsLeftBraceTopLevel = l.topLevel;
  AsrsLeftMidPlateLevel = l.midPlateLevel;
  AsrsRightBraceTopLevel = r.topLevel;
  AsrsRightMidPlateLevel = r.midPlateLevel;
  AsrsLeftBraceRun = l.run;
  AsrsLeftBraceRise = l.rise;
  AsrsLeftBraceLength = static_cast<int>(l.length);
  AsrsLeftBraceAngle = l.angle;
  AsrsRightBraceRun = r.run;
  AsrsRightBraceRise = r.rise;
  AsrsRightBraceLength = static_cast<float>(r.length);
  AsrsRightBraceAngle = r.angle;
}

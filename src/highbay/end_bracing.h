// The end-frame bracing geometry: where the main brace under each end cantilever meets
// the end upright's hole grid, its run, rise, length and angle, and the level of the
// middle plate, for the left and the right end of the rack row.
#pragma once
#include <string>

// Kept until the next computation; mm but the angles (degrees, one decimal).
extern float AsrsLeftBraceAngle;
extern float AsrsLeftBraceRun;
extern int AsrsLeftMidPlateLevel;
extern float AsrsLeftBraceRise;
extern float AsrsRightBraceAngle;
extern float AsrsRightBraceRun;
extern int AsrsRightMidPlateLevel;
extern float AsrsRightBraceRise;
extern int AsrsLeftBraceLength;
extern float AsrsRightBraceLength;
extern int AsrsLeftBraceTopLevel;
extern int AsrsRightBraceTopLevel;

inline constexpr const char* kAsrsNoRackDataText =
    "画端架垂直支撑连接板子程序没有读取到货架数据，请加入货架数据。";

inline constexpr const char* kAsrsNoHolePitchText = "立柱节距须大于0，端架垂直支撑无法定位。";

// What the computation would refuse, from the tier row 3, 2 or 1 (the first whose
// 立柱净高 is filled) and the end-frame boxes of AsrsModel: no usable row, a hole pitch,
// an angle or a run the grid cannot take, as the message naming the box; "" when it
// can compute. Shows nothing.
std::string AsrsPart_CheckEndBracing();
// With that check passed computes the values; otherwise shows its message and changes
// nothing.
void AsrsPart_ComputeEndBracing();

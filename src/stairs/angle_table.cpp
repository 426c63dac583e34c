// The riser and tread of a fixed steel stair per whole degree of its angle, 30 to 75.
#include <cmath>

#include "common/text.h"
#include "stairs/stairs.h"

// The three tables are parallel: position i in each belongs to the same angle, so entries must be
// added or removed in all three. In every column twice the riser plus the tread is 600, as in 2 *
// 175 + 250 at 35 degrees.
const char* const kStairsAngleTableAngles =
    "30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66 67 68 69 70 71 72 73 74 75";
const char* const kStairsAngleTableRisers =
    "160 163 166 169 172 175 177 179 181 183 185 188 191 194 197 200 202 204 206 208 210 213 216 219 222 225 227 229 231 233 235 237 239 241 243 245 247 249 251 253 255 257 259 261 263 265";
const char* const kStairsAngleTableTreads =
    "280 274 268 262 256 250 246 242 238 234 230 224 218 212 206 200 196 192 188 184 180 174 168 162 156 150 146 142 138 134 130 126 122 118 114 110 106 102 98 94 90 86 82 78 74 70";

// Finds the angle's position and reads both other tables there: 35 is at index 5, giving riser
// "175" and tread "250". Nothing is interpolated.
bool Stairs_LookUpAngle(double degrees, std::string& riser, std::string& tread) {
  const auto angles = Text_Split(kStairsAngleTableAngles, " ");
  const auto risers = Text_Split(kStairsAngleTableRisers, " ");
  const auto treads = Text_Split(kStairsAngleTableTreads, " ");
  for (std::size_t i = 0; i < angles.size(); ++i) {
    if (std::fabs(Text_ToDouble(angles[i]) - degrees) > kTolerance) continue;
    riser = Text_Field(risers, i);
    tread = Text_Field(treads, i);
    return true;
  }
  // A miss empties both outputs, so no values of an earlier lookup remain.
  riser.clear();
  tread.clear();
  return false;
}

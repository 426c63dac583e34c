// The table of high-bay part kinds: one descriptor per writer, and the position rule
// that is each writer's only code.
#include "highbay/highbay.h"

namespace {

constexpr float kSleeveInset = 5;  // sleeves, claws and corbels reach 5 mm beyond their line

// Side 1 puts the part on the −Y side of the line y, reaching d beyond it.
double standardY(double y, double width, double d, int side) {
  return side == 1 ? y - width / 2 + d : y + width / 2 - d;
}

// Plates: width G[0], inset S[0].
void placePlate(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  c.y = standardY(c.y, Asrs_Float(e.geometry, 0), Asrs_Float(e.supplement, 0), c.side);
}
void placeBasePlate(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  placePlate(e, c);
  c.z = 0;
}
void placeTopPlate(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  placePlate(e, c);
  c.z = AsrsModel.roofElevation;
}
// Sleeves, claws and corbels: width G[1], inset 5.
void placeSleeve(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  c.y = standardY(c.y, Asrs_Float(e.geometry, 1), kSleeveInset, c.side);
}
// The top plate sleeve hangs below z on the other side, by the call's inset.
void placeTopPlateSleeve(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  c.y = standardY(c.y, Asrs_Float(e.geometry, 1), c.offset, c.side == 1 ? 0 : 1);
  c.z -= Asrs_Float(e.geometry, 2);
}

// Quadrant q (1 to 4) of the welded corbel: the signs of its centre offsets L/2 along X
// and W/2 along Y.
struct QuadrantSigns {
  int x, y;
};
constexpr QuadrantSigns kQuadrants[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
void placeWeldedCorbel(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  const int q = c.linkNo;
  if (q < 1 || q > 4) {
    c.writeX = c.writeY = false;
    return;
  }
  c.x += kQuadrants[q - 1].x * (Asrs_Float(e.geometry, 2) / 2.0);
  c.y += kQuadrants[q - 1].y * (Asrs_Float(e.geometry, 0) / 2.0);
}

// The corbel beam: length + S[2]; X by its side of the corbel position (linkNo) and the
// corbel length (offset) unless 单选框_仅轨 lays rails without corbels.
void placeCorbelBeam(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  c.length += Asrs_Float(e.supplement, 2);
  const double half = Asrs_Float(e.geometry, 0) / 2.0;
  // Distance of the beam's centre from x: beside the corbel it rests on, or beside x.
  const double shift = AsrsModel.railsOnly ? half + 5 : c.offset - half + 5;
  if (c.linkNo == 1)
    c.x += shift;
  else if (c.linkNo == 2 || c.linkNo == 3)
    c.x -= shift;
  else
    c.writeX = false;
}

constexpr std::array<AsrsField, 3> sizes(int l, int w, int h) { return {Asrs_G(l), Asrs_G(w), Asrs_G(h)}; }
constexpr std::array<AsrsField, 2> kCatalogueAngles = {Asrs_G(7), Asrs_G(8)};
using enum AsrsDrawingNames;
using enum AsrsCommonRule;

const AsrsPartDescriptor kAsrsPartTable[] = {
    // item, name, group, drawing names, sizes, angles, 公用, ParamList, X2, hidden flag, result, position
    {7, "调节底板", "调节底板", Both, sizes(2, 0, 1), kCatalogueAngles, SingleScrew, 0, kAsrsFormA, Asrs_G(3), false,
     kAsrsNothing, placeBasePlate},
    {14, "柱顶板", "柱顶板", Both, sizes(2, 0, 1), kCatalogueAngles, SingleScrew, 0, kAsrsFormA, Asrs_G(3), false,
     Asrs_G(1), placeTopPlate},
    {15, "顶板连接套", "顶板连接套", Both, sizes(0, 1, 2), kCatalogueAngles, Value, 2, kAsrsFormC, Asrs_G(3), false,
     kAsrsNothing, placeTopPlateSleeve},
    {16, "脚垫套", "脚垫套", Both, sizes(0, 1, 2), kCatalogueAngles, Value, 2, kAsrsFormB, Asrs_G(3), false,
     kAsrsNothing, placeSleeve},
    {35, "一体单牛腿", "一体单牛腿", Both, sizes(0, 1, 2), kCatalogueAngles, Call, 0, kAsrsFormD, Asrs_G(3), false,
     Asrs_S(2), placeSleeve},
    {34, "牛腿抓", "牛腿抓", Both, sizes(0, 1, 2), kCatalogueAngles, Value, 2, kAsrsFormB, Asrs_G(3), false,
     kAsrsNothing, placeSleeve},
    {33, "焊接牛腿", "焊接牛腿", ThreeDOnly, sizes(2, 0, 1), kCatalogueAngles, Value, 3, kAsrsFormC, Asrs_G(2), false,
     Asrs_G(2), placeWeldedCorbel},
    {18, "立柱连接套", "立柱连接套", None, sizes(0, 1, 2), kCatalogueAngles, Value, 2, kAsrsFormC, Asrs_G(3), false,
     kAsrsNothing, placeSleeve},
    {17, "立柱连接板", "立柱连接板", Both, sizes(2, 0, 1), kCatalogueAngles, SingleScrew, 0, kAsrsFormA, Asrs_G(3),
     false, kAsrsNothing, placePlate},
    {32, "牛腿梁", "牛腿梁", ThreeDOnly, {kAsrsLength, Asrs_G(0), Asrs_G(1)}, kCatalogueAngles, Call, 0, kAsrsFormE,
     kAsrsLength, false, kAsrsNothing, placeCorbelBeam},
};
static_assert(std::size(kAsrsPartTable) == static_cast<std::size_t>(AsrsPartKind::Count));

}  // namespace

const AsrsPartDescriptor& AsrsPart_Descriptor(AsrsPartKind kind) { return kAsrsPartTable[static_cast<int>(kind)]; }

// The table of high-bay part kinds: one descriptor per writer, and the position rule
// that is each writer's only code.
#include <cmath>
#include <optional>

#include "highbay/highbay.h"
#include "racks/rack_loading.h"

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

// Hanger beams and tie plates hang from the top elevation 编辑框_顶部标高.
void placeAtRoof(const AsrsCatalogueEntry&, AsrsPartCall& c) { c.z = AsrsModel.roofElevation; }
// The hanger plate reaches AsrsPlateSideOffset beyond the face of the aisle.
void placeHangerPlate(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  c.y = standardY(c.y, Asrs_Float(e.geometry, 0), AsrsPlateSideOffset, c.side);
  c.z = AsrsModel.roofElevation;
}
// Top tie plates face each other across the width w (the offset), S[3] inside its
// edges; z is their height above the top elevation, to the plate's middle.
void placeTopTiePlate(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  const double reach = c.offset / 2 - Asrs_Float(e.supplement, 3);
  c.y += c.side == 1 ? reach : -reach;
  c.z = AsrsModel.roofElevation + c.z + Asrs_Float(e.geometry, 1) / 2;
}
// The middle tie from its end y, and centred on y.
void placeTieFromEnd(const AsrsCatalogueEntry&, AsrsPartCall& c) { c.y += c.length / 2; }
void placeAsGiven(const AsrsCatalogueEntry&, AsrsPartCall&) {}
// The top tie lies dz (the offset) off the top elevation.
void placeTopTie(const AsrsCatalogueEntry&, AsrsPartCall& c) { c.z = AsrsModel.roofElevation + c.offset; }

// ---- Rails, end cantilevers and end-frame plates: Top is 编辑框_立柱顶标高 ----------------
void placeTopRail(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  c.z = AsrsModel.uprightTop - Asrs_Float(e.geometry, 1) / 2;
}
void placeFloorRail(const AsrsCatalogueEntry&, AsrsPartCall& c) { c.z = 0; }
// The claw: turned over about X by rib 3 and about Y by rib 2, then hanging below z.
// Its left-end X is not the mirror of its right-end X.
void placeClaw(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  const double g0 = Asrs_Float(e.geometry, 0), g1 = Asrs_Float(e.geometry, 1), g2 = Asrs_Float(e.geometry, 2);
  const double g5 = Asrs_Float(e.geometry, 5), s1 = Asrs_Float(e.supplement, 1), s2 = Asrs_Float(e.supplement, 2);
  c.xAngle = c.ribNo == 3 ? -180 : Asrs_Double(e.geometry, 7);
  c.yAngle = c.ribNo == 2 ? 180 : Asrs_Double(e.geometry, 8);
  c.x += c.endFlag == 1 ? g1 / 2 - s1 - g5 : -2 * s1 - 2 * g5;
  c.y += c.side == 1 ? g0 / 2 - s2 - g5 : -g0 / 2 + s2 + g5;
  if (c.ribNo == 2 || c.ribNo == 3) c.z -= g2;
}
// The end cantilever and its braces: on the +Y side of y with link 1, else the −Y side.
double cantileverY(const AsrsCatalogueEntry& e, const AsrsPartCall& c) {
  const double half = Asrs_Float(e.geometry, 0) / 2;
  return c.linkNo == 1 ? c.y + half : c.y - half;
}
void placeEndCantilever(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  c.y = cantileverY(e, c);
  c.z = AsrsModel.uprightTop - Asrs_Float(e.geometry, 1) / 2;
}
void placeBrace(const AsrsCatalogueEntry& e, AsrsPartCall& c) { c.y = cantileverY(e, c); }
// End-frame plates keep 3 mm off the line y: +Y with link 1, else −Y.
void placeEndPlateY(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  const double reach = Asrs_Float(e.geometry, 1) / 2 + 3;
  c.y += c.linkNo == 1 ? reach : -reach;
}
// At the edge of the span (the offset) away from the rack row; 10 mm more on the left end.
void placeEndTopPlate(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  const double half = c.offset / 2, g2 = Asrs_Float(e.geometry, 2) / 2;
  c.x += c.endFlag == 1 ? -half + g2 + 10 : half - g2;
  placeEndPlateY(e, c);
}
// The inner edge xInset (the offset) inside x, toward the rack row.
void placeEndSidePlate(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  const double g0 = Asrs_Float(e.geometry, 0) / 2;
  c.x += c.endFlag == 1 ? -g0 + c.offset : -c.offset + g0;
  placeEndPlateY(e, c);
}
// Under the top by half its length, lowered by a positive drop (the offset).
void placeEndTopPlateAngled(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  placeEndPlateY(e, c);
  c.z = AsrsModel.uprightTop - Asrs_Float(e.geometry, 2) / 2 - (c.offset > 0 ? c.offset : 0);
}

// ---- Horizontal bracing -------------------------------------------------------------------
// The end-frame top tie plate by its code (连接编号): 1 +Y, 2 on y, 3 −Y, else Y unwritten.
constexpr int kCodeSigns[] = {1, 0, -1};
void placeEndFrameTopTiePlate(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  if (c.linkNo >= 1 && c.linkNo <= 3)
    c.y += kCodeSigns[c.linkNo - 1] * (Asrs_Float(e.geometry, 0) / 2.0);
  else
    c.writeY = false;
  c.z = AsrsModel.roofElevation + c.z + Asrs_Float(e.geometry, 1) / 2;
}

// The diagonal over the spans b (the length) and e (the offset), shortened by S[2] and
// S[3] at both ends and lengthened by S[4]. Spans that are both used up give the plan
// angle 0, not the angle of 0 / 0.
float planAngle(double along, float across) {
  const double quotient = across / along;
  if (std::isnan(quotient)) return 0;
  return static_cast<float>(std::round(std::atan(quotient) * 180 / 3.1415926535 * 10) / 10);
}
// The section type S[0] and the side choose the side of Z0 the member lies on.
struct DiagonalLevel {
  bool angleSection, firstSide;
  int zSign;
  double xAngle;
};
constexpr DiagonalLevel kDiagonalLevels[] = {
    {true, true, -1, 0}, {true, false, 1, 180}, {false, true, 1, 0}, {false, false, -1, 180}};
void placeHorizontalDiagonal(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  const double along = c.length - 2 * Asrs_Float(e.supplement, 2);
  const float across = static_cast<float>(c.offset - 2 * Asrs_Float(e.supplement, 3));
  const float angle = planAngle(along, across);
  c.length = static_cast<float>(std::sqrt(along * along + static_cast<double>(across) * across) +
                                2 * Asrs_Float(e.supplement, 4));
  const bool first = c.side == 1;
  c.zAngle = first ? angle : -angle;
  const bool angleSection = Asrs_Text(e.supplement, 0) == "L型";
  for (const DiagonalLevel& level : kDiagonalLevels)
    if (level.angleSection == angleSection && level.firstSide == first) {
      c.z += level.zSign * (Asrs_Float(e.geometry, 1) / 2.0 + 8);
      c.xAngle = level.xAngle;
    }
}
// The bracing plate AsrsPlateSideOffset and half its length off y; 公用 its thickness G[5].
void placeBracingPlate(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  const double reach = AsrsPlateSideOffset + Asrs_Float(e.geometry, 2) / 2;
  c.y += c.side == 1 ? -reach : reach;
  c.common = Asrs_Float(e.geometry, 5);
}

// ---- Back bracing and the outer faces ---------------------------------------------------------
// The section S[0] of the back tie (item 2) picks a column of the X角度 tables: L型,
// 矩形, C型, then any other section.
constexpr const char* kBackSections[] = {"L型", "矩形", "C型"};
int sectionColumn(const AsrsCatalogueEntry& e) {
  const std::string& section = Asrs_Text(e.supplement, 0);
  for (int k = 0; k < 3; ++k)
    if (section == kBackSections[k]) return k;
  return 3;
}
// X角度 by section; an empty cell keeps the diagonal's G[7].
using SectionAngles = std::array<std::optional<double>, 4>;
// The faces: 前 and 后 at the edge offset on the +Y and the −Y side of the line y, 中
// half the back-to-back gap on its +Y side. 后 matches its sections one by one, so a
// crossing rectangular diagonal keeps 90 there and a round one keeps G[7].
struct BackFace {
  const char* text;
  int sign;
  bool middle;
  SectionAngles diagonal, crossingDiagonal;  // sense 1, the other sense
  SectionAngles crossTie;
};
constexpr SectionAngles kFaceUp = {90, 90, 0, 0}, kFaceDown = {270, 270, 180, 180};
constexpr BackFace kBackFaces[] = {
    {"前", 1, false, kFaceUp, kFaceDown, kFaceUp},
    {"后", -1, false, {90, 90, 0, std::nullopt}, {270, 90, 180, std::nullopt}, kFaceDown},
    {"中", 1, true, kFaceUp, kFaceDown, kFaceUp},
};
const BackFace* backFace(const std::string& text) {
  for (const BackFace& f : kBackFaces)
    if (text == f.text) return &f;
  return nullptr;
}
// The diagonal reads 边立柱外伸 with 有加强立柱 checked and 边连杆长度 otherwise.
float diagonalEdge() {
  return AsrsModel.reinforcedUprights ? AsrsModel.edgeUprightExtension : AsrsModel.edgeTieLength;
}
// The cross tie and the plate test each radio on its own, the later write standing;
// with neither checked their outer faces leave Y unwritten.
std::optional<float> eachRadioEdge() {
  std::optional<float> edge;
  if (AsrsModel.reinforcedUprights) edge = AsrsModel.edgeUprightExtension;
  if (AsrsModel.noReinforcedUprights) edge = AsrsModel.edgeTieLength;
  return edge;
}
// Y off the line y: the face's distance, then reach toward memberSign (the member's
// half height and its clearance). No face, or an outer face without an edge: Y unwritten.
void placeOnFace(AsrsPartCall& c, const BackFace* face, std::optional<float> edge, int memberSign, double reach) {
  if (!face || (!face->middle && !edge)) {
    c.writeY = false;
    return;
  }
  const double distance = face->middle ? AsrsModel.backToBackGap / 2.0 : static_cast<double>(*edge);
  c.y += face->sign * distance + memberSign * reach;
}

// The diagonal over the run (the length) and the rise (the offset), S[1] beyond each
// end; a run of 0 stands upright, and no run and no rise give the angle 0, not 0 / 0.
void placeBackDiagonal(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  const double run = c.length;
  const float rise = static_cast<float>(c.offset);
  const float angle = planAngle(run, rise);
  c.length = static_cast<float>(std::sqrt(run * run + static_cast<double>(rise) * rise) +
                                2 * Asrs_Float(e.supplement, 1));
  const bool first = c.side == 1;
  c.yAngle = first ? angle : -angle;
  c.xAngle = Asrs_Double(e.geometry, 7);
  const BackFace* face = backFace(c.face);
  if (face) {
    const std::optional<double> xAngle = (first ? face->diagonal : face->crossingDiagonal)[sectionColumn(e)];
    if (xAngle) c.xAngle = *xAngle;
  }
  placeOnFace(c, face, diagonalEdge(), first ? 1 : -1, Asrs_Float(e.geometry, 1) / 2.0 + 5);
}
// The cross tie, S[1] beyond each end, 8 mm off its face; X角度 only on a face.
void placeBackCrossTie(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  c.length += 2.0 * Asrs_Float(e.supplement, 1);
  const BackFace* face = backFace(c.face);
  if (face)
    c.xAngle = *face->crossTie[sectionColumn(e)];
  else
    c.writeXAngle = false;
  placeOnFace(c, face, eachRadioEdge(), face ? face->sign : 1, Asrs_Float(e.geometry, 1) / 2.0 + 8);
}
// The tie plate's position: its catalogue item and the side of x0 it is shifted to by
// half of G[0] − W (the offset).
struct TiePlatePosition {
  const char* text;
  AsrsPartKind kind;
  int shift;
};
constexpr TiePlatePosition kTiePlatePositions[] = {
    {"前", AsrsPartKind::BackTiePlateSingle, 1},
    {"后", AsrsPartKind::BackTiePlateSingle, -1},
    {"中", AsrsPartKind::BackTiePlateDouble, 0},
};
constexpr TiePlatePosition kOtherTiePlatePosition{"", AsrsPartKind::BackTiePlateSingle, 0};
const TiePlatePosition& tiePlatePosition(const std::string& text) {
  for (const TiePlatePosition& p : kTiePlatePositions)
    if (text == p.text) return p;
  return kOtherTiePlatePosition;
}
void placeBackTiePlate(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  const float dX = static_cast<float>(tiePlatePosition(c.position).shift * (Asrs_Float(e.geometry, 0) - c.offset) / 2);
  c.x += dX;
  placeOnFace(c, backFace(c.face), eachRadioEdge(), 1, 0);
}
// ParamList of the back diagonal and cross tie: head L, tail T with S[3] last; the
// diagonal's length as the single-precision text it is kept in.
constexpr AsrsField kBackTail[] = {Asrs_P(10), Asrs_S(0), Asrs_S(1), Asrs_S(3)};
constexpr AsrsField kBackDiagonalHead[] = {Asrs_G(4), kAsrsFloatLength, Asrs_G(5), Asrs_Fixed("0"), Asrs_Fixed("0")};
constexpr AsrsParamForm kBackDiagonalForm{kBackDiagonalHead, kBackTail, {}};
constexpr AsrsParamForm kBackCrossTieForm{kAsrsHeadL, kBackTail, {}};

// The single tie from its end y toward −Y (the other one is placeTieFromEnd).
void placeTieMirrored(const AsrsCatalogueEntry&, AsrsPartCall& c) { c.y -= c.length / 2; }
// The reinforcing upright 边立柱外伸 off y, its inner half on this side: +Y with side 1.
void placeReinforcingUpright(const AsrsCatalogueEntry& e, AsrsPartCall& c) {
  const double reach = AsrsModel.edgeUprightExtension - Asrs_Float(e.geometry, 1) / 2.0;
  c.y += c.side == 1 ? reach : -reach;
}

constexpr std::array<AsrsField, 3> sizes(int l, int w, int h) { return {Asrs_G(l), Asrs_G(w), Asrs_G(h)}; }
constexpr std::array<AsrsField, 3> kLengthSizes = {kAsrsLength, Asrs_G(0), Asrs_G(1)};
constexpr std::array<AsrsField, 2> kCatalogueAngles = {Asrs_G(7), Asrs_G(8)};
constexpr AsrsField kCallAngle{AsrsSource::Call, 0, ""};
constexpr std::array<AsrsField, 2> kCallAngles = {kCallAngle, kCallAngle};
constexpr std::array<AsrsField, 2> kCallYAngle = {Asrs_G(7), kCallAngle};
constexpr std::array<AsrsField, 2> kCallXAngle = {kCallAngle, Asrs_G(8)};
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
    {0, "吊梁", "吊梁", ThreeDOnly, kLengthSizes, kCatalogueAngles, Value, 3, kAsrsFormL, kAsrsLength, false,
     Asrs_G(1), placeAtRoof},
    {11, "吊梁连接板", "吊梁连接板", Both, sizes(2, 0, 1), kCatalogueAngles, SingleScrew, 0, kAsrsFormA, Asrs_G(3),
     false, kAsrsNothing, placeHangerPlate},
    {13, "顶拉连接板", "顶拉连接板", Both, sizes(2, 0, 1), kCatalogueAngles, SingleScrew, 0, kAsrsFormA, Asrs_G(3),
     false, kAsrsNothing, placeTopTiePlate},
    {36, "一体双牛腿", "一体双牛腿", Both, sizes(0, 1, 2), kCatalogueAngles, Value, 2, kAsrsFormD, Asrs_G(3), false,
     Asrs_S(2), placeSleeve},
    {3, "中连杆", "中连杆", Both, kLengthSizes, kCatalogueAngles, Value, 3, kAsrsFormL, kAsrsLength, true,
     kAsrsNothing, placeTieFromEnd},
    {3, "中连杆", "中连杆", Both, kLengthSizes, kCatalogueAngles, Value, 3, kAsrsFormL, kAsrsLength, true,
     kAsrsNothing, placeAsGiven},
    {1, "水平顶拉", "水平顶拉", Both, kLengthSizes, kCallAngles, Value, 3, kAsrsFormL, kAsrsLength, false,
     kAsrsNothing, placeTopTie},
    {8, "连接杆端板", "连接杆端板", Both, sizes(2, 0, 1), kCatalogueAngles, Value, 3, kAsrsFormB, Asrs_G(3), false,
     kAsrsNothing, placeAsGiven},
    {28, "天轨", "天轨", ThreeDOnly, kLengthSizes, kCatalogueAngles, Value, 3, kAsrsFormL, kAsrsLength, false,
     Asrs_G(1), placeTopRail},
    {29, "地轨", "地轨", ThreeDOnly, kLengthSizes, kCatalogueAngles, Value, 3, kAsrsFormL, kAsrsLength, false,
     Asrs_G(1), placeFloorRail},
    {20, "悬臂梁柱抓", "悬臂梁柱抓", None, sizes(0, 1, 2), kCallAngles, Value, 2, kAsrsFormB, Asrs_G(3), false,
     kAsrsNothing, placeClaw},
    {19, "端头悬臂梁", "吊梁", ThreeDOnly, kLengthSizes, kCatalogueAngles, Value, 3, kAsrsFormL, kAsrsLength, false,
     Asrs_G(1), placeEndCantilever},
    {19, "端头悬臂梁垂直支撑", "端头悬臂梁垂直支撑", ThreeDOnly, kLengthSizes, kCallYAngle, Value, 3, kAsrsFormL,
     kAsrsLength, false, Asrs_G(1), placeBrace},
    {22, "端架垂直支承板", "端架垂直支承板上", ThreeDOnly, sizes(2, 0, 1), kCallYAngle, Value, 3, kAsrsFormC, Asrs_G(3),
     false, Asrs_G(1), placeEndTopPlate},
    {21, "端架垂直支承板", "端架垂直支承板", ThreeDOnly, sizes(2, 0, 1), kCatalogueAngles, Value, 3, kAsrsFormB,
     Asrs_G(3), false, Asrs_G(1), placeEndSidePlate},
    {22, "端架垂直支承板", "端架垂直支承板上", ThreeDOnly, sizes(2, 0, 1), kCallYAngle, Value, 3, kAsrsFormB, Asrs_G(3),
     false, Asrs_G(1), placeEndTopPlateAngled},
    {13, "顶拉连接板", "顶拉连接板", Both, sizes(2, 0, 1), kCatalogueAngles, SingleScrew, 0, kAsrsFormA, Asrs_G(3),
     false, kAsrsNothing, placeEndFrameTopTiePlate},
    {6, "水平斜拉", "水平斜拉", Both, kLengthSizes, kCallXAngle, Value, 3, kAsrsFormL, kAsrsLength, true,
     kAsrsNothing, placeHorizontalDiagonal},
    {26, "水平支承连接板", "水平支承连接板", Both, sizes(2, 0, 1), kCatalogueAngles, Call, 0, kAsrsFormA, Asrs_G(3),
     false, kAsrsNothing, placeBracingPlate},
    // Back bracing and the outer faces.
    {2, "背部斜拉", "背部斜拉", Both, kLengthSizes, kCallAngles, Value, 3, kBackDiagonalForm, kAsrsLength, false,
     kAsrsNothing, placeBackDiagonal},
    {2, "背部横拉", "背部横拉", Both, kLengthSizes, kCallXAngle, Value, 3, kBackCrossTieForm, kAsrsLength, true,
     kAsrsNothing, placeBackCrossTie},
    {9, "背拉板", "背拉板", Both, sizes(2, 0, 1), kCatalogueAngles, Value, 3, kAsrsFormC, Asrs_G(3), true,
     kAsrsNothing, placeBackTiePlate},
    {10, "背拉板", "背拉板", Both, sizes(2, 0, 1), kCatalogueAngles, Value, 3, kAsrsFormC, Asrs_G(3), true,
     kAsrsNothing, placeBackTiePlate},
    {4, "单连杆", "单连杆", Both, kLengthSizes, kCatalogueAngles, Value, 3, kAsrsFormL, kAsrsLength, true,
     kAsrsNothing, placeTieFromEnd},
    {4, "单连杆", "单连杆", Both, kLengthSizes, kCatalogueAngles, Value, 3, kAsrsFormL, kAsrsLength, true,
     kAsrsNothing, placeTieMirrored},
    {5, "立柱", "立柱", Both, {Asrs_G(0), Asrs_G(1), kAsrsLength}, kCatalogueAngles, Value, 2, kAsrsFormL,
     kAsrsLength, false, kAsrsNothing, placeReinforcingUpright},
};
static_assert(std::size(kAsrsPartTable) == static_cast<std::size_t>(AsrsPartKind::Count));

}  // namespace

const AsrsPartDescriptor& AsrsPart_Descriptor(AsrsPartKind kind) { return kAsrsPartTable[static_cast<int>(kind)]; }

std::string AsrsPart_Append(AsrsPartKind kind, const AsrsPartCall& call) {
  return AsrsPart_AppendRow(AsrsPart_Descriptor(kind), call);
}

AsrsPartKind AsrsPart_BackTiePlateKind(const std::string& position) { return tiePlatePosition(position).kind; }

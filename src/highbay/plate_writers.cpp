// The writers of plates, sleeves, corbels and the corbel beam: each turns its
// arguments into one call of the engine.
#include "highbay/plate_writers.h"

#include "common/text.h"
#include "highbay/highbay.h"

namespace {

// The common argument list as a call.
AsrsPartCall commonCall(double x, double y, double z, double inset, int zAngle, int ribNo, int linkNo, int side) {
  // The z that most writers hold as whole mm is widened to double here, so one helper also serves
  // the welded corbel and the corbel beam, which pass fractional heights. Fields of the call not
  // set here keep what AsrsPart_Call gives them, so a writer that needs more sets them on the
  // returned copy.
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  // The inset travels as offset. The corbel beam uses the same slot for its corbel length.
  c.offset = inset;
  c.side = side;
  return c;
}

}  // namespace

void AsrsPart_AddBasePlate(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo, int side) {
  AsrsPart_Append(AsrsPartKind::BasePlate, commonCall(x, y, z, inset, zAngle, ribNo, linkNo, side));
}

std::string AsrsPart_AddTopPlate(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo,
                                 int side) {
  return AsrsPart_Append(AsrsPartKind::TopPlate, commonCall(x, y, z, inset, zAngle, ribNo, linkNo, side));
}

void AsrsPart_AddUprightPlate(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo, int side) {
  AsrsPart_Append(AsrsPartKind::UprightPlate, commonCall(x, y, z, inset, zAngle, ribNo, linkNo, side));
}

void AsrsPart_AddTopPlateSleeve(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo,
                                int side) {
  AsrsPart_Append(AsrsPartKind::TopPlateSleeve, commonCall(x, y, z, inset, zAngle, ribNo, linkNo, side));
}

void AsrsPart_AddFootSleeve(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo, int side) {
  AsrsPart_Append(AsrsPartKind::FootSleeve, commonCall(x, y, z, inset, zAngle, ribNo, linkNo, side));
}

void AsrsPart_AddCorbelClaw(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo, int side) {
  AsrsPart_Append(AsrsPartKind::CorbelClaw, commonCall(x, y, z, inset, zAngle, ribNo, linkNo, side));
}

void AsrsPart_AddUprightSleeve(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo, int side) {
  AsrsPart_Append(AsrsPartKind::UprightSleeve, commonCall(x, y, z, inset, zAngle, ribNo, linkNo, side));
}

std::string AsrsPart_AddIntegralSingleCorbel(double x, double y, int z, double inset, int zAngle, int ribNo,
                                             int linkNo, const std::string& sideCode) {
  // The code is compared as exact text: "1" and "4" give side 1, while "2", "3", an empty text or
  // anything else gives 0.
  const int side = sideCode == "1" || sideCode == "4" ? 1 : 0;
  AsrsPartCall c = commonCall(x, y, z, inset, zAngle, ribNo, linkNo, side);
  // Side folds four codes into two, so the code also goes on as a number. With "4" the call
  // carries side 1 and common 4, which keeps it apart from "1" with side 1 and common 1.
  c.common = Text_ToFloat(sideCode);
  return AsrsPart_Append(AsrsPartKind::IntegralSingleCorbel, c);
}

std::string AsrsPart_AddWeldedCorbel(double x, double y, double z, double ignored, int zAngle, int ribNo,
                                     int quadrant) {
  // The quadrant takes the linkNo slot, while inset and side are fixed at 0, so the position
  // around (x, y) reaches the engine through linkNo alone.
  return AsrsPart_Append(AsrsPartKind::WeldedCorbel, commonCall(x, y, z, 0, zAngle, ribNo, quadrant, 0));
}

std::string AsrsPart_GoodsDescriptor(int goodsSize1, int goodsSize2, int goodsSize3) {
  // The three radios are tested in this order; a later selected one wins.
  std::string kind;
  if (AsrsModel.squareContainer) kind = "容器";
  if (AsrsModel.squareGoods) kind = "长方体";
  if (AsrsModel.cylinderGoods) kind = "圆柱体";
  // The items are positional. With no radio selected the kind is empty but its separator stays, so
  // the colours and sizes keep their places. The empty last item makes the text end in a
  // backslash: sizes 1200, 1000 and 1500 give "…\1200\1000\1500\位置占位\".
  return Text_Join({kind, AsrsModel.goodsRed, AsrsModel.goodsGreen, AsrsModel.goodsBlue, Text_FromInt(goodsSize1),
                    Text_FromInt(goodsSize2), Text_FromInt(goodsSize3), "位置占位", ""},
                   "\\");
}

// The beam needs values from two sources: the arguments, and the goods kind and colours in
// AsrsModel, which must therefore be filled before the call.
void AsrsPart_AddCorbelBeam(double x, double y, double z, double length, int zAngle, float corbelLength,
                            int position, int goodsSize1, int goodsSize2, int goodsSize3) {
  int rib = 0;
  // Just the number passed as ribNo loses its fraction: 450.5 gives rib 450, while the offset in
  // the next line still carries 450.5.
  Num_ToInt(corbelLength, rib);
  // One position fills both linkNo and side, and goes into common below as well. Position 1 thus
  // also means side 1, and 2 and 3 fall on the other side.
  AsrsPartCall c = commonCall(x, y, z, corbelLength, zAngle, rib, position, position);
  c.length = length;
  c.common = static_cast<float>(position);
  c.goods = AsrsPart_GoodsDescriptor(goodsSize1, goodsSize2, goodsSize3);
  AsrsPart_Append(AsrsPartKind::CorbelBeam, c);
}

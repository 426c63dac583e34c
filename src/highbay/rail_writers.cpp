// The writers of rails, end cantilevers, claws, braces and end-frame plates: each turns
// its arguments into one call of the engine.
#include "highbay/rail_writers.h"

#include <string>

#include "highbay/highbay.h"

namespace {

// Shared by the parts that need nothing beyond a length. Z goes in as 0 because these callers have
// no height argument, and the engine's result text is handed back unchanged.
std::string appendLengthPart(AsrsPartKind kind, double x, double y, double length, int zAngle, int ribNo, int linkNo) {
  AsrsPartCall c = AsrsPart_Call(x, y, 0, zAngle, ribNo, linkNo);
  c.length = length;
  return AsrsPart_Append(kind, c);
}

}  // namespace

std::string AsrsPart_AddTopRail(double x, double y, double length, int zAngle, int ribNo, int linkNo) {
  return appendLengthPart(AsrsPartKind::TopRail, x, y, length, zAngle, ribNo, linkNo);
}

std::string AsrsPart_AddFloorRail(double x, double y, double length, int zAngle, int ribNo, int linkNo) {
  return appendLengthPart(AsrsPartKind::FloorRail, x, y, length, zAngle, ribNo, linkNo);
}

std::string AsrsPart_AddEndCantilever(double x, double y, double length, int zAngle, int ribNo, int linkNo) {
  return appendLengthPart(AsrsPartKind::EndCantilever, x, y, length, zAngle, ribNo, linkNo);
}

// The brace is priced by length like the cantilever, but it fills its own call because it also
// needs a height and a tilt about Y.
std::string AsrsPart_AddCantileverBrace(double x, double y, double length, int zAngle, int ribNo, int linkNo,
                                        double z, double yAngle) {
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  c.length = length;
  c.yAngle = yAngle;
  return AsrsPart_Append(AsrsPartKind::CantileverBrace, c);
}

float AsrsPart_AddCantileverClaw(double x, double y, double z, double, int zAngle, int ribNo, int linkNo, int sideY,
                                 int sideX) {
  // The two direction arguments go to different fields: sideY becomes side, sideX the end flag.
  // Swapping them would still compile, as both are int.
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  c.side = sideY;
  c.endFlag = sideX;
  const AsrsPartDescriptor& claw = AsrsPart_Descriptor(AsrsPartKind::CantileverClaw);
  // The row is appended through AsrsPart_AppendRow instead of AsrsPart_Append because the result
  // here is a number worked out below, not the kind's result text.
  AsrsPart_AppendRow(claw, c);
  const AsrsCatalogueEntry entry = AsrsCatalogue_ReadEntry(claw.item);
  // Both terms come from the catalogue entry of the claw's own item. A supplement of 10 and a
  // geometry value of 60 return 70.
  return Asrs_Float(entry.supplement, 1) + Asrs_Float(entry.geometry, 5);
}

// The unnamed slots hold their places in a long positional list. Here z comes after endFlag,
// unlike in the other writers, so arguments must be matched by position.
std::string AsrsPart_AddEndTopPlate(double x, double y, double, int zAngle, int ribNo, int linkNo, int endFlag, int z,
                                    double, float yAngle, double, float w, double) {
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  c.endFlag = endFlag;
  c.yAngle = yAngle;
  // The span width travels as offset, the field that holds an inset for the side plate and a drop
  // for the angled plate. Its meaning thus depends on the kind passed to the engine.
  c.offset = w;
  return AsrsPart_Append(AsrsPartKind::EndTopPlate, c);
}

std::string AsrsPart_AddEndSidePlate(double x, double y, double z, double xInset, int zAngle, int ribNo, int linkNo,
                                     int endFlag) {
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  c.endFlag = endFlag;
  c.offset = xInset;
  return AsrsPart_Append(AsrsPartKind::EndSidePlate, c);
}

std::string AsrsPart_AddEndTopPlateAngled(double x, double y, double, int zAngle, int ribNo, int linkNo, double,
                                          int drop, double, float yAngle, double) {
  // Z is 0 because the caller gives a drop instead of a height. No end flag is passed either, so
  // it stays as AsrsPart_Call left it.
  AsrsPartCall c = AsrsPart_Call(x, y, 0, zAngle, ribNo, linkNo);
  c.offset = drop;
  c.yAngle = yAngle;
  return AsrsPart_Append(AsrsPartKind::EndTopPlateAngled, c);
}

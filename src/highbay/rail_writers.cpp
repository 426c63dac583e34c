// The writers of rails, end cantilevers, claws, braces and end-frame plates: each turns
// its arguments into one call of the engine.
#include "highbay/rail_writers.h"

#include "highbay/highbay.h"

namespace {

void appendLengthPart(AsrsPartKind kind, double x, double y, double length, int zAngle, int ribNo, int linkNo) {
  AsrsPartCall c = AsrsPart_Call(x, y, 0, zAngle, ribNo, linkNo);
  c.length = length;
  AsrsPart_Append(kind, c);
}

}  // namespace

void AsrsPart_AddTopRail(double x, double y, double length, int zAngle, int ribNo, int linkNo) {
  appendLengthPart(AsrsPartKind::TopRail, x, y, length, zAngle, ribNo, linkNo);
}

void AsrsPart_AddFloorRail(double x, double y, double length, int zAngle, int ribNo, int linkNo) {
  appendLengthPart(AsrsPartKind::FloorRail, x, y, length, zAngle, ribNo, linkNo);
}

void AsrsPart_AddEndCantilever(double x, double y, double length, int zAngle, int ribNo, int linkNo) {
  appendLengthPart(AsrsPartKind::EndCantilever, x, y, length, zAngle, ribNo, linkNo);
}

void AsrsPart_AddCantileverBrace(double x, double y, double length, int zAngle, int ribNo, int linkNo, double z,
                                 double yAngle) {
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  c.length = length;
  c.yAngle = yAngle;
  AsrsPart_Append(AsrsPartKind::CantileverBrace, c);
}

float AsrsPart_AddCantileverClaw(double x, double y, double z, int zAngle, int ribNo, int linkNo, int side,
                                 int endFlag) {
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  c.side = side;
  c.endFlag = endFlag;
  const AsrsPartDescriptor& claw = AsrsPart_Descriptor(AsrsPartKind::CantileverClaw);
  AsrsPart_AppendRow(claw, c);
  const AsrsCatalogueEntry entry = AsrsCatalogue_ReadEntry(claw.item);
  return Asrs_Float(entry.supplement, 1) + Asrs_Float(entry.geometry, 5);
}

void AsrsPart_AddEndTopPlate(double x, double y, int zAngle, int ribNo, int linkNo, int endFlag, int z, float yAngle,
                             float span) {
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  c.endFlag = endFlag;
  c.yAngle = yAngle;
  c.offset = span;
  AsrsPart_Append(AsrsPartKind::EndTopPlate, c);
}

void AsrsPart_AddEndSidePlate(double x, double y, double z, double xInset, int zAngle, int ribNo, int linkNo,
                              int endFlag) {
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  c.endFlag = endFlag;
  c.offset = xInset;
  AsrsPart_Append(AsrsPartKind::EndSidePlate, c);
}

void AsrsPart_AddEndTopPlateAngled(double x, double y, int zAngle, int ribNo, int linkNo, int drop, float yAngle) {
  AsrsPartCall c = AsrsPart_Call(x, y, 0, zAngle, ribNo, linkNo);
  c.offset = drop;
  c.yAngle = yAngle;
  AsrsPart_Append(AsrsPartKind::EndTopPlateAngled, c);
}

// The writers of hangers, tie plates, the double corbel, ties and tie end plates: each
// turns its arguments into one call of the engine.
#include "highbay/tie_writers.h"

#include "highbay/highbay.h"

namespace {

// A tie of a length, from its end or centred.
void appendTie(AsrsPartKind kind, double x, double y, int z, double length, int zAngle, int ribNo, int linkNo,
               int hidden) {
  // AsrsPart_Call fills in the position, angle and marks. Only the length and the hidden flag are
  // set on top, so the ties written through here differ in nothing but their kind.
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  c.length = length;
  c.hidden = hidden;
  AsrsPart_Append(kind, c);
}

}  // namespace

std::string AsrsPart_AddHangerBeam(double x, double y, double length, int zAngle, int ribNo, int linkNo) {
  AsrsPartCall c = AsrsPart_Call(x, y, 0, zAngle, ribNo, linkNo);
  // The length is the one measure passed on. The elevation handed over is 0, because the beam
  // takes no z of its own.
  c.length = length;
  return AsrsPart_Append(AsrsPartKind::HangerBeam, c);
}

// inset goes no further than this signature, so changing it at a caller leaves the row as it was.
void AsrsPart_AddHangerPlate(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo, int side) {
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  c.side = side;
  AsrsPart_Append(AsrsPartKind::HangerPlate, c);
}

void AsrsPart_AddTopTiePlate(double x, double y, int z, float w, int zAngle, int ribNo, int linkNo, int side) {
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  // The width travels in offset, the field that carries dz for the top tie; what it means depends
  // on the kind.
  c.offset = w;
  c.side = side;
  AsrsPart_Append(AsrsPartKind::TopTiePlate, c);
}

std::string AsrsPart_AddIntegralDoubleCorbel(double x, double y, int z, double, int zAngle, int ribNo, int linkNo,
                                             const std::string& positionCode) {
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  // The code is compared as exact text: "1" and "4" give side 1, while "2", "01" or an empty text
  // give 0. Side 1 means −Y here, but +Y for the top tie plates, so the two must not be swapped.
  c.side = positionCode == "1" || positionCode == "4" ? 1 : 0;
  return AsrsPart_Append(AsrsPartKind::IntegralDoubleCorbel, c);
}

void AsrsPart_AddMiddleTie(double x, double y, int z, double length, int zAngle, int ribNo, int linkNo, int hidden) {
  appendTie(AsrsPartKind::MiddleTie, x, y, z, length, zAngle, ribNo, linkNo, hidden);
}

void AsrsPart_AddMiddleTieCentred(double x, double y, int z, double length, int zAngle, int ribNo, int linkNo,
                                  int hidden) {
  // y is passed on unshifted and the kind alone marks it as the middle, so a caller must not take
  // off half the length first.
  appendTie(AsrsPartKind::MiddleTieCentred, x, y, z, length, zAngle, ribNo, linkNo, hidden);
}

void AsrsPart_AddTopTie(double x, double y, double length, float zAngle, int ribNo, int linkNo, int, float dz,
                        double xAngle) {
  AsrsPartCall c = AsrsPart_Call(x, y, 0, zAngle, ribNo, linkNo);
  c.length = length;
  // z stays 0 above; the distance from the top elevation goes in through offset instead.
  c.offset = dz;
  c.xAngle = xAngle;
  AsrsPart_Append(AsrsPartKind::TopTie, c);
}

// The four unnamed arguments are dropped. One row is appended whatever the quantity, which is only
// stored in it.
void AsrsPart_AddTieEndPlates(double x, double y, double z, double, int zAngle, int ribNo, int linkNo,
                              const std::string&, int, const std::string&, int quantity) {
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  c.quantity = quantity;
  AsrsPart_Append(AsrsPartKind::TieEndPlates, c);
}

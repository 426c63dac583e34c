// The writers of the horizontal bracing: each turns its arguments into one call of the
// engine.
#include "highbay/bracing_writers.h"

#include "highbay/highbay.h"

// Packs the arguments of each bracing part into a call record and appends it under that part's
// kind, dropping the unnamed parameters.
void AsrsPart_AddEndFrameTopTiePlate(double x, double y, int z, float, int zAngle, int ribNo, int linkNo) {
  AsrsPart_Append(AsrsPartKind::EndFrameTopTiePlate, AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo));
}

void AsrsPart_AddHorizontalDiagonal(double x, double y, int z, double b, float, int ribNo, int linkNo, float e,
                                    int side, float, int hidden) {
  // The angle is passed as 0 because the caller supplies none; the span b and the offset e set
  // below describe the diagonal instead.
  AsrsPartCall c = AsrsPart_Call(x, y, z, 0, ribNo, linkNo);
  c.length = b;
  c.offset = e;
  c.side = side;
  c.hidden = hidden;
  AsrsPart_Append(AsrsPartKind::HorizontalDiagonal, c);
}

void AsrsPart_AddBracingPlate(double x, double y, double z, double, int zAngle, int ribNo, int linkNo, int side) {
  // Side is not among the arguments of AsrsPart_Call, so it is set separately before the append.
  AsrsPartCall c = AsrsPart_Call(x, y, z, zAngle, ribNo, linkNo);
  c.side = side;
  AsrsPart_Append(AsrsPartKind::BracingPlate, c);
}

// The writers of the back bracing: each turns its arguments into one call of the engine.
#include "highbay/back_bracing_writers.h"

#include "highbay/highbay.h"

// Run and rise are passed on as given; neither the sloping length nor the angle is worked out
// here.
void AsrsPart_AddBackDiagonal(double x, double y0, int z, double run, int zAngle, int ribNo, int linkNo, float rise,
                              int sense, const std::string& face) {
  AsrsPartCall c = AsrsPart_Call(x, y0, z, zAngle, ribNo, linkNo);
  c.length = run;
  c.offset = rise;
  c.side = sense;
  c.face = face;
  AsrsPart_Append(AsrsPartKind::BackDiagonal, c);
}

// The length goes on bare, without the allowance at its ends.
void AsrsPart_AddBackCrossTie(double x, double y0, int z, double length, int zAngle, int ribNo, int linkNo,
                              const std::string& face, int hidden) {
  AsrsPartCall c = AsrsPart_Call(x, y0, z, zAngle, ribNo, linkNo);
  c.length = length;
  c.face = face;
  c.hidden = hidden;
  AsrsPart_Append(AsrsPartKind::BackCrossTie, c);
}

void AsrsPart_AddBackTiePlate(double x0, double y0, double z, double w, int zAngle, int ribNo, int linkNo,
                              const std::string& face, int hidden, const std::string& position) {
  AsrsPartCall c = AsrsPart_Call(x0, y0, z, zAngle, ribNo, linkNo);
  // The offset field carries w here but the rise for a diagonal, so its meaning depends on the
  // kind of part.
  c.offset = w;
  c.face = face;
  c.hidden = hidden;
  c.position = position;
  // The position both chooses the kind and travels in the call, so both have to come from the same
  // text.
  AsrsPart_Append(AsrsPart_BackTiePlateKind(position), c);
}

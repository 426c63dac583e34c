// The rows before the bays: the floor of the whole warehouse, and per unit the top and
// floor rails of the stacker crane, the four cantilever claws and the four end
// cantilevers at the two ends of the aisle. Each table row is one writer call.
#include <cmath>

#include "editor/editor_state.h"
#include "highbay/highbay.h"
#include "racks/layout_rows.h"

namespace {

using Run = AsrsGeneratorRun;
using P = AsrsModelParams;

// ---- Rails: from X0 − left extension to X0 + E + right extension, on the aisle centre ----------
using RailWriter = std::string (*)(double x, double y, double length, int zAngle, int ribNo, int linkNo);
struct RailRow {
  RailWriter write;
  float P::*left;
  float P::*right;
};
constexpr RailRow kRails[] = {
    {AsrsPart_AddTopRail, &P::topRailLeft, &P::topRailRight},
    {AsrsPart_AddFloorRail, &P::floorRailLeft, &P::floorRailRight},
};

// ---- Claws: at the rack start or end (X0 + atEnd × E), on an aisle edge (Yc ± A/2) ------------------
struct ClawRow {
  int atEnd, ySign, zAngle, ribNo, linkNo, sideY, sideX;
};
constexpr ClawRow kClaws[] = {
    {0, 1, 0, 1, 1, 1, 1},
    {1, 1, 0, 2, 1, 1, 0},
    {0, -1, 0, 3, 1, 0, 1},
    {1, -1, 180, 1, 1, 0, 0},
};

// ---- End cantilevers: c beyond the rack's end, one frame length long --------------------------------
struct CantileverRow {
  bool right;
  int ySign, zAngle, linkNo;
};
constexpr CantileverRow kCantilevers[] = {
    {false, 1, 0, 1},
    {false, -1, 180, 3},
    {true, 1, 0, 1},
    {true, -1, 180, 3},
};

}  // namespace

void Asrs_AddFloor(Run& r) {
  const P& p = AsrsModel;
  const float frames = static_cast<float>(p.endFrame.leftLength + p.endFrame.rightLength);
  Scheme_AddFloor(EditorInsertPoint[0], EditorInsertPoint[1], "A", r.AsrsRackLength + p.floorExtension + frames,
                  r.AsrsTotalWidth + p.floorExtension);
  Asrs_KeepRow(r);
}

void Asrs_AddRailsAndCantilevers(Run& r) {
  const P& p = AsrsModel;
  const double x0 = r.AsrsRackStartX, e = r.AsrsBuiltLength;
  for (const RailRow& rail : kRails) {
    const double left = p.*rail.left, length = e + left + p.*rail.right;
    rail.write(x0 - left + length / 2, r.centreY(), length, 0, 1, 1);
    Asrs_KeepRow(r);
    if (r.failed) return;
  }
  for (const ClawRow& claw : kClaws) {
    const float c = AsrsPart_AddCantileverClaw(x0 + claw.atEnd * e, r.aisleEdge(claw.ySign), p.roofElevation, 1,
                                               claw.zAngle, claw.ribNo, claw.linkNo, claw.sideY, claw.sideX);
    if (&claw == kClaws) r.AsrsClawValue = c;
    Asrs_KeepRow(r);
    if (r.failed) return;
  }
  const double c = r.AsrsClawValue;
  const int rib = static_cast<int>(std::trunc(r.AsrsClawValue));
  for (const CantileverRow& row : kCantilevers) {
    const double length = row.right ? r.AsrsRightFrameLength : r.AsrsLeftFrameLength;
    const double x = row.right ? x0 + e + c + length / 2 : x0 - c - length / 2;
    AsrsPart_AddEndCantilever(x, r.aisleEdge(row.ySign), length, row.zAngle, rib, row.linkNo);
    Asrs_KeepRow(r);
    if (r.failed) return;
  }
  Asrs_SetProgress(10);
}

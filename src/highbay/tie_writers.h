// Writers of hanger beams, hanger and tie plates, the double corbel, the ties and the
// summary row of the tie end plates: each appends one priced row of 物体库 (the row
// stays current). Positions in mm, angles in degrees. They read AsrsModel, filled by
// Asrs_ReadModelParams at the start of a run.
#pragma once
#include <string>

// ---- Hangers across the aisle -------------------------------------------------------------------
// The beam centred at (x, y) at the top elevation; costs from its length. Returns G[1],
// the beam's height.
std::string AsrsPart_AddHangerBeam(double x, double y, double length, int zAngle, int ribNo, int linkNo);
// A plate reaching AsrsPlateSideOffset beyond the face y of the aisle, at the top
// elevation; z and inset are not read. 公用 0 with 单螺杆, else S[2].
void AsrsPart_AddHangerPlate(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo, int side);
// One of the two plates facing each other across the width w around y, S[3] inside its
// edges (side 1 the +Y one); z is its height above the top elevation.
void AsrsPart_AddTopTiePlate(double x, double y, int z, float w, int zAngle, int ribNo, int linkNo, int side);

// ---- The double corbel and the ties ----------------------------------------------------------------
// positionCode "1" and "4" on the −Y side of y, any other text the +Y side; 公用 2.
// Returns S[2], the corbel length.
std::string AsrsPart_AddIntegralDoubleCorbel(double x, double y, int z, double ignored, int zAngle, int ribNo,
                                             int linkNo, const std::string& positionCode);
// The middle tie from its end y, and centred on y; hidden 1 hides the row.
void AsrsPart_AddMiddleTie(double x, double y, int z, double length, int zAngle, int ribNo, int linkNo, int hidden);
void AsrsPart_AddMiddleTieCentred(double x, double y, int z, double length, int zAngle, int ribNo, int linkNo,
                                  int hidden);
// The horizontal top tie dz off the top elevation, X角度 xAngle and Y角度 0.
void AsrsPart_AddTopTie(double x, double y, double length, float zAngle, int ribNo, int linkNo, int ignored, float dz,
                        double xAngle);

// ---- The tie end plates ----------------------------------------------------------------------------
// One summary row "连接杆端板" at (x, y, z) as given, 数量 quantity; priced for one plate.
void AsrsPart_AddTieEndPlates(double x, double y, double z, double spare, int zAngle, int ribNo, int linkNo,
                              const std::string& spareText1, int spareInt, const std::string& spareText2,
                              int quantity);

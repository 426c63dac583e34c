// Writers of the horizontal bracing: the end-frame top tie plate, the horizontal
// diagonal and its bracing plate. Each appends one priced row of 物体库 (the row stays
// current). Positions in mm, angles in degrees.
#pragma once

// z is a height above 编辑框_顶部标高; linkNo 1, 2 or 3 places it +Y of y, on y or −Y
// (any other code leaves Y at the new row's default). 公用 0 with 单螺杆, else S[2].
void AsrsPart_AddEndFrameTopTiePlate(double x, double y, int z, float ignored, int zAngle, int ribNo, int linkNo);
// The diagonal over the span b along X and e along Y; its length and plan angle (Z角度,
// mirrored unless side is 1) are computed, its level and X角度 follow the section S[0].
// hidden 1 hides the row.
void AsrsPart_AddHorizontalDiagonal(double x, double y, int z, double b, float ignored, int ribNo, int linkNo, float e,
                                    int side, float ignored2, int hidden);
// AsrsPlateSideOffset and half its length G[2] off y: −Y with side 1, else +Y.
void AsrsPart_AddBracingPlate(double x, double y, double z, double ignored, int zAngle, int ribNo, int linkNo,
                              int side);

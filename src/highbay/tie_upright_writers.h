// Writers of the outer faces of a unit: the single ties, the reinforcing (edge)
// uprights and the upright feet. Each appends one row of 物体库 (the row stays
// current). Positions in mm, angles in whole degrees. They read AsrsModel, filled by
// Asrs_ReadModelParams at the start of a run.
#pragma once
#include <string>

// A tier's upright-foot list (its tier grid cell in column 16) that the foot can copy.
bool AsrsPart_IsUprightFootList(const std::string& cell);

// The single tie of length n from its end y0 toward +Y, and the mirrored one toward
// −Y; priced by the length. hidden 1 hides the row.
void AsrsPart_AddSingleTie(double x, double y0, int z, double n, int zAngle, int ribNo, int linkNo, int hidden);
void AsrsPart_AddSingleTieMirrored(double x, double y0, int z, double n, int zAngle, int ribNo, int linkNo,
                                   int hidden);
// The reinforcing upright of height h, 边立柱外伸 off y0 (+Y with side 1, else −Y) with
// its inner half on this side of that line; priced by the height, 公用 2.
void AsrsPart_AddReinforcingUpright(double x, double y0, int z, double h, int zAngle, int ribNo, int linkNo,
                                    int side);
// The foot pad of an upright, copied from the upright-foot list of tier row 1 to 3
// (column 16 of the tier grid, ten or more "/"-separated values: sizes, colour
// fractions, 公用, a ready CostList, drawing number, coated-area factor); not priced
// here. spare is not read. A tier outside 1 to 3 or a list of fewer than ten values
// adds no row and returns false.
bool AsrsPart_AddUprightFoot(double x, double y0, int z, double spare, int zAngle, int ribNo, int linkNo, int side,
                             int tier);

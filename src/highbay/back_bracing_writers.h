// Writers of the back bracing behind the racks of a unit: the crossed diagonals, the
// cross ties and the tie plates that hold them to the uprights. Each appends one
// priced row of 物体库 (the row stays current). Positions in mm, angles in degrees.
// face: "前" and "后" the outer faces on the +Y and the −Y side of the line y0, at the
// edge offset of the page (边立柱外伸 with 有加强立柱, 边连杆长度 with 无加强立柱);
// "中" the middle of the back-to-back gap 背背间距 between two units. Any other face
// leaves Y at the new row's default. The writers read AsrsModel, filled by
// Asrs_ReadModelParams at the start of a run.
#pragma once
#include <string>

#include "highbay/plate_writers.h"

// The diagonal over run (along X) and rise (up Z), S[1] beyond each end, its angle
// to the nearest tenth of a degree in Y角度; sense 1 as computed, any other value the
// crossing diagonal (Y角度 negated). X角度 follows face, sense and the section S[0];
// the diagonal alone takes 边连杆长度 whenever 有加强立柱 is not checked.
void AsrsPart_AddBackDiagonal(double x, double y0, int z, double run, int zAngle, int ribNo, int linkNo, float rise,
                              int sense, const std::string& face);
// The cross tie of length + 2 × S[1]; hidden 1 hides the row. Off the three faces
// X角度 stays unwritten too.
void AsrsPart_AddBackCrossTie(double x, double y0, int z, double length, int zAngle, int ribNo, int linkNo,
                              const std::string& face, int hidden);
// The tie plate at x0, shifted by half of G[0] − w toward +X for position "前" and −X
// for "后"; position "中" takes the double-sided plate (item 10) unshifted, any other
// text the single-sided one (item 9) unshifted. z is written unchanged.
void AsrsPart_AddBackTiePlate(double x0, double y0, double z, double w, int zAngle, int ribNo, int linkNo,
                              const std::string& face, int hidden, const std::string& position);
// The kind of tie plate a position takes.
AsrsPartKind AsrsPart_BackTiePlateKind(const std::string& position);

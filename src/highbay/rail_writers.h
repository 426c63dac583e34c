// Writers of the rails, the end cantilevers with their claws and braces, and the
// end-frame support plates: each appends one priced row of 物体库 (the row stays
// current). Top is 编辑框_立柱顶标高 as read into AsrsModel. endFlag 1 = the rack row's
// left end (the smaller X); any other value the right end. Positions in mm, angles in
// degrees.
#pragma once
#include <string>

// Every writer but the claw returns G[1], the part's height, as text. Slots named
// ignored are not read.

// ---- Rails and end cantilevers, priced by their length ------------------------------------------
// The top rail centred at (x, y), Top − G[1] / 2 high; the floor rail at Z 0.
std::string AsrsPart_AddTopRail(double x, double y, double length, int zAngle, int ribNo, int linkNo);
std::string AsrsPart_AddFloorRail(double x, double y, double length, int zAngle, int ribNo, int linkNo);
// On the +Y side of y with linkNo 1, else the −Y side; Top − G[1] / 2 high.
std::string AsrsPart_AddEndCantilever(double x, double y, double length, int zAngle, int ribNo, int linkNo);
// A brace under the end cantilever: Y as the cantilever, at z, Y角度 yAngle.
std::string AsrsPart_AddCantileverBrace(double x, double y, double length, int zAngle, int ribNo, int linkNo,
                                        double z, double yAngle);

// ---- The claw ------------------------------------------------------------------------------------
// ribNo 2 turns it about Y (Y角度 180), 3 about X (X角度 −180), both then hang G[2]
// below z; sideY 1 toward +Y of y; sideX is the end flag. Returns k = S[1] + G[5], how far its outer face lies
// beyond x at the left end.
float AsrsPart_AddCantileverClaw(double x, double y, double z, double ignored, int zAngle, int ribNo, int linkNo,
                                 int sideY, int sideX);

// ---- End-frame plates: 3 mm off y, +Y with linkNo 1, else −Y ---------------------------------------
// At the edge of the span w centred on x away from the rack row, tilted by yAngle.
std::string AsrsPart_AddEndTopPlate(double x, double y, double ignored, int zAngle, int ribNo, int linkNo, int endFlag,
                                    int z, double ignored2, float yAngle, double ignored3, float w, double ignored4);
// On the end upright, its inner edge xInset inside x.
std::string AsrsPart_AddEndSidePlate(double x, double y, double z, double xInset, int zAngle, int ribNo, int linkNo,
                                     int endFlag);
// On the end cantilever, Top − G[2] / 2 high and a positive drop lower.
std::string AsrsPart_AddEndTopPlateAngled(double x, double y, double ignored, int zAngle, int ribNo, int linkNo,
                                          double ignored2, int drop, double ignored3, float yAngle, double ignored4);

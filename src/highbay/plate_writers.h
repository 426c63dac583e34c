// Writers of plates, sleeves, corbels and the corbel beam: each appends one priced
// row of 物体库 (the row stays current). Positions in mm, angles in whole degrees.
// The common list: x (the part's centre along X), y (the reference line the part is
// placed against), z (elevation), inset, zAngle (Z角度), ribNo (筋编号), linkNo
// (连接编号) and side (1 = the −Y side of the line, any other value the +Y side).
// The writers read AsrsModel, filled by Asrs_ReadModelParams at the start of a run.
#pragma once
#include <string>

#include "highbay/part_row.h"

// ---- The table of part kinds ---------------------------------------------------------------
enum class AsrsPartKind : int {
  BasePlate,
  TopPlate,
  TopPlateSleeve,
  FootSleeve,
  IntegralSingleCorbel,
  CorbelClaw,
  WeldedCorbel,
  UprightSleeve,
  UprightPlate,
  CorbelBeam,
  HangerBeam,
  HangerPlate,
  TopTiePlate,
  IntegralDoubleCorbel,
  MiddleTie,
  MiddleTieCentred,
  TopTie,
  TieEndPlates,
  TopRail,
  FloorRail,
  CantileverClaw,
  EndCantilever,
  CantileverBrace,
  EndTopPlate,
  EndSidePlate,
  EndTopPlateAngled,
  EndFrameTopTiePlate,
  HorizontalDiagonal,
  BracingPlate,
  // The back bracing and the outer faces.
  BackDiagonal,
  BackCrossTie,
  BackTiePlateSingle,  // item 9 单面背拉板
  BackTiePlateDouble,  // item 10 双面背拉板, in the middle of a back-to-back gap
  SingleTie,
  SingleTieMirrored,
  ReinforcingUpright,
  Count,
};
const AsrsPartDescriptor& AsrsPart_Descriptor(AsrsPartKind kind);
// Appends the row of a kind for a call; returns the kind's result text.
std::string AsrsPart_Append(AsrsPartKind kind, const AsrsPartCall& call);

// ---- Plates: Y inset S[0], 公用 0 with 单螺杆 else S[2] ---------------------------------------
void AsrsPart_AddBasePlate(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo, int side);
// Z is the roof elevation 编辑框_顶部标高 (z not read); returns G[1], the plate's height.
std::string AsrsPart_AddTopPlate(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo,
                                 int side);
void AsrsPart_AddUprightPlate(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo, int side);

// ---- Sleeves and claws: Y inset 5 mm, 公用 2 -----------------------------------------------------
// Placed the other way round: side 1 on the +Y side, reaching inset beyond the line;
// Z = z − G[2].
void AsrsPart_AddTopPlateSleeve(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo,
                                int side);
void AsrsPart_AddFootSleeve(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo, int side);
void AsrsPart_AddCorbelClaw(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo, int side);
void AsrsPart_AddUprightSleeve(double x, double y, int z, double inset, int zAngle, int ribNo, int linkNo, int side);

// ---- Corbels ------------------------------------------------------------------------------------
// sideCode "1" to "4": "1" and "4" the first side; 公用 is the code as a number.
// Returns S[2], the corbel length the corbel beam takes.
std::string AsrsPart_AddIntegralSingleCorbel(double x, double y, int z, double inset, int zAngle, int ribNo,
                                             int linkNo, const std::string& sideCode);
// quadrant 1 to 4 around (x, y), also the 连接编号; any other value leaves X and Y
// unwritten. Returns G[2], the corbel's length.
std::string AsrsPart_AddWeldedCorbel(double x, double y, double z, double ignored, int zAngle, int ribNo,
                                     int quadrant);

// ---- The corbel beam ----------------------------------------------------------------------------
// length before the catalogue's S[2] (mm); corbelLength the length of the corbel it
// rests on (its whole part becomes 筋编号); position 1 to 3, the side of the corbel
// position (连接编号 and 公用); the goods placeholder's three sizes in whole mm.
void AsrsPart_AddCorbelBeam(double x, double y, double z, double length, int zAngle, float corbelLength,
                            int position, int goodsSize1, int goodsSize2, int goodsSize3);
// AsrsGoodsDescriptor: goods kind, the three colour captions, the three sizes,
// "位置占位" and an empty item, joined by "\".
std::string AsrsPart_GoodsDescriptor(int goodsSize1, int goodsSize2, int goodsSize3);

// The platform's row writers: every member, the decking, the guardrails and closing
// angles, the braces, the sliding door and the shelf panel, each written as one priced
// row of 物体库 through the shared record set. The member writers are rows of one
// table (member_rows.cpp) over one engine; the model-record writers take their sizes
// and prices from the tool panel's records in the settings table (model_rows.cpp).
// All of them price by one cost routine in three forms (row_cost.cpp).
#pragma once
#include <cstdint>
#include <string>

#include "common/cost.h"
#include "document/objects.h"

// The link numbers CurrentObjectNumber and CurrentBeamObjectNumber: document/objects.h.

// ---- The cost routine ----------------------------------------------------------------------
enum class PlatformCostForm : unsigned char {
  MemberSheet,  // an unfolded sheet: S from W times the per-kg prices
  DeckingArea,  // a floor: weight and coated area per square metre of the rounded area
  ModelRecord,  // a tool-panel model: the connecting piece added first, S from the rounded costs
};
struct PlatformCostInputs {
  PlatformCostForm form = PlatformCostForm::MemberSheet;
  float length = 0;         // unfolded length L, or the floor's length (mm)
  float width = 0;          // unfolded width b, or the floor's width (mm)
  float thickness = 0;      // sheet thickness t (mm); the decking: weight per m² of floor
  double coatedFaces = 0;   // n; the decking: coated m² per m² of floor
  float connectorWeight = 0, connectorArea = 0;  // kg, m²: the model record only
  float steelPrice = 0;     // per tonne
  float coatingPrice = 0;   // per m²
  float hardware = 0;
  float lossWeight = 0;     // kg
  float processing = 0, transport = 0, installation = 0;  // per kg
  float taxRate = 0, margin = 0;  // percent; the margin is below 100 (the writers check it)
  bool taxIncluded = false;
};
CostList PlatformCost_Compute(const PlatformCostInputs& in);

// ---- The writers ---------------------------------------------------------------------------
// A writer whose check refuses writes no row (the ID writers then return 0).
int Platform_AddClosure(double x, double y);
int Platform_AddMainBeamRib(double x, double y);
int Platform_AddBeamConnection(double x, double y);
void Platform_AddColumn(double x, double y, float height);
void Platform_AddBasePlate(double x, double y);
void Platform_AddBaseRibs(double x, double y);
void Platform_AddTopPlate(double x, double y);
void Platform_AddTopRibs(double x, double y);
void Platform_AddMainBeam(double x, double y, double length, int flip, int closureId);
void Platform_AddSecondaryBeam(double x, double y, double length, int zAngle, int ribId, int connectionId);
void Platform_AddMainBeamUnlinked(double x, double y, double length, int flip);
void Platform_AddHorizontalBracing(double x, double y, double length, float angleZ);
void Platform_AddColumnBracing(double x, double y, double length, const std::string& name3d, float angleY,
                               float angleZ, float angleX, double z);

void Platform_AddDecking(double x, double y, float length, float width);
void Platform_AddGuardrail(double x, double y, float length, float angle);
void Platform_AddClosingAngle(double x, double y, float length, float angle, int side);
void Platform_AddRackClosingAngle(double x, double y, float length, float angle, int side);
void Platform_AddSlidingDoor(double x, double y);
void Platform_AddShelfPanel(double x, double y);

// The board tools 移门 and 层板: the writer's check first; a refusal shows its message
// and writes nothing.
void Platform_PlaceSlidingDoor(double x, double y);
void Platform_PlaceShelfPanel(double x, double y);

// ---- The checks ----------------------------------------------------------------------------
// What each writer needs before it writes: a model record or floor-plate template as
// long as the writer reads, a margin below 100 %, a "抱焊梁" beam with an unfolded
// width. The message to show, or "" when the writer may write.
enum class PlatformWriter : unsigned char {
  Closure, MainBeamRib, BeamConnection, Column, BasePlate, BaseRibs, TopPlate, TopRibs, MainBeam,
  SecondaryBeam, MainBeamUnlinked, HorizontalBracing, ColumnBracing, Decking, Guardrail, ClosingAngle,
  RackClosingAngle, SlidingDoor, ShelfPanel,
};
inline constexpr int kPlatformWriterCount = 19;
std::string Platform_CheckWriter(PlatformWriter writer);

inline constexpr const char* kPlatformNoDataMessage = "没有数据，请重新输入并保存。";
inline constexpr const char* kPlatformMarginMessage = kCostMarginMessage;

// Door openings (the group 开门 of the page 阵列): a wall row of kind 墙体 becomes
// two wall pieces left and right of the door, and an arrow row beside the wall marks
// the door. The command works on the first selected row and begins no undo step.
#pragma once
#include <string>

// ---- The command ------------------------------------------------------------------------------
// Click of 按钮_开门: the door of width 编辑框_门宽 at 编辑框_门距边 from the wall's
// reference end (the left end of a wall along X, the upper end of a wall along Y).
void Panel_CutDoorOpening();

// ---- Its steps ------------------------------------------------------------------------------------
enum class DoorAxis { X, Y };
// Copies the first selected row (选中 too) and makes the row itself the piece of
// that length (mm) centred at position along the axis; then the scene is refreshed.
void Door_SplitWall(double position, float length, DoorAxis axis);
// Adds the arrow row that marks a door at (x, y) mm, turned by angle degrees.
void Door_AddMarker(double x, double y, float length, float width, float angle);

// ---- Geometry (no table) ----------------------------------------------------------------------------
// The wall's direction from its Z angle: 0 or 180 degrees (any number of turns)
// along X, 90 or 270 along Y; false for any other angle.
bool Door_WallAxis(double zAngle, DoorAxis& axis);
// The pieces and the marker of a wall of length L centred at (x, y) with a door of
// width W at E from the reference end (mm).
struct DoorCut {
  double firstCentre = 0;   // along the axis, the piece at the reference end (length E)
  double secondCentre = 0;  // the far piece (length L - E - W)
  float secondLength = 0;
  double markerX = 0, markerY = 0;
  float markerAngle = 0;
};
DoorCut Door_Compute(DoorAxis axis, double x, double y, float length, float width, float distance);

// ---- Texts ----------------------------------------------------------------------------------------------
inline constexpr const char* kDoorNoSelection = "请先选择需要开门的墙体！";
inline constexpr const char* kDoorNotWall = "请选择墙体，只有在墙体上才能开门！";
inline constexpr const char* kDoorSlantedWall = "只能在水平或竖直的墙体上开门！";
inline constexpr const char* kDoorBadSizes = "门宽或距边不正确，请重新输入！";

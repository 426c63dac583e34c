/*
 * Cuts a door into a wall that runs along X or Y. Panel_CutDoorOpening checks the selection, the
 * row's kind, its angle and the typed sizes, and Door_Compute then derives both pieces and the
 * marker from the uncut wall. The row is first shortened to the piece at the reference end;
 * Door_SplitWall copies it in that state and turns the selected row into the far piece. The
 * selection must last until after the split, because both functions find the wall through its
 * first ID.
 */
#include "panel/door_opening.h"

#include <cmath>
#include <cstdint>
#include <variant>

#include "common/text.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "editor/editor_hooks.h"
#include "editor/size_edits.h"
#include "panel/page_widgets.h"
#include "panel/panel_controls.h"
#include "port/ui/ui.h"

namespace {

constexpr double kMarkerOffset = 1000;  // the marker stands this far off the wall, mm

// The marker row's columns beside its position and angle; the others keep the
// table's defaults.
struct MarkerColumn {
  const char* column;
  std::variant<const char*, float, double, int, bool> value;
};
const MarkerColumn kMarkerColumns[] = {
    {"绘图名称二维", "矩形"}, {"绘图名称三维", "长方体"}, {"物体名称", "箭头"}, {"X角度", 0.0},
    {"Y角度", 0.0},          {"线型", 111},             {"线型拉伸", 1},      {"线宽", 1.0f},
    {"群组", "箭头"},        {"锁定", false},           {"隐藏", false},      {"框线", true},
    {"面域", false},         {"物体坐标Z", 100.0},
};

bool readBox(const char* box, float& value) {
  double v = 0;
  if (!Panel_ReadNumberBox(box, v)) return false;
  value = static_cast<float>(v);
  return true;
}

const char* axisColumn(DoorAxis axis) { return axis == DoorAxis::X ? "物体坐标X" : "物体坐标Y"; }

}  // namespace

bool Door_WallAxis(double zAngle, DoorAxis& axis) {
  if (!std::isfinite(zAngle)) return false;
  // fmod keeps the sign: -90 stays -90 and becomes 90 after the shift, so the wall runs along Y;
  // 270 gives 90 directly.
  double turn = std::fmod(zAngle, 180.0);
  if (turn < 0) turn += 180;
  // An angle just short of a half turn, or just below 0, ends up near 180 instead of 0, so both
  // ends are tested.
  if (Num_Equal(turn, 0) || Num_Equal(turn, 180)) {
    axis = DoorAxis::X;
    return true;
  }
  if (Num_Equal(turn, 90)) {
    axis = DoorAxis::Y;
    return true;
  }
  return false;
}

// Along X with x = 5000, L = 4000, W = 900 and E = 1000 the wall spans 3000 to 7000: the first
// piece is centred at 3500, the door lies from 4000 to 4900 with the marker at 4450, and the
// second piece, 2100 long, is centred at 5950. Along Y the signs flip, as the distance counts down
// from the upper end.
DoorCut Door_Compute(DoorAxis axis, double x, double y, float length, float width, float distance) {
  const double L = length, W = width, E = distance, u = L - E - W;
  DoorCut cut;
  cut.secondLength = static_cast<float>(u);
  if (axis == DoorAxis::X) {
    cut.firstCentre = x - L / 2 + E / 2;
    cut.secondCentre = cut.firstCentre + E / 2 + W + u / 2;
    cut.markerX = cut.secondCentre - u / 2 - W / 2;
    cut.markerY = y - kMarkerOffset;
    cut.markerAngle = 0;
  } else {
    cut.firstCentre = y + L / 2 - E / 2;
    cut.secondCentre = cut.firstCentre - E / 2 - W - u / 2;
    cut.markerX = x + kMarkerOffset;
    cut.markerY = cut.secondCentre + u / 2 + W / 2;
    cut.markerAngle = 90;
  }
  return cut;
}

// Needs a non-empty selection whose row already holds the first piece, since the copy takes over
// that length and centre.
void Door_SplitWall(double position, float length, DoorAxis axis) {
  const std::int64_t id = SelectionIds.front();
  ObjectTable_CopyRow(id, true);
  // The copy statement saves the row and rereads the table: find the wall again.
  if (ObjectTable_FindId(id)) {
    ObjectTable_SetField(axisColumn(axis), position);
    ObjectTable_SetField("物体长度", length);
    ObjectTable_Update();
  }
  EditorHooks.refreshScene();
}

void Door_AddMarker(double x, double y, float length, float width, float angle) {
  if (!ObjectTable_AddRow()) return;
  for (const MarkerColumn& c : kMarkerColumns)
    std::visit([&](auto v) { ObjectTable_SetField(c.column, v); }, c.value);
  ObjectTable_SetField("物体长度", length);
  ObjectTable_SetField("物体宽度", width);
  ObjectTable_SetField("Z角度", static_cast<double>(angle));
  ObjectTable_SetField("物体坐标X", x);
  ObjectTable_SetField("物体坐标Y", y);
}

void Panel_CutDoorOpening() {
  if (SelectionIds.empty()) {
    Ui_MessageBox(kDoorNoSelection);
    return;
  }
  if (!ObjectTable_FindId(SelectionIds.front())) return;
  if (ObjectTable_GetText("物体名称") != "墙体") {
    Ui_MessageBox(kDoorNotWall);
    return;
  }
  DoorAxis axis = DoorAxis::X;
  if (!Door_WallAxis(ObjectTable_GetDouble("Z角度"), axis)) {
    Ui_MessageBox(kDoorSlantedWall);
    return;
  }
  const float L = ObjectTable_GetFloat("物体长度");
  float W = 0, E = 0;
  if (!readBox("编辑框_门宽", W) || !readBox("编辑框_门距边", E)) return;
  // A door wider than what is left of the wall would leave a piece of negative length.
  if (E < 0 || !(W > kTolerance) || Num_Greater(static_cast<double>(E) + W, L)) {
    Ui_MessageBox(kDoorBadSizes);
    return;
  }
  // Computed before the first write, because the length and centre it reads are overwritten just
  // below.
  const DoorCut cut = Door_Compute(axis, ObjectTable_GetDouble("物体坐标X"), ObjectTable_GetDouble("物体坐标Y"), L, W, E);
  ObjectTable_FindId(SelectionIds.front());
  ObjectTable_SetField("物体长度", E);
  ObjectTable_SetField(axisColumn(axis), cut.firstCentre);
  ObjectTable_Update();
  Door_SplitWall(cut.secondCentre, cut.secondLength, axis);
  Door_AddMarker(cut.markerX, cut.markerY, 1000, 1000, cut.markerAngle);
  Selection_Clear();
  EditorHooks.refreshScene();
}

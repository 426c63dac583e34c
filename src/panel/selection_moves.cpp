// Moves and copies of the selected rows for the page 编辑: the plan offset, the
// vertical copy step, and the check that a run of copies keeps every new row's ID a
// name the board can pick.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "document/object_commands.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "panel/edit_page.h"
#include "port/ui/ui.h"

bool Edit_CopiesFit(double copies) {
  if (!(copies >= 1)) return true;
  const double rows = copies * static_cast<double>(SelectionIds.size());
  return static_cast<double>(ObjectTable_LastIssuedId()) + rows <= static_cast<double>(kEditLargestRowId);
}

void Objects_OffsetSelected(float dx, float dy) {
  if (SelectionIds.empty()) {
    Ui_MessageBox(kEditNothingSelected);
    return;
  }
  for (std::int64_t id : SelectionIds)
    if (ObjectTable_FindId(id)) Objects_OffsetCurrent(dx, dy);
  ObjectTable_Update();
}

void Objects_CopySelectedVertical(double dz, double dh, EditAxis axis) {
  const char* horizontal = axis == EditAxis::X ? "物体坐标X" : "物体坐标Y";
  for (std::int64_t id : SelectionIds) {
    if (!ObjectTable_FindId(id)) continue;
    const double h = ObjectTable_GetDouble(horizontal);
    const double z = ObjectTable_GetDouble("物体坐标Z");
    // The copy statement saves the row and rereads the table: find the row again.
    ObjectTable_CopyRow(id);
    if (!ObjectTable_FindId(id)) continue;
    ObjectTable_SetField(horizontal, h + dh);
    ObjectTable_SetField("物体坐标Z", z + dz);
  }
  ObjectTable_Update();
}

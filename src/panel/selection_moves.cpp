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

namespace {

std::int64_t firstNumber(const char* sql) {
  std::vector<std::vector<DbValue>> rows;
  if (!Db_Query(数据库连接, sql, {}, rows) || rows.empty() || rows[0].empty()) return 0;
  const auto* value = std::get_if<std::int64_t>(&rows[0][0]);
  return value ? *value : 0;
}

// The last ID the table handed out: the table never reuses one, so the next row
// takes a larger ID than this.
std::int64_t lastIssuedId() {
  return std::max(firstNumber("select max(ID) from 物体库"),
                  firstNumber("select seq from sqlite_sequence where name='物体库'"));
}

}  // namespace

bool Edit_CopiesFit(double copies) {
  if (!(copies >= 1)) return true;
  const double rows = copies * static_cast<double>(SelectionIds.size());
  return static_cast<double>(lastIssuedId()) + rows <= static_cast<double>(kEditLargestRowId);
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

/*
 * Walks the rows the record set currently shows, so a filter in force limits what is collected or
 * deselected. Each walk moves the shared cursor past the last row; find a row again before using
 * its fields.
 */
#include "document/selection.h"

#include "document/database.h"
#include "document/object_table.h"

std::vector<std::int64_t> SelectionIds;
std::vector<std::int64_t> SelectionLockedIds;

void Selection_Rebuild() {
  SelectionIds.clear();
  SelectionLockedIds.clear();
  ObjectTable_First();
  const std::size_t n = ObjectTable_RowCount();
  for (std::size_t i = 0; i < n; ++i) {
    const bool locked = ObjectTable_GetBool("锁定");
    // A selected row goes into exactly one list, so commands walking SelectionIds never meet
    // locked rows.
    if (ObjectTable_GetBool("选中")) (locked ? SelectionLockedIds : SelectionIds).push_back(ObjectTable_CurrentId());
    ObjectTable_Next();
  }
}

void Selection_Clear() {
  SelectionIds.clear();
  if (DocHooks.clearBoardHover) DocHooks.clearBoardHover();
  ObjectTable_First();
  const std::size_t n = ObjectTable_RowCount();
  for (std::size_t i = 0; i < n; ++i) {
    // Only rows that change are written, so clearing a large table saves few rows.
    if (ObjectTable_GetBool("选中")) ObjectTable_SetField("选中", false);
    ObjectTable_Next();
  }
  if (DocHooks.selectTool) DocHooks.selectTool();
}

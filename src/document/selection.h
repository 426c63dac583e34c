// The selection: the 选中 flag of the rows is the selection; two lists of IDs are
// rebuilt from it for the commands that act on the selected objects.
#pragma once
#include <cstdint>
#include <vector>

// IDs of the rows with 选中 true and 锁定 false, in record-set order.
extern std::vector<std::int64_t> SelectionIds;
// IDs of the rows with 选中 true and 锁定 true, in record-set order.
extern std::vector<std::int64_t> SelectionLockedIds;

// Rebuilds both lists from the rows the record set shows now (no reopening).
void Selection_Rebuild();
// Deselects every row the record set shows, empties SelectionIds, clears the
// board's hover and returns to the select tool (through the document hooks).
void Selection_Clear();

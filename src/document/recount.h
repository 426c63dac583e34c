// The linked-part recount: the quantity of each shared rib, connection and closure
// row is two per beam that names it.
#pragma once

// Group numbers of the linked platform members.
inline constexpr int kSecondaryBeamGroupFirst = 1;    // 次梁 groups: 1..1000
inline constexpr int kSecondaryBeamGroupLast = 1000;
inline constexpr int kMainBeamGroupFirst = 1001;      // 主梁 groups: 1001..2000
inline constexpr int kMainBeamGroupLast = 2000;

// Recomputes 数量 of the shared part rows from the whole table: for every group
// number present in a range, the first row of the group that names a shared row
// gives it, and its quantity is 2 x the rows of the group that name that same row.
// Leaves the record set open on the whole table without a filter.
void Objects_RecountLinkedParts();

// A digest of a table's rows as they stand in memory.
#include <functional>

#include "port/db/db_internal.h"

std::uint64_t Db_TableDigest(const DbRecordSet& set) {
  if (!set.table) return 0;
  const DbTable& table = *set.table;
  std::uint64_t digest = 0;
  std::string row;
  for (std::size_t r = 0; r < table.rowCount; ++r) {
    if (table.deleted[r]) continue;
    row.clear();
    for (const DbColumn& column : table.columns) {
      if (column.kind == DbColumnKind::Text) {
        row += Db_CellTextView(column, r);
        row += '\x1f';
        continue;
      }
      const double number = Db_CellNumber(column, r);
      row.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    // A sum: the rows count in any order of their slots (each holds its own ID).
    digest += std::hash<std::string>{}(row) * 0x9E3779B97F4A7C15ull + 1;
  }
  return digest;
}

// A digest of a table's rows as they stand in memory.
#include <cstring>
#include <functional>

#include "port/db/db_internal.h"

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0xFF51AFD7ED558CCDull;
}

}  // namespace

std::uint64_t Db_TableDigest(const DbRecordSet& set) {
  if (!set.table) return 0;
  const DbTable& table = *set.table;
  Db_LoadAllColumns(table);
  std::vector<std::uint64_t> rows(table.rowCount, 0x6A09E667F3BCC908ull);
  // Column by column: each column's cells lie together in memory.
  for (const DbColumn& column : table.columns) {
    for (std::size_t r = 0; r < table.rowCount; ++r) {
      if (table.deleted[r]) continue;
      std::uint64_t cell;
      if (column.kind == DbColumnKind::Text) {
        cell = std::hash<std::string_view>{}(Db_CellTextView(column, r)) ^ 0x1F;
      } else {
        const double number = Db_CellNumber(column, r);
        std::memcpy(&cell, &number, sizeof cell);
      }
      rows[r] = mix(rows[r], cell);
    }
  }
  // A sum: the rows count in any order of their slots (each holds its own ID).
  std::uint64_t digest = 0;
  for (std::size_t r = 0; r < table.rowCount; ++r)
    if (!table.deleted[r]) digest += rows[r] * 0x9E3779B97F4A7C15ull + 1;
  return digest;
}

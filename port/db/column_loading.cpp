// Columns of a table in memory loaded on first use. An open reads the IDs; a walk
// reads the cells of its first row from the file one by one and, at its first move,
// loads the columns it read in one pass, so that a walk of some columns reads the
// file about as often as a select of them would. Columns nothing reads stay in the
// file.
#include <algorithm>
#include <unordered_map>

#include "port/db/db_internal.h"

namespace {

DbColumnLoads loads;
// The columns of each table that were loaded before in this program: the next read
// of the table loads them with its IDs, in the same pass (what the plan walked
// after one open it walks after the next).
std::unordered_map<std::string, std::vector<std::string>> usedBefore;

void noteUsed(const DbTable& table, const std::vector<int>& columns) {
  auto& used = usedBefore[table.name];
  for (int c : columns)
    if (std::find(used.begin(), used.end(), table.columns[c].name) == used.end()) used.push_back(table.columns[c].name);
}

// The columns given, their cells reset to the table's default for every slot.
void resetToDefaults(DbTable& table, const std::vector<int>& columns) {
  for (int c : columns) {
    DbColumn& column = table.columns[c];
    DbColumn fresh;
    fresh.name = std::move(column.name);
    fresh.quoted = std::move(column.quoted);
    fresh.kind = column.kind;
    fresh.defaultValue = std::move(column.defaultValue);
    column = std::move(fresh);
    Db_ReserveCells(column, table.rowCount);
    for (std::size_t r = 0; r < table.rowCount; ++r) Db_AppendDefaultCell(column);
    column.loaded = true;
  }
}

}  // namespace

DbColumnLoads Db_TestColumnLoads() { return loads; }

bool Db_LoadColumns(const DbTable& constTable, std::vector<int> columns) {
  auto& table = const_cast<DbTable&>(constTable);  // the cells are a copy of the file
  columns.erase(std::remove_if(columns.begin(), columns.end(),
                               [&](int c) { return c < 0 || c >= static_cast<int>(table.columns.size()) ||
                                                   table.columns[c].loaded; }),
                columns.end());
  std::sort(columns.begin(), columns.end());
  columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  if (columns.empty()) return true;
  resetToDefaults(table, columns);
  noteUsed(table, columns);
  table.wanted.erase(std::remove_if(table.wanted.begin(), table.wanted.end(),
                                    [&](int c) { return table.columns[c].loaded; }),
                     table.wanted.end());
  DbConnection* connection = table.connection;
  if (!connection || !connection->handle || table.idColumn < 0) return false;
  ++loads.passes;
  loads.columns += columns.size();
  const DbColumn& id = table.columns[table.idColumn];
  std::string sql = "select " + id.quoted;
  for (int c : columns) sql += "," + table.columns[c].quoted;
  sql += " from " + table.quoted + " order by " + id.quoted;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection->handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    Db_SetError(*connection, sqlite3_errmsg(connection->handle));
    sqlite3_finalize(statement);
    return false;
  }
  // Both in ascending ID: the file's rows and the live slots in memory. A slot whose
  // ID the file lacks is an added row not saved yet: it keeps the defaults.
  std::size_t k = 0;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const std::int64_t rowId = sqlite3_column_int64(statement, 0);
    while (k < table.order.size() && Db_CellId(table, table.order[k]) < rowId) ++k;
    if (k == table.order.size()) break;
    if (Db_CellId(table, table.order[k]) != rowId) continue;
    const std::uint32_t slot = table.order[k++];
    for (std::size_t i = 0; i < columns.size(); ++i)
      Db_SetCellFromStatement(table.columns[columns[i]], slot, statement, static_cast<int>(i) + 1);
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) return Db_SetError(*connection, sqlite3_errmsg(connection->handle)), false;
  return true;
}

bool Db_LoadColumn(const DbTable& table, int column) { return Db_LoadColumns(table, {column}); }

bool Db_LoadAllColumns(const DbTable& table) {
  std::vector<int> all(table.columns.size());
  for (std::size_t c = 0; c < all.size(); ++c) all[c] = static_cast<int>(c);
  return Db_LoadColumns(table, std::move(all));
}

void Db_LoadWanted(const DbTable& table) {
  if (!table.wanted.empty()) Db_LoadColumns(table, table.wanted);
}

void Db_ReadUnloadedCell(const DbTable& constTable, int c, std::size_t row, DbColumn& single) {
  auto& table = const_cast<DbTable&>(constTable);
  const DbColumn& column = table.columns[c];
  single = DbColumn();
  single.kind = column.kind;
  single.defaultValue = column.defaultValue;
  if (std::find(table.wanted.begin(), table.wanted.end(), c) == table.wanted.end()) table.wanted.push_back(c);
  DbConnection* connection = table.connection;
  sqlite3_stmt* statement = nullptr;
  if (connection && connection->handle && table.idColumn >= 0) {
    const std::string sql = "select " + column.quoted + " from " + table.quoted + " where " +
                            table.columns[table.idColumn].quoted + "=?";
    statement = Db_CachedStatement(*connection, "cell:" + sql, sql);
  }
  if (statement) {
    sqlite3_bind_int64(statement, 1, Db_CellId(table, row));
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    if (found) Db_AppendCellFromStatement(single, statement, 0);
    sqlite3_reset(statement);
    if (found) return;
  }
  Db_AppendDefaultCell(single);  // an added row not saved yet
}

std::vector<std::string> Db_ColumnsUsedBefore(std::string_view table) {
  const auto found = usedBefore.find(std::string(table));
  return found == usedBefore.end() ? std::vector<std::string>() : found->second;
}

std::vector<std::string> Db_LoadedColumnNames(const DbTable& table) {
  std::vector<std::string> names;
  for (const DbColumn& column : table.columns)
    if (column.loaded) names.push_back(column.name);
  return names;
}

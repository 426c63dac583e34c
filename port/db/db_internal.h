// Inside port/db: the in-memory table that record sets share, the statement cache
// and the write counter of the failure test back end.
#pragma once
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "port/db/db.h"

struct DbColumn {
  std::string name;
  std::string quoted;  // "name" with inner quotes doubled, for statement texts
  DbColumnKind kind = DbColumnKind::Text;
  // One of these holds the column's cells, by kind: ints for Integer and Bool,
  // reals for Float and Double, texts for Text.
  std::vector<std::int64_t> ints;
  std::vector<double> reals;
  std::vector<std::string> texts;
  DbValue defaultValue;
};

struct DbNameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct DbTable {
  std::string name;
  std::string quoted;
  std::vector<DbColumn> columns;
  std::unordered_map<std::string, int, DbNameHash, std::equal_to<>> index;
  int idColumn = -1;
  std::size_t rowCount = 0;
  std::vector<char> deleted;  // per row: removed from the file
};

// Column index by name, -1 when the table has no such column.
int Db_ColumnIndex(const DbTable& table, std::string_view column);
// A prepared statement kept on the connection for the key given (reset, no bindings).
sqlite3_stmt* Db_CachedStatement(DbConnection& connection, const std::string& key, std::string_view sql);
void Db_Bind(sqlite3_stmt* statement, int slot, const DbValue& value);
// True when this write must fail (the failure test back end).
bool Db_WriteFailsOnPurpose();
// Saves every pending row of the connection's record sets.
bool Db_SavePendingRows(DbConnection& connection);
// Saves the record set's pending row.
bool Db_SavePending(DbRecordSet& set);
// The file changed behind the tables in memory: the next open reads it again.
void Db_ForgetTables(DbConnection& connection);
// The next free ID of a table (reserved by the caller).
std::int64_t Db_ReserveId(DbConnection& connection, DbTable& table);
// Reads a table into memory; nullptr with lastError when it does not exist.
std::shared_ptr<DbTable> Db_LoadTable(DbConnection& connection, std::string_view name);
void Db_SetError(DbConnection& connection, std::string_view text);

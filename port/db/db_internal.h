// Inside port/db: the in-memory table that record sets share, its cells, the
// statement cache, the change tracking that keeps the tables equal to the file and
// the write counter of the failure test back end.
#pragma once
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "port/db/db.h"

// A text cell: a text of up to 7 bytes stands in the cell itself (byte 7 its
// length); a longer one in the column's pool (bytes 0-3 its offset, 4-7 its length
// with the top bit set).
struct DbTextCell {
  unsigned char bytes[8] = {};
};

struct DbColumn {
  std::string name;
  std::string quoted;  // "name" with inner quotes doubled, for statement texts
  DbColumnKind kind = DbColumnKind::Text;
  // The cells below hold the file's values (column_loading.cpp). A column not loaded
  // has no cells yet: a read gets its one cell from the file, the column is loaded
  // at the next move of the cursor, a write, a criterion or a digest loads it first.
  bool loaded = true;
  // The cells, by kind: Integer in ints, Bool in flags (0 or 1), Float in floats,
  // Double in doubles, Text in texts and pool. While every cell holds the same value
  // (0, the empty text, or the value of the first cell: many columns of a layout
  // hold one value in every row) the column keeps only that value and the count of
  // its cells; the first other value stores them all.
  bool stored = false;
  std::size_t uniformCells = 0;
  unsigned char uniform[8] = {};  // the value of every cell while not stored, as its cell type
  std::size_t reserved = 0;  // rows expected, for the first store
  std::vector<std::int64_t> ints;
  std::vector<std::uint8_t> flags;
  std::vector<float> floats;
  std::vector<double> doubles;
  std::vector<DbTextCell> texts;
  std::vector<char> pool;
  std::size_t poolUnused = 0;          // bytes of texts overwritten since the pool was built
  std::vector<std::uint64_t> recent;   // pooled texts by hash (offset, length): repeats share bytes
  DbValue defaultValue;
};

struct DbNameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A name looked up before, by where its text stood (Db_ColumnIndex).
struct DbRecentName {
  const char* data = nullptr;
  std::size_t size = 0;
  int column = -1;
};

struct DbTable {
  DbConnection* connection = nullptr;  // the file its columns are loaded from
  std::string name;
  std::string quoted;
  std::vector<DbColumn> columns;
  std::unordered_map<std::string, int, DbNameHash, std::equal_to<>> index;
  // Writers name the same columns with the same texts row after row: the last names
  // looked up, by the address of their text, each hit checked against the column's name.
  mutable std::array<DbRecentName, 64> recentNames;
  int idColumn = -1;
  bool idIsRowid = false;       // ID is the INTEGER PRIMARY KEY: a reported rowid is an ID
  bool hasUniqueIndex = false;  // REPLACE may remove rows of other IDs without a report
  std::size_t rowCount = 0;     // slots of rows, live and deleted
  std::vector<char> deleted;    // per slot: removed from the file
  std::vector<std::uint32_t> order;      // live slots in ascending ID
  std::vector<std::uint32_t> freeSlots;  // deleted slots that a row read again may take
  // Change tracking (change_tracking.cpp).
  std::vector<std::int64_t> changed;  // rowids reported while a statement of ours ran
  std::vector<std::int64_t> noted;    // rowids reported since the transaction began
  bool reloadNow = false;             // changed without a report: read the whole table again
  bool reloadAtRollback = false;      // rows in memory hold changes a rollback takes back unreported
  std::vector<int> wanted;            // columns read but not loaded: loaded at the next cursor move
};

// A statement kept on the connection, with what it does beyond its reported rows.
struct DbCachedStatement {
  sqlite3_stmt* statement = nullptr;
  std::uint32_t effects = 0;  // kDbEffect... bits of its preparation
  std::vector<std::pair<std::string, std::string>> updatedColumns;  // (table, column) it sets
  ~DbCachedStatement() { sqlite3_finalize(statement); }
};
// A statement that takes back to a savepoint: the rows since then are unreported.
constexpr std::uint32_t kDbEffectSavepointRollback = 1;

// ---- Criteria (record_set.cpp) ------------------------------------------------------
struct DbCriterion {
  int column = -1;
  bool all = false;  // the empty criterion
  double number = 0;
  std::string text;
};
bool Db_ParseCriterion(const DbTable& table, std::string_view text, DbCriterion& out);
bool Db_Matches(const DbTable& table, const DbCriterion& criterion, std::size_t row);

// ---- Cells (table_cells.cpp) ----------------------------------------------------------
// The appends and writes fail only for a column whose texts outgrow its pool (4 GB).
bool Db_AppendCellFromStatement(DbColumn& column, sqlite3_stmt* statement, int index);
bool Db_SetCellFromStatement(DbColumn& column, std::size_t row, sqlite3_stmt* statement, int index);
bool Db_AppendDefaultCell(DbColumn& column);
DbValue Db_CellValue(const DbColumn& column, std::size_t row);
void Db_SetCellValue(DbColumn& column, std::size_t row, const DbValue& value);
void Db_BindCell(sqlite3_stmt* statement, int slot, const DbColumn& column, std::size_t row);
// The row's ID; its slot in a table without an ID column.
std::int64_t Db_CellId(const DbTable& table, std::size_t row);
// Typed reads and writes of one cell, converted to and from the column's kind.
double Db_CellNumber(const DbColumn& column, std::size_t row);
std::int64_t Db_CellInt(const DbColumn& column, std::size_t row);
std::string Db_CellText(const DbColumn& column, std::size_t row);
bool Db_CellTextIs(const DbColumn& column, std::size_t row, std::string_view text);
bool Db_SetCellNumber(DbColumn& column, std::size_t row, double value);
bool Db_SetCellInt(DbColumn& column, std::size_t row, std::int64_t value);
bool Db_SetCellText(DbColumn& column, std::size_t row, std::string_view value);
std::string_view Db_CellTextView(const DbColumn& column, std::size_t row);
void Db_ReserveCells(DbColumn& column, std::size_t rows);
// Drops the cells past the first rows (an append that did not fit in every column).
void Db_TruncateCells(DbColumn& column, std::size_t rows);

// ---- Shared inside port/db -------------------------------------------------------------
// Column index by name, -1 when the table has no such column.
int Db_ColumnIndex(const DbTable& table, std::string_view column);
// A prepared statement kept on the connection for the key given (reset, no bindings).
sqlite3_stmt* Db_CachedStatement(DbConnection& connection, const std::string& key, std::string_view sql);
// The same with what the statement does; held by the caller while it runs.
std::shared_ptr<DbCachedStatement> Db_CachedEntry(DbConnection& connection, const std::string& key, std::string_view sql);
void Db_Bind(sqlite3_stmt* statement, int slot, const DbValue& value);
// True when this write must fail (the failure test back end).
bool Db_WriteFailsOnPurpose();
// Saves every pending row of the connection's record sets.
bool Db_SavePendingRows(DbConnection& connection);
// Saves the record set's pending row.
bool Db_SavePending(DbRecordSet& set);
// Drops the tables in memory (the connection closes): the next open reads the file.
void Db_ForgetTables(DbConnection& connection);
// The next free ID of a table (reserved by the caller).
std::int64_t Db_ReserveId(DbConnection& connection, DbTable& table);
// Reads a table into memory; nullptr with lastError when it does not exist.
std::shared_ptr<DbTable> Db_LoadTable(DbConnection& connection, std::string_view name);
// Reads a table from the file afresh, not kept on the connection: its IDs, the
// columns named in load and those used before (the others are loaded on first use).
std::shared_ptr<DbTable> Db_ReadTable(DbConnection& connection, std::string_view name,
                                      const std::vector<std::string>& load = {});
void Db_SetError(DbConnection& connection, std::string_view text);

// ---- Columns loaded on first use (column_loading.cpp) -----------------------------------
// Loads the columns given that are not loaded yet, in one pass over the file: the
// cells of the live rows by ID, the table's defaults for rows not in the file yet
// (added, not saved). The cells are a copy of the file, so loading them changes
// nothing that the table shows: it is done on a const table too. False when the file
// could not be read (the columns then hold the defaults).
bool Db_LoadColumns(const DbTable& table, std::vector<int> columns);
bool Db_LoadColumn(const DbTable& table, int column);
bool Db_LoadAllColumns(const DbTable& table);
// The columns read since the last cursor move, loaded.
void Db_LoadWanted(const DbTable& table);
// The cell of a column not loaded at one row, read from the file into single (one
// cell, the column's kind); the column is wanted from now on.
void Db_ReadUnloadedCell(const DbTable& table, int column, std::size_t row, DbColumn& single);
// The names of the loaded columns.
std::vector<std::string> Db_LoadedColumnNames(const DbTable& table);
// The columns of the table loaded on first use before in this program.
std::vector<std::string> Db_ColumnsUsedBefore(std::string_view table);

// ---- Record sets over a changed table (record_set.cpp) ----------------------------------
// The slot of the live row with this ID, or -1.
std::int64_t Db_FindSlot(const DbTable& table, std::int64_t id);
// The row at slot entered or left what the set shows; the cursor keeps its row.
void Db_ShowRow(DbRecordSet& set, std::uint32_t slot);
void Db_HideRow(DbRecordSet& set, std::uint32_t slot);
// The rows shown built again from the table and the filter; the cursor keeps its row
// (by ID, marked before the table changed), or moves to the first row when toFirst.
struct DbCursorMark {
  bool atEnd = true;
  std::int64_t id = 0;
};
DbCursorMark Db_MarkCursor(const DbRecordSet& set);
void Db_RebuildShownAt(DbRecordSet& set, bool toFirst, const DbCursorMark& mark);
void Db_RebuildShown(DbRecordSet& set, bool toFirst);
// The live slots in ascending ID, built again.
void Db_RebuildOrder(DbTable& table);

// ---- Change tracking (change_tracking.cpp) ----------------------------------------------
// Installs the change notification, the rollback notification and the authorizer.
void Db_InstallTracking(DbConnection& connection);
struct DbTrackState {
  bool inTransaction = false;
  std::int64_t schemaVersion = 0;
};
// Around every statement of ours: what the file reported, read into the tables.
DbTrackState Db_TrackBegin(DbConnection& connection);
void Db_TrackEnd(DbConnection& connection, const DbTrackState& state, const DbCachedStatement* entry);

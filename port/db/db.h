// The database access layer: one connection on an SQLCipher file keyed with a
// password, record sets over one table, statements with bound parameters, the one
// transaction of the connection and compaction in place.
//
// A record set holds its table in memory (rows in ascending ID), so walking every
// row for each frame of the board costs no database round trip. The columns come
// into memory when they are first used: the first walk reads the first row's cells
// from the file and loads the columns it read in one pass at its first move. Writes go to the
// file: a written row is saved when the cursor leaves it, when the record set
// closes, by Update, or before any statement runs on the connection. A statement
// that changes rows keeps the tables in memory: the rows it inserted, changed or
// deleted are read again, and the open record sets show them at once.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct DbTable;
struct DbRecordSet;

// ---- Values and columns ------------------------------------------------------------
// A value bound to a statement: null, integer, real or text.
using DbValue = std::variant<std::monostate, std::int64_t, double, std::string>;
// The value as text: empty for null, std::to_string's text for a number.
std::string Db_ValueText(const DbValue& value);

// What a column holds, from its declared type: INTEGER, BOOLEAN, FLOAT (single
// precision), DOUBLE and TEXT; any other declared type is kept as text.
enum class DbColumnKind { Integer, Bool, Float, Double, Text };

// ---- Connection -----------------------------------------------------------------
struct DbCachedStatement;
struct DbConnection {
  sqlite3* handle = nullptr;
  std::string path;
  std::string lastError;                   // text of the last failed call
  std::vector<DbRecordSet*> recordSets;    // open record sets, flushed before statements
  std::vector<std::shared_ptr<DbTable>> tables;  // tables read into memory, kept equal to the file
  std::unordered_map<std::string, std::int64_t> nextIds;  // next free ID per table
  std::unordered_map<std::string, std::shared_ptr<DbCachedStatement>> statements;  // prepared once, reused
  // What the change notifications of the file report while a statement runs.
  bool tracking = false;                   // the changes of a statement are being read in
  bool collecting = false;                 // a statement of ours runs: note its rows to read again
  bool rolledBack = false;                 // the file took back a transaction
  std::uint32_t authorized = 0;            // what the statements prepared since the last reset do
  std::vector<std::pair<std::string, std::string>> updatedColumns;  // (table, column) they set
  DbConnection() = default;
  DbConnection(const DbConnection&) = delete;
  DbConnection& operator=(const DbConnection&) = delete;
  ~DbConnection();
};

// Opens the file keyed with password (an empty password: a plain file). With create
// a missing file is made; otherwise a missing file, a wrong key or a damaged file
// fails with an error text. Any connection open before is closed first.
bool Db_Open(DbConnection& connection, std::string_view path, std::string_view password, bool create = false);
// Saves pending rows, closes the record sets on it, discards an open transaction.
void Db_Close(DbConnection& connection);
bool Db_IsOpen(const DbConnection& connection);

// ---- Statements --------------------------------------------------------------------
// Runs one statement whose values are all bound (the text holds "?" for each). Pending
// rows of the record sets are saved first. False with lastError on failure. The open
// record sets show its changes at once, under their filters; a cursor keeps its row,
// or reads as after a Delete when the statement removed it.
bool Db_Execute(DbConnection& connection, std::string_view sql, const std::vector<DbValue>& parameters = {});
// The rows of a query, each a list of values in column order.
bool Db_Query(DbConnection& connection, std::string_view sql, const std::vector<DbValue>& parameters,
              std::vector<std::vector<DbValue>>& rows);
// Runs a script of our own resources (schema files): several statements, no parameters.
bool Db_ExecuteScript(DbConnection& connection, std::string_view script);

// ---- The one transaction -------------------------------------------------------
// Begin fails while one is open (there is never a second one). Commit and rollback
// with none open do nothing and succeed. The state is what the connection says.
// After a rollback the record sets show the rows as they are again, under their
// filters, each at its first row.
bool Db_BeginTransaction(DbConnection& connection);
bool Db_CommitTransaction(DbConnection& connection);
bool Db_RollbackTransaction(DbConnection& connection);
bool Db_InTransaction(const DbConnection& connection);

// ---- Compaction -------------------------------------------------------------------
// Rewrites the file at path in place (VACUUM) under the same key. The database is
// never lost: a failure leaves the file as it was. Result codes: 0 compacted, 1 the
// file could not be opened with the key, 2 the compaction reported an error.
int Db_Compact(std::string_view path, std::string_view password);
// The same on the open connection's file, without closing it. VACUUM keeps every
// row with its ID (the rowid of the tables), so the tables in memory stay valid and
// the record sets stay open; pending rows are saved first. 0 compacted, 1 not open,
// 2 the compaction reported an error (the file as it was).
int Db_CompactOpen(DbConnection& connection);

// ---- Record set --------------------------------------------------------------------
// Cursor on a 0-based position of the rows it shows; position == RowCount is after
// the last row. Reads past the last row give the empty text, 0 or false; writes,
// Update and Delete there do nothing and return false. A closed record set shows no
// rows and behaves as after the last row.
struct DbRecordSet {
  DbConnection* connection = nullptr;
  std::shared_ptr<DbTable> table;
  std::vector<std::uint32_t> visible;  // rows shown (indexes into the table), in ID order
  std::size_t position = 0;
  std::string filter;                  // criterion of the rows shown, empty for all
  std::int64_t pendingRow = -1;        // table row with unsaved writes, or -1
  bool pendingAdded = false;           // the pending row is not in the file yet
  std::uint64_t pendingColumns = 0;    // bit per column written since the last save
  std::vector<DbValue> pendingOriginal;  // the row before its first write, restored if a save fails
  bool onDeletedRow = false;           // Delete just removed the current row; Next goes to the one after it
  DbRecordSet() = default;
  DbRecordSet(const DbRecordSet&) = delete;
  DbRecordSet& operator=(const DbRecordSet&) = delete;
  ~DbRecordSet();
};

// (Re)opens the record set on the whole table (no filter) at the first row.
bool Db_OpenTable(DbRecordSet& set, DbConnection& connection, std::string_view table);
// Saves a pending row and closes the record set.
void Db_CloseTable(DbRecordSet& set);
bool Db_IsTableOpen(const DbRecordSet& set);

void Db_MoveFirst(DbRecordSet& set);
void Db_MoveNext(DbRecordSet& set);
bool Db_AtEnd(const DbRecordSet& set);  // after the last row (also: nothing shown)
std::size_t Db_RowCount(const DbRecordSet& set);

// Criteria: a column name, "=", and a value, either quoted ('text', with '' for a
// quote) or bare (a decimal number). On numeric columns the value matches by number
// ("ID='12'" finds the row with ID 12), on text columns by exact text. A criterion
// that cannot be parsed or names an unknown column matches nothing.
// Find searches from the first row shown, wherever the cursor stood; not found
// leaves the cursor after the last row.
bool Db_Find(DbRecordSet& set, std::string_view criterion);
// Shows only the matching rows (the empty text shows all again) and moves to the
// first. False, and the filter unchanged, for a criterion that cannot be used.
bool Db_Filter(DbRecordSet& set, std::string_view criterion);

// Appends a row with the table's defaults and makes it current; its ID is assigned
// at once. The row is written to the file when it is saved.
bool Db_AddRow(DbRecordSet& set);
// Saves the current row's writes now.
bool Db_Update(DbRecordSet& set);
// Deletes the current row. Until the cursor moves it reads as after the last row;
// Next then goes to the row that followed the deleted one.
bool Db_Delete(DbRecordSet& set);

// Typed access to the current row by column name. Writes convert to the column's
// kind (a float column keeps a single-precision value, a bool 0 or 1).
std::string Db_GetText(const DbRecordSet& set, std::string_view column);
std::int64_t Db_GetInt(const DbRecordSet& set, std::string_view column);
float Db_GetFloat(const DbRecordSet& set, std::string_view column);
double Db_GetDouble(const DbRecordSet& set, std::string_view column);
bool Db_GetBool(const DbRecordSet& set, std::string_view column);
bool Db_SetText(DbRecordSet& set, std::string_view column, std::string_view value);
bool Db_SetInt(DbRecordSet& set, std::string_view column, std::int64_t value);
bool Db_SetFloat(DbRecordSet& set, std::string_view column, float value);
bool Db_SetDouble(DbRecordSet& set, std::string_view column, double value);
bool Db_SetBool(DbRecordSet& set, std::string_view column, bool value);
// A digest of every row of the record set's table as it stands in memory (pending
// writes included, any filter ignored): equal rows give equal digests. 0 when closed.
std::uint64_t Db_TableDigest(const DbRecordSet& set);
// The column names of the open table in table order; the kind of one (Text if unknown).
std::vector<std::string> Db_ColumnNames(const DbRecordSet& set);
DbColumnKind Db_ColumnKind(const DbRecordSet& set, std::string_view column);

// ---- Test back end: failure on purpose --------------------------------------------------
// From now on the n-th write to a file (a saved row, a delete, a statement, a
// commit; counted from 1) fails as a full disk would; 0 switches this off.
void Db_TestFailNthWrite(int n);
// How many times a table was read whole from a file since the program started.
std::size_t Db_TestWholeTableReads();
// How many passes over a file loaded columns of a table, and how many columns they
// loaded, since the program started.
struct DbColumnLoads {
  std::size_t passes = 0;
  std::size_t columns = 0;
};
DbColumnLoads Db_TestColumnLoads();

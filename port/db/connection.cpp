// The connection: opening with a key, statements with bound values, the one
// transaction, compaction, and the write counter of the failure test back end.
#include <algorithm>

#include "port/db/db_internal.h"

namespace {

// Both counters are shared by the whole program, so writes on different connections add up to one
// sequence. Zero or a negative number switches the failure off.
int failAtWrite = 0;  // 0: off
int writesCounted = 0;

// The length goes along with the pointer, so the view need not end in a null byte. Only the first
// statement of the text is compiled. On failure the caller gets a null statement and has nothing
// to finalize.
bool prepare(DbConnection& connection, std::string_view sql, sqlite3_stmt*& statement) {
  if (sqlite3_prepare_v2(connection.handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
      SQLITE_OK) {
    Db_SetError(connection, sqlite3_errmsg(connection.handle));
    sqlite3_finalize(statement);
    statement = nullptr;
    return false;
  }
  return true;
}

// sqlite3_exec runs the statements of the text in turn and stops at the first error; result rows
// are dropped.
bool simpleStatement(DbConnection& connection, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(connection.handle, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    // The message belongs to the library's allocator: it is copied into lastError before it is
    // freed.
    Db_SetError(connection, message ? message : sqlite3_errmsg(connection.handle));
    sqlite3_free(message);
    return false;
  }
  return true;
}

// A statement or script of our own, with its changes read into the tables.
bool trackedStatement(DbConnection& connection, const char* sql) {
  // sqlite3_exec prepares and runs in one call, so what the text does is known only afterwards.
  // The record is emptied here and read after the run.
  connection.authorized = 0;
  connection.updatedColumns.clear();
  const DbTrackState state = Db_TrackBegin(connection);
  const bool ok = simpleStatement(connection, sql);
  DbCachedStatement effects;
  effects.effects = connection.authorized;
  effects.updatedColumns = connection.updatedColumns;
  // This runs after a failure too, since a script can have changed rows before the statement that
  // failed.
  Db_TrackEnd(connection, state, &effects);
  return ok;
}

// Text values are bound without a copy, so the parameters must stay alive and unchanged until the
// statement has been stepped.
bool bindAll(DbConnection& connection, sqlite3_stmt* statement, const std::vector<DbValue>& parameters) {
  if (sqlite3_bind_parameter_count(statement) != static_cast<int>(parameters.size())) {
    Db_SetError(connection, "the statement's parameters do not match the values given");
    return false;
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) Db_Bind(statement, static_cast<int>(i) + 1, parameters[i]);
  return true;
}

// Types other than integer, real and null, blobs included, come back as a string of their bytes.
DbValue columnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_NULL: return std::monostate{};
    default: {
      // The text is fetched before its byte count, so that the count is that of the UTF-8 form.
      // Building the string by count keeps null bytes inside the text.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text ? text : "", sqlite3_column_bytes(statement, column));
    }
  }
}

}  // namespace

// ---- Values ----------------------------------------------------------------------------------
std::string Db_ValueText(const DbValue& value) {
  return std::visit([](const auto& v) -> std::string {
    using T = std::decay_t<decltype(v)>;
    // The branches are chosen at compile time because std::to_string takes neither a string nor a
    // monostate. A double gets six decimals: 0.5 gives "0.500000".
    if constexpr (std::is_same_v<T, std::string>) return v;
    else if constexpr (std::is_same_v<T, std::monostate>) return {};
    else return std::to_string(v);
  }, value);
}

// ---- Shared inside port/db -------------------------------------------------------------
void Db_SetError(DbConnection& connection, std::string_view text) { connection.lastError = std::string(text); }

bool Db_WriteFailsOnPurpose() {
  if (failAtWrite <= 0) return false;
  // With failAtWrite 3 the first two calls give false, the third true and later ones false again,
  // so one write fails. Each call counts, so a write must ask exactly once.
  return ++writesCounted == failAtWrite;
}

void Db_TestFailNthWrite(int n) {
  failAtWrite = n;
  writesCounted = 0;
}

// The lookup goes by key alone and sql is used only on a miss, so one key must stand for one text.
// The shared pointer keeps the entry alive for a caller even if the cache is emptied meanwhile.
std::shared_ptr<DbCachedStatement> Db_CachedEntry(DbConnection& connection, const std::string& key,
                                                  std::string_view sql) {
  auto found = connection.statements.find(key);
  if (found != connection.statements.end()) {
    // A statement must be reset before it can be bound again. Clearing the bindings also drops
    // pointers to texts of the previous caller, which may be gone.
    sqlite3_reset(found->second->statement);
    sqlite3_clear_bindings(found->second->statement);
    return found->second;
  }
  // Statements are few (they bind their values); a caller that builds texts anew
  // each time must not make the cache grow without end.
  if (connection.statements.size() >= 256) connection.statements.clear();
  auto entry = std::make_shared<DbCachedStatement>();
  // The authorizer tells what the statement does while it is prepared.
  connection.authorized = 0;
  connection.updatedColumns.clear();
  // A text that fails to prepare is not cached, so the next call tries it again.
  if (!prepare(connection, sql, entry->statement)) return nullptr;
  // What the statement does is kept with it, because a later hit in the cache does not come
  // through prepare again.
  entry->effects = connection.authorized;
  entry->updatedColumns = std::move(connection.updatedColumns);
  connection.updatedColumns.clear();
  connection.statements.emplace(key, entry);
  return entry;
}

// The plain pointer is kept alive by the cache alone. Use it before asking for another statement,
// since a miss on a full cache drops the entries.
sqlite3_stmt* Db_CachedStatement(DbConnection& connection, const std::string& key, std::string_view sql) {
  const auto entry = Db_CachedEntry(connection, key, sql);
  return entry ? entry->statement : nullptr;
}

void Db_Bind(sqlite3_stmt* statement, int slot, const DbValue& value) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) {
    sqlite3_bind_int64(statement, slot, *i);
  } else if (const auto* d = std::get_if<double>(&value)) {
    sqlite3_bind_double(statement, slot, *d);
  } else if (const auto* s = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC makes the library keep the pointer instead of copying, so the value must
    // outlive the stepping.
    sqlite3_bind_text(statement, slot, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
  } else {
    sqlite3_bind_null(statement, slot);
  }
}

bool Db_SavePendingRows(DbConnection& connection) {
  bool ok = true;
  // The save stands left of the && so that it runs even after a failure: if the second of three
  // sets fails, the third is still saved and the result is false.
  for (DbRecordSet* set : connection.recordSets) ok = Db_SavePending(*set) && ok;
  return ok;
}

void Db_ForgetTables(DbConnection& connection) {
  connection.tables.clear();
  connection.nextIds.clear();
}

// The file is asked once per table; after that the number is counted in memory. With a highest ID
// of 7 and a sequence of 9, next becomes 8, then 10; the call returns 10 and keeps 11.
std::int64_t Db_ReserveId(DbConnection& connection, DbTable& table) {
  auto found = connection.nextIds.find(table.name);
  if (found == connection.nextIds.end()) {
    // Never below a number handed out before, as the autonumber of the file does.
    std::int64_t next = 1;
    std::vector<std::vector<DbValue>> rows;
    const std::string maxSql = "select max(" + table.columns[table.idColumn].quoted + ") from " + table.quoted;
    // On an empty table max gives one row holding null, which is no integer, so next stays 1.
    if (Db_Query(connection, maxSql, {}, rows) && !rows.empty())
      if (const auto* v = std::get_if<std::int64_t>(&rows[0][0])) next = *v + 1;
    rows.clear();
    if (Db_Query(connection, "select seq from sqlite_sequence where name=?", {table.name}, rows) && !rows.empty())
      if (const auto* v = std::get_if<std::int64_t>(&rows[0][0])) next = std::max(next, *v + 1);
    found = connection.nextIds.emplace(table.name, next).first;
  }
  return found->second++;
}

// ---- Connection ---------------------------------------------------------------------
DbConnection::~DbConnection() { Db_Close(*this); }

// The old connection is closed even if the new open then fails. The key must be set before the
// first read, and the handle is handed to the connection only after that read has succeeded.
bool Db_Open(DbConnection& connection, std::string_view path, std::string_view password, bool create) {
  Db_Close(connection);
  const std::string file(path);
  // One connection used by one thread: no mutex around every call of the library.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
  sqlite3* handle = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
  if (rc == SQLITE_OK && !password.empty())
    rc = sqlite3_key(handle, password.data(), static_cast<int>(password.size()));
  // The key is checked only when the file is first read.
  if (rc == SQLITE_OK) rc = sqlite3_exec(handle, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which carries the error text and must be
    // closed. It is null only when the library could not allocate it.
    connection.lastError = handle ? sqlite3_errmsg(handle) : "out of memory";
    sqlite3_close(handle);
    return false;
  }
  connection.handle = handle;
  connection.path = file;
  connection.lastError.clear();
  Db_InstallTracking(connection);
  return true;
}

// The order matters: closing the record sets can still write pending rows, which needs the handle.
// Each Db_CloseTable must take its set off the list or the loop does not end. A second call does
// nothing.
void Db_Close(DbConnection& connection) {
  if (!connection.handle) return;
  while (!connection.recordSets.empty()) Db_CloseTable(*connection.recordSets.back());
  Db_ForgetTables(connection);
  // sqlite3_close refuses while prepared statements are left, so the cache is emptied first.
  connection.statements.clear();
  // Closing with a transaction open discards it.
  if (!sqlite3_get_autocommit(connection.handle)) sqlite3_exec(connection.handle, "rollback", nullptr, nullptr, nullptr);
  sqlite3_close(connection.handle);
  connection.handle = nullptr;
  connection.path.clear();
}

bool Db_IsOpen(const DbConnection& connection) { return connection.handle != nullptr; }

// ---- Statements -----------------------------------------------------------------------
bool Db_Execute(DbConnection& connection, std::string_view sql, const std::vector<DbValue>& parameters) {
  if (!connection.handle) return Db_SetError(connection, "the database is not open"), false;
  // Pending rows go to the file first so that the statement sees them.
  if (!Db_SavePendingRows(connection)) return false;
  const auto entry = Db_CachedEntry(connection, "sql:" + std::string(sql), sql);
  if (!entry || !bindAll(connection, entry->statement, parameters)) return false;
  sqlite3_stmt* statement = entry->statement;
  const bool writes = !sqlite3_stmt_readonly(statement);
  // The failure on purpose comes before the first step, so the file is untouched. Statements that
  // only read do not count as writes.
  if (writes && Db_WriteFailsOnPurpose()) return Db_SetError(connection, "disk full (test)"), false;
  const DbTrackState state = Db_TrackBegin(connection);
  int rc;
  // Rows the statement returns are stepped over and dropped; Db_Query is the call that keeps them.
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  sqlite3_reset(statement);
  // The error text is taken before Db_TrackEnd, so that nothing run there on the same handle can
  // replace it.
  if (rc != SQLITE_DONE) Db_SetError(connection, sqlite3_errmsg(connection.handle));
  Db_TrackEnd(connection, state, entry.get());
  return rc == SQLITE_DONE;
}

bool Db_Query(DbConnection& connection, std::string_view sql, const std::vector<DbValue>& parameters,
              std::vector<std::vector<DbValue>>& rows) {
  // Rows from an earlier call never remain. If stepping fails midway, the rows read so far stay in
  // the list although the result is false.
  rows.clear();
  if (!connection.handle) return Db_SetError(connection, "the database is not open"), false;
  if (!Db_SavePendingRows(connection)) return false;
  sqlite3_stmt* statement = nullptr;
  connection.authorized = 0;
  connection.updatedColumns.clear();
  if (!prepare(connection, sql, statement)) return false;
  if (!bindAll(connection, statement, parameters)) return sqlite3_finalize(statement), false;
  // A query that writes (a pragma, a returning clause) is tracked like a statement.
  const bool writes = !sqlite3_stmt_readonly(statement) && !connection.tracking;
  // The effects are copied out of the connection before stepping, as its fields are reused by the
  // next prepare. A query made while tracking is on is not tracked a second time.
  DbCachedStatement effects;
  effects.effects = connection.authorized;
  effects.updatedColumns = connection.updatedColumns;
  DbTrackState state;
  if (writes) state = Db_TrackBegin(connection);
  int rc;
  const int columns = sqlite3_column_count(statement);
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    auto& row = rows.emplace_back();
    for (int c = 0; c < columns; ++c) row.push_back(columnValue(statement, c));
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) Db_SetError(connection, sqlite3_errmsg(connection.handle));
  if (writes) Db_TrackEnd(connection, state, &effects);
  return rc == SQLITE_DONE;
}

bool Db_ExecuteScript(DbConnection& connection, std::string_view script) {
  if (!connection.handle) return Db_SetError(connection, "the database is not open"), false;
  if (!Db_SavePendingRows(connection)) return false;
  // The copy into a string supplies the closing null byte that sqlite3_exec needs.
  return trackedStatement(connection, std::string(script).c_str());
}

// ---- The one transaction ---------------------------------------------------------------
bool Db_InTransaction(const DbConnection& connection) {
  // Autocommit is off exactly while a transaction is open. Asking the library also covers a
  // transaction that it rolled back itself after an error.
  return connection.handle && !sqlite3_get_autocommit(connection.handle);
}

bool Db_BeginTransaction(DbConnection& connection) {
  if (!connection.handle) return Db_SetError(connection, "the database is not open"), false;
  if (Db_InTransaction(connection)) return Db_SetError(connection, "a transaction is already open"), false;
  // Rows written before belong to the file, not to the new step.
  if (!Db_SavePendingRows(connection)) return false;
  if (!simpleStatement(connection, "begin")) return false;
  // Cleared only once the begin has succeeded, so that a rollback reads again just the rows noted
  // in this transaction.
  for (const auto& table : connection.tables) table->noted.clear();
  return true;
}

bool Db_CommitTransaction(DbConnection& connection) {
  if (!connection.handle) return true;
  // Saving comes before the check for a transaction, so pending rows reach the file even when none
  // is open.
  if (!Db_SavePendingRows(connection)) return false;
  if (!Db_InTransaction(connection)) return true;
  // Failing here leaves the transaction open; the caller can still commit again or roll back.
  if (Db_WriteFailsOnPurpose()) return Db_SetError(connection, "disk full (test)"), false;
  return trackedStatement(connection, "commit");
}

bool Db_RollbackTransaction(DbConnection& connection) {
  if (!connection.handle || !Db_InTransaction(connection)) return true;
  // A pending row is part of the step that is taken back.
  Db_SavePendingRows(connection);
  // The rows noted since the begin are read again; the record sets stand on their first row.
  return trackedStatement(connection, "rollback");
}

// ---- Compaction -----------------------------------------------------------------------
int Db_Compact(std::string_view path, std::string_view password) {
  // The local connection is closed by its destructor on every return.
  DbConnection connection;
  if (!Db_Open(connection, path, password)) return 1;
  // VACUUM rewrites the file through the journal: an interrupted or failed run
  // leaves the old contents.
  if (Db_WriteFailsOnPurpose() || !simpleStatement(connection, "vacuum")) return 2;
  return 0;
}

int Db_CompactOpen(DbConnection& connection) {
  if (!connection.handle) return 1;
  // Pending rows must be saved before the rewrite; if that fails, the compaction is not started.
  if (!Db_SavePendingRows(connection)) return 2;
  if (Db_WriteFailsOnPurpose() || !simpleStatement(connection, "vacuum")) return 2;
  // VACUUM may renumber the rowids of a table whose ID is not its rowid: such a
  // table is read again when it is next opened.
  auto& tables = connection.tables;
  // This drops only the connection's hold on the table; a record set open on it keeps its own
  // shared pointer.
  tables.erase(std::remove_if(tables.begin(), tables.end(), [](const auto& table) { return !table->idIsRowid; }),
               tables.end());
  return 0;
}

// Keeps the tables in memory equal to the file across statements, without reading
// a whole table again after each one.
//
// The file's change notification (the update hook) reports each row that a
// statement inserts, changes or deletes, by rowid; the rowid of our tables is their
// ID. Only those rows are read again. What the notification does not report:
//  - a DELETE without WHERE (the truncate optimisation): the authorizer answers
//    "ignore" to every delete, which makes the file delete row by row, reported;
//  - a rollback: the rollback notification marks it, and the rows noted since the
//    transaction began are read again (a savepoint's rollback, seen by the
//    authorizer, likewise);
//  - a row that REPLACE removed for a conflict on another unique key, and the old
//    rowid of an update that sets the rowid (seen by the authorizer): the table is
//    read whole. REPLACE can remove rows of other IDs only on a table with a unique
//    index: after a statement wrote such a table its row count is compared;
//  - a schema change or VACUUM: the schema version of the file moves; every table
//    is read whole.
// A table read whole inside a transaction is read whole again at a rollback.
#include <algorithm>

#include "port/db/db_internal.h"

namespace {

DbTable* loadedTable(DbConnection& connection, std::string_view name) {
  for (const auto& table : connection.tables)
    if (table->name == name) return table.get();
  return nullptr;
}

void onRowChanged(void* context, int, const char* database, const char* name, sqlite3_int64 rowid) {
  auto& connection = *static_cast<DbConnection*>(context);
  DbTable* table = loadedTable(connection, name);
  if (!table) return;
  if (std::string_view(database) != "main") {
    table->reloadNow = table->reloadAtRollback = true;
    return;
  }
  if (connection.collecting) table->changed.push_back(rowid);
  // Outside a transaction nothing can be taken back.
  if (!sqlite3_get_autocommit(connection.handle)) table->noted.push_back(rowid);
}

void onRollback(void* context) { static_cast<DbConnection*>(context)->rolledBack = true; }

int authorize(void* context, int action, const char* first, const char* second, const char*, const char*) {
  auto& connection = *static_cast<DbConnection*>(context);
  switch (action) {
    case SQLITE_DELETE: return SQLITE_IGNORE;  // deletes every row singly, each one reported
    case SQLITE_UPDATE:
      if (first && second) connection.updatedColumns.emplace_back(first, second);
      return SQLITE_OK;
    case SQLITE_SAVEPOINT:
      if (first && std::string_view(first) == "ROLLBACK") connection.authorized |= kDbEffectSavepointRollback;
      return SQLITE_OK;
    default: return SQLITE_OK;
  }
}

std::int64_t schemaVersion(DbConnection& connection) {
  sqlite3_stmt* statement = Db_CachedStatement(connection, "schema-version", "pragma schema_version");
  std::int64_t version = -1;
  if (statement && sqlite3_step(statement) == SQLITE_ROW) version = sqlite3_column_int64(statement, 0);
  if (statement) sqlite3_reset(statement);
  return version;
}

bool equalNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The statement set the rowid of this table: the row under the old one went unreported.
bool setsRowid(const DbTable& table, const std::vector<std::pair<std::string, std::string>>& updated) {
  for (const auto& [name, column] : updated) {
    if (!equalNoCase(name, table.name)) continue;
    if (equalNoCase(column, "ROWID")) return true;
    if (table.idColumn >= 0 && equalNoCase(column, table.columns[table.idColumn].name)) return true;
  }
  return false;
}

std::vector<DbRecordSet*> setsOn(DbConnection& connection, const DbTable& table) {
  std::vector<DbRecordSet*> sets;
  for (DbRecordSet* set : connection.recordSets)
    if (set->table.get() == &table) sets.push_back(set);
  return sets;
}

// The whole table read again into the same object; the record sets keep their
// filters and their rows under the cursor.
void reloadTable(DbConnection& connection, const std::shared_ptr<DbTable>& table, bool toFirst) {
  auto fresh = Db_ReadTable(connection, table->name, Db_LoadedColumnNames(*table));
  if (!fresh) {
    // Gone from the file: the next open fails; the record sets keep what they showed.
    auto& tables = connection.tables;
    tables.erase(std::remove(tables.begin(), tables.end(), table), tables.end());
    return;
  }
  const auto sets = setsOn(connection, *table);
  std::vector<DbCursorMark> marks;
  for (DbRecordSet* set : sets) marks.push_back(Db_MarkCursor(*set));
  std::vector<std::int64_t> noted = std::move(table->noted);
  const bool atRollback = table->reloadAtRollback;
  *table = std::move(*fresh);
  table->noted = std::move(noted);
  table->reloadAtRollback = atRollback;
  for (std::size_t i = 0; i < sets.size(); ++i) Db_RebuildShownAt(*sets[i], toFirst, marks[i]);
}

// The rows of these rowids read again: added, changed or gone. False when the texts
// did not fit in memory: the table is to be read whole.
bool rereadRows(DbConnection& connection, DbTable& table, std::vector<std::int64_t> rowids) {
  std::sort(rowids.begin(), rowids.end());
  rowids.erase(std::unique(rowids.begin(), rowids.end()), rowids.end());
  std::string sql = "select ";
  for (std::size_t c = 0; c < table.columns.size(); ++c) sql += (c ? "," : "") + table.columns[c].quoted;
  sql += " from " + table.quoted + " where rowid=?";
  sqlite3_stmt* select = Db_CachedStatement(connection, sql, sql);
  if (!select) return false;
  const auto sets = setsOn(connection, table);
  // Many rows: the order and the rows shown are built again once, not row by row.
  const bool many = rowids.size() > 64;
  std::vector<DbCriterion> filters(sets.size());
  for (std::size_t i = 0; i < sets.size(); ++i)
    if (!Db_ParseCriterion(table, sets[i]->filter, filters[i])) filters[i].column = -2;
  auto shown = [&](std::size_t i, std::size_t slot) { return filters[i].column != -2 && Db_Matches(table, filters[i], slot); };
  bool structure = false, fits = true;
  const int n = static_cast<int>(table.columns.size());
  for (std::int64_t rowid : rowids) {
    sqlite3_reset(select);
    sqlite3_bind_int64(select, 1, rowid);
    const bool present = sqlite3_step(select) == SQLITE_ROW;
    const std::int64_t found = Db_FindSlot(table, rowid);
    if (present && found >= 0) {
      const auto slot = static_cast<std::uint32_t>(found);
      std::vector<char> before(sets.size());
      for (std::size_t i = 0; i < sets.size(); ++i) before[i] = shown(i, slot);
      for (int c = 0; c < n; ++c)
        if (table.columns[c].loaded) fits = Db_SetCellFromStatement(table.columns[c], slot, select, c) && fits;
      if (many) continue;
      for (std::size_t i = 0; i < sets.size(); ++i) {
        const bool after = shown(i, slot);
        if (after && !before[i]) Db_ShowRow(*sets[i], slot);
        if (!after && before[i]) Db_HideRow(*sets[i], slot);
      }
    } else if (present) {
      std::uint32_t slot;
      // Many rows: the rows shown still name their slots until they are built again.
      if (!many && !table.freeSlots.empty()) {
        slot = table.freeSlots.back();
        table.freeSlots.pop_back();
        for (int c = 0; c < n; ++c)
          if (table.columns[c].loaded) fits = Db_SetCellFromStatement(table.columns[c], slot, select, c) && fits;
        table.deleted[slot] = 0;
      } else {
        bool appended = true;
        for (int c = 0; c < n; ++c)
          if (table.columns[c].loaded) appended = Db_AppendCellFromStatement(table.columns[c], select, c) && appended;
        if (!appended) {
          for (auto& column : table.columns) Db_TruncateCells(column, table.rowCount);
          fits = false;
          continue;
        }
        slot = static_cast<std::uint32_t>(table.rowCount++);
        table.deleted.push_back(0);
      }
      structure = true;
      if (many) continue;
      const std::int64_t id = Db_CellId(table, slot);
      auto at = std::lower_bound(table.order.begin(), table.order.end(), id,
                                 [&](std::uint32_t s, std::int64_t v) { return Db_CellId(table, s) < v; });
      table.order.insert(at, slot);
      for (std::size_t i = 0; i < sets.size(); ++i)
        if (shown(i, slot)) Db_ShowRow(*sets[i], slot);
    } else if (found >= 0) {
      const auto slot = static_cast<std::uint32_t>(found);
      structure = true;
      if (!many) {
        for (DbRecordSet* set : sets) Db_HideRow(*set, slot);
        table.order.erase(std::find(table.order.begin(), table.order.end(), slot));
      }
      table.deleted[slot] = 1;
      if (!many) table.freeSlots.push_back(slot);
    }
  }
  sqlite3_reset(select);
  if (many) {
    if (structure) Db_RebuildOrder(table);
    for (DbRecordSet* set : sets) Db_RebuildShown(*set, false);
  }
  return fits;
}

bool rowCountDiffers(DbConnection& connection, const DbTable& table) {
  const std::string sql = "select count(*) from " + table.quoted;
  sqlite3_stmt* count = Db_CachedStatement(connection, sql, sql);
  if (!count) return true;
  const bool differs = sqlite3_step(count) != SQLITE_ROW ||
                       sqlite3_column_int64(count, 0) != static_cast<std::int64_t>(table.order.size());
  sqlite3_reset(count);
  return differs;
}

// A transaction (or a savepoint) was taken back.
void applyRollback(DbConnection& connection, bool transaction) {
  connection.nextIds.clear();  // the file's autonumber went back with it
  const auto tables = connection.tables;
  for (const auto& table : tables) {
    if (table->reloadAtRollback || !table->idIsRowid) {
      reloadTable(connection, table, transaction);
      continue;
    }
    std::vector<std::int64_t> rows = table->noted;
    rows.insert(rows.end(), table->changed.begin(), table->changed.end());
    if (!rereadRows(connection, *table, std::move(rows))) {
      reloadTable(connection, table, transaction);
      continue;
    }
    if (transaction)
      for (DbRecordSet* set : setsOn(connection, *table)) Db_RebuildShown(*set, true);
  }
}

}  // namespace

void Db_InstallTracking(DbConnection& connection) {
  sqlite3_update_hook(connection.handle, onRowChanged, &connection);
  sqlite3_rollback_hook(connection.handle, onRollback, &connection);
  sqlite3_set_authorizer(connection.handle, authorize, &connection);
}

DbTrackState Db_TrackBegin(DbConnection& connection) {
  DbTrackState state;
  state.inTransaction = !sqlite3_get_autocommit(connection.handle);
  state.schemaVersion = schemaVersion(connection);
  for (const auto& table : connection.tables) {
    table->changed.clear();
    table->reloadNow = false;
  }
  connection.authorized = 0;
  connection.updatedColumns.clear();
  connection.rolledBack = false;
  connection.collecting = true;
  return state;
}

void Db_TrackEnd(DbConnection& connection, const DbTrackState& state, const DbCachedStatement* entry) {
  connection.collecting = false;
  connection.tracking = true;  // the reads below are ours, not statements to track
  std::uint32_t effects = connection.authorized;
  auto updated = connection.updatedColumns;
  if (entry) {
    effects |= entry->effects;
    updated.insert(updated.end(), entry->updatedColumns.begin(), entry->updatedColumns.end());
  }
  const bool inTransaction = !sqlite3_get_autocommit(connection.handle);
  // A rolled back transaction leaves the record sets on their first rows, as an open would.
  const bool transactionTakenBack = connection.rolledBack && state.inTransaction && !inTransaction;
  const auto tables = connection.tables;  // a reload may drop one
  if (schemaVersion(connection) != state.schemaVersion) {
    for (const auto& table : tables) {
      if (inTransaction) table->reloadAtRollback = true;
      reloadTable(connection, table, transactionTakenBack);
    }
    connection.nextIds.clear();
  } else if (connection.rolledBack || (effects & kDbEffectSavepointRollback)) {
    applyRollback(connection, transactionTakenBack);
  } else {
    for (const auto& table : tables) {
      if (table->changed.empty() && !table->reloadNow) continue;
      connection.nextIds.erase(table->name);
      bool whole = table->reloadNow || !table->idIsRowid || setsRowid(*table, updated);
      if (!whole) whole = !rereadRows(connection, *table, table->changed);
      if (whole || (table->hasUniqueIndex && rowCountDiffers(connection, *table))) {
        if (inTransaction) table->reloadAtRollback = true;
        reloadTable(connection, table, false);
      }
    }
  }
  connection.tracking = false;
  for (const auto& table : connection.tables) {
    table->changed.clear();
    if (!inTransaction) {
      table->noted.clear();
      table->reloadAtRollback = false;
    }
  }
}

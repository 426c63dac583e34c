// The record set: a table read into memory, a cursor and a filter over its rows,
// typed reads and writes, and the saving of written rows to the file.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/text.h"
#include "port/db/db_internal.h"

namespace {

// Reads whole tables through SQLite, then answers moves, finds, filters and typed reads from cells
// in memory, sending changes back one row at a time. Rows are named by slot: the table's order
// lists the live slots by ascending ID, and each record set keeps its own list of shown slots with
// a position in it. Record sets opened on the same table can share one copy of it, so a change to
// the table must also keep their lists and positions right. A write goes to the cell at once and
// marks the row pending; moving, finding, filtering, adding, deleting or closing saves that row
// first. A failed save puts the old cells back, or drops the row if it was new.
struct KindRule {
  const char* word;  // found in the declared type, upper case
  DbColumnKind kind;
};
// Declared types of our schemas; checked in this order.
constexpr KindRule kKindRules[] = {
    {"BOOL", DbColumnKind::Bool},   {"INT", DbColumnKind::Integer},   {"DOUBLE", DbColumnKind::Double},
    {"REAL", DbColumnKind::Double}, {"FLOAT", DbColumnKind::Float},   {"SINGLE", DbColumnKind::Float},
};

// The first rule whose word occurs anywhere in the upper-cased type wins, so "bigint" gives
// Integer and "double precision" gives Double. A type that matches no rule, such as "VARCHAR(40)"
// or an empty one, gives Text.
DbColumnKind kindOf(std::string declared) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char of a non-ASCII type name can have.
  for (char& c : declared) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& rule : kKindRules)
    if (declared.find(rule.word) != std::string::npos) return rule.kind;
  return DbColumnKind::Text;
}

// An inner quote is doubled, as SQL asks in a quoted name: a"b becomes "a""b". Names cannot be
// bound as parameters, so they must pass through here before they join a statement text.
std::string quoteName(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

// A literal default of the schema ("0", "''", "'矩形'", "1.5", NULL).
DbValue parseDefault(const DbValue& text) {
  const auto* s = std::get_if<std::string>(&text);
  // No default and the word NULL both give the empty value; the quoted text 'NULL' starts with a
  // quote and so goes on to the branch below.
  if (!s || s->empty() || *s == "NULL") return std::monostate{};
  if ((*s)[0] == '\'') {
    std::string out;
    // Runs between the outer quotes. A doubled quote inside is copied once and its twin skipped:
    // 'a''b' gives a'b.
    for (std::size_t i = 1; i + 1 < s->size(); ++i) {
      out += (*s)[i];
      if ((*s)[i] == '\'') ++i;
    }
    return out;
  }
  return Text_ToDouble(*s);
}

// The table's rows in ascending ID (the rowid order when it has none).
bool readRows(DbConnection& connection, DbTable& table) {
  std::string from = " from " + table.quoted;
  std::string sql = "select count(*)" + from;
  sqlite3_stmt* statement = nullptr;
  // Counted first, so that the columns take their room once.
  if (sqlite3_prepare_v2(connection.handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    return Db_SetError(connection, sqlite3_errmsg(connection.handle)), false;
  const std::int64_t count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
  sqlite3_finalize(statement);
  // Slots are kept as 32-bit numbers in the order and in the shown lists, so a table must have
  // fewer rows than UINT32_MAX.
  if (count < 0 || count >= std::int64_t{UINT32_MAX})
    return Db_SetError(connection, "the table " + table.name + " has too many rows"), false;
  // The list cannot be empty, which would make the select invalid: Db_ReadTable marks the ID
  // column as loaded, or all columns when there is no ID.
  std::vector<int> loaded;
  for (std::size_t c = 0; c < table.columns.size(); ++c)
    if (table.columns[c].loaded) loaded.push_back(static_cast<int>(c));
  for (int c : loaded) Db_ReserveCells(table.columns[c], static_cast<std::size_t>(count));
  sql = "select ";
  for (std::size_t i = 0; i < loaded.size(); ++i) sql += (i ? "," : "") + table.columns[loaded[i]].quoted;
  sql += from;
  // The rows must arrive by ID because the order built below simply counts the slots upwards, and
  // placeOf searches that order by halves.
  if (table.idColumn >= 0) sql += " order by " + table.columns[table.idColumn].quoted;
  if (sqlite3_prepare_v2(connection.handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    return Db_SetError(connection, sqlite3_errmsg(connection.handle)), false;
  const int n = static_cast<int>(loaded.size());
  int rc;
  bool fits = true;
  while (fits && (rc = sqlite3_step(statement)) == SQLITE_ROW && table.rowCount < UINT32_MAX - 1) {
    // The append stands before "&& fits" so that it still runs for the remaining columns after one
    // has failed; the other way round it would be skipped.
    for (int i = 0; i < n; ++i) fits = Db_AppendCellFromStatement(table.columns[loaded[i]], statement, i) && fits;
    ++table.rowCount;
  }
  sqlite3_finalize(statement);
  // Tested before rc, because a text that does not fit ends the loop while rc is still SQLITE_ROW,
  // and SQLite then has no message for it.
  if (!fits) return Db_SetError(connection, "the texts of the table " + table.name + " are too large"), false;
  if (rc != SQLITE_DONE) return Db_SetError(connection, sqlite3_errmsg(connection.handle)), false;
  table.deleted.assign(table.rowCount, 0);
  table.order.resize(table.rowCount);
  for (std::size_t i = 0; i < table.rowCount; ++i) table.order[i] = static_cast<std::uint32_t>(i);
  return true;
}

// Whether a reported rowid names the ID, and whether REPLACE may remove rows unreported.
void readKeys(DbConnection& connection, DbTable& table) {
  std::vector<std::vector<DbValue>> rows;
  if (table.idColumn >= 0 && Db_Query(connection, "pragma table_info(" + table.quoted + ")", {}, rows)) {
    int keys = 0;
    bool idIsInteger = false;
    for (const auto& row : rows) {
      // Field 5 of table_info is the column's place in the primary key, counted from 1, and 0 for
      // a column outside the key.
      if (row.size() < 6 || !std::holds_alternative<std::int64_t>(row[5]) || std::get<std::int64_t>(row[5]) == 0)
        continue;
      ++keys;
      std::string type = Db_ValueText(row[2]);
      for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // SQLite makes a column another name for the rowid only when its type is exactly INTEGER and
      // it is the whole key, so "INT" does not count. With several key columns the flag tells of
      // the last one, but then the test for one key below fails anyway.
      idIsInteger = Db_ValueText(row[1]) == "ID" && type == "INTEGER";
    }
    // A table without rowid has no reported rows: it is read whole after a change.
    sqlite3_stmt* probe = nullptr;
    const std::string sql = "select rowid from " + table.quoted;
    // Preparing is enough to find out: SQLite refuses the name rowid in a WITHOUT ROWID table. The
    // probe is then null, which sqlite3_finalize accepts.
    const bool hasRowid = sqlite3_prepare_v2(connection.handle, sql.c_str(), -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    table.idIsRowid = keys == 1 && idIsInteger && hasRowid;
  }
  // Field 2 of index_list is 1 for a unique index. SQLite also lists the indexes it makes itself
  // for UNIQUE constraints and for primary keys that are not the rowid.
  if (Db_Query(connection, "pragma index_list(" + table.quoted + ")", {}, rows))
    for (const auto& row : rows)
      if (row.size() > 2 && row[2] == DbValue(std::int64_t{1})) table.hasUniqueIndex = true;
}

// ---- Criteria -------------------------------------------------------------------------
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Turns a criterion's value into the number that a cell of this kind would give, so that
// Db_Matches can compare with ==. The whole text must be a finite number: "12a", "inf" and the
// empty text fail.
bool parseNumber(std::string_view s, DbColumnKind kind, double& number) {
  if (kind == DbColumnKind::Bool) {
    if (s == "True" || s == "true" || s == kTrueText) return number = 1, true;
    if (s == "False" || s == "false" || s == kFalseText) return number = 0, true;
  }
  // from_chars takes a minus sign but no plus sign, so "+5" is read from the 5 on.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto result = std::from_chars(s.data(), s.data() + s.size(), number);
  if (result.ec != std::errc() || result.ptr != s.data() + s.size() || !std::isfinite(number)) return false;
  // A Bool cell holds 0 or 1, so any other nonzero number must become 1 to match.
  if (kind == DbColumnKind::Bool) number = number != 0;
  // Rounded as the cell was: 0.1 in a Float cell reads back as about 0.100000001, which would
  // differ from the double 0.1.
  if (kind == DbColumnKind::Float) number = static_cast<float>(number);
  return true;
}

}  // namespace

// "column='value'" or "column=value"; the value is data, never part of a statement.
bool Db_ParseCriterion(const DbTable& table, std::string_view text, DbCriterion& out) {
  // An empty or blank text is the criterion that every row meets. False means the text cannot be
  // used: no "=", an unknown column, bad quotes, or a value that is no number for a numeric
  // column. Fields of out that do not apply are left as they were, so callers pass a fresh one.
  text = trim(text);
  if (text.empty()) return out.all = true, true;
  // The first "=" divides the text, so the value may hold more of them: Code=a=b looks for "a=b".
  const auto eq = text.find('=');
  if (eq == std::string_view::npos) return false;
  std::string_view name = trim(text.substr(0, eq));
  if (name.size() >= 2 && ((name.front() == '[' && name.back() == ']') || (name.front() == '`' && name.back() == '`')))
    name = name.substr(1, name.size() - 2);
  out.column = Db_ColumnIndex(table, name);
  if (out.column < 0) return false;
  std::string_view value = trim(text.substr(eq + 1));
  std::string literal;
  if (!value.empty() && value.front() == '\'') {
    if (value.size() < 2 || value.back() != '\'') return false;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
      if (value[i] == '\'') {
        // A quote inside the value must be followed by a second one that is not the closing quote.
        // 'a''b' gives a'b, while 'a'b' and 'a'' are refused.
        if (i + 2 >= value.size() || value[i + 1] != '\'') return false;
        ++i;
      }
      literal += value[i];
    }
  } else {
    literal = value;
  }
  const DbColumnKind kind = table.columns[out.column].kind;
  if (kind == DbColumnKind::Text) return out.text = literal, true;
  // A quoted number is accepted for a numeric column, so Width='12' and Width=12 mean the same. An
  // empty value fails here, though it is a valid criterion for a Text column.
  return parseNumber(trim(literal), kind, out.number);
}

// The criterion must come from Db_ParseCriterion on this table, since it names its column by
// index.
bool Db_Matches(const DbTable& table, const DbCriterion& criterion, std::size_t row) {
  if (criterion.all) return true;
  const DbColumn& column = table.columns[criterion.column];
  // A search is likely to look at many rows, so the whole column is loaded at its first row
  // instead of asking the file for one cell at a time.
  if (!column.loaded) Db_LoadColumn(table, criterion.column);
  if (column.kind == DbColumnKind::Text) return Db_CellTextIs(column, row, criterion.text);
  return Db_CellNumber(column, row) == criterion.number;
}

namespace {

// ---- Current row ----------------------------------------------------------------------
bool onRow(const DbRecordSet& set) { return set.table && !set.onDeletedRow && set.position < set.visible.size(); }

// The column to read at the current row; a column not loaded gives its one cell,
// read from the file, valid until the next read.
const DbColumn* readColumn(const DbRecordSet& set, std::string_view name, std::size_t& row) {
  // Null stands for no current row as well as for an unknown column, and the typed reads turn both
  // into an empty text or 0. The row is set whenever a column is returned.
  if (!onRow(set)) return nullptr;
  const int c = Db_ColumnIndex(*set.table, name);
  if (c < 0) return nullptr;
  row = set.visible[set.position];
  if (set.table->columns[c].loaded) return &set.table->columns[c];
  // One cell per thread, shared by all record sets: the next read of a column not loaded
  // overwrites it, so callers copy the value out at once.
  thread_local DbColumn single;
  Db_ReadUnloadedCell(*set.table, c, row, single);
  // The single column has just one cell, so the slot in the table no longer applies.
  row = 0;
  return &single;
}

// A result of 0 or more also proves that the set has a table, which the setters rely on when they
// look up the column's kind.
int columnOf(const DbRecordSet& set, std::string_view name) {
  return set.table ? Db_ColumnIndex(*set.table, name) : -1;
}

// The column to write on the current row (c its index, columnOf the name), with the
// row marked pending.
DbColumn* writeColumn(DbRecordSet& set, int c, std::string_view name, std::size_t& row) {
  if (!onRow(set)) return nullptr;
  DbTable& table = *set.table;
  // The ID is refused because the order, the shown lists and the saving all find the row by it.
  // Columns from 64 on would have no bit in pendingColumns.
  if (c < 0 || c == table.idColumn || c >= 64) {
    if (set.connection) Db_SetError(*set.connection, "no column " + std::string(name) + " to write");
    return nullptr;
  }
  row = set.visible[set.position];
  if (!table.columns[c].loaded) Db_LoadColumn(table, c);
  // The row before its first write, column by column as they are written: a column
  // loaded later held the file's value until its first write.
  if (set.pendingRow != static_cast<std::int64_t>(row)) {
    set.pendingRow = static_cast<std::int64_t>(row);
    set.pendingAdded = false;
    set.pendingColumns = 0;
    set.pendingOriginal.assign(table.columns.size(), std::monostate{});
  }
  // The old value is kept at the first write of a column only: 1 changed to 2 and then to 3 still
  // goes back to 1. An added row has an empty pendingOriginal, so the sizes differ and nothing is
  // kept; a failed save drops that row whole.
  if (set.pendingOriginal.size() == table.columns.size() && !(set.pendingColumns >> c & 1))
    set.pendingOriginal[c] = Db_CellValue(table.columns[c], row);
  set.pendingColumns |= std::uint64_t{1} << c;
  return &table.columns[c];
}

// Leaves the cells alone. Whoever calls it has saved them, is about to drop them, or has already
// put the old ones back.
void dropPending(DbRecordSet& set) {
  set.pendingRow = -1;
  set.pendingAdded = false;
  set.pendingColumns = 0;
  set.pendingOriginal.clear();
}

// Each set of written columns has its own statement text and so its own key: columns 1 and 3 give
// the mask 2 + 8, and the key ends in ":10".
std::string maskKey(const char* what, const DbTable& table, std::uint64_t mask) {
  return std::string(what) + table.name + ":" + std::to_string(mask);
}

// Inserts the ID and the written columns only; the file fills in its own defaults for the others.
bool saveAdded(DbConnection& connection, DbTable& table, std::size_t row, std::uint64_t mask) {
  const std::string key = maskKey("insert:", table, mask);
  // The text is needed only to prepare the statement the first time.
  std::string sql;
  if (!connection.statements.count(key)) {
    std::string names = table.columns[table.idColumn].quoted, slots = "?";
    for (std::size_t c = 0; c < table.columns.size(); ++c)
      if (mask >> c & 1) names += "," + table.columns[c].quoted, slots += ",?";
    sql = "insert into " + table.quoted + " (" + names + ") values (" + slots + ")";
  }
  // When the key is already known, sql is still empty here, and the statement kept under that key
  // is used.
  sqlite3_stmt* statement = Db_CachedStatement(connection, key, sql);
  if (!statement) return false;
  int slot = 1;
  // Slots count from 1 and must follow the order in which the names were listed: the ID first,
  // then the columns of the mask by ascending index.
  Db_BindCell(statement, slot++, table.columns[table.idColumn], row);
  for (std::size_t c = 0; c < table.columns.size(); ++c)
    if (mask >> c & 1) Db_BindCell(statement, slot++, table.columns[c], row);
  const int rc = sqlite3_step(statement);
  // A kept statement must be reset before it can be bound again. The result was taken first, so
  // that success and failure both pass through here.
  sqlite3_reset(statement);
  if (rc != SQLITE_DONE) return Db_SetError(connection, sqlite3_errmsg(connection.handle)), false;
  return true;
}

// Sets just the columns of the mask, so a column that was not written keeps what the file holds.
bool saveChanged(DbConnection& connection, DbTable& table, std::size_t row, std::uint64_t mask) {
  std::string sets;
  std::vector<DbValue> values;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    if (!(mask >> c & 1)) continue;
    sets += (sets.empty() ? "" : ",") + table.columns[c].quoted + "=?";
    values.push_back(Db_CellValue(table.columns[c], row));
  }
  sqlite3_stmt* statement = Db_CachedStatement(
      connection, maskKey("update:", table, mask),
      "update " + table.quoted + " set " + sets + " where " + table.columns[table.idColumn].quoted + "=?");
  if (!statement) return false;
  for (std::size_t i = 0; i < values.size(); ++i) Db_Bind(statement, static_cast<int>(i) + 1, values[i]);
  // The ID takes the slot after the values: with two columns written, these are slots 1 and 2 and
  // the ID is slot 3.
  sqlite3_bind_int64(statement, static_cast<int>(values.size()) + 1, Db_CellId(table, row));
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  if (rc != SQLITE_DONE) return Db_SetError(connection, sqlite3_errmsg(connection.handle)), false;
  return true;
}

// A record set on an older copy of the table changed the file: the connection's
// newer copy no longer shows it.
void tableWritten(DbConnection& connection, const std::shared_ptr<DbTable>& table) {
  // Only the connection's hold on the other copy ends. Record sets still open on it keep it alive
  // through their shared pointer, and the next open of that name does not find it.
  auto& tables = connection.tables;
  tables.erase(std::remove_if(tables.begin(), tables.end(),
                              [&](const auto& t) { return t != table && t->name == table->name; }),
               tables.end());
}

// A slot stands at most once in a list, so the first hit is enough; a slot that is absent, for
// example one hidden by a filter, changes nothing.
void eraseSlot(std::vector<std::uint32_t>& slots, std::size_t row) {
  auto it = std::find(slots.begin(), slots.end(), static_cast<std::uint32_t>(row));
  if (it != slots.end()) slots.erase(it);
}

// The slot is marked and its cells stay in place, since removing them would shift the number of
// every later slot.
void forgetRow(DbRecordSet& set, std::size_t row) {
  set.table->deleted[row] = 1;
  eraseSlot(set.table->order, row);
  eraseSlot(set.visible, row);
}

// The first place in slots (ascending ID) whose ID is not below id.
std::size_t placeOf(const DbTable& table, const std::vector<std::uint32_t>& slots, std::int64_t id) {
  // A binary search, so slots must be sorted by ID. With the IDs 2, 5, 9 it gives 1 for 5, 2 for
  // 6, and 3, the end, for 10.
  return static_cast<std::size_t>(
      std::lower_bound(slots.begin(), slots.end(), id,
                       [&](std::uint32_t s, std::int64_t v) { return Db_CellId(table, s) < v; }) -
      slots.begin());
}

// Only the text of the filter is kept, and it is parsed anew for each rebuild, so the column index
// fits the table the set has now.
bool filterOf(const DbRecordSet& set, DbCriterion& criterion) {
  return Db_ParseCriterion(*set.table, set.filter, criterion);
}

}  // namespace

// ---- Shared inside port/db ------------------------------------------------------------
int Db_ColumnIndex(const DbTable& table, std::string_view column) {
  // The address picks one of the 64 places, with higher bits mixed in so that aligned texts spread
  // out. The memory may hold another text by now, so a hit also compares the column's name. Names
  // must agree in case, and unknown names are not remembered.
  const auto at = reinterpret_cast<std::uintptr_t>(column.data());
  DbRecentName& recent = table.recentNames[(at ^ at >> 6 ^ at >> 12) % table.recentNames.size()];
  if (recent.data == column.data() && recent.size == column.size() && recent.column >= 0 &&
      static_cast<std::size_t>(recent.column) < table.columns.size() && table.columns[recent.column].name == column)
    return recent.column;
  auto found = table.index.find(column);
  if (found == table.index.end()) return -1;
  recent = {column.data(), column.size(), found->second};
  return found->second;
}

std::shared_ptr<DbTable> Db_LoadTable(DbConnection& connection, std::string_view name) {
  for (const auto& table : connection.tables)
    if (table->name == name) return table;
  auto table = Db_ReadTable(connection, name);
  if (!table) return nullptr;
  // Rows changed earlier in the open transaction were not noted for a rollback.
  table->reloadAtRollback = !sqlite3_get_autocommit(connection.handle);
  connection.tables.push_back(table);
  return table;
}

namespace {
std::size_t wholeTableReads = 0;
}  // namespace

std::size_t Db_TestWholeTableReads() { return wholeTableReads; }

std::shared_ptr<DbTable> Db_ReadTable(DbConnection& connection, std::string_view name,
                                      const std::vector<std::string>& load) {
  // Counts every attempt, also those that fail below.
  ++wholeTableReads;
  std::vector<std::vector<DbValue>> rows;
  if (!Db_Query(connection, "select name from sqlite_master where type='table' and name=?", {std::string(name)},
                rows) ||
      rows.empty()) {
    Db_SetError(connection, "no table " + std::string(name));
    return nullptr;
  }
  auto table = std::make_shared<DbTable>();
  table->connection = &connection;
  table->name = std::string(name);
  table->quoted = quoteName(name);
  // The name was found among the tables above, so its quoted form names only it.
  if (!Db_Query(connection, "pragma table_info(" + table->quoted + ")", {}, rows) || rows.empty() ||
      rows.size() > 64) {
    // More than 64 columns are refused, because the pending columns of a row are bits of one
    // 64-bit number.
    Db_SetError(connection, "the table " + table->name + " has no usable columns");
    return nullptr;
  }
  for (auto& row : rows) row = {row[1], row[2], row[4]};  // name, declared type, default
  for (const auto& row : rows) {
    DbColumn column;
    column.name = std::get<std::string>(row[0]);
    column.quoted = quoteName(column.name);
    column.kind = kindOf(std::holds_alternative<std::string>(row[1]) ? std::get<std::string>(row[1]) : "");
    column.defaultValue = parseDefault(row[2]);
    // Entered before the push_back below, so the present size is the index this column is about to
    // get.
    table->index.emplace(column.name, static_cast<int>(table->columns.size()));
    if (column.name == "ID") {
      table->idColumn = static_cast<int>(table->columns.size());
      // Whatever type the file declares, IDs are held as integers; the order and the searches
      // compare them as such.
      column.kind = DbColumnKind::Integer;
    }
    table->columns.push_back(std::move(column));
  }
  // The IDs order the rows; the other columns come when they are first used. A
  // table without IDs has no way to match a column read later to its rows.
  const std::vector<std::string> used = Db_ColumnsUsedBefore(table->name);
  // The flags must be settled before readRows, which selects and fills just the columns marked as
  // loaded.
  for (auto& column : table->columns)
    column.loaded = table->idColumn < 0 || column.name == "ID" ||
                    std::find(load.begin(), load.end(), column.name) != load.end() ||
                    std::find(used.begin(), used.end(), column.name) != used.end();
  readKeys(connection, *table);
  if (!readRows(connection, *table)) return nullptr;
  return table;
}

bool Db_SavePending(DbRecordSet& set) {
  // Returns true when there is nothing to save, so callers can ask for it before every move. In
  // all cases no row is pending afterwards: a failed save is reported once and not tried again.
  if (set.pendingRow < 0 || !set.table || !set.connection) return dropPending(set), true;
  DbConnection& connection = *set.connection;
  DbTable& table = *set.table;
  const auto row = static_cast<std::size_t>(set.pendingRow);
  const bool added = set.pendingAdded;
  const std::uint64_t mask = set.pendingColumns;
  // An added row is saved even if nothing was written to it; the insert then carries the ID alone.
  if (!added && mask == 0) return dropPending(set), true;
  bool ok = false;
  if (Db_WriteFailsOnPurpose()) {
    Db_SetError(connection, "disk full (test)");
  } else {
    ok = added ? saveAdded(connection, table, row, mask) : saveChanged(connection, table, row, mask);
  }
  if (ok) {
    // The cells already hold the new values, so success asks for no change in this table.
    tableWritten(connection, set.table);
  } else if (added) {
    forgetRow(set, row);  // never reached the file
    if (set.position > set.visible.size()) set.position = set.visible.size();
  } else {
    // Only columns with their bit set have an old value in pendingOriginal; the others hold an
    // empty one that must not reach the cells.
    for (std::size_t c = 0; c < table.columns.size() && c < set.pendingOriginal.size(); ++c)
      if (set.pendingColumns >> c & 1) Db_SetCellValue(table.columns[c], row, set.pendingOriginal[c]);
  }
  dropPending(set);
  return ok;
}

// ---- Record set -------------------------------------------------------------------------
DbRecordSet::~DbRecordSet() { Db_CloseTable(*this); }

// Any table the set had is closed first, so a failed open leaves the set closed. The connection
// keeps the address of the set, which therefore must not move in memory while it is open.
bool Db_OpenTable(DbRecordSet& set, DbConnection& connection, std::string_view name) {
  Db_CloseTable(set);
  if (!connection.handle) return Db_SetError(connection, "the database is not open"), false;
  // Rows pending in other record sets are written before the table is looked up or read; if one
  // cannot be saved, nothing is opened.
  if (!Db_SavePendingRows(connection)) return false;
  auto table = Db_LoadTable(connection, name);
  if (!table) return false;
  Db_LoadWanted(*table);
  set.connection = &connection;
  set.table = table;
  set.visible = table->order;
  set.filter.clear();
  set.position = 0;
  set.onDeletedRow = false;
  connection.recordSets.push_back(&set);
  return true;
}

// Can be called again on a closed set, where it does nothing. The pending row is saved before the
// connection and the table are let go, since saving needs both; if that fails, the message stays
// with the connection.
void Db_CloseTable(DbRecordSet& set) {
  if (!set.connection) return;
  Db_SavePending(set);
  auto& sets = set.connection->recordSets;
  sets.erase(std::remove(sets.begin(), sets.end(), &set), sets.end());
  set.connection = nullptr;
  set.table.reset();
  set.visible.clear();
  set.filter.clear();
  set.position = 0;
  set.onDeletedRow = false;
}

bool Db_IsTableOpen(const DbRecordSet& set) { return set.table != nullptr; }

void Db_MoveFirst(DbRecordSet& set) {
  Db_SavePending(set);
  if (set.table) Db_LoadWanted(*set.table);
  set.position = 0;
  set.onDeletedRow = false;
}

// At the end the cursor stays where it is, so repeated calls do no harm. The pending row is saved
// before the position changes.
void Db_MoveNext(DbRecordSet& set) {
  Db_SavePending(set);
  if (set.table && !set.table->wanted.empty()) Db_LoadWanted(*set.table);
  if (set.onDeletedRow) {
    set.onDeletedRow = false;  // the row after the deleted one already stands here
  } else if (set.position < set.visible.size()) {
    ++set.position;
  }
}

// The place of a deleted row counts as the end too, until the cursor moves on.
bool Db_AtEnd(const DbRecordSet& set) { return !onRow(set); }
std::size_t Db_RowCount(const DbRecordSet& set) { return set.visible.size(); }

// Searches the shown rows from the first, not from the cursor, and so respects the filter. An
// empty text finds the first row.
bool Db_Find(DbRecordSet& set, std::string_view text) {
  Db_SavePending(set);
  if (set.table) Db_LoadWanted(*set.table);
  set.onDeletedRow = false;
  // Set to the end beforehand, so a text that cannot be parsed and a search without a hit both
  // leave no current row.
  set.position = set.visible.size();
  DbCriterion criterion;
  if (!set.table || !Db_ParseCriterion(*set.table, text, criterion)) return false;
  for (std::size_t i = 0; i < set.visible.size(); ++i) {
    if (Db_Matches(*set.table, criterion, set.visible[i])) {
      set.position = i;
      return true;
    }
  }
  return false;
}

bool Db_Filter(DbRecordSet& set, std::string_view text) {
  DbCriterion criterion;
  // Parsed before anything changes: a text that cannot be used leaves the filter, the cursor and
  // the pending row as they were.
  if (!set.table || !Db_ParseCriterion(*set.table, text, criterion)) return false;
  // Saved before the rows are chosen, so a failed save has put its old values back by the time the
  // filter looks at them.
  Db_SavePending(set);
  Db_LoadWanted(*set.table);
  set.filter = criterion.all ? std::string() : std::string(text);
  Db_RebuildShown(set, true);
  set.onDeletedRow = false;
  return true;
}

// Appends the row in memory and makes it current; it reaches the file with the next save. Columns
// not loaded get no cell here and take the default when they are loaded.
bool Db_AddRow(DbRecordSet& set) {
  if (!set.table || !set.connection) return false;
  Db_SavePending(set);
  DbTable& table = *set.table;
  Db_LoadWanted(table);
  if (table.idColumn < 0) return Db_SetError(*set.connection, "the table has no ID"), false;
  const std::int64_t id = Db_ReserveId(*set.connection, table);
  bool fits = true;
  for (auto& column : table.columns)
    if (column.loaded) fits = Db_AppendDefaultCell(column) && fits;
  if (!fits) {
    // Some columns took the new cell and some did not, so all are cut back to the old row count; a
    // slot must mean the same row in each column.
    for (auto& column : table.columns) Db_TruncateCells(column, table.rowCount);
    return Db_SetError(*set.connection, "the texts of the table " + table.name + " are too large"), false;
  }
  const std::size_t row = table.rowCount++;
  // Written before placeOf is called, which expects the IDs of the listed slots to be right. It
  // goes straight to the cell because writeColumn refuses the ID.
  Db_SetCellInt(table.columns[table.idColumn], row, id);
  table.deleted.push_back(0);
  const auto slot = static_cast<std::uint32_t>(row);
  table.order.insert(table.order.begin() + static_cast<std::ptrdiff_t>(placeOf(table, table.order, id)), slot);
  // Shown under any filter until the set is filtered or opened again.
  set.position = placeOf(table, set.visible, id);
  set.visible.insert(set.visible.begin() + static_cast<std::ptrdiff_t>(set.position), slot);
  set.onDeletedRow = false;
  set.pendingRow = static_cast<std::int64_t>(row);
  set.pendingAdded = true;
  set.pendingColumns = 0;
  // The empty list tells writeColumn to keep no old values for this row.
  set.pendingOriginal.clear();
  return true;
}

// True on a row with nothing pending; false without a current row or when the save fails.
bool Db_Update(DbRecordSet& set) { return onRow(set) && Db_SavePending(set); }

bool Db_Delete(DbRecordSet& set) {
  if (!onRow(set)) return false;
  const std::size_t row = set.visible[set.position];
  // A row just added is not in the file until it is saved, so the delete has to come after. If the
  // save fails, nothing is deleted.
  if (!Db_SavePending(set)) return false;
  DbConnection& connection = *set.connection;
  DbTable& table = *set.table;
  if (Db_WriteFailsOnPurpose()) return Db_SetError(connection, "disk full (test)"), false;
  sqlite3_stmt* statement = Db_CachedStatement(
      connection, "delete:" + table.name,
      "delete from " + table.quoted + " where " + table.columns[table.idColumn].quoted + "=?");
  if (!statement) return false;
  sqlite3_bind_int64(statement, 1, Db_CellId(table, row));
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  if (rc != SQLITE_DONE) return Db_SetError(connection, sqlite3_errmsg(connection.handle)), false;
  tableWritten(connection, set.table);
  table.deleted[row] = 1;
  eraseSlot(table.order, row);
  // Other record sets on the same rows lose it too.
  for (DbRecordSet* other : connection.recordSets) {
    if (other->table != set.table) continue;
    auto it = std::find(other->visible.begin(), other->visible.end(), static_cast<std::uint32_t>(row));
    if (it == other->visible.end()) continue;
    const auto at = static_cast<std::size_t>(it - other->visible.begin());
    other->visible.erase(it);
    if (other == &set) other->onDeletedRow = true;
    else if (other->position > at) --other->position;
  }
  return true;
}

// ---- Record sets over a changed table ----------------------------------------------------
std::int64_t Db_FindSlot(const DbTable& table, std::int64_t id) {
  // Looks only at live rows, because deleted slots are not in the order.
  const std::size_t at = placeOf(table, table.order, id);
  if (at < table.order.size() && Db_CellId(table, table.order[at]) == id) return table.order[at];
  return -1;
}

// The slot must not be shown already, since no check is made, and its ID cell must be filled. With
// the IDs 2, 5, 9 and the cursor on 5, showing 4 moves the position from 1 to 2; showing 7 leaves
// it. A cursor at the end stays at the end.
void Db_ShowRow(DbRecordSet& set, std::uint32_t slot) {
  const std::size_t at = placeOf(*set.table, set.visible, Db_CellId(*set.table, slot));
  set.visible.insert(set.visible.begin() + static_cast<std::ptrdiff_t>(at), slot);
  // Before the cursor's row (or after the last row): the cursor moves with its row.
  if (at <= set.position) ++set.position;
}

void Db_HideRow(DbRecordSet& set, std::uint32_t slot) {
  // Found by slot number and not by ID, so it works even if the row's cells have changed.
  auto it = std::find(set.visible.begin(), set.visible.end(), slot);
  if (it == set.visible.end()) return;
  const auto at = static_cast<std::size_t>(it - set.visible.begin());
  set.visible.erase(it);
  if (at < set.position) --set.position;
  // The cursor's own row: it reads as after the last row, Next goes to the one after it.
  else if (at == set.position) set.onDeletedRow = true;
}

// Takes the ID, since positions and slots may change in a rebuild. After a deletion it is the ID
// of the row that follows, the one Db_MoveNext would reach.
DbCursorMark Db_MarkCursor(const DbRecordSet& set) {
  DbCursorMark mark;
  mark.atEnd = set.position >= set.visible.size();
  if (!mark.atEnd) mark.id = Db_CellId(*set.table, set.visible[set.position]);
  return mark;
}

// The mark is taken here from the present rows, before the call clears them.
void Db_RebuildShown(DbRecordSet& set, bool toFirst) { Db_RebuildShownAt(set, toFirst, Db_MarkCursor(set)); }

void Db_RebuildShownAt(DbRecordSet& set, bool toFirst, const DbCursorMark& mark) {
  const DbTable& table = *set.table;
  const bool atEnd = mark.atEnd;
  const std::int64_t id = mark.id;
  DbCriterion criterion;
  // A filter that no longer fits the table, for example because its column is gone, shows no rows
  // instead of all of them.
  const bool usable = filterOf(set, criterion);
  set.visible.clear();
  for (std::uint32_t slot : table.order)
    if (usable && Db_Matches(table, criterion, slot)) set.visible.push_back(slot);
  if (toFirst) {
    set.position = 0;
    set.onDeletedRow = false;
  } else if (atEnd) {
    set.position = set.visible.size();
  } else {
    set.position = placeOf(table, set.visible, id);
    const bool here = set.position < set.visible.size() && Db_CellId(table, set.visible[set.position]) == id;
    // With 2, 5, 9 shown and the cursor on 5, a rebuild without 5 puts the position on 9 and sets
    // the flag: reads find no row, and Next arrives at 9. If the row is still there, the flag
    // keeps its earlier value.
    if (!here) set.onDeletedRow = true;
  }
}

// Sorting is needed because a reused slot may carry an ID out of line with its neighbours. The
// rows shown by record sets are not touched and have to be rebuilt separately.
void Db_RebuildOrder(DbTable& table) {
  table.order.clear();
  for (std::size_t i = 0; i < table.rowCount; ++i)
    if (!table.deleted[i]) table.order.push_back(static_cast<std::uint32_t>(i));
  std::stable_sort(table.order.begin(), table.order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return Db_CellId(table, a) < Db_CellId(table, b); });
}

// ---- Typed access ------------------------------------------------------------------------
std::string Db_GetText(const DbRecordSet& set, std::string_view name) {
  std::size_t row;
  const DbColumn* column = readColumn(set, name, row);
  return column ? Db_CellText(*column, row) : std::string();
}

double Db_GetDouble(const DbRecordSet& set, std::string_view name) {
  std::size_t row;
  const DbColumn* column = readColumn(set, name, row);
  return column ? Db_CellNumber(*column, row) : 0;
}

// Reads through Db_CellInt and not through Db_GetDouble, since a double holds whole numbers
// exactly only up to 2^53.
std::int64_t Db_GetInt(const DbRecordSet& set, std::string_view name) {
  std::size_t row;
  const DbColumn* column = readColumn(set, name, row);
  return column ? Db_CellInt(*column, row) : 0;
}

float Db_GetFloat(const DbRecordSet& set, std::string_view name) { return static_cast<float>(Db_GetDouble(set, name)); }
bool Db_GetBool(const DbRecordSet& set, std::string_view name) { return Db_GetDouble(set, name) != 0; }

namespace {

// The writes below look the column up once and pass its index on.
bool setNumber(DbRecordSet& set, int c, std::string_view name, double value) {
  std::size_t row;
  DbColumn* column = writeColumn(set, c, name, row);
  return column && Db_SetCellNumber(*column, row, value);
}

// For a column that is not Text, the text is converted to a number first. An index of -1 goes
// through to writeColumn, which refuses it and sets the error.
bool setText(DbRecordSet& set, int c, std::string_view name, std::string_view value) {
  if (c >= 0 && set.table->columns[c].kind != DbColumnKind::Text) {
    double number = Text_ToDouble(value);
    // Either a text that Text_IsTrue accepts or a nonzero number gives 1, so "2" is stored as
    // true.
    if (set.table->columns[c].kind == DbColumnKind::Bool) number = Text_IsTrue(value) || number != 0;
    return setNumber(set, c, name, number);
  }
  std::size_t row;
  DbColumn* column = writeColumn(set, c, name, row);
  return column && Db_SetCellText(*column, row, value);
}

}  // namespace

bool Db_SetDouble(DbRecordSet& set, std::string_view name, double value) {
  return setNumber(set, columnOf(set, name), name, value);
}

// Goes past setNumber, so a large integer is not rounded on the way through a double.
bool Db_SetInt(DbRecordSet& set, std::string_view name, std::int64_t value) {
  std::size_t row;
  DbColumn* column = writeColumn(set, columnOf(set, name), name, row);
  return column && Db_SetCellInt(*column, row, value);
}

bool Db_SetFloat(DbRecordSet& set, std::string_view name, float value) {
  const int c = columnOf(set, name);
  // The text is made from the float itself: widened to a double, 0.1f would be
  // 0.10000000149011612.
  if (c >= 0 && set.table->columns[c].kind == DbColumnKind::Text) return setText(set, c, name, Text_FromFloat(value));
  return setNumber(set, c, name, value);
}

bool Db_SetBool(DbRecordSet& set, std::string_view name, bool value) {
  const int c = columnOf(set, name);
  // A Text column gets the word from Text_FromBool instead of a number.
  if (c >= 0 && set.table->columns[c].kind == DbColumnKind::Text) return setText(set, c, name, Text_FromBool(value));
  return setNumber(set, c, name, value ? 1 : 0);
}

bool Db_SetText(DbRecordSet& set, std::string_view name, std::string_view value) {
  return setText(set, columnOf(set, name), name, value);
}

// In the table's order, with columns not loaded yet included; empty when no table is open.
std::vector<std::string> Db_ColumnNames(const DbRecordSet& set) {
  std::vector<std::string> names;
  if (set.table)
    for (const auto& column : set.table->columns) names.push_back(column.name);
  return names;
}

// An unknown column or a closed set also gives Text, so the result does not prove that the column
// exists.
DbColumnKind Db_ColumnKind(const DbRecordSet& set, std::string_view name) {
  const int c = columnOf(set, name);
  return c < 0 ? DbColumnKind::Text : set.table->columns[c].kind;
}

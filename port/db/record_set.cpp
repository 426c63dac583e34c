// The record set: a table read into memory, a cursor and a filter over its rows,
// typed reads and writes, and the saving of written rows to the file.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/text.h"
#include "port/db/db_internal.h"

namespace {

struct KindRule {
  const char* word;  // found in the declared type, upper case
  DbColumnKind kind;
};
// Declared types of our schemas; checked in this order.
constexpr KindRule kKindRules[] = {
    {"BOOL", DbColumnKind::Bool},   {"INT", DbColumnKind::Integer},   {"DOUBLE", DbColumnKind::Double},
    {"REAL", DbColumnKind::Double}, {"FLOAT", DbColumnKind::Float},   {"SINGLE", DbColumnKind::Float},
};

DbColumnKind kindOf(std::string declared) {
  for (char& c : declared) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& rule : kKindRules)
    if (declared.find(rule.word) != std::string::npos) return rule.kind;
  return DbColumnKind::Text;
}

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
  if (!s || s->empty() || *s == "NULL") return std::monostate{};
  if ((*s)[0] == '\'') {
    std::string out;
    for (std::size_t i = 1; i + 1 < s->size(); ++i) {
      out += (*s)[i];
      if ((*s)[i] == '\'') ++i;
    }
    return out;
  }
  return Text_ToDouble(*s);
}

double defaultNumber(const DbValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  if (const auto* s = std::get_if<std::string>(&v)) return Text_ToDouble(*s);
  return 0;
}

void appendDefault(DbColumn& column) {
  switch (column.kind) {
    case DbColumnKind::Integer:
    case DbColumnKind::Bool: column.ints.push_back(std::llround(defaultNumber(column.defaultValue))); break;
    case DbColumnKind::Float: column.reals.push_back(static_cast<float>(defaultNumber(column.defaultValue))); break;
    case DbColumnKind::Double: column.reals.push_back(defaultNumber(column.defaultValue)); break;
    case DbColumnKind::Text: {
      const auto* s = std::get_if<std::string>(&column.defaultValue);
      column.texts.push_back(s ? *s : std::string());
      break;
    }
  }
}

DbValue cellValue(const DbColumn& column, std::size_t row) {
  switch (column.kind) {
    case DbColumnKind::Integer:
    case DbColumnKind::Bool: return column.ints[row];
    case DbColumnKind::Float:
    case DbColumnKind::Double: return column.reals[row];
    case DbColumnKind::Text: return column.texts[row];
  }
  return std::monostate{};
}

void restoreCell(DbColumn& column, std::size_t row, const DbValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) column.ints[row] = *i;
  if (const auto* d = std::get_if<double>(&v)) column.reals[row] = *d;
  if (const auto* s = std::get_if<std::string>(&v)) column.texts[row] = *s;
}

bool readRows(DbConnection& connection, DbTable& table) {
  std::string sql = "select ";
  for (std::size_t c = 0; c < table.columns.size(); ++c) sql += (c ? "," : "") + table.columns[c].quoted;
  sql += " from " + table.quoted;
  if (table.idColumn >= 0) sql += " order by " + table.columns[table.idColumn].quoted;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection.handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    return Db_SetError(connection, sqlite3_errmsg(connection.handle)), false;
  const int n = static_cast<int>(table.columns.size());
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    for (int c = 0; c < n; ++c) {
      DbColumn& column = table.columns[c];
      switch (column.kind) {
        case DbColumnKind::Integer:
        case DbColumnKind::Bool: column.ints.push_back(sqlite3_column_int64(statement, c)); break;
        case DbColumnKind::Float: column.reals.push_back(static_cast<float>(sqlite3_column_double(statement, c))); break;
        case DbColumnKind::Double: column.reals.push_back(sqlite3_column_double(statement, c)); break;
        case DbColumnKind::Text: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
          column.texts.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, c)));
          break;
        }
      }
    }
    ++table.rowCount;
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) return Db_SetError(connection, sqlite3_errmsg(connection.handle)), false;
  table.deleted.assign(table.rowCount, 0);
  return true;
}

// ---- Criteria -------------------------------------------------------------------------
struct Criterion {
  int column = -1;
  bool all = false;  // the empty criterion
  double number = 0;
  std::string text;
};

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool parseNumber(std::string_view s, DbColumnKind kind, double& number) {
  if (kind == DbColumnKind::Bool) {
    if (s == "True" || s == "true" || s == kTrueText) return number = 1, true;
    if (s == "False" || s == "false" || s == kFalseText) return number = 0, true;
  }
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto result = std::from_chars(s.data(), s.data() + s.size(), number);
  if (result.ec != std::errc() || result.ptr != s.data() + s.size() || !std::isfinite(number)) return false;
  if (kind == DbColumnKind::Bool) number = number != 0;
  if (kind == DbColumnKind::Float) number = static_cast<float>(number);
  return true;
}

// "column='value'" or "column=value"; the value is data, never part of a statement.
bool parseCriterion(const DbTable& table, std::string_view text, Criterion& out) {
  text = trim(text);
  if (text.empty()) return out.all = true, true;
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
  return parseNumber(trim(literal), kind, out.number);
}

bool matches(const DbTable& table, const Criterion& criterion, std::size_t row) {
  if (criterion.all) return true;
  const DbColumn& column = table.columns[criterion.column];
  switch (column.kind) {
    case DbColumnKind::Integer:
    case DbColumnKind::Bool: return static_cast<double>(column.ints[row]) == criterion.number;
    case DbColumnKind::Float:
    case DbColumnKind::Double: return column.reals[row] == criterion.number;
    case DbColumnKind::Text: return column.texts[row] == criterion.text;
  }
  return false;
}

// ---- Current row ----------------------------------------------------------------------
bool onRow(const DbRecordSet& set) { return set.table && !set.onDeletedRow && set.position < set.visible.size(); }

const DbColumn* readColumn(const DbRecordSet& set, std::string_view name, std::size_t& row) {
  if (!onRow(set)) return nullptr;
  const int c = Db_ColumnIndex(*set.table, name);
  if (c < 0) return nullptr;
  row = set.visible[set.position];
  return &set.table->columns[c];
}

// The column to write on the current row, with the row marked pending.
DbColumn* writeColumn(DbRecordSet& set, std::string_view name, std::size_t& row) {
  if (!onRow(set)) return nullptr;
  DbTable& table = *set.table;
  const int c = Db_ColumnIndex(table, name);
  if (c < 0 || c == table.idColumn || c >= 64) {
    if (set.connection) Db_SetError(*set.connection, "no column " + std::string(name) + " to write");
    return nullptr;
  }
  row = set.visible[set.position];
  if (set.pendingRow != static_cast<std::int64_t>(row)) {
    set.pendingRow = static_cast<std::int64_t>(row);
    set.pendingAdded = false;
    set.pendingColumns = 0;
    set.pendingOriginal.clear();
    for (const auto& column : table.columns) set.pendingOriginal.push_back(cellValue(column, row));
  }
  set.pendingColumns |= std::uint64_t{1} << c;
  return &table.columns[c];
}

void dropPending(DbRecordSet& set) {
  set.pendingRow = -1;
  set.pendingAdded = false;
  set.pendingColumns = 0;
  set.pendingOriginal.clear();
}

std::string maskKey(const char* what, const DbTable& table, std::uint64_t mask) {
  return std::string(what) + table.name + ":" + std::to_string(mask);
}

bool saveAdded(DbConnection& connection, DbTable& table, std::size_t row, std::uint64_t mask) {
  const std::string key = maskKey("insert:", table, mask);
  sqlite3_stmt* statement = nullptr;
  auto found = connection.statements.find(key);
  if (found != connection.statements.end()) {
    statement = found->second;
    sqlite3_reset(statement);
  } else {
    std::string names = table.columns[table.idColumn].quoted, slots = "?";
    for (std::size_t c = 0; c < table.columns.size(); ++c)
      if (mask >> c & 1) names += "," + table.columns[c].quoted, slots += ",?";
    statement = Db_CachedStatement(connection, key, "insert into " + table.quoted + " (" + names + ") values (" + slots + ")");
    if (!statement) return false;
  }
  int slot = 1;
  sqlite3_bind_int64(statement, slot++, table.columns[table.idColumn].ints[row]);
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    if (!(mask >> c & 1)) continue;
    const DbColumn& column = table.columns[c];
    switch (column.kind) {
      case DbColumnKind::Integer:
      case DbColumnKind::Bool: sqlite3_bind_int64(statement, slot++, column.ints[row]); break;
      case DbColumnKind::Float:
      case DbColumnKind::Double: sqlite3_bind_double(statement, slot++, column.reals[row]); break;
      case DbColumnKind::Text:
        sqlite3_bind_text(statement, slot++, column.texts[row].data(), static_cast<int>(column.texts[row].size()),
                          SQLITE_STATIC);
        break;
    }
  }
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  if (rc != SQLITE_DONE) return Db_SetError(connection, sqlite3_errmsg(connection.handle)), false;
  return true;
}

bool saveChanged(DbConnection& connection, DbTable& table, std::size_t row, std::uint64_t mask) {
  std::string sets;
  std::vector<DbValue> values;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    if (!(mask >> c & 1)) continue;
    sets += (sets.empty() ? "" : ",") + table.columns[c].quoted + "=?";
    values.push_back(cellValue(table.columns[c], row));
  }
  sqlite3_stmt* statement = Db_CachedStatement(
      connection, maskKey("update:", table, mask),
      "update " + table.quoted + " set " + sets + " where " + table.columns[table.idColumn].quoted + "=?");
  if (!statement) return false;
  for (std::size_t i = 0; i < values.size(); ++i) Db_Bind(statement, static_cast<int>(i) + 1, values[i]);
  sqlite3_bind_int64(statement, static_cast<int>(values.size()) + 1, table.columns[table.idColumn].ints[row]);
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  if (rc != SQLITE_DONE) return Db_SetError(connection, sqlite3_errmsg(connection.handle)), false;
  return true;
}

// A record set on an older copy of the table changed the file: the connection's
// newer copy no longer shows it.
void tableWritten(DbConnection& connection, const std::shared_ptr<DbTable>& table) {
  auto& tables = connection.tables;
  tables.erase(std::remove_if(tables.begin(), tables.end(),
                              [&](const auto& t) { return t != table && t->name == table->name; }),
               tables.end());
}

void forgetRow(DbRecordSet& set, std::size_t row) {
  set.table->deleted[row] = 1;
  auto it = std::find(set.visible.begin(), set.visible.end(), static_cast<std::uint32_t>(row));
  if (it != set.visible.end()) set.visible.erase(it);
}

}  // namespace

// ---- Shared inside port/db ------------------------------------------------------------
int Db_ColumnIndex(const DbTable& table, std::string_view column) {
  auto found = table.index.find(column);
  return found == table.index.end() ? -1 : found->second;
}

std::shared_ptr<DbTable> Db_LoadTable(DbConnection& connection, std::string_view name) {
  for (const auto& table : connection.tables)
    if (table->name == name) return table;
  std::vector<std::vector<DbValue>> rows;
  if (!Db_Query(connection, "select name from sqlite_master where type='table' and name=?", {std::string(name)},
                rows) ||
      rows.empty()) {
    Db_SetError(connection, "no table " + std::string(name));
    return nullptr;
  }
  auto table = std::make_shared<DbTable>();
  table->name = std::string(name);
  table->quoted = quoteName(name);
  // The name was found among the tables above, so its quoted form names only it.
  if (!Db_Query(connection, "pragma table_info(" + table->quoted + ")", {}, rows) || rows.empty() ||
      rows.size() > 64) {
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
    table->index.emplace(column.name, static_cast<int>(table->columns.size()));
    if (column.name == "ID") {
      table->idColumn = static_cast<int>(table->columns.size());
      column.kind = DbColumnKind::Integer;
    }
    table->columns.push_back(std::move(column));
  }
  if (!readRows(connection, *table)) return nullptr;
  connection.tables.push_back(table);
  return table;
}

bool Db_SavePending(DbRecordSet& set) {
  if (set.pendingRow < 0 || !set.table || !set.connection) return dropPending(set), true;
  DbConnection& connection = *set.connection;
  DbTable& table = *set.table;
  const auto row = static_cast<std::size_t>(set.pendingRow);
  const bool added = set.pendingAdded;
  const std::uint64_t mask = set.pendingColumns;
  if (!added && mask == 0) return dropPending(set), true;
  bool ok = false;
  if (Db_WriteFailsOnPurpose()) {
    Db_SetError(connection, "disk full (test)");
  } else {
    ok = added ? saveAdded(connection, table, row, mask) : saveChanged(connection, table, row, mask);
  }
  if (ok) {
    tableWritten(connection, set.table);
  } else if (added) {
    forgetRow(set, row);  // never reached the file
    if (set.position > set.visible.size()) set.position = set.visible.size();
  } else {
    for (std::size_t c = 0; c < table.columns.size(); ++c) restoreCell(table.columns[c], row, set.pendingOriginal[c]);
  }
  dropPending(set);
  return ok;
}

// ---- Record set -------------------------------------------------------------------------
DbRecordSet::~DbRecordSet() { Db_CloseTable(*this); }

bool Db_OpenTable(DbRecordSet& set, DbConnection& connection, std::string_view name) {
  Db_CloseTable(set);
  if (!connection.handle) return Db_SetError(connection, "the database is not open"), false;
  if (!Db_SavePendingRows(connection)) return false;
  auto table = Db_LoadTable(connection, name);
  if (!table) return false;
  set.connection = &connection;
  set.table = table;
  set.visible.clear();
  set.visible.reserve(table->rowCount);
  for (std::size_t i = 0; i < table->rowCount; ++i)
    if (!table->deleted[i]) set.visible.push_back(static_cast<std::uint32_t>(i));
  set.position = 0;
  set.onDeletedRow = false;
  connection.recordSets.push_back(&set);
  return true;
}

void Db_CloseTable(DbRecordSet& set) {
  if (!set.connection) return;
  Db_SavePending(set);
  auto& sets = set.connection->recordSets;
  sets.erase(std::remove(sets.begin(), sets.end(), &set), sets.end());
  set.connection = nullptr;
  set.table.reset();
  set.visible.clear();
  set.position = 0;
  set.onDeletedRow = false;
}

bool Db_IsTableOpen(const DbRecordSet& set) { return set.table != nullptr; }

void Db_MoveFirst(DbRecordSet& set) {
  Db_SavePending(set);
  set.position = 0;
  set.onDeletedRow = false;
}

void Db_MoveNext(DbRecordSet& set) {
  Db_SavePending(set);
  if (set.onDeletedRow) {
    set.onDeletedRow = false;  // the row after the deleted one already stands here
  } else if (set.position < set.visible.size()) {
    ++set.position;
  }
}

bool Db_AtEnd(const DbRecordSet& set) { return !onRow(set); }
std::size_t Db_RowCount(const DbRecordSet& set) { return set.visible.size(); }

bool Db_Find(DbRecordSet& set, std::string_view text) {
  Db_SavePending(set);
  set.onDeletedRow = false;
  set.position = set.visible.size();
  Criterion criterion;
  if (!set.table || !parseCriterion(*set.table, text, criterion)) return false;
  for (std::size_t i = 0; i < set.visible.size(); ++i) {
    if (matches(*set.table, criterion, set.visible[i])) {
      set.position = i;
      return true;
    }
  }
  return false;
}

bool Db_Filter(DbRecordSet& set, std::string_view text) {
  Criterion criterion;
  if (!set.table || !parseCriterion(*set.table, text, criterion)) return false;
  Db_SavePending(set);
  const DbTable& table = *set.table;
  set.visible.clear();
  for (std::size_t i = 0; i < table.rowCount; ++i)
    if (!table.deleted[i] && matches(table, criterion, i)) set.visible.push_back(static_cast<std::uint32_t>(i));
  set.position = 0;
  set.onDeletedRow = false;
  return true;
}

bool Db_AddRow(DbRecordSet& set) {
  if (!set.table || !set.connection) return false;
  Db_SavePending(set);
  DbTable& table = *set.table;
  if (table.idColumn < 0) return Db_SetError(*set.connection, "the table has no ID"), false;
  const std::int64_t id = Db_ReserveId(*set.connection, table);
  for (auto& column : table.columns) appendDefault(column);
  const std::size_t row = table.rowCount++;
  table.columns[table.idColumn].ints[row] = id;
  table.deleted.push_back(0);
  set.visible.push_back(static_cast<std::uint32_t>(row));
  set.position = set.visible.size() - 1;
  set.onDeletedRow = false;
  set.pendingRow = static_cast<std::int64_t>(row);
  set.pendingAdded = true;
  set.pendingColumns = 0;
  set.pendingOriginal.clear();
  return true;
}

bool Db_Update(DbRecordSet& set) { return onRow(set) && Db_SavePending(set); }

bool Db_Delete(DbRecordSet& set) {
  if (!onRow(set)) return false;
  const std::size_t row = set.visible[set.position];
  if (!Db_SavePending(set)) return false;
  DbConnection& connection = *set.connection;
  DbTable& table = *set.table;
  if (Db_WriteFailsOnPurpose()) return Db_SetError(connection, "disk full (test)"), false;
  sqlite3_stmt* statement = Db_CachedStatement(
      connection, "delete:" + table.name,
      "delete from " + table.quoted + " where " + table.columns[table.idColumn].quoted + "=?");
  if (!statement) return false;
  sqlite3_bind_int64(statement, 1, table.columns[table.idColumn].ints[row]);
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  if (rc != SQLITE_DONE) return Db_SetError(connection, sqlite3_errmsg(connection.handle)), false;
  tableWritten(connection, set.table);
  table.deleted[row] = 1;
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

// ---- Typed access ------------------------------------------------------------------------
std::string Db_GetText(const DbRecordSet& set, std::string_view name) {
  std::size_t row;
  const DbColumn* column = readColumn(set, name, row);
  if (!column) return {};
  switch (column->kind) {
    case DbColumnKind::Integer: return Text_FromInt(column->ints[row]);
    case DbColumnKind::Bool: return Text_FromBool(column->ints[row] != 0);
    case DbColumnKind::Float: return Text_FromFloat(static_cast<float>(column->reals[row]));
    case DbColumnKind::Double: return Text_FromDouble(column->reals[row]);
    case DbColumnKind::Text: return column->texts[row];
  }
  return {};
}

double Db_GetDouble(const DbRecordSet& set, std::string_view name) {
  std::size_t row;
  const DbColumn* column = readColumn(set, name, row);
  if (!column) return 0;
  switch (column->kind) {
    case DbColumnKind::Integer:
    case DbColumnKind::Bool: return static_cast<double>(column->ints[row]);
    case DbColumnKind::Float:
    case DbColumnKind::Double: return column->reals[row];
    case DbColumnKind::Text: return Text_ToDouble(column->texts[row]);
  }
  return 0;
}

std::int64_t Db_GetInt(const DbRecordSet& set, std::string_view name) {
  std::size_t row;
  const DbColumn* column = readColumn(set, name, row);
  if (column && (column->kind == DbColumnKind::Integer || column->kind == DbColumnKind::Bool))
    return column->ints[row];
  return std::llround(Db_GetDouble(set, name));
}

float Db_GetFloat(const DbRecordSet& set, std::string_view name) { return static_cast<float>(Db_GetDouble(set, name)); }
bool Db_GetBool(const DbRecordSet& set, std::string_view name) { return Db_GetDouble(set, name) != 0; }

bool Db_SetDouble(DbRecordSet& set, std::string_view name, double value) {
  std::size_t row;
  DbColumn* column = writeColumn(set, name, row);
  if (!column) return false;
  if (!std::isfinite(value)) value = 0;
  switch (column->kind) {
    case DbColumnKind::Integer: column->ints[row] = std::llround(value); break;
    case DbColumnKind::Bool: column->ints[row] = value != 0; break;
    case DbColumnKind::Float: column->reals[row] = static_cast<float>(value); break;
    case DbColumnKind::Double: column->reals[row] = value; break;
    case DbColumnKind::Text: column->texts[row] = Text_FromDouble(value); break;
  }
  return true;
}

bool Db_SetInt(DbRecordSet& set, std::string_view name, std::int64_t value) {
  std::size_t row;
  const int c = set.table ? Db_ColumnIndex(*set.table, name) : -1;
  if (c >= 0 && set.table->columns[c].kind == DbColumnKind::Integer) {
    DbColumn* column = writeColumn(set, name, row);
    if (!column) return false;
    column->ints[row] = value;
    return true;
  }
  if (c >= 0 && set.table->columns[c].kind == DbColumnKind::Text) {
    DbColumn* column = writeColumn(set, name, row);
    if (!column) return false;
    column->texts[row] = Text_FromInt(value);
    return true;
  }
  return Db_SetDouble(set, name, static_cast<double>(value));
}

bool Db_SetFloat(DbRecordSet& set, std::string_view name, float value) {
  const int c = set.table ? Db_ColumnIndex(*set.table, name) : -1;
  if (c >= 0 && set.table->columns[c].kind == DbColumnKind::Text) return Db_SetText(set, name, Text_FromFloat(value));
  return Db_SetDouble(set, name, value);
}

bool Db_SetBool(DbRecordSet& set, std::string_view name, bool value) {
  const int c = set.table ? Db_ColumnIndex(*set.table, name) : -1;
  if (c >= 0 && set.table->columns[c].kind == DbColumnKind::Text) return Db_SetText(set, name, Text_FromBool(value));
  return Db_SetDouble(set, name, value ? 1 : 0);
}

bool Db_SetText(DbRecordSet& set, std::string_view name, std::string_view value) {
  std::size_t row;
  const int c = set.table ? Db_ColumnIndex(*set.table, name) : -1;
  if (c >= 0 && set.table->columns[c].kind != DbColumnKind::Text) {
    double number = Text_ToDouble(value);
    if (set.table->columns[c].kind == DbColumnKind::Bool) number = Text_IsTrue(value) || number != 0;
    return Db_SetDouble(set, name, number);
  }
  DbColumn* column = writeColumn(set, name, row);
  if (!column) return false;
  column->texts[row] = std::string(value);
  return true;
}

std::vector<std::string> Db_ColumnNames(const DbRecordSet& set) {
  std::vector<std::string> names;
  if (set.table)
    for (const auto& column : set.table->columns) names.push_back(column.name);
  return names;
}

DbColumnKind Db_ColumnKind(const DbRecordSet& set, std::string_view name) {
  const int c = set.table ? Db_ColumnIndex(*set.table, name) : -1;
  return c < 0 ? DbColumnKind::Text : set.table->columns[c].kind;
}

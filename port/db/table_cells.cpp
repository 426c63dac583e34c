// The cells of a table in memory: each column holds its values by kind.
#include <cmath>

#include "common/text.h"
#include "port/db/db_internal.h"

namespace {

double defaultNumber(const DbValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  if (const auto* s = std::get_if<std::string>(&v)) return Text_ToDouble(*s);
  return 0;
}

std::string_view statementText(sqlite3_stmt* statement, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, index))};
}

}  // namespace

void Db_ReserveCells(DbColumn& column, std::size_t rows) {
  switch (column.kind) {
    case DbColumnKind::Integer:
    case DbColumnKind::Bool: column.ints.reserve(rows); break;
    case DbColumnKind::Float:
    case DbColumnKind::Double: column.reals.reserve(rows); break;
    case DbColumnKind::Text: column.texts.reserve(rows); break;
  }
}

void Db_AppendCellFromStatement(DbColumn& column, sqlite3_stmt* statement, int index) {
  switch (column.kind) {
    case DbColumnKind::Integer:
    case DbColumnKind::Bool: column.ints.push_back(sqlite3_column_int64(statement, index)); break;
    case DbColumnKind::Float: column.reals.push_back(static_cast<float>(sqlite3_column_double(statement, index))); break;
    case DbColumnKind::Double: column.reals.push_back(sqlite3_column_double(statement, index)); break;
    case DbColumnKind::Text: column.texts.emplace_back(statementText(statement, index)); break;
  }
}

void Db_SetCellFromStatement(DbColumn& column, std::size_t row, sqlite3_stmt* statement, int index) {
  switch (column.kind) {
    case DbColumnKind::Integer:
    case DbColumnKind::Bool: column.ints[row] = sqlite3_column_int64(statement, index); break;
    case DbColumnKind::Float: column.reals[row] = static_cast<float>(sqlite3_column_double(statement, index)); break;
    case DbColumnKind::Double: column.reals[row] = sqlite3_column_double(statement, index); break;
    case DbColumnKind::Text: column.texts[row] = statementText(statement, index); break;
  }
}

void Db_AppendDefaultCell(DbColumn& column) {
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

DbValue Db_CellValue(const DbColumn& column, std::size_t row) {
  switch (column.kind) {
    case DbColumnKind::Integer:
    case DbColumnKind::Bool: return column.ints[row];
    case DbColumnKind::Float:
    case DbColumnKind::Double: return column.reals[row];
    case DbColumnKind::Text: return column.texts[row];
  }
  return std::monostate{};
}

void Db_SetCellValue(DbColumn& column, std::size_t row, const DbValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) column.ints[row] = *i;
  if (const auto* d = std::get_if<double>(&v)) column.reals[row] = *d;
  if (const auto* s = std::get_if<std::string>(&v)) column.texts[row] = *s;
}

void Db_BindCell(sqlite3_stmt* statement, int slot, const DbColumn& column, std::size_t row) {
  switch (column.kind) {
    case DbColumnKind::Integer:
    case DbColumnKind::Bool: sqlite3_bind_int64(statement, slot, column.ints[row]); break;
    case DbColumnKind::Float:
    case DbColumnKind::Double: sqlite3_bind_double(statement, slot, column.reals[row]); break;
    case DbColumnKind::Text:
      sqlite3_bind_text(statement, slot, column.texts[row].data(), static_cast<int>(column.texts[row].size()),
                        SQLITE_STATIC);
      break;
  }
}

std::int64_t Db_CellId(const DbTable& table, std::size_t row) {
  return table.idColumn < 0 ? static_cast<std::int64_t>(row) : table.columns[table.idColumn].ints[row];
}

double Db_CellNumber(const DbColumn& column, std::size_t row) {
  switch (column.kind) {
    case DbColumnKind::Integer:
    case DbColumnKind::Bool: return static_cast<double>(column.ints[row]);
    case DbColumnKind::Float:
    case DbColumnKind::Double: return column.reals[row];
    case DbColumnKind::Text: return Text_ToDouble(column.texts[row]);
  }
  return 0;
}

std::int64_t Db_CellInt(const DbColumn& column, std::size_t row) {
  if (column.kind == DbColumnKind::Integer || column.kind == DbColumnKind::Bool) return column.ints[row];
  return std::llround(Db_CellNumber(column, row));
}

std::string Db_CellText(const DbColumn& column, std::size_t row) {
  switch (column.kind) {
    case DbColumnKind::Integer: return Text_FromInt(column.ints[row]);
    case DbColumnKind::Bool: return Text_FromBool(column.ints[row] != 0);
    case DbColumnKind::Float: return Text_FromFloat(static_cast<float>(column.reals[row]));
    case DbColumnKind::Double: return Text_FromDouble(column.reals[row]);
    case DbColumnKind::Text: return column.texts[row];
  }
  return {};
}

bool Db_CellTextIs(const DbColumn& column, std::size_t row, std::string_view text) {
  return column.texts[row] == text;
}

void Db_SetCellNumber(DbColumn& column, std::size_t row, double value) {
  if (!std::isfinite(value)) value = 0;
  switch (column.kind) {
    case DbColumnKind::Integer: column.ints[row] = std::llround(value); break;
    case DbColumnKind::Bool: column.ints[row] = value != 0; break;
    case DbColumnKind::Float: column.reals[row] = static_cast<float>(value); break;
    case DbColumnKind::Double: column.reals[row] = value; break;
    case DbColumnKind::Text: column.texts[row] = Text_FromDouble(value); break;
  }
}

void Db_SetCellInt(DbColumn& column, std::size_t row, std::int64_t value) {
  if (column.kind == DbColumnKind::Integer) column.ints[row] = value;
  else if (column.kind == DbColumnKind::Text) column.texts[row] = Text_FromInt(value);
  else Db_SetCellNumber(column, row, static_cast<double>(value));
}

void Db_SetCellText(DbColumn& column, std::size_t row, std::string_view value) { column.texts[row] = value; }

// The cells of a table in memory: each column holds its values by kind, numbers as
// numbers, texts of up to 7 bytes inside their cell and longer ones in one pool per
// column, where repeated texts share their bytes.
#include <cmath>
#include <cstring>
#include <limits>

#include "common/text.h"
#include "port/db/db_internal.h"

namespace {

constexpr std::size_t kInlineText = 7;
constexpr std::size_t kRecentTexts = 256;           // slots of the table of repeated texts
constexpr std::size_t kPoolLimit = 0xFFFFFFFFu;      // offsets and lengths are 32-bit
constexpr std::size_t kCompactAbove = 1 << 20;      // pools smaller than this are never rebuilt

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

bool pooled(const DbTextCell& cell) { return cell.bytes[7] & 0x80; }

std::uint32_t get32(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

void put32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::uint32_t pooledOffset(const DbTextCell& cell) { return get32(cell.bytes); }
std::uint32_t pooledLength(const DbTextCell& cell) { return get32(cell.bytes + 4) & 0x7FFFFFFFu; }

std::string_view textOf(const DbColumn& column, const DbTextCell& cell) {
  if (!pooled(cell)) return {reinterpret_cast<const char*>(cell.bytes), cell.bytes[7]};
  return {column.pool.data() + pooledOffset(cell), pooledLength(cell)};
}

DbTextCell pooledCell(std::uint32_t offset, std::uint32_t length) {
  DbTextCell cell;
  put32(cell.bytes, offset);
  put32(cell.bytes + 4, length | 0x80000000u);
  return cell;
}

// The cell of a text, put into the pool (or found there) when it is long. False
// when the pool cannot take it (its offsets are 32-bit).
bool makeCell(DbColumn& column, std::string_view text, DbTextCell& cell) {
  cell = DbTextCell{};
  if (text.size() <= kInlineText) {
    std::memcpy(cell.bytes, text.data(), text.size());
    cell.bytes[7] = static_cast<unsigned char>(text.size());
    return true;
  }
  if (text.size() > 0x7FFFFFFFu || text.size() > kPoolLimit - column.pool.size()) return false;
  if (column.recent.empty()) column.recent.assign(kRecentTexts, 0);
  std::uint64_t& slot = column.recent[std::hash<std::string_view>{}(text) % kRecentTexts];
  const auto offset = static_cast<std::uint32_t>(slot >> 32), length = static_cast<std::uint32_t>(slot);
  if (length == text.size() && std::string_view(column.pool.data() + offset, length) == text) {
    cell = pooledCell(offset, length);
    return true;
  }
  const auto at = static_cast<std::uint32_t>(column.pool.size());
  column.pool.insert(column.pool.end(), text.begin(), text.end());
  slot = std::uint64_t{at} << 32 | text.size();
  cell = pooledCell(at, static_cast<std::uint32_t>(text.size()));
  return true;
}

// The pool built again from the cells when most of it holds overwritten texts.
void compactPool(DbColumn& column) {
  if (column.pool.size() < kCompactAbove || column.poolUnused * 2 < column.pool.size()) return;
  DbColumn fresh;
  for (DbTextCell& cell : column.texts) {
    if (!pooled(cell)) continue;
    DbTextCell moved;
    makeCell(fresh, textOf(column, cell), moved);  // never larger than the old pool
    cell = moved;
  }
  column.pool = std::move(fresh.pool);
  column.recent = std::move(fresh.recent);
  column.poolUnused = 0;
}

bool setText(DbColumn& column, std::size_t row, std::string_view text) {
  DbTextCell cell;
  if (!makeCell(column, text, cell)) {
    compactPool(column);
    if (!makeCell(column, text, cell)) return false;
  }
  if (pooled(column.texts[row])) column.poolUnused += pooledLength(column.texts[row]);
  column.texts[row] = cell;
  compactPool(column);
  return true;
}

bool appendText(DbColumn& column, std::string_view text) {
  DbTextCell cell;
  if (!makeCell(column, text, cell)) return false;
  column.texts.push_back(cell);
  return true;
}

std::uint8_t flagOf(double value) { return value != 0; }

}  // namespace

void Db_ReserveCells(DbColumn& column, std::size_t rows) {
  switch (column.kind) {
    case DbColumnKind::Integer: column.ints.reserve(rows); break;
    case DbColumnKind::Bool: column.flags.reserve(rows); break;
    case DbColumnKind::Float: column.floats.reserve(rows); break;
    case DbColumnKind::Double: column.doubles.reserve(rows); break;
    case DbColumnKind::Text: column.texts.reserve(rows); break;
  }
}

void Db_TruncateCells(DbColumn& column, std::size_t rows) {
  if (column.ints.size() > rows) column.ints.resize(rows);
  if (column.flags.size() > rows) column.flags.resize(rows);
  if (column.floats.size() > rows) column.floats.resize(rows);
  if (column.doubles.size() > rows) column.doubles.resize(rows);
  if (column.texts.size() > rows) column.texts.resize(rows);
}

bool Db_AppendCellFromStatement(DbColumn& column, sqlite3_stmt* statement, int index) {
  switch (column.kind) {
    case DbColumnKind::Integer: column.ints.push_back(sqlite3_column_int64(statement, index)); break;
    case DbColumnKind::Bool: column.flags.push_back(sqlite3_column_int64(statement, index) != 0); break;
    case DbColumnKind::Float: column.floats.push_back(static_cast<float>(sqlite3_column_double(statement, index))); break;
    case DbColumnKind::Double: column.doubles.push_back(sqlite3_column_double(statement, index)); break;
    case DbColumnKind::Text: return appendText(column, statementText(statement, index));
  }
  return true;
}

bool Db_SetCellFromStatement(DbColumn& column, std::size_t row, sqlite3_stmt* statement, int index) {
  switch (column.kind) {
    case DbColumnKind::Integer: column.ints[row] = sqlite3_column_int64(statement, index); break;
    case DbColumnKind::Bool: column.flags[row] = sqlite3_column_int64(statement, index) != 0; break;
    case DbColumnKind::Float: column.floats[row] = static_cast<float>(sqlite3_column_double(statement, index)); break;
    case DbColumnKind::Double: column.doubles[row] = sqlite3_column_double(statement, index); break;
    case DbColumnKind::Text: return setText(column, row, statementText(statement, index));
  }
  return true;
}

bool Db_AppendDefaultCell(DbColumn& column) {
  const double number = defaultNumber(column.defaultValue);
  switch (column.kind) {
    case DbColumnKind::Integer: column.ints.push_back(std::llround(number)); break;
    case DbColumnKind::Bool: column.flags.push_back(flagOf(number)); break;
    case DbColumnKind::Float: column.floats.push_back(static_cast<float>(number)); break;
    case DbColumnKind::Double: column.doubles.push_back(number); break;
    case DbColumnKind::Text: {
      const auto* s = std::get_if<std::string>(&column.defaultValue);
      return appendText(column, s ? std::string_view(*s) : std::string_view());
    }
  }
  return true;
}

DbValue Db_CellValue(const DbColumn& column, std::size_t row) {
  switch (column.kind) {
    case DbColumnKind::Integer: return column.ints[row];
    case DbColumnKind::Bool: return std::int64_t{column.flags[row]};
    case DbColumnKind::Float: return static_cast<double>(column.floats[row]);
    case DbColumnKind::Double: return column.doubles[row];
    case DbColumnKind::Text: return std::string(Db_CellTextView(column, row));
  }
  return std::monostate{};
}

void Db_SetCellValue(DbColumn& column, std::size_t row, const DbValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) Db_SetCellInt(column, row, *i);
  if (const auto* d = std::get_if<double>(&v)) Db_SetCellNumber(column, row, *d);
  if (const auto* s = std::get_if<std::string>(&v)) Db_SetCellText(column, row, *s);
}

void Db_BindCell(sqlite3_stmt* statement, int slot, const DbColumn& column, std::size_t row) {
  switch (column.kind) {
    case DbColumnKind::Integer: sqlite3_bind_int64(statement, slot, column.ints[row]); break;
    case DbColumnKind::Bool: sqlite3_bind_int64(statement, slot, column.flags[row]); break;
    case DbColumnKind::Float: sqlite3_bind_double(statement, slot, column.floats[row]); break;
    case DbColumnKind::Double: sqlite3_bind_double(statement, slot, column.doubles[row]); break;
    case DbColumnKind::Text: {
      const std::string_view text = Db_CellTextView(column, row);
      sqlite3_bind_text(statement, slot, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      break;
    }
  }
}

std::int64_t Db_CellId(const DbTable& table, std::size_t row) {
  return table.idColumn < 0 ? static_cast<std::int64_t>(row) : table.columns[table.idColumn].ints[row];
}

std::string_view Db_CellTextView(const DbColumn& column, std::size_t row) { return textOf(column, column.texts[row]); }

double Db_CellNumber(const DbColumn& column, std::size_t row) {
  switch (column.kind) {
    case DbColumnKind::Integer: return static_cast<double>(column.ints[row]);
    case DbColumnKind::Bool: return column.flags[row];
    case DbColumnKind::Float: return column.floats[row];
    case DbColumnKind::Double: return column.doubles[row];
    case DbColumnKind::Text: return Text_ToDouble(Db_CellTextView(column, row));
  }
  return 0;
}

std::int64_t Db_CellInt(const DbColumn& column, std::size_t row) {
  if (column.kind == DbColumnKind::Integer) return column.ints[row];
  if (column.kind == DbColumnKind::Bool) return column.flags[row];
  return std::llround(Db_CellNumber(column, row));
}

std::string Db_CellText(const DbColumn& column, std::size_t row) {
  switch (column.kind) {
    case DbColumnKind::Integer: return Text_FromInt(column.ints[row]);
    case DbColumnKind::Bool: return Text_FromBool(column.flags[row] != 0);
    case DbColumnKind::Float: return Text_FromFloat(column.floats[row]);
    case DbColumnKind::Double: return Text_FromDouble(column.doubles[row]);
    case DbColumnKind::Text: return std::string(Db_CellTextView(column, row));
  }
  return {};
}

bool Db_CellTextIs(const DbColumn& column, std::size_t row, std::string_view text) {
  return Db_CellTextView(column, row) == text;
}

bool Db_SetCellNumber(DbColumn& column, std::size_t row, double value) {
  if (!std::isfinite(value)) value = 0;
  switch (column.kind) {
    case DbColumnKind::Integer: column.ints[row] = std::llround(value); break;
    case DbColumnKind::Bool: column.flags[row] = flagOf(value); break;
    case DbColumnKind::Float: column.floats[row] = static_cast<float>(value); break;
    case DbColumnKind::Double: column.doubles[row] = value; break;
    case DbColumnKind::Text: return setText(column, row, Text_FromDouble(value));
  }
  return true;
}

bool Db_SetCellInt(DbColumn& column, std::size_t row, std::int64_t value) {
  if (column.kind == DbColumnKind::Integer) return column.ints[row] = value, true;
  if (column.kind == DbColumnKind::Text) return setText(column, row, Text_FromInt(value));
  return Db_SetCellNumber(column, row, static_cast<double>(value));
}

bool Db_SetCellText(DbColumn& column, std::size_t row, std::string_view value) {
  return setText(column, row, value);
}

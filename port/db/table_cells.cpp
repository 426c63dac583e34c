// The cells of a table in memory: each column holds its values by kind, numbers as
// numbers, texts of up to 7 bytes inside their cell and longer ones in one pool per
// column, where repeated texts share their bytes. Many columns of a layout hold
// nothing but 0 or the empty text: those keep only the number of their cells.
#include <cmath>
#include <cstring>
#include <algorithm>
#include <limits>

#include "common/text.h"
#include "port/db/db_internal.h"

namespace {

// An 8-byte text cell keeps up to 7 bytes of text and its length in bytes[7]. A pooled cell holds
// a 32-bit offset and a 32-bit length there instead, with the top bit of bytes[7] as the mark.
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
  // The text is asked for before the byte count, because this call may convert the value to UTF-8
  // and the count must be that of the converted text. SQL NULL gives a null pointer and reads as
  // the empty text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, index))};
}

// The value every cell of an unstored column holds.
template <class T>
T uniformOf(const DbColumn& column) {
  static_assert(sizeof(T) <= sizeof column.uniform);
  T value;
  std::memcpy(&value, column.uniform, sizeof(T));
  return value;
}

// Equal bit for bit (so -0.0 is not 0.0 and NaN equals itself).
template <class T>
bool sameBits(const T& a, const T& b) {
  // With == a -0.0 would be taken for 0.0 and lose its sign, and a column of NaN would need
  // storing at its second cell.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
void storeAs(DbColumn& column, std::vector<T>& cells) {
  // Room for at least one cell more than the column has, since append pushes its value right after
  // store.
  cells.reserve(std::max(column.reserved, column.uniformCells + 1));
  cells.assign(column.uniformCells, uniformOf<T>(column));
  column.stored = true;
}

// Turns a counted column into one with real cells. From then on the vector's size is the number of
// cells, and uniformCells and uniform are no longer read.
void store(DbColumn& column) {
  if (column.stored) return;
  switch (column.kind) {
    case DbColumnKind::Integer: storeAs(column, column.ints); break;
    case DbColumnKind::Bool: storeAs(column, column.flags); break;
    case DbColumnKind::Float: storeAs(column, column.floats); break;
    case DbColumnKind::Double: storeAs(column, column.doubles); break;
    case DbColumnKind::Text: storeAs(column, column.texts); break;
  }
}

// Neither path checks the row. An unstored column gives its one value for whatever row is asked.
template <class T>
T cellOf(const DbColumn& column, const std::vector<T>& cells, std::size_t row) {
  return column.stored ? cells[row] : uniformOf<T>(column);
}

// Writing the value an unstored column already holds costs nothing. With 1000 cells of 0, putting
// 0 returns at once, while putting 5 in row 3 first makes 1000 zeros and then overwrites cells[3].
template <class T>
void put(DbColumn& column, std::vector<T>& cells, std::size_t row, const T& value) {
  if (!column.stored) {
    if (sameBits(value, uniformOf<T>(column))) return;
    store(column);
  }
  cells[row] = value;
}

// Appending 0, 0, 5 to an empty column counts uniformCells to 2, then stores {0, 0} and pushes the
// 5. Any value may be the repeated one, not just 0. An unstored column cut back to no cells takes
// a new value from its next append.
template <class T>
void append(DbColumn& column, std::vector<T>& cells, const T& value) {
  if (!column.stored) {
    // The first cell sets the value that the column holds in every row.
    if (column.uniformCells == 0) std::memcpy(column.uniform, &value, sizeof(T));
    if (sameBits(value, uniformOf<T>(column))) return void(++column.uniformCells);
    store(column);
  }
  cells.push_back(value);
}

// An inline length is 0 to 7 and so never sets this bit.
bool pooled(const DbTextCell& cell) { return cell.bytes[7] & 0x80; }

// The byte order is fixed to low byte first, so that bit 31 of a cell's second number falls into
// bytes[7] on every platform.
std::uint32_t get32(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

void put32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::uint32_t pooledOffset(const DbTextCell& cell) { return get32(cell.bytes); }
std::uint32_t pooledLength(const DbTextCell& cell) { return get32(cell.bytes + 4) & 0x7FFFFFFFu; }

// The text of a cell's bytes (a cell of the column, or its uniform value).
std::string_view textOf(const DbColumn& column, const unsigned char* bytes) {
  // The view points into the given bytes themselves, so they must outlive it; a view of a
  // temporary cell would dangle.
  if (!(bytes[7] & 0x80)) return {reinterpret_cast<const char*>(bytes), bytes[7]};
  // This view lasts only until the pool grows or is rebuilt.
  return {column.pool.data() + get32(bytes), get32(bytes + 4) & 0x7FFFFFFFu};
}
std::string_view textOf(const DbColumn& column, const DbTextCell& cell) { return textOf(column, cell.bytes); }

// Offset 300 and length 10 become the bytes 2C 01 00 00 0A 00 00 80. The length must fit in 31
// bits, or it would run into the mark.
DbTextCell pooledCell(std::uint32_t offset, std::uint32_t length) {
  DbTextCell cell;
  put32(cell.bytes, offset);
  put32(cell.bytes + 4, length | 0x80000000u);
  return cell;
}

// The cell of a text, put into the pool (or found there) when it is long. False
// when the pool cannot take it (its offsets are 32-bit).
bool makeCell(DbColumn& column, std::string_view text, DbTextCell& cell) {
  // The bytes after a short text must be zero, because cells are compared bit for bit: "abc" is 61
  // 62 63 00 00 00 00 03 each time it is made.
  cell = DbTextCell{};
  if (text.size() <= kInlineText) {
    std::memcpy(cell.bytes, text.data(), text.size());
    cell.bytes[7] = static_cast<unsigned char>(text.size());
    return true;
  }
  // Subtracting from the limit avoids an overflow in the sum; the pool never exceeds the limit
  // because of this same check. A refusal leaves the pool as it was.
  if (text.size() > 0x7FFFFFFFu || text.size() > kPoolLimit - column.pool.size()) return false;
  // Made at the first long text, so columns without any do not pay for the table.
  if (column.recent.empty()) column.recent.assign(kRecentTexts, 0);
  // A slot packs the offset in its upper and the length in its lower 32 bits. Each slot remembers
  // one text, the latest to land there, so a repeated text is stored again if another has taken
  // its slot since.
  std::uint64_t& slot = column.recent[std::hash<std::string_view>{}(text) % kRecentTexts];
  const auto offset = static_cast<std::uint32_t>(slot >> 32), length = static_cast<std::uint32_t>(slot);
  // Different texts can share a slot, so the bytes decide. An empty slot has length 0 and cannot
  // match a text of more than 7 bytes.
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
  // A pool of 4 MiB is rebuilt once poolUnused reaches 2 MiB. That count is an estimate: a text
  // shared by several cells is added again for each of them that is overwritten.
  if (column.pool.size() < kCompactAbove || column.poolUnused * 2 < column.pool.size()) return;
  DbColumn fresh;
  // An unstored column has its only cell in uniform, which the loop below does not visit, so its
  // pool has to stay in place.
  if (!column.stored) return;
  for (DbTextCell& cell : column.texts) {
    // Inline cells carry their own bytes and do not depend on the pool.
    if (!pooled(cell)) continue;
    DbTextCell moved;
    makeCell(fresh, textOf(column, cell), moved);  // never larger than the old pool
    cell = moved;
  }
  column.pool = std::move(fresh.pool);
  // The remembered offsets belong to one pool, so the table must change together with it.
  column.recent = std::move(fresh.recent);
  column.poolUnused = 0;
}

bool setText(DbColumn& column, std::size_t row, std::string_view text) {
  DbTextCell cell;
  // The new cell is made before anything is overwritten, so a failure leaves the old text in
  // place. A full pool gets one more try after compaction, which may have freed nothing.
  if (!makeCell(column, text, cell)) {
    compactPool(column);
    if (!makeCell(column, text, cell)) return false;
  }
  // Copied before put replaces it, as its length is still needed for the count of unused bytes.
  const DbTextCell old = cellOf(column, column.texts, row);
  if (pooled(old)) column.poolUnused += pooledLength(old);
  put(column, column.texts, row, cell);
  // Only after put, since compaction moves just the cells within the column: a cell still held in
  // the local variable would keep an offset into the old pool.
  compactPool(column);
  return true;
}

// Nothing is overwritten here, so there is nothing to compact. On false the column has gained no
// cell.
bool appendText(DbColumn& column, std::string_view text) {
  DbTextCell cell;
  if (!makeCell(column, text, cell)) return false;
  append(column, column.texts, cell);
  return true;
}

// Any value but zero counts as true, so 0.5 gives 1 and -0.0 gives 0.
std::uint8_t flagOf(double value) { return value != 0; }

}  // namespace

// Allocates nothing by itself: the number is used when the column is first stored, and has no
// effect after that.
void Db_ReserveCells(DbColumn& column, std::size_t rows) { column.reserved = rows; }

// Only ever shortens. Just the vector of the column's kind is filled, so the other size tests do
// nothing.
void Db_TruncateCells(DbColumn& column, std::size_t rows) {
  if (!column.stored) return void(column.uniformCells = std::min(column.uniformCells, rows));
  if (column.ints.size() > rows) column.ints.resize(rows);
  if (column.flags.size() > rows) column.flags.resize(rows);
  if (column.floats.size() > rows) column.floats.resize(rows);
  if (column.doubles.size() > rows) column.doubles.resize(rows);
  if (column.texts.size() > rows) column.texts.resize(rows);
}

// SQLite converts the value to the type asked for, and NULL arrives as 0 or the empty text. Only a
// text that the pool cannot take gives false.
bool Db_AppendCellFromStatement(DbColumn& column, sqlite3_stmt* statement, int index) {
  switch (column.kind) {
    // The conversion matters where std::int64_t is long: SQLite returns long long, and T could not
    // be deduced from two different types.
    case DbColumnKind::Integer: append(column, column.ints, std::int64_t{sqlite3_column_int64(statement, index)}); break;
    case DbColumnKind::Bool: append(column, column.flags, flagOf(sqlite3_column_int64(statement, index))); break;
    case DbColumnKind::Float: append(column, column.floats, static_cast<float>(sqlite3_column_double(statement, index))); break;
    case DbColumnKind::Double: append(column, column.doubles, sqlite3_column_double(statement, index)); break;
    case DbColumnKind::Text: return appendText(column, statementText(statement, index));
  }
  return true;
}

bool Db_SetCellFromStatement(DbColumn& column, std::size_t row, sqlite3_stmt* statement, int index) {
  switch (column.kind) {
    case DbColumnKind::Integer: put(column, column.ints, row, std::int64_t{sqlite3_column_int64(statement, index)}); break;
    case DbColumnKind::Bool: put(column, column.flags, row, flagOf(sqlite3_column_int64(statement, index))); break;
    case DbColumnKind::Float: put(column, column.floats, row, static_cast<float>(sqlite3_column_double(statement, index))); break;
    case DbColumnKind::Double: put(column, column.doubles, row, sqlite3_column_double(statement, index)); break;
    case DbColumnKind::Text: return setText(column, row, statementText(statement, index));
  }
  return true;
}

bool Db_AppendDefaultCell(DbColumn& column) {
  if (column.kind == DbColumnKind::Text) {
    const auto* s = std::get_if<std::string>(&column.defaultValue);
    // A default that is not a string gives the empty text.
    return appendText(column, s ? std::string_view(*s) : std::string_view());
  }
  const double number = defaultNumber(column.defaultValue);
  switch (column.kind) {
    // Halves round away from zero, so a default of 2.5 becomes 3 here and 1 in a Bool column.
    case DbColumnKind::Integer: append(column, column.ints, std::int64_t{std::llround(number)}); break;
    case DbColumnKind::Bool: append(column, column.flags, flagOf(number)); break;
    case DbColumnKind::Float: append(column, column.floats, static_cast<float>(number)); break;
    case DbColumnKind::Double: append(column, column.doubles, number); break;
    case DbColumnKind::Text: break;
  }
  return true;
}

// Bool comes out as an integer and Float as a double, so a cell yields only an integer, a double
// or a string.
DbValue Db_CellValue(const DbColumn& column, std::size_t row) {
  switch (column.kind) {
    case DbColumnKind::Integer: return cellOf(column, column.ints, row);
    case DbColumnKind::Bool: return std::int64_t{cellOf(column, column.flags, row)};
    case DbColumnKind::Float: return static_cast<double>(cellOf(column, column.floats, row));
    case DbColumnKind::Double: return cellOf(column, column.doubles, row);
    case DbColumnKind::Text: return std::string(Db_CellTextView(column, row));
  }
  return std::monostate{};
}

// A variant holds one alternative, so at most one of these runs; an empty value leaves the cell
// unchanged.
void Db_SetCellValue(DbColumn& column, std::size_t row, const DbValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) Db_SetCellInt(column, row, *i);
  if (const auto* d = std::get_if<double>(&v)) Db_SetCellNumber(column, row, *d);
  if (const auto* s = std::get_if<std::string>(&v)) Db_SetCellText(column, row, *s);
}

void Db_BindCell(sqlite3_stmt* statement, int slot, const DbColumn& column, std::size_t row) {
  switch (column.kind) {
    case DbColumnKind::Integer:
    case DbColumnKind::Bool: sqlite3_bind_int64(statement, slot, Db_CellInt(column, row)); break;
    case DbColumnKind::Float:
    case DbColumnKind::Double: sqlite3_bind_double(statement, slot, Db_CellNumber(column, row)); break;
    case DbColumnKind::Text: {
      const std::string_view text = Db_CellTextView(column, row);
      // SQLITE_STATIC makes SQLite keep the pointer without copying, so the column must not change
      // until the statement has run or the slot is bound again. The length fits an int because
      // cells hold at most 31 bits of it. An empty text still has a non-null pointer and is bound
      // as text, not as NULL.
      sqlite3_bind_text(statement, slot, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      break;
    }
  }
}

std::int64_t Db_CellId(const DbTable& table, std::size_t row) {
  // Without an id column the row number serves as the id.
  if (table.idColumn < 0) return static_cast<std::int64_t>(row);
  const DbColumn& id = table.columns[table.idColumn];
  // Reads the integers directly, so the id column must be of kind Integer.
  return cellOf(id, id.ints, row);
}

// Goes to the column's own bytes rather than through cellOf, which returns a copy: a short text
// lies inside its cell, and the view would outlive that copy. Changing the column can invalidate
// the view.
std::string_view Db_CellTextView(const DbColumn& column, std::size_t row) {
  if (!column.stored) return textOf(column, column.uniform);
  return textOf(column, column.texts[row]);
}

double Db_CellNumber(const DbColumn& column, std::size_t row) {
  switch (column.kind) {
    case DbColumnKind::Integer: return static_cast<double>(cellOf(column, column.ints, row));
    case DbColumnKind::Bool: return cellOf(column, column.flags, row);
    case DbColumnKind::Float: return cellOf(column, column.floats, row);
    case DbColumnKind::Double: return cellOf(column, column.doubles, row);
    case DbColumnKind::Text: return Text_ToDouble(Db_CellTextView(column, row));
  }
  return 0;
}

// Integers are returned without passing through double, which is exact only up to 2^53. Other
// numbers round to the nearest, halves away from zero: -2.5 gives -3.
std::int64_t Db_CellInt(const DbColumn& column, std::size_t row) {
  if (column.kind == DbColumnKind::Integer) return cellOf(column, column.ints, row);
  if (column.kind == DbColumnKind::Bool) return cellOf(column, column.flags, row);
  return std::llround(Db_CellNumber(column, row));
}

std::string Db_CellText(const DbColumn& column, std::size_t row) {
  switch (column.kind) {
    case DbColumnKind::Integer: return Text_FromInt(cellOf(column, column.ints, row));
    case DbColumnKind::Bool: return Text_FromBool(cellOf(column, column.flags, row) != 0);
    case DbColumnKind::Float: return Text_FromFloat(cellOf(column, column.floats, row));
    case DbColumnKind::Double: return Text_FromDouble(cellOf(column, column.doubles, row));
    case DbColumnKind::Text: return std::string(Db_CellTextView(column, row));
  }
  return {};
}

bool Db_CellTextIs(const DbColumn& column, std::size_t row, std::string_view text) {
  return Db_CellTextView(column, row) == text;
}

bool Db_SetCellNumber(DbColumn& column, std::size_t row, double value) {
  // Must come before the switch: llround has no defined result for NaN or infinity, and flagOf
  // would turn NaN into 1.
  if (!std::isfinite(value)) value = 0;
  switch (column.kind) {
    case DbColumnKind::Integer: put(column, column.ints, row, std::int64_t{std::llround(value)}); break;
    case DbColumnKind::Bool: put(column, column.flags, row, flagOf(value)); break;
    case DbColumnKind::Float: put(column, column.floats, row, static_cast<float>(value)); break;
    case DbColumnKind::Double: put(column, column.doubles, row, value); break;
    case DbColumnKind::Text: return setText(column, row, Text_FromDouble(value));
  }
  return true;
}

// Integer and Text columns take the value directly and keep all its digits; the other kinds go
// through double.
bool Db_SetCellInt(DbColumn& column, std::size_t row, std::int64_t value) {
  if (column.kind == DbColumnKind::Integer) return put(column, column.ints, row, value), true;
  if (column.kind == DbColumnKind::Text) return setText(column, row, Text_FromInt(value));
  return Db_SetCellNumber(column, row, static_cast<double>(value));
}

// Converts nothing, so the column must be of kind Text: setText treats its cells, and uniform too,
// as text cells.
bool Db_SetCellText(DbColumn& column, std::size_t row, std::string_view value) {
  return setText(column, row, value);
}

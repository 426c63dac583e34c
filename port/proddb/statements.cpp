// Prepared statements: every value bound as a text, never pasted into the SQL;
// the rows of a query read back as texts, NULL told from "".
#include <algorithm>
#include <memory>

#include "port/proddb/proddb.h"
#include "port/proddb/proddb_internal.h"

namespace {

// The size of each column's first buffer, not a limit on fields: readRow fetches a longer field a
// second time.
constexpr unsigned long kFirstFieldBuffer = 256;

// unique_ptr calls this for a non-null statement only, so each early return below closes what was
// opened.
struct StatementCloser {
  void operator()(MYSQL_STMT* statement) const { mysql_stmt_close(statement); }
};
using Statement = std::unique_ptr<MYSQL_STMT, StatementCloser>;

struct ResultFreer {
  void operator()(MYSQL_RES* result) const { mysql_free_result(result); }
};

// Copies the error text to the connection while the statement still exists, since closing the
// statement frees it.
bool statementFailed(intptr_t connection, MYSQL_STMT* statement) {
  ProdDb_SetLastError(connection, mysql_stmt_error(statement));
  return false;
}

// Prepares sql, binds the texts and runs it; null when anything fails.
Statement runStatement(intptr_t connection, std::string_view sql, const std::vector<std::string>& texts) {
  if (!ProdDb_Connected(connection)) return nullptr;
  Statement statement(mysql_stmt_init(ProdDb_Handle(connection)));
  // Without a statement there is no statement error to ask for, so the text comes from the
  // connection.
  if (!statement) {
    ProdDb_Failed(connection);
    return nullptr;
  }
  if (mysql_stmt_prepare(statement.get(), sql.data(), sql.size()) != 0) {
    statementFailed(connection, statement.get());
    return nullptr;
  }
  unsigned long count = mysql_stmt_param_count(statement.get());
  // mysql_stmt_bind_param reads one bind for each "?" without knowing the array's size. With three
  // "?" and two texts it would read past the end, so unequal counts stop here.
  if (count != texts.size()) {
    ProdDb_SetLastError(connection, "the statement takes " + std::to_string(count) + " values, " +
                                        std::to_string(texts.size()) + " given");
    return nullptr;
  }
  std::vector<MYSQL_BIND> binds(texts.size());
  // Sized once, before the loop: the binds keep pointers to these elements, which must stay in
  // place until the statement has run.
  std::vector<unsigned long> lengths(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    lengths[i] = texts[i].size();
    binds[i] = MYSQL_BIND{};
    binds[i].buffer_type = MYSQL_TYPE_STRING;
    // The cast only satisfies the type of the field; the library reads a parameter's buffer and
    // does not write to it.
    binds[i].buffer = const_cast<char*>(texts[i].data());
    binds[i].buffer_length = lengths[i];
    binds[i].length = &lengths[i];
  }
  if ((!binds.empty() && mysql_stmt_bind_param(statement.get(), binds.data())) ||
      mysql_stmt_execute(statement.get()) != 0) {
    statementFailed(connection, statement.get());
    return nullptr;
  }
  // Any result set is still unread here: ProdDb_Query goes on to fetch it, while ProdDb_Execute
  // drops it by closing the statement.
  return statement;
}

// One column of the row being fetched: a growing text buffer.
struct FieldBuffer {
  std::string text = std::string(kFirstFieldBuffer, '\0');
  unsigned long length = 0;
  my_bool isNull = 0;
  my_bool truncated = 0;
};

// Asks for the column as a string, so the library turns numbers and dates into text. The bind
// points into field, which must not move or change its buffer while rows are fetched.
void bindField(MYSQL_BIND& bind, FieldBuffer& field) {
  bind = MYSQL_BIND{};
  bind.buffer_type = MYSQL_TYPE_STRING;
  bind.buffer = field.text.data();
  bind.buffer_length = field.text.size();
  bind.length = &field.length;
  bind.is_null = &field.isNull;
  bind.error = &field.truncated;
}

// The fetched row's fields; a field longer than its buffer is read again whole.
bool readRow(intptr_t connection, MYSQL_STMT* statement, std::vector<MYSQL_BIND>& binds,
             std::vector<FieldBuffer>& fields, std::vector<std::optional<std::string>>& row) {
  // Starts with no value in every column, so a NULL field needs nothing more than to be skipped.
  row.assign(fields.size(), std::nullopt);
  for (unsigned int c = 0; c < fields.size(); ++c) {
    FieldBuffer& field = fields[c];
    if (field.isNull) continue;
    // After a fetch, length is the full length of the value even when the buffer took less. A
    // value of 300 bytes fills the 256 of the buffer, reports 300 and is read again into a text of
    // 300.
    if (field.length > binds[c].buffer_length) {
      std::string whole(field.length, '\0');
      MYSQL_BIND again{};
      unsigned long length = 0;
      again.buffer_type = MYSQL_TYPE_STRING;
      again.buffer = whole.data();
      again.buffer_length = whole.size();
      again.length = &length;
      // Reads the column from offset 0 of the current row, so it has to happen before the next
      // mysql_stmt_fetch.
      if (mysql_stmt_fetch_column(statement, &again, c, 0) != 0) return statementFailed(connection, statement);
      row[c] = whole.substr(0, std::min<unsigned long>(length, whole.size()));
    } else {
      // Only the first length bytes belong to this row; what follows may be left from an earlier
      // one. A length of 0 gives "", which stays distinct from NULL.
      row[c] = field.text.substr(0, field.length);
    }
  }
  return true;
}

bool readRows(intptr_t connection, MYSQL_STMT* statement, ProdDbResult& result) {
  std::unique_ptr<MYSQL_RES, ResultFreer> metadata(mysql_stmt_result_metadata(statement));
  if (!metadata) return true;  // a statement without a result set has no rows
  unsigned int count = mysql_num_fields(metadata.get());
  MYSQL_FIELD* described = mysql_fetch_fields(metadata.get());
  for (unsigned int c = 0; c < count; ++c) result.columns.emplace_back(described[c].name, described[c].name_length);
  // Brings the whole result to the client before the first row is fetched.
  if (mysql_stmt_store_result(statement) != 0) return statementFailed(connection, statement);
  std::vector<FieldBuffer> fields(count);
  std::vector<MYSQL_BIND> binds(count);
  for (unsigned int c = 0; c < count; ++c) bindField(binds[c], fields[c]);
  if (count > 0 && mysql_stmt_bind_result(statement, binds.data()) != 0) return statementFailed(connection, statement);
  for (;;) {
    int fetched = mysql_stmt_fetch(statement);
    if (fetched == MYSQL_NO_DATA) return true;
    // Truncation is no failure here: it tells that some field was longer than its buffer, which
    // readRow makes good.
    if (fetched != 0 && fetched != MYSQL_DATA_TRUNCATED) return statementFailed(connection, statement);
    result.rows.emplace_back();
    if (!readRow(connection, statement, binds, fields, result.rows.back())) return false;
  }
}

}  // namespace

bool ProdDb_Execute(intptr_t connection, std::string_view sql, const std::vector<std::string>& texts) {
  return runStatement(connection, sql, texts) != nullptr;
}

bool ProdDb_Query(intptr_t connection, std::string_view sql, const std::vector<std::string>& texts,
                  ProdDbResult& result) {
  result = ProdDbResult{};
  Statement statement = runStatement(connection, sql, texts);
  if (!statement) return false;
  if (readRows(connection, statement.get(), result)) return true;
  // Drops the rows read before the failure, so that a caller never sees part of a result.
  result = ProdDbResult{};
  return false;
}

// Compares names exactly, case included; of two columns with the same name the first is found.
int ProdDb_ColumnIndex(const ProdDbResult& result, std::string_view column) {
  for (std::size_t c = 0; c < result.columns.size(); ++c)
    if (result.columns[c] == column) return static_cast<int>(c);
  return -1;
}

std::optional<std::string> ProdDb_Field(const ProdDbResult& result, std::size_t row, std::string_view column) {
  int c = ProdDb_ColumnIndex(result, column);
  if (c < 0 || row >= result.rows.size() || static_cast<std::size_t>(c) >= result.rows[row].size()) return std::nullopt;
  return result.rows[row][static_cast<std::size_t>(c)];
}

std::string ProdDb_Text(const ProdDbResult& result, std::size_t row, std::string_view column) {
  return ProdDb_Field(result, row, column).value_or("");
}

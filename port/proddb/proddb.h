// The production database of the host suite: MariaDB connections in utf8mb4,
// statements prepared with every value bound as a text, results by row and column
// name, transactions, and the private server that stands in when no server is set.
// A connection handle is the client library's MYSQL*, carried as intptr_t.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---- Connections ------------------------------------------------------------------
// Connects with what the client option file names in its group (host, port or
// socket, user, password, database); the client library reads the file itself.
// The handle, or 0 with the client's error text in error.
intptr_t ProdDb_ConnectWithOptionFile(const std::string& optionFile, const std::string& group, std::string& error);
// Connects on a local socket as user (no password when empty) to database (none when empty).
intptr_t ProdDb_ConnectSocket(const std::string& socket, const std::string& user, const std::string& password,
                              const std::string& database, std::string& error);
void ProdDb_Close(intptr_t connection);
// True when the server answers on the connection.
bool ProdDb_Ping(intptr_t connection);
// The server's (or the client's) text of the last failure on the connection.
std::string ProdDb_LastError(intptr_t connection);

// ---- Statements ---------------------------------------------------------------------
// A query's rows: each field a text, or no value for NULL.
struct ProdDbResult {
  std::vector<std::string> columns;
  std::vector<std::vector<std::optional<std::string>>> rows;
};
// The index of a column by name, -1 when the result has none.
int ProdDb_ColumnIndex(const ProdDbResult& result, std::string_view column);
// The field of a row by column name; no value for NULL, a missing row or column.
std::optional<std::string> ProdDb_Field(const ProdDbResult& result, std::size_t row, std::string_view column);
// The field as a text, "" for NULL or a missing field.
std::string ProdDb_Text(const ProdDbResult& result, std::size_t row, std::string_view column);

// Runs one statement with a "?" for each text; false on failure (see ProdDb_LastError).
bool ProdDb_Execute(intptr_t connection, std::string_view sql, const std::vector<std::string>& texts);
// Runs one query the same way and stores its rows in result (emptied first).
bool ProdDb_Query(intptr_t connection, std::string_view sql, const std::vector<std::string>& texts,
                  ProdDbResult& result);
// Runs the statements of a script, ";"-separated, as the server parses them.
bool ProdDb_RunScript(intptr_t connection, const std::string& script);

// ---- Transactions ------------------------------------------------------------------------
// Begin turns autocommit off; Commit and Rollback end the transaction and turn it on again.
bool ProdDb_Begin(intptr_t connection);
bool ProdDb_Commit(intptr_t connection);
bool ProdDb_Rollback(intptr_t connection);

// ---- The private server ---------------------------------------------------------------------
// Unix socket paths longer than this do not fit the socket address.
constexpr std::size_t kProdDbSocketPathMax = 107;
// The database of the schema on the private server.
constexpr const char* kProdDbPrivateDatabase = "vorlan";
struct ProdDbServer {
  long pid = 0;         // the process started, 0 when a running server was used
  std::string socket;   // where it answers
  std::string error;    // empty when the server answers
  explicit operator bool() const { return error.empty(); }
};
// The account a local process uses on the private server: its own user name.
std::string ProdDb_PrivateServerUser();
// Installs the data folder on first use, starts the server on the socket only (no
// network) and waits a bounded time until it answers, then applies the schema file.
// A server already answering on the socket is used as it is.
ProdDbServer ProdDb_StartPrivateServer(const std::string& dataFolder, const std::string& socket,
                                       const std::string& schemaFile);
// Ends the server's process when this process started it (SIGTERM, bounded wait).
// True when no process of ours is left running.
bool ProdDb_StopPrivateServer(ProdDbServer& server);

// Connections in utf8mb4, from a client option file or on a local socket.
#include <map>

#include "port/proddb/proddb.h"
#include "port/proddb/proddb_internal.h"

namespace {

constexpr const char* kCharset = "utf8mb4";
constexpr unsigned int kConnectTimeoutSeconds = 10;

// The last failure's text by connection, dropped when the connection closes.
std::map<intptr_t, std::string>& lastErrors() {
  // Created on first use, so it is ready even for a call made during static initialisation.
  static std::map<intptr_t, std::string> errors;
  return errors;
}

// Options take effect only between mysql_init and the connect call, so both ways of connecting
// start here. Null means that the handle could not be allocated.
MYSQL* newClient() {
  MYSQL* mysql = mysql_init(nullptr);
  if (!mysql) return nullptr;
  mysql_optionsv(mysql, MYSQL_SET_CHARSET_NAME, kCharset);
  mysql_optionsv(mysql, MYSQL_OPT_CONNECT_TIMEOUT, &kConnectTimeoutSeconds);
  return mysql;
}

// Completes a connection attempt: utf8mb4 whatever an option file said, or the
// client's error and no handle.
intptr_t finishConnect(MYSQL* mysql, bool connected, std::string& error) {
  if (connected && mysql_set_character_set(mysql, kCharset) == 0) {
    error.clear();
    return reinterpret_cast<intptr_t>(mysql);
  }
  // The message lives inside the handle, so it is copied before the close. This path also serves a
  // connection that opened but refused the character set.
  error = mysql_error(mysql);
  mysql_close(mysql);
  return 0;
}

// For the client library a null password means none, and a null database selects no default one.
// The pointer is valid only as long as text is.
const char* orNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

void ProdDb_SetLastError(intptr_t connection, const std::string& text) { lastErrors()[connection] = text; }

// Always returns false, so that callers can write "call succeeded || ProdDb_Failed(connection)"
// and get both the result and the recorded message.
bool ProdDb_Failed(intptr_t connection) {
  ProdDb_SetLastError(connection, mysql_error(ProdDb_Handle(connection)));
  return false;
}

// Tests only that the handle is not 0; the server is not contacted. The message is stored under
// key 0, where ProdDb_LastError(0) finds it.
bool ProdDb_Connected(intptr_t connection) {
  if (connection) return true;
  ProdDb_SetLastError(connection, "no connection");
  return false;
}

intptr_t ProdDb_ConnectWithOptionFile(const std::string& optionFile, const std::string& group, std::string& error) {
  MYSQL* mysql = newClient();
  if (!mysql) {
    error = "out of memory";
    return 0;
  }
  mysql_optionsv(mysql, MYSQL_READ_DEFAULT_FILE, optionFile.c_str());
  mysql_optionsv(mysql, MYSQL_READ_DEFAULT_GROUP, group.c_str());
  // The null and zero arguments leave host, user, password, database, port and socket to the
  // option file, which is read during this call.
  bool connected = mysql_real_connect(mysql, nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0) != nullptr;
  return finishConnect(mysql, connected, error);
}

intptr_t ProdDb_ConnectSocket(const std::string& socket, const std::string& user, const std::string& password,
                              const std::string& database, std::string& error) {
  MYSQL* mysql = newClient();
  if (!mysql) {
    error = "out of memory";
    return 0;
  }
  // The host name "localhost" makes the client on Unix use the socket file instead of TCP.
  bool connected = mysql_real_connect(mysql, "localhost", user.c_str(), orNull(password), orNull(database), 0,
                                      socket.c_str(), 0) != nullptr;
  return finishConnect(mysql, connected, error);
}

void ProdDb_Close(intptr_t connection) {
  if (!connection) return;
  // A later connection may get the same address as its handle and would otherwise inherit this
  // text.
  lastErrors().erase(connection);
  mysql_close(ProdDb_Handle(connection));
}

bool ProdDb_Ping(intptr_t connection) { return connection && mysql_ping(ProdDb_Handle(connection)) == 0; }

std::string ProdDb_LastError(intptr_t connection) {
  // Uses find because the index operator would add an empty entry for each connection asked about.
  auto found = lastErrors().find(connection);
  return found == lastErrors().end() ? std::string() : found->second;
}

// The transaction is opened by switching autocommit off; it stays off until ProdDb_Commit or
// ProdDb_Rollback switches it back on.
bool ProdDb_Begin(intptr_t connection) {
  if (!ProdDb_Connected(connection)) return false;
  return mysql_autocommit(ProdDb_Handle(connection), 0) == 0 || ProdDb_Failed(connection);
}

bool ProdDb_Commit(intptr_t connection) {
  if (!ProdDb_Connected(connection)) return false;
  // ProdDb_Failed copies the commit's message before the rollback below can replace it in the
  // handle.
  bool committed = mysql_commit(ProdDb_Handle(connection)) == 0 || ProdDb_Failed(connection);
  // A failed commit has rolled nothing forward: its rows stay out, autocommit comes back.
  if (!committed) mysql_rollback(ProdDb_Handle(connection));
  // True needs both steps to succeed. False can therefore also mean that the rows were committed
  // but autocommit did not come back.
  return mysql_autocommit(ProdDb_Handle(connection), 1) == 0 ? committed : ProdDb_Failed(connection);
}

bool ProdDb_Rollback(intptr_t connection) {
  if (!ProdDb_Connected(connection)) return false;
  bool rolledBack = mysql_rollback(ProdDb_Handle(connection)) == 0 || ProdDb_Failed(connection);
  return mysql_autocommit(ProdDb_Handle(connection), 1) == 0 ? rolledBack : ProdDb_Failed(connection);
}

bool ProdDb_RunScript(intptr_t connection, const std::string& script) {
  if (!ProdDb_Connected(connection)) return false;
  MYSQL* mysql = ProdDb_Handle(connection);
  // Several statements in one query are allowed only while the script runs; the option is switched
  // off again on success and failure.
  mysql_set_server_option(mysql, MYSQL_OPTION_MULTI_STATEMENTS_ON);
  // This reports only on the first statement; errors of later ones surface in mysql_next_result.
  bool ok = mysql_real_query(mysql, script.data(), script.size()) == 0;
  // Every result of the script is read, so that the connection is free again.
  while (ok) {
    // Statements without rows, such as an INSERT, give a null result and have nothing to free.
    if (MYSQL_RES* result = mysql_store_result(mysql)) mysql_free_result(result);
    // 0 means another result follows, -1 that there are no more, and a positive value that the
    // next statement failed. If the second of three statements fails, the first has already run
    // and the third does not.
    int next = mysql_next_result(mysql);
    if (next > 0) ok = false;
    if (next != 0) break;
  }
  // Recorded before the option is reset, since that call would overwrite the client's message.
  if (!ok) ProdDb_Failed(connection);
  mysql_set_server_option(mysql, MYSQL_OPTION_MULTI_STATEMENTS_OFF);
  return ok;
}

// The host's connection: through the client option file when there is one (its
// password never in a message), else the private server in the user's data folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "port/sys/sys.h"
#include "suite/host/production_connection.h"
#include "support/proddb/test_server.h"
#include "support/support.h"

namespace {

constexpr const char* kUser = "vorlan_host";
// Goes unescaped into the SQL script and the option file, so a quote or backslash in it would
// break the account's statement.
constexpr const char* kPassword = "Pa55-秘密-x";

// A password account on the test server, as a configured production server has one.
void createPasswordAccount() {
  // The static's initialiser runs once per process, whichever test comes first. It returns true
  // even when the script failed, so the failure shows in that first test and the script is not run
  // again.
  static bool created = [] {
    intptr_t db = TestProdDb_Connection();
    std::string script = std::string("CREATE USER IF NOT EXISTS '") + kUser + "'@'localhost' IDENTIFIED BY '" + kPassword + "';" +
                         "GRANT ALL ON vorlan.* TO '" + kUser + "'@'localhost';";
    EXPECT_TRUE(ProdDb_RunScript(db, script)) << ProdDb_LastError(db);
    return true;
  }();
  (void)created;
}

// Paths of a fresh folder; the option file is written only when asked.
HostProductionPaths freshPaths(const std::string& optionText) {
  std::string folder = TestProdDb_NewFolder();
  HostProductionPaths paths{folder + "/config/vorlan/production.cnf", folder + "/data/vorlan/production",
                            folder + "/run/vorlan/production.sock", TestProdDb_SchemaFile()};
  // Empty text leaves the option file absent, the case in which the connection falls back to a
  // private server.
  if (!optionText.empty()) Test_WriteFile(paths.optionFile, optionText);
  return paths;
}

// Socket, user and database stay valid whatever the password, so a wrong one fails at the login
// and not earlier.
std::string optionFile(const std::string& password) {
  return "[vorlan]\nsocket=" + TestProdDb_Server().socket + "\nuser=" + kUser + "\npassword=" + password +
         "\ndatabase=vorlan\n";
}

}  // namespace

TEST(HostProductionDb, AnOptionFileNamingTheServersSocketAndUserConnects) {
  createPasswordAccount();
  HostProductionDb db = Host_ConnectProductionDb(freshPaths(optionFile(kPassword)));
  ASSERT_NE(db.connection, 0) << db.error;
  EXPECT_EQ(db.server.pid, 0);  // no private server of its own
  EXPECT_TRUE(ProdDb_Ping(db.connection));
  ProdDbResult result;
  // CURRENT_USER() gives the account the server matched, not the name the client sent.
  ASSERT_TRUE(ProdDb_Query(db.connection, "SELECT DATABASE() AS d, CURRENT_USER() AS u, @@character_set_client AS c", {},
                           result));
  EXPECT_EQ(ProdDb_Text(result, 0, "d"), "vorlan");
  EXPECT_EQ(ProdDb_Text(result, 0, "u"), std::string(kUser) + "@localhost");
  EXPECT_EQ(ProdDb_Text(result, 0, "c"), "utf8mb4");
  Host_CloseProductionDb(db);
  EXPECT_TRUE(ProdDb_Ping(TestProdDb_Connection()));  // the configured server runs on
}

TEST(HostProductionDb, AWrongPasswordFailsWithATextThatDoesNotHoldIt) {
  createPasswordAccount();
  const std::string wrong = "Wr0ng-秘密-Pw";
  HostProductionDb db = Host_ConnectProductionDb(freshPaths(optionFile(wrong)));
  EXPECT_EQ(db.connection, 0);
  // The server's own refusal shows that it was reached and the password was tried.
  EXPECT_NE(db.error.find("Access denied"), std::string::npos) << db.error;
  EXPECT_EQ(db.error.find(wrong), std::string::npos) << db.error;
  // The ASCII start is searched for alone too, which still finds a password that was cut short or
  // had its other characters escaped.
  EXPECT_EQ(db.error.find("Wr0ng"), std::string::npos) << db.error;
}

TEST(HostProductionDb, WithoutAnOptionFileThePrivateServerStartsAndStopsWithTheHost) {
  HostProductionPaths paths = freshPaths("");
  HostProductionDb db = Host_ConnectProductionDb(paths);
  ASSERT_NE(db.connection, 0) << db.error;
  // Copied before the close, because the process is checked after db has been closed.
  long pid = db.server.pid;
  EXPECT_GT(pid, 0);
  EXPECT_TRUE(Sys_FileExists(paths.dataFolder + "/data/ibdata1"));
  ProdDbResult result;
  // The query fails unless the schema was loaded into the new server; a count of 0 shows the table
  // starts empty.
  ASSERT_TRUE(ProdDb_Query(db.connection, "SELECT DATABASE() AS d, COUNT(*) AS n FROM shengchandan", {}, result))
      << ProdDb_LastError(db.connection);
  EXPECT_EQ(ProdDb_Text(result, 0, "d"), "vorlan");
  EXPECT_EQ(ProdDb_Text(result, 0, "n"), "0");
  Host_CloseProductionDb(db);
  EXPECT_EQ(db.connection, 0);
  EXPECT_FALSE(Sys_ProgramRunning(pid));
}

TEST(HostProductionDb, TheHostRefusesToOpenTheEditorWithoutAConnection) {
  createPasswordAccount();
  const std::string wrong = "Wr0ng-host-Pw";
  HostProductionPaths paths = freshPaths(optionFile(wrong));
  // Cuts the path back to the folder that XDG_CONFIG_HOME must name:
  // "/t/config/vorlan/production.cnf" becomes "/t/config".
  std::string config = paths.optionFile.substr(0, paths.optionFile.size() - std::string("/vorlan/production.cnf").size());
  std::string output = TestProdDb_NewFolder() + "/host.txt";
  TempRunFolder run(true);
  // The host inherits this variable; it is removed after the run so that later tests do not see
  // it.
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  int status = Sys_RunProgram({run.file("vorlan")}, output);
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(status, 1);
  std::string printed = Test_ReadFile(output);
  // rfind with position 0 matches only at the start, so nothing may be printed before this text.
  EXPECT_EQ(printed.rfind("生产数据库连接失败：", 0), 0u) << printed;
  EXPECT_NE(printed.find("Access denied"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("Wr0ng"), std::string::npos) << printed;
}

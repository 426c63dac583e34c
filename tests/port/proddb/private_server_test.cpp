// The private server in a folder of its own: installed on first use, started on its
// socket with the schema, reused while it answers, stopped only by its starter.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "port/proddb/proddb.h"
#include "port/sys/sys.h"
#include "support/proddb/test_server.h"

namespace {

intptr_t connectTo(const ProdDbServer& server) {
  std::string error;
  return ProdDb_ConnectSocket(server.socket, ProdDb_PrivateServerUser(), "", kProdDbPrivateDatabase, error);
}

std::string createTable(intptr_t connection, const std::string& table) {
  ProdDbResult result;
  EXPECT_TRUE(ProdDb_Query(connection, "SHOW CREATE TABLE `" + table + "`", {}, result)) << ProdDb_LastError(connection);
  return ProdDb_Text(result, 0, "Create Table");
}

// Stops what a test started even when the test fails half-way.
struct StartedServers {
  std::vector<ProdDbServer*> servers;
  ~StartedServers() {
    for (ProdDbServer* server : servers) ProdDb_StopPrivateServer(*server);
  }
};

}  // namespace

TEST(ProdDbPrivateServer, InstallsStartsAppliesTheSchemaReusesAndStopsOnlyItsOwnProcess) {
  const ProdDbServer& shared = TestProdDb_Server();
  ASSERT_TRUE(shared);
  std::string folder = TestProdDb_NewFolder();
  StartedServers started;

  ProdDbServer first = ProdDb_StartPrivateServer(folder + "/db", folder + "/sock/s", TestProdDb_SchemaFile());
  started.servers.push_back(&first);
  ASSERT_TRUE(first) << first.error;
  EXPECT_GT(first.pid, 0);
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/db/data/mysql"));

  intptr_t db = connectTo(first);
  ASSERT_NE(db, 0);
  for (const char* table : {"shengchandan", "erp_zl", "erp_dc", "erp_gyzb"}) {
    std::string created = createTable(db, table);
    SCOPED_TRACE(created);
    EXPECT_NE(created.find("ENGINE=InnoDB"), std::string::npos);
    EXPECT_NE(created.find("CHARSET=utf8mb4"), std::string::npos);
  }
  ASSERT_TRUE(ProdDb_Execute(db, "INSERT INTO erp_dc (名称, 内容名称) VALUES (?, ?)", {"生产单", "生产单标题😀"}));
  ProdDb_Close(db);

  // Answering on its socket: used as it is, no second process.
  ProdDbServer second = ProdDb_StartPrivateServer(folder + "/db", folder + "/sock/s", TestProdDb_SchemaFile());
  ASSERT_TRUE(second) << second.error;
  EXPECT_EQ(second.pid, 0);
  EXPECT_TRUE(ProdDb_StopPrivateServer(second));
  intptr_t stillThere = connectTo(first);
  EXPECT_TRUE(ProdDb_Ping(stillThere));
  ProdDb_Close(stillThere);

  // Stopping ends this server only; the program's shared server answers on.
  long pid = first.pid;
  EXPECT_TRUE(ProdDb_StopPrivateServer(first));
  EXPECT_FALSE(Sys_ProgramRunning(pid));
  EXPECT_EQ(connectTo(first), 0);
  intptr_t other = TestProdDb_Connect();
  EXPECT_TRUE(ProdDb_Ping(other));
  ProdDb_Close(other);

  // Started again on the installed folder: what was stored is still there.
  ProdDbServer again = ProdDb_StartPrivateServer(folder + "/db", folder + "/sock/s", TestProdDb_SchemaFile());
  started.servers.push_back(&again);
  ASSERT_TRUE(again) << again.error;
  EXPECT_GT(again.pid, 0);
  db = connectTo(again);
  ProdDbResult result;
  ASSERT_TRUE(ProdDb_Query(db, "SELECT 内容名称 FROM erp_dc WHERE 名称 = ?", {"生产单"}, result));
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_EQ(ProdDb_Text(result, 0, "内容名称"), "生产单标题😀");
  ProdDb_Close(db);
  EXPECT_TRUE(ProdDb_StopPrivateServer(again));
}

TEST(ProdDbPrivateServer, AServerThatCannotStartIsReportedWithItsLog) {
  std::string folder = TestProdDb_NewFolder();
  // A data folder without system tables: the server gives up at once.
  ASSERT_TRUE(Sys_MakeFolders(folder + "/db/data"));
  ProdDbServer server = ProdDb_StartPrivateServer(folder + "/db", folder + "/s", TestProdDb_SchemaFile());
  EXPECT_FALSE(server);
  EXPECT_EQ(server.pid, 0);
  EXPECT_NE(server.error.find(folder + "/db/server.log"), std::string::npos) << server.error;
}

TEST(ProdDbPrivateServer, RefusesASocketPathTooLongForTheSocketAddress) {
  std::string folder = TestProdDb_NewFolder();
  std::string socket = folder + "/" + std::string(kProdDbSocketPathMax, 's');
  ProdDbServer server = ProdDb_StartPrivateServer(folder + "/db", socket, TestProdDb_SchemaFile());
  EXPECT_FALSE(server);
  EXPECT_EQ(server.pid, 0);
  EXPECT_NE(server.error.find("longer than 106 bytes"), std::string::npos) << server.error;
  EXPECT_FALSE(std::filesystem::exists(folder + "/db"));
}

TEST(ProdDbPrivateServer, AMissingSchemaStopsTheServerItStarted) {
  std::string folder = TestProdDb_NewFolder();
  ProdDbServer server = ProdDb_StartPrivateServer(folder + "/db", folder + "/s", folder + "/no-schema.sql");
  EXPECT_FALSE(server);
  EXPECT_EQ(server.pid, 0);
  EXPECT_NE(server.error.find("no-schema.sql"), std::string::npos) << server.error;
  std::string error;
  EXPECT_EQ(ProdDb_ConnectSocket(folder + "/s", ProdDb_PrivateServerUser(), "", "", error), 0);
}

// A program that started the server and ended without stopping it (killed) left it
// running on the data folder: the next start stops that server and starts its own.
TEST(ProdDbPrivateServer, AServerLeftBehindByAnEndedStarterIsStoppedAndReplaced) {
  std::string folder = TestProdDb_NewFolder();
  const std::string data = folder + "/db", socket = folder + "/s";
  pid_t starter = fork();
  ASSERT_NE(starter, -1);
  if (starter == 0) {
    ProdDbServer left = ProdDb_StartPrivateServer(data, socket, TestProdDb_SchemaFile());
    _exit(left && left.pid > 0 ? 0 : 1);  // ends as a killed program would: the server runs on
  }
  int status = 0;
  ASSERT_EQ(waitpid(starter, &status, 0), starter);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  long leftPid = 0;
  std::ifstream(data + "/server.pid") >> leftPid;
  ASSERT_GT(leftPid, 0);
  ASSERT_EQ(kill(static_cast<pid_t>(leftPid), 0), 0) << "the server left behind runs";

  StartedServers started;
  ProdDbServer own = ProdDb_StartPrivateServer(data, socket, TestProdDb_SchemaFile());
  started.servers.push_back(&own);
  ASSERT_TRUE(own) << own.error;
  EXPECT_GT(own.pid, 0) << "a server of its own, not the one left behind";
  EXPECT_NE(own.pid, leftPid);
  std::ifstream stat("/proc/" + std::to_string(leftPid) + "/stat");
  std::string line;
  std::getline(stat, line);
  EXPECT_TRUE(line.empty() || line.find(") Z") != std::string::npos) << "the server left behind still runs: " << line;
  intptr_t db = connectTo(own);
  EXPECT_TRUE(ProdDb_Ping(db));
  ProdDb_Close(db);
  EXPECT_TRUE(ProdDb_StopPrivateServer(own));
}

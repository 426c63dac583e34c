// The host program and its private database server across runs: a host killed
// outright (SIGKILL) leaves its server behind, and the next host stops that one
// before it starts its own; a host ended by a signal it can catch stops its server.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "port/proddb/proddb.h"
#include "port/sys/sys.h"
#include "support/proddb/test_server.h"
#include "support/support.h"

namespace {

// The processes whose command line holds the argument, zombies left out.
std::vector<long> processesWith(const std::string& argument) {
  std::vector<long> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "cmdline", std::ios::binary);
    const std::string cmdline((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    for (std::size_t start = 0, end; start < cmdline.size(); start = end + 1) {
      end = cmdline.find('\0', start);
      if (end == std::string::npos) end = cmdline.size();
      args.push_back(cmdline.substr(start, end - start));
    }
    for (const std::string& a : args)
      if (a == argument) found.push_back(std::stol(name));
  }
  return found;
}

long parentOf(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t close = stat.rfind(')');
  return close == std::string::npos || close + 4 > stat.size() ? 0 : std::atol(stat.c_str() + close + 4);
}

bool waitFor(const std::function<bool()>& done, int seconds) {
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
       std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(std::chrono::milliseconds(100)))
    if (done()) return true;
  return done();
}

struct HostRun {
  std::string config, data, runtime, dataArgument, socket, output;
  TempRunFolder run{true};
  HostRun() {
    const std::string folder = TestProdDb_NewFolder();
    config = folder + "/c";
    data = folder + "/d";
    runtime = folder + "/r";
    dataArgument = "--datadir=" + data + "/vorlan/production/data";
    socket = runtime + "/vorlan/production.sock";
    output = folder + "/host.txt";
  }
  // Starts the host and waits until the private server that it started answers.
  long start() {
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("VORLAN_NO_CAD", "1", 1);
    long pid = Sys_StartProgram({run.file("vorlan")}, output);
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "VORLAN_NO_CAD"}) unsetenv(v);
    EXPECT_GT(pid, 0);
    EXPECT_TRUE(waitFor(
        [&] {
          std::string error;
          intptr_t c = ProdDb_ConnectSocket(socket, ProdDb_PrivateServerUser(), "", kProdDbPrivateDatabase, error);
          ProdDb_Close(c);
          bool own = false;
          for (long server : servers()) own = own || parentOf(server) == pid;
          return (c != 0 && own) || !Sys_ProgramRunning(pid);
        },
        120));
    EXPECT_TRUE(Sys_ProgramRunning(pid)) << Test_ReadFile(output);
    return pid;
  }
  std::vector<long> servers() const { return processesWith(dataArgument); }
};

}  // namespace

TEST(HostPrivateServer, AServerLeftByAKilledHostIsStoppedByTheNextAndACaughtSignalStopsTheHostsOwn) {
  HostRun host;
  const long first = host.start();
  const std::vector<long> firstServers = host.servers();
  ASSERT_EQ(firstServers.size(), 1u);

  kill(static_cast<pid_t>(first), SIGKILL);
  ASSERT_TRUE(waitFor([&] { return !Sys_ProgramRunning(first); }, 30));
  EXPECT_EQ(host.servers(), firstServers) << "the killed host's server runs on";

  const long second = host.start();
  const std::vector<long> secondServers = host.servers();
  ASSERT_EQ(secondServers.size(), 1u) << "one server runs";
  EXPECT_NE(secondServers, firstServers);

  // Ended by SIGTERM, the host stops its server before it goes.
  kill(static_cast<pid_t>(second), SIGTERM);
  EXPECT_TRUE(waitFor([&] { return !Sys_ProgramRunning(second); }, 60));
  EXPECT_TRUE(host.servers().empty());
  std::string error;
  EXPECT_EQ(ProdDb_ConnectSocket(host.socket, ProdDb_PrivateServerUser(), "", "", error), 0);

  // The other ending signals a user or the session sends.
  for (int signal : {SIGINT, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    const long pid = host.start();
    EXPECT_EQ(host.servers().size(), 1u);
    kill(static_cast<pid_t>(pid), signal);
    EXPECT_TRUE(waitFor([&] { return !Sys_ProgramRunning(pid); }, 60));
    EXPECT_TRUE(host.servers().empty());
  }
}

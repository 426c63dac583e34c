#include "support/proddb/test_server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TestServer {
  std::string folder;
  ProdDbServer server;
  intptr_t connection = 0;
  int watcher = -1;  // write end of the watcher's pipe
};

// A program that ends without its exit handlers (an abort, a crash, a kill on time-out)
// must not leave its server running: a forked watcher waits on a pipe that only this
// process holds open and ends the server when the pipe closes unannounced. A byte
// written at a normal exit lets it go without a signal.
int watchServer(long pid) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return -1;
  pid_t watcher = fork();
  if (watcher == 0) {
    close(ends[1]);
    char byte = 0;
    ssize_t got = 0;
    do got = read(ends[0], &byte, 1);
    while (got < 0 && errno == EINTR);
    if (got == 0) kill(static_cast<pid_t>(pid), SIGTERM);
    _exit(0);
  }
  close(ends[0]);
  if (watcher < 0) {
    close(ends[1]);
    return -1;
  }
  return ends[1];
}

void releaseWatcher(int watcher) {
  if (watcher < 0) return;
  char byte = 1;
  (void)!write(watcher, &byte, 1);
  close(watcher);
}

// Folders made by this program, removed at exit after the server has stopped.
std::vector<std::string>& madeFolders() {
  static auto* folders = new std::vector<std::string>();
  return *folders;
}

void removeMadeFolders() {
  std::error_code ec;
  for (const std::string& folder : madeFolders()) fs::remove_all(folder, ec);
}

TestServer& testServer() {
  // Never destroyed, so that the stop at exit can still read it.
  static TestServer* started = [] {
    auto* made = new TestServer();
    made->folder = TestProdDb_NewFolder();
    made->server = ProdDb_StartPrivateServer(made->folder + "/db", made->folder + "/db.sock", TestProdDb_SchemaFile());
    if (made->server.pid > 0) made->watcher = watchServer(made->server.pid);
    std::atexit([] {
      ProdDb_Close(started->connection);
      ProdDb_StopPrivateServer(started->server);
      releaseWatcher(started->watcher);
      removeMadeFolders();
    });
    return made;
  }();
  return *started;
}

}  // namespace

std::string TestProdDb_SchemaFile() { return std::string(VORLAN_RUN_DIR_BUILT) + "/production/schema.sql"; }

std::string TestProdDb_NewFolder() {
  // /tmp rather than a long $TMPDIR: a socket path has at most 107 bytes.
  std::string base = "/tmp/vorlan-db-XXXXXX";
  if (!mkdtemp(base.data())) {
    ADD_FAILURE() << "mkdtemp failed";
    return "/tmp";
  }
  if (madeFolders().empty()) std::atexit(removeMadeFolders);
  madeFolders().push_back(base);
  return base;
}

const ProdDbServer& TestProdDb_Server() {
  const ProdDbServer& server = testServer().server;
  if (!server) ADD_FAILURE() << "the test database server: " << server.error;
  return server;
}

intptr_t TestProdDb_Connect() {
  const ProdDbServer& server = TestProdDb_Server();
  if (!server) return 0;
  std::string error;
  intptr_t connection =
      ProdDb_ConnectSocket(server.socket, ProdDb_PrivateServerUser(), "", kProdDbPrivateDatabase, error);
  if (!connection) ADD_FAILURE() << "connecting the test database server: " << error;
  return connection;
}

intptr_t TestProdDb_Connection() {
  TestServer& test = testServer();
  if (!test.connection) test.connection = TestProdDb_Connect();
  return test.connection;
}

#include "suite/host/production_connection.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdlib>

#include "port/sys/sys.h"

namespace {

// An XDG base folder: the variable when set to an absolute path, else the default under $HOME.
std::string xdgFolder(const char* variable, const char* underHome) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/" + underHome;
}

// The private server this process started, for the signal handler; 0 when none runs.
volatile sig_atomic_t ServerToStop = 0;

constexpr int kSignalStopSteps = 600;  // of 50 ms: the server's bounded wait of 30 s
constexpr int kCaughtSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// Ends the private server (SIGTERM, then SIGKILL after the wait) and then the host
// by the same signal. Only calls that are safe in a signal handler.
void stopServerAndEnd(int signal) {
  const pid_t pid = ServerToStop;
  if (pid > 0) {
    ServerToStop = 0;
    int status = 0;
    const timespec step{0, 50L * 1000 * 1000};
    kill(pid, SIGTERM);
    for (int i = 0; i < kSignalStopSteps && waitpid(pid, &status, WNOHANG) == 0; ++i) nanosleep(&step, nullptr);
    if (waitpid(pid, &status, WNOHANG) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
  }
  raise(signal);  // the default action, restored on entry
}

sigset_t caughtSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kCaughtSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

void Host_HoldEndingSignals() {
  const sigset_t caught = caughtSignals();
  sigprocmask(SIG_BLOCK, &caught, nullptr);
}

void Host_StopServerOnSignals(const HostProductionDb& db) {
  if (db.server.pid > 0) {
    ServerToStop = static_cast<sig_atomic_t>(db.server.pid);
    struct sigaction action {};
    action.sa_handler = stopServerAndEnd;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (int signal : kCaughtSignals) sigaction(signal, &action, nullptr);
  }
  // A signal that came while the server started is taken now, by the handler.
  const sigset_t caught = caughtSignals();
  sigprocmask(SIG_UNBLOCK, &caught, nullptr);
}

HostProductionPaths Host_ProductionPaths() {
  HostProductionPaths paths;
  paths.optionFile = xdgFolder("XDG_CONFIG_HOME", ".config") + "/vorlan/production.cnf";
  paths.dataFolder = xdgFolder("XDG_DATA_HOME", ".local/share") + "/vorlan/production";
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  paths.socket = runtime && runtime[0] == '/' ? std::string(runtime) + "/vorlan/production.sock"
                                              : paths.dataFolder + "/production.sock";
  paths.schemaFile = Sys_RunPath("production/schema.sql");
  return paths;
}

HostProductionDb Host_ConnectProductionDb(const HostProductionPaths& paths) {
  HostProductionDb db;
  if (Sys_FileExists(paths.optionFile)) {
    db.connection = ProdDb_ConnectWithOptionFile(paths.optionFile, kHostProductionGroup, db.error);
    return db;
  }
  db.server = ProdDb_StartPrivateServer(paths.dataFolder, paths.socket, paths.schemaFile);
  if (!db.server) {
    db.error = db.server.error;
    return db;
  }
  db.connection =
      ProdDb_ConnectSocket(paths.socket, ProdDb_PrivateServerUser(), "", kProdDbPrivateDatabase, db.error);
  if (!db.connection) ProdDb_StopPrivateServer(db.server);
  return db;
}

void Host_CloseProductionDb(HostProductionDb& db) {
  ServerToStop = 0;  // stopped below; its process id may be another's afterwards
  ProdDb_Close(db.connection);
  db.connection = 0;
  ProdDb_StopPrivateServer(db.server);
}

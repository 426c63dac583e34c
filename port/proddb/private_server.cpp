// The private MariaDB server: a data folder of its own, a local socket and no
// network listener, installed on first use and given the production schema.
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "port/proddb/proddb.h"
#include "port/sys/sys.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kInstallProgram = "/usr/bin/mariadb-install-db";
constexpr const char* kServerProgram = "/usr/sbin/mariadbd";
constexpr int kAnswerWaitMs = 30000;
constexpr int kAnswerStepMs = 50;
constexpr int kStopWaitMs = 30000;

struct ServerFiles {
  std::string data, installing, temp, installLog, serverLog, pidFile, ownerFile;
};

// ownerFile holds the process id of the program that started the server.
ServerFiles serverFiles(const std::string& dataFolder) {
  return {dataFolder + "/data",        dataFolder + "/data.installing", dataFolder + "/tmp",
          dataFolder + "/install.log", dataFolder + "/server.log",      dataFolder + "/server.pid",
          dataFolder + "/server.owner"};
}

// A file of /proc as a whole (their sizes read as 0), empty when it cannot be read. A
// process that ends while its file is read fails the read (ESRCH), which the stream
// buffer throws: the process has gone, as when the file is not there.
std::string readProcFile(long pid, const char* name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
  try {
    return in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : std::string();
  } catch (const std::ios_base::failure&) {
    return {};
  }
}

long readNumber(const std::string& file) {
  std::string text;
  if (!Sys_ReadFile(file, text)) return 0;
  return std::strtol(text.c_str(), nullptr, 10);
}

// The state letter and the parent of a process from /proc; no state when it has gone.
struct ProcessState {
  char state = 0;
  long parent = 0;
};
ProcessState processState(long pid) {
  std::string stat = readProcFile(pid, "stat");
  std::size_t close = stat.rfind(')');  // the command name in parentheses may hold blanks
  ProcessState p;
  if (close == std::string::npos || close + 4 > stat.size()) return p;
  p.state = stat[close + 2];
  p.parent = std::strtol(stat.c_str() + close + 4, nullptr, 10);
  return p;
}

bool processAlive(long pid) {
  char state = processState(pid).state;
  return state != 0 && state != 'Z' && state != 'X';
}

// The server process that the data folder's pid file names, when it runs this
// server program on this data folder; 0 otherwise.
long serverOfDataFolder(const ServerFiles& files) {
  long pid = readNumber(files.pidFile);
  if (pid <= 1 || !processAlive(pid)) return 0;
  std::string cmdline = readProcFile(pid, "cmdline");
  std::vector<std::string> args;
  for (std::size_t start = 0; start < cmdline.size();) {
    std::size_t end = cmdline.find('\0', start);
    if (end == std::string::npos) end = cmdline.size();
    args.push_back(cmdline.substr(start, end - start));
    start = end + 1;
  }
  bool program = !args.empty() && args[0] == kServerProgram;
  bool folder = std::find(args.begin(), args.end(), "--datadir=" + files.data) != args.end();
  return program && folder ? pid : 0;
}

// A server of this data folder whose starter has ended (its parent is no longer the
// process that the owner file names) was left behind by an earlier run: it is asked
// to end, and ended when it does not within the wait. A server that a running
// program started stays as it is.
void stopLeftBehindServer(const ServerFiles& files) {
  long pid = serverOfDataFolder(files);
  if (pid == 0) return;
  long owner = readNumber(files.ownerFile);
  if (owner > 1 && processState(pid).parent == owner) return;
  for (int signal : {SIGTERM, SIGKILL}) {
    kill(static_cast<pid_t>(pid), signal);
    for (int waited = 0; waited < kStopWaitMs && processAlive(pid); waited += kAnswerStepMs) usleep(kAnswerStepMs * 1000);
    if (!processAlive(pid)) return;
  }
}

bool runAsRoot() { return geteuid() == 0; }

// Options that the installation and the server share: what is not set here is the
// server's default; texts are utf8mb4 throughout. Temporary tables stay in the
// folder of their own server (servers sharing /tmp have been seen to crash).
std::vector<std::string> sharedOptions(const std::string& data, const std::string& temp) {
  return {"--no-defaults", "--datadir=" + data, "--tmpdir=" + temp, "--character-set-server=utf8mb4",
          "--collation-server=utf8mb4_unicode_520_ci", "--innodb-log-file-size=16M"};
}

void appendUser(std::vector<std::string>& argv) {
  // The server refuses to run as root unless told to; otherwise it runs as its caller.
  if (runAsRoot()) argv.push_back("--user=root");
}

// Installs the system tables into a folder beside the data folder and renames it when
// complete, so that a broken installation is never taken for a finished one.
std::string installDataFolder(const ServerFiles& files) {
  std::error_code ec;
  if (fs::is_directory(files.data, ec)) return "";
  std::vector<std::string> argv = {kInstallProgram};
  for (const std::string& option : sharedOptions(files.installing, files.temp)) argv.push_back(option);
  // The account of the local user, reached through the socket without a password.
  argv.push_back("--auth-root-authentication-method=socket");
  argv.push_back("--auth-root-socket-user=" + ProdDb_PrivateServerUser());
  argv.push_back("--skip-test-db");
  appendUser(argv);
  fs::remove_all(files.installing, ec);
  if (Sys_RunProgram(argv, files.installLog) != 0 || (fs::rename(files.installing, files.data, ec), ec))
    return "the private database server could not be installed in " + files.data + "; see " + files.installLog;
  return "";
}

long startServer(const ServerFiles& files, const std::string& socket) {
  std::vector<std::string> argv = {kServerProgram};
  for (const std::string& option : sharedOptions(files.data, files.temp)) argv.push_back(option);
  argv.push_back("--skip-networking");
  argv.push_back("--socket=" + socket);
  argv.push_back("--pid-file=" + files.pidFile);
  argv.push_back("--log-error=" + files.serverLog);
  appendUser(argv);
  return Sys_StartProgram(argv, files.serverLog);
}

// The connection of the local account on the socket, 0 when nothing answers.
intptr_t connectLocal(const std::string& socket) {
  std::string ignored;
  return ProdDb_ConnectSocket(socket, ProdDb_PrivateServerUser(), "", "", ignored);
}

// Waits until the server answers; 0 when it ended or the wait ran out.
intptr_t waitForAnswer(long pid, const std::string& socket) {
  for (int waited = 0; waited < kAnswerWaitMs; waited += kAnswerStepMs) {
    if (intptr_t connection = connectLocal(socket)) return connection;
    if (!Sys_ProgramRunning(pid)) return 0;
    usleep(kAnswerStepMs * 1000);
  }
  return 0;
}

// Installs the data folder when needed, starts the server on server.socket and waits
// for its answer: the connection, or 0 with the error in server (nothing left running).
intptr_t launchServer(const ServerFiles& files, ProdDbServer& server) {
  std::string socketFolder = fs::path(server.socket).parent_path().string();
  if (!Sys_MakeFolders(files.temp) || (!socketFolder.empty() && !Sys_MakeFolders(socketFolder))) {
    server.error = "cannot create the folder " + files.temp + " or " + socketFolder;
    return 0;
  }
  server.error = installDataFolder(files);
  if (!server.error.empty()) return 0;
  long pid = startServer(files, server.socket);
  if (pid < 0) {
    server.error = std::string("cannot start ") + kServerProgram;
    return 0;
  }
  server.pid = pid;
  Sys_WriteFileAtomic(files.ownerFile, std::to_string(getpid()));
  intptr_t connection = waitForAnswer(pid, server.socket);
  if (!connection) {
    server.error = "the private database server did not answer on " + server.socket + "; see " + files.serverLog;
    ProdDb_StopPrivateServer(server);
  }
  return connection;
}

std::string applySchema(intptr_t connection, const std::string& schemaFile) {
  std::string schema;
  if (!Sys_ReadFile(schemaFile, schema)) return "cannot read the production schema " + schemaFile;
  if (!ProdDb_RunScript(connection, schema))
    return "the production schema " + schemaFile + " failed: " + ProdDb_LastError(connection);
  return "";
}

}  // namespace

std::string ProdDb_PrivateServerUser() {
  if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name) return entry->pw_name;
  return "root";
}

ProdDbServer ProdDb_StartPrivateServer(const std::string& dataFolder, const std::string& socket,
                                       const std::string& schemaFile) {
  ProdDbServer server;
  server.socket = socket;
  if (socket.size() >= kProdDbSocketPathMax) {
    server.error = "the socket path " + socket + " is longer than " + std::to_string(kProdDbSocketPathMax - 1) +
                   " bytes";
    return server;
  }
  const ServerFiles files = serverFiles(dataFolder);
  stopLeftBehindServer(files);
  intptr_t connection = connectLocal(socket);
  if (!connection) connection = launchServer(files, server);
  if (!connection) return server;
  server.error = applySchema(connection, schemaFile);
  ProdDb_Close(connection);
  if (!server.error.empty()) {
    std::string error = server.error;
    ProdDb_StopPrivateServer(server);
    server.error = error;
  }
  return server;
}

bool ProdDb_StopPrivateServer(ProdDbServer& server) {
  if (server.pid <= 0) return true;
  bool ended = Sys_StopProgram(server.pid, kStopWaitMs);
  server.pid = 0;
  return ended;
}

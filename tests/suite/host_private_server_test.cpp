// The host program and its private database server across runs: a host killed
// outright (SIGKILL) leaves its server behind, and the next host stops that one
// before it starts its own; a host whose main window is closed, or that ends by a
// signal it can catch, stops its server.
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

// Xlib last: its macros (None, True, Status) stay out of the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A file of /proc, empty when its process has gone (before or while it is read: the
// stream buffer throws on the failed read).
std::string readWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  try {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return {};
  }
}

// The processes whose command line holds the argument, zombies left out.
std::vector<long> processesWith(const std::string& argument) {
  std::vector<long> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string cmdline = readWhole(entry.path() / "cmdline");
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
  const std::string stat = readWhole("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = stat.rfind(')');
  return close == std::string::npos || close + 4 > stat.size() ? 0 : std::atol(stat.c_str() + close + 4);
}

bool waitFor(const std::function<bool()>& done, int seconds) {
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
       std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(std::chrono::milliseconds(100)))
    if (done()) return true;
  return done();
}

// A window property of 8 or 32 bit items, as bytes; empty when the window has none.
std::string windowProperty(Display* display, Window window, Atom property, Atom type) {
  Atom actual = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::string bytes;
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format, &items, &after, &data) ==
          Success &&
      data) {
    const std::size_t size = format == 32 ? items * sizeof(long) : format == 8 ? items : 0;
    bytes.assign(reinterpret_cast<const char*>(data), size);
  }
  if (data) XFree(data);
  return bytes;
}

// Closes the shown window of the process whose title begins with "Vorlan" (the main
// window) as a window manager does on its close button: WM_DELETE_WINDOW. True when sent.
bool closeMainWindowOf(long pid) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const Atom netPid = XInternAtom(display, "_NET_WM_PID", False), name = XInternAtom(display, "_NET_WM_NAME", False),
             utf8 = XInternAtom(display, "UTF8_STRING", False),
             protocols = XInternAtom(display, "WM_PROTOCOLS", False),
             deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned count = 0;
  bool sent = false;
  if (XQueryTree(display, root, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !sent; ++i) {
      const std::string owner = windowProperty(display, children[i], netPid, XA_CARDINAL);
      if (owner.size() < sizeof(long) || *reinterpret_cast<const long*>(owner.data()) != pid) continue;
      XWindowAttributes attributes{};
      XGetWindowAttributes(display, children[i], &attributes);
      if (attributes.map_state != IsViewable || windowProperty(display, children[i], name, utf8).rfind("Vorlan", 0) != 0)
        continue;
      XEvent event{};
      event.xclient.type = ClientMessage;
      event.xclient.window = children[i];
      event.xclient.message_type = protocols;
      event.xclient.format = 32;
      event.xclient.data.l[0] = static_cast<long>(deleteWindow);
      event.xclient.data.l[1] = CurrentTime;
      sent = XSendEvent(display, children[i], False, NoEventMask, &event) != 0;
    }
  }
  if (children) XFree(children);
  XFlush(display);
  XCloseDisplay(display);
  return sent;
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

TEST(HostPrivateServer, AServerLeftByAKilledHostIsStoppedByTheNextAndTheHostsEndStopsItsOwn) {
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

  // Its main window closed, the host ends and its server with it.
  EXPECT_TRUE(waitFor([&] { return closeMainWindowOf(second); }, 30));
  EXPECT_TRUE(waitFor([&] { return !Sys_ProgramRunning(second); }, 60));
  EXPECT_TRUE(host.servers().empty());
  std::string error;
  EXPECT_EQ(ProdDb_ConnectSocket(host.socket, ProdDb_PrivateServerUser(), "", "", error), 0);

  // Ended by a signal that it catches, the host stops its server before it goes.
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    const long pid = host.start();
    EXPECT_EQ(host.servers().size(), 1u);
    kill(static_cast<pid_t>(pid), signal);
    EXPECT_TRUE(waitFor([&] { return !Sys_ProgramRunning(pid); }, 60));
    EXPECT_TRUE(host.servers().empty());
  }
}

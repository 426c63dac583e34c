/*
 * Wraps the operating system's paths, shared libraries, child processes and files behind plain
 * functions that mostly report failure by their return value. Started programs are children of
 * this process, and their ids serve for the later checks, which also collect the ended child. A
 * file is replaced by writing a temporary file beside it, syncing and closing that, and renaming
 * it over the target; a failure on the way removes the temporary file and leaves the target alone.
 * A shared step counter can end the process at a chosen file step, for tests of what such an end
 * leaves behind.
 */
#include "port/sys/sys.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

// Handed to the started programs, which thus inherit this process's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string folderOfThisModule() {
  // Looks up which loaded file holds the address of a function of this module, be it the
  // executable or a shared library. The current folder serves when the lookup fails.
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&Sys_RunFolder), &info) && info.dli_fname) {
    fs::path p = fs::absolute(info.dli_fname).parent_path();
    return p.string();
  }
  return fs::current_path().string();
}

// The pointers lead into the strings of argv, which must stay alive and unchanged while they are
// used. The null at the end marks the end of the list for posix_spawn.
std::vector<char*> argvPointers(const std::vector<std::string>& argv) {
  std::vector<char*> out;
  for (const auto& a : argv) out.push_back(const_cast<char*>(a.c_str()));
  out.push_back(nullptr);
  return out;
}

}  // namespace

std::string Sys_RunFolder() {
  if (const char* dir = std::getenv("VORLAN_RUN_DIR"); dir && *dir) {
    // Trailing slashes go, because Sys_RunPath adds its own: "/srv/run//" becomes "/srv/run",
    // while "/" alone stays.
    std::string s(dir);
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
  }
  return folderOfThisModule();
}

std::string Sys_RunPath(std::string_view relative) {
  return Sys_RunFolder() + "/" + std::string(relative);
}

// Compares whole path components, so "/a/bc" is not inside "/a/b" although the text begins the
// same. The folder itself counts as inside.
bool Sys_PathInside(std::string_view path, std::string_view folder) {
  std::error_code ec;
  // Links and ".." parts are resolved first, as far as the path exists, so that the comparison
  // sees where both really lead.
  fs::path p = fs::weakly_canonical(fs::absolute(fs::path(std::string(path))), ec);
  fs::path f = fs::weakly_canonical(fs::absolute(fs::path(std::string(folder))), ec);
  auto pi = p.begin();
  for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
    if (fi->empty()) continue;  // trailing separator
    if (pi == p.end() || *pi != *fi) return false;
  }
  return true;
}

std::string Sys_StoredPathToFile(std::string_view stored) {
  std::string out(stored);
  // A path with a drive, such as "C:\x", is returned untouched; a relative "a\b" becomes "a/b".
  bool drive = out.size() >= 2 && out[1] == ':';
  if (drive) return out;
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

std::string Sys_FileToStoredPath(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '/') c = '\\';
  return out;
}

SysLibrary Sys_LoadLibrary(std::string_view path) {
  SysLibrary library;
  std::string p(path);
  // RTLD_NOW resolves the library's functions at once, so a missing one fails the load here and
  // not a later call. RTLD_LOCAL keeps its symbols out of the lookups of libraries loaded
  // afterwards.
  library.handle = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library.handle) {
    const char* e = dlerror();
    library.error = e ? e : "dlopen failed";
  }
  return library;
}

void* Sys_LibrarySymbol(const SysLibrary& library, std::string_view name) {
  if (!library.handle) return nullptr;
  std::string n(name);
  return dlsym(library.handle, n.c_str());
}

// Clearing the handle makes a second call do nothing. Symbols taken from the library must not be
// used after this.
void Sys_FreeLibrary(SysLibrary& library) {
  if (library.handle) dlclose(library.handle);
  library.handle = nullptr;
}

namespace {

// A program starts with no signal blocked, whatever this process holds back while it
// starts it (the host holds its ending signals while it starts its server).
struct SpawnAttributes {
  posix_spawnattr_t attributes;
  bool made = false;
  SpawnAttributes() {
    sigset_t none;
    sigemptyset(&none);
    // The empty signal mask takes effect only with the POSIX_SPAWN_SETSIGMASK flag. If any of the
    // three calls fails, made stays false and no program is started.
    made = posix_spawnattr_init(&attributes) == 0 && posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
           posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK) == 0;
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
};

}  // namespace

// posix_spawn does not search PATH, so the first argument has to be the path of the program. The
// caller must later wait for the id, or the ended child stays as a zombie.
long Sys_StartProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args = argvPointers(argv);
  SpawnAttributes spawn;
  pid_t pid = 0;
  if (!spawn.made || posix_spawn(&pid, args[0], nullptr, &spawn.attributes, args.data(), environ) != 0) return -1;
  return pid;
}

namespace {

// Takes the result of Sys_StartProgram as it is, so a failed start gives -1 too. A program ended
// by a signal has no exit code and also gives -1.
int waitForExit(long pid) {
  if (pid < 0) return -1;
  int status = 0;
  if (waitpid(static_cast<pid_t>(pid), &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int Sys_RunProgram(const std::vector<std::string>& argv) { return waitForExit(Sys_StartProgram(argv)); }

long Sys_StartProgram(const std::vector<std::string>& argv, const std::string& outputFile) {
  if (argv.empty()) return -1;
  std::vector<char*> args = argvPointers(argv);
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  // The child carries these out in the order added: standard output must be open on the file
  // before standard error is made a copy of it. The file is appended to, so output of earlier runs
  // stays, and the mode 0600 counts only when it is created.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  SpawnAttributes spawn;
  pid_t pid = 0;
  int failed = !spawn.made || posix_spawn(&pid, args[0], &actions, &spawn.attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

int Sys_RunProgram(const std::vector<std::string>& argv, const std::string& outputFile) {
  return waitForExit(Sys_StartProgram(argv, outputFile));
}

bool Sys_ProgramRunning(long pid) {
  if (pid <= 0) return false;
  int status = 0;
  // A result of 0 means that the child still runs. Once it has ended, this call collects it and
  // frees its id; a later call then fails with -1, which also reads as not running. It works only
  // for children of this process.
  return waitpid(static_cast<pid_t>(pid), &status, WNOHANG) == 0;
}

// True when the program had already ended or ends within the wait after SIGTERM; false when
// SIGKILL was needed. A wait of 30000 ms allows up to 1500 checks, 20 ms apart.
bool Sys_StopProgram(long pid, int waitMs) {
  if (!Sys_ProgramRunning(pid)) return true;
  kill(static_cast<pid_t>(pid), SIGTERM);
  constexpr int kStepMs = 20;
  for (int waited = 0; waited < waitMs; waited += kStepMs) {
    if (!Sys_ProgramRunning(pid)) return true;
    usleep(kStepMs * 1000);
  }
  kill(static_cast<pid_t>(pid), SIGKILL);
  // Collects the killed child, so that no zombie is left.
  waitForExit(pid);
  return false;
}

// Skips the exit handlers and static destructors, so the folder made by Sys_TempFolder is not
// removed on this way out.
void Sys_EndProcess(int code) { _exit(code); }

bool Sys_FileExists(std::string_view path) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(std::string(path)), ec);
}

bool Sys_ReadFile(std::string_view path, std::string& contents) {
  // Read into a string of the file's size at once: no growing buffer, no copy.
  const int fd = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  std::string read;
  bool ok = ::fstat(fd, &info) == 0;
  if (ok) read.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  char more[4096];  // past the stated size: a file that grows, or one of no stated size
  while (ok) {
    const bool inside = done < read.size();
    // Reading goes on after the stated size until read returns 0. A file of 10 bytes takes one
    // read for its contents and one that finds the end; a file with a stated size of 0 comes in
    // wholly through more.
    const ssize_t n = inside ? ::read(fd, read.data() + done, read.size() - done) : ::read(fd, more, sizeof more);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    if (!inside) read.append(more, static_cast<std::size_t>(n));
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (!ok) return false;
  // Cuts off the unused rest when the file turned out shorter than its stated size. Only now is
  // contents touched, so a failure leaves the caller's text as it was.
  read.resize(done);
  contents = std::move(read);
  return true;
}

namespace {

int killAtStep = 0;  // 0: off
// Counts only while killAtStep is above 0. With 2, the first step passes and the second one ends
// the process.
int stepsCounted = 0;

// One file step of the kill test back end: true when this step ends the process.
bool killedHere() { return killAtStep > 0 && ++stepsCounted == killAtStep; }
// SIGKILL cannot be caught, so no destructor or exit handler tidies up the files first.
void killNow() { ::kill(::getpid(), SIGKILL); }

bool writeAll(int fd, const char* data, std::size_t left) {
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing counts as a failure, since trying again could loop forever. A
    // shorter write than asked for is simply continued.
    if (n <= 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The six characters mkstemp puts in place of XXXXXX.
bool isTempSuffix(std::string_view s) {
  if (s.size() != 6) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

void Sys_TestKillAtStep(int n) {
  killAtStep = n;
  stepsCounted = 0;
}

// Removes a replacement that was not finished. After Sys_FinishReplace both fd and temp are
// cleared, and this does nothing.
SysFileReplace::~SysFileReplace() { Sys_AbandonReplace(*this); }

bool Sys_BeginReplace(SysFileReplace& file, std::string_view path) {
  Sys_AbandonReplace(file);
  file.target = std::string(path);
  // The temporary file lies in the folder of the target, because rename cannot move a file to
  // another file system.
  std::string temp = file.target + kSysTempMark + "XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  file.fd = fd;
  file.temp = std::move(temp);
  return true;
}

bool Sys_WritePart(SysFileReplace& file, std::string_view bytes) {
  if (file.fd < 0) return false;
  if (killedHere()) {
    // Leaves half of the part behind, as an end in the middle of a write would: 5 bytes of 10.
    writeAll(file.fd, bytes.data(), bytes.size() / 2);
    killNow();
  }
  if (writeAll(file.fd, bytes.data(), bytes.size())) return true;
  // One failed part gives up the whole replacement; later parts then find no open file and fail as
  // well.
  Sys_AbandonReplace(file);
  return false;
}

bool Sys_SyncReplace(SysFileReplace& file) {
  if (file.temp.empty()) return false;
  // Already synced and closed, so a caller may sync early and Sys_FinishReplace can call this
  // again.
  if (file.fd < 0) return true;
  // mkstemp creates the file readable by its owner only; the replaced file is to be readable by
  // everyone.
  fchmod(file.fd, 0644);
  // The sync comes before the rename, so that after a power loss the target's name does not lead
  // to contents that never reached the disk.
  const bool synced = !file.durable || ::fsync(file.fd) == 0;
  const bool closed = ::close(file.fd) == 0;
  // Cleared whether or not close succeeded, so that Sys_AbandonReplace does not close the same
  // number again.
  file.fd = -1;
  if (synced && closed) return true;
  Sys_AbandonReplace(file);
  return false;
}

bool Sys_FinishReplace(SysFileReplace& file) {
  if (!Sys_SyncReplace(file)) return false;
  if (killedHere()) killNow();
  // Readers see either the old file or the complete new one, as rename swaps the name in one step.
  if (::rename(file.temp.c_str(), file.target.c_str()) != 0) {
    Sys_AbandonReplace(file);
    return false;
  }
  file.temp.clear();
  return true;
}

void Sys_AbandonReplace(SysFileReplace& file) {
  if (file.fd >= 0) ::close(file.fd);
  file.fd = -1;
  if (!file.temp.empty()) ::unlink(file.temp.c_str());
  file.temp.clear();
}

// Hands on parts of exactly partSize, the last one perhaps shorter: 10 bytes in parts of 4 arrive
// as 4, 4 and 2. An empty file gives no part and still succeeds. The view is valid only during the
// call, as the buffer is used again, and a false from part stops the reading and is returned.
bool Sys_ReadFileParts(std::string_view path, std::size_t partSize,
                       const std::function<bool(std::string_view)>& part) {
  const int fd = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  if (partSize == 0) return ::close(fd), false;
  std::string buffer(partSize, '\0');
  bool ok = true;
  for (std::size_t filled = 0; ok;) {
    const ssize_t n = ::read(fd, buffer.data() + filled, partSize - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n > 0) filled += static_cast<std::size_t>(n);
    // A part is handed on full, or at the end of the file with what is left.
    if (ok && (filled == partSize || (n == 0 && filled > 0))) {
      ok = part(std::string_view(buffer.data(), filled));
      filled = 0;
    }
    if (n == 0) break;
  }
  ::close(fd);
  return ok;
}

bool Sys_WriteFileAtomic(std::string_view path, std::string_view contents, bool durable) {
  SysFileReplace file;
  file.durable = durable;
  return Sys_BeginReplace(file, path) && Sys_WritePart(file, contents) && Sys_FinishReplace(file);
}

// Looks only in the target's own folder for names made of the target's name, the mark and six
// letters or digits. A replacement still under way has such a name too, so this must not run
// beside one for the same path.
int Sys_RemoveLeftovers(std::string_view path) {
  const fs::path target{std::string(path)};
  const std::string prefix = target.filename().string() + kSysTempMark;
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    if (!isTempSuffix(std::string_view(name).substr(prefix.size()))) continue;
    std::error_code removeError;
    if (it->is_regular_file(removeError) && fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

std::string Sys_TempFolder() {
  // Never destroyed, so that the removal at exit can still read it.
  static const std::string* folder = [] {
    std::string base = fs::temp_directory_path().string() + "/vorlan-XXXXXX";
    // Falls back to the common temporary folder, and returns before the removal at exit is
    // registered, so that the common folder is never deleted.
    if (!mkdtemp(base.data())) return new std::string(fs::temp_directory_path().string());
    auto* made = new std::string(base);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(*folder, ec);
    });
    return made;
  }();
  return *folder;
}

std::string Sys_TempFile(std::string_view suffix) {
  std::string path = Sys_TempFolder() + "/fileXXXXXX" + std::string(suffix);
  // mkstemps has to know the suffix length to find the X characters before it, 4 for ".ini". The
  // file is created empty and goes with its folder at exit.
  int fd = mkstemps(path.data(), static_cast<int>(suffix.size()));
  if (fd < 0) return {};
  ::close(fd);
  return path;
}

bool Sys_RemoveFile(std::string_view path) {
  // A removal counts as a file step as well, and the process ends before the file is touched.
  if (killedHere()) killNow();
  std::error_code ec;
  return fs::remove(fs::path(std::string(path)), ec);
}

bool Sys_MakeFolders(std::string_view path) {
  std::error_code ec;
  fs::create_directories(fs::path(std::string(path)), ec);
  // Asks for the result instead of trusting create_directories, which also returns false when the
  // folder was already there. A plain file of that name gives false.
  return fs::is_directory(fs::path(std::string(path)), ec);
}

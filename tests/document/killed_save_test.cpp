// A save killed on the way: a child process opens a document, adds a row and saves
// it, and is killed (SIGKILL) at one file step of the save or at one write of the
// compaction into the working database. Opened where it lies the document then shows
// the rows it shows in a clean folder (its old or its new content), and once it is
// saved again nothing of the killed save is left beside it or in the run folder.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "layout_fixture.h"

namespace {

// A file system over the default one that kills the process at the n-th write to a
// main database file once armed: the only such writes of a save are the
// compaction's, which writes the compacted pages back into the working file.
struct KillFile {
  sqlite3_file base;
  sqlite3_file* real;
  bool mainDatabase;
};
sqlite3_vfs* realVfs = nullptr;
int killAtDatabaseWrite = 0;
int databaseWrites = 0;

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<KillFile*>(f)->real; }

int killClose(sqlite3_file* f) {
  const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
  delete[] reinterpret_cast<char*>(real(f));
  return rc;
}
int killRead(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), p, n, at); }
int killWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  if (reinterpret_cast<KillFile*>(f)->mainDatabase && killAtDatabaseWrite > 0 && ++databaseWrites == killAtDatabaseWrite)
    ::kill(::getpid(), SIGKILL);
  return real(f)->pMethods->xWrite(real(f), p, n, at);
}
int killTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int killSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int killFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int killLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int killUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int killCheckLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int killControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int killSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int killDevice(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

const sqlite3_io_methods kKillMethods = {1,        killClose,     killRead,     killWrite,   killTruncate, killSync,
                                         killFileSize, killLock, killUnlock, killCheckLock, killControl,
                                         killSectorSize, killDevice};

int killOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<KillFile*>(f);
  file->base.pMethods = nullptr;
  file->real = reinterpret_cast<sqlite3_file*>(new char[realVfs->szOsFile]());
  file->mainDatabase = flags & SQLITE_OPEN_MAIN_DB;
  const int rc = realVfs->xOpen(realVfs, name, file->real, flags, outFlags);
  if (rc != SQLITE_OK) {
    delete[] reinterpret_cast<char*>(file->real);
    return rc;
  }
  file->base.pMethods = &kKillMethods;
  return rc;
}

void installKillVfs() {
  static sqlite3_vfs vfs = [] {
    realVfs = sqlite3_vfs_find(nullptr);
    sqlite3_vfs v = *realVfs;
    v.szOsFile = sizeof(KillFile);
    v.zName = "vorlan-kill-test";
    v.pAppData = nullptr;
    v.xOpen = killOpen;
    return v;
  }();
  sqlite3_vfs_register(&vfs, 1);
}

// Where the save is killed.
enum class KillAt { FileStep, DatabaseWrite };

struct KilledSave : LayoutFixture {
  std::string folder, document, cleanFolder;
  std::string oldBytes, oldRows;

  void SetUp() override {
    installKillVfs();
    LayoutFixture::SetUp();
    folder = run.file("文档");
    cleanFolder = run.file("干净");
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(cleanFolder);
    document = folder + "/布局.vrl";
    addRow("墙体", 100);
    addRow("柱子", 200);
    saveAs(document);
    ASSERT_TRUE(Sys_ReadFile(document, oldBytes));
    open(document);
    oldRows = rowsText();
    ASSERT_EQ(rowCount(oldRows), 2u);
    Doc_CloseDatabase();  // the child must not share an open connection with this process
  }

  static std::size_t rowCount(const std::string& rows) { return static_cast<std::size_t>(std::count(rows.begin(), rows.end(), '\n')); }

  // The child: open the document, add a row, save. The exit status: killed or not.
  bool killedSave(KillAt where, int n) {
    Test_WriteFile(document, oldBytes);
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      if (!Doc_ReadLayout(document).empty() || !Doc_OpenDatabase()) _exit(2);
      ObjectTable_TestAddRow({{"物体名称", "新行"}, {"物体坐标X", 300.0}});
      if (!ObjectTable_Update()) _exit(3);
      if (where == KillAt::FileStep) Sys_TestKillAtStep(n);
      if (where == KillAt::DatabaseWrite) killAtDatabaseWrite = n;
      Doc_PrepareSave();
      _exit(Doc_WriteLayout(document).empty() ? 0 : 4);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
    return killed;
  }

  // Files of the document's folder that are not the document or its working file.
  std::vector<std::string> leftoversBesideDocument() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name != "布局.vrl" && name != "布局.vrldb") names.push_back(name);
    }
    return names;
  }
  std::vector<std::string> sheetFilesInRunFolder() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(run.path)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".egd") != std::string::npos && name != "7.egd") names.push_back(name);
    }
    return names;
  }

  // Opened where it lies and in a clean folder: the same rows, the old or the new
  // ones; saved again: nothing left over.
  void checkAfterKill(const std::string& point) {
    SCOPED_TRACE(point);
    open(document);
    ASSERT_TRUE(ObjectTable_IsOpen());
    const std::string here = rowsText();
    EXPECT_EQ(leftoversBesideDocument(), std::vector<std::string>());
    EXPECT_EQ(sheetFilesInRunFolder(), std::vector<std::string>());

    std::string bytes;
    ASSERT_TRUE(Sys_ReadFile(document, bytes));
    const std::string copy = cleanFolder + "/布局.vrl";
    Test_WriteFile(copy, bytes);
    open(copy);
    const std::string clean = rowsText();
    EXPECT_EQ(here, clean);
    const bool asOld = clean == oldRows;
    const bool asNew = clean.starts_with(oldRows) && rowCount(clean) == 3 && clean.find("新行") != std::string::npos;
    EXPECT_TRUE(asOld || asNew) << clean;

    open(document);
    ASSERT_TRUE(Doc_SaveLayout());
    EXPECT_EQ(leftoversBesideDocument(), std::vector<std::string>());
    EXPECT_EQ(sheetFilesInRunFolder(), std::vector<std::string>());
    Doc_CloseDatabase();
  }
};

}  // namespace

TEST_F(KilledSave, AtEveryFileStepTheDocumentOpensAsItIsStored) {
  int kills = 0;
  bool sawOld = false, sawNew = false;
  for (int step = 1; step < 200; ++step) {
    if (!killedSave(KillAt::FileStep, step)) break;
    ++kills;
    std::string bytes;
    ASSERT_TRUE(Sys_ReadFile(document, bytes));
    (bytes == oldBytes ? sawOld : sawNew) = true;
    checkAfterKill("killed at file step " + std::to_string(step));
    if (HasFatalFailure()) return;
  }
  // The sheet files, the document's temporary file and the clean-up after it.
  EXPECT_GT(kills, 10);
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);
}

TEST_F(KilledSave, KilledWhileTheCompactionWritesBackTheDocumentShowsOnlyItsOwnRows) {
  for (int write : {1, 2, 4}) {
    ASSERT_TRUE(killedSave(KillAt::DatabaseWrite, write)) << write;
    // The killed compaction left its journal: the old pages of the working file,
    // with the killed run's unsaved row.
    EXPECT_TRUE(Sys_FileExists(document + "db-journal")) << write;
    std::string bytes;
    ASSERT_TRUE(Sys_ReadFile(document, bytes));
    EXPECT_EQ(bytes, oldBytes);
    checkAfterKill("killed at database write " + std::to_string(write));
    if (HasFatalFailure()) return;
  }
}

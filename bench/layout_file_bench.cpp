// Opening and saving a layout document of 100,000 object rows, beside the raw work
// of the same in the same run: for the open the file deciphered and the table read
// by a raw select of every column; for the open and the first walk of a plan frame
// the file deciphered and the 23 columns of the plan read by a raw select; for the save the database compacted, read,
// enciphered with the rest and written. Prints the ratios, then the peak memory of
// an open and of an open and a save, each measured in a fresh process of its own
// (this program started again with --peak=...; it reports the high-water mark of
// its resident memory), above a fresh process that opens an empty layout.
#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_support.h"
#include "bench/plan_walk.h"
#include "document/document.h"
#include "port/cipher/cipher.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"

namespace {

constexpr int kRows = 100000;
// The files of the run, in a folder that the processes of the peaks share.
std::string benchFolder() {
  const char* shared = std::getenv("VORLAN_BENCH_FOLDER");
  return shared && *shared ? shared : Sys_TempFolder() + "/layout_bench";
}
const std::string kFolder = benchFolder();
const std::string kLayout = kFolder + "/large.vrl";
const std::string kEmptyLayout = kFolder + "/empty.vrl";
const std::string kSaved = kFolder + "/saved.vrl";

sqlite3* openRaw(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_key(db, kDocDatabasePasswordDefault, static_cast<int>(std::strlen(kDocDatabasePasswordDefault)));
  return db;
}

// Rows as the editor's tools leave them: a kind, names, sizes, a place, colours.
void insertRows(sqlite3* db, int rows) {
  sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db,
                     "insert into 物体库 (物体名称,绘图名称二维,绘图名称三维,货架名称,三维文件名,物体长度,物体宽度,物体高度,"
                     "物体坐标X,物体坐标Y,Z角度,物体颜色,物体颜色R,物体颜色G,物体颜色B,线型,线宽,公用) "
                     "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     -1, &s, nullptr);
  for (int i = 0; i < rows; ++i) {
    const std::string rack = "R" + std::to_string(i / 10000), file = "D:\\racks\\rack" + rack + ".mdrk";
    const char* texts[] = {i % 2 ? "主架" : "副架", "主架二维", "A12", rack.c_str(), file.c_str()};
    for (int t = 0; t < 5; ++t) sqlite3_bind_text(s, t + 1, texts[t], -1, SQLITE_TRANSIENT);
    const double numbers[] = {2700, 1000, 6000, (i % 300) * 1200.0, (i / 300) * 800.0, 90};
    for (int n = 0; n < 6; ++n) sqlite3_bind_double(s, n + 6, numbers[n]);
    sqlite3_bind_int64(s, 12, 255);
    for (int n = 13; n <= 15; ++n) sqlite3_bind_double(s, n, 0.5);
    sqlite3_bind_int64(s, 16, 111);
    sqlite3_bind_double(s, 17, 1);
    sqlite3_bind_double(s, 18, 90);
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
}

// A layout document whose object table holds that many rows.
void writeLayout(const std::string& path, int rows) {
  const std::string database = path + ".source";
  std::remove(database.c_str());
  {
    DbConnection c;
    Db_Open(c, database, kDocDatabasePasswordDefault, true);
    Db_ExecuteScript(c, Bench_Schema());
  }
  sqlite3* db = openRaw(database);
  insertRows(db, rows);
  sqlite3_close(db);
  LayoutContent content;
  Settings_Replace(std::vector<std::string>(kSettingsMinRows * 234));
  content.settings = Settings_Join().storedForm;
  const std::string sheet = Grid_SheetText(Grid{});
  for (std::string& page : content.pageSheets) page = sheet;
  content.hardwareSheet = sheet;
  Sys_ReadFile(database, content.database);
  Doc_WriteLayoutFile(path, content);
}

// The editor's state that an open needs: its own run folder, the host's parameters.
void setUpEditor() {
  std::filesystem::create_directories(kFolder);
  setenv("VORLAN_RUN_DIR", kFolder.c_str(), 1);
  HostParameterList = {"Vorlan", "run", Doc_ScrambleText(kDocDatabasePasswordDefault, kDocScrambleAlphabet, true)};
}

void makeLayouts() {
  setUpEditor();
  writeLayout(kLayout, kRows);
  writeLayout(kEmptyLayout, 0);
}

std::uintmax_t databaseBytes() { return std::filesystem::file_size(kLayout + ".source"); }

// What the Open command does with a document, without the board.
void openLayout(const std::string& path) {
  Doc_ReadLayout(path);
  Doc_OpenDatabase();
  Doc_MarkSaved();
}

// What the Save command does once it has a name, without the balloon.
void saveLayout() {
  Doc_PrepareSave();
  Doc_WriteLayout(kSaved);
  Doc_MarkSaved();
}

// The editor opens its template when it starts: every open of a document comes after one.
void BM_LayoutOpen(benchmark::State& state) {
  openLayout(kEmptyLayout);
  for (auto _ : state) openLayout(kLayout);
  Doc_CloseDatabase();
}

// The open and the first plan frame's walk of the 23 columns on the shared record set.
void BM_LayoutOpenAndFirstWalk(benchmark::State& state) {
  openLayout(kEmptyLayout);
  for (auto _ : state) {
    openLayout(kLayout);
    benchmark::DoNotOptimize(Bench_WalkPlanColumns(记录集));
  }
  Doc_CloseDatabase();
}

// The file deciphered, then the 23 plan columns read by a raw select.
void BM_RawDecipherAndSelectPlanColumns(benchmark::State& state) {
  const std::string sql = Bench_PlanSelect();
  for (auto _ : state) {
    std::string bytes;
    Sys_ReadFile(kLayout, bytes);
    benchmark::DoNotOptimize(Cipher_DecryptData(bytes, DocumentPassword).text.size());
    sqlite3* db = openRaw(kLayout + ".source");
    benchmark::DoNotOptimize(Bench_StepAll(db, sql));
    sqlite3_close(db);
  }
}

// The file deciphered, then every column of every row read by a raw select.
void BM_RawDecipherAndSelect(benchmark::State& state) {
  for (auto _ : state) {
    std::string bytes;
    Sys_ReadFile(kLayout, bytes);
    benchmark::DoNotOptimize(Cipher_DecryptData(bytes, DocumentPassword).text.size());
    sqlite3* db = openRaw(kLayout + ".source");
    const double sum = Bench_StepAll(db, "select * from 物体库 order by ID");
    sqlite3_close(db);
    benchmark::DoNotOptimize(sum);
  }
}

void BM_LayoutSave(benchmark::State& state) {
  openLayout(kLayout);
  for (auto _ : state) saveLayout();
  Doc_CloseDatabase();
}

// The database compacted and read, enciphered with a settings piece and written.
void BM_RawCompactAndWrite(benchmark::State& state) {
  const std::string database = kLayout + ".source";
  for (auto _ : state) {
    sqlite3* db = openRaw(database);
    sqlite3_exec(db, "vacuum", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes;
    Sys_ReadFile(database, bytes);
    Sys_WriteFileAtomic(kSaved, Cipher_EncryptData(bytes, DocumentPassword).text);
  }
}

BENCHMARK(BM_LayoutOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawDecipherAndSelect)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayoutOpenAndFirstWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawDecipherAndSelectPlanColumns)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LayoutSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawCompactAndWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

// The high-water mark of this process's resident memory, in bytes.
long long peakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6) * 1024;
  return 0;
}

// In the fresh process: the work named, then its peak on standard output.
int measurePeak(const std::string& what) {
  setUpEditor();
  if (what == "empty") openLayout(kEmptyLayout);
  if (what == "open") openLayout(kLayout);
  if (what == "save") {
    openLayout(kLayout);
    saveLayout();
  }
  std::printf("%lld\n", peakResidentBytes());
  return 0;
}

// The peak of this program started again for one measurement.
long long peakOf(const char* self, const char* what) {
  const std::string command = std::string("'") + self + "' --peak=" + what;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return 0;
  long long bytes = 0;
  if (std::fscanf(out, "%lld", &bytes) != 1) bytes = 0;
  pclose(out);
  return bytes;
}

void printPeaks(const char* self) {
  const double empty = static_cast<double>(peakOf(self, "empty")), file = static_cast<double>(databaseBytes());
  const double open = static_cast<double>(peakOf(self, "open")), save = static_cast<double>(peakOf(self, "save"));
  const double mb = 1024.0 * 1024.0;
  std::printf("database file %.1f MB; peak of an empty editor %.1f MB, of the open layout %.1f MB, of open and save %.1f MB\n",
              file / mb, empty / mb, open / mb, save / mb);
  std::printf("peak of the open layout above an empty editor / database file: %.2f (limit 3)\n", (open - empty) / file);
  std::printf("peak of open and save above an empty editor / database file: %.2f (limit 3)\n", (save - empty) / file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], "--peak=", 7) == 0) return measurePeak(argv[1] + 7);
  makeLayouts();
  setenv("VORLAN_BENCH_FOLDER", kFolder.c_str(), 1);
  const int result = Bench_Main(argc, argv,
                                {{"layout open / decipher and raw select: %.2f (limit 2)\n",
                                  "BM_LayoutOpen/iterations:3", "BM_RawDecipherAndSelect/iterations:3"},
                                 {"layout open and first walk of the 23 plan columns / decipher and raw select of them: "
                                  "%.2f (limit 2)\n",
                                  "BM_LayoutOpenAndFirstWalk/iterations:5", "BM_RawDecipherAndSelectPlanColumns/iterations:5"},
                                 {"layout save / raw compact, encipher and write: %.2f (limit 1.2)\n",
                                  "BM_LayoutSave/iterations:3", "BM_RawCompactAndWrite/iterations:3"}});
  printPeaks(argv[0]);
  return result;
}

// One whole high-bay warehouse of 11 units of 200 bays (about 108,000 rows: frames,
// plates, sleeves, hangers, ties, bracing, back bracing and the outer faces) generated
// by 画立库's generator on the shared record set of a keyed file, and the same rows,
// read back from that file, inserted raw (one prepared statement, one transaction) into
// the same kind of file, in the same run. The design page is the tests' stand-in, laid
// out by 全部计算 from two loaded tiers. Prints rows per second of both, the ratio
// generator / raw (the goal is 2) and the peak resident memory of one generation.
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_rows.h"
#include "bench/bench_support.h"
#include "document/document.h"
#include "editor/editor_state.h"
#include "highbay/generator.h"
#include "port/ui/scripted.h"
#include "tests/highbay/design_page_stand_in.h"

namespace {

constexpr const char* kKey = "bench-key";
constexpr const char* kRackLength = "540100";  // 200 bays of 2700 and one upright of 100
constexpr const char* kUnits = "11";

// The editor the generator meets: its run folder with the rack documents, the page
// laid out, scripted dialogs, and the main window with its progress bar.
struct BenchEditor {
  std::string runFolder = Sys_TempFolder() + "/highbay_bench_run";
  UiScripted ui;
  DesignPageStandIn page;
  QMainWindow* window = nullptr;
};

BenchEditor& editor() {
  static BenchEditor* e = [] {
    auto* made = new BenchEditor;
    std::filesystem::create_directories(made->runFolder);
    setenv("VORLAN_RUN_DIR", made->runFolder.c_str(), 1);
    made->ui.onUnexpected = [](const std::string&) {};
    Ui_SetBackend(&made->ui);
    made->page.install();
    const std::string error = made->page.designWarehouse(made->runFolder, kRackLength, kUnits);
    if (!error.empty()) std::printf("rack document not written: %s\n", error.c_str());
    made->window = Doc_CreateMainWindow();
    made->window->resize(1000, 800);
    return made;
  }();
  return *e;
}

void generateInto(const std::string& path) {
  editor();
  Db_Open(数据库连接, path, kKey);
  ObjectTable_Open();
  ObjectTable_BeginTransaction();
  EditorInsertPoint = {0, 0, 0};
  Asrs_GenerateModel();
  ObjectTable_CommitTransaction();
  Doc_CloseDatabase();
}

// The resident memory of this process, in bytes: the high-water mark or the present.
long long residentBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::atoll(line.c_str() + key.size()) * 1024;
  return 0;
}
// Sets the high-water mark back to the present resident memory.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

long long generationPeak = 0, residentBefore = 0;

const BenchRows& written() {
  static const BenchRows w = [] {
    editor();
    const std::string path = Bench_FreshObjectFile("highbay_probe", kKey);
    residentBefore = residentBytes("VmRSS");
    resetPeak();
    generateInto(path);
    generationPeak = residentBytes("VmHWM");
    BenchRows rows = Bench_ReadRows(path, kKey);
    if (rows.rows.empty()) std::printf("the generator wrote no row\n");
    return rows;
  }();
  return w;
}

void BM_Generator(benchmark::State& state) {
  const std::size_t rows = written().rows.size();
  Bench_WriteFreshFiles(state, "highbay", kKey, generateInto);
  Bench_CountRows(state, rows);
}

void BM_RawInsert(benchmark::State& state) {
  const BenchRows& w = written();
  Bench_WriteFreshFiles(state, "highbay_raw", kKey, [&w](const std::string& path) { Bench_InsertRows(path, kKey, w); });
  Bench_CountRows(state, w.rows.size());
}

BENCHMARK(BM_Generator)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawInsert)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const int result = Bench_Main(argc, argv,
                                {{"high-bay generator / raw insert: %.2f (goal 2)\n", "BM_Generator/iterations:3",
                                  "BM_RawInsert/iterations:3"}});
  const double mb = 1024.0 * 1024.0;
  std::printf("rows of the warehouse: %zu\n", written().rows.size());
  std::printf("peak resident memory of one generation: %.1f MB (resident before it: %.1f MB)\n",
              static_cast<double>(generationPeak) / mb, static_cast<double>(residentBefore) / mb);
  return result;
}

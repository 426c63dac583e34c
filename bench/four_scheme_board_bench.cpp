// One four-scheme board layout of a building 300000 x 200000 (tens of thousands of
// rows) written through the plan row writers on the shared record set, and the same
// rows, read back from that file, inserted raw (one prepared statement, one
// transaction) into the same kind of file, in the same run. Prints rows per second
// of both and the ratio layout / raw: the goal is 2.
#include <sqlcipher/sqlite3.h>

#include <map>

#include "bench/bench_rows.h"
#include "bench/bench_support.h"
#include "document/document.h"
#include "editor/editor_state.h"
#include "racks/racks.h"

namespace {

constexpr const char* kKey = "bench-key";

// The tool panel: the page defaults, the large building and a rack of 2300 x 1000.
const std::map<std::string, std::string, std::less<>> kPanelTexts = {
    {"编辑框_仓库长", "300000"}, {"编辑框_仓库宽", "200000"}, {"编辑框_仓库高", "3000"},
    {"编辑框_仓库间距", "10000"}, {"编辑框_货架通道", "3000"}, {"编辑框_背间距", "300"},
    {"编辑框_梁墙间距", "100"},   {"编辑框_柱墙间距", "50"},    {"编辑框_柱子长", "700"},
    {"编辑框_柱子宽", "700"},     {"编辑框_列间距", "6800"},    {"编辑框_行间距", "7000"},
    {"编辑框_半柱长", "300"},     {"编辑框_半柱宽", "300"},     {"编辑框_地板延伸", "4000"},
    {"编辑框_货架长度", "2300"},  {"编辑框_货架宽", "1000"},    {"编辑框_立柱宽", "80"},
    {"编辑框_货架高度", "2000"},  {"编辑框_货架名称", "轻型货架"}, {"组合框_货架编号", "HJ-1"},
};

void setUpPanel() {
  DocToolPanelWindow.controlText = [](std::string_view control) {
    const auto it = kPanelTexts.find(control);
    return it == kPanelTexts.end() ? std::string() : it->second;
  };
  DocToolPanelWindow.controlValue = [](std::string_view control) {
    return control == "单选框_左下" || control == "选择框_有无边柱" ? 1 : 0;
  };
  EditorInsertPoint = {0, 0, 0};
}

void layoutInto(const std::string& path) {
  Db_Open(数据库连接, path, kKey);
  ObjectTable_Open();
  ObjectTable_BeginTransaction();
  Scheme_DrawOnBoard();
  ObjectTable_CommitTransaction();
  Doc_CloseDatabase();
}

const BenchRows& written() {
  static const BenchRows w = [] {
    setUpPanel();
    const std::string path = Bench_FreshObjectFile("scheme_probe", kKey);
    layoutInto(path);
    return Bench_ReadRows(path, kKey);
  }();
  return w;
}

void countRows(benchmark::State& state) {
  const double rows = static_cast<double>(written().rows.size());
  state.counters["rows"] = rows;
  state.counters["rows_per_s"] = benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Layout(benchmark::State& state) {
  setUpPanel();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = Bench_FreshObjectFile("scheme", kKey);
    state.ResumeTiming();
    layoutInto(path);
  }
  countRows(state);
}

void BM_RawInsert(benchmark::State& state) {
  const BenchRows& w = written();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = Bench_FreshObjectFile("scheme_raw", kKey);
    state.ResumeTiming();
    Bench_InsertRows(path, kKey, w);
  }
  countRows(state);
}

BENCHMARK(BM_Layout)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawInsert)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return Bench_Main(argc, argv,
                    {{"four-scheme layout / raw insert: %.2f (goal 2)\n", "BM_Layout/iterations:3",
                      "BM_RawInsert/iterations:3"}});
}

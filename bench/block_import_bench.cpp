// CAD 导入 of a 10,000-row coordinate grid (3,000 guardrail rows stacked in groups
// of four, the rest beams), beside the same rows written raw with ObjectTable_AddRow
// and ObjectTable_SetField, in the same run. Prints the ratio import / raw (goal 2).
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "document/document.h"
#include "document/object_table.h"
#include "document/settings_table.h"
#include "panel/panel.h"
#include "port/grid/grid.h"
#include "port/ui/scripted.h"
#include "port/ui/ui.h"
#include "query/query.h"

namespace {

constexpr int kRows = 10000;
constexpr int kStacked = 3000;
constexpr const char* kKey = "bench-key";

// Builds 25 fields, each closed by a slash. Field v holds v*10 except 7 (the elevation), 24 and
// 25, so record(1500) starts 10/20/30/40/50/60/1500/80/ and ends 230/1200/4/.
std::string record(int elevation) {
  std::string r;
  for (int v = 1; v <= 25; ++v)
    r += (v == 7 ? std::to_string(elevation) : v == 24 ? "1200" : v == 25 ? "4" : std::to_string(v * 10)) + "/";
  return r;
}
const std::string kRail = "组件,护栏_1,#" + record(0) + "#1v2v3v4v5v6v7v8v9v#HL-1#自定#头";
const std::string kBeam = "组件,矩形横梁_2,#" + record(1500) + "#1v2v3v4v5v6v7v8v9v#HL-2#自定#头";

// The UI backend is handed a pointer to the ui member, so a Panel has to outlive every use of the
// UI. The page hook is set before Panel_Load, and the grid is looked up only after it.
struct Panel {
  UiScripted ui;
  Panel() {
    Ui_SetBackend(&ui);
    Ui_EnsureApplication();
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    PanelHooks.buildPage[PanelPageCadQuery] = Query_BuildPage;
    Panel_Load();
    Grid& g = Query_Grid(kQueryCoordinateGrid)->grid;
    Grid_SetColumnCount(g, 7);
    // One row more than the data: row 0 gets no text here, and the loop fills rows 1 to kRows.
    Grid_SetRowCount(g, kRows + 1);
    for (int r = 1; r <= kRows; ++r) {
      const bool rail = r <= kStacked;
      // Integer division gives four successive rails one point: rows 1 to 4 get 0, rows 5 to 8 get
      // 1, row 3000 gets 749. A beam takes its own row number, so row 3001 lies at X 3001000.
      const int point = rail ? (r - 1) / 4 : r;
      const std::string cells[] = {std::to_string(r), rail ? "护栏_1" : "矩形横梁_2", std::to_string(point * 1000),
                                   "500", "0", "90", rail ? kRail : kBeam};
      for (int c = 0; c < 7; ++c) Grid_SetText(g, r, c, cells[c]);
    }
  }
};
// Built on the first call and kept until the process ends; BM_Import calls it ahead of its loop so
// that filling the grid is not timed.
Panel& ThePanel() {
  static Panel panel;
  return panel;
}

void open() {
  Db_Open(数据库连接, Bench_FreshObjectFile("block_import", kKey), kKey);
  ObjectTable_Open();
}

void BM_Import(benchmark::State& state) {
  ThePanel();
  for (auto _ : state) {
    state.PauseTiming();
    open();
    state.ResumeTiming();
    Import_OnImportClick();
    // The commit belongs to the timed part, as it does in BM_Raw.
    ObjectTable_CommitTransaction();
    state.PauseTiming();
    // Checked while the clock is stopped: an import that drops rows would otherwise pass for a
    // fast one.
    if (ObjectTable_RowCount() != kRows) state.SkipWithError("not every row imported");
    Doc_CloseDatabase();
    state.ResumeTiming();
  }
}

// The same 25 columns of each row, their values already known.
void BM_Raw(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    open();
    state.ResumeTiming();
    ObjectTable_BeginTransaction();
    for (int r = 1; r <= kRows; ++r) {
      const bool rail = r <= kStacked;
      ObjectTable_AddRow();
      ObjectTable_SetField("绘图名称三维", "长方体");
      ObjectTable_SetField("物体名称", rail ? "护栏" : "矩形横梁");
      ObjectTable_SetField("物体长度", 30.0f);
      ObjectTable_SetField("物体宽度", 10.0f);
      ObjectTable_SetField("物体高度", 20.0f);
      ObjectTable_SetField("X角度", 0.0);
      ObjectTable_SetField("Y角度", 0.0);
      ObjectTable_SetField("Z角度", 90.0);
      ObjectTable_SetField("线型", 111);
      ObjectTable_SetField("线型拉伸", 1);
      ObjectTable_SetField("线宽", 1.0f);
      ObjectTable_SetField("群组", rail ? "护栏" : "矩形横梁");
      ObjectTable_SetField("锁定", false);
      ObjectTable_SetField("隐藏", false);
      ObjectTable_SetField("框线", true);
      ObjectTable_SetField("面域", false);
      ObjectTable_SetField("物体坐标X", r * 1000.0);
      ObjectTable_SetField("物体坐标Y", 500.0);
      ObjectTable_SetField("物体坐标Z", 1500.0);
      ObjectTable_SetField("物体颜色", 110);
      // The divisor is a double; 110 / 255 in integers would give 0 instead of about 0.43.
      ObjectTable_SetField("物体颜色R", 110 / 255.0);
      ObjectTable_SetField("物体颜色G", 0.0);
      ObjectTable_SetField("物体颜色B", 0.0);
      ObjectTable_SetField("三维文件名", rail ? kRail : kBeam);
      ObjectTable_SetField("绘图名称二维", "1v2v3v4v5v6v7v8v9v");
      ObjectTable_SetField("图号", "HL-1");
    }
    ObjectTable_Update();
    ObjectTable_CommitTransaction();
    state.PauseTiming();
    Doc_CloseDatabase();
    state.ResumeTiming();
  }
}

// The fixed count becomes part of the run's name, as in BM_Import/iterations:3. Change it together
// with the names in main, or the ratio finds no time and prints 0.00.
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // Set before any benchmark runs, since the application is first needed when BM_Import builds the
  // panel; Qt then needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return Bench_Main(argc, argv,
                    {{"block import / raw rows: %.2f (goal 2)\n", "BM_Import/iterations:3", "BM_Raw/iterations:3"}});
}

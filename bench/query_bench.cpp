// The drawing query of the tool panel's page CAD查询 on 10,000 references of 1,000
// commented blocks, beside Debian's Python with ezdxf, in the same run. Both sides
// read the same saved DXF file from disk in every iteration: the query opens it in
// the CAD application, picks all and fills both grids with the aggregation and the
// accessory counts; ezdxf reads it and collects each reference's name, point,
// rotation and block description, in an interpreter started (and ezdxf imported)
// once, outside the timed part. Prints the ratio query / ezdxf (goal: not slower
// than ezdxf).
#include <QProcess>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "document/settings_table.h"
#include "panel/panel.h"
#include "port/cadapp/cadapp.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "port/ui/scripted.h"
#include "port/ui/ui.h"
#include "query/query.h"

namespace {

constexpr int kBlocks = 1000;
constexpr int kReferences = 10000;

// A component comment of the usual length: envelope, model record, costs, drawing,
// custom name, project header.
std::string Comment(const std::string& name) {
  std::string record;
  for (int f = 1; f <= 30; ++f) record += std::to_string(f * 10) + "/";
  return "单一组件," + name + ",#" + record + "#1.5v0.25v1v2v3v4v5v6v7#" + name + ".dwg#自定名称#客户/业务/设计/备用/HT-1/2026-01-05/立柱/60/40/1500/200/150/2/0/";
}

struct Drawing {
  std::unique_ptr<UiScripted> ui = std::make_unique<UiScripted>();
  std::unique_ptr<CadRunningApplication> app;
  std::string file;
  Drawing() {
    Ui_SetBackend(ui.get());
    Ui_EnsureApplication();
    CadAppSettings settings;
    settings.drawingFolder = Sys_TempFolder() + "/query_bench";
    app = std::make_unique<CadRunningApplication>(kCadAppClassName, settings);
    cadapp::Document doc = app->application().ActiveDocument();
    for (int b = 0; b < kBlocks; ++b) {
      const std::string name = "立柱_" + std::to_string(b);
      cadapp::Block block = doc.Blocks().Add({0, 0, 0}, name);
      block.AddPolyline({0, 0, 0, 0, 1500, 0, 60, 1500, 0, 60, 0, 0}).Closed(true);
      block.Comments(Comment(name));
    }
    cadapp::Block ms = doc.ModelSpace();
    for (int i = 0; i < kReferences; ++i)
      ms.InsertBlock({(i % 100) * 1000.0, (i / 100) * 2000.0, 0}, "立柱_" + std::to_string(i % kBlocks), 1, 1, 1,
                     (i % 4) * 1.57079632675);
    doc.Save();
    file = doc.FullName();
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * kSettingsColumns));
    PanelHooks.buildPage[PanelPageCadQuery] = Query_BuildPage;  // the query sets its grids up itself
    Panel_Load();
  }
};
Drawing& TheDrawing() {
  static Drawing drawing;
  return drawing;
}

void BM_Query(benchmark::State& state) {
  Drawing& d = TheDrawing();
  for (auto _ : state) {
    CadReadResult read = CadApp_OpenDrawing(d.app->application(), d.file);
    if (!read.error.empty()) return state.SkipWithError(read.error.c_str());
    CadApp_ScriptPick(d.app->application(), {});
    Query_OnQueryClick();
    state.PauseTiming();
    read.document.Close();
    state.ResumeTiming();
  }
  GridView* products = Query_Grid(kQueryProductGrid);
  GridView* coordinates = Query_Grid(kQueryCoordinateGrid);
  if (!products || Grid_RowCount(products->grid) != kBlocks + 1 || !coordinates ||
      Grid_RowCount(coordinates->grid) != kReferences + 1)
    state.SkipWithError("the query did not list every block and reference");
}

// One line of the interpreter's answer.
std::string answerOf(QProcess& python) {
  while (!python.canReadLine())
    if (!python.waitForReadyRead(120000)) return {};
  return python.readLine().trimmed().toStdString();
}

void BM_Ezdxf(benchmark::State& state) {
  Drawing& d = TheDrawing();
  QProcess python;
  python.start("/usr/bin/python3", {VORLAN_SOURCE_DIR "/bench/query_ezdxf.py"});
  if (!python.waitForStarted() || answerOf(python) != "ready") return state.SkipWithError("ezdxf did not start");
  const QByteArray request = QByteArray::fromStdString(d.file + "\n");
  std::string read;
  for (auto _ : state) {
    python.write(request);
    read = answerOf(python);
  }
  python.closeWriteChannel();
  python.waitForFinished();
  if (read != std::to_string(kReferences)) state.SkipWithError("ezdxf did not read them all");
}

BENCHMARK(BM_Query)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Ezdxf)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return Bench_Main(argc, argv,
                    {{"query / ezdxf: %.2f (goal: not slower, at most 1)\n", "BM_Query/iterations:5",
                      "BM_Ezdxf/iterations:5"}});
}

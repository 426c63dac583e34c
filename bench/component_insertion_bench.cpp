// The guardrail references of 按钮_插入CAD: its four-side pattern inserted once per
// rail layer into a new drawing of port/cadapp and the drawing saved, at the bound
// of Work_Limits.componentReferences and at a tenth of it. Prints the references per
// second and the peak resident memory of the process, by which the bound is set
// (the largest accepted run within about a minute and 2 GB).
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "bench/bench_support.h"
#include "cad/cad.h"
#include "cadparts/insertion_tables.h"
#include "common/work_limits.h"

namespace {

std::unique_ptr<CadRunningApplication>& running() {
  static std::unique_ptr<CadRunningApplication> app = [] {
    const std::string folder = (std::filesystem::temp_directory_path() / "vorlan_component_bench").string();
    std::filesystem::remove_all(folder);
    CadAppSettings settings;
    settings.drawingFolder = folder;
    settings.openFirstDrawing = false;
    return std::make_unique<CadRunningApplication>(kCadAppClassName, settings);
  }();
  return app;
}

void insertLayers(long long layers) {
  cadapp::Document doc = running()->application().Documents().add();
  Cad_Connect();
  doc.Blocks().add({0, 0, 0}, "护栏_1").AddPolyline({0, 0, 0, 1200, 0, 0, 1200, 40, 0, 0, 40, 0}).Closed(true);
  for (long long n = 0; n < layers; ++n) Component_InsertPattern(ComponentPattern::FourSide, "护栏_1", 1200, 0);
  doc.Save();
  doc.Close();
}

void BM_GuardrailReferences(benchmark::State& state) {
  const long long references = static_cast<long long>(Work_Limits.componentReferences) / state.range(0);
  for (auto _ : state) insertLayers(references / 4);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["references"] = static_cast<double>(references);
  state.counters["refs_per_s"] =
      benchmark::Counter(static_cast<double>(references), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The bound itself and a tenth of it.
BENCHMARK(BM_GuardrailReferences)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return Bench_Main(argc, argv, {}); }

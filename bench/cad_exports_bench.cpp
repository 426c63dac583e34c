// 10,000 block insertions through the CAD exports of the built module (dlopen'd
// libvorlan.so, as the host calls them: the host starts the CAD application in the
// module, inserts, quits it) beside the same drawing made and written by the CAD
// application's members in one save, in the same run. A third run makes the
// insertions inside an event loop, where the idle moment writes the drawing.
// Prints the ratios exports / one save (goal: within 2).
#include <dlfcn.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "cad/exports.h"
#include "port/cadapp/cadapp.h"
#include "port/sys/sys.h"

namespace {

constexpr int kInsertions = 10000;

void* Module() {
  static void* handle = dlopen(VORLAN_RUN_DIR_BUILT "/libvorlan.so", RTLD_NOW | RTLD_LOCAL);
  return handle;
}
#define CAD_EXPORT(name) reinterpret_cast<decltype(&name)>(dlsym(Module(), #name))

// A folder of its own for the benchmark's drawings, and the parts drawing whose
// model space every insertion references as a block.
const std::string& Folder() {
  static const std::string folder = Sys_TempFolder() + "/cad_exports_bench";
  return folder;
}
const std::string& PartsDrawing() {
  static const std::string parts = [] {
    std::filesystem::remove_all(Folder());
    CadAppSettings settings;
    settings.drawingFolder = Folder() + "/部件";
    CadRunningApplication maker("部件", settings);
    cadapp::Document doc = maker.application().ActiveDocument();
    cadapp::Block ms = doc.ModelSpace();
    ms.AddPolyline({0, 0, 0, 0, 2000, 0, 80, 2000, 0, 80, 0, 0}).Closed(true);
    ms.AddLine({0, 1000, 0}, {80, 1000, 0});
    ms.AddText("立柱A", {0, 0, 0}, 50);
    doc.Save();
    std::string path = Folder() + "/立柱A.dxf";
    std::filesystem::copy_file(doc.FullName(), path, std::filesystem::copy_options::overwrite_existing);
    return path;
  }();
  return parts;
}

// The insertion point of insertion i: rows of 100 posts.
double X(int i) { return (i % 100) * 1200.0; }
double Y(int i) { return (i / 100) * 2500.0; }

// True when the drawing's file holds every insertion (checked after the timed runs).
bool HoldsEveryInsertion(const std::string& file) {
  std::string text;
  if (!Sys_ReadFile(file, text)) return false;
  int count = 0;
  for (std::size_t at = text.find("\nINSERT\n"); at != std::string::npos; at = text.find("\nINSERT\n", at + 1)) ++count;
  return count == kInsertions;
}

std::string FreshDrawingFolder(const char* name) {
  std::string folder = Folder() + "/" + name;
  std::filesystem::remove_all(folder);
  return folder;
}

// The host's run: start the application in the module, connect, insert, then the
// write: the idle moment of the event loop (inEventLoop) or the quitting of the application.
void InsertThroughExports(benchmark::State& state, const char* folderName, bool inEventLoop) {
  if (!Module()) return state.SkipWithError(dlerror());
  const std::string parts = PartsDrawing();
  auto start = CAD_EXPORT(CadHost_StartApplication);
  auto close = CAD_EXPORT(CadHost_CloseApplication);
  auto connect = CAD_EXPORT(连接CAD);
  auto insert = CAD_EXPORT(模型_插入块);
  const std::string drawing = Folder() + "/" + folderName + "/Drawing1.dxf";
  for (auto _ : state) {
    std::string folder = FreshDrawingFolder(folderName);
    intptr_t cad = start(kCadAppClassName, folder.c_str());
    connect();
    for (int i = 0; i < kInsertions; ++i) insert({X(i), Y(i), 0, parts.c_str(), 1, 1, 1, 0, "807392"});
    if (inEventLoop) {
      QCoreApplication::processEvents();  // the idle moment after the host's command
      if (!Sys_FileExists(drawing)) return state.SkipWithError("not written at the idle moment");
    }
    close(cad);
  }
  if (!HoldsEveryInsertion(drawing)) state.SkipWithError("drawing not written whole");
}

void BM_ExportInsertions(benchmark::State& state) { InsertThroughExports(state, "导出", false); }

// The same drawing made by the CAD application's members and written by one Save.
void BM_LayerOneSave(benchmark::State& state) {
  const std::string parts = PartsDrawing();
  for (auto _ : state) {
    CadAppSettings settings;
    settings.drawingFolder = FreshDrawingFolder("一次保存");
    CadRunningApplication running(kCadAppClassName, settings);
    cadapp::Document doc = running.application().ActiveDocument();
    cadapp::Block ms = doc.ModelSpace();
    for (int i = 0; i < kInsertions; ++i) ms.InsertBlock({X(i), Y(i), 0}, parts, 1, 1, 1, 0, "807392");
    if (!doc.Save()) return state.SkipWithError("save failed");
  }
  if (!HoldsEveryInsertion(Folder() + "/一次保存/Drawing1.dxf")) state.SkipWithError("drawing not written whole");
}

// The exports called inside an event loop: the drawing is written at its idle moment.
void BM_ExportInsertionsInEventLoop(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "bench_cad_exports";
  static char* argv[] = {name, nullptr};
  static QCoreApplication qt(argc, argv);
  InsertThroughExports(state, "事件循环", true);
}

BENCHMARK(BM_ExportInsertions)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LayerOneSave)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExportInsertionsInEventLoop)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return Bench_Main(argc, argv,
                    {{"exports / one save: %.2f (goal: within 2)\n", "BM_ExportInsertions/iterations:5",
                      "BM_LayerOneSave/iterations:5"},
                     {"exports in an event loop / one save: %.2f (goal: within 2)\n",
                      "BM_ExportInsertionsInEventLoop/iterations:5", "BM_LayerOneSave/iterations:5"}});
}

// The four-scheme CAD drawing of a building 300000 x 200000 (tens of thousands of
// frame references): Scheme_DrawInCad into a new drawing of port/cadapp and the
// drawing saved, beside the same references (read back from a first drawing) inserted
// straight into the model space of a new drawing and saved, in the same run. Prints
// references per second of both and the ratio drawing / raw: the goal is 2.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "cad/cad.h"
#include "document/main_window.h"
#include "racks/racks.h"
#include "racks/scheme_cad.h"

namespace {

// The page defaults, the large building and a rack of 2300 x 1000.
const std::map<std::string, std::string, std::less<>> kPanelTexts = {
    {"编辑框_仓库长", "300000"}, {"编辑框_仓库宽", "200000"}, {"编辑框_仓库间距", "10000"},
    {"编辑框_货架通道", "3000"}, {"编辑框_背间距", "300"},     {"编辑框_梁墙间距", "100"},
    {"编辑框_柱墙间距", "50"},   {"编辑框_柱子长", "700"},     {"编辑框_柱子宽", "700"},
    {"编辑框_列间距", "6800"},   {"编辑框_行间距", "7000"},    {"编辑框_半柱长", "300"},
    {"编辑框_半柱宽", "300"},    {"编辑框_货架长度", "2300"},  {"编辑框_货架宽", "1000"},
    {"编辑框_立柱宽", "80"},     {"编辑框_货架名称", "轻型货架"}, {"组合框_货架编号", "HJ-1"},
};

std::string panelText(std::string_view control) {
  const auto it = kPanelTexts.find(control);
  return it == kPanelTexts.end() ? std::string() : it->second;
}

struct Cad {
  std::unique_ptr<CadRunningApplication> running;
  Cad() {
    DocToolPanelWindow.controlText = panelText;
    DocToolPanelWindow.controlValue = [](std::string_view control) { return control == "单选框_左下" ? 1 : 0; };
    RackProductInputs in;
    in.name = panelText("编辑框_货架名称");
    in.number = panelText("组合框_货架编号");
    in.length = panelText("编辑框_货架长度");
    in.depth = panelText("编辑框_货架宽");
    in.uprightWidth = panelText("编辑框_立柱宽");
    RackCadProducts = Rack_ComposeCadProducts(in);
    const std::string folder = (std::filesystem::temp_directory_path() / "vorlan_scheme_cad_bench").string();
    std::filesystem::remove_all(folder);
    CadAppSettings settings;
    settings.drawingFolder = folder;
    settings.openFirstDrawing = false;
    running = std::make_unique<CadRunningApplication>(kCadAppClassName, settings);
  }
};
Cad& cad() {
  static Cad c;
  return c;
}

// A new drawing with the layers and text style of the command, then the layout.
cadapp::Document newScheme() {
  cadapp::Document doc = cad().running->application().Documents().add();
  Cad_Connect();
  Cad_AddLayer(kSchemeCadRackLayer, 0, "", 1, true);
  Cad_AddLayer(kSchemeCadBuildingLayer, 0, "", 1, true);
  RackCad_AddTextStyleAndLabelLayer();
  Scheme_DrawInCad();
  return doc;
}

void drawScheme() {
  cadapp::Document doc = newScheme();
  doc.Save();
  doc.Close();
}

struct Reference {
  std::string name;
  cadapp::PointArray point;
  double rotation, xScale, yScale, zScale;
};
struct Written {
  std::vector<std::string> blocks;
  std::vector<Reference> references;
};

const Written& written() {
  static const Written w = [] {
    Written w;
    cadapp::Document doc = newScheme();
    cadapp::Block model = doc.ModelSpace();
    for (int i = 0; i < model.Count(); ++i) {
      const cadapp::Entity e = model.Item(i);
      w.references.push_back(
          {e.Name(), e.InsertionPoint(), e.Rotation(), e.XScaleFactor(), e.YScaleFactor(), e.ZScaleFactor()});
    }
    for (const char* name : {"轻型货架主架", "轻型货架副架", "仓库墙", "角柱", "列柱", "行柱", "中柱"})
      w.blocks.push_back(name);
    doc.Close();
    return w;
  }();
  return w;
}

// The same references into a new drawing's model space, each block one rectangle.
void insertRaw(const Written& w) {
  cadapp::Document doc = cad().running->application().Documents().add();
  cadapp::Blocks blocks = doc.Blocks();
  const cadapp::PointArray origin{0, 0, 0};
  for (const std::string& name : w.blocks)
    blocks.add(origin, name).AddPolyline({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}).Closed(true);
  cadapp::Block model = doc.ModelSpace();
  for (const Reference& r : w.references) model.InsertBlock(r.point, r.name, r.xScale, r.yScale, r.zScale, r.rotation);
  doc.Save();
  doc.Close();
}

void countReferences(benchmark::State& state) {
  const double refs = static_cast<double>(written().references.size());
  state.counters["references"] = refs;
  state.counters["refs_per_s"] = benchmark::Counter(refs, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SchemeDrawInCad(benchmark::State& state) {
  written();
  for (auto _ : state) drawScheme();
  countReferences(state);
}

void BM_RawInsert(benchmark::State& state) {
  const Written& w = written();
  for (auto _ : state) insertRaw(w);
  countReferences(state);
}

BENCHMARK(BM_SchemeDrawInCad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawInsert)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return Bench_Main(argc, argv,
                    {{"four-scheme CAD drawing / raw insert: %.2f (goal 2)\n", "BM_SchemeDrawInCad/iterations:3",
                      "BM_RawInsert/iterations:3"}});
}

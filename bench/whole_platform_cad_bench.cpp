// The whole-platform CAD drawing of a platform of 40 × 40 spans with 8 secondary beams
// per bay (19,529 block references): 平台CAD总 into port/cadapp (new drawing, its
// linetypes and styles, the 16 part blocks, the layout) and the drawing saved, beside the
// same drawing made straight through the application's members: the same set-up, the
// same blocks with the same entities and comments (read from a first build), the same
// references through Block::InsertBlock, the same save, in the same run. Prints
// references per second of both and the ratio build / raw: the goal is 2.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_support.h"
#include "cad/session.h"
#include "document/document.h"
#include "document/object_table.h"
#include "document/settings_table.h"
#include "platform/cad/platform_cad.h"
#include "platform/cad/whole_platform.h"
#include "platform/platform.h"
#include "port/cadapp/cadapp.h"
// Only to read the entities of the first build's blocks for the raw side; the raw side
// itself makes them through the public members.
#include "port/cadapp/model.h"
#include "port/ui/scripted.h"
#include "port/ui/ui.h"

namespace {

constexpr const char* kKey = "bench-key";
constexpr int kSpans = 40;

// A heavy platform of 40 × 40 spans of 3000 × 2500 with H-section beams, columns and
// plates on, the guard-post section, the guardrail height and the deck plate stored.
void setUpDesign() {
  Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
  std::vector<std::string> post(28, "0");
  post[0] = "60", post[1] = "60", post[5] = "3", post[23] = "方管", post[24] = "1";
  std::string postRecord;
  for (const std::string& field : post) postRecord += field + "/";
  Settings_Write(kPlatformCadGuardPostRow, kPlatformCadGuardPostColumn, postRecord);
  Settings_Write(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn, std::string(23, '/') + "1100");
  Settings_Write(kPlatformCadDeckHeightRow, kPlatformCadDeckHeightColumn, "40");
  Platform_ResetDesign();
  const std::pair<const char*, const char*> texts[] = {
      {"编辑框_主梁跨数", "40"},       {"编辑框_次梁跨数", "40"},      {"编辑框_立柱间距横", "3000"},
      {"编辑框_立柱间距竖", "2500"},   {"编辑框_立柱截面宽", "150"},   {"编辑框_立柱截面高", "150"},
      {"编辑框_立柱料厚", "4"},        {"编辑框_顶板截面宽", "200"},   {"编辑框_顶板截面高", "200"},
      {"编辑框_底板截面宽", "250"},    {"编辑框_底板截面高", "250"},   {"编辑框_主梁截面宽", "100"},
      {"编辑框_主梁截面高", "300"},    {"编辑框_主梁长", "2800"},      {"编辑框_边梁长度", "2900"},
      {"编辑框_梁梁间隙", "10"},       {"编辑框_次梁截面宽", "50"},    {"编辑框_次梁截面高", "160"},
      {"编辑框_次梁长", "2300"},       {"编辑框_边次梁长度", "2400"},  {"编辑框_主次梁间隙", "4"},
      {"编辑框_次梁数量", "8"},        {"编辑框_次梁连接截面高", "80"}, {"编辑框_次梁连接长", "120"},
      {"编辑框_封口截面高", "300"},    {"编辑框_封口截面宽", "100"},   {"编辑框_护板截面高", "100"},
      {"编辑框_护板截面宽", "60"},     {"编辑框_顶筋截面宽", "50"},    {"编辑框_顶筋长", "1000"},
      {"编辑框_顶筋小立边", "20"},     {"编辑框_底筋截面宽", "50"},    {"编辑框_底筋长", "1000"},
      {"编辑框_底筋小立边", "20"},     {"编辑框_主梁筋截面高", "280"}, {"编辑框_主梁筋截面宽", "90"},
      {"编辑框_立柱长", "3000"},       {"编辑框_主梁标高", "3000"},    {"编辑框_次梁标高", "3000"},
  };
  for (const auto& [box, text] : texts) Platform_SetText(box, text);
  for (const char* on : {"单选框_重型平台", "单选框_次梁平接", "选择框_立柱", "选择框_底板", "选择框_顶板"})
    Platform_SetChecked(on, true);
  Platform_SetIndex("组合框_主梁方向", 0);
  Platform_SetIndex("组合框_主梁截面", 0);
  Platform_SetIndex("组合框_次梁截面", 0);
  Platform_SetIndex("选择列表框_立柱", 0);
  Platform_SetIndex("选择列表框_立柱连接", 0);
  // The run length the platform calculation gives a heavy platform: (B − 1) × H + tW.
  PlatformOverallLength = kSpans * 3000 + 200;
}

// The product's state when the button is clicked: the design, the layout document's
// object store open, the user interface's tips recorded, one CAD application running.
struct Cad {
  UiScripted ui;
  std::unique_ptr<CadRunningApplication> running;
  std::string folder = (std::filesystem::temp_directory_path() / "vorlan_whole_platform_cad_bench").string();
  Cad() {
    Ui_SetBackend(&ui);
    setUpDesign();
    Db_Open(数据库连接, Bench_FreshObjectFile("whole_platform_cad", kKey), kKey);
    ObjectTable_Open();
    std::filesystem::remove_all(folder);
    CadAppSettings settings;
    settings.drawingFolder = folder;
    settings.openFirstDrawing = false;
    running = std::make_unique<CadRunningApplication>(kCadAppClassName, settings);
  }
  cadapp::Application app() const { return running->application(); }
};
Cad& cad() {
  static Cad c;
  return c;
}

std::uintmax_t sizeOf(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  return ec ? 0 : size;
}

// The drawing of one click of 平台CAD总, saved and closed; its file size.
std::uintmax_t buildWholePlatform(std::size_t* references = nullptr) {
  PlatformCad_InsertWholePlatform();
  cadapp::Document doc = cad().app().ActiveDocument();
  if (references) *references = static_cast<std::size_t>(doc.ModelSpace().Count());
  doc.Save();
  const std::string path = doc.FullName();
  doc.Close();
  cad().ui.events.clear();
  return sizeOf(path);
}

// What the first build made: the set-up of its drawing, its blocks with their
// entities and comments, and its references.
struct Captured {
  struct Style {
    std::string name, font, bigFont;
    double height, width, oblique;
  };
  struct LayerRow {
    std::string name, linetype;
    int colour, lineweight;
    bool plottable;
  };
  struct Variable {
    std::string name, text;
    bool isText;
    double number;
  };
  struct Definition {
    std::string name, comments;
    std::vector<cadapp::EntityData> entities;
  };
  std::vector<std::string> linetypes;
  Style style;
  std::vector<LayerRow> layers;
  std::vector<Variable> dimVariables;
  std::string dimStyle;
  std::vector<Definition> blocks;
  std::vector<cadapp::EntityData> references;
};

const Captured& captured() {
  static const Captured c = [] {
    Captured c;
    const cadapp::Application app = cad().app();
    PlatformCad_InsertWholePlatform();
    cadapp::Document doc = app.ActiveDocument();
    for (int k = 0; k < doc.Linetypes().Count(); ++k) c.linetypes.push_back(doc.Linetypes().ItemName(k));
    const cadapp::TextStyle style = doc.ActiveTextStyle();
    c.style = {style.Name(), style.fontFile(), style.BigFontFile(), style.Height(), style.Width(), style.ObliqueAngle()};
    for (int k = 0; k < doc.Layers().Count(); ++k) {
      const cadapp::Layer layer = doc.Layers().Item(k);
      c.layers.push_back(
          {layer.Name(), layer.Linetype(), layer.TrueColor().ColorIndex(), layer.Lineweight(), layer.Plottable()});
    }
    for (const cadapp::DimVariableRow& row : cadapp::Model_DimVariables())
      c.dimVariables.push_back({row.name, doc.GetVariableText(row.name), row.isText, doc.GetVariable(row.name)});
    c.dimStyle = doc.ActiveDimStyle().Name();
    for (int k = 0; k < doc.Blocks().Count(); ++k) {
      const auto block = doc.Blocks().Item(k).data().lock();
      Captured::Definition definition{block->name, block->comments, {}};
      for (const auto& e : block->entities) definition.entities.push_back(*e);
      c.blocks.push_back(std::move(definition));
    }
    for (const auto& e : doc.ModelSpace().data().lock()->entities) c.references.push_back(*e);
    doc.Close();
    return c;
  }();
  return c;
}

cadapp::PointArray point(const cadapp::Vec3& p) { return {p.x, p.y, p.z}; }

// One block entity made again through the members; false for a kind the build never makes.
bool addEntity(cadapp::Block& block, const cadapp::EntityData& e) {
  cadapp::Entity made;
  switch (e.kind) {
    case cadapp::EntityKind::Polyline: {
      cadapp::PointArray vertices;
      for (const cadapp::Vec3& p : e.points) vertices.insert(vertices.end(), {p.x, p.y, p.z});
      made = block.AddPolyline(vertices);
      made.Closed(e.closed);
      break;
    }
    case cadapp::EntityKind::Line: made = block.AddLine(point(e.points[0]), point(e.points[1])); break;
    case cadapp::EntityKind::Circle: made = block.AddCircle(point(e.center), e.radius); break;
    case cadapp::EntityKind::Text:
      made = block.AddText(e.text, point(e.insertion), e.height);
      made.Alignment(e.alignment);
      made.InsertionPoint(point(e.insertion));
      made.TextAlignmentPoint(point(e.alignmentPoint));
      made.Rotation(e.rotation);
      made.ScaleFactor(e.scaleFactor);
      made.ObliqueAngle(e.oblique);
      break;
    default: return false;
  }
  if (e.layer != "0") made.Layer(e.layer);
  if (e.linetype != "BYLAYER") made.Linetype(e.linetype);
  made.TrueColor(cadapp::Color(e.color));
  return true;
}

// A new drawing set up as the build sets it up, the blocks defined and the references
// inserted through the members, saved and closed; its file size, 0 when a kind of
// entity could not be made.
std::uintmax_t drawRaw(const Captured& c) {
  cadapp::Document doc = cad().app().Documents().add();
  for (const std::string& linetype : c.linetypes) doc.Linetypes().Load(linetype, "acadiso.lin");
  cadapp::TextStyle style = doc.TextStyles().Add(c.style.name);
  style.fontFile(c.style.font);
  style.BigFontFile(c.style.bigFont);
  style.Height(c.style.height);
  style.Width(c.style.width);
  style.ObliqueAngle(c.style.oblique);
  doc.ActiveTextStyle(style);
  for (const Captured::LayerRow& row : c.layers) {
    cadapp::Layer layer = doc.Layers().Add(row.name);
    layer.TrueColor(cadapp::Color(row.colour));
    layer.Linetype(row.linetype);
    layer.Lineweight(row.lineweight);
    layer.Plottable(row.plottable);
  }
  for (const Captured::Variable& v : c.dimVariables) {
    if (v.isText) doc.SetVariable(v.name, v.text);
    else doc.SetVariable(v.name, v.number);
  }
  doc.SendCommand("-DIMSTYLE s " + c.dimStyle + "\r");
  cadapp::Blocks blocks = doc.Blocks();
  bool whole = true;
  for (const Captured::Definition& definition : c.blocks) {
    cadapp::Block block = blocks.add({0, 0, 0}, definition.name);
    for (const cadapp::EntityData& e : definition.entities) whole = addEntity(block, e) && whole;
    block.Comments(definition.comments);
  }
  cadapp::Block model = doc.ModelSpace();
  for (const cadapp::EntityData& r : c.references)
    model.InsertBlock(point(r.insertion), r.blockName, r.scale.x, r.scale.y, r.scale.z, r.rotation, "807392");
  doc.Save();
  const std::string path = doc.FullName();
  doc.Close();
  return whole ? sizeOf(path) : 0;
}

void countReferences(benchmark::State& state, std::uintmax_t bytes) {
  const double refs = static_cast<double>(captured().references.size());
  state.counters["references"] = refs;
  state.counters["refs_per_s"] = benchmark::Counter(refs, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_WholePlatformCad(benchmark::State& state) {
  const std::size_t expected = captured().references.size();
  std::uintmax_t bytes = 0;
  for (auto _ : state) {
    std::size_t references = 0;
    bytes = buildWholePlatform(&references);
    if (references != expected) state.SkipWithError("the layout placed another number of references");
  }
  countReferences(state, bytes);
}

void BM_RawCadMembers(benchmark::State& state) {
  const Captured& c = captured();
  std::uintmax_t bytes = 0;
  for (auto _ : state) bytes = drawRaw(c);
  if (bytes == 0) state.SkipWithError("a block entity of the build could not be made again");
  countReferences(state, bytes);
}

BENCHMARK(BM_WholePlatformCad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawCadMembers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return Bench_Main(argc, argv,
                    {{"whole-platform CAD build / raw members: %.2f (goal 2)\n", "BM_WholePlatformCad/iterations:3",
                      "BM_RawCadMembers/iterations:3"}});
}

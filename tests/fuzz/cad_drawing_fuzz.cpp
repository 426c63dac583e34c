// The DXF reader of the CAD application: a refused drawing opens nothing and leaves
// the active drawing; a drawing that is read becomes the active one, is zoomed to its
// extents and painted in the drawing window, has a model space whose every entity can
// be picked by a crossing over the whole drawing (the pick of the window takes the
// same ones), and when it is written again it reads back with the same entities.
#include <string_view>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "fuzz.h"
#include "port/cadapp/cadapp.h"
#include "port/cadapp/model.h"
#include "temp_file.h"

using namespace cadapp;

namespace {

constexpr double kWhole = 1e16;  // beyond every coordinate a drawing takes

struct Running {
  int argc = 1;
  char name[16] = "fuzz_cad";
  char* argv[2] = {name, nullptr};
  QApplication qt{argc, argv};
  CadRunningApplication running{kCadAppClassName, settings()};
  Application app = running.application();
  QWidget* window = nullptr;
  Running() {
    // A drawing just under the limit paints in about a second under the sanitizers,
    // well inside the time one input may take.
    MaxDrawingOutlines = 100'000;
    app.visible(true);
    window = CadApp_Window(app);
    if (window) window->resize(160, 120);
  }
  static CadAppSettings settings() {
    CadAppSettings s;
    s.drawingFolder = Fuzz_TempFile("CAD图纸");
    return s;
  }
};

Running& running() {
  static Running r;
  return r;
}

std::string savedDrawing() {
  Document doc = running().app.ActiveDocument();
  Block space = doc.ModelSpace();
  space.AddLine({0, 0, 0}, {100, 50, 0});
  space.AddCircle({10, 10, 0}, 5);
  space.AddArc({0, 0, 0}, 10, 0, 1.5);
  space.AddText("立柱", {0, 0, 0}, 2.5);
  Block post = doc.Blocks().add({0, 0, 0}, "立柱");
  post.AddPolyline({0, 0, 0, 90, 0, 0, 90, 70, 0}).Closed(true);
  space.InsertBlock({200, 0, 0}, "立柱", 2, 2, 1, 0.5);
  space.AddDimRotated({0, 0, 0}, {100, 0, 0}, {50, -20, 0}, 0);
  if (!doc.Save()) return {};
  return Fuzz_ReadFile(doc.FullName());
}

std::vector<std::string> objectNames(const Block& space) {
  std::vector<std::string> names;
  for (int i = 0; i < space.Count(); ++i) names.push_back(space.Item(i).ObjectName());
  return names;
}

// Drawn, zoomed to its extents and picked as the user would in the window.
void drawAndPick(Document& doc) {
  Running& r = running();
  doc.SendCommand("z e ");
  if (r.window) FUZZ_CHECK(!r.window->grab().toImage().isNull());
  const std::vector<Entity> all = CadApp_EntitiesInRectangle(doc, -kWhole, -kWhole, kWhole, kWhole, true);
  FUZZ_CHECK(static_cast<int>(all.size()) <= doc.ModelSpace().Count());
  CadApp_EntitiesInRectangle(doc, -10, -10, 10, 10, false);
  CadApp_ScriptPick(r.app, {CadPickScript::Kind::Crossing, {}, -kWhole, -kWhole, kWhole, kWhole});
  SelectionSet set = doc.SelectionSets().Add("FUZZ");
  set.SelectOnScreen();
  FUZZ_CHECK(set.Count() == static_cast<int>(all.size()));
  set.Delete();
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() { return {savedDrawing()}; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Application& app = running().app;
  const std::string file = Fuzz_TempFile("读入.dxf");
  Fuzz_WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
  const Document active = app.ActiveDocument();
  const int documents = app.Documents().Count();
  CadReadResult read = CadApp_OpenDrawing(app, file);
  if (!read.error.empty()) {
    FUZZ_CHECK(read.document.empty());
    FUZZ_CHECK(app.Documents().Count() == documents);
    FUZZ_CHECK(app.ActiveDocument() == active);
    return 0;
  }
  FUZZ_CHECK(!read.document.empty() && app.ActiveDocument() == read.document);
  drawAndPick(read.document);
  // Written by the application and read again: the same entities.
  const std::vector<std::string> names = objectNames(read.document.ModelSpace());
  FUZZ_CHECK(read.document.Save());
  read.document.Close();
  CadReadResult again = CadApp_OpenDrawing(app, file);
  FUZZ_CHECK(again.error.empty());
  FUZZ_CHECK(objectNames(again.document.ModelSpace()) == names);
  again.document.Close();
  return 0;
}

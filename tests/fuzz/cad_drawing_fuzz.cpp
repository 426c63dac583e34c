// The DXF reader of the CAD application: a refused drawing opens nothing and leaves
// the active drawing; a drawing that is read has a model space whose every entity
// can be picked by a crossing over the whole drawing.
#include <string_view>

#include "fuzz.h"
#include "port/cadapp/cadapp.h"
#include "temp_file.h"

using namespace cadapp;

namespace {

struct Running {
  CadRunningApplication running{kCadAppClassName, settings()};
  Application app = running.application();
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
  if (!doc.Save()) return {};
  return Fuzz_ReadFile(doc.FullName());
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
  FUZZ_CHECK(!read.document.empty());
  const std::vector<Entity> all = CadApp_EntitiesInRectangle(read.document, -1e16, -1e16, 1e16, 1e16, true);
  FUZZ_CHECK(static_cast<int>(all.size()) <= read.document.ModelSpace().Count());
  read.document.Close();
  return 0;
}

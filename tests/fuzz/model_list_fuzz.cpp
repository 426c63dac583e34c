// The 3D scene built from stored rows of any values on a real offscreen GL context,
// as a switch into a 3D view builds it: the object lists of the slab and stairs rows
// (their parameter lists read from 三维文件名) and the rack files, then the model
// list that places every row. What must hold: no GL call between glBegin and glEnd
// fails, no input makes more vertices than a generous cap (a count read from a row
// never makes a list loop for ever), and the builds leave the model-view matrix and
// its stack depth as they found them and the record set behind its last row.
#include <string_view>

#include "common/text.h"
#include "document/main_window.h"
#include "fuzz.h"
#include "gl_watch.h"
#include "object_rows.h"
#include "port/ui/scripted.h"
#include "scene3d/scene3d.h"

namespace {

constexpr std::size_t kMaxRows = 8;
// The largest slab and stairs lists of the template's sizes draw some hundred
// thousand vertices; a count read from a row may not go far past that.
constexpr std::size_t kVertexCap = 4'000'000;

void prepare() {
  static const bool ready = [] {
    auto* ui = new UiScripted;
    ui->onUnexpected = [](const std::string&) {};
    Ui_SetBackend(ui);
    Fuzz_GlContext();
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * 234));
    Fuzz_OpenObjectTable();
    return true;
  }();
  (void)ready;
}

std::string row(const char* kind, const std::string& list, float length, float width) {
  return std::string("物体名称\t") + kind + "\n三维文件名\t" + list + "\n物体长度\t" + Text_FromFloat(length) +
         "\n物体宽度\t" + Text_FromFloat(width) + "\n物体高度\t2000\n公用\t1\n物体颜色R\t0.5\n选中\t1\n";
}

void writeRows(std::string_view input) {
  std::size_t rows = 0;
  bool rowOpen = false;
  for (std::string_view line : Text_Split(input, "\n")) {
    if (line.empty()) {
      rowOpen = false;
      continue;
    }
    if (!rowOpen) {
      if (rows == kMaxRows) break;
      if (!ObjectTable_AddRow()) Fuzz_Fail("a row cannot be added");
      ++rows;
      rowOpen = true;
    }
    Fuzz_WriteRowLine(line);
  }
  ObjectTable_Update();
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
  const std::string slab = Fuzz_TemplateCell(7, 51), stairs = Fuzz_TemplateCell(10, 51);
  return {row("楼板", slab, 6000, 4300), row("楼梯", stairs, 1000, 2500),
          row("楼板", slab, 6000, 4300) + "\n" + row("楼梯", stairs, 1000, 2500) + "\n" + row("立柱", "", 90, 70),
          row("主架", "货架数据\\重型货架样板.HV", 2700, 1000) + "\n" + row("横梁", "", 2700, 50)};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  prepare();
  Fuzz_ClearObjectTable();
  writeRows(std::string_view(reinterpret_cast<const char*>(data), size));

  Fuzz_GlDrainErrors();
  glLoadIdentity();
  const GLint depth = Fuzz_GlInteger(GL_MODELVIEW_STACK_DEPTH);
  Fuzz_GlStartFigure(kVertexCap);
  ObjectTable_First();
  Scene3D_BuildObjectLists();
  Scene3D_BuildModelList();
  Fuzz_GlStartFigure(0);
  FUZZ_CHECK(!Fuzz_GlWatch().open);
  FUZZ_CHECK(Fuzz_GlInteger(GL_MODELVIEW_STACK_DEPTH) == depth);
  Fuzz_GlCheckModelViewIdentity();
  FUZZ_CHECK(ObjectTable_AtEnd());
  return 0;
}

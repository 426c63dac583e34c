// The scene object lists of a switch into a 3D view: one walk over the record set
// builds the list of every slab and stairs row and numbers it, then every rack file
// is numbered and its rack-model plug-in compiles the frame models into its lists.
#include <string>
#include <string_view>

#include "board/frame_outlines.h"
#include "board/projection.h"
#include "document/main_window.h"
#include "document/object_table.h"
#include "port/sys/sys.h"
#include "scene3d/scene3d.h"
#include "shell/plugin_bridge.h"

namespace {

constexpr const char* kRackModelEntry = "外部接口_生成列表";
constexpr const char* kMissingRackFile =
    ",文件不存在,可能无法绘制此模型.如果您是从其它电及复制来的此模型,请把模型文件,放入与源电脑同样的盘符内.";

// The rack classes by the extension of the rack file; an ltrk file has no model.
struct RackClass {
  const char* extension;
  const char* library;
};
constexpr RackClass kRackClasses[] = {
    {"mdrk", "plug_rackmedium.dll"},
    {"sv", "plug_racksubheavy.dll"},
    {"HV", "plug_rackheavy.dll"},
};

// The row steps of the walk by 物体名称: the list number they give the k-th row.
struct RowStep {
  const char* kind;
  int (*build)(int k, const Scene3DObjectRow& row);
};
constexpr RowStep kRowSteps[] = {
    {"楼板", Scene3D_BuildSlabRow},
    {"楼梯", Scene3D_BuildStairsRow},
};

Scene3DObjectRow currentRow() {
  Scene3DObjectRow row;
  row.公用 = ObjectTable_GetFloat("公用");
  row.物体长度 = ObjectTable_GetFloat("物体长度");
  row.物体宽度 = ObjectTable_GetFloat("物体宽度");
  row.物体高度 = ObjectTable_GetFloat("物体高度");
  row.物体颜色R = ObjectTable_GetDouble("物体颜色R");
  row.物体颜色G = ObjectTable_GetDouble("物体颜色G");
  row.物体颜色B = ObjectTable_GetDouble("物体颜色B");
  row.三维文件名 = ObjectTable_GetText("三维文件名");
  return row;
}

const RowStep* rowStepOf(std::string_view kind) {
  for (const RowStep& step : kRowSteps)
    if (kind == step.kind) return &step;
  return nullptr;
}

// Pass 1: the slab and stairs rows, k counted over both in record-set order.
void buildSlabAndStairsRows() {
  int k = 0;
  for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next()) {
    const RowStep* step = rowStepOf(ObjectTable_GetText("物体名称"));
    if (!step) continue;
    const int N = step->build(++k, currentRow());
    ObjectTable_SetField("绘图列表号", N);
  }
}

// Pass 2: the rack files as the plan numbers them, each model compiled once.
void buildRackModels() {
  for (const BoardRackFile& file : Board_NumberRackFiles()) {
    const std::string path = Sys_StoredPathToFile(file.name);
    if (!Sys_FileExists(path)) {
      Doc_SetTitle(file.name + kMissingRackFile);
      continue;
    }
    if (const char* library = Scene3D_RackModelLibrary(file.name))
      Plugin_Call(library, kRackModelEntry, path, file.list);
  }
}

}  // namespace

const char* Scene3D_RackModelLibrary(std::string_view rackFile) {
  // 更换三维文件 stores the path as typed, so "/" separates folders as well as a backslash.
  const std::size_t slash = rackFile.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? rackFile : rackFile.substr(slash + 1);
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return nullptr;
  std::string_view extension = name.substr(dot + 1);
  extension = extension.substr(0, extension.find('.'));
  for (const RackClass& c : kRackClasses)
    if (extension == c.extension) return c.library;
  return nullptr;
}

void Scene3D_BuildObjectLists() {
  if (!Board_MakeCurrent()) return;
  buildSlabAndStairsRows();
  buildRackModels();
}

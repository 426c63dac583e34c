// The 2D plan of rows of any values: the rows are written into a real object table
// and the board draws its plan on a real offscreen GL context, as every frame does.
// What must hold: no row issues more vertices than a generous cap (a count read from
// a row never makes a frame loop for ever), no GL call between glBegin and glEnd
// fails, every row that is neither hidden nor a back brace is drawn and no other,
// the frame leaves the name stack empty, the model-view matrix as it found it and
// the line stipple off, the record set after its last row, and the selection
// lists are the rows selected.
//
// An input is rows separated by an empty line; each line of a row is a column name,
// a tab and the value as text (converted to the column's type as the table converts
// it). The lines "(2,11)" and "(2,15)" write those settings cells, which the plan
// reads. The rack frame outline lists of the rows are compiled first, as the scene
// refresh compiles them. Seeds are rows of every kind of the plan written by the
// table's writers, with the slab and stairs parameter lists of the template.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

#include "board/board.h"
#include "common/text.h"
#include "document/database.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "document/settings_table.h"
#include "fuzz.h"
#include "gl_watch.h"
#include "object_rows.h"
#include "temp_file.h"

namespace {

// The longest figures, 10000 tread lines or panel joints (the most the board draws),
// give about 20000 vertices; a quarter more is the cap.
constexpr std::size_t kRowVertexCap = 25000;
constexpr std::size_t kMaxRows = 8;
// The frame outline lists: their labels draw at most a few hundred vertices a byte.
constexpr std::size_t kOutlineVertexCap = 100000;
constexpr std::size_t kOutlineVerticesPerByte = 1000;

// Rows drawn in the frame: the board starts each row's pick names with glInitNames.
std::size_t rowsDrawn = 0;

// The two cells the plan reads, as a layout in model space starts.
void resetSettings() {
  Settings_Write(2, 11, "");
  Settings_Write(2, 15, "假");
}

void prepare() {
  static const bool ready = [] {
    Fuzz_GlContext();
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * 234));
    Fuzz_OpenObjectTable();
    return true;
  }();
  (void)ready;
}

// ---- Seeds -----------------------------------------------------------------------------------------------
// The columns the plan and the frame outlines read.
constexpr const char* kPlanColumns[] = {"货架名称",
    "物体名称", "隐藏", "绘图名称", "绘图名称三维", "三维文件名", "物体长度", "物体宽度", "物体高度", "公用",
    "物体颜色", "物体颜色R", "物体颜色G", "物体颜色B", "物体坐标X", "物体坐标Y", "物体坐标Z", "X角度", "Y角度",
    "Z角度", "线型", "线型拉伸", "线宽", "选中", "锁定", "绘图列表号"};

// The current row as the input form: the columns the plan reads, as the table reads them.
std::string rowText() {
  std::string text;
  for (const std::string column : kPlanColumns) {
    std::string value;
    switch (Db_ColumnKind(记录集, column)) {
      case DbColumnKind::Integer: value = Text_FromInt(ObjectTable_GetInt(column)); break;
      case DbColumnKind::Bool: value = Text_FromBool(ObjectTable_GetBool(column)); break;
      case DbColumnKind::Float: value = Text_FromFloat(ObjectTable_GetFloat(column)); break;
      case DbColumnKind::Double: value = Text_FromDouble(ObjectTable_GetDouble(column)); break;
      default: value = ObjectTable_GetText(column); break;
    }
    text += column + "\t" + value + "\n";
  }
  return text;
}

struct SeedRow {
  const char* kind;
  float L, W, H, U;
  std::string file3;
  const char* name2 = "";
  const char* name3 = "";
  const char* rack = "";  // 货架名称
};

std::string seedRow(const SeedRow& r, bool selected, bool locked) {
  ObjectTable_AddRow();
  ObjectTable_SetField("物体名称", r.kind);
  ObjectTable_SetField("物体长度", r.L);
  ObjectTable_SetField("物体宽度", r.W);
  ObjectTable_SetField("物体高度", r.H);
  ObjectTable_SetField("公用", r.U);
  ObjectTable_SetField("三维文件名", r.file3);
  ObjectTable_SetField("绘图名称", r.name2);
  ObjectTable_SetField("绘图名称三维", r.name3);
  ObjectTable_SetField("货架名称", r.rack);
  ObjectTable_SetField("物体坐标X", 1500.0);
  ObjectTable_SetField("物体坐标Y", -800.0);
  ObjectTable_SetField("Y角度", 30.0);
  ObjectTable_SetField("Z角度", 45.0);
  ObjectTable_SetField("物体颜色", 255);
  ObjectTable_SetField("物体颜色R", 1.0);
  ObjectTable_SetField("线型", selected ? 3855 : 111);
  ObjectTable_SetField("线型拉伸", 2);
  ObjectTable_SetField("线宽", 1.0f);
  ObjectTable_SetField("选中", selected);
  ObjectTable_SetField("锁定", locked);
  ObjectTable_SetField("绘图列表号", 3);
  ObjectTable_Update();
  return rowText();
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
  prepare();
  const std::string slab = Fuzz_TemplateCell(7, 51), stairs = Fuzz_TemplateCell(10, 51);
  // The same lists with the most treads and panel joints the board draws.
  std::vector<std::string> stairsFields = Text_Split(stairs, "/"), slabFields = Text_Split(slab, "/");
  stairsFields.at(11) = "10000";
  slabFields.at(0) = "1", slabFields.at(8) = "0";
  const std::string mostTreads = Text_Join(stairsFields, "/"), mostJoints = Text_Join(slabFields, "/");
  const SeedRow rows[] = {
      {"主梁筋", 2000, 100, 0, 0, ""},        {"端头悬臂梁", 900, 80, 0, 0, ""},
      {"封口", 100, 100, 0, 0, ""},           {"连接杆端板", 500, 500, 0, 0, ""},
      {"单连杆", 1200, 60, 0, 0, ""},         {"柱间支撑", 1200, 60, 0, 0, "", "", "1500"},
      {"防撞护栏", 2000, 300, 0, 0, ""},      {"左柱抓", 200, 100, 0, 0, ""},
      {"右柱抓", 200, 100, 0, 0, ""},         {"立柱", 90, 70, 3000, 3, ""},
      {"立柱", 90, 70, 3000, 5, "1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17/18/19"},
      {"横梁", 2700, 50, 100, 0, "", "背部横拉"}, {"圆柱体", 0, 400, 0, 0, ""},
      {"封板", 1000, 50, 0, 0, ""},           {"封网", 1000, 50, 0, 0, ""},
      {"墙体", 3000, 200, 0, 0, ""},          {"地板", 3000, 3000, 0, 0, ""},
      {"楼板", 6000, 4300, 0, 1, slab},       {"楼梯", 1000, 2500, 0, 0, stairs},
      {"楼板", 6000, 10000.5f, 0, 1, mostJoints}, {"楼梯", 1000, 2500, 0, 0, mostTreads},
      {"箭头", 0, 600, 0, 0, ""},             {"主架", 2700, 1000, 0, 90, "HV-1.HV", "", "A-01", "A"},
      {"副架", 2700, 1000, 0, 90, "HV-2.HV", "", "rack 2", "A"},
      {"高度标注", 0, 300, 0, 0, ""},         {"水平标注", 3000, 300, 0, 500, ""},
      {"背部斜拉", 1000, 100, 0, 0, ""},
  };
  std::vector<std::string> seeds;
  int n = 0;
  for (const SeedRow& row : rows) {
    Fuzz_ClearObjectTable();
    seeds.push_back(seedRow(row, n % 2 == 0, n % 4 == 0));
    ++n;
  }
  Fuzz_ClearObjectTable();
  seeds.push_back("(2,11)\t100\n(2,15)\t真\n" + seedRow(rows[1], true, false) + "\n" + seedRow(rows[std::size(rows) - 2], false, false));
  Fuzz_ClearObjectTable();
  return seeds;
}

// Each row of the board starts its pick names here: the vertex count starts anew.
extern "C" void glInitNames() {
  static auto realInitNames = gl_watch_detail::real<void (*)()>("glInitNames");
  realInitNames();
  ++rowsDrawn;
  Fuzz_GlStartFigure(kRowVertexCap);
}

namespace {

struct Expected {
  std::size_t rows = 0, drawn = 0;
  std::vector<std::int64_t> selected, locked;
  std::vector<GLuint> names;  // the pick names of the drawn rows and of their grips
};

// Writes the rows of the input; what the frame must draw and select follows from
// the rows as the table holds them.
Expected writeRows(std::string_view input) {
  Expected expected;
  bool rowOpen = false;
  for (std::string_view line : Text_Split(input, "\n")) {
    if (line.empty()) {
      rowOpen = false;
      continue;
    }
    if (!rowOpen) {
      if (expected.rows == kMaxRows) break;
      if (!ObjectTable_AddRow()) Fuzz_Fail("a row cannot be added");
      ++expected.rows;
      rowOpen = true;
    }
    Fuzz_WriteRowLine(line);
  }
  ObjectTable_Update();
  for (ObjectTable_Open(); !ObjectTable_AtEnd(); ObjectTable_Next()) {
    const std::int64_t id = ObjectTable_CurrentId();
    if (ObjectTable_GetText("物体名称") != "背部斜拉" && !ObjectTable_GetBool("隐藏")) {
      ++expected.drawn;
      expected.names.push_back(static_cast<GLuint>(id));
      if (ObjectTable_GetBool("选中"))
        for (int k = 1; k <= 5; ++k) expected.names.push_back(static_cast<GLuint>(Board_GripName(id, k)));
    }
    if (ObjectTable_GetBool("选中"))
      (ObjectTable_GetBool("锁定") ? expected.locked : expected.selected).push_back(ObjectTable_CurrentId());
  }
  return expected;
}

// The frame as the pick draws it, over a view of 20 km around the origin: each hit
// carries one name, that of a drawn row or of a grip of a selected one.
void checkPick(const Expected& expected) {
  static std::vector<GLuint> buffer(1 << 14);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1e7, 1e7, -1e7, 1e7, -1e7, 1e7);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
  glRenderMode(GL_SELECT);
  Board_DrawPlan();
  Fuzz_GlStartFigure(0);
  FUZZ_CHECK(Fuzz_GlInteger(GL_NAME_STACK_DEPTH) == 0);
  const GLint hits = glRenderMode(GL_RENDER);
  std::size_t at = 0;
  for (GLint i = 0; i < hits; ++i) {
    FUZZ_CHECK(buffer[at] == 1);
    FUZZ_CHECK(std::find(expected.names.begin(), expected.names.end(), buffer[at + 3]) != expected.names.end());
    at += 4;
  }
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  prepare();
  resetSettings();
  Fuzz_ClearObjectTable();
  const Expected expected = writeRows(std::string_view(reinterpret_cast<const char*>(data), size));
  FUZZ_CHECK(ObjectTable_RowCount() == expected.rows);

  Fuzz_GlDrainErrors();
  glLoadIdentity();
  const GLint modelViewDepth = Fuzz_GlInteger(GL_MODELVIEW_STACK_DEPTH);
  // The rack frame outlines of the rows, compiled as the scene refresh compiles them.
  Fuzz_GlStartFigure(kOutlineVertexCap + kOutlineVerticesPerByte * size);
  Board_BuildFrameOutlineLists();
  FUZZ_CHECK(!Fuzz_GlWatch().open);
  rowsDrawn = 0;
  Board_DrawPlan();
  Fuzz_GlStartFigure(0);
  FUZZ_CHECK(!Fuzz_GlWatch().open);
  FUZZ_CHECK(rowsDrawn == expected.drawn);
  FUZZ_CHECK(Fuzz_GlInteger(GL_NAME_STACK_DEPTH) == 0);
  FUZZ_CHECK(Fuzz_GlInteger(GL_MODELVIEW_STACK_DEPTH) == modelViewDepth);
  FUZZ_CHECK(glIsEnabled(GL_LINE_STIPPLE) == GL_FALSE);
  Fuzz_GlCheckModelViewIdentity();
  FUZZ_CHECK(ObjectTable_AtEnd());
  FUZZ_CHECK(SelectionIds == expected.selected);
  FUZZ_CHECK(SelectionLockedIds == expected.locked);
  glLoadIdentity();
  checkPick(expected);
  glDeleteLists(static_cast<GLuint>(Board_RackFileList(0)), 10 * (kMaxRows + 1));
  return 0;
}

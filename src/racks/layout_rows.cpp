// The writers of floors, walls, building columns and rack frames: each kind is a row
// of a table, and one routine per family writes any row of it.
#include "racks/layout_rows.h"

#include <variant>

#include "common/text.h"
#include "document/main_window.h"
#include "document/object_table.h"
#include "editor/editor_state.h"

namespace {

// Turns floors, walls, building columns and rack frames into object table rows. The public writers
// pass sizes and positions to appendSolid or appendFrame, which add a row and then fill its fields
// one by one. The field calls name no row, so they depend on the row just added, and nothing else
// may add one in between. Values that a kind shares come from a fixed style table written last.
// Frame sizes and building heights are read from the panel at the time of writing, not passed in
// by the caller.
constexpr float kWallThickness = 200;
constexpr double kWallHalfThickness = kWallThickness / 2;

// ---- Fixed columns of a family ------------------------------------------------------------------
struct FixedField {
  const char* column;
  // The literal picks the stored type: 1.0f stays a float, 0.0 a double and false a bool.
  // std::visit hands that type on to ObjectTable_SetField, so changing a literal's form changes
  // the type written.
  std::variant<int, float, double, bool> value;
};
void writeFixed(const std::vector<FixedField>& fields) {
  for (const FixedField& f : fields) std::visit([&](auto v) { ObjectTable_SetField(f.column, v); }, f.value);
}

// Floors, walls and columns: solid line, filled face, white.
const std::vector<FixedField> kSolidStyle = {
    {"线型", 111},      {"线型拉伸", 1},       {"线宽", 1.0f},        {"锁定", false},       {"隐藏", false},
    {"框线", false},    {"面域", true},        {"物体颜色", 0},       {"物体颜色R", 1.0},    {"物体颜色G", 1.0},
    {"物体颜色B", 1.0}, {"X角度", 0.0},        {"Y角度", 0.0},        {"物体坐标Z", 0.0},
};
// Rack frames: solid line, outline, blue (FF0000 in the Windows colour order).
const std::vector<FixedField> kFrameStyle = {
    {"线型", 111},      {"线型拉伸", 1},       {"线宽", 1.0f},        {"锁定", false},       {"隐藏", false},
    {"框线", true},     {"面域", false},       {"物体颜色", 16711680}, {"物体颜色R", 0.0},   {"物体颜色G", 0.0},
    {"物体颜色B", 1.0}, {"X角度", 0.0},        {"Y角度", 0.0},
};

// ---- Solid plan objects ---------------------------------------------------------------------------
// One kind: 物体名称 and 绘图名称二维 are its name; its group is the name followed by the
// caller's suffix (a column passes none).
struct SolidKind {
  const char* name;
};
constexpr SolidKind kFloor{"地板"}, kWall{"墙体"}, kColumn{"柱子"};
constexpr const char* kSolidShape = "长方体";

struct SolidCall {
  double x, y, angle;
  float length, width, height;
  std::string_view suffix;
};

// If no row can be added it returns before setting a field, since the values would otherwise go to
// whatever row is current.
void appendSolid(const SolidKind& kind, const SolidCall& c) {
  if (!ObjectTable_AddRow()) return;
  ObjectTable_SetField("物体名称", kind.name);
  ObjectTable_SetField("绘图名称二维", kind.name);
  ObjectTable_SetField("绘图名称三维", kSolidShape);
  ObjectTable_SetField("物体长度", c.length);
  ObjectTable_SetField("物体宽度", c.width);
  ObjectTable_SetField("物体高度", c.height);
  ObjectTable_SetField("Z角度", c.angle);
  ObjectTable_SetField("物体坐标X", c.x);
  ObjectTable_SetField("物体坐标Y", c.y);
  // Suffix \"A1\" puts a floor in group 地板A1; a column with its empty suffix gets plain 柱子.
  ObjectTable_SetField("群组", std::string(kind.name) + std::string(c.suffix));
  writeFixed(kSolidStyle);
}

double panelNumber(std::string_view control) { return Text_ToDouble(Doc_ControlText(DocToolPanelWindow, control)); }
float panelFloat(std::string_view control) { return static_cast<float>(panelNumber(control)); }
std::string panelText(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }

// ---- Rack frames -------------------------------------------------------------------------------------
// One kind: its name, how many upright widths its length adds to the bay, its 2-D name.
struct FrameKind {
  const char* name;
  int uprights;
  // A pointer, so the 2-D name is looked up when a row is written and a later change of the string
  // takes effect without touching the tables below.
  const std::string* drawing2dName;
};
const FrameKind kMainFrame{"主架", 2, &RackMainFrame2dName};
const FrameKind kSubFrame{"副架", 1, &RackSubFrame2dName};

// Rereads the page for each frame, so rows written in one run agree only while the panel stays
// unchanged.
void appendFrame(const FrameKind& kind, double x, double y, float angle, std::string_view 立库否) {
  const RackPageInputs in = Rack_ReadPageInputs();
  if (!ObjectTable_AddRow()) return;
  ObjectTable_SetField("物体名称", kind.name);
  // A bay of 2300 and uprights of 90 give 2480 for a main frame and 2390 for a sub frame, which
  // shares its neighbour's upright.
  ObjectTable_SetField("物体长度", in.货架长度 + static_cast<float>(kind.uprights) * in.立柱宽);
  ObjectTable_SetField("物体宽度", in.货架宽);
  ObjectTable_SetField("物体高度", in.货架高度);
  ObjectTable_SetField("公用", in.立柱宽);
  // Widened to double so that Z角度 gets the same type here as in the solid rows.
  ObjectTable_SetField("Z角度", static_cast<double>(angle));
  ObjectTable_SetField("物体坐标X", x);
  ObjectTable_SetField("物体坐标Y", y);
  ObjectTable_SetField("物体坐标Z", static_cast<double>(in.螺杆高度));
  ObjectTable_SetField("群组", in.货架编组 + kind.name);
  ObjectTable_SetField("货架名称", in.货架名称);
  ObjectTable_SetField("三维文件名", in.三维文件);
  ObjectTable_SetField("绘图名称三维", in.货架编号);
  ObjectTable_SetField("绘图名称二维", *kind.drawing2dName);
  // Without a text the column is left untouched instead of being overwritten with an empty one.
  if (!立库否.empty()) ObjectTable_SetField("立库否", 立库否);
  writeFixed(kFrameStyle);
}

}  // namespace

// A floor is a solid of height 0, never turned.
void Scheme_AddFloor(double x, double y, std::string_view suffix, float length, float width) {
  appendSolid(kFloor, {x, y, 0, length, width, 0, suffix});
}

void Scheme_AddWall(double x, double y, std::string_view suffix, double angle, float length, float width,
                    float height) {
  appendSolid(kWall, {x, y, angle, length, width, height, suffix});
}

// For an inner size of 20000 x 10000 at (0, 0), the walls along X are 20400 long at y = 5100 and
// -5100, and those along Y are 10000 long at x = 10100 and -10100. Shifting by half the thickness
// keeps the inner faces exactly on the rectangle.
void Scheme_AddBuildingWalls(double x, double y, std::string_view suffix) {
  const FourSchemeParams p = FourScheme_ReadParams();
  const double l = p.仓库长, w = p.仓库宽;
  const float h = static_cast<float>(p.仓库高);
  const float alongX = static_cast<float>(l + 2 * kWallThickness), alongY = static_cast<float>(w);
  Scheme_AddWall(x, y + w / 2 + kWallHalfThickness, suffix, 0, alongX, kWallThickness, h);
  Scheme_AddWall(x, y - w / 2 - kWallHalfThickness, suffix, 0, alongX, kWallThickness, h);
  // Length is still the long side; the 90 degrees turn it along Y, so length and thickness are not
  // swapped.
  Scheme_AddWall(x + l / 2 + kWallHalfThickness, y, suffix, 90, alongY, kWallThickness, h);
  Scheme_AddWall(x - l / 2 - kWallHalfThickness, y, suffix, 90, alongY, kWallThickness, h);
}

// The height is not a parameter: it is read from the four-scheme inputs on each call.
void Scheme_AddColumn(double x, double y, double angle, float length, float width) {
  appendSolid(kColumn, {x, y, angle, length, width, static_cast<float>(FourScheme_ReadParams().仓库高), ""});
}

// Numbers are parsed as double and then narrowed to float, the type of the fields.
RackPageInputs Rack_ReadPageInputs() {
  RackPageInputs in;
  in.货架长度 = panelFloat("编辑框_货架长度");
  in.货架宽 = panelFloat("编辑框_货架宽");
  in.货架高度 = panelFloat("编辑框_货架高度");
  in.立柱宽 = panelFloat("编辑框_立柱宽");
  in.螺杆高度 = panelFloat("编辑框_螺杆高度");
  in.货架名称 = panelText("编辑框_货架名称");
  in.货架编号 = panelText("组合框_货架编号");
  in.三维文件 = panelText("编辑框_三维文件");
  in.货架编组 = panelText("编辑框_货架编组");
  return in;
}

// The position is the middle of the whole frame, uprights included, so a caller placing frames end
// to end must allow for the different lengths of the two kinds.
void Scheme_AddMainFrame(double x, double y, float angle, std::string_view 立库否) {
  appendFrame(kMainFrame, x, y, angle, 立库否);
}

void Scheme_AddSubFrame(double x, double y, float angle, std::string_view 立库否) {
  appendFrame(kSubFrame, x, y, angle, 立库否);
}

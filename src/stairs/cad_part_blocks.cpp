// The part blocks of the stairs shop drawing and the stairs assembly block: each
// builder lists its outlines, circles and hidden edges vertex by vertex and hands
// them to the shared outline definer with the part's "/" comment.
#include <string>
#include <vector>

#include "cad/cad.h"
#include "cadparts/cadparts.h"
#include "cadparts/outline_block.h"
#include "common/text.h"
#include "stairs/stairs_cad.h"
#include "stairs/stairs_internal.h"

namespace {

constexpr int kCyan = 4, kBlue = 5;
constexpr double kTreadPlateLip = 15;

struct XY {
  double x, y;
};

OutlinePolyline closed(std::initializer_list<XY> points) {
  OutlinePolyline polyline;
  for (const XY& p : points) polyline.points.push_back({p.x, p.y, 0});
  return polyline;
}
// The rectangle (x, y), (x, y + h), (x + w, y + h), (x + w, y).
OutlinePolyline box(double x, double y, double w, double h) {
  return closed({{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}});
}
OutlineCircle circle(double x, double y, double radius) { return {{x, y, 0}, radius, true}; }

// name/v1/v2/.../ (closed) or name/v1/.../vn, each value at seven significant digits
// as the part records write their numbers (a single 0.1 is 0.1, not 0.100000001):
// such a decimal is also the shortest text of the double it reads back as.
std::string comment(std::string_view name, std::vector<double> values, bool closedByLast) {
  for (double& v : values) v = Text_ToDouble(Text_FromSingle(static_cast<float>(v)));
  return DrawingPartComment_Compose({std::string(name), std::move(values), closedByLast});
}

// Lines in a colour of their own, added to a block just defined.
void addLines(std::string_view name, const std::vector<OutlineLine>& lines, int colour) {
  cadapp::Block block = CadActiveDocument.Blocks().Item(name);
  for (const OutlineLine& line : lines) {
    CadCurrentEntity = block.AddLine(Cad_PointArray(line.start), Cad_PointArray(line.end));
    Cad_SetEntityColor(colour);
  }
}

}  // namespace

void StairsCad_BuildStringerSideBlock(double L, double H, double f, double gb, double ft, double it, double g,
                                      double r, int N, double dx, double dy) {
  // Half the distance between the two holes of a tread connection piece.
  const double hc = Stairs_Number("编辑框_踏板连接展开长") / 2.0 - Stairs_Number("编辑框_踏板连接孔距边");
  ComponentOutline o;
  o.polylines = {closed({{0, 0}, {gb, 0}, {L, H - ft}, {L, H}, {L - it, H}, {0, f}})};
  for (int i = 1; i <= N; ++i) {
    o.circles.push_back(circle(i * g - dx - hc, i * r - dy, 6));
    o.circles.push_back(circle(i * g - dx + hc, i * r - dy, 6));
  }
  Outline_DefineBlock(o, "梯梁侧视图", kBlue, comment("梯梁侧视图", {L, H}, false));
}

void StairsCad_BuildStepSideBlock(double A, double B, double Dh, double E1, double E2) {
  const double t = Stairs_Number("编辑框_踏板连接料厚");
  ComponentOutline o;
  o.polylines = {closed({{-A / 2, B / 2}, {A / 2, B / 2}, {A / 2, -B / 2}, {-A / 2, -B / 2}})};
  o.hiddenLines = {{{-A / 2, B / 2 - t, 0}, {A / 2, B / 2 - t, 0}}};
  o.circles = {circle(-A / 2 + E2, 0, Dh / 2), circle(A / 2 - E2, 0, Dh / 2)};
  Outline_DefineBlock(o, "踏步侧面", kCyan, comment("踏步侧面", {A, B, Dh, E1, E2}, false));
}

void StairsCad_BuildTreadPlateBlock(double A, double Hp, double Dh, double E1, double E2, double W) {
  const double t = Stairs_Number("编辑框_楼板料厚"), lip = kTreadPlateLip;
  const double w = W / 2, h = Hp / 2;
  ComponentOutline o;
  o.polylines = {closed({{-w + lip, -h}, {-w, -h}, {-w, h}, {w, h}, {w, -h}, {w - lip, -h}, {w - lip, -h + t},
                         {w - t, -h + t}, {w - t, h - t}, {-w + t, h - t}, {-w + t, -h + t}, {-w + lip, -h + t}})};
  Outline_DefineBlock(o, "踏板", kCyan, comment("踏板", {A, Hp, Dh, E1, E2}, false));
}

void StairsCad_BuildStringerSectionBlock(double a, double b, double lip, double t) {
  ComponentOutline o;
  if (Stairs_IsChosen("单选框_矩形")) {
    o.polylines = {box(0, 0, a, b), closed({{t, t}, {t, b - t}, {a - t, b - t}, {a - t, t}})};
  } else if (Stairs_IsChosen("单选框_C型钢")) {
    o.polylines = {closed({{lip, 0}, {0, 0}, {0, b}, {a, b}, {a, 0}, {a - lip, 0}, {a - lip, t}, {a - t, t},
                           {a - t, b - t}, {t, b - t}, {t, t}, {lip, t}})};
  } else if (Stairs_IsChosen("单选框_槽钢")) {
    // The channel repeats (a − t, t) and (t, t); the outline is the plain channel.
    o.polylines = {closed({{t, 0}, {0, 0}, {0, b}, {a, b}, {a, 0}, {a - t, 0}, {a - t, t}, {a - t, t},
                           {a - t, b - t}, {t, b - t}, {t, t}, {t, t}})};
  }
  Outline_DefineBlock(o, "梯梁载面", kBlue, comment("梯梁载面", {a, b}, true));
}

void StairsCad_BuildAngleBlock(double a, double b, double t, std::string_view name) {
  ComponentOutline o;
  o.polylines = {closed({{-a / 2, -b / 2}, {-a / 2, b / 2}, {a / 2, b / 2}, {a / 2, b / 2 - t},
                         {-a / 2 + t, b / 2 - t}, {-a / 2 + t, -b / 2}})};
  Outline_DefineBlock(o, name, kBlue, comment(name, {a, b}, true));
}

void StairsCad_BuildHookSideBlock(double a, double b, std::string_view name, int colour, double t, double leg) {
  ComponentOutline o;
  o.polylines = {closed({{0, 0}, {0, b}, {a, b}, {a, b - leg}, {a - t, b - leg}, {a - t, b - t}, {t, b - t}, {t, 0}})};
  Outline_DefineBlock(o, name, colour, comment(name, {a, b}, true));
}

void StairsCad_BuildPostBlock(double D, double h, double s) {
  ComponentOutline o;
  o.polylines = {closed({{0, 0}, {0, h}, {-D, h - s}, {-D, -s}})};
  Outline_DefineBlock(o, "护栏竖", kBlue, comment("护栏竖", {D, h}, true));
}

void StairsCad_BuildClosurePlateBlock(double A, double B, std::string_view name, int colour) {
  ComponentOutline o;
  o.polylines = {box(0, 0, A, B)};
  o.circles = {circle(20, 20, 8), circle(20, B - 20, 8)};
  Outline_DefineBlock(o, name, colour, comment(name, {A, B}, true));
}

void StairsCad_BuildHookTopBlock(double A, double B, std::string_view name, int colour) {
  ComponentOutline o;
  o.polylines = {box(0, 0, A, B)};
  o.circles = {circle(A / 2, 20, 6)};
  Outline_DefineBlock(o, name, colour, comment(name, {A, B}, true));
  addLines(name, {{{0, B - 4, 0}, {A, B - 4, 0}}}, kBlue);
}

void StairsCad_BuildRailSectionBlock(double D, double t, std::string_view name) {
  ComponentOutline o;
  if (Stairs_IsChosen("单选框_方管"))
    o.polylines = {box(0, 0, D, D), closed({{t, t}, {t, D - t}, {D - t, D - t}, {D - t, t}})};
  else if (Stairs_IsChosen("单选框_圆管"))
    o.circles = {circle(0, 0, D / 2), circle(0, 0, (D - 2 * t) / 2)};
  Outline_DefineBlock(o, name, kBlue, comment(name, {D, t}, false));
}

void StairsCad_BuildLongRailBlock(double a, double D, double u, double v) {
  ComponentOutline o;
  o.polylines = {closed({{0, 0}, {-a, 0}, {-a + u, D}, {-v, D}})};
  Outline_DefineBlock(o, "护栏横长", kBlue, comment("护栏横长", {a, D}, true));
}

void StairsCad_BuildShortRailBlock(double a, double D, double u) {
  ComponentOutline o;
  o.polylines = {closed({{0, 0}, {a, 0}, {a + u, D}, {u, D}})};
  // The comment names the piece 护栏短长, not the block.
  Outline_DefineBlock(o, "护栏短", kBlue, comment("护栏短长", {a, D}, true));
}

void StairsCad_BuildTreadFrontBlock(double A, double B) {
  ComponentOutline o;
  o.polylines = {box(0, 0, A, B)};
  Outline_DefineBlock(o, "踏板前", kCyan, comment("踏板前", {A, B}, true));
}

// ---- The assembly block ------------------------------------------------------------------------

void StairsCad_BuildAssemblyBlock(double L, double bw, std::string_view blockName, int colour, float Wst, float x1,
                                  float g, int N, std::string_view sizes, std::string_view stairsRecord,
                                  std::string_view costList, std::string_view number, std::string_view drawing) {
  const double x = L / 2, y = double(Wst) / 2;
  ComponentOutline o;
  o.polylines = {closed({{-x, y}, {-x, y - bw}, {x, y - bw}, {x, y}}),
                 closed({{-x, -y}, {-x, -y + bw}, {x, -y + bw}, {x, -y}})};
  // The sizes text is length, width and height joined by ",".
  const std::size_t first = sizes.find(','), second = first == sizes.npos ? sizes.npos : sizes.find(',', first + 1);
  StairsComment record;
  record.number = std::string(number);
  record.length = std::string(sizes.substr(0, first));
  if (first != sizes.npos) record.width = std::string(sizes.substr(first + 1, second - first - 1));
  if (second != sizes.npos) record.height = std::string(sizes.substr(second + 1));
  record.stairsRecord = std::string(stairsRecord);
  record.costList = std::string(costList);
  record.drawing = std::string(drawing);
  Outline_DefineBlock(o, blockName, colour, StairsComment_Compose(record));
  // One line per tread nose between the stringers' inner faces, N + 1 in all.
  const float x0 = static_cast<float>(double(x1) - x);
  std::vector<OutlineLine> treads;
  for (int i = 1; i <= N + 1; ++i) {
    const double xi = double(x0) + (i - 1) * double(g);
    treads.push_back({{xi, y - bw, 0}, {xi, -y + bw, 0}});
  }
  addLines(blockName, treads, kCyan);
}

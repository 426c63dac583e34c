// The six stages that follow the column grid: decking, guardrail, sliding door,
// horizontal bracing, column bracing (交叉, 人形, 八字) and dimension marks.
#include <algorithm>
#include <cmath>
#include <utility>
#include <string>

#include "common/text.h"
#include "document/objects.h"
#include "platform/accessories.h"
#include "platform/platform.h"
#include "platform/row_writers.h"

namespace {

// π as the brace angles take it.
constexpr double kBracePi = 3.1415926535;

float number(const char* box) { return Platform_Float(box); }
bool alongX() { return Platform_Index("组合框_主梁方向") == 0; }

// One brace: its horizontal extent a and vertical extent b give the length (with the
// overhang p at both ends) and the tilt, each rounded to one decimal.
struct Brace {
  double length, angle;
};
Brace braceOf(double a, double b, double overhang) {
  const double tilt = a == 0 && b == 0 ? 0 : std::atan(b / a) * 180 / kBracePi;
  return {Num_Round(std::sqrt(a * a + b * b) + 2 * overhang, 1), Num_Round(tilt, 1)};
}

// ---- Stages 1 to 3 -----------------------------------------------------------------------------
void layDecking(const PlatformFrame& f) {
  if (Platform_Checked("选择框_铺板"))
    Platform_AddDecking(f.x + f.sX, f.y - f.sY, f.extentAlong, f.extentAcross);
}

// The guardrail stage; the guard height G of the marks.
float layGuardrail(const PlatformFrame& f) {
  const double columnZ = Platform_Double("编辑框_立柱角度Z");
  if (f.rack) {
    const float angle = static_cast<float>(alongX() ? columnZ + 90 : columnZ);
    if (Platform_Checked("选择框_护栏"))
      Platform_LayRackPlatformGuardrail(f.nodeX(1), f.nodeY(1), f.extentAlong, f.extentAcross, angle, 1, f.ny, f.sY,
                                        f.nx, f.sX);
    return f.guardHeight;
  }
  if (alongX())
    return Platform_LayGuardrailsHorizontal(f.x + f.sX, f.y - f.sY, f.extentAlong, f.extentAcross,
                                            static_cast<float>(columnZ + 270));
  return Platform_LayGuardrailsVertical(f.x + f.sX, f.y - f.sY, f.extentAlong, f.extentAcross,
                                        static_cast<float>(columnZ + 180));
}

void layDoor(const PlatformFrame& f) {
  if (Platform_Checked("选择框_移门")) Platform_AddSlidingDoor(f.x0, f.nodeY(1));
}

// ---- Stage 4, horizontal bracing ---------------------------------------------------------------
void crossedPair(double x, double y, const Brace& b) {
  Platform_AddHorizontalBracing(x, y, b.length, static_cast<float>(b.angle));
  Platform_AddHorizontalBracing(x, y, b.length, static_cast<float>(-b.angle));
}

void layHorizontalBracing(const PlatformFrame& f) {
  if (!Platform_Checked("选择框_水平支撑")) return;
  const double left = 2.0 * number("编辑框_水平支撑距左边"), bottom = 2.0 * number("编辑框_水平支撑距底边");
  const double tw = number("编辑框_顶板截面宽"), th = number("编辑框_顶板截面高");
  const double a = alongX() ? f.sX - tw + left : f.sX - th + bottom;
  const double b = alongX() ? f.sY - th + bottom : f.sY - tw + left;
  const Brace brace = braceOf(a, b, number("编辑框_水平支撑伸出"));
  const long long hx = f.nx / 2, hy = f.ny / 2;
  for (long long i = 1; i <= f.nx - 1; ++i)
    if (i != hx) crossedPair(f.nodeX(i) + f.sX / 2.0, f.nodeY(hy) - f.sY / 2.0, brace);
  for (long long j = 1; j <= f.ny - 1; ++j)
    if (j != hy) crossedPair(f.nodeX(hx) + f.sX / 2.0, f.nodeY(j) - f.sY / 2.0, brace);
}

// ---- Stage 5, column bracing -------------------------------------------------------------------
// The inputs of the bracing patterns.
struct ColumnBracing {
  double w, H, e, s, p, d, ch, cw, spanX, spanY;
  std::string spanName;  // 横距 as a number's text
};

ColumnBracing readColumnBracing() {
  ColumnBracing c;
  c.w = number("编辑框_柱间支撑截面宽");
  c.H = number("编辑框_立柱长");
  c.e = number("编辑框_柱间支撑距底边");
  c.s = number("编辑框_柱间支撑距左边");
  c.p = number("编辑框_柱间支撑伸出");
  c.d = static_cast<double>(number("编辑框_主梁截面高")) - number("编辑框_次梁截面高");
  c.ch = number("编辑框_立柱截面高");
  c.cw = number("编辑框_立柱截面宽");
  c.spanX = number("编辑框_横距");
  c.spanY = number("编辑框_竖距");
  c.spanName = Text_FromFloat(number("编辑框_横距"));
  return c;
}

// A brace in a column line (running along Y, tilted in the X angle) or in a column row
// (running along X, tilted in the Y angle).
void yPlaneBrace(double x, double y, const Brace& b, double sign, const std::string& name, double z) {
  Platform_AddColumnBracing(x, y, b.length, name, 0, 90, static_cast<float>(sign * b.angle), z);
}
void xPlaneBrace(double x, double y, const Brace& b, double sign, const std::string& name, double z) {
  Platform_AddColumnBracing(x, y, b.length, name, static_cast<float>(sign * b.angle), 0, 0, z);
}

void layCrossed(const PlatformFrame& f, const ColumnBracing& c) {
  const long long hx = f.nx / 2, hy = f.ny / 2;
  const double b = c.H - 2 * c.e;
  const Brace yBrace = braceOf(f.sY - (alongX() ? c.ch : c.cw) - 2 * c.s, b, c.p);
  const std::string yName = Text_FromFloat(static_cast<float>(f.sY - c.ch));
  for (long long line : {1LL, f.nx})
    for (double sign : {1.0, -1.0})
      yPlaneBrace(f.nodeX(line) + c.w / 2, f.nodeY(hy) - f.sY / 2.0, yBrace, sign, yName, c.H / 2);
  const Brace xBrace = braceOf(f.sX - (alongX() ? c.cw : c.ch) - 2 * c.s, b, c.p);
  const std::string xName = Text_FromFloat(static_cast<float>(f.sX - c.cw));
  for (long long row : {1LL, f.ny})
    for (double sign : {1.0, -1.0})
      xPlaneBrace(f.nodeX(hx) + f.sX / 2.0, f.nodeY(row) + c.w / 2, xBrace, sign, xName, c.H / 2);
}

// 人形: two braces per braced bay of the outer lines and rows, each a / 2 + r from a column.
void layInverted(const PlatformFrame& f, const ColumnBracing& c) {
  const long long hx = f.nx / 2, hy = f.ny / 2;
  const double a = c.spanX;
  const double yb = alongX() ? c.H - 2 * c.e + c.d : c.H - 2 * c.e;
  const Brace yBrace = braceOf(a, yb, c.p);
  const double yr = c.ch / 2 + c.s;
  for (long long line : {1LL, f.nx}) {
    const double x = f.nodeX(line) + c.w / 2;
    yPlaneBrace(x, f.nodeY(hy) - a / 2 - yr, yBrace, -1, c.spanName, yb / 2 + c.e);
    yPlaneBrace(x, f.nodeY(hy + 1) + a / 2 + yr, yBrace, 1, c.spanName, yb / 2 + c.e);
  }
  const double xb = alongX() ? c.H - 2 * c.e : c.H - 2 * c.e + c.d;
  const Brace xBrace = braceOf(a, xb, c.p);
  const double xr = c.cw / 2 + c.s;
  for (long long row : {1LL, f.ny}) {
    const double y = f.nodeY(row) + c.w / 2;
    xPlaneBrace(f.nodeX(hx) + a / 2 + xr, y, xBrace, -1, c.spanName, xb / 2 + c.e);
    xPlaneBrace(f.nodeX(hx + 1) - a / 2 - xr, y, xBrace, 1, c.spanName, xb / 2 + c.e);
  }
}

// 八字: the same two braces in every bay of every line and row. Every brace has the
// vertical extent 竖距 and stands at H + d − b / 2 + e, except those in the column lines
// of a 竖向 platform, which stand at H − b / 2 + e.
void laySplayed(const PlatformFrame& f, const ColumnBracing& c) {
  const double a = c.spanX, b = c.spanY;
  const Brace brace = braceOf(a, b, c.p);
  const double zY = alongX() ? c.H + c.d - b / 2 + c.e : c.H - b / 2 + c.e;
  const double yr = c.ch / 2 + c.s;
  for (long long i = 1; i <= f.nx; ++i)
    for (long long j = 1; j <= f.ny - 1; ++j) {
      yPlaneBrace(f.nodeX(i) + c.w / 2, f.nodeY(j) - a / 2 - yr, brace, -1, c.spanName, zY);
      yPlaneBrace(f.nodeX(i) + c.w / 2, f.nodeY(j + 1) + a / 2 + yr, brace, 1, c.spanName, zY);
    }
  const double zX = c.H + c.d - b / 2 + c.e;
  const double xr = c.cw / 2 + c.s;
  for (long long i = 1; i <= f.nx - 1; ++i)
    for (long long j = 1; j <= f.ny; ++j) {
      xPlaneBrace(f.nodeX(i) + a / 2 + xr, f.nodeY(j) + c.w / 2, brace, -1, c.spanName, zX);
      xPlaneBrace(f.nodeX(i + 1) - a / 2 - xr, f.nodeY(j) + c.w / 2, brace, 1, c.spanName, zX);
    }
}

void layColumnBracing(const PlatformFrame& f) {
  if (!Platform_Checked("选择框_柱间支撑")) return;
  using Pattern = void (*)(const PlatformFrame&, const ColumnBracing&);
  const struct {
    const char* radio;
    Pattern lay;
  } patterns[] = {{"单选框_交叉", layCrossed}, {"单选框_人形", layInverted}, {"单选框_八字", laySplayed}};
  const ColumnBracing c = readColumnBracing();
  for (const auto& pattern : patterns)
    if (Platform_Checked(pattern.radio)) pattern.lay(f, c);
}

// ---- Stage 6, dimension marks ------------------------------------------------------------------
constexpr float kMarkWidth = 800;

void layMarks(const PlatformFrame& f, float guardHeight) {
  const double T = number("编辑框_平台总高");
  const double left = f.nodeX(1) - 200, top = f.nodeY(1) + 200;
  const double right = f.nodeX(f.nx), bottom = f.nodeY(f.ny);
  const struct {
    const char* box;
    double x, y, angleX;
  } corners[] = {{"选择框_标注左上", left, top, 45},
                 {"选择框_标注左下", left, bottom, 135},
                 {"选择框_标注右上", right, top, -45},
                 {"选择框_标注右下", right, bottom, 225}};
  for (const auto& c : corners) {
    if (!Platform_Checked(c.box)) continue;
    Objects_AddRectangle("高度标注", static_cast<float>(T), kMarkWidth, c.x, c.y, T / 2, c.angleX, -90, 0, 0);
    if (Platform_Checked("选择框_护柱"))
      Objects_AddRectangle("高度标注", guardHeight, kMarkWidth, c.x, c.y, T + guardHeight / 2.0, c.angleX, -90, 0, 0);
  }
  // The plan marks, one per bay along an edge; a mark along X walks the lines, one along Y
  // the rows.
  const struct {
    const char* box;
    const char* name;
    bool byLine;
    double at;  // Y of a mark along X, X of one along Y
    double angleZ;
  } sides[] = {{"选择框_标注上", "水平标注", true, f.nodeY(1) + 200, 0},
               {"选择框_标注左", "垂直标注", false, f.nodeX(1) - 200, 90},
               {"选择框_标注下", "水平标注", true, f.nodeY(f.ny) - 200, 180},
               {"选择框_标注右", "垂直标注", false, f.nodeX(f.nx) + 200, 270}};
  for (const auto& s : sides) {
    if (!Platform_Checked(s.box)) continue;
    for (long long k = 1; k <= (s.byLine ? f.nx : f.ny) - 1; ++k) {
      if (s.byLine)
        Objects_AddRectangle(s.name, f.sX, kMarkWidth, f.nodeX(k) + f.sX / 2.0, s.at, 50, 0, 0, s.angleZ, 0);
      else
        Objects_AddRectangle(s.name, f.sY, kMarkWidth, s.at, f.nodeY(k) - f.sY / 2.0, 50, 0, 0, s.angleZ, 0);
    }
  }
}

}  // namespace

void Platform_LayAccessories(const PlatformFrame& f) {
  layDecking(f);
  const float guardHeight = layGuardrail(f);
  layDoor(f);
  layHorizontalBracing(f);
  layColumnBracing(f);
  layMarks(f, guardHeight);
}

PlatformAccessoryWork Platform_AccessoryWork(const PlatformFrame& f) {
  PlatformAccessoryWork work;
  const double nx = static_cast<double>(std::max(0LL, f.nx)), ny = static_cast<double>(std::max(0LL, f.ny));
  const double lines = std::max(0.0, nx - 1), rows = std::max(0.0, ny - 1);
  if (f.rack) {
    // A panel per outer span, a closing angle beside those of the side edges (横向) or of
    // the end edges; the end panels leave the gap beside the column.
    if (Platform_Checked("选择框_护栏")) {
      work.guardrailRows = 2 * (lines + rows) + 2 * (alongX() ? rows : lines);
      const double cw = number("编辑框_立柱截面宽"), ch = number("编辑框_立柱截面高");
      const double cX = alongX() ? cw : ch, cY = alongX() ? ch : cw;
      if (rows > 0) work.shortestPanel = std::min(work.shortestPanel, f.sY - cY);
      if (lines > 0) work.shortestPanel = std::min(work.shortestPanel, f.sX - cX - number("编辑框_栏柱间隙"));
    }
  } else {
    const PlatformGuardWork guard = Platform_GuardrailWork(f.extentAlong, f.extentAcross);
    work.guardrailRows = guard.rows;
    work.shortestPanel = guard.shortestPanel;
  }
  double other = Platform_Checked("选择框_铺板") + Platform_Checked("选择框_移门");
  if (Platform_Checked("选择框_水平支撑")) {
    // A crossed pair per bay of the middle row and of the middle line, the middle bay once.
    const double hx = static_cast<double>(f.nx / 2), hy = static_cast<double>(f.ny / 2);
    other += 2 * (lines - (hx >= 1 && hx <= lines) + rows - (hy >= 1 && hy <= rows));
  }
  if (Platform_Checked("选择框_柱间支撑")) {
    if (Platform_Checked("单选框_交叉")) other += 8;
    if (Platform_Checked("单选框_人形")) other += 8;
    if (Platform_Checked("单选框_八字")) other += 2 * nx * rows + 2 * lines * ny;
  }
  for (const char* corner : {"选择框_标注左上", "选择框_标注左下", "选择框_标注右上", "选择框_标注右下"})
    if (Platform_Checked(corner)) other += Platform_Checked("选择框_护柱") ? 2 : 1;
  for (const auto& [side, count] : {std::pair{"选择框_标注上", lines}, std::pair{"选择框_标注下", lines},
                                    std::pair{"选择框_标注左", rows}, std::pair{"选择框_标注右", rows}})
    if (Platform_Checked(side)) other += count;
  work.otherRows = other;
  return work;
}

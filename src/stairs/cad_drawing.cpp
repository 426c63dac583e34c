// What the stairs drawing places, as tables of rows computed from one design: the
// elevation's insertions at the calculation's tread and post points, the frames and
// the parts sheet, the end view, the eight dimensions and the summary text.
#include <cmath>

#include "cad/cad.h"
#include "cadparts/drawing_steps.h"
#include "common/text.h"
#include "port/sys/sys.h"
#include "stairs/stairs_cad.h"
#include "stairs/stairs_internal.h"

namespace {

using P = StairsCadPassword;
// Ninety degrees in radians, the unit of a row's rotation.
constexpr double kQuarterTurn = 1.57079632675;
constexpr const char* kFrame = "图框A";

double rad(double degrees) { return degrees * kCadDegreesToRadians; }

// Makes a block row. Its label stays empty, which is how StairsCad_Put tells it from a text row.
StairsCadRow insert(std::string block, double x, double y, P password, double sx = 1, double sy = 1,
                    double rotation = 0) {
  StairsCadRow row;
  row.block = std::move(block);
  row.x = x;
  row.y = y;
  row.sx = sx;
  row.sy = sy;
  row.rotation = rotation;
  row.password = password;
  return row;
}
// Makes a text row. The text must not be empty, or StairsCad_Put would take the row for a block
// insertion.
StairsCadRow label(std::string text, double x, double y, double height) {
  StairsCadRow row;
  row.label = std::move(text);
  row.x = x;
  row.y = y;
  row.height = height;
  return row;
}

}  // namespace

// Combines the window's input fields with the results of a calculation run. The CAD run calls it
// from the beforeTreads hook, so the run's values must be set by then. The tread and post hooks
// then work from this one copy.
StairsCadDesign StairsCad_ReadDesign(const StairsRun& run) {
  StairsCadDesign d;
  d.L = Stairs_SingleValue("编辑框_楼梯长度");
  d.W = Stairs_SingleValue("编辑框_楼梯宽度");
  d.H = Stairs_SingleValue("编辑框_楼梯高度");
  d.Hb = Stairs_SingleValue("编辑框_梯梁高度");
  d.Bb = Stairs_SingleValue("编辑框_梯梁宽度");
  d.tp = Stairs_SingleValue("编辑框_踏板高");
  d.tw = Text_ToDouble(run.treadPlateWidth);
  d.Dg = Stairs_SingleValue("编辑框_护栏外径");
  d.Hg = Stairs_SingleValue("编辑框_护栏高度");
  d.ed = Stairs_SingleValue("编辑框_距边");
  d.k = Stairs_Shown(run.k);
  d.theta = Stairs_Shown(run.a);
  d.R = Text_ToDouble(run.R);
  d.N = run.N;
  d.g = Text_ToDouble(run.T);
  d.a = Stairs_Shown(run.F);
  d.b = Stairs_Shown(run.G);
  d.d = Stairs_Shown(run.O);
  d.f = Stairs_Shown(run.It);
  d.P = Stairs_Shown(run.P);
  d.p = Stairs_Shown(run.sp);
  d.Wt = Stairs_Shown(run.W);
  d.At = Stairs_Shown(run.A);
  return d;
}

// Computes the derived sizes afresh from the design on each call. The angle must lie strictly
// between 0 and 90 degrees, since the formulas divide by its tangent and cosine.
StairsCadSizes StairsCad_Sizes(const StairsCadDesign& d) {
  const double t = rad(d.theta);
  StairsCadSizes z;
  // One hundredth of the stair length, the base for text heights: a length of 4000 gives 40, so a
  // label of 3 * s is 120 high.
  z.s = d.L / 100;
  z.G = Stairs_Shown(static_cast<float>(d.g * d.k));
  // Going down half a tread thickness along the slope means going back by this much: thickness 50
  // at 45 degrees gives 25.
  z.t0 = r2((d.tp / 2) / std::tan(t));
  // The horizontal reach simplifies to L - f * k - ed + Dg; dividing by the cosine turns it into a
  // length along the slope.
  z.Lr = Stairs_Shown(static_cast<float>(((d.L / d.k - d.f) * d.k - d.ed + d.Dg) / std::cos(t)));
  // The post spacing p * k less Dg + 1, measured along the slope: spacing 1000, Dg 40 and 60
  // degrees give 959 / 0.5 = 1918.
  z.Sr = r2(((d.p - (d.Dg + 1) / d.k) / std::cos(t)) * d.k);
  // Offsets of the slanted ends across a width of Dg. Once a rail is turned by theta, an end cut
  // with u stands vertical against the post and an end cut with v lies level.
  z.u = Stairs_Shown(static_cast<float>(d.Dg * std::tan(t)));
  z.v = Stairs_Shown(static_cast<float>(d.Dg * std::tan(rad(90 - d.theta))));
  z.x0 = d.L + 1500;
  return z;
}

// ---- The elevation ----------------------------------------------------------------------------------

StairsCadRow StairsCad_StringerRow() { return insert("梯梁侧视图", 0, 0, P::Long); }

// Both blocks are drawn around their centre, so the point lies half a thickness below i * R and
// the plate's top lands on i * R. With G and R 200, thickness 50 and 45 degrees, tread 3 is
// centred at (575, 575).
std::vector<StairsCadRow> StairsCad_TreadRows(const StairsCadDesign& d, int i) {
  const StairsCadSizes z = StairsCad_Sizes(d);
  const double x = i * z.G - z.t0, y = i * d.R - d.tp / 2;
  return {insert("踏步侧面", x, y, P::Long), insert("踏板", x, y, P::Long)};
}

// Post numbers start at 1. The height simplifies to x * tan(theta) + a * k, which follows the
// stringer's upper edge from its start at a * k. With ed 100, p * k 1000, a * k 150 and 45
// degrees, post 2 stands at (1100, 1250).
std::vector<StairsCadRow> StairsCad_PostRows(const StairsCadDesign& d, int j) {
  const double t = std::tan(rad(d.theta));
  const double x = (j - 1) * d.p * d.k + d.ed;
  const double y = ((j - 1) * d.p * t + d.ed * t / d.k + d.a) * d.k;
  // The last post carries the handrail, every other one a short rail.
  const StairsCadRow post = insert("护栏竖", x, y, P::Long);
  // The long rail block extends left from its origin, so inserting it at the last post runs it
  // back down over the earlier ones.
  if (Num_Equal(j, d.P)) return {post, insert("护栏横长", x, y + d.Hg, P::Long, 1, 1, rad(d.theta))};
  // The short rail block extends right from its origin and so fills the gap to the next post, at
  // half the post height.
  return {post, insert("护栏短", x, y + d.Hg / 2, P::Long, 1, 1, rad(d.theta))};
}

// ---- Frames and the parts sheet ------------------------------------------------------------------------

std::vector<StairsCadRow> StairsCad_SheetRows(const StairsCadDesign& d) {
  // Rows are placed in list order, so the frame file must stay ahead of the rows naming 图框A. 矩形
  // and 踏板俯 are 1 by 1 blocks, so their scale factors are the real sizes. Counts cover both sides
  // of the stair: 5 posts a side give 10 posts and 8 short rails.
  const StairsCadSizes z = StairsCad_Sizes(d);
  const double s = z.s, k = d.k;
  const std::string frameFile = Sys_RunPath(kDrawingFrameFile);
  return {
      // The frame drawing's insertion defines the block 图框A.
      insert(frameFile, -800, -4000, P::Short, 0.01, 0.01),
      insert(kFrame, -800, -3000, P::Short, 4, 4),
      // The first row of frames, scale 2.
      insert("梯梁侧视图", 300, 10300, P::Long, 1, 1, -rad(d.theta)),
      insert("梯梁载面", d.L + 1800, 10300, P::Long),
      label("梯梁数量：2 ", 300, 11800, 3 * s),
      insert(kFrame, -200, 9800, P::Short, 2, 2),
      insert("护栏横长", z.Lr + 6000, 10300, P::Long),
      insert("护栏截面", z.Lr + 6300, 10300, P::Long),
      label("横长护栏数量：2 ", 6300, 11800, 3 * s),
      insert(kFrame, 5800, 9800, P::Short, 2, 2),
      // The second row.
      insert(kFrame, -200, 14800, P::Short),
      insert("踏步侧面", 300, 15500, P::Long),
      insert("踏板连接", d.tw / 2 + 500, 15500, P::Long),
      label("踏板连接数量：" + Text_FromInt(2LL * d.N), 300, 16000, 2 * s),
      insert(kFrame, 3800, 14800, P::Short),
      insert("踏板", 4200, 15500, P::Long, 1, 1, kQuarterTurn),
      insert("踏板俯", 4600, 15500 - d.tw / 2, P::Short, d.W - 2 * d.Bb, d.tw),
      label("踏板数量：" + Text_FromInt(d.N), 4200, 16000, 2 * s),
      // The four closure plates: bottom vertical, bottom horizontal, top vertical, top horizontal.
      insert("矩形", 8000, 15500, P::Short, d.Bb, d.a * k),
      insert("封板b", 8300, 15500, P::Short),
      insert("矩形", 8600, 15500, P::Short, d.Bb, (d.a + d.d) * k),
      insert("矩形", 8900, 15500, P::Short, d.Bb, d.f * k),
      label("梯梁封口板数量：各2块", 8000, 16000, 2 * s),
      insert(kFrame, 7800, 14800, P::Short),
      // The third row.
      insert(kFrame, -200, 17800, P::Short),
      insert("护栏竖", 300, 18200, P::Long),
      insert("护栏截面", 300 - d.Dg, 18000, P::Long),
      label("竖护栏数量：" + Text_FromDouble(2 * d.P), 1000, 18500, 2 * s),
      insert(kFrame, 3800, 17800, P::Short),
      insert("护栏短", 4000, 18300, P::Long),
      insert("护栏截面", d.Hg + 4200, 18300, P::Long),
      label("横护栏数量：" + Text_FromDouble(2 * (d.P - 1)), 4000, 18800, 2 * s),
      insert(kFrame, 7800, 17800, P::Short),
      label("楼梯挂钩数量：2", 8500, 18800, 2 * s),
      insert("楼梯挂钩侧", 8300, 18300, P::Short),
      insert("楼梯挂钩侧2", 8800, 18275, P::Short),
      insert("矩形", 9100, 18275, P::Short, d.Bb, 50),
      insert("矩形", 8800, d.Bb / 2 + 18075, P::Short, 36, d.Bb),
      insert("楼梯挂钩俯", 8500, 18280, P::Short),
      insert("楼梯挂钩俯", 8320, 18100, P::Short, 1, 1, kQuarterTurn),
  };
}

// ---- The end view ------------------------------------------------------------------------------------------

std::vector<StairsCadRow> StairsCad_EndViewRows(const StairsCadDesign& d) {
  // The unit rectangle is stretched to each part's size from its lower left corner. The right-hand
  // parts therefore start their own width before x0 + W, which keeps the outer faces W apart.
  const double x0 = StairsCad_Sizes(d).x0;
  return {
      insert("矩形", x0, 0, P::Short, d.Bb, d.H),                    // left stringer
      insert("矩形", x0 + d.W - d.Bb, 0, P::Short, d.Bb, d.H),       // right stringer
      insert("矩形", x0, d.H, P::Short, d.Dg, d.Hg),                 // left guard post
      insert("矩形", x0 + d.W - d.Dg, d.H, P::Short, d.Dg, d.Hg),    // right guard post
  };
}

// The block 踏板前 must be built before these rows are placed. Its origin is the lower left corner,
// so subtracting the full thickness puts each top at i * R, level with the elevation, and x0 + Bb
// starts it at the left stringer's inner face.
std::vector<StairsCadRow> StairsCad_TreadFrontRows(const StairsCadDesign& d) {
  const double x0 = StairsCad_Sizes(d).x0;
  std::vector<StairsCadRow> rows;
  for (int i = 1; i <= d.N; ++i) rows.push_back(insert("踏板前", x0 + d.Bb, i * d.R - d.tp, P::Short));
  return rows;
}

// A label takes precedence over a block. A block row needs its block defined in the drawing
// beforehand, which is why the part builders run before the rows are placed.
void StairsCad_Put(const StairsCadRow& row) {
  if (!row.label.empty()) {
    Cad_AddMText({row.x, row.y, 0}, 10000, row.label, row.height, "0", 7);
    return;
  }
  const std::string& password = row.password == P::Long ? CadLongInsertPassword : CadShortInsertPassword;
  // The pointers refer to row.block and to a password string bound by reference, and both stay
  // alive throughout the call.
  Cad_InsertBlock({row.x, row.y, 0, row.block.c_str(), row.sx, row.sy, row.sz, row.rotation, password.c_str()});
}

// ---- Dimensions and the summary --------------------------------------------------------------------------

std::vector<StairsCadDimension> StairsCad_Dimensions(const StairsCadDesign& d, double o) {
  // Each row gives the two measured points, a point the dimension line passes through, and the
  // angle: 0 for horizontal, 90 for vertical.
  const StairsCadSizes z = StairsCad_Sizes(d);
  const double L = d.L, H = d.H, Hg = d.Hg, W = d.W, x0 = z.x0, R = d.R;
  // This is the centre StairsCad_TreadRows computes for i = 1; change both together, or the last
  // dimension leaves its plate.
  const double xt = z.G - z.t0, yt = R - d.tp / 2;  // the first tread plate
  return {
      {{0, 0, 0}, {L, 0, 0}, {L / 2, o - 300, 0}, 0},                                    // run
      {{L, 0, 0}, {L, H, 0}, {L + o + 300, H / 2, 0}, 90},                               // rise
      {{L, H + Hg, 0}, {L, H, 0}, {L + o + 300, H + Hg / 2, 0}, 90},                     // guardrail at the top
      {{x0 + W, 0, 0}, {x0 + W, H, 0}, {x0 + W + o + 300, H / 2, 0}, 90},                // rise, end view
      {{x0 + W, H + Hg, 0}, {x0 + W, H, 0}, {x0 + W + o + 300, H + Hg / 2, 0}, 90},      // guardrail, end view
      {{x0, 0, 0}, {x0 + W, 0, 0}, {x0 + W / 2, o - 300, 0}, 0},                          // width, end view
      {{x0 + W - d.Bb, R, 0}, {x0 + W - d.Bb, 2 * R, 0}, {x0 + W - d.Bb + o + 200, 1.5 * R, 0}, 90},  // one riser
      {{xt - d.tw / 2, yt, 0}, {xt + d.tw / 2, yt, 0}, {xt, yt + o - 300, 0}, 0},          // first tread plate
  };
}

// Only the area goes through r2 and is written as a double; angle and weight are written straight
// from their single values.
std::string StairsCad_Summary(float theta, float Wt, float At) {
  return "楼梯角度：" + Text_FromFloat(theta) + " °\r\n" + "楼梯重量：" + Text_FromFloat(Wt) + " kg\r\n" +
         "楼梯面积：" + Text_FromDouble(r2(At)) + " ㎡\r\n";
}

// The live side view of the stairs on 画板_楼梯: floors, axis, one stringer with its
// cuts, treads, guardrail, nine captions and the angle warnings. Board pixels, y down;
// the bottom end of the stair is (x0, y0).
#include <cmath>
#include <iterator>

#include "common/text.h"
#include "stairs/stairs.h"
#include "stairs/stairs_internal.h"

// Draws the stair's side view as ten small functions, held in a table that Stairs_DrawPreview
// indexes by step. Each reads the finished StairsRun and places its lines relative to the origin
// that the frame step stores, so that step has to precede all the geometry. Pen and text colour
// persist on the canvas, and several steps rely on what an earlier one set. The tread and post
// loops also call the CAD hooks, so a CAD run walks the same indices as the preview.
int StairsPreviewX0 = 0, StairsPreviewY0 = 0;

namespace {

using S = StairsLineStyle;

double x0() { return StairsPreviewX0; }
double y0() { return StairsPreviewY0; }

void clear(const StairsRun&) { StairsCanvas_Clear(); }

void frame(const StairsRun&) {
  const int w = StairsPreviewCanvas.width, h = StairsPreviewCanvas.height;
  // The origin sits a tenth of the board in from the left and bottom: 528 × 352 gives (52, 316).
  StairsPreviewX0 = static_cast<int>(std::trunc(w / 10.0));
  StairsPreviewY0 = static_cast<int>(std::trunc(h - h / 10.0));
}

void referenceLines(const StairsRun& r) {
  // The upper floor is 800 mm long, turned into pixels by k: 80 pixels at k = 10.
  const double ls = r.Ls, hs = r.Hs, floor = 800 / double(r.k);
  StairsCanvas_SetPen(S::Dotted, kStairsGrey);
  StairsCanvas_Line(0, y0(), x0() + 2 * ls, y0());
  StairsCanvas_Line(x0() + ls, y0(), x0() + ls, y0() - hs);
  StairsCanvas_Line(x0() + ls + floor, y0() - hs, x0() + ls, y0() - hs);
  StairsCanvas_Line(x0() + ls + floor, y0() - hs, x0() + ls + floor, y0());
  StairsCanvas_SetPen(S::DashDot, kStairsRed);
  StairsCanvas_Line(x0(), y0(), x0() + ls, y0() - hs + r.O);
}

std::string oneDecimal(double v) { return Text_FromDouble(Num_Round(v, 1)); }

// Draws the four end cuts, each labelled in mm by multiplying the scaled length back by k, then
// the two long edges that join them. The blue text colour set here also serves the later captions
// and angle warnings.
void stringer(const StairsRun& r) {
  const double ls = r.Ls, hs = r.Hs, k = r.k, top = double(r.Ft) + r.O;
  StairsCanvas_SetPen(S::Solid, kStairsBlack);
  StairsCanvas_SetTextColour(kStairsBlue);
  StairsCanvas_Line(x0(), y0(), x0(), y0() - r.F);
  StairsCanvas_Text(x0() - 30, y0() - r.F - 10, oneDecimal(r.F * k));
  StairsCanvas_Line(x0(), y0(), x0() + r.G, y0());
  StairsCanvas_Text(x0() + r.G, y0() + 5, oneDecimal(r.G * k));
  StairsCanvas_Line(x0() + ls, y0() - hs, x0() + ls, y0() - hs + top);
  StairsCanvas_Text(x0() + ls + 5, y0() - hs + top - 10, oneDecimal(top * k));
  StairsCanvas_Line(x0() + ls, y0() - hs, x0() + ls - r.It, y0() - hs);
  StairsCanvas_Text(x0() + ls - r.It + 20, y0() - hs - 15, oneDecimal(r.It * k));
  StairsCanvas_Line(x0(), y0() - r.F, x0() + ls - r.It + 1, y0() - hs);
  StairsCanvas_Line(x0() + ls, y0() - hs + top, x0() + r.G + 1, y0());
}

// A caption: the label followed by its value, at the caption column.
void caption(const StairsRun& r, double d, const char* label, const std::string& value) {
  // The column lies 1.4 runs right of the foot; d shifts the line from half the stair's height,
  // negative upward.
  StairsCanvas_Text(x0() + r.Ls * 1.4, y0() - r.Hs / 2.0 + d, std::string(label) + value);
}

void firstCaptions(const StairsRun& r) {
  caption(r, -80, "楼梯长:", Stairs_Text("编辑框_楼梯长度"));
  caption(r, -60, "楼梯高:", Stairs_Text("编辑框_楼梯高度"));
  caption(r, -40, "踏步宽:", r.treadPlateWidth);
  caption(r, -20, "踏步高:", r.R);
  caption(r, 0, "梯角度:", oneDecimal(r.a));
}

void lengthCaptions(const StairsRun& r) {
  caption(r, 20, "梯梁长:", Text_FromFloat(r.Lb));
  caption(r, 40, "扶手长:", Text_FromFloat(r.Lh));
}

struct PlateKind {
  const char* control;
  int offset;  // of the front flange: +1 plate height, -1 minus plate height, 0 minus the riser
};
const PlateKind kPlateOffsets[] = {{"单选框_C型楼板", 1}, {"单选框_Z型楼板", -1}, {"单选框_大Z型", 0}};

void treads(const StairsRun& r) {
  // The riser text is in mm and needs dividing by k, while the going text is already scaled.
  const double k = r.k, riser = Text_ToFloat(r.R) / k, going = Text_ToFloat(r.T);
  const double plate = Stairs_Number("编辑框_踏板高") / k;
  double p = 0;
  // The first chosen kind wins. With y down, a positive p draws the front flange downward and a
  // negative one upward; with none chosen p stays 0.
  for (const PlateKind& kind : kPlateOffsets)
    if (Stairs_IsChosen(kind.control)) {
      p = kind.offset == 0 ? -riser : kind.offset * plate;
      break;
    }
  // Only the colour changes, so the solid style from the stringer step carries over.
  StairsCanvas_SetPenColour(kStairsGrey);
  for (int i = 1; i <= r.N; ++i) {
    const double xi = x0() + r.G + i * going, yi = y0() - i * riser;
    StairsCanvas_Line(xi, yi, xi - r.Wt, yi);
    StairsCanvas_Line(xi, yi, xi, yi + p);
    StairsCanvas_Line(xi - r.Wt, yi + plate, xi - r.Wt, yi);
    if (StairsCadRun.tread) StairsCadRun.tread(r, i);
  }
}

void guardrail(const StairsRun& r) {
  const double k = r.k, h = Stairs_Number("编辑框_护栏高度") / k, d = Stairs_Number("编辑框_距边") / k;
  const double foot = y0() - r.F - r.dz;
  // A fractional post count is cut: 5.8 gives 5 posts, the last at d + 4 × sp.
  const int posts = static_cast<int>(std::trunc(double(r.P)));
  StairsCanvas_SetPen(S::Solid, kStairsGrey);
  double xlast = 0, ylast = 0;
  for (int j = 1; j <= posts; ++j) {
    xlast = x0() + d + (j - 1) * double(r.sp);
    ylast = foot - (j - 1) * double(r.rz) + r.e;
    StairsCanvas_Line(xlast, ylast, xlast, ylast - h);
    if (StairsCadRun.post) StairsCadRun.post(r, j);
  }
  if (posts < 1) return;  // no post, no rail between posts
  StairsCanvas_Line(x0() + d, y0() + r.e - r.F - r.dz - h, xlast, ylast - h);
  // Half of e and half of h at both ends keep the mid-rail parallel to the handrail.
  if (Stairs_IsChosen("选择框_中横"))
    StairsCanvas_Line(x0() + d, y0() + r.e / 2.0 - r.F - r.dz - h / 2, xlast, ylast - h / 2 - r.e / 2.0);
}

void weightCaptions(const StairsRun& r) {
  caption(r, 60, "钢梯重:", Text_FromFloat(r.W));
  caption(r, 80, "梯面积:", Text_FromFloat(r.A));
}

void angleWarnings(const StairsRun& r) {
  // The tolerance keeps exactly 30 and 75 degrees free of a warning.
  if (r.a - 30 < -kTolerance) StairsCanvas_Text(10, 10, kStairsAngleLowWarning);
  if (r.a - 75 > kTolerance) StairsCanvas_Text(10, 10, kStairsAngleHighWarning);
}

// The order must match StairsPreviewStep, whose values start at 1.
void (*const kSteps[])(const StairsRun&) = {clear,          frame,   referenceLines, stringer,       firstCaptions,
                                            lengthCaptions, treads,  guardrail,      weightCaptions, angleWarnings};

}  // namespace

void Stairs_DrawPreview(StairsPreviewStep step, const StairsRun& run) {
  const int i = static_cast<int>(step) - 1;
  if (i >= 0 && i < static_cast<int>(std::size(kSteps))) kSteps[i](run);
}

// Uses a fixed position because a faulted run never reaches the frame step. The red stays set
// until the next stringer step restores blue.
void Stairs_DrawFault(std::string_view caption) {
  StairsCanvas_Clear();
  StairsCanvas_SetTextColour(kStairsRed);
  StairsCanvas_Text(10, 10, std::string(kStairsCannotCompute) + std::string(caption));
}

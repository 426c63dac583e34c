// The quantities of one stairs run, from the window's texts, before anything is
// written: numbers read in single precision, each step formed in double and held in
// single precision, the riser and tread kept as texts.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/text.h"
#include "common/work_limits.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "stairs/stairs.h"
#include "stairs/stairs_internal.h"

namespace {

constexpr double kPi = 3.1415926535;
double rad(double degrees) { return degrees * kPi / 180; }
double degreesOf(double radians) { return radians * 180 / kPi; }
// A quantity as it is held between steps.
float single(double v) { return static_cast<float>(v); }

// Captions of the inputs a run can stop at.
constexpr const char* kLengthCaption = "楼梯长度";
constexpr const char* kHeightCaption = "楼梯高度";
constexpr const char* kRiserCaption = "踏步高";
constexpr const char* kScaleCaption = "绘图倍数";
constexpr const char* kPostSpacingCaption = "护柱间距";
constexpr const char* kEdgeCaption = "距边";
constexpr const char* kMarginCaption = "利率";

// An angle of 0 leaves no slope (sin and tan 0), one of ±90 no run (cos 0).
const char* angleFault(float a) {
  if (!Num_IsNonZero(a)) return kHeightCaption;
  if (Num_Equal(std::fabs(a), 90)) return kLengthCaption;
  return nullptr;
}

// Step 6: half the vertical and half the horizontal depth of the stringer at angle a.
void cuts(StairsRun& r) {
  r.F = single(r2((r.hs / 2.0) / std::sin(rad(90 - r.a))));
  r.G = single(r2((r.hs / 2.0) / std::sin(rad(r.a))));
}

// Steps 7 and 8: riser, tread and tread count. False with r.fault set when a divisor is 0.
bool risersAndTreads(StairsRun& r) {
  Stairs_LookUpAngle(Num_Round(r.a, 0), r.tableRiser, r.tableTread);
  r.R = r.tableRiser;
  r.tread = r.tableTread;
  if (r.R.empty() || r.tread.empty() || Stairs_IsChosen("选择框_自定义")) {
    r.R = Stairs_Text("编辑框_踏步高");
    r.tread = Stairs_Text("编辑框_踏步宽");
  }
  const double riser = Text_ToFloat(r.R);
  if (!Num_IsNonZero(riser)) return r.fault = kRiserCaption, false;
  const double quotient = std::trunc(r.H / riser);
  if (!Num_ToInt(quotient, r.N)) return r.fault = kRiserCaption, false;
  if (!Num_IsNonZero(std::fmod(r.H, riser))) r.N -= 1;
  if (Stairs_IsChosen("单选框_压缩")) {
    if (r.N + 1 == 0) return r.fault = kHeightCaption, false;
    r.R = Text_FromDouble(Num_Round(r.H / (r.N + 1.0), 0));
  } else {
    if (r.N == 0) return r.fault = kHeightCaption, false;
    r.R = Text_FromDouble(Num_Round(r.H / double(r.N), 0));
    r.N -= 1;
  }
  if (!Num_IsNonZero(Text_ToFloat(r.R))) return r.fault = kHeightCaption, false;
  return true;
}

// Step 9: a riser deeper than half the stringer's vertical depth drops the top end.
bool topDrop(StairsRun& r, bool cadRun) {
  const double riser = Text_ToFloat(r.R) / double(r.k);
  if (!(riser - r.F > kTolerance)) return true;
  if (cadRun)
    r.O = single(r2(riser - r.Ft + Stairs_Number("编辑框_踏板高") / double(r.k)));
  else
    r.O = single(riser - r.Ft + 40 / double(r.k));
  r.a = single(r2(degreesOf(std::atan((double(r.Hs) - r.O) / r.Ls))));
  if (const char* fault = angleFault(r.a)) return r.fault = fault, false;
  cuts(r);
  r.Ft = r.F;
  r.It = single(r2((double(r.Ft) - r.O) / std::tan(rad(r.a))));
  return true;
}

// Step 10: the four plates that close the cuts of a stringer end.
void closurePlates(StairsRun& r) {
  static const char* const kPlates[4] = {"编辑框_封板1长", "编辑框_封板2长", "编辑框_封板3长", "编辑框_封板4长"};
  r.autoPlates = Stairs_IsChosen("单选框_封板自动");
  if (r.autoPlates) {
    const double k = r.k;
    const double lengths[4] = {r2(r.F) * k, r2(r.G) * k, r2(double(r.Ft) + r.O) * k, r2(r.It) * k};
    for (int i = 0; i < 4; ++i) r.plateLength[i] = Text_FromDouble(lengths[i]);
    r.plateWidth = Stairs_Text("编辑框_梯梁宽度");
  } else {
    for (int i = 0; i < 4; ++i) r.plateLength[i] = Stairs_Text(kPlates[i]);
    r.plateWidth = Stairs_Text("编辑框_封板宽");
  }
  const std::string thickness = Stairs_Text("编辑框_封板厚");
  const bool merged = Stairs_IsChosen("选择框_合并封板");
  double total = 0;
  for (int i = 0; i < 4; ++i)
    if (i != 2 || !merged) total += Stairs_ComputePartWeight(r.plateLength[i], r.plateWidth, thickness);
  r.closureWeight = single(total * 2);
}

// Step 11: the tread plate is the tread plus the overlap; its connection piece is shorter.
void treadPlate(StairsRun& r) {
  r.treadPlateWidth = Text_FromFloat(single(double(Text_ToFloat(r.tread)) + Stairs_Number("编辑框_楼板交叠")));
  r.connectionLength =
      Text_FromFloat(single(double(Text_ToFloat(r.treadPlateWidth)) - Stairs_Number("编辑框_与踏步宽差")));
  r.connectionWeight = Stairs_ComputePartWeight(r.connectionLength, Stairs_Text("编辑框_踏板连接展开宽"),
                                                Stairs_Text("编辑框_踏板连接料厚"));
}

// Steps 13 and 14: lengths, the plate width on the board and the going (a going that
// rounds to 0 would divide the remainder of the record).
bool lengthsAndGoing(StairsRun& r) {
  const double edge = Stairs_Number("编辑框_距边");
  r.Lb = single(Num_Round(std::sqrt(double(r.L) * r.L + double(r.H) * r.H), 1));
  r.Lh = single(((double(r.Ls) - r.It) * r.k - edge) / std::cos(rad(r.a)));
  r.Wt = single((double(Text_ToFloat(r.tread)) + Stairs_Number("编辑框_楼板交叠")) / r.k);
  r.T = Text_FromDouble(r2((Text_ToFloat(r.R) / double(r.k)) / std::tan(rad(r.a))));
  if (!Num_IsNonZero(Text_ToFloat(r.T))) return r.fault = kHeightCaption, false;
  return true;
}

// Step 15: posts along the slope at the given spacing, the first at the edge distance.
bool guardrailPosts(StairsRun& r) {
  const double k = r.k;
  const double edge = Stairs_Number("编辑框_距边") / k;
  const double spacing = (Stairs_Number("编辑框_护柱间距") / k) * std::sin(rad(90 - r.a));
  if (!Num_IsNonZero(spacing)) return r.fault = kPostSpacingCaption, false;
  int quotient = 0;
  if (!Num_ToInt(std::trunc((double(r.Ls) - edge - r.It) / spacing), quotient))
    return r.fault = kPostSpacingCaption, false;
  r.P = single(quotient + 2.0);
  if (Num_Equal(r.P, 1)) return r.fault = kEdgeCaption, false;
  r.sp = single((double(r.Ls) - r.It - edge) / (double(r.P) - 1));
  r.dz = single(Stairs_Number("编辑框_距边") * std::tan(rad(r.a)) / k);
  r.e = Stairs_IsChosen("单选框_铰") ? single(Stairs_Number("编辑框_梯梁高度") / std::sin(rad(90 - r.a)) / k) : 0;
  r.rz = single(double(r.sp) * std::tan(rad(r.a)));
  return true;
}

// Step 16: the developed lengths the run writes, and the weights those writes give.
void developedLengths(StairsRun& r) {
  const double rail = Stairs_Number("编辑框_护栏高度") * double(r.P) * 2;
  const double handrails = Stairs_IsChosen("选择框_中横") ? 4 : 2;
  r.stringerLength = Text_FromFloat(r.Lb);
  r.treadPlateLength = Text_FromFloat(single(Stairs_Number("编辑框_楼梯宽度") - Stairs_Number("编辑框_梯梁宽度")));
  r.guardrailLength = Text_FromFloat(single(double(r.Lh) * handrails + rail));
  r.stringerWeight = Stairs_ComputePartWeight(r.stringerLength, Stairs_Text("编辑框_展开宽"), Stairs_Text("编辑框_料厚"));
  r.treadPlateWeight =
      Stairs_ComputePartWeight(r.treadPlateLength, Stairs_Text("编辑框_楼板展开宽"), Stairs_Text("编辑框_楼板料厚"));
  r.guardrailWeight =
      Stairs_ComputePartWeight(r.guardrailLength, Stairs_Text("编辑框_护栏展开宽"), Stairs_Text("编辑框_护栏料厚"));
}

// Steps 17 and 18: total weight and coated area.
void weightAndArea(StairsRun& r) {
  const double n = r.N;
  r.W = single(double(r.stringerWeight) * 2 + double(r.treadPlateWeight) * n + r.guardrailWeight + r.closureWeight +
            Stairs_Number("编辑框_挂卡单重") * 2 + double(r.connectionWeight) * n * 2);
  const double q = Stairs_IsChosen("单选框_矩形") ? 1 : 2;
  const bool merged = Stairs_IsChosen("选择框_合并封板");
  double plates = 0;
  for (int i = 0; i < 4; ++i)
    if (i != 2 || !merged) plates += Text_ToFloat(r.plateLength[i]);
  auto num = [](const std::string& text) { return double(Text_ToFloat(text)); };
  r.A = single((num(r.stringerLength) * Stairs_Number("编辑框_展开宽") * q * 2 +
             num(r.treadPlateLength) * Stairs_Number("编辑框_楼板展开宽") * n * 2 +
             num(r.connectionLength) * Stairs_Number("编辑框_踏板连接展开宽") * n * 4 +
             plates * num(r.plateWidth) * 4 + num(r.guardrailLength) * Stairs_Number("编辑框_护栏展开宽") +
             Stairs_Number("编辑框_挂卡展开长") * Stairs_Number("编辑框_挂卡展开宽") * 4) /
            1000000);
}

// Step 20: the cost model as this window applies it; nothing is rounded.
bool cost(StairsRun& r) {
  const double m = Stairs_Number("编辑框_利率") / 100;
  if (!(1 - m > kTolerance)) return r.fault = kMarginCaption, false;
  const double t = Stairs_Number("编辑框_税率") / 100;
  const double w = r.W;
  const double steel = Stairs_Number("编辑框_钢材单价");
  const double processing = Stairs_Number("编辑框_加工"), transport = Stairs_Number("编辑框_运输费"),
               installation = Stairs_Number("编辑框_安装");
  CostList& c = r.cost;
  c.weight = r.W;
  c.area = r.A;
  c.processing = single(w * processing);
  c.transport = single(w * transport);
  c.installation = single(w * installation);
  const float loss = single(Stairs_Number("编辑框_亏损重量") * steel / 1000);
  c.total = single(w * (steel / 1000 + processing + transport + installation) + double(r.A) * Stairs_Number("编辑框_喷粉单价") +
                Stairs_Number("编辑框_五金") + loss);
  const double net = double(c.total) / (1 - m);
  const bool included = Stairs_IsChosen("选择框_含税");
  c.tax = included ? single(net * t) : 0;
  c.profit = single(net * m);
  c.price = included ? single(net * (1 + t)) : single(net);
  return true;
}

}  // namespace

float Stairs_ComputePartWeight(std::string_view length, std::string_view width, std::string_view thickness) {
  const double l = Text_ToFloat(length), w = Text_ToFloat(width), t = Text_ToFloat(thickness);
  return single(r2(((l / 1000) * w) / 1000 * t * kSteelDensity));
}

namespace {

// The sizes the run divides, subtracts or draws: above 0, or (the overlap and the edge
// distance) not below it. The riser and tread typed are read only when chosen.
struct StairsSize {
  const char* control;
  const char* caption;
  bool zeroAllowed;
};
constexpr StairsSize kSizes[] = {
    {"编辑框_楼梯长度", kLengthCaption, false}, {"编辑框_楼梯宽度", "楼梯宽度", false},
    {"编辑框_楼梯高度", kHeightCaption, false}, {"编辑框_梯梁宽度", "梯梁宽度", false},
    {"编辑框_梯梁高度", "梯梁高度", false},     {"编辑框_护柱间距", kPostSpacingCaption, false},
    {"编辑框_楼板交叠", "楼板交叠", true},      {"编辑框_距边", kEdgeCaption, true},
};
constexpr StairsSize kOwnSteps[] = {{"编辑框_踏步高", kRiserCaption, false}, {"编辑框_踏步宽", "踏步宽", false}};

const char* sizeFault() {
  auto fault = [](const StairsSize& size) {
    const double v = Stairs_Number(size.control);
    return !std::isfinite(v) || v < 0 || (!size.zeroAllowed && !(v > 0));
  };
  for (const StairsSize& size : kSizes)
    if (fault(size)) return size.caption;
  if (Stairs_IsChosen("选择框_自定义"))
    for (const StairsSize& size : kOwnSteps)
      if (fault(size)) return size.caption;
  return nullptr;
}

// The treads and posts a run works out and previews, bounded: past the limit the caption
// of the box that makes them.
const char* workFault(const StairsRun& r) {
  // A run of no tread or no post is a stairs too; only a count past the limit is refused.
  if (!Work_WithinLimit(std::max(0.0, r.N + 1.0), Work_Limits.stairsTreads)) return kHeightCaption;
  if (!Work_WithinLimit(std::max(0.0, double(r.P)), Work_Limits.stairsTreads)) return kPostSpacingCaption;
  return nullptr;
}

// The sizes of the stairs record that the board's stairs tool copies into its row and
// the 3D stairs loops over: the input cells (1..3, 61) and the record's run, width and
// rise, each above 0.
struct RecordSize {
  int row, column;
  int position;  // in the "/"-separated text of the cell, -1 the whole text
  const char* caption;
};
constexpr RecordSize kRecordSizes[] = {
    {kStairsInputFirstRow, kStairsInputColumn, -1, kLengthCaption},
    {kStairsInputFirstRow + 1, kStairsInputColumn, -1, "楼梯宽度"},
    {kStairsInputFirstRow + 2, kStairsInputColumn, -1, kHeightCaption},
    {kStairsRecordRow, kStairsRecordColumn, 0, kLengthCaption},
    {kStairsRecordRow, kStairsRecordColumn, 1, "楼梯宽度"},
    {kStairsRecordRow, kStairsRecordColumn, 2, kHeightCaption},
};
// The record's tread count and posts per side, bounded as a run's.
constexpr int kRecordTreads = 11, kRecordPosts = 16;

std::string recordRefusal(std::string_view complaint) {
  return std::string(kStairsWindowName) + "：" + std::string(complaint);
}

}  // namespace

StairsRun Stairs_ComputeRun(bool cadRun) {
  StairsRun r;
  r.k = Stairs_Number("编辑框_绘图倍数");
  if (r.k - 1 < -kTolerance) return r.fault = kScaleCaption, r;
  if (const char* fault = sizeFault()) return r.fault = fault, r;
  r.L = Stairs_Number("编辑框_楼梯长度");
  r.H = Stairs_Number("编辑框_楼梯高度");
  r.Ls = single(double(r.L) / r.k);
  r.Hs = single(double(r.H) / r.k);
  r.hs = single(Stairs_Number("编辑框_梯梁高度") / r.k);
  if (!Num_IsNonZero(r.Ls)) return r.fault = kLengthCaption, r;
  r.a = single(r2(degreesOf(std::atan(double(r.Hs) / r.Ls))));
  r.a0 = r.a;
  if (const char* fault = angleFault(r.a)) return r.fault = fault, r;
  cuts(r);
  r.F0 = r.F;
  r.Ft = r.F;
  r.It = r.G;
  r.O = 0;
  if (!risersAndTreads(r)) return r;
  if (const char* fault = workFault(r)) return r.fault = fault, r;
  if (!topDrop(r, cadRun)) return r;
  closurePlates(r);
  treadPlate(r);
  if (!lengthsAndGoing(r) || !guardrailPosts(r)) return r;
  if (const char* fault = workFault(r)) return r.fault = fault, r;
  developedLengths(r);
  weightAndArea(r);
  cost(r);
  return r;
}

std::string Stairs_CheckBoardRecord() {
  const std::vector<std::string> record = Text_Split(Settings_Read(kStairsRecordRow, kStairsRecordColumn), "/");
  auto field = [&](int position) {
    return position < static_cast<int>(record.size()) ? record[position] : std::string();
  };
  for (const RecordSize& size : kRecordSizes) {
    double value = 0;
    const std::string text = size.position < 0 ? Settings_Read(size.row, size.column) : field(size.position);
    if (!Text_ParseNumber(text, value) || !(value > 0))
      return recordRefusal(std::string(kStairsCannotCompute) + size.caption);
  }
  // The counts bound as a run's; a record without them (a shorter one) draws no loop of them.
  StairsRun counts;
  double treads = 0, posts = 0;
  const std::string treadText = field(kRecordTreads), postText = field(kRecordPosts);
  if (!treadText.empty() && !Text_ParseNumber(treadText, treads))
    return recordRefusal(std::string(kStairsCannotCompute) + kHeightCaption);
  if (!postText.empty() && !Text_ParseNumber(postText, posts))
    return recordRefusal(std::string(kStairsCannotCompute) + kPostSpacingCaption);
  counts.N = static_cast<int>(treads);  // within 1e9 once parsed
  counts.P = static_cast<float>(posts);
  if (const char* fault = workFault(counts)) return recordRefusal(Work_TooMuchMessage(fault));
  return "";
}

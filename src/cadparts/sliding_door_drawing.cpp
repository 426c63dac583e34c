/*
 * Draws two equal door leaves side by side from one set of inputs. SlidingDoor_OnDraw reads the
 * boxes once and passes the same record to the checks, the block sizes, the insertion points, the
 * notes and the dimensions, so all of them agree. Blocks and references are computed as plain
 * lists first and only then sent to the CAD, tied together by the block name. The pitches divide
 * by the member counts less one, so the inputs must have passed SlidingDoor_CheckInputs before any
 * geometry is asked for.
 */
#include "cadparts/sliding_door_drawing.h"

#include <cmath>

#include "cad/cad.h"
#include "cadparts/block_comment.h"
#include "cadparts/drawing_steps.h"
#include "cadparts/outline_block.h"
#include "common/text.h"
#include "panel/panel_controls.h"

namespace {

constexpr const char* kWidthBox = "编辑框_移门宽";
constexpr const char* kHeightBox = "编辑框_移门高";
constexpr const char* kSectionWidthBox = "编辑框_截面宽";
constexpr const char* kSectionDepthBox = "编辑框_截面高";
constexpr const char* kRailCountBox = "编辑框_横数量";
constexpr const char* kStileCountBox = "编辑框_竖数量";

// Fixed sizes of the leaves, mm.
constexpr double kFloorGap = 100;      // the frame starts above the floor line y = 0
constexpr double kLeafGap = 50;        // between the two leaves
constexpr double kWheelInset = 50;     // wheel centres in from each leaf edge
// Half of the 75 wheel diameter, so the wheel touches y = 0 and its top at 75 stays 25 below the
// frame.
constexpr double kWheelHeight = 37.5;  // wheel centres above the floor line
constexpr double kWheelDiameter = 75, kWheelInnerDiameter = 50;
constexpr double kDimensionOffset = 300;

struct InputLimit {
  bool (*refused)(const SlidingDoorInputs&);
  const char* message;
};
using I = const SlidingDoorInputs&;
// The first row that refuses gives the message, so the order counts. Both counts are bounded
// before the last row multiplies them, which keeps that product far from overflow. With Nh = 101,
// Nv = 102 gives 100 x 100 = 10000 posts and passes, while Nv = 103 gives 10100 and is refused.
const InputLimit kInputLimits[] = {
    {[](I in) { return in.Nh < 2; }, "横向数量不能小于2！"},
    {[](I in) { return in.Nv < 2; }, "纵向数量不能小于2！"},
    {[](I in) { return in.Nh > kSlidingDoorMemberLimit; }, "横向数量不能大于10000！"},
    {[](I in) { return in.Nv > kSlidingDoorMemberLimit; }, "纵向数量不能大于10000！"},
    {[](I in) { return (in.Nh - 1) * (in.Nv - 2) > kSlidingDoorMemberLimit; },
     "横向数量与纵向数量给出的中短柱不能超过10000根！"},
};

std::string material(I in) { return in.roundTube ? "圆管" : "方管"; }
std::string number(double v) { return Text_FromDouble(v); }

struct Spot {
  double x, y, rotation;
};
// The spot on leaf 1, then the same on leaf 2 (leafOffset to the right).
void sideBySide(std::vector<SlidingDoorInsert>& inserts, const char* block, Spot at, double leafOffset) {
  for (double offset : {0.0, leafOffset}) inserts.push_back({block, at.x + offset, at.y, at.rotation});
}
// Both spots on leaf 1, then both on leaf 2.
void leafByLeaf(std::vector<SlidingDoorInsert>& inserts, const char* block, Spot first, Spot second,
                double leafOffset) {
  for (double offset : {0.0, leafOffset})
    for (Spot at : {first, second}) inserts.push_back({block, at.x + offset, at.y, at.rotation});
}

}  // namespace

SlidingDoorInputs SlidingDoor_ReadInputs() {
  SlidingDoorInputs in;
  in.widthText = Panel_ControlText(kWidthBox);
  in.heightText = Panel_ControlText(kHeightBox);
  in.sectionWidthText = Panel_ControlText(kSectionWidthBox);
  // The section depth is kept only as text: it appears in the notes, while the drawn tube width is
  // s.
  in.sectionDepthText = Panel_ControlText(kSectionDepthBox);
  in.W = Drawing_SingleValue(kWidthBox);
  in.H = Drawing_SingleValue(kHeightBox);
  in.s = Drawing_SingleValue(kSectionWidthBox);
  in.Nh = Text_ToInt(Panel_ControlText(kRailCountBox));
  in.Nv = Text_ToInt(Panel_ControlText(kStileCountBox));
  in.roundTube = Panel_ControlValue("单选框_移门圆管") != 0;
  return in;
}

std::string SlidingDoor_CheckInputs(const SlidingDoorInputs& in) {
  for (const InputLimit& limit : kInputLimits)
    if (limit.refused(in)) return limit.message;
  return "";
}

double SlidingDoor_PitchY(const SlidingDoorInputs& in) {
  // Centre distance of the rails, cut to whole millimetres. H = 2100, s = 50 and Nh = 5 give 1950
  // / 4 = 487.5, so 487. The top rail is placed from H and not by the pitch, so the 2 mm left over
  // fall in the top bay.
  return std::trunc((in.H - kFloorGap - in.s) / static_cast<double>(in.Nh - 1));
}
double SlidingDoor_PitchX(const SlidingDoorInputs& in) {
  // The same rule across the leaf: W = 1000, s = 50 and Nv = 5 give 950 / 4 = 237.5, so 237.
  return std::trunc((in.W - in.s) / static_cast<double>(in.Nv - 1));
}

std::vector<SlidingDoorBlock> SlidingDoor_Blocks(const SlidingDoorInputs& in) {
  using Shape = SlidingDoorShape;
  // Middle rails fit between the stiles, hence W less two tube widths. The post is the one bar
  // defined upright: a is its width s and b its height, the pitch less one tube width, for example
  // 487 - 50 = 437. The stiles are defined lying down and turned when inserted.
  return {{"上下梁", Shape::MitredBar, in.W, in.s},
          {"左右柱", Shape::MitredBar, in.H - kFloorGap, in.s},
          {"中横梁", Shape::Bar, in.W - 2 * in.s, in.s},
          {"中短柱", Shape::Bar, in.s, SlidingDoor_PitchY(in) - in.s},
          {"脚轮", Shape::Wheel, kWheelDiameter, kWheelInnerDiameter}};
}

std::vector<SlidingDoorInsert> SlidingDoor_Inserts(const SlidingDoorInputs& in) {
  const double W = in.W, H = in.H, s = in.s, leaf = W + kLeafGap;
  const double pitchY = SlidingDoor_PitchY(in), pitchX = SlidingDoor_PitchX(in);
  // Bars are centred on their base point, so these are centre lines: the bottom rail half a tube
  // above the gap, the stiles midway between y = 100 and y = H.
  const double bottom = kFloorGap + s / 2;
  const double stileY = H / 2 + kFloorGap / 2;
  std::vector<SlidingDoorInsert> inserts;
  // A mitred bar has its long edge at the bottom. The rotations turn that edge to the outside of
  // the frame on all four sides: half a turn for the top rail, a quarter turn clockwise for the
  // left stile and anticlockwise for the right.
  leafByLeaf(inserts, "上下梁", {0, bottom, 0}, {0, H - s / 2, kSlidingDoorPi}, leaf);
  leafByLeaf(inserts, "左右柱", {-W / 2 + s / 2, stileY, -kSlidingDoorHalfPi}, {W / 2 - s / 2, stileY, kSlidingDoorHalfPi},
             leaf);
  // Row Nh - 1 is the top rail's place.
  for (long long i = 1; i <= in.Nh - 1; ++i) {
    if (i != in.Nh - 1) sideBySide(inserts, "中横梁", {0, bottom + i * pitchY, 0}, leaf);
    // The two stiles count among the Nv members, so Nv = 2 leaves no posts.
    for (long long j = 1; j <= in.Nv - 2; ++j)
      sideBySide(inserts, "中短柱", {-W / 2 + s / 2 + j * pitchX, bottom + (i - 0.5) * pitchY, 0}, leaf);
  }
  leafByLeaf(inserts, "脚轮", {-W / 2 + kWheelInset, kWheelHeight, 0}, {W / 2 - kWheelInset, kWheelHeight, 0}, leaf);
  return inserts;
}

std::string SlidingDoor_SizeNote(const SlidingDoorInputs& in) {
  return "移门宽: " + in.widthText + "mm\r\n" + "移门高: " + in.heightText + "mm\r\n" + "材料: " + material(in) +
         "\r\n" + "截面宽: " + in.sectionWidthText + "mm\r\n" + "截面高: " + in.sectionDepthText + "mm\r\n";
}

std::string SlidingDoor_CutList(const SlidingDoorInputs& in) {
  // The counts cover both leaves and must match what SlidingDoor_Inserts places: Nh = 5 and Nv = 5
  // give 3 x 2 = 6 middle rails and 4 x 3 x 2 = 24 posts. The lengths below repeat the formulas of
  // SlidingDoor_Blocks, so change them together.
  const double railCount = static_cast<double>((in.Nh - 2) * 2);
  const double postCount = static_cast<double>((in.Nh - 1) * (in.Nv - 2) * 2);
  return "材  料：" + in.sectionWidthText + "mm * " + in.sectionDepthText + "mm " + material(in) + "\r\n" +
         "上下梁：" + in.widthText + "mm 4根\r\n" + "左右柱：" + number(in.H - kFloorGap) + "mm 4根\r\n" +
         "中横梁：" + number(in.W - 2 * in.s) + "mm " + number(railCount) + "根\r\n" + "中短柱：" +
         number(SlidingDoor_PitchY(in) - in.s) + "mm " + number(postCount) + "根\r\n" + "脚  轮：4 个 ";
}

namespace {

std::string blockComment(double a, double b, const std::string& name) {
  return DrawingPartComment_Compose({name, {a, b}, true});
}

}  // namespace

// The top edge is shorter by b at each end over a height of b, which makes 45 degree mitres: a =
// 1000 and b = 50 give a bottom edge from -500 to 500 and a top edge from -450 to 450.
void SlidingDoor_AddMitredBarBlock(double a, double b, const std::string& name, int colour) {
  ComponentOutline outline;
  outline.polylines = {
      {{{-a / 2, -b / 2, 0}, {-a / 2 + b, b / 2, 0}, {a / 2 - b, b / 2, 0}, {a / 2, -b / 2, 0}}, true}};
  Outline_DefineBlock(outline, name, colour, blockComment(a, b, name));
}

void SlidingDoor_AddBarBlock(double a, double b, const std::string& name, int colour) {
  ComponentOutline outline;
  outline.polylines = {{{{-a / 2, -b / 2, 0}, {-a / 2, b / 2, 0}, {a / 2, b / 2, 0}, {a / 2, -b / 2, 0}}, true}};
  Outline_DefineBlock(outline, name, colour, blockComment(a, b, name));
}

// a and b are diameters; they are halved for the circles but go into the comment unhalved.
void SlidingDoor_AddWheelBlock(double a, double b, const std::string& name, int colour) {
  ComponentOutline outline;
  outline.circles = {{{0, 0, 0}, a / 2, true}, {{0, 0, 0}, b / 2, true}};
  Outline_DefineBlock(outline, name, colour, blockComment(a, b, name));
}

namespace {

using AddBlock = void (*)(double, double, const std::string&, int);
AddBlock addBlockOf(SlidingDoorShape shape) {
  switch (shape) {
    case SlidingDoorShape::MitredBar: return SlidingDoor_AddMitredBarBlock;
    case SlidingDoorShape::Bar: return SlidingDoor_AddBarBlock;
    case SlidingDoorShape::Wheel: return SlidingDoor_AddWheelBlock;
  }
  // Reached only by a value outside the enum, which is drawn as a plain bar.
  return SlidingDoor_AddBarBlock;
}

void addDimensions(I in) {
  // right is the outer edge of leaf 2, its centre W + 50 plus W / 2: 1550 for W = 1000.
  const double W = in.W, H = in.H, leaf = W + kLeafGap, right = 3 * W / 2 + kLeafGap;
  Cad_AddRotatedDimension({W / 2, H, 0}, {-W / 2, H, 0}, {0, H + kDimensionOffset, 0}, 0, "");
  Cad_AddRotatedDimension({W / 2 + leaf, H, 0}, {-W / 2 + leaf, H, 0}, {leaf, H + kDimensionOffset, 0}, 0, "");
  // The height is measured down to y = 0, so it includes the floor gap. The angle here is 90, in
  // degrees, unlike the radians of the references.
  Cad_AddRotatedDimension({right, H, 0}, {right, 0, 0}, {right + kDimensionOffset, H / 2, 0}, 90, "");
}

}  // namespace

void SlidingDoor_OnDraw() {
  const SlidingDoorInputs in = SlidingDoor_ReadInputs();
  // The refusal text is computed first and passed in; on false the command ends before a block
  // size or pitch is calculated. Both leaves count for the scale, hence W x 2.
  if (!Drawing_OpenShopDrawing(
          {kWidthBox, kHeightBox, kSectionWidthBox, kSectionDepthBox, kRailCountBox, kStileCountBox},
          SlidingDoor_CheckInputs(in), in.W * 2 / 200, kSlidingDoorScaleOffset))
    return;
  // Definitions come before references, which name their block.
  for (const SlidingDoorBlock& b : SlidingDoor_Blocks(in)) addBlockOf(b.shape)(b.a, b.b, b.name, kSlidingDoorColour);
  for (const SlidingDoorInsert& r : SlidingDoor_Inserts(in))
    Cad_InsertBlock({r.x, r.y, 0, r.block, 1, 1, 1, r.rotation, CadShortInsertPassword.c_str()});
  Drawing_InsertFrame(-1400, -1500, 2);
  Cad_AddMText({-1000, -600, 0}, 10000, SlidingDoor_SizeNote(in), 50, "0", 7);
  Cad_AddMText({1000, -600, 0}, 10000, SlidingDoor_CutList(in), 50, "0", 7);
  addDimensions(in);
  Drawing_ZoomExtents();
}

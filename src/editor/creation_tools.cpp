/*
 * Creates one object row from the current tool when a drag is released. Editor_CreateObject first
 * settles size, insertion point and angle in the shared editor globals and rowAngle, then passes
 * the gates, looks the tool up in kCreationKinds and adds the row. writeCommonFields fills
 * defaults for every kind, and writeKindFields then overwrites or extends them from the kind's
 * table entry and its further function. The order matters: the gates and the common fields read
 * what the geometry steps have just stored.
 */
#include "editor/creation_tools.h"

#include <cmath>
#include <string>

#include "board/plan_drawing.h"
#include "common/text.h"
#include "document/document.h"
#include "editor/editor_state.h"
#include "editor/move_copy.h"
#include "port/ui/ui.h"
#include "shell/balloon.h"

namespace {

constexpr double kPi = 3.1415926535;
// Every dimension row gets this width; only its length comes from the picked anchors.
constexpr float kDimensionWidth = 600;
// Both the width written for a turned wall and the mark by which wallFields recognises one, so the
// drag has to produce this same value.
constexpr float kWallThickness = 200;

// The Z angle of the row being written (the dimension's direction, a wall along Y).
double rowAngle = 0;

std::string panelText(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }
double panelNumber(std::string_view control) { return Text_ToDouble(panelText(control)); }
int panelIndex(std::string_view control) { return Doc_ControlValue(DocToolPanelWindow, control, -1); }

// None yields 0, but writeKindFields tests for None first, so that 0 does not reach the table.
double valueOf(const CreationValue& v) {
  switch (v.from) {
    case CreationValueFrom::Fixed: return v.value;
    case CreationValueFrom::Cell: return Settings_ReadNumber(v.row, v.column);
    case CreationValueFrom::PanelNumber: return panelNumber(v.control);
    case CreationValueFrom::None: break;
  }
  return 0;
}

// ---- Further columns by kind --------------------------------------------------------------------------

void slabFields() {
  // Runs after the common fields, so the template's names and sizes replace "矩形" and the dragged
  // size.
  ObjectTable_SetField("三维文件名", Settings_Read(7, 51));
  ObjectTable_SetField("绘图名称二维", Settings_Read(6, 51));
  ObjectTable_SetField("物体长度", static_cast<float>(Settings_ReadNumber(19, 51)));
  ObjectTable_SetField("物体宽度", static_cast<float>(Settings_ReadNumber(20, 51)));
  // Only the exact text kFalseText gives 0; any other cell text gives 1.
  ObjectTable_SetField("公用", Settings_Read(18, 51) == kFalseText ? 0.0f : 1.0f);
  if (Doc_IsLoaded(DocToolPanelWindow)) ObjectTable_SetField("图号", panelText("编辑框_扣板图纸"));
}

// Replaces the dragged size with the settings cells. The address of this function also marks the
// stairs kind in Editor_CreateObject, so giving it to another kind would subject that kind to the
// stairs check.
void stairsFields() {
  ObjectTable_SetField("物体长度", static_cast<float>(Settings_ReadNumber(2, 61)));
  ObjectTable_SetField("物体宽度", static_cast<float>(Settings_ReadNumber(1, 61)));
  ObjectTable_SetField("三维文件名", Settings_Read(10, 51));
  ObjectTable_SetField("绘图名称二维", Settings_Read(11, 51));
  if (Doc_IsLoaded(DocStairsWindow))
    ObjectTable_SetField("图号", Doc_ControlText(DocStairsWindow, "编辑框_楼梯图"));
  else
    Balloon_Show(kCreationNoStairsDrawing);
}

void dimensionFields() {
  ObjectTable_SetField("物体坐标X", EditorInsertPoint[0]);
  ObjectTable_SetField("物体坐标Y", EditorInsertPoint[1]);
}

// A wall dragged taller than wide (the drag set its length to the thickness) keeps
// the long side as its length, turned by 90 degrees.
void wallFields() {
  // Example: a drag that left length 200 and width 3500 is written as length 3500, width 200,
  // angle 90. For any other length the common fields stand.
  if (!Num_Equal(EditorToolLength, kWallThickness)) return;
  ObjectTable_SetField("物体长度", EditorToolWidth);
  ObjectTable_SetField("物体宽度", kWallThickness);
  ObjectTable_SetField("Z角度", 90.0);
}

// Shared by both frame kinds, which differ here only in the 2D name. The two drawing names replace
// the defaults "矩形" and "长方体"; the size stays as rackFrameSize or the drag left it.
void rackFields(const std::string& frame2dName) {
  ObjectTable_SetField("公用", EditorUprightWidth);
  ObjectTable_SetField("货架名称", panelText("编辑框_货架名称"));
  ObjectTable_SetField("三维文件名", panelText("编辑框_三维文件"));
  ObjectTable_SetField("绘图名称三维", panelText("组合框_货架编号"));
  ObjectTable_SetField("绘图名称二维", frame2dName);
}
// CreationKind::further takes no arguments, so each frame kind needs its own wrapper to pass its
// name.
void mainFrameFields() { rackFields(RackMainFrame2dName); }
void subFrameFields() { rackFields(RackSubFrame2dName); }

// The upright-like kinds stand: the component length is their height.
bool isUprightKind(std::string_view tool) {
  return tool == "圆柱体" || tool == "立柱" || tool == "封板" || tool == "封网";
}

// The component entries leave height and elevation as none() in the table, so this function writes
// them itself, together with the panel's angles in place of the common ones.
void componentFields() {
  const std::string& tool = EditorCurrentTool;
  if (tool == "护栏") ObjectTable_SetField("数量", static_cast<int>(Text_ToInt(panelText("编辑框_护栏层数"))));
  const float length = static_cast<float>(panelNumber("编辑框_组件长"));
  const float sectionWidth = static_cast<float>(panelNumber("编辑框_截面宽"));
  const float sectionHeight = static_cast<float>(panelNumber("编辑框_截面高"));
  // Example: length 3000, section width 90 and section height 60 give an upright kind height 3000,
  // length 90 and width 60; another kind gets length 3000, width 90 and height 60.
  if (isUprightKind(tool)) {
    ObjectTable_SetField("物体高度", length);
    ObjectTable_SetField("物体宽度", sectionHeight);
    ObjectTable_SetField("物体长度", sectionWidth);
    ObjectTable_SetField("公用", static_cast<float>(panelIndex("组合框_立柱截面")));
  } else {
    ObjectTable_SetField("物体长度", length);
    ObjectTable_SetField("物体宽度", sectionWidth);
    ObjectTable_SetField("物体高度", sectionHeight);
  }
  if (tool == "横梁") ObjectTable_SetField("公用", static_cast<float>(panelIndex("组合框_横梁截面")));
  ObjectTable_SetField("物体坐标Z", panelNumber("编辑框_组件标高"));
  ObjectTable_SetField("X角度", panelNumber("编辑框_角度X"));
  ObjectTable_SetField("Y角度", panelNumber("编辑框_角度Y"));
  ObjectTable_SetField("Z角度", panelNumber("编辑框_角度Z"));
  // The list index counts from 0 and the settings rows from 1: index 2 reads row 3 of column 54
  // for the 3D file and row 3 of column 53 for the 2D name. Both columns must therefore keep the
  // order of the list.
  const int k = panelIndex("组合框_模型");
  ObjectTable_SetField("三维文件名", Settings_Read(k + 1, 54));
  ObjectTable_SetField("绘图名称二维", Settings_Read(k + 1, 53));
  if (!Doc_IsLoaded(DocToolPanelWindow)) return;
  ObjectTable_SetField("图号", panelText("编辑框_模型图号"));
  const std::string ownName = panelText("编辑框_自定名称");
  // A typed name counts only while its box is ticked, and a ticked box with an empty name leaves
  // 组编号 as it was.
  if (Doc_ControlValue(DocToolPanelWindow, "选择框_自定名称") == 1 && !ownName.empty())
    ObjectTable_SetField("组编号", ownName);
}

constexpr CreationValue none() { return {}; }
// The braces fill CreationValue by position (from, value, row, column, control), so reordering
// that struct would change what these helpers mean.
constexpr CreationValue fixed(double v) { return {CreationValueFrom::Fixed, v, 0, 0, nullptr}; }
constexpr CreationValue cell(int row, int column) { return {CreationValueFrom::Cell, 0, row, column, nullptr}; }
constexpr CreationValue panel(const char* control) { return {CreationValueFrom::PanelNumber, 0, 0, 0, control}; }

using C = CreationColourFrom;
// 0xC0 / 255 = 192 / 255 = 0.7529, the fraction that goes with the packed colour 0xC0C0C0.
constexpr double kGrey = 0.7529;

// The 13 component kinds: the colour of 颜色选择器_附件, sizes from the panel.
#define COMPONENT(name) {name, false, C::Picker, 0, 0, 0, 0, none(), none(), componentFields}
// Kinds with the common fields only.
#define PLAIN(name) {name, false, C::None, 0, 0, 0, 0, none(), none(), nullptr}

}  // namespace

// Fixed colours are given twice, packed and as fractions, and go to separate columns as they
// stand. In the packed form blue is the high byte: 0xFFFF00 is green plus blue, hence 0, 1, 1 for
// 楼板. A fixed(0) writes a zero, whereas none() leaves the column alone.
const CreationKind kCreationKinds[] = {
    {"楼板", false, C::Fixed, 0xFFFF00, 0, 1, 1, fixed(40), cell(8, 51), slabFields},
    {"楼梯", false, C::Fixed, 0x80FF, 0, 1, 0, cell(3, 61), fixed(20), stairsFields},
    {"地板", true, C::Fixed, 0xC0C0C0, kGrey, kGrey, kGrey, fixed(0), fixed(0), nullptr},
    {"水平标注", false, C::Fixed, 0xFF00, 0, 1, 0, none(), fixed(60), dimensionFields},
    {"垂直标注", false, C::Fixed, 0xFF00, 0, 1, 0, none(), fixed(60), dimensionFields},
    {"斜线标注", false, C::Fixed, 0xFF00, 0, 1, 0, none(), fixed(60), dimensionFields},
    {"墙体", true, C::Fixed, 0xC0C0C0, kGrey, kGrey, kGrey, fixed(3000), none(), wallFields},
    {"柱子", true, C::Fixed, 0xC0C0C0, kGrey, kGrey, kGrey, fixed(3000), none(), nullptr},
    {"主架", false, C::Fixed, 0xFF0000, 0, 0, 1, panel("编辑框_货架高度"), fixed(20), mainFrameFields},
    {"副架", false, C::Fixed, 0xFF0000, 0, 0, 1, panel("编辑框_货架高度"), fixed(20), subFrameFields},
    {"矩形", false, C::Fixed, 0xFFFF, 1, 1, 0, fixed(80), fixed(80), nullptr},
    {"矩形2", false, C::Fixed, 0xFFFF, 0.2, 1, 0, fixed(80), fixed(80), nullptr},
    PLAIN("箭头"),
    PLAIN("脚垫"),
    PLAIN("柱抓"),
    PLAIN("防撞护栏"),
    PLAIN("防撞护脚"),
    COMPONENT("护栏"),
    COMPONENT("扣板角钢"),
    COMPONENT("封口角钢"),
    COMPONENT("踢脚板"),
    COMPONENT("立柱"),
    COMPONENT("横梁"),
    COMPONENT("长方体"),
    COMPONENT("圆柱体"),
    COMPONENT("封板"),
    COMPONENT("封网"),
    COMPONENT("钢扣板"),
    COMPONENT("C扣板"),
    COMPONENT("边扣板"),
};
const int kCreationKindCount = static_cast<int>(std::size(kCreationKinds));

#undef COMPONENT
#undef PLAIN

// Compares the exact text and returns null for a tool without an entry, such as the view and
// generator tools. The pointer refers to the static table, so the caller doesn't own it.
const CreationKind* Creation_Kind(std::string_view tool) {
  for (const CreationKind& kind : kCreationKinds)
    if (tool == kind.tool) return &kind;
  return nullptr;
}

namespace {

// Frames placed from the rack's sizes take them instead of the drag's.
void rackFrameSize() {
  // Both rack sizes must be set; otherwise the dragged size stands.
  if (!Num_IsNonZero(EditorRackLength) || !Num_IsNonZero(EditorRackWidth)) return;
  if (EditorCurrentTool == "主架") {
    // A main frame adds two upright widths, a sub frame one: with rack length 2300 and uprights of
    // 90 the lengths are 2480 and 2390.
    EditorToolLength = EditorRackLength + 2 * EditorUprightWidth;
    EditorToolWidth = EditorRackWidth;
  } else if (EditorCurrentTool == "副架") {
    EditorToolLength = EditorRackLength + EditorUprightWidth;
    EditorToolWidth = EditorRackWidth;
  }
}

bool gateStops() {
  // Tested before the length, because without a second grip the geometry step leaves
  // EditorToolLength at whatever it held before.
  if (Editor_IsDimensionTool(EditorCurrentTool) && !BoardPickSecondAnchorSet) return true;
  return !Num_IsNonZero(EditorToolLength);
}

// Defaults for every kind. They have to be written before the kind's own fields, which replace
// several of them.
void writeCommonFields(const CreationKind& kind) {
  ObjectTable_SetField("绘图名称二维", "矩形");
  ObjectTable_SetField("绘图名称三维", "长方体");
  ObjectTable_SetField("物体名称", EditorCurrentTool);
  ObjectTable_SetField("物体长度", EditorToolLength);
  ObjectTable_SetField("物体宽度", EditorToolWidth);
  ObjectTable_SetField("X角度", 0.0);
  ObjectTable_SetField("Y角度", 0.0);
  ObjectTable_SetField("Z角度", rowAngle);
  ObjectTable_SetField("线型", 111);
  ObjectTable_SetField("线型拉伸", 1);
  ObjectTable_SetField("线宽", 1.0f);
  ObjectTable_SetField("群组", EditorCurrentTool);
  ObjectTable_SetField("锁定", false);
  ObjectTable_SetField("隐藏", false);
  ObjectTable_SetField("框线", !kind.filled);
  ObjectTable_SetField("面域", kind.filled);
  ObjectTable_SetField("物体坐标X", EditorInsertPoint[0]);
  ObjectTable_SetField("物体坐标Y", EditorInsertPoint[1]);
}

void writeColour(const CreationKind& kind) {
  if (kind.colourFrom == C::None) return;
  int colour = kind.colour;
  double r = kind.r, g = kind.g, b = kind.b;
  // The picker's value is split by bytes, red lowest: 0x0080FF gives 255, 128 and 0, so r = 1, g =
  // 0.502 and b = 0.
  if (kind.colourFrom == C::Picker) {
    colour = Doc_ControlValue(DocToolPanelWindow, "颜色选择器_附件");
    r = (colour & 255) / 255.0;
    g = ((colour >> 8) & 255) / 255.0;
    b = ((colour >> 16) & 255) / 255.0;
  }
  ObjectTable_SetField("物体颜色", colour);
  ObjectTable_SetField("物体颜色R", r);
  ObjectTable_SetField("物体颜色G", g);
  ObjectTable_SetField("物体颜色B", b);
}

void writeKindFields(const CreationKind& kind) {
  writeColour(kind);
  if (kind.height.from != CreationValueFrom::None)
    ObjectTable_SetField("物体高度", static_cast<float>(valueOf(kind.height)));
  if (kind.z.from != CreationValueFrom::None) ObjectTable_SetField("物体坐标Z", valueOf(kind.z));
  // Called last so that a kind's own function has the final word over the common fields and the
  // table values.
  if (kind.further) kind.further();
}

}  // namespace

// Has to run after the dimension geometry, which would otherwise overwrite the zeroed coordinate,
// and before the row is written from EditorInsertPoint.
void Editor_ApplyZeroingSwitches() {
  if (WindowIni_ReadZero(WindowIniItem::ZeroX)) EditorInsertPoint[0] = 0;
  if (WindowIni_ReadZero(WindowIniItem::ZeroY)) EditorInsertPoint[1] = 0;
}

// Besides returning the angle it overwrites the shared size and insertion point. Without a second
// anchor, or for a tool that is no dimension, it returns 0 and leaves them as the drag set them.
double Creation_DimensionGeometry(std::string_view tool) {
  if (!BoardPickSecondAnchorSet) return 0;
  const double x1 = BoardPickFirstAnchorX, y1 = BoardPickFirstAnchorY;
  const double dx = BoardPickSecondAnchorX - x1, dy = BoardPickSecondAnchorY - y1;
  if (tool == "水平标注") {
    // Example: anchors (100, 50) and (500, 80) give length 400, insertion point (300, 50) and
    // angle 0. Picked in reverse they give angle 180 and Y = 80, since the line takes the height
    // of the first anchor.
    EditorToolLength = static_cast<float>(std::fabs(dx));
    EditorToolWidth = kDimensionWidth;
    EditorInsertPoint[0] = x1 + dx / 2;
    EditorInsertPoint[1] = y1;
    return Num_Greater(dx, 0) ? 0 : 180;
  }
  if (tool == "垂直标注") {
    EditorToolLength = static_cast<float>(std::fabs(dy));
    EditorToolWidth = kDimensionWidth;
    EditorInsertPoint[0] = x1;
    EditorInsertPoint[1] = y1 + dy / 2;
    // Equal heights also end up at 270, but their length is 0 and gateStops then refuses the row.
    return Num_Greater(dy, 0) ? 90 : 270;
  }
  if (tool == "斜线标注") {
    EditorToolLength = static_cast<float>(std::sqrt(dy * dy + dx * dx));
    EditorToolWidth = kDimensionWidth;
    EditorInsertPoint[0] = x1 + dx / 2;
    EditorInsertPoint[1] = y1 + dy / 2;
    // dx = 0 points straight up or down: atan of the infinite ratio is +-90.
    const double angle = dx == 0 ? (dy >= 0 ? 90.0 : -90.0) : std::atan(dy / dx) * 180 / kPi;
    // atan only covers -90 to 90 degrees, so a line running left needs the half turn: dx = -100,
    // dy = 100 gives -45 + 180 = 135.
    return Num_Greater(dx, 0) ? angle : angle + 180;
  }
  return 0;
}

bool Editor_CreateObject() {
  Editor_BeginUndoStep();
  // Must come before gateStops, which judges the length this may replace.
  rackFrameSize();
  // Assigned on every release, so an angle from an earlier dimension can't carry over to the next
  // object.
  rowAngle = Creation_DimensionGeometry(EditorCurrentTool);
  if (gateStops()) return false;
  Editor_ApplyZeroingSwitches();
  const CreationKind* kind = Creation_Kind(EditorCurrentTool);
  // The hook is tested first because calling an empty std::function throws std::bad_function_call.
  if (kind && kind->further == stairsFields && CreationStairsCheck) {
    // Refused as a generator refuses: nothing is written and the release ends as
    // any other, the drag preview gone and the drag over.
    if (const std::string refusal = CreationStairsCheck(); !refusal.empty()) {
      Ui_MessageBox(refusal);
      return true;
    }
  }
  // An unknown tool or a failed AddRow still returns true: only the gates report false.
  if (!kind || !ObjectTable_AddRow()) return true;
  writeCommonFields(*kind);
  writeKindFields(*kind);
  if (BoardPickSecondAnchorSet) {
    // The dimension's grips are used up; the IDs stay as they were.
    BoardPickFirstGrip = BoardPickSecondGrip = 0;
    BoardPickFirstAnchorX = BoardPickFirstAnchorY = BoardPickSecondAnchorX = BoardPickSecondAnchorY = 0;
    // This flag, not the zeroed anchors, is what makes the next dimension wait for a new second
    // grip.
    BoardPickSecondAnchorSet = false;
    BoardHoverHit = 0;
  }
  return true;
}

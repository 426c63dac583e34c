/*
 * Draws one bolt view per click, with the sizes and texts taken from the panel. Both click
 * handlers run the same checks, open a new drawing and then call the draw function they were
 * given. That function builds the outline from the boxes and passes it to a shared step, which
 * defines the block, inserts it and confirms the result. The number box links one click to the
 * next: it names the block and advances only after success.
 */
#include "cadparts/hardware_drawings.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "cad/cad.h"
#include "cadparts/block_comment.h"
#include "cadparts/cadparts.h"
#include "cadparts/drawing_steps.h"
#include "common/text.h"
#include "panel/panel_controls.h"
#include "port/ui/ui.h"
#include "shell/balloon.h"

namespace {

constexpr const char* kNumberBox = "编辑框_五金编号";
constexpr const char* kNameBox = "编辑框_五金名称";
constexpr const char* kWidthBox = "编辑框_五金宽度";
constexpr const char* kLengthBox = "编辑框_五金长度";
constexpr const char* kNutWidthBox = "组合框_螺母外径";
constexpr const char* kNutThicknessBox = "组合框_螺母厚";

float single(const char* box) { return static_cast<float>(Drawing_SingleValue(box)); }

float halfWidth(float s) { return s / 2; }
// Gives half of a hexagon side, so the corners on the x axis lie at twice this value. For s = 24,
// h = 12 and the result is about 6.928, which puts those corners at about 13.856.
float sideOfHexagon(float s) { return static_cast<float>(halfWidth(s) * std::tan(kHardwarePi / 6)); }

std::string blockName(int n) { return Panel_ControlText(kNameBox) + "_" + Text_FromInt(n); }

std::string comment(int n) {
  return HardwareComment_Compose({Panel_ControlText(kNameBox), n, Panel_ControlText("编辑框_五金规格"),
                                  Panel_ControlText("编辑框_五金材质"), Panel_ControlText("编辑框_五金颜色"),
                                  Panel_ControlText("编辑框_五金备注")});
}

// The name goes into the block name, every text into the comment joined by ",".
std::vector<DrawingBoundText> boundTexts() {
  // Static because the returned entries keep its address after this call ends.
  static const std::vector<std::string_view> kField = {kCommentFieldSeparator};
  return {{kNameBox, "名称", &Drawing_BlockNameCharacters()},
          {"编辑框_五金规格", "规格", &kField},
          {"编辑框_五金材质", "材质", &kField},
          {"编辑框_五金颜色", "颜色", &kField},
          {"编辑框_五金备注", "备注", &kField}};
}

// Both views: the block of number n into the active drawing at (x, 0, 0); the number
// box moves on only when the block was defined and its reference made.
bool drawBlock(int n, const ComponentOutline& outline, double x) {
  Cad_Connect();
  if (CadActiveDocument.empty()) return false;
  const std::string name = blockName(n);
  Outline_DefineBlock(outline, name, kHardwareColour, comment(n));
  // Counted after the block is defined and just before the insertion, so the difference reflects
  // the reference alone.
  const int before = CadActiveDocument.ModelSpace().Count();
  Cad_InsertBlock({x, 0, 0, name.c_str(), 1, 1, 1, 0, CadShortInsertPassword.c_str()});
  // Both tests are needed: a definition can exist without a reference having been added to model
  // space.
  const bool made =
      !CadActiveDocument.Blocks().Item(name).empty() && CadActiveDocument.ModelSpace().Count() == before + 1;
  Drawing_ZoomExtents();
  if (!made) {
    Ui_MessageBox(Drawing_BlockNotMadeMessage(name));
    return false;
  }
  // Raises the number as it stands in the box, not n plus one, so a direct call with another n
  // still advances the box by one.
  Panel_SetControlText(kNumberBox, Text_FromInt(Text_ToInt(Panel_ControlText(kNumberBox)) + 1));
  return true;
}

void writeView(bool (*draw)(int)) {
  if (!Drawing_CheckNumberBoxes({kNumberBox, kWidthBox, kLengthBox})) return;
  if (const std::string refusal = Drawing_CheckBoundTexts(boundTexts()); !refusal.empty()) {
    Ui_MessageBox(refusal);
    return;
  }
  // Opened only after both checks pass, so bad input costs the user no extra drawing.
  if (!Drawing_StartNewDrawing()) return;
  const int n = static_cast<int>(Text_ToInt(Panel_ControlText(kNumberBox)));
  if (draw(n)) Balloon_Show(kHardwareDoneTip);
}

}  // namespace

ComponentOutline Hardware_TopViewOutline(float s, float d) {
  const double h = halfWidth(s), u = sideOfHexagon(s);
  ComponentOutline outline;
  outline.polylines = {{{{-2 * u, 0, 0}, {-u, h, 0}, {u, h, 0}, {2 * u, 0, 0}, {u, -h, 0}, {-u, -h, 0}}, true}};
  outline.circles = {{{0, 0, 0}, d / 2.0, true}};
  return outline;
}

// The plane x = 0 is where head and shank meet. With d = 16, L = 60, s = 24 and m = 10, the shank
// covers x = 0 to 60 and y = -8 to 8, the head x = -10 to 0 and y = -12 to 12.
ComponentOutline Hardware_SideViewOutline(float d, float L, float s, float m) {
  const double r = d / 2.0, half = s / 2.0;
  ComponentOutline outline;
  outline.polylines = {{{{0, r, 0}, {0, -r, 0}, {L, -r, 0}, {L, r, 0}}, true},
                       {{{0, half, 0}, {0, -half, 0}, {-m, -half, 0}, {-m, half, 0}}, true}};
  outline.visibleLines = {{{-m, 0, 0}, {0, 0, 0}}};
  return outline;
}

// Scales with the nut: s = 24 gives about -55.4, leaving the hexagon wholly on the negative side
// of x = 0.
double Hardware_TopViewInsertX(float s) { return -8.0 * sideOfHexagon(s); }

void Hardware_OnWriteTopView() { writeView(Hardware_DrawTopViewBlock); }
void Hardware_OnWriteSideView() { writeView(Hardware_DrawSideViewBlock); }

bool Hardware_DrawTopViewBlock(int n) {
  const float s = single(kNutWidthBox);
  return drawBlock(n, Hardware_TopViewOutline(s, single(kWidthBox)), Hardware_TopViewInsertX(s));
}

bool Hardware_DrawSideViewBlock(int n) {
  return drawBlock(n, Hardware_SideViewOutline(single(kWidthBox), single(kLengthBox), single(kNutWidthBox),
                                               single(kNutThicknessBox)),
                   0);
}

/*
 * Draws a wire-mesh panel as one block and surrounds it with frame, note and dimensions.
 * WireMesh_WireCount serves both the input check and the drawing loops, so the limit tested is the
 * number of wires drawn. The numbers drive the geometry, while the note repeats the boxes' texts
 * as typed.
 */
#include "cadparts/wire_mesh_drawing.h"

#include <cmath>

#include "cad/cad.h"
#include "cadparts/block_comment.h"
#include "cadparts/drawing_steps.h"
#include "cadparts/outline_block.h"
#include "common/text.h"
#include "panel/panel_controls.h"

namespace {

constexpr const char* kLengthBox = "编辑框_组件长";
constexpr const char* kWidthBox = "编辑框_截面宽";
constexpr const char* kCellWidthBox = "编辑框_网络宽";
constexpr const char* kCellHeightBox = "编辑框_网络高";
constexpr const char* kDiameterBox = "编辑框_线径";
constexpr double kDimensionOffset = 300;

}  // namespace

WireMeshInputs WireMesh_ReadInputs() {
  WireMeshInputs in;
  in.lengthText = Panel_ControlText(kLengthBox);
  in.widthText = Panel_ControlText(kWidthBox);
  in.cellWidthText = Panel_ControlText(kCellWidthBox);
  in.cellHeightText = Panel_ControlText(kCellHeightBox);
  in.diameterText = Panel_ControlText(kDiameterBox);
  in.L = Drawing_SingleValue(kLengthBox);
  in.B = Drawing_SingleValue(kWidthBox);
  in.gw = Drawing_SingleValue(kCellWidthBox);
  in.gh = Drawing_SingleValue(kCellHeightBox);
  in.d = Drawing_SingleValue(kDiameterBox);
  return in;
}

// A zero cell is caught before the division. The limit is compared as a double before the
// conversion, since a huge quotient would not fit an integer. A side of 1000 with a cell of 300
// gives 3.
long long WireMesh_WireCount(double side, double cell) {
  if (!Num_IsNonZero(cell)) return 0;
  const double count = std::trunc(side / cell);
  if (count < 0) return 0;
  // Past the limit the count is only compared, never looped over.
  return count > static_cast<double>(kWireMeshWireLimit) ? kWireMeshWireLimit + 1 : static_cast<long long>(count);
}

std::string WireMesh_CheckInputs(const WireMeshInputs& in) {
  // The cell width divides B and the cell height divides L; WireMesh_AddMeshBlock pairs them the
  // same way.
  if (WireMesh_WireCount(in.B, in.gw) > kWireMeshWireLimit) return "网格宽太小：横向钢丝不能超过10000根！";
  if (WireMesh_WireCount(in.L, in.gh) > kWireMeshWireLimit) return "网格高太小：纵向钢丝不能超过10000根！";
  return "";
}

std::string WireMesh_Note(const WireMeshInputs& in) {
  return "格网宽: " + in.lengthText + "mm\r\n" + "格网高: " + in.widthText + "mm\r\n" + "网格宽: " + in.cellWidthText +
         "mm\r\n" + "网格高: " + in.cellHeightText + "mm\r\n" + "线径: " + in.diameterText + "mm\r\n";
}

// gh comes before gw here and in the comment. Wires are plain lines, so d reaches only the
// comment.
void WireMesh_AddMeshBlock(double L, double B, double gh, double gw, double d) {
  const double x = L / 2, y = B / 2;
  ComponentOutline outline;
  outline.polylines = {{{{-x, y, 0}, {x, y, 0}, {x, -y, 0}, {-x, -y, 0}}, true}};
  // B = 1000 and gw = 300 put wires at y = 200, -100 and -400.
  for (long long i = 1; i <= WireMesh_WireCount(B, gw); ++i)
    outline.visibleLines.push_back({{-x, y - i * gw, 0}, {x, y - i * gw, 0}});
  for (long long j = 1; j <= WireMesh_WireCount(L, gh); ++j)
    outline.visibleLines.push_back({{-x + j * gh, y, 0}, {-x + j * gh, -y, 0}});
  Outline_DefineBlock(outline, kWireMeshBlock, kWireMeshColour,
                      DrawingPartComment_Compose({kWireMeshBlock, {L, B, gh, gw, d}, false}));
}

void WireMesh_OnDraw() {
  const WireMeshInputs in = WireMesh_ReadInputs();
  // The check has to pass before the block is built, as it bounds the wire loops.
  if (!Drawing_OpenShopDrawing({kLengthBox, kWidthBox, kCellWidthBox, kCellHeightBox, kDiameterBox},
                               WireMesh_CheckInputs(in), in.L / 200, kWireMeshScaleOffset))
    return;
  WireMesh_AddMeshBlock(in.L, in.B, in.gh, in.gw, in.d);
  Cad_InsertBlock({0, 0, 0, kWireMeshBlock, 1, 1, 1, 0, CadShortInsertPassword.c_str()});
  Drawing_InsertFrame(-2000, -1500, 1.5);
  Cad_AddMText({-1000, -900, 0}, 10000, WireMesh_Note(in), 50, "0", 7);
  // Both dimensions start from the top right corner and stand 300 outside the outline.
  const double x = in.L / 2, y = in.B / 2;
  Cad_AddRotatedDimension({x, y, 0}, {-x, y, 0}, {0, y + kDimensionOffset, 0}, 0, "");
  Cad_AddRotatedDimension({x, y, 0}, {x, -y, 0}, {x + kDimensionOffset, 0, 0}, 90, "");
  Drawing_ZoomExtents();
}

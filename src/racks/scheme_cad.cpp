// 按钮_四方案: the frame blocks of RackCadProducts centred on their base points, the
// walls and columns as rectangle blocks, and the rows of every checked start corner.
#include "racks/scheme_cad.h"

#include <cmath>
#include <string_view>

#include "cad/blocks.h"
#include "cad/dimensions.h"
#include "cad/layers_styles.h"
#include "cad/session.h"
#include "common/text.h"
#include "document/main_window.h"
#include "editor/editor_state.h"
#include "port/ui/ui.h"
#include "racks/cad_products.h"
#include "racks/four_scheme_layout.h"
#include "racks/rack_cad.h"
#include "racks/scheme_checks.h"
#include "shell/balloon.h"

namespace {


// Draws warehouse walls, rack rows and building columns into a CAD drawing from the values in the
// tool panel's boxes. Scheme_StartCadDrawing checks the inputs, opens the drawing and makes its
// layers, then Scheme_DrawInCad defines the blocks before anything refers to them by name. For
// each checked corner, layScheme lets SchemeCad_RunPasses step through the free depth and turns
// each row into frame positions. The active layer and CadInsertPoint are shared state, so the
// order of the drawing steps matters.
std::string panelText(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }
float panelFloat(std::string_view control) { return Text_ToFloat(panelText(control)); }
double panelDouble(std::string_view control) { return Text_ToDouble(panelText(control)); }

// Unless plain is set, f may fall short of y by kTolerance and still pass; the difference is taken
// in double.
bool atLeast(float f, float y, bool plain) { return plain ? f >= y : static_cast<double>(f) - y >= -kTolerance; }

// A start corner: the walls the stacking and the frames start from.
struct CadCorner {
  const char* radio;
  bool fromLeft, fromBottom;
};
constexpr CadCorner kCadCorners[] = {
    {"单选框_左下", true, true}, {"单选框_左上", true, false}, {"单选框_右下", false, true}, {"单选框_右上", false, false}};

// A scheme: rows along X (1, 2) or Y (3, 4), wall-first (1, 3) or aisle-first (2, 4).
struct CadScheme {
  bool alongX, wallFirst;
};
constexpr CadScheme kCadSchemes[] = {{true, true}, {true, false}, {false, true}, {false, false}};

void layScheme(const SchemeCadInputs& in, const CadCorner& corner, const CadScheme& scheme, double Xs) {
  // R is the length a row runs along and S the depth the rows are stacked across.
  const float R = scheme.alongX ? in.A : in.B, S = scheme.alongX ? in.B : in.A;
  // With V 3000, P 300, Hb 100, D 1000 and S 20000, wall-first starts at f 19900 and puts row
  // centres at 600, 4600 and 5900: an aisle of 3000 after the first row, then a back gap of 300.
  const SchemePass aisle{in.V + in.D, in.V + in.D, in.D + in.Hb};
  const SchemePass back{in.Hb + in.D, in.P + in.D, in.D + in.V};
  const int n = SchemeCad_SubFrameCount(R, in.Wc, in.J, in.I);
  const double pi = kRackCadPi;
  const double subRotation = scheme.alongX ? (corner.fromLeft ? 0 : pi) : (corner.fromBottom ? pi / 2 : 3 * pi / 2);
  // Along X the main frame keeps rotation 0 even from the right wall, where the sub frames turn by
  // half a circle.
  const double mainRotation = scheme.alongX ? 0 : subRotation;
  // Takes c across the rows and d along the row, both measured from the start corner's walls, and
  // mirrors them for a right or top start: with A 30000, d 1300 from the right gives Xs + 28700.
  auto point = [&](double c, double d, double& x, double& y) {
    if (scheme.alongX) {
      x = corner.fromLeft ? Xs + d : Xs + in.A - d;
      y = corner.fromBottom ? c : in.B - c;
    } else {
      x = corner.fromLeft ? Xs + c : Xs + in.A - c;
      y = corner.fromBottom ? d : in.B - d;
    }
  };
  auto place = [&](float f) {
    const double c = (static_cast<double>(S) - f) + in.D / 2.0;
    const double d0 = in.Wc + in.J / 2.0;
    double x = 0, y = 0;
    point(c, d0, x, y);
    SchemeCad_InsertFrame(x, y, mainRotation, kRackCadMainWord);
    for (int k = 1; k <= n; ++k) {
      point(c, d0 + in.U / 2.0 + static_cast<double>(k) * in.I, x, y);
      SchemeCad_InsertFrame(x, y, subRotation, kRackCadSubWord);
    }
  };
  // The first row stands off the start wall by the beam gap or by a whole aisle. The pass order
  // below follows from it: an aisle comes after a wall row, a back gap after an aisle row.
  const float f = S - (scheme.wallFirst ? in.Hb : in.V);
  if (scheme.wallFirst)
    SchemeCad_RunPasses(f, aisle, back, place);
  else
    SchemeCad_RunPasses(f, back, aisle, place);
  // SchemeCad_InsertFrame leaves the shared point at the last frame placed, so it is put back to
  // the origin.
  CadInsertPoint = {0, 0, 0};
}

void insertRectangle(const char* name, double x, double y, double xScale = 1, double yScale = 1) {
  Cad_InsertBlock({x, y, 0, name, xScale, yScale, 1, 0, CadShortInsertPassword.c_str()});
}

void drawWalls(const SchemeCadInputs& in) {
  Cad_SetActiveLayer(-1, kSchemeCadBuildingLayer);
  Cad_AddRectangleBlock(1, 1, "矩形", 7);
  Cad_AddRectangleBlock(in.A, in.B, "仓库墙", 7);
  for (int b = 1; b <= 5; ++b) {
    const double Xb = SchemeCad_BuildingX(in, b);
    insertRectangle("仓库墙", Xb, 0);
    // The same block, scaled and shifted, gives the outer face 200 outside on each side: a length
    // of 30000 is scaled by 30400 / 30000.
    insertRectangle("仓库墙", Xb - 200, -200, (in.A + 400.0) / in.A, (in.B + 400.0) / in.B);
  }
}

// Indexed by the kind that SchemeCad_ColumnGrid reports; the sizes in drawColumnGrid have to keep
// the same order.
constexpr const char* kColumnBlocks[] = {"角柱", "列柱", "行柱", "中柱"};

void drawColumnGrid(const SchemeCadInputs& in) {
  Cad_SetActiveLayer(-1, kSchemeCadBuildingLayer);
  const double cl = panelDouble("编辑框_柱子长"), cw = panelDouble("编辑框_柱子宽");
  const double hl = panelDouble("编辑框_半柱长"), hw = panelDouble("编辑框_半柱宽");
  const double sizes[][2] = {{hl, hw}, {hl, cw}, {cl, hw}, {cl, cw}};
  for (int k = 0; k < 4; ++k) Cad_AddRectangleBlock(sizes[k][0], sizes[k][1], kColumnBlocks[k], 7);
  CadInsertPoint = {SchemeCad_BuildingX(in, 5), 0, 0};
  // The sink ignores the reported size because each block was already defined with it.
  SchemeCad_ColumnGrid(in, [](int kind, double x, double y, double, double) {
    insertRectangle(kColumnBlocks[kind], x, y);
  });
}

void defineFrameBlocks() {
  for (const RackCadProduct& r : RackCadProducts) {
    cadapp::Block block = RackCad_AddFrameBlock(r);
    Cad_SetActiveLayer(-1, kSchemeCadRackLayer);
    RackCad_DrawFrame(block, r);
    block.Comments(RackFrameComment_Compose(r));
  }
}

}  // namespace

SchemeCadInputs SchemeCad_ReadInputs() {
  SchemeCadInputs in;
  in.A = panelFloat("编辑框_仓库长");
  in.B = panelFloat("编辑框_仓库宽");
  // The fraction is dropped, not rounded: 10000.7 becomes 10000.
  in.G = std::trunc(panelFloat("编辑框_仓库间距"));
  in.V = panelFloat("编辑框_货架通道");
  in.P = panelFloat("编辑框_背间距");
  in.Hb = panelFloat("编辑框_梁墙间距");
  in.Wc = panelFloat("编辑框_柱墙间距");
  in.D = panelFloat("编辑框_货架宽");
  in.U = panelFloat("编辑框_立柱宽");
  const float length = panelFloat("编辑框_货架长度");
  in.J = length + 2 * in.U;
  in.I = length + in.U;
  return in;
}

// The cast makes the sum double. With A 30000 and G 10000, building 5 starts at 160000.
double SchemeCad_BuildingX(const SchemeCadInputs& in, int b) { return (b - 1) * (static_cast<double>(in.A) + in.G); }

// The block name is built from the panel on each call, so a block of that name has to be defined
// before.
void SchemeCad_InsertFrame(double x, double y, double rotation, const char* word) {
  CadInsertPoint = {x, y, 0};
  Cad_InsertBlockAtInsertPoint(0, panelText("编辑框_货架名称") + word, 1, 1, 1, rotation, CadLongInsertPassword);
}

void SchemeCad_ColumnGrid(const SchemeCadInputs& in, const SchemeColumnSink& column) {
  const double cl = panelDouble("编辑框_柱子长"), cw = panelDouble("编辑框_柱子宽");
  const double hl = panelDouble("编辑框_半柱长"), hw = panelDouble("编辑框_半柱宽");
  const double stepX = panelDouble("编辑框_列间距") + cl, stepY = panelDouble("编辑框_行间距") + cw;
  // Counts the columns that start no further than the far wall. With B 20000, hw 300, cw 700 and a
  // row gap of 7000, stepY is 7700 and 20400 / 7700 gives 2.
  const long long m = static_cast<long long>(std::trunc((in.B - hw + cw) / stepY));
  const long long q = static_cast<long long>(std::trunc((in.A - hl + cl) / stepX));
  const double X5 = SchemeCad_BuildingX(in, 5);
  column(0, X5, 0, hl, hw);
  // Subtracting cw and adding hw allows for the smaller corner column: row 1 starts at 7700 + 300
  // - 700 = 7300, which is 7000 clear of it.
  for (long long r = 1; r <= m; ++r) column(1, X5, r * stepY + hw - cw, hl, cw);
  for (long long j = 1; j <= q; ++j) column(2, X5 + j * stepX + hl - cl, 0, cl, hw);
  for (long long r = 1; r <= m; ++r)
    for (long long j = 1; j <= q; ++j) column(3, X5 + j * stepX + hl - cl, r * stepY + hw - cw, cl, cw);
}

int SchemeCad_RunPasses(float f, const SchemePass& odd, const SchemePass& even,
                        const std::function<void(float)>& place) {
  int rows = 0, idle = 0;
  bool goOn = true;
  for (int k = 1; goOn && k <= kSchemeCadMaxPasses; ++k) {
    const SchemePass& pass = k % 2 == 1 ? odd : even;
    if (!atLeast(f, pass.needs, pass.plainNeeds)) {
      // A failed pass leaves f unchanged, so once both kinds have failed in a row no later pass
      // could succeed.
      if (++idle == 2) break;
      continue;
    }
    idle = 0;
    place(f);
    ++rows;
    // Reduced only after place has seen the old depth; the go-on test then looks at what is left.
    f = static_cast<float>(f - pass.uses);
    goOn = atLeast(f, pass.goesOn, pass.plainGoesOn);
  }
  return rows;
}

int SchemeCad_SubFrameCount(double run, double wallGap, double mainLength, double pitch) {
  const double n = std::trunc((run - 2 * wallGap - mainLength) / pitch);
  // The cap at 1e9 comes before the cast, because a larger double would not fit an int.
  return n < 1 ? 0 : static_cast<int>(std::min(n, 1e9));
}

std::string SchemeCad_CheckInputs() { return Scheme_CheckInputs(SchemeReader::Cad); }

void Scheme_StartCadDrawing() {
  Rack_BuildCadProducts();
  Cad_Connect();
  if (CadApplication.empty()) return;
  // Checked before Cad_NewDrawing, so refused inputs do not leave an empty drawing behind.
  const std::string refusal = SchemeCad_CheckInputs();
  if (!refusal.empty()) {
    Ui_MessageBox(refusal);
    return;
  }
  Cad_NewDrawing();
  Cad_RefreshActiveDocument();  // the set-up below works on the new drawing
  CadScaleSettings.scale = static_cast<float>(5000) / 100.0;
  Cad_AddWriterDimensionStyle();
  // Both layers have to exist before Scheme_DrawInCad makes them active.
  Cad_AddLayer(kSchemeCadRackLayer, 0, "", 1, true);
  Cad_AddLayer(kSchemeCadBuildingLayer, 0, "", 1, true);
  RackCad_AddTextStyleAndLabelLayer();
  Scheme_DrawInCad();
  Balloon_Show(kSchemeCadDoneTip);
  Editor_ArmTool("按钮_四方案");
}

void Scheme_DrawInCad() {
  Cad_Connect();
  if (CadActiveDocument.empty()) return;
  // The frame blocks come first because layScheme inserts references to them by name.
  defineFrameBlocks();
  const SchemeCadInputs in = SchemeCad_ReadInputs();
  drawWalls(in);
  CadInsertPoint = {0, 0, 0};
  for (const CadCorner& corner : kCadCorners) {
    if (Doc_ControlValue(DocToolPanelWindow, corner.radio) == 0) continue;
    Cad_SetActiveLayer(-1, kSchemeCadRackLayer);
    // Scheme index s goes to building s + 1, so the four schemes fill buildings 1 to 4 and
    // building 5 stays free for the column grid.
    for (std::size_t s = 0; s < std::size(kCadSchemes); ++s)
      layScheme(in, corner, kCadSchemes[s], SchemeCad_BuildingX(in, static_cast<int>(s) + 1));
  }
  drawColumnGrid(in);
  Cad_SetActiveLayer(-1, "0");
  // Zooms to the extents of the drawing; the closing space acts as Enter.
  Cad_SendCommand("z e ");
}

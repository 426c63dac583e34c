// What the generator reads of the page 立库设计 beyond the other inputs: the end-frame
// boxes as reals, which of its number boxes hold no number, and whether the bracing
// grid's tick column is one.
#include "common/text.h"
#include "document/main_window.h"
#include "highbay/highbay.h"
#include "port/grid/grid.h"

namespace {

using P = AsrsModelParams;

constexpr std::pair<const char*, float P::*> kRealBoxes[] = {
    {"编辑框_左架长", &P::leftFrameLength},       {"编辑框_右架长", &P::rightFrameLength},
    {"编辑框_左结余", &P::leftRest},              {"编辑框_右结余", &P::rightRest},
    {"编辑框_顶板孔距上边", &P::topPlateHole},    {"编辑框_侧板孔距柱边", &P::sidePlateHole},
};

constexpr int kTickColumn = 4;

bool tickColumn() {
  const GridView* view = Doc_GridView(DocToolPanelWindow, kAsrsBracingGridName);
  if (!view) return false;
  for (int row = 1; row <= Grid_RowCount(view->grid) - 2; ++row)
    if (Grid_EffectiveCellType(view->grid, row, kTickColumn) != GridCellType::CheckBox) return false;
  return true;
}

}  // namespace

void Asrs_ReadGeneratorParams(AsrsModelParams& p) {
  for (const auto& [box, member] : kRealBoxes) p.*member = Text_ToFloat(Doc_ControlText(DocToolPanelWindow, box));
  p.displayUnitText = Doc_ControlText(DocToolPanelWindow, "编辑框_展示单元位置");
  p.numberBoxTexts.clear();
  for (const AsrsNumberBox& box : Asrs_GeneratorNumberBoxes())
    p.numberBoxTexts.push_back(Doc_ControlText(DocToolPanelWindow, box.name));
  p.bracingTickBoxes = tickColumn();
}

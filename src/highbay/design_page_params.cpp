// The inputs of the page 立库设计 beyond the ones the part writers read first: the
// rack type, the sizes and options of 基本, the end-frame plates, the other grids
// and the catalogue, all taken once per run.
#include "common/text.h"
#include "document/main_window.h"
#include "highbay/highbay.h"
#include "port/grid/grid.h"

namespace {

using P = AsrsModelParams;

// Each row binds a control to a bool member, so another yes/no option needs only a row here; the
// reader stores true when the control's value is exactly 1.
constexpr std::pair<const char*, bool P::*> kChoices[] = {
    {"单选框_横梁式单深", &P::beamSingleDeep},   {"单选框_横梁式双深", &P::beamDoubleDeep},
    {"单选框_牛腿式单深", &P::corbelSingleDeep}, {"单选框_牛腿式双深", &P::corbelDoubleDeep},
    {"选择框_X置0", &P::zeroX},                  {"选择框_Y置0", &P::zeroY},
    {"单选框_双螺杆", &P::doubleScrew},          {"单选框_有展示行", &P::displayRow},
    {"单选框_展示行上", &P::displayRowUpper},    {"单选框_展示行下", &P::displayRowLower},
    {"单选框_有脚垫套", &P::footSleeves},        {"单选框_有顶板连接套", &P::topPlateSleeves},
    {"选择框_左架长", &P::leftEndFrame},         {"选择框_右架长", &P::rightEndFrame},
    {"选择框_借用顶拉连接板", &P::borrowTopTiePlate},
};

// These boxes are read without a message: an empty box or a text that is no number arrives as 0,
// unlike in AsrsPage_ReadNumbers, which refuses the latter.
constexpr std::pair<const char*, float P::*> kNumbers[] = {
    {"编辑框_立库长度", &P::rackLength},         {"编辑框_巷道宽度", &P::aisleWidth},
    {"编辑框_单元数量", &P::unitCount},          {"编辑框_天轨左伸", &P::topRailLeft},
    {"编辑框_天轨右伸", &P::topRailRight},       {"编辑框_地轨左伸", &P::floorRailLeft},
    {"编辑框_地轨右伸", &P::floorRailRight},     {"编辑框_深度间距", &P::depthGap},
    {"编辑框_螺杆高度", &P::screwHeight},        {"编辑框_展示单元位置", &P::displayUnit},
    {"编辑框_水平支承连接板", &P::bracingPlateDrop}, {"编辑框_板1内收", &P::outerPlateInset},
    {"编辑框_板2内收", &P::innerPlateInset},     {"编辑框_板心到孔心", &P::plateCentreToHole},
    {"编辑框_孔心伸出", &P::holeExtension},      {"编辑框_地板延伸", &P::floorExtension},
};

// The names are the constants the layouts use, so a run reads the same grids that they filled.
constexpr std::pair<const char*, AsrsGridTexts P::*> kGrids[] = {
    {kAsrsCorbelGridName, &P::corbelGrid},   {kAsrsBayGridName, &P::bayGrid},
    {kAsrsBackTieGridName, &P::backTieGrid}, {kAsrsSideRodGridName, &P::sideRodGrid},
    {kAsrsBracingGridName, &P::bracingGrid},
};

// Copies a grid cell by cell, header and title rows included, so row and column indices stay those
// of the page. A panel without the grid gives an empty copy.
AsrsGridTexts readGrid(const char* name) {
  AsrsGridTexts g;
  const GridView* view = Doc_GridView(DocToolPanelWindow, name);
  if (!view) return g;
  for (int r = 0; r < Grid_RowCount(view->grid); ++r) {
    std::vector<std::string> texts;
    std::vector<bool> checked;
    for (int c = 0; c < Grid_ColumnCount(view->grid); ++c) {
      texts.push_back(Grid_Text(view->grid, r, c));
      // Text and tick are pushed in pairs, which keeps both tables the same shape.
      checked.push_back(Grid_Checked(view->grid, r, c));
    }
    g.texts.push_back(std::move(texts));
    g.checked.push_back(std::move(checked));
  }
  return g;
}

}  // namespace

// Out-of-range cells give a shared static empty string, so the returned reference never points to
// a temporary. A reference to a real cell lasts only while the texts stay unchanged.
const std::string& AsrsGridTexts::text(int row, int column) const {
  static const std::string empty;
  // The row is tested before texts[row] is touched, because rows may differ in length.
  if (row < 0 || row >= rows() || column < 0 || column >= static_cast<int>(texts[row].size())) return empty;
  return texts[row][column];
}

bool AsrsGridTexts::isChecked(int row, int column) const {
  return row >= 0 && row < rows() && column >= 0 && column < static_cast<int>(checked[row].size()) &&
         checked[row][column];
}

// Overwrites every member listed in the tables from the tool panel as it stands now; later edits
// on the page do not reach p.
void Asrs_ReadDesignPageParams(AsrsModelParams& p) {
  for (const auto& [control, member] : kChoices) p.*member = Doc_ControlValue(DocToolPanelWindow, control) == 1;
  for (const auto& [control, member] : kNumbers) p.*member = Text_ToFloat(Doc_ControlText(DocToolPanelWindow, control));
  for (const auto& [name, member] : kGrids) p.*member = readGrid(name);
  for (int item = 0; item < kAsrsItemCount; ++item) p.catalogue[item] = AsrsCatalogue_ReadEntry(item);
  // Adds the corbel choices and the goods and plate-hole numbers, which have their own tables.
  Asrs_ReadCorbelAndSegmentParams(p);
}

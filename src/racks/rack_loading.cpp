// Rack_LoadRackData: the checks on the picked file, the whole document read and
// checked, then the rack page, the customer boxes, the frame globals and the tier row.
#include "racks/rack_loading.h"

#include <string_view>
#include <vector>

#include "common/text.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "editor/editor_state.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "racks/bracing_layers.h"
#include "racks/rack_data.h"

// Copies a picked rack document into the rack page and the module's globals, and for a heavy rack
// also into the tier and bracing grids. Rack_LoadRackData makes every refusal before the first
// write, so a document is taken over only after the file, its cells and the typed numbers have
// passed. fillRackPage and fillFrames then serve all rack types. fillTierRow must follow
// fillFrames, because it copies the frame names that fillFrames stored in globals, and the bracing
// rows come last.
std::string RackTypeName;
// Loading a rack of another type leaves the value of the previous heavy rack in place.
float AsrsPlateSideOffset = 0;

const char* const kRackTierGridTitles[kRackTierGridColumns] = {
    "立库分层", "货架长度", "货架宽度", "货架高度", "货架层度", "立柱宽", "三维文件", "货架编号",
    "主架重量", "副架重量", "层高数据", "货架标高", "主架经营", "副架经营", "焊接下移", "柱抓高度",
    "脚垫数据", "立柱截面高", "立柱净高", "底孔底距底", "底孔高度", "立柱节距"};
const char* const kRackTierRowTitles[3] = {"立库一层", "立库二层", "立库三层"};
const char* const kRackTierLabels[3] = {"一层", "二层", "三层"};

namespace {

constexpr const char* kTierRadios[3] = {"单选框_立库货架一层", "单选框_立库货架二层", "单选框_立库货架三层"};
constexpr int kCatalogueRow = 18, kCatalogueColumn = 211;  // geometry of 立柱连接板

std::string panelText(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }
void setPanelText(std::string_view control, std::string_view text) {
  Doc_SetControlText(DocToolPanelWindow, control, text);
}

// The last part of a path, after its last "\" or "/".
std::string_view fileName(std::string_view path) {
  const std::size_t at = path.find_last_of("\\/");
  return at == std::string_view::npos ? path : path.substr(at + 1);
}
// Exactly one "." and one of the four class extensions after it, case-sensitive.
bool isRackDocumentName(std::string_view name) {
  const std::vector<std::string> parts = Text_Split(name, ".");
  // The size test comes first, so name.back() is not reached for an empty name. Comparing the
  // first and last dot also refuses a name like "a..HV", however the split treats empty parts.
  if (parts.size() != 2 || name.back() == '.' || name.find('.') != name.rfind('.')) return false;
  for (const char* extension : kRackClassExtensions)
    if (parts[1] == extension) return true;
  return false;
}

// Cells of the tier row: the tier-grid column and the document cell it copies.
struct TierCell {
  int column, row, cell;
};
// The entry {1, 2, 7} copies document cell (2, 7) into grid column 1. Columns 6, 11 to 13 and 16
// are missing here because fillTierRow computes them.
constexpr TierCell kTierCells[] = {{1, 2, 7},    {2, 3, 7},    {3, 4, 7},    {4, 5, 7},    {5, 35, 12},
                                   {7, 9, 7},    {8, 28, 184}, {9, 29, 184}, {10, 4, 25},  {17, 35, 13},
                                   {18, 35, 14}, {19, 35, 30}, {20, 35, 31}, {21, 35, 29}};
// The upright-foot text: cells of row 34, "/" after each, then the cost list and two more.
constexpr int kFootHead[] = {11, 12, 13, 40, 41, 42, 27};
constexpr int kFootCostFirst = 184, kFootCostLast = 192;

// Seven head cells, nine cost cells and two closing cells give ten "/"-separated fields. The costs
// form a single field joined by "v", as in "a/b/c/d/e/f/g/c1vc2v…vc9/x/y".
std::string footText(const RackTable& t) {
  std::string text;
  for (int c : kFootHead) text += t.cell(34, c) + "/";
  for (int c = kFootCostFirst; c <= kFootCostLast; ++c) text += (c == kFootCostFirst ? "" : "v") + t.cell(34, c);
  return text + "/" + t.cell(34, 9) + "/" + t.cell(34, 18);
}

// The customer header (35,203): five boxes from its 14 fields (1-based 1, 5, 6, 2, 3).
struct CustomerBox {
  const char* control;
  int field;
};
constexpr CustomerBox kCustomerBoxes[] = {{"编辑框_客户名称", 1}, {"编辑框_合同编号", 5}, {"编辑框_交货日期", 6},
                                          {"编辑框_方案业务", 2}, {"编辑框_方案设计", 3}};
constexpr std::size_t kCustomerFields = 14;

void fillRackPage(const RackTable& t) {
  setPanelText("编辑框_货架名称", t.cell(8, 3) + t.cell(9, 7));
  setPanelText("组合框_货架编号", t.cell(9, 7));
  setPanelText("编辑框_货架长度", t.cell(2, 7));
  setPanelText("标签_方案编号", t.cell(3, 3));
  const std::vector<std::string> customer = Text_Split(t.cell(35, 203), "/");
  // A header with another number of fields leaves the customer boxes as they were, since its
  // positions could not be relied on.
  if (customer.size() == kCustomerFields)
    for (const CustomerBox& box : kCustomerBoxes) setPanelText(box.control, Text_Field(customer, box.field - 1));
  const std::string& width = t.cell(3, 7);
  // The width is doubled unless cell (10, 7) holds the false text: "450" then shows as "900". In
  // the undoubled case the text is passed on unchanged.
  setPanelText("编辑框_货架宽", t.cell(10, 7) == kFalseText ? width : Text_FromInt(Text_ToInt(width) * 2));
  setPanelText("编辑框_货架高度", t.cell(4, 7));
  setPanelText("编辑框_货架层数", t.cell(5, 7));
  setPanelText("编辑框_立柱宽", t.cell(35, 12));
  // Rack_OnRackNumberChosen builds rack names from this and refuses to work while it is empty.
  RackTypeName = t.cell(8, 3);
}

void fillFrames(const RackTable& t, int m, int s) {
  RackMainFrame2dName = t.cell(m, 184) + "v" + t.cell(m, 185) + "v";
  RackSubFrame2dName = t.cell(s, 184) + "v" + t.cell(s, 185) + "v";
  setPanelText("编辑框_主架重量", t.cell(m, 184));
  setPanelText("编辑框_副架重量", t.cell(s, 184));
  setPanelText("编辑框_主架面积", t.cell(m, 185));
  setPanelText("编辑框_副架面积", t.cell(s, 185));
}

// Grows a grid to at least rows × columns (the high-bay page lays them out).
void ensureSize(Grid& grid, int rows, int columns) {
  // The grid only grows, so the rows of other tiers survive a load.
  if (Grid_RowCount(grid) < rows) Grid_SetRowCount(grid, rows);
  if (Grid_ColumnCount(grid) < columns) Grid_SetColumnCount(grid, columns);
}

// The screw height is kept twice: tier 1 shows the typed text as it stands, while tier 2
// calculates with the number.
struct TierInputs {
  std::string screwText, folder, file;
  float screw = 0, k = 0;
};

// Column 11 builds each tier on the one below. With screw 50, foot 10, k 5 and heights of 3000 in
// column 3, tier 2 gets 50 + 10 + 3000 + 5 = 3065 and tier 3 gets 3065 + 10 + 3000 + 5 = 6080. The
// lower rows are read from the grid as they are at that moment, so the tiers have to be loaded
// from the bottom up.
void fillTierRow(Grid& grid, int tier, const RackTable& t, const TierInputs& in) {
  for (const TierCell& c : kTierCells) Grid_SetText(grid, tier, c.column, t.cell(c.row, c.cell));
  Grid_SetText(grid, tier, 6, in.folder + "\\" + in.file);
  Grid_SetText(grid, tier, 12, RackMainFrame2dName);
  Grid_SetText(grid, tier, 13, RackSubFrame2dName);
  Grid_SetText(grid, tier, 16, footText(t));
  const float foot = Text_ToFloat(t.cell(34, 13));
  auto number = [&](int row, int column) { return Text_ToFloat(Grid_Text(grid, row, column)); };
  if (tier == 1) Grid_SetText(grid, tier, 11, in.screwText);
  else if (tier == 2) Grid_SetText(grid, tier, 11, Text_FromFloat(in.screw + foot + number(1, 3) + in.k));
  else Grid_SetText(grid, tier, 11, Text_FromFloat(number(2, 11) + foot + number(2, 3) + in.k));
}

// The numbers typed on the high-bay page: an empty box counts as 0.
bool readTypedNumber(std::string_view control, std::string& text, float& value) {
  text = panelText(control);
  double v = 0;
  if (!text.empty() && !Text_ParseNumber(text, v)) {
    Ui_MessageBox(kTextBadNumberMessage);
    return false;
  }
  value = static_cast<float>(v);
  return true;
}

}  // namespace

void Rack_LoadRackData() {
  const std::string picked = panelText("文件框1");
  if (picked.empty()) {
    Ui_MessageBox(kRackNoFileMessage);
    return;
  }
  const std::string stored = panelText("编辑框_三维文件");
  const std::string path = Sys_StoredPathToFile(stored);
  if (stored.empty() || !Sys_FileExists(path)) {
    Ui_MessageBox(kRackNo3dFileMessage);
    return;
  }
  // Both the picked name and the stored path must name a rack document. Any other file type ends
  // the command without a message.
  if (!isRackDocumentName(picked) || !isRackDocumentName(fileName(stored))) return;

  RackTable t;
  std::string error = Rack_ReadRackDocument(path, t);
  const std::string catalogue = Settings_Read(kCatalogueRow, kCatalogueColumn);
  if (error.empty()) error = Rack_CheckRackTable(path, t, catalogue);
  if (!error.empty()) {
    Ui_MessageBox(error);
    return;
  }
  const bool heavy = t.cell(8, 3) == kRackHeavyType;
  TierInputs in;
  std::string layersText;
  float layersEvery = 0;
  // The typed numbers are read before any page value is set, so a bad one changes nothing. The
  // first failure ends the test, so only one message appears.
  if (heavy && (!readTypedNumber("编辑框_螺杆高度", in.screwText, in.screw) ||
                !readTypedNumber("编辑框_层加", layersText, layersEvery)))
    return;

  fillRackPage(t);
  // The frames stand in rows 28 and 29 of a heavy document and in rows 30 and 31 of the others.
  fillFrames(t, heavy ? 28 : 30, heavy ? 29 : 31);
  if (!heavy) return;
  // back() needs a non-empty list, which Rack_CheckRackTable has ensured for heavy racks. It has
  // also ensured the second geometry field read next.
  AsrsPlateSideOffset = Text_ToFloat(Text_Split(t.cell(120, 13), kRackLayerSeparator).back());
  in.k = Text_ToFloat(Text_Field(Text_Split(catalogue, "/"), 1));
  in.folder = panelText("目录框1");
  in.file = picked;

  GridView* tiers = Doc_GridView(DocToolPanelWindow, kRackTierGridName);
  GridView* bracing = Doc_GridView(DocToolPanelWindow, kRackBracingGridName);
  const char* label = nullptr;
  // The loop runs even when the tier grid is missing, because the bracing rows still need the
  // label of the selected tier.
  for (int i = 0; i < 3; ++i) {
    if (Doc_ControlValue(DocToolPanelWindow, kTierRadios[i]) != 1) continue;
    label = kRackTierLabels[i];
    if (!tiers) continue;
    ensureSize(tiers->grid, 4, kRackTierGridColumns);
    fillTierRow(tiers->grid, i + 1, t, in);
  }
  if (tiers) tiers->refresh();
  if (!bracing) return;
  // Layers, claw heights and welding shifts are separate lists, and the last two may be one value
  // shorter than the first. With no tier selected the label is empty.
  BracingLayers layers{Text_Split(t.cell(4, 25), kRackLayerSeparator),
                       Text_Split(t.cell(119, 14), kRackLayerSeparator),
                       Text_Split(t.cell(120, 33), kRackLayerSeparator), label ? label : ""};
  Rack_AddBracingLayers(bracing->grid, layers);
  // Runs after the new rows are added so that they take part in the recalculation.
  Rack_RecomputeBracing(bracing->grid, in.screw, layersEvery);
  bracing->refresh();
}

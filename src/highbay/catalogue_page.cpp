// The page 材料: one catalogue item at a time in three two-column grids (label,
// value), stored back into its settings row and saved with the layout or the
// default template.
#include "common/text.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "highbay/design_page.h"
#include "highbay/design_page_seam.h"
#include "highbay/highbay.h"
#include "port/grid/grid.h"

namespace {

// The grids and the settings columns of their labels and values. The values are
// numbers but those of the rows from textRows on (the tax mode 含税 and the drawing
// number of the pricing) and a supplement labelled 材料类型.
struct CatalogueGrid {
  const char* name;
  int rows;
  int labelColumn;
  int valueColumn;
  int textRows;
};
constexpr int kPricingTextRows = 10;
constexpr CatalogueGrid kGrids[] = {
    {kAsrsGeometryGridName, static_cast<int>(kAsrsGeometryFields), kAsrsGeometryLabelColumn, kAsrsGeometryColumn,
     static_cast<int>(kAsrsGeometryFields)},
    {kAsrsPricingGridName, static_cast<int>(kAsrsPricingFields), kAsrsPricingLabelColumn, kAsrsPricingColumn,
     kPricingTextRows},
    {kAsrsSupplementGridName, static_cast<int>(kAsrsSupplementFields), kAsrsSupplementLabelColumn,
     kAsrsSupplementColumn, static_cast<int>(kAsrsSupplementFields)},
};
constexpr int kMarginField = 8;  // P[8], in percent
const std::vector<std::string> kMaterialTypes = {"矩形", "C型", "圆形", "L型"};

// The selected item 0 to 36, or -1.
int selectedItem() {
  const int item = Doc_ControlValue(DocToolPanelWindow, kAsrsCatalogueList, -1);
  return item >= 0 && item < kAsrsItemCount ? item : -1;
}

// Column 0 (labels) or 1 (values) of a grid, each text followed by "/".
std::string joinColumn(const Grid* grid, int rows, int column) {
  std::string list;
  for (int row = 0; row < rows; ++row) list += (grid ? Grid_Text(*grid, row, column) : std::string()) + "/";
  return list;
}

// A text that would shift the later fields of its list or break the stored table,
// named by the row's label; the empty text when every cell may be stored.
std::string refusal(const CatalogueGrid& g, const Grid* grid) {
  if (!grid) return {};
  for (int row = 0; row < g.rows; ++row)
    for (int column : {0, 1}) {
      const std::string& text = Grid_Text(*grid, row, column);
      std::string found = Text_FindSeparator(text, {"/"});
      if (found.empty() && !Settings_CheckUserText(text).empty()) found = Text_FindSeparator(text, {"&", "§"});
      if (found.empty()) continue;
      const std::string& label = Grid_Text(*grid, row, 0);
      return "“" + (label.empty() ? text : label) + "”中不能含有字符“" + found + "”，请修改后再保存。";
    }
  return {};
}

// A value cell of a number row holding a text that is no number (an empty cell reads 0),
// named by the row's label.
std::string numberRefusal(const CatalogueGrid& g, const Grid* grid) {
  if (!grid) return {};
  for (int row = 0; row < g.textRows; ++row) {
    const std::string& label = Grid_Text(*grid, row, 0);
    const std::string& text = Grid_Text(*grid, row, 1);
    double value = 0;
    if (label == kAsrsMaterialTypeLabel || text.empty() || Text_ParseNumber(text, value)) continue;
    const std::string name = label.empty() ? "第" + Text_FromInt(row + 1) + "行" : label;
    return "“" + name + "”" + kAsrsCatalogueNotNumberMessage;
  }
  return {};
}

// A margin of 100 % leaves no net base to price from.
std::string marginRefusal(const Grid* pricing) {
  if (!pricing || Text_ToFloat(Grid_Text(*pricing, kMarginField, 1)) < 100) return {};
  const std::string& label = Grid_Text(*pricing, kMarginField, 0);
  return "“" + (label.empty() ? std::string("利率") : label) + "”必须小于100，请修改后再保存。";
}

}  // namespace

void AsrsCatalogue_LoadItem() {
  const int item = selectedItem();
  if (item < 0) return;
  const int row = item + 1;
  if (Text_Split(Settings_Read(row, kAsrsGeometryLabelColumn), "/").size() != kAsrsGeometryFields) return;
  for (const CatalogueGrid& g : kGrids) {
    Grid* grid = AsrsPage_Grid(g.name);
    if (!grid) continue;
    const std::vector<std::string> labels = Text_Split(Settings_Read(row, g.labelColumn), "/");
    const std::vector<std::string> values = Text_Split(Settings_Read(row, g.valueColumn), "/");
    if (Grid_RowCount(*grid) < g.rows) Grid_SetRowCount(*grid, g.rows);
    if (Grid_ColumnCount(*grid) < 2) Grid_SetColumnCount(*grid, 2);
    for (int j = 0; j < g.rows; ++j) {
      Grid_SetText(*grid, j, 0, Text_Field(labels, static_cast<std::size_t>(j)));
      Grid_SetText(*grid, j, 1, Text_Field(values, static_cast<std::size_t>(j)));
    }
    AsrsPage_RefreshGrid(g.name);
  }
  AsrsPage_Message(Text_FromInt(item + 2));
}

bool AsrsCatalogue_StoreItem() {
  const int item = selectedItem();
  if (item < 0) {
    AsrsPage_Message(kAsrsNoItemMessage);
    return false;
  }
  for (const CatalogueGrid& g : kGrids)
    if (std::string r = refusal(g, AsrsPage_Grid(g.name)); !r.empty()) {
      AsrsPage_Message(r);
      return false;
    }
  for (const CatalogueGrid& g : kGrids)
    if (std::string r = numberRefusal(g, AsrsPage_Grid(g.name)); !r.empty()) {
      AsrsPage_Message(r);
      return false;
    }
  if (std::string r = marginRefusal(AsrsPage_Grid(kAsrsPricingGridName)); !r.empty()) {
    AsrsPage_Message(r);
    return false;
  }
  const int row = item + 1;
  Settings_Write(row, kAsrsNameColumn, AsrsPage_Text(kAsrsCatalogueList));
  for (const CatalogueGrid& g : kGrids) {
    const Grid* grid = AsrsPage_Grid(g.name);
    Settings_Write(row, g.labelColumn, joinColumn(grid, g.rows, 0));
    Settings_Write(row, g.valueColumn, joinColumn(grid, g.rows, 1));
  }
  return true;
}

void AsrsCatalogue_Save() {
  if (AsrsCatalogue_StoreItem()) Doc_SaveLayout();
}

void AsrsCatalogue_SaveAsTemplate() {
  if (AsrsCatalogue_StoreItem()) Doc_SaveAsTemplate();
}

void AsrsCatalogue_OnComponentColour(int colour) {
  if (Grid* pricing = AsrsPage_Grid(kAsrsPricingGridName)) Grid_SetText(*pricing, 9, 1, Text_FromInt(colour));
  AsrsPage_RefreshGrid(kAsrsPricingGridName);
}

void AsrsCatalogue_OnSupplementCell() {
  Grid* grid = AsrsPage_Grid(kAsrsSupplementGridName);
  const int row = grid ? Grid_CurrentRow(*grid) : -1;
  if (row < 0) return;
  if (Grid_Text(*grid, row, 0) == kAsrsMaterialTypeLabel) {
    Grid_SetColumnDropDownItems(*grid, 1, kMaterialTypes);
    Grid_SetCellType(*grid, row, 1, GridCellType::DropDown);
  } else {
    Grid_SetCellType(*grid, row, 1, GridCellType::Text);
  }
  AsrsPage_RefreshGrid(kAsrsSupplementGridName);
}

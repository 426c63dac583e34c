// The tool panel's control seam as the design page's handlers use it.
#include "highbay/design_page_seam.h"

#include "common/text.h"
#include "document/main_window.h"
#include "highbay/highbay.h"
#include "port/grid/grid.h"
#include "port/ui/ui.h"

std::string AsrsPage_Text(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }

// Shows no message for a bad text; handlers that must refuse one use AsrsPage_ReadNumbers.
float AsrsPage_Float(std::string_view control) { return Text_ToFloat(AsrsPage_Text(control)); }

bool AsrsPage_Selected(std::string_view control) { return Doc_ControlValue(DocToolPanelWindow, control) == 1; }

void AsrsPage_SetText(std::string_view control, std::string_view text) {
  Doc_SetControlText(DocToolPanelWindow, control, text);
}

void AsrsPage_SetValue(std::string_view control, int value) { Doc_SetControlValue(DocToolPanelWindow, control, value); }

// The pointer leads into the panel's own view, so writes change the page's grid directly;
// AsrsPage_RefreshGrid then shows them.
Grid* AsrsPage_Grid(std::string_view name) {
  GridView* view = Doc_GridView(DocToolPanelWindow, name);
  return view ? &view->grid : nullptr;
}

void AsrsPage_RefreshGrid(std::string_view name) {
  if (GridView* view = Doc_GridView(DocToolPanelWindow, name)) view->refresh();
}

std::string AsrsPage_TierText(int row, int column) {
  const Grid* grid = AsrsPage_Grid(kAsrsTierGridName);
  return grid ? Grid_Text(*grid, row, column) : std::string();
}

void AsrsPage_Message(std::string_view text) { Ui_MessageBox(text); }

// With 5 rows, rows 0 to 3 are accepted and row 4, the title, is refused. A null grid takes the
// same path as no selection: message and -1.
int AsrsPage_CurrentSegmentRow(const Grid* grid) {
  const int row = grid ? Grid_CurrentRow(*grid) : -1;
  // The title row is no segment: its texts stay titles.
  if (row >= 0 && row < Grid_RowCount(*grid) - 1) return row;
  Ui_MessageBox(kAsrsNoCurrentRowMessage);
  return -1;
}

void AsrsPage_ColourAll(Grid& grid, int colour) {
  // A grid without rows or columns has no cell range to colour.
  if (Grid_RowCount(grid) > 0 && Grid_ColumnCount(grid) > 0) Grid_SetBackColor(grid, Grid_AllCells(grid), colour);
}

// Values are stored one by one, so a refusal at the second box leaves the first already written
// and the later ones untouched; callers should drop them all on false.
bool AsrsPage_ReadNumbers(std::initializer_list<AsrsBoxNumber> boxes) {
  for (const AsrsBoxNumber& b : boxes) {
    const std::string text = AsrsPage_Text(b.box);
    double v = 0;
    // An empty text skips the parser and leaves v at 0.
    if (!text.empty() && !Text_ParseNumber(text, v)) {
      Ui_MessageBox(kTextBadNumberMessage);
      return false;
    }
    *b.value = static_cast<float>(v);
  }
  return true;
}

// The selection and group lists of page 属性, and the weight and area sums.
#include <QWidget>

#include <algorithm>

#include "common/text.h"
#include "document/object_table.h"
#include "document/recount.h"
#include "document/selection.h"
#include "editor/editor_hooks.h"
#include "panel/panel_controls.h"
#include "panel/property_page.h"
#include "panel/property_page_internal.h"
#include "port/grid/grid.h"
#include "port/ui/ui.h"

namespace {

inline constexpr const char* kSelectionGridName = "高级表格_选择";
inline constexpr const char* kGroupGridName = "高级表格_群组选择";
inline constexpr const char* kNoGroup = "0";  // never listed: marks a later duplicate

struct GridColumnRow {
  const char* title;
  int width;
};
const GridColumnRow kSelectionColumns[] = {{"选", 20}, {"编号", 39}, {"名称", 81}};
const GridColumnRow kGroupColumns[] = {{"选", 20}, {"群组", 120}};
// These are indexes into the two column tables above, so a column moved there must move here too.
enum SelectionColumn { SelCheck = 0, SelId = 1, SelName = 2 };
enum GroupColumn { GroupCheck = 0, GroupName = 1 };

// Boxes the empty page empties (the angle, parameter and own-name boxes keep theirs).
const char* const kEmptiedBoxes[] = {
    "编辑框_名称", "编辑框_长度", "编辑框_宽度", "编辑框_高度", "编辑框_图纸", "编辑框_线宽",
    "编辑框_公用", "编辑框_群组", "编辑框_层次", "编辑框_货架类型", "编辑框_数量", "编辑框_坐标X",
    "编辑框_坐标Y", "编辑框_重量", "编辑框_面积", "编辑框_加工", "编辑框_运输", "编辑框_安装",
    "编辑框_成本", "编辑框_税收", "编辑框_报出", "编辑框_利润"};

GridView* buildGrid(QWidget* page, const char* name, const GridColumnRow* columns, std::size_t count, int left,
                    int top) {
  auto* view = new GridView(page);
  view->setObjectName(QString::fromUtf8(name));
  Grid_SetColumnCount(view->grid, static_cast<int>(count));
  Grid_SetRowCount(view->grid, 1);
  Grid_SetFixedRows(view->grid, 1);
  int width = 0;
  for (std::size_t c = 0; c < count; ++c) {
    Grid_SetColumnTitle(view->grid, static_cast<int>(c), columns[c].title);
    Grid_SetColumnWidth(view->grid, static_cast<int>(c), columns[c].width);
    width += columns[c].width;
  }
  Grid_SetColumnCellType(view->grid, 0, GridCellType::CheckBox);
  // Both column sets add up to 140, so each view is 164 wide: the selection list runs from 4 to
  // 168 and the group list, placed at 196, ends at 360.
  view->setGeometry(left, top, width + 24, kPanelListHeight);
  view->refresh();
  return view;
}

// Keeps the header row only.
void clearRows(GridView* view) {
  Grid_SetRowCount(view->grid, 1);
  view->refresh();
}

// The grid's current row, or 0 (the header) when none.
int currentRow(GridView* view) { return std::max(0, Grid_CurrentRow(view->grid)); }

// Weight and area of a CostList part, single precision.
struct Sums {
  float weight = 0, area = 0;
};

// Splits each row's cost list at "v" and adds part 0 to the weight and part 1 to the area, both
// times the quantity. In the sum over all rows, "2.5v0.4" with quantity 4 adds 10 and 1.6.
void sumRows(bool selectedOnly) {
  Objects_RecountLinkedParts();
  Sums sums;
  for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next()) {
    if (selectedOnly && !ObjectTable_GetBool("选中")) continue;
    const std::string costList = ObjectTable_GetText("绘图名称二维");
    // Such a row holds this word in place of a list; it is passed over silently, where the length
    // test below would raise a message.
    if (costList == "矩形") continue;
    std::int64_t n = ObjectTable_GetInt("数量");
    // A quantity of 0 counts as one piece, so the row still enters the sums.
    if (n == 0) n = 1;
    const std::vector<std::string> parts = Text_Split(costList, "v");
    // The sum of the selection wants exactly nine parts, the sum of all rows at least two. Either
    // test ensures that parts[0] and parts[1] exist.
    if (selectedOnly ? parts.size() != 9 : parts.size() < 2) {
      // The message comes once for every such row; the row is left out and the sum goes on.
      Ui_MessageBox(kPanelWeightSumMessage);
      continue;
    }
    sums.weight += Text_ToFloat(parts[0]) * static_cast<float>(n);
    sums.area += Text_ToFloat(parts[1]) * static_cast<float>(n);
  }
  Panel_SetControlText("编辑框_重量", Text_FromFloat(sums.weight));
  Panel_SetControlText("编辑框_面积", Text_FromFloat(sums.area));
}

}  // namespace

void Property_BuildLists(QWidget* page, int top) {
  GridView* selection = buildGrid(page, kSelectionGridName, kSelectionColumns, std::size(kSelectionColumns), 4, top);
  // The handlers drop the row and column they are given and look up the grid's current row
  // instead, so that must already be the clicked row when they run.
  selection->events.onRowClicked = [](int, int) { Panel_OnSelectionRowPicked(); };
  selection->events.onCheckChanged = [](int, int, bool) { Panel_OnSelectionChecked(); };
  GridView* groups = buildGrid(page, kGroupGridName, kGroupColumns, std::size(kGroupColumns), 196, top);
  groups->events.onCheckChanged = [](int, int, bool) { Panel_OnGroupChecked(); };
}

void Panel_FillSelectionGrid() {
  GridView* view = Panel_GridView(kSelectionGridName);
  if (!view) return;
  Grid_SetColumnCellType(view->grid, SelCheck, GridCellType::CheckBox);
  Grid_SetRowCount(view->grid, 1);
  for (std::int64_t id : SelectionIds) {
    // FindId also places the table on the row that the GetText calls below read. An id that is
    // gone gets no line, so the grid can be shorter than SelectionIds.
    if (!ObjectTable_FindId(id)) continue;
    Grid_AppendRow(view->grid);
    const int row = Grid_RowCount(view->grid) - 1;
    Grid_SetChecked(view->grid, row, SelCheck, true);
    Grid_SetText(view->grid, row, SelId, Text_FromInt(id));
    Grid_SetText(view->grid, row, SelName, ObjectTable_GetText("货架名称") + ObjectTable_GetText("物体名称"));
  }
  view->refresh();
}

void Panel_RefreshSelection() {
  // With a selection just the grid is refilled and the boxes keep their texts; they are emptied
  // only when nothing is selected.
  if (!SelectionIds.empty()) {
    Panel_FillSelectionGrid();
    return;
  }
  if (GridView* view = Panel_GridView(kSelectionGridName)) clearRows(view);
  for (const char* box : kEmptiedBoxes) Panel_SetControlText(box, "");
  Panel_SetControlValue("组合框_线型", -1);  // no item: the empty text
}

void Panel_ClearSelection() {
  // The selection must be cleared first: Panel_RefreshSelection empties the boxes only if it finds
  // SelectionIds empty.
  Selection_Clear();
  Panel_FillGroupGrid();
  Panel_RefreshSelection();
  EditorHooks.render();
}

void Panel_OnSelectionRowPicked() {
  GridView* view = Panel_GridView(kSelectionGridName);
  if (!view) return;
  Panel_ShowObjectProperties(Text_ToInt(Grid_Text(view->grid, currentRow(view), SelId)));
}

void Panel_OnSelectionChecked() {
  GridView* view = Panel_GridView(kSelectionGridName);
  if (!view) return;
  const int row = currentRow(view);
  const std::int64_t id = Text_ToInt(Grid_Text(view->grid, row, SelId));
  if (ObjectTable_FindId(id)) {
    // The tick goes into the row's field at once. The grid is not refilled here, so this method
    // itself does not remove an unticked line.
    ObjectTable_SetField("选中", Grid_Checked(view->grid, row, SelCheck));
    ObjectTable_Update();
  }
  EditorHooks.refresh();
}

void Panel_FillGroupGrid() {
  GridView* view = Panel_GridView(kGroupGridName);
  if (!view) return;
  std::vector<std::string> names;
  for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next()) {
    std::string name = ObjectTable_GetText("群组");
    // The table rows A, B, A give the names A, B, "0", and the grid lists A and B. A group whose
    // own name is "0" is left out as well, while an empty name is listed once as a blank line.
    if (std::find(names.begin(), names.end(), name) != names.end()) name = kNoGroup;
    names.push_back(std::move(name));
  }
  Grid_SetRowCount(view->grid, 1);
  for (const std::string& name : names) {
    if (name == kNoGroup) continue;
    Grid_AppendRow(view->grid);
    const int row = Grid_RowCount(view->grid) - 1;
    Grid_SetText(view->grid, row, GroupName, name);
    Grid_SetChecked(view->grid, row, GroupCheck, false);
  }
  view->refresh();
}

void Panel_OnGroupChecked() {
  GridView* view = Panel_GridView(kGroupGridName);
  if (!view) return;
  const int row = currentRow(view);
  const bool checked = Grid_Checked(view->grid, row, GroupCheck);
  const std::string name = Grid_Text(view->grid, row, GroupName);
  // The walk covers the whole table, so the tick reaches all rows of the group, whether or not
  // they are in the selection list.
  for (ObjectTable_First(); !ObjectTable_AtEnd(); ObjectTable_Next())
    if (ObjectTable_GetText("群组") == name) ObjectTable_SetField("选中", checked);
  ObjectTable_Update();
  EditorHooks.refresh();
  // This comes after the refresh hook so that the list shows SelectionIds as the hook leaves them.
  Panel_RefreshSelection();
}

void Panel_SumAll() { sumRows(false); }
void Panel_SumSelected() { sumRows(true); }

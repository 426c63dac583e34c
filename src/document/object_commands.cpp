/*
 * Runs each command as a find by ID followed by field reads and writes on the record set's current
 * row, so no field call may come before the find that places the cursor. Nudges and text commands
 * share one routine per kind, driven by small rows of column, messages and box name.
 * Objects_OffsetCurrent alone does no find and works on the row its caller has made current.
 */
#include "document/object_commands.h"

#include <cstdint>

#include "common/text.h"
#include "document/database.h"
#include "document/main_window.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "port/ui/ui.h"

namespace {

// The hook may be unset; the rows then change without a redraw.
void refreshBoard() {
  if (DocHooks.refreshBoard) DocHooks.refreshBoard();
}

// Finds each selected row and hands it to write; IDs without a row are skipped.
template <typename Write>
void forEachSelectedRow(Write write) {
  // write receives no ID: it acts on the row ObjectTable_FindId has just made current, so it must
  // not move the cursor before its field calls.
  for (std::int64_t id : SelectionIds)
    if (ObjectTable_FindId(id)) write();
}

void setToolPanelBox(std::string_view control, double value) {
  if (Doc_IsLoaded(DocToolPanelWindow)) Doc_SetControlText(DocToolPanelWindow, control, Text_FromDouble(value));
}

// One member of the nudge family: the column, its message and the tool panel's box.
struct NudgeRow {
  const char* column;
  const char* emptyMessage;
  const char* box;
};
constexpr NudgeRow kNudgeX{"物体坐标X", kObjectsNoPositionSelection, "编辑框_坐标X"};
constexpr NudgeRow kNudgeY{"物体坐标Y", kObjectsNoPositionSelection, "编辑框_坐标Y"};
constexpr NudgeRow kNudgeZ{"物体坐标Z", kObjectsNoElevationSelection, "编辑框_层次"};

void nudge(const NudgeRow& row, int delta) {
  if (SelectionIds.empty()) {
    Ui_MessageBox(row.emptyMessage);
    return;
  }
  // The record set is shared, so a filter left by another command is dropped before the selected
  // rows are looked up.
  ObjectTable_Open();
  forEachSelectedRow([&] {
    // Each row moves from its own value, fractions kept: 1200.5 with delta -10 becomes 1190.5.
    const double value = ObjectTable_GetDouble(row.column) + delta;
    ObjectTable_SetField(row.column, value);
    setToolPanelBox(row.box, value);
  });
  refreshBoard();
}

// The group name and the drawing number: one text into one column of every row.
struct TextCommandRow {
  const char* column;
  const char* emptyMessage;
  const char* prompt;
  const char* preset;
};

void setSelectedText(const TextCommandRow& row) {
  if (SelectionIds.empty()) {
    Ui_MessageBox(row.emptyMessage);
    return;
  }
  // Only the confirmation is tested, not the text: one confirmed empty goes into the rows as it
  // is.
  const UiInputResult input = Ui_InputBox(row.prompt, kObjectsInputTitle, row.preset, UiValueType::Text);
  if (!input.confirmed) return;
  ObjectTable_Open();
  forEachSelectedRow([&] { ObjectTable_SetField(row.column, input.text); });
}

}  // namespace

void Objects_SetElevation() {
  if (SelectionIds.empty()) {
    Ui_MessageBox(kObjectsNoElevationSelection);
    return;
  }
  const double first = ObjectTable_FindId(SelectionIds.front()) ? ObjectTable_GetDouble("物体坐标Z") : 0.0;
  const UiNumberResult input = Ui_InputNumber("请输入物体的新标高！", kObjectsInputTitle, Text_FromDouble(first));
  if (!input.given) return;
  const double z = input.value;
  setToolPanelBox("编辑框_层次", z);
  forEachSelectedRow([&] { ObjectTable_SetField("物体坐标Z", z); });
  refreshBoard();
}

void Objects_MoveX(int delta) { nudge(kNudgeX, delta); }
void Objects_MoveY(int delta) { nudge(kNudgeY, delta); }
void Objects_MoveZ(int delta) { nudge(kNudgeZ, delta); }

void Objects_CopySelected(double dx, double dy) {
  for (std::int64_t id : SelectionIds) {
    if (!ObjectTable_FindId(id)) continue;
    // With dx 50, a row at X 100 leaves its copy at 100 and moves to 150 itself.
    const double x = ObjectTable_GetDouble("物体坐标X");
    const double y = ObjectTable_GetDouble("物体坐标Y");
    // The copy statement saves the row and rereads the table: find the row again.
    ObjectTable_CopyRow(id);
    if (!ObjectTable_FindId(id)) continue;
    ObjectTable_SetField("物体坐标X", x + dx);
    ObjectTable_SetField("物体坐标Y", y + dy);
  }
  // No further find follows the last moved row, so its pending writes are saved here before the
  // scene is refreshed.
  ObjectTable_Update();
  if (DocHooks.refreshScene) DocHooks.refreshScene();
}

void Objects_OffsetCurrent(float dx, float dy) {
  ObjectTable_SetField("物体坐标X", ObjectTable_GetDouble("物体坐标X") + dx);
  ObjectTable_SetField("物体坐标Y", ObjectTable_GetDouble("物体坐标Y") + dy);
}

void Objects_SetGroup() {
  setSelectedText({"群组", kObjectsNoGroupSelection, "请输入新组的名称?！", "新群组名称"});
}

void Objects_SetDrawingNumber() {
  setSelectedText({"图号", kObjectsNoDrawingNumberSelection, "请输入新图号名称！如果是多个，请用逗号分隔开。", "新图号名称"});
}

void Objects_DeleteSelected() {
  if (SelectionIds.empty()) {
    Ui_MessageBox(kObjectsNothingSelected);
    return;
  }
  // SelectionIds keeps the deleted IDs; until Selection_Rebuild runs, later commands skip them
  // because the find fails.
  for (std::int64_t id : SelectionIds)
    if (ObjectTable_FindId(id)) ObjectTable_Delete();
}

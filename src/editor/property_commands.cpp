// Property and control menu commands on the selected objects.
#include "editor/property_commands.h"

#include <cstdint>
#include <vector>

#include "common/text.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "editor/editor_hooks.h"
#include "editor/size_edits.h"
#include "port/ui/ui.h"

namespace {

// Changes properties of the selected rows directly in the object table. Commands that ask for a
// value turn away an empty selection with a message, preset their box from the first selected row
// and write one answer to the rows that ObjectTable_FindId still finds. FindId makes a row current
// for the Get and SetField calls after it, so it has to come first. The table at the end ties menu
// captions to the commands, and EditorHooks does the drawing, tool changes and deletion.
constexpr const char* kHeightMark = "高度标注";

// A height mark stands upright, so its angle on the plan is its Y angle.
const char* angleColumn(std::string_view kind) { return kind == kHeightMark ? "Y角度" : "Z角度"; }

// The two plain size edits of the menu.
struct PlainSizeMember {
  const char* column;
  const char* noSelection;
  const char* prompt;
};
constexpr PlainSizeMember kPlainHeight = {"物体高度", "请先选择需要改变高度的物体！", "请输入物体的高度！"};
constexpr PlainSizeMember kPlainWidth = {"物体宽度", "请先选择需要改变宽度的物体！", "请输入物体的宽度！"};

void setPlainSize(const PlainSizeMember& m) {
  if (SelectionIds.empty()) {
    Ui_MessageBox(m.noSelection);
    return;
  }
  // A first row that is gone presets 0, which the test below turns down if it is confirmed
  // unchanged. Cancelling, or a value of 0 or less, writes nothing but still renders.
  const float preset = ObjectTable_FindId(SelectionIds.front()) ? ObjectTable_GetFloat(m.column) : 0.0f;
  const EditorNumberAnswer answer = Editor_AskNumber(m.prompt, Text_FromFloat(preset));
  if (answer.given && Num_Greater(answer.value, 0)) {
    for (std::int64_t id : SelectionIds)
      if (ObjectTable_FindId(id)) ObjectTable_SetField(m.column, static_cast<float>(answer.value));
  }
  EditorHooks.render();
}

// ids is the live selection list, not a copy, so nothing inside this loop may rebuild it; the
// callers render after it returns.
void writeLock(const std::vector<std::int64_t>& ids, bool locked) {
  for (std::int64_t id : ids)
    if (ObjectTable_FindId(id)) ObjectTable_SetField("锁定", locked);
}

}  // namespace

void Editor_RotateSelected() {
  if (SelectionIds.empty()) {
    Ui_MessageBox(kEditorNoSelectionMessage);
    return;
  }
  double angle = 0;
  if (ObjectTable_FindId(SelectionIds.front())) angle = ObjectTable_GetDouble(angleColumn(ObjectTable_GetText("物体名称")));
  const EditorNumberAnswer answer = Editor_AskNumber("请输入物体的角度！", Text_FromDouble(angle));
  if (answer.given) {
    // The column is chosen again for each row, so a mixed selection gets the same number in Y角度
    // for height marks and in Z角度 for the rest. Unlike a size, 0 and negative angles are accepted.
    for (std::int64_t id : SelectionIds)
      if (ObjectTable_FindId(id)) ObjectTable_SetField(angleColumn(ObjectTable_GetText("物体名称")), answer.value);
  }
  EditorHooks.render();
}

void Editor_SetSelectedHeight() { setPlainSize(kPlainHeight); }
void Editor_SetSelectedWidth() { setPlainSize(kPlainWidth); }

void Editor_LockSelected() {
  if (SelectionIds.empty()) {
    Ui_MessageBox(kEditorLockNoSelectionMessage);
    return;
  }
  writeLock(SelectionIds, true);
  // In the plan view the render rebuilds the selection: the rows move to SelectionLockedIds.
  EditorHooks.render();
}

void Editor_UnlockSelected() {
  if (SelectionLockedIds.empty()) {
    Ui_MessageBox(kEditorUnlockNoSelectionMessage);
    return;
  }
  writeLock(SelectionLockedIds, false);
  EditorHooks.render();
}

void Editor_ShowColourPicker() {
  if (SelectionIds.empty()) {
    Ui_MessageBox(kEditorColourNoSelectionMessage);
    return;
  }
  const int initial = ObjectTable_FindId(SelectionIds.front()) ? static_cast<int>(ObjectTable_GetInt("物体颜色")) : 0;
  const UiColorResult picked = Ui_ColorDialog(initial);
  if (picked.confirmed) Editor_ApplyPickedColour(picked.color);
}

void Editor_ApplyPickedColour(int colour) {
  ObjectTable_Open();
  // Keeps the 24 colour bits. For 0x0080FF the fractions become 255/255 = 1 for red, 128/255 =
  // about 0.502 for green and 0 for blue.
  const int rgb = colour & 0xFFFFFF;
  for (std::int64_t id : SelectionIds) {
    if (!ObjectTable_FindId(id)) continue;
    ObjectTable_SetField("物体颜色", rgb);
    // The fractions are single-precision values kept in double columns.
    ObjectTable_SetField("物体颜色R", static_cast<double>(static_cast<float>(rgb & 0xFF) / 255.0f));
    ObjectTable_SetField("物体颜色G", static_cast<double>(static_cast<float>((rgb >> 8) & 0xFF) / 255.0f));
    ObjectTable_SetField("物体颜色B", static_cast<double>(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f));
  }
  EditorHooks.refresh();
}

void Editor_MenuRotate() {
  EditorHooks.selectTool("旋转", EditorCursor::CursorSelect);
  Editor_RotateSelected();
}

void Editor_MenuDelete() {
  EditorHooks.selectTool("删除", EditorCursor::CursorCross);
  EditorHooks.deleteSelected();
  EditorHooks.render();
}

// 长度(V) runs the edit that can reprice a row, while 宽度(B) and 高度(N) write the plain size. The
// lambda reads EditorHooks.setElevation at the click, not when this table is built.
const PropertyMenuItem kPropertyMenuItems[10] = {
    {"颜色(C)", Editor_ShowColourPicker}, {"长度(V)", Objects_SetLength},
    {"宽度(B)", Editor_SetSelectedWidth}, {"高度(N)", Editor_SetSelectedHeight},
    {"标高(M)", [] { EditorHooks.setElevation(); }}, {"角度(R)", Editor_MenuRotate},
    {"旋转", Editor_MenuRotate},          {"锁定", Editor_LockSelected},
    {"解锁", Editor_UnlockSelected},      {"删除", Editor_MenuDelete},
};

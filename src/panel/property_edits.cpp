// The direct edits of page 属性: own name, place, angles, line type and width,
// colour, and the caption actions that only show texts. Each acts on every row of
// SelectionIds and writes the field at once.
#include "panel/property_edits.h"

#include "common/text.h"
#include "document/object_commands.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "editor/editor_hooks.h"
#include "editor/size_edits.h"
#include "panel/panel_controls.h"
#include "panel/property_page.h"
#include "panel/tool_panel.h"
#include "port/ui/ui.h"

namespace {

// Writes the field of every selected row that is still there.
template <class Value>
void writeSelected(const char* column, Value value) {
  for (std::int64_t id : SelectionIds)
    if (ObjectTable_FindId(id)) ObjectTable_SetField(column, value);
  ObjectTable_Update();
}

// The first selected row's field as text, for the preset of an input box.
std::string firstSelectedText(const char* column) {
  return ObjectTable_FindId(SelectionIds.front()) ? Text_FromDouble(ObjectTable_GetDouble(column)) : std::string();
}

bool needSelection(const char* message) {
  if (!SelectionIds.empty()) return true;
  Ui_MessageBox(message);
  return false;
}

struct CoordinateEdit {
  const char* column;
  const char* box;
  const char* noSelection;
  const char* prompt;
};
const CoordinateEdit kCoordinateEdits[] = {
    {"物体坐标X", "编辑框_坐标X", "请先选择需要改变X坐标的物体！", "请输入物体的新X坐标！"},
    {"物体坐标Y", "编辑框_坐标Y", "请先选择需要改变Y坐标的物体！", "请输入物体的新Y坐标！"},
};

void setCoordinate(const CoordinateEdit& edit) {
  if (!needSelection(edit.noSelection)) return;
  const EditorNumberAnswer answer = Editor_AskNumber(edit.prompt, firstSelectedText(edit.column));
  if (!answer.given) return;
  if (Panel_IsLoaded()) Panel_SetControlText(edit.box, Text_FromDouble(answer.value));
  writeSelected(edit.column, answer.value);
  EditorHooks.refresh();
}

}  // namespace

const PanelAngleField kPanelAngleFields[3] = {
    {"X角度", "编辑框_x角度", "请输入物体的新X角度！请注意，如点取消，角度将会置0.\r\n\r\n如果您想保持不变，请点击确认,会输入原值."},
    {"Y角度", "编辑框_y角度", "请输入物体的新Y角度！请注意，如点取消，角度将会置0.\r\n\r\n如果您想保持不变，请点击确认,会输入原值."},
    {"Z角度", "编辑框_z角度", "请输入物体的新Z角度！请注意，如点取消，角度将会置0.\r\n\r\n如果您想保持不变，请点击确认,会输入原值."},
};

void Panel_EditOwnName() {
  if (!needSelection("请先选择需要更改自定名称的物体！")) return;
  const UiInputResult answer = Ui_InputBox("请输入组件新的自定名称", kEditorInputTitle, "新自定名称");
  if (!answer.confirmed || answer.text.empty()) return;
  Panel_SetControlText("编辑框_自名", answer.text);
  writeSelected("组编号", answer.text);
}

void Panel_SetCoordinateX() { setCoordinate(kCoordinateEdits[0]); }
void Panel_SetCoordinateY() { setCoordinate(kCoordinateEdits[1]); }

void Panel_AskAngle(const PanelAngleField& field) {
  if (!needSelection("请先选择需要改变角度的物体！")) return;
  const UiInputResult answer = Ui_InputBox(field.prompt, kEditorInputTitle, firstSelectedText(field.column));
  // A cancelled box sets the angle to 0, as its prompt says; a text that is no
  // number is refused and changes nothing.
  double value = 0;
  if (answer.confirmed && !Editor_ParseNumber(answer.text, value)) {
    Ui_MessageBox(kEditorBadNumberMessage);
    return;
  }
  Objects_ApplyAngle(static_cast<float>(value), field, PanelAngleMode::Set);
}

void Objects_ApplyAngle(float amount, const PanelAngleField& field, PanelAngleMode mode) {
  ObjectTable_First();
  for (std::int64_t id : SelectionIds) {
    if (!ObjectTable_FindId(id)) continue;
    const double angle = mode == PanelAngleMode::Add ? ObjectTable_GetDouble(field.column) + amount : amount;
    ObjectTable_SetField(field.column, angle);
    if (Panel_IsLoaded()) Panel_SetControlText(field.box, Text_FromDouble(angle));
  }
  ObjectTable_Update();
  EditorHooks.refresh();
}

void Panel_SetLineType() {
  if (!needSelection("请先选择需要改变线型的物体！")) return;
  if (Ui_MessageBox("请问是否需要将右边线型数据写入物体 ，点击 是 钮，写入，点击 否 不执行操作!", "",
                    UiIcon::Information, UiButtons::YesNo) != UiAnswer::Yes)
    return;
  const int item = Panel_ControlValue("组合框_线型");
  writeSelected("线型", item < 0 ? 0 : Panel_LineTypeValue(item));
  EditorHooks.render();
}

void Panel_SetLineWidth() {
  if (!needSelection("请先选择需要改变线宽的物体！")) return;
  const EditorNumberAnswer answer = Editor_AskNumber("请输入物体的新线宽！", Panel_ControlText("编辑框_线宽"));
  const float width = answer.given ? static_cast<float>(answer.value) : 0.f;
  if (!Num_IsNonZero(width) || width < 0) return;
  writeSelected("线宽", width);
  EditorHooks.render();
}

void Panel_ApplyColour(int colour) {
  Panel_SetControlText("标签_颜色", Text_FromInt(colour));
  if (SelectionIds.empty()) return;
  const auto fraction = [colour](int shift) {
    return static_cast<double>(static_cast<float>((colour >> shift) & 0xFF) / 255.f);
  };
  for (std::int64_t id : SelectionIds) {
    if (!ObjectTable_FindId(id)) continue;
    ObjectTable_SetField("物体颜色", colour);
    ObjectTable_SetField("物体颜色R", fraction(0));
    ObjectTable_SetField("物体颜色G", fraction(8));
    ObjectTable_SetField("物体颜色B", fraction(16));
  }
  ObjectTable_Update();
  EditorHooks.refresh();
}

void Panel_ShowDrawingName() {
  Ui_InputBox("以下是图纸名称，您可以复制它。", "显示图纸名称", Panel_ControlText("编辑框_图纸"));
}

void Panel_ShowNameNote() { Ui_MessageBox(kPanelNameNote); }

void Panel_ReplaceRack3dFile() {
  const std::string shown = Panel_ControlText("标签_三维文件");
  if (shown == kPanelRackFileCaption) {
    Ui_MessageBox("请先在Vorlan中选择欲被替换的货架");
    return;
  }
  // An empty name would be written into every frame of the rack model.
  const std::string picked = Panel_ControlText("编辑框_三维文件");
  if (picked == "三维文件名" || picked.empty()) {
    Ui_MessageBox("请先选择新的货架模型三维文件");
    return;
  }
  if (!ObjectTable_RunSql("update 物体库 set 三维文件名=? where 三维文件名=?", {picked, shown})) return;
  ObjectTable_Open();  // the record set reads the rows the statement changed
  Ui_MessageBox("写入成功");
}

void Panel_DeleteSelected() {
  Objects_DeleteSelected();
  EditorHooks.render();
}

void Panel_ShowGoods() {
  if (SelectionIds.empty()) return;
  writeSelected("货物", "否");
}

void Panel_CheckGoodsRead() {
  ObjectTable_First();
  // An empty table (or none open) has no first row to read.
  if (ObjectTable_AtEnd()) {
    Ui_MessageBox(kPanelGoodsReadFailedMessage);
    return;
  }
  static_cast<void>(ObjectTable_GetText("货物"));
  Ui_MessageBox(kPanelGoodsReadMessage);
}

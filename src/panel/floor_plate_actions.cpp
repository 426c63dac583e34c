// The handlers of the page 扣板设置. Each reads the page into a FloorPlatePage,
// checks it before any cell or row is written, and shows what changed.
#include <QRadioButton>

#include <cmath>

#include "cad/cad.h"
#include "common/text.h"
#include "document/main_window.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "document/settings_table.h"
#include "editor/editor_hooks.h"
#include "editor/editor_state.h"
#include "panel/floor_plate.h"
#include "panel/panel_controls.h"
#include "panel/tool_panel.h"
#include "port/ui/ui.h"

namespace {

// The checks answer with an empty text when everything passes, so true here means that the message
// was shown and the caller must stop.
bool refuse(const std::string& message) {
  if (message.empty()) return false;
  Ui_MessageBox(message);
  return true;
}

void setStyleCell(bool folded) { Settings_Write(18, 51, Text_FromBool(folded)); }

// Turns on the button alone; FloorPlate_LoadFromModel calls the style's handler after it to set
// the overlays and the cell.
void checkRadio(const char* name) {
  if (auto* radio = PanelControls.window ? PanelControls.window->findChild<QRadioButton*>(name) : nullptr)
    radio->setChecked(true);
}

// The per-m² result into its box, when the profile passes.
void showPerArea(const char* box, float (*compute)(const FloorPlatePage&)) {
  const FloorPlatePage page = FloorPlate_ReadPageControls();
  // The check also makes sure that A is above 0, by which both per-area computations divide.
  if (refuse(FloorPlate_CheckProfile(page))) return;
  Panel_SetControlText(box, Text_FromFloat(compute(page)));
}

}  // namespace

void FloorPlate_ComputeWeightPerArea() { showPerArea("编辑框_平米重", FloorPlate_WeightPerArea); }
void FloorPlate_ComputeCoatingPerArea() { showPerArea("编辑框_楼板单位受粉", FloorPlate_CoatingPerArea); }
void FloorPlate_ShowHardwareHint() { Ui_MessageBox(kFloorPlateTexts.hardwareHint); }

void FloorPlate_SelectFlatStyle() {
  FloorPlate_ShowOverlays(true);
  setStyleCell(false);
}

void FloorPlate_SelectFoldedStyle() {
  FloorPlate_ShowOverlays(false);
  setStyleCell(true);
}

bool FloorPlate_StoreParams() {
  const FloorPlatePage page = FloorPlate_ReadPageControls();
  // Checked before the first write, so a refused page leaves the five cells as they were. They are
  // then filled from one reading of the page.
  if (refuse(FloorPlate_CheckParams(page))) return false;
  Settings_Write(7, 51, FloorPlate_ParamsText(page));
  Settings_Write(8, 51, page.默认标高);
  Settings_Write(6, 51, CostList_ToText(FloorPlate_ComputeCostList(page)));
  Settings_Write(19, 51, FloorPlate_Text(page, FloorPlateSlabLength));
  Settings_Write(20, 51, FloorPlate_Text(page, FloorPlateSlabWidth));
  return true;
}

void FloorPlate_SaveToModel() {
  if (SelectionIds.empty()) {
    Ui_MessageBox(kFloorPlateTexts.noSelection);
    return;
  }
  if (!FloorPlate_StoreParams()) return;
  // The style goes into the row as 0 for flat and 1 for folded; FloorPlate_LoadFromModel reads it
  // back from 公用.
  const float shared = Panel_ControlValue("单选框_平板样式") ? 0.0f : 1.0f;
  for (std::int64_t id : SelectionIds) {
    // The selection may mix kinds: rows that are gone or are no slab are passed over. The lookup
    // comes first because the kind is read from the row it finds.
    if (!ObjectTable_FindId(id) || ObjectTable_GetText("物体名称") != "楼板") continue;
    // The row takes over the cells that FloorPlate_StoreParams has just filled, so model and
    // settings agree.
    ObjectTable_SetField("三维文件名", Settings_Read(7, 51));
    ObjectTable_SetField("绘图名称二维", Settings_Read(6, 51));
    ObjectTable_SetField("物体坐标Z", Settings_ReadNumber(8, 51));
    ObjectTable_SetField("物体长度", static_cast<float>(Settings_ReadNumber(19, 51)));
    ObjectTable_SetField("物体宽度", static_cast<float>(Settings_ReadNumber(20, 51)));
    ObjectTable_SetField("公用", shared);
    ObjectTable_Update();
    Ui_MessageBox(kFloorPlateTexts.written);
  }
  EditorHooks.refreshScene();
}

void FloorPlate_SaveToTemplate() {
  const std::string drawing = Panel_ControlText(kFloorPlateDrawingBox);
  // The drawing text is checked before FloorPlate_StoreParams writes, so refusing it changes no
  // cell; the document is saved last, with the new cells in it.
  if (refuse(Settings_CheckUserText(drawing))) return;
  if (!FloorPlate_StoreParams()) return;
  Settings_Write(8, 60, Panel_ControlText(kFloorPlateBoxes[FloorPlateD]));
  Settings_Write(12, 60, drawing);
  Doc_SaveTemplateDocument();
}

void Component_LoadFloorPlateTemplate() {
  const std::vector<std::string> fields = Text_Split(Settings_Read(7, 51), "/");
  Panel_SetControlText(kFloorPlateDrawingBox, Settings_Read(12, 60));
  // A list that is too short leaves the other boxes alone, though the drawing box has been filled
  // by then.
  if (fields.size() < kFloorPlateTemplateMinFields) {
    Ui_MessageBox(kFloorPlateTexts.noTemplate);
    return;
  }
  // Starts from what the boxes show, because FloorPlate_LoadFields skips fields that the list
  // lacks.
  FloorPlatePage page = FloorPlate_ReadPageControls();
  FloorPlate_LoadFields(page, fields, 0, kFloorPlateFieldCount);
  page.默认标高 = Settings_Read(8, 51);
  FloorPlate_ShowPageValues(page);
}

void FloorPlate_LoadFromModel() {
  if (SelectionIds.empty() || !ObjectTable_FindId(SelectionIds.front())) return;
  if (ObjectTable_GetText("物体名称") != "楼板") {
    Ui_MessageBox(kFloorPlateTexts.notSlab);
    return;
  }
  const std::vector<std::string> fields = Text_Split(ObjectTable_GetText("三维文件名"), "/");
  const double elevation = ObjectTable_GetDouble("物体坐标Z");
  // The style follows the row before its list is checked.
  if (std::fabs(ObjectTable_GetFloat("公用")) > kTolerance) {
    checkRadio("单选框_扣板样式");
    FloorPlate_SelectFoldedStyle();
  } else {
    checkRadio("单选框_平板样式");
    FloorPlate_SelectFlatStyle();
  }
  if (fields.size() < kFloorPlateSlabMinFields) {
    Ui_MessageBox(kFloorPlateTexts.shortSlabList);
    return;
  }
  FloorPlatePage page = FloorPlate_ReadPageControls();
  FloorPlate_LoadFields(page, fields, 0, FloorPlateSlabLength);
  // The height comes from the row's own Z, as the list has no field for it.
  page.默认标高 = Text_FromDouble(elevation);
  // The slab's length and the fields after it are optional: a list that ends before them leaves
  // those boxes as they are.
  if (fields.size() > FloorPlateSlabLength) FloorPlate_LoadFields(page, fields, FloorPlateSlabLength, kFloorPlateFieldCount);
  FloorPlate_ShowPageValues(page);
}

void FloorPlate_ArmTool() { Editor_ArmTool("按钮_插入楼板"); }

void FloorPlate_InsertCadBlock() {
  Cad_Connect();
  // Without a CAD application after the connection attempt nothing is drawn.
  if (CadApplication.empty()) return;
  Cad_NewDrawing();
  Cad_Connect();
  Cad_InsertBlock({0, 0, 0, kFloorPlateTexts.blockName, 1, 1, 1, 0, CadLongInsertPassword.c_str()});
  CadActiveDocument.SendCommand(kFloorPlateTexts.zoomExtents);
  CadActiveDocument.Regen(1);
}

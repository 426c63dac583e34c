// The handlers of the page 其它模型: the kind and section choices, the template
// loaders and savers, the exchange with object rows and the calculators. Each reads
// the page into a ComponentPage, checks it before any cell is written, and shows
// what changed.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "common/text.h"
#include "document/main_window.h"
#include "document/selection.h"
#include "document/settings_table.h"
#include "editor/editor_hooks.h"
#include "panel/component_drawings.h"
#include "panel/component_page.h"
#include "panel/component_page_internal.h"
#include "panel/panel_controls.h"
#include "panel/tool_panel.h"
#include "platform/generator.h"
#include "port/ui/ui.h"
#include "shell/balloon.h"

namespace {

// Gives null when the panel window is not there, or when no child has this name and class, so each
// caller tests the pointer and a control that is absent is passed over in silence.
template <class W = QWidget>
W* control(const char* name) {
  return PanelControls.window ? PanelControls.window->findChild<W*>(QString::fromUtf8(name)) : nullptr;
}

void setShown(const char* name, bool shown) {
  if (QWidget* w = control(name)) w->setVisible(shown);
}

// A box and its caption (标签_ and the name without its kind prefix).
void setBoxShown(const char* name, bool shown) {
  setShown(name, shown);
  // Cuts up to and including the first underscore: "编辑框_角度X" gives "标签_角度X". With no underscore,
  // find returns npos, npos + 1 wraps to 0 and the whole name follows the prefix.
  const std::string n = name;
  setShown(("标签_" + n.substr(n.find('_') + 1)).c_str(), shown);
}

void setCaption(const char* name, const char* caption) {
  if (auto* label = control<QLabel>(name)) label->setText(QString::fromUtf8(caption));
}

// ---- Kind rules as data -------------------------------------------------------------------

// What the building kinds (floor, wall, column) hide: controls and boxes with captions.
const char* const kBuildingHiddenControls[] = {"高级选择夹_附件", "分组框_连接片", "标签_细节参数", "标签_细节补充",
                                               "组合框_工艺组",   "标签_工艺",     "标签_说明"};
const char* const kBuildingHiddenBoxes[] = {"编辑框_组件展开长", "编辑框_组件展开", "编辑框_组件料厚", "编辑框_受粉面",
                                            "编辑框_角度X",      "编辑框_角度Y",    "编辑框_模型图号", "编辑框_税率",
                                            "编辑框_利率"};
struct BuildingKind {
  int kind;
  const char* captions[3];
};
// A row here gives its kind component type 3 as well as the building layout, since componentType
// and buildingKind both search this table. The accessory page does not come from here;
// accessoryPage goes by number.
const BuildingKind kBuildingKinds[] = {
    {17, {"地板长", "地板宽", "地板高"}},
    {18, {"墙体长", "墙体宽", "墙体高"}},
    {19, {"柱子长", "柱子宽", "柱子高"}},
};
// Entry i pairs with captions[i] of a building kind and with sizeCaptions[i] of the ordinary
// texts, so the three orders must agree.
const char* const kSizeCaptionNames[3] = {"标签_截面宽", "标签_截面高", "标签_组件长"};

// Each beam section's coat factor and the boxes it shows: the lip (C梁小边) and the
// inset (梯梁内收), which the P section captions as its step width and depth.
struct BeamSectionRule {
  const char* coatFactor;
  bool lip, inset, steps;
};
// Row s belongs to item s of 组合框_横梁截面, so the order here must stay that of the list. The coat
// factor is text because it goes straight into 编辑框_受粉面.
const BeamSectionRule kBeamSectionRules[kBeamSectionCount] = {
    {"1", false, false, false},  // 矩形
    {"1", false, false, false},  // 抱焊
    {"1", false, false, false},  // 圆形
    {"2", true, true, false},    // 梯形
    {"2", false, false, false},  // Ω形
    {"2", false, false, false},  // H型
    {"2", true, false, false},   // C型
    {"2", false, false, false},  // L型
    {"2", true, true, true},     // P型
};

// The component type of each kind: 外协部件 for mesh, 组合部件 for the sliding door.
int componentType(int kind) {
  if (kind == 9) return 1;
  if (kind == 10) return 2;
  for (const BuildingKind& b : kBuildingKinds)
    if (b.kind == kind) return 3;
  return 0;
}

const BuildingKind* buildingKind(int kind) {
  for (const BuildingKind& b : kBuildingKinds)
    if (b.kind == kind) return &b;
  return nullptr;
}

void showBuildingLayout(const BuildingKind* building) {
  // Runs in both directions: a null building shows everything again and restores the ordinary size
  // captions. Changing from kind 17 to kind 0 therefore needs no separate reset.
  for (const char* name : kBuildingHiddenControls) setShown(name, !building);
  for (const char* name : kBuildingHiddenBoxes) setBoxShown(name, !building);
  for (int i = 0; i < 3; ++i)
    setCaption(kSizeCaptionNames[i], building ? building->captions[i] : kComponentTexts.sizeCaptions[i]);
}

// The accessory page of a kind: 12 to 14 share the deck page, 16 to 19 and 22 show
// the empty page 14.
int accessoryPage(int kind) {
  // The later tests override the earlier ones, so their order matters. Kind 13 is capped to 11 and
  // stays there; kind 16 goes to 11, then 14; kind 15 goes to 11, then 14, and finally back to 15.
  int page = kind;
  if (page > 11) page = 11;
  if (kind > 14) page = 14;
  if (kind == 15 || kind == 20 || kind == 21) page = kind;
  return page;
}

void setFlangesShown(bool shown) {
  setBoxShown("编辑框_外翻边一", shown);
  setBoxShown("编辑框_上翻边1", shown);
}

// The two deck radios: the plain deck hides the flanges and sets them to "0".
void applyDeckRule(bool steelClip) {
  auto* plain = control<QRadioButton>("单选框_普通层板");
  auto* clip = control<QRadioButton>("单选框_钢扣板");
  if (!plain || !clip) return;
  (steelClip ? clip : plain)->setChecked(true);
  if (steelClip) {
    // Only this branch touches the group box. The plain deck hides the two flange boxes and leaves
    // the group as it was.
    setShown("分组框_翻边", true);
    setFlangesShown(true);
  } else {
    setFlangesShown(false);
    Panel_SetControlText("编辑框_外翻边一", "0");
    Panel_SetControlText("编辑框_上翻边1", "0");
  }
}

void setCustomName(bool on) {
  Panel_SetControlValue("选择框_自定名称", on);
  // Switching off also empties the box, so a custom name does not survive the choice of another
  // kind.
  Panel_SetControlText("编辑框_自定名称", on ? kComponentTexts.customName : "");
  setShown("编辑框_自定名称", on);
}

void updateUprightLip() {
  // Compares the text now in the combo, so it has to run after the section has been put there, for
  // instance after Component_ShowPageValues.
  setBoxShown("编辑框_C型小边", Panel_ControlText("组合框_立柱截面") == kUprightSections[5]);
}

// ---- Loaders -----------------------------------------------------------------------------

struct TemplateMember {
  int recordRow, recordColumn, drawingRow, drawingColumn;
};

void loadMember(const TemplateMember& m, ComponentLoader loader) {
  // Starts from what the controls hold, because the record overwrites only the fields it has; the
  // remaining values come back to the page unchanged.
  ComponentPage page = Component_ReadPageControls();
  page.模型图号 = Settings_Read(m.drawingRow, m.drawingColumn);
  // The tail branch follows the page's kind, not the loader: a section loader run under another
  // kind reads the tail as that kind's. page.kind indexes the table directly and must be a valid
  // kind.
  const bool loaded = Component_LoadRecord(page, Settings_Read(m.recordRow, m.recordColumn),
                                           kComponentKinds[page.kind].itemText, loader);
  // Shown even when the record was refused: the drawing number was taken before the load and
  // appears in either case.
  Component_ShowPageValues(page);
  if (!loaded) {
    Ui_MessageBox(kComponentTexts.noData);
    return;
  }
  if (kComponentKinds[page.kind].tail == ComponentTailLayout::Upright) updateUprightLip();
}

int sectionIndex(const char* combo) { return Panel_ControlValue(combo); }

// ---- Checks ---------------------------------------------------------------------------------

bool refuse(const std::string& message) {
  // An empty message means the check passed. True tells the handler to stop, the message having
  // been shown.
  if (message.empty()) return false;
  Ui_MessageBox(message);
  return true;
}

// Elevation and length must be given before a model becomes a template.
std::string checkComplete(const ComponentPage& page) {
  if (page.组件标高.empty()) return kComponentTexts.incompleteElevation;
  // Written as !(x > tolerance) so that zero, negative lengths and NaN are all refused; x <=
  // tolerance would let NaN through.
  if (page.组件长.empty() || !(Component_Number(page.组件长) > kTolerance)) return kComponentTexts.incompleteLength;
  return Component_CheckPage(page);
}

}  // namespace

// ---- Kind and sections ------------------------------------------------------------------------

void Component_ChooseKind(int i) {
  if (i < 0 || i >= kComponentKindCount) return;
  // The choice may come from the list itself or from elsewhere. The row is set only when it
  // differs, with signals blocked, so that the change does not start another choice.
  if (auto* list = control<QListWidget>("列表框_模型"); list && list->currentRow() != i) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(i);
  }
  // Kind 11 takes the plain deck, 12 and 13 the steel clip; kind 14 leaves the radios as they are.
  // This precedes the load below, whose record may fill the flange boxes again.
  if (i == 11) applyDeckRule(false);
  if (i == 12 || i == 13) applyDeckRule(true);
  Panel_SetControlValue("组合框_组件类型", componentType(i));
  showBuildingLayout(buildingKind(i));
  setCustomName(i == 22);
  Component_EnableInsertButton(i);
  // The combo must hold the new kind before the last call, which reads the kind back from it.
  // Blocked signals keep that call the one place where the load is started here.
  if (auto* kinds = control<QComboBox>("组合框_模型")) {
    const QSignalBlocker quiet(kinds);
    kinds->setCurrentIndex(i);
  }
  Template_SelectComponentModel();
}

void Template_SelectComponentModel() {
  const int k = Panel_ControlValue("组合框_模型");
  if (k < 0 || k >= kComponentKindCount) return;
  // Neither the head nor any tail branch of a record writes 受粉面, so the value set here outlasts
  // the load below.
  Panel_SetControlText("编辑框_受粉面", k == 0 || k == 4 || k == 5 ? "1" : "2");
  Panel_SetControlValue("高级选择夹_附件", accessoryPage(k));
  Template_LoadComponentModel();
}

void Component_OnBeamSectionChosen() {
  const int s = sectionIndex("组合框_横梁截面");
  if (s < 0 || s >= kBeamSectionCount) return;
  Panel_SetControlText("编辑框_受粉面", kBeamSectionRules[s].coatFactor);
  Component_ShowBeamSectionInputs(s);
  Template_LoadBeamSection();
  Panel_SetControlText("编辑框_模型图号", Settings_Read(s + 1, 75));
}

void Component_ShowBeamSectionInputs(int s) {
  if (s < 0 || s >= kBeamSectionCount) return;
  const BeamSectionRule& rule = kBeamSectionRules[s];
  // These two captions are named by number, not after their boxes, so setBoxShown cannot find them
  // and each is switched by itself.
  setShown("编辑框_c梁小边", rule.lip);
  setShown("标签143", rule.lip);
  setShown("编辑框_梯梁内收", rule.inset);
  setShown("标签144", rule.inset);
  setCaption("标签143", rule.steps ? kComponentTexts.stepWidth : kComponentTexts.beamLip);
  setCaption("标签144", rule.steps ? kComponentTexts.stepDepth : kComponentTexts.beamInset);
}

void Component_OnUprightSectionChosen() {
  const int s = sectionIndex("组合框_立柱截面");
  if (s < 0) return;
  // The first two sections (s = 0 and 1) take coat factor 1, those after them 2.
  Panel_SetControlText("编辑框_受粉面", s > 1 ? "2" : "1");
  // loadMember refreshes the lip box only when the page's kind has the upright tail; this call
  // covers the other kinds.
  updateUprightLip();
  Template_LoadUprightSection();
  Panel_SetControlText("编辑框_模型图号", Settings_Read(s + 1, 79));
}

// ---- Loaders ------------------------------------------------------------------------------------

void Template_LoadComponentModel() {
  const int k = std::max(0, Panel_ControlValue("组合框_模型"));
  // Records lie in column 52 from row 1, drawing numbers in column 60 from row 14: kind 0 uses
  // rows 1 and 14, kind 22 rows 23 and 36. With nothing chosen, the index is raised to 0 and the
  // first kind is loaded.
  loadMember({k + 1, 52, k + 14, 60}, ComponentLoader::Kind);
}

void Template_LoadBeamSection() {
  const int s = sectionIndex("组合框_横梁截面");
  // Section s lies in row s + 1, the record in column 74 and its drawing number in 75; s = 2 reads
  // row 3. Without a choice nothing is loaded.
  if (s >= 0) loadMember({s + 1, 74, s + 1, 75}, ComponentLoader::BeamSection);
}

void Template_LoadUprightSection() {
  const int s = sectionIndex("组合框_立柱截面");
  if (s >= 0) loadMember({s + 1, 78, s + 1, 79}, ComponentLoader::UprightSection);
}

// The fixed cells that Template_SaveBarrierFoot writes. Row 21 between them holds weight and area
// and is not read here.
void Template_LoadBarrierFoot() { loadMember({20, 37, 22, 37}, ComponentLoader::BarrierFoot); }

// ---- Savers ---------------------------------------------------------------------------------------

void Template_SaveComponentModel() {
  ComponentPage page = Component_ReadPageControls();
  if (refuse(checkComplete(page))) return;
  Component_ComposeKindParams(page);
  Component_SaveModelRecord(page);
  // The compose step works on the page by reference, so the page is shown again to keep the
  // controls in step with what was saved.
  Component_ShowPageValues(page);
  Doc_SaveTemplateDocument();
}

namespace {
// The section is taken after the compose step, which may have set the beam's.
void saveSection(int (*section)(const ComponentPage&), int column) {
  ComponentPage page = Component_ReadPageControls();
  // Uses the page check alone, without the elevation and length test of checkComplete. Unlike the
  // model and barrier foot savers, this one does not call Doc_SaveTemplateDocument.
  if (refuse(Component_CheckPage(page))) return;
  Component_ComposeKindParams(page);
  const int s = section(page);
  if (s >= 0) Settings_Write(s + 1, column, Component_Record(page, ComponentKindTail));
  Component_ShowPageValues(page);
}
}  // namespace

void Template_SaveBeamSection() { saveSection(Component_BeamSectionIndex, 74); }
void Template_SaveUprightSection() { saveSection(Component_UprightSectionIndex, 78); }

void Template_SaveBarrierFoot() {
  ComponentPage page = Component_ReadPageControls();
  if (refuse(checkComplete(page))) return;
  Component_ComposeKindParams(page);
  Settings_Write(20, 37, Component_Record(page, ComponentKindTail));
  // Computed from the composed page, so the totals in row 21 belong to the record just written in
  // row 20.
  const CostList cost = Component_ComputeCostList(page);
  Settings_Write(21, 37, Text_FromFloat(cost.weight) + kCostListSeparator + Text_FromFloat(cost.area) +
                             kCostListSeparator);
  Settings_Write(22, 37, page.模型图号);
  Component_ShowPageValues(page);
  Doc_SaveTemplateDocument();
}

void Template_SetGuardrailUpright() {
  const int s = sectionIndex("组合框_立柱截面");
  if (s < 0) return;
  // The guardrail posts copy the record's sizes and prices as numbers: a record that
  // holds no number where one belongs is not taken.
  const std::string record = Settings_Read(s + 1, 78);
  if (const std::string refusal = Platform_CheckRecordText(PlatformStoredRecord::GuardPost, record); !refusal.empty()) {
    Ui_MessageBox(refusal);
    return;
  }
  Settings_Write(19, 36, kComponentTexts.guardrailUprightLabel);
  Settings_Write(19, 37, record);
  Balloon_Show(kComponentTexts.transferred);
}

// ---- Objects ------------------------------------------------------------------------------------------

void Template_ReadFromObject() {
  ComponentPage page = Component_ReadPageControls();
  std::string refused;
  if (!Component_ReadFromObject(page, refused)) {
    // A failure without a refused text ends silently; the page keeps its values either way.
    if (!refused.empty()) Ui_MessageBox(refused + kComponentTexts.notViewable);
    return;
  }
  Component_ShowPageValues(page);
  Panel_SetControlValue("高级选择夹_附件", page.kind);
  updateUprightLip();
}

void Template_WriteIntoObjects() {
  if (SelectionIds.empty()) {
    Ui_MessageBox(kComponentTexts.noSelection);
    return;
  }
  ComponentPage page = Component_ReadPageControls();
  if (refuse(Component_CheckPage(page))) return;
  Component_ComposeKindParams(page);
  // Also saves the page as a model record, as Template_SaveComponentModel does, but without saving
  // the template document.
  Component_SaveModelRecord(page);
  Component_ShowPageValues(page);
  Component_WriteIntoObjects(page);
  EditorHooks.refreshScene();
}

// ---- Calculators ----------------------------------------------------------------------------------------

namespace {
// The three checks, then the result as text; "" when a check failed (its message shown).
std::string calculate(float (*compute)(const ComponentPage&)) {
  const ComponentPage page = Component_ReadPageControls();
  // A refusal returns "" before anything is computed. The callers stop on it, so the connector
  // boxes keep their earlier value.
  if (refuse(Component_CheckUnfolded(page))) return "";
  return Text_FromFloat(compute(page));
}
}  // namespace

void Component_ShowUnitWeight() {
  if (const std::string r = calculate(Component_UnitWeight); !r.empty()) Ui_MessageBox(r);
}
void Component_ShowWeightPerMetre() {
  if (const std::string r = calculate(Component_WeightPerMetre); !r.empty()) Ui_MessageBox(r);
}
void Component_ComputeConnectorWeight() {
  const std::string r = calculate(Component_UnitWeight);
  if (r.empty()) return;
  // The same computation as Component_ShowUnitWeight; the difference is that the result also goes
  // into the page's connector weight, a value the record head carries.
  Panel_SetControlText("编辑框_连接片重量", r);
  Ui_MessageBox(r);
}
void Component_ComputeConnectorArea() {
  const std::string r = calculate(Component_ConnectorArea);
  if (r.empty()) return;
  Panel_SetControlText("编辑框_连接片面积", r);
  Ui_MessageBox(r);
}

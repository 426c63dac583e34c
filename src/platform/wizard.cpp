// The wizard buttons, the page change, the three platform-type presets, the column
// section change and the show/hide toggles of the platform window.
#include <algorithm>
#include <vector>

#include "common/text.h"
#include "document/settings_table.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

// Moves the wizard between pages, applies a platform-type preset, fills the column inputs from a
// settings record and shows or hides controls according to a table. The functions pass data to
// each other through the model's controls, addressed by name, so a value has to be written before
// the handler that reads it is called. A preset therefore sets a section's index first and then
// calls that section's change handler itself. The column handler writes the record's fields before
// it starts the recalculations.
int PlatformWizardStep = 0;
PlatformTemplateHooks PlatformTemplates;

// A position outside the table gives an empty string, which counts as zero fields, so a missing
// record leaves the inputs filled through fillFrom as they are.
std::string PlatformSettings_Cell(int row, int column) {
  if (row < 0 || column < 0 || column >= kSettingsColumns || row >= Settings_RowCount()) return {};
  return Settings_Read(row, column);
}

// Counts separators plus one, so empty fields count too: "a//b" has 3 and "a/" has 2. An empty
// record has none, not one.
std::size_t PlatformRecord_FieldCount(std::string_view record) {
  if (record.empty()) return 0;
  return static_cast<std::size_t>(std::count(record.begin(), record.end(), '/')) + 1;
}

// ---- Wizard --------------------------------------------------------------------------------------
// The step stays on a page: 上一步 on the first page and 下一步 on the last stay there.

void Platform_WizardBack() {
  PlatformWizardStep = std::max(PlatformWizardStep - 1, 0);
  Platform_ShowPage(PlatformWizardStep);
}

void Platform_WizardNext() {
  PlatformWizardStep = std::min(PlatformWizardStep + 1, kPlatformPageCount - 1);
  Platform_ShowPage(PlatformWizardStep);
}

void Platform_OnPageChanged() {
  // Pages count from 0, so with 18 pages the last is 17. Leaving it shows the four buttons again.
  const bool last = Platform_ControlValue("选择夹_平台") == kPlatformPageCount - 1;
  for (const char* button : {"按钮_全部计算", "按钮_插入平台", "按钮_上一步", "按钮_下一步"})
    Platform_SetVisible(button, !last);
}

// ---- Type presets ------------------------------------------------------------------------------------

namespace {

// The int members are list positions, written with Platform_SetIndex.
struct TypePreset {
  const char* mounting;  // 单选框_上 or 单选框_侧
  bool beamJointEnabled;
  int columnSection;
  int columnJoint;
  int mainSection;
  int secondarySection;
  bool loadTopPlate;
};

// 货架平台, C梁平台, 重型平台.
const TypePreset kTypePresets[3] = {
    {"单选框_上", false, 3, 1, 1, 1, false},
    {"单选框_侧", false, 0, 0, 3, 3, true},
    {"单选框_侧", true, 0, 0, 0, 1, true},
};

}  // namespace

void Platform_ApplyTypePreset(int type) {
  // The type indexes kTypePresets directly, so anything outside 0 to 2 must stop here.
  if (type < 0 || type > 2) return;
  const TypePreset& preset = kTypePresets[type];
  Platform_SetChecked(preset.mounting, true);
  Platform_SetEnabled("单选框_次梁平接", preset.beamJointEnabled);
  Platform_SetEnabled("单选框_次梁叠接", preset.beamJointEnabled);
  Platform_SetIndex("选择列表框_立柱", preset.columnSection);
  // This reads the index just set and also chooses a column joint and top plate length of its own,
  // so the preset's joint has to be written after it.
  Platform_OnColumnSectionChanged();
  Platform_SetIndex("选择列表框_立柱连接", preset.columnJoint);
  Platform_SetIndex("组合框_主梁截面", preset.mainSection);
  Platform_OnMainBeamSectionChanged();
  Platform_SetIndex("组合框_次梁截面", preset.secondarySection);
  Platform_OnSecondaryBeamSectionChanged();
  Platform_UpdateElevations();
  // Runs after the column handler has written its top plate values, so what the hook loads comes
  // last. An unset hook is skipped.
  if (preset.loadTopPlate && PlatformTemplates.loadTopPlate) PlatformTemplates.loadTopPlate();
}

// ---- Column section ------------------------------------------------------------------------------

namespace {

// Field i of the record into the control, when the record has that field: a short record
// fills only the fields it has.
void fillFrom(const std::vector<std::string>& fields, std::size_t count, std::size_t i, std::string_view control) {
  if (i < count) Platform_SetText(control, Text_Field(fields, i));
}

// The geometry, colour and price fields that both sources share, in their field order.
const char* const kColumnGeometry[] = {
    "编辑框_立柱截面宽", "编辑框_立柱截面高", "编辑框_立柱长",   "编辑框_立柱展开长",
    "编辑框_立柱展开",   "编辑框_立柱料厚",   "编辑框_立柱标高", "编辑框_立柱角度X",
    "编辑框_立柱角度Y",  "编辑框_立柱角度Z",
};
const char* const kColumnPrices[] = {"编辑框_立柱钢材价格", "编辑框_立柱喷粉价格", "编辑框_立柱五金价格",
                                     "编辑框_立柱亏损重量"};  // fields 13 to 16

}  // namespace

void Platform_OnColumnSectionChanged() {
  const int k = Platform_Index("选择列表框_立柱");
  // A negative index means no section is chosen; going on would take k + 1 as a row for a section
  // that does not exist.
  if (k < 0) return;
  // Section 0 has its own record in column 59; the others take row k + 1 of column 78, so section
  // 3 reads row 4.
  const std::string record = k == 0 ? PlatformSettings_Cell(1, 59) : PlatformSettings_Cell(k + 1, 78);
  const std::vector<std::string> t = Text_Split(record, "/");
  const std::size_t n = PlatformRecord_FieldCount(record);
  if (k == 0) {
    const char* const prices[] = {"编辑框_立柱加工价格", "编辑框_立柱运输价格", "编辑框_立柱安装价格",
                                  "编辑框_立柱税率", "编辑框_立柱利率"};
    // Fields 17 to 21, in the order of the array.
    for (std::size_t i = 0; i < 5; ++i) fillFrom(t, n, 17 + i, prices[i]);
    // Field 22 exists only when the count exceeds 22; a shorter record keeps the tick as it was.
    if (n > 22) Platform_SetChecked("选择框_立柱含税", Text_Field(t, 22) == "含税");
    fillFrom(t, n, 24, "编辑框_立柱图号");
    fillFrom(t, n, 26, "编辑框_立柱工艺");
    fillFrom(t, n, 27, "编辑框_立柱说明");
  } else {
    // Tax and interest rate sit at 20 and 21 as in section 0's record, but fields 17 to 19 are not
    // read here, so those three prices keep their values.
    fillFrom(t, n, 20, "编辑框_立柱税率");
    fillFrom(t, n, 21, "编辑框_立柱利率");
    // Written without a field check, so an empty cell clears the number, unlike fillFrom.
    Platform_SetText("编辑框_立柱图号", PlatformSettings_Cell(k + 1, 79));
  }
  for (std::size_t i = 0; i < 10; ++i) fillFrom(t, n, i, kColumnGeometry[i]);
  int colour = 0;
  // The colour changes only if field 10 exists and converts to an int; otherwise the previous one
  // stays.
  if (n > 10 && Num_ToInt(Text_ToDouble(Text_Field(t, 10)), colour)) Platform_SetColour("颜色选择器_立柱颜色", colour);
  for (std::size_t i = 0; i < 4; ++i) fillFrom(t, n, 13 + i, kColumnPrices[i]);

  // The calculations come after the record's fields are in the controls, so they work with the new
  // section.
  Platform_CalculateSpans();
  Platform_AdjustColumnSpacing();
  Platform_CalculateMaterials();
  Platform_UpdateEdgeBeamLengths();

  if (k > 1) {
    Platform_SetIndex("选择列表框_立柱连接", 1);
    // The plate copies the column's size from the controls, which by now hold the new record's
    // values.
    Platform_SetText("编辑框_顶板截面宽", Platform_Text("编辑框_立柱截面宽"));
    Platform_SetText("编辑框_顶板截面高", Platform_Text("编辑框_立柱截面高"));
    Platform_SetText("编辑框_顶板长", "3");
  } else {
    Platform_SetIndex("选择列表框_立柱连接", 0);
    Platform_SetText("编辑框_顶板长", "12");
  }
}

// ---- Toggles ---------------------------------------------------------------------------------------

namespace {

enum class When { Always, Ticked, NotTicked };

// One row is one condition on one control; a check box that acts both ways needs a Ticked and a
// NotTicked row.
struct Toggle {
  const char* control;
  When when;
  std::vector<const char*> show;
  std::vector<const char*> hide;
  const char* choice = nullptr;  // a combo box set from code, no handler
  int index = 0;
};

// The distance boxes carry their labels with them.
const std::vector<Toggle>& toggles() {
  static const std::vector<Toggle> table = {
      {"单选框_交叉", When::Always, {}, {"分组框_距离"}},
      {"单选框_八字", When::Always, {"分组框_距离", "编辑框_横距", "编辑框_竖距"}, {}},
      {"单选框_人形", When::Always, {"分组框_距离", "编辑框_横距"}, {"编辑框_竖距"}},
      {"选择框_单独柱间支撑", When::Ticked, {"分组框_距离", "编辑框_横距", "编辑框_竖距"}, {}},
      {"选择框_单独柱间支撑", When::NotTicked, {}, {"分组框_距离", "编辑框_横距", "编辑框_竖距"}},
      {"选择框_独立护栏", When::Ticked, {"分组框47"}, {}},
      {"选择框_独立护栏", When::NotTicked, {}, {"分组框47"}},
      {"选择框_单独支撑", When::Ticked, {"分组框_单独支撑"}, {"按钮_插入水平支撑"}},
      {"选择框_单独支撑", When::NotTicked, {"按钮_插入水平支撑"}, {"分组框_单独支撑"}},
      {"单选框_次梁叠接", When::Always, {}, {}, "组合框_次梁截面", 0},
      {"单选框_次梁平接", When::Always, {}, {}, "组合框_次梁截面", 1},
  };
  return table;
}

}  // namespace

// Applies every row that matches the control and its present state, so the tick must already be in
// the model. Ticking 选择框_单独支撑 shows its group box and hides 按钮_插入水平支撑; unticking reverses both. A
// control without a row changes nothing.
void Platform_ApplyToggle(std::string_view control) {
  const bool ticked = Platform_Checked(control);
  for (const Toggle& toggle : toggles()) {
    if (toggle.control != control) continue;
    if ((toggle.when == When::Ticked && !ticked) || (toggle.when == When::NotTicked && ticked)) continue;
    for (const char* shown : toggle.show) Platform_SetVisible(shown, true);
    // Hiding follows showing, so within a row a name in both lists would end hidden.
    for (const char* hidden : toggle.hide) Platform_SetVisible(hidden, false);
    if (toggle.choice) Platform_SetIndex(toggle.choice, toggle.index);
  }
}

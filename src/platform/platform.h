// The steel platform: the inputs of the platform design window (平台设计) as a model
// that outlives the window, the wizard and its presets, the spans, member lengths and
// elevations, and the strength and deflection check. Everything here runs without a
// window: the window, the templates, the generator and the CAD writers read and write
// the same controls by name.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// ---- The controls of the window (design_catalogue.cpp) ---------------------------------------
enum class PlatformControlKind {
  Edit,    // 编辑框_: a decimal or free text
  Label,   // 标签_: a result shown as text
  Check,   // 选择框_: ticked or not
  Radio,   // 单选框_: one of its radio group
  Combo,   // 组合框_: the index of the chosen item
  List,    // 选择列表框_: the index of the chosen item
  Colour,  // 颜色选择器_: a Windows colour (red in the low byte)
  Button,  // 按钮_
  Group,   // 分组框: shows or hides the controls it holds
  Tabs,    // 选择夹_平台: the page shown
  Grid,    // 高级表格_五金
};

inline constexpr int kPlatformPageCount = 18;  // pages 0 (基本) to 17 (客户)
inline constexpr int kPlatformOutsidePages = -1;  // the page of the controls outside the tabs

// One control of the window: what the window builds and what a reset returns to.
struct PlatformControl {
  std::string name;  // objectName, as the consumers read it
  PlatformControlKind kind = PlatformControlKind::Edit;
  int page = kPlatformOutsidePages;  // 0 to 17
  std::string label;                 // caption beside it or on it
  std::string initial;               // initial text of an edit box or a label
  std::vector<std::string> items;    // entries of a combo or list box, in order
  std::string radioGroup;            // the group of a radio button (its caption)
  std::string group;                 // the group box that holds it, if any
  int initialValue = 0;              // index (-1 none), tick, colour or page
  bool visible = true;
  bool enabled = true;
};

// Every control of the window, page by page; the part pages carry the same field set.
const std::vector<PlatformControl>& Platform_Catalogue();
// The control of that name; null when the window has none.
const PlatformControl* Platform_FindControl(std::string_view name);
// What a message calls a box: the page (the tab's caption) and the box's caption without
// its colon, for example "主梁：截面宽"; the caption alone outside the tabs, the name for
// a box the window does not have.
std::string Platform_BoxCaption(std::string_view name);
// The caption of the page that holds the box; "" outside the tabs.
std::string Platform_PageOf(std::string_view name);
// The prefixes of the 13 part pages (立柱 ... 柱间支撑) and their pages 2 to 14.
struct PlatformPartPage {
  const char* prefix;
  int page;
  bool processTexts;  // 工艺 and 说明 on the page
};
const std::vector<PlatformPartPage>& Platform_PartPages();

// ---- The inputs (design_model.cpp) ------------------------------------------------------------
// The state of one control. For a radio button and a check box value is 1 ticked, 0 not;
// for a combo or list box the index (-1 none); for a colour picker the colour; for the
// tab control the page shown.
struct PlatformControlState {
  std::string text;
  int value = 0;
  bool visible = true;
  bool enabled = true;
};
// PlatformDesign: one state per control of Platform_Catalogue(), in its order.
struct PlatformDesign {
  std::vector<PlatformControlState> states;
};
extern PlatformDesign PlatformDesignInputs;

// Every input, and the shown, hidden and enabled states, back to the catalogue's
// defaults. Each creation of the window does this before it loads the templates.
void Platform_ResetDesign();

// Called after every change of a control's state, from code or by the user, before the
// change's reaction runs (the window mirrors it; tests log it). Empty: nobody listens.
extern std::function<void(std::string_view control)> PlatformControlChanged;

// Reads by name; a name the window does not have reads "", 0, -1 (index) or false.
std::string Platform_Text(std::string_view control);      // edit box, label; caption of others
double Platform_Double(std::string_view control);         // "" and a non-number read 0
float Platform_Float(std::string_view control);
long long Platform_Whole(std::string_view control);       // truncated towards zero
bool Platform_Checked(std::string_view control);
int Platform_Index(std::string_view control);             // -1 none
std::string Platform_ItemText(std::string_view control);  // "" when none is chosen
int Platform_Colour(std::string_view control);
bool Platform_Visible(std::string_view control);
bool Platform_Enabled(std::string_view control);

// Writes from code. The text of an edit box runs that box's change reaction nested inside
// the write, at every write (an unchanged text too). An index, a tick or a colour set
// from code runs no handler. Ticking a radio button clears the others of its group.
void Platform_SetText(std::string_view control, std::string_view text);
void Platform_SetIndex(std::string_view control, int index);
void Platform_SetChecked(std::string_view control, bool checked);
void Platform_SetColour(std::string_view control, int colour);
void Platform_SetVisible(std::string_view control, bool visible);
void Platform_SetEnabled(std::string_view control, bool enabled);
// The tab control shows that page (0 to 17); the page change runs Platform_OnPageChanged.
void Platform_ShowPage(int page);

// The user's entry points: an edit typed, an entry chosen (a combo or list box, or a tab
// of 选择夹_平台), a click (a button, a check box, which it toggles, a radio button, which
// it ticks). Each runs the control's handler from the reaction table.
void Platform_UserEdit(std::string_view control, std::string_view text);
void Platform_UserChoose(std::string_view control, int index);
void Platform_UserClick(std::string_view control);

// The seam of DocPlatformWindow (document/main_window.h): the text of an edit box or label,
// the current item's text of a combo or list box; the value of the others. Writes from code.
std::string Platform_ControlText(std::string_view control);
int Platform_ControlValue(std::string_view control);
void Platform_SetControlText(std::string_view control, std::string_view text);
void Platform_SetControlValue(std::string_view control, int value);

// ---- Reactions and handlers (reactions.cpp) --------------------------------------------------
// The change reaction of an edit box, or the handler of a choice or a click; null for none.
using PlatformOperation = void (*)();
PlatformOperation Platform_ReactionOf(std::string_view control);

// ---- Wizard, presets, column section, toggles (wizard.cpp) ----------------------------------
// The page that the wizard buttons move from, 0 to 17; only the two wizard buttons change it.
extern int PlatformWizardStep;
void Platform_WizardBack();
void Platform_WizardNext();
// 按钮_全部计算, 按钮_插入平台, 按钮_上一步, 按钮_下一步 hidden on the last page, shown elsewhere.
void Platform_OnPageChanged();

// The three platform types: 0 货架平台, 1 C梁平台, 2 重型平台.
void Platform_ApplyTypePreset(int type);
void Platform_OnColumnSectionChanged();
// The show/hide toggles of the bracing, guardrail and beam-joint controls.
void Platform_ApplyToggle(std::string_view control);

// The template loaders that the wizard calls; empty until the templates fill them.
struct PlatformTemplateHooks {
  std::function<void()> loadTopPlate;  // Template_LoadPlatformTopPlate
};
extern PlatformTemplateHooks PlatformTemplates;

// ---- Spans and member lengths (spans.cpp, elevations.cpp) -----------------------------------
// A calculation whose divisor is 0 or empty leaves the outputs that rest on it unchanged.
void Platform_CalculateAll();
// 按钮_全部计算: the number check of every box the calculation reads and the sizes it
// divides, the calculation, then its results as a platform needs them (whole span counts,
// column spacings above the column section, positive member lengths). A refusal puts
// every box back as it was and gives its message; "" when the results stand.
std::string Platform_CalculateAllChecked();
// The button's handler: the refusal shown in a message box.
void Platform_OnCalculateAll();
void Platform_CalculateSpans();
void Platform_AdjustColumnSpacing();
void Platform_UpdateEdgeBeamLengths();
void Platform_UpdateElevations();
void Platform_UpdatePlateElevations();
void Platform_UpdateOverallLength();
void Platform_UpdateBeamElevations();
// The choice of 组合框_主梁方向: the column's turn, then the spans and the check again.
void Platform_OnMainBeamDirectionChanged();
// The platform's overall length along the main beams as the last 全部计算 left it (mm), 0
// before. The platform CAD layouts read it (they know it as PlatformMainBeamRunLength).
extern float PlatformOverallLength;

// ---- Strength and deflection check (strength.cpp) --------------------------------------------
// The design strength f in N/mm²: 205 after a check with "Q235", 310 with "Q345"; another
// grade keeps the last one (0 before the first).
extern int PlatformSteelStrength;
void Platform_CalculateMaterials();
void Platform_OnMainBeamSectionChanged();
void Platform_OnSecondaryBeamSectionChanged();
void Platform_OnColumnJointChanged();  // 选择列表框_立柱连接
void Platform_AdjustMainBeams();       // 按钮_主梁计算 "调 整"
// 求米重: the weight per metre of the beam blank (kg/m) in a message box.
void Platform_ShowMainBeamMetreWeight();
void Platform_ShowSecondaryBeamMetreWeight();

// The four-scheme inputs and their templates: the stored form, its checks, and the
// page's controls read into it and written from it.
#include "racks/four_scheme.h"

#include "common/text.h"
#include "document/main_window.h"
#include "document/settings_table.h"
#include "port/ui/ui.h"

namespace {

// The separators that a template field may not hold: the template's own, then the
// settings table's stored form and the document's.
const std::vector<std::string_view> kForbiddenInField = {kFourSchemeSeparator, "&", "§"};

std::string panelText(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }
double panelNumber(std::string_view control) { return Text_ToDouble(panelText(control)); }
bool panelChecked(std::string_view control) { return Doc_ControlValue(DocToolPanelWindow, control) == 1; }

// An empty control name marks the two fields without an edit box, the start corner (8) and the
// edge-column switch (15).
bool isEditBoxField(int i) { return *kFourSchemeFields[i].control != '\0'; }

std::string namedMessage(const char* quantity, std::string_view message) {
  return std::string(quantity) + "：" + std::string(message);
}

// The start corner: a later checked button overrides an earlier one.
std::string checkedCorner() {
  std::string corner;
  for (const FourSchemeCorner& c : kFourSchemeCorners)
    if (panelChecked(c.control)) corner = c.text;
  return corner;
}

// A text that matches no corner falls through the loop, so the radio buttons keep their state.
void applyCorner(const std::string& text) {
  for (const FourSchemeCorner& c : kFourSchemeCorners) {
    if (text != c.text) continue;
    // The inner test compares pointers, not characters. That works because both sides come from
    // the same table, whose four texts differ; the outer test compares contents through
    // std::string.
    for (const FourSchemeCorner& other : kFourSchemeCorners)
      Doc_SetControlValue(DocToolPanelWindow, other.control, other.text == c.text ? 1 : 0);
    return;
  }
}

}  // namespace

// Empty fields keep their place between separators, since a field is known only by its position.
std::string FourScheme_JoinTemplate(const FourSchemeTemplate& fields) {
  return Text_Join(std::vector<std::string>(fields.begin(), fields.end()), kFourSchemeSeparator);
}

// Stops at the first field that fails, in table order. The corner and the switch are searched for
// separators but skip the number test, as their texts are words.
std::string FourScheme_CheckTemplate(const FourSchemeTemplate& fields) {
  for (int i = 0; i < kFourSchemeFieldCount; ++i) {
    const std::string& text = fields[i];
    const std::string found = Text_FindSeparator(text, kForbiddenInField);
    if (!found.empty())
      return namedMessage(kFourSchemeFields[i].quantity, "输入的文字中不能含有字符“" + found + "”，请修改后再保存。");
    double value = 0;
    // An empty box passes and is stored empty, so it comes back empty rather than as 0.
    if (isEditBoxField(i) && !text.empty() && !Text_ParseNumber(text, value))
      return namedMessage(kFourSchemeFields[i].quantity, kTextBadNumberMessage);
  }
  return "";
}

std::vector<std::string> FourScheme_SplitTemplate(std::string_view stored) {
  return Text_Split(stored, kFourSchemeSeparator);
}

FourSchemeParams FourScheme_ReadParams() {
  FourSchemeParams p;
  // Runs parallel to kFourSchemeFields: entry i receives the number of field i, and nullptr stands
  // at 8 and 15, which are read separately below. A change of order in one table needs the same
  // change in the other.
  double* const numbers[] = {&p.仓库长, &p.仓库宽, &p.仓库高, &p.仓库间距, &p.货架通道, &p.背间距, &p.梁墙间距,
                             &p.柱墙间距, nullptr, &p.柱子长, &p.柱子宽, &p.列间距, &p.行间距, &p.半柱长,
                             &p.半柱宽, nullptr};
  for (int i = 0; i < kFourSchemeFieldCount; ++i)
    if (numbers[i]) *numbers[i] = panelNumber(kFourSchemeFields[i].control);
  p.起点 = checkedCorner();
  p.有无边柱 = panelChecked(kFourSchemeEdgeColumnsBox);
  p.地板延伸 = panelNumber(kFourSchemeFloorReachBox);
  return p;
}

// Takes the raw texts rather than numbers, so a loaded template shows what was typed.
FourSchemeTemplate FourScheme_ReadTemplate() {
  FourSchemeTemplate t;
  for (int i = 0; i < kFourSchemeFieldCount; ++i)
    if (isEditBoxField(i)) t[i] = panelText(kFourSchemeFields[i].control);
  t[8] = checkedCorner();
  t[15] = panelChecked(kFourSchemeEdgeColumnsBox) ? kFourSchemeEdgeColumnsOn : kFourSchemeEdgeColumnsOff;
  return t;
}

void FourScheme_ApplyTemplate(const std::vector<std::string>& fields) {
  // Fields beyond the sixteenth are ignored, and controls whose field is absent keep their
  // content: "20000/15000" fills just the first two boxes.
  const std::size_t count = fields.size() < kFourSchemeFieldCount ? fields.size() : kFourSchemeFieldCount;
  for (std::size_t i = 0; i < count; ++i) {
    if (isEditBoxField(static_cast<int>(i)))
      Doc_SetControlText(DocToolPanelWindow, kFourSchemeFields[i].control, fields[i]);
    else if (i == 8)
      applyCorner(fields[i]);
    else
      Doc_SetControlValue(DocToolPanelWindow, kFourSchemeEdgeColumnsBox, fields[i] == kFourSchemeEdgeColumnsOn ? 1 : 0);
  }
}

// ---- The template commands ---------------------------------------------------------------------

bool Template_SaveScheme(int row) {
  // The fields are read once, so the text that was checked is the text that is written. The write
  // runs only after the check passes, and either error ends in the same message.
  const FourSchemeTemplate fields = FourScheme_ReadTemplate();
  std::string error = FourScheme_CheckTemplate(fields);
  if (error.empty()) error = Settings_WriteUserText(row, kFourSchemeTemplateColumn, FourScheme_JoinTemplate(fields));
  if (error.empty()) return true;
  Ui_MessageBox(error);
  return false;
}

void Template_LoadScheme(int row) {
  const std::string stored = Settings_Read(row, kFourSchemeTemplateColumn);
  if (stored.empty()) {
    Ui_MessageBox(kFourSchemeNoTemplateMessage);
    return;
  }
  FourScheme_ApplyTemplate(FourScheme_SplitTemplate(stored));
}

// The result can be dropped here because Template_SaveScheme has already shown the error.
void Template_SaveSchemeLight() { Template_SaveScheme(kFourSchemeLightRow); }
void Template_SaveSchemeHeavy() { Template_SaveScheme(kFourSchemeHeavyRow); }
void Template_LoadSchemeLight() { Template_LoadScheme(kFourSchemeLightRow); }
void Template_LoadSchemeHeavy() { Template_LoadScheme(kFourSchemeHeavyRow); }

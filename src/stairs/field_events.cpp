// What a change of a field of the stairs window does, as one table: most inputs rerun
// the calculation, five groups of sheet fields keep one part weight each.
#include <iterator>

#include "common/text.h"
#include "document/main_window.h"
#include "stairs/stairs.h"
#include "stairs/stairs_internal.h"

// Reads and writes the stairs window's controls by name and turns a changed field into its action.
// Stairs_OnFieldChanged looks the control up in kFieldChanges and runs either a recalculation of
// the stairs or the update of one part weight. The weight updates share updateWeight, which first
// has Stairs_BadNumber check the three inputs. A text that doesn't parse goes to
// Stairs_RefuseBadNumber, which puts a message on the preview board in place of the drawing.
std::string Stairs_Text(std::string_view control) { return Doc_ControlText(DocStairsWindow, control); }
float Stairs_Number(std::string_view control) { return Text_ToFloat(Stairs_Text(control)); }
// Goes through the text so that the double is the number the text spells, not the float's binary
// value widened.
double Stairs_Shown(float value) { return Text_ToDouble(Text_FromFloat(value)); }
double Stairs_SingleValue(std::string_view control) { return Stairs_Shown(Stairs_Number(control)); }
bool Stairs_IsChosen(std::string_view control) { return Doc_ControlValue(DocStairsWindow, control) == 1; }
void Stairs_SetText(std::string_view control, std::string_view text) {
  Doc_SetControlText(DocStairsWindow, control, text);
}

namespace {

constexpr std::string_view kEditPrefix = "编辑框_";
// The edit boxes that hold texts, read by the CAD drawing only (the stairs number
// names the assembly block).
const std::string_view kTextFields[] = {"编辑框_楼梯说明", "编辑框_楼梯图", "编辑框_楼梯编号"};

// weight := Stairs_ComputePartWeight(length, width, thickness), as the text of the float.
void updateWeight(const char* weight, const char* length, const char* width, const char* thickness) {
  // The return comes before the write, so a refused input leaves the previous weight standing.
  // Empty inputs pass this check and are read by Text_ToFloat.
  if (const std::string bad = Stairs_BadNumber({length, width, thickness}); !bad.empty())
    return Stairs_RefuseBadNumber(bad);
  Stairs_SetText(weight,
                 Text_FromFloat(Stairs_ComputePartWeight(Stairs_Text(length), Stairs_Text(width), Stairs_Text(thickness))));
}

// The closure plates take the stringer's width, typed or computed.
void copyStringerWidth() {
  // The copy comes first because closurePlates reads this box when the plates are not automatic;
  // the other order would compute with the old width.
  Stairs_SetText("编辑框_封板宽", Stairs_Text("编辑框_梯梁宽度"));
  Stairs_Recalculate();
}

struct FieldChangeRow {
  const char* control;
  void (*action)();
};

// Matched on the full control name. A control without a row, such as 编辑框_楼梯说明, triggers nothing.
const FieldChangeRow kFieldChanges[] = {
    {"编辑框_楼梯长度", Stairs_Recalculate},
    {"编辑框_楼梯宽度", Stairs_Recalculate},
    {"编辑框_楼梯高度", Stairs_Recalculate},
    {"编辑框_绘图倍数", Stairs_Recalculate},
    {"编辑框_楼板交叠", Stairs_Recalculate},
    {"编辑框_底板外距", Stairs_Recalculate},
    {"编辑框_梯梁高度", Stairs_Recalculate},
    {"编辑框_踏板高", Stairs_Recalculate},
    {"编辑框_踏步高", Stairs_Recalculate},
    {"编辑框_踏步宽", Stairs_Recalculate},
    {"编辑框_距边", Stairs_Recalculate},
    {"编辑框_护栏高度", Stairs_Recalculate},
    {"编辑框_护柱间距", Stairs_Recalculate},
    {"编辑框_梯梁宽度", copyStringerWidth},
    {"编辑框_展开长", Stairs_UpdateStringerWeight},
    {"编辑框_展开宽", Stairs_UpdateStringerWeight},
    {"编辑框_料厚", Stairs_UpdateStringerWeight},
    {"编辑框_楼板展开长", Stairs_UpdateTreadPlateWeight},
    {"编辑框_楼板展开宽", Stairs_UpdateTreadPlateWeight},
    {"编辑框_楼板料厚", Stairs_UpdateTreadPlateWeight},
    {"编辑框_踏板连接展开长", Stairs_UpdateTreadConnectionWeight},
    {"编辑框_踏板连接展开宽", Stairs_UpdateTreadConnectionWeight},
    {"编辑框_踏板连接料厚", Stairs_UpdateTreadConnectionWeight},
    {"编辑框_护栏展开长", Stairs_UpdateGuardrailWeight},
    {"编辑框_护栏展开宽", Stairs_UpdateGuardrailWeight},
    {"编辑框_护栏料厚", Stairs_UpdateGuardrailWeight},
    {"编辑框_挂卡展开长", Stairs_UpdateHookWeight},
    {"编辑框_挂卡展开宽", Stairs_UpdateHookWeight},
    {"编辑框_挂卡料厚", Stairs_UpdateHookWeight},
};

}  // namespace

// For length 2000, width 300 and thickness 10 the weight is 2000 / 1000 * 300 / 1000 * 10 = 6
// times kSteelDensity, then rounded by r2.
void Stairs_UpdateStringerWeight() { updateWeight("编辑框_梯梁重量", "编辑框_展开长", "编辑框_展开宽", "编辑框_料厚"); }
void Stairs_UpdateTreadPlateWeight() {
  updateWeight("编辑框_踏板单重", "编辑框_楼板展开长", "编辑框_楼板展开宽", "编辑框_楼板料厚");
}
void Stairs_UpdateTreadConnectionWeight() {
  updateWeight("编辑框_踏板连接重量", "编辑框_踏板连接展开长", "编辑框_踏板连接展开宽", "编辑框_踏板连接料厚");
}
void Stairs_UpdateGuardrailWeight() {
  updateWeight("编辑框_护栏重量", "编辑框_护栏展开长", "编辑框_护栏展开宽", "编辑框_护栏料厚");
}
void Stairs_UpdateHookWeight() { updateWeight("编辑框_挂卡单重", "编辑框_挂卡展开长", "编辑框_挂卡展开宽", "编辑框_挂卡料厚"); }

void Stairs_OnFieldChanged(std::string_view control) {
  for (const FieldChangeRow& row : kFieldChanges)
    if (control == row.control) return row.action();
}

// ---- Typed numbers ----------------------------------------------------------------------------

bool Stairs_IsNumberField(std::string_view control) {
  // An edit box counts as numeric unless kTextFields lists it, so a new box for free text needs an
  // entry there.
  if (!control.starts_with(kEditPrefix)) return false;
  for (std::string_view text : kTextFields)
    if (control == text) return false;
  return true;
}

std::string Stairs_BadNumber(const std::vector<std::string_view>& controls) {
  for (std::string_view control : controls) {
    const std::string text = Stairs_Text(control);
    double value = 0;
    // An empty box is not a bad number.
    if (!text.empty() && !Text_ParseNumber(text, value)) {
      // Shortens only the local view, so 编辑框_料厚 is reported as 料厚 and the caller's list stays
      // intact.
      if (control.starts_with(kEditPrefix)) control.remove_prefix(kEditPrefix.size());
      return std::string(control);
    }
  }
  return "";
}

// Checks in the order of kStairsFormDefaults, so with several bad fields the earliest there is
// named; an empty result means none.
std::string Stairs_FirstBadNumber() {
  std::vector<std::string_view> fields;
  for (int i = 0; i < kStairsFormDefaultCount; ++i)
    if (Stairs_IsNumberField(kStairsFormDefaults[i].control)) fields.push_back(kStairsFormDefaults[i].control);
  return Stairs_BadNumber(fields);
}

void Stairs_RefuseBadNumber(std::string_view caption) {
  StairsCanvas_Clear();
  // The colour outlasts this call, as StairsCanvas_Clear doesn't reset it; later texts stay red
  // until another colour is set.
  StairsCanvas_SetTextColour(kStairsRed);
  StairsCanvas_Text(10, 10, std::string(caption) + "：" + kTextBadNumberMessage);
  StairsCanvas_Show();
}

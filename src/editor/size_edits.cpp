// Size edits of the selected objects (keys N, V, B; the tool panel's labels).
#include "editor/size_edits.h"

#include <utility>
#include <vector>

#include "common/cost.h"
#include "common/text.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "editor/editor_hooks.h"
#include "port/ui/ui.h"

namespace {

// Asks for a new height, length or width and writes it to the selection, recomputing the price
// lists where the user agrees. A SizeEditMember supplies the column, wording and rules, so one
// path serves the three sizes. SizeEdit_Run reads the first selected row and picks the unpriced,
// generic or slab edit from it, or a refusal message. The edits do the prompting and the writing,
// while the SizeEdit_ computations work on list texts alone and touch neither table nor window.
constexpr const char* kStairs = "楼梯";
constexpr const char* kSlab = "楼板";
constexpr const char* kMainFrame = "主架";
constexpr const char* kSubFrame = "副架";

// What the first selected row gives the whole command; all zero and empty when
// its row is not found.
struct FirstRow {
  float length = 0, width = 0, height = 0;
  std::string costList, paramList, kind;
};

// SelectionIds must hold at least one id, since front() on an empty vector is undefined;
// SizeEdit_Run checks that first. The values are copies, so they stay usable after later FindId
// calls make other rows current.
FirstRow readFirstRow() {
  FirstRow row;
  if (!ObjectTable_FindId(SelectionIds.front())) return row;
  row.length = ObjectTable_GetFloat("物体长度");
  row.width = ObjectTable_GetFloat("物体宽度");
  row.height = ObjectTable_GetFloat("物体高度");
  row.costList = ObjectTable_GetText("绘图名称二维");
  row.paramList = ObjectTable_GetText("三维文件名");
  row.kind = ObjectTable_GetText("物体名称");
  return row;
}

float memberSize(const SizeEditMember& m, const FirstRow& row) {
  switch (m.slabRule) {
    case SizeEditSlabRule::Height: return row.height;
    case SizeEditSlabRule::Length: return row.length;
    case SizeEditSlabRule::Width: return row.width;
  }
  return 0;
}

// The member's messages and prompts: the same words around the member's word.
std::string noSelectionMessage(const SizeEditMember& m) { return std::string("请先选择需要改变") + m.word + "的物体！"; }
std::string sizePrompt(const SizeEditMember& m) { return std::string("请输入物体的新") + m.word + "！"; }
std::string slabPrompt(const SizeEditMember& m) { return std::string("请输入楼板的新") + m.word + "！"; }

bool isPositive(double v) { return Num_Greater(v, 0); }

bool askYesNo(std::string_view question) {
  return Ui_MessageBox(question, "", UiIcon::Information, UiButtons::YesNo) == UiAnswer::Yes;
}

void unpricedEdit(const SizeEditMember& m, float oldSize) {
  const EditorNumberAnswer answer = Editor_AskNumber(sizePrompt(m), Text_FromFloat(oldSize));
  if (answer.given && isPositive(answer.value)) {
    for (std::int64_t id : SelectionIds)
      if (ObjectTable_FindId(id)) ObjectTable_SetField(m.column, static_cast<float>(answer.value));
  }
  EditorHooks.render();
}

// Every selected row takes the new size. With repricing, each priced row of the
// first row's kind gets its own ParamList with the unfolded size rewritten and the
// CostList of that list; rows of another kind keep their lists: the first row's
// section and prices mean nothing for them.
// Every row is repriced before the first write, so that a list that may not be
// priced (its margin) refuses the whole edit with nothing written.
void writeGenericRows(const SizeEditMember& m, const FirstRow& first, float newSize, bool reprice, double unfolded) {
  std::vector<std::pair<std::int64_t, SizeEditRepricing>> repriced;
  // Without repricing this runs over an empty vector, so the sizes alone are written.
  for (std::int64_t id : reprice ? SelectionIds : std::vector<std::int64_t>{}) {
    if (!ObjectTable_FindId(id) || ObjectTable_GetText("物体名称") != first.kind) continue;
    if (!CostList_IsPriced(ObjectTable_GetText("绘图名称二维"))) continue;
    // Each row is priced from its own ParamList; the unfolded size is the one value they share. A
    // list that is too short comes back unusable without a refusal, and its row still gets the new
    // size below.
    SizeEditRepricing r = SizeEdit_Reprice(ObjectTable_GetText("三维文件名"), m.field, unfolded);
    if (!r.refusal.empty()) {
      Ui_MessageBox(r.refusal);
      return;
    }
    if (r.usable) repriced.emplace_back(id, std::move(r));
  }
  for (std::int64_t id : SelectionIds)
    if (ObjectTable_FindId(id)) ObjectTable_SetField(m.column, newSize);
  // The size writes above made other rows current, so each id is looked up again.
  for (const auto& [id, r] : repriced) {
    if (!ObjectTable_FindId(id)) continue;
    ObjectTable_SetField("绘图名称二维", r.costList);
    ObjectTable_SetField("三维文件名", r.paramList);
  }
}

void genericEdit(const SizeEditMember& m, const FirstRow& first, float oldSize) {
  const EditorNumberAnswer size = Editor_AskNumber(sizePrompt(m), Text_FromFloat(oldSize));
  if (!size.given || !isPositive(size.value)) return;
  const float newSize = static_cast<float>(size.value);
  const float increase = newSize - oldSize;
  bool reprice = false;
  double unfolded = 0;
  const auto fields = ParamList_Split(first.paramList);
  // A list too short to price (a rack frame keeps its rack file here) gets no
  // unfolded-size prompt: only the size is written.
  if (askYesNo(SizeEdit_Question(m, oldSize, newSize)) && fields.size() >= kSizeEditPricedFields) {
    // The suggestion moves the stored unfolded size by the same amount as the formed one: going
    // from 600 to 650 with a stored 640 presets 640 + 50 = 690.
    const float preset = static_cast<float>(ParamList_Number(fields, m.field)) + increase;
    const EditorNumberAnswer answer = Editor_AskNumber(m.unfoldedPrompt, Text_FromFloat(preset));
    // Cancelling here drops the whole edit, the formed size included, whereas answering No to the
    // question still writes the formed size.
    if (!answer.given) return;
    unfolded = answer.value;
    // For length and width, an unfolded value of 0 or less means no repricing, yet the new size is
    // still written; the height takes any number given.
    reprice = !m.unfoldedMustBePositive || isPositive(unfolded);
  }
  writeGenericRows(m, first, newSize, reprice, unfolded);
}

// Resizes the first selected slab. The new side replaces one of its two stored sides and the price
// is worked out from both: a 600 x 500 slab set to length 900 is priced as 900 x 500. The
// ParamList is unchanged by this, so the CostList is the one list written back.
void slabResize(const SizeEditMember& m, const FirstRow& first) {
  const bool byLength = m.slabRule == SizeEditSlabRule::Length;
  const float current = byLength ? first.length : first.width;
  const EditorNumberAnswer answer = Editor_AskNumber(slabPrompt(m), Text_FromFloat(current));
  const float value = static_cast<float>(answer.value);
  // A value equal to the current size ends the edit, so confirming the preset leaves the stored
  // price alone.
  if (!answer.given || Num_Equal(value, current) || !isPositive(value)) return;
  const SizeEditRepricing r =
      SizeEdit_RepriceSlab(byLength ? value : first.length, byLength ? first.width : value, first.paramList);
  if (!ObjectTable_FindId(SelectionIds.front())) return;
  ObjectTable_SetField(m.column, value);
  if (r.usable) ObjectTable_SetField("绘图名称二维", r.costList);
}

// Raises the first selected slab. Answering No writes the height alone; Yes with a positive weight
// also replaces both lists; Yes with a weight of 0 or less falls back to the height alone;
// cancelling the weight box writes nothing, because the writes come after the last prompt.
void slabRaise(const SizeEditMember& m, const FirstRow& first) {
  const EditorNumberAnswer answer = Editor_AskNumber(slabPrompt(m), Text_FromFloat(first.height));
  if (!answer.given || !isPositive(answer.value)) return;
  const float height = static_cast<float>(answer.value);
  SizeEditRepricing r;
  if (askYesNo(SizeEdit_SlabHeightQuestion(first.height, height))) {
    const auto fields = ParamList_Split(first.paramList);
    const EditorNumberAnswer weight = Editor_AskNumber(kSizeEditSlabWeightPrompt, ParamList_Text(fields, 8));
    if (!weight.given) return;
    if (isPositive(weight.value))
      r = SizeEdit_RaiseSlab(first.paramList, height, weight.value, first.length, first.width);
  }
  if (!ObjectTable_FindId(SelectionIds.front())) return;
  if (r.usable) {
    ObjectTable_SetField("绘图名称二维", r.costList);
    ObjectTable_SetField("三维文件名", r.paramList);
  }
  ObjectTable_SetField("物体高度", height);
}

// The first selected row decides the branch for the whole command. Its price is tested before its
// kind, so an unpriced slab or staircase takes the plain edit, and the slab rules and refusals
// apply to priced rows.
void SizeEdit_Run(const SizeEditMember& m) {
  if (SelectionIds.empty()) {
    Ui_MessageBox(noSelectionMessage(m));
    return;
  }
  const FirstRow first = readFirstRow();
  const float oldSize = memberSize(m, first);
  if (!CostList_IsPriced(first.costList)) return unpricedEdit(m, oldSize);
  // The priced path leaves the render to the board's next frame (the keys render).
  if (!SizeEdit_IsKeptOut(m, first.kind)) return genericEdit(m, first, oldSize);
  if (first.kind == kStairs) {
    Ui_MessageBox(kSizeEditStairsMessage);
  } else if (first.kind == kSlab) {
    if (m.slabRule == SizeEditSlabRule::Height) slabRaise(m, first);
    else slabResize(m, first);
  } else if (first.kind == kMainFrame || first.kind == kSubFrame) {
    Ui_MessageBox(kSizeEditRackMessage);
  }
}

}  // namespace

// ---- Members -------------------------------------------------------------------------------
const SizeEditMember kSizeEditHeight = {"物体高度", "高度", 3, "请输入物体的新展开高度/料厚！", false,
                                        {kStairs, kSlab, nullptr, nullptr}, SizeEditSlabRule::Height};
// Rack frames are kept out for the length alone; with the other two members they go through the
// generic edit.
const SizeEditMember kSizeEditLength = {"物体长度", "长度", 1, "请输入物体的新展开长度！", true,
                                        {kStairs, kSlab, kMainFrame, kSubFrame}, SizeEditSlabRule::Length};
const SizeEditMember kSizeEditWidth = {"物体宽度", "宽度", 2, "请输入物体的新展开宽度！", true,
                                       {kStairs, kSlab, nullptr, nullptr}, SizeEditSlabRule::Width};

// ---- Asking for a number ------------------------------------------------------------------------
bool Editor_ParseNumber(std::string_view text, double& value) { return Text_ParseNumber(text, value); }

EditorNumberAnswer Editor_AskNumber(std::string_view prompt, std::string_view preset) {
  return Ui_InputNumber(prompt, kEditorInputTitle, preset, UiValueType::Number);
}

// ---- Computations ---------------------------------------------------------------------------------
bool SizeEdit_IsKeptOut(const SizeEditMember& m, std::string_view kind) {
  // Unused places in keptOut are null and must be skipped, since comparing a string_view with a
  // null pointer is undefined.
  for (const char* k : m.keptOut)
    if (k && kind == k) return true;
  return false;
}

std::string SizeEdit_Question(const SizeEditMember& m, float oldSize, float newSize) {
  const std::string w = m.word;
  const std::string d = Text_FromFloat(newSize - oldSize);
  return "原成形" + w + "为：" + Text_FromFloat(oldSize) + "\r\n新成形" + w + "为：" + Text_FromFloat(newSize) +
         "\r\n成形增加" + w + "：" + d + "\r\n\r\n请问:截面展开" + w + "是否同样增加: " + d +
         " ?\r\n点击: 是 钮,弹出 截面展开" + w + " 输入界面。 \r\n点击: 否 钮,截面展开" + w + "不做修改！ ";
}

SizeEditRepricing SizeEdit_Reprice(std::string_view paramList, int field, double value) {
  auto fields = ParamList_Split(paramList);
  if (fields.size() < kSizeEditPricedFields || field < 1) return {};
  // The new value goes into the list before anything is read from it, so the price below and the
  // joined list both contain it.
  fields[field - 1] = Text_FromDouble(value);
  // n counts fields from 1, while fields itself is indexed from 0.
  auto n = [&](std::size_t i) { return static_cast<float>(ParamList_Number(fields, i)); };
  if (!Cost_MarginAccepted(n(14))) return {false, "", "", kCostMarginMessage};
  // The number of coated faces is read from the last field, wherever the list ends, not from a
  // fixed position.
  const int coatedFaces = static_cast<int>(Text_ToInt(fields.back()));
  SizeEditRepricing r;
  r.usable = true;
  // The arguments do not follow the field order: 10 to 12 come before 9, and 6 to 8 after it. Keep
  // the positions when changing either side.
  r.costList = Cost_ComputeCostList(n(1), n(2), n(3), coatedFaces, n(4), n(5), n(10), n(11), n(12), n(9), n(6), n(7),
                                    n(8), ParamList_Text(fields, 15), n(13), n(14));
  r.paramList = ParamList_Join(fields);
  return r;
}

SizeEditRepricing SizeEdit_RepriceSlab(float length, float width, std::string_view slabList) {
  if (ParamList_Split(slabList).size() < kSizeEditSlabFields) return {};
  return {true, std::string(slabList), Cost_ComputeFromParamList(length, width, slabList)};
}

SizeEditRepricing SizeEdit_RaiseSlab(std::string_view slabList, float height, double weightPerM2, float length,
                                     float width) {
  // For a height of 30, field 2 becomes 27 and field 4 becomes 30. The price is computed from the
  // joined new list, so the two returned texts belong together.
  auto fields = ParamList_Split(slabList);
  if (fields.size() < kSizeEditSlabFields) return {};
  fields[1] = Text_FromFloat(height - 3);  // 扣板高左 sits 3 mm below the slab's top
  fields[3] = Text_FromFloat(height);      // 扣板高右1
  fields[7] = Text_FromDouble(weightPerM2);  // 平米重
  SizeEditRepricing r;
  r.usable = true;
  r.paramList = ParamList_Join(fields);
  r.costList = Cost_ComputeFromParamList(length, width, r.paramList);
  return r;
}

std::string SizeEdit_SlabHeightQuestion(float oldHeight, float newHeight) {
  return "原楼板高度为：" + Text_FromFloat(oldHeight) + "\r\n楼板新高度为：" + Text_FromFloat(newHeight) +
         "\r\n楼板增加高度：" + Text_FromFloat(newHeight - oldHeight) +
         "\r\n\r\n请问:是否更改楼板每平米重量  ?\r\n点击: 是 钮,弹出 楼板每平米重量修改 输入界面。 \r\n点击: 否 钮,不做修改！ ";
}

// ---- Commands ----------------------------------------------------------------------------------------
void Objects_SetHeight() { SizeEdit_Run(kSizeEditHeight); }
void Objects_SetLength() { SizeEdit_Run(kSizeEditLength); }
void Objects_SetWidth() { SizeEdit_Run(kSizeEditWidth); }

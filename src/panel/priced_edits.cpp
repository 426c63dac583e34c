// The six priced-part parameters of page 属性 as one edit: one field of every selected
// row's own ParamList changed, and each row repriced from its own list.
#include "panel/priced_edits.h"

#include <string>
#include <utility>
#include <vector>

#include "common/cost.h"
#include "common/text.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "editor/editor_hooks.h"
#include "editor/size_edits.h"
#include "panel/property_page.h"
#include "panel/tool_panel.h"
#include "port/ui/ui.h"

namespace {

inline constexpr int kLastField = -1;
// A list that can be priced holds fields 0 to 14 and, after them, the coat factor.
inline constexpr std::size_t kPricedParamFields = kSizeEditPricedFields + 1;

struct CompositeKind {
  const char* kind;
  const char* message;
};
const CompositeKind kCompositeKinds[] = {
    {"楼梯", "楼梯为多重复合产品，请重新绘制插入模型！"},
    {"楼板", "楼板为多重复合产品，请重新绘制插入模型！"},
};

const char* compositeMessage(const std::string& kind) {
  for (const CompositeKind& c : kCompositeKinds)
    if (kind == c.kind) return c.message;
  return nullptr;
}

// Why a row cannot take the edit: its composite message, or the member's short-list
// message when its list cannot be priced (a rack frame's file path, say); null when
// it can.
const char* refusalOf(const PricedMember& m, const std::string& kind, std::size_t fieldCount) {
  if (fieldCount < kPricedParamFields) return m.shortList;
  return compositeMessage(kind);
}

std::size_t fieldIndex(const PricedMember& m, std::size_t fieldCount) {
  return m.field == kLastField ? fieldCount - 1 : static_cast<std::size_t>(m.field);
}

struct RowEdit {
  std::int64_t id;
  SizeEditRepricing priced;
};

bool accepted(const PricedMember& m, const EditorNumberAnswer& answer) {
  if (!answer.given) return false;
  return !m.mustBePositive || Num_Greater(answer.value, 0);
}

}  // namespace

const PricedMember kPricedMembers[kPricedMemberCount] = {
    {"展长", 0, true, "请输入物体的新展开长！", "请先选择需要改变展开长的物体！", "原物体无展开长，或者为组合物体，无法更改!"},
    {"展宽", 1, true, "请输入物体的新展开宽！", "请先选择需要改变展开宽的物体！", "原物体无展开宽，或者为组合物体，无法更改!"},
    {"料厚", 2, true, "请输入物体的新料厚！", "请先选择需要改变料厚的物体！", "原物体无料厚，或者为组合物体，无法更改!"},
    {"补重", 3, false, "请输入物体的新补重！", "请先选择需要改变补重的物体！", "原物体无补重，或者为组合物体，无法更改!"},
    {"补面", 4, false, "请输入物体的新补充面积！", "请先选择需要改变补面的物体！", "原物体无补面积，或者为组合物体，无法更改!"},
    {"受粉", kLastField, false, "请输入物体的新受粉面！", "请先选择需要改变受粉面的物体！",
     "原物体无需喷粉，或者为组合物体，无法更改!"},
};

void Panel_EditPricedParameter(const PricedMember& m) {
  if (SelectionIds.empty()) {
    Ui_MessageBox(m.noSelection);
    return;
  }
  const std::int64_t firstId = SelectionIds.front();
  if (!ObjectTable_FindId(firstId)) return;
  const std::vector<std::string> fields = ParamList_Split(ObjectTable_GetText("三维文件名"));
  if (const char* refusal = refusalOf(m, ObjectTable_GetText("物体名称"), fields.size())) {
    Ui_MessageBox(refusal);
    return;
  }
  const std::size_t index = fieldIndex(m, fields.size());
  const EditorNumberAnswer answer = Editor_AskNumber(m.prompt, Text_FromFloat(Text_ToFloat(fields[index])));
  if (!accepted(m, answer)) return;
  // Every row is repriced from its own list before the first write: a list that may
  // not be priced (its margin) refuses the whole edit with nothing written. Rows that
  // cannot take the edit keep their lists and are named together afterwards.
  std::vector<RowEdit> edits;
  std::string leftAsTheyAre;
  for (std::int64_t id : SelectionIds) {
    if (!ObjectTable_FindId(id)) continue;
    const std::string list = ObjectTable_GetText("三维文件名");
    const std::string kind = ObjectTable_GetText("物体名称");
    const std::size_t count = ParamList_Split(list).size();
    if (refusalOf(m, kind, count)) {
      leftAsTheyAre += "\r\n" + kind + "（ID " + std::to_string(id) + "）";
      continue;
    }
    SizeEditRepricing priced = SizeEdit_Reprice(list, static_cast<int>(fieldIndex(m, count)) + 1, answer.value);
    if (!priced.refusal.empty()) {
      Ui_MessageBox(priced.refusal);
      return;
    }
    if (priced.usable) edits.push_back({id, std::move(priced)});
  }
  for (const RowEdit& e : edits) {
    if (!ObjectTable_FindId(e.id)) continue;
    ObjectTable_SetField("三维文件名", e.priced.paramList);
    ObjectTable_SetField("绘图名称二维", e.priced.costList);
  }
  ObjectTable_Update();
  if (!leftAsTheyAre.empty()) Ui_MessageBox(m.shortList + leftAsTheyAre);
  EditorHooks.render();
  if (Panel_IsLoaded()) Panel_ShowObjectProperties(firstId);
}

// The six priced-part parameters of page 属性 as one edit: the first selected row's
// ParamList with one field changed, repriced, written into the selected rows.
#include "panel/priced_edits.h"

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

// A row whose own list the edit may replace: a priced part of that kind.
bool takesTheEdit(const std::string& kind) {
  return ObjectTable_GetText("物体名称") == kind &&
         ParamList_Split(ObjectTable_GetText("三维文件名")).size() >= kPricedParamFields;
}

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
  const std::string paramList = ObjectTable_GetText("三维文件名");
  const std::string kind = ObjectTable_GetText("物体名称");
  const std::vector<std::string> fields = ParamList_Split(paramList);
  // Fields 0 to 14 and the last one are read: a shorter list (a rack frame's file
  // path, say) cannot be priced.
  if (fields.size() < kPricedParamFields) {
    Ui_MessageBox(m.shortList);
    return;
  }
  if (const char* message = compositeMessage(kind)) {
    Ui_MessageBox(message);
    return;
  }
  const std::size_t index = m.field == kLastField ? fields.size() - 1 : static_cast<std::size_t>(m.field);
  const EditorNumberAnswer answer = Editor_AskNumber(m.prompt, Text_FromFloat(Text_ToFloat(fields[index])));
  if (!accepted(m, answer)) return;
  const SizeEditRepricing priced = SizeEdit_Reprice(paramList, static_cast<int>(index) + 1, answer.value);
  if (!priced.usable) return;
  // Only rows of the first row's kind with a priceable list of their own take the
  // new lists; a rack frame or a slab in the selection keeps its own.
  for (std::int64_t id : SelectionIds) {
    if (!ObjectTable_FindId(id) || !takesTheEdit(kind)) continue;
    ObjectTable_SetField("三维文件名", priced.paramList);
    ObjectTable_SetField("绘图名称二维", priced.costList);
  }
  ObjectTable_Update();
  EditorHooks.render();
  if (Panel_IsLoaded()) Panel_ShowObjectProperties(firstId);
}

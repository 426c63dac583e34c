// Size edits of the selected objects: height, length and width. An unpriced object
// simply takes the new size; a priced one (a CostList in 绘图名称二维) may also have
// its unfolded size rewritten in its ParamList and its CostList recomputed; floor
// slabs follow rules of their own; stairs are refused, and so are rack frames by
// the length.
#pragma once
#include <string>
#include <string_view>

#include "common/text.h"
#include "port/ui/ui.h"

// ---- Asking for a number ---------------------------------------------------------------------
// The input box "请输入" with prompt and preset. given is false when the user
// cancelled, or typed something that is not a number (Text_ParseNumber; then the
// message kEditorBadNumberMessage was shown). A cancelled box changes nothing.
using EditorNumberAnswer = UiNumberResult;
inline constexpr const char* kEditorInputTitle = "请输入";
inline constexpr const char* kEditorBadNumberMessage = kTextBadNumberMessage;
EditorNumberAnswer Editor_AskNumber(std::string_view prompt, std::string_view preset);
// The whole text (blanks around it allowed) as a number within the limits of Text_ParseNumber.
bool Editor_ParseNumber(std::string_view text, double& value);

// ---- The three members of the size edit --------------------------------------------------------
enum class SizeEditSlabRule { Height, Length, Width };
struct SizeEditMember {
  const char* column;             // 物体高度, 物体长度, 物体宽度
  const char* word;               // 高度, 长度, 宽度: the member's word in its messages and prompts
  int field;                      // ParamList field rewritten, counted from 1
  const char* unfoldedPrompt;
  bool unfoldedMustBePositive;    // the unfolded value must be above 1e-7
  const char* keptOut[4];         // kinds kept out of the generic branch (null-ended)
  SizeEditSlabRule slabRule;
};
extern const SizeEditMember kSizeEditHeight;
extern const SizeEditMember kSizeEditLength;
extern const SizeEditMember kSizeEditWidth;

inline constexpr const char* kSizeEditStairsMessage =
    "楼梯组件太多，无法在这里修改，请删除此楼梯，重新绘制新楼梯。";
inline constexpr const char* kSizeEditRackMessage =
    "货架属性无法在这里修改，请打开对应货架模块，修改保存的货架三维数据文件！";

// ---- Computations (no window, no table) --------------------------------------------------------------
// True when kind is kept out of the member's generic branch.
bool SizeEdit_IsKeptOut(const SizeEditMember& member, std::string_view kind);
// The question: old size, new size, increase, increase (the numbers as decimal text).
std::string SizeEdit_Question(const SizeEditMember& member, float oldSize, float newSize);
// A rewritten ParamList and its CostList; usable is false when the list has too few
// fields to be priced (then both texts are empty and the row keeps its lists) or
// when refusal names why the list may not be priced (a margin of 100 % or more).
struct SizeEditRepricing {
  bool usable = false;
  std::string paramList;
  std::string costList;
  std::string refusal;
};
inline constexpr std::size_t kSizeEditPricedFields = 15;  // a formed part's list
inline constexpr std::size_t kSizeEditSlabFields = 22;    // a floor slab's list
// Formed part: field (from 1) := value, then Cost_ComputeCostList from the list.
// The rewritten list keeps its number of fields. A stored margin (field 14) of 100
// or more gives the refusal kCostMarginMessage.
SizeEditRepricing SizeEdit_Reprice(std::string_view paramList, int field, double value);
// Floor slab of the given length and width (mm): its CostList from its own list,
// which is not changed.
SizeEditRepricing SizeEdit_RepriceSlab(float length, float width, std::string_view slabList);
// Floor slab raised to height (mm) with a new weight per m²: 扣板高左 := height - 3,
// 扣板高右1 := height, 平米重 := weight, and the CostList of length x width.
SizeEditRepricing SizeEdit_RaiseSlab(std::string_view slabList, float height, double weightPerM2, float length,
                                     float width);
std::string SizeEdit_SlabHeightQuestion(float oldHeight, float newHeight);
inline constexpr const char* kSizeEditSlabWeightPrompt = "请输入增加高度后的楼板的每平米重！";

// ---- Commands on SelectionIds (keys N, V, B; tool panel labels; menu 长度(V)) -----------------------
void Objects_SetHeight();
void Objects_SetLength();
void Objects_SetWidth();

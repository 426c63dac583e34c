// What each control of the platform window runs: the change reaction of an edit box
// (run at every write of its text) and the handler of a choice or a click.
#include <unordered_map>

#include "common/text.h"
#include "platform/platform.h"
#include "platform/templates.h"

namespace {

void copyInto(std::string_view source, std::initializer_list<std::string_view> targets) {
  for (std::string_view target : targets) Platform_SetText(target, Platform_Text(source));
}

// 边梁长度 follows a main-beam length edited by hand or a new top-plate width.
void edgeBeamFromMainBeam() {
  Platform_SetText("编辑框_边梁长度",
                   Text_FromDouble(Platform_Double("编辑框_主梁长") + Platform_Double("编辑框_顶板截面宽") / 2));
}

struct Reaction {
  const char* control;
  PlatformOperation run;
};

const Reaction kReactions[] = {
    // Change reactions of edit boxes.
    {"编辑框_立柱间距横", Platform_UpdateEdgeBeamLengths},
    {"编辑框_立柱间距竖", Platform_UpdateEdgeBeamLengths},
    {"编辑框_立柱截面高", Platform_UpdateEdgeBeamLengths},
    {"编辑框_主梁截面宽", Platform_UpdateEdgeBeamLengths},
    {"编辑框_平台总高", Platform_UpdateElevations},
    {"编辑框_顶板长", Platform_UpdateElevations},
    {"编辑框_主梁截面高", Platform_UpdateElevations},
    {"编辑框_次梁截面高", Platform_UpdateElevations},
    {"编辑框_底板长",
     [] {
       copyInto("编辑框_底板长", {"编辑框_立柱标高"});
       Platform_UpdateElevations();
     }},
    {"编辑框_平台柱高",
     [] { copyInto("编辑框_平台柱高", {"编辑框_顶板标高", "编辑框_主梁标高", "编辑框_立柱长", "编辑框_立柱展开长"}); }},
    {"编辑框_主梁长",
     [] {
       edgeBeamFromMainBeam();
       copyInto("编辑框_主梁长", {"编辑框_主梁展开长"});
     }},
    {"编辑框_顶板截面宽", edgeBeamFromMainBeam},
    {"编辑框_次梁长", [] { copyInto("编辑框_次梁长", {"编辑框_次梁展开长"}); }},
    // Choices.
    {"组合框_主梁方向", Platform_OnMainBeamDirectionChanged},
    {"选择列表框_立柱", Platform_OnColumnSectionChanged},
    {"选择列表框_立柱连接", Platform_OnColumnJointChanged},
    {"组合框_主梁截面", Platform_OnMainBeamSectionChanged},
    {"组合框_次梁截面", Platform_OnSecondaryBeamSectionChanged},
    // Clicks: wizard, calculations, presets, toggles.
    {"按钮_上一步", Platform_WizardBack},
    {"按钮_下一步", Platform_WizardNext},
    {"按钮_全部计算", Platform_OnCalculateAll},
    {"按钮_计算", Platform_CalculateSpans},
    {"按钮_柱距调整", Platform_AdjustColumnSpacing},
    {"按钮_材料计算", Platform_CalculateMaterials},
    {"按钮_主梁计算", Platform_AdjustMainBeams},
    {"按钮_主梁米重", Platform_ShowMainBeamMetreWeight},
    {"按钮_求次梁米重", Platform_ShowSecondaryBeamMetreWeight},
    {"单选框_货架平台", [] { Platform_ApplyTypePreset(0); }},
    {"单选框_C梁平台", [] { Platform_ApplyTypePreset(1); }},
    {"单选框_重型平台", [] { Platform_ApplyTypePreset(2); }},
    {"单选框_交叉", [] { Platform_ApplyToggle("单选框_交叉"); }},
    {"单选框_八字", [] { Platform_ApplyToggle("单选框_八字"); }},
    {"单选框_人形", [] { Platform_ApplyToggle("单选框_人形"); }},
    {"选择框_单独柱间支撑", [] { Platform_ApplyToggle("选择框_单独柱间支撑"); }},
    {"选择框_独立护栏", [] { Platform_ApplyToggle("选择框_独立护栏"); }},
    {"选择框_单独支撑", [] { Platform_ApplyToggle("选择框_单独支撑"); }},
    {"单选框_次梁叠接", [] { Platform_ApplyToggle("单选框_次梁叠接"); }},
    {"单选框_次梁平接", [] { Platform_ApplyToggle("单选框_次梁平接"); }},
};

}  // namespace

PlatformOperation Platform_ReactionOf(std::string_view control) {
  static const std::unordered_map<std::string_view, PlatformOperation> table = [] {
    std::unordered_map<std::string_view, PlatformOperation> map;
    for (const Reaction& reaction : kReactions) map.emplace(reaction.control, reaction.run);
    return map;
  }();
  const auto found = table.find(control);
  // The template and data-file buttons come from their own table.
  return found == table.end() ? Template_PlatformButtonOf(control) : found->second;
}

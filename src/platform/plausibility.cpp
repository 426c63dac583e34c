// The plausibility checks of the platform commands, walked after the number check and
// before anything is written: sizes that a loop, a division or a part uses, spacings
// that leave room for the member they space, and a state the checks can put back.
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/text.h"
#include "platform/generator.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {

bool passes(double value, PlatformSizeRule rule) {
  switch (rule) {
    case PlatformSizeRule::Positive: return std::isfinite(value) && value > 0;
    case PlatformSizeRule::NotNegative: return std::isfinite(value) && value >= 0;
    case PlatformSizeRule::WholePositive: return std::isfinite(value) && value >= 1 && std::floor(value) == value;
    case PlatformSizeRule::WholeNotNegative: return std::isfinite(value) && value >= 0 && std::floor(value) == value;
  }
  return false;
}

const char* complaintOf(PlatformSizeRule rule) {
  switch (rule) {
    case PlatformSizeRule::Positive: return kPlatformNotPositiveMessage;
    case PlatformSizeRule::NotNegative: return kPlatformNegativeMessage;
    case PlatformSizeRule::WholePositive: return kPlatformNotWholeMessage;
    case PlatformSizeRule::WholeNotNegative: return kPlatformNotCountMessage;
  }
  return kPlatformNotPositiveMessage;
}

}  // namespace

std::string Platform_CheckSizes(const PlatformSizeCheck* checks, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const PlatformSizeCheck& check = checks[i];
    if (check.used && !check.used()) continue;
    if (!passes(Platform_Double(check.box), check.rule)) return Platform_BoxCaption(check.box) + complaintOf(check.rule);
  }
  return "";
}

std::string Platform_CheckColumnRoom() {
  const bool alongX = Platform_Index("组合框_主梁方向") == 0;
  // The section's width lies along the main beams, its height across them.
  const struct {
    const char* spacing;
    const char* member;
  } rooms[] = {{"编辑框_立柱间距横", alongX ? "编辑框_立柱截面宽" : "编辑框_立柱截面高"},
               {"编辑框_立柱间距竖", alongX ? "编辑框_立柱截面高" : "编辑框_立柱截面宽"}};
  for (const auto& room : rooms)
    if (!(Platform_Double(room.spacing) > Platform_Double(room.member)))
      return Platform_BoxCaption(room.spacing) + "必须大于" + Platform_BoxCaption(room.member) + "！";
  return "";
}

PlatformDesignSnapshot Platform_TakeSnapshot() {
  return {PlatformDesignInputs, PlatformOverallLength, PlatformSteelStrength};
}

void Platform_RestoreSnapshot(const PlatformDesignSnapshot& snapshot) {
  const std::vector<PlatformControl>& catalogue = Platform_Catalogue();
  std::vector<PlatformControlState>& states = PlatformDesignInputs.states;
  PlatformOverallLength = snapshot.overallLength;
  PlatformSteelStrength = snapshot.steelStrength;
  if (states.size() != snapshot.design.states.size()) {
    PlatformDesignInputs = snapshot.design;
    return;
  }
  for (std::size_t i = 0; i < states.size() && i < catalogue.size(); ++i) {
    const PlatformControlState& was = snapshot.design.states[i];
    PlatformControlState& now = states[i];
    if (now.text == was.text && now.value == was.value && now.visible == was.visible && now.enabled == was.enabled)
      continue;
    now = was;
    if (PlatformControlChanged) PlatformControlChanged(catalogue[i].name);
  }
}

namespace {

// The number fields of a component model record from 0, as the tool panel names them:
// sizes, angles, colour, weights and prices. The two after them are texts in the
// records the tool panel has shipped with (the process and the name), so they are not
// read as numbers here.
constexpr const char* kModelFieldNames[] = {
    "截面宽", "截面高", "组件长", "展开长", "展开宽", "料厚", "标高", "X角度", "Y角度", "Z角度", "颜色",
    "连接件重量", "连接件面积", "钢材单价", "喷粉单价", "五金价格", "亏损重量", "加工价格", "运输价格",
    "安装价格",
};
constexpr std::size_t kModelNumberFields = std::size(kModelFieldNames);

struct StoredRecord {
  const char* name;
  int row, column;
  // The fields after the model's own that are numbers, with their names.
  std::vector<std::pair<std::size_t, const char*>> ownNumbers;
};
const StoredRecord& recordOf(PlatformStoredRecord which) {
  static const StoredRecord guardPost{"护栏立柱", 19, 37, {{24, "截面序号"}, {25, "C型小边"}, {26, "受粉面"}}};
  // The rail rows (field 24) have their own check where rails are drawn.
  static const StoredRecord guardrail{"护栏", 1, 52, {{23, "护栏高度"}}};
  return which == PlatformStoredRecord::GuardPost ? guardPost : guardrail;
}

}  // namespace

std::string Platform_CheckStoredRecord(PlatformStoredRecord which) {
  const StoredRecord& record = recordOf(which);
  return Platform_CheckRecordText(which, PlatformSettings_Cell(record.row, record.column));
}

std::string Platform_CheckRecordText(PlatformStoredRecord which, std::string_view text) {
  const StoredRecord& record = recordOf(which);
  const std::vector<std::string> fields = Text_Split(text, "/");
  auto bad = [&](std::size_t i) {
    double value = 0;
    return i < fields.size() && !fields[i].empty() && !Text_ParseNumber(fields[i], value);
  };
  auto refusal = [&](const char* field) {
    return std::string(kPlatformModelPage) + "：" + record.name + "的" + field + kTextBadNumberMessage;
  };
  for (std::size_t i = 0; i < kModelNumberFields; ++i)
    if (bad(i)) return refusal(kModelFieldNames[i]);
  for (const auto& [i, name] : record.ownNumbers)
    if (bad(i)) return refusal(name);
  return "";
}

std::string Platform_CheckPageSizes(std::string_view prefix) {
  static constexpr const char* kFields[] = {"截面宽",   "截面高",   "展开",
                                            "料厚",     "钢材价格", "喷粉价格", "五金价格", "亏损重量",
                                            "加工价格", "运输价格", "安装价格", "税率"};
  for (const char* field : kFields) {
    const std::string box = "编辑框_" + std::string(prefix) + field;
    if (!Platform_FindControl(box)) continue;
    const double value = Platform_Double(box);
    if (!(std::isfinite(value) && value >= 0)) return Platform_BoxCaption(box) + kPlatformNegativeMessage;
  }
  return "";
}

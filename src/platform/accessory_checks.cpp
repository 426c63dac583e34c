// The pre-flight of the accessory stages: the tool panel's records that the switched-on
// parts read, their margins, the post spacing and the number boxes. A record that is
// missing or shorter than its readers read refuses the whole run before anything is
// written, with one message naming every such record.
#include <array>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/accessories.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/row_writers.h"
#include "platform/templates.h"

namespace {

bool on(const char* box) { return Platform_Checked(box); }
bool rack() { return on("单选框_货架平台"); }
bool guardParts() { return on("选择框_护柱") || on("选择框_护栏") || on("选择框_封角"); }
// An edge guardrail layout writes rows: a platform not on racks with one of its parts on.
bool edgeLayout() { return !rack() && guardParts(); }

// One record of the settings table: the name the message gives it, its cell, the fields
// its readers read, the field of its margin (none for a record read for a size only) and
// when the run reads it.
constexpr std::size_t kNotPriced = 0;
struct RecordNeed {
  const char* name;
  int row, column;
  std::size_t fields;
  std::size_t marginField;
  bool (*needed)();
};
const RecordNeed kRecordNeeds[] = {
    {"扣板", 7, 51, 22, 17, [] { return on("选择框_铺板"); }},
    // A rack platform reads the guardrail height, field 24, for its columns and marks.
    {"护栏", 1, 52, 24, kNotPriced, rack},
    {"护栏", 1, 52, 25, 21, guardParts},
    {"护栏立柱", 19, 37, 27, 21, edgeLayout},
    {"封口角钢", 3, 52, 23, 21, [] { return on("选择框_封角") || (rack() && on("选择框_护栏")); }},
    {"移门", 11, 52, 24, 21, [] { return on("选择框_移门"); }},
};

// Every number box the stages read.
constexpr std::array kAccessoryNumberBoxes = {
    "编辑框_立柱角度Z",     "编辑框_护柱间距",     "编辑框_栏柱间隙",     "编辑框_主梁截面高",
    "编辑框_次梁截面高",    "编辑框_主梁标高",     "编辑框_次梁标高",     "编辑框_顶板截面高",
    "编辑框_水平支撑距左边", "编辑框_水平支撑距底边", "编辑框_水平支撑伸出", "编辑框_柱间支撑截面宽",
    "编辑框_柱间支撑距底边", "编辑框_柱间支撑距左边", "编辑框_柱间支撑伸出", "编辑框_横距",
    "编辑框_竖距",          "编辑框_平台总高",
};

std::vector<std::string> fieldsOf(const RecordNeed& need) {
  return Text_Split(PlatformSettings_Cell(need.row, need.column), "/");
}

std::string checkNumbers() {
  return Platform_CheckNumberBoxes(kAccessoryNumberBoxes.data(), kAccessoryNumberBoxes.size());
}

std::string checkRecords() {
  std::vector<std::string> missing;
  for (const RecordNeed& need : kRecordNeeds) {
    if (!need.needed() || fieldsOf(need).size() >= need.fields) continue;
    bool named = false;
    for (const std::string& name : missing) named = named || name == need.name;
    if (!named) missing.emplace_back(need.name);
  }
  if (!missing.empty()) return Text_Join(missing, "、") + kPlatformNoDataMessage;
  // The guardrail parts copy their records' numbers into rows and prices.
  const struct {
    PlatformStoredRecord record;
    bool (*needed)();
  } stored[] = {{PlatformStoredRecord::Guardrail, [] { return rack() || guardParts(); }},
                {PlatformStoredRecord::GuardPost, edgeLayout}};
  for (const auto& s : stored)
    if (std::string refusal = s.needed() ? Platform_CheckStoredRecord(s.record) : ""; !refusal.empty()) return refusal;
  return "";
}

std::string checkMargins() {
  for (const RecordNeed& need : kRecordNeeds)
    if (need.marginField != kNotPriced && need.needed() &&
        Text_ToFloat(Text_Field(fieldsOf(need), need.marginField)) >= 100)
      return std::string(need.name) + "：" + kPlatformMarginMessage;
  const struct {
    const char* box;
    PlatformWriter writer;
  } braces[] = {{"选择框_水平支撑", PlatformWriter::HorizontalBracing},
                {"选择框_柱间支撑", PlatformWriter::ColumnBracing}};
  for (const auto& brace : braces) {
    std::string refusal = on(brace.box) ? Platform_CheckWriter(brace.writer) : "";
    if (!refusal.empty()) return refusal;
  }
  return "";
}

const PlatformSizeCheck kSizes[] = {
    {"编辑框_栏柱间隙", PlatformSizeRule::NotNegative},
};

// The posts of an edge layout at most the spacing apart, every panel between them longer
// than nothing once the post width is taken off.
std::string checkSpacing() {
  if (rack() && on("选择框_护栏")) {
    if (std::string refusal = Platform_CheckSizes(kSizes); !refusal.empty()) return refusal;
    PlatformFrame f = Platform_ReadFrame(0, 0);
    return Platform_AccessoryWork(f).shortestPanel > 0 ? "" : Platform_BoxCaption("编辑框_栏柱间隙") + kPlatformRackGapMessage;
  }
  if (!edgeLayout()) return "";
  if (!Num_Greater(Platform_Double("编辑框_护柱间距"), 0)) return kTemplateGuardSpacingMessage;
  if (std::string refusal = Platform_CheckSizes(kSizes); !refusal.empty()) return refusal;
  PlatformFrame f = Platform_ReadFrame(0, 0);
  Platform_ComputeExtents(f);
  // A panel and a closing angle take the post pitch less the post width, and less the
  // gap beside the post once more.
  const double shortest = Platform_AccessoryWork(f).shortestPanel;
  if (!(shortest > 0)) return Platform_BoxCaption("编辑框_护柱间距") + kPlatformPostSpacingMessage;
  if (shortest - static_cast<double>(Platform_Float("编辑框_栏柱间隙")) > 0) return "";
  return Platform_BoxCaption("编辑框_栏柱间隙") + kPlatformRackGapMessage;
}

}  // namespace

std::string Platform_CheckAccessories() {
  using Check = std::string (*)();
  for (Check check : {checkNumbers, checkRecords, checkMargins, checkSpacing}) {
    std::string refusal = check();
    if (!refusal.empty()) return refusal;
  }
  return "";
}

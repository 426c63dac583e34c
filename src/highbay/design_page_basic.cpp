// The choices and small handlers of the page 立库设计 that keep its inputs sane.
#include <cmath>
#include <iterator>

#include "common/text.h"
#include "highbay/design_page.h"
#include "highbay/design_page_seam.h"

const AsrsFallback kAsrsFallbacks[8] = {
    {"编辑框_单元数量", "3"}, {"编辑框_立库长度", "50000"}, {"编辑框_巷道宽度", "1500"}, {"编辑框_背背间距", "300"},
    {"编辑框_背拉跨数", "1"}, {"编辑框_背拉并排", "2"},     {"编辑框_背拉间隔", "6"},   {"编辑框_层加", "1"},
};

namespace {

// The four rack types: whether the corbel styles apply and whether a side holds two
// rack rows.
struct RackType {
  const char* radio;
  bool corbel;
  bool doubleDeep;
};
constexpr RackType kRackTypes[] = {
    {"单选框_横梁式单深", false, false},
    {"单选框_横梁式双深", false, true},
    {"单选框_牛腿式单深", true, false},
    {"单选框_牛腿式双深", true, true},
};
constexpr const char* kCorbelStyleControls[] = {kAsrsCorbelStyleGroup, "单选框_抓腿轨", "单选框_一体抓轨", "单选框_仅轨"};
constexpr const char* kLayerStepBox = "编辑框_层加";

// The boxes whose spin buttons move them in whole hole pitches.
constexpr const char* kHolePitchBoxes[] = {"编辑框_连接板距顶", "编辑框_连接板距底", "编辑框_连接板段距",
                                           "编辑框_最小段距", "编辑框_最大段距"};
constexpr const char* kHolePitchBox = "编辑框_立柱孔节距";
constexpr float kHolePitchStep = 25;

// The back-tie boxes and the sketch page each turns 高级选择夹_立库 to.
constexpr const char* kSketchBoxes[] = {"编辑框_背拉跨数", "编辑框_背拉并排", "编辑框_背拉间隔"};

// box := box + step × pitch, both read as typed numbers.
bool addSteps(std::string_view box, float pitch, int step) {
  float value = 0;
  const std::string name(box);
  if (!AsrsPage_ReadNumbers({{name.c_str(), &value}})) return false;
  AsrsPage_SetText(box, Text_FromFloat(value + static_cast<float>(step) * pitch));
  return true;
}

}  // namespace

std::vector<AsrsControlState> AsrsPage_OnRackTypeChoice() {
  for (const RackType& type : kRackTypes) {
    if (!AsrsPage_Selected(type.radio)) continue;
    std::vector<AsrsControlState> states;
    for (const char* control : kCorbelStyleControls) states.push_back({control, -1, type.corbel, true});
    states.push_back({"编辑框_深度间距", -1, true, type.doubleDeep});
    return states;
  }
  return {};
}

std::vector<AsrsControlState> AsrsPage_OnReinforcingUprightChoice() {
  return {{"高级选择夹_立库设计", AsrsPageSideRods, !AsrsPage_Selected("单选框_无加强立柱"), true}};
}

bool AsrsPage_ResetIfNotPositive(std::string_view box) {
  if (box == kLayerStepBox) return false;
  for (const AsrsFallback& f : kAsrsFallbacks) {
    if (box != f.box) continue;
    if (Text_ToInt(AsrsPage_Text(box)) > 0) return false;
    AsrsPage_SetText(box, f.fallback);
    return true;
  }
  return false;
}

bool AsrsPage_ClampLayerStep() {
  if (AsrsPage_Float(kLayerStepBox) >= 1) return false;
  for (const AsrsFallback& f : kAsrsFallbacks)
    if (std::string_view(f.box) == kLayerStepBox) AsrsPage_SetText(kLayerStepBox, f.fallback);
  return true;
}

bool AsrsPage_StepByHolePitch(std::string_view box, int step) {
  bool listed = false;
  for (const char* b : kHolePitchBoxes) listed = listed || box == b;
  float pitch = 0;
  return listed && AsrsPage_ReadNumbers({{kHolePitchBox, &pitch}}) && addSteps(box, pitch, step);
}

bool AsrsPage_StepHolePitch(int step) { return addSteps(kHolePitchBox, kHolePitchStep, step); }

int AsrsPage_ShowBackTieSketch(std::string_view box) {
  for (int page = 0; page < static_cast<int>(std::size(kSketchBoxes)); ++page) {
    if (box != kSketchBoxes[page]) continue;
    AsrsPage_SetValue(kAsrsSketchTabs, page);
    return page;
  }
  return -1;
}

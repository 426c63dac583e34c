// 全部计算 and the three board tools of the page 执行绘图: the generator's tool only
// after every grid it reads is filled.
#include "common/text.h"
#include "editor/editor_state.h"
#include "highbay/highbay.h"
#include "highbay/design_page_seam.h"
#include "port/grid/grid.h"

namespace {

bool corbelRacking() { return AsrsPage_Selected("单选框_牛腿式单深") || AsrsPage_Selected("单选框_牛腿式双深"); }
bool withReinforcingUprights() { return AsrsPage_Selected("单选框_有加强立柱"); }
bool corbelPartsWanted() { return corbelRacking() && !AsrsPage_Selected("单选框_仅轨"); }

// The layouts of 全部计算, in their order; the side rods run also without reinforcing
// uprights.
constexpr AsrsCalculationStep kCalculationSteps[] = {
    {"背拉横向", Asrs_LayOutBackTiesAlongAisle, nullptr},
    {"背拉竖向", Asrs_LayOutBackTieSegments, nullptr},
    {"边连杆", Asrs_LayOutSideRods, nullptr},
    {"端架水平支承", Asrs_ListEndBracingPositions, nullptr},
    {"牛腿标高", Asrs_GenerateCorbelLevels, corbelRacking},
};

constexpr AsrsArmingCheck kArmingChecks[] = {
    {kAsrsTierGridName, nullptr, "没有货架三维文件数据，请先读入货架数据"},
    {kAsrsBayGridName, nullptr, "没有背拉横向布置数据，请执行：立库计算 → 背拉横向 → 计算."},
    {kAsrsBackTieGridName, nullptr, "没有背拉竖向布置数据，请执行：立库计算 → 背拉竖向 → 计算."},
    {kAsrsBracingGridName, nullptr, "没有水平斜拉竖向布置数据，请执行：立库计算 → 背拉竖向 → 计算."},
    {kAsrsSideRodGridName, withReinforcingUprights, "没有边连杆布置数据，请执行：立库计算 → 边连杆 → 计算."},
    {kAsrsCorbelGridName, corbelPartsWanted, "没有牛腿标高数据，请执行：立库设计 → 牛腿 → 生成标高."},
};

// A grid counts as filled when its cell (1, 2) holds a text.
bool filled(const char* name) {
  const Grid* grid = AsrsPage_Grid(name);
  return grid && !Grid_Text(*grid, 1, 2).empty();
}

}  // namespace

std::span<const AsrsCalculationStep> Asrs_CalculationSteps() { return kCalculationSteps; }

void Asrs_CalculateAll() {
  for (const AsrsCalculationStep& step : kCalculationSteps)
    if (!step.when || step.when()) step.run();
}

std::span<const AsrsArmingCheck> Asrs_ArmingChecks() { return kArmingChecks; }

bool Asrs_ArmGenerateTool() {
  for (const AsrsArmingCheck& check : kArmingChecks) {
    if ((check.when && !check.when()) || filled(check.grid)) continue;
    AsrsPage_Message(check.message);
    return false;
  }
  return Editor_ArmTool("按钮_画立库");
}

void Asrs_ArmMainFrameTool() { Editor_ArmTool("按钮_画立库主架"); }

void Asrs_ArmSubFrameTool() { Editor_ArmTool("按钮_画立库副架"); }

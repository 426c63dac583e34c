// Adding the tiers of rack frames from rack data, and the two top elevations
// computed from them.
#include <string>

#include "common/text.h"
#include "document/settings_table.h"
#include "highbay/design_page.h"
#include "highbay/design_page_seam.h"
#include "port/grid/grid.h"
#include "racks/rack_loading.h"

namespace {

constexpr const char* kTierRadios[3] = {"单选框_立库货架一层", "单选框_立库货架二层", "单选框_立库货架三层"};
constexpr int kTierLabelColumn = 3;  // of the bracing grid: "一层", "二层", "三层"

// What a tier after the first needs: its own label not yet in the bracing grid, and
// the label of the tier below it there.
struct TierRule {
  const char* twiceMessage;
  const char* firstMessage;
};
constexpr TierRule kTierRules[3] = {
    {nullptr, nullptr},
    {kAsrsTier2TwiceMessage, kAsrsTier2FirstMessage},
    {kAsrsTier3TwiceMessage, kAsrsTier3FirstMessage},
};

// Tier grid columns read here.
constexpr int kHeightColumn = 3, kBaseColumn = 11, kSubFrameColumn = 13, kFootColumn = 16;
constexpr int kTopPlateRow = 15, kTopPlateColumn = 211;  // geometry of 立柱顶板

std::string bracingTierLabels() {
  const Grid* grid = AsrsPage_Grid(kAsrsBracingGridName);
  std::string labels;
  if (!grid) return labels;
  for (int row = 0; row < Grid_RowCount(*grid); ++row) labels += Grid_Text(*grid, row, kTierLabelColumn);
  return labels;
}

void selectTierRadio(int tier) {
  for (int i = 1; i <= 3; ++i) AsrsPage_SetValue(kTierRadios[i - 1], i == tier ? 1 : 0);
}

float tierFloat(int row, int column) { return Text_ToFloat(AsrsPage_TierText(row, column)); }

}  // namespace

void Asrs_AddTier(int tier) {
  if (tier < 1 || tier > 3) return;
  if (tier > 1) {
    const std::string labels = bracingTierLabels();
    if (labels.find(kRackTierLabels[tier - 1]) != std::string::npos) {
      AsrsPage_Message(kTierRules[tier - 1].twiceMessage);
      return;
    }
    if (labels.find(kRackTierLabels[tier - 2]) == std::string::npos) {
      AsrsPage_Message(kTierRules[tier - 1].firstMessage);
      return;
    }
  }
  selectTierRadio(tier);
  if (tier == 1) {
    if (Grid* grid = AsrsPage_Grid(kAsrsBracingGridName)) {
      Grid_ClearCells(*grid);
      Grid_SetRowCount(*grid, 1);
    }
    AsrsPage_RefreshGrid(kAsrsBracingGridName);
  }
  Rack_LoadRackData();
  Asrs_UpdateTopElevations();
}

void Asrs_UpdateTopElevations() {
  const float plate = Text_ToFloat(Text_Field(Text_Split(Settings_Read(kTopPlateRow, kTopPlateColumn), "/"), 1));
  for (int row = 1; row <= 3; ++row) {
    if (AsrsPage_TierText(row, kSubFrameColumn).empty()) continue;
    const float height = tierFloat(row, kHeightColumn);
    const float base = tierFloat(row, kBaseColumn);
    const float foot = Text_ToFloat(Text_Field(Text_Split(AsrsPage_TierText(row, kFootColumn), "/"), 2));
    AsrsPage_SetText("编辑框_顶部标高", Text_FromFloat(height + base + plate + foot));
    AsrsPage_SetText("编辑框_立柱顶标高", Text_FromFloat(height + base + foot));
  }
}

void Asrs_OnScrewHeightChanged() {
  float screw = 0;
  if (!AsrsPage_ReadNumbers({{"编辑框_螺杆高度", &screw}})) return;
  float top = 0;
  for (int row = 1; row <= 3; ++row) top += tierFloat(row, kHeightColumn);
  AsrsPage_SetText("编辑框_顶部标高", Text_FromFloat(top + screw));
}

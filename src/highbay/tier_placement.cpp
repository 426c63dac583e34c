// The tier tools: one frame per filled tier at the insertion point.
#include "highbay/tier_placement.h"

#include <string_view>

#include "editor/editor_state.h"
#include "highbay/highbay.h"
#include "port/ui/ui.h"

namespace {

using TierWriter = void (*)(double x, double y, float angle, std::string_view unusedText, std::string_view 立库否,
                            int unusedNumber, int n, std::string_view goods, int hidden);

void placeTiers(TierWriter write) {
  // This must come first, since it fills the tier grid that the checks and the writer read.
  Asrs_ReadModelParams();
  // Cell (1, 2) answers for the whole grid: when it is empty, filled tiers 2 and 3 are not written
  // either.
  if (Asrs_TierText(1, 2).empty()) {
    Ui_MessageBox(kAsrsNoRack3dFileMessage);
    return;
  }
  // Gaps are allowed: with tier 2 empty, tiers 1 and 3 are still written. Only n = 1 gets hidden
  // 0, so without tier 1 every row written is hidden.
  for (int n = 1; n <= 3; ++n)
    if (!Asrs_TierText(n, 1).empty())
      write(EditorInsertPoint[0], EditorInsertPoint[1], 0, "1", "真", 1, n, "否", n == 1 ? 0 : 1);
}

}  // namespace

void Asrs_PlaceMainFrameTiers() { placeTiers(AsrsPart_AddMainFrameTier); }
void Asrs_PlaceSubFrameTiers() { placeTiers(AsrsPart_AddSubFrameTier); }

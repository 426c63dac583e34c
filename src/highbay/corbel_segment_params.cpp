// The inputs of the pages 牛腿 and 背拉竖 that the generator reads beside their grids.
#include <utility>

#include "common/text.h"
#include "document/main_window.h"
#include "highbay/highbay.h"

namespace {

using P = AsrsModelParams;

constexpr std::pair<const char*, bool P::*> kChoices[] = {
    {"单选框_抓腿轨", &P::weldedCorbels},
    {"单选框_一体抓轨", &P::integralCorbels},
};

constexpr std::pair<const char*, float P::*> kNumbers[] = {
    {"编辑框_柱货间隙", &P::goodsClearance},
    {"编辑框_前后调整", &P::goodsShift},
    {"编辑框_孔距中", &P::plateHoleDistance},
};

}  // namespace

void Asrs_ReadCorbelAndSegmentParams(AsrsModelParams& p) {
  for (const auto& [control, member] : kChoices) p.*member = Doc_ControlValue(DocToolPanelWindow, control) == 1;
  for (const auto& [control, member] : kNumbers) p.*member = Text_ToFloat(Doc_ControlText(DocToolPanelWindow, control));
}

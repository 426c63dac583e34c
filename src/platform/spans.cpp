// Spans and member lengths: span counts and lengths from the wanted spans, the column
// spacings, the main-beam and edge-beam lengths, the secondary-beam lengths.
#include <array>
#include <cmath>

#include "common/text.h"
#include "platform/generator.h"
#include "platform/platform.h"
#include "port/ui/ui.h"
#include "platform/platform_internal.h"

namespace {

bool crosswise() { return Platform_Index("组合框_主梁方向") != 0; }  // 竖向

// a \ b: the quotient truncated toward zero.
double wholeQuotient(double a, double b) { return std::trunc(a / b); }

// The span rule: a wanted span s over the overall dimension T gives a span length and a
// count. When s fits the length is the span input's text as it stands. A span of 0
// leaves both boxes as they were.
void writeSpans(float total, std::string_view spanInput, std::string_view lengthBox, std::string_view countBox) {
  const float span = Platform_Float(spanInput);
  if (span == 0) return;
  const double count = wholeQuotient(total, span);
  const double remainder = total - static_cast<double>(span) * count;
  if (std::fabs(remainder) <= kTolerance) {
    Platform_SetText(lengthBox, Platform_Text(spanInput));
    Platform_WriteFloat(countBox, count);
    return;
  }
  Platform_WriteFloat(lengthBox, wholeQuotient(total, count + 1));
  Platform_WriteFloat(countBox, count + 1);
}

}  // namespace

void Platform_WriteFloat(std::string_view control, double value) {
  const float single = static_cast<float>(value);
  if (std::isfinite(single)) Platform_SetText(control, Text_FromFloat(single));
}

void Platform_WriteDouble(std::string_view control, double value) {
  if (std::isfinite(value)) Platform_SetText(control, Text_FromDouble(value));
}

void Platform_CalculateAll() {
  Platform_SetText("编辑框_立柱角度Z", crosswise() ? "90" : "0");
  Platform_CalculateSpans();
  Platform_AdjustColumnSpacing();
  // The check reads the column length before the elevations below recompute it.
  Platform_CalculateMaterials();
  Platform_UpdateEdgeBeamLengths();
  Platform_UpdatePlateElevations();
  Platform_UpdateOverallLength();
  Platform_UpdateBeamElevations();
}

namespace {

// Every box the calculation reads as a number.
constexpr std::array kCalculationNumberBoxes = {
    "编辑框_平台总长",   "编辑框_平台总宽",   "编辑框_平台总高",   "编辑框_主梁跨长",   "编辑框_次梁跨宽",
    "编辑框_次梁间距",   "编辑框_板墙间隙横", "编辑框_板墙间隙竖", "编辑框_底板截面宽", "编辑框_底板截面高",
    "编辑框_底板长",     "编辑框_顶板长",     "编辑框_顶板截面宽", "编辑框_梁梁间隙",   "编辑框_主次梁间隙",
    "编辑框_立柱截面宽", "编辑框_立柱截面高", "编辑框_主梁截面宽", "编辑框_主梁截面高", "编辑框_次梁截面宽",
    "编辑框_次梁截面高", "编辑框_主梁料厚",   "编辑框_次梁料厚",   "编辑框_平台荷载",   "编辑框_恒载系数",
    "编辑框_活载系数",   "编辑框_主梁挠比",   "编辑框_次梁挠比",   "编辑框_柱长细比",   "编辑框_主梁自重",
    "编辑框_次梁自重",   "编辑框_平台自重",   "编辑框_主梁跨数",   "编辑框_次梁跨数",   "编辑框_次梁数量",
    "编辑框_主梁长度",   "编辑框_次梁长度",   "编辑框_立柱间距横", "编辑框_立柱间距竖", "编辑框_主梁长",
    "编辑框_边梁长度",   "编辑框_次梁长",     "编辑框_边次梁长度", "编辑框_立柱长",
};

// What the calculation divides and subtracts; a wanted span of 0 keeps its count.
const PlatformSizeCheck kCalculationInputs[] = {
    {"编辑框_平台总长", PlatformSizeRule::Positive},     {"编辑框_平台总宽", PlatformSizeRule::Positive},
    {"编辑框_平台总高", PlatformSizeRule::Positive},     {"编辑框_主梁跨长", PlatformSizeRule::NotNegative},
    {"编辑框_次梁跨宽", PlatformSizeRule::NotNegative},  {"编辑框_次梁间距", PlatformSizeRule::NotNegative},
    {"编辑框_板墙间隙横", PlatformSizeRule::NotNegative}, {"编辑框_板墙间隙竖", PlatformSizeRule::NotNegative},
    {"编辑框_梁梁间隙", PlatformSizeRule::NotNegative},  {"编辑框_主次梁间隙", PlatformSizeRule::NotNegative},
};

// What a platform needs of the results.
const PlatformSizeCheck kCalculationResults[] = {
    {"编辑框_主梁跨数", PlatformSizeRule::WholeNotNegative}, {"编辑框_次梁跨数", PlatformSizeRule::WholeNotNegative},
    {"编辑框_次梁数量", PlatformSizeRule::WholePositive}, {"编辑框_立柱间距横", PlatformSizeRule::Positive},
    {"编辑框_立柱间距竖", PlatformSizeRule::Positive},    {"编辑框_主梁长", PlatformSizeRule::Positive},
    {"编辑框_边梁长度", PlatformSizeRule::Positive},      {"编辑框_次梁长", PlatformSizeRule::Positive},
    {"编辑框_边次梁长度", PlatformSizeRule::Positive},    {"编辑框_立柱长", PlatformSizeRule::Positive},
};

std::string checkResults() {
  if (std::string refusal = Platform_CheckSizes(kCalculationResults); !refusal.empty()) return refusal;
  return Platform_CheckColumnRoom();
}

}  // namespace

std::string Platform_CalculateAllChecked() {
  std::string refusal = Platform_CheckNumberBoxes(kCalculationNumberBoxes.data(), kCalculationNumberBoxes.size());
  if (refusal.empty()) refusal = Platform_CheckSizes(kCalculationInputs);
  if (!refusal.empty()) return refusal;
  const PlatformDesignSnapshot before = Platform_TakeSnapshot();
  Platform_CalculateAll();
  refusal = checkResults();
  if (!refusal.empty()) Platform_RestoreSnapshot(before);
  return refusal;
}

void Platform_OnCalculateAll() {
  if (const std::string refusal = Platform_CalculateAllChecked(); !refusal.empty()) Ui_MessageBox(refusal);
}

void Platform_OnMainBeamDirectionChanged() {
  Platform_SetText("编辑框_立柱角度Z", crosswise() ? "90" : "0");
  Platform_CalculateSpans();
  Platform_AdjustColumnSpacing();
  Platform_CalculateMaterials();
  Platform_UpdateEdgeBeamLengths();
}

void Platform_CalculateSpans() {
  const float length = Platform_Float("编辑框_平台总长");
  const float width = Platform_Float("编辑框_平台总宽");
  writeSpans(crosswise() ? width : length, "编辑框_主梁跨长", "编辑框_主梁长度", "编辑框_主梁跨数");
  writeSpans(crosswise() ? length : width, "编辑框_次梁跨宽", "编辑框_次梁长度", "编辑框_次梁跨数");
  writeSpans(Platform_Float("编辑框_主梁长度"), "编辑框_次梁间距", "编辑框_跨梁间距", "编辑框_次梁数量");
}

namespace {

// One column spacing: the overall size less the allowance and the base plate's size,
// over a span count; a count of 0 leaves the spacing as it was.
void writeColumnSpacing(std::string_view box, const char* total, const char* allowance, const char* plateSize,
                        const char* spanCount) {
  const float count = Platform_Float(spanCount);
  if (count == 0) return;
  const float free = Platform_Float(total) - Platform_Float(allowance) - Platform_Float(plateSize);
  Platform_WriteFloat(box, wholeQuotient(free, count));
}

}  // namespace

void Platform_AdjustColumnSpacing() {
  const bool cross = crosswise();
  // Each write runs the secondary-beam lengths through its change reaction.
  writeColumnSpacing("编辑框_立柱间距横", "编辑框_平台总长", "编辑框_板墙间隙横",
                     cross ? "编辑框_底板截面高" : "编辑框_底板截面宽", cross ? "编辑框_次梁跨数" : "编辑框_主梁跨数");
  writeColumnSpacing("编辑框_立柱间距竖", "编辑框_平台总宽", "编辑框_板墙间隙竖",
                     cross ? "编辑框_底板截面宽" : "编辑框_底板截面高", cross ? "编辑框_主梁跨数" : "编辑框_次梁跨数");

  const double spacing = Platform_Double(cross ? "编辑框_立柱间距竖" : "编辑框_立柱间距横");
  const double gap = Platform_Double("编辑框_梁梁间隙");
  // The write of 主梁长 runs its reaction first; the edge length written after it
  // replaces the reaction's.
  if (Platform_Index("选择列表框_立柱连接") == 0) {
    Platform_WriteDouble("编辑框_主梁长", spacing - gap);
    const double plate = Platform_Double("编辑框_顶板截面宽");
    const bool singleSpan = Platform_Text("编辑框_主梁跨数") == "1";
    Platform_WriteDouble("编辑框_边梁长度", Platform_Double("编辑框_主梁长") + (singleSpan ? plate : plate / 2));
  } else {
    Platform_WriteDouble("编辑框_主梁长", spacing - gap - Platform_Double("编辑框_立柱截面宽"));
    Platform_SetText("编辑框_边梁长度", Platform_Text("编辑框_主梁长"));
  }
}

// ---- Secondary beams ------------------------------------------------------------------------------

namespace {

// What the two boxes get: a length, or a copy of the other box (which is written first).
struct SecondaryLengths {
  double beam = 0;
  double edge = 0;
  bool beamCopiesEdge = false;
  bool edgeCopiesBeam = false;
};

void writeSecondaryLengths(const SecondaryLengths& lengths) {
  if (lengths.beamCopiesEdge) {
    Platform_WriteDouble("编辑框_边次梁长度", lengths.edge);
    Platform_SetText("编辑框_次梁长", Platform_Text("编辑框_边次梁长度"));
    return;
  }
  Platform_WriteDouble("编辑框_次梁长", lengths.beam);
  if (lengths.edgeCopiesBeam)
    Platform_SetText("编辑框_边次梁长度", Platform_Text("编辑框_次梁长"));
  else
    Platform_WriteDouble("编辑框_边次梁长度", lengths.edge);
}

}  // namespace

void Platform_UpdateEdgeBeamLengths() {
  const bool cross = crosswise();
  const double s = Platform_Double(cross ? "编辑框_立柱间距横" : "编辑框_立柱间距竖");
  const double w = Platform_Double("编辑框_主梁截面宽");
  const double g = Platform_Double("编辑框_主次梁间隙");
  const double h = Platform_Double("编辑框_立柱截面高");
  const bool singleSpan = Platform_Text("编辑框_次梁跨数") == "1";
  SecondaryLengths lengths;
  switch (Platform_Index("组合框_主梁截面")) {
    case 0:  // H型钢: flush, or laid on top of the main beams
      if (Platform_Checked("单选框_次梁平接")) {
        lengths.beam = s - w - g;
        lengths.edgeCopiesBeam = true;
        writeSecondaryLengths(lengths);
      }
      if (Platform_Checked("单选框_次梁叠接")) {
        if (singleSpan) {
          lengths = {0, s - g + w, true, false};
        } else {
          lengths = {s - g, cross ? s + w / 2 - g / 2 : s - g + w / 2, false, false};
        }
        writeSecondaryLengths(lengths);
      }
      return;
    case 1:  // 抱焊梁
    case 2:  // 矩形
      lengths = {s - h - g, singleSpan ? s - 2 * w - g + h : s - w - g, false, false};
      return writeSecondaryLengths(lengths);
    case 3:  // C型
      lengths = {s - 2 * w - g, 0, false, true};
      return writeSecondaryLengths(lengths);
    default: return;
  }
}

// Stairs_Recalculate: the run computes first and then writes the window's fields, the
// preview and the settings cells in the order of its steps, so that a run that would
// divide by zero leaves every field and cell as the previous run left them.
#include <cmath>

#include "common/text.h"
#include "document/settings_table.h"
#include "stairs/stairs.h"
#include "stairs/stairs_internal.h"

StairsCadHooks StairsCadRun;

const char* const kStairsInputCellControls[6] = {"编辑框_楼梯长度", "编辑框_楼梯宽度", "编辑框_楼梯高度",
                                                 "编辑框_梯梁宽度", "编辑框_踏步宽",   "编辑框_楼板交叠"};

namespace {

struct ChoiceText {
  const char* control;
  const char* text;
};
const ChoiceText kSectionKinds[] = {{"单选框_槽钢", "槽钢"}, {"单选框_C型钢", "C型钢"}, {"单选框_矩形", "矩形"}};
const ChoiceText kPlateKinds[] = {
    {"单选框_C型楼板", "C型楼板"}, {"单选框_Z型楼板", "Z型楼板"}, {"单选框_大Z型", "大Z型"}};

template <std::size_t n>
std::string chosenText(const ChoiceText (&rows)[n]) {
  for (const ChoiceText& row : rows)
    if (Stairs_IsChosen(row.control)) return row.text;
  return "";
}

std::string rounded(double value) { return Text_FromDouble(r2(value)); }

// Steps 10 and 11: closure plates, their weight, the tread plate and its connection piece.
void writePlateFields(const StairsRun& r) {
  static const char* const kPlates[4] = {"编辑框_封板1长", "编辑框_封板2长", "编辑框_封板3长", "编辑框_封板4长"};
  if (r.autoPlates) {
    for (int i = 0; i < 4; ++i) Stairs_SetText(kPlates[i], r.plateLength[i]);
    Stairs_SetText("编辑框_封板宽", r.plateWidth);
  }
  Stairs_SetText("标签_封板重", Text_FromFloat(r.closureWeight));
  Stairs_SetText("编辑框_踏板宽", r.treadPlateWidth);
  Stairs_SetText("编辑框_踏板连接展开长", r.connectionLength);
}

// Step 16: each write updates the weight field of its part.
void writeDevelopedLengths(const StairsRun& r) {
  Stairs_SetText("编辑框_展开长", r.stringerLength);
  Stairs_SetText("编辑框_楼板展开长", r.treadPlateLength);
  Stairs_SetText("编辑框_护栏展开长", r.guardrailLength);
}

// Step 21.
void writeCells(const StairsRun& r, bool cadRun) {
  for (int i = 0; i < 6; ++i)
    Settings_Write(kStairsInputFirstRow + i, kStairsInputColumn, Stairs_Text(kStairsInputCellControls[i]));
  Settings_Write(kStairsRecordRow, kStairsRecordColumn, Stairs_ParamRecord(r, cadRun));
  Settings_Write(kStairsCostRow, kStairsRecordColumn, CostList_ToRecordText(r.cost));
}

}  // namespace

std::string Stairs_ParamRecord(const StairsRun& r, bool cadRun) {
  const double k = r.k;
  const double going = Text_ToFloat(r.T);
  const float remainder = static_cast<float>(
      std::fmod(double(Stairs_Number("编辑框_楼梯长度")) - Stairs_Number("编辑框_楼板交叠"), going * k));
  const std::vector<std::string> fields = {
      Stairs_Text("编辑框_楼梯长度"),
      Stairs_Text("编辑框_楼梯宽度"),
      Stairs_Text("编辑框_楼梯高度"),
      Stairs_Text("编辑框_楼板交叠"),
      Text_FromSingle(r.a),
      chosenText(kSectionKinds),
      Stairs_Text("编辑框_梯梁宽度"),
      Stairs_Text("编辑框_梯梁高度"),
      chosenText(kPlateKinds),
      Stairs_Text("编辑框_踏板宽"),
      Stairs_Text("编辑框_踏板高"),
      Text_FromInt(r.N),
      Stairs_IsChosen("单选框_方管") ? "方管" : "圆管",
      Stairs_IsChosen("单选框_焊") ? "焊" : "铰",
      Stairs_Text("编辑框_护栏外径"),
      Stairs_Text("编辑框_护栏高度"),
      Text_FromSingle(r.P),
      rounded(r.sp * k),
      Text_FromSingle(static_cast<float>(r2(double(r.dz) - r.e) * k)),  // a rounded value times k
      Stairs_Text("编辑框_距边"),
      rounded(r.F * k),
      rounded(r.G * k),
      rounded((double(r.Ft) + r.O) * k),
      rounded(r.It * k),
      rounded(going * k),
      r.R,
      Text_FromSingle(remainder),
      rounded(r.rz * k),
      rounded(r.Lh),
      Stairs_IsChosen("选择框_中横") ? "中横有" : "中横无",
      cadRun ? Stairs_Text("编辑框_楼梯说明") : "储备一",
      "储备二",
      "储备三",
  };
  return Text_Join(fields, "/");
}

void Stairs_Recalculate() {
  const bool cadRun = StairsCadRun.cadRun;
  // A field that holds no number stops the run before anything is written.
  if (const std::string bad = Stairs_FirstBadNumber(); !bad.empty()) return Stairs_RefuseBadNumber(bad);
  // Step 2: a scale below 1 becomes 1 in the field itself; that change runs a nested,
  // complete calculation, and this one goes on with the scale read again.
  if (Stairs_Number("编辑框_绘图倍数") - 1 < -kTolerance) Stairs_SetText("编辑框_绘图倍数", "1");
  const StairsRun r = Stairs_ComputeRun(cadRun);
  Stairs_DrawPreview(StairsPreviewStep::Clear, r);
  if (!r.fault.empty()) {
    Stairs_DrawFault(r.fault);
    StairsCanvas_Show();
    return;
  }
  Stairs_DrawPreview(StairsPreviewStep::Frame, r);
  writePlateFields(r);
  Stairs_DrawPreview(StairsPreviewStep::ReferenceLines, r);
  Stairs_DrawPreview(StairsPreviewStep::Stringer, r);
  Stairs_DrawPreview(StairsPreviewStep::FirstCaptions, r);
  Stairs_DrawPreview(StairsPreviewStep::LengthCaptions, r);
  if (StairsCadRun.beforeTreads) StairsCadRun.beforeTreads(r);
  Stairs_DrawPreview(StairsPreviewStep::Treads, r);
  if (StairsCadRun.beforePosts) StairsCadRun.beforePosts(r);
  Stairs_DrawPreview(StairsPreviewStep::Guardrail, r);
  writeDevelopedLengths(r);
  Stairs_DrawPreview(StairsPreviewStep::WeightCaptions, r);
  Stairs_DrawPreview(StairsPreviewStep::AngleWarnings, r);
  writeCells(r, cadRun);
  StairsCanvas_Show();
}

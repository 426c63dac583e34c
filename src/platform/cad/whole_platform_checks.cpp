// What 平台CAD总 and 插入平台cad refuse before anything is drawn or counted: a box the
// build or the layout reads as a number that holds none, and a text a block's record
// copies that would cut its comment, of every part the button's work makes.
#include <string>
#include <vector>

#include "platform/cad/platform_cad.h"
#include "platform/cad/whole_platform.h"

namespace {

using Kind = PlatformCadRecordKind;

bool always() { return true; }
bool notRack() { return !Platform_Checked("单选框_货架平台"); }
// The outline layouts of heavy and C-beam platforms draw whatever the switches say.
bool guardrails() { return notRack() || Platform_Checked("选择框_护栏"); }
bool horizontalBracing() { return Platform_Checked("选择框_水平支撑"); }
bool columnBracing() { return Platform_Checked("选择框_柱间支撑"); }

// The records of the kinds and the further boxes read as numbers, when used.
struct CheckRow {
  bool layout;  // made or read by the layout: both buttons check it; else the full build only
  bool (*used)();
  std::vector<Kind> kinds;
  std::vector<std::string> boxes;
};
const std::vector<CheckRow>& checkRows() {
  static const std::vector<CheckRow> rows = {
      {false, always,
       {Kind::ConnectionPlate, Kind::Closure, Kind::Column, Kind::BasePlate, Kind::MainBeam, Kind::SecondaryBeam,
        Kind::GuardPost},
       {"编辑框_主梁截面高", "编辑框_次梁截面高", "编辑框_主梁标高", "编辑框_次梁标高"}},
      {false, notRack, {Kind::TopRib, Kind::BottomRib, Kind::GuardPlate, Kind::TopPlate, Kind::MainBeamRib}, {}},
      // The grid and the beam positions of the node loop.
      {true, always, {},
       {"编辑框_主梁跨数", "编辑框_次梁跨数", "编辑框_立柱间距横", "编辑框_立柱间距竖", "编辑框_立柱截面宽",
        "编辑框_立柱截面高", "编辑框_主梁截面宽", "编辑框_顶板截面宽", "编辑框_边梁长度", "编辑框_主梁长",
        "编辑框_次梁截面宽", "编辑框_次梁长", "编辑框_边次梁长度", "编辑框_梁梁间隙", "编辑框_主次梁间隙",
        "编辑框_次梁数量"}},
      {true, guardrails, {Kind::Guardrail}, {"编辑框_护柱间距", "编辑框_栏柱间隙"}},
      {true, horizontalBracing, {Kind::HorizontalBracing},
       {"编辑框_顶板截面高", "编辑框_水平支撑距左边", "编辑框_水平支撑距底边", "编辑框_水平支撑伸出",
        "编辑框_主梁标高"}},
      {true, columnBracing, {Kind::ColumnBracing},
       {"编辑框_立柱长", "编辑框_柱间支撑距左边", "编辑框_柱间支撑距底边", "编辑框_横距", "编辑框_竖距",
        "编辑框_柱间支撑伸出", "编辑框_主梁截面高", "编辑框_次梁截面高"}},
  };
  return rows;
}

std::vector<const CheckRow*> usedRows(bool fullBuild) {
  std::vector<const CheckRow*> used;
  for (const CheckRow& row : checkRows())
    if ((fullBuild || row.layout) && row.used()) used.push_back(&row);
  return used;
}

}  // namespace

std::string PlatformCad_CheckWholePlatform(bool fullBuild) {
  const std::vector<const CheckRow*> rows = usedRows(fullBuild);
  for (const CheckRow* row : rows) {
    for (Kind kind : row->kinds)
      if (std::string refusal = PlatformCad_CheckNumbers(kind); !refusal.empty()) return refusal;
    if (std::string refusal = PlatformCad_CheckNumberBoxes(row->boxes); !refusal.empty()) return refusal;
  }
  for (const CheckRow* row : rows)
    for (Kind kind : row->kinds)
      if (std::string refusal = PlatformCad_CheckRecordTexts(kind); !refusal.empty()) return refusal;
  return "";
}

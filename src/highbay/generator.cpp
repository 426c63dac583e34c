// The frame of a generation: inputs, checks, the phases unit by unit and bay by bay,
// and the one tie end plate row that closes the model.
#include "highbay/generator.h"

#include <cmath>

#include "document/main_window.h"
#include "document/object_table.h"
#include "editor/editor_state.h"
#include "highbay/highbay.h"
#include "port/ui/ui.h"

namespace {

constexpr AsrsGeneratorPhase kRunStartPhases[] = {
    {"地板", Asrs_AddFloor},
};
constexpr AsrsGeneratorPhase kUnitStartPhases[] = {
    {"天轨、地轨、柱卡和端头悬臂梁", Asrs_AddRailsAndCantilevers},
    {"端架垂直支撑", Asrs_AddEndFrameSupports},
};
// Every bay places its frames, upright parts, corbels and hangers, then its middle ties.
constexpr AsrsGeneratorPhase kBayPhases[] = {
    {"货架、柱板、套、牛腿和吊梁", Asrs_AddBayStep},
    {"中连杆", Asrs_AddMiddleTies},
};
// After the end frames follows the pass over the back-tie bays (top ties, horizontal
// bracing, back bracing), then the back-tie plates and the outer faces.
constexpr AsrsGeneratorPhase kUnitEndPhases[] = {
    {"端架吊梁", Asrs_AddEndFrameHangerStations},
    {"端架连接板和水平支撑", Asrs_AddEndFramePlatesAndBraces},
    {"顶拉、水平支撑和背部支撑", Asrs_AddBackTieBays},
    {"背拉板", Asrs_AddBackTiePlates},
    {"加强立柱和单连杆", Asrs_AddOuterFaces},
};

constexpr double kTieEndPlateOffset = 5000;  // the summary row lies this far left of the rack start

bool runPhases(std::span<const AsrsGeneratorPhase> phases, AsrsGeneratorRun& run) {
  for (const AsrsGeneratorPhase& phase : phases) {
    phase.run(run);
    if (run.failed) return false;
  }
  return true;
}

bool runUnits(AsrsGeneratorRun& run) {
  for (run.AsrsUnitIndex = 1; run.AsrsUnitIndex <= run.AsrsUnitCount; ++run.AsrsUnitIndex) {
    if (!runPhases(kUnitStartPhases, run)) return false;
    for (run.AsrsBayIndex = 1; run.AsrsBayIndex <= run.AsrsBayCount; ++run.AsrsBayIndex)
      if (!runPhases(kBayPhases, run)) return false;
    if (!runPhases(kUnitEndPhases, run)) return false;
  }
  return true;
}

std::size_t countOf(const char* name) {
  ObjectTable_Filter(std::string("物体名称='") + name + "'");
  return ObjectTable_RowCount();
}

// One summary row for every tie of the table: the earlier models' summary rows go
// first, inside this undo step, so that the layout keeps one row that counts them all.
void addTieEndPlates(AsrsGeneratorRun& run) {
  if (!ObjectTable_RunSql("delete from 物体库 where 物体名称=?", {std::string(kAsrsTieEndPlateName)})) {
    run.failed = true;
    return;
  }
  ObjectTable_Open();
  const std::size_t single = countOf("单连杆"), middle = countOf("中连杆");
  ObjectTable_Filter("");
  const int quantity = static_cast<int>(single + static_cast<std::size_t>(std::trunc(middle * 2.0)));
  AsrsPart_AddTieEndPlates(run.AsrsRackStartX - kTieEndPlateOffset, 0, 0, 1.0, 0, 1, 1, "", 0, "1", quantity);
  Asrs_KeepRow(run);
}

void refuse(const std::string& message) {
  Doc_HideProgressBar();
  Ui_MessageBox(message);
}

// The store refused a row: the whole step is taken back, as Ctrl+Z would.
void takeBack() {
  ObjectTable_RollbackTransaction();
  ObjectTable_Open();
  refuse(kAsrsWriteFailedMessage);
}

}  // namespace

std::span<const AsrsGeneratorPhase> Asrs_RunStartPhases() { return kRunStartPhases; }
std::span<const AsrsGeneratorPhase> Asrs_UnitStartPhases() { return kUnitStartPhases; }
std::span<const AsrsGeneratorPhase> Asrs_BayPhases() { return kBayPhases; }
std::span<const AsrsGeneratorPhase> Asrs_UnitEndPhases() { return kUnitEndPhases; }

void Asrs_KeepRow(AsrsGeneratorRun& run) {
  if (!ObjectTable_Update()) run.failed = true;
}

void Asrs_SetProgress(int value) { Doc_SetProgressValue(value); }

void Asrs_GenerateModel() {
  Doc_PlaceProgressBar();
  Asrs_SetProgress(5);
  Asrs_ReadModelParams();
  const AsrsModelParams& p = AsrsModel;
  const std::string badNumber = Asrs_CheckNumberBoxes(p);
  if (!badNumber.empty()) return refuse(badNumber);
  const std::string endBracing = AsrsPart_CheckEndBracing();
  if (!endBracing.empty()) return refuse(endBracing);
  const double x = p.zeroX ? 0 : EditorInsertPoint[0], y = p.zeroY ? 0 : EditorInsertPoint[1];
  AsrsGeneratorRun run = Asrs_DeriveRun(p, x, y);
  const std::string refusal = Asrs_CheckGeneration(p, run);
  if (!refusal.empty()) return refuse(refusal);
  // Every check passed: the end-frame bracing values change only now, and the lower
  // diagonals follow them.
  AsrsPart_ComputeEndBracing();
  Asrs_DeriveLowerBraces(run, p);
  EditorInsertPoint[0] = x;
  EditorInsertPoint[1] = y;
  if (!runPhases(kRunStartPhases, run) || !runUnits(run)) return takeBack();
  addTieEndPlates(run);
  if (run.failed) return takeBack();
  Asrs_SetProgress(100);
  Doc_HideProgressBar();
}

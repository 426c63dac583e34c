// The board tool 四方案 on the tool panel: the arming button's checks, the release's
// checks, the inputs read from the panel, and the computed rows written through the
// plan row writers.
#include <string_view>

#include "common/text.h"
#include "document/main_window.h"
#include "document/objects.h"
#include "editor/editor_state.h"
#include "port/ui/ui.h"
#include "racks/four_scheme_layout.h"
#include "racks/layout_rows.h"
#include "racks/scheme_checks.h"

namespace {

// Takes the four-scheme tool from its button to the drawn rows. Arming checks the rack inputs and
// only then hands the tool to the editor. Drawing picks the corner by its radio button, checks
// again, reads the panel and the insert point into one record, and has the layout compute all
// rows. Each row then goes to the writer for its kind.
std::string panelText(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }

float panelFloat(std::string_view control) {
  double value = 0;
  Scheme_PanelNumber(control, value);
  return static_cast<float>(value);
}

// The boxes of the layout's inputs.
struct InputBox {
  const char* control;
  float SchemeBoardInputs::*field;
};
constexpr InputBox kInputBoxes[] = {
    {"编辑框_仓库长", &SchemeBoardInputs::A},   {"编辑框_仓库宽", &SchemeBoardInputs::B},
    {"编辑框_仓库间距", &SchemeBoardInputs::G}, {"编辑框_地板延伸", &SchemeBoardInputs::F},
    {"编辑框_货架通道", &SchemeBoardInputs::V}, {"编辑框_背间距", &SchemeBoardInputs::P},
    {"编辑框_梁墙间距", &SchemeBoardInputs::Hb}, {"编辑框_柱墙间距", &SchemeBoardInputs::Wc},
    {"编辑框_货架长度", &SchemeBoardInputs::K}, {"编辑框_货架宽", &SchemeBoardInputs::D},
    {"编辑框_立柱宽", &SchemeBoardInputs::U},
};

// Lower bound for a numeric input, which refuses zero and negative values.
constexpr double kPositive = 1e-7;

// The common value comes from the row: 1300 for a building's overall marks, 0 for the marks inside
// it.
void writeMark(const char* name, const SchemeBoardRow& r, double angle) {
  Objects_AddRectangle(name, r.length, kSchemeMarkWidth, r.x, r.y, 0, 0, 0, angle, r.common);
}

// One writer per row kind, in the order of SchemeBoardRowKind.
using RowWriter = void (*)(const SchemeBoardRow&);
// Indexed by the numeric value of the row kind, so a new kind needs its writer at the same
// position. The column-grid writer gets a position only and reads its sizes from the panel itself.
constexpr RowWriter kRowWriters[] = {
    [](const SchemeBoardRow& r) { Scheme_AddFloor(r.x, r.y, r.suffix, r.length, r.width); },
    [](const SchemeBoardRow& r) { Scheme_AddBuildingWalls(r.x, r.y, r.suffix); },
    [](const SchemeBoardRow& r) { Scheme_AddColumnGrid(static_cast<float>(r.x), static_cast<float>(r.y)); },
    [](const SchemeBoardRow& r) { Scheme_AddMainFrame(r.x, r.y, r.angle, ""); },
    [](const SchemeBoardRow& r) { Scheme_AddSubFrame(r.x, r.y, r.angle, ""); },
    [](const SchemeBoardRow& r) { writeMark(kSchemeHorizontalMark, r, 360); },
    [](const SchemeBoardRow& r) { writeMark(kSchemeVerticalMark, r, 90); },
};

}  // namespace

// Returns the message of the first failing check, so the table order decides which one the user
// sees. Entries not marked as numbers just need some text.
std::string Scheme_CheckRackInputs() {
  for (const SchemeArmCheck& c : kSchemeArmChecks) {
    double value = 0;
    const bool ok = c.number ? Scheme_PanelNumber(c.control, value) && value > kPositive : !panelText(c.control).empty();
    if (!ok) return c.message;
  }
  return "";
}

std::string Scheme_CheckBoardInputs(const SchemeBoardCorner& corner) {
  return Scheme_CheckInputs(SchemeReader::Board, &corner);
}

SchemeBoardInputs Scheme_ReadBoardInputs() {
  SchemeBoardInputs in;
  for (const InputBox& box : kInputBoxes) in.*box.field = panelFloat(box.control);
  // The insert point becomes the centre of the first building; the layout steps the others along X
  // from it.
  in.X0 = EditorInsertPoint[0];
  in.Y0 = EditorInsertPoint[1];
  return in;
}

void Scheme_ArmBoardTool() {
  const std::string refusal = Scheme_CheckRackInputs();
  if (!refusal.empty()) {
    Ui_MessageBox(refusal);
    return;
  }
  Editor_ArmTool("按钮_四方案Vorlan");
}

void Scheme_DrawCorner(const SchemeBoardCorner& corner) {
  // Checked again because the panel can change between arming and drawing. A refusal comes before
  // the first row is written, so nothing is drawn in part.
  const std::string refusal = Scheme_CheckBoardInputs(corner);
  if (!refusal.empty()) {
    Ui_MessageBox(refusal);
    return;
  }
  for (const SchemeBoardRow& r : SchemeBoard_Layout(Scheme_ReadBoardInputs(), corner))
    kRowWriters[static_cast<int>(r.kind)](r);
}

void Scheme_BoardLowerLeft() { Scheme_DrawCorner(kSchemeBoardCorners[0]); }
void Scheme_BoardUpperLeft() { Scheme_DrawCorner(kSchemeBoardCorners[1]); }
void Scheme_BoardLowerRight() { Scheme_DrawCorner(kSchemeBoardCorners[2]); }
void Scheme_BoardUpperRight() { Scheme_DrawCorner(kSchemeBoardCorners[3]); }

void Scheme_DrawOnBoard() {
  // Must keep the order of kSchemeBoardCorners, since one index picks both the radio button and
  // the function. The panel table kFourSchemeCorners starts with the upper left instead, so its
  // indices do not fit here.
  void (*const variants[])() = {Scheme_BoardLowerLeft, Scheme_BoardUpperLeft, Scheme_BoardLowerRight,
                                Scheme_BoardUpperRight};
  for (int i = 0; i < 4; ++i)
    if (Doc_ControlValue(DocToolPanelWindow, kSchemeBoardCorners[i].radio) == 1) variants[i]();
}

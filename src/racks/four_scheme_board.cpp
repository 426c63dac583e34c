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

namespace {

std::string panelText(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }

// The box's number; false for a text that is neither empty nor a number.
bool panelNumber(std::string_view control, double& value) {
  value = 0;
  const std::string text = panelText(control);
  return text.empty() || Text_ParseNumber(text, value);
}
float panelFloat(std::string_view control) {
  double value = 0;
  panelNumber(control, value);
  return static_cast<float>(value);
}

// The number boxes that the layout and its row writers read, named in a refusal.
struct NumberBox {
  const char* control;
  const char* quantity;
};
constexpr NumberBox kNumberBoxes[] = {
    {"编辑框_仓库长", "仓库长"},     {"编辑框_仓库宽", "仓库宽"},     {"编辑框_仓库高", "仓库高"},
    {"编辑框_仓库间距", "仓库间距"}, {"编辑框_货架通道", "货架通道"}, {"编辑框_背间距", "背间距"},
    {"编辑框_梁墙间距", "梁墙间距"}, {"编辑框_柱墙间距", "柱墙间距"}, {"编辑框_柱子长", "柱子长"},
    {"编辑框_柱子宽", "柱子宽"},     {"编辑框_列间距", "列间距"},     {"编辑框_行间距", "行间距"},
    {"编辑框_半柱长", "半柱长"},     {"编辑框_半柱宽", "半柱宽"},     {"编辑框_地板延伸", "地板延伸"},
    {"编辑框_货架高度", "货架高度"}, {"编辑框_螺杆高度", "螺杆高度"},
};

// A gap whose sum with a length must be positive, else a pass takes no depth or the
// column grid no pitch.
struct GapCheck {
  const char* gap;
  const char* length;
  bool gridOnly;  // only the corners that write the column grid need it
  const char* message;
};
constexpr GapCheck kGapChecks[] = {
    {"编辑框_货架通道", "编辑框_货架宽", false, "货架通道：货架通道与货架宽之和必须大于0！"},
    {"编辑框_背间距", "编辑框_货架宽", false, "背间距：背间距与货架宽之和必须大于0！"},
    {"编辑框_列间距", "编辑框_柱子长", true, "列间距：列间距与柱子长之和必须大于0！"},
    {"编辑框_行间距", "编辑框_柱子宽", true, "行间距：行间距与柱子宽之和必须大于0！"},
};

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

constexpr double kPositive = 1e-7;

void writeMark(const char* name, const SchemeBoardRow& r, double angle) {
  Objects_AddRectangle(name, r.length, kSchemeMarkWidth, r.x, r.y, 0, 0, 0, angle, r.common);
}

// One writer per row kind, in the order of SchemeBoardRowKind.
using RowWriter = void (*)(const SchemeBoardRow&);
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

std::string Scheme_CheckRackInputs() {
  for (const SchemeArmCheck& c : kSchemeArmChecks) {
    double value = 0;
    const bool ok = c.number ? panelNumber(c.control, value) && value > kPositive : !panelText(c.control).empty();
    if (!ok) return c.message;
  }
  return "";
}

// The arming checks come first: with 货架长度, 货架宽 and 立柱宽 positive, the rack
// depth and the bay pitch are too.
std::string Scheme_CheckBoardInputs(const SchemeBoardCorner& corner) {
  std::string refusal = Scheme_CheckRackInputs();
  if (!refusal.empty()) return refusal;
  for (const NumberBox& box : kNumberBoxes) {
    double value = 0;
    if (!panelNumber(box.control, value)) return std::string(box.quantity) + "：" + kTextBadNumberMessage;
  }
  for (const GapCheck& g : kGapChecks) {
    if (g.gridOnly && !corner.wallsAndBuilding5) continue;
    if (panelFloat(g.gap) + panelFloat(g.length) <= 0) return g.message;
  }
  return "";
}

SchemeBoardInputs Scheme_ReadBoardInputs() {
  SchemeBoardInputs in;
  for (const InputBox& box : kInputBoxes) in.*box.field = panelFloat(box.control);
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
  void (*const variants[])() = {Scheme_BoardLowerLeft, Scheme_BoardUpperLeft, Scheme_BoardLowerRight,
                                Scheme_BoardUpperRight};
  for (int i = 0; i < 4; ++i)
    if (Doc_ControlValue(DocToolPanelWindow, kSchemeBoardCorners[i].radio) == 1) variants[i]();
}

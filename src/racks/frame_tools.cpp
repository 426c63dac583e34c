// The two frame tools: one check table with the sub frame's differences, and the
// arming of the board tool.
#include "racks/frame_tools.h"

#include <string_view>

#include "common/text.h"
#include "document/main_window.h"
#include "editor/editor_state.h"
#include "port/ui/ui.h"
#include "racks/four_scheme_layout.h"
#include "racks/rack_loading.h"
#include "racks/rack_page_commands.h"

namespace {

constexpr const char* kRackNameBox = "编辑框_货架名称";

std::string panelText(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }

// The box as a double: true for a number (empty counts as 0), false for other text.
bool panelNumber(std::string_view control, double& value) {
  value = 0;
  const std::string text = panelText(control);
  return text.empty() || Text_ParseNumber(text, value);
}

bool passes(const SchemeArmCheck& check, bool mainFrame) {
  if (!check.number) return !panelText(check.control).empty();
  double value = 0;
  if (!panelNumber(check.control, value)) return false;
  return mainFrame ? value > kTolerance : value >= -kTolerance;
}

void insertFrame(bool mainFrame) {
  Rack_LoadRackData();  // whatever it reports, the checks see the inputs as it left them
  const std::string refusal = Rack_CheckFrameInputs(mainFrame);
  if (!refusal.empty()) {
    Ui_MessageBox(refusal);
    return;
  }
  double length = 0, depth = 0, upright = 0;
  panelNumber("编辑框_货架长度", length);
  panelNumber("编辑框_货架宽", depth);
  panelNumber("编辑框_立柱宽", upright);
  Rack_ArmFrameTool(static_cast<float>(length), static_cast<float>(depth), static_cast<float>(upright),
                    mainFrame ? 1 : 0);
  Rack_RefreshRackList();
}

}  // namespace

std::string Rack_CheckFrameInputs(bool mainFrame) {
  for (const SchemeArmCheck& check : kSchemeArmChecks) {
    if (!mainFrame && std::string_view(check.control) == kRackNameBox) continue;
    if (!passes(check, mainFrame)) return check.message;
  }
  return "";
}

void Rack_ArmFrameTool(float length, float depth, float uprightWidth, int mainFlag) {
  Editor_ArmTool(mainFlag == 1 ? "按钮_插入主架" : "按钮_插入副架");
  EditorRackLength = length;
  EditorRackWidth = depth;
  EditorUprightWidth = uprightWidth;
}

void Rack_InsertMainFrame() { insertFrame(true); }
void Rack_InsertSubFrame() { insertFrame(false); }

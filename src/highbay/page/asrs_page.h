// The page 立库设计 of the tool panel as widgets: the tab control 高级选择夹_立库设计
// with its nine pages, every control of the design page's control table with its
// objectName, caption and initial state, the grids in their shapes, and each user
// event bound to its handler of the design page. The handlers work on the widgets
// through the panel's control seam; this folder holds no calculation.
#pragma once
#include <string>
#include <string_view>

class QWidget;

// ---- Building ------------------------------------------------------------------------------------
// The builder of the panel's page 立库设计 (PanelHooks.buildPage[PanelPageHighBay]).
void AsrsPage_Build(QWidget* page);

// ---- Spin buttons -------------------------------------------------------------------------------------
// The two small buttons beside a box that moves in steps: "调节钮_<box>_上" (step +1)
// and "调节钮_<box>_下" (step -1), box without its prefix 编辑框_.
std::string AsrsPage_SpinButtonName(std::string_view box, int step);

// ---- Showing what the handlers computed ------------------------------------------------------------
// The enable and show states of a choice onto the widgets (a caption follows its box).
struct AsrsControlState;
void AsrsPage_ApplyState(const AsrsControlState& state);
// 选择列表框_左边 and 选择列表框_右边 from AsrsEndBracingLeft and AsrsEndBracingRight.
void AsrsPage_ShowEndBracingLists();
// 按钮_画立库: the generator's tool armed after its checks, then the panel minimised
// so that the board is free for the click.
void AsrsPage_OnGenerateButton();

// The events of the stairs window other than the changes of its fields, as one table
// (control, event, action), and the actions that need no widget of their own.
#include <iterator>

#include "common/text.h"
#include "editor/editor_state.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "stairs/stairs.h"
#include "stairs/stairs_cad.h"
#include "stairs/stairs_internal.h"

namespace {

// Routes what the user does in the window to actions through one table. The widgets report a
// control name and an event to Stairs_OnEvent, which runs the action of each matching row; most
// actions recalculate the stairs, others turn a page, start an insertion or open the standard.
// Actions share one signature taking an int, so small wrappers like this one drop an argument they
// don't need. Resizing does not pass through the table.
void recalculate(int) { Stairs_Recalculate(); }
void selectStairsTool(int) { Editor_SelectStairsTool(); }
void insertCad(int) { Stairs_InsertCad(); }

// value := number + step × 100, the field in single precision and the sum in double.
void stepField(const char* control, int step) {
  // Checked before anything is written, so a refused number leaves the field as typed.
  if (const std::string bad = Stairs_BadNumber({control}); !bad.empty()) return Stairs_RefuseBadNumber(bad);
  // A field of 3000 and a step of -1 give 2900.
  const double value = double(Stairs_Number(control)) + step * 100.0;
  // Writing raises the field's change at once, so its handler has run before the recalculation
  // below.
  Stairs_SetText(control, Text_FromDouble(value));
  Stairs_Recalculate();
}

// Pages of 选择夹_楼梯.
enum Page { Basic, Stringer, Tread, OwnSteps, TreadConnection, Guardrail, Closure, Hook, Costs, Cad };

}  // namespace

// The order must match enum Page and the page numbers of the control table.
const char* const kStairsPageCaptions[kStairsPageCount] = {"基本", "梯梁", "踏板", "自定", "踏连",
                                                           "护栏", "封板", "挂卡", "经营", "导CAD"};

// A control may have several rows, one per event, as 编辑框_楼梯长度 has for FocusLost and Spin. The last
// column is ignored for Spin rows. A row with a null action makes the window disable that control
// on loading.
const StairsEventRow kStairsEvents[] = {
    {"编辑框_楼梯长度", StairsEvent::FocusLost, recalculate, 0},
    {"编辑框_楼梯高度", StairsEvent::FocusLost, recalculate, 0},
    {"编辑框_楼梯长度", StairsEvent::Spin, Stairs_StepLength, 0},
    {"编辑框_楼梯高度", StairsEvent::Spin, Stairs_StepHeight, 0},
    {"编辑框_绘图倍数", StairsEvent::Spin, recalculate, 0},  // the field has stepped by 1 itself
    {"按钮2", StairsEvent::Click, recalculate, 0},
    {"选择框_合并封板", StairsEvent::Click, recalculate, 0},
    {"选择框_中横", StairsEvent::Click, recalculate, 0},
    {"单选框_铰", StairsEvent::Click, recalculate, 0},
    {"单选框_焊", StairsEvent::Click, recalculate, 0},
    {"单选框_压缩", StairsEvent::ClickSelected, recalculate, 0},
    {"单选框_拉伸", StairsEvent::ClickSelected, recalculate, 0},
    {"单选框_C型楼板", StairsEvent::ClickSelected, recalculate, 0},
    {"单选框_Z型楼板", StairsEvent::ClickSelected, recalculate, 0},
    {"单选框_大Z型", StairsEvent::ClickSelected, recalculate, 0},
    {"选择框_自定义", StairsEvent::Click, Stairs_OnOwnStepsClicked, 0},
    {kStairsBoardName, StairsEvent::DoubleClick, recalculate, 0},
    // The page buttons.
    {"按钮1", StairsEvent::Click, Stairs_ShowPage, Stringer},
    {"按钮3", StairsEvent::Click, Stairs_ShowPage, Tread},
    {"按钮4", StairsEvent::Click, Stairs_ShowPage, Basic},
    {"按钮6", StairsEvent::Click, Stairs_ShowPage, OwnSteps},
    {"按钮5", StairsEvent::Click, Stairs_ShowPage, Stringer},
    {"按钮8", StairsEvent::Click, Stairs_ShowPage, TreadConnection},
    {"按钮7", StairsEvent::Click, Stairs_ShowPage, Tread},
    {"按钮10", StairsEvent::Click, Stairs_ShowPage, Guardrail},
    {"按钮9", StairsEvent::Click, Stairs_ShowPage, OwnSteps},
    {"按钮12", StairsEvent::Click, Stairs_ShowPage, Closure},
    {"按钮11", StairsEvent::Click, Stairs_ShowPage, TreadConnection},
    {"按钮13", StairsEvent::Click, Stairs_ShowPage, Hook},
    {"按钮14", StairsEvent::Click, Stairs_ShowPage, Guardrail},
    {"按钮16", StairsEvent::Click, Stairs_ShowPage, Costs},
    {"按钮15", StairsEvent::Click, Stairs_ShowPage, Closure},
    {"按钮18", StairsEvent::Click, Stairs_ShowPage, Hook},
    {"按钮_插入楼梯", StairsEvent::Click, selectStairsTool, 0},
    {"按钮_标准", StairsEvent::Click, Stairs_OpenStandard, 0},
    {"按钮_插入CAD", StairsEvent::Click, insertCad, 0},
};
const int kStairsEventCount = static_cast<int>(std::size(kStairsEvents));

void Stairs_OnEvent(std::string_view control, StairsEvent event, int step, bool chosen) {
  // Focus losses can still arrive while the window is being taken down; they end here.
  if (!StairsWindow_IsLoaded()) return;
  // A radio button reports Click first and then ClickSelected, which counts only if the button
  // ended up selected.
  if (event == StairsEvent::ClickSelected && !chosen) return;
  for (const StairsEventRow& row : kStairsEvents) {
    // The search does not stop at a match: rows with the same control and event would all run, in
    // table order. An event without a row does nothing.
    if (control != row.control || event != row.event || !row.action) continue;
    // A spin passes its direction, +1 or -1; other events pass the row's constant, so 按钮3 passes
    // Tread, which is 2.
    row.action(event == StairsEvent::Spin ? step : row.argument);
  }
}

void Stairs_OnWindowResized() {
  // The window is sized during loading before it counts as loaded; such a resize is ignored.
  if (!StairsWindow_IsLoaded()) return;
  // Arranging comes first because it gives the preview canvas its new size, which the
  // recalculation then draws on.
  Stairs_ArrangeWindow();
  Stairs_Recalculate();
}

void Stairs_StepLength(int step) { stepField("编辑框_楼梯长度", step); }
void Stairs_StepHeight(int step) { stepField("编辑框_楼梯高度", step); }

// The page number is the tab index, counted from 0.
void Stairs_ShowPage(int page) { StairsWindow_SetControlValue(kStairsTabName, page); }

// The standard's file is looked up in the run folder.
void Stairs_OpenStandard(int) { Ui_OpenWithAssociatedProgram(Sys_RunPath(kStairsStandardFile)); }

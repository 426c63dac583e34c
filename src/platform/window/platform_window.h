// The window 平台设计: a top-level Qt widget built from the platform's catalogue of
// controls, a thin view of the platform design model. The user's edits, choices and
// clicks go to the model's user entry points; every change of the model reaches the
// widgets with their signals blocked, so a reaction runs once, in the model.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "document/main_window.h"
#include "platform/platform.h"

class GridView;
class QWidget;

inline constexpr const char* kPlatformWindowName = "平台设计";
inline constexpr int kPlatformWindowWidth = 561;
inline constexpr int kPlatformWindowHeight = 485;

bool PlatformWindow_IsLoaded();
// Creates the window (not shown): the inputs back to their defaults, then
// Platform_OnWindowCreated, then the widgets from the model.
void PlatformWindow_Load();
void PlatformWindow_Unload();
// Loads the window when needed and shows it beside the main window, without waiting.
void PlatformWindow_Show();
void PlatformWindow_FocusControl(std::string_view name);
// The widget of a control by objectName; null while the window is not loaded.
QWidget* PlatformWindow_Control(std::string_view name);
// The hardware list 高级表格_五金; null while the window is not loaded.
GridView* PlatformWindow_HardwareGrid();

// The creation of the window: the wizard on its first page, the pages from the templates.
void Platform_OnWindowCreated();
// The tool panel's caption 标签191 "垂直支撑伸出": every page loaded again from its
// template (Template_LoadPlatformAll) while the window is loaded, else nothing.
void PlatformWindow_ReloadPages();

// The operation of a button whose work lies outside the model (buttons.cpp); null for
// the others, which the model's reaction table runs.
PlatformOperation PlatformWindow_ButtonOf(std::string_view control);
// The CAD buttons of the pages and 平台CAD总: the CAD drawing writers add their rows;
// a button without a row does nothing.
struct PlatformCadButton {
  const char* control;
  PlatformOperation run;
};
extern std::vector<PlatformCadButton> PlatformCadButtons;
// 插入平台: the board's tool 钢结构平台 armed, the pencil cursor on 画板1.
void Platform_ArmBoardTool();

// The drawing numbers (drawing_numbers.cpp): the input box "请输入图号:" over the box's
// number; OK writes the entered text, an empty one too; Cancel keeps the number.
void Platform_EditDrawingNumber(std::string_view box);
// One of the 13 drawing-number boxes 编辑框_<part>图号 of the part pages.
bool Platform_IsDrawingNumberBox(std::string_view control);
// The caption 图号: of the page 底板, whose click edits 编辑框_底板图号.
inline constexpr const char* kPlatformBasePlateNumberLabel = "标签337";

// 设置护栏, 护栏立柱, 封口角钢 (the tool panel on 其它模型 with the kind 0, 4 or 2 chosen in
// 组合框_模型, then the kind's model shown) and 设置楼板 (the tool panel on 扣板设置).
void Platform_OpenAccessorySettings(std::string_view button);

// The rows of the hardware list: 加入行 appends an empty row, 插入行 inserts one at the
// current row (appends when there is none), 删除行 deletes the current row (nothing
// when there is none).
void Platform_AddHardwareRow();
void Platform_InsertHardwareRow();
void Platform_DeleteHardwareRow();

// 设计参照: the design reference of the run folder opened with its associated program.
inline constexpr const char* kPlatformDesignReferenceFile = "标准/平台钢结构设计.pdf";
void Platform_OpenDesignReference();

// What the window needs of other subsystems, filled by the composition root.
struct PlatformWindowHookSet {
  std::function<void()> selectComponentModel;  // Template_SelectComponentModel
};
extern PlatformWindowHookSet PlatformWindowHooks;

// Fills the window's part of DocPlatformWindow: isLoaded, unload, show, focusControl
// (the controls' texts and values are the model's, which outlives the window).
void PlatformWindow_WireHooks(DocDesignWindow& hooks);

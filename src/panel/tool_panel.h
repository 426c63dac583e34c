// The tool panel window "控制" (W2): a window of its own beside the main window,
// never modal, whose tab control 高级选择夹1 holds nine pages. The pages belong to
// several subsystems: each owner builds its page into the slot of PanelHooks, which
// the composition root fills; this file owns the window, its loading and unloading,
// its creation (Panel_OnCreated) and closing (Panel_OnClosing).
//
// The window is a top-level widget and no QObject child of the main window: the
// main window's commands find their own controls by name with findChild, and some
// pages' grids carry the same names as the main window's page grids.
#pragma once
#include <cstdint>

class QCheckBox;
class QTabWidget;
class QWidget;

// ---- Pages of 高级选择夹1 ------------------------------------------------------------------
enum PanelPage {
  PanelPageProperties = 0,  // 属性
  PanelPageEdit = 1,        // 编辑
  PanelPageRacks = 2,       // 货架
  PanelPageArrays = 3,      // 阵列
  PanelPageSlabs = 4,       // 扣板设置
  PanelPageModels = 5,      // 其它模型
  PanelPageHardware = 6,    // 五金
  PanelPageCadQuery = 7,    // CAD查询
  PanelPageHighBay = 8,     // 立库设计
};
inline constexpr int kPanelPageCount = 9;
inline constexpr const char* kPanelPageCaptions[kPanelPageCount] = {
    "属性", "编辑", "货架", "阵列", "扣板设置", "其它模型", "五金", "CAD查询", "立库设计"};
inline constexpr const char* kPanelCaption = "控制";
inline constexpr const char* kPanelTabName = "高级选择夹1";
// The window's place on the screen at creation (pixels, its frame's top left) and size.
inline constexpr int kPanelLeft = 0, kPanelTop = 40;
inline constexpr int kPanelWidth = 360, kPanelHeight = 760;
inline constexpr int kPanelCadScaleCounterStart = 2500;  // CompCadScaleCounter at creation
// The caption "垂直支撑伸出" that the window places on 立库设计 before the page's builder
// runs (at its top left; the builder may move it beside 编辑框_垂直支撑伸出).
inline constexpr const char* kPanelVerticalBraceCaptionName = "标签191";
inline constexpr const char* kPanelVerticalBraceCaption = "垂直支撑伸出";

// ---- Slots of the page owners -----------------------------------------------------------------
struct PanelHookTable {
  // One builder per page, run at every load with the page's widget, before
  // Panel_OnCreated; an empty slot leaves its page empty.
  void (*buildPage[kPanelPageCount])(QWidget* page) = {};
  // Panel_OnMainTabChanged (the rack layout's): raised on every change of the current
  // page of 高级选择夹1; it reads the new page itself.
  void (*mainTabChanged)() = [] {};
  // Panel_ShowObjectProperties (the property page's): fills page 0 from the row.
  void (*showObjectProperties)(std::int64_t id) = [](std::int64_t) {};
  // A click on the caption 标签191 "垂直支撑伸出" of the page 立库设计 (the platform
  // window's pages loaded again from their templates while that window is loaded).
  void (*verticalBraceCaptionClicked)() = [] {};
};
extern PanelHookTable PanelHooks;

// ---- The window and its controls (null while the panel is not loaded) -----------------------------
struct PanelControlsRecord {
  QWidget* window = nullptr;
  QTabWidget* 高级选择夹1 = nullptr;
  QCheckBox* 选择框_x坐标 = nullptr;  // on page 5: "x坐标置0", key X of [是否置0]
  QCheckBox* 选择框_y坐标 = nullptr;  // on page 5: "y坐标置0", key Y
};
extern PanelControlsRecord PanelControls;

// ---- Loading, showing, unloading -------------------------------------------------------------------
bool Panel_IsLoaded();
// Builds the window and its pages and runs Panel_OnCreated; nothing when loaded.
void Panel_Load();
// Loads the panel when needed and shows it without waiting for it.
void Panel_Show();
// Runs Panel_OnClosing and deletes the window (also when the user closes it); the
// next load builds it and runs the creation again.
void Panel_Unload();
// The current page of 高级选择夹1 (PanelPage); nothing when not loaded.
void Panel_SetPage(int page);

// ---- Event handlers ----------------------------------------------------------------------------------
void Panel_OnCreated();
// The board returns to selecting, whatever a page had armed.
void Panel_OnClosing();

// The main window of the layout editor (绘图窗口): the board area with the board 画板1,
// the three page grids, the popup menu 菜单 and the commands of its File menu that
// manage the layout document. 外部接口_短消息 opens it modally through
// Doc_LoadMainWindow and returns when it has closed.
#pragma once
#include <functional>
#include <string>
#include <string_view>

class QAction;
class QMainWindow;
class QMenu;
class QProgressBar;
class QWidget;
class GridView;

// ---- The window and its controls (null while the window is not open) -----------------------
extern QMainWindow* DocMainWindow;
extern QWidget* DocBoardArea;     // the client area that holds the board and its panels
extern QWidget* DocBoard;         // 画板1
// 高级表格 (title block), 高级表格1 (notes), 高级表格2 (section): children of the board
// area, hidden until the layout page places them.
extern GridView* DocPageGrids[3];
extern QMenu* DocPopupMenu;       // 菜单: not shown as a menu bar; a double click pops it up
// 进度条_立库: the progress of a long generation over the board, hidden otherwise.
extern QProgressBar* DocProgressBar;
inline constexpr const char* kDocProgressBarName = "进度条_立库";
inline constexpr const char* kDocMainWindowName = "绘图窗口";
inline constexpr const char* kDocPageGridNames[3] = {"高级表格", "高级表格1", "高级表格2"};
inline constexpr const char* kDocBaseTitle = "Vorlan";

// An item of 菜单 by its caption ("保存", "前视图", ...), for the subsystems that bind
// their commands to it; nullptr when there is none.
QAction* Doc_MenuAction(std::string_view caption);
void Doc_PopupMenu();  // at the mouse position

// ---- The progress bar 进度条_立库 (the generators run without yielding to events) ------------
// Shows it at ((width of 画板1 − its width) / 2, height of 画板1 / 2) on the board.
void Doc_PlaceProgressBar();
// Its position (0 to 100), painted at once: no event is processed.
void Doc_SetProgressValue(int value);
void Doc_HideProgressBar();

// Loads the main window modally; returns when it has closed (ShellMainWindowLoader).
void Doc_LoadMainWindow();
// Creates the window without showing it (tests; the loader calls it first).
QMainWindow* Doc_CreateMainWindow();
// Deletes a window of Doc_CreateMainWindow and forgets it and its controls
// (DocMainWindow, DocBoard, the page grids, the popup menu).
void Doc_DestroyMainWindow(QMainWindow* window);
void Doc_SetTitle(std::string_view title);
// A window of its own that stands beside the modal main window: it takes input only
// as the main window's transient, and stays out of its tree of controls.
void Doc_KeepBesideMainWindow(QWidget* window);

// ---- Design windows of other subsystems --------------------------------------------------------
// The tool panel, the stairs and the platform window fill these in when they exist;
// an unset hook reads as not loaded.
struct DocDesignWindow {
  std::function<bool()> isLoaded;
  std::function<void()> unload;
  // Platform window only: saves its hardware grid 高级表格_五金 as a sheet file.
  std::function<bool(const std::string& path)> saveHardwareGrid;
  // Loads the window when needed and shows it without waiting for it.
  std::function<void()> show;
  // Its controls by name (objectName). The text of an edit box or the current text of
  // a combo box; the value of a combo box (selected index, -1 none), a tab control
  // (page), a check box (1 ticked, 0 not) or a colour picker (Windows colour).
  std::function<std::string(std::string_view control)> controlText;
  std::function<int(std::string_view control)> controlValue;
  std::function<void(std::string_view control, std::string_view text)> setControlText;
  std::function<void(std::string_view control, int value)> setControlValue;
  std::function<void(std::string_view control)> focusControl;
  // The grid control of that name on the window's pages; null when there is none.
  std::function<GridView*(std::string_view name)> gridView;
};
extern DocDesignWindow DocToolPanelWindow;
extern DocDesignWindow DocStairsWindow;
extern DocDesignWindow DocPlatformWindow;
bool Doc_IsLoaded(const DocDesignWindow& window);
void Doc_UnloadIfLoaded(DocDesignWindow& window);
// The calls on a window's controls; a window that has not filled the hook reads
// the empty text and the value 0 (-1 for a combo box index), and writes nothing.
void Doc_ShowWindow(DocDesignWindow& window);
std::string Doc_ControlText(const DocDesignWindow& window, std::string_view control);
int Doc_ControlValue(const DocDesignWindow& window, std::string_view control, int unset = 0);
void Doc_SetControlText(DocDesignWindow& window, std::string_view control, std::string_view text);
void Doc_SetControlValue(DocDesignWindow& window, std::string_view control, int value);
void Doc_FocusControl(DocDesignWindow& window, std::string_view control);
GridView* Doc_GridView(const DocDesignWindow& window, std::string_view name);

// ---- Lifecycle and File menu (document_commands.cpp) -------------------------------------------
// Splits the host parameters, reads the template, opens the database. False when
// the template cannot be read (a message said why; the window then closes).
bool Doc_OnMainWindowCreated();
// False when the user chose to keep the window open (the save question was cancelled).
bool Doc_OnMainWindowClose();
void Doc_New();
void Doc_Open();
// 保存: asks for a name when DocCurrentPath is empty. True when the layout was written.
bool Doc_SaveLayout();
void Doc_SaveAs();
void Doc_SaveAsTemplate();
// Writes the open layout as the default template document of the run folder (title
// its path); afterwards the open layout has no path, so the next 保存 asks for one.
void Doc_SaveTemplateDocument();
// Asks whether to save a changed layout: true to go on (saved, or not wanted).
bool Doc_AskToSaveChanges();

// Texts of the commands.
inline constexpr const char* kDocFileFilter = "Vorlan(*.vrl)|*.vrl";
inline constexpr const char* kDocTemplateViewMessage = "请切换到前视图，再存为样板。";
inline constexpr const char* kDocSaveChangesQuestion = "当前布局已修改，是否保存？";

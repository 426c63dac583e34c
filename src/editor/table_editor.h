// The table editor of the layout page. The main window lays three grids over the
// drawing board, each inside a panel of its own: the drawing frame and title block,
// the notes and the section table. The 表格 menu edits the grid that last had the
// focus and keeps its panel in step. A panel's left, top, width and height (board
// pixels) live in settings column 47, rows r .. r + 3 of its pair, so that they
// travel with the layout document.
#pragma once
#include <functional>

#include <QPointer>
#include <QString>

#include "port/grid/grid.h"

class QMenu;
class QWidget;

// ---- The grid pairs -------------------------------------------------------------------
struct TablePair {
  const char* gridName;   // objectName of the grid (a GridView)
  const char* panelName;  // objectName of the panel that carries it
  int geometryRow;        // first geometry row r: cells (r .. r + 3, 47)
  int extensionRow;       // the extension distance is cell (row, 26); -1: none
};
inline constexpr int kTableGeometryColumn = 47;
inline constexpr int kTableStepRow = 16;  // cell (16, 15): pixels per nudge
inline constexpr int kTableStepColumn = 15;
inline constexpr int kTablePairCount = 3;
inline constexpr int kTableFramePair = 0;    // 高级表格 in 画板_图框
inline constexpr int kTableNotesPair = 1;    // 高级表格1 in 画板_备注
inline constexpr int kTableSectionPair = 2;  // 高级表格2 in 画板_截面图
extern const TablePair kTablePairs[kTablePairCount];
// The pair whose first geometry row is r; -1 for none.
int Table_PairOfRow(int geometryRow);

// ---- The active grid ---------------------------------------------------------------------
// The grid that last received the focus (none before any did), its panel and the
// first geometry row of its pair: the target of every 表格 command.
extern QPointer<GridView> TableActiveGrid;
extern QPointer<QWidget> TableActivePanel;
extern int TableGeometryRow;

// ---- The page of the main window ------------------------------------------------------------
// Finds the three grids and their panels under window by objectName and connects
// their focus, press and key events to the handlers below (replacing what the grids
// had). tableMenu is the 表格 menu that a right press pops up; placeLayoutGrids lays
// the panels and grids out again from the settings (the board's
// Board_PlaceLayoutGrids). A grid or panel not found is left unbound.
void Table_BindPage(QWidget* window, QMenu* tableMenu, std::function<void()> placeLayoutGrids);
// The bound grid and panel of a pair (nullptr when not bound).
GridView* Table_PageGrid(int pair);
QWidget* Table_PagePanel(int pair);
// Forgets the bound page and the active grid (the main window closes).
void Table_UnbindPage();

// ---- Event handlers of the three grids ------------------------------------------------------
// keyState: 1 Ctrl, 2 Shift, 4 Alt added; key codes 37 left, 38 up, 39 right, 40 down.
void Table_OnFrameGridFocus();
void Table_OnNotesGridFocus();
void Table_OnSectionGridFocus();
void Table_OnFrameGridRightDown();
void Table_OnNotesGridRightDown();
void Table_OnSectionGridRightDown();
void Table_OnFrameGridLeftDown(int keyState);
void Table_OnNotesGridLeftDown(int keyState);
void Table_OnSectionGridLeftDown(int keyState);
void Table_OnFrameGridKeyDown(int keyCode, int keyState);
void Table_OnNotesGridKeyDown(int keyCode, int keyState);
void Table_OnSectionGridKeyDown(int keyCode, int keyState);
// A typed character starts the edit of the current cell with it; 1 when an edit
// is open afterwards. The section grid keeps the grid's own typing.
int Table_OnFrameGridChar(const QString& typed);
int Table_OnNotesGridChar(const QString& typed);

// ---- Panel placement --------------------------------------------------------------------------
// Ctrl (modifier 1) + arrow moves the panel by the step of cell (16, 15), Shift
// (modifier 2) + arrow sizes it; either modifier then lays the grid into the panel
// and writes the geometry cells. A size never goes below 0. Other modifiers do nothing.
void Table_NudgePanel(QWidget* panel, GridView* grid, int geometryRow, int modifier, int keyCode);
// The grid as large as its rows and columns, the panel 2 pixels larger; the
// geometry cells written.
void Table_FitPanelToGrid(QWidget* panel, GridView* grid, int geometryRow);
// The panel's left, top, width and height into cells (r .. r + 3, 47).
void Table_WritePanelCells(const QWidget* panel, int geometryRow);

// ---- The 表格 menu (table_commands.cpp) ----------------------------------------------------------
// Every command acts on TableActiveGrid and does nothing while there is none.
void Table_MergeCells();
void Table_SplitCell();
void Table_SetRowCount();
void Table_SetColumnCount();
void Table_SetRowHeight();
void Table_SetColumnWidth();
void Table_SetAllRowHeights();
void Table_SetAllColumnWidths();
void Table_InsertRow();
void Table_InsertColumn();
void Table_DeleteRow();
void Table_DeleteColumn();
void Table_AlignLeft();
void Table_AlignRight();
void Table_AlignCentre();
void Table_SetFontStyle();
void Table_SetLineWidth();
void Table_HideGridLines();
void Table_ShowHorizontalGridLines();
void Table_ShowVerticalGridLines();
void Table_ShowAllGridLines();
void Table_SetExtensionDistance();
void Table_ClearSelection();
void Table_ExportFrame();
void Table_ImportFrame();

// The items of the menu in their order; submenu is "" for an item of the menu itself.
struct TableMenuItem {
  const char* submenu;
  const char* caption;
  void (*command)();
};
inline constexpr int kTableMenuItemCount = 25;
extern const TableMenuItem kTableMenu[kTableMenuItemCount];
// Fills menu with kTableMenu; each action is named by its caption.
void Table_BuildMenu(QMenu* menu);

// ---- Settings and files ------------------------------------------------------------------------
inline constexpr int kTableLineWidthRow = 10;  // cell (10, 25): the last line width typed
inline constexpr int kTableLineWidthColumn = 25;
inline constexpr int kTableExtensionColumn = 26;
// Frame sheets are kept in this folder of the run folder.
inline constexpr const char* kTableFrameFolder = "图框样板";

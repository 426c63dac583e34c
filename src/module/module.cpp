// The module's composition root: compiled into libvorlan.so only. The subsystems
// build on one another from the shell upwards; where a lower one calls a higher one
// (the shell opens the editor's main window, the document asks the board for its
// GL set-up, the board asks the 3D model for its lists) it does so through a hook,
// and the hooks are filled here at load.
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "board/board.h"
#include "cad/session.h"
#include "cadparts/cadparts.h"
#include "document/document.h"
#include "document/layout_file.h"
#include "document/window_ini.h"
#include "document/main_window.h"
#include "editor/editor.h"
#include "highbay/highbay.h"
#include "highbay/page/asrs_page.h"
#include "panel/panel.h"
#include "platform/cad/platform_cad.h"
#include "platform/generator.h"
#include "platform/platform.h"
#include "platform/row_writers.h"
#include "platform/templates.h"
#include "platform/window/platform_window.h"
#include "query/query.h"
#include "racks/racks.h"
#include "scene3d/scene3d.h"
#include "shell/shell.h"
#include "stairs/stairs.h"

namespace {

// The board and its page in the main window's board area; before a document has
// given the settings table the board only fills the area.
void placeBoard() {
  if (SettingsTable) {
    Board_OnMainWindowResized();
  } else if (DocBoard && DocBoardArea) {
    DocBoard->setGeometry(DocBoardArea->rect());
  }
}

// The board's items of the main window's menu.
void bindBoardMenu() {
  for (int i = 0; i < kBoardMenuCommandCount; ++i)
    if (QAction* action = Doc_MenuAction(kBoardMenuCommands[i].caption))
      QObject::connect(action, &QAction::triggered, kBoardMenuCommands[i].run);
}

// The tool items of 绘图, 控制 and 标注.
void bindEditorMenu() {
  for (int i = 0; i < kEditorMenuCommandCount; ++i)
    if (QAction* action = Doc_MenuAction(kEditorMenuCommands[i].caption))
      QObject::connect(action, &QAction::triggered, [i] { Editor_RunMenuCommand(kEditorMenuCommands[i]); });
}

// The 表格 menu of the layout page's grids, popped up on a right press of a grid.
void bindTableEditor() {
  if (!DocPopupMenu) return;
  QMenu* table = DocPopupMenu->addMenu(QString::fromUtf8("表格"));
  table->setObjectName(QString::fromUtf8("表格"));
  Table_BuildMenu(table);
  Table_BindPage(DocMainWindow, table, Board_PlaceLayoutGrids);
}

// The menu items of the subsystems above the document, once the menu is built.
void bindMenus() {
  bindBoardMenu();
  bindEditorMenu();
  Export_BindMainWindowMenu();
  Editor_BindPropertyMenus();
}

// The table editor needs the page panels on the board, which the board context set-up
// attaches; that runs again at every document read, the binding once per window.
void bindTableEditorOnce() {
  static QPointer<QMainWindow> boundWindow;
  if (!DocMainWindow || boundWindow == DocMainWindow) return;
  boundWindow = DocMainWindow;
  bindTableEditor();
}

// The enlarged page image renders its tiles with the board's own frame.
void wireBoardIntoExports() {
  Export_ConnectMainWindow();
  ExportHooks.render = Board_DrawFrame;
  ExportHooks.setProjection = Board_SetProjection;
  ExportHooks.refreshScene = Board_RefreshScene;
  ExportHooks.placeLayoutGrids = Board_PlaceLayoutGrids;
}

void wireBoardIntoDocument() {
  DocHooks.createBoard = Board_CreateWidget;
  DocHooks.setPlanView = [] { EditorViewMode = 1; };
  DocHooks.setupBoardContext = [] {
    Board_AttachPagePanels(DocPageGrids);
    bindTableEditorOnce();
    Board_InitGlContext();
  };
  DocHooks.clearBoardHover = [] { BoardHoverHit = 0; };
  DocHooks.mainWindowResized = placeBoard;
  DocHooks.setBoardProjection = [] { Board_SetProjection(0, 0, Board_Width(), Board_Height()); };
  DocHooks.setPanStep = [](double step) { BoardPanStep = step; };
  DocHooks.viewMode = [] { return EditorViewMode; };
  DocHooks.logoPosition = [](int& left, int& top) {
    if (!BoardControls.图片框_logo) return false;
    left = BoardControls.图片框_logo->x();
    top = BoardControls.图片框_logo->y();
    return true;
  };
}

// The editor's commands on the board: render, views and the camera globals that
// the keyboard table steps; the GIF keys on the recording.
float* cameraValue(EditorCameraValue value) {
  switch (value) {
    case EditorCameraValue::PanX: return &BoardPanX;
    case EditorCameraValue::PanY: return &BoardPanY;
    case EditorCameraValue::PanZ: return &BoardPanZ;
    case EditorCameraValue::RotY: return &BoardRotY;
    case EditorCameraValue::RotX: return &BoardRotX;
    case EditorCameraValue::Zoom: return &BoardZoom;
  }
  return nullptr;
}

void wireEditorIntoBoard() {
  EditorHooks.render = Board_Render;
  EditorHooks.refresh = Board_Refresh;
  EditorHooks.refreshScene = Board_RefreshScene;
  EditorHooks.showFrontView = Board_ShowFrontView;
  EditorHooks.showBackView = Board_ShowBackView;
  EditorHooks.showLeftView = Board_ShowLeftView;
  EditorHooks.showRightView = Board_ShowRightView;
  EditorHooks.showTopView = Board_ShowTopView;
  EditorHooks.showAxonometricView = Board_ShowAxonometricView;
  EditorHooks.resetRotation = Board_ResetRotation;
  EditorHooks.showPlanView = Board_ShowPlanView;
  EditorHooks.zoomExtents = Board_ZoomExtents;
  EditorHooks.showRenderedView = Scene3D_ShowRenderedView;
  EditorHooks.show3DView = Scene3D_Show3DView;
  EditorHooks.showPerspectiveView = Scene3D_ShowPerspectiveView;
  EditorHooks.cameraValue = cameraValue;
  EditorHooks.panStep = [] { return BoardPanStep; };
  EditorHooks.recordGifFrame = Export_RecordGifFrame;
  EditorHooks.startGifRecording = Export_StartGifRecording;
  EditorHooks.stopGifRecording = Export_StopGifRecording;
  DocHooks.bindMenus = bindMenus;
  // The pointer and the keys on the board are the editor's.
  BoardEvents.leftDown = Board_OnLeftDown;
  BoardEvents.leftUp = Editor_ExecuteTool;
  BoardEvents.doubleClick = Board_OnDoubleClick;
  BoardEvents.rightDown = Board_OnRightDown;
  BoardEvents.rightUp = Board_OnRightUp;
  BoardEvents.mouseMove = Board_OnMouseMove;
  BoardEvents.keyDown = Board_OnKeyDown;
  BoardEvents.logoLeftDown = Board_OnLogoMouseDown;
  DocHooks.selectTool = [] { Editor_SelectTool("选择", CursorSelect); };
  DocHooks.refreshBoard = Board_Refresh;
  DocHooks.refreshScene = Board_RefreshScene;
  // The commands of the keyboard table and the menus on the editor state and the
  // shared object commands.
  EditorHooks.selectTool = Editor_SelectTool;
  EditorHooks.setCursor = Editor_SetCursor;
  EditorHooks.selectHorizontalDimensionTool = Editor_SelectHorizontalDimensionTool;
  EditorHooks.selectVerticalDimensionTool = Editor_SelectVerticalDimensionTool;
  EditorHooks.selectObliqueDimensionTool = Editor_SelectObliqueDimensionTool;
  EditorHooks.beginUndoStep = Editor_BeginUndoStep;
  EditorHooks.setElevation = Objects_SetElevation;
  EditorHooks.setGroup = Objects_SetGroup;
  EditorHooks.setDrawingNumber = Objects_SetDrawingNumber;
  EditorHooks.moveX = [](double mm) { Objects_MoveX(static_cast<int>(mm)); };
  EditorHooks.moveY = [](double mm) { Objects_MoveY(static_cast<int>(mm)); };
  EditorHooks.moveZ = [](double mm) { Objects_MoveZ(static_cast<int>(mm)); };
  EditorHooks.deleteSelected = Objects_DeleteSelected;
}

// The platform window's controls are the platform design model's, which outlives the window.
void wirePlatformModel() {
  DocPlatformWindow.controlText = [](std::string_view control) { return Platform_ControlText(control); };
  DocPlatformWindow.controlValue = [](std::string_view control) { return Platform_ControlValue(control); };
  DocPlatformWindow.setControlText = [](std::string_view control, std::string_view text) {
    Platform_SetControlText(control, text);
  };
  DocPlatformWindow.setControlValue = [](std::string_view control, int value) {
    Platform_SetControlValue(control, value);
  };
  PlatformWindow_WireHooks(DocPlatformWindow);  // the window 平台设计
  PlatformWindowHooks.selectComponentModel = Template_SelectComponentModel;
  PanelHooks.verticalBraceCaptionClicked = PlatformWindow_ReloadPages;  // the tool panel's 标签191
  PlatformTemplates.loadTopPlate = Template_LoadPlatformTopPlate;
  EditorGenerators.Platform_AddSlidingDoor = Platform_PlaceSlidingDoor;
  EditorGenerators.Platform_AddShelfPanel = Platform_PlaceShelfPanel;
  EditorGenerators.Platform_GenerateBoardModel = Platform_GenerateBoardModel;
  PlatformCadButtons.clear();  // the editor may open more than once
  for (const PlatformCadCommandRow& row : PlatformCad_Commands())  // the platform window's CAD buttons
    PlatformCadButtons.push_back({row.control, row.run});
}

// Page 5 of the tool panel: the component model page 其它模型.
void wireComponentPage() { PanelHooks.buildPage[PanelPageModels] = Component_BuildPage; }

// 按钮_插入CAD of the page 其它模型: the component drawings for CAD.
void wireComponentInsertion() { ComponentCadHooks.insertModelBlocks = Component_InsertModelBlocks; }
// Page 6 of the tool panel (五金) and the drawing buttons of its pages and of the
// accessory pages 封网 and 移门: the hardware, part and shop drawings for CAD.
void wireDrawingButtons() {
  PanelHooks.buildPage[PanelPageHardware] = Hardware_BuildPage;
  PanelDrawingHooks.writeHardwareTopView = Hardware_OnWriteTopView;
  PanelDrawingHooks.writeHardwareSideView = Hardware_OnWriteSideView;
  PanelDrawingHooks.writeSinglePart = Part_OnWriteSingle;
  PanelDrawingHooks.writeCombinedPart = Part_OnWriteCombined;
  PanelDrawingHooks.writeOutsourcedPart = Part_OnWriteOutsourced;
  PanelDrawingHooks.drawSlidingDoor = SlidingDoor_OnDraw;
  PanelDrawingHooks.drawWireMesh = WireMesh_OnDraw;
}

// Page 1 of the tool panel: moves and copies of the selection 编辑; page 4: the floor
// plate model 扣板设置, which loads its template when the panel turns to it
// (wirePageChange).
void wireEditAndFloorPlatePages() {
  PanelHooks.buildPage[PanelPageEdit] = Edit_BuildPage;
  PanelHooks.buildPage[PanelPageSlabs] = FloorPlate_BuildPage;
}

// Page 0 of the tool panel: the property page 属性, which the board's Space key fills.
void wirePropertyPage() {
  PanelHooks.buildPage[PanelPageProperties] = Property_BuildPage;
  PanelHooks.showObjectProperties = Panel_ShowObjectProperties;
  EditorHooks.showObjectProperties = Panel_ShowObjectProperties;
}

// The tool panel "控制" for the editor's menus and keys and the object store's edits.
// The builders of its pages (PanelHooks.buildPage) are filled by the pages' owners.
void wireToolPanel() {
  DocToolPanelWindow.isLoaded = Panel_IsLoaded;
  DocToolPanelWindow.unload = Panel_Unload;
  DocToolPanelWindow.show = Panel_Show;
  DocToolPanelWindow.controlText = Panel_ControlText;
  DocToolPanelWindow.controlValue = Panel_ControlValue;
  DocToolPanelWindow.setControlText = Panel_SetControlText;
  DocToolPanelWindow.setControlValue = Panel_SetControlValue;
  DocToolPanelWindow.focusControl = Panel_FocusControl;
  DocToolPanelWindow.gridView = Panel_GridView;
  EditorHooks.loadToolPanel = Panel_Show;
  EditorHooks.setToolPanelPage = Panel_SetPage;
}

// The rack layout's pages of the tool panel (the group 货架数据 of 货架 and the page
// 阵列) and its board tool 四方案.
void wireRackPages() {
  PanelHooks.buildPage[PanelPageRacks] = Racks_BuildRackPage;
  PanelHooks.buildPage[PanelPageArrays] = Racks_BuildArrayPage;
  RackPageHooks.showGoods = Panel_ShowGoods;  // 显示货物 acts on the property page's selection
  EditorGenerators.Scheme_DrawOnBoard = Scheme_DrawOnBoard;
}

// The set-up of each page of the tool panel when it becomes current. The slots of
// the product grids and of the process groups of the production orders are filled
// by the query page's wiring, below.
void wirePageChange() {
  PanelHooks.mainTabChanged = Panel_OnMainTabChanged;
  PanelPageChangeHooks.refreshRackList = Rack_RefreshRackList;
  PanelPageChangeHooks.loadFloorPlateTemplate = Component_LoadFloorPlateTemplate;
  PanelPageChangeHooks.loadComponentModel = Template_LoadComponentModel;
  PanelPageChangeHooks.selectComponentModel = Template_SelectComponentModel;
  PanelPageChangeHooks.writeTierGridTitles = Rack_WriteTierGridTitles;
}

// Page 8 of the tool panel: the high-bay design page 立库设计, and its tier buttons on
// the rack page.
void wireHighBayPage() {
  PanelHooks.buildPage[PanelPageHighBay] = AsrsPage_Build;
  RackPageHooks.addTier = Asrs_AddTier;
}

// Page 7 of the tool panel: the drawing query, the product grids and the statistics
// 查询, 统计, 删除 and 发送合并; the turn to the page sets the grids up; page 5 lists the
// process groups of the production database.
void wireCadQueryPage() {
  PanelHooks.buildPage[PanelPageCadQuery] = Query_BuildPage;
  PanelPageChangeHooks.setupProductGrids = Query_SetupProductGrids;
  PanelPageChangeHooks.loadProcessGroups = ListExport_LoadProcessGroups;
}

// The installation's pass phrase of the layout documents and its block-insertion
// passwords, read from the window ini once, when the editor first opens.
void readInstallationSettings() {
  static bool read = false;
  if (read) return;
  read = true;
  const IniSetting settings[] = {
      {"DocumentPassword", &DocumentPassword, kDocumentPasswordDefault},
      {"CadLongInsertPassword", &CadLongInsertPassword, kCadLongInsertPasswordDefault},
      {"CadShortInsertPassword", &CadShortInsertPassword, kCadShortInsertPasswordDefault},
  };
  WindowIni_ReadSettings(settings);
}

// The document's hooks are std::function objects, which may not be constructed yet
// when the load-time wiring runs; they are filled when the editor opens.
void openEditor() {
  readInstallationSettings();
  wireBoardIntoDocument();
  wireBoardIntoExports();
  wireEditorIntoBoard();
  wirePlatformModel();
  wireToolPanel();
  wireRackPages();
  wirePageChange();
  wireComponentPage();
  wireComponentInsertion();
  wireDrawingButtons();
  wireEditAndFloorPlatePages();
  wirePropertyPage();
  wireHighBayPage();
  wireCadQueryPage();
  DocStairsWindow = StairsWindow_Hooks();  // the stairs window 楼梯设计
  CreationStairsCheck = Stairs_CheckBoardRecord;  // the board's stairs tool refuses a record no stairs is built of
  Doc_LoadMainWindow();
}

// The high-bay model of 画立库 and the tier tools 画立库主架 and 画立库副架.
void wireHighBayTools() {
  EditorGenerators.Asrs_GenerateModel = Asrs_GenerateModel;
  EditorGenerators.Asrs_PlaceMainFrameTiers = Asrs_PlaceMainFrameTiers;
  EditorGenerators.Asrs_PlaceSubFrameTiers = Asrs_PlaceSubFrameTiers;
}

__attribute__((constructor(200))) void Module_WireSubsystems() {
  ShellMainWindowLoader = openEditor;
  wireHighBayTools();
  Scene3D_RegisterWithBoard();
  Plugin_SetSceneRefreshHook(Board_RefreshScene);
  Plugin_SetSummaryDrawHook(Board_DrawSummaryTexts);
}

}  // namespace

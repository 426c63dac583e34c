// The board's camera (CameraState), mirrored in settings cells (2..7,13), the
// named views, the plan view and the 3D switches, zoom to extents, the wheel, the
// pan balloon and the light settings plug-in.
//
// The arithmetic of each operation is a function on a BoardCamera and the cells it
// reads, so that tests and other callers compute without a window; the operations
// named after the menu items apply it to the globals and the cells and render.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// ---- Module globals -----------------------------------------------------------------------
// The view mode of the editor: 1 the 2D plan view, any other value a 3D view. The
// board keeps it because the render pass, the 3D switches and the editor all read it.
extern int EditorViewMode;

extern float BoardPanX;   // cell (2,13), world units
extern float BoardPanY;   // cell (3,13)
extern float BoardPanZ;   // cell (4,13)
extern float BoardRotY;   // cell (5,13), degrees about y
extern float BoardRotX;   // cell (6,13), degrees about x
extern float BoardZoom;   // cell (7,13), uniform scale
extern double BoardPanStep;  // (2,39) orthographic, (6,39) perspective

// ---- The camera as a value -----------------------------------------------------------------
struct BoardCamera {
  float panX = 0, panY = 0, panZ = 0;
  float rotY = 0, rotX = 0;
  float zoom = 1;
};
BoardCamera Camera_FromGlobals();
void Camera_ToGlobals(const BoardCamera& camera);
// Reads cells (2..7,13) (as doubles, kept in single precision).
BoardCamera Camera_ReadCells();
// Writes all six values into cells (2..7,13) as texts.
void Camera_WriteCells(const BoardCamera& camera);
// The model-view matrix the render pass builds (column-major, as GL keeps it):
// translate(pan) . rotate(rotX about x) . rotate(rotY about y) . scale(zoom).
std::array<double, 16> Camera_ModelView(const BoardCamera& camera);

// ---- Named views -----------------------------------------------------------------------------
void Board_ShowFrontView();        // 前视图, F
void Board_ShowBackView();         // 后视图, Ctrl+B
void Board_ShowLeftView();         // 左视图, L
void Board_ShowRightView();        // 右视图, Ctrl+R
void Board_ShowTopView();          // 俯视图, Ctrl+T
void Board_ShowAxonometricView();  // 轴测图
void Board_ResetRotation();        // F5
void Board_ShowPlanView();         // 二维平面, ','

// ---- 3D switches -------------------------------------------------------------------------------
void Scene3D_ShowRenderedView();     // 效果图: the orthographic 3D view
void Scene3D_Show3DView();           // 三维效果: the perspective 3D view
void Scene3D_ShowPerspectiveView();  // 透视图: the same as 三维效果
// The camera and cell changes of a switch into the orthographic (perspective false)
// or the perspective 3D view; nothing when (4,15) already says that projection.
void Camera_SwitchProjection(bool perspective);

// ---- Zoom --------------------------------------------------------------------------------------
// Extents of the object table (rotation ignored), always including the origin.
struct BoardExtents {
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
};
BoardExtents Camera_TableExtents();  // walks 物体库 on the shared record set
// The view zoom extents works in: the projection and viewport of the last render and
// the pixel size of the area to fill.
struct BoardView {
  std::array<double, 16> projection{};
  std::array<int, 4> viewport{};
  int width = 0, height = 0;
};
// Steps 1 to 5 of zoom extents: the camera with the zoom scaled so that the extents
// take 0.3 of the area and the pan that puts their centre under the area's centre.
// The camera comes back unchanged when the extents have neither width nor height
// (an empty table, or objects only at one point); a span of 0 along one axis is
// framed by the other. The final wheel step is the caller's.
BoardCamera Camera_ZoomExtents(const BoardCamera& camera, const BoardExtents& extents, const BoardView& view);
void Board_ZoomExtents();  // X
// The zoom after one wheel step: +1 x 1.03, -1 x 0.97, any other direction unchanged.
float Camera_WheelZoom(float zoom, int direction);
void Board_OnWheel(int direction);

// ---- Menu items -------------------------------------------------------------------------------
// The items of the menus 视图 and 灯光 that the board answers, by caption.
struct BoardMenuCommand {
  const char* caption;
  void (*run)();
};
extern const BoardMenuCommand kBoardMenuCommands[];
extern const int kBoardMenuCommandCount;

// ---- Pan balloon and light settings ------------------------------------------------------------
// "X:" + pan X + "\r\nY:" + pan Y.
std::string Camera_PanBalloonText();
void Board_ShowPanBalloon();     // 按钮1
void Board_OpenLightSettings();  // 灯光设置: plug_lightsetup.dll

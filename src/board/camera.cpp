/*
 * Holds the board's camera in global variables, mirrors it in the settings table and changes it
 * through named views, the projection switch, zoom to extents and the wheel. The matrix and zoom
 * calculations work on a BoardCamera value and leave the globals alone; the Board_ functions apply
 * results to the globals, write cells and ask for a redraw. Rotations must be in the globals
 * before they are written, because writeRotations reads them from there. The 3D views also rebuild
 * the scene's lists before they set the projection and refresh.
 */
#include "board/camera.h"

#include "board/layout_page.h"
#include <algorithm>
#include <cmath>

#include "board/projection.h"
#include "board/scene.h"
#include "common/text.h"
#include "document/object_table.h"
#include "document/settings_table.h"
#include "port/gl/gl.h"
#include "shell/balloon.h"
#include "shell/plugin_bridge.h"

// 1 after the plan view, 0 after the axonometric or a 3D view; the other named views leave it as
// it is.
int EditorViewMode = 1;
float BoardPanX = 0;
float BoardPanY = 0;
float BoardPanZ = 0;
float BoardRotY = 0;
float BoardRotX = 0;
float BoardZoom = 1;
// Loaded by Camera_SwitchProjection from a different settings cell for each projection.
double BoardPanStep = 0;

namespace {

// Rows 2 to 7 of this column hold pan X, Y, Z, then rotation Y, rotation X and zoom.
constexpr int kCameraColumn = 13;
constexpr double kDegrees = 3.14159265358979323846 / 180.0;

void writeFloat(int row, int column, float value) { Settings_Write(row, column, Text_FromFloat(value)); }

void writeRotations() {
  writeFloat(5, kCameraColumn, BoardRotY);
  writeFloat(6, kCameraColumn, BoardRotX);
}

using Matrix = std::array<double, 16>;

// Returns a x b for column-major matrices, where row r of column c is element c * 4 + r. A point
// therefore meets b first and a second.
Matrix multiply(const Matrix& a, const Matrix& b) {
  Matrix r{};
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += a[k * 4 + row] * b[c * 4 + k];
      r[c * 4 + row] = s;
    }
  return r;
}

Matrix identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// The rotation glRotated builds about a unit axis x (axis 0) or y (axis 1).
Matrix rotation(double degrees, int axis) {
  const double c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  Matrix m = identity();
  if (axis == 0) {
    // Columns hold the images of the axes: 90 degrees about x turns +y into +z, and in the other
    // branch 90 degrees about y turns +x into -z.
    m[5] = c, m[6] = s, m[9] = -s, m[10] = c;
  } else {
    m[0] = c, m[2] = -s, m[8] = s, m[10] = c;
  }
  return m;
}

}  // namespace

// ---- The camera as a value ---------------------------------------------------------------------

BoardCamera Camera_FromGlobals() { return {BoardPanX, BoardPanY, BoardPanZ, BoardRotY, BoardRotX, BoardZoom}; }

// Changes the globals only; writing the cells and redrawing are left to the caller.
void Camera_ToGlobals(const BoardCamera& c) {
  BoardPanX = c.panX, BoardPanY = c.panY, BoardPanZ = c.panZ;
  BoardRotY = c.rotY, BoardRotX = c.rotX, BoardZoom = c.zoom;
}

// Returns the stored camera without touching the globals. The order of the rows must match
// Camera_WriteCells.
BoardCamera Camera_ReadCells() {
  auto cell = [](int row) { return static_cast<float>(Settings_ReadNumber(row, kCameraColumn)); };
  return {cell(2), cell(3), cell(4), cell(5), cell(6), cell(7)};
}

void Camera_WriteCells(const BoardCamera& c) {
  const float values[] = {c.panX, c.panY, c.panZ, c.rotY, c.rotX, c.zoom};
  for (int i = 0; i < 6; ++i) writeFloat(2 + i, kCameraColumn, values[i]);
}

// Builds translation x rotation X x rotation Y x scale, so a point is scaled first and moved last.
// The pan is thus not multiplied by the zoom: without rotation, x = 4 at zoom 0.5 and pan 1 lands
// at 3.
std::array<double, 16> Camera_ModelView(const BoardCamera& c) {
  Matrix m = identity();
  m[12] = c.panX, m[13] = c.panY, m[14] = c.panZ;
  m = multiply(m, rotation(c.rotX, 0));
  m = multiply(m, rotation(c.rotY, 1));
  Matrix s = identity();
  s[0] = s[5] = s[10] = c.zoom;
  return multiply(m, s);
}

// ---- Named views ----------------------------------------------------------------------------------

namespace {

enum class ViewFinish { RefreshScene, Render, Nothing };

struct NamedView {
  float rotY, rotX;
  bool markOrthographic;  // (4,43) := "真"
  ViewFinish finish;
};

// 360 turns the scene as 0 does, but the rotation cell then holds 360, unlike after kResetView.
constexpr NamedView kFrontView{360, 0, true, ViewFinish::RefreshScene};
constexpr NamedView kBackView{180, 0, true, ViewFinish::RefreshScene};
constexpr NamedView kLeftView{90, 0, true, ViewFinish::RefreshScene};
constexpr NamedView kRightView{270, 0, true, ViewFinish::RefreshScene};
constexpr NamedView kTopView{0, 90, false, ViewFinish::Render};
constexpr NamedView kResetView{0, 0, false, ViewFinish::Render};
// Nothing is redrawn for this view; Board_ShowAxonometricView changes the state and leaves the
// drawing to its caller.
constexpr NamedView kAxonometricView{45, 20, false, ViewFinish::Nothing};

void setRotations(const NamedView& view) {
  BoardRotY = view.rotY;
  BoardRotX = view.rotX;
  writeRotations();
  // Views without the mark leave the cell unchanged rather than clear it; Camera_SwitchProjection
  // is what sets it to false.
  if (view.markOrthographic) Settings_WriteBool(4, 43, true);
}

void finish(const NamedView& view) {
  if (view.finish == ViewFinish::RefreshScene) Board_RefreshScene();
  if (view.finish == ViewFinish::Render) Board_Render();
}

void showNamedView(const NamedView& view) {
  setRotations(view);
  finish(view);
}

}  // namespace

void Board_ShowFrontView() { showNamedView(kFrontView); }
void Board_ShowBackView() { showNamedView(kBackView); }
void Board_ShowLeftView() { showNamedView(kLeftView); }
void Board_ShowRightView() { showNamedView(kRightView); }
void Board_ShowTopView() { showNamedView(kTopView); }
void Board_ResetRotation() { showNamedView(kResetView); }

void Board_ShowAxonometricView() {
  setRotations(kAxonometricView);
  EditorViewMode = 0;
}

void Board_ShowPlanView() {
  // Must come first: it sets EditorViewMode to 0 and, when the projection changes, the rotations
  // to 45 and 20. The lines below then replace both with the plan's values and refresh again.
  Scene3D_ShowRenderedView();
  setRotations(kFrontView);
  EditorViewMode = 1;
  finish(kFrontView);
}

// ---- 3D switches ------------------------------------------------------------------------------------

void Camera_SwitchProjection(bool perspective) {
  const char* wanted = perspective ? "真" : "假";
  // Without this return a repeated call would rescale the zoom by 1000 again and discard the
  // user's pan and rotation.
  if (Settings_Read(4, 15) == wanted) return;
  Settings_Write(4, 15, wanted);
  // The two projections use zooms a factor of 1000 apart: 0.05 becomes 50 on entering perspective
  // and 0.05 again on leaving it.
  BoardZoom = perspective ? BoardZoom * 1000 : BoardZoom / 1000;
  writeFloat(7, kCameraColumn, BoardZoom);
  BoardPanStep = Settings_ReadNumber(perspective ? 6 : 2, 39);
  BoardRotX = perspective ? 3 : 20;
  BoardRotY = perspective ? 35 : 45;
  Settings_WriteBool(4, 43, false);
  // The starting pan goes to the cells alone; BoardPanX and BoardPanY are not assigned here.
  Settings_Write(2, kCameraColumn, perspective ? "100" : Text_FromDouble(-0.22));
  Settings_Write(3, kCameraColumn, perspective ? "-100" : Text_FromDouble(-0.15));
  writeRotations();
}

namespace {

void enter3DView(bool perspective) {
  Camera_SwitchProjection(perspective);
  EditorViewMode = 0;
  // Both hooks are optional. They run at every call, even when the projection was already the
  // wanted one.
  if (BoardScene3D.buildObjectLists) BoardScene3D.buildObjectLists();
  if (BoardScene3D.buildModelList) BoardScene3D.buildModelList();
  Board_SetProjection(0, 0, Board_Width(), Board_Height());
  Board_RefreshScene();
}

}  // namespace

void Scene3D_ShowRenderedView() { enter3DView(false); }
void Scene3D_Show3DView() { enter3DView(true); }
void Scene3D_ShowPerspectiveView() { enter3DView(true); }

// ---- Zoom --------------------------------------------------------------------------------------------

BoardExtents Camera_TableExtents() {
  // An empty table returns these starting values unchanged.
  BoardExtents e;
  ObjectTable_Open();
  // Reads every row and leaves the table at its end, so a caller that relies on a current row must
  // find it again.
  for (; !ObjectTable_AtEnd(); ObjectTable_Next()) {
    const double x = ObjectTable_GetDouble("物体坐标X"), y = ObjectTable_GetDouble("物体坐标Y");
    // The box takes length along x and width along y and reads no rotation: a length of 600 at x =
    // 1000 covers 700 to 1300.
    const double halfL = ObjectTable_GetFloat("物体长度") / 2.0, halfW = ObjectTable_GetFloat("物体宽度") / 2.0;
    if (Num_Greater(x + halfL, e.maxX)) e.maxX = x + halfL;
    if (Num_Less(x - halfL, e.minX)) e.minX = x - halfL;
    if (Num_Greater(y + halfW, e.maxY)) e.maxY = y + halfW;
    if (Num_Less(y - halfW, e.minY)) e.minY = y - halfW;
  }
  return e;
}

namespace {

std::array<double, 3> unproject(const BoardView& view, const Matrix& modelView, double x, double y, double depth) {
  std::array<double, 3> p{};
  gluUnProject(x, y, depth, modelView.data(), view.projection.data(), view.viewport.data(), &p[0], &p[1], &p[2]);
  return p;
}

}  // namespace

BoardCamera Camera_ZoomExtents(const BoardCamera& camera, const BoardExtents& e, const BoardView& view) {
  const double spanX = e.maxX - e.minX, spanY = e.maxY - e.minY;
  // With no extent in either direction there is nothing to fit, and the camera comes back
  // unchanged.
  if (!Num_IsNonZero(spanX) && !Num_IsNonZero(spanY)) return camera;
  const double cx = e.minX + spanX / 2, cy = e.minY + spanY / 2;
  const Matrix before = Camera_ModelView(camera);
  double wx = 0, wy = 0, depth = 0;
  // The window depth of the pan position fixes the plane in which the view corners are measured;
  // under perspective the visible size depends on it.
  gluProject(camera.panX, camera.panY, camera.panZ, before.data(), view.projection.data(), view.viewport.data(), &wx,
             &wy, &depth);
  const auto corner0 = unproject(view, before, 0, 0, depth);
  const auto corner1 = unproject(view, before, view.width, view.height, depth);
  const double ws = std::fabs(corner1[0] - corner0[0]), hs = std::fabs(corner1[1] - corner0[1]);
  // A span of 0 along one axis puts no limit on the zoom along it.
  double factor = 0;
  if (Num_IsNonZero(spanX)) factor = ws / spanX;
  // The tighter direction decides. If 10000 x 6000 is visible and the layout spans 5000 x 4000,
  // the factors are 2 and 1.5, so 1.5 is used.
  if (Num_IsNonZero(spanY)) factor = factor > 0 ? std::min(factor, hs / spanY) : hs / spanY;
  BoardCamera result = camera;
  // The 0.3 lets the layout fill about 30% of the limiting direction: a factor of 1.5 multiplies
  // the zoom by 0.45.
  result.zoom = camera.zoom * static_cast<float>(0.3 * factor);
  // The model point at the view's centre under the new zoom but still the old pan, so this must
  // follow the zoom change.
  const auto q = unproject(view, Camera_ModelView(result), view.width / 2.0, view.height / 2.0, depth);
  // The pan lies outside the scale, so the model distance is multiplied by the zoom: centre 2000,
  // q 1500 and zoom 0.001 move the pan by -0.5.
  result.panX = static_cast<float>(result.panX - (cx - q[0]) * result.zoom);
  result.panY = static_cast<float>(result.panY - (cy - q[1]) * result.zoom);
  return result;
}

void Board_ZoomExtents() {
  const BoardExtents extents = Camera_TableExtents();
  BoardView view;
  // The matrices come from the last frame, so the fit is measured against what that frame showed.
  view.projection = BoardLastFrame.projection;
  view.viewport = BoardLastFrame.viewport;
  // The board's own size: the layout is framed in the board, not in the screen.
  view.width = Board_Width();
  view.height = Board_Height();
  const BoardCamera before = Camera_FromGlobals();
  const BoardCamera after = Camera_ZoomExtents(before, extents, view);
  if (after.zoom != before.zoom || after.panX != before.panX || after.panY != before.panY) {
    BoardZoom = after.zoom;
    Board_Render();
    BoardPanX = after.panX;
    BoardPanY = after.panY;
    writeFloat(2, kCameraColumn, BoardPanX);
    writeFloat(3, kCameraColumn, BoardPanY);
    Board_Render();
  }
  // Runs even when the fit changed nothing. It enlarges by a further 3% and is the step that
  // stores the zoom in its cell; the block above stores only the pan.
  Board_OnWheel(+1);
}

// The steps are not exact inverses: one in and one out takes zoom 1 to 0.9991.
float Camera_WheelZoom(float zoom, int direction) {
  if (direction == 1) return zoom * 1.03f;
  if (direction == -1) return zoom * 0.97f;
  return zoom;
}

void Board_OnWheel(int direction) {
  // Other directions stop here, before the cell is written or a frame is drawn.
  if (direction != 1 && direction != -1) return;
  BoardZoom = Camera_WheelZoom(BoardZoom, direction);
  writeFloat(7, kCameraColumn, BoardZoom);
  Board_Render();
}

// ---- Pan balloon and light settings ------------------------------------------------------------------

std::string Camera_PanBalloonText() {
  return "X:" + Text_FromFloat(BoardPanX) + "\r\nY:" + Text_FromFloat(BoardPanY);
}

void Board_ShowPanBalloon() { Balloon_Show(Camera_PanBalloonText()); }

void Board_OpenLightSettings() {
  Plugin_Call("plug_lightsetup.dll", "外部接口_短消息", Plugin_AddressText(), 0);
}

// ---- Menu items -------------------------------------------------------------------------------------

const BoardMenuCommand kBoardMenuCommands[] = {
    {"模型", Board_ShowModelSpace},      {"布局", Board_ShowLayoutPage},
    {"前视图", Board_ShowFrontView},     {"后视图", Board_ShowBackView},
    {"左视图", Board_ShowLeftView},      {"右视图", Board_ShowRightView},
    {"俯视图", Board_ShowTopView},       {"轴测图", Board_ShowAxonometricView},
    {"二维平面", Board_ShowPlanView},    {"效果图", Scene3D_ShowRenderedView},
    {"三维效果", Scene3D_Show3DView},    {"透视图", Scene3D_ShowPerspectiveView},
    {"灯光设置", Board_OpenLightSettings},
};
// Derived from the array, so a row added to the table is counted without a change here.
const int kBoardMenuCommandCount = sizeof kBoardMenuCommands / sizeof kBoardMenuCommands[0];

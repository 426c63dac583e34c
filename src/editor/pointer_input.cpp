#include "editor/pointer_input.h"

#include <QOpenGLWidget>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "board/board.h"
#include "common/text.h"
#include "document/document.h"
#include "editor/editor_state.h"
#include "port/gl/gl.h"
#include "port/ui/ui.h"
#include "shell/error_report.h"

namespace {

// The value of pi the board's angles have always been converted with.
constexpr double kPi = 3.1415926535;
constexpr std::int64_t kGripBase = 1000000;

void render() { Board_Render(); }

// ---- Left press: grip picks ------------------------------------------------------------------

void pickFirst(int grip) {
  BoardPickFirstId = grip % kGripBase;
  BoardPickFirstGrip = grip;
  Board_StoreFirstAnchor();
}

void pickSecond(int grip) {
  BoardPickSecondId = grip % kGripBase;
  BoardPickSecondGrip = grip;
  Board_StoreSecondAnchor();
}

// The grip state machine: with a dimension tool the two grips are the dimension's
// ends; with any other tool the first grip arms 移动 and a grip of another row
// arms 连接.
void pickGrip() {
  const int H = static_cast<int>(BoardHoverHit);
  const int h = H % kGripBase;
  if (Editor_IsDimensionTool(EditorCurrentTool)) {
    if (BoardPickFirstGrip == 0)
      pickFirst(H);
    else if (H != BoardPickFirstGrip)
      pickSecond(H);
    return;
  }
  if (BoardPickFirstGrip == 0) {
    pickFirst(H);
    Editor_SelectTool("移动", CursorMove);
  } else if (H != BoardPickFirstGrip && Num_IsNonZero(h - BoardPickFirstId)) {
    pickSecond(H);
    EditorCurrentTool = "连接";
  }
}

// The anchor of a picked grip from its row; false when the row is gone or the grip
// is the centre one.
bool gripAnchor(int id, int grip, std::array<double, 2>& at) {
  if (!ObjectTable_FindId(id)) return false;
  return Board_GripCorner(grip, ObjectTable_GetFloat("物体长度"), ObjectTable_GetFloat("物体宽度"),
                          ObjectTable_GetDouble("Z角度"), ObjectTable_GetDouble("物体坐标X"),
                          ObjectTable_GetDouble("物体坐标Y"), at);
}

// ---- Drag preview --------------------------------------------------------------------------------

struct PreviewColour {
  float r, g, b, a;
};
constexpr PreviewColour kZoomYellow{1, 1, 0, 1};
constexpr PreviewColour kSelectMagenta{1, 0, 1, 1};
constexpr PreviewColour kCreationBlue{0, 0, 1, 1};
constexpr PreviewColour kMoveOrange{1, 0.5f, 0, 1};
constexpr GLushort kPreviewStipple = 0x0F0F;  // four pixels on, four off
constexpr double kWindowDepth = 0.1;
constexpr double kWallThickness = 200;

using Point = std::array<double, 3>;

// The rectangle with the corners A and B in the plane of A.
void compileRectangle(const Point& A, const Point& B, const PreviewColour& colour, bool dashed) {
  const Point P{A[0], B[1], A[2]};
  const Point Q{B[0], A[1], A[2]};
  glNewList(kBoardPreviewList, GL_COMPILE);
  if (dashed) {
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(0, kPreviewStipple);
  }
  glColor4f(colour.r, colour.g, colour.b, colour.a);
  Scene3D_DrawOutlineQuad(A, P, B, Q);
  glDisable(GL_LINE_STIPPLE);
  glEndList();
}

// Zoom and selection window: dashed when dragged to the left of the press.
void windowPreview(int x, int y, EditorCursor cursor, const PreviewColour& colour) {
  Editor_SetCursor(cursor);
  const Point A = Board_UnprojectPixel(BoardPressX, BoardPressY, kWindowDepth);
  const Point B = Board_UnprojectPixel(x, y, kWindowDepth);
  if (Board_MakeCurrent()) compileRectangle(A, B, colour, x < BoardPressX);
}

// One axis of the dragged rectangle: its extent (single precision) and its centre.
void dragExtent(double a, double b, float& extent, double& centre) {
  if (b - a > kTolerance) {
    extent = static_cast<float>(std::fabs(b - a));
    centre = a + extent / 2;
  } else {
    extent = static_cast<float>(std::fabs(a - b));
    centre = b + extent / 2;
  }
}

void creationPreview(int x, int y, double depth) {
  const Point A = Board_UnprojectPixel(BoardPressX, BoardPressY, depth);
  Point B = Board_UnprojectPixel(x, y, depth);
  dragExtent(A[0], B[0], EditorToolLength, EditorInsertPoint[0]);
  dragExtent(A[1], B[1], EditorToolWidth, EditorInsertPoint[1]);
  EditorInsertPoint[2] = A[2];
  // A wall has the fixed thickness 200 on the press point's side towards -Y (along
  // X) or towards -X (along Y), whichever way the mouse went.
  if (EditorCurrentTool == "墙体") {
    if (EditorToolLength > EditorToolWidth) {
      B[1] = A[1] - kWallThickness;
      EditorInsertPoint[1] = A[1] - kWallThickness / 2;
      EditorToolWidth = static_cast<float>(kWallThickness);
    } else {
      B[0] = A[0] - kWallThickness;
      EditorInsertPoint[0] = A[0] - kWallThickness / 2;
      EditorToolLength = static_cast<float>(kWallThickness);
    }
  }
  if (Board_MakeCurrent()) compileRectangle(A, B, kCreationBlue, false);
}

void movePreview(int x, int y) {
  Editor_SetCursor(CursorMove);
  const Point A = Board_UnprojectPixel(BoardPressX, BoardPressY, kWindowDepth);
  const Point B = Board_UnprojectPixel(x, y, kWindowDepth);
  if (!Board_MakeCurrent()) return;
  glNewList(kBoardPreviewList, GL_COMPILE);
  glColor4f(kMoveOrange.r, kMoveOrange.g, kMoveOrange.b, kMoveOrange.a);
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(0, kPreviewStipple);
  glBegin(GL_LINES);
  glVertex3d(A[0], A[1], A[2]);
  glVertex3d(B[0], B[1], B[2]);
  glEnd();
  glDisable(GL_LINE_STIPPLE);
  glEndList();
}

// The tools whose drag sizes an object (and draws the blue rectangle).
constexpr const char* kCreationDragTools[] = {
    "移门", "楼板", "地板", "墙体", "柱子", "箭头", "主架", "矩形", "矩形2", "副架", "楼梯", "护栏",
    "扣板角钢", "封口角钢", "踢脚板", "立柱", "横梁", "长方体", "圆柱体", "封板", "封网", "钢结构平台",
    "画立库副架", "画立库主架", "画立库", "四方案", "三标注", "层板", "钢扣板", "C扣板", "边扣板", "脚垫",
    "柱抓", "防撞护栏", "防撞护脚",
};

}  // namespace

// ---- Press, pan, double click, logo, paint ------------------------------------------------------

void Board_OnPaint() { render(); }

void Board_OnLeftDown(int x, int y, int) {
  ErrorReport_SetContext("ERP_006_002", "3.0");
  if (EditorViewMode != 1) return;
  if (BoardControls.画板1) BoardControls.画板1->setFocus();
  BoardPressX = x;
  BoardPressY = y;
  BoardButtonDown = 1;
  if (SelectionIds.empty()) return;
  // A grip lies on the outline of its own row: a press on one gives two hits at least.
  const std::vector<BoardHit> hits = Board_Pick(x, y, 10, 10);
  if (hits.size() < 2) return;
  for (const BoardHit& hit : hits)
    if (hit.name > kGripBase) BoardHoverHit = hit.name;
  pickGrip();
  render();
}

bool Board_GripCorner(int gripName, float L, float W, double angle, double x, double y,
                      std::array<double, 2>& corner) {
  const int k = gripName / kGripBase;
  if (gripName % kGripBase == 0 || k < 1 || k > 4) return false;
  const float r = static_cast<float>(std::sqrt((L / 2.0) * (L / 2.0) + (W / 2.0) * (W / 2.0)));
  // atan2 keeps a row of zero length defined: its corners lie on its width.
  const double t = std::atan2(W / 2.0, L / 2.0) * 180 / kPi;
  const double corners[4] = {t, 180 - t, 180 + t, 360 - t};
  const double c = corners[k % 4];  // grip 4 stands on corner 0
  corner = {x + r * std::cos((c + angle) * kPi / 180), y + r * std::sin((c + angle) * kPi / 180)};
  return true;
}

void Board_StoreFirstAnchor() {
  std::array<double, 2> at{};
  if (!gripAnchor(BoardPickFirstId, BoardPickFirstGrip, at)) return;
  BoardPickFirstAnchorX = at[0];
  BoardPickFirstAnchorY = at[1];
}

void Board_StoreSecondAnchor() {
  std::array<double, 2> at{};
  if (!gripAnchor(BoardPickSecondId, BoardPickSecondGrip, at)) return;
  BoardPickSecondAnchorX = at[0];
  BoardPickSecondAnchorY = at[1];
  BoardPickSecondAnchorSet = true;
  ObjectTable_SetField("选中", false);
}

void Board_OnRightDown(int x, int y, int) {
  BoardPressX = x;
  BoardPressY = y;
  if (EditorViewMode == 1) Editor_SelectTool("平移", CursorPan);
}

void Board_OnRightUp(int x, int y, int) {
  // World units per pixel at the pan point's depth, measured over the screen's width.
  const double d = Board_PanPointDepth();
  const UiSize screen = Ui_ScreenSize();
  const int height = BoardLastFrame.viewport[3];
  const Point P0 = Board_UnprojectPixel(0, height, d);
  const Point P1 = Board_UnprojectPixel(screen.width, height - screen.height, d);
  const double k = screen.width > 0 ? (P1[0] - P0[0]) / screen.width : 0;
  const int dx = x - BoardPressX;
  const int dy = -(y - BoardPressY);
  BoardPanX = static_cast<float>(BoardPanX + dx * k * BoardZoom);
  BoardPanY = static_cast<float>(BoardPanY + dy * k * BoardZoom);
  Settings_Write(2, 13, Text_FromFloat(BoardPanX));
  Settings_Write(3, 13, Text_FromFloat(BoardPanY));
  render();
  Editor_SelectTool("选择", CursorSelect);
  Board_RefreshPageLabels();
}

void Board_OnDoubleClick() { Doc_PopupMenu(); }
void Board_OnMainWindowDoubleClick() { Doc_PopupMenu(); }
void Board_OnLogoMouseDown(int, int, int) { Board_StartLogoMove(); }

// ---- Mouse move --------------------------------------------------------------------------------------

BoardDragGroup Board_DragGroup(std::string_view tool) {
  if (tool == "缩放") return BoardDragGroup::ZoomWindow;
  if (tool == "选择") return BoardDragGroup::SelectWindow;
  for (const char* name : kCreationDragTools)
    if (tool == name) return BoardDragGroup::Creation;
  if (tool == "移动") return BoardDragGroup::Move;
  return BoardDragGroup::None;
}


double Board_PanPointDepth() { return Board_ProjectPoint(BoardPanX, BoardPanY, BoardPanZ)[2]; }

void Board_OnMouseMove(int x, int y, int) {
  ErrorReport_SetContext("ERP_006_003", "3.0");
  if (BoardButtonDown != 1) return;
  const double depth = Board_PanPointDepth();
  switch (Board_DragGroup(EditorCurrentTool)) {
    case BoardDragGroup::ZoomWindow: windowPreview(x, y, CursorZoom, kZoomYellow); break;
    case BoardDragGroup::SelectWindow: windowPreview(x, y, CursorSelect, kSelectMagenta); break;
    case BoardDragGroup::Creation: creationPreview(x, y, depth); break;
    case BoardDragGroup::Move: movePreview(x, y); break;
    case BoardDragGroup::None: return;
  }
  render();
}

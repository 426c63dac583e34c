#include "editor/tool_executor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/board.h"
#include "common/text.h"
#include "document/document.h"
#include "editor/creation_tools.h"
#include "editor/editor_state.h"
#include "editor/generator_handoffs.h"
#include "editor/move_copy.h"
#include "editor/pointer_input.h"
#include "port/gl/gl.h"
#include "shell/error_report.h"

namespace {

constexpr int kRowNameLimit = 999999;  // names below are rows, above grips

void writePanCells() {
  Settings_Write(2, 13, Text_FromFloat(BoardPanX));
  Settings_Write(3, 13, Text_FromFloat(BoardPanY));
}

// A branch of the release: run says whether the release goes on to its end.
struct ToolBranch {
  bool (*matches)();
  bool (*run)(int x, int y, int modifier);
};

bool isPan() { return EditorCurrentTool == "平移"; }
bool isCreation() { return Editor_ToolGroup(EditorCurrentTool) == EditorToolGroup::Creation; }
bool isGenerator() { return Editor_ToolGroup(EditorCurrentTool) == EditorToolGroup::Generator; }
bool isSelect() { return EditorCurrentTool == "选择"; }
bool isMove() { return EditorCurrentTool == "移动"; }
bool isConnect() { return EditorCurrentTool == "连接"; }
bool isZoom() { return EditorCurrentTool == "缩放"; }

bool runPan(int x, int y, int) {
  Editor_PanByDrag(x, y);
  return true;
}
bool runCreation(int, int, int) { return Editor_CreateObject(); }
bool runGenerator(int, int, int) {
  Editor_HandOffGenerator();
  return true;
}
bool runSelect(int x, int y, int) {
  Editor_SetCursor(CursorSelect);
  if (x == BoardPressX && y == BoardPressY)
    Editor_SelectByClick(x, y);
  else
    Editor_SelectByWindow(x, y);
  return true;
}
bool runMove(int x, int y, int modifier) {
  Editor_MoveSelection(x, y, modifier);
  return true;
}
bool runConnect(int, int, int) {
  Editor_ConnectRelease();
  return true;
}
bool runZoom(int x, int y, int) {
  Editor_ZoomWindow(x, y);
  return true;
}

// Every test is made in this order, each on the tool as it stands then; the only
// branches that change the tool (移动, 连接) set 选择, which is tested before them.
constexpr ToolBranch kToolBranches[] = {
    {isPan, runPan},       {isCreation, runCreation}, {isGenerator, runGenerator}, {isSelect, runSelect},
    {isMove, runMove},     {isConnect, runConnect},   {isZoom, runZoom},
};

// The end of every release that ran to the end: the preview goes, the scene is
// refreshed and the drag is over.
void finishRelease() {
  if (Board_MakeCurrent()) glDeleteLists(kBoardPreviewList, 1);
  Board_RefreshScene();
  BoardButtonDown = 0;
  Board_RefreshPageLabels();
}

bool strictlyBetween(double v, double a, double b) {
  return Num_Greater(v, std::min(a, b)) && Num_Less(v, std::max(a, b));
}

}  // namespace

void Editor_ExecuteTool(int x, int y, int modifier) {
  ErrorReport_SetContext("ERP_006_003", "3.0");
  if (EditorViewMode != 1) return;
  const bool click = x == BoardPressX && y == BoardPressY && BoardPickSecondGrip == 0;
  if (click) {
    // A dimension tool waits for its two grips: the rubber band keeps following.
    if (Editor_IsDimensionTool(EditorCurrentTool)) return;
    Editor_SelectTool("选择", CursorSelect);
  }
  for (const ToolBranch& branch : kToolBranches)
    if (branch.matches() && !branch.run(x, y, modifier)) return;
  finishRelease();
}

std::array<double, 3> Editor_PixelToWorld(int x, int y) {
  return Board_UnprojectPixel(x, y, Board_PanPointDepth());
}

void Editor_PanByDrag(int x, int y) {
  const int dx = x - BoardPressX;
  const int dy = -(y - BoardPressY);
  BoardPanX = static_cast<float>(BoardPanX + dx * BoardPanStep);
  BoardPanY = static_cast<float>(BoardPanY + dy * BoardPanStep);
  writePanCells();
}

void Editor_SelectByClick(int x, int y) {
  const std::vector<BoardHit> hits = Board_Pick(x, y, 15, 15);
  if (hits.empty()) {
    Selection_Clear();
    Editor_ClearPicks();
    return;
  }
  for (const BoardHit& hit : hits)
    if (hit.name < kRowNameLimit && ObjectTable_FindId(hit.name)) ObjectTable_SetField("选中", true);
  Selection_Rebuild();
}

void Editor_SelectByWindow(int x, int y) {
  const auto P1 = Editor_PixelToWorld(BoardPressX, BoardPressY);
  const auto P2 = Editor_PixelToWorld(x, y);
  ObjectTable_First();
  const std::size_t n = ObjectTable_RowCount();
  for (std::size_t i = 0; i < n; ++i) {
    const double X = ObjectTable_GetDouble("物体坐标X");
    const double Y = ObjectTable_GetDouble("物体坐标Y");
    if (strictlyBetween(X, P1[0], P2[0]) && strictlyBetween(Y, P1[1], P2[1])) ObjectTable_SetField("选中", true);
    ObjectTable_Next();
  }
}

void Editor_ZoomWindow(int x, int y) {
  const int w = std::abs(x - BoardPressX);
  const int cx = std::min(x, BoardPressX) + w / 2;
  const int h = std::abs(y - BoardPressY);
  const int cy = std::min(y, BoardPressY) + h / 2;
  // A window without width and height has no factor (only a release on a second
  // grip can make one).
  if (w == 0 && h == 0) return;
  // The window is fitted to the board, not the screen: a board smaller than the
  // screen would otherwise zoom past the window and centre off it.
  const double W = Board_Width(), H = Board_Height();
  if (W <= 0 || H <= 0) return;
  const double byWidth = w > 0 ? W / w : HUGE_VAL;
  const double byHeight = h > 0 ? H / h : HUGE_VAL;
  const double f = Num_Less(byWidth, byHeight) ? byWidth : byHeight;
  const auto C = Editor_PixelToWorld(cx, cy);
  const auto S = Editor_PixelToWorld(static_cast<int>(W / 2), static_cast<int>(H / 2));
  // The camera shows a world point p at Pan + Zoom·p (translate, then scale): S is at
  // the board's centre, so Pan + oldZoom·S is the centre's place, and C goes there
  // with the new zoom. Whatever the pan before, the window's centre comes to the
  // board's centre.
  const double oldZoom = BoardZoom;
  BoardZoom = static_cast<float>(BoardZoom * f);
  BoardPanX = static_cast<float>(BoardPanX + oldZoom * S[0] - BoardZoom * C[0]);
  BoardPanY = static_cast<float>(BoardPanY + oldZoom * S[1] - BoardZoom * C[1]);
  Settings_Write(7, 13, Text_FromFloat(BoardZoom));
  writePanCells();
}

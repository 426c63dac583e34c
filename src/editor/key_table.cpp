// The keyboard shortcuts of the drawing board.
#include "editor/key_table.h"

#include "common/text.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "document/settings_table.h"
#include "editor/editor_hooks.h"
#include "editor/property_commands.h"
#include "editor/size_edits.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "shell/exports.h"

namespace {

using V = EditorCameraValue;
// The camera values share this column with the two rows keepRotation fills, 10 and 11.
constexpr int kCameraColumn = 13;
// The row follows from the enumerator's number, so reordering EditorCameraValue would send every
// camera key to another cell.
int cameraRow(V value) { return 2 + static_cast<int>(value); }  // (2,13) pan X ... (7,13) zoom
// The cells the keys use exist in every document; before one is read there are none.
bool cellsLoaded() { return Settings_RowCount() > 11; }

// A camera value changed by delta (or scaled by factor) and written into its cell;
// nothing while there is no board.
bool changeCamera(V value, double delta, double factor = 1) {
  float* v = EditorHooks.cameraValue(value);
  // Both tests come before the write, so the live value and its cell change together or not at
  // all. The result tells pan and rotate whether there is a new view to record.
  if (!v || !cellsLoaded()) return false;
  *v = static_cast<float>(*v * factor + delta);
  // The cell gets the value after its rounding to float, so it holds the text of exactly what the
  // camera uses. A zoom of 2 with factor 1.01 and delta 0 is written as about 2.02; the pan and
  // arrow keys leave factor at 1 and only add.
  Settings_Write(cameraRow(value), kCameraColumn, Text_FromFloat(*v));
  return true;
}

// The pan keys render first and then record, so the frame shows the new view.
void pan(V value, double steps) {
  // The table gives a number of steps and the hook the size of one: with a step of 0.5, the A
  // key's -7 shifts pan X by -3.5. If the value could not be changed, nothing is drawn or
  // recorded.
  if (!changeCamera(value, steps * EditorHooks.panStep())) return;
  // This draw is for the recorded frame alone; the Board_Render row at the end of the table draws
  // again for the same key press.
  EditorHooks.render();
  EditorHooks.recordGifFrame();
}
// The arrows record before the final render: the frame shows the board as it was.
void rotate(V value, double degrees) {
  // There is no draw here: the new angle appears through the table's last row, which runs after
  // this one.
  if (changeCamera(value, degrees)) EditorHooks.recordGifFrame();
}

// Makes the edits since the last undo step final. EditorOpenTransactions is not lowered here;
// Editor_BeginUndoStep copes with that, because its own commit then finds nothing open.
void commit(double) {
  ObjectTable_CommitTransaction();
  EditorHooks.selectTool("选择", EditorCursor::CursorSelect);
}
// Takes back only what was done since the last undo step began. Beginning a step commits the one
// before it, so earlier edits are out of reach.
void rollback(double) {
  ObjectTable_RollbackTransaction();
  EditorHooks.selectTool("选择", EditorCursor::CursorSelect);
}
void resetPan(double) {
  if (!cellsLoaded()) return;
  // Rows 2 and 3 are pan X and pan Y, the cells Board_OnRightUp writes as well; pan Z keeps its
  // value. The refresh follows the writes so that it finds both zeros.
  Settings_Write(2, kCameraColumn, "0");
  Settings_Write(3, kCameraColumn, "0");
  EditorHooks.refreshScene();
}
void zoomTool(double) { EditorHooks.selectTool("缩放", EditorCursor::CursorZoom); }
void panTool(double) { EditorHooks.selectTool("平移", CursorSystem8); }
void axonometric(double) {
  EditorHooks.showRenderedView();
  EditorHooks.showAxonometricView();
}
void moveX(double mm) { EditorHooks.moveX(mm); }
void moveY(double mm) { EditorHooks.moveY(mm); }
void moveZ(double mm) { EditorHooks.moveZ(mm); }
void openHelp(double) { Ui_OpenWithAssociatedProgram(Sys_RunPath(kBoardKeyHelpFile)); }
void showVersion(double) { Ui_MessageBox(系统接口_取版本信息()); }
void showName(double) { Ui_MessageBox(kBoardNameText); }
// Cell (4,15) is the perspective switch, which the tiled export's projection also follows. Testing
// cellsLoaded first keeps the read away from a table without cells; the key then goes to the
// perspective view.
void perspectiveOrRendered(double) {
  if (cellsLoaded() && Settings_IsTrue(4, 15)) EditorHooks.showRenderedView();
  else EditorHooks.showPerspectiveView();
}
void colour(double) {
  Editor_ShowColourPicker();
  EditorHooks.setCursor(EditorCursor::CursorSelect);
}
void unlock(double) {
  Editor_UnlockSelected();
  EditorHooks.setCursor(EditorCursor::CursorSelect);
}
void lock(double) {
  Editor_LockSelected();
  EditorHooks.setCursor(EditorCursor::CursorSelect);
}
void toolPanel(double) {
  EditorHooks.loadToolPanel();
  // With several rows selected, the panel shows the properties of the first id only: a selection
  // of 12 and 40 opens on 12.
  if (!SelectionIds.empty()) {
    EditorHooks.showObjectProperties(SelectionIds.front());
    EditorHooks.setToolPanelPage(0);  // 属性
  } else {
    EditorHooks.setToolPanelPage(5);  // 其它模型
  }
}
void deleteSelected(double) {
  // The undo step has to begin before the rows go: it commits the previous edit, so a following
  // Ctrl+Z brings back the deleted rows and nothing older.
  EditorHooks.beginUndoStep();
  EditorHooks.deleteSelected();
}
// The rotation as it was before this key, for the commands that compare views.
void keepRotation(double) {
  // The row's place in the table decides what is copied: an arrow key's row has already written
  // its cell by now, while the F5 reset further down has not run yet.
  if (!cellsLoaded()) return;
  Settings_Write(10, kCameraColumn, Settings_Read(5, kCameraColumn));
  Settings_Write(11, kCameraColumn, Settings_Read(6, kCameraColumn));
}

// Fits a function without parameters to BoardKeyRow::run and drops the amount. The function is a
// template argument, so each use is a plain function pointer with no state.
template <void (*F)()>
void call(double) { F(); }
// Takes the hook's place in EditorHooks, not its present value: the pointer is read at each key
// press, so a hook assigned after the table was built is still found. It is called without a null
// test and must be set before its key can arrive.
template <void (*EditorHookTable::*H)()>
void hook(double) { (EditorHooks.*H)(); }

using M = BoardKeyMatch;
constexpr int kNone = kBoardModNone, kCtrl = kBoardModCtrl, kShift = kBoardModShift, kAlt = kBoardModAlt;
namespace K = BoardKey;

// Row order is behaviour, since all matching rows run from top to bottom. Ctrl+S runs commit, then
// the pan Z row, then keep rotation and Board_Render. Board_Render must stay last, or the frame
// would miss the changes of rows placed after it. A key with no row of its own still runs the two
// every-key rows.
const BoardKeyRow kTable[] = {
    {'S', M::Exact, kCtrl, "commit", commit, 0},
    {'Z', M::Exact, kShift, "pan reset", resetPan, 0},
    {'Z', M::Exact, kCtrl, "rollback", rollback, 0},
    {'Z', M::AllButCtrl, 0, "tool 缩放", zoomTool, 0},
    {K::Period, M::Exact, kNone, "Board_ShowAxonometricView", axonometric, 0},
    {K::Period, M::Exact, kShift, "Objects_MoveZ", moveZ, 100},
    {K::Period, M::Exact, kCtrl, "Objects_MoveX", moveX, 100},
    {K::Period, M::Exact, kAlt, "Objects_MoveY", moveY, 100},
    {K::Slash, M::Any, 0, "Scene3D_Show3DView", hook<&EditorHookTable::show3DView>, 0},
    {K::Comma, M::Exact, kNone, "Board_ShowPlanView", hook<&EditorHookTable::showPlanView>, 0},
    {K::Comma, M::Exact, kShift, "Objects_MoveZ", moveZ, -100},
    {K::Comma, M::Exact, kCtrl, "Objects_MoveX", moveX, -100},
    {K::Comma, M::Exact, kAlt, "Objects_MoveY", moveY, -100},
    {K::F1, M::Any, 0, "help text", openHelp, 0},
    {'M', M::Any, 0, "Objects_SetElevation", hook<&EditorHookTable::setElevation>, 0},
    {'X', M::Any, 0, "Board_ZoomExtents", hook<&EditorHookTable::zoomExtents>, 0},
    {'H', M::Any, 0, "Editor_SelectHorizontalDimensionTool", hook<&EditorHookTable::selectHorizontalDimensionTool>, 0},
    {'J', M::Any, 0, "Editor_SelectVerticalDimensionTool", hook<&EditorHookTable::selectVerticalDimensionTool>, 0},
    {'K', M::Any, 0, "Editor_SelectObliqueDimensionTool", hook<&EditorHookTable::selectObliqueDimensionTool>, 0},
    {'N', M::Any, 0, "Objects_SetHeight", call<Objects_SetHeight>, 0},
    {'V', M::Any, 0, "Objects_SetLength", call<Objects_SetLength>, 0},
    {'F', M::Any, 0, "Board_ShowFrontView", hook<&EditorHookTable::showFrontView>, 0},
    {'B', M::Exact, kCtrl, "Board_ShowBackView", hook<&EditorHookTable::showBackView>, 0},
    {'B', M::Exact, kNone, "Objects_SetWidth", call<Objects_SetWidth>, 0},
    {'L', M::Any, 0, "Board_ShowLeftView", hook<&EditorHookTable::showLeftView>, 0},
    {'R', M::Exact, kCtrl, "Board_ShowRightView", hook<&EditorHookTable::showRightView>, 0},
    {'R', M::Exact, kNone, "Editor_RotateSelected", call<Editor_RotateSelected>, 0},
    {'T', M::Exact, kCtrl, "Board_ShowTopView", hook<&EditorHookTable::showTopView>, 0},
    {'T', M::Exact, kNone, "Objects_SetDrawingNumber", hook<&EditorHookTable::setDrawingNumber>, 0},
    {'C', M::Any, 0, "Editor_ShowColourPicker", colour, 0},
    {'U', M::Any, 0, "Editor_UnlockSelected", unlock, 0},
    {'Y', M::Any, 0, "Editor_LockSelected", lock, 0},
    {K::Equal, M::Any, 0, "BoardZoom", [](double f) { changeCamera(V::Zoom, 0, f); }, 1.01},
    {K::Minus, M::Any, 0, "BoardZoom", [](double f) { changeCamera(V::Zoom, 0, f); }, 0.99},
    {'G', M::Any, 0, "Objects_SetGroup", hook<&EditorHookTable::setGroup>, 0},
    {'A', M::Any, 0, "BoardPanX", [](double n) { pan(V::PanX, n); }, -7},
    {'D', M::Any, 0, "BoardPanX", [](double n) { pan(V::PanX, n); }, 7},
    {'Q', M::Any, 0, "BoardPanY", [](double n) { pan(V::PanY, n); }, 7},
    {'E', M::Any, 0, "BoardPanY", [](double n) { pan(V::PanY, n); }, -7},
    {'W', M::Any, 0, "BoardPanZ", [](double n) { pan(V::PanZ, n); }, 7},
    {'S', M::Any, 0, "BoardPanZ", [](double n) { pan(V::PanZ, n); }, -7},
    {K::Left, M::Any, 0, "BoardRotY", [](double d) { rotate(V::RotY, d); }, -1},
    {K::Right, M::Any, 0, "BoardRotY", [](double d) { rotate(V::RotY, d); }, 1},
    {K::Up, M::Any, 0, "BoardRotX", [](double d) { rotate(V::RotX, d); }, -1},
    {K::Down, M::Any, 0, "BoardRotX", [](double d) { rotate(V::RotX, d); }, 1},
    {kBoardEveryKey, M::Any, 0, "keep rotation", keepRotation, 0},
    {'0', M::Exact, kCtrl, "version", showVersion, 0},
    {'9', M::Exact, kCtrl, "name", showName, 0},
    {K::F2, M::Any, 0, "Export_StartGifRecording", hook<&EditorHookTable::startGifRecording>, 0},
    {K::F3, M::Any, 0, "Export_StopGifRecording", hook<&EditorHookTable::stopGifRecording>, 0},
    {K::F4, M::Any, 0, "perspective or rendered", perspectiveOrRendered, 0},
    {K::F5, M::Any, 0, "Board_ResetRotation", hook<&EditorHookTable::resetRotation>, 0},
    {'P', M::Any, 0, "tool 平移", panTool, 0},
    {K::Space, M::Any, 0, "tool panel", toolPanel, 0},
    {K::Escape, M::Any, 0, "Selection_Clear", call<Selection_Clear>, 0},
    {K::Delete, M::Any, 0, "Objects_DeleteSelected", deleteSelected, 0},
    {kBoardEveryKey, M::Any, 0, "Board_Render", hook<&EditorHookTable::render>, 0},
};

bool matches(const BoardKeyRow& row, int key, int modifier) {
  if (row.key != kBoardEveryKey && row.key != key) return false;
  switch (row.match) {
    // The whole sum is compared, so Ctrl+Shift fits neither a Ctrl row nor a Shift row.
    case M::Exact: return modifier == row.modifier;
    case M::Any: return true;
    // Keeps the zoom tool from starting on Ctrl+Z, which is the rollback; plain Z, Shift+Z and
    // Ctrl+Shift+Z all reach it.
    case M::AllButCtrl: return modifier != kCtrl;
  }
  return false;
}

}  // namespace

std::span<const BoardKeyRow> Board_KeyTable() { return kTable; }

// The pointers lead into the static table, so they stay valid after the call and are not the
// caller's to free. The result is never empty, because the every-key rows match any input.
std::vector<const BoardKeyRow*> Board_MatchingKeyRows(int keyCode, int modifier) {
  std::vector<const BoardKeyRow*> rows;
  for (const BoardKeyRow& row : kTable)
    if (matches(row, keyCode, modifier)) rows.push_back(&row);
  return rows;
}

// The rows are all chosen before the first one runs, so a command that changes the tool, selection
// or view cannot alter which rows follow it.
void Board_OnKeyDown(int keyCode, int modifier) {
  // The table is walked once; a row's command never adds or removes rows.
  for (const BoardKeyRow* row : Board_MatchingKeyRows(keyCode, modifier)) row->run(row->amount);
}

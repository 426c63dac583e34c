#include "editor/move_copy.h"

#include <cmath>
#include <cstdint>

#include "board/board.h"
#include "common/text.h"
#include "document/document.h"
#include "editor/editor_state.h"
#include "editor/tool_executor.h"
#include "port/ui/ui.h"

namespace {

enum class TypedDistance { Set, Zero, Cancelled };

// Asks for the distance along the axis the drag went most (the length when mostly
// horizontal); the drag gives the direction, the box the distance, the other axis
// becomes 0. A value of 0 leaves the vector as it was; a cancelled box or a text
// that is not a number moves nothing.
TypedDistance askDistance() {
  const bool alongX = std::fabs(EditorToolLength) - std::fabs(EditorToolWidth) > kTolerance;
  const UiNumberResult input =
      Ui_InputNumber(alongX ? kMoveAskLength : kMoveAskWidth, kMoveAskTitle, kMoveAskPreset, UiValueType::Number);
  if (!input.given) return TypedDistance::Cancelled;
  const float v = static_cast<float>(input.value);
  if (!Num_IsNonZero(v)) return TypedDistance::Zero;
  float& asked = alongX ? EditorToolLength : EditorToolWidth;
  float& other = alongX ? EditorToolWidth : EditorToolLength;
  asked = asked > kTolerance ? v : -v;
  other = 0;
  return TypedDistance::Set;
}

void moveSelectedRows() {
  ObjectTable_First();
  for (std::int64_t id : SelectionIds) {
    if (!ObjectTable_FindId(id)) continue;
    ObjectTable_SetField("物体坐标X", ObjectTable_GetDouble("物体坐标X") + EditorToolLength);
    ObjectTable_SetField("物体坐标Y", ObjectTable_GetDouble("物体坐标Y") + EditorToolWidth);
  }
}

void finishEdit() {
  Editor_SelectTool("选择", CursorSelect);
  Editor_ClearPicks();
}

}  // namespace

void Editor_BeginUndoStep() {
  // Ctrl+Z and Ctrl+S end the transaction without lowering the count: the commit
  // then finds none open and does nothing.
  if (EditorOpenTransactions >= 1) {
    ObjectTable_CommitTransaction();
    --EditorOpenTransactions;
  }
  ++EditorOpenTransactions;
  ObjectTable_BeginTransaction();
}

void Editor_MoveSelection(int x, int y, int modifier) {
  Editor_BeginUndoStep();
  Editor_SetCursor(CursorMove);
  if (!SelectionIds.empty()) {
    const auto P1 = Editor_PixelToWorld(BoardPressX, BoardPressY);
    const auto P2 = Editor_PixelToWorld(x, y);
    EditorToolLength = static_cast<float>(P2[0] - P1[0]);
    EditorToolWidth = static_cast<float>(P2[1] - P1[1]);
    if (modifier == 1) {
      // Copies stay in place, the selected rows move; nothing without a distance.
      if (askDistance() == TypedDistance::Set) Objects_CopySelected(EditorToolLength, EditorToolWidth);
    } else if (modifier != 2 || askDistance() != TypedDistance::Cancelled) {
      // A cancelled box of the typed move cancels the move: the user chose not to.
      moveSelectedRows();
    }
  }
  finishEdit();
}

void Editor_ConnectPicks() {
  const double dx = BoardPickSecondAnchorX - BoardPickFirstAnchorX;
  const double dy = BoardPickSecondAnchorY - BoardPickFirstAnchorY;
  for (std::int64_t id : SelectionIds)
    if (ObjectTable_FindId(id)) Objects_OffsetCurrent(static_cast<float>(dx), static_cast<float>(dy));
  Editor_SelectTool("选择", CursorSelect);
  Board_Render();
  Editor_ClearPicks();
  Editor_SelectTool("选择", CursorSelect);
}

void Editor_ConnectRelease() {
  Editor_BeginUndoStep();
  Editor_ConnectPicks();
  finishEdit();
}

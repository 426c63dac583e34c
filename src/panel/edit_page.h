// The page 编辑 (page 1 of the tool panel): moves the selected objects by a typed
// distance in plan or vertically, optionally along a direction turned by an angle,
// and makes rows of copies with the same buttons (a given number of copies, or as
// many as fit into a total length). None of these begins an undo step: the changes
// join the open transaction of the object database.
#pragma once
#include <cstdint>
#include <string>

#include "document/object_table.h"  // kObjectLargestRowId

class QWidget;

// ---- The page ------------------------------------------------------------------------------
void Edit_BuildPage(QWidget* page);

// ---- The six buttons as one table ----------------------------------------------------------------
// A button's step from p = d sin a and q = d cos a (single precision): the plan step
// (dx, dy) or the vertical step (h, z) is (pq[0] q + pq[1] p, pq[2] q + pq[3] p).
struct EditMoveButton {
  const char* control;  // 超级按钮_右移 …
  const char* caption;  // "右  移" …
  bool vertical;        // 上移 and 下移: h along the axis of 单选框_X方向 / 单选框_Y方向, z along Z
  int pq[4];
  void (*click)();
};
inline constexpr int kEditMoveButtonCount = 6;
extern const EditMoveButton kEditMoveButtons[kEditMoveButtonCount];

struct EditStep {
  float first = 0, second = 0;  // (dx, dy) or (h, z), mm
};
// The step of a button for the distance d (mm) turned by angle (degrees).
EditStep Edit_ComputeStep(const EditMoveButton& button, float distance, double angleDegrees);

// ---- Click handlers -----------------------------------------------------------------------------------
void Panel_MoveRight();
void Panel_MoveForward();
void Panel_MoveLeft();
void Panel_MoveBack();
void Panel_MoveUp();
void Panel_MoveDown();
// Whenever 编辑框_移动距离 changes, 编辑框_上移距离 shows the same text.
void Panel_MirrorMoveDistance();
// 选择框_角度: on shows 编辑框_移动角度 with the focus; off hides it and sets it to "0".
void Panel_ToggleMoveAngle();

// ---- Moves and copies of the selection ------------------------------------------------------------------
// Adds (dx, dy) mm to the position of every selected row; "未选中物体" when none.
void Objects_OffsetSelected(float dx, float dy);
// n copy steps of Objects_CopySelected (dx, dy), n from 编辑框_复制数量; then the refresh.
void Panel_CopyByCount(int dx, int dy);
// n = 编辑框_复制总长 / 编辑框_移动距离 copy steps (none when the distance is 0).
void Panel_CopyByTotalLength(float dx, float dy);
enum class EditAxis { X, Y };
// Leaves a copy of every selected row in place and moves the row by dh along the
// axis and dz along Z; no refresh.
void Objects_CopySelectedVertical(double dz, double dh, EditAxis axis);

// ---- Row names ----------------------------------------------------------------------------------------
// The board picks rows by their ID below this limit; larger names are grips.
inline constexpr std::int64_t kEditLargestRowId = kObjectLargestRowId;
// True when copies more copy steps of the selection keep every new ID within the
// limit; copies is a count that may be far out of int range.
bool Edit_CopiesFit(double copies);

// ---- Texts -----------------------------------------------------------------------------------------
inline constexpr const char* kEditNothingSelected = "未选中物体";
inline constexpr const char* kEditBadDistance = "编辑框内容必须为数值,且不能小于0";
inline constexpr const char* kEditTooManyCopies = "复制数量太多，物体编号将超过999999，请减少复制数量！";

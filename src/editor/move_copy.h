// The editing releases 移动 (move the selection by the drag, by a typed distance,
// or copy it) and 连接 (move the selection so that the first picked grip lands on
// the second), and the undo step that every editing release begins first.
#pragma once

// ---- The undo step ---------------------------------------------------------------------------------
// Commits the open transaction of 数据库连接 (the previous edit becomes final; with
// none open nothing happens) and begins a new one, which Ctrl+Z rolls back.
void Editor_BeginUndoStep();

// ---- 移动 -------------------------------------------------------------------------------------------
// modifier 1 (Ctrl): copy by a typed distance; 2 (Shift): move by a typed
// distance; anything else: move by the drag. The tool is 选择 afterwards and the
// picks are cleared.
void Editor_MoveSelection(int x, int y, int modifier);
inline constexpr const char* kMoveAskLength = "请输入需要移动的长度";
inline constexpr const char* kMoveAskWidth = "请输入需要移动的宽度";
inline constexpr const char* kMoveAskTitle = "提示：";
inline constexpr const char* kMoveAskPreset = "3000";

// ---- 连接 -------------------------------------------------------------------------------------------
// Moves every selected row by the vector from the first to the second anchor, then
// returns to 选择 and clears the picks.
void Editor_ConnectPicks();
// The release of 连接: the undo step, then Editor_ConnectPicks.
void Editor_ConnectRelease();

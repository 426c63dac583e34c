// The commands that change the selected objects as a whole: elevation, nudges,
// copy with an offset, offset of one row, group name, drawing number and delete.
// Each walks SelectionIds, finds each ID's row and skips an ID whose row is gone;
// locked rows are never in SelectionIds, so these commands never change them. None
// begins an undo step: the callers that want one begin it first.
#pragma once
#include <string>
#include <string_view>

// ---- Texts of the commands ----------------------------------------------------------------
inline constexpr const char* kObjectsInputTitle = "请输入";
inline constexpr const char* kObjectsNoElevationSelection = "请先选择需要改变标高的物体！";
inline constexpr const char* kObjectsNoPositionSelection = "请先选择需要改变位置的物体！";
inline constexpr const char* kObjectsNoGroupSelection = "请先选择需要改变群组的物体！";
inline constexpr const char* kObjectsNoDrawingNumberSelection = "请先选择需要改变图号的物体！";
inline constexpr const char* kObjectsNothingSelected = "未选中物体";

// ---- Elevation and nudges -----------------------------------------------------------------------
// Asks for the new elevation (preset: Z of the first selected row) and writes it
// into 物体坐标Z of every selected row; cancelled, nothing changes.
void Objects_SetElevation();
// Adds delta (mm) to 物体坐标X, 物体坐标Y or 物体坐标Z of every selected row; the
// tool panel's box shows the last row's new value.
void Objects_MoveX(int delta);
void Objects_MoveY(int delta);
void Objects_MoveZ(int delta);

// ---- Copy and offset -------------------------------------------------------------------------------
// Leaves a copy of every selected row in place (new ID, not selected) and moves the
// selected rows themselves by (dx, dy) mm; then the whole scene is refreshed.
void Objects_CopySelected(double dx, double dy);
// Moves the record set's current row by (dx, dy) mm; no find, no refresh.
void Objects_OffsetCurrent(float dx, float dy);

// ---- Group name and drawing number ---------------------------------------------------------------
// Ask for a text and write it into 群组 / 图号 of every selected row (several drawing
// numbers are joined by commas as typed); cancelled, nothing changes.
void Objects_SetGroup();
void Objects_SetDrawingNumber();

// ---- Delete ----------------------------------------------------------------------------------------
// Deletes every selected row; the caller renders (and so rebuilds the selection).
void Objects_DeleteSelected();

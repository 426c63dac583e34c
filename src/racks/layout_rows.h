// The row writers of the warehouse plan: a floor, a wall, the four walls of a
// building, a building column, the building-column grid with its edge columns and
// dimension marks, a rack main frame and a rack sub frame. Each appends rows to
// 物体库 through the shared record set (ObjectTable_AddRow, ObjectTable_SetField);
// none begins or commits an undo step, selects the new rows or refreshes the board:
// the caller does. Positions are the middle of the row, mm; angles degrees.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "racks/four_scheme.h"

// ---- Solid plan objects ---------------------------------------------------------------------
// A floor row of group "地板" + suffix.
void Scheme_AddFloor(double x, double y, std::string_view suffix, float length, float width);
// A wall row of group "墙体" + suffix; width is the thickness.
void Scheme_AddWall(double x, double y, std::string_view suffix, double angle, float length, float width,
                    float height);
// The four walls (200 thick, 仓库高 high) around the inner rectangle 仓库长 x 仓库宽
// centred at (x, y); the two along X are 400 longer and close the corners.
void Scheme_AddBuildingWalls(double x, double y, std::string_view suffix);
// A building column, 仓库高 high.
void Scheme_AddColumn(double x, double y, double angle, float length, float width);

// ---- The building-column grid -------------------------------------------------------------------
// One row of the grid, in the order it is written.
enum class SchemeGridRowKind { Column, HorizontalMark, VerticalMark };
struct SchemeGridRow {
  SchemeGridRowKind kind;
  double x, y;           // middle, mm
  double length, width;  // a column's size; a mark's measured distance (width unused)
};
inline constexpr const char* kSchemeHorizontalMark = "水平标注";  // measures along X
inline constexpr const char* kSchemeVerticalMark = "垂直标注";    // measures along Y
inline constexpr float kSchemeMarkWidth = 800;
inline constexpr double kSchemeMarkOffset = 200;  // marks stand this far outside the building

// The counts of one axis: inner columns and the last gap before the span's far end.
// A pitch of 0 or less has no grid; a count below 0 is taken as 0, so that the last
// gap then measures the whole span.
struct SchemeGridAxis {
  bool valid = false;
  int count = 0;
  double lastGap = 0;
};
SchemeGridAxis SchemeGrid_Axis(double span, double pitch);
// The rows of the grid of the building whose lower-left corner is (x, y); none when a
// pitch (列间距 + 柱子长, 行间距 + 柱子宽) is 0 or less.
std::vector<SchemeGridRow> SchemeGrid_Rows(const FourSchemeParams& p, double x, double y);
// Writes the grid of the page's inputs at (x, y).
void Scheme_AddColumnGrid(float x, float y);

// ---- Rack frames --------------------------------------------------------------------------------
// The rack inputs of the page 货架 (and the base screw height of the page 立库设计)
// that a frame row takes, read when the row is written.
struct RackPageInputs {
  float 货架长度 = 0, 货架宽 = 0, 货架高度 = 0, 立柱宽 = 0, 螺杆高度 = 0;
  std::string 货架名称, 货架编号, 三维文件, 货架编组;
};
RackPageInputs Rack_ReadPageInputs();
// A main frame (two uprights) and a sub frame (one) centred at (x, y); 立库否 is
// written only when the text is not empty.
void Scheme_AddMainFrame(double x, double y, float angle, std::string_view 立库否);
void Scheme_AddSubFrame(double x, double y, float angle, std::string_view 立库否);

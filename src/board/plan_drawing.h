// The 2D plan of the object table: every visible row of 物体库 with its pick name,
// colour, transform, line pattern, figure by kind and, when selected, its grips.
#pragma once
#include <cstdint>
#include <string>

// The pick name of the grip last hit by a press (0 none); that grip shows in the
// hover colour.
extern std::int64_t BoardHoverHit;

// Grip k (1 to 5) of the row with that ID: names above 1000000 are grips.
inline constexpr std::int64_t Board_GripName(std::int64_t id, int k) { return id + k * 1000000LL; }

// Draws every visible row in table order, then rebuilds the selection lists; the
// record set ends open on the whole table after its last row.
void Board_DrawPlan();

// The fields of one row that its figure uses.
struct BoardPlanRow {
  std::string kind;      // 物体名称
  std::string name2;     // 绘图名称
  std::string name3;     // 绘图名称三维
  std::string file3;     // 三维文件名
  float L = 0, W = 0, H = 0, U = 0;
  double angleX = 0, angleY = 0;
  std::int64_t listNumber = 0;  // 绘图列表号
};
// The figure of a row in its local frame by the kind table (no colour, names or
// transform); L and W as the tilt projection leaves them come back in the row.
void Board_DrawPlanFigure(BoardPlanRow& row, bool layoutPage);
// The tilt projection of beams tilted out of the plan by Y角度 and X角度.
void Board_TiltProjection(BoardPlanRow& row);
// Colour of a row: the integer colours 0 and 16777215 contrast with the background.
struct BoardColour {
  double r, g, b;
};
BoardColour Board_RowColour(std::int64_t colour, double r, double g, double b, bool layoutPage);

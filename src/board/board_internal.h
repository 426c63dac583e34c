// Helpers shared by the board's drawing files (not part of the folder's interface).
#pragma once
#include <initializer_list>

#include "board/board.h"

// The value of pi the board's angles have always been turned into radians with.
inline constexpr double kBoardPi = 3.1415926535;
// Two coordinates closer than this are the same.
inline constexpr double kBoardCoincident = 0.0000001;
// A count read from a row (treads, panel joints) above this, or not finite, draws
// the figure's outline only: the plan is drawn on every frame.
inline constexpr int kBoardMaxDrawnCount = 10000;

inline bool Board_HasThree(BoardPoint p) { return p.size() >= 3; }

// One plan segment (x1, y1) - (x2, y2).
struct BoardSegment {
  double x1, y1, x2, y2;
};
// The segments as one GL_LINES primitive in the plane z.
void Board_DrawSegments(double z, std::initializer_list<BoardSegment> segments);

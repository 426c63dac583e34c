// The hardware drawings of the page 五金: one bolt drawn as one block into a new
// drawing, in top view (the nut's hexagon and the bolt's circle) or in side view
// (shank, head and the head's centre line), commented with a HardwareComment and
// named 名称 "_" number; the number box rises after each drawing.
#pragma once
#include "cadparts/outline_block.h"

inline constexpr int kHardwareColour = 3;
inline constexpr double kHardwarePi = 3.1415926535;  // tan 30 degrees as tan(pi / 6)
inline constexpr const char* kHardwareDoneTip = "插入完毕";

// ---- Outlines (mm; s width across flats, d bolt diameter, L length, m head thickness) ----
// The hexagon through (-2u, 0), (-u, h), (u, h), (2u, 0), (u, -h), (-u, -h), h = s / 2,
// u = h tan 30 degrees (h and u single precision), and the circle of diameter d.
ComponentOutline Hardware_TopViewOutline(float s, float d);
ComponentOutline Hardware_SideViewOutline(float d, float L, float s, float m);
// -8u: where the top view's block is inserted along X.
double Hardware_TopViewInsertX(float s);

// ---- Commands ---------------------------------------------------------------------------------
// Click handlers of 按钮_写入五金俯 and 按钮_写入五金侧: a new drawing, the block of
// the number in 编辑框_五金编号, the tip "插入完毕" when a drawing took it.
void Hardware_OnWriteTopView();
void Hardware_OnWriteSideView();
// Define, comment and insert the block into the active drawing, zoom to extents and
// raise the number box; false when no drawing is active (nothing drawn, number kept).
bool Hardware_DrawTopViewBlock(int n);
bool Hardware_DrawSideViewBlock(int n);

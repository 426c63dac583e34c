// The whole-platform drawing: the part blocks of the full build and the layout on the
// platform's column grid.
#pragma once
#include <vector>

#include "platform/cad/platform_cad.h"

// The column grid: B nodes along x, A along y, spacings H and V, node rotation R (all
// three single precision), centred on (x0, y0). Direction: the index of 组合框_主梁方向.
struct PlatformCadGrid {
  int direction = -1;
  int A = 1, B = 1;
  float H = 0, V = 0, R = 0;
  double x0 = 0, y0 = 0;
  double x(int i) const;  // i = 1 left .. B right
  double y(int j) const;  // j = 1 top .. A bottom
};
PlatformCadGrid PlatformCad_ReadGrid(double x0, double y0);

// One reference of the node loop, with its z scale (30 for columns).
struct PlatformCadNodeReference {
  PlatformCadReference reference;
  double scaleZ = 1;
};
// The legend column of the small parts (its x leaves the origin out).
std::vector<PlatformCadReference> PlatformCad_LegendReferences(const PlatformCadGrid& grid);
// Column, base plate and top plate of node (i, j).
std::vector<PlatformCadNodeReference> PlatformCad_NodeReferences(const PlatformCadGrid& grid, int i, int j);
// CurrentObjectNumber and CurrentBeamObjectNumber := the first free numbers; a range
// taken throughout keeps its global.
void PlatformCad_ProbeObjectNumbers();
// The 16 blocks of the full build under the current counters.
void PlatformCad_BuildWholePlatformBlocks();

void PlatformCad_DrawWholePlatform(double x0, double y0);
void PlatformCad_InsertWholePlatform();   // 按钮_插入平台CAD总
void PlatformCad_InsertPlatformLayout();  // 按钮_插入平台CAD

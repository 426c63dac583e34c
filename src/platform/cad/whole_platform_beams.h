// The beam sections of the whole-platform layout: what a node of the column grid places
// of main and secondary beams, one rule set per main-beam direction.
#pragma once
#include <string>
#include <vector>

#include "platform/cad/whole_platform.h"

// The window inputs the beam sections read; widths and lengths in mm.
struct PlatformCadBeamInputs {
  int sec = -1;        // 组合框_主梁截面: 0 H型钢, 1 抱焊梁, 2 矩形, 3 C型
  bool topJoint = false;  // 选择列表框_立柱连接 at 0 (顶  接); anything else the side joint
  bool flush = false, stacked = false, rack = false;
  double colW = 0, colH = 0, mW = 0, tW = 0, eL = 0, mL = 0, sW = 0, sL = 0, esL = 0;
  double wholeTw = 0, wholeColW = 0;  // the boxes read as whole numbers
  float bg = 0, g = 0, sWSingle = 0, RL = 0;
  long long n = 0;
  std::string mainName, secondaryName;  // prefix only: the section's item text
  std::string mainCounter, secondaryCounter;
};
PlatformCadBeamInputs PlatformCad_ReadBeamInputs();
inline constexpr const char* kPlatformCadNoMainBeamSectionMessage = "请选择主梁截面。";

// Main beams along x (direction 0) and along y (direction 1) at node (i, j).
std::vector<PlatformCadReference> PlatformCad_BeamsAcross(const PlatformCadGrid& grid, const PlatformCadBeamInputs& in,
                                                         int i, int j);
std::vector<PlatformCadReference> PlatformCad_BeamsAlong(const PlatformCadGrid& grid, const PlatformCadBeamInputs& in,
                                                        int i, int j);

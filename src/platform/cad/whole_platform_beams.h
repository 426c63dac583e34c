// The beam sections of the whole-platform layout: what a node of the column grid places
// of main and secondary beams, one rule set per main-beam direction.
#pragma once
#include <string>
#include <vector>

#include "platform/cad/whole_platform.h"
#include "platform/generator_internal.h"

// The window inputs the beam sections read, widths and lengths in mm: the beam boxes the
// board layout reads too, and what the drawing reads besides.
struct PlatformCadBeamInputs : PlatformBeamInputs {
  bool stacked = false, rack = false;
  float bg = 0, sWSingle = 0, RL = 0;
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

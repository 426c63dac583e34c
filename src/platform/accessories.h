// The last stages of a platform run, after the grid and the extents: decking, guardrail,
// sliding door, horizontal bracing, column bracing and dimension marks, and the guardrail
// layouts they call. Every stage reads its inputs from the window when it runs; the
// pre-flight of the run has checked the records and spacings they need.
#pragma once
#include <cmath>
#include <string>

#include "platform/generator.h"

// ---- The stages ----------------------------------------------------------------------------
// The six stages in their order, over the frame of the run that has laid out the grid.
void Platform_LayAccessories(const PlatformFrame& f);
// What the stages need before anything is written: the records of the switched-on parts
// (one message naming every missing one), their margins below 100 %, a post spacing
// above 1e-7 when an edge layout writes (kTemplateGuardSpacingMessage), and the numbers of the boxes the stages read.
// The message to show, or "" when the run may write.
std::string Platform_CheckAccessories();
// After the caption of 编辑框_护柱间距: the spacing leaves no panel between two posts.
inline constexpr const char* kPlatformPostSpacingMessage = "必须大于护栏立柱的宽度！";
// After the caption of 编辑框_栏柱间隙: a rack platform's panel between two columns has no length left.
inline constexpr const char* kPlatformRackGapMessage = "过大，立柱间放不下护栏！";

// ---- The edge guardrail layouts --------------------------------------------------------------
// Posts, panels and closing angles along the four edges of a platform that is not on racks;
// centre (cx, cy) of the grid, deck length along and width across the main beams (mm),
// base angle in degrees. Both return the guardrail height of the guardrail model.
float Platform_LayGuardrailsHorizontal(double cx, double cy, float deckLength, float deckWidth, float angle);
float Platform_LayGuardrailsVertical(double cx, double cy, float deckLength, float deckWidth, float angle);
// Bays of a run of length L (mm) with posts at most S apart: L / S when it divides within
// 1e-7, else the whole quotient + 1; 0 for a run of 0 or less. S is above 1e-7.
long long Platform_GuardBayCount(double length, double spacing);
// What an edge layout of a deck that long and wide writes with the window's switches:
// its rows, and its shortest panel or closing angle (the pitch less the post width;
// +inf when it writes none).
struct PlatformGuardWork {
  double rows = 0;
  double shortestPanel = INFINITY;
};
PlatformGuardWork Platform_GuardrailWork(float deckLength, float deckWidth);

// The rows the accessory stages write after the grid of the frame (its extents set):
// the guardrail stage's apart from the others', and the guardrail's shortest panel.
struct PlatformAccessoryWork {
  double guardrailRows = 0, otherRows = 0;
  double shortestPanel = INFINITY;
};
PlatformAccessoryWork Platform_AccessoryWork(const PlatformFrame& f);

// ---- The rack-platform guardrail run ---------------------------------------------------------
// One panel per column span of the four outer edges, from the first node (x, y): the one with
// the smallest X and the largest Y; closing angles along the edges the main-beam direction
// selects. deckLength, deckWidth and flag are passed along but not used.
void Platform_LayRackPlatformGuardrail(double x, double y, float deckLength, float deckWidth, float angle, int flag,
                                       long long ny, float sY, long long nx, float sX);

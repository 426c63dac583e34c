// The whole-platform drawing: the part blocks of the full build and the layout on the
// platform's column grid.
#pragma once
#include <optional>
#include <string>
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

// Before anything is drawn or counted (whole_platform_checks.cpp): the number check of
// every box the full build (fullBuild) or the layout alone reads as a number and of the
// records of the parts it makes, then the copied texts of those records; the first
// refusal's message, "" when all pass. A switched-off guardrail or bracing is not read.
std::string PlatformCad_CheckWholePlatform(bool fullBuild);
// The references the layout puts into the drawing (every node of its loop counted too),
// worked out from the same grid, node and edge counts, and the caption of the box whose
// value makes most of them. The checks above refuse a layout past
// Work_Limits.platformCadReferences, and a size, spacing or rail of no length.
struct PlatformWork;
PlatformWork PlatformCad_WholePlatformWork();

void PlatformCad_DrawWholePlatform(double x0, double y0);
void PlatformCad_InsertWholePlatform();   // 按钮_插入平台CAD总
void PlatformCad_InsertPlatformLayout();  // 按钮_插入平台CAD

// ---- Guardrails round the platform (whole_platform_guardrails.cpp) -------------------------
// After the node loop: on a heavy or C-beam platform the outline layout of the main-beam
// direction (whatever 选择框_护栏 and 选择框_护柱 say: each raises the guardrail counter
// and defines its rails), on a rack-supported one the rack layout when 选择框_护栏 is
// checked, else nothing.
void PlatformCad_DrawWholePlatformGuardrails(const PlatformCadGrid& grid);
// The rail rows refused (message shown, true) when rails are to be drawn and the
// stored count lies outside 0 to 100; the whole platform is then not drawn at all.
bool PlatformCad_RefuseWholePlatformGuardrails();
// Round the centre (x0, y0) of a platform M along the main beams by C across them:
// posts (P field 23 + 护柱长 / 护柱短 + "_" + the post counter, not defined here) and
// rails (G field 25 + 长护栏 / 短护栏 + "_" + the new guardrail number).
void PlatformCad_LayGuardrailsHorizontal(double x0, double y0, float M, float C);  // main beams along x
void PlatformCad_LayGuardrailsVertical(double x0, double y0, float M, float C);    // along y
// The rails between the outer columns of the A × B grid whose top-left node is (x1, y1).
void PlatformCad_LayRackPlatformGuardrails(double x1, double y1, int A, float V, int B, float H);
// What a layout defines and inserts under the rail number n: the lengths of its rail
// along x (长护栏) and along y (短护栏), none for a rail whose edges have no interval
// (an edge of no length, a post spacing of 0 or less), and its references in insertion
// order, every rail once per rail row.
struct PlatformCadGuardrailPlan {
  std::optional<float> longRail, shortRail;
  std::vector<PlatformCadReference> references;
};
enum class PlatformCadOutlineLayout { Horizontal, Vertical };
PlatformCadGuardrailPlan PlatformCad_PlanOutlineGuardrails(PlatformCadOutlineLayout layout, double x0, double y0,
                                                           float M, float C, const std::string& n);
PlatformCadGuardrailPlan PlatformCad_PlanRackPlatformGuardrails(double x1, double y1, int A, float V, int B, float H,
                                                                const std::string& n);

// ---- The bracing section (whole_platform_bracing.cpp) ------------------------------------------
// The last step of the layout: the horizontal bracing when 选择框_水平支撑 is checked,
// PlatformCadColumnBracingCounter raised by one (drawn or not), then the column bracing
// when 选择框_柱间支撑 is checked, under the new number.
void PlatformCad_DrawBracing(const PlatformCadGrid& grid);
// The left and right blocks under the unchanged horizontal-bracing counter (a drawing
// that defines them keeps them), with direction 0 the brace angle written into
// 编辑框_水平支撑角度Z first; then the X of every bay of the band.
void PlatformCad_DrawHorizontalBracing(const PlatformCadGrid& grid);
void PlatformCad_DrawColumnBracing(const PlatformCadGrid& grid);

// The bay of a horizontal X by direction (the top-plate section and the offsets swap
// with direction 1).
struct PlatformCadHorizontalBay {
  float dx = 0, dy = 0;
};
PlatformCadHorizontalBay PlatformCad_HorizontalBracingBay(const PlatformCadGrid& grid);
// The bay centres of the X's: row bay A \ 2 left to right, then column bay B \ 2 top
// down, the bay where the two bands cross left out.
std::vector<CadPoint3> PlatformCad_HorizontalBracingPoints(const PlatformCadGrid& grid);
// The pair (left, right) at every one of those points, each with its own rotation.
std::vector<PlatformCadReference> PlatformCad_HorizontalBracingReferences(
    const PlatformCadGrid& grid, const std::vector<PlatformCadReference>& pair);

// The column-bracing patterns (单选框_交叉, 单选框_人形, 单选框_八字) and the two blocks
// of each: 竖 (柱间支撑竖, in the planes of the column lines, inserted along y) and
// 横 (柱间支撑横, in the planes of the row lines, inserted along x).
enum class PlatformCadBracePattern { Cross, InvertedV, Splayed };
enum class PlatformCadBracePlane { Column, Row };
PlatformCadColumnBraceSize PlatformCad_ColumnBraceSize(const PlatformCadGrid& grid, PlatformCadBracePattern pattern,
                                                       PlatformCadBracePlane plane);
// Every reference of the block of that name in the pattern, in insertion order.
std::vector<PlatformCadReference> PlatformCad_ColumnBraceReferences(const PlatformCadGrid& grid,
                                                                    PlatformCadBracePattern pattern,
                                                                    PlatformCadBracePlane plane,
                                                                    const std::string& name);

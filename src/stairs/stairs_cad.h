// The stairs in CAD: the part blocks of the shop drawing, the assembly block that
// the drawing query reads back, and the three-view drawing of 按钮_插入CAD
// ("CAD图三视图") with its parts sheet, end view and dimensions. Lengths in mm, angles in
// degrees unless a name says radians; block coordinates have y upward, z = 0.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "cad/exports.h"  // CadPoint3
#include "stairs/stairs.h"

// ---- Part blocks ----------------------------------------------------------------------------
// Each defines one block at base point (0, 0, 0) in the active drawing (outlines
// closed, circles, hidden lines in ACAD_ISO03W100 at linetype scale 0.6) with its
// "/" comment, and inserts nothing. Where a parameter is single precision in the
// drawing, its caller hands the decimal that single value shows.
// Reads 编辑框_踏板连接展开长 and 编辑框_踏板连接孔距边: the hole pair of tread i lies
// A / 2 − E either side of (i × g − dx, i × r − dy).
void StairsCad_BuildStringerSideBlock(double L, double H, double f, double gb, double ft, double it, double g,
                                      double r, int N, double dx, double dy);
// Reads 编辑框_踏板连接料厚 for its hidden edge.
void StairsCad_BuildStepSideBlock(double A, double B, double Dh, double E1, double E2);
// Reads 编辑框_楼板料厚.
void StairsCad_BuildTreadPlateBlock(double A, double Hp, double Dh, double E1, double E2, double W);
// By the section kind chosen (单选框_矩形, 单选框_C型钢, 单选框_槽钢).
void StairsCad_BuildStringerSectionBlock(double a, double b, double lip, double t);
void StairsCad_BuildAngleBlock(double a, double b, double t, std::string_view name);
void StairsCad_BuildHookSideBlock(double a, double b, std::string_view name, int colour, double t, double leg);
void StairsCad_BuildPostBlock(double D, double h, double s);
void StairsCad_BuildClosurePlateBlock(double A, double B, std::string_view name, int colour);
void StairsCad_BuildHookTopBlock(double A, double B, std::string_view name, int colour);
// By the tube kind chosen (单选框_方管, 单选框_圆管).
void StairsCad_BuildRailSectionBlock(double D, double t, std::string_view name);
void StairsCad_BuildLongRailBlock(double a, double D, double u, double v);
void StairsCad_BuildShortRailBlock(double a, double D, double u);
void StairsCad_BuildTreadFrontBlock(double A, double B);

// ---- The assembly block -------------------------------------------------------------------
// The top view of the whole stairs (two stringers in the colour, N + 1 tread lines in
// colour 4) centred on the base point, with its StairsComment: "组合部件,楼梯_" number
// ",#" sizes "#" record "#" cost list "#" drawing number.
void StairsCad_BuildAssemblyBlock(double L, double bw, std::string_view blockName, int colour, float Wst, float x1,
                                  float g, int N, std::string_view sizes, std::string_view stairsRecord,
                                  std::string_view costList, std::string_view number, std::string_view drawing);

// ---- What the drawing takes from the window and the calculation ------------------------------
struct StairsCadDesign {
  // Fields (mm), single values: run, width, rise, stringer section height and width,
  // tread plate height and width (as the run wrote it), guardrail tube and height,
  // distance of the first post from the foot.
  double L = 0, W = 0, H = 0, Hb = 0, Bb = 0, tp = 0, tw = 0, Dg = 0, Hg = 0, ed = 0;
  // The calculation: multiple k, final angle θ (degrees), riser R (mm), tread count
  // N, going g, bottom cuts a and b, first-step drop d, top cut f (1/k units), posts
  // P, post spacing p (1/k units), weight Wt (kg) and area At (m²).
  double k = 1, theta = 0, R = 0;
  int N = 0;
  double g = 0, a = 0, b = 0, d = 0, f = 0, P = 0, p = 0, Wt = 0, At = 0;
};
StairsCadDesign StairsCad_ReadDesign(const StairsRun& run);

// What only the drawing computes from the design.
struct StairsCadSizes {
  double s = 0;   // drawing scale L / 100
  double G = 0;   // going (mm) g × k
  double t0 = 0;  // tread offset round((tp / 2) / tan θ, 2)
  double Lr = 0;  // long rail ((L/k − f) × k − ed + Dg) / cos θ
  double Sr = 0;  // short rail round(((p − (Dg + 1)/k) / cos θ) × k, 2)
  double u = 0, v = 0;  // tube end offsets Dg × tan θ, Dg × tan(90° − θ)
  double x0 = 0;  // left edge of the end view L + 1500
};
StairsCadSizes StairsCad_Sizes(const StairsCadDesign& design);

// ---- The drawing's rows -----------------------------------------------------------------------
enum class StairsCadPassword { Long, Short };  // CadLongInsertPassword, CadShortInsertPassword
// One insertion (block name, or the path of the frame drawing), or a label: an
// MText of width 10000 on layer "0" in colour 7 when label is set.
struct StairsCadRow {
  std::string block;
  double x = 0, y = 0;
  double sx = 1, sy = 1, sz = 1;
  double rotation = 0;  // radians
  StairsCadPassword password = StairsCadPassword::Long;
  std::string label;    // a label's text; empty for an insertion
  double height = 0;    // a label's text height
};
// The elevation: the stringer side view at the origin; tread i (1..N) as 踏步侧面 and
// 踏板; post j (1..P) with its short rail, or the long rail at the last post.
StairsCadRow StairsCad_StringerRow();
std::vector<StairsCadRow> StairsCad_TreadRows(const StairsCadDesign& design, int i);
std::vector<StairsCadRow> StairsCad_PostRows(const StairsCadDesign& design, int j);
// The two frames around the elevation and the parts sheet, in drawing order (40 rows).
std::vector<StairsCadRow> StairsCad_SheetRows(const StairsCadDesign& design);
// The end view's stringers and posts (4 rows), then the tread fronts (N rows).
std::vector<StairsCadRow> StairsCad_EndViewRows(const StairsCadDesign& design);
std::vector<StairsCadRow> StairsCad_TreadFrontRows(const StairsCadDesign& design);
// Inserts the row, or adds the label.
void StairsCad_Put(const StairsCadRow& row);

// The eight rotated dimensions, their lines o + 300 (o + 200 for no. 7) from the
// measured points, o the dimension offset (mm).
struct StairsCadDimension {
  CadPoint3 ext1, ext2, line;
  double angle = 0;  // degrees
};
std::vector<StairsCadDimension> StairsCad_Dimensions(const StairsCadDesign& design, double offset);
// The dimension offset factor of this drawing (o = factor × s): 0, whatever factor an
// earlier drawing of the session left in CadScaleSettings.
inline constexpr double kStairsCadDimensionOffsetFactor = 0;
// "楼梯角度：" θ " °", "楼梯重量：" Wt " kg", "楼梯面积：" At (2 decimals) " ㎡", each line
// ended by CR LF.
std::string StairsCad_Summary(float theta, float Wt, float At);

// ---- The command ---------------------------------------------------------------------------------
// The texts that would break a record or the block name, refused before anything is
// drawn or stored: the message naming the box and the character, "" when none does.
std::string StairsCad_CheckTexts();
// The entities the three views draw for the run's treads and posts, bounded by
// Work_Limits.stairsCadEntities: past it the refusal naming 楼梯高度 (treads) or 护柱间距
// (posts); "" within it.
std::string StairsCad_CheckWork(const StairsRun& run);
enum class StairsCadResult {
  Refused,  // a text or a number refused; nothing drawn, no cell written
  NoCad,    // no CAD application answered: its notice stands, the calculation ran
  Drawn,
};
// Attaches, opens a new drawing, makes the dimension style 新s, runs the calculation
// as the CAD run with the part blocks and the elevation at its points, then the
// frames, parts sheet, end view, dimensions, summary, assembly block, angle
// dimension and the zoom to extents.
StairsCadResult StairsCad_DrawThreeViews();
// The click of 按钮_插入CAD: the drawing, "插入完毕" when it was drawn, and the select
// tool (the cursor kept) unless the drawing was refused.
void Stairs_InsertCad();
inline constexpr const char* kStairsCadFinished = "插入完毕";

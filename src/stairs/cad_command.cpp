// The stairs three-view drawing of 按钮_插入CAD: the checks that come before anything
// is drawn, the CAD set-up, the calculation's CAD run with the part blocks and the
// elevation at its points, and the sheet, end view, dimensions, summary and
// assembly block that follow it.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "cad/cad.h"
#include "cadparts/cadparts.h"
#include "cadparts/drawing_steps.h"
#include "common/text.h"
#include "common/work_limits.h"
#include "document/settings_table.h"
#include "editor/editor_state.h"
#include "port/ui/ui.h"
#include "shell/balloon.h"
#include "stairs/stairs_cad.h"
#include "stairs/stairs_internal.h"

namespace {

constexpr const char* kNumberBox = "编辑框_楼梯编号";
constexpr const char* kDrawingBox = "编辑框_楼梯图";
constexpr const char* kDescriptionBox = "编辑框_楼梯说明";
constexpr int kStringerColour = 5;

// ---- Texts bound for the records and the block name ----------------------------------------------

// "#" and the characters no block name holds ("," and "/" among them).
std::vector<std::string_view> numberCharacters() {
  std::vector<std::string_view> reserved = {kCommentRecordSeparator};
  for (const char* c = kCadAppSymbolNameExcluded; *c; ++c) reserved.emplace_back(c, 1);
  return reserved;
}

struct BoundText {
  const char* control;
  const char* caption;
  std::vector<std::string_view> reserved;
};
// The description is field 31 of the stairs record (10, 51), which is a settings
// cell; the drawing number closes the assembly comment; the stairs number is part of
// the block name and of the comment's envelope.
const std::vector<BoundText>& boundTexts() {
  static const std::vector<BoundText> rows = {
      {kDescriptionBox, "楼梯说明", {kCommentSizeSeparator, kCommentRecordSeparator, "&", "§"}},
      {kDrawingBox, "楼梯图", {kCommentRecordSeparator}},
      {kNumberBox, "楼梯编号", numberCharacters()},
  };
  return rows;
}

// ---- The calculation's CAD run ------------------------------------------------------------------------

// A product of single-precision quantities as the decimal its single value shows.
double mm(double v) { return Stairs_Shown(static_cast<float>(v)); }

void putAll(const std::vector<StairsCadRow>& rows) {
  for (const StairsCadRow& row : rows) StairsCad_Put(row);
}

// Before the tread loop: the stringer side view (inserted at once) and the blocks of
// the treads, their connection pieces and the hooks.
void defineTreadBlocks(const StairsCadDesign& d) {
  const StairsCadSizes z = StairsCad_Sizes(d);
  const double k = d.k;
  StairsCad_BuildStringerSideBlock(d.L, d.H, mm(d.a * k), mm(d.b * k), mm((d.a + d.d) * k), mm(d.f * k), z.G, d.R, d.N,
                                   z.t0, d.tp / 2);
  StairsCad_Put(StairsCad_StringerRow());
  const double A = Stairs_SingleValue("编辑框_踏板连接展开长"), B = Stairs_SingleValue("编辑框_踏板连接成形宽");
  const double Dh = Stairs_SingleValue("编辑框_踏板连接孔径"), E = Stairs_SingleValue("编辑框_踏板连接孔距边");
  StairsCad_BuildStepSideBlock(A, B, Dh, E, E);
  StairsCad_BuildTreadPlateBlock(A, d.tp, Dh, E, E, d.tw);
  StairsCad_BuildStringerSectionBlock(d.Hb, d.Bb, 15, Stairs_SingleValue("编辑框_料厚"));
  StairsCad_BuildAngleBlock(B, B, Stairs_SingleValue("编辑框_踏板连接料厚"), "踏板连接");
  StairsCad_BuildAngleBlock(40, 40, 5, "楼梯挂钩侧");
  StairsCad_BuildHookSideBlock(38, 50, "楼梯挂钩侧2", 5, 3, 20);
}

// Before the post loop: the posts, rails, unit rectangles, closure plate and hook top.
void definePostBlocks(const StairsCadDesign& d) {
  const StairsCadSizes z = StairsCad_Sizes(d);
  StairsCad_BuildPostBlock(d.Dg, d.Hg, z.u);
  Cad_AddRectangleBlock(1, 1, "矩形", 5);
  StairsCad_BuildClosurePlateBlock(2 * d.Bb, mm(d.b * d.k), "封板b", 5);
  Cad_AddRectangleBlock(1, 1, "踏板俯", 4);
  StairsCad_BuildHookTopBlock(d.Bb, 40, "楼梯挂钩俯", 5);
  StairsCad_BuildRailSectionBlock(d.Dg, Stairs_SingleValue("编辑框_护栏料厚"), "护栏截面");
  StairsCad_BuildLongRailBlock(z.Lr, d.Dg, z.u, z.v);
  StairsCad_BuildShortRailBlock(z.Sr, d.Dg, z.u);
}

// The calculation as the CAD run; with drawing, the blocks and the elevation go in at
// its points. The design of a complete run, nothing when it stopped.
std::optional<StairsCadDesign> runCalculation(bool drawing) {
  struct Reset {
    ~Reset() { StairsCadRun = {}; }
  } reset;
  std::optional<StairsCadDesign> design;
  StairsCadRun = {};
  StairsCadRun.cadRun = true;
  StairsCadRun.beforeTreads = [&](const StairsRun& run) {
    design = StairsCad_ReadDesign(run);
    if (drawing) defineTreadBlocks(*design);
  };
  if (drawing) {
    StairsCadRun.tread = [&](const StairsRun&, int i) { putAll(StairsCad_TreadRows(*design, i)); };
    StairsCadRun.beforePosts = [&](const StairsRun&) { definePostBlocks(*design); };
    StairsCadRun.post = [&](const StairsRun&, int j) { putAll(StairsCad_PostRows(*design, j)); };
  }
  Stairs_Recalculate();
  return design;
}

// ---- After the calculation ---------------------------------------------------------------------------------

void drawSheetAndEndView(const StairsCadDesign& d) {
  putAll(StairsCad_SheetRows(d));
  putAll(StairsCad_EndViewRows(d));
  StairsCad_BuildTreadFrontBlock(d.W - 2 * d.Bb, d.tp);
  putAll(StairsCad_TreadFrontRows(d));
}

void drawDimensionsAndSummary(const StairsCadDesign& d) {
  const double s = StairsCad_Sizes(d).s;
  for (const StairsCadDimension& dim : StairsCad_Dimensions(d, kStairsCadDimensionOffsetFactor * s))
    Cad_AddRotatedDimension(dim.ext1, dim.ext2, dim.line, dim.angle, "");
  Cad_SetActiveTextStyle("Standard");
  Cad_AddMText({d.L + d.W + 2500, d.H + d.Hg, 0}, 5000,
               StairsCad_Summary(static_cast<float>(d.theta), static_cast<float>(d.Wt), static_cast<float>(d.At)),
               5 * s, "0", 7);
}

void drawAssembly(const StairsCadDesign& d) {
  const StairsCadSizes z = StairsCad_Sizes(d);
  const std::string number = Stairs_Text(kNumberBox);
  const std::string name = kCommentStairsPrefix + number;
  const std::string sizes = Text_Join(
      {Stairs_Text("编辑框_楼梯长度"), Stairs_Text("编辑框_楼梯宽度"), Stairs_Text("编辑框_楼梯高度")}, kCommentFieldSeparator);
  StairsCad_BuildAssemblyBlock(d.L, d.Bb, name, kStringerColour, static_cast<float>(d.W),
                               static_cast<float>(z.G / 2 - z.t0), static_cast<float>(z.G), d.N, sizes,
                               Settings_Read(kStairsRecordRow, kStairsRecordColumn),
                               Settings_Read(kStairsCostRow, kStairsRecordColumn), number, Stairs_Text(kDrawingBox));
  Cad_InsertBlock({d.L / 2, -1700, 0, name.c_str(), 1, 1, 1, 0, CadLongInsertPassword.c_str()});
}

// The angle between the floor and the stringer's lower edge, from where they meet.
void drawAngleDimension(const StairsCadDesign& d) {
  const double x = d.b * d.k, reach = 0.75 * d.L;
  Cad_AddAngularDimension({x, 0, 0}, {reach + x, 0, 0}, {reach + x, reach * std::tan(d.theta * kCadDegreesToRadians), 0},
                          "", "5");
}

bool refuse(const std::string& message) {
  if (message.empty()) return false;
  Ui_MessageBox(message);
  return true;
}

}  // namespace

std::string StairsCad_CheckWork(const StairsRun& run) {
  // Per tread: its two holes in each stringer, its nose line, its plate in the front
  // view and its side view; per post its block and rail pieces.
  constexpr double kPerTread = 6, kPerPost = 4;
  const double entities = kPerTread * std::max(0.0, run.N + 1.0) + kPerPost * std::max(0.0, double(run.P));
  if (Work_WithinLimit(entities, Work_Limits.stairsCadEntities)) return "";
  return Work_TooMuchMessage(run.N + 1.0 >= run.P ? "楼梯高度" : "护柱间距");
}

std::string StairsCad_CheckTexts() {
  for (const BoundText& bound : boundTexts()) {
    const std::string found = Text_FindSeparator(Stairs_Text(bound.control), bound.reserved);
    if (!found.empty()) return "“" + std::string(bound.caption) + "”中不能含有字符“" + found + "”，请修改后再输入。";
  }
  return "";
}

StairsCadResult StairsCad_DrawThreeViews() {
  if (refuse(StairsCad_CheckTexts())) return StairsCadResult::Refused;
  // A field that holds no number, or inputs the calculation cannot compute with, stop
  // the command before the CAD drawing is opened; the calculation shows why.
  if (!Stairs_FirstBadNumber().empty()) {
    Stairs_Recalculate();
    return StairsCadResult::Refused;
  }
  // The scale correction runs its own calculation first, so that the CAD run is never nested.
  if (Stairs_Number("编辑框_绘图倍数") - 1 < -kTolerance) Stairs_SetText("编辑框_绘图倍数", "1");
  const StairsRun run = Stairs_ComputeRun(true);
  if (!run.fault.empty()) {
    Stairs_Recalculate();
    return StairsCadResult::Refused;
  }
  if (refuse(StairsCad_CheckWork(run))) return StairsCadResult::Refused;
  Cad_Connect();
  if (CadApplication.empty() || CadApplication.handle.empty()) {
    // The attach notice stands; the window is recalculated as the drawing would.
    runCalculation(false);
    return StairsCadResult::NoCad;
  }
  Cad_NewDrawing();
  // The dimension style re-reads the active drawing: from here on all goes to the new one.
  CadScaleSettings.scale = Stairs_Number("编辑框_楼梯长度") / 100.0;
  Cad_AddWriterDimensionStyle();
  const std::optional<StairsCadDesign> design = runCalculation(true);
  if (!design) return StairsCadResult::Refused;
  drawSheetAndEndView(*design);
  drawDimensionsAndSummary(*design);
  drawAssembly(*design);
  drawAngleDimension(*design);
  Drawing_ZoomExtents();
  return StairsCadResult::Drawn;
}

void Stairs_InsertCad() {
  const StairsCadResult result = StairsCad_DrawThreeViews();
  if (result == StairsCadResult::Refused) return;
  if (result == StairsCadResult::Drawn) Balloon_Show(kStairsCadFinished);
  Editor_ArmTool("按钮_插入CAD");
}

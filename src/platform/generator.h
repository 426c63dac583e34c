// The platform generator: the whole platform of the design window laid out as rows of
// 物体库 around one point of the board. A run checks every input first (nothing is
// written when one check refuses), chooses the run's link numbers, writes the three
// template rows the beams link to and walks the column grid node by node: column,
// plates and ribs, main beams, secondary beams. Each node's members are worked out as
// a list of writer calls first and then written through the row writers.
#pragma once
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/row_writers.h"

// The generation frame: the quantities of one run, filled once from the window.
struct PlatformFrame {
  double x = 0, y = 0;  // insertion point
  int dir = 0;          // 组合框_主梁方向: 0 横向 (main beams along X), 1 竖向
  long long nx = 0, ny = 0;  // column lines along X, rows along Y
  float sX = 0, sY = 0;
  double x0 = 0, y0 = 0;
  int closureId = 0, ribId = 0, connectionId = 0;
  float guardHeight = 0;  // H_g, rack platforms only
  bool rack = false, cBeam = false, heavy = false;
  float extentAlong = 0, extentAcross = 0;  // after the grid; 0 with no type set
  double nodeX(long long i) const { return x0 + static_cast<double>(i) * sX; }
  double nodeY(long long j) const { return y0 - static_cast<double>(j) * sY; }
  // Y_j truncated toward zero.
  double nodeYWhole(long long j) const;
};

// One writer call of a node: the writer, the centre, the length (the column's length for
// a column), and the turn (the flip flag of a main beam, the Z angle of a secondary beam).
struct PlatformCall {
  PlatformWriter writer = PlatformWriter::Column;
  double x = 0, y = 0, length = 0;
  int turn = 0;
  bool operator==(const PlatformCall&) const = default;
};

// Steps 1 and 2 of a run: direction, counts, spacings and origin from the window.
PlatformFrame Platform_ReadFrame(double x, double y);
// The pre-flight: the first refusal's message, or "" when the run may write.
std::string Platform_CheckGeneration();
// The first of the boxes whose text is neither empty nor a number: its label and
// kTextBadNumberMessage; "" when all are.
std::string Platform_CheckNumberBoxes(const char* const* boxes, std::size_t count);
// The calls of node (i, j): column members, main beams, then secondary beams.
std::vector<PlatformCall> Platform_ColumnCalls(const PlatformFrame& f, long long i, long long j);
std::vector<PlatformCall> Platform_MainBeamCalls(const PlatformFrame& f, long long i, long long j);
std::vector<PlatformCall> Platform_SecondaryBeamCalls(const PlatformFrame& f, long long i, long long j);
// The outer extents of step 8 into the frame.
void Platform_ComputeExtents(PlatformFrame& f);

// The run: the pre-flight (a refusal is shown and nothing is written), then the frame,
// the link numbers, the template rows, the grid, the extents and the accessories
// (accessories.h). The frame of the last run that wrote.
void Platform_GenerateBoardModel(double x, double y);
extern PlatformFrame PlatformLastFrame;

inline constexpr const char* kPlatformNumbersUsedUpMessage = "平台物体编号已用完，无法生成平台。";
inline constexpr long long kPlatformMaxNodes = 10000;
inline constexpr long long kPlatformMaxSecondaryBeams = 100;
inline constexpr const char* kPlatformTooManyNodesMessage = "立柱数量超过10000，无法生成平台。";
inline constexpr const char* kPlatformTooManyBeamsMessage = "次梁数量超过100，无法生成平台。";

// ---- Plausibility (plausibility.cpp) -----------------------------------------------------------
// What a box's value must be for a command that reads it: above 0, not below 0, or a
// whole number from 1 (a count of bays) or from 0 (a count of spans: none is one line). A box read only when a switch is on names that test in used.
enum class PlatformSizeRule { Positive, NotNegative, WholePositive, WholeNotNegative };
struct PlatformSizeCheck {
  const char* box;
  PlatformSizeRule rule;
  bool (*used)() = nullptr;
};
inline constexpr const char* kPlatformNotPositiveMessage = "必须大于0！";
inline constexpr const char* kPlatformNegativeMessage = "不能小于0！";
inline constexpr const char* kPlatformNotWholeMessage = "必须是大于0的整数！";
inline constexpr const char* kPlatformNotCountMessage = "必须是不小于0的整数！";
// The first box of the table whose value breaks its rule: its page and caption and the
// complaint (for example "基本：平台总长必须大于0！"); "" when all keep theirs.
std::string Platform_CheckSizes(const PlatformSizeCheck* checks, std::size_t count);
template <std::size_t N>
std::string Platform_CheckSizes(const PlatformSizeCheck (&checks)[N]) {
  return Platform_CheckSizes(checks, N);
}
// The column spacings each above the column section they space (its width along the
// main beams, its height across them): the refusal naming both boxes, or "".
std::string Platform_CheckColumnRoom();
// What the column grid and its members need: whole span counts from 1, positive
// spacings, sections and member lengths of the parts switched on, the column room.
std::string Platform_CheckGridSizes();

// The records of the tool panel that the guardrail parts copy as numbers: each field that
// holds a number (the model's sizes, colour, weights and prices, and the kind's own
// numbers) neither empty nor a number is refused naming the page, the record and the
// field, for example "其它模型：护栏立柱的截面宽请输入一个有效的数字！".
enum class PlatformStoredRecord { GuardPost, Guardrail };  // cells (19, 37) and (1, 52)
inline constexpr const char* kPlatformModelPage = "其它模型";
std::string Platform_CheckStoredRecord(PlatformStoredRecord which);
// The same over a record's text before it is stored there.
std::string Platform_CheckRecordText(PlatformStoredRecord which, std::string_view text);

// The section sizes, sheet and prices of a part page (its boxes 编辑框_ + prefix + field)
// that its rows and blocks are made of and priced by: none below 0. The margin has its
// own check, the member lengths the run's.
std::string Platform_CheckPageSizes(std::string_view prefix);

// The inputs and the results of the calculations as they stand, to be put back when a
// calculation's results are refused; the window is told of every control put back.
struct PlatformDesignSnapshot {
  PlatformDesign design;
  float overallLength = 0;
  int steelStrength = 0;
};
PlatformDesignSnapshot Platform_TakeSnapshot();
void Platform_RestoreSnapshot(const PlatformDesignSnapshot& snapshot);

// ---- The work of a run -------------------------------------------------------------------------
// The rows a run of the window's inputs writes, worked out from the same counts its loops
// use, and the caption of the box whose value makes most of them.
struct PlatformWork {
  double rows = 0;
  std::string caption;
};
PlatformWork Platform_RunWork();

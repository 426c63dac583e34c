// The board tool 四方案: four warehouse buildings side by side along X, each filled
// with rack rows in one of four schemes, written as object rows in one undo step.
// The layout is computed first as a list of rows (SchemeBoard_Layout) and then
// written through the plan row writers and Objects_AddRectangle.
#pragma once
#include <string>
#include <vector>

// ---- The inputs ---------------------------------------------------------------------------------
// Read from the tool panel when the tool runs, each a single-precision number.
struct SchemeBoardInputs {
  float A = 0, B = 0, G = 0, F = 0;  // building length, width, gap between buildings, floor reach
  float V = 0, P = 0, Hb = 0, Wc = 0;  // aisle, back gap, beam-wall gap, upright-wall gap
  float K = 0, D = 0, U = 0;           // clear bay length, rack depth, upright width
  double X0 = 0, Y0 = 0;               // centre of building 1
};

// ---- The start corners --------------------------------------------------------------------------
enum class SchemeCornerMarks { Left, LowerRight, UpperRight };
struct SchemeBoardCorner {
  const char* radio;          // the start-corner radio button
  bool fromLeft, fromBottom;  // the walls that t and s are measured from
  float rotationAlongX;       // frame rotation of schemes 1 and 2
  float rotationAlongY;       // of schemes 3 and 4
  const char* floorPrefix;    // the floor suffix is this followed by the building number
  bool wallsAndBuilding5;     // building walls, building 5 and its column grid
  SchemeCornerMarks marks;    // which depth-mark rules its schemes follow
};
// In the order the dispatch tests them.
inline constexpr SchemeBoardCorner kSchemeBoardCorners[] = {
    {"单选框_左下", true, true, 0, 90, "A", true, SchemeCornerMarks::Left},
    {"单选框_左上", true, false, 0, 270, "", false, SchemeCornerMarks::Left},
    {"单选框_右下", false, true, 180, 90, "", false, SchemeCornerMarks::LowerRight},
    {"单选框_右上", false, false, 180, 270, "A", false, SchemeCornerMarks::UpperRight},
};

// ---- The rows -----------------------------------------------------------------------------------
enum class SchemeBoardRowKind { Floor, Walls, ColumnGrid, MainFrame, SubFrame, HorizontalMark, VerticalMark };
struct SchemeBoardRow {
  SchemeBoardRowKind kind;
  double x = 0, y = 0;
  float length = 0, width = 0;  // a floor's size; a mark's measured distance
  float angle = 0;              // a frame's rotation, degrees
  float common = 0;             // 公用 of a mark
  std::string suffix;           // the group suffix of a floor or walls
};
inline constexpr int kSchemeMaxPasses = 9999;

// The rows of one start corner, in the order they are written.
std::vector<SchemeBoardRow> SchemeBoard_Layout(const SchemeBoardInputs& in, const SchemeBoardCorner& corner);

// ---- The checks ---------------------------------------------------------------------------------
// The rack inputs of the page 货架 that arming checks, in order, with their messages.
struct SchemeArmCheck {
  const char* control;
  bool number;  // a number above 1e-7, else a text that is not empty
  const char* message;
};
inline constexpr SchemeArmCheck kSchemeArmChecks[] = {
    {"编辑框_货架长度", true, "请输入货架长度！"},
    {"编辑框_货架宽", true, "请输入货架宽度！"},
    {"编辑框_立柱宽", true, "请输入立柱宽度！"},
    {"编辑框_货架名称", false, "请输入立柱宽度货架名称！"},
    {"组合框_货架编号", false, "请输入货架编号！"},
};
// The first failing arming check's message, or "".
std::string Scheme_CheckRackInputs();
// Why a release of the corner writes nothing, or "": the arming checks, then the
// four-scheme checks of the boxes this corner reads (scheme_checks.h), its rows
// within their limit and their IDs within the board's pick names.
std::string Scheme_CheckBoardInputs(const SchemeBoardCorner& corner);
// The inputs as the page holds them now, at the insertion point.
SchemeBoardInputs Scheme_ReadBoardInputs();

// ---- The commands -------------------------------------------------------------------------------
// The button 按钮_四方案Vorlan: checks the rack inputs and arms the tool 四方案.
void Scheme_ArmBoardTool();
// The release of the tool: runs the variant of each checked start corner.
void Scheme_DrawOnBoard();
void Scheme_BoardLowerLeft();
void Scheme_BoardUpperLeft();
void Scheme_BoardLowerRight();
void Scheme_BoardUpperRight();
// Writes the corner's rows, or shows why not and writes nothing.
void Scheme_DrawCorner(const SchemeBoardCorner& corner);

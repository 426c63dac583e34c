// The one input check of the four-scheme commands (the board tool 四方案, 四方案CAD and the
// frame list's 写入CAD) and of the frame writer 写到CAD, run before the first row, drawing
// or reference. Each command checks the boxes it reads: every number passes
// Text_ParseNumber, sizes and the aisle are positive, the gaps that may be 0 are not
// negative, a row fits its building both ways, the building columns keep a least pitch,
// and the command's work, estimated from the inputs with the bounds of its loops, stays
// within its limit of Work_Limits. A refusal names the caption of the box beside which
// the user typed the value.
#pragma once
#include <string>
#include <string_view>

struct SchemeBoardCorner;

// What a command reads.
enum class SchemeReader {
  Board,   // the board tool 四方案, for one start corner
  Cad,     // 四方案CAD and the frame list's 写入CAD
  Frames,  // 写到CAD: the current rack's two frame blocks
};

// The least pitch of the building columns (列间距 + 柱子长, 行间距 + 柱子宽), mm.
inline constexpr double kSchemeMinColumnPitch = 1000;
// The board's rows would take IDs past the names the board can pick.
inline constexpr const char *kSchemeIdsUsedUpMessage = "图中物体编号将超过999999，请新建图纸后再生成！";

// The number of a box of the tool panel (an empty box reads 0); false for a text that is
// no number (Text_ParseNumber).
bool Scheme_PanelNumber(std::string_view control, double &value);

// Why the command must not run, or "". corner: the board's start corner (Board only).
std::string Scheme_CheckInputs(SchemeReader reader, const SchemeBoardCorner *corner = nullptr);

// The most rows one release of the board writes for the corner, or references one four-
// scheme drawing inserts, from the boxes as they hold now (valid after the checks of the
// boxes passed).
double Scheme_EstimateBoardRows(const SchemeBoardCorner &corner);
double Scheme_EstimateCadReferences();

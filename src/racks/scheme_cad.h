// The four-scheme layout in a new CAD drawing: five buildings side by side along X,
// buildings 1 to 4 filled with rows of frame references in one scheme each, building
// 5 with the building-column grid. Two commands draw it: 按钮_四方案 with the current
// rack's frame blocks (Scheme_StartCadDrawing) and 按钮_四方案CAD with the blocks of
// the frame list (frame_list_cad.h). Both share the pass loop of the rows.
#pragma once
#include <functional>
#include <string>

inline constexpr const char* kSchemeCadDoneTip = "阵列完毕";
inline constexpr const char* kSchemeCadRackLayer = "货架";
inline constexpr const char* kSchemeCadBuildingLayer = "建筑";
inline constexpr int kSchemeCadMaxPasses = 9999;

// ---- The pass loop -------------------------------------------------------------------------------
// One kind of pass: the free depth it needs to place its row, what the row uses and
// what must be left for the layout to go on; a plain test leaves out the 1e-7 tolerance.
struct SchemePass {
  float needs = 0, uses = 0, goesOn = 0;
  bool plainNeeds = false, plainGoesOn = false;
};
// Runs odd and even passes from the free depth f, calling place(f) for every row with
// f as it was before that pass. The scheme ends when go-on fails, after two passes
// in a row that place nothing, or after kSchemeCadMaxPasses passes. Rows placed.
int SchemeCad_RunPasses(float f, const SchemePass& odd, const SchemePass& even,
                        const std::function<void(float)>& place);
// Sub frames behind the main frame: whole part of (run − 2 × wallGap − mainLength) / pitch,
// 0 when that is below 1. The pitch is positive (the callers refuse it otherwise).
int SchemeCad_SubFrameCount(double run, double wallGap, double mainLength, double pitch);

// ---- The inputs ----------------------------------------------------------------------------------
// Read from the pages 阵列 and 货架 as single-precision numbers; G cut to a whole number,
// J = 货架长度 + 2 × 立柱宽 (main frame), I = 货架长度 + 立柱宽 (bay pitch).
struct SchemeCadInputs {
  float A = 0, B = 0, G = 0, V = 0, P = 0, Hb = 0, Wc = 0, D = 0, U = 0, J = 0, I = 0;
};
SchemeCadInputs SchemeCad_ReadInputs();
// The column grid of building 5 at X5 = 4 × (A + G), column by column in the drawing
// order: kind 0 the corner column, 1 the left edge, 2 the bottom edge, 3 inner; each
// with its lower-left corner and its size along X and Y.
using SchemeColumnSink = std::function<void(int kind, double x, double y, double w, double h)>;
void SchemeCad_ColumnGrid(const SchemeCadInputs& in, const SchemeColumnSink& column);
// Building b (1 to 5) starts at (b − 1) × (A + G).
double SchemeCad_BuildingX(const SchemeCadInputs& in, int b);
// The frame reference of the rack page's rack (its name read now) followed by the word.
void SchemeCad_InsertFrame(double x, double y, double rotation, const char* word);

// ---- The checks before a drawing is opened ---------------------------------------------------------
// The four-scheme checks of the boxes the two drawings read (scheme_checks.h), with
// their references within their limit; "" when the layout can run.
std::string SchemeCad_CheckInputs();

// ---- 按钮_四方案 ------------------------------------------------------------------------------------
void Scheme_StartCadDrawing();
void Scheme_DrawInCad();

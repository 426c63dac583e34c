// The dimension style of a drawing: the DIM system variables written one by one and
// saved under a style name with the CAD's command line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "port/cadapp/cadapp.h"

// ---- Holders and the writers' scale ------------------------------------------------------------
extern cadapp::DimStyle CadFoundDimStyle;   // the style found by name, or empty
extern cadapp::DimStyles CadDimStylesCopy;  // the collection Cad_CountDimensionStyles counts

struct CadScaleSettingsRecord {
  std::string stylePrefix;    // put before dimension style names; no writer assigns it
  double scale = 0;           // the drawing scale, set by each writer before its style
  double offsetFactor = 0;    // dimension offset of the sliding-door and wire-mesh drawings
};
extern CadScaleSettingsRecord CadScaleSettings;
extern std::string CadDimTextStyle;  // the writers' dimension text style; no writer assigns it
// The drawing-scale counter of the component drawings: the component drawing command
// raises it by 100 before each drawing and draws at counter / 100; the tool panel's
// creation sets it to 2500.
extern int CompCadScaleCounter;

// ---- The DIM variables, in the order they are written -------------------------------------------
enum class CadDimValue {
  ArrowSize,        // number
  Decimals,         // number
  TextHeight,       // h, number
  ExtensionBeyond,  // h / 2.5, number
  ExtensionOffset,  // h / 3, number
  LinearFactor,     // number
  OverallScale,     // number
  TextStyle,        // the dimension text style, text
  Fixed,            // the row's text, passed unchanged
};
struct CadDimVariableRow {
  const char* name;
  CadDimValue value;
  const char* text;  // Fixed rows only
};
const std::vector<CadDimVariableRow>& Cad_DimVariableTable();  // 63 rows

// ---- Operations ----------------------------------------------------------------------------------
void Cad_AddDimensionStyle(std::string_view styleName, std::string_view dimTextStyle, double textHeight,
                           int decimals, double arrowSize, double linearFactor, double overallScale);
void Cad_FindDimensionStyle(int ignored, std::string_view styleName);
int Cad_CountDimensionStyles();  // 0 before the first lookup
// The style every CAD writer makes for CadScaleSettings.scale: named prefix + "新" +
// the scale, text height scale / 8, 2 decimals, arrows scale / 10, factor 1.
std::string Cad_WriterDimensionStyleName();
void Cad_AddWriterDimensionStyle();

void Cad_ReleaseDimensionHolders();

/*
 * Creates dimension styles by first setting the drawing's DIM variables and then sending a command
 * that saves them under a name. A table says for each variable whether its text is fixed or its
 * value comes from the caller's arguments. A lookup by name runs before the command, because the
 * command text depends on whether the style already exists. The writers' own style takes its name
 * and sizes from the shared scale settings, which must be filled before it is requested.
 */
#include "cad/dimensions.h"

#include "cad/session.h"
#include "common/text.h"

// Result of the latest Cad_FindDimensionStyle; empty when that search found nothing.
cadapp::DimStyle CadFoundDimStyle;
cadapp::DimStyles CadDimStylesCopy;
CadScaleSettingsRecord CadScaleSettings;
std::string CadDimTextStyle;
int CompCadScaleCounter = 0;

namespace {

using V = CadDimValue;
// Blanks inside the fixed texts are part of them (" 2", and DIMPOST a single blank).
const std::vector<CadDimVariableRow> kDimVariables = {
    {"DIMASZ", V::ArrowSize, ""},        {"DIMCEN", V::ArrowSize, ""},        {"DIMDEC", V::Decimals, ""},
    {"DIMDLE", V::TextHeight, ""},       {"DIMEXE", V::ExtensionBeyond, ""},  {"DIMEXO", V::ExtensionOffset, ""},
    {"DIMLFAC", V::LinearFactor, ""},    {"DIMSCALE", V::OverallScale, ""},   {"DIMTXSTY", V::TextStyle, ""},
    {"DIMTXT", V::TextHeight, ""},       {"DIMDSEP", V::Fixed, "."},          {"DIMBLK", V::Fixed, "."},
    {"DIMBLK1", V::Fixed, "."},          {"DIMBLK2", V::Fixed, "."},          {"DIMADEC", V::Fixed, " 3"},
    {"DIMALT", V::Fixed, "0"},           {"DIMALTD", V::Fixed, " 3"},         {"DIMALTF", V::Fixed, " 0.0394"},
    {"DIMALTRND", V::Fixed, " 0.0000"},  {"DIMALTTD", V::Fixed, " 3"},        {"DIMALTTZ", V::Fixed, " 0"},
    {"DIMALTU", V::Fixed, " 2"},         {"DIMALTZ", V::Fixed, "0"},          {"DIMAPOST", V::Fixed, ""},
    {"DIMATFIT", V::Fixed, "3"},         {"DIMAUNIT", V::Fixed, " 0"},        {"DIMAZIN", V::Fixed, " 0"},
    {"DIMCLRD", V::Fixed, "0"},          {"DIMCLRE", V::Fixed, "0"},          {"DIMCLRT", V::Fixed, "0"},
    {"DIMDLI", V::Fixed, " 0"},          {"DIMFRAC", V::Fixed, " 0"},         {"DIMGAP", V::Fixed, "1.0000"},
    {"DIMJUST", V::Fixed, "0"},          {"DIMLIM", V::Fixed, "0"},           {"DIMLUNIT", V::Fixed, " 2"},
    {"DIMLWD", V::Fixed, "-2"},          {"DIMLWE", V::Fixed, "-2"},          {"DIMPOST", V::Fixed, " "},
    {"DIMRND", V::Fixed, "0.0000"},      {"DIMSAH", V::Fixed, "0"},           {"DIMSD1", V::Fixed, "0"},
    {"DIMSD2", V::Fixed, " 0"},          {"DIMSE1", V::Fixed, "0"},           {"DIMSE2", V::Fixed, "0"},
    {"DIMSOXD", V::Fixed, " 0"},         {"DIMTAD", V::Fixed, "1"},           {"DIMTDEC", V::Fixed, "2"},
    {"DIMTFAC", V::Fixed, "1.0000"},     {"DIMTIH", V::Fixed, "0"},           {"DIMTIX", V::Fixed, " 1"},
    {"DIMTM", V::Fixed, "0.0000"},       {"DIMTMOVE", V::Fixed, " 0"},        {"DIMTOFL", V::Fixed, "0"},
    {"DIMTOH", V::Fixed, " 1"},          {"DIMTOL", V::Fixed, " 0"},          {"DIMTOLJ", V::Fixed, "0"},
    {"DIMTP", V::Fixed, "0.0000"},       {"DIMTSZ", V::Fixed, "0.0000"},      {"DIMTVP", V::Fixed, "0.0000"},
    {"DIMTZIN", V::Fixed, " 8"},         {"DIMUPT", V::Fixed, " 0"},          {"DIMZIN", V::Fixed, "8"},
};

// The arguments of one Cad_AddDimensionStyle call. The text style is a view of the caller's
// string, so this must not outlive the call. The decimals are held as a double so that NumberOf
// can return every number in one type.
struct DimArguments {
  std::string_view textStyle;
  double h, decimals, arrowSize, linearFactor, overallScale;
};

// Extension line sizes follow from the text height: a height of 12.5 gives 5 beyond the dimension
// line and about 4.17 as the offset. Fixed and TextStyle rows would fall to the default 0, but the
// caller writes those as text and never passes them here.
double NumberOf(CadDimValue value, const DimArguments& a) {
  switch (value) {
    case V::ArrowSize: return a.arrowSize;
    case V::Decimals: return a.decimals;
    case V::TextHeight: return a.h;
    case V::ExtensionBeyond: return a.h / 2.5;
    case V::ExtensionOffset: return a.h / 3;
    case V::LinearFactor: return a.linearFactor;
    case V::OverallScale: return a.overallScale;
    default: return 0;
  }
}

}  // namespace

const std::vector<CadDimVariableRow>& Cad_DimVariableTable() { return kDimVariables; }

// Each write re-reads the application's active drawing (document number -1), so a
// style made right after a new drawing already lands in it.
void Cad_AddDimensionStyle(std::string_view styleName, std::string_view dimTextStyle, double textHeight,
                           int decimals, double arrowSize, double linearFactor, double overallScale) {
  DimArguments args{dimTextStyle, textHeight, static_cast<double>(decimals), arrowSize, linearFactor, overallScale};
  for (const CadDimVariableRow& row : kDimVariables) {
    // Fixed and text style rows are written as text, the others as numbers. A new CadDimValue also
    // needs a case in NumberOf, or its variable is set to 0.
    if (row.value == V::Fixed)
      Cad_SetVariableText(-1, row.name, row.text);
    else if (row.value == V::TextStyle)
      Cad_SetVariableText(-1, row.name, args.textStyle);
    else
      Cad_SetVariable(-1, row.name, NumberOf(row.value, args));
  }
  // The lookup must come before the command is sent: afterwards the name would exist and could no
  // longer tell a new style from a redefined one.
  Cad_FindDimensionStyle(0, styleName);
  // Option "s" saves the current variable values as the style, which is why the loop above has to
  // run first. Each "\r" stands for the Enter key that ends an answer.
  std::string command = "-DIMSTYLE s " + std::string(styleName) + "\r";
  // "y" answers the question whether the existing style is to be redefined.
  if (!CadFoundDimStyle.empty()) command += "y\r";
  Cad_SendCommand(command);
}

// The first argument is ignored. The collection is fetched anew from the active document on each
// call, and names must match exactly, including case.
void Cad_FindDimensionStyle(int, std::string_view styleName) {
  CadDimStyles = CadActiveDocument.DimStyles();
  cadapp::DimStyle found;
  // Without a collection the search is skipped, and CadDimStylesCopy keeps what an earlier call
  // left in it.
  if (!CadDimStyles.empty()) {
    CadDimStylesCopy = CadDimStyles;
    for (int j = 0; j < CadDimStylesCopy.Count(); ++j)
      if (CadDimStylesCopy.Item(j).Name() == styleName) {
        found = CadDimStylesCopy.Item(j);
        break;
      }
  }
  // Assigned even when nothing matched, so that a style from an earlier search cannot pass for a
  // hit.
  CadFoundDimStyle = found;
}

// Counts the collection kept by the last Cad_FindDimensionStyle and fetches none itself, so a
// search has to run first.
int Cad_CountDimensionStyles() { return CadDimStylesCopy.Count(); }

// The scale is part of the name, so each scale has its own style, while the same prefix and scale
// lead to the same style being redefined.
std::string Cad_WriterDimensionStyleName() {
  return CadScaleSettings.stylePrefix + "新" + Text_FromDouble(CadScaleSettings.scale);
}

void Cad_AddWriterDimensionStyle() {
  double scale = CadScaleSettings.scale;
  // All sizes grow with the scale. At scale 100 the text height is 12.5, the arrow size 10 and the
  // overall scale 100, with 2 decimals and a linear factor of 1.
  Cad_AddDimensionStyle(Cad_WriterDimensionStyleName(), CadDimTextStyle, scale / 8, 2, scale / 10, 1, scale);
}

// The scale settings and text style return to their defaults too, so they must be filled again
// before the next writer style. CadDimStyles and CompCadScaleCounter are left as they are.
void Cad_ReleaseDimensionHolders() {
  CadFoundDimStyle = {};
  CadDimStylesCopy = {};
  CadScaleSettings = {};
  CadDimTextStyle.clear();
}

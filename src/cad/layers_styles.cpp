/*
 * Adds, finds and activates layers, text styles and linetypes by walking the drawing's collections
 * and comparing names. A search leaves its result in a holder, CadCurrentLayer or
 * CadFoundTextStyle, and the matching setter then makes that object active. Searches and setters
 * work on CadActiveDocument as the session last set it, so a drawing has to be selected first.
 */
#include "cad/layers_styles.h"

#include "cad/session.h"

cadapp::TextStyles CadTextStyles;
cadapp::TextStyle CadFoundTextStyle;
cadapp::Linetypes CadLinetypes;

// The layer is added to, searched in and changed in one drawing, the application's
// active one: an index found in CadActiveDocument (which may be another drawing)
// would change an unrelated layer there.
void Cad_AddLayer(std::string_view name, int colorIndex, std::string_view linetype, int lineweight, bool plottable) {
  cadapp::Layers layers = CadApplication.handle.ActiveDocument().Layers();
  layers.Add(name);
  // From the end: the CAD appends a new layer.
  for (int j = layers.Count() - 1; j >= 0; --j) {
    cadapp::Layer layer = layers.Item(j);
    if (layer.Name() != name) continue;
    // The colour object is taken from the layer, given the index and assigned back; the assignment
    // is what hands the new colour to the layer.
    cadapp::Color color = layer.TrueColor();
    color.ColorIndex(colorIndex);
    layer.TrueColor(color);
    layer.Plottable(plottable);
    layer.Linetype(linetype.empty() ? std::string_view("BYLAYER") : linetype);
    layer.Lineweight(lineweight);
    return;
  }
}

void Cad_FindLayer(std::string_view name) {
  // Sets the fallback before the search: if no name matches, CadCurrentLayer stays at index 0.
  Cad_GetLayer(0);
  int n = Cad_CountLayers();
  for (int j = 0; j < n; ++j)
    if (Cad_GetLayerName(0, j) == name) {
      Cad_GetLayer(j);
      return;
    }
}

void Cad_SetActiveLayer(int, std::string_view name) {
  Cad_FindLayer(name);
  // With an unknown name this activates the layer at index 0, not the layer that was current
  // before.
  CadActiveDocument.ActiveLayer(CadCurrentLayer);
}

void Cad_GetLayer(int index) { CadCurrentLayer = CadActiveDocument.Layers().Item(index); }

int Cad_CountLayers(int) { return CadActiveDocument.Layers().Count(); }

std::string Cad_GetLayerName(int, int index) { return CadActiveDocument.Layers().Item(index).Name(); }

void Cad_AddTextStyle(std::string_view name, std::string_view fontFile, std::string_view bigFontFile, double height,
                      double widthFactor, double oblique) {
  // Goes to the application's active drawing and leaves it selected in the session, unlike the
  // text style search below.
  Cad_RefreshActiveDocument();
  CadTextStyles = CadActiveDocument.TextStyles();
  CadTextStyles.Add(name);
  for (int j = 0; j < CadTextStyles.Count(); ++j) {
    cadapp::TextStyle style = CadTextStyles.Item(j);
    if (style.Name() != name) continue;
    style.fontFile(fontFile);
    style.BigFontFile(bigFontFile);
    style.Height(height);
    style.Width(widthFactor);
    style.ObliqueAngle(oblique);
  }
}

void Cad_FindTextStyle(std::string_view name) {
  CadTextStyles = CadActiveDocument.TextStyles();
  // The first style is the fallback. The loop runs to the end, so of several matches the last
  // would win.
  cadapp::TextStyle found = CadTextStyles.Item(0);
  for (int j = 0; j < CadTextStyles.Count(); ++j)
    if (CadTextStyles.Item(j).Name() == name) found = CadTextStyles.Item(j);
  CadFoundTextStyle = found;
}

void Cad_SetActiveTextStyle(std::string_view name) {
  Cad_FindTextStyle(name);
  CadActiveDocument.ActiveTextStyle(CadFoundTextStyle);
}

void Cad_LoadLinetype(std::string_view name, std::string_view file) {
  CadLinetypes = CadActiveDocument.Linetypes();
  CadLinetypes.Load(name, file);
}

void Cad_ReleaseStyleHolders() {
  CadTextStyles = {};
  CadFoundTextStyle = {};
  CadLinetypes = {};
}

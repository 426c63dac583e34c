// Layers, text styles and linetypes of the drawing. Names are compared exactly,
// byte for byte; collections are numbered from 0.
#pragma once
#include <string>
#include <string_view>

#include "port/cadapp/cadapp.h"

// ---- Holders ---------------------------------------------------------------------------------
// CadCurrentLayer (session.h) is the layer last taken by Cad_GetLayer.
extern cadapp::TextStyles CadTextStyles;
extern cadapp::TextStyle CadFoundTextStyle;
extern cadapp::Linetypes CadLinetypes;

// ---- Layers ---------------------------------------------------------------------------------------
// Adds the layer to the application's active drawing (or takes the one of that name)
// and sets its colour index, plot flag, linetype ("BYLAYER" when empty) and lineweight.
void Cad_AddLayer(std::string_view name, int colorIndex, std::string_view linetype, int lineweight, bool plottable);
void Cad_FindLayer(std::string_view name);  // CadCurrentLayer = that layer, else layer 0
void Cad_SetActiveLayer(int ignored, std::string_view name);
void Cad_GetLayer(int index);
int Cad_CountLayers(int ignored = 0);
std::string Cad_GetLayerName(int ignored, int index);  // empty outside 0..Count-1

// ---- Text styles and linetypes --------------------------------------------------------------------
void Cad_AddTextStyle(std::string_view name, std::string_view fontFile, std::string_view bigFontFile, double height,
                      double widthFactor, double oblique);
void Cad_FindTextStyle(std::string_view name);  // CadFoundTextStyle = that style, else the first
void Cad_SetActiveTextStyle(std::string_view name);
void Cad_LoadLinetype(std::string_view name, std::string_view file);

void Cad_ReleaseStyleHolders();

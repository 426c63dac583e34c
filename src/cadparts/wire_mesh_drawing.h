// The shop drawing of one welded wire-mesh panel (button 按钮_画格网 of the accessory
// page 封网): the block 格网 with the panel's outline and its wires, the drawing frame,
// a note with the panel data and two dimensions. The panel's size comes from the
// component page's boxes 组件长 (L) and 截面宽 (B).
#pragma once
#include <string>

// ---- Inputs ------------------------------------------------------------------------------------
struct WireMeshInputs {
  // The boxes' texts as typed, for the note.
  std::string lengthText, widthText, cellWidthText, cellHeightText, diameterText;
  double L = 0, B = 0, gw = 0, gh = 0, d = 0;  // single values, mm
};
WireMeshInputs WireMesh_ReadInputs();
// The wires of a side at one every cell, trunc(side / cell): horizontal wires
// trunc(B / gw) from the top edge down, vertical wires trunc(L / gh) from the left
// edge; 0 for a cell of 0 or a count below 0; past kWireMeshWireLimit the limit + 1.
long long WireMesh_WireCount(double side, double cell);
// The message that refuses the inputs (more than kWireMeshWireLimit wires either way),
// or the empty text.
inline constexpr long long kWireMeshWireLimit = 10000;
std::string WireMesh_CheckInputs(const WireMeshInputs& in);
std::string WireMesh_Note(const WireMeshInputs& in);

inline constexpr const char* kWireMeshBlock = "格网";
inline constexpr int kWireMeshColour = 4;
inline constexpr double kWireMeshScaleOffset = 200;  // CadScaleSettings.offsetFactor

// ---- Block and command -----------------------------------------------------------------------------
// Defines 格网 at the origin of the active drawing: outline, wires, the comment
// 格网/L/B/gh/gw/d.
void WireMesh_AddMeshBlock(double L, double B, double gh, double gw, double d);
void WireMesh_OnDraw();

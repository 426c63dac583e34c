// Points, vertex lists, entity colours, block insertion and the rectangle block.
// Colour indexes of the CAD's table: 1 red, 2 yellow, 3 green, 4 cyan, 5 blue,
// 6 magenta, 7 white.
#pragma once
#include <string_view>
#include <vector>

#include "cad/exports.h"  // CadPoint3, BlockInsertRecord
#include "port/cadapp/cadapp.h"

// ---- Holders ---------------------------------------------------------------------------------
extern CadPoint3 CadInsertPoint;  // insertion point of Cad_InsertBlockAtInsertPoint
extern CadPoint3 CadBasePoint;    // converted by Cad_ConvertBasePoint
extern cadapp::PointArray CadBasePointVariant;
extern cadapp::PointArray CadPointVariant;
extern cadapp::PointArray CadVertexArray;  // 3 doubles per vertex
extern cadapp::Entity CadCurrentEntity;    // the entity Cad_SetEntityColor colours
extern cadapp::Entity CadLastBlockRef;

// ---- Points --------------------------------------------------------------------------------------
// A point array made by CadUtility (empty when there is no utility).
cadapp::PointArray Cad_PointArray(const CadPoint3& p);
void Cad_MakePointVariant(const CadPoint3& p);  // into CadPointVariant
void Cad_ConvertBasePoint();                    // CadBasePoint into CadBasePointVariant
void Cad_FillVertexArray(const std::vector<CadPoint3>& points);

// ---- Colour and insertion ------------------------------------------------------------------------
void Cad_SetEntityColor(int colorIndex);
// Into the model space (refreshed first) on the current layer; kept in CadLastBlockRef.
void Cad_InsertBlock(const BlockInsertRecord& record);
void Cad_InsertBlockAtInsertPoint(int ignored, std::string_view blockName, double xScale, double yScale,
                                  double zScale, double rotationRadians, std::string_view password);
// A block of one closed w x h rectangle (mm) at the origin, commented "name/w/h/".
void Cad_AddRectangleBlock(double width, double height, std::string_view blockName, int colorIndex);

void Cad_ReleaseBlockHolders();

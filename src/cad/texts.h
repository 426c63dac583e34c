// Single-line and multi-line texts, rotated and angular dimensions.
// Angles given here are degrees, turned into radians with kCadDegreesToRadians.
#pragma once
#include <string_view>

#include "cad/exports.h"  // CadPoint3
#include "port/cadapp/cadapp.h"

// The ten-decimal pi of every degree-to-radian turn of the layer: 90 degrees give
// 1.57079632675, not the full-precision half pi.
inline constexpr double kCadDegreesToRadians = 3.1415926535 / 180;

// ---- Holders ---------------------------------------------------------------------------------
// Where the next single-line text or angular dimension goes (a block definition the
// caller has just made), or empty for the model space; emptied by each of them.
extern cadapp::Block CadTextTarget;
extern cadapp::Entity CadLastText;        // last single-line text or angular dimension
extern cadapp::Entity CadLastRotatedDim;

// ---- Annotation -----------------------------------------------------------------------------------
// An empty override or layer text leaves that property as the CAD sets it.
void Cad_AddText(std::string_view text, const CadPoint3& point, double height, int alignment, double rotation,
                 double widthFactor, double oblique, std::string_view layer);
// Always into the model space; the layer is written even when empty. Top-left attached.
void Cad_AddMText(const CadPoint3& point, double width, std::string_view text, double height,
                  std::string_view layer, int colorIndex);
void Cad_AddRotatedDimension(const CadPoint3& ext1, const CadPoint3& ext2, const CadPoint3& dimLine, double angle,
                             std::string_view textOverride);
// The text sits at the midpoint of the two end points.
void Cad_AddAngularDimension(const CadPoint3& vertex, const CadPoint3& end1, const CadPoint3& end2,
                             std::string_view textOverride, std::string_view layer);

void Cad_ReleaseTextHolders();

/*
 * Adds texts and dimensions to the drawing and leaves each new entity in a module-wide holder.
 * Single-line texts and angular dimensions go into CadTextTarget when a caller has filled it and
 * into the model space otherwise, and they empty it afterwards. Multi-line texts and rotated
 * dimensions ignore that target. A caller therefore has to set the target again before each text
 * meant for a block.
 */
#include "cad/texts.h"

#include "cad/blocks.h"
#include "cad/session.h"

cadapp::Block CadTextTarget;
cadapp::Entity CadLastText;
cadapp::Entity CadLastRotatedDim;

namespace {

// The block the next text goes into: CadTextTarget, or the model space.
void TakeTextTarget() {
  // A target set by the caller wins; the model space is fetched only when there is none.
  if (!CadTextTarget.empty()) return;
  Cad_RefreshModelSpace();
  CadTextTarget = CadModelSpace;
}

}  // namespace

void Cad_AddText(std::string_view text, const CadPoint3& point, double height, int alignment, double rotation,
                 double widthFactor, double oblique, std::string_view layer) {
  TakeTextTarget();
  cadapp::PointArray at = Cad_PointArray(point);
  cadapp::Entity entity = CadTextTarget.AddText(text, at, height);
  entity.Alignment(alignment);
  // Left, aligned and fit texts are placed by their insertion point.
  if (alignment == 0 || alignment == 3 || alignment == 5) entity.InsertionPoint(at);
  entity.TextAlignmentPoint(at);
  entity.Rotation(rotation * kCadDegreesToRadians);
  entity.ScaleFactor(widthFactor);
  entity.ObliqueAngle(oblique * kCadDegreesToRadians);
  if (!layer.empty()) entity.Layer(layer);
  CadLastText = entity;
  // Left filled, the target would draw the next text into this same block.
  CadTextTarget = {};
}

void Cad_AddMText(const CadPoint3& point, double width, std::string_view text, double height,
                  std::string_view layer, int colorIndex) {
  Cad_RefreshModelSpace();
  cadapp::Entity entity = CadModelSpace.AddMText({point.x, point.y, point.z}, width, text);
  // Cad_SetEntityColor is given only a colour, so the new text has to be the current entity before
  // that call.
  CadCurrentEntity = entity;
  Cad_SetEntityColor(colorIndex);
  entity.Layer(layer);
  entity.Height(height);
  entity.AttachmentPoint(1);
}

void Cad_AddRotatedDimension(const CadPoint3& ext1, const CadPoint3& ext2, const CadPoint3& dimLine, double angle,
                             std::string_view textOverride) {
  // A filled holder is used as it stands; with no model space even after the refresh,
  // CadLastRotatedDim keeps its earlier dimension.
  if (CadModelSpace.empty()) Cad_RefreshModelSpace();
  if (CadModelSpace.empty()) return;
  cadapp::Entity dimension = CadModelSpace.AddDimRotated(Cad_PointArray(ext1), Cad_PointArray(ext2),
                                                         Cad_PointArray(dimLine), angle * kCadDegreesToRadians);
  if (!textOverride.empty()) dimension.TextOverride(textOverride);
  CadLastRotatedDim = dimension;
}

void Cad_AddAngularDimension(const CadPoint3& vertex, const CadPoint3& end1, const CadPoint3& end2,
                             std::string_view textOverride, std::string_view layer) {
  TakeTextTarget();
  // End points (0, 0, 0) and (100, 40, 0) put the text at (50, 20, 0).
  CadPoint3 textPoint{(end1.x + end2.x) / 2, (end1.y + end2.y) / 2, (end1.z + end2.z) / 2};
  cadapp::Entity dimension = CadTextTarget.AddDimAngular(Cad_PointArray(vertex), Cad_PointArray(end1),
                                                         Cad_PointArray(end2), Cad_PointArray(textPoint));
  if (!textOverride.empty()) dimension.TextOverride(textOverride);
  if (!layer.empty()) dimension.Layer(layer);
  CadLastText = dimension;
  CadTextTarget = {};
}

void Cad_ReleaseTextHolders() {
  CadTextTarget = {};
  CadLastText = {};
  CadLastRotatedDim = {};
}

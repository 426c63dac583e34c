/*
 * Builds a CAD block definition from an outline description. Component_DrawOutlineBlock first
 * makes the target layer active and then hands over to Outline_DefineBlock, which also serves
 * callers that stay on the current layer. The block is added empty, then filled with polylines,
 * hidden lines, visible lines and circles, and commented last. The helpers pass points and
 * entities through shared CAD globals, so each fill must be followed directly by the call that
 * uses it.
 */
#include "cadparts/outline_block.h"

#include "cad/layers_styles.h"
#include "cad/session.h"

namespace {

// Cad_SetEntityColor receives only the index, so the entity has to be in CadCurrentEntity before
// the call.
void ColourCurrent(const cadapp::Entity& entity, int colourIndex) {
  CadCurrentEntity = entity;
  Cad_SetEntityColor(colourIndex);
}

// Must cover every kind of outline element that Hide is applied to, since its answer decides
// whether the linetype gets loaded.
bool HasHiddenEdges(const ComponentOutline& outline) {
  for (const OutlinePolyline& polyline : outline.polylines)
    if (polyline.hidden) return true;
  return !outline.hiddenLines.empty();
}

void Hide(cadapp::Entity& entity) {
  entity.Linetype(kComponentHiddenLinetype);
  entity.LinetypeScale(kComponentHiddenLinetypeScale);
}

void DrawPolylines(cadapp::Block& block, const ComponentOutline& outline, int colourIndex) {
  for (const OutlinePolyline& polyline : outline.polylines) {
    // CadVertexArray is refilled for each polyline; AddPolyline has to read it before the next
    // round.
    Cad_FillVertexArray(polyline.points);
    cadapp::Entity entity = block.AddPolyline(CadVertexArray);
    entity.Closed(polyline.closed);
    if (polyline.hidden) Hide(entity);
    ColourCurrent(entity, colourIndex);
  }
}

void DrawLines(cadapp::Block& block, const std::vector<OutlineLine>& lines, bool hidden, int colourIndex) {
  for (const OutlineLine& line : lines) {
    cadapp::Entity entity = block.AddLine(Cad_PointArray(line.start), Cad_PointArray(line.end));
    if (hidden) Hide(entity);
    ColourCurrent(entity, colourIndex);
  }
}

void DrawCircles(cadapp::Block& block, const ComponentOutline& outline, int colourIndex) {
  for (const OutlineCircle& circle : outline.circles) {
    Cad_MakePointVariant(circle.centre);
    cadapp::Entity entity = block.AddCircle(CadPointVariant, circle.radius);
    // An uncoloured circle keeps the colour it was created with.
    if (circle.coloured) ColourCurrent(entity, colourIndex);
  }
}

}  // namespace

void Outline_DefineBlock(const ComponentOutline& outline, std::string_view blockName, int colourIndex,
                         std::string_view comment) {
  cadapp::Blocks blocks = CadActiveDocument.Blocks();
  Cad_MakePointVariant({0, 0, 0});
  cadapp::Block block = blocks.add(CadPointVariant, blockName);
  if (HasHiddenEdges(outline)) Cad_LoadLinetype(kComponentHiddenLinetype, kComponentLinetypeFile);
  DrawPolylines(block, outline, colourIndex);
  DrawLines(block, outline.hiddenLines, true, colourIndex);
  DrawLines(block, outline.visibleLines, false, colourIndex);
  DrawCircles(block, outline, colourIndex);
  block.Comments(comment);
}

void Component_DrawOutlineBlock(const ComponentOutline& outline, const ComponentBlockTarget& target) {
  Cad_SetActiveLayer(-1, target.layerName);
  Outline_DefineBlock(outline, target.blockName, target.colourIndex, target.comment);
}

ComponentOutline Component_RectangleOutline(double length, double width) {
  const double x = length / 2, y = width / 2;
  // The inner true closes the polyline; its hidden flag keeps the default false. The three empty
  // lists are the hidden lines, visible lines and circles.
  return {{{{{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}}, true}}, {}, {}, {}};
}

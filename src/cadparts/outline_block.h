// The component block builder: one routine that defines a component's block from an
// outline description (polylines, hidden and visible lines, circles) on the
// component's layer, colours it and stores its comment. Each component kind's
// builder is a function that returns its outline.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "cad/blocks.h"

struct OutlinePolyline {
  std::vector<CadPoint3> points;
  bool closed = true;
  bool hidden = false;  // dashed like the hidden lines
};
struct OutlineLine {
  CadPoint3 start, end;
};
struct OutlineCircle {
  CadPoint3 centre;
  double radius = 0;
  bool coloured = true;
};
struct ComponentOutline {
  std::vector<OutlinePolyline> polylines;
  std::vector<OutlineLine> hiddenLines;   // dashed, linetype scale 0.6
  std::vector<OutlineLine> visibleLines;
  std::vector<OutlineCircle> circles;
};

// Where and how the outline is drawn: the block name (section prefix, model name,
// "_", number), the layer (list item and number), the colour index 1 to 7 and the
// composed ComponentComment.
struct ComponentBlockTarget {
  std::string blockName, layerName;
  int colourIndex = 7;
  std::string comment;
};

inline constexpr const char* kComponentHiddenLinetype = "ACAD_ISO03W100";
inline constexpr const char* kComponentLinetypeFile = "acadiso.lin";
inline constexpr double kComponentHiddenLinetypeScale = 0.6;

// Defines the block of that name at base point (0, 0, 0) in the active drawing: the
// outline's entities in the colour on the current layer, then its comment. The hidden
// linetype is loaded once, before the first hidden entity, on every call that has one.
void Outline_DefineBlock(const ComponentOutline& outline, std::string_view blockName, int colourIndex,
                         std::string_view comment);

// Defines the block at base point (0, 0, 0) and leaves its layer active.
void Component_DrawOutlineBlock(const ComponentOutline& outline, const ComponentBlockTarget& target);

// A closed rectangle length x width centred on the base point, from (-L/2, -W/2)
// anticlockwise.
ComponentOutline Component_RectangleOutline(double length, double width);

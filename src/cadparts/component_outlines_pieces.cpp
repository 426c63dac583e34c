// Outlines of the beams, closure panels, shelves, claws and crash guards. Beams and
// shelves are seen from above (length L along x, width W along y); the closure panel,
// the claw pieces and the foot guard are drawn from their section sizes.
#include "cadparts/component_outlines.h"

ComponentOutline Component_BeamOutline(const ComponentDimensions& d) {
  return Component_RectangleOutline(d.length, d.width);
}

// The L-section beam: its thickness T inside the +y edge, hidden.
ComponentOutline Component_LBeamOutline(const ComponentDimensions& d) {
  ComponentOutline outline = Component_BeamOutline(d);
  outline.hiddenLines = {Outline_LengthLine(d.length, d.width / 2 - d.extra)};
  return outline;
}

// The P-section beam: the same line from its lip, visible.
ComponentOutline Component_PBeamOutline(const ComponentDimensions& d) {
  ComponentOutline outline = Component_BeamOutline(d);
  outline.visibleLines = {Outline_LengthLine(d.length, d.width / 2 - d.extra)};
  return outline;
}

// Three sides: the side at y = W/2 stays open.
ComponentOutline Component_ClosurePanelOutline(const ComponentDimensions& d) {
  const double L = d.length, W = d.width;
  ComponentOutline outline;
  outline.polylines = {Outline_Polyline({{-L / 2, W / 2}, {-L / 2, -W / 2}, {L / 2, -W / 2}, {L / 2, W / 2}}, false)};
  return outline;
}

// The plate, and in hidden lines the rectangle inset by the small edge T joined to
// it at the corners.
ComponentOutline Component_ShelfOutline(const ComponentDimensions& d) {
  const double L = d.length, W = d.width, T = d.extra;
  ComponentOutline outline = Component_RectangleOutline(L, W);
  OutlinePolyline inner = Outline_Polyline(
      {{-L / 2 + T, -W / 2 + T}, {L / 2 - T, -W / 2 + T}, {L / 2 - T, W / 2 - T}, {-L / 2 + T, W / 2 - T}});
  inner.hidden = true;
  const std::vector<CadPoint3> outer = outline.polylines[0].points;
  for (std::size_t k = 0; k < outer.size(); ++k) outline.hiddenLines.push_back({outer[k], inner.points[k]});
  outline.polylines.push_back(std::move(inner));
  return outline;
}

// Legs of thickness T along the -x and -y sides: the angle of the L-section upright.
ComponentOutline Component_RightClawOutline(const ComponentDimensions& d) { return Component_LUprightOutline(d); }

// The right-hand piece mirrored about the y axis: legs along the -y and +x sides.
ComponentOutline Component_LeftClawOutline(const ComponentDimensions& d) {
  const double L = d.length, W = d.width, T = d.extra;
  ComponentOutline outline;
  outline.polylines = {Outline_Polyline({{-L / 2, -W / 2}, {L / 2, -W / 2}, {L / 2, W / 2}, {L / 2 - T, W / 2},
                                         {L / 2 - T, -W / 2 + T}, {-L / 2, -W / 2 + T}})};
  return outline;
}

// The left-hand claw's angle with a flange F below it and one beside it; the two
// flanges meet only in the corner (L/2, -W/2).
ComponentOutline Component_CrashFootOutline(const ComponentDimensions& d) {
  const double L = d.length, W = d.width, F = d.flange;
  ComponentOutline outline = Component_LeftClawOutline(d);
  outline.polylines.push_back(
      Outline_Polyline({{-L / 2, -W / 2}, {-L / 2, -W / 2 - F}, {L / 2, -W / 2 - F}, {L / 2, -W / 2}}));
  outline.polylines.push_back(
      Outline_Polyline({{L / 2, W / 2}, {L / 2, -W / 2}, {L / 2 + F, -W / 2}, {L / 2 + F, W / 2}}));
  return outline;
}

// The rail's two edges and its posts of diameter D, the end posts' outer sides on
// x = -L/2 and x = L/2. The posts keep the colour the layer gives them.
ComponentOutline Component_CrashRailOutline(const ComponentDimensions& d, bool threePosts) {
  const double L = d.length, D = d.extra, x = L / 2 - D / 2;
  ComponentOutline outline;
  outline.visibleLines = {{{-x, D / 2, 0}, {x, D / 2, 0}}, {{-x, -D / 2, 0}, {x, -D / 2, 0}}};
  outline.circles = {{{-x, 0, 0}, D / 2, false}, {{x, 0, 0}, D / 2, false}};
  if (threePosts) outline.circles.push_back({{0, 0, 0}, D / 2, false});
  return outline;
}

// Outlines of the deck panels and angles (seen from above: length along x, width
// along y) and of the upright in its seven cross-sections (section width B along x,
// section height H along y).
#include <initializer_list>

#include "cadparts/component_outlines.h"

// Lifts flat corner points to z = 0 in the order given. That order is the drawn path, so swapping
// two corners would make sides cross. Closed shapes list each corner once and leave joining the
// last to the first to the closed flag.
OutlinePolyline Outline_Polyline(std::initializer_list<OutlineXY> points, bool closed) {
  OutlinePolyline polyline;
  polyline.closed = closed;
  for (const OutlineXY& p : points) polyline.points.push_back({p.x, p.y, 0});
  return polyline;
}

// Centred on x = 0 like the rectangles it crosses: length 100 at y = 20 runs from (-50, 20) to
// (50, 20).
OutlineLine Outline_LengthLine(double length, double y) { return {{-length / 2, y, 0}, {length / 2, y, 0}}; }

namespace {

// The rectangle L x W with hidden lines across it at the given heights.
ComponentOutline RectangleWithHiddenLines(const ComponentDimensions& d, std::initializer_list<double> heights) {
  ComponentOutline outline = Component_RectangleOutline(d.length, d.width);
  // Heights are y values from the centre line, not distances from an edge, so callers convert with
  // W / 2 first.
  for (double y : heights) outline.hiddenLines.push_back(Outline_LengthLine(d.length, y));
  return outline;
}

}  // namespace

// The body W is centred on y = 0 and the flange F is added beyond the +y edge only, so the whole
// outline is off centre. With W = 200, F = 30 and E = 20 it spans y = -100 to 130, with the hidden
// line at -80 and the fold at 100.
ComponentOutline Component_SteelDeckPanelOutline(const ComponentDimensions& d) {
  const double L = d.length, W = d.width, E = d.extra, F = d.flange;
  ComponentOutline outline;
  outline.polylines = {Outline_Polyline({{-L / 2, -W / 2}, {L / 2, -W / 2}, {L / 2, W / 2 + F}, {-L / 2, W / 2 + F}})};
  outline.hiddenLines = {Outline_LengthLine(L, -W / 2 + E)};
  outline.visibleLines = {Outline_LengthLine(L, W / 2)};  // the fold to the outer flange
  return outline;
}

// Hidden lines lie E inside both long edges: W = 200 and E = 15 put them at y = -85 and 85.
ComponentOutline Component_CDeckPanelOutline(const ComponentDimensions& d) {
  const double W = d.width, E = d.extra;
  return RectangleWithHiddenLines(d, {-W / 2 + E, W / 2 - E});
}

// Unlike the C panel, only the -y edge has a hidden line, so the rotation at insertion decides
// which way that edge faces.
ComponentOutline Component_EdgeDeckPanelOutline(const ComponentDimensions& d) {
  return RectangleWithHiddenLines(d, {-d.width / 2 + d.extra});
}

ComponentOutline Component_AngleOutline(const ComponentDimensions& d) {
  return RectangleWithHiddenLines(d, {-d.width / 2 + d.extra});  // the thickness T from the -y edge
}

// The outer wall comes first, then the inner one inset by T on each side: B = 100, H = 80, T = 3
// leave a 94 x 74 hollow. T has to stay below half the smaller side for the inner corners to keep
// their order.
ComponentOutline Component_SquareUprightOutline(const ComponentDimensions& d) {
  const double B = d.length, H = d.width, T = d.extra;
  ComponentOutline outline = Component_RectangleOutline(B, H);
  outline.polylines.push_back(Outline_Polyline(
      {{-B / 2 + T, -H / 2 + T}, {B / 2 - T, -H / 2 + T}, {B / 2 - T, H / 2 - T}, {-B / 2 + T, H / 2 - T}}));
  return outline;
}

// B is the outer diameter; the height H is not read.
ComponentOutline Component_RoundUprightOutline(const ComponentDimensions& d) {
  const double B = d.length, T = d.extra;
  ComponentOutline outline;
  outline.circles.push_back({{0, 0, 0}, B / 2, true});
  // A wall as thick as the radius leaves no bore: B = 60 with T = 30 gives 0, so only the outer
  // circle is drawn.
  if (B / 2 - T > 0) outline.circles.push_back({{0, 0, 0}, B / 2 - T, true});
  return outline;
}

// A single line without wall thickness, left open between the lip ends at y = H/2. B = 90 gives
// lip = 25, a mouth 50 wide; with H = 100 the lips run down from y = 50 to 20, then slant out to
// the full width at y = 0.
ComponentOutline Component_OmegaUprightOutline(const ComponentDimensions& d) {
  const double B = d.length, H = d.width, lip = (B + 10) / 4;  // the lips, 10 mm wider than half of B
  ComponentOutline outline;
  outline.polylines = {Outline_Polyline({{-lip, H / 2}, {-lip, H / 5}, {-B / 2, 0}, {-B / 2, -H / 2},
                                         {B / 2, -H / 2}, {B / 2, 0}, {lip, H / 5}, {lip, H / 2}},
                                        false)};
  return outline;
}

// Two wide ends joined by a waist from -H/8 to H/8, traced counter-clockwise from the waist's
// lower left corner. B = 90 gives a waist 50 wide. The ends are not mirror images: with H = 120
// the upper one starts at y = 20, the lower one at y = -30.
ComponentOutline Component_DoubleOmegaUprightOutline(const ComponentDimensions& d) {
  const double B = d.length, H = d.width, notch = (B + 10) / 4;
  ComponentOutline outline;
  // The upper notch corners stand at H/6, the lower ones at -H/4.
  outline.polylines = {Outline_Polyline({{-notch, -H / 8}, {-B / 2, -H / 4}, {-B / 2, -H / 2}, {B / 2, -H / 2},
                                         {B / 2, -H / 4}, {notch, -H / 8}, {notch, H / 8}, {B / 2, H / 6},
                                         {B / 2, H / 2}, {-B / 2, H / 2}, {-B / 2, H / 6}, {-notch, H / 8}})};
  return outline;
}

// The legs meet at (-B/2, -H/2). The right claw is drawn by this method too, so a change here
// alters both.
ComponentOutline Component_LUprightOutline(const ComponentDimensions& d) {
  const double B = d.length, H = d.width, T = d.extra;
  ComponentOutline outline;
  outline.polylines = {Outline_Polyline({{-B / 2, H / 2}, {-B / 2, -H / 2}, {B / 2, -H / 2}, {B / 2, -H / 2 + T},
                                         {-B / 2 + T, -H / 2 + T}, {-B / 2 + T, H / 2}})};
  return outline;
}

// The section is open towards +y. The path follows the outside and returns along the inside. C is
// measured from the outer side face and so includes the wall: B = 100, C = 20 and T = 3 leave a 60
// wide opening, with each lip reaching 17 past the inner wall.
ComponentOutline Component_CUprightOutline(const ComponentDimensions& d) {
  const double B = d.length, H = d.width, T = d.extra, C = d.lip;
  ComponentOutline outline;
  outline.polylines = {Outline_Polyline({{-B / 2 + C, H / 2}, {-B / 2, H / 2}, {-B / 2, -H / 2}, {B / 2, -H / 2},
                                         {B / 2, H / 2}, {B / 2 - C, H / 2}, {B / 2 - C, H / 2 - T},
                                         {B / 2 - T, H / 2 - T}, {B / 2 - T, -H / 2 + T}, {-B / 2 + T, -H / 2 + T},
                                         {-B / 2 + T, H / 2 - T}, {-B / 2 + C, H / 2 - T}})};
  return outline;
}

// Flanges run along x at both ends of H, and the web between them is centred on x = 0 with the
// same thickness T. H = 120 and T = 6 give a web from x = -3 to 3 and y = -54 to 54.
ComponentOutline Component_HUprightOutline(const ComponentDimensions& d) {
  const double B = d.length, H = d.width, T = d.extra;
  ComponentOutline outline;
  outline.polylines = {Outline_Polyline({{-B / 2, H / 2}, {-B / 2, H / 2 - T}, {-T / 2, H / 2 - T},
                                         {-T / 2, -H / 2 + T}, {-B / 2, -H / 2 + T}, {-B / 2, -H / 2},
                                         {B / 2, -H / 2}, {B / 2, -H / 2 + T}, {T / 2, -H / 2 + T},
                                         {T / 2, H / 2 - T}, {B / 2, H / 2 - T}, {B / 2, H / 2}})};
  return outline;
}

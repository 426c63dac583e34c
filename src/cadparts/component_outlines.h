// The outlines of the component builders, one function per shape, in the block's
// own coordinates around the base point (every z is 0). Used by component_builders.cpp.
#pragma once
#include "cadparts/component_builders.h"

// ---- Deck panels, angles and uprights --------------------------------------------------------
ComponentOutline Component_SteelDeckPanelOutline(const ComponentDimensions& d);
ComponentOutline Component_CDeckPanelOutline(const ComponentDimensions& d);
ComponentOutline Component_EdgeDeckPanelOutline(const ComponentDimensions& d);
ComponentOutline Component_AngleOutline(const ComponentDimensions& d);
ComponentOutline Component_SquareUprightOutline(const ComponentDimensions& d);
// No inner circle when the wall T is B/2 or more: it would have no radius.
ComponentOutline Component_RoundUprightOutline(const ComponentDimensions& d);
ComponentOutline Component_OmegaUprightOutline(const ComponentDimensions& d);
ComponentOutline Component_DoubleOmegaUprightOutline(const ComponentDimensions& d);
ComponentOutline Component_LUprightOutline(const ComponentDimensions& d);
ComponentOutline Component_CUprightOutline(const ComponentDimensions& d);
ComponentOutline Component_HUprightOutline(const ComponentDimensions& d);

// ---- Beams, doors, shelves, pads, claws and guards ----------------------------------------------
ComponentOutline Component_BeamOutline(const ComponentDimensions& d);  // also door, pads
ComponentOutline Component_LBeamOutline(const ComponentDimensions& d);
ComponentOutline Component_PBeamOutline(const ComponentDimensions& d);
ComponentOutline Component_ClosurePanelOutline(const ComponentDimensions& d);
ComponentOutline Component_ShelfOutline(const ComponentDimensions& d);
ComponentOutline Component_RightClawOutline(const ComponentDimensions& d);
ComponentOutline Component_LeftClawOutline(const ComponentDimensions& d);
ComponentOutline Component_CrashFootOutline(const ComponentDimensions& d);
ComponentOutline Component_CrashRailOutline(const ComponentDimensions& d, bool threePosts);

// ---- Pieces the outlines share ---------------------------------------------------------------------
struct OutlineXY {
  double x, y;
};
OutlinePolyline Outline_Polyline(std::initializer_list<OutlineXY> points, bool closed = true);
// A line across the length, from (-L/2, y) to (L/2, y).
OutlineLine Outline_LengthLine(double length, double y);

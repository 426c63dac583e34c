// The horizontal-bracing grid of the high-bay design page, drawn upside down: the top
// row is the highest layer, the bottom row carries the titles.
#pragma once
#include <string>
#include <vector>

struct Grid;

// The layers of one tier from a rack document: n heights (the last the remainder
// above the top layer), n − 1 claw heights and welding shifts, and its tier label.
struct BracingLayers {
  std::vector<std::string> heights, claws, shifts;
  std::string label;  // "一层", "二层", "三层" or empty
};
// Puts a tier's rows in: above the earlier tiers, or where the rows of the same tier
// label stood (a tier loaded again replaces its rows). Column 4 becomes a check box.
void Rack_AddBracingLayers(Grid& grid, const BracingLayers& layers);
// Elevations from the screw height up, layer numbers across the tiers with a brace
// at every layersEvery-th, the claw edges, the titles of the bottom row and the brace
// of the highest layer.
void Rack_RecomputeBracing(Grid& grid, float screwHeight, float layersEvery);

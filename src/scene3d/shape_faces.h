// Helpers shared by the shape builders (not part of the folder's interface): the
// box corners and face tables walked through Scene3D_DrawQuad.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "scene3d/shapes.h"

// Indices of the eight box corners in a builder's point table; a builder's own
// points follow from index 8 on.
enum Scene3DCorner : std::uint8_t { P0, P1, P2, P3, P4, P5, P6, P7, kScene3DFirstExtra };

// A face: four indices into the builder's point table, in emission order.
using Scene3DFace = std::array<std::uint8_t, 4>;
// A line segment between two points of the table.
using Scene3DEdge = std::array<std::uint8_t, 2>;

// P0 .. P7 of the a x b box between the heights zBottom (P0 .. P3) and zTop (P4 .. P7).
std::vector<Scene3DPoint> Scene3D_BoxCornersBetween(double a, double b, double zBottom, double zTop);
// P0 .. P7 of the a x b x c box centred on the origin.
std::vector<Scene3DPoint> Scene3D_BoxCorners(double a, double b, double c);
// The box corners followed by the builder's own points.
std::vector<Scene3DPoint> Scene3D_ShapePoints(double a, double b, double c, std::span<const Scene3DPoint> extra);

// Each face through Scene3D_DrawQuad, in table order (a face naming a point the
// table does not hold is left out).
void Scene3D_DrawFaces(std::span<const Scene3DPoint> points, std::span<const Scene3DFace> faces);
// Each edge as its own GL_LINES primitive.
void Scene3D_DrawEdges(std::span<const Scene3DPoint> points, std::span<const Scene3DEdge> edges);

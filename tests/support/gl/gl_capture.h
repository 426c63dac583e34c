// GL fixtures for tests: a real offscreen context, the geometry a routine draws
// (captured through GL_FEEDBACK) and the hits it gives (through GL_SELECT).
// A program linking this library has its glBegin and glEnd routed through markers
// that separate the captured primitives and note the state each was drawn with
// (feedback gives positions only); outside a capture GL ignores the markers.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "port/gl/gl.h"

// An offscreen context made current for the lifetime of the object; a context
// that cannot be made fails the current test.
struct GlTestContext {
  GlTestContext();
  ~GlTestContext();
  GlTestContext(const GlTestContext&) = delete;
  GlTestContext& operator=(const GlTestContext&) = delete;
  GlOffscreenContext* context = nullptr;
};

struct GlPoint {
  double x, y, z;
};

// What one glBegin ... glEnd gave, in world coordinates.
struct GlPrimitive {
  GLenum mode;                                  // the glBegin mode
  std::vector<std::array<GlPoint, 2>> segments;  // line modes: segments in drawing order
  std::vector<std::vector<GlPoint>> polygons;    // polygon modes: the pieces GL returns (triangles on Mesa)
  // The state of a glBegin ... glEnd made by the drawing itself (not replayed from a
  // display list); hasState is false for a replayed one.
  bool hasState = false;
  std::array<double, 3> normal{};     // the current normal at glEnd (not scaled to world units)
  std::array<double, 4> colour{};     // the current colour at glEnd
  double lineWidth = 0;               // at glBegin
  bool stipple = false;               // GL_LINE_STIPPLE enabled at glBegin
  GLint stipplePattern = 0, stippleRepeat = 0;
  // Line modes: the vertices in drawing order (GL_LINES: both ends of each segment;
  // a strip or loop: its chain, a loop ending on its first vertex again).
  // Polygon modes: the distinct vertices in order of first appearance.
  std::vector<GlPoint> points() const;
  // GL_QUADS: the corners of every quad in the order they were given, rebuilt from
  // the two triangles Mesa splits a quad into ((v0, v1, v3), (v1, v2, v3)); coincident
  // corners are kept. Fails the current test on any other split.
  std::vector<GlPoint> quadCorners() const;
};

// Runs draw under an identity projection with the model-view scaled so that the
// feedback comes back in world coordinates: every glBegin of draw becomes one
// primitive, in order, also when it yields no geometry. Coordinates must lie within
// +-extent on every axis (beyond that GL clips them). The caller's matrices,
// viewport and render mode are restored afterwards.
std::vector<GlPrimitive> Test_CaptureGeometry(const std::function<void()>& draw, double extent = 8192);

struct GlHit {
  std::vector<GLuint> names;  // the name stack at the hit, bottom first
  double zMin, zMax;          // depths 0 .. 1
};

// Runs draw in selection mode with an orthographic view of the world square of
// half side halfSize around (x, y) (z from -1e6 to 1e6). The name stack holds one
// name (0) when draw starts, so draw may call glLoadName.
std::vector<GlHit> Test_PickWorld(const std::function<void()>& draw, double x, double y, double halfSize);

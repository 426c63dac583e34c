// Shared pieces of the shape builders' tests: a real GL context over a fresh
// settings table, and the run of a builder checked against the primitives it must
// give.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "document/settings_table.h"
#include "scene3d/scene3d.h"
#include "support/gl/gl_capture.h"

using P3 = std::array<double, 3>;

class ShapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings_Replace(std::vector<std::string>(kSettingsMinRows * 234));
    Settings_Write(6, 15, "3");  // the board's line width
  }
  void TearDown() override { Settings_Clear(); }
  GlTestContext gl;
};

// One primitive a builder must give: its mode, its vertices in emission order
// (a quad's four corners, a line's two ends, a loop's chain back to its start)
// and, for a face, the normal current at its end.
struct ExpectedPrimitive {
  GLenum mode;
  std::vector<P3> vertices;
  std::optional<P3> normal;
};
inline ExpectedPrimitive Face(std::vector<P3> corners, P3 normal) { return {GL_QUADS, std::move(corners), normal}; }
inline ExpectedPrimitive Line(P3 from, P3 to) { return {GL_LINES, {from, to}, std::nullopt}; }

// The model-view matrix and its stack depth.
struct ModelView {
  std::array<double, 16> matrix{};
  GLint depth = 0;
  bool operator==(const ModelView&) const = default;
};
inline ModelView Test_ModelView() {
  ModelView m;
  glGetDoublev(GL_MODELVIEW_MATRIX, m.matrix.data());
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &m.depth);
  return m;
}

// Runs draw in the frame that frame sets up and captures what it gives, in world
// coordinates; fails the test when the model-view matrix or its depth after draw
// differ from before.
inline std::vector<GlPrimitive> Test_CaptureShape(const std::function<void()>& draw,
                                                  const std::function<void()>& frame = [] {}) {
  ModelView before, after;
  auto captured = Test_CaptureGeometry([&] {
    frame();
    before = Test_ModelView();
    draw();
    after = Test_ModelView();
  });
  EXPECT_EQ(before, after) << "the model-view matrix or its depth changed";
  return captured;
}

// A captured primitive's vertices in emission order (see ExpectedPrimitive).
inline std::vector<GlPoint> Test_Vertices(const GlPrimitive& p) {
  return p.mode == GL_QUADS ? p.quadCorners() : p.points();
}

inline void ExpectNear(const GlPoint& got, const P3& want, double tolerance = 2e-3) {
  EXPECT_NEAR(got.x, want[0], tolerance);
  EXPECT_NEAR(got.y, want[1], tolerance);
  EXPECT_NEAR(got.z, want[2], 1e-2);
}

inline void ExpectPrimitives(const std::vector<GlPrimitive>& got, const std::vector<ExpectedPrimitive>& want) {
  ASSERT_EQ(got.size(), want.size()) << "primitives";
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("primitive " + std::to_string(i));
    EXPECT_EQ(got[i].mode, want[i].mode);
    const auto vertices = Test_Vertices(got[i]);
    ASSERT_EQ(vertices.size(), want[i].vertices.size());
    for (std::size_t k = 0; k < vertices.size(); ++k) {
      SCOPED_TRACE("vertex " + std::to_string(k));
      ExpectNear(vertices[k], want[i].vertices[k]);
    }
    if (!want[i].normal) continue;
    ASSERT_TRUE(got[i].hasState);
    for (int axis = 0; axis < 3; ++axis) EXPECT_DOUBLE_EQ(got[i].normal[axis], (*want[i].normal)[axis]) << axis;
  }
}

// The box around the vertices of primitives from .. from + count - 1 (as many as
// there are).
struct Bounds {
  P3 low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  P3 high{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
          -std::numeric_limits<double>::max()};
  std::size_t vertices = 0;
  P3 centre() const { return {(low[0] + high[0]) / 2, (low[1] + high[1]) / 2, (low[2] + high[2]) / 2}; }
};
inline Bounds Test_BoundsOf(const std::vector<GlPrimitive>& primitives, std::size_t from, std::size_t count) {
  Bounds b;
  for (std::size_t i = from; i < from + count && i < primitives.size(); ++i)
    for (const GlPoint& p : primitives[i].points()) {
      const double xyz[3] = {p.x, p.y, p.z};
      for (int axis = 0; axis < 3; ++axis) {
        b.low[axis] = std::min(b.low[axis], xyz[axis]);
        b.high[axis] = std::max(b.high[axis], xyz[axis]);
      }
      ++b.vertices;
    }
  return b;
}

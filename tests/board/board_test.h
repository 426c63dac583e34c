// Shared pieces of the board's tests: a real GL context and point comparisons.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "board/board.h"
#include "support/gl/gl_capture.h"

class BoardTest : public ::testing::Test {
 protected:
  GlTestContext gl;
};

struct XY {
  double x, y;
};

inline void ExpectPoint(const GlPoint& p, double x, double y, double z = 0, double tolerance = 1e-3) {
  EXPECT_NEAR(p.x, x, tolerance);
  EXPECT_NEAR(p.y, y, tolerance);
  EXPECT_NEAR(p.z, z, 1e-2);
}

// The segments of all captured primitives, in order.
inline std::vector<std::array<GlPoint, 2>> AllSegments(const std::vector<GlPrimitive>& primitives) {
  std::vector<std::array<GlPoint, 2>> result;
  for (const auto& p : primitives) result.insert(result.end(), p.segments.begin(), p.segments.end());
  return result;
}

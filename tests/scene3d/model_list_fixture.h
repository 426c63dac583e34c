// The fixture of the model-list tests: rows written into a real object table, the
// list compiled on the offscreen context and the world extent of what it drew.
#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/board_scene_fixture.h"
#include "board/projection.h"
#include "board/scene.h"
#include "common/text.h"


struct Extent {
  double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30, z0 = 1e30, z1 = -1e30;
  void add(const GlPoint& p) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
  }
};

inline Extent extentOf(const std::vector<GlPrimitive>& primitives) {
  Extent e;
  for (const auto& p : primitives)
    for (const auto& v : p.points()) e.add(v);
  return e;
}

inline void expectExtent(const Extent& e, const Extent& want, const std::string& what) {
  EXPECT_NEAR(e.x0, want.x0, 1e-2) << what;
  EXPECT_NEAR(e.x1, want.x1, 1e-2) << what;
  EXPECT_NEAR(e.y0, want.y0, 1e-2) << what;
  EXPECT_NEAR(e.y1, want.y1, 1e-2) << what;
  EXPECT_NEAR(e.z0, want.z0, 1e-2) << what;
  EXPECT_NEAR(e.z1, want.z1, 1e-2) << what;
}

struct ModelListTest : BoardSceneFixture {
  void TearDown() override {
    BoardSurface = {};
    BoardSceneFixture::TearDown();
  }
  std::int64_t row(const char* kind, float L, float W, float H, std::initializer_list<ObjectTestField> more = {},
                   int colour = 255) {
    const auto id = addRow({kind, 0, 0, L, W, colour});
    ObjectTable_FindId(id);
    ObjectTable_SetField("物体高度", H);
    ObjectTable_TestSetFields(more);
    ObjectTable_Update();
    return id;
  }
  static std::vector<GlPrimitive> drawn() { return Test_CaptureGeometry([] { Scene3D_DrawModelRows(); }, 20000); }
  static std::vector<GlPrimitive> compiled() {
    Scene3D_BuildModelList();
    return Test_CaptureGeometry([] { glCallList(kBoardModelList); }, 20000);
  }
  // One row alone in a fresh table at the origin, compiled.
  std::vector<GlPrimitive> only(const char* kind, float L, float W, float H,
                                std::initializer_list<ObjectTestField> more, int colour = 255) {
    Doc_CloseDatabase();
    ObjectStoreFixture::SetUp();
    row(kind, L, W, H, more, colour);
    return compiled();
  }
  static std::vector<GlPoint> pointsOf(const std::vector<GlPrimitive>& primitives) {
    std::vector<GlPoint> points;
    for (const auto& p : primitives)
      for (const auto& v : p.points()) points.push_back(v);
    return points;
  }
  static void expectSamePoints(const std::vector<GlPoint>& a, const std::vector<GlPoint>& b, const char* what) {
    ASSERT_FALSE(a.empty()) << what;
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_NEAR(a[i].x, b[i].x, 1e-6) << what;
      EXPECT_NEAR(a[i].y, b[i].y, 1e-6) << what;
      EXPECT_NEAR(a[i].z, b[i].z, 1e-6) << what;
    }
  }
  // Compiles the table and calls the list: the model-view matrix comes back as it was.
  static void expectModelViewUnchanged() {
    Scene3D_BuildModelList();
    double before[16], after[16];
    glMatrixMode(GL_MODELVIEW);
    glGetDoublev(GL_MODELVIEW_MATRIX, before);
    glCallList(kBoardModelList);
    glGetDoublev(GL_MODELVIEW_MATRIX, after);
    for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(after[i], before[i]) << i;
  }
};

// A parameter list of n fields, "0" but for the given ones (those past its end left
// out).
inline std::string paramsOf(std::size_t n, const std::map<std::size_t, std::string>& given) {
  std::vector<std::string> fields(n, "0");
  for (const auto& [i, text] : given)
    if (i < n) fields[i] = text;
  return Text_Join(fields, "/");
}


// The 3D model list: the dispatch of the kind rules, the row frame, the colour rule,
// the rack frame models and their goods, the selection box and the line style.
#include "model_list_fixture.h"

namespace {

TEST(ModelListDispatch, ARowRunsEveryRuleItPasses) {
  const struct {
    const char* kind;
    const char* drawingName;
    float C;
    std::vector<int> rules;
  } cases[] = {
      {"护栏立柱", "", 0, {20, 37, 38}},
      {"立柱连接套", "", 0, {31, 37}},
      {"立柱连接板", "", 0, {32, 37}},
      {"立柱脚垫", "", 0, {37, 41}},
      {"主梁筋", "", 0, {44}},
      {"防撞护栏", "", 0, {20}},
      {"连接杆", "水平顶拉", 0, {12, 19}},
      {"底筋", "", 1.5f, {13}},
      {"底筋", "", 2, {}},
      {"顶筋", "", 0, {14}},
      {"地板", "", 0, {1}},
      {"楼梯", "", 0, {15}},
      {"高度标注", "", 0, {53}},
      {"防撞护脚", "", 0, {51}},
      {"未知", "", 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Scene3D_ModelRulesOf(c.kind, c.drawingName, c.C), c.rules) << c.kind;
}

// A standing box (rule 48) of 400 x 200 x 100 at (1000, 2000, 300), turned by each
// angle in turn: the corner (200, 100, 100) of its own frame lands where the turn
// about that axis takes it.
TEST_F(ModelListTest, TheRowFrameMovesThenTurnsAboutYZAndX) {
  const struct {
    const char* angle;
    Extent want;
  } cases[] = {
      {"Z角度", {900, 1100, 1800, 2200, 300, 400}},   // (x, y) -> (-y, x)
      {"Y角度", {1000, 1100, 1900, 2100, 100, 500}},  // (x, z) -> (z, -x)
      {"X角度", {800, 1200, 1900, 2000, 200, 400}},   // (y, z) -> (-z, y)
  };
  for (const auto& c : cases) {
    Doc_CloseDatabase();
    ObjectStoreFixture::SetUp();
    row("长方体", 400, 200, 100, {{"物体坐标X", 1000.0}, {"物体坐标Y", 2000.0}, {"物体坐标Z", 300.0}, {c.angle, 90.0}});
    expectExtent(extentOf(compiled()), c.want, c.angle);
  }
}

// One row per rule of a single shape: where its shape stands against the row's place.
TEST_F(ModelListTest, EachRuleStandsHangsOrIsCentredAsItsKind) {
  const struct {
    const char* kind;
    Extent want;  // L = 400, W = 200, H = 100, C = 10 at the origin
  } cases[] = {
      {"背拉板", {-100, 100, -50, 50, -200, 200}},   // box(W, H, L)
      {"水平支承连接板", {-200, 200, -100, 100, -5, 5}},  // box(L, W, C)
      {"端架垂直支承板", {-100, 100, -50, 50, -200, 200}},
      {"墙体", {-200, 200, -100, 100, 0, 100}},
      {"立柱脚垫", {-200, 200, -100, 100, 0, 100}},
      {"底板", {-200, 200, -100, 100, 0, 100}},
      {"立柱连接板", {-200, 200, -100, 100, -100, 0}},
      {"柱顶板", {-200, 200, -100, 100, -150, -50}},  // the centred box lowered by H
      {"中连杆", {-200, 200, -100, 100, -50, 50}},
      {"圆柱体", {-200, 200, -200, 200, 0, 100}},
  };
  for (const auto& c : cases) {
    Doc_CloseDatabase();
    ObjectStoreFixture::SetUp();
    row(c.kind, 400, 200, 100, {{"公用", 10.0f}});
    const Extent e = extentOf(compiled());
    if (std::string(c.kind) == "圆柱体") {  // nine slices: within the radius L / 2
      EXPECT_LE(std::max(e.x1, e.y1), 200 + 1e-2);
      EXPECT_GT(std::max(e.x1, e.y1), 190);
      EXPECT_NEAR(e.z0, 0, 1e-2);
      EXPECT_NEAR(e.z1, 100, 1e-2);
      continue;
    }
    expectExtent(e, c.want, c.kind);
  }
}

TEST_F(ModelListTest, BlackAndWhiteRowsContrastWithTheBackground) {
  const struct {
    int colour;
    const char* layoutPage;
    std::array<double, 3> want;
  } cases[] = {
      {0, "假", {1, 1, 1}},        {0xFFFFFF, "假", {1, 1, 1}}, {0, "真", {0, 0, 0}},
      {0xFFFFFF, "真", {0, 0, 0}}, {255, "真", {1, 0, 0}},      {255, "假", {1, 0, 0}},
  };
  for (const auto& c : cases) {
    Doc_CloseDatabase();
    ObjectStoreFixture::SetUp();
    Settings_Write(2, 15, c.layoutPage);
    row("墙体", 400, 200, 100, {}, c.colour);
    const auto primitives = drawn();
    ASSERT_FALSE(primitives.empty());
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(primitives[0].colour[i], c.want[i]) << c.colour << c.layoutPage;
  }
}

// The stand-in frame lists: a point at (100, 200, 300) in the model of list N, at
// (10, 20, 30) in the goods list N + 2, at (1, 2, 3) in the sub frame N + 1.
struct RackModelListTest : ModelListTest {
  static constexpr int N = 10000010;
  void SetUp() override {
    ModelListTest::SetUp();
    const double points[3][3] = {{100, 200, 300}, {1, 2, 3}, {10, 20, 30}};
    for (int i = 0; i < 3; ++i) {
      glNewList(N + i, GL_COMPILE);
      glBegin(GL_POINTS);
      glVertex3dv(points[i]);
      glEnd();
      glEndList();
    }
  }
  static std::vector<GlPoint> pointsOf(const std::vector<GlPrimitive>& primitives) {
    std::vector<GlPoint> points;
    for (const auto& p : primitives)
      for (const auto& v : p.points()) points.push_back(v);
    return points;
  }
};

TEST_F(RackModelListTest, AMainFrameDrawsItsGoodsUnlessTheyAreHidden) {
  row("主架", 2300, 1000, 3000, {{"绘图列表号", N}, {"货物", "是"}, {"物体坐标X", 5000.0}});
  auto points = pointsOf(compiled());
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(points[0].x, 5100, 1e-2);  // (x, y, z) at (x, -z, y)
  EXPECT_NEAR(points[0].y, -300, 1e-2);
  EXPECT_NEAR(points[0].z, 200, 1e-2);
  ObjectTable_Open();
  ObjectTable_First();
  ObjectTable_SetField("货物", "否");
  ObjectTable_Update();
  points = pointsOf(compiled());
  ASSERT_EQ(points.size(), 2u);
  EXPECT_NEAR(points[1].x, 5010, 1e-2);
  EXPECT_NEAR(points[1].y, -30, 1e-2);
  EXPECT_NEAR(points[1].z, 20, 1e-2);
}

TEST_F(RackModelListTest, ASubFramesGoodsMoveByHalfItsUpright) {
  row("副架", 2300, 1000, 3000, {{"绘图列表号", N}, {"公用", 80.0f}});
  const auto points = pointsOf(compiled());
  ASSERT_EQ(points.size(), 2u);
  EXPECT_NEAR(points[0].x, 1, 1e-2);
  EXPECT_NEAR(points[0].y, -3, 1e-2);
  EXPECT_NEAR(points[1].x, 10 - 40, 1e-2);
  EXPECT_NEAR(points[1].y, -30, 1e-2);
  EXPECT_NEAR(points[1].z, 20, 1e-2);
}

TEST_F(RackModelListTest, AListNumberOutsideTheListNamesDrawsNothing) {
  row("主架", 2300, 1000, 3000, {{"绘图列表号", -N}});
  row("楼板", 2300, 1000, 3000, {{"绘图列表号", 0}});
  EXPECT_TRUE(pointsOf(compiled()).empty());
}

TEST_F(ModelListTest, ASelectedFloorHasABlackBoxOfOnePointTwoItsSize) {
  row("地板", 1000, 500, 100, {{"选中", true}, {"隐藏", true}});
  const auto primitives = drawn();
  Extent box;
  for (const auto& p : primitives) {
    if (!p.stipple) continue;  // the selection box is dashed
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(p.colour[i], 0);
    for (const auto& v : p.points()) box.add(v);
  }
  expectExtent(box, {-600, 600, -300, 300, -12, 108}, "selection box");
}

TEST_F(ModelListTest, TheModelViewIsUnchangedAfterTheList) {
  row("长方体", 400, 200, 100, {{"物体坐标X", 1000.0}, {"X角度", 30.0}, {"Y角度", 40.0}, {"Z角度", 50.0}, {"选中", true}});
  row("副架", 2300, 1000, 3000, {{"绘图列表号", 10000010}, {"公用", 80.0f}, {"物体坐标Y", 700.0}});
  row("立柱连接板", 400, 200, 100, {{"物体坐标Z", 900.0}});
  expectModelViewUnchanged();
}

TEST_F(ModelListTest, ALineStyleEndsWithItsRow) {
  row("地板", 1000, 500, 100, {{"线型", 3855}, {"线型拉伸", 2}});
  row("地板", 1000, 500, 100);
  const auto primitives = drawn();
  std::vector<bool> stippled;
  for (const auto& p : primitives)
    if (p.mode == GL_LINE_LOOP || p.mode == GL_LINES || p.mode == GL_LINE_STRIP) stippled.push_back(p.stipple);
  ASSERT_GE(stippled.size(), 2u);
  EXPECT_TRUE(stippled.front());
  EXPECT_FALSE(stippled.back());
}

TEST_F(ModelListTest, AFootGuardReadsItsOverhangOrDrawsNothing) {
  const struct {
    int fields;
    bool drawn;
  } cases[] = {{24, true}, {19, true}, {23, false}, {5, false}};
  for (const auto& c : cases) {
    Doc_CloseDatabase();
    ObjectStoreFixture::SetUp();
    row("防撞护脚", 400, 200, 100, {{"三维文件名", Text_Join(std::vector<std::string>(c.fields, "20"), "/")}});
    EXPECT_EQ(!compiled().empty(), c.drawn) << c.fields;
  }
}

TEST_F(ModelListTest, WithoutTheBoardsContextNothingIsCompiled) {
  row("墙体", 400, 200, 100);
  BoardSurface.makeCurrent = [] { return false; };
  Scene3D_BuildModelList();
  EXPECT_FALSE(glIsList(kBoardModelList));
}

// The rows' outlines rendered from the top on 200 x 200 pixels of 10 m x 10 m: a row
// of 线型 3855 (0x0F0F) has gaps along its edge, the next row of 111 none.
TEST_F(ModelListTest, ADashedRowIsFollowedByASolidOne) {
  row("地板", 8000, 1000, 100, {{"线型", 3855}, {"线型拉伸", 1}, {"物体坐标Y", 2000.0}});
  row("地板", 8000, 1000, 100, {{"物体坐标Y", -2000.0}});
  Scene3D_BuildModelList();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-5000, 5000, -5000, 5000, -1e5, 1e5);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glViewport(0, 0, kBoardPixels, kBoardPixels);
  glClearColor(0.5f, 0.5f, 0.5f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glCallList(kBoardModelList);
  glFinish();
  // Dark pixels along the lower edge (y = W / 2 below the row), on the pixel row
  // that holds the line.
  auto darkAlongEdge = [](double y) {
    int best = 0;
    const int centre = static_cast<int>((y + 5000) / 10000 * kBoardPixels);
    for (int py = centre - 1; py <= centre + 1; ++py) {
      int dark = 0;
      for (int px = 40; px < 160; ++px)
        if (colourAt(px, kBoardPixels - 1 - py)[0] < 60) ++dark;
      best = std::max(best, dark);
    }
    return best;
  };
  const int dashed = darkAlongEdge(1500), solid = darkAlongEdge(-2500);
  EXPECT_EQ(solid, 120);
  EXPECT_GT(dashed, 40);
  EXPECT_LT(dashed, 80);
}

// The board's own context is made current first: the lists land in it, not in the
// context that was current before.
TEST_F(ModelListTest, TheListsLandInTheBoardsContext) {
  row("墙体", 400, 200, 100);
  row("楼板", 400, 200, 100);
  std::string error;
  GlOffscreenContext* other = Gl_CreateOffscreenContext(16, 16, error);
  ASSERT_NE(other, nullptr) << error;
  ASSERT_TRUE(Gl_MakeOffscreenCurrent(other));
  BoardSurface.makeCurrent = [this] { return Gl_MakeOffscreenCurrent(gl); };
  Scene3D_BuildObjectLists();
  Scene3D_BuildModelList();
  Gl_MakeOffscreenCurrent(other);
  EXPECT_FALSE(glIsList(kBoardModelList));
  EXPECT_FALSE(glIsList(10000000 - 5));
  Gl_MakeOffscreenCurrent(gl);
  EXPECT_TRUE(glIsList(kBoardModelList));
  EXPECT_TRUE(glIsList(10000000 - 5));
  Gl_DestroyOffscreenContext(other);
  Gl_MakeOffscreenCurrent(gl);
}

// An edit while a 3D view is shown: the board's refresh rebuilds the model list.
TEST_F(ModelListTest, AnEditInA3DViewMovesTheRowInTheNewList) {
  const auto id = row("长方体", 400, 200, 100);
  Scene3D_ShowRenderedView();
  const auto before = extentOf(Test_CaptureGeometry([] { glCallList(kBoardModelList); }, 20000));
  ObjectTable_Open();
  ASSERT_TRUE(ObjectTable_FindId(id));
  ObjectTable_SetField("物体坐标X", 500.0);
  ObjectTable_Update();
  Board_Refresh();
  const auto after = extentOf(Test_CaptureGeometry([] { glCallList(kBoardModelList); }, 20000));
  EXPECT_NEAR(before.x0, -200, 1e-2);
  EXPECT_NEAR(after.x0, 300, 1e-2);
}

}  // namespace

// Stairs in 3D: two designs worked out by hand from the stairs' rules (stringers,
// treads, posts and rails), the counts at their edges and the refused lists.
#include <algorithm>
#include <cmath>
#include <map>

#include "board/scene.h"
#include "common/text.h"
#include "port/ui/scripted.h"
#include "shapes_test.h"
#include "support/support.h"

namespace {

// The parameter list by position, as the stairs window writes it.
using Pieces = std::map<int, std::string>;

// Design 1: 槽钢 / C型楼板 / 方管 / 中横无. L 2000, W 800, H 1500, angle 30,
// stringers 50 thick, treads 250 deep with a 40 flange, 5 treads, posts of 40 square
// tube 1000 high, 3 per side 800 apart rising 600, rail 2000.
Pieces designOne() {
  return {{0, "2000"},     {1, "800"},   {2, "1500"}, {3, "0"},    {4, "30"},    {5, "槽钢"},  {6, "50"},
          {7, "200"},      {8, "C型楼板"}, {9, "250"},  {10, "40"},  {11, "5"},    {12, "方管"}, {13, "焊"},
          {14, "40"},      {15, "1000"}, {16, "3"},   {17, "800"}, {18, "100"},  {19, "200"}, {20, "150"},
          {21, "100"},     {22, "120"},  {23, "90"},  {24, "300"}, {25, "250"},  {26, "100"}, {27, "600"},
          {28, "2000"},    {29, "中横无"}, {30, "储备一"}, {31, "储备二"}, {32, "储备三"}};
}

// Design 2: C型钢 / 大Z型 / 圆管 / 中横有. L 2000, W 1000, H 1400, angle 40,
// stringers 60 thick, 6 treads 260 deep, posts of 50 round tube 900 high, 4 per side
// 500 apart rising 300, rail 1800.
Pieces designTwo() {
  Pieces p = designOne();
  const Pieces changes = {{1, "1000"},  {2, "1400"},  {4, "40"},   {5, "C型钢"}, {6, "60"},   {8, "大Z型"},
                          {9, "260"},   {10, "35"},   {11, "6"},   {12, "圆管"}, {14, "50"},  {15, "900"},
                          {16, "4"},    {17, "500"},  {18, "-50"}, {19, "150"},  {20, "160"}, {21, "110"},
                          {22, "130"},  {23, "100"},  {24, "280"}, {25, "210"},  {26, "40"},  {27, "300"},
                          {28, "1800"}, {29, "中横有"}};
  for (const auto& [at, text] : changes) p[at] = text;
  return p;
}

std::string joined(const Pieces& p) {
  std::vector<std::string> pieces;
  for (const auto& [at, text] : p) pieces.push_back(text);
  return Text_Join(pieces, "/");
}

// The row: 物体宽度 is the run (Wr), 物体长度 the width, 物体高度 the rise (Hr).
Scene3DObjectRow stairsRow(const Pieces& p) {
  Scene3DObjectRow row;
  row.物体长度 = Text_ToDouble(p.at(1));
  row.物体宽度 = Text_ToDouble(p.at(0));
  row.物体高度 = Text_ToDouble(p.at(2));
  row.物体颜色R = 1;
  row.三维文件名 = joined(p);
  return row;
}

void expectCentre(const Bounds& b, const P3& centre, double tolerance = 0.05) {
  const P3 c = b.centre();
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(c[axis], centre[axis], tolerance) << "axis " << axis;
}

// The extent of the captured vertices along the slope (0, cos a, sin a) through
// centre, and their largest distance from that axis.
struct SlopeExtent {
  double low = 1e300, high = -1e300, off = 0;
};
SlopeExtent slopeExtent(const std::vector<GlPrimitive>& captured, std::size_t from, std::size_t count, const P3& centre,
                        double degrees) {
  const double a = degrees * M_PI / 180, uy = std::cos(a), uz = std::sin(a);
  SlopeExtent e;
  for (std::size_t i = from; i < from + count; ++i)
    for (const GlPoint& p : captured.at(i).points()) {
      const double dx = p.x - centre[0], dy = p.y - centre[1], dz = p.z - centre[2];
      const double along = dy * uy + dz * uz;
      e.low = std::min(e.low, along);
      e.high = std::max(e.high, along);
      e.off = std::max(e.off, std::hypot(dx, dy * -uz + dz * uy));
    }
  return e;
}

// A polygon's distinct corners, in any order.
void expectOutline(const GlPrimitive& polygon, const std::vector<P3>& corners) {
  const auto got = polygon.points();
  ASSERT_EQ(got.size(), corners.size());
  for (const P3& c : corners) {
    const bool found = std::any_of(got.begin(), got.end(), [&](const GlPoint& p) {
      return std::abs(p.x - c[0]) < 2e-3 && std::abs(p.y - c[1]) < 2e-3 && std::abs(p.z - c[2]) < 1e-2;
    });
    EXPECT_TRUE(found) << c[0] << ", " << c[1] << ", " << c[2];
  }
}

struct StairsTest : ShapeTest {
  ScriptedUiScope scripted;
  const int N = Board_StairsList(1);

  // What a list gives when called, with the model-view unchanged afterwards (the
  // rails' turns come back within rounding).
  std::vector<GlPrimitive> call(int list) {
    ModelView before, after;
    auto captured = Test_CaptureGeometry([&] {
      before = Test_ModelView();
      glCallList(static_cast<GLuint>(list));
      after = Test_ModelView();
    });
    EXPECT_EQ(before.depth, after.depth);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(before.matrix[i], after.matrix[i], 1e-6) << i;
    return captured;
  }
  std::size_t cylinderPrimitives(int slices) {
    return Test_CaptureShape([&] { Scene3D_DrawCylinder(10, 100, slices); }).size();
  }
};

// Stringer faces of each section: two inner outlines and twelve bands, then four
// lips (C型钢), two outer outlines (矩形) or nothing (槽钢 and any other).
TEST_F(StairsTest, DesignOneChannelStringersTreadsAndSquarePosts) {
  const Pieces p = designOne();
  EXPECT_EQ(Scene3D_BuildStairsRow(1, stairsRow(p)), N);
  EXPECT_TRUE(scripted.ui.messages().empty());
  const auto all = call(N);
  // 14 stringer faces, 5 treads of 4 faces, 2 sides of 3 posts and a handrail (boxes).
  ASSERT_EQ(all.size(), 14u + 5 * 4 + 2 * (3 + 1) * 6);

  // The inner outline of the left stringer at x = -W/2 + w = -350: A B C D E F (GL
  // gives a polygon back as triangles, so its corners are compared as a set).
  EXPECT_EQ(all[0].mode, static_cast<GLenum>(GL_POLYGON));
  expectOutline(all[0], {{-350, -1000, -600}, {-350, -1000, -750}, {-350, -900, -750},
                         {-350, 1000, 630}, {-350, 1000, 750}, {-350, 910, 750}});
  // The upper slope of the left stringer: (xa, A) (xb, A) (xb, F) (xa, F).
  const auto slope = all[2].quadCorners();
  ExpectNear(slope[0], {-400, -1000, -600});
  ExpectNear(slope[1], {-350, -1000, -600});
  ExpectNear(slope[2], {-350, 910, 750});
  ExpectNear(slope[3], {-400, 910, 750});
  // The level top, right: (xc, E) (xd, E) (xd, F) (xc, F).
  const auto top = all[13].quadCorners();
  ExpectNear(top[0], {350, 1000, 750});
  ExpectNear(top[3], {350, 910, 750});

  // Tread i: upper surface at z = -Hr/2 + i rise, edge at y = offset - Wr/2 + i going,
  // 700 wide between the stringers; the C profile turns its face at y = 0 down by 40.
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE("tread " + std::to_string(i));
    const double y = 100 - 1000 + 300.0 * i, z = -750 + 250.0 * i;
    const std::size_t at = 14 + 4 * (i - 1);
    const auto surface = all[at].quadCorners();
    ExpectNear(surface[0], {-350, y, z});
    ExpectNear(surface[1], {350, y, z});
    ExpectNear(surface[2], {350, y - 250, z});
    ExpectNear(surface[3], {-350, y - 250, z});
    const auto front = all[at + 1].quadCorners();
    ExpectNear(front[2], {350, y, z - 40});
    ExpectNear(front[3], {-350, y, z - 40});
    const auto lip = all[at + 3].quadCorners();
    ExpectNear(lip[2], {350, y - 220, z - 40});  // 30 back under the tread
  }

  // Posts: the first at y = first - Wr/2 = -800, its centre at
  // base + e1 + h/2 - Hr/2 = 0, over the stringers' centres x = -+375.
  std::size_t at = 14 + 20;
  for (double x : {-375.0, 375.0}) {
    SCOPED_TRACE(x);
    for (int j = 0; j < 3; ++j) {
      const Bounds post = Test_BoundsOf(all, at, 6);
      expectCentre(post, {x, -800 + 800.0 * j, 600.0 * j});
      EXPECT_NEAR(post.high[2] - post.low[2], 1000, 0.05);
      EXPECT_NEAR(post.high[0] - post.low[0], 40, 0.05);
      at += 6;
    }
    // The square handrail, d longer than the rail length, centred over the middle
    // post's top.
    const SlopeExtent rail = slopeExtent(all, at, 6, {x, 0, 600 + 500}, 30);
    EXPECT_NEAR(rail.low, -1020, 0.05);
    EXPECT_NEAR(rail.high, 1020, 0.05);
    EXPECT_NEAR(rail.off, 20 * std::sqrt(2.0), 0.05);
    at += 6;
  }
}

TEST_F(StairsTest, DesignTwoLippedStringersBigZTreadsAndRoundRails) {
  const Pieces p = designTwo();
  Scene3D_BuildStairsRow(1, stairsRow(p));
  EXPECT_TRUE(scripted.ui.messages().empty());
  const std::size_t post = cylinderPrimitives(9), rail = cylinderPrimitives(10);
  const auto all = call(N);
  ASSERT_EQ(all.size(), 18u + 6 * 4 + 2 * (4 * post + 2 * rail));

  // The four lips at xa = -500 and xd = 500: A (-1000, -540), F (900, 700),
  // F′ (930, 700), A′ (-1000, -570); C (-890, -700), D (1000, 570), C′ (-920, -700),
  // D′ (1000, 600).
  const std::vector<std::vector<P3>> lips = {
      {{-500, -1000, -540}, {-500, 900, 700}, {-500, 930, 700}, {-500, -1000, -570}},
      {{-500, -890, -700}, {-500, 1000, 570}, {-500, 1000, 600}, {-500, -920, -700}},
      {{500, 930, 700}, {500, -1000, -570}, {500, -1000, -540}, {500, 900, 700}},
      {{500, 1000, 600}, {500, -920, -700}, {500, -890, -700}, {500, 1000, 570}},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("lip " + std::to_string(i));
    const auto corners = all[14 + i].quadCorners();
    ASSERT_EQ(corners.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) ExpectNear(corners[k], lips[i][k]);
  }

  // 大Z型: the face at y = 0 rises by one step rise to the next tread's level.
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE("tread " + std::to_string(i));
    const double y = 40 - 1000 + 280.0 * i, z = -700 + 210.0 * i;
    const auto surface = all[18 + 4 * (i - 1)].quadCorners();
    ExpectNear(surface[0], {-440, y, z});  // clear width W - 2w = 880
    const auto front = all[18 + 4 * (i - 1) + 1].quadCorners();
    ExpectNear(front[2], {440, y, z + 210});
    ExpectNear(front[3], {-440, y, z + 210});
  }

  // Posts from (-+470, -850, -50 + 160 + 450 - 700 = -140), 500 apart, rising 300;
  // then the middle rail at the posts' mid-height and the handrail h/2 above it,
  // both over the middle of the row (1.5 spacings on).
  std::size_t at = 18 + 24;
  for (double x : {-470.0, 470.0}) {
    SCOPED_TRACE(x);
    for (int j = 0; j < 4; ++j) {
      const Bounds b = Test_BoundsOf(all, at, post);
      // Nine slices reach the radius on one side only: the centre within 1 mm.
      expectCentre(b, {x, -850 + 500.0 * j, -140 + 300.0 * j}, 1);
      EXPECT_NEAR(b.high[2] - b.low[2], 900, 0.05);
      at += post;
    }
    const SlopeExtent middle = slopeExtent(all, at, rail, {x, -100, 310}, 40);
    EXPECT_NEAR(middle.low, -900, 0.05);
    EXPECT_NEAR(middle.high, 900, 0.05);
    EXPECT_NEAR(middle.off, 25, 0.05);
    at += rail;
    const SlopeExtent hand = slopeExtent(all, at, rail, {x, -100, 310 + 450}, 40);
    EXPECT_NEAR(hand.low, -912.5, 0.05);  // d/2 longer than the rail length
    EXPECT_NEAR(hand.high, 912.5, 0.05);
    EXPECT_NEAR(hand.off, 25, 0.05);
    at += rail;
  }
}

TEST_F(StairsTest, EachSectionHasItsOwnOuterFaces) {
  const struct {
    const char* section;
    std::size_t faces;
    GLenum lastMode;
  } sections[] = {
      {"槽钢", 14, GL_QUADS}, {"C型钢", 18, GL_QUADS}, {"矩形", 16, GL_POLYGON}, {"工字钢", 14, GL_QUADS},
  };
  for (const auto& s : sections) {
    SCOPED_TRACE(s.section);
    Pieces p = designOne();
    p[5] = s.section;
    p[11] = "0";
    p[16] = "0";
    Scene3D_BuildStairsRow(1, stairsRow(p));
    const auto all = call(N);
    ASSERT_EQ(all.size(), s.faces + 2 * 6);  // the stringers, then two square handrails
    EXPECT_EQ(all[s.faces - 1].mode, s.lastMode);
  }
  // The outer outlines of 矩形 at xa and xd.
  Pieces p = designOne();
  p[5] = "矩形";
  Scene3D_BuildStairsRow(1, stairsRow(p));
  const auto all = call(N);
  expectOutline(all[14], {{-400, -1000, -600}, {-400, -1000, -750}, {-400, -900, -750},
                          {-400, 1000, 630}, {-400, 1000, 750}, {-400, 910, 750}});
  expectOutline(all[15], {{400, -1000, -600}, {400, -1000, -750}, {400, -900, -750},
                          {400, 1000, 630}, {400, 1000, 750}, {400, 910, 750}});
}

TEST_F(StairsTest, CountsAtTheirEdges) {
  const std::size_t box = 6;
  const struct {
    const char* name;
    const char *treads, *posts;
    std::size_t treadFaces, postsDrawn;
    double railShift;  // where the rails' centre lies, in spacings from the first post
  } cases[] = {
      {"no treads", "0", "3", 0, 3, 1},
      {"negative treads", "-3", "3", 0, 3, 1},
      {"a fraction of a tread", "0.9", "3", 0, 3, 1},
      {"2.7 treads", "2.7", "3", 8, 3, 1},
      {"one post", "5", "1", 20, 1, 0},
      {"no post", "5", "0", 20, 0, -0.5},
      {"negative posts", "5", "-2", 20, 0, -1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pieces p = designOne();
    p[11] = c.treads;
    p[16] = c.posts;
    Scene3D_BuildStairsRow(1, stairsRow(p));
    EXPECT_TRUE(scripted.ui.messages().empty());
    const auto all = call(N);
    ASSERT_EQ(all.size(), 14 + c.treadFaces + 2 * (c.postsDrawn + 1) * box);
    // The left handrail over the post row's middle: the row of posts as stored, not
    // cut, rises 600 per spacing of 800.
    const std::size_t handrail = 14 + c.treadFaces + c.postsDrawn * box;
    const P3 centre{-375, -800 + 800 * c.railShift, 600 * c.railShift + 500};
    const SlopeExtent rail = slopeExtent(all, handrail, box, centre, 30);
    EXPECT_NEAR(rail.low, -1020, 0.05);
    EXPECT_NEAR(rail.high, 1020, 0.05);
  }
}

TEST_F(StairsTest, AnUnknownTreadTypeHasNoFaceAtItsFront) {
  Pieces p = designOne();
  p[8] = "X型楼板";
  Scene3D_BuildStairsRow(1, stairsRow(p));
  const auto all = call(N);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE("tread " + std::to_string(i));
    const double y = -900 + 300.0 * i, z = -750 + 250.0 * i;
    // Q1, Q2 and Q9 = Q10 at the tread's origin: all on one line, no area.
    const auto front = all[14 + 4 * (i - 1) + 1].quadCorners();
    ASSERT_EQ(front.size(), 4u);
    for (const GlPoint& c : front) {
      EXPECT_NEAR(c.y, y, 2e-3);
      EXPECT_NEAR(c.z, z, 1e-2);
    }
    ExpectNear(front[2], {0, y, z});
    ExpectNear(front[3], {0, y, z});
  }
}

// The tread itself, in its own frame, for each known type.
TEST_F(StairsTest, TheTreadProfiles) {
  const struct {
    const char* type;
    double z9;
  } types[] = {{"C型楼板", -40}, {"Z型楼板", 40}, {"大Z型", 180}};
  for (const auto& t : types) {
    SCOPED_TRACE(t.type);
    const auto faces = Test_CaptureShape([&] { Scene3D_DrawStairsTread(700, 250, 40, t.type, 180); });
    ASSERT_EQ(faces.size(), 4u);
    const std::vector<ExpectedPrimitive> want = {
        {GL_QUADS, {{-350, 0, 0}, {350, 0, 0}, {350, -250, 0}, {-350, -250, 0}}, std::nullopt},
        {GL_QUADS, {{-350, 0, 0}, {350, 0, 0}, {350, 0, t.z9}, {-350, 0, t.z9}}, std::nullopt},
        {GL_QUADS, {{-350, -250, 0}, {350, -250, 0}, {350, -250, -40}, {-350, -250, -40}}, std::nullopt},
        {GL_QUADS, {{-350, -250, -40}, {350, -250, -40}, {350, -220, -40}, {-350, -220, -40}}, std::nullopt},
    };
    ExpectPrimitives(faces, want);
    // The upper surface's corners run clockwise seen from above: its normal points
    // down (the scene lights both sides).
    EXPECT_DOUBLE_EQ(faces[0].normal[2], -175000);
  }
}

TEST_F(StairsTest, ListsWithoutThirtyThreePiecesGiveTheMessageOnce) {
  const std::string good = joined(designOne());
  const struct {
    const char* name;
    std::string list;
  } refused[] = {
      {"32 pieces", good.substr(0, good.rfind('/'))},
      {"34 pieces", good + "/储备四"},
      {"empty", ""},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    EXPECT_NE(Text_Split(r.list, "/").size(), 33u);
    scripted.ui.events.clear();
    scripted.ui.answerMessage(UiAnswer::Ok);
    Scene3DObjectRow row = stairsRow(designOne());
    row.三维文件名 = r.list;
    EXPECT_EQ(Scene3D_BuildStairsRow(1, row), N);
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kScene3DStairsDataMessage});
    for (int list : {N, N - 2, N - 3}) EXPECT_FALSE(glIsList(static_cast<GLuint>(list))) << list;
  }
}

// A count beyond the run in millimetres is refused like a broken list, and the lists
// compiled before stay.
TEST_F(StairsTest, CountsBeyondTheRunAreRefused) {
  Scene3D_BuildStairsRow(1, stairsRow(designOne()));
  const std::size_t drawn = call(N).size();
  const struct {
    const char *run, *treads, *posts;
    bool refused;
  } cases[] = {
      {"2000", "10000000", "3", true},
      {"2000", "99999999999999999999", "3", true},
      {"2000", "5", "2001", true},
      {"20", "21", "3", true},
      {"20", "20", "3", false},
      {"20000", "10001", "3", true},  // beyond the count the plan draws
      {"20", "5", "20.9", false},     // 20 posts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.run) + " / " + c.treads + " / " + c.posts);
    Pieces p = designOne();
    p[0] = c.run;
    p[11] = c.treads;
    p[16] = c.posts;
    EXPECT_EQ(!Scene3D_ReadStairsParams(joined(p)), c.refused);
    if (!c.refused) continue;
    scripted.ui.events.clear();
    scripted.ui.answerMessage(UiAnswer::Ok);
    Scene3D_BuildStairsRow(1, stairsRow(p));
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kScene3DStairsDataMessage});
    EXPECT_EQ(call(N).size(), drawn);
  }
}

// The record of the shipped template's stairs (a calculation on the window's form
// defaults) draws: 11 C treads, 4 square posts per side, a middle rail.
TEST_F(StairsTest, TheTemplateRecordDraws) {
  const std::string record =
      "2500/1000/2200/0/40.17/C型钢/50/200/C型楼板/224/40/11/方管/焊/40/1000/4/750.43/168.8/200/130.9/155/220.7/"
      "48.7/216.8/183/115.19997/633.49/2946.21/中横有/储备一/储备二/储备三";
  Scene3DObjectRow row;
  row.物体长度 = 1000;
  row.物体宽度 = 2500;
  row.物体高度 = 2200;
  row.三维文件名 = record;
  Scene3D_BuildStairsRow(3, row);
  EXPECT_TRUE(scripted.ui.messages().empty());
  const auto all = call(Board_StairsList(3));
  EXPECT_EQ(all.size(), 18u + 11 * 4 + 2 * (4 + 2) * 6);
  // The first tread's edge at y = 115.19997 - 1250 + 216.8, its surface 183 up.
  ExpectNear(all[18].quadCorners()[0], {-450, 115.19997 - 1250 + 216.8, -1100 + 183}, 0.01);
}

}  // namespace

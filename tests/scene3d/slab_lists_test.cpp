// Floor slabs in 3D: the plates of list N across the width, the closing plate, the
// plain box, and the parameter lists that are refused with the message.
#include "board/scene.h"
#include "common/text.h"
#include "port/ui/scripted.h"
#include "shapes_test.h"
#include "support/support.h"

namespace {

// A = 600, B 40, C 15, D 60, E 20, F 10, G 1, weight 8, then S.
std::string floorPlate(const std::string& A, const std::string& S) { return A + "/40/15/60/20/10/1/8/" + S; }

Scene3DObjectRow slabRow(double width, std::string params, float common = 1) {
  Scene3DObjectRow row;
  row.公用 = common;
  row.物体长度 = 2000;
  row.物体宽度 = width;
  row.物体高度 = 60;
  row.物体颜色R = 0.25;
  row.物体颜色G = 0.5;
  row.物体颜色B = 0.75;
  row.三维文件名 = std::move(params);
  return row;
}

struct SlabTest : ShapeTest {
  ScriptedUiScope scripted;
  const int N = Board_SlabList(1);
  std::vector<GlPrimitive> callN() {
    return Test_CaptureShape([&] { glCallList(static_cast<GLuint>(N)); });
  }
};

// One plate of the list as drawn: the centre and width of its top face along y.
struct Plate {
  double centre, width;
};

// A full plate gives its edge line and six faces, the closing plate two lines and
// five faces; the top face is the second face of either.
std::vector<Plate> platesOf(const std::vector<GlPrimitive>& captured) {
  std::vector<Plate> plates;
  for (std::size_t at = 0; at + 7 <= captured.size(); at += 7) {
    const bool closing = captured[at + 1].mode == GL_LINES;
    const auto top = captured[at + (closing ? 3 : 2)].quadCorners();
    double low = 1e300, high = -1e300;
    for (const GlPoint& p : top) {
      low = std::min(low, p.y);
      high = std::max(high, p.y);
      EXPECT_NEAR(p.z, 30, 1e-2);  // the plate height D centred on the origin
    }
    plates.push_back({(low + high) / 2, high - low});
  }
  EXPECT_EQ(captured.size() % 7, 0u);
  return plates;
}

TEST_F(SlabTest, TheWidthIsLaidOutInFullPlatesAndOneClosingPlate) {
  const struct {
    double width;
    const char* S;
    std::vector<double> plates;  // centres of the full plates
    Plate closing;
  } cases[] = {
      {3250, "100", {-1325, -725, -125, 475, 1075}, {1500, 250}},
      {3050, "100", {-1225, -625, -25, 575}, {1200, 650}},  // 50 is below S: one plate less
      {3000, "100", {-1200, -600, 0, 600}, {1200, 600}},    // 0 is below S: a closing plate of A
      {3000, "0", {-1200, -600, 0, 600, 1200}, {1500, 0}},  // 0 is not below 0
      {400, "100", {}, {0, 400}},                           // no full plate, centred
      {50, "100", {}, {0, 50}},  // narrower than A and S: one plate of the whole width
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " / S " + c.S);
    EXPECT_EQ(Scene3D_BuildSlabRow(1, slabRow(c.width, floorPlate("600", c.S))), N);
    const auto plates = platesOf(callN());
    ASSERT_EQ(plates.size(), c.plates.size() + 1);
    for (std::size_t i = 0; i < c.plates.size(); ++i) {
      EXPECT_NEAR(plates[i].centre, c.plates[i], 1e-2) << i;
      EXPECT_NEAR(plates[i].width, 600, 1e-2) << i;
    }
    EXPECT_NEAR(plates.back().centre, c.closing.centre, 1e-2);
    EXPECT_NEAR(plates.back().width, c.closing.width, 1e-2);
    // The list leaves the colour of the slab.
    GLdouble colour[4];
    glGetDoublev(GL_CURRENT_COLOR, colour);
    EXPECT_EQ((std::array<double, 4>{colour[0], colour[1], colour[2], colour[3]}),
              (std::array<double, 4>{0.25, 0.5, 0.75, 1}));
  }
  EXPECT_TRUE(scripted.ui.messages().empty());
}

TEST_F(SlabTest, TheLayoutKeepsTheClosingPlateWithinSAndAPlusS) {
  const struct {
    double width;
    float S;
    int n;
    float r;
  } cases[] = {
      {3250, 100, 5, 250}, {3050, 100, 4, 650}, {3000, 100, 4, 600}, {3000, 0, 5, 0},
      {400, 100, 0, 400},  {50, 100, 0, 50},    {600, 600, 0, 600},  {1300.5, 100, 2, 100.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    const auto deck = Scene3D_ReadDeckSlab(c.width, floorPlate("600", Text_FromFloat(c.S)));
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->n, c.n);
    EXPECT_EQ(deck->r, c.r);
  }
}

TEST_F(SlabTest, TheFullPlateIsListNPlusOne) {
  Scene3D_BuildSlabRow(1, slabRow(3250, floorPlate("600", "100")));
  const auto plate = Test_CaptureShape([&] { glCallList(static_cast<GLuint>(N + 1)); });
  ASSERT_EQ(plate.size(), 7u);
  const auto plates = platesOf(plate);
  EXPECT_NEAR(plates[0].centre, 0, 1e-2);
  EXPECT_NEAR(plates[0].width, 600, 1e-2);
  // Its -y wall is D - B = 20 high from the bottom: the inner return at z = -10.
  const auto innerReturn = plate[4].quadCorners();
  for (const GlPoint& p : innerReturn) EXPECT_NEAR(p.z, -10, 1e-2);
}

// 公用 0 (or below the tolerance) draws the box, whatever 三维文件名 holds.
TEST_F(SlabTest, APlainSlabIsOneBoxInItsColour) {
  for (float common : {0.0f, 0.00000005f}) {
    SCOPED_TRACE(common);
    Scene3D_BuildSlabRow(1, slabRow(3000, "", common));
    const auto box = callN();
    ASSERT_EQ(box.size(), 6u);
    ExpectNear(box[0].quadCorners()[0], {1000, -1500, -30});  // the bottom's first corner
    GLdouble colour[4];
    glGetDoublev(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[2], 0.75);
  }
  Scene3D_BuildSlabRow(1, slabRow(3000, floorPlate("600", "100"), 0.5f));
  EXPECT_EQ(callN().size(), 5u * 7);  // four plates and the closing plate
  EXPECT_TRUE(scripted.ui.messages().empty());
}

TEST_F(SlabTest, NineFieldsDrawAndEightGiveTheMessageOnce) {
  Scene3D_BuildSlabRow(1, slabRow(3250, floorPlate("600", "100")));
  EXPECT_TRUE(scripted.ui.messages().empty());
  EXPECT_TRUE(glIsList(static_cast<GLuint>(N)));
  // A later slab with eight fields: message, and its fresh lists stay empty.
  const int M = Board_SlabList(2);
  scripted.ui.answerMessage(UiAnswer::Ok);
  EXPECT_EQ(Scene3D_BuildSlabRow(2, slabRow(3250, "600/40/15/60/20/10/1/8")), M);
  EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kScene3DSlabDataMessage});
  EXPECT_FALSE(glIsList(static_cast<GLuint>(M)));
  EXPECT_FALSE(glIsList(static_cast<GLuint>(M + 1)));
}

// Refused lists: the message once, and list N keeps what it held.
TEST_F(SlabTest, RefusedParametersKeepTheOldList) {
  const struct {
    const char* name;
    double width;
    std::string params;
  } refused[] = {
      {"eight fields", 3250, "600/40/15/60/20/10/1/8"},
      {"empty text", 3250, ""},
      {"plate width 0", 3250, floorPlate("0", "100")},
      {"plate width 0.5", 3250, floorPlate("0.5", "100")},
      {"negative plate width", 3250, floorPlate("-600", "100")},
      {"plate width not a number", 3250, floorPlate("abc", "100")},
      {"a billion plates of 1 mm", 1e9, floorPlate("1", "0")},
      {"more plates than an int holds", 3e38, floorPlate("600", "0")},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    Scene3D_BuildSlabRow(1, slabRow(3000, "", 0));  // the old list: the plain box
    scripted.ui.events.clear();
    scripted.ui.answerMessage(UiAnswer::Ok);
    Scene3D_BuildSlabRow(1, slabRow(r.width, r.params));
    EXPECT_EQ(scripted.ui.messages(), std::vector<std::string>{kScene3DSlabDataMessage});
    EXPECT_EQ(callN().size(), 6u);
  }
}

// More fields than nine are normal; a plate width of exactly 1 mm is allowed.
TEST_F(SlabTest, LongerListsAndOneMillimetrePlatesDraw) {
  EXPECT_TRUE(Scene3D_ReadDeckSlab(3250, floorPlate("600", "100") + "/4200/10/3/3000/3250/2.5"));
  const auto deck = Scene3D_ReadDeckSlab(10, floorPlate("1", "0"));
  ASSERT_TRUE(deck);
  EXPECT_EQ(deck->n, 10);
  EXPECT_FALSE(Scene3D_ReadDeckSlab(10001, floorPlate("1", "0")));
  EXPECT_TRUE(Scene3D_ReadDeckSlab(10000, floorPlate("1", "0")));
}

}  // namespace

// The side view on 画板_楼梯: the frame, the recorded lines and captions of the form
// defaults at their pixels, styles and colours, treads and posts at their limits, the
// top drop, and the picture itself.
#include <algorithm>

#include "stairs_fixture.h"

namespace {

using S = StairsLineStyle;

struct StairsPreview : StairsFixture {
  static std::vector<StairsCanvasLine> linesOf(S style, unsigned colour) {
    std::vector<StairsCanvasLine> out;
    for (const auto& l : StairsPreviewCanvas.lines)
      if (l.style == style && l.colour == colour) out.push_back(l);
    return out;
  }
  static bool hasLine(int x1, int y1, int x2, int y2, S style, unsigned colour) {
    return std::any_of(StairsPreviewCanvas.lines.begin(), StairsPreviewCanvas.lines.end(), [&](const auto& l) {
      return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2 && l.style == style && l.colour == colour;
    });
  }
};

TEST_F(StairsPreview, TheFrameIsATenthInFromTheBottomLeft) {
  Stairs_Recalculate();
  EXPECT_EQ(StairsPreviewX0, 52);
  EXPECT_EQ(StairsPreviewY0, 316);  // 352 − 35.2 = 316.8, cut to 316
  StairsCanvas_SetSize(100, 45);
  Stairs_Recalculate();
  EXPECT_EQ(StairsPreviewX0, 10);
  EXPECT_EQ(StairsPreviewY0, 40);  // 45 − 4.5 = 40.5
}

TEST_F(StairsPreview, TheDefaultsDrawFloorsAxisAndStringer) {
  Stairs_Recalculate();
  // Ls 250, Hs 220, k 10, O 8.98, F 13.09, G 15.5, Ft 13.09, It 4.87; x0 52, y0 316.
  const struct {
    int x1, y1, x2, y2;
    S style;
    unsigned colour;
  } expected[] = {
      {0, 316, 552, 316, S::Dotted, kStairsGrey},    // ground
      {302, 316, 302, 96, S::Dotted, kStairsGrey},   // face of the upper floor
      {382, 96, 302, 96, S::Dotted, kStairsGrey},    // 800 mm of it
      {382, 96, 382, 316, S::Dotted, kStairsGrey},
      {52, 316, 302, 104, S::DashDot, kStairsRed},   // axis, O below the upper floor
      {52, 316, 52, 302, S::Solid, kStairsBlack},    // bottom vertical cut F
      {52, 316, 67, 316, S::Solid, kStairsBlack},    // bottom horizontal cut G
      {302, 96, 302, 118, S::Solid, kStairsBlack},   // top vertical cut Ft + O
      {302, 96, 297, 96, S::Solid, kStairsBlack},    // top horizontal cut It
      {52, 302, 298, 96, S::Solid, kStairsBlack},    // upper edge
      {302, 118, 68, 316, S::Solid, kStairsBlack},   // lower edge
  };
  ASSERT_GE(StairsPreviewCanvas.lines.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const auto& l = StairsPreviewCanvas.lines[i];
    const auto& e = expected[i];
    EXPECT_EQ(std::vector<int>({l.x1, l.y1, l.x2, l.y2}), std::vector<int>({e.x1, e.y1, e.x2, e.y2}));
    EXPECT_EQ(l.style, e.style);
    EXPECT_EQ(l.colour, e.colour);
  }
}

TEST_F(StairsPreview, TheDefaultsShowTheCutsAndTheNineCaptions) {
  Stairs_Recalculate();
  const StairsRun run = Stairs_ComputeRun(false);
  const struct {
    int x, y;
    std::string text;
  } expected[] = {
      {22, 292, "130.9"}, {67, 321, "155"}, {307, 108, "220.7"}, {317, 81, "48.7"},
      // x0 + 1.4 Ls = 402; y0 − Hs / 2 = 206, then −80 .. 80.
      {402, 126, "楼梯长:2500"},     {402, 146, "楼梯高:2200"},   {402, 166, "踏步宽:224"},
      {402, 186, "踏步高:183"},      {402, 206, "梯角度:40.2"},   {402, 226, "梯梁长:3330.2"},
      {402, 246, "扶手长:2946.2114"}, {402, 266, "钢梯重:" + Text_FromFloat(run.W)}, {402, 286, "梯面积:" + Text_FromFloat(run.A)},
  };
  ASSERT_EQ(StairsPreviewCanvas.texts.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& t = StairsPreviewCanvas.texts[i];
    EXPECT_EQ(t.x, expected[i].x) << i;
    EXPECT_EQ(t.y, expected[i].y) << i;
    EXPECT_EQ(t.text, expected[i].text);
    EXPECT_EQ(t.colour, kStairsBlue) << i;
  }
}

TEST_F(StairsPreview, TheDefaultsDrawElevenTreadsAndFourPosts) {
  Stairs_Recalculate();
  const auto grey = linesOf(S::Solid, kStairsGrey);
  ASSERT_EQ(grey.size(), 11u * 3 + 4 + 2);  // treads, posts, handrail and mid-rail
  // Tread 1 at x0 + G + going = 89.18, y0 − R / k = 297.7; plate 22.4 wide, flange 4.
  EXPECT_TRUE(hasLine(89, 297, 66, 297, S::Solid, kStairsGrey));
  EXPECT_TRUE(hasLine(89, 297, 89, 301, S::Solid, kStairsGrey));
  EXPECT_TRUE(hasLine(66, 301, 66, 297, S::Solid, kStairsGrey));
  // Post 1 at x0 + 20, its foot y0 − F − dz = 286.03, 100 high.
  EXPECT_TRUE(hasLine(72, 286, 72, 186, S::Solid, kStairsGrey));
}

TEST_F(StairsPreview, PlateKindsTurnTheFrontFlange) {
  const struct {
    const char* kind;
    const char* recorded;
    int flangeEnd;  // of tread 1, from y 297.7: +4, −4 or −18.3
  } cases[] = {{"单选框_C型楼板", "C型楼板", 301}, {"单选框_Z型楼板", "Z型楼板", 293}, {"单选框_大Z型", "大Z型", 279}};
  for (const auto& c : cases) {
    for (const auto& other : cases) values[other.kind] = &other == &c;
    Stairs_Recalculate();
    EXPECT_TRUE(hasLine(89, 297, 89, c.flangeEnd, S::Solid, kStairsGrey)) << c.kind;
    EXPECT_EQ(field(9), c.recorded);
  }
}

TEST_F(StairsPreview, NoTreadBelowOneAndNoPostBelowOne) {
  // A rise below one own riser: N = 0.
  texts["编辑框_楼梯高度"] = "150";
  Stairs_Recalculate();
  EXPECT_EQ(field(12), "0");
  const int posts = std::stoi(field(17));
  EXPECT_EQ(linesOf(S::Solid, kStairsGrey).size(), static_cast<std::size_t>(posts + 2));
  // The first post beyond the top: P = −1, no post and no rail.
  texts["编辑框_楼梯高度"] = "2200";
  texts["编辑框_距边"] = "5000";
  Stairs_Recalculate();
  EXPECT_EQ(field(17), "-1");
  EXPECT_EQ(linesOf(S::Solid, kStairsGrey).size(), 11u * 3);
}

TEST_F(StairsPreview, WithoutTheTopDropTheAxisEndsOnTheUpperFloor) {
  // A stringer 400 deep: F = 26.6 exceeds the riser 18.3, so O = 0.
  texts["编辑框_梯梁高度"] = "400";
  Stairs_Recalculate();
  const StairsRun r = Stairs_ComputeRun(false);
  EXPECT_EQ(r.O, 0.0f);
  EXPECT_TRUE(hasLine(52, 316, 302, 96, S::DashDot, kStairsRed));
  const int top = static_cast<int>(96 + r.Ft);
  EXPECT_TRUE(hasLine(302, 96, 302, top, S::Solid, kStairsBlack));
}

TEST_F(StairsPreview, HingedPostsStandLowerByTheStringerDepth) {
  values["单选框_焊"] = 0;
  values["单选框_铰"] = 1;
  Stairs_Recalculate();
  // e = 26.17: the first post's foot from 286.03 to 312.2.
  EXPECT_TRUE(hasLine(72, 312, 72, 212, S::Solid, kStairsGrey));
}

TEST_F(StairsPreview, LinesOffTheBoardAreNotKept) {
  // A rise of 1 km on own risers of 1 mm: a million treads, nearly all off the board.
  values["选择框_自定义"] = 1;
  texts["编辑框_踏步高"] = "1";
  texts["编辑框_楼梯高度"] = "1000000";
  texts["编辑框_楼梯长度"] = "1000000";
  Stairs_Recalculate();
  EXPECT_EQ(field(12), "999999");
  EXPECT_LT(StairsPreviewCanvas.lines.size(), 10000u);
  for (const auto& l : StairsPreviewCanvas.lines) {
    EXPECT_FALSE(l.x1 < 0 && l.x2 < 0);
    EXPECT_FALSE(l.y1 >= 352 && l.y2 >= 352);
  }
}

TEST_F(StairsPreview, ThePictureShowsTheLinesInTheirColours) {
  Stairs_Recalculate();
  const QImage& image = StairsPreviewCanvas.image;
  ASSERT_EQ(image.size(), QSize(528, 352));
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(52, 310), QColor(Qt::black));  // the bottom vertical cut
  EXPECT_EQ(image.pixelColor(80, 297), QColor(0x80, 0x80, 0x80));  // tread 1
  // The notice of a stopped run replaces the picture.
  texts["编辑框_楼梯高度"] = "";
  Stairs_Recalculate();
  EXPECT_EQ(image.pixelColor(52, 310), QColor(Qt::white));
  const bool red = [&] {
    for (int y = 10; y < 40; ++y)
      for (int x = 10; x < 200; ++x)
        if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).blue() < 100) return true;
    return false;
  }();
  EXPECT_TRUE(red);
}

}  // namespace

// Layout of texts and numbers in the stroke font, checked by captured geometry.
#include <cmath>
#include <string>

#include "board_test.h"

namespace {

struct Cell {
  char glyph;
  double size;  // glyph size s
};

// The positions of the glyphs drawn in a captured row: each drawn glyph must be the
// glyph's own strokes moved along x, in the order given.
std::vector<double> GlyphPositions(const std::vector<GlPrimitive>& row, const std::vector<Cell>& drawn) {
  std::vector<double> positions;
  std::size_t at = 0;
  const double origin[3] = {0, 0, 0};
  for (const Cell& cell : drawn) {
    const auto own = Test_CaptureGeometry([&] { Font_Glyph(cell.glyph, origin, cell.size); });
    if (own.empty() || at + own.size() > row.size()) {
      ADD_FAILURE() << "glyph " << cell.glyph << " missing from the row";
      return positions;
    }
    const double dx = row[at].points()[0].x - own[0].points()[0].x;
    for (std::size_t k = 0; k < own.size(); ++k) {
      const auto expected = own[k].points(), actual = row[at + k].points();
      EXPECT_EQ(row[at + k].mode, own[k].mode);
      EXPECT_EQ(actual.size(), expected.size()) << cell.glyph;
      if (actual.size() != expected.size()) return positions;
      for (std::size_t v = 0; v < expected.size(); ++v)
        ExpectPoint(actual[v], expected[v].x + dx, expected[v].y, expected[v].z, 1e-3);
    }
    positions.push_back(dx);
    at += own.size();
  }
  EXPECT_EQ(at, row.size()) << "the row draws more than its glyphs";
  return positions;
}

void ExpectPositions(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3) << "glyph " << i;
}

std::array<double, 16> ModelView() {
  std::array<double, 16> m{};
  glGetDoublev(GL_MODELVIEW_MATRIX, m.data());
  return m;
}

}  // namespace

TEST_F(BoardTest, TextsAreLaidOutCellByCell) {
  struct Case {
    const char* text;
    int size;
    std::vector<Cell> drawn;
    std::vector<double> positions;
  };
  const std::vector<Case> cases = {
      {"AB", 10, {{'A', 10}, {'B', 10}}, {-3.5, 3.5}},
      {"AB", 3, {{'A', 3}, {'B', 3}}, {-1, 1.1}},  // w = trunc(2.1): centred only to the integer
      {"ABC", 100, {{'A', 100}, {'B', 100}, {'C', 100}}, {-70, 0, 70}},
      {"rack 12", 100, {{'R', 100}, {'A', 100}, {'C', 100}, {'K', 100}, {'1', 80}, {'2', 80}},
       {-210, -140, -70, 0, 140, 210}},
      {"A", 50, {{'A', 50}}, {0}},
      {"vV", 100, {{'V', 100}, {'V', 100}}, {-35, 35}},
      {"2.5", 100, {{'2', 80}, {'5', 80}}, {-70, 70}},  // a point in a text is an empty cell
      {"12", 1, {{'2', 0.8}}, {0.7}},                    // the 1 at 0.8 vanishes
      {"-7", 100, {{'7', 80}}, {35}},
      // A Chinese character is two GB18030 bytes, two empty cells; the trail byte
      // of 丄 is the byte of "A" and still draws nothing.
      {"丄A", 100, {{'A', 100}}, {70}},
      {"丄", 100, {}, {}},
      {"货架", 10, {}, {}},
      {"", 100, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" at " + std::to_string(c.size));
    const auto row = Test_CaptureGeometry([&] { Font_DrawText(c.text, c.size); });
    ExpectPositions(GlyphPositions(row, c.drawn), c.positions);
  }
}

TEST_F(BoardTest, NumbersUseEveryCellAndTheShiftOfTheCell) {
  struct Case {
    float value;
    int size;
    float cell2_11;
    std::vector<Cell> drawn;
    std::vector<double> positions;
  };
  const std::vector<Case> cases = {
      {1500, 100, 100, {{'1', 100}, {'5', 100}, {'0', 100}, {'0', 100}}, {-105, -35, 35, 105}},
      {1500, 100, 0, {{'1', 100}, {'5', 100}, {'0', 100}, {'0', 100}}, {-140, -70, 0, 70}},
      {2.5f, 100, 0, {{'2', 100}, {'.', 100}, {'5', 100}}, {-105, -35, 35}},
      {-15, 100, 0, {{'1', 100}, {'5', 100}}, {-35, 35}},  // the minus takes a cell
      {1, 0, 0, {}, {}},                                   // at size 0 the 1 is not drawn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " with cell (2,11) " + std::to_string(c.cell2_11));
    const double unused[3] = {123, 456, 0};
    const auto row =
        Test_CaptureGeometry([&] { Font_DrawNumber(c.value, c.size, unused, BoardFontCells{c.cell2_11}); });
    ExpectPositions(GlyphPositions(row, c.drawn), c.positions);
  }
}

TEST_F(BoardTest, LayoutLeavesTheMatrixWhereItWas) {
  std::array<double, 16> before{}, afterText{}, afterNumber{}, afterEmpty{};
  Test_CaptureGeometry([&] {
    glRotated(30, 0, 0, 1);
    glTranslated(17, 4, 0);
    before = ModelView();
    Font_DrawText("rack 12", 7);
    afterText = ModelView();
    Font_DrawNumber(-31.25f, 33, {}, BoardFontCells{12});
    afterNumber = ModelView();
    Font_DrawText("", 9);
    afterEmpty = ModelView();
  });
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(afterText[i], before[i], 1e-9) << i;
    EXPECT_NEAR(afterNumber[i], before[i], 1e-9) << i;
    EXPECT_NEAR(afterEmpty[i], before[i], 1e-9) << i;
  }
}

TEST_F(BoardTest, GlyphDrawersPickTheirGlyphAndSize) {
  // A letter at the size, a digit at 0.8 of it, anything else nothing.
  EXPECT_EQ(GlyphPositions(Test_CaptureGeometry([] { Font_DrawGlyph('q', 50); }), {{'Q', 50}}).size(), 1u);
  EXPECT_EQ(GlyphPositions(Test_CaptureGeometry([] { Font_DrawGlyph('9', 50); }), {{'9', 40}}).size(), 1u);
  EXPECT_EQ(GlyphPositions(Test_CaptureGeometry([] { Font_DrawDigit('9', 50); }), {{'9', 50}}).size(), 1u);
  EXPECT_EQ(GlyphPositions(Test_CaptureGeometry([] { Font_DrawDigit('.', 50); }), {{'.', 50}}).size(), 1u);
  for (char other : {'.', ' ', '-', '\xB0'})
    EXPECT_TRUE(Test_CaptureGeometry([&] { Font_DrawGlyph(other, 50); }).empty()) << int(other);
  for (char other : {'A', 'a', '-', ' '})
    EXPECT_TRUE(Test_CaptureGeometry([&] { Font_DrawDigit(other, 50); }).empty()) << int(other);
}

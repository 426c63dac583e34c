// The stroke font's text and number layout on any bytes, on a real offscreen GL
// context. What must hold: a text draws, cell by cell, exactly the glyphs of its
// ASCII letters and digits (every byte of a wider character is an empty cell, so a
// trail byte never draws a letter); a number draws exactly the digit and point
// glyphs of its decimal text; no GL call between glBegin and glEnd fails; the
// model-view matrix ends where it began, to the rounding of its single-precision
// translations.
//
// An input is the size (4 bytes, an int), the number (4 bytes, a float), the value
// of settings cell (2,11) (4 bytes, a float) and the text (the rest). Seeds are the
// labels and numbers the board writes.
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <string_view>

#include "board/board.h"
#include "common/text.h"
#include "fuzz.h"
#include "gl_watch.h"

namespace {

// Glyphs have at most a few dozen vertices; a cell may not draw more.
constexpr std::size_t kCellVertexCap = 200;

struct FontInput {
  int size = 0;
  float number = 0;
  float cell2_11 = 0;
  std::string text;
};

std::string encode(const FontInput& in) {
  std::string bytes(12, '\0');
  std::memcpy(bytes.data(), &in.size, 4);
  std::memcpy(bytes.data() + 4, &in.number, 4);
  std::memcpy(bytes.data() + 8, &in.cell2_11, 4);
  return bytes + in.text;
}

FontInput decode(std::string_view bytes) {
  std::string head(bytes.substr(0, 12));
  head.resize(12, '\0');
  FontInput in;
  std::memcpy(&in.size, head.data(), 4);
  std::memcpy(&in.number, head.data() + 4, 4);
  std::memcpy(&in.cell2_11, head.data() + 8, 4);
  if (bytes.size() > 12) in.text = std::string(bytes.substr(12));
  return in;
}

// Each character starts a well-formed UTF-8 sequence; then no ASCII byte lies inside
// the bytes of a wider character.
bool wellFormed(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                                                          : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// The vertices that draw(c, size) issues for one character at the origin.
std::size_t vertices(void (*draw)(char, int), char c, int size) {
  Fuzz_GlStartFigure(kCellVertexCap);
  draw(c, size);
  const std::size_t n = Fuzz_GlWatch().vertices;
  Fuzz_GlStartFigure(0);
  return n;
}

// The vertices of the cells of bytes drawn one by one, ASCII bytes only.
std::size_t cellVertices(void (*draw)(char, int), std::string_view bytes, int size) {
  std::map<char, std::size_t> known;
  std::size_t sum = 0;
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) continue;
    auto it = known.find(c);
    if (it == known.end()) it = known.emplace(c, vertices(draw, c, size)).first;
    sum += it->second;
  }
  return sum;
}

// Draws, counts the vertices and checks that the translation of the model-view
// matrix comes back to 0 within the rounding of cells + 2 translations of at most
// reach each.
std::size_t drawAndCount(const std::function<void()>& draw, std::size_t cells, double reach) {
  glLoadIdentity();
  Fuzz_GlStartFigure(kCellVertexCap * (cells + 1));
  draw();
  const std::size_t n = Fuzz_GlWatch().vertices;
  Fuzz_GlStartFigure(0);
  FUZZ_CHECK(!Fuzz_GlWatch().open);
  GLdouble m[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, m);
  const double tolerance = (2.0 * static_cast<double>(cells) + 4) * reach * 1.2e-7 + 1e-30;
  FUZZ_CHECK(std::fabs(m[12]) <= tolerance && m[13] == 0 && m[14] == 0);
  return n;
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
  return {encode({100, 1500, 100, "ABC"}), encode({10, 2700.5f, 0, "rack 12"}),
          encode({3, -0.005f, 3, "AB"}), encode({1, 590.8375f, 1, "2.5 立柱H90"}),
          encode({200, 1e20f, 200, "货架A-01 / 层数 3"}), encode({0, 0, 0, ""})};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz_GlContext();
  Fuzz_GlDrainErrors();
  FontInput in = decode(std::string_view(reinterpret_cast<const char*>(data), size));
  // The cell holds a number of the settings table: finite.
  if (!std::isfinite(in.cell2_11)) in.cell2_11 = 0;
  const double advance = std::fabs(0.7 * in.size);

  // A byte gives at most four cells (an undecodable one a question mark).
  const std::size_t textCells = 4 * in.text.size();
  const double textReach = advance * static_cast<double>(textCells + 1);
  const std::size_t drawn = drawAndCount([&] { Font_DrawText(in.text, in.size); }, textCells, textReach);
  const std::size_t glyphs = cellVertices(Font_DrawGlyph, in.text, in.size);
  if (wellFormed(in.text)) FUZZ_CHECK(drawn == glyphs);
  else FUZZ_CHECK(drawn <= glyphs);

  const std::string digits = Text_FromFloat(in.number);
  BoardFontCells cells;
  cells.cell2_11 = in.cell2_11;
  const double origin[3] = {0, 0, 0};
  const double numberReach = advance * static_cast<double>(digits.size() + 1) + std::fabs(0.35 * in.cell2_11);
  const std::size_t number =
      drawAndCount([&] { Font_DrawNumber(in.number, in.size, origin, cells); }, digits.size(), numberReach);
  FUZZ_CHECK(number == cellVertices(Font_DrawDigit, digits, in.size));
  FUZZ_CHECK(Fuzz_GlDrainErrors() == 0);
  return 0;
}

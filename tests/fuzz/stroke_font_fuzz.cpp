// The stroke font's text and number layout on any bytes, on a real offscreen GL
// context. What must hold: a text of well-formed UTF-8 is a row of cells, one per
// byte of its GB18030 form, 0.7 x size apart and centred as the board centres it,
// each drawing exactly the glyph of its ASCII letter or digit (every byte of a wider
// character is an empty cell, so a trail byte never draws a letter); any other text
// draws no more than its ASCII bytes; a number is the row of the digit and point
// glyphs of its decimal text, moved by 0.35 x cell (2,11); no GL call between
// glBegin and glEnd fails; the model-view matrix ends where it began, to the
// rounding of its single-precision translations.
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

// What one character drawn alone at the origin issues.
struct CellDrawing {
  std::size_t vertices = 0, primitives = 0;
};

using DrawCell = void (*)(char, int);

CellDrawing drawAlone(DrawCell draw, char c, int size) {
  std::vector<double> origins;
  Fuzz_GlWatch().origins = &origins;
  Fuzz_GlStartFigure(kCellVertexCap);
  draw(c, size);
  const CellDrawing cell{Fuzz_GlWatch().vertices, origins.size()};
  Fuzz_GlStartFigure(0);
  Fuzz_GlWatch().origins = nullptr;
  return cell;
}

// A row as drawn: its vertices and the x of the origin at each glBegin.
struct RowDrawing {
  std::size_t vertices = 0;
  std::vector<double> origins;
};

// Draws the row from the identity and checks that the translation of the
// model-view matrix comes back to 0 within the rounding of its single-precision
// translations (cells + 2 of them, the farthest at reach).
RowDrawing drawRow(const std::function<void()>& draw, std::size_t cells, double reach) {
  glLoadIdentity();
  RowDrawing row;
  Fuzz_GlWatch().origins = &row.origins;
  Fuzz_GlStartFigure(kCellVertexCap * (cells + 1));
  draw();
  row.vertices = Fuzz_GlWatch().vertices;
  Fuzz_GlStartFigure(0);
  Fuzz_GlWatch().origins = nullptr;
  FUZZ_CHECK(!Fuzz_GlWatch().open);
  GLdouble m[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, m);
  const double tolerance = (2.0 * static_cast<double>(cells) + 4) * reach * 1.2e-7 + 1e-30;
  FUZZ_CHECK(std::fabs(m[12]) <= tolerance && m[13] == 0 && m[14] == 0);
  return row;
}

// The cells of a row: a character each, 0 for an empty cell.
std::vector<char> textCellsOf(std::string_view text) {
  std::vector<char> cells;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (n == 1) cells.push_back(text[i]);
    else cells.insert(cells.end(), Text_Gb18030Length(text.substr(i, n)), '\0');
    i += n;
  }
  return cells;
}

// The row must be the cells drawn one by one, cell i at x = start + advance x i:
// the same vertices and each glBegin of a cell's glyph at its place.
void checkRow(const RowDrawing& row, const std::vector<char>& cells, DrawCell draw, int size, double start) {
  std::map<char, CellDrawing> known;
  std::size_t vertices = 0, at = 0;
  const double advance = 0.7 * size;
  const double reach = std::fabs(start) + std::fabs(advance) * static_cast<double>(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    auto it = known.find(cells[i]);
    if (it == known.end()) it = known.emplace(cells[i], drawAlone(draw, cells[i], size)).first;
    vertices += it->second.vertices;
    const double x = start + advance * static_cast<double>(i);
    const double tolerance = (static_cast<double>(i) + 3) * reach * 1.2e-7 + 1e-9;
    for (std::size_t k = 0; k < it->second.primitives; ++k, ++at) {
      FUZZ_CHECK(at < row.origins.size());
      FUZZ_CHECK(std::fabs(row.origins[at] - x) <= tolerance);
    }
  }
  FUZZ_CHECK(at == row.origins.size());
  FUZZ_CHECK(row.vertices == vertices);
}

// The ASCII bytes drawn alone: a text of bytes that are no UTF-8 draws no more.
std::size_t asciiVertices(std::string_view text, int size) {
  std::size_t sum = 0;
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x80) sum += drawAlone(Font_DrawGlyph, c, size).vertices;
  return sum;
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
  const std::size_t mostCells = 4 * in.text.size();
  const RowDrawing text = drawRow([&] { Font_DrawText(in.text, in.size); }, mostCells,
                                  advance * static_cast<double>(mostCells + 1));
  if (wellFormed(in.text)) {
    const std::vector<char> cells = textCellsOf(in.text);
    const double w = std::trunc(0.7 * in.size * (static_cast<double>(cells.size()) - 1));
    checkRow(text, cells, Font_DrawGlyph, in.size, -w / 2);
  } else {
    FUZZ_CHECK(text.vertices <= asciiVertices(in.text, in.size));
  }

  const std::string digits = Text_FromFloat(in.number);
  BoardFontCells cells;
  cells.cell2_11 = in.cell2_11;
  const double origin[3] = {0, 0, 0};
  const double shift = static_cast<double>(in.cell2_11 / 2.0f) * 0.7;
  const RowDrawing number =
      drawRow([&] { Font_DrawNumber(in.number, in.size, origin, cells); }, digits.size(),
              advance * static_cast<double>(digits.size() + 1) + std::fabs(shift));
  const double w = std::trunc(0.7 * in.size * static_cast<double>(digits.size()));
  checkRow(number, std::vector<char>(digits.begin(), digits.end()), Font_DrawDigit, in.size, -w / 2 + shift);
  FUZZ_CHECK(Fuzz_GlDrainErrors() == 0);
  return 0;
}

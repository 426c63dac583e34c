// Text and number layout of the board's stroke font: one cell per byte.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/board_internal.h"
#include "common/text.h"
#include "port/gl/gl.h"

namespace {

constexpr double kAdvance = 0.7;      // cell width in units of the size
constexpr double kDigitInText = 0.8;  // digits in a text are smaller than letters

// Length of the UTF-8 sequence that starts with lead (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The cells of a text: one per byte of its GB18030 form. An ASCII character is its
// own byte; every byte of a wider character is an empty cell (0), so that the trail
// byte of a Chinese character never draws a letter.
std::vector<char> textCells(std::string_view utf8) {
  std::vector<char> cells;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      cells.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    const std::size_t n = std::min(sequenceLength(lead), utf8.size() - i);
    cells.insert(cells.end(), Text_Gb18030Length(utf8.substr(i, n)), '\0');
    i += n;
  }
  return cells;
}

// Draws the cells left to right from the current origin and steps back again.
template <typename DrawCell>
void drawCells(const std::vector<char>& cells, int size, DrawCell drawCell) {
  const double advance = kAdvance * size;
  for (char c : cells) {
    drawCell(c, size);
    glTranslated(advance, 0, 0);
  }
  for (std::size_t i = 0; i < cells.size(); ++i) glTranslated(-advance, 0, 0);
}

char capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

const double kZeroPoint[3] = {0, 0, 0};

}  // namespace

void Font_DrawText(std::string_view utf8Text, int size) {
  const std::vector<char> cells = textCells(utf8Text);
  const double n = static_cast<double>(cells.size());
  const double w = std::trunc(kAdvance * size * (n - 1));
  glTranslated(-w / 2, 0, 0);
  drawCells(cells, size, Font_DrawGlyph);
  glTranslated(w / 2, 0, 0);
}

void Font_DrawNumber(float value, int size, BoardPoint unused, const BoardFontCells& cells) {
  const std::string text = Text_FromFloat(value);
  const std::vector<char> digits(text.begin(), text.end());
  const double n = static_cast<double>(digits.size());
  const double w = std::trunc(kAdvance * size * n);
  const double shift = static_cast<double>(cells.cell2_11 / 2.0f) * kAdvance;
  glTranslated(-w / 2 + shift, 0, 0);
  drawCells(digits, size, Font_DrawDigit);
  glTranslated(w / 2 - shift, 0, 0);
}

void Font_DrawGlyph(char character, int size) {
  if ((character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z'))
    Font_Glyph(capital(character), kZeroPoint, size);
  else if (character >= '0' && character <= '9')
    Font_Glyph(character, kZeroPoint, kDigitInText * size);
}

void Font_DrawDigit(char character, int size) {
  if ((character >= '0' && character <= '9') || character == '.') Font_Glyph(character, kZeroPoint, size);
}

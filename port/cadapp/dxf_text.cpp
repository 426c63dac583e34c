// Texts of a DXF file in the code page ANSI_936: GBK, and the escape \U+XXXX for
// every character GBK has no two-byte code for (as R2000 files carry them).
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/text.h"
#include "port/cadapp/dxf_codes.h"

namespace cadapp {

namespace {

// Length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

char32_t CodePoint(std::string_view s) {
  static constexpr unsigned char kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = static_cast<unsigned char>(s[0]) & kLeadMask[s.size()];
  for (std::size_t i = 1; i < s.size(); ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return c;
}

// One converter for the whole process: drawings are written on the one UI thread.
iconv_t GbkConverter() {
  static iconv_t cd = iconv_open("GBK", "UTF-8");
  return cd;
}

// The two GBK bytes of one character, or false when GBK has none (a lone byte such
// as 0x80 for the euro sign is not a character of the code page either).
bool GbkPair(std::string_view character, char out[2]) {
  iconv_t cd = GbkConverter();
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  char buffer[8];
  char* in = const_cast<char*>(character.data());
  std::size_t inLeft = character.size(), outLeft = sizeof buffer;
  char* to = buffer;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return false;
  if (to - buffer != 2 || static_cast<unsigned char>(buffer[0]) < 0x81) return false;
  out[0] = buffer[0];
  out[1] = buffer[1];
  return true;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

std::string Dxf_TextFromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    std::size_t n = std::min(SequenceLength(lead), utf8.size() - i);
    std::string_view character = utf8.substr(i, n);
    i += n;
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      continue;
    }
    char pair[2];
    if (GbkPair(character, pair)) {
      out.append(pair, 2);
      continue;
    }
    char32_t c = n > 1 ? CodePoint(character) : 0;
    if (c == 0 || c > 0xFFFF) {
      out += '?';  // the escape holds four hexadecimal digits only
      continue;
    }
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(c));
    out += escape;
  }
  return out;
}

std::string Dxf_TextToUtf8(std::string_view gbk) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    if (static_cast<unsigned char>(gbk[i]) >= 0x81) {
      ++i;  // the second byte of a GBK character may be a backslash's code
      continue;
    }
    if (gbk.compare(i, 3, "\\U+") != 0 || i + 7 > gbk.size()) continue;
    std::string_view digits = gbk.substr(i + 3, 4);
    if (!std::all_of(digits.begin(), digits.end(), IsHex)) continue;
    out += Text_GbkToUtf8(gbk.substr(from, i - from));
    char32_t c = static_cast<char32_t>(std::strtoul(std::string(digits).c_str(), nullptr, 16));
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
    i += 6;
    from = i + 1;
  }
  return out + Text_GbkToUtf8(gbk.substr(from));
}

}  // namespace cadapp

// What the DXF writer and reader of the application share: the code page of the
// texts, the angle unit, the group codes of the DIM variables and the text
// justifications.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace cadapp {

// Texts of the file (code page ANSI_936): UTF-8 to GBK with \U+XXXX for what GBK
// cannot hold ("?" above U+FFFF), and back (dxf_text.cpp).
std::string Dxf_TextFromUtf8(std::string_view utf8);
std::string Dxf_TextToUtf8(std::string_view gbk);

namespace dxf {

constexpr double kDegree = M_PI / 180;

// ---- Table of the DIM variables kept in DIMSTYLE records (group code per variable) -------
struct DimCodeRow {
  const char* name;
  int code;
};
constexpr DimCodeRow kDimCodes[] = {
    {"DIMSCALE", 40}, {"DIMASZ", 41},  {"DIMEXO", 42},  {"DIMDLI", 43},  {"DIMEXE", 44},  {"DIMRND", 45},
    {"DIMDLE", 46},   {"DIMTP", 47},   {"DIMTM", 48},   {"DIMTXT", 140}, {"DIMCEN", 141}, {"DIMTSZ", 142},
    {"DIMALTF", 143}, {"DIMLFAC", 144}, {"DIMTVP", 145}, {"DIMTFAC", 146}, {"DIMGAP", 147}, {"DIMALTRND", 148},
    {"DIMTOL", 71},   {"DIMLIM", 72},  {"DIMTIH", 73},  {"DIMTOH", 74},  {"DIMSE1", 75},  {"DIMSE2", 76},
    {"DIMTAD", 77},   {"DIMZIN", 78},  {"DIMAZIN", 79}, {"DIMALT", 170}, {"DIMALTD", 171}, {"DIMTOFL", 172},
    {"DIMSAH", 173},  {"DIMTIX", 174}, {"DIMSOXD", 175}, {"DIMCLRD", 176}, {"DIMCLRE", 177}, {"DIMCLRT", 178},
    {"DIMADEC", 179}, {"DIMDEC", 271}, {"DIMTDEC", 272}, {"DIMALTU", 273}, {"DIMALTTD", 274}, {"DIMAUNIT", 275},
    {"DIMFRAC", 276}, {"DIMLUNIT", 277}, {"DIMTOLJ", 283}, {"DIMTZIN", 284}, {"DIMALTZ", 285}, {"DIMALTTZ", 286},
    {"DIMUPT", 288},  {"DIMATFIT", 289}, {"DIMJUST", 280}, {"DIMSD1", 281}, {"DIMSD2", 282}, {"DIMTMOVE", 279},
    {"DIMLWD", 371},  {"DIMLWE", 372},
};
inline bool IsRealCode(int code) { return (code >= 40 && code <= 48) || (code >= 140 && code <= 148); }

// Single-line alignment codes as DXF justifications (72 horizontal, 73 vertical).
struct JustRow {
  int h, v;
};
constexpr JustRow kJustification[15] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 3}, {1, 3},
                                        {2, 3}, {0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}};
inline int AlignmentOf(int h, int v) {
  for (int i = 0; i < 15; ++i)
    if (kJustification[i].h == h && kJustification[i].v == v) return i;
  return 0;
}

}  // namespace dxf
}  // namespace cadapp

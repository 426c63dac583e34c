// The pieces of a workbook: number and colour texts, the style pieces of a cell,
// the border rules and the style ids.
#include "query/list_export.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

#include <QList>
#include <QString>

#include "port/grid/grid.h"

// A borrowed pointer, set by ListExport_WorkbookText for the length of one build and null outside
// it. The piece builders take their grid from here, so two builds must not overlap.
const Grid* ListExportGrid = nullptr;
// Filled while the cells are written, so the entries stand in the order of first use. The first
// two are placeholders for styles whose XML is written separately.
std::vector<ListExportStyle> ListExportStyles;
std::vector<ListExportStyle> ListExportMergedStyles;
std::vector<CellSpan> ListExportCellSpans;
std::string ListExportXmlHead;
std::string ListExportXmlTail;

namespace {

constexpr const char* kCrLf = "\r\n";

const Grid& grid() {
  static const Grid none;
  return ListExportGrid ? *ListExportGrid : none;
}

// ---- XML text ------------------------------------------------------------------------------------
// The characters an XML 1.0 document may hold at all.
bool isXmlChar(char32_t ch) {
  return ch == 0x9 || ch == 0xA || ch == 0xD || (ch >= 0x20 && ch <= 0xD7FF) || (ch >= 0xE000 && ch <= 0xFFFD) ||
         (ch >= 0x10000 && ch <= 0x10FFFF);
}

// The characters written as references: markup, the quote of attribute values, and
// the white space a parser would otherwise fold (a carriage return, and in an
// attribute a tab or line feed).
const char* xmlEntity(char32_t ch) {
  switch (ch) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\t': return "&#9;";
    case '\n': return "&#10;";
    case '\r': return "&#13;";
    default: return nullptr;
  }
}

bool isFixed(int row, int column) { return row < grid().fixedRows || column < grid().fixedColumns; }

// Points as a whole or half number: one decimal rounded (a tie away from zero), then
// 0 to 2 drop it, 3 to 7 give ".5", 8 and 9 the next whole number.
std::string halfPointsText(float value) {
  // Working in whole tenths makes the cases integer tests: 18.75 becomes 188 tenths, whole 18 and
  // digit 8, and prints as 19; 9.6 has digit 6 and prints as 9.5.
  const long long tenths = std::llround(static_cast<double>(value) * 10.0);
  const long long whole = tenths / 10;
  const long long digit = std::llabs(tenths % 10);
  if (digit <= 2) return std::to_string(whole);
  if (digit <= 7) return std::to_string(whole) + ".5";
  return std::to_string(whole + (tenths < 0 ? -1 : 1));
}

// ---- The border rules ----------------------------------------------------------------------------
enum BorderCell { Fixed, General, Column0, ColumnLast, Row0, RowLast, BorderCellCount };
constexpr int B = kListExportBorderBottom, L = kListExportBorderLeft, R = kListExportBorderRight,
              T = kListExportBorderTop, All = kListExportBordersAll;
// [grid line type 0 to 3, 4 for above 3][cell kind]
constexpr int kBorderRules[5][BorderCellCount] = {
    {0, 0, 0, 0, 0, 0},
    {All, B | T, B | L | T, B | R | T, B | T, B | T},
    {All, L | R, L | R, L | R, L | R | T, B | L | R},
    {All, All, All, All, All, All},
    {All, 0, 0, 0, 0, 0},
};
// Indexed by bit position, so the order must match the mask values 1, 2, 4 and 8 of
// kListExportBorderBottom to kListExportBorderTop.
constexpr const char* kBorderNames[] = {"Bottom", "Left", "Right", "Top"};

// The fixed test comes first, so a header cell at the edge still counts as Fixed. The last column
// or row is tested before the first: with horizontal lines, a grid of one column without fixed
// cells gives ColumnLast.
BorderCell borderCell(int lineType, int row, int column) {
  if (isFixed(row, column)) return Fixed;
  if (lineType == kGridLinesHorizontal) {
    if (column == Grid_ColumnCount(grid()) - 1) return ColumnLast;
    if (column == 0) return Column0;
  }
  if (lineType == kGridLinesVertical) {
    if (row == Grid_RowCount(grid()) - 1) return RowLast;
    if (row == 0) return Row0;
  }
  return General;
}

// Brings the type into the five rows of kBorderRules: -1 reads row 0 and 7 reads row 4, where
// fixed cells alone have borders.
int lineTypeIndex() {
  const int type = grid().gridLines;
  return type < 0 ? 0 : (type > 3 ? 4 : type);
}

// ---- Styles ----------------------------------------------------------------------------------------
std::string styleBody(int row, int column, int borders) {
  // The returned text is both the XML of the style and the key by which styleId finds equal
  // styles, so whatever alters the look of a cell has to be in it.
  const GridStyle& style = Grid_CellStyle(grid(), row, column);
  std::string body = ListExport_AlignmentXml(row, column) + ListExport_BordersXml(borders) +
                     ListExport_FontXml(row, column) +
                     ListExport_InteriorXml(isFixed(row, column) ? grid().fixedBackColor : style.backColor);
  const std::string& text = Grid_Text(grid(), row, column);
  if (ListExport_IsNumericText(text)) body += ListExport_NumberFormatXml(column, text);
  return body;
}

// Returns the id of the first entry with the same body, or adds one. The position of the new entry
// gives its number: with first 20 and step 1 the entry at index 2 becomes s22; with first 60444964
// and step 10 the one at index 1 becomes m60444974.
std::string styleId(std::vector<ListExportStyle>& styles, size_t from, std::string body, const std::string& prefix,
                    long long first, long long step) {
  for (size_t i = from; i < styles.size(); ++i)
    if (styles[i].body == body) return styles[i].id;
  const long long n = static_cast<long long>(styles.size());
  styles.push_back({prefix + std::to_string(first + step * n), std::move(body)});
  return styles.back().id;
}

}  // namespace

// The factor 0.75 is 72 points over 96 pixels to the inch: 20 pixels give 15, and 21 give 15.75,
// printed as 16.
std::string ListExport_PixelsToPointsText(int pixels) { return halfPointsText(static_cast<float>(pixels) * 0.75f); }

std::string ListExport_FontSizeText(double fontSize) { return halfPointsText(static_cast<float>(fontSize) * 0.8f); }

std::string ListExport_SnapColourByte(int byte) {
  struct Step {
    int below;
    const char* text;
  };
  static constexpr Step kSteps[] = {{33, "00"}, {84, "33"}, {135, "66"}, {186, "99"}, {237, "CC"}};
  // The limits rise, so the first one above the byte decides: 128 is under 135 and gives 66, 236
  // gives CC and 237 falls through to FF.
  for (const Step& s : kSteps)
    if (byte < s.below) return s.text;
  return "FF";
}

std::string ListExport_ColourText(int colour) {
  // The lowest byte of the number is written first, as red, so 0x0000FF gives #FF0000.
  return "#" + ListExport_SnapColourByte(colour & 0xFF) + ListExport_SnapColourByte((colour >> 8) & 0xFF) +
         ListExport_SnapColourByte((colour >> 16) & 0xFF);
}

std::string ListExport_AlignmentXml(int row, int column) {
  static constexpr const char* kNames[] = {"Left", "Center", "Right"};
  const int code = static_cast<int>(Grid_CellStyle(grid(), row, column).align);
  if (code < 1 || code > 3) return "";
  return std::string("   <Alignment ss:Horizontal=\"") + kNames[code - 1] +
         "\" ss:Vertical=\"Center\" ss:ShrinkToFit=\"1\"/>" + kCrLf;
}

std::string ListExport_BordersXml(int borderMask) {
  if ((borderMask & kListExportBordersAll) == 0) return std::string("  <Borders/>") + kCrLf;
  std::string out = std::string("   <Borders>") + kCrLf;
  const std::string weight = std::to_string(grid().lineWidth);
  const std::string colour = ListExport_ColourText(grid().lineColor);
  for (int i = 0; i < 4; ++i) {
    if (!(borderMask & (1 << i))) continue;
    out += std::string("    <Border ss:Position=\"") + kBorderNames[i] +
           "\" ss:LineStyle=\"Continuous\" ss:Weight=\"" + weight + "\"" + kCrLf;
    out += "     ss:Color=\"" + colour + "\"/>" + kCrLf;
  }
  return out + "   </Borders>" + kCrLf;
}

int ListExport_CellBorders(int row, int column) {
  const int type = lineTypeIndex();
  return kBorderRules[type][borderCell(grid().gridLines, row, column)];
}

int ListExport_MergedBorders(int row, int column) {
  // An unfixed merge is framed on all four sides whatever the grid line type is, even type 0; a
  // fixed one follows the table like a single cell.
  return isFixed(row, column) ? kBorderRules[lineTypeIndex()][Fixed] : kListExportBordersAll;
}

std::string ListExport_FontXml(int row, int column) {
  const GridStyle& style = Grid_CellStyle(grid(), row, column);
  std::string out = "   <Font ss:FontName=\"" + ListExport_XmlText(style.font.name) + "\" x:CharSet=\"134\" ss:Size=\"" +
                    ListExport_FontSizeText(style.font.size) + "\" ss:Color=\"" +
                    ListExport_ColourText(style.textColor) + "\"";
  const int flags = Grid_FontStyleFlags(style.font);
  if (flags != 0) {
    out += std::string(kCrLf) + "   ";
    if (flags & kGridFontBold) out += " ss:Bold=\"1\"";
    if (flags & kGridFontItalic) out += " ss:Italic=\"1\"";
    if (flags & kGridFontUnderline) out += " ss:Underline=\"Single\"";
    if (flags & kGridFontStrikeOut) out += " ss:StrikeThrough=\"1\"";
  }
  return out + "/>" + kCrLf;
}

std::string ListExport_InteriorXml(int colour) {
  return "   <Interior ss:Color=\"" + ListExport_ColourText(colour) + "\" ss:Pattern=\"Solid\"/>" + kCrLf;
}

std::string ListExport_NumberFormatXml(int column, std::string_view text) {
  const GridColumn* col = Grid_Column(grid(), column);
  if (col && col->dataType == GridDataType::Currency)
    return std::string("<NumberFormat ss:Format=\" &quot;￥&quot;###0.00;&quot;￥&quot;\\-###0.00\"/>") + kCrLf;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  char shortest[64];
  const auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
  // A text equal to the shortest form of its value needs no format: 2.75 stays as it is. 1.50
  // comes back as 1.5, so it gets 0.00, with one zero for each digit after the point, and Excel
  // shows the last zero too.
  if (std::string_view(shortest, end - shortest) == text) return "";
  const size_t point = text.find('.');
  const size_t zeros = point == std::string_view::npos ? 0 : text.size() - point - 1;
  return "   <NumberFormat ss:Format=\"0." + std::string(zeros, '0') + "\"/>" + kCrLf;
}

bool ListExport_IsNumericText(std::string_view text) {
  static const std::regex kNumber("-?[0-9]+(\\.[0-9]+)?");
  // The whole text has to match, so an empty text, +5, .5 and 1e3 count as strings. styleBody and
  // ListExport_DataXml both ask here, which keeps number format and data type in step.
  return std::regex_match(text.begin(), text.end(), kNumber);
}

std::string ListExport_XmlText(std::string_view text) {
  // Invalid UTF-8 comes out of the conversion as U+FFFD, which XML takes.
  const QList<uint> points = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
  std::u32string kept;
  kept.reserve(points.size());
  for (const char32_t ch : points) {
    // The references are tried first: a tab or line feed is a valid XML character too and would
    // otherwise be kept raw. A character that passes neither test, such as U+0001, is dropped.
    if (const char* entity = xmlEntity(ch)) {
      for (const char* p = entity; *p; ++p) kept += static_cast<char32_t>(*p);
    } else if (isXmlChar(ch)) {
      kept += ch;
    }
  }
  const QByteArray utf8 = QString::fromUcs4(kept.data(), static_cast<qsizetype>(kept.size())).toUtf8();
  return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

std::string ListExport_DataXml(std::string_view text) {
  const bool number = ListExport_IsNumericText(text);
  return std::string("<Data ss:Type=\"") + (number ? "Number" : "String") + "\">" + ListExport_XmlText(text) +
         "</Data>";
}

std::string ListExport_CellStyleId(int row, int column) {
  return styleId(ListExportStyles, 2, styleBody(row, column, ListExport_CellBorders(row, column)), "s", 20, 1);
}

std::string ListExport_MergedStyleId(int row, int column) {
  return styleId(ListExportMergedStyles, 0, styleBody(row, column, ListExport_MergedBorders(row, column)), "m",
                 60444964, 10);
}

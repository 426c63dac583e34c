// The workbook of a grid, byte for byte, and its pieces.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "query/list_export.h"
#include "workbook_cells.h"

namespace {

// Compares exported workbook text with expected XML built from small pieces, then tests the
// helpers for sizes, colours, borders and number detection on their own. The expected pieces are
// written with plain line feeds and passed through crlf, because the workbook ends its lines with
// carriage return and line feed. Several tests also parse the workbook again and compare it with
// the grid's cells. The border helpers read the shared pointer ListExportGrid, which must be set
// before they are called.
std::string crlf(std::string text) {
  std::string out;
  for (char ch : text) {
    // Input must hold bare line feeds; one that already follows a carriage return would get a
    // second.
    if (ch == '\n') out += '\r';
    out += ch;
  }
  return out;
}

// Stops inside the open Styles element, so a test appends the cell styles it expects and then
// closes the element itself.
const char* kHead = R"(<?xml version="1.0"?>
<?mso-application progid="Excel.Sheet"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"
 xmlns:o="urn:schemas-microsoft-com:office:office"
 xmlns:x="urn:schemas-microsoft-com:office:excel"
 xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"
 xmlns:html="http://www.w3.org/TR/REC-html40">
 <Styles>
  <Style ss:ID="Default" ss:Name="Normal">
   <Alignment ss:Vertical="Center"/>
   <Borders/>
   <Font ss:FontName="宋体" x:CharSet="134" ss:Size="9.5"/>
   <Interior/>
   <NumberFormat/>
   <Protection/>
  </Style>
)";
// Style of the narrow extra row and column that the workbook puts before the grid's own cells; the
// styles of ordinary cells are numbered from s22 on.
const char* kS21 = R"(  <Style ss:ID="s21">
   <Borders/>
  </Style>
)";
const char* kTail = R"(  <WorksheetOptions xmlns="urn:schemas-microsoft-com:office:excel">
   <Unsynced/>
   <Selected/>
   <DoNotDisplayGridlines/>
   <DoNotDisplayHeadings/>
   <ProtectObjects>False</ProtectObjects>
   <ProtectScenarios>False</ProtectScenarios>
  </WorksheetOptions>
 </Worksheet>
</Workbook>
)";

// The borders piece of the default grid line (width 1, #CCCCCC) on the named sides.
std::string borders(std::initializer_list<const char*> sides) {
  std::string out = "   <Borders>\n";
  for (const char* side : sides)
    out += std::string("    <Border ss:Position=\"") + side +
           "\" ss:LineStyle=\"Continuous\" ss:Weight=\"1\"\n     ss:Color=\"#CCCCCC\"/>\n";
  return out + "   </Borders>\n";
}
const std::string kFourBorders = borders({"Bottom", "Left", "Right", "Top"});
const char* kPlainFont = "   <Font ss:FontName=\"宋体\" x:CharSet=\"134\" ss:Size=\"7\" ss:Color=\"#000000\"/>\n";

// A plain body cell style: four borders of the default line, 宋体 9, black on white.
std::string bodyStyle(const std::string& id, const std::string& colour = "#000000", const std::string& extra = "") {
  // The extra text goes between the interior and the end of the style and has to bring its own
  // line break.
  return "  <Style ss:ID=\"" + id + "\">\n" + kFourBorders +
         "   <Font ss:FontName=\"宋体\" x:CharSet=\"134\" ss:Size=\"7\" ss:Color=\"" + colour + "\"/>\n" + "   <Interior ss:Color=\"#FFFFFF\" ss:Pattern=\"Solid\"/>\n" + extra + "  </Style>\n";
}

// A grid of rows x columns, no fixed cells, default sizes.
Grid plainGrid(int rows, int columns) {
  Grid g;
  Grid_SetColumnCount(g, columns);
  Grid_SetRowCount(g, rows);
  return g;
}

std::string between(const std::string& text, const std::string& from, const std::string& to) {
  const size_t a = text.find(from);
  if (a == std::string::npos) return "";
  const size_t b = text.find(to, a + from.size());
  return b == std::string::npos ? "" : text.substr(a, b + to.size() - a);
}

// Every workbook of these tests passes the strict parser and shows the grid's cells.
void expectReadsBack(const Grid& g, const std::string& workbook) {
  EXPECT_EQ(WorkbookCells_ReadText(workbook), WorkbookCells_Expected(g));
}

TEST(ListExportTest, AGridWithoutRowsGivesTheFrameOnly) {
  const Grid g = plainGrid(0, 2);
  // Both counts include the extra column and row: 2 + 1 = 3 columns and 0 + 1 = 1 row.
  const std::string expected = crlf(std::string(kHead) + kS21 + R"( </Styles>
 <Worksheet ss:Name="工程合计">
  <Table ss:ExpandedColumnCount="3" ss:ExpandedRowCount="1" x:FullColumns="1"
   x:FullRows="1" ss:DefaultColumnWidth="48" ss:DefaultRowHeight="15">
   <Column ss:AutoFitWidth="0" ss:Width="10"/>
   <Column ss:AutoFitWidth="0" ss:Width="48"/>
   <Column ss:AutoFitWidth="0" ss:Width="48"/>
   <Row ss:AutoFitHeight="0" ss:Height="10">
    <Cell ss:StyleID="s21"/>
    <Cell ss:StyleID="s21"/>
    <Cell ss:StyleID="s21"/>
   </Row>
  </Table>
)" + kTail);
  EXPECT_EQ(ListExport_WorkbookText(g, kListExportSheetName), expected);
  expectReadsBack(g, expected);
}

TEST(ListExportTest, CellsShareAStyleByFormatAndTrailingZerosGetAFormat) {
  Grid g = plainGrid(1, 5);
  Grid_SetText(g, 0, 0, "横梁");
  Grid_SetText(g, 0, 1, "立柱");
  // Red is the low byte of a grid colour, so 0x0000FF is written as #FF0000.
  Grid_SetTextColor(g, {0, 2, 0, 2}, 0x0000FF);
  Grid_SetText(g, 0, 2, "x");
  Grid_SetText(g, 0, 3, "12");
  Grid_SetText(g, 0, 4, "12.00");
  const std::string text = ListExport_WorkbookText(g, kListExportSheetName);
  // Styles are numbered by first use: both plain texts and 12 share s22, the red text makes s23,
  // and 12.00 makes s24 because its two trailing zeros need the format 0.00.
  const std::string styles = crlf(std::string(kHead) + kS21 + bodyStyle("s22") + bodyStyle("s23", "#FF0000") +
                                  bodyStyle("s24", "#000000", "   <NumberFormat ss:Format=\"0.00\"/>\n") +
                                  " </Styles>\n");
  EXPECT_EQ(text.substr(0, styles.size()), styles);
  // Index is the grid column plus 2: one for counting from 1 and one for the extra column.
  const std::string row = crlf(R"(   <Row ss:AutoFitHeight="0" ss:Height="15">
    <Cell ss:StyleID="s21"/>
    <Cell ss:Index="2" ss:StyleID="s22"><Data ss:Type="String">横梁</Data></Cell>
    <Cell ss:Index="3" ss:StyleID="s22"><Data ss:Type="String">立柱</Data></Cell>
    <Cell ss:Index="4" ss:StyleID="s23"><Data ss:Type="String">x</Data></Cell>
    <Cell ss:Index="5" ss:StyleID="s22"><Data ss:Type="Number">12</Data></Cell>
    <Cell ss:Index="6" ss:StyleID="s24"><Data ss:Type="Number">12.00</Data></Cell>
   </Row>
)");
  EXPECT_NE(text.find(row), std::string::npos) << text;
  expectReadsBack(g, text);
}

TEST(ListExportTest, AMergeIsWrittenOnceWithItsSpans) {
  Grid g = plainGrid(6, 5);
  ASSERT_TRUE(Grid_MergeCells(g, {4, 1, 5, 3}));
  Grid_SetText(g, 4, 1, "合并");
  const std::string text = ListExport_WorkbookText(g, kListExportSheetName);
  const std::string merged = crlf(bodyStyle("m60444964"));
  EXPECT_NE(text.find(merged), std::string::npos);
  // Spans count the cells beyond the origin: columns 1 to 3 give 2 across, rows 4 to 5 give 1
  // down. The blank after an empty s22 cell belongs to the exact text.
  const std::string row4 = crlf(R"(    <Cell ss:StyleID="s21"/>
    <Cell ss:Index="2" ss:StyleID="s22"/> 
    <Cell ss:Index="3" ss:MergeAcross="2" ss:MergeDown="1" ss:StyleID="m60444964"><Data ss:Type="String">合并</Data></Cell>
    <Cell ss:Index="6" ss:StyleID="s22"/> 
   </Row>
)");
  EXPECT_NE(text.find(row4), std::string::npos) << text;
  // The covered cells of the second merged row are left out, so Index jumps from 2 to 6, the cell
  // of grid column 4.
  const std::string row5 = crlf(R"(    <Cell ss:StyleID="s21"/>
    <Cell ss:Index="2" ss:StyleID="s22"/> 
    <Cell ss:Index="6" ss:StyleID="s22"/> 
   </Row>
)");
  EXPECT_NE(text.find(row5), std::string::npos) << text;
  expectReadsBack(g, text);
}

TEST(ListExportTest, CurrencyEntitiesAndAFixedTitleRow) {
  Grid g = plainGrid(2, 3);
  Grid_SetFixedRows(g, 1);
  Grid_SetGridLines(g, kGridLinesHorizontal);
  Grid_SetFixedBackColor(g, 0xC0C0C0);
  Grid_SetColumnDataType(g, 0, GridDataType::Currency);
  Grid_SetText(g, 0, 1, "标题");
  Grid_SetText(g, 1, 0, "12.00");
  Grid_SetText(g, 1, 1, "A&B<C");
  const std::string text = ListExport_WorkbookText(g, kListExportSheetName);
  // The title row: four borders and the fixed background.
  const std::string title = crlf("  <Style ss:ID=\"s22\">\n" + kFourBorders + kPlainFont +
                                 "   <Interior ss:Color=\"#CCCCCC\" ss:Pattern=\"Solid\"/>\n  </Style>\n");
  EXPECT_NE(text.find(title), std::string::npos) << text;
  // In an ordinary column 12.00 would get the format 0.00; the currency type of column 0 takes
  // precedence. Horizontal lines plus the outer edge of the first column give bottom, left and top
  // borders.
  const std::string currency =
      crlf("  <Style ss:ID=\"s23\">\n" + borders({"Bottom", "Left", "Top"}) + kPlainFont +
           "   <Interior ss:Color=\"#FFFFFF\" ss:Pattern=\"Solid\"/>\n" +
           R"(<NumberFormat ss:Format=" &quot;￥&quot;###0.00;&quot;￥&quot;\-###0.00"/>)" + "\n  </Style>\n");
  EXPECT_NE(text.find(currency), std::string::npos) << text;
  EXPECT_NE(text.find("<Data ss:Type=\"String\">A&amp;B&lt;C</Data>"), std::string::npos);
  expectReadsBack(g, text);
}

TEST(ListExportTest, TheSameGridTwiceGivesEqualFiles) {
  Grid g = plainGrid(3, 3);
  Grid_MergeCells(g, {0, 0, 1, 1});
  Grid_SetText(g, 2, 2, "1.50");
  const std::string path = Sys_TempFile(".xls");
  std::string first, second;
  ASSERT_TRUE(ListExport_WriteWorkbook(nullptr, g, kListExportSheetName, path));
  ASSERT_TRUE(Sys_ReadFile(path, first));
  ASSERT_TRUE(ListExport_WriteWorkbook(nullptr, g, kListExportSheetName, path));
  ASSERT_TRUE(Sys_ReadFile(path, second));
  EXPECT_EQ(first, second);
  // The two files are equal, so this id holds for both: the numbering of merged styles starts
  // afresh with each write instead of running on.
  EXPECT_NE(first.find("m60444964"), std::string::npos);
  EXPECT_EQ(first.find("m60444974"), std::string::npos);
  EXPECT_EQ(first.substr(0, 5), "<?xml");  // no byte-order mark
  std::string sheet;
  EXPECT_EQ(WorkbookCells_Read(path, sheet), WorkbookCells_Expected(g));
  EXPECT_EQ(sheet, "工程合计");
}

TEST(ListExportTest, MarkupAndControlCharactersGiveAWorkbookTheParserTakes) {
  struct Case {
    const char* what;
    std::string text;
    std::string readBack;  // "" for the grid's text
  };
  // The control characters are given with their length, 6, and the zero byte is added as a
  // separate string, since a plain C string would end there. The literal is split before b because
  // b would otherwise be read as part of the hex escape. Two invalid bytes give two replacement
  // characters.
  const Case cases[] = {
      {"the end of a character data section", "a]]>b", ""},
      {"markup and quotes", "<td a=\"1\">&amp;'x'</td>", ""},
      {"tab, line feed and carriage return kept", "一\t二\n三\r四\r\n", ""},
      {"other control characters dropped", std::string("\x01\x08x\x0B\x0C\x1F", 6) + std::string(1, '\0') + "y",
       "xy"},
      {"a byte that is no UTF-8 becomes the replacement character", "a\xFF\xFE" "b", "a\uFFFD\uFFFDb"},
      {"a noncharacter dropped", "a\uFFFEb", "ab"},
      {"a number stays a number", "-12.50", ""},
  };
  Grid g = plainGrid(static_cast<int>(std::size(cases)), 2);
  // This cell has no text, so the odd font name shows up only in a style attribute, where quotes
  // must be escaped too.
  Grid_SetFontName(g, {0, 0, 0, 0}, "Font \"A\" & <B>");
  std::vector<std::string> expected;
  for (int r = 0; r < static_cast<int>(std::size(cases)); ++r) {
    const Case& c = cases[r];
    Grid_SetText(g, r, 1, c.text);
    const std::string shown = c.readBack.empty() ? c.text : c.readBack;
    // The extra row and column move grid cell (0, 1) to sheet row 2, column 3. The type is taken
    // from the text as read back.
    expected.push_back(WorkbookCells_Line(r + 2, 3, WorkbookCells_Type(shown), shown));
  }
  const std::string text = ListExport_WorkbookText(g, kListExportSheetName);
  EXPECT_EQ(WorkbookCells_ReadText(text), expected);
  EXPECT_NE(text.find("ss:FontName=\"Font &quot;A&quot; &amp; &lt;B&gt;\""), std::string::npos);
}

TEST(ListExportTest, AMergeAcrossAHiddenColumnOrRowKeepsTheCellsAfterIt) {
  struct Case {
    const char* what;
    GridRange merge;
    bool column;  // hide a column, else a row
    int hidden;
  };
  const Case cases[] = {
      {"the merge's last column of width 0", {0, 0, 0, 1}, true, 1},
      {"the merge's middle column of width 0", {0, 0, 1, 2}, true, 1},
      {"the merge's first column of width 0", {1, 1, 1, 2}, true, 1},
      {"the merge's last row of height 0", {0, 0, 1, 1}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Grid g = plainGrid(3, 4);
    // Each text names its own row and column, so a cell shifted by a wrong index cannot pass as
    // its neighbour.
    for (int r = 0; r < 3; ++r)
      for (int col = 0; col < 4; ++col) Grid_SetText(g, r, col, std::to_string(r) + "," + std::to_string(col));
    ASSERT_TRUE(Grid_MergeCells(g, c.merge));
    if (c.column)
      ASSERT_TRUE(Grid_SetColumnWidth(g, c.hidden, 0));
    else
      ASSERT_TRUE(Grid_SetRowHeight(g, c.hidden, 0));
    const std::string text = ListExport_WorkbookText(g, kListExportSheetName);
    expectReadsBack(g, text);
    // Hidden columns still count in the span: columns 0 to 2 with column 1 hidden give 2, not 1.
    const std::string merge = " ss:MergeAcross=\"" + std::to_string(c.merge.col2 - c.merge.col1) + "\"";
    EXPECT_NE(text.find(merge), std::string::npos) << text;
  }
}

TEST(ListExportTest, PointsFromPixelsAndFontSizes) {
  // Three quarters of the pixels, to the nearest half with ties going up: 25 gives 18.75 and so
  // 19, 35 gives 26.25 and so 26.5.
  const std::pair<int, const char*> pixels[] = {{10, "7.5"}, {20, "15"}, {25, "19"},    {30, "22.5"},
                                                {100, "75"}, {280, "210"}, {35, "26.5"}, {75, "56.5"},
                                                {23, "17.5"}, {0, "0"}};
  for (const auto& [p, text] : pixels) EXPECT_EQ(ListExport_PixelsToPointsText(p), text) << p;
  // Font sizes fit another factor, eight tenths: 12 gives 9.6 and so 9.5, 18 gives 14.4 and so
  // 14.5.
  const std::pair<double, const char*> sizes[] = {{9, "7"},   {10, "8"},  {11, "9"},   {12, "9.5"},
                                                  {14, "11"}, {16, "13"}, {18, "14.5"}};
  for (const auto& [s, text] : sizes) EXPECT_EQ(ListExport_FontSizeText(s), text) << s;
}

TEST(ListExportTest, ColoursSnapToTheWebSteps) {
  EXPECT_EQ(ListExport_ColourText(0xFFFFFF), "#FFFFFF");
  EXPECT_EQ(ListExport_ColourText(0xC0C0C0), "#CCCCCC");
  EXPECT_EQ(ListExport_ColourText(0x808080), "#666666");  // 128 lies in 84 to 134
  EXPECT_EQ(ListExport_ColourText(255), "#FF0000");
  // Both ends of each band are listed, so a limit that moves by one fails. The 192 of the grey
  // above lies in 186 to 236 and becomes CC.
  const std::pair<int, const char*> bytes[] = {{0, "00"},   {32, "00"},  {33, "33"},  {83, "33"},  {84, "66"},
                                               {134, "66"}, {135, "99"}, {185, "99"}, {186, "CC"}, {236, "CC"},
                                               {237, "FF"}, {255, "FF"}};
  for (const auto& [b, text] : bytes) EXPECT_EQ(ListExport_SnapColourByte(b), text) << b;
}

TEST(ListExportTest, BorderRulesByLineTypeAndCell) {
  constexpr int B = kListExportBorderBottom, L = kListExportBorderLeft, R = kListExportBorderRight,
                T = kListExportBorderTop, A = kListExportBordersAll;
  struct Case {
    // Stored straight into gridLines. In the body, 1 gives lines between rows, 2 between columns,
    // 3 both, and 0 and 4 none; a cell in the fixed row has all four borders except under 0.
    int lines;
    int fixedRows;
    int row, column;
    // Expected mask. Outer edges add a side: horizontal lines give left in column 0 and right in
    // column 2, vertical ones top in row 0 and bottom in row 2.
    int borders;
  };
  // A 3 x 3 grid; with a fixed row, row 0 is fixed.
  const Case cases[] = {
      {0, 1, 0, 1, 0},         {1, 1, 0, 1, A},         {2, 1, 0, 1, A},     {3, 1, 0, 1, A},
      {4, 1, 0, 1, A},         {0, 0, 1, 1, 0},         {1, 0, 1, 1, B | T}, {2, 0, 1, 1, L | R},
      {3, 0, 1, 1, A},         {4, 0, 1, 1, 0},         {1, 0, 1, 0, B | L | T}, {1, 0, 1, 2, B | R | T},
      {1, 0, 0, 1, B | T},     {1, 0, 2, 1, B | T},     {2, 0, 0, 1, L | R | T}, {2, 0, 2, 1, B | L | R},
      {2, 0, 1, 0, L | R},     {2, 0, 1, 2, L | R},     {3, 0, 0, 0, A},     {4, 0, 2, 2, 0},
  };
  for (const Case& c : cases) {
    Grid g = plainGrid(3, 3);
    Grid_SetFixedRows(g, c.fixedRows);
    g.gridLines = c.lines;
    ListExportGrid = &g;
    EXPECT_EQ(ListExport_CellBorders(c.row, c.column), c.borders)
        << "lines " << c.lines << " fixed " << c.fixedRows << " at " << c.row << "," << c.column;
    // Cleared while g still exists, so the shared pointer does not outlive the grid of its pass.
    ListExportGrid = nullptr;
  }
  // One column: the last column's rule wins; one row: the last row's.
  Grid one = plainGrid(1, 1);
  ListExportGrid = &one;
  one.gridLines = kGridLinesHorizontal;
  // Column 0 is both first and last here, and only the right side is added, not the left; the two
  // edge rules do not combine.
  EXPECT_EQ(ListExport_CellBorders(0, 0), B | R | T);
  one.gridLines = kGridLinesVertical;
  EXPECT_EQ(ListExport_CellBorders(0, 0), B | L | R);
  // A merge's origin: the fixed rule when fixed, else all four.
  one.gridLines = kGridLinesNone;
  EXPECT_EQ(ListExport_MergedBorders(0, 0), A);
  Grid_SetFixedRows(one, 1);
  // The fixed rule follows the line type, which is none here, so even a merge's origin has no
  // borders.
  EXPECT_EQ(ListExport_MergedBorders(0, 0), 0);
  ListExportGrid = nullptr;
  EXPECT_EQ(ListExport_BordersXml(0), "  <Borders/>\r\n");
}

TEST(ListExportTest, OnlyPlainDecimalsAreNumbers) {
  // An optional minus, then digits, then optionally a point with digits after it. Leading zeros
  // are accepted, so 007 counts as a number.
  for (const char* text : {"12", "-3.5", "0", "12.00", "007"})
    EXPECT_TRUE(ListExport_IsNumericText(text)) << text;
  for (const char* text : {"", "-", "1.2.3", "3.1.2", "1e5", "+3", " 12", "12 ", "12.", ".5", "-.5"})
    EXPECT_FALSE(ListExport_IsNumericText(text)) << text;
  EXPECT_EQ(ListExport_DataXml("1.2.3"), "<Data ss:Type=\"String\">1.2.3</Data>");
  EXPECT_EQ(ListExport_DataXml("-3.5"), "<Data ss:Type=\"Number\">-3.5</Data>");
}

TEST(ListExportTest, AWriteIntoAMissingFolderFails) {
  Grid g = plainGrid(1, 1);
  // The writer does not create the folder; it reports the failure through its result.
  EXPECT_FALSE(ListExport_WriteWorkbook(nullptr, g, kListExportSheetName, Sys_TempFolder() + "/缺少/a.xls"));
}

}  // namespace

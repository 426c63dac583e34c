// The workbook document of a grid (head, styles, worksheet, tail), its atomic write,
// the command behind the seven 导出EXCEL buttons and its report.
#include <QWidget>

#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "query/list_export.h"
#include "query/product_grids.h"
#include "shell/balloon.h"

namespace {

constexpr const char* kCrLf = "\r\n";

std::string line(int indent, std::string_view text) { return std::string(indent, ' ') + std::string(text) + kCrLf; }

// The body already ends its own lines, so it goes between the two tags without line().
std::string styleXml(const ListExportStyle& style) {
  return line(2, "<Style ss:ID=\"" + style.id + "\">") + style.body + line(2, "</Style>");
}

std::string fixedStylesXml() {
  return line(2, "<Style ss:ID=\"Default\" ss:Name=\"Normal\">") + line(3, "<Alignment ss:Vertical=\"Center\"/>") +
         line(3, "<Borders/>") +
         line(3, "<Font ss:FontName=\"宋体\" x:CharSet=\"134\" ss:Size=\"" + ListExport_FontSizeText(12) + "\"/>") +
         line(3, "<Interior/>") + line(3, "<NumberFormat/>") + line(3, "<Protection/>") + line(2, "</Style>");
}

CellSpan& span(int row, int column) {
  // Row-major, as the array is laid out by ListExport_WorkbookText; widening row first keeps the
  // product out of int arithmetic.
  return ListExportCellSpans[static_cast<size_t>(row) * Grid_ColumnCount(*ListExportGrid) + column];
}

// The cell as shown, from the grid's own merges: sizes cannot tell a merge across a
// hidden (zero-width or zero-height) row or column from a cell alone.
void findSpan(int row, int column) {
  const GridRange shown = Grid_ShownRange(*ListExportGrid, row, column);
  CellSpan& s = span(row, column);
  s.row = row;
  s.column = column;
  s.columnSpan = shown.col2 - shown.col1 + 1;
  s.rowSpan = shown.row2 - shown.row1 + 1;
  if (s.columnSpan == 1 && s.rowSpan == 1) return;
  // Cells are visited row by row, so the top left cell of a merge comes first and can mark the
  // others here, before cellXml reaches them.
  for (int r = row; r < row + s.rowSpan; ++r)
    for (int c = column; c < column + s.columnSpan; ++c)
      if (r != row || c != column) span(r, c).rowSpan = -1;
}

std::string cellXml(int row, int column) {
  // A covered cell writes nothing. The cells after it still land in their columns because each one
  // written here carries its ss:Index.
  if (span(row, column).rowSpan == -1) return "";
  findSpan(row, column);
  const CellSpan& s = span(row, column);
  const std::string& text = Grid_Text(*ListExportGrid, row, column);
  // Excel counts from 1 and the sheet has a margin column in front, so grid column 0 is index 2.
  std::string out = "    <Cell ss:Index=\"" + std::to_string(column + 2) + "\"";
  const bool merged = s.columnSpan > 1 || s.rowSpan > 1;
  if (merged) {
    // The attributes count the extra cells, not the span: three columns wide is MergeAcross 2.
    if (s.columnSpan > 1) out += " ss:MergeAcross=\"" + std::to_string(s.columnSpan - 1) + "\"";
    if (s.rowSpan > 1) out += " ss:MergeDown=\"" + std::to_string(s.rowSpan - 1) + "\"";
  }
  // Asking for the id also registers the style if it is new, which is why the cells must be
  // produced before the style list is written.
  out += " ss:StyleID=\"" + (merged ? ListExport_MergedStyleId(row, column) : ListExport_CellStyleId(row, column)) +
         "\"";
  if (!text.empty()) return out + ">" + ListExport_DataXml(text) + "</Cell>" + kCrLf;
  return out + (merged ? "/>" : "/> ") + kCrLf;
}

// Writes the sheet one row and one column larger than the grid: an empty margin of 10 points runs
// along the top and the left, in style s21. A grid of 3 rows and 4 columns is declared as 4 rows
// and 5 columns.
std::string worksheetXml(const Grid& g, std::string_view sheetName) {
  const int rows = Grid_RowCount(g), columns = Grid_ColumnCount(g);
  std::string out = line(1, "<Worksheet ss:Name=\"" + ListExport_XmlText(sheetName) + "\">");
  out += line(2, "<Table ss:ExpandedColumnCount=\"" + std::to_string(columns + 1) + "\" ss:ExpandedRowCount=\"" +
                     std::to_string(rows + 1) + "\" x:FullColumns=\"1\"");
  out += line(3, "x:FullRows=\"1\" ss:DefaultColumnWidth=\"" + ListExport_PixelsToPointsText(g.defaultColumnWidth) +
                     "\" ss:DefaultRowHeight=\"" + ListExport_PixelsToPointsText(g.defaultRowHeight) + "\">");
  out += line(3, "<Column ss:AutoFitWidth=\"0\" ss:Width=\"10\"/>");
  for (int c = 0; c < columns; ++c)
    out += line(3, "<Column ss:AutoFitWidth=\"0\" ss:Width=\"" +
                       ListExport_PixelsToPointsText(Grid_ColumnWidth(g, c)) + "\"/>");
  out += line(3, "<Row ss:AutoFitHeight=\"0\" ss:Height=\"10\">");
  // One cell more than the grid has columns, hence <=, to cover the margin corner too.
  for (int c = 0; c <= columns; ++c) out += line(4, "<Cell ss:StyleID=\"s21\"/>");
  out += line(3, "</Row>");
  for (int r = 0; r < rows; ++r) {
    out += line(3, "<Row ss:AutoFitHeight=\"0\" ss:Height=\"" + ListExport_PixelsToPointsText(Grid_RowHeight(g, r)) +
                       "\">");
    out += line(4, "<Cell ss:StyleID=\"s21\"/>");
    for (int c = 0; c < columns; ++c) out += cellXml(r, c);
    out += line(3, "</Row>");
  }
  // Worksheet stays open here; ListExportXmlTail adds the sheet options and then closes it.
  return out + line(2, "</Table>");
}

void exportNamedGrid(const char* name) {
  // A grid that is not found makes the button do nothing.
  if (GridView* view = Query_Grid(name)) ListExport_ExportGrid(view->window(), view->grid);
}

}  // namespace

void ListExport_InitXmlFrame() {
  ListExportXmlHead = line(0, "<?xml version=\"1.0\"?>") + line(0, "<?mso-application progid=\"Excel.Sheet\"?>") +
                      line(0, "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"") +
                      line(1, "xmlns:o=\"urn:schemas-microsoft-com:office:office\"") +
                      line(1, "xmlns:x=\"urn:schemas-microsoft-com:office:excel\"") +
                      line(1, "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"") +
                      line(1, "xmlns:html=\"http://www.w3.org/TR/REC-html40\">");
  ListExportXmlTail = line(2, "<WorksheetOptions xmlns=\"urn:schemas-microsoft-com:office:excel\">") +
                      line(3, "<Unsynced/>") + line(3, "<Selected/>") + line(3, "<DoNotDisplayGridlines/>") +
                      line(3, "<DoNotDisplayHeadings/>") + line(3, "<ProtectObjects>False</ProtectObjects>") +
                      line(3, "<ProtectScenarios>False</ProtectScenarios>") + line(2, "</WorksheetOptions>") +
                      line(1, "</Worksheet>") + line(0, "</Workbook>");
}

std::string ListExport_WorkbookText(const Grid& grid, std::string_view sheetName) {
  // Set before anything else, since the builders called below read the grid through this pointer.
  ListExportGrid = &grid;
  ListExport_InitXmlFrame();
  // The two entries hold the places 0 and 1, so that the first cell style becomes s22. Their XML
  // does not come from here: Default is written by fixedStylesXml and s21 by its own line below.
  ListExportStyles = {{"Default", ""}, {"s21", ""}};
  ListExportMergedStyles.clear();
  ListExportCellSpans.assign(static_cast<size_t>(Grid_RowCount(grid)) * Grid_ColumnCount(grid), CellSpan{});
  // The sheet comes after the styles in the document but has to be built first, because writing
  // its cells fills both style lists.
  const std::string sheet = worksheetXml(grid, sheetName);
  std::string out = ListExportXmlHead + line(1, "<Styles>") + fixedStylesXml();
  for (const ListExportStyle& s : ListExportMergedStyles) out += styleXml(s);
  out += line(2, "<Style ss:ID=\"s21\">") + line(3, "<Borders/>") + line(2, "</Style>");
  // From 2, past the placeholders, whose elements are already written.
  for (size_t i = 2; i < ListExportStyles.size(); ++i) out += styleXml(ListExportStyles[i]);
  out += line(1, "</Styles>") + sheet + ListExportXmlTail;
  // The grid belongs to the caller and may be gone after the return, so no pointer to it is kept.
  ListExportGrid = nullptr;
  return out;
}

bool ListExport_WriteWorkbook(QWidget*, const Grid& grid, std::string_view sheetName, std::string_view path) {
  // The text is complete in memory before the file is touched.
  return Sys_WriteFileAtomic(path, ListExport_WorkbookText(grid, sheetName));
}

bool ListExport_SaveWorkbookReport(std::string_view path, QWidget* window, const Grid& grid,
                                   std::string_view sheetName) {
  const bool written = ListExport_WriteWorkbook(window, grid, sheetName, path);
  if (written)
    Ui_MessageBox(kListExportSavedMessage, "", UiIcon::Information);
  else
    Ui_MessageBox(kListExportFailedMessage, "", UiIcon::Stop);
  return written;
}

void ListExport_ExportGrid(QWidget* window, const Grid& grid) {
  const std::string path = Ui_SaveFileDialog("", kListExportFilter);
  if (path.empty()) return;
  // After a failure the user has already seen the message, so neither balloon nor program follows.
  if (!ListExport_SaveWorkbookReport(path, window, grid, kListExportSheetName)) return;
  Balloon_Show(kListExportOpeningBalloon);
  Ui_OpenWithAssociatedProgram(path);
}

void ListExport_OnExportAllClick() { exportNamedGrid(kQueryProductGrid); }
void ListExport_OnExportRacksClick() { exportNamedGrid(kQueryRackGrid); }
void ListExport_OnExportCombinedClick() { exportNamedGrid(kQueryCombinedGrid); }
void ListExport_OnExportSingleClick() { exportNamedGrid(kQuerySingleGrid); }
void ListExport_OnExportOutsourcedClick() { exportNamedGrid(kQueryOutsourcedGrid); }
void ListExport_OnExportHardwareClick() { exportNamedGrid(kQueryHardwareGrid); }
void ListExport_OnExportStatisticsClick() { exportNamedGrid(kQueryStatisticsGrid); }

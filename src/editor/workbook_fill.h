// Filling the first sheet of an .xlsx workbook in place: the sheet XML is edited
// (libzip, pugixml), every other part of the workbook is kept byte for byte, and
// formulas stay where they are. The sheet's first row names its columns; rows are
// addressed by the number in the column named "ID".
#pragma once
#include <string>
#include <vector>

// One value for a named column: a number cell or a text cell.
struct WorkbookCell {
  std::string column;  // header name, e.g. "A" or "K"
  std::string value;
  bool number = false;
};

// The cells of the sheet row whose ID is id.
struct WorkbookRow {
  int id = 0;
  std::vector<WorkbookCell> cells;
};

enum class WorkbookFillStatus {
  Ok,
  TemplateNotCopied,  // the template is missing or could not be copied
  Unreadable,         // not a workbook, or its first sheet cannot be read
  BadHeader,          // the first row lacks "ID" or a column that is written
  WriteFailed,        // the filled workbook could not be written or renamed
};

struct WorkbookFillResult {
  WorkbookFillStatus status = WorkbookFillStatus::Ok;
  int rowsAdded = 0;  // rows made because the sheet had no row with that ID
};

// Copies templatePath to a temporary file beside workbookPath, fills it and renames
// it over workbookPath; on failure workbookPath is left as it was. A row whose ID
// the sheet lacks is added after the last row with the ID and the formulas of the
// last ID row (their relative row references moved to the new row).
WorkbookFillResult Workbook_FillFirstSheet(const std::string& templatePath, const std::string& workbookPath,
                                           const std::vector<WorkbookRow>& rows);

// The rows of a sheet. A template with a row beyond them cannot be read, and rows
// that would be added past them are refused as a failed write.
inline constexpr long long kWorkbookSheetRows = 1'048'576;

// A formula moved by rows: relative row numbers of its cell references change by
// delta, "$"-fixed rows, texts in quotes, function names and sheet names stay. A
// reference that would leave the sheet's rows becomes "#REF!".
std::string Workbook_ShiftFormulaRows(const std::string& formula, int delta);

/*
 * Fills named columns of a workbook's first sheet by editing the sheet's XML tree and putting the
 * result back into the zip archive. Work runs on a temporary copy of the template, which is
 * renamed over the target only after the archive has been closed without error. Reading the sheet
 * builds lookup maps from header names to columns and from IDs to rows; filling then goes through
 * these maps and adds a row for each ID they lack. The maps hold handles into the parsed document,
 * so the document has to outlive them. Formulas copied to an added row pass through the row
 * shifter, and the workbook is marked for recalculation.
 */
#include "editor/workbook_fill.h"

#include <zip.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <unistd.h>

#include "common/text.h"

namespace {

namespace fs = std::filesystem;

// ---- Zip entries ------------------------------------------------------------------------------
bool Workbook_ReadEntry(zip_t* archive, const std::string& name, std::string& contents) {
  zip_stat_t stat;
  // The buffer is sized once from the entry's recorded size, so an entry whose size libzip cannot
  // tell is refused.
  if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return false;
  zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
  if (file == nullptr) return false;
  contents.assign(stat.size, '\0');
  const zip_int64_t n = zip_fread(file, contents.data(), stat.size);
  zip_fclose(file);
  // A read error (-1) and a short read both fail here, so a truncated entry never reaches the
  // parser.
  return n == static_cast<zip_int64_t>(stat.size);
}

bool Workbook_ParseEntry(zip_t* archive, const std::string& name, pugi::xml_document& doc) {
  std::string text;
  // load_buffer parses a copy of its own, so the local text may go once this returns.
  if (!Workbook_ReadEntry(archive, name, text)) return false;
  // Whitespace inside text cells is kept; the declaration is kept for the rewrite.
  return static_cast<bool>(doc.load_buffer(text.data(), text.size(),
                                           pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration));
}

// The part name of the workbook's first sheet, from the workbook and its relations.
std::string Workbook_FirstSheetPart(zip_t* archive) {
  pugi::xml_document workbook, relations;
  if (!Workbook_ParseEntry(archive, "xl/workbook.xml", workbook) ||
      !Workbook_ParseEntry(archive, "xl/_rels/workbook.xml.rels", relations)) {
    return {};
  }
  const pugi::xml_node sheet = workbook.child("workbook").child("sheets").child("sheet");
  std::string id;
  // The relation attribute is found by its ending because the namespace prefix is the file's own
  // choice: "r:id" matches, while "sheetId" has no colon and does not.
  for (const pugi::xml_attribute a : sheet.attributes()) {
    const std::string name = a.name();
    if (name.size() >= 3 && name.compare(name.size() - 3, 3, ":id") == 0) id = a.value();
  }
  for (const pugi::xml_node r : relations.child("Relationships").children("Relationship")) {
    if (id != r.attribute("Id").value()) continue;
    const std::string target = r.attribute("Target").value();
    // Zip names have no leading slash and a relative target counts from xl/:
    // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give
    // "xl/worksheets/sheet1.xml".
    return target.rfind('/', 0) == 0 ? target.substr(1) : "xl/" + target;
  }
  return {};
}

// Cells refer to these strings by position, so each si element adds exactly one entry, even an
// empty one. A workbook without this part gives an empty list.
std::vector<std::string> Workbook_SharedStrings(zip_t* archive) {
  std::vector<std::string> strings;
  pugi::xml_document doc;
  if (!Workbook_ParseEntry(archive, "xl/sharedStrings.xml", doc)) return strings;
  for (const pugi::xml_node si : doc.child("sst").children("si")) {
    std::string text;
    // Formatted text is split into runs with a t element each; joining them gives the whole text.
    // Matching on the local name works under any namespace prefix.
    for (const pugi::xpath_node t : si.select_nodes(".//*[local-name()='t']")) text += t.node().text().get();
    strings.push_back(std::move(text));
  }
  return strings;
}

// ---- Cells ------------------------------------------------------------------------------------
std::string Workbook_ColumnOf(std::string_view ref) {
  // "AB12" gives "AB"; an empty reference gives an empty column.
  std::size_t n = 0;
  while (n < ref.size() && std::isalpha(static_cast<unsigned char>(ref[n]))) ++n;
  return std::string(ref.substr(0, n));
}

// The columns of a sheet (A to XFD); letters past them all count as the one after.
constexpr int kWorkbookSheetColumns = 16'384;

// Base 26 with digits from 1 to 26, so that "Z" is 26, "AA" is 27 and "AB" is 1 * 26 + 2 = 28. No
// letters at all give 0, which sorts before every column.
int Workbook_ColumnIndex(std::string_view letters) {
  int index = 0;
  for (char ch : letters) {
    index = index * 26 + (std::toupper(static_cast<unsigned char>(ch)) - 'A' + 1);
    // Tested after each letter, so that a long run of letters stops here before index can
    // overflow.
    if (index > kWorkbookSheetColumns) return kWorkbookSheetColumns + 1;
  }
  return index;
}

// The text depends on the cell's type: "s" holds an index into the shared strings, "inlineStr"
// holds its text in child elements, and the rest hold the value itself in v. For a formula that is
// the value last saved with it.
std::string Workbook_CellText(const pugi::xml_node cell, const std::vector<std::string>& shared) {
  const std::string type = cell.attribute("t").value();
  if (type == "s") {
    const long i = std::strtol(cell.child_value("v"), nullptr, 10);
    // An index outside the table reads as an empty text.
    return i >= 0 && static_cast<std::size_t>(i) < shared.size() ? shared[i] : std::string();
  }
  if (type == "inlineStr") {
    std::string text;
    for (const pugi::xpath_node t : cell.select_nodes(".//*[local-name()='t']")) text += t.node().text().get();
    return text;
  }
  return cell.child_value("v");
}

// Handles in data, idRows and lastIdRow point into doc, so they are valid only while this object
// keeps the document.
struct Sheet {
  pugi::xml_document doc;
  pugi::xml_node data;                          // sheetData
  std::map<std::string, std::string> columns;   // header name -> column letters
  std::map<int, pugi::xml_node> idRows;         // ID -> row
  pugi::xml_node lastIdRow;                     // the ID row lowest in the sheet
  // The highest row number seen, not a count of rows; added rows are numbered on from it.
  int lastRowNumber = 0;
  std::map<std::string, std::pair<std::string, int>> sharedFormulas;  // si -> text, row of its master
};

// A row without the attribute gives 0.
int Workbook_RowNumber(const pugi::xml_node row) { return row.attribute("r").as_int(); }

// A row without a number (the attribute may be left out) is taken as before.
bool Workbook_RowOnSheet(const pugi::xml_node row) {
  if (!row.attribute("r")) return true;
  const long long number = row.attribute("r").as_llong();
  return number >= 1 && number <= kWorkbookSheetRows;
}

// Collects in one pass what filling needs: the header's columns, the ID rows, the highest row
// number and the shared formulas. False when no header cell reads "ID" or a row number lies off
// the sheet.
bool Workbook_ReadSheet(Sheet& sheet, const std::vector<std::string>& shared) {
  sheet.data = sheet.doc.child("worksheet").child("sheetData");
  const pugi::xml_node header = sheet.data.child("row");
  for (const pugi::xml_node c : header.children("c")) {
    // emplace keeps the first entry, so of two columns with the same header the first one is
    // written.
    sheet.columns.emplace(Workbook_CellText(c, shared), Workbook_ColumnOf(c.attribute("r").value()));
  }
  const auto id = sheet.columns.find("ID");
  if (id == sheet.columns.end()) return false;
  for (pugi::xml_node row = header; row; row = row.next_sibling("row")) {
    if (!Workbook_RowOnSheet(row)) return false;
    sheet.lastRowNumber = std::max(sheet.lastRowNumber, Workbook_RowNumber(row));
    for (const pugi::xml_node c : row.children("c")) {
      const pugi::xml_node f = c.child("f");
      // Only the master cell of a shared formula carries the text; the others name it by si alone.
      // The master's row is kept with it because the text's references are relative to that row.
      if (f && std::string(f.attribute("t").value()) == "shared" && *f.text().get() != '\0') {
        sheet.sharedFormulas[f.attribute("si").value()] = {f.text().get(), Workbook_RowNumber(row)};
      }
      // The header is skipped only here, after its row number and any shared formula in it have
      // been recorded.
      if (row == header || Workbook_ColumnOf(c.attribute("r").value()) != id->second) continue;
      const std::string value = Workbook_CellText(c, shared);
      if (value.empty() || Text_ToDouble(value) < 1) continue;
      // The first row with an ID keeps it, while the next step compares row numbers, so rows need
      // not stand in ID order.
      sheet.idRows.emplace(static_cast<int>(Text_ToInt(value)), row);
      if (!sheet.lastIdRow || Workbook_RowNumber(row) > Workbook_RowNumber(sheet.lastIdRow)) sheet.lastIdRow = row;
    }
  }
  return true;
}

// The cell of a row in a column, made in column order when the row lacks it.
pugi::xml_node Workbook_Cell(pugi::xml_node row, const std::string& column) {
  const std::string ref = column + std::to_string(Workbook_RowNumber(row));
  const int index = Workbook_ColumnIndex(column);
  for (pugi::xml_node c = row.child("c"); c; c = c.next_sibling("c")) {
    const std::string r = c.attribute("r").value();
    if (r == ref) return c;
    // The format wants a row's cells in column order, so a new cell goes before the first one
    // further right. With A and D present, C is put before D.
    if (Workbook_ColumnIndex(Workbook_ColumnOf(r)) > index) {
      pugi::xml_node made = row.insert_child_before("c", c);
      made.append_attribute("r") = ref.c_str();
      return made;
    }
  }
  pugi::xml_node made = row.append_child("c");
  made.append_attribute("r") = ref.c_str();
  return made;
}

// Replaces the cell's content by a number or a text; its style stays.
void Workbook_SetCell(pugi::xml_node cell, const std::string& value, bool number) {
  while (cell.first_child()) cell.remove_child(cell.first_child());
  // The old type has to go with the old content: a number left under type "s" would be read as an
  // index into the shared strings.
  cell.remove_attribute("t");
  // An empty value leaves a blank cell that still has its style.
  if (value.empty()) return;
  if (number) {
    cell.append_child("v").text() = value.c_str();
    return;
  }
  // Texts are stored in the cell itself, so the shared strings table and its indices stay
  // untouched.
  cell.append_attribute("t") = "inlineStr";
  pugi::xml_node t = cell.append_child("is").append_child("t");
  // Without this attribute a reader may drop blanks at the ends of the text.
  t.append_attribute("xml:space") = "preserve";
  t.text() = value.c_str();
}

// A row for an ID the template does not number, after the last row of the sheet,
// with the formulas of the last ID row moved to it.
pugi::xml_node Workbook_AddRow(Sheet& sheet, int id) {
  // Raising the number here lets several added rows follow one another. The row is appended at the
  // end of sheetData, which matches its number being the highest.
  const int number = ++sheet.lastRowNumber;
  pugi::xml_node row = sheet.data.append_child("row");
  row.append_attribute("r") = number;
  if (sheet.lastIdRow) {
    const int from = Workbook_RowNumber(sheet.lastIdRow);
    for (const pugi::xml_node c : sheet.lastIdRow.children("c")) {
      const pugi::xml_node f = c.child("f");
      if (!f) continue;
      std::string formula = f.text().get();
      // The row the formula's references are relative to: the copied row for a formula with its
      // own text, the master's row for a shared one. With master "A5*2" in row 5 and new row 10
      // the shift is 5, which gives "A10*2", whichever row is copied.
      int base = from;
      const std::string type = f.attribute("t").value();
      if (type == "shared" && formula.empty()) {
        const auto master = sheet.sharedFormulas.find(f.attribute("si").value());
        if (master == sheet.sharedFormulas.end()) continue;
        std::tie(formula, base) = master->second;
      } else if (!type.empty() && type != "shared") {
        continue;  // array and data-table formulas are not copied
      }
      pugi::xml_node cell = Workbook_Cell(row, Workbook_ColumnOf(c.attribute("r").value()));
      // The style index goes along so that the result is formatted like the cell it was copied
      // from.
      if (c.attribute("s")) cell.append_attribute("s") = c.attribute("s").value();
      // No value is written beside the formula; it is worked out when the workbook is opened and
      // recalculated.
      cell.append_child("f").text() = Workbook_ShiftFormulaRows(formula, number - base).c_str();
    }
  }
  // Written after the formulas, so that a formula copied into the ID column gives way to the plain
  // number.
  Workbook_SetCell(Workbook_Cell(row, sheet.columns["ID"]), std::to_string(id), true);
  // Registered so that a second entry with the same ID fills this row instead of adding another.
  sheet.idRows.emplace(id, row);
  return row;
}

// Stretches the recorded extent down to the last row: "A1:K20" becomes "A1:K23" after three added
// rows. An extent of a single cell, or none, is left alone.
void Workbook_UpdateDimension(Sheet& sheet) {
  pugi::xml_attribute ref = sheet.doc.child("worksheet").child("dimension").attribute("ref");
  const std::string text = ref.value();
  const std::size_t colon = text.find(':');
  if (!ref || colon == std::string::npos) return;
  ref = (text.substr(0, colon + 1) + Workbook_ColumnOf(text.substr(colon + 1)) + std::to_string(sheet.lastRowNumber))
            .c_str();
}

WorkbookFillStatus Workbook_FillSheet(Sheet& sheet, const std::vector<WorkbookRow>& rows, int& added) {
  // All column names are checked before the first cell changes. This also means that the
  // columns[...] lookup further down never inserts an empty entry.
  for (const WorkbookRow& row : rows) {
    for (const WorkbookCell& cell : row.cells) {
      if (!sheet.columns.count(cell.column)) return WorkbookFillStatus::BadHeader;
    }
  }
  long long missing = 0;
  // An ID missing from the sheet counts each time it occurs in rows, so the sum may exceed the
  // rows really added but never falls short of them.
  for (const WorkbookRow& row : rows) missing += !sheet.idRows.count(row.id);
  if (sheet.lastRowNumber + missing > kWorkbookSheetRows) return WorkbookFillStatus::WriteFailed;
  const int lastNumber = sheet.lastRowNumber;
  for (const WorkbookRow& row : rows) {
    // Looked up afresh for each entry because Workbook_AddRow extends the map.
    auto found = sheet.idRows.find(row.id);
    pugi::xml_node node = found != sheet.idRows.end() ? found->second : Workbook_AddRow(sheet, row.id);
    for (const WorkbookCell& cell : row.cells) {
      // Values are set after the row's formulas are in place, so a value replaces a copied formula
      // in its column.
      Workbook_SetCell(Workbook_Cell(node, sheet.columns[cell.column]), cell.value, cell.number);
    }
  }
  added = sheet.lastRowNumber - lastNumber;
  if (added > 0) Workbook_UpdateDimension(sheet);
  return WorkbookFillStatus::Ok;
}

// Replaces an entry by an XML document; the text is kept in texts until zip_close
// has written it.
bool Workbook_ReplaceEntry(zip_t* archive, const std::string& name, const pugi::xml_document& doc,
                           std::vector<std::unique_ptr<std::string>>& texts) {
  std::ostringstream out;
  // format_no_declaration only keeps pugixml from adding a declaration of its own; one that was
  // parsed is a node of the tree and is still written.
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  // Each string has its own allocation because libzip keeps a bare pointer to the bytes: were the
  // strings held in the vector directly, its growth could move a short one.
  texts.push_back(std::make_unique<std::string>(out.str()));
  zip_source_t* source = zip_source_buffer(archive, texts.back()->data(), texts.back()->size(), 0);
  if (source == nullptr) return false;
  if (zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    // The archive takes over the source only when the add succeeds; after a failure it is still
    // ours to free.
    zip_source_free(source);
    return false;
  }
  return true;
}

// The values a template saved by a spreadsheet program keeps for its formulas are
// those of the empty rows; the workbook asks for a full recalculation when opened so
// that its prices follow the written weights and areas. False when it already does.
bool Workbook_AskFullRecalculation(pugi::xml_document& workbook) {
  pugi::xml_node book = workbook.child("workbook");
  pugi::xml_node calc = book.child("calcPr");
  if (!calc) {
    // In its place among the workbook's parts: after the last of these that is there.
    pugi::xml_node before;
    // The names stand in the order the format prescribes, so the last one found wins: with sheets
    // and definedNames present, calcPr goes after definedNames.
    for (const char* name : {"sheets", "functionGroups", "externalReferences", "definedNames"}) {
      if (book.child(name)) before = book.child(name);
    }
    calc = book.insert_child_after("calcPr", before);
  }
  // The caller then leaves the workbook entry as it is.
  if (calc.attribute("fullCalcOnLoad").as_bool()) return false;
  if (!calc.attribute("fullCalcOnLoad")) calc.append_attribute("fullCalcOnLoad");
  calc.attribute("fullCalcOnLoad") = "1";
  return true;
}

// Fills the archive at path; the archive is written by zip_close.
WorkbookFillResult Workbook_FillArchive(const std::string& path, const std::vector<WorkbookRow>& rows) {
  WorkbookFillResult result;
  int error = 0;
  // Without the create flag a missing file is an error and no new archive is made.
  zip_t* archive = zip_open(path.c_str(), 0, &error);
  if (archive == nullptr) return {WorkbookFillStatus::Unreadable, 0};
  const std::string part = Workbook_FirstSheetPart(archive);
  Sheet sheet;
  if (part.empty() || !Workbook_ParseEntry(archive, part, sheet.doc)) {
    zip_discard(archive);
    return {WorkbookFillStatus::Unreadable, 0};
  }
  const bool headed = Workbook_ReadSheet(sheet, Workbook_SharedStrings(archive));
  result.status = headed ? Workbook_FillSheet(sheet, rows, result.rowsAdded) : WorkbookFillStatus::BadHeader;
  if (result.status != WorkbookFillStatus::Ok) {
    zip_discard(archive);
    return result;
  }
  // Has to live past zip_close, which is when libzip reads the buffers.
  std::vector<std::unique_ptr<std::string>> texts;
  pugi::xml_document workbook;
  // The workbook entry is replaced only if it parses and does not yet ask for recalculation;
  // otherwise replacing the sheet is enough.
  const bool written =
      Workbook_ReplaceEntry(archive, part, sheet.doc, texts) &&
      (!Workbook_ParseEntry(archive, "xl/workbook.xml", workbook) || !Workbook_AskFullRecalculation(workbook) ||
       Workbook_ReplaceEntry(archive, "xl/workbook.xml", workbook, texts));
  if (!written) {
    zip_discard(archive);
    return {WorkbookFillStatus::WriteFailed, 0};
  }
  if (zip_close(archive) != 0) {
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    return {WorkbookFillStatus::WriteFailed, 0};
  }
  return result;
}

bool Workbook_IsNameChar(char ch) {
  return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '.';
}

}  // namespace

std::string Workbook_ShiftFormulaRows(const std::string& formula, int delta) {
  std::string out;
  std::size_t i = 0;
  const std::size_t n = formula.size();
  while (i < n) {
    const char ch = formula[i];
    if (ch == '"' || ch == '\'') {  // a text or a quoted sheet name, copied as it is
      // A doubled quote inside a text ends one stretch and starts the next, so "a""b" is still
      // copied whole. Without a closing quote the rest of the formula is copied.
      const std::size_t end = formula.find(ch, i + 1);
      const std::size_t stop = end == std::string::npos ? n : end + 1;
      out.append(formula, i, stop - i);
      i = stop;
      continue;
    }
    const bool startsName = std::isalpha(static_cast<unsigned char>(ch)) || ch == '$';
    // A letter right after a name character cannot start a reference: in 1E5 the E follows a
    // digit, so E5 is not taken for a cell.
    if (!startsName || (i > 0 && Workbook_IsNameChar(formula[i - 1]))) {
      out += ch;
      ++i;
      continue;
    }
    // A name from here: a reference when it is [$]letters(1-3)[$]digits and no
    // function call, sheet name or longer name follows.
    std::size_t j = i + (ch == '$');
    const std::size_t lettersAt = j;
    while (j < n && std::isalpha(static_cast<unsigned char>(formula[j]))) ++j;
    const std::size_t letters = j - lettersAt;
    const bool fixedRow = j < n && formula[j] == '$';
    const std::size_t digitsAt = j + fixedRow;
    // In LOG10(A2) the scan finds three letters and two digits, but the parenthesis makes it a
    // function name; A2 is then met on its own. In Q1!A5 the "!" likewise keeps Q1 as it is and A5
    // is moved.
    std::size_t k = digitsAt;
    while (k < n && std::isdigit(static_cast<unsigned char>(formula[k]))) ++k;
    // More digits than the sheet's last row has make a name, not a reference.
    const bool isReference = letters >= 1 && letters <= 3 && k > digitsAt && k - digitsAt <= 7 &&
                             (k == n || (!Workbook_IsNameChar(formula[k]) && formula[k] != '(' && formula[k] != '!'));
    if (!isReference) {
      // Starting after a leading "$" makes this advance by at least one character, so the outer
      // loop always ends.
      std::size_t end = lettersAt;
      while (end < n && (Workbook_IsNameChar(formula[end]) || formula[end] == '$')) ++end;
      out.append(formula, i, end - i);
      i = end;
      continue;
    }
    // At most seven digits get here, so the conversion cannot overflow.
    const long long row = std::strtoll(formula.c_str() + digitsAt, nullptr, 10);
    // With delta 3, "B7*$C$2" becomes "B10*$C$2".
    const long long moved = fixedRow ? row : row + delta;
    if (row >= 1 && row <= kWorkbookSheetRows && moved >= 1 && moved <= kWorkbookSheetRows) {
      out.append(formula, i, digitsAt - i);
      out += std::to_string(moved);
    } else {
      out += "#REF!";  // what a spreadsheet program writes for a reference moved off the sheet
    }
    i = k;
  }
  return out;
}

WorkbookFillResult Workbook_FillFirstSheet(const std::string& templatePath, const std::string& workbookPath,
                                           const std::vector<WorkbookRow>& rows) {
  // The temporary file lies in the target's directory, so the rename stays on one file system and
  // replaces the target in one step.
  std::string temp = workbookPath + ".tmpXXXXXX";
  // mkstemp writes the chosen name into temp and creates the file, which reserves the name until
  // the copy overwrites it.
  const int fd = mkstemp(temp.data());
  if (fd < 0) return {WorkbookFillStatus::WriteFailed, 0};
  ::close(fd);
  std::error_code error;
  if (!fs::is_regular_file(templatePath, error) ||
      !fs::copy_file(templatePath, temp, fs::copy_options::overwrite_existing, error)) {
    fs::remove(temp, error);
    return {WorkbookFillStatus::TemplateNotCopied, 0};
  }
  WorkbookFillResult result = Workbook_FillArchive(temp, rows);
  if (result.status == WorkbookFillStatus::Ok) {
    // mkstemp makes a file for its owner only; the finished workbook is to be readable by
    // everyone. A failure here is not reported, as the rename sets error anew.
    fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read, error);
    fs::rename(temp, workbookPath, error);
    if (error) result = {WorkbookFillStatus::WriteFailed, 0};
  }
  if (result.status != WorkbookFillStatus::Ok) fs::remove(temp, error);
  return result;
}

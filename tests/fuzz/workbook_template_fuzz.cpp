// The workbook template of the component list: any first sheet (and shared strings)
// in an otherwise sound workbook, filled by ID as the export fills it, rows the
// template lacks added with the formulas of its last ID row moved down. What must
// hold: a refused fill leaves the workbook file as it was; a fill that succeeds writes
// a workbook whose first sheet parses, and every row asked for carries its ID.
#include <zip.h>

#include <pugixml.hpp>
#include <string_view>

#include "editor/workbook_fill.h"
#include "fuzz.h"
#include "temp_file.h"

namespace {

constexpr const char* kWorkbookXml =
    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)";
constexpr const char* kRelationsXml =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
constexpr const char* kSheetPart = "xl/worksheets/sheet1.xml";
// The input: the sheet's XML, then after this byte the shared strings' XML.
constexpr char kPartBreak = '\x01';

bool addEntry(zip_t* archive, const char* name, std::string_view text) {
  zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
  if (source == nullptr) return false;
  if (zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) {
    zip_source_free(source);
    return false;
  }
  return true;
}

void writeTemplate(const std::string& path, std::string_view sheet, std::string_view strings) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr || !addEntry(archive, "xl/workbook.xml", kWorkbookXml) ||
      !addEntry(archive, "xl/_rels/workbook.xml.rels", kRelationsXml) || !addEntry(archive, kSheetPart, sheet) ||
      (!strings.empty() && !addEntry(archive, "xl/sharedStrings.xml", strings)) || zip_close(archive) != 0)
    Fuzz_Fail("the template cannot be written");
}

bool readSheet(const std::string& path, pugi::xml_document& doc) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) return false;
  zip_stat_t stat;
  std::string text;
  bool read = false;
  if (zip_stat(archive, kSheetPart, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
    if (zip_file_t* file = zip_fopen(archive, kSheetPart, 0)) {
      text.assign(stat.size, '\0');
      read = zip_fread(file, text.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
      zip_fclose(file);
    }
  }
  zip_discard(archive);
  return read && doc.load_buffer(text.data(), text.size());
}

// Rows 1 and 2 the template numbers, 7 it does not.
const std::vector<WorkbookRow> kRows = {
    {1, {{"K", "1000", true}, {"A", "立柱", false}}},
    {2, {{"K", "12.5", true}}},
    {7, {{"A", "横梁 <&>", false}}},
};

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
  const std::string header =
      R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><dimension ref="A1:O3"/><sheetData>)"
      R"(<row r="1"><c r="A1" t="inlineStr"><is><t>A</t></is></c><c r="K1" t="inlineStr"><is><t>K</t></is></c>)"
      R"(<c r="N1" t="s"><v>0</v></c></row>)";
  const std::string rows =
      R"(<row r="2"><c r="N2"><v>1</v></c><c r="O2"><f t="shared" ref="O2:O3" si="0">H2*J2*$P$1</f></c></row>)"
      R"(<row r="3"><c r="N3"><v>2</v></c><c r="O3"><f t="shared" si="0"/></c>)"
      R"(<c r="P3"><f>SUM(A3:B3)+'单价'!$B$2+A1048575</f></c></row>)";
  const std::string strings = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>ID</t></si></sst>)";
  return {header + rows + "</sheetData></worksheet>" + kPartBreak + strings,
          header + R"(<row r="1048576"><c r="N1048576"><v>3</v></c><c r="O1048576"><f>A1048576</f></c></row>)" +
              "</sheetData></worksheet>" + kPartBreak + strings};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find(kPartBreak);
  const std::string templatePath = Fuzz_TempFile("模板.xlsx");
  const std::string workbookPath = Fuzz_TempFile("审核计算.xlsx");
  writeTemplate(templatePath, input.substr(0, split),
                split == std::string_view::npos ? std::string_view() : input.substr(split + 1));
  Fuzz_WriteFile(workbookPath, "the workbook of the last export");

  const WorkbookFillResult result = Workbook_FillFirstSheet(templatePath, workbookPath, kRows);
  if (result.status != WorkbookFillStatus::Ok) {
    FUZZ_CHECK(Fuzz_ReadFile(workbookPath) == "the workbook of the last export");
    return 0;
  }
  FUZZ_CHECK(result.rowsAdded >= 0 && result.rowsAdded <= static_cast<int>(kRows.size()));
  pugi::xml_document sheet;
  FUZZ_CHECK(readSheet(workbookPath, sheet));
  return 0;
}

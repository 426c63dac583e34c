// The platform data file (.pt): the general and the 13 part templates, each after a "#",
// as GBK text. Saving stores the pages first; opening checks the whole file before any
// cell changes, then fills the pages from the new records.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/text.h"
#include "document/settings_table.h"
#include "platform/platform_internal.h"
#include "platform/templates.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"

namespace {

// The cell table sets the number of "#" marks the parser accepts, the number of records it cuts
// and the number of cells written, so these three cannot drift apart.
constexpr std::size_t kRecordCount = std::size(kPlatformDataCells);

// Runs before fileText, which reads the settings cells and not the pages; without it the file
// would hold the cells as they were last stored.
void saveAll() {
  for (PlatformOperation saver :
       {Template_SavePlatformGeneral, Template_SavePlatformColumn, Template_SavePlatformBasePlate,
        Template_SavePlatformBaseRib, Template_SavePlatformTopPlate, Template_SavePlatformTopRib,
        Template_SavePlatformMainBeam, Template_SavePlatformMainBeamRib, Template_SavePlatformClosure,
        Template_SavePlatformSecondaryBeam, Template_SavePlatformBeamConnection, Template_SavePlatformGuardrail,
        Template_SavePlatformHorizontalBracing, Template_SavePlatformColumnBracing})
    saver();
}

// Must run after every record has been written, since the loaders refill the pages from the
// templates in the settings table.
void loadAll() {
  for (PlatformOperation loader :
       {Template_LoadPlatformGeneral, Template_LoadPlatformColumn, Template_LoadPlatformBasePlate,
        Template_LoadPlatformBaseRib, Template_LoadPlatformTopPlate, Template_LoadPlatformTopRib,
        Template_LoadPlatformMainBeam, Template_LoadPlatformMainBeamRib, Template_LoadPlatformClosure,
        Template_LoadPlatformSecondaryBeam, Template_LoadPlatformBeamConnection, Template_LoadPlatformGuardrail,
        Template_LoadPlatformHorizontalBracing, Template_LoadPlatformColumnBracing})
    loader();
}

// The mark stands before each record and none closes the last, so cells A and B give "#A#B". The
// position in the cell table is all that identifies a record; reordering that table changes the
// meaning of existing files.
std::string fileText() {
  std::string text;
  for (const PlatformDataCell& cell : kPlatformDataCells) text += "#" + PlatformSettings_Cell(cell.row, cell.column);
  return text;
}

// The first character of a UTF-8 text that has no GBK form; "" when every one has.
std::string firstWithoutGbk(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the character: 0xE6 means three bytes. At a cut-off end
    // substr returns just the bytes that are left.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string_view character = text.substr(i, length);
    // A character counts as representable only if it comes back unchanged from the trip to GBK and
    // back.
    if (Text_GbkToUtf8(Text_Utf8ToGbk(character)) != character) return std::string(character);
    i += length;
  }
  return "";
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string refusal(std::string_view name, const std::string& reason) {
  return kPlatformDataInvalid + std::string(name) + "（" + reason + "）";
}

// The records of the file's text, or the reason it is not a platform data file.
struct Parsed {
  std::vector<std::string> records;
  // Empty means the parse succeeded; otherwise records is left empty.
  std::string reason;
};

std::string recordFault(const std::vector<std::string>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const PlatformDataCell& cell = kPlatformDataCells[i];
    const std::string number = "第" + Text_FromInt(static_cast<long long>(i) + 1) + "条记录";
    // Only a surplus of fields is refused here; a record with fewer than its template passes. The
    // record number in the message counts from 1.
    if (PlatformRecord_FieldCount(records[i]) > Template_PlatformFieldCount(cell.row, cell.column))
      return number + "的字段多于样板";
    if (const std::string fault = Settings_CheckUserText(records[i]); !fault.empty()) return number + "：" + fault;
  }
  return "";
}

// The checks run from the cheapest to the most detailed, and the first failure decides the reason.
// The size limit is inclusive: a file of exactly the maximum passes.
Parsed parse(const std::string& bytes) {
  if (bytes.size() > kPlatformDataMaxBytes) return {{}, "文件大于1MB"};
  // A cell holds a text up to its first NUL: a record with one would not be kept whole.
  if (bytes.find('\0') != std::string::npos) return {{}, "含有空字符（字节0）"};
  const std::string text = Text_GbkToUtf8(bytes);
  // Converting back must reproduce the bytes exactly, which shows that the decoding lost or
  // replaced nothing.
  if (Text_Utf8ToGbk(text) != bytes) return {{}, "含有不是GBK编码的字节"};
  if (text.empty() || text.front() != '#' || std::count(text.begin(), text.end(), '#') != kRecordCount)
    return {{}, "应以“#”开始，含有14个“#”"};
  std::vector<std::string> records;
  // Starts behind the leading "#". With three records, "#a##c" would be cut into "a", an empty
  // record and "c".
  std::size_t start = 1;
  for (std::size_t i = 0; i < kRecordCount; ++i) {
    // No mark follows the last record, so find returns npos and the minimum makes the record end
    // with the text.
    const std::size_t end = std::min(text.find('#', start), text.size());
    records.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  const std::string fault = recordFault(records);
  if (!fault.empty()) return {{}, fault};
  return {records, ""};
}

bool readWhole(const std::string& path, std::string& bytes, std::string& reason) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  // Looks at the size before reading, so an oversized file is never loaded into memory; parse
  // tests the bytes again because its caller may supply them directly.
  if (!error && size > kPlatformDataMaxBytes) {
    reason = "文件大于1MB";
    return false;
  }
  if (error || !Sys_ReadFile(path, bytes)) {
    reason = "无法读出文件";
    return false;
  }
  return true;
}

}  // namespace

void Platform_SaveDataFile() {
  const std::string path = Ui_SaveFileDialog(kPlatformDataSaveTitle, kPlatformDataFilter);
  // Leaving the dialog without a path stops here, before saveAll, so the settings table is
  // untouched.
  if (path.empty()) return;
  saveAll();
  const std::string text = fileText();
  // Refuses before anything is written, so an existing file keeps its contents. The pages have
  // been stored in the table by then and stay stored.
  if (const std::string character = firstWithoutGbk(text); !character.empty()) {
    Ui_MessageBox(kPlatformDataWriteFailed + path + "：字符“" + character + "”没有GBK编码。");
    return;
  }
  if (!Sys_WriteFileAtomic(path, Text_Utf8ToGbk(text))) Ui_MessageBox(kPlatformDataWriteFailed + path);
}

std::string Platform_ReadDataFile(std::string_view name, const std::string& bytes) {
  const Parsed parsed = parse(bytes);
  // Nothing has been written up to here, so a refused file leaves cells and pages as they were.
  if (!parsed.reason.empty()) return refusal(name, parsed.reason);
  // With too few rows in the settings table nothing is written or loaded, and the result is the
  // same empty text as after success.
  if (Settings_RowCount() < kSettingsMinRows) return "";
  for (std::size_t i = 0; i < kRecordCount; ++i)
    Settings_Write(kPlatformDataCells[i].row, kPlatformDataCells[i].column, parsed.records[i]);
  loadAll();
  return "";
}

void Platform_OpenDataFile() {
  const std::string path = Ui_OpenFileDialog(kPlatformDataOpenTitle, kPlatformDataFilter);
  if (path.empty()) return;
  std::string bytes;
  std::string reason;
  // Only the file name without its folders goes into the messages.
  const std::string message = readWhole(path, bytes, reason) ? Platform_ReadDataFile(fileName(path), bytes)
                                                             : refusal(fileName(path), reason);
  if (!message.empty()) Ui_MessageBox(message);
}

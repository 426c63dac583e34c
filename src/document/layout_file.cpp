#include "document/layout_file.h"

#include <functional>

#include "common/text.h"
#include "document/database.h"
#include "document/main_window.h"
#include "document/object_table.h"
#include "document/settings_table.h"
#include "port/cipher/cipher.h"
#include "port/db/db.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "shell/error_report.h"
#include "shell/host_interface.h"
#include "shell/plugin_bridge.h"

const char* const kDocumentPasswordDefault = "*tekdumapro*";
std::string DocumentPassword = kDocumentPasswordDefault;
std::string DocHardwareSheet;

namespace {

// The maker's name that every save stamps into (2,45) for the sibling plug-ins.
constexpr const char* kDocMakerName = "Brennick";

// The sheet files of the run folder through which each page grid travels: written
// by a save, read by a read; the names differ on purpose (the plug-ins know them).
struct PageSheetFiles {
  const char* saveFile;
  const char* readFile;
};
constexpr PageSheetFiles kPageSheetFiles[3] = {{"1.egd", "4.egd"}, {"3.egd", "5.egd"}, {"2.egd", "6.egd"}};
constexpr const char* kHardwareSaveFile = "4.egd";
constexpr const char* kHardwareReadFile = "7.egd";
// The sheet files live while a save or read works, or hold a copy of what the
// document holds (7.egd): they need not reach the disk before they are used.
constexpr bool kSheetFilesDurable = false;

// The cells that a save or a read rewrite, and the camera: not a change of the layout.
bool ignoredForChanges(int row, int column) {
  if (column == 13) return row >= 2 && row <= 11;
  if (column == 41) return row >= 2 && row <= 5;
  return (row == 5 && column == 51) || (row == 2 && column == 45) || (row == 14 && column == 7) ||
         (column == 47 && (row == 17 || row == 18));
}

// Page grids without a main window (the template builder, tests of the container).
Grid PageGridsWithoutWindow[3];
Grid& pageGrid(int index) { return DocPageGrids[index] ? DocPageGrids[index]->grid : PageGridsWithoutWindow[index]; }

std::string readError(std::string_view path) { return "无法读入文档：" + std::string(path) + "\r\n"; }

std::size_t storedCellCount(std::string_view storedForm) { return Text_Split(storedForm, "&").size(); }

// Puts a page grid's sheet through its read-side file as the grid control reads it.
void loadPageGrid(int index, const std::string& sheet, const Grid& parsed) {
  const std::string file = Sys_RunPath(kPageSheetFiles[index].readFile);
  Grid& grid = pageGrid(index);
  if (!Sys_WriteFileAtomic(file, sheet, kSheetFilesDurable) || !Grid_LoadSheet(grid, file)) grid = parsed;
  Sys_RemoveFile(file);
  if (DocPageGrids[index]) DocPageGrids[index]->refresh();
}

void removeSaveFiles() {
  for (const PageSheetFiles& files : kPageSheetFiles) Sys_RemoveFile(Sys_RunPath(files.saveFile));
  Sys_RemoveFile(Sys_RunPath(kHardwareSaveFile));
}

// What a save or read ended in the middle left in the run folder: the sheet files
// that live only during one (1.egd to 6.egd) and the temporary files of every sheet
// file written there.
void removeSheetLeftovers() {
  for (const char* name : {"1.egd", "2.egd", "3.egd", "4.egd", "5.egd", "6.egd", "7.egd"}) {
    const std::string file = Sys_RunPath(name);
    if (std::string_view(name) != kHardwareReadFile) Sys_RemoveFile(file);
    Sys_RemoveLeftovers(file);
  }
}

// The files SQLite keeps beside a database while it writes it. Found beside a
// working file that is about to be replaced they belong to an earlier run that
// ended in the middle of a write: joined with the fresh file they would put that
// run's pages into it.
constexpr const char* kDatabaseSideFiles[] = {"-journal", "-wal", "-shm"};

// The hardware sheet of the save: the platform window's live grid, else the sheet
// that came with the document, else the template sheet of the folder 模板.
bool saveHardwareSheet(const std::string& file) {
  if (Doc_IsLoaded(DocPlatformWindow) && DocPlatformWindow.saveHardwareGrid) return DocPlatformWindow.saveHardwareGrid(file);
  if (!DocHardwareSheet.empty()) return Sys_WriteFileAtomic(file, DocHardwareSheet, kSheetFilesDurable);
  std::string sheet;
  return Sys_ReadFile(Sys_RunPath(kDocHardwareTemplateName), sheet) && Sys_WriteFileAtomic(file, sheet, kSheetFilesDurable);
}

// Steps 5 to 8 of a save: the grid sheets through their save-side files.
std::string collectSheets(LayoutContent& content) {
  for (int i = 0; i < 3; ++i) {
    const std::string file = Sys_RunPath(kPageSheetFiles[i].saveFile);
    if (!Sys_WriteFileAtomic(file, Grid_SheetText(pageGrid(i)), kSheetFilesDurable) ||
        !Sys_ReadFile(file, content.pageSheets[i]))
      return "无法写出表格文件：" + file;
  }
  const std::string hardware = Sys_RunPath(kHardwareSaveFile);
  if (!saveHardwareSheet(hardware) || !Sys_ReadFile(hardware, content.hardwareSheet))
    return "无法写出五金表格文件：" + hardware;
  return {};
}

// Step 9: compact the database. On the open connection the compaction keeps the
// rows, so the table in memory is not read again; without one the file is compacted
// closed and reopened after the write (reopenDatabase).
std::string compactDatabase(bool& wasOpen) {
  if (!Sys_FileExists(DocDatabasePath)) return "数据库文件不存在，无法保存：" + DocDatabasePath;
  wasOpen = Db_IsOpen(数据库连接) && 数据库连接.path == DocDatabasePath;
  if (wasOpen) {
    Db_CompactOpen(数据库连接);
  } else {
    std::string password;
    Doc_CloseDatabase();
    Doc_DatabasePassword(password);
    Doc_CompactDatabase(DocDatabasePath, password, true);
  }
  return {};
}

// The table open again at its first row (a failed reopening leaves the editor
// without a record set, as after a failed open).
void reopenDatabase(bool wasOpen) {
  std::string password;
  if (wasOpen || (Doc_DatabasePassword(password) && Db_Open(数据库连接, DocDatabasePath, password))) ObjectTable_Open();
}

constexpr std::size_t kDatabasePart = 3 << 18;  // a multiple of 3: the base64 of parts joins without padding
constexpr std::size_t kWritePart = 1 << 20;      // enciphered bytes gathered before a write

// The plain content (step 10) handed to put in parts, in order. The database piece
// comes from databaseFile when one is named (read part by part, never whole), else
// from content.database. False when put refused a part or the file could not be
// read (databaseRead false).
bool joinInParts(const LayoutContent& content, const std::string& databaseFile, bool& databaseRead,
                 const std::function<bool(std::string_view)>& put) {
  std::string encoded;
  auto putBase64 = [&](std::string_view bytes) {
    encoded.clear();
    Cipher_AppendBase64(bytes, encoded);
    return put(encoded);
  };
  auto putDatabase = [&](std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size(); at += kDatabasePart)
      if (!putBase64(bytes.substr(at, kDatabasePart))) return false;
    return true;
  };
  const std::string_view separator = kDocPieceSeparator;
  databaseRead = true;
  bool ok = put(content.settings);
  for (int i = 0; ok && i < 3; ++i) ok = put(separator) && putBase64(content.pageSheets[i]);
  ok = ok && put(separator);
  if (ok && databaseFile.empty()) ok = putDatabase(content.database);
  if (ok && !databaseFile.empty()) {
    const bool read =
        Sys_ReadFileParts(databaseFile, kDatabasePart, [&](std::string_view part) { return ok = putBase64(part); });
    if (ok && !read) databaseRead = ok = false;
  }
  return ok && put(separator) && putBase64(content.hardwareSheet);
}

// Step 11 in the same pass: the parts enciphered and written into a temporary file
// beside path, renamed over it at the end. A failure leaves the file at path as it was.
std::string writeLayoutParts(std::string_view path, const LayoutContent& content, const std::string& databaseFile) {
  const std::string writeFailed = "无法写入文件：" + std::string(path) + "\r\n原文件未改动。";
  SysFileReplace file;
  if (!Sys_BeginReplace(file, path)) return writeFailed;
  CipherDataStream cipher;
  std::string out;
  bool written = true, databaseRead = true;
  auto put = [&](std::string_view plain) {
    if (!Cipher_AppendData(cipher, plain, out)) return false;
    if (out.size() >= kWritePart) {
      written = Sys_WritePart(file, out);
      out.clear();
    }
    return written;
  };
  const bool ok = Cipher_BeginData(cipher, DocumentPassword, out) && joinInParts(content, databaseFile, databaseRead, put) &&
                  Cipher_EndData(cipher, out);
  if (ok) written = Sys_WritePart(file, out) && Sys_FinishReplace(file);
  if (!databaseRead) return "无法读取数据库文件：" + databaseFile;
  if (!cipher.error.empty()) return "无法加密文档：" + cipher.error;
  return ok && written ? std::string() : writeFailed;
}

// The rows as they stand in memory, through a record set of its own (the shared
// one keeps its filter and cursor).
std::size_t hashRows() {
  DbRecordSet rows;
  return Db_OpenTable(rows, 数据库连接, kObjectTableName) ? Db_TableDigest(rows) : 0;
}

std::size_t layoutFingerprint() {
  std::string all;
  for (int row = 0; row < Settings_RowCount(); ++row)
    for (int column = 0; column < kSettingsColumns; ++column)
      if (!ignoredForChanges(row, column)) all += Settings_Read(row, column) + '\x1f';
  for (int i = 0; i < 3; ++i) all += Grid_SheetText(pageGrid(i));
  return std::hash<std::string>{}(all) ^ (hashRows() * 31);
}

std::size_t SavedFingerprint = 0;

}  // namespace

std::string Doc_TemplatePath() { return Sys_RunPath(kDocTemplateName); }

// ---- The container ------------------------------------------------------------------------

std::string Doc_JoinLayout(const LayoutContent& content) {
  std::string plain;
  bool databaseRead;
  joinInParts(content, {}, databaseRead, [&](std::string_view part) { return plain += part, true; });
  return plain;
}

std::string Doc_SplitLayout(std::string_view plain, LayoutContent& content) {
  // Split by hand: an empty piece still counts as a piece here. The pieces are
  // views of the plain content: the database piece is the size of the file.
  std::vector<std::string_view> pieces;
  const std::string_view separator = kDocPieceSeparator;
  for (std::size_t start = 0;;) {
    const std::size_t end = plain.find(separator, start);
    pieces.emplace_back(plain.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + separator.size();
  }
  if (pieces.size() < kDocPieceCount)
    return "文档不完整：只有" + Text_FromInt(static_cast<long long>(pieces.size())) + "段，至少需要6段。";
  LayoutContent read;
  read.settings = pieces[0];
  std::string* binary[] = {&read.pageSheets[0], &read.pageSheets[1], &read.pageSheets[2], &read.database,
                           &read.hardwareSheet};
  for (int i = 0; i < 5; ++i)
    if (!Cipher_FromBase64(pieces[i + 1], *binary[i])) return "文档已损坏：第" + Text_FromInt(i + 1) + "段无法解码。";
  // The module reads cells up to row 138 of every document: a shorter table is refused
  // here, before anything of the open layout changes.
  const std::size_t rows = storedCellCount(read.settings) / kSettingsColumns;
  if (rows < static_cast<std::size_t>(kSettingsMinRows))
    return "文档已损坏：设置表只有" + Text_FromInt(static_cast<long long>(rows)) + "行，至少需要139行。";
  for (const std::string* sheet : {&read.pageSheets[0], &read.pageSheets[1], &read.pageSheets[2], &read.hardwareSheet}) {
    Grid grid;
    if (GridResult r = Grid_ReadSheetText(grid, *sheet); !r) return "文档已损坏：表格无法读入（" + r.error + "）。";
  }
  content = std::move(read);
  return {};
}

std::string Doc_ReadLayoutFile(std::string_view path, LayoutContent& content) {
  CipherResult plain;
  {
    std::string bytes;  // gone once deciphered
    if (!Sys_ReadFile(path, bytes)) return readError(path) + "文件不存在或无法读取。";
    plain = Cipher_DecryptData(bytes, DocumentPassword);
  }
  if (!plain.ok) return readError(path) + "口令不符或文件已损坏。";
  std::string error = Doc_SplitLayout(plain.text, content);
  return error.empty() ? error : readError(path) + error;
}

std::string Doc_WriteLayoutFile(std::string_view path, const LayoutContent& content) {
  Sys_RemoveLeftovers(path);
  return writeLayoutParts(path, content, {});
}

// ---- The open layout ---------------------------------------------------------------------------

std::string Doc_ReadLayout(std::string_view path) {
  ErrorReport_SetContext("Vorlan  子程序_读入样板", kErrorReportVersion);
  Sys_RemoveLeftovers(path);
  removeSheetLeftovers();
  LayoutContent content;
  if (std::string error = Doc_ReadLayoutFile(path, content); !error.empty()) return error;
  Grid parsed[3];
  for (int i = 0; i < 3; ++i) Grid_ReadSheetText(parsed[i], content.pageSheets[i]);
  // The new database file first: when it cannot be written the open layout stays.
  const std::string databasePath = std::string(path) + "db";
  const std::string writeFailed = readError(path) + "无法写出数据库文件：" + databasePath;
  Sys_RemoveLeftovers(databasePath);
  // A copy of what the document holds: a crash loses nothing the document does not
  // hold, and the database's own writes make the file durable when it changes.
  SysFileReplace database;
  database.durable = false;
  if (!Sys_BeginReplace(database, databasePath) || !Sys_WritePart(database, content.database) ||
      !Sys_SyncReplace(database))
    return writeFailed;
  std::string().swap(content.database);  // in the file now: not held while the rest is read
  // The working file shows exactly what the document holds: the old connection
  // (maybe on this very file) is closed and what an earlier run left beside the file
  // is removed before the fresh file takes its place.
  Doc_CloseDatabase();
  for (const char* side : kDatabaseSideFiles) Sys_RemoveFile(databasePath + side);
  if (!Sys_FinishReplace(database)) return writeFailed;
  if (!DocDatabasePath.empty() && DocDatabasePath != databasePath) Sys_RemoveFile(DocDatabasePath);
  DocDatabasePath = databasePath;

  Settings_ReplaceFromStoredForm(content.settings);
  for (int i = 0; i < 3; ++i) loadPageGrid(i, content.pageSheets[i], parsed[i]);
  DocHardwareSheet = content.hardwareSheet;
  Sys_WriteFileAtomic(Sys_RunPath(kHardwareReadFile), DocHardwareSheet, kSheetFilesDurable);
  Plugin_PublishCallbacks();
  Settings_Write(5, 51, HostParameterText ? HostParameterText : "");
  const double step = Settings_Read(4, 15) != kFalseText ? Settings_ReadNumber(6, 39) : Settings_ReadNumber(2, 39);
  if (DocHooks.setPanStep) DocHooks.setPanStep(step);
  return {};
}

void Doc_PrepareSave() {
  if (ObjectTable_InTransaction()) ObjectTable_CommitTransaction();
  if (Settings_RowCount() < kSettingsMinRows) return;
  Settings_Write(2, 45, kDocMakerName);
  int left = 0, top = 0;
  if (DocHooks.logoPosition && DocHooks.logoPosition(left, top)) {
    Settings_WriteNumber(17, 47, left);
    Settings_WriteNumber(18, 47, top);
  }
  const int viewMode = DocHooks.viewMode ? DocHooks.viewMode() : 1;
  Settings_WriteBool(14, 7, viewMode != 0);
}

std::string Doc_WriteLayout(std::string_view path) {
  Sys_RemoveLeftovers(path);
  removeSheetLeftovers();
  LayoutContent content;
  SettingsJoinResult settings = Settings_Join();
  if (!settings.error.empty()) return settings.error;
  content.settings = std::move(settings.storedForm);
  std::string error = collectSheets(content);
  bool wasOpen = false;
  if (error.empty()) error = compactDatabase(wasOpen);
  if (error.empty()) {
    error = writeLayoutParts(path, content, DocDatabasePath);
    reopenDatabase(wasOpen);
  }
  removeSaveFiles();
  return error;
}

void Doc_MarkSaved() { SavedFingerprint = ObjectTable_IsOpen() ? layoutFingerprint() : 0; }

bool Doc_IsModified() { return ObjectTable_IsOpen() && layoutFingerprint() != SavedFingerprint; }

// The layout document (*.vrl): the settings table, the three page grids, the object
// database and the platform window's hardware grid, joined into one content and
// enciphered as a whole with the pass phrase DocumentPassword. The default template
// document Vorlan.vrl in the run folder is a layout document of the same form.
//
// Reading and writing here never opens a dialog: they return an error text (empty
// on success) and the document commands (main_window.h) show it.
#pragma once
#include <string>
#include <string_view>

// ---- Settings ------------------------------------------------------------------------------
// The pass phrase of every layout document and of the sibling rack data files; an
// installation setting that starts as the default. Documents are exchanged only
// between installations that share it.
extern std::string DocumentPassword;
extern const char* const kDocumentPasswordDefault;

// The template document in the run folder.
inline constexpr const char* kDocTemplateName = "Vorlan.vrl";
std::string Doc_TemplatePath();
// The hardware grid template that a save falls back to: 模板/4.egd of the run folder.
inline constexpr const char* kDocHardwareTemplateName = "模板/4.egd";

// ---- The container ---------------------------------------------------------------------------
// Six pieces joined by "§": 0 the settings table's stored form, 1 to 3 the sheets of
// 高级表格, 高级表格1 and 高级表格2, 4 the object database file, 5 the sheet of the
// hardware grid 高级表格_五金. Pieces 1 to 5 are binary and stand base64-encoded, so
// that none can hold the separator.
inline constexpr const char* kDocPieceSeparator = "§";
inline constexpr int kDocPieceCount = 6;
struct LayoutContent {
  std::string settings;       // piece 0
  std::string pageSheets[3];  // pieces 1 to 3, in the order of DocPageGrids
  std::string database;       // piece 4
  std::string hardwareSheet;  // piece 5
};
// The plain content of the pieces.
std::string Doc_JoinLayout(const LayoutContent& content);
// Splits a plain content; refuses fewer than six pieces, a piece that is not base64,
// a settings table of fewer than kSettingsMinRows rows (139 x 234 cells) and page or
// hardware sheets that cannot be read.
std::string Doc_SplitLayout(std::string_view plain, LayoutContent& content);
// The document file: read and decipher, or encipher and write (beside the old file,
// then renamed over it; a failed write leaves the old file).
std::string Doc_ReadLayoutFile(std::string_view path, LayoutContent& content);
std::string Doc_WriteLayoutFile(std::string_view path, const LayoutContent& content);

// ---- The open layout ---------------------------------------------------------------------------
// The hardware sheet that came with the open document: a save while the platform
// window is not loaded stores it again (7.egd in the run folder holds a copy for
// the platform window).
extern std::string DocHardwareSheet;

// Reads the document at path into the open layout: settings table, page grids,
// database file (path + "db", which becomes DocDatabasePath), hardware sheet, the
// published callbacks, (5,51) := HostParameterText and the pan step. The document is
// read and checked in full first: a document that cannot be read changes nothing
// (the open database stays open). Otherwise the old database is closed and its file
// deleted. The new database is not opened here (Doc_OpenDatabase).
std::string Doc_ReadLayout(std::string_view path);

// The steps of a save before the name is asked: commit an open undo transaction and
// stamp the settings cells (2,45), (14,7), (17,47), (18,47).
void Doc_PrepareSave();
// Writes the open layout to path. The database is compacted, read and reopened; a
// missing database file or a cell holding a separator refuses the save.
std::string Doc_WriteLayout(std::string_view path);

// ---- Changes since the last save ----------------------------------------------------------
// A layout is changed when its settings (but the cells that a save or read rewrites
// and the camera cells of column 13), page grids or object rows differ from what the
// last read or save left. Without an open object table nothing can be saved, so the
// layout counts as unchanged.
void Doc_MarkSaved();
bool Doc_IsModified();

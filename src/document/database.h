// The object database of the open layout document: its file, its password, opening
// the connection and the table, and compaction before a save.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

// ---- State -----------------------------------------------------------------------------
// The extracted database file: the document path with "db" appended.
extern std::string DocDatabasePath;
// The path of the current layout document; the empty text makes the next save ask.
extern std::string DocCurrentPath;
// The host's parameter text split on "|"; element 3 (index 2) is the scrambled
// database password.
extern std::vector<std::string> HostParameterList;

// Steps of the editor's reset that belong to the board and the editor, which build
// on the document; they fill these in. An empty hook is skipped.
struct DocHookTable {
  std::function<void()> setPlanView;        // EditorViewMode := 1 (2D plan)
  std::function<void()> setupBoardContext;  // the board's GL context
  std::function<void()> selectTool;         // EditorCurrentTool := "选择", select cursor
  std::function<void()> clearBoardHover;    // BoardHoverHit := 0, no grips
  std::function<void()> closeMainWindow;    // the database could not be opened
  // The board widget 画板1, made by the main window in its board area at creation;
  // without it an empty widget of that name stands there.
  std::function<QWidget*(QWidget* parent)> createBoard;
  std::function<void()> mainWindowResized;  // places the board (and the page) in the board area
  std::function<void()> setBoardProjection;  // the projection for the size of 画板1
  std::function<void(double step)> setPanStep;  // BoardPanStep after a document read
  std::function<int()> viewMode;             // EditorViewMode (1: 2D plan); unset reads 1
  // The position of the logo picture 图片框_logo on the page; false while there is none.
  std::function<bool(int& left, int& top)> logoPosition;
  // Connects the items of 菜单 that other subsystems own, once the menu is built.
  std::function<void()> bindMenus;
  // The board after an edit of object rows (Board_Refresh) and the whole scene with
  // the camera from the cells (Board_RefreshScene).
  std::function<void()> refreshBoard;
  std::function<void()> refreshScene;
};
extern DocHookTable DocHooks;

// ---- Database password ----------------------------------------------------------------
// The password of the object database of every layout document: a setting of the host,
// which passes it scrambled (Doc_ScrambleText) as its third parameter; the template
// builder keys the template's database with the same default.
extern const char* const kDocDatabasePasswordDefault;

// ---- Scrambled texts -----------------------------------------------------------------
// The alphabet of the database password: 36 letters and 14 punctuation marks.
extern const char* const kDocScrambleAlphabet;
// Each pair of alphabet characters gives one byte: the first character's position
// is the low part, the second's position / 8 a multiple of the alphabet's length
// and its remainder the rotation of the byte. With useAlphabet false the 62 ASCII
// letters and digits replace the alphabet. Pairs that give no byte are skipped.
std::string Doc_UnscrambleText(std::string_view text, std::string_view alphabet, bool useAlphabet);
// The inverse, for the host's setting and the template builder: the empty text for
// an alphabet of fewer than 48 distinct characters.
std::string Doc_ScrambleText(std::string_view text, std::string_view alphabet, bool useAlphabet);
// The host's parameter text split at every host parameter separator, which the host
// joins its parameters with: a separator at the end gives an empty last element (an
// empty scrambled password is a third element), the empty text no element.
inline constexpr const char* kHostParameterSeparator = "|";
std::vector<std::string> Doc_SplitHostParameters(std::string_view text);
// The database password from HostParameterList; false when the list has no third element.
bool Doc_DatabasePassword(std::string& password);

// ---- Opening and closing ----------------------------------------------------------------
// Opens 数据库连接 on DocDatabasePath and 记录集 on 物体库, then resets the editor
// (plan view, board context, select tool). A missing file: balloon
// "Vorlan,数据库不存在", the editor stays without a record set. A failed open: balloon
// and message "Vorlan,数据库连接失败", then the main window closes. True when open.
bool Doc_OpenDatabase();
// Closes the record set, then the connection (an open transaction is discarded).
void Doc_CloseDatabase();

// ---- Compaction -----------------------------------------------------------------------------
// Compacts the file in place under its password (usePassword false: a plain file).
// 0 compacted; 1 the file could not be opened; 2 the compaction failed and the file
// is unchanged. The database is never deleted or replaced by a copy, so the code 3
// (file replacement failed) does not arise.
int Doc_CompactDatabase(std::string_view path, std::string_view password, bool usePassword);

// The keyboard shortcuts of the drawing board 画板1: one table of rows tested in a
// fixed order on every key press. Every matching row runs, so one key press can
// run several rows (Ctrl+S commits and also moves the camera; Shift+Z resets the
// pan and also selects the zoom tool); the board is rendered once at the end.
#pragma once
#include <span>
#include <string_view>
#include <vector>

class QWidget;

// ---- Key codes and modifier sums ------------------------------------------------------------------
// Key codes are Windows virtual-key codes: letters and digits by their capital
// ASCII code, the others below. Modifier sums: 0 none, 1 Ctrl, 2 Shift, 4 Alt,
// the sum for several (Ctrl+Shift is 3 and matches no single-modifier row).
namespace BoardKey {
inline constexpr int None = 0;  // a key the table does not know: only the every-key rows
inline constexpr int Escape = 0x1B, Space = 0x20, Delete = 0x2E;
inline constexpr int Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
inline constexpr int F1 = 0x70, F2 = 0x71, F3 = 0x72, F4 = 0x73, F5 = 0x74;
inline constexpr int Equal = 0xBB, Comma = 0xBC, Minus = 0xBD, Period = 0xBE, Slash = 0xBF;
}  // namespace BoardKey
inline constexpr int kBoardModNone = 0, kBoardModCtrl = 1, kBoardModShift = 2, kBoardModAlt = 4;

// ---- The table ---------------------------------------------------------------------------------------------
enum class BoardKeyMatch {
  Exact,       // only the row's modifier sum
  Any,         // every modifier sum
  AllButCtrl,  // every modifier sum except Ctrl alone
};
inline constexpr int kBoardEveryKey = -1;  // a row for every key press
struct BoardKeyRow {
  int key;                 // key code, or kBoardEveryKey
  BoardKeyMatch match;
  int modifier;            // for Exact
  const char* command;     // what the row runs, by name
  void (*run)(double amount);
  double amount;           // the row's step, distance or factor; 0 when it has none
};
std::span<const BoardKeyRow> Board_KeyTable();
// The rows one key press runs, in table order.
std::vector<const BoardKeyRow*> Board_MatchingKeyRows(int keyCode, int modifier);

// ---- Key presses ---------------------------------------------------------------------------------------------
// Runs every matching row of the table in order.
void Board_OnKeyDown(int keyCode, int modifier);
// A Qt key and Qt modifier flags as the table's key code and modifier sum.
int Board_KeyCodeFromQt(int qtKey);
int Board_ModifierFromQt(int qtModifiers);
// The board widget's key press: Board_OnKeyDown of the mapped key.
void Board_OnQtKeyPress(int qtKey, int qtModifiers);
// Makes the board widget take the keyboard focus on a press and send its key
// presses to Board_OnQtKeyPress.
void Board_InstallKeyTable(QWidget* board);

// The help text of the keys in the run folder, opened with its associated program.
inline constexpr const char* kBoardKeyHelpFile = "Vorlan快捷.txt";
inline constexpr const char* kBoardNameText = "Brennick";

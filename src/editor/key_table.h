// The keyboard shortcuts of the drawing board 画板1: one table of rows tested in a
// fixed order on every key press. Every matching row runs, so one key press can
// run several rows (Ctrl+S commits and also moves the camera; Shift+Z resets the
// pan and also selects the zoom tool); the board is rendered once at the end.
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "board/board_widget.h"

// Key codes and modifier sums are the board's (BoardKey, kBoardMod*): a key the
// table does not know comes as BoardKey::None and runs only the every-key rows.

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
// Runs every matching row of the table in order: the board widget's key press
// (BoardEvents.keyDown).
void Board_OnKeyDown(int keyCode, int modifier);

// The help text of the keys in the run folder, opened with its associated program.
inline constexpr const char* kBoardKeyHelpFile = "Vorlan快捷.txt";
inline constexpr const char* kBoardNameText = "Brennick";

// The settings table: the module-wide table of texts, rows x 234 columns, that
// every layout document carries (view, camera and page settings, the templates of
// the design windows, values of the sibling plug-ins, the published callbacks).
// Cells are (row, column), both from 0. Numbers are decimal texts, truth values
// "真" / "假". The table lives in the shared in-memory form of
// shell/plugin_exports.h, so that plug-ins reach the same cells through
// SettingsTableAddress.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "shell/plugin_exports.h"

// ---- The table ----------------------------------------------------------------------------
// The module variable that refers to the table (null while no document was read).
// SettingsTableAddress (shell/plugin_bridge.h) holds its address.
extern SettingsTableBlock* SettingsTable;
// Every document the module uses has at least this many rows.
inline constexpr int kSettingsMinRows = 139;

int Settings_RowCount();

// ---- Cells ---------------------------------------------------------------------------------------
// A cell outside the table is a fault of the caller: it is reported as a runtime
// fault (number 1 beyond the end, 4 negative) and the process ends.
std::string Settings_Read(int row, int column);
void Settings_Write(int row, int column, std::string_view text);
double Settings_ReadNumber(int row, int column);  // "" or a non-numeric text reads 0
void Settings_WriteNumber(int row, int column, double value);
bool Settings_IsTrue(int row, int column);  // the whole text is "真"
void Settings_WriteBool(int row, int column, bool value);

// ---- Texts that the user types ----------------------------------------------------------
// A cell never holds the separators of the stored form ("&") or of the document ("§").
// The error message naming the character, or "" when the text may go into a cell.
std::string Settings_CheckUserText(std::string_view text);
// Writes the text when it passes the check; else writes nothing and returns the message.
std::string Settings_WriteUserText(int row, int column, std::string_view text);

// ---- Stored form ----------------------------------------------------------------------------
// Every cell in row order, each followed by "&" (piece 0 of the layout document).
// Replaces the table by cells.size() / 234 rows (rounded down) from the first cells
// in order; the rest is dropped; the old table is released. Sets SettingsTableAddress.
void Settings_Replace(const std::vector<std::string>& cells);
// The same from a stored form (split at "&"; a final "&" adds no cell).
void Settings_ReplaceFromStoredForm(std::string_view storedForm);

struct SettingsJoinResult {
  std::string storedForm;
  std::string error;  // not empty when a cell holds "&" or "§": nothing may be saved
};
SettingsJoinResult Settings_Join();

// Releases the table (module unload).
void Settings_Clear();

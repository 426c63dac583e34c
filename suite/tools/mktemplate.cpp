// vorlan-mktemplate: builds the default template document Vorlan.vrl and the hardware
// grid template 模板/4.egd from the readable sources in resources/template.
//
//   vorlan-mktemplate <source folder> <run folder>
//
// Sources: settings_cells.tsv (row, column, text), grids.tsv (the empty grids) and
// object_table.sql (the schema of 物体库). The template's database is keyed with the
// module's default database password, which the host passes scrambled.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/text.h"
#include "document/database.h"
#include "document/layout_file.h"
#include "port/db/db.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "shell/plugin_exports.h"

namespace {

constexpr int kTemplateRows = 139;

// The lines of a table file without blank lines and comments, split at tabs.
bool readTable(const std::string& path, std::vector<std::vector<std::string>>& rows, std::string& error) {
  std::string text;
  if (!Sys_ReadFile(path, text)) return error = "cannot read " + path, false;
  for (const std::string& line : Text_Split(text, "\n")) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
      std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    rows.push_back(fields);
  }
  return true;
}

// The stored form of the settings table: every cell followed by "&".
bool settingsStoredForm(const std::string& path, std::string& storedForm, std::string& error) {
  std::vector<std::vector<std::string>> lines;
  if (!readTable(path, lines, error)) return false;
  int rows = kTemplateRows;
  for (const auto& l : lines) rows = std::max(rows, static_cast<int>(Text_ToInt(Text_Field(l, 0))) + 1);
  std::vector<std::string> cells(static_cast<std::size_t>(rows) * kSettingsColumns);
  for (const auto& l : lines) {
    const long long row = Text_ToInt(Text_Field(l, 0)), column = Text_ToInt(Text_Field(l, 1));
    const std::string& text = Text_Field(l, 2);
    if (l.size() < 3 || row < 0 || column < 0 || column >= kSettingsColumns)
      return error = "bad settings line: " + Text_Join(l, "\t"), false;
    if (std::string separator = Text_FindSeparator(text, {"&", "§"}); !separator.empty())
      return error = "settings cell holds " + separator + ": " + text, false;
    cells[static_cast<std::size_t>(row) * kSettingsColumns + column] = text;
  }
  storedForm.clear();
  for (const std::string& cell : cells) storedForm += cell + "&";
  return true;
}

bool makeGrid(const std::vector<std::string>& line, Grid& grid, std::string& error) {
  const int rows = static_cast<int>(Text_ToInt(Text_Field(line, 1)));
  const int columns = static_cast<int>(Text_ToInt(Text_Field(line, 2)));
  const std::vector<std::string> titles = Text_Split(Text_Field(line, 5), "/");
  GridResult r = Grid_SetRowCount(grid, rows);
  if (r) r = Grid_SetColumnCount(grid, columns);
  if (r) r = Grid_SetAllRowHeights(grid, static_cast<int>(Text_ToInt(Text_Field(line, 3))));
  if (r) r = Grid_SetAllColumnWidths(grid, static_cast<int>(Text_ToInt(Text_Field(line, 4))));
  for (std::size_t c = 0; r && c < titles.size(); ++c) r = Grid_SetColumnTitle(grid, static_cast<int>(c), titles[c]);
  if (r && !titles.empty()) r = Grid_SetFixedRows(grid, 1);
  if (!r) error = "grid " + Text_Field(line, 0) + ": " + r.error;
  return r.ok();
}

// A fresh keyed database with the object table, as bytes.
bool templateDatabase(const std::string& schemaPath, std::string& bytes, std::string& error) {
  std::string schema;
  if (!Sys_ReadFile(schemaPath, schema)) return error = "cannot read " + schemaPath, false;
  const std::string path = Sys_TempFolder() + "/Vorlan.vrldb";
  Sys_RemoveFile(path);
  DbConnection connection;
  if (!Db_Open(connection, path, kDocDatabasePasswordDefault, true) || !Db_ExecuteScript(connection, schema))
    return error = "database: " + connection.lastError, false;
  Db_Close(connection);
  if (!Sys_ReadFile(path, bytes)) return error = "cannot read " + path, false;
  Sys_RemoveFile(path);
  return true;
}

bool build(const std::string& source, const std::string& run, std::string& error) {
  LayoutContent content;
  if (!settingsStoredForm(source + "/settings_cells.tsv", content.settings, error)) return false;
  std::vector<std::vector<std::string>> grids;
  if (!readTable(source + "/grids.tsv", grids, error)) return false;
  if (grids.size() != 4) return error = "grids.tsv needs four grids", false;
  Grid hardware;
  for (std::size_t i = 0; i < 4; ++i) {
    Grid grid;
    if (!makeGrid(grids[i], grid, error)) return false;
    (i < 3 ? content.pageSheets[i] : content.hardwareSheet) = Grid_SheetText(grid);
    if (i == 3) hardware = grid;
  }
  if (!templateDatabase(source + "/object_table.sql", content.database, error)) return false;
  Sys_MakeFolders(run + "/模板");
  if (GridResult r = Grid_SaveSheet(hardware, run + "/" + kDocHardwareTemplateName); !r) return error = r.error, false;
  error = Doc_WriteLayoutFile(run + "/" + kDocTemplateName, content);
  return error.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vorlan-mktemplate <source folder> <run folder>\n");
    return 2;
  }
  std::string error;
  if (!build(argv[1], argv[2], error)) {
    std::fprintf(stderr, "vorlan-mktemplate: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

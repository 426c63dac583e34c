// A real object table for the harnesses that fuzz stored rows: made in this
// process's temporary folder from the template's schema, with the template's
// settings cells at hand. An input names a row's columns one a line as
// "column<TAB>value" (converted to the column's type as the table converts it); an
// empty line starts the next row; the lines "(2,11)" and "(2,15)" write those
// settings cells.
#pragma once
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "document/database.h"
#include "document/object_table.h"
#include "document/settings_table.h"
#include "fuzz.h"
#include "temp_file.h"

// The cell of the template's settings table, as the template source gives it.
inline std::string Fuzz_TemplateCell(int row, int column) {
  std::ifstream in(VORLAN_SOURCE_DIR "/resources/template/settings_cells.tsv");
  const std::string key = std::to_string(row) + "\t" + std::to_string(column) + "\t";
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  return {};
}

inline void Fuzz_OpenObjectTable() {
  const std::string file = Fuzz_TempFile("物体库.vrldb");
  std::ifstream schema(VORLAN_SOURCE_DIR "/resources/template/object_table.sql");
  const std::string script(std::istreambuf_iterator<char>(schema), {});
  if (!Db_Open(数据库连接, file, "fuzz-password", true) || !Db_ExecuteScript(数据库连接, script) ||
      !Db_Execute(数据库连接, "PRAGMA synchronous=OFF") || !Db_Execute(数据库连接, "PRAGMA journal_mode=MEMORY") ||
      !ObjectTable_Open())
    Fuzz_Fail("the object table cannot be made");
}

inline void Fuzz_ClearObjectTable() {
  if (!ObjectTable_RunSql("DELETE FROM 物体库") || !ObjectTable_Open()) Fuzz_Fail("the object table cannot be emptied");
}

// One line of a row of the input into the current row or the settings cells.
inline void Fuzz_WriteRowLine(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return;
  const std::string_view column = line.substr(0, tab), value = line.substr(tab + 1);
  if (column == "(2,11)") return Settings_Write(2, 11, value);
  if (column == "(2,15)") return Settings_Write(2, 15, value);
  ObjectTable_SetField(column, value);
}

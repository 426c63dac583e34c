// What the tests of port/db share: a new keyed file with the object table, and a
// column of the rows a record set shows.
#pragma once
#include <string>
#include <vector>

#include "port/db/db.h"
#include "port/sys/sys.h"
#include "support/support.h"

// A fresh path in the temporary folder: prefix + a number.
inline std::string Test_FreshDbPath(const char* prefix) {
  static int n = 0;
  return Sys_TempFolder() + "/" + prefix + std::to_string(++n) + ".db";
}

// Creates the file keyed with key, with the object table, and opens set on it.
inline bool Test_CreateObjectFile(DbConnection& connection, DbRecordSet& set, const std::string& path,
                                  const char* key) {
  return Db_Open(connection, path, key, true) &&
         Db_ExecuteScript(connection, Test_ReadFile(VORLAN_SOURCE_DIR "/resources/template/object_table.sql")) &&
         Db_OpenTable(set, connection, "物体库");
}

// Opens set on the object table of the file through a connection of its own.
inline bool Test_OpenObjectFile(DbConnection& connection, DbRecordSet& set, const std::string& path,
                                const char* key) {
  return Db_Open(connection, path, key) && Db_OpenTable(set, connection, "物体库");
}

// One column of every row shown, as text; the cursor moves.
inline std::vector<std::string> Test_ColumnOf(DbRecordSet& set, const char* column) {
  std::vector<std::string> texts;
  for (Db_MoveFirst(set); !Db_AtEnd(set); Db_MoveNext(set)) texts.push_back(Db_GetText(set, column));
  return texts;
}

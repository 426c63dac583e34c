// A fresh keyed object database with the template's schema, opened as the main
// window's connection and record set, and rows added to it by their fields.
// Header only: the tests that include it link the document library themselves.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <variant>

#include "common/text.h"
#include "document/document.h"
#include "port/sys/sys.h"
#include "support/support.h"

inline constexpr const char* kTestPassword = "test-password";

inline std::string ObjectStore_Schema() {
  return Test_ReadFile(VORLAN_SOURCE_DIR "/resources/template/object_table.sql");
}

// Creates a keyed database file with the object table.
inline void ObjectStore_CreateFile(const std::string& path, const std::string& password = kTestPassword) {
  DbConnection c;
  ASSERT_TRUE(Db_Open(c, path, password, true)) << c.lastError;
  ASSERT_TRUE(Db_ExecuteScript(c, ObjectStore_Schema())) << c.lastError;
}

// ---- Rows by their fields ----------------------------------------------------------------
// One field of a row, its value of the column's type (a float column takes a float).
struct ObjectTestField {
  const char* column;
  std::variant<const char*, std::string, double, float, int, bool> value;
};
// Writes the fields into the current row of the object table, in order.
inline void ObjectTable_TestSetFields(std::initializer_list<ObjectTestField> fields) {
  for (const ObjectTestField& f : fields)
    std::visit([&](const auto& v) { EXPECT_TRUE(ObjectTable_SetField(f.column, v)) << f.column; }, f.value);
}
// Adds a row with the fields; returns its ID. The row stays current and unsaved.
inline std::int64_t ObjectTable_TestAddRow(std::initializer_list<ObjectTestField> fields) {
  EXPECT_TRUE(ObjectTable_AddRow());
  ObjectTable_TestSetFields(fields);
  return ObjectTable_CurrentId();
}

// A column of the current row as text, by its kind: numbers as the number rules
// write them, booleans as 真 / 假.
inline std::string ObjectTable_TestColumnText(const std::string& column) {
  switch (Db_ColumnKind(记录集, column)) {
    case DbColumnKind::Integer: return Text_FromInt(ObjectTable_GetInt(column));
    case DbColumnKind::Bool: return Text_FromBool(ObjectTable_GetBool(column));
    case DbColumnKind::Float: return Text_FromFloat(ObjectTable_GetFloat(column));
    case DbColumnKind::Double: return Text_FromDouble(ObjectTable_GetDouble(column));
    default: return ObjectTable_GetText(column);
  }
}

// ---- The fixture ---------------------------------------------------------------------------
struct ObjectStoreFixture : ::testing::Test {
  std::string path;
  void SetUp() override {
    static int n = 0;
    path = Sys_TempFolder() + "/layout" + std::to_string(++n) + ".vrldb";
    ObjectStore_CreateFile(path);
    ASSERT_TRUE(Db_Open(数据库连接, path, kTestPassword)) << 数据库连接.lastError;
    ASSERT_TRUE(ObjectTable_Open());
  }
  void TearDown() override {
    Doc_CloseDatabase();
    SelectionIds.clear();
    SelectionLockedIds.clear();
    DocHooks = {};
  }
  // Adds a row of a kind with the given group number; returns its ID.
  std::int64_t add(const char* kind, int number = 0) {
    return ObjectTable_TestAddRow({{"物体名称", kind}, {"物体编号", number}});
  }
  // Adds a row of a kind (group number 0) with more fields; returns its ID.
  std::int64_t add(const char* kind, std::initializer_list<ObjectTestField> fields) {
    const std::int64_t id = add(kind);
    ObjectTable_TestSetFields(fields);
    return id;
  }
  // The table's invariant: IDs unique and ascending.
  void expectIdsAscending() {
    std::int64_t last = 0;
    for (ObjectTable_Open(); !ObjectTable_AtEnd(); ObjectTable_Next()) {
      EXPECT_GT(ObjectTable_CurrentId(), last);
      last = ObjectTable_CurrentId();
    }
  }
};

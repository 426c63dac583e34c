// A fresh keyed object database with the template's schema, opened as the main
// window's connection and record set.
#pragma once
#include <gtest/gtest.h>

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
    EXPECT_TRUE(ObjectTable_AddRow());
    ObjectTable_SetField("物体名称", kind);
    ObjectTable_SetField("物体编号", number);
    return ObjectTable_CurrentId();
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

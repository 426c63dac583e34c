// The cells of the table in memory read back what was written and what the file
// holds: texts short and long, repeated and overwritten, numbers by their kinds.
#include <gtest/gtest.h>

#include "port/db/db.h"
#include "port/sys/sys.h"
#include "support/support.h"

namespace {

constexpr const char* kKey = "key-of-cells";

std::string freshPath() {
  static int n = 0;
  return Sys_TempFolder() + "/cells" + std::to_string(++n) + ".db";
}

std::vector<std::string> columnOf(DbRecordSet& set, const char* column) {
  std::vector<std::string> texts;
  for (Db_MoveFirst(set); !Db_AtEnd(set); Db_MoveNext(set)) texts.push_back(Db_GetText(set, column));
  return texts;
}

TEST(TableCells, TextsOfEveryLengthReadBackFromMemoryAndFromTheFile) {
  const std::string path = freshPath();
  DbConnection c;
  ASSERT_TRUE(Db_Open(c, path, kKey, true));
  ASSERT_TRUE(Db_ExecuteScript(c, Test_ReadFile(VORLAN_SOURCE_DIR "/resources/template/object_table.sql")));
  DbRecordSet set;
  ASSERT_TRUE(Db_OpenTable(set, c, "物体库"));
  // Around the 7 bytes that stand in a cell: ASCII, two- and three-character words,
  // a text with a zero byte, repeats that share the pool and long unique ones.
  const std::vector<std::string> texts = {
      "", "a", "1234567", "12345678", "墙体", "长方体", "主梁筋", "a墙体b", std::string("x\0y", 3),
      "长方体", "长方体", std::string(300, 'p'), "1.2v3.4v5v6v7v8v9v10v11", "货架\\架1.dat", "主梁筋"};
  for (const auto& text : texts) {
    Db_AddRow(set);
    Db_SetText(set, "三维文件名", text);
  }
  Db_MoveFirst(set);
  EXPECT_EQ(columnOf(set, "三维文件名"), texts);
  Db_CloseTable(set);
  DbConnection other;
  ASSERT_TRUE(Db_Open(other, path, kKey));
  DbRecordSet fresh;
  ASSERT_TRUE(Db_OpenTable(fresh, other, "物体库"));
  EXPECT_EQ(columnOf(fresh, "三维文件名"), texts);
}

TEST(TableCells, OverwrittenLongTextsKeepEveryOtherCell) {
  const std::string path = freshPath();
  DbConnection c;
  ASSERT_TRUE(Db_Open(c, path, kKey, true));
  ASSERT_TRUE(Db_ExecuteScript(c, Test_ReadFile(VORLAN_SOURCE_DIR "/resources/template/object_table.sql")));
  DbRecordSet set;
  ASSERT_TRUE(Db_OpenTable(set, c, "物体库"));
  ASSERT_TRUE(Db_BeginTransaction(c));
  for (int i = 0; i < 400; ++i) {
    Db_AddRow(set);
    Db_SetText(set, "三维文件名", std::string(3000, static_cast<char>('a' + i % 26)) + std::to_string(i));
    Db_SetText(set, "图号", "图" + std::to_string(i));
  }
  // Writes over the long texts again and again: the pool is built anew on the way.
  std::vector<std::string> expected;
  for (int round = 0; round < 3; ++round) {
    expected.clear();
    int i = 0;
    for (Db_MoveFirst(set); !Db_AtEnd(set); Db_MoveNext(set), ++i) {
      const std::string text = i % 7 ? std::string(2500 + round, static_cast<char>('A' + (i + round) % 26)) : "短";
      Db_SetText(set, "三维文件名", text);
      expected.push_back(text);
    }
  }
  ASSERT_TRUE(Db_CommitTransaction(c));
  EXPECT_EQ(columnOf(set, "三维文件名"), expected);
  std::vector<std::string> numbers;
  for (int i = 0; i < 400; ++i) numbers.push_back("图" + std::to_string(i));
  EXPECT_EQ(columnOf(set, "图号"), numbers);
  DbConnection other;
  ASSERT_TRUE(Db_Open(other, path, kKey));
  DbRecordSet fresh;
  ASSERT_TRUE(Db_OpenTable(fresh, other, "物体库"));
  EXPECT_EQ(columnOf(fresh, "三维文件名"), expected);
}

TEST(TableCells, NumbersKeepTheirKinds) {
  const std::string path = freshPath();
  DbConnection c;
  ASSERT_TRUE(Db_Open(c, path, kKey, true));
  ASSERT_TRUE(Db_ExecuteScript(c, Test_ReadFile(VORLAN_SOURCE_DIR "/resources/template/object_table.sql")));
  ASSERT_TRUE(Db_Execute(c, "insert into 物体库 (ID,物体编号,物体长度,物体坐标X,锁定,数量) values (1,?,?,?,?,?)",
                         {std::int64_t{5000000000}, 0.1, 0.1, std::int64_t{5}, std::string("12")}));
  DbRecordSet set;
  ASSERT_TRUE(Db_OpenTable(set, c, "物体库"));
  EXPECT_EQ(Db_GetInt(set, "物体编号"), 5000000000);
  EXPECT_EQ(Db_GetFloat(set, "物体长度"), 0.1f);  // a float column keeps single precision
  EXPECT_EQ(Db_GetDouble(set, "物体坐标X"), 0.1);
  EXPECT_TRUE(Db_GetBool(set, "锁定"));          // any number but 0 is true
  EXPECT_EQ(Db_GetInt(set, "数量"), 12);
}

}  // namespace

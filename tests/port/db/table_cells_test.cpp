// The cells of the table in memory read back what was written and what the file
// holds: texts short and long, repeated and overwritten, numbers by their kinds.
#include <gtest/gtest.h>

#include "port/db/object_file.h"

namespace {

constexpr const char* kKey = "key-of-cells";

std::string freshPath() { return Test_FreshDbPath("cells"); }

std::vector<std::string> columnOf(DbRecordSet& set, const char* column) { return Test_ColumnOf(set, column); }

// A new file with the object table, the record set open on it.
struct TableCells : ::testing::Test {
  std::string path = freshPath();
  DbConnection c;
  DbRecordSet set;
  void SetUp() override { ASSERT_TRUE(Test_CreateObjectFile(c, set, path, kKey)) << c.lastError; }
};

// The column as a connection of its own reads it from the file.
std::vector<std::string> fileColumn(const std::string& path, const char* column) {
  DbConnection other;
  DbRecordSet fresh;
  EXPECT_TRUE(Test_OpenObjectFile(other, fresh, path, kKey)) << other.lastError;
  return Test_ColumnOf(fresh, column);
}

TEST_F(TableCells, TextsOfEveryLengthReadBackFromMemoryAndFromTheFile) {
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
  EXPECT_EQ(fileColumn(path, "三维文件名"), texts);
}

TEST_F(TableCells, OverwrittenLongTextsKeepEveryOtherCell) {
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
  EXPECT_EQ(fileColumn(path, "三维文件名"), expected);
}

TEST_F(TableCells, NumbersKeepTheirKinds) {
  ASSERT_TRUE(Db_Execute(c, "insert into 物体库 (ID,物体编号,物体长度,物体坐标X,锁定,数量) values (1,?,?,?,?,?)",
                         {std::int64_t{5000000000}, 0.1, 0.1, std::int64_t{5}, std::string("12")}));
  Db_MoveFirst(set);  // the set stood after its last row: it stays there when a row comes
  EXPECT_EQ(Db_GetInt(set, "物体编号"), 5000000000);
  EXPECT_EQ(Db_GetFloat(set, "物体长度"), 0.1f);  // a float column keeps single precision
  EXPECT_EQ(Db_GetDouble(set, "物体坐标X"), 0.1);
  EXPECT_TRUE(Db_GetBool(set, "锁定"));          // any number but 0 is true
  EXPECT_EQ(Db_GetInt(set, "数量"), 12);
}

TEST_F(TableCells, ColumnsOfOneValueInEveryRowReadBackAndTakeOtherValues) {
  // Read from the file: each column holds one value in every row (a long text,
  // a short one, numbers of every kind, -0.0 beside 0.0), then rows take others.
  ASSERT_TRUE(Db_BeginTransaction(c));
  for (int i = 0; i < 5; ++i)
    ASSERT_TRUE(Db_Execute(c, "insert into 物体库 (三维文件名,图号,线型,物体长度,物体坐标X,锁定,物体坐标Y) values (?,?,?,?,?,?,?)",
                           {std::string(40, 'L'), std::string("图"), std::int64_t{111}, 2.5, 1234.5, std::int64_t{1},
                            i == 4 ? 0.0 : -0.0}));
  ASSERT_TRUE(Db_CommitTransaction(c));
  DbConnection other;
  DbRecordSet read;
  ASSERT_TRUE(Test_OpenObjectFile(other, read, path, kKey)) << other.lastError;
  EXPECT_EQ(Test_ColumnOf(read, "三维文件名"), std::vector<std::string>(5, std::string(40, 'L')));
  EXPECT_EQ(Test_ColumnOf(read, "图号"), std::vector<std::string>(5, "图"));
  for (Db_MoveFirst(read); !Db_AtEnd(read); Db_MoveNext(read)) {
    EXPECT_EQ(Db_GetInt(read, "线型"), 111);
    EXPECT_EQ(Db_GetFloat(read, "物体长度"), 2.5f);
    EXPECT_EQ(Db_GetDouble(read, "物体坐标X"), 1234.5);
    EXPECT_TRUE(Db_GetBool(read, "锁定"));
    EXPECT_EQ(Db_GetDouble(read, "物体坐标Y"), 0.0);
  }
  // One row takes other values; a row added takes the table's defaults.
  Db_MoveFirst(read);
  Db_MoveNext(read);
  Db_SetText(read, "三维文件名", "短");
  Db_SetInt(read, "线型", 7);
  Db_SetBool(read, "锁定", false);
  ASSERT_TRUE(Db_AddRow(read));
  Db_MoveFirst(read);
  std::vector<std::string> files(5, std::string(40, 'L'));
  files[1] = "短";
  files.push_back("");
  EXPECT_EQ(Test_ColumnOf(read, "三维文件名"), files);
  EXPECT_EQ(Test_ColumnOf(read, "线型"), (std::vector<std::string>{"111", "7", "111", "111", "111", "0"}));
  EXPECT_EQ(Test_ColumnOf(read, "锁定"), (std::vector<std::string>{"真", "假", "真", "真", "真", "假"}));
  Db_CloseTable(read);
  EXPECT_EQ(fileColumn(path, "三维文件名"), files);
}

}  // namespace

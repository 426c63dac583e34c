// The record set and the connection on real SQLCipher files.
#include <gtest/gtest.h>

#include <fstream>

#include "common/text.h"
#include "port/db/db.h"
#include "port/sys/sys.h"
#include "support/support.h"

namespace {

// Runs the record set and its connection against real keyed files in the temporary folder. Most
// tests share a fixture that creates a file, runs the table script and leaves the set open on an
// empty table. Rows go in through the record set and are checked through a second connection, so a
// check sees what was saved and not what memory holds. Two further tests open connections of their
// own to cover opening and compaction. The write-failure switch takes no connection, so a test
// that arms it affects whatever writes next, and the fixture's teardown turns it off.
constexpr const char* kKey = "key-of-test";

std::string schema() { return Test_ReadFile(VORLAN_SOURCE_DIR "/resources/template/object_table.sql"); }

// The static counter gives each call a new name in this process (db1.db, db2.db), so no test meets
// the rows of another.
std::string freshPath() {
  static int n = 0;
  return Sys_TempFolder() + "/db" + std::to_string(++n) + ".db";
}

// A keyed file with the object table and rows of the given kinds and numbers.
struct DbFixture : ::testing::Test {
  std::string path = freshPath();
  DbConnection connection;
  DbRecordSet set;
  void SetUp() override {
    ASSERT_TRUE(Db_Open(connection, path, kKey, true)) << connection.lastError;
    ASSERT_TRUE(Db_ExecuteScript(connection, schema())) << connection.lastError;
    ASSERT_TRUE(Db_OpenTable(set, connection, "物体库")) << connection.lastError;
  }
  void TearDown() override { Db_TestFailNthWrite(0); }
  // Returns the ID while the new row is still unsaved and leaves the cursor on it, so a caller can
  // go on setting columns. The row reaches the file with the next move, statement or close.
  std::int64_t add(const char* kind, int number = 0) {
    EXPECT_TRUE(Db_AddRow(set));
    Db_SetText(set, "物体名称", kind);
    Db_SetInt(set, "物体编号", number);
    return Db_GetInt(set, "ID");
  }
  // Reads one value back through a second connection on the file.
  std::vector<std::vector<DbValue>> fromFile(const std::string& sql) {
    // Edits still pending in the fixture's record set are not visible here, which lets a test tell
    // a saved value from one held in memory.
    DbConnection other;
    EXPECT_TRUE(Db_Open(other, path, kKey)) << other.lastError;
    std::vector<std::vector<DbValue>> rows;
    EXPECT_TRUE(Db_Query(other, sql, {}, rows)) << other.lastError;
    return rows;
  }
};

TEST_F(DbFixture, FindStartsAtTheFirstRowWhereverTheCursorStood) {
  // Number and ID are equal, odd rows are 墙体 and even rows 柱子, so the first 柱子 is row 2.
  for (int i = 1; i <= 20; ++i) add(i % 2 ? "墙体" : "柱子", i);
  Db_Find(set, "ID='15'");
  // From row 15 (or after the last row) a find of an earlier row still succeeds.
  EXPECT_TRUE(Db_Find(set, "物体编号='3'"));
  EXPECT_EQ(Db_GetInt(set, "ID"), 3);
  while (!Db_AtEnd(set)) Db_MoveNext(set);
  EXPECT_TRUE(Db_Find(set, "物体名称='柱子'"));
  EXPECT_EQ(Db_GetInt(set, "ID"), 2);

  struct Case { const char* criterion; std::int64_t id; };  // id 0: not found
  // An ID is compared as a number, so '12.0' and '012' both find row 12 while '12abc' finds
  // nothing. Text has to match in full: 墙 is only the start of 墙体. Anything after the value makes
  // the criterion unusable; it is not run as SQL.
  const Case cases[] = {
      {"ID='12'", 12}, {"ID=12", 12}, {"ID = '12'", 12}, {"ID='12.0'", 12}, {"ID='012'", 12},
      {"ID='12abc'", 0}, {"ID=''", 0}, {"ID='99'", 0}, {"物体名称='墙体'", 1}, {"物体名称=墙体", 1},
      {"物体名称='墙'", 0}, {"没有的列='1'", 0}, {"ID", 0}, {"物体名称='x' or 1=1", 0},
      {"ID='1'; drop table 物体库", 0},
  };
  for (const auto& c : cases) {
    // Starting on row 2 makes the cases that expect row 1 prove that the search begins at the top,
    // and a miss has to move the cursor to the end.
    Db_MoveFirst(set);
    Db_MoveNext(set);
    EXPECT_EQ(Db_Find(set, c.criterion), c.id != 0) << c.criterion;
    if (c.id) EXPECT_EQ(Db_GetInt(set, "ID"), c.id) << c.criterion;
    else EXPECT_TRUE(Db_AtEnd(set)) << c.criterion;
  }
  EXPECT_EQ(fromFile("select count(*) from 物体库")[0][0], DbValue(std::int64_t{20}));
}

TEST_F(DbFixture, QuotedTextIsMatchedLiterally) {
  add("it's");
  add("x' or '1'='1");
  EXPECT_TRUE(Db_Find(set, "物体名称='it''s'"));
  EXPECT_EQ(Db_GetInt(set, "ID"), 1);
  EXPECT_TRUE(Db_Find(set, "物体名称='x'' or ''1''=''1'"));
  EXPECT_EQ(Db_GetInt(set, "ID"), 2);
  // Without doubled quotes the text of row 2 is no usable value. Run as SQL, this condition would
  // match every row.
  EXPECT_FALSE(Db_Find(set, "物体名称='x' or '1'='1'"));
}

TEST_F(DbFixture, FilterCountsAndTheEmptyFilterShowsAllAgain) {
  // The number 5 falls on IDs 1, 2 and 4, hence three rows under the first filter; the 3 sits on
  // the hidden row 3.
  const int numbers[] = {5, 5, 3, 5, 0, 7};
  for (int n : numbers) add("次梁", n);
  add("单连杆");
  ASSERT_TRUE(Db_Filter(set, "物体编号=5"));
  EXPECT_EQ(Db_RowCount(set), 3u);
  EXPECT_EQ(Db_GetInt(set, "ID"), 1);  // at the first shown row
  EXPECT_FALSE(Db_Find(set, "物体编号='3'"));  // hidden rows are not found
  ASSERT_TRUE(Db_Filter(set, "物体名称='单连杆'"));
  EXPECT_EQ(Db_RowCount(set), 1u);
  EXPECT_FALSE(Db_Filter(set, "物体编号=abc"));  // unusable: the filter stays
  EXPECT_EQ(Db_RowCount(set), 1u);
  ASSERT_TRUE(Db_Filter(set, ""));
  EXPECT_EQ(Db_RowCount(set), 7u);
  // A row added under a filter is shown and counted.
  Db_Filter(set, "物体编号=5");
  // The number 9 does not match the filter, yet the row stays visible while it is being filled in:
  // 3 + 1 = 4. Opening the table again drops the filter and shows 7 + 1 = 8.
  add("次梁", 9);
  EXPECT_EQ(Db_RowCount(set), 4u);
  Db_OpenTable(set, connection, "物体库");
  EXPECT_EQ(Db_RowCount(set), 8u);
}

TEST_F(DbFixture, IdIsReadableAtAddAndNeverHandedOutTwice) {
  const std::int64_t closure = add("封口");
  EXPECT_EQ(closure, 1);
  const std::int64_t beam = add("主梁", 1001);
  Db_SetInt(set, "封口编号", closure);
  EXPECT_EQ(beam, 2);
  Db_MoveFirst(set);
  ASSERT_TRUE(Db_Find(set, "ID='2'"));
  Db_Delete(set);
  // Row 2 had the highest ID when it was deleted, so taking one more than the highest remaining ID
  // would hand out 2 again.
  EXPECT_EQ(add("主梁"), 3);  // the autonumber goes on after a delete
  Db_Execute(connection, "insert into 物体库 (物体名称) values (?)", {std::string("墙体")});
  EXPECT_EQ(add("柱子"), 5);  // and after rows added by a statement
  Db_MoveFirst(set);
  std::vector<std::int64_t> ids;
  for (Db_MoveFirst(set); !Db_AtEnd(set); Db_MoveNext(set)) ids.push_back(Db_GetInt(set, "ID"));
  EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 3, 4, 5}));  // the statement's row is shown at once
  Db_OpenTable(set, connection, "物体库");
  EXPECT_EQ(Db_RowCount(set), 4u);
}

TEST_F(DbFixture, WritesAreSavedWhenTheCursorLeavesTheRowOrTheSetCloses) {
  add("墙体");
  add("柱子");
  Db_MoveFirst(set);
  Db_SetDouble(set, "物体坐标X", 123.5);
  EXPECT_EQ(fromFile("select 物体坐标X from 物体库 where ID=1")[0][0], DbValue(0.0));  // not yet
  Db_MoveNext(set);
  EXPECT_EQ(fromFile("select 物体坐标X from 物体库 where ID=1")[0][0], DbValue(123.5));
  Db_SetText(set, "图号", "A-1,A-2");
  // A find moves the cursor as well, so it saves the pending 图号 of row 2 first.
  Db_Find(set, "ID='1'");
  EXPECT_EQ(fromFile("select 图号 from 物体库 where ID=2")[0][0], DbValue(std::string("A-1,A-2")));
  Db_SetInt(set, "数量", 7);
  Db_CloseTable(set);
  EXPECT_EQ(fromFile("select 数量 from 物体库 where ID=1")[0][0], DbValue(std::int64_t{7}));
  // The last added row is saved before any statement runs.
  Db_OpenTable(set, connection, "物体库");
  add("楼板");
  Db_SetText(set, "图号", "P");
  // Row 3 is still pending here. If it were not saved first, the update would find no row with
  // that ID and the P would be missing from P2.
  ASSERT_TRUE(Db_Execute(connection, "update 物体库 set 图号=图号 || ? where ID=?", {std::string("2"), std::int64_t{3}}));
  EXPECT_EQ(fromFile("select 图号 from 物体库 where ID=3")[0][0], DbValue(std::string("P2")));
}

TEST_F(DbFixture, TypedReadsFollowTheColumnTypes) {
  add("墙体");
  Db_SetFloat(set, "物体长度", 9.92f);
  Db_SetDouble(set, "物体宽度", 15.0 * 2.1);  // a float column keeps a float
  Db_SetDouble(set, "物体坐标X", 0.1);
  Db_SetBool(set, "锁定", true);
  Db_SetText(set, "数量", "12");
  Db_SetDouble(set, "线型", 110.6);
  Db_OpenTable(set, connection, "物体库");
  Db_Find(set, "ID='1'");
  EXPECT_EQ(Db_GetFloat(set, "物体长度"), 9.92f);
  // The text is made from the float itself; the same value widened to double would show more
  // digits than 9.92.
  EXPECT_EQ(Db_GetText(set, "物体长度"), "9.92");
  EXPECT_EQ(Db_GetText(set, "物体宽度"), "31.5");
  EXPECT_EQ(Db_GetDouble(set, "物体坐标X"), 0.1);
  EXPECT_TRUE(Db_GetBool(set, "锁定"));
  EXPECT_EQ(Db_GetInt(set, "数量"), 12);
  // A fraction written to an integer column is rounded, not cut: 110.6 becomes 111.
  EXPECT_EQ(Db_GetInt(set, "线型"), 111);
  EXPECT_EQ(Db_GetText(set, "三维文件名"), "");
  EXPECT_EQ(Db_GetDouble(set, "没有的列"), 0);
  EXPECT_FALSE(Db_SetInt(set, "ID", 99));  // the ID is never written
  EXPECT_FALSE(Db_SetText(set, "没有的列", "x"));
  // The count follows the table script run in SetUp, so a column added there changes it.
  EXPECT_EQ(Db_ColumnNames(set).size(), 44u);
}

TEST_F(DbFixture, DeleteThenNextGoesToTheFollowingRow) {
  for (int i = 0; i < 4; ++i) add("墙体", i);
  Db_MoveFirst(set);
  std::vector<std::int64_t> kept;
  while (!Db_AtEnd(set)) {
    // Numbers 0 to 3 lie on IDs 1 to 4, so rows 1 and 3 go. Delete leaves the cursor in the gap,
    // and the single move at the end of the loop serves both branches; a Delete that advanced by
    // itself would make the loop skip row 2.
    if (Db_GetInt(set, "物体编号") % 2 == 0) {
      ASSERT_TRUE(Db_Delete(set));
      EXPECT_EQ(Db_GetInt(set, "ID"), 0);  // the deleted row reads as nothing
    } else {
      kept.push_back(Db_GetInt(set, "ID"));
    }
    Db_MoveNext(set);
  }
  EXPECT_EQ(kept, (std::vector<std::int64_t>{2, 4}));
  EXPECT_EQ(fromFile("select count(*) from 物体库")[0][0], DbValue(std::int64_t{2}));
}

TEST_F(DbFixture, OneTransactionWhoseRollbackRestores) {
  add("墙体");
  Db_SetDouble(set, "物体坐标X", 10);
  EXPECT_TRUE(Db_CommitTransaction(connection));    // none open: quiet
  EXPECT_TRUE(Db_RollbackTransaction(connection));  // none open: quiet
  EXPECT_FALSE(Db_InTransaction(connection));
  // The 10 written above was not followed by a move. It has to be in the file before the
  // transaction starts, or the rollback would take it back too.
  ASSERT_TRUE(Db_BeginTransaction(connection));
  EXPECT_FALSE(Db_BeginTransaction(connection));  // never a second one
  EXPECT_TRUE(Db_InTransaction(connection));
  Db_MoveFirst(set);
  Db_SetDouble(set, "物体坐标X", 500);
  add("柱子");
  add("楼板");
  Db_Find(set, "ID='1'");
  Db_Delete(set);
  ASSERT_TRUE(Db_RollbackTransaction(connection));
  EXPECT_FALSE(Db_InTransaction(connection));
  // The record set shows the restored rows at once.
  EXPECT_EQ(Db_RowCount(set), 1u);
  EXPECT_EQ(Db_GetDouble(set, "物体坐标X"), 10);
  // IDs 2 and 3 were given out inside the transaction; the rollback takes the autonumber back as
  // well, so 2 is free again.
  EXPECT_EQ(add("柱子"), 2);
  ASSERT_TRUE(Db_BeginTransaction(connection));
  Db_SetText(set, "图号", "kept");
  // The cursor has not left row 2, so the commit itself has to save the pending text.
  ASSERT_TRUE(Db_CommitTransaction(connection));
  EXPECT_EQ(fromFile("select 图号 from 物体库 where ID=2")[0][0], DbValue(std::string("kept")));
}

TEST_F(DbFixture, AFailedWriteLeavesFileAndMemoryAlike) {
  add("墙体");
  Db_SetDouble(set, "物体坐标X", 1);
  // Saves the 1 before the failure is armed, so that the first write to be counted is that of the
  // added row.
  Db_MoveFirst(set);
  Db_TestFailNthWrite(1);
  add("柱子");
  Db_MoveFirst(set);  // the save of the added row fails
  EXPECT_EQ(Db_RowCount(set), 1u);
  Db_TestFailNthWrite(1);
  Db_SetDouble(set, "物体坐标X", 2);
  EXPECT_FALSE(Db_Update(set));
  EXPECT_EQ(Db_GetDouble(set, "物体坐标X"), 1);
  // Counts two writes ahead: the first update passes and stores 4, the second fails and must leave
  // that 4 in place.
  Db_TestFailNthWrite(2);
  EXPECT_TRUE(Db_Execute(connection, "update 物体库 set 数量=?", {std::int64_t{4}}));
  EXPECT_FALSE(Db_Execute(connection, "update 物体库 set 数量=?", {std::int64_t{5}}));
  EXPECT_EQ(fromFile("select count(*), 物体坐标X, 数量 from 物体库")[0],
            (std::vector<DbValue>{std::int64_t{1}, 1.0, std::int64_t{4}}));
}

TEST_F(DbFixture, AClosedRecordSetShowsNothingAndWritesNothing) {
  add("墙体");
  Db_CloseTable(set);
  EXPECT_FALSE(Db_IsTableOpen(set));
  EXPECT_TRUE(Db_AtEnd(set));
  EXPECT_EQ(Db_RowCount(set), 0u);
  EXPECT_EQ(Db_GetText(set, "物体名称"), "");
  EXPECT_FALSE(Db_SetText(set, "物体名称", "x"));
  EXPECT_FALSE(Db_Find(set, "ID='1'"));
  EXPECT_FALSE(Db_AddRow(set));
  EXPECT_FALSE(Db_Update(set));
  EXPECT_FALSE(Db_Delete(set));
  // Moving in a closed set has to return quietly; there is no row to go to.
  Db_MoveNext(set);
  EXPECT_FALSE(Db_OpenTable(set, connection, "没有的表"));
}

TEST(DbConnection, AWrongKeyOrADamagedFileFailsToOpen) {
  const std::string path = freshPath();
  {
    DbConnection c;
    ASSERT_TRUE(Db_Open(c, path, kKey, true));
    ASSERT_TRUE(Db_ExecuteScript(c, schema()));
  }
  DbConnection c;
  EXPECT_FALSE(Db_Open(c, path, "wrong"));
  EXPECT_FALSE(c.lastError.empty());
  EXPECT_FALSE(Db_Open(c, path, ""));
  EXPECT_FALSE(Db_Open(c, freshPath(), kKey));  // missing, not created
  EXPECT_FALSE(Db_IsOpen(c));
  ASSERT_TRUE(Db_Open(c, path, kKey));
  // Closed first, because the bytes are then changed behind SQLite's back.
  Db_Close(c);
  std::string bytes = Test_ReadFile(path);
  // Inverting the bits changes each of the 64 bytes whatever its value. They lie in the first
  // page, which has to decrypt and authenticate before anything else can be read.
  for (std::size_t i = 0; i < 64 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(~bytes[i]);
  Test_WriteFile(path, bytes);
  EXPECT_FALSE(Db_Open(c, path, kKey));
  Test_WriteFile(path, "not a database at all, but long enough to look like a header of one.....");
  EXPECT_FALSE(Db_Open(c, path, kKey));
}

TEST(DbConnection, CompactionKeepsEveryRowAndTheKey) {
  const std::string path = freshPath();
  {
    DbConnection c;
    ASSERT_TRUE(Db_Open(c, path, kKey, true));
    ASSERT_TRUE(Db_ExecuteScript(c, schema()));
    DbRecordSet set;
    Db_OpenTable(set, c, "物体库");
    // One transaction spares 3000 separate commits.
    Db_BeginTransaction(c);
    for (int i = 0; i < 3000; ++i) {
      Db_AddRow(set);
      Db_SetText(set, "三维文件名", std::string(200, 'a' + i % 26));
      Db_SetInt(set, "物体编号", i);
    }
    Db_CommitTransaction(c);
    // Leaves the numbers 0 to 99. The freed pages stay inside the file, which gives the compaction
    // something to remove.
    Db_Execute(c, "delete from 物体库 where 物体编号 >= ?", {std::int64_t{100}});
  }
  const auto before = Test_ReadFile(path).size();
  // The result tells the outcomes apart: 1 for a key that does not open the file, 2 for a failed
  // write, 0 for success.
  EXPECT_EQ(Db_Compact(path, "wrong"), 1);
  EXPECT_EQ(Test_ReadFile(path).size(), before);
  Db_TestFailNthWrite(1);
  EXPECT_EQ(Db_Compact(path, kKey), 2);
  Db_TestFailNthWrite(0);
  // Works on the same file after both failures, so neither may have harmed it.
  ASSERT_EQ(Db_Compact(path, kKey), 0);
  EXPECT_LT(Test_ReadFile(path).size(), before);
  DbConnection c;
  ASSERT_TRUE(Db_Open(c, path, kKey));
  std::vector<std::vector<DbValue>> rows;
  ASSERT_TRUE(Db_Query(c, "select count(*), sum(物体编号), min(length(三维文件名)) from 物体库", {}, rows));
  // 100 rows, 0 + 1 + ... + 99 = 4950, and no text shorter than the 200 characters written.
  EXPECT_EQ(rows[0], (std::vector<DbValue>{std::int64_t{100}, std::int64_t{4950}, std::int64_t{200}}));
}

}  // namespace

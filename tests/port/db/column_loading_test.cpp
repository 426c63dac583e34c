// Columns loaded on first use: an open reads the IDs, a walk reads the columns it
// uses in one pass over the file, and a column not loaded yet reads what the file
// holds through every change the record set sees.
#include <gtest/gtest.h>

#include <functional>

#include "port/db/object_file.h"

namespace {

constexpr const char* kKey = "key-of-columns";

// A table of its own per test (the columns a program used before are loaded with
// the IDs of the next read of that table), 20 rows of values.
struct ColumnLoading : ::testing::Test {
  std::string path = Test_FreshDbPath("columns");
  std::string table = "走查" + std::to_string(++made);
  DbConnection c;
  DbRecordSet set;
  static inline int made = 0;

  void SetUp() override {
    ASSERT_TRUE(Db_Open(c, path, kKey, true)) << c.lastError;
    ASSERT_TRUE(Db_ExecuteScript(c, "create table " + table +
                                        " (ID INTEGER PRIMARY KEY, 数量 INTEGER DEFAULT 7, 名称 TEXT DEFAULT '无',"
                                        " 坐标 DOUBLE DEFAULT 0, 长度 FLOAT DEFAULT 0, 锁定 BOOLEAN DEFAULT 0)"));
    ASSERT_TRUE(Db_BeginTransaction(c));
    for (int i = 1; i <= 20; ++i)
      ASSERT_TRUE(Db_Execute(c, "insert into " + table + " values (?,?,?,?,?,?)",
                             {std::int64_t{i}, std::int64_t{i * 10}, "名" + std::to_string(i), i * 1.5, i * 0.25,
                              std::int64_t{i % 2}}));
    ASSERT_TRUE(Db_CommitTransaction(c));
    // A connection of its own: nothing of the table in memory yet.
    ASSERT_TRUE(Db_Open(c, path, kKey)) << c.lastError;
    ASSERT_TRUE(Db_OpenTable(set, c, table)) << c.lastError;
  }
  std::vector<std::string> column(const char* name) { return Test_ColumnOf(set, name); }
  static std::vector<std::string> expected(const std::function<std::string(int)>& of) {
    std::vector<std::string> all;
    for (int i = 1; i <= 20; ++i) all.push_back(of(i));
    return all;
  }
};

}  // namespace

TEST_F(ColumnLoading, AWalkLoadsTheColumnsItReadsInOnePass) {
  const DbColumnLoads before = Db_TestColumnLoads();
  std::vector<std::string> names, counts;
  std::vector<double> places;
  for (Db_MoveFirst(set); !Db_AtEnd(set); Db_MoveNext(set)) {
    names.push_back(Db_GetText(set, "名称"));
    counts.push_back(Db_GetText(set, "数量"));
    places.push_back(Db_GetDouble(set, "坐标"));
  }
  EXPECT_EQ(names, expected([](int i) { return "名" + std::to_string(i); }));
  EXPECT_EQ(counts, expected([](int i) { return std::to_string(i * 10); }));
  EXPECT_EQ(places[19], 30.0);
  const DbColumnLoads after = Db_TestColumnLoads();
  EXPECT_EQ(after.passes - before.passes, 1u);
  EXPECT_EQ(after.columns - before.columns, 3u);
  // A column read later: from the file at once, loaded at the next move.
  Db_MoveFirst(set);
  EXPECT_EQ(Db_GetFloat(set, "长度"), 0.25f);
  EXPECT_EQ(Db_TestColumnLoads().passes, after.passes);
  Db_MoveNext(set);
  EXPECT_EQ(Db_TestColumnLoads().passes, after.passes + 1);
  EXPECT_EQ(Db_GetFloat(set, "长度"), 0.5f);
  // The next read of the table in this program loads those columns with its IDs.
  DbConnection again;
  DbRecordSet other;
  ASSERT_TRUE(Db_Open(again, path, kKey));
  ASSERT_TRUE(Db_OpenTable(other, again, table));
  const std::size_t passes = Db_TestColumnLoads().passes;
  EXPECT_EQ(Test_ColumnOf(other, "名称"), names);
  EXPECT_EQ(Test_ColumnOf(other, "长度")[3], "1");
  EXPECT_EQ(Db_TestColumnLoads().passes, passes);
}

TEST_F(ColumnLoading, AColumnNotLoadedShowsWhatTheFileHoldsThroughEveryChange) {
  struct Step {
    const char* what;
    std::function<void(ColumnLoading&)> change;
    const char* column;                 // read after the change, not loaded before it
    std::vector<std::string> expected;  // of every row shown
  };
  auto rows = [](std::function<std::string(int)> of) { return expected(of); };
  auto name = [](int i) { return "名" + std::to_string(i); };
  const Step steps[] = {
      {"a statement changed a row", [](ColumnLoading& t) { Db_Execute(t.c, "update " + t.table + " set 数量=-1 where ID=3"); },
       "数量", rows([](int i) { return i == 3 ? std::string("-1") : std::to_string(i * 10); })},
      {"a row added, not saved, takes the defaults",
       [](ColumnLoading& t) { Db_AddRow(t.set); },
       "名称", [&] { auto v = rows(name); v.push_back("无"); return v; }()},
      {"a row deleted", [](ColumnLoading& t) { Db_MoveFirst(t.set); Db_Delete(t.set); }, "名称",
       [&] { auto v = rows(name); v.erase(v.begin()); return v; }()},
      {"a rollback", [](ColumnLoading& t) {
         Db_BeginTransaction(t.c);
         Db_Execute(t.c, "update " + t.table + " set 名称='改' where ID=2");
         Db_RollbackTransaction(t.c);
       }, "名称", rows(name)},
      {"a write on another column", [](ColumnLoading& t) { Db_MoveFirst(t.set); Db_SetInt(t.set, "数量", 5); },
       "锁定", rows([](int i) { return i % 2 ? std::string("真") : std::string("假"); })},
  };
  bool first = true;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (!first) SetUp();  // a table of its own for each step
    first = false;
    step.change(*this);
    EXPECT_EQ(column(step.column), step.expected);
    // The same after the column was loaded, and in a table read afresh.
    EXPECT_EQ(column(step.column), step.expected);
    Db_CloseTable(set);
    DbConnection fresh;
    DbRecordSet read;
    ASSERT_TRUE(Db_Open(fresh, path, kKey));
    ASSERT_TRUE(Db_OpenTable(read, fresh, table));
    EXPECT_EQ(Test_ColumnOf(read, step.column), step.expected);
    Db_Close(c);
    table = "走查" + std::to_string(++made);
    path = Test_FreshDbPath("columns");
  }
}

TEST_F(ColumnLoading, AFailedSaveRestoresAColumnLoadedByItsWrite) {
  Db_MoveFirst(set);
  Db_MoveNext(set);
  ASSERT_TRUE(Db_SetText(set, "名称", "新"));
  EXPECT_EQ(Db_GetText(set, "名称"), "新");
  Db_TestFailNthWrite(1);
  EXPECT_FALSE(Db_Update(set));
  Db_TestFailNthWrite(0);
  EXPECT_EQ(column("名称"), expected([](int i) { return "名" + std::to_string(i); }));
}

TEST_F(ColumnLoading, FindFilterAndDigestSeeColumnsNotLoaded) {
  EXPECT_TRUE(Db_Find(set, "名称='名7'"));
  EXPECT_EQ(Db_GetInt(set, "ID"), 7);
  ASSERT_TRUE(Db_Filter(set, "锁定=1"));
  EXPECT_EQ(Db_RowCount(set), 10u);
  ASSERT_TRUE(Db_Filter(set, ""));
  // The digest of a table with columns not loaded equals that of one read whole.
  const std::uint64_t digest = Db_TableDigest(set);
  DbConnection other;
  DbRecordSet whole;
  ASSERT_TRUE(Db_Open(other, path, kKey));
  ASSERT_TRUE(Db_OpenTable(whole, other, table));
  for (const char* name : {"数量", "名称", "坐标", "长度", "锁定"}) Test_ColumnOf(whole, name);
  EXPECT_EQ(Db_TableDigest(whole), digest);
  Db_MoveFirst(whole);
  Db_SetInt(whole, "数量", 99);
  EXPECT_NE(Db_TableDigest(whole), digest);
}

// Record sets kept across writing statements equal the table read afresh: rows, all
// columns, ID order, filter and cursor, on a real SQLCipher file.
#include <gtest/gtest.h>

#include <functional>

#include "port/db/object_file.h"

namespace {

// Keeps record sets open on one connection while statements change the table under them, then
// compares each set with what a new connection reads from the file. The parameterised test fills
// 40 rows, opens an unfiltered set, a filtered one and one standing past its end, and runs one
// entry of the case table. Cursors are checked before rows, because collecting the rows moves
// them. A counter of whole-table reads shows whether the sets were brought up to date from the
// changes alone or by reading the table again. A last test follows the cursor of one set through a
// chain of statements.
constexpr const char* kKey = "key-of-changes";
constexpr const char* kFilter = "物体编号=5";

using Rows = std::vector<std::vector<std::string>>;

std::string freshPath() { return Test_FreshDbPath("changes"); }

// Every shown row with every column as text, in the order shown; the cursor moves.
Rows rowsOf(DbRecordSet& set) {
  Rows rows;
  // Asked for on each call, so a column added by a schema change is compared too.
  const auto names = Db_ColumnNames(set);
  for (Db_MoveFirst(set); !Db_AtEnd(set); Db_MoveNext(set)) {
    auto& row = rows.emplace_back();
    for (const auto& name : names) row.push_back(Db_GetText(set, name));
  }
  return rows;
}

// The table as a fresh connection reads it, with or without the filter.
Rows freshRows(const std::string& path, const char* filter) {
  // A second connection sees committed rows only, so a change must have ended its transaction
  // before this runs.
  DbConnection other;
  DbRecordSet set;
  EXPECT_TRUE(Test_OpenObjectFile(other, set, path, kKey)) << other.lastError;
  if (filter) EXPECT_TRUE(Db_Filter(set, filter));
  return rowsOf(set);
}

std::vector<std::int64_t> idsOf(const Rows& rows) {
  std::vector<std::int64_t> ids;
  // Relies on the ID being the first column of the table; stoll throws if that text is not a
  // number.
  for (const auto& row : rows) ids.push_back(std::stoll(row[0]));
  return ids;
}

// Where a cursor that stood on the row `id` must stand now: on it, or (the row gone)
// reading as nothing with Next going to the first row after it.
void expectCursor(DbRecordSet& set, const std::vector<std::int64_t>& ids, std::int64_t id, const char* what) {
  if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
    EXPECT_EQ(Db_GetInt(set, "ID"), id) << what;
    return;
  }
  EXPECT_TRUE(Db_AtEnd(set)) << what;
  Db_MoveNext(set);
  // Needs the IDs in ascending order and gives the first one above id. When the update of many
  // rows turns the 5 of row 16 into 4, that row leaves the filter and Next has to reach 17.
  auto after = std::upper_bound(ids.begin(), ids.end(), id);
  if (after == ids.end()) EXPECT_TRUE(Db_AtEnd(set)) << what;
  else EXPECT_EQ(Db_GetInt(set, "ID"), *after) << what;
}

struct ChangeCase {
  const char* name;
  std::function<void(DbConnection&, DbRecordSet&)> change;
  bool rollback;     // the change ends in a rollback: the cursors stand on their first rows
  bool readsWhole;   // the table must be read whole again (changes the file does not report)
};

// Found by GoogleTest through its name and signature; without it a failing case would be printed
// as raw bytes.
void PrintTo(const ChangeCase& test, std::ostream* out) { *out << test.name; }

// A failure is recorded but does not stop the change. Statements that are meant to fail call
// Db_Execute directly instead.
bool run(DbConnection& c, const char* sql, const std::vector<DbValue>& values = {}) {
  const bool ok = Db_Execute(c, sql, values);
  EXPECT_TRUE(ok) << sql << ": " << c.lastError;
  return ok;
}

// Each change receives the connection and the unfiltered set only. The other two sets have to
// follow through the connection they share.
const ChangeCase kCases[] = {
    {"insert", [](DbConnection& c, DbRecordSet&) {
       // The row gets ID 41 and the number 5, so it joins both the full and the filtered set.
       run(c, "insert into 物体库 (物体名称,物体编号,三维文件名) values (?,?,?)",
           {std::string("柱子"), std::int64_t{5}, std::string("新的一行的参数/1/2/3")});
     }, false, false},
    {"insert with a small ID", [](DbConnection& c, DbRecordSet&) {
       // Row 6 held the number 6 and was hidden by the filter. It returns with 5, so it has to
       // appear in the filtered set, and at its place in ID order rather than at the end.
       run(c, "delete from 物体库 where ID=?", {std::int64_t{6}});
       run(c, "insert into 物体库 (ID,物体名称,物体编号) values (6,'回来',5)");
     }, false, false},
    {"copy of a row", [](DbConnection& c, DbRecordSet&) {
       // Row 9 has the number 9, so its copy joins the unfiltered set and must stay out of the
       // filtered one.
       run(c, "insert into 物体库 (物体名称,物体编号,物体长度,三维文件名) select 物体名称,物体编号,物体长度,三维文件名 "
              "from 物体库 where `ID`=?", {std::int64_t{9}});
     }, false, false},
    {"update of many rows, in and out of the filter", [](DbConnection& c, DbRecordSet&) {
       run(c, "update 物体库 set 物体坐标X=物体坐标X+0.25, 物体编号=case when 物体编号=5 then 4 else 5 end, "
              "图号=图号||'-改' where ID % 3 = 1");
     }, false, false},
    {"update of the cursor's row out of the filter", [](DbConnection& c, DbRecordSet&) {
       run(c, "update 物体库 set 物体编号=0 where ID=?", {std::int64_t{15}});
     }, false, false},
    {"delete", [](DbConnection& c, DbRecordSet&) { run(c, "delete from 物体库 where ID % 5 = 0"); }, false, false},
    {"delete without where", [](DbConnection& c, DbRecordSet&) { run(c, "delete from 物体库"); }, false, false},
    {"replace of an ID", [](DbConnection& c, DbRecordSet&) {
       // A replace removes the old row and inserts a new one, so columns not named here fall back
       // to their defaults. Row 12 also enters the filter, as its number goes from 12 to 5.
       run(c, "insert or replace into 物体库 (ID,物体名称,物体编号) values (?,?,5)", {std::int64_t{12}, std::string("换了")});
       run(c, "replace into 物体库 (ID,物体名称) values (200,'新')");
     }, false, false},
    {"replace on another unique key", [](DbConnection& c, DbRecordSet& set) {
       ASSERT_TRUE(Db_ExecuteScript(c, "create unique index 图号唯一 on 物体库(图号)"));
       // Taken after the index was created, so a read caused by that schema change does not count;
       // the two statements below must cause one themselves.
       const std::size_t before = Db_TestWholeTableReads();
       // Takes the drawing number of rows 3 and 15: both go, unreported.
       run(c, "insert or replace into 物体库 (物体名称,图号) values ('新','A-3')");
       // Row 15 is removed to make room for the drawing number, and SQLite's update hook does not
       // report rows deleted this way. The cursor that stood on 15 must now go on to 16.
       run(c, "update or replace 物体库 set 图号='A-15' where ID=16");
       EXPECT_GT(Db_TestWholeTableReads(), before);
     }, false, true},
    {"update of the ID", [](DbConnection& c, DbRecordSet&) {
       // To a set this is a row lost at 15 and a row gained at 1015, so the cursor on 15 reads as
       // after a delete.
       run(c, "update 物体库 set ID=ID+1000 where ID=15");
       run(c, "update or replace 物体库 set ID=9 where ID=8");
     }, false, true},
    {"schema change", [](DbConnection& c, DbRecordSet&) {
       run(c, "create table 另表 (ID INTEGER PRIMARY KEY, 名 TEXT)");
       run(c, "drop table 另表");
       run(c, "alter table 物体库 add column 备注 TEXT DEFAULT '无'");
       run(c, "update 物体库 set 备注='有' where ID=15");
     }, false, true},
    {"vacuum", [](DbConnection& c, DbRecordSet&) {
       // Removes nine rows first, so that the vacuum has space to reclaim when it rebuilds the
       // file.
       run(c, "delete from 物体库 where ID < 10");
       run(c, "vacuum");
     }, false, true},
    {"rollback of statements and record-set writes", [](DbConnection& c, DbRecordSet& set) {
       ASSERT_TRUE(Db_BeginTransaction(c));
       run(c, "update 物体库 set 物体宽度=1.5, 物体编号=5 where ID < 20");
       run(c, "delete from 物体库 where ID % 4 = 0");
       // Each record-set write reaches the file before the rollback: adding a row saves the text
       // of row 7, the next find saves the added row, and the delete takes row 15. Rows 7 and 15
       // are not multiples of 4, so the statement above left them in place.
       Db_Find(set, "ID='7'");
       Db_SetText(set, "三维文件名", "改过的很长很长的参数文本/1/2");
       Db_AddRow(set);
       Db_SetInt(set, "物体编号", 5);
       Db_Find(set, "ID='15'");
       Db_Delete(set);
       ASSERT_TRUE(Db_RollbackTransaction(c));
     }, true, false},
    {"rollback of many rows", [](DbConnection& c, DbRecordSet& set) {
       ASSERT_TRUE(Db_BeginTransaction(c));
       for (int i = 0; i < 6; ++i)  // 40 rows doubled six times: 2,560 rows
         run(c, "insert into 物体库 (物体名称,物体编号,三维文件名) select 物体名称,物体编号,三维文件名 from 物体库");
       run(c, "update 物体库 set 物体坐标Y=-1, 物体编号=5");
       run(c, "delete from 物体库 where ID % 2 = 0");
       // Each new row saves the one before it, so the last of the 500 is still pending when the
       // rollback comes and has to vanish with the others.
       for (int i = 0; i < 500; ++i) {
         Db_AddRow(set);
         Db_SetText(set, "物体名称", "添加");
       }
       ASSERT_TRUE(Db_RollbackTransaction(c));
     }, true, false},
    {"rollback after a delete without where", [](DbConnection& c, DbRecordSet&) {
       ASSERT_TRUE(Db_BeginTransaction(c));
       // SQLite can clear a table in one step without visiting its rows. The rollback must bring
       // all 40 back even so, and without a whole read.
       run(c, "delete from 物体库");
       run(c, "insert into 物体库 (物体名称) values ('唯一')");
       ASSERT_TRUE(Db_RollbackTransaction(c));
     }, true, false},
    {"rollback of a schema change", [](DbConnection& c, DbRecordSet&) {
       ASSERT_TRUE(Db_BeginTransaction(c));
       run(c, "alter table 物体库 add column 备注 TEXT DEFAULT '无'");
       run(c, "update 物体库 set 物体编号=5");
       ASSERT_TRUE(Db_RollbackTransaction(c));
     }, true, true},
    {"rollback as a statement", [](DbConnection& c, DbRecordSet&) {
       // Begin and rollback run as plain statements here, so the sets must notice the end of the
       // transaction without Db_RollbackTransaction being called.
       run(c, "begin");
       run(c, "update 物体库 set 物体编号=5 where ID > 30");
       run(c, "delete from 物体库 where ID < 5");
       run(c, "rollback");
     }, true, false},
    {"rollback to a savepoint", [](DbConnection& c, DbRecordSet&) {
       ASSERT_TRUE(Db_BeginTransaction(c));
       run(c, "update 物体库 set 物体编号=5 where ID < 10");
       run(c, "savepoint 一步");
       run(c, "update 物体库 set 物体编号=5 where ID > 30");
       run(c, "delete from 物体库 where ID > 35");
       // Undoes only what followed the savepoint, which stays open until the release. The first
       // update survives and brings rows 3, 6 and 9 into the filter. As the transaction is
       // committed, the cursors keep their rows.
       run(c, "rollback to 一步");
       run(c, "release 一步");
       ASSERT_TRUE(Db_CommitTransaction(c));
     }, false, false},
    {"a statement that fails half way", [](DbConnection& c, DbRecordSet&) {
       // Rows 101 and 102 are written before the ID 5 collides: the file takes the statement back.
       EXPECT_FALSE(Db_Execute(c, "insert into 物体库 (ID,物体名称,物体编号) select ID+100,'x',5 from 物体库 where ID<3 "
                                  "union all select 5,'y',5"));
     }, false, false},
    {"a statement that fails half way in a transaction", [](DbConnection& c, DbRecordSet&) {
       ASSERT_TRUE(Db_BeginTransaction(c));
       run(c, "update 物体库 set 物体编号=5 where ID=3");
       EXPECT_FALSE(Db_Execute(c, "insert into 物体库 (ID,物体名称,物体编号) select ID+100,'x',5 from 物体库 where ID<3 "
                                  "union all select 5,'y',5"));
       // The failed statement is undone alone and the transaction goes on, so row 3 keeps its new
       // 5 and enters the filter.
       ASSERT_TRUE(Db_CommitTransaction(c));
     }, false, false},
};

struct RecordSetChanges : ::testing::TestWithParam<ChangeCase> {};

TEST_P(RecordSetChanges, EqualTheTableReadAfresh) {
  const ChangeCase& test = GetParam();
  const std::string path = freshPath();
  DbConnection c;
  DbRecordSet all, filtered, past;
  ASSERT_TRUE(Test_CreateObjectFile(c, all, path, kKey)) << c.lastError;
  // Multiples of 3 carry their own ID as number and the others carry 5, so the filter shows 27 of
  // the 40 rows.
  for (int i = 1; i <= 40; ++i) {
    Db_AddRow(all);
    Db_SetText(all, "物体名称", i % 2 ? "墙体" : "主梁");
    Db_SetText(all, "绘图名称二维", i % 4 ? "矩形" : "12.5v3.25v0v0v0v88.1v11.45v99.55v10");
    Db_SetText(all, "三维文件名", std::string("参数/") + std::to_string(i * 17) + "/长一些的文本");
    Db_SetText(all, "图号", "A-" + std::to_string(i));
    Db_SetInt(all, "物体编号", i % 3 ? 5 : i);
    Db_SetFloat(all, "物体长度", 1000.5f + static_cast<float>(i) / 3);
    Db_SetDouble(all, "物体坐标X", i * 0.1);
    Db_SetBool(all, "锁定", i % 5 == 0);
  }
  ASSERT_TRUE(Db_OpenTable(filtered, c, "物体库"));
  ASSERT_TRUE(Db_Filter(filtered, kFilter));
  ASSERT_TRUE(Db_OpenTable(past, c, "物体库"));
  // Many cases aim at these two rows. Row 15 is hidden by the filter and row 16 is shown, so each
  // cursor stands on a row of its own set.
  ASSERT_TRUE(Db_Find(all, "ID='15'"));
  ASSERT_TRUE(Db_Find(filtered, "ID='16'"));
  while (!Db_AtEnd(past)) Db_MoveNext(past);

  const std::size_t reads = Db_TestWholeTableReads();
  test.change(c, all);
  // An ASSERT inside the change leaves only that function, so the test has to stop here itself.
  if (HasFatalFailure()) return;
  // Has to come before the fresh reads below, which open the table anew and could raise the
  // counter themselves.
  EXPECT_EQ(Db_TestWholeTableReads() > reads, test.readsWhole) << test.name;

  const Rows fresh = freshRows(path, nullptr), freshFiltered = freshRows(path, kFilter);
  if (test.rollback) {
    // Read without a move, since the rollback itself must have put the cursor on the first row.
    EXPECT_EQ(Db_GetText(all, "ID"), fresh.empty() ? "" : fresh[0][0]) << test.name;
    EXPECT_EQ(Db_GetText(filtered, "ID"), freshFiltered.empty() ? "" : freshFiltered[0][0]) << test.name;
  } else {
    expectCursor(all, idsOf(fresh), 15, test.name);
    expectCursor(filtered, idsOf(freshFiltered), 16, test.name);
    // Stays at the end even when the change added rows with higher IDs.
    EXPECT_TRUE(Db_AtEnd(past)) << test.name;
  }
  EXPECT_EQ(rowsOf(all), fresh) << test.name;
  EXPECT_EQ(rowsOf(filtered), freshFiltered) << test.name;
  EXPECT_EQ(rowsOf(past), fresh) << test.name;
  EXPECT_EQ(Db_ColumnNames(all).size(), fresh.empty() ? Db_ColumnNames(all).size() : fresh[0].size());
}

// GoogleTest accepts only letters, digits and underscores in these names, and the case names
// contain spaces. The index follows the order of the table, so a case put in the middle renames
// those after it.
std::string caseName(const ::testing::TestParamInfo<ChangeCase>& info) { return "case" + std::to_string(info.index); }

INSTANTIATE_TEST_SUITE_P(Statements, RecordSetChanges, ::testing::ValuesIn(kCases), caseName);

// The cursor of a set that a statement changes under it keeps its row, or reads as
// after a Delete when its row went.
TEST(RecordSetChangesCursor, KeepsItsRowOrStandsAsAfterADelete) {
  const std::string path = freshPath();
  DbConnection c;
  DbRecordSet set;
  ASSERT_TRUE(Test_CreateObjectFile(c, set, path, kKey)) << c.lastError;
  for (int i = 1; i <= 10; ++i) Db_AddRow(set);
  struct Step { const char* sql; std::int64_t before; std::int64_t after; bool gone; };
  // The steps build on one another: the second puts back the row the first deleted, and row 5
  // stays gone after the third.
  const Step steps[] = {
      {"delete from 物体库 where ID=2", 5, 5, false},      // a row before the cursor goes
      {"insert into 物体库 (ID) values (2)", 5, 5, false},  // and comes back
      {"delete from 物体库 where ID=5", 5, 6, true},       // the cursor's row goes: Next reads row 6
      {"update 物体库 set 数量=3 where ID=7", 7, 7, false},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(Db_Find(set, "ID='" + std::to_string(step.before) + "'")) << step.sql;
    ASSERT_TRUE(Db_Execute(c, step.sql)) << step.sql;
    if (step.gone) {
      EXPECT_TRUE(Db_AtEnd(set)) << step.sql;
      Db_MoveNext(set);
    }
    EXPECT_EQ(Db_GetInt(set, "ID"), step.after) << step.sql;
  }
  // The cursor still stands on row 7 from the last step and must read the new value without a
  // move.
  EXPECT_EQ(Db_GetInt(set, "数量"), 3);
  EXPECT_EQ(rowsOf(set), freshRows(path, nullptr));
}

}  // namespace

// 100,000 object rows added in one transaction and walked, through the record set
// and through raw prepared statements on the same kind of file, in the same run:
// the walk reads the 23 columns of a plan frame on both sides. The first walk after
// an open reads the file on both sides; the later walks of the record set read its
// table in memory, also right after a statement that changes one row, where the raw
// side selects from the file each time. Prints the ratios record set / raw.
#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstring>

#include "bench/bench_support.h"
#include "bench/plan_walk.h"
#include "port/db/db.h"
#include "port/sys/sys.h"

namespace {

constexpr int kRows = 100000;
constexpr const char* kKey = "bench-key";

std::string freshFile() { return Bench_FreshObjectFile("bench", kKey); }

// The columns a rectangle writer sets, with a value for row i.
void writeRow(DbRecordSet& set, int i) {
  Db_SetText(set, "绘图名称二维", "矩形");
  Db_SetText(set, "绘图名称三维", "长方体");
  Db_SetText(set, "物体名称", "墙体");
  Db_SetText(set, "群组", "墙体");
  Db_SetFloat(set, "物体长度", 1000.f + i);
  Db_SetFloat(set, "物体宽度", 200.f);
  Db_SetDouble(set, "物体坐标X", i * 10.0);
  Db_SetDouble(set, "物体坐标Y", i * 5.0);
  Db_SetDouble(set, "Z角度", 90.0);
  Db_SetInt(set, "线型", 111);
  Db_SetInt(set, "物体颜色", 1111);
  Db_SetBool(set, "框线", true);
}

const char* kRawInsert =
    "insert into 物体库 (ID,绘图名称二维,绘图名称三维,物体名称,群组,物体长度,物体宽度,物体坐标X,物体坐标Y,Z角度,线型,"
    "物体颜色,框线) values (?,?,?,?,?,?,?,?,?,?,?,?,?)";

void rawInsert(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, kRawInsert, -1, &s, nullptr);
  for (int i = 0; i < kRows; ++i) {
    sqlite3_bind_int64(s, 1, i + 1);
    sqlite3_bind_text(s, 2, "矩形", -1, SQLITE_STATIC);
    sqlite3_bind_text(s, 3, "长方体", -1, SQLITE_STATIC);
    sqlite3_bind_text(s, 4, "墙体", -1, SQLITE_STATIC);
    sqlite3_bind_text(s, 5, "墙体", -1, SQLITE_STATIC);
    sqlite3_bind_double(s, 6, static_cast<float>(1000.f + i));
    sqlite3_bind_double(s, 7, 200.f);
    sqlite3_bind_double(s, 8, i * 10.0);
    sqlite3_bind_double(s, 9, i * 5.0);
    sqlite3_bind_double(s, 10, 90.0);
    sqlite3_bind_int64(s, 11, 111);
    sqlite3_bind_int64(s, 12, 1111);
    sqlite3_bind_int64(s, 13, 1);
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
}

sqlite3* openRaw(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_key(db, kKey, static_cast<int>(std::strlen(kKey)));
  sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
  return db;
}

void BM_RecordSetAdd(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = freshFile();
    DbConnection c;
    Db_Open(c, path, kKey);
    DbRecordSet set;
    Db_OpenTable(set, c, "物体库");
    state.ResumeTiming();
    Db_BeginTransaction(c);
    for (int i = 0; i < kRows; ++i) {
      Db_AddRow(set);
      writeRow(set, i);
    }
    Db_CommitTransaction(c);
  }
}

void BM_RawInsert(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = freshFile();
    sqlite3* db = openRaw(path);
    state.ResumeTiming();
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    rawInsert(db);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}

// One file of 100,000 rows for both walks.
const std::string& filledFile() {
  static const std::string path = [] {
    const std::string p = freshFile();
    sqlite3* db = openRaw(p);
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    rawInsert(db);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return p;
  }();
  return path;
}

// The first walk of the plan after an open: the connection opened, the table read
// from the file and the 23 columns read, every iteration afresh.
void BM_RecordSetFirstWalk(benchmark::State& state) {
  for (auto _ : state) {
    DbConnection c;
    Db_Open(c, filledFile(), kKey);
    DbRecordSet set;
    Db_OpenTable(set, c, "物体库");
    benchmark::DoNotOptimize(Bench_WalkPlanColumns(set));
  }
}

// The same from the file raw: opened with the key, the 23 columns selected.
void BM_RawOpenAndSelectPlanColumns(benchmark::State& state) {
  const std::string sql = Bench_PlanSelect();
  for (auto _ : state) {
    sqlite3* db = openRaw(filledFile());
    benchmark::DoNotOptimize(Bench_StepAll(db, sql));
    sqlite3_close(db);
  }
}

// The walks of every later frame: the record set reopened on the table in memory,
// beside the raw select that a reader without it makes each time.
void BM_RecordSetWalk(benchmark::State& state) {
  DbConnection c;
  Db_Open(c, filledFile(), kKey);
  DbRecordSet set;
  Db_OpenTable(set, c, "物体库");
  for (auto _ : state) {
    Db_OpenTable(set, c, "物体库");
    benchmark::DoNotOptimize(Bench_WalkPlanColumns(set));
  }
}

// The walk right after a statement that changes one row (as a copy, an undo or the
// rack numbering do): the statement and the walk are both timed.
void BM_RecordSetWalkAfterStatement(benchmark::State& state) {
  DbConnection c;
  Db_Open(c, filledFile(), kKey);
  DbRecordSet set;
  Db_OpenTable(set, c, "物体库");
  std::int64_t id = 0;
  for (auto _ : state) {
    Db_Execute(c, "update 物体库 set 数量=数量+1 where ID=?", {++id});
    Db_OpenTable(set, c, "物体库");
    benchmark::DoNotOptimize(Bench_WalkPlanColumns(set));
  }
}

// The same 23 columns straight from the file.
void BM_RawSelectPlanColumns(benchmark::State& state) {
  sqlite3* db = openRaw(filledFile());
  const std::string sql = Bench_PlanSelect();
  for (auto _ : state) benchmark::DoNotOptimize(Bench_StepAll(db, sql));
  sqlite3_close(db);
}

// The raw statement and the raw select after it.
void BM_RawStatementAndSelect(benchmark::State& state) {
  sqlite3* db = openRaw(filledFile());
  const std::string sql = Bench_PlanSelect();
  sqlite3_stmt* update = nullptr;
  sqlite3_prepare_v2(db, "update 物体库 set 数量=数量+1 where ID=?", -1, &update, nullptr);
  std::int64_t id = 0;
  for (auto _ : state) {
    sqlite3_bind_int64(update, 1, ++id);
    sqlite3_step(update);
    sqlite3_reset(update);
    benchmark::DoNotOptimize(Bench_StepAll(db, sql));
  }
  sqlite3_finalize(update);
  sqlite3_close(db);
}

BENCHMARK(BM_RecordSetAdd)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawInsert)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecordSetFirstWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawOpenAndSelectPlanColumns)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RecordSetWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawSelectPlanColumns)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RecordSetWalkAfterStatement)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawStatementAndSelect)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return Bench_Main(
      argc, argv,
      {{"record-set add / raw insert: %.2f (limit 2)\n", "BM_RecordSetAdd/iterations:3", "BM_RawInsert/iterations:3"},
       {"open and first record-set walk of the 23 plan columns / raw open and select of them: %.2f (limit 2)\n",
        "BM_RecordSetFirstWalk/iterations:5", "BM_RawOpenAndSelectPlanColumns/iterations:5"},
       {"record-set walk in memory / raw select of the 23 plan columns: %.2f\n", "BM_RecordSetWalk/iterations:5",
        "BM_RawSelectPlanColumns/iterations:5"},
       {"statement and record-set walk / raw statement and select: %.2f\n",
        "BM_RecordSetWalkAfterStatement/iterations:5", "BM_RawStatementAndSelect/iterations:5"}});
}

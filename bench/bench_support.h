// What the benchmarks share: the object table's schema and fresh files of it, and a
// console reporter that keeps each run's time so that main can print the ratios of
// two runs.
#pragma once
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "port/db/db.h"
#include "port/sys/sys.h"

// The template's object table, as the script that creates it.
inline std::string Bench_Schema() {
  std::ifstream in(VORLAN_SOURCE_DIR "/resources/template/object_table.sql");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Steps a select to its end reading every value by its type, as a reader that
// keeps the rows would; a sum of what it read.
inline double Bench_StepAll(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
  double sum = 0;
  const int n = sqlite3_column_count(s);
  while (sqlite3_step(s) == SQLITE_ROW) {
    for (int col = 0; col < n; ++col) {
      switch (sqlite3_column_type(s, col)) {
        case SQLITE_INTEGER: sum += static_cast<double>(sqlite3_column_int64(s, col)); break;
        case SQLITE_FLOAT: sum += sqlite3_column_double(s, col); break;
        default: sum += sqlite3_column_bytes(s, col); break;
      }
    }
  }
  sqlite3_finalize(s);
  return sum;
}

// A fresh keyed file with the template's object table, in the temporary folder; name
// is the stem of the file, numbered per call. Header only: the bench that calls it
// links port/db and port/sys.
inline std::string Bench_FreshObjectFile(const char* name, const char* key) {
  static int n = 0;
  const std::string path = Sys_TempFolder() + "/" + name + std::to_string(++n) + ".db";
  DbConnection c;
  Db_Open(c, path, key, true);
  Db_ExecuteScript(c, Bench_Schema());
  return path;
}

// Keeps the real time per iteration of every run for the ratios.
struct BenchRatioReporter : benchmark::ConsoleReporter {
  std::map<std::string, double> times;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // Time of run a / time of run b; 0 when either is missing or b took no time.
  double ratio(const std::string& a, const std::string& b) const {
    const auto x = times.find(a), y = times.find(b);
    return x == times.end() || y == times.end() || y->second == 0 ? 0.0 : x->second / y->second;
  }
};

// A ratio printed after the runs: format takes the time of run a / the time of run b.
struct BenchRatio {
  const char* format;  // "record-set add / raw insert: %.2f (limit 2)\n"
  const char* a;
  const char* b;
};

// The main of a benchmark: runs what the command line asks for, then prints the ratios.
inline int Bench_Main(int argc, char** argv, std::initializer_list<BenchRatio> ratios) {
  benchmark::Initialize(&argc, argv);
  BenchRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const BenchRatio& r : ratios) std::printf(r.format, reporter.ratio(r.a, r.b));
  benchmark::Shutdown();
  return 0;
}

// The rows of a generated object table read back from its keyed file and inserted raw
// into another: the other side of the generator benchmarks. Needs SQLITE_HAS_CODEC.
#pragma once
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "bench/bench_support.h"

// The rows of 物体库 as a keyed file holds them, every column with its stored type, and
// the insert that writes them again.
using BenchValue = std::variant<std::monostate, sqlite3_int64, double, std::string>;
struct BenchRows {
  std::string insert;
  std::vector<std::vector<BenchValue>> rows;
};

inline BenchRows Bench_ReadRows(const std::string& path, const char* key) {
  BenchRows w;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_key(db, key, static_cast<int>(std::strlen(key)));
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "select * from 物体库", -1, &s, nullptr);
  const int columns = sqlite3_column_count(s);
  std::string names, marks;
  for (int c = 0; c < columns; ++c) {
    names += std::string(c ? "," : "") + sqlite3_column_name(s, c);
    marks += c ? ",?" : "?";
  }
  w.insert = "insert into 物体库 (" + names + ") values (" + marks + ")";
  while (sqlite3_step(s) == SQLITE_ROW) {
    std::vector<BenchValue> row;
    for (int c = 0; c < columns; ++c) {
      switch (sqlite3_column_type(s, c)) {
        case SQLITE_INTEGER: row.emplace_back(sqlite3_column_int64(s, c)); break;
        case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(s, c)); break;
        case SQLITE_NULL: row.emplace_back(); break;
        default: row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, c)))); break;
      }
    }
    w.rows.push_back(std::move(row));
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return w;
}

// The rows inserted raw into the keyed file: one prepared statement, one transaction.
inline void Bench_InsertRows(const std::string& path, const char* key, const BenchRows& w) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_key(db, key, static_cast<int>(std::strlen(key)));
  sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, w.insert.c_str(), -1, &s, nullptr);
  for (const std::vector<BenchValue>& row : w.rows) {
    for (int c = 0; c < static_cast<int>(row.size()); ++c) {
      const BenchValue& v = row[static_cast<std::size_t>(c)];
      if (const auto* i = std::get_if<sqlite3_int64>(&v)) sqlite3_bind_int64(s, c + 1, *i);
      else if (const auto* d = std::get_if<double>(&v)) sqlite3_bind_double(s, c + 1, *d);
      else if (const auto* t = std::get_if<std::string>(&v)) sqlite3_bind_text(s, c + 1, t->c_str(), -1, SQLITE_STATIC);
      else sqlite3_bind_null(s, c + 1);
    }
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// The rows one iteration writes and their rate per second, as the run's counters.
inline void Bench_CountRows(benchmark::State& state, std::size_t rows) {
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["rows_per_s"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
}

// Every iteration: a fresh keyed file of the object table named by the stem (not
// timed), then write(path), timed.
template <typename Write>
void Bench_WriteFreshFiles(benchmark::State& state, const char* stem, const char* key, Write write) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = Bench_FreshObjectFile(stem, key);
    state.ResumeTiming();
    write(path);
  }
}

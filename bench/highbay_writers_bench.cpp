// 100,000 base plates written through the high-bay part writer (catalogue read, cost,
// ParamList, 30 columns set by name on the shared record set) and the same rows as
// raw prepared inserts on the same kind of file, in the same run. Prints the ratio
// writers / raw: the goal is 2.
#include <sqlcipher/sqlite3.h>

#include <cstring>

#include "bench/bench_support.h"
#include "common/text.h"
#include "document/document.h"
#include "highbay/highbay.h"
#include "port/sys/sys.h"

namespace {

constexpr int kRows = 100000;
constexpr const char* kKey = "bench-key";

std::string freshFile() { return Bench_FreshObjectFile("highbay", kKey); }

// The catalogue of the default template: item 7, the adjusting base plate.
constexpr const char* kGeometry = "200/12/150/200/150/12/0/0/0/0/2/0/";
// rawInsert repeats the colour 12632256 and the number LK-07 as literals, as it does the plate
// sizes 150, 200 and 12. A change to these catalogue strings must be made there too, or the two
// sides no longer write the same rows.
constexpr const char* kPricing = "5000/20/3/0.5/1.2/0.3/0.5/13/10/12632256/含税/LK-07/";
constexpr const char* kSupplement = "20/0/2/20/0/0/";

void setUpCatalogue() {
  Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
  // Item 7 sits in settings row 8, one below its number; BM_RawInsert reads the same entry with
  // AsrsCatalogue_ReadEntry(7).
  Settings_Write(8, kAsrsGeometryColumn, kGeometry);
  Settings_Write(8, kAsrsPricingColumn, kPricing);
  Settings_Write(8, kAsrsSupplementColumn, kSupplement);
  AsrsModel = {};
}

void BM_Writers(benchmark::State& state) {
  setUpCatalogue();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = freshFile();
    Db_Open(数据库连接, path, kKey);
    ObjectTable_Open();
    state.ResumeTiming();
    ObjectTable_BeginTransaction();
    // The last argument alternates between 0 and 1. The raw side mirrors it in Y: 580 for even
    // rows and 420 for odd ones, 80 either side of the 500 passed here.
    for (int i = 0; i < kRows; ++i) AsrsPart_AddBasePlate(i * 10.0, 500, 0, 0, 0, 1, 1, i % 2);
    ObjectTable_CommitTransaction();
    state.PauseTiming();
    // The connection is shared, so it is closed before the next round opens it on another file.
    // The close stays outside the timing, as on the raw side.
    Doc_CloseDatabase();
    state.ResumeTiming();
  }
}

// The 30 columns the writer sets, with the values it writes for row i.
const char* kRawInsert =
    "insert into 物体库 (ID,绘图名称,绘图名称三维,物体名称,物体长度,物体宽度,物体高度,X角度,Y角度,Z角度,筋编号,物体编号,"
    "连接编号,线型,线型拉伸,线宽,群组,锁定,隐藏,框线,面域,物体坐标X,物体坐标Y,物体坐标Z,物体颜色,物体颜色R,物体颜色G,"
    "物体颜色B,公用,绘图名称二维,三维文件名,图号) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

// Binds by a running index, so the groups below must follow the column order of kRawInsert: 1 + 3
// + 6 + 5 + 1 + 1 + 4 + 3 + 1 + 4 + 3 = 32 values, one for each placeholder.
void rawInsert(sqlite3* db, const std::string& cost, const std::string& params) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, kRawInsert, -1, &s, nullptr);
  for (int i = 0; i < kRows; ++i) {
    int n = 0;
    sqlite3_bind_int64(s, ++n, i + 1);
    for (int k = 0; k < 3; ++k) sqlite3_bind_text(s, ++n, k == 1 ? "长方体" : "调节底板", -1, SQLITE_STATIC);
    for (double v : {150.0, 200.0, 12.0, 0.0, 0.0, 0.0}) sqlite3_bind_double(s, ++n, v);
    for (int v : {1, 0, 1, 111, 1}) sqlite3_bind_int64(s, ++n, v);
    sqlite3_bind_double(s, ++n, 1.0);
    sqlite3_bind_text(s, ++n, "调节底板", -1, SQLITE_STATIC);
    for (int v : {0, 0, 1, 0}) sqlite3_bind_int64(s, ++n, v);
    for (double v : {i * 10.0, i % 2 == 1 ? 420.0 : 580.0, 0.0}) sqlite3_bind_double(s, ++n, v);
    sqlite3_bind_int64(s, ++n, 12632256);
    // 12632256 is 0xC0C0C0, so red, green and blue are each 192 / 255, about 0.753. The closing
    // 2.0 belongs to the next column, 公用.
    for (double v : {192 / 255.0, 192 / 255.0, 192 / 255.0, 2.0}) sqlite3_bind_double(s, ++n, v);
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so cost and params must outlive
    // the statement; the caller holds both.
    sqlite3_bind_text(s, ++n, cost.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(s, ++n, params.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(s, ++n, "LK-07", -1, SQLITE_STATIC);
    sqlite3_step(s);
    // A stepped statement must be reset before it accepts new bindings for the next row.
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
}

void BM_RawInsert(benchmark::State& state) {
  setUpCatalogue();
  const AsrsCatalogueEntry entry = AsrsCatalogue_ReadEntry(7);
  const AsrsPartDescriptor& plate = AsrsPart_Descriptor(AsrsPartKind::BasePlate);
  // Cost and parameter list are worked out once, before the timing, so the raw side measures
  // SQLite alone.
  const std::string cost = AsrsPart_ComputeCostList(plate, entry, {});
  const std::string params = AsrsPart_BuildParamList(plate.paramList, entry, {});
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = freshFile();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_key(db, kKey, static_cast<int>(std::strlen(kKey)));
    // SQLCipher derives the key at the first read of the file, so this query moves that cost into
    // the paused part.
    sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    rawInsert(db, cost, params);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}

// The iteration count becomes part of the benchmark's name, which main looks up as
// BM_Writers/iterations:3; change both together.
BENCHMARK(BM_Writers)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawInsert)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return Bench_Main(argc, argv,
                    {{"high-bay writers / raw insert: %.2f (goal 2)\n", "BM_Writers/iterations:3",
                      "BM_RawInsert/iterations:3"}});
}

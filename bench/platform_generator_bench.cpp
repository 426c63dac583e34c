// One platform of 40 × 40 spans with 8 secondary beams per bay (about 23,000 rows: the
// column members, beams, decking, guardrails, bracing and marks) written by the platform
// generator on the shared record set, and the same rows, read back from that file,
// inserted raw (one prepared statement, one transaction) into the same kind of file, in
// the same run. Prints rows per second of both and the ratio generator / raw: the goal
// is 3.
#include <cstdio>
#include <utility>

#include "bench/bench_rows.h"
#include "bench/bench_support.h"
#include "document/document.h"
#include "platform/generator.h"
#include "platform/platform.h"

namespace {

constexpr const char* kKey = "bench-key";

// A model record of the tool panel: sizes, angles, colour, the connecting piece, prices
// (margin 10 %), the tax mode and the kind's own fields.
std::string model(const std::string& sizes, const std::string& own) {
  return sizes + "/0/0/0/255/0/0/5000/30/2/0.5/1/0.4/0.3/13/10/含税" + own;
}

void setText(std::string_view control, const char* text) {
  const PlatformControl* c = Platform_FindControl(control);
  PlatformDesignInputs.states[static_cast<std::size_t>(c - Platform_Catalogue().data())].text = text;
}
void setValue(std::string_view control, int value) {
  const PlatformControl* c = Platform_FindControl(control);
  PlatformDesignInputs.states[static_cast<std::size_t>(c - Platform_Catalogue().data())].value = value;
}

// The design as a loaded template leaves it: a heavy platform of 40 × 40 spans of
// 3000 × 2500, H-section main beams, every part and mark switched on.
void setUpDesign() {
  Settings_Replace(std::vector<std::string>(static_cast<std::size_t>(kSettingsMinRows) * kSettingsColumns));
  Settings_Write(1, 52, model("40/30/2000/2000/200/1.5/0", "/1100/3/圆管/1"));
  Settings_Write(19, 37, model("50/50/3000/3000/200/2/0", "/方  形/0/0/2"));
  Settings_Write(3, 52, model("40/40/2000/2000/80/2/0", "/0/0/0/2"));
  Settings_Write(11, 52, model("1000/50/2000/2000/1000/1.2/0", "/2"));
  Settings_Write(7, 51, "300/50/10/40/10/5/1/30/2/4800/20/0.3/13/5/0.5/1/0.2/10/含税/6000/4000/2");
  Settings_Write(8, 60, "40");
  Platform_ResetDesign();
  const std::pair<const char*, const char*> texts[] = {
      {"编辑框_主梁跨数", "40"},     {"编辑框_次梁跨数", "40"},     {"编辑框_立柱间距横", "3000"},
      {"编辑框_立柱间距竖", "2500"}, {"编辑框_立柱截面宽", "150"},  {"编辑框_立柱截面高", "150"},
      {"编辑框_顶板截面宽", "200"},  {"编辑框_主梁截面宽", "100"},  {"编辑框_主梁长", "2800"},
      {"编辑框_边梁长度", "2900"},   {"编辑框_次梁长", "2300"},     {"编辑框_边次梁长度", "2400"},
      {"编辑框_次梁截面宽", "50"},   {"编辑框_次梁数量", "8"},      {"编辑框_立柱长", "3000"},
      {"编辑框_护柱间距", "1500"},   {"编辑框_栏柱间隙", "8"},      {"编辑框_平台总高", "3200"},
      {"编辑框_横距", "600"},        {"编辑框_竖距", "800"},
  };
  for (const auto& [box, text] : texts) setText(box, text);
  for (const char* on : {"单选框_重型平台", "单选框_上", "单选框_交叉", "单选框_次梁平接", "选择框_立柱", "选择框_底板",
                         "选择框_底筋", "选择框_顶板", "选择框_顶筋", "选择框_主梁", "选择框_次梁", "选择框_铺板",
                         "选择框_柱间支撑", "选择框_水平支撑", "选择框_护柱", "选择框_护栏", "选择框_移门",
                         "选择框_封角", "选择框_标注上", "选择框_标注左", "选择框_标注下", "选择框_标注右",
                         "选择框_标注左上", "选择框_标注右下"})
    setValue(on, 1);
  setValue("组合框_主梁方向", 0);
  setValue("组合框_主梁截面", 0);
  setValue("选择列表框_立柱连接", 0);
}

void generateInto(const std::string& path) {
  Db_Open(数据库连接, path, kKey);
  ObjectTable_Open();
  ObjectTable_BeginTransaction();
  Platform_GenerateBoardModel(0, 0);
  ObjectTable_CommitTransaction();
  Doc_CloseDatabase();
}

const BenchRows& written() {
  static const BenchRows w = [] {
    setUpDesign();
    const std::string path = Bench_FreshObjectFile("platform_probe", kKey);
    generateInto(path);
    BenchRows rows = Bench_ReadRows(path, kKey);
    if (rows.rows.empty()) std::printf("the generator wrote no row\n");
    return rows;
  }();
  return w;
}

void countRows(benchmark::State& state) {
  const double rows = static_cast<double>(written().rows.size());
  state.counters["rows"] = rows;
  state.counters["rows_per_s"] = benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Generator(benchmark::State& state) {
  written();
  setUpDesign();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = Bench_FreshObjectFile("platform", kKey);
    state.ResumeTiming();
    generateInto(path);
  }
  countRows(state);
}

void BM_RawInsert(benchmark::State& state) {
  const BenchRows& w = written();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = Bench_FreshObjectFile("platform_raw", kKey);
    state.ResumeTiming();
    Bench_InsertRows(path, kKey, w);
  }
  countRows(state);
}

BENCHMARK(BM_Generator)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawInsert)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return Bench_Main(argc, argv,
                    {{"platform generator / raw insert: %.2f (goal 3)\n", "BM_Generator/iterations:3",
                      "BM_RawInsert/iterations:3"}});
}

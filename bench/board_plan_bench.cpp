// One plan frame of 100,000 object rows on an offscreen GL context, beside a loop
// that draws the same outlines straight from an array in memory, in the same run;
// the frame also right after a statement that changes one row (the loop then after
// the same statement on a connection of its own), and the full scene refresh of the
// table, whose rows name 10 rack files. Prints the ratios.
#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "board/board.h"
#include "document/document.h"
#include "port/gl/gl.h"
#include "port/sys/sys.h"

namespace {

constexpr int kRows = 100000;
constexpr int kPixels = 512;
constexpr int kRackFiles = 10;
constexpr const char* kKey = "bench-key";
const std::string kPath = Sys_TempFolder() + "/board_bench.db";

// A run folder of its own with the lighting plug-in that a scene refresh calls.
void makeRunFolder() {
  const std::string folder = Sys_TempFolder() + "/board_bench_run";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(VORLAN_BUILD_RUN_DIR "/plug_lightload.so", folder + "/plug_lightload.so",
                             std::filesystem::copy_options::overwrite_existing);
  setenv("VORLAN_RUN_DIR", folder.c_str(), 1);
}

struct Quad {
  double x, y, turn;
  float L, W;
  double r, g, b;
};
std::vector<Quad> quads;

// A layout of 100,000 outlined rectangles in rows of 300, and the same as an array.
// The rows form 10 racks of 10,000 rows each, every rack with a file of its own
// (numbered in 绘图列表号 by the first scene refresh) and a main frame first, as a
// rack generator adds the frames of a rack together.
bool setUp() {
  static bool done = false;
  if (done) return true;
  std::string error;
  if (!Gl_CreateOffscreenContext(kPixels, kPixels, error)) {
    std::fprintf(stderr, "no GL context: %s\n", error.c_str());
    return false;
  }
  makeRunFolder();
  std::remove(kPath.c_str());
  if (!Db_Open(数据库连接, kPath, kKey, true) || !Db_ExecuteScript(数据库连接, Bench_Schema())) return false;
  ObjectTable_Open();
  ObjectTable_BeginTransaction();
  for (int i = 0; i < kRows; ++i) {
    const Quad q{(i % 300) * 1200.0, (i / 300) * 800.0, (i % 7) * 15.0, 1000, 600, 0.2, 0.8, 0.4};
    quads.push_back(q);
    ObjectTable_AddRow();
    const int rack = i / (kRows / kRackFiles);
    ObjectTable_SetField("物体名称", i % (kRows / kRackFiles) == 0 ? "主架" : "矩形");
    ObjectTable_SetField("货架名称", "R" + std::to_string(rack));
    ObjectTable_SetField("三维文件名", "rack" + std::to_string(rack) + ".mdrk");
    ObjectTable_SetField("物体坐标X", q.x);
    ObjectTable_SetField("物体坐标Y", q.y);
    ObjectTable_SetField("Z角度", q.turn);
    ObjectTable_SetField("物体长度", q.L);
    ObjectTable_SetField("物体宽度", q.W);
    ObjectTable_SetField("物体颜色", 1111);
    ObjectTable_SetField("物体颜色R", q.r);
    ObjectTable_SetField("物体颜色G", q.g);
    ObjectTable_SetField("物体颜色B", q.b);
    ObjectTable_SetField("线型", 111);
    ObjectTable_SetField("线宽", 1.0f);
  }
  ObjectTable_CommitTransaction();
  ObjectTable_Open();
  Settings_Replace(std::vector<std::string>(kSettingsMinRows * 234));
  Settings_Write(2, 15, "假");
  Settings_Write(4, 15, "假");
  Settings_Write(4, 13, "-10");
  Settings_Write(7, 13, "0.000003");
  Camera_ToGlobals(Camera_ReadCells());
  EditorViewMode = 1;
  Board_SetProjection(0, 0, kPixels, kPixels);
  Board_RefreshScene();
  done = true;
  return true;
}

void BM_PlanFrame(benchmark::State& state) {
  if (!setUp()) return state.SkipWithError("no set-up");
  for (auto _ : state) {
    Board_Render();
    glFinish();
  }
}

// The same outlines with the same transforms, colours and line state, from memory.
void drawArray() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadMatrixd(BoardLastFrame.modelView.data());
  for (const Quad& q : quads) {
    glColor4d(q.r, q.g, q.b, 1);
    glTranslated(q.x, q.y, 0);
    glRotated(q.turn, 0, 0, 1);
    glLineWidth(1);
    glBegin(GL_LINE_LOOP);
    glVertex3d(-q.L / 2, -q.W / 2, 0);
    glVertex3d(q.L / 2, -q.W / 2, 0);
    glVertex3d(q.L / 2, q.W / 2, 0);
    glVertex3d(-q.L / 2, q.W / 2, 0);
    glEnd();
    glRotated(-q.turn, 0, 0, 1);
    glTranslated(-q.x, -q.y, 0);
  }
  glFinish();
}

void BM_ArrayLoop(benchmark::State& state) {
  if (!setUp()) return state.SkipWithError("no set-up");
  for (auto _ : state) drawArray();
}

// A statement that changes one row (as a copy, an undo or an edit do), then a frame.
constexpr const char* kOneRowUpdate = "update 物体库 set 数量=数量+1 where ID=?";

void BM_PlanFrameAfterStatement(benchmark::State& state) {
  if (!setUp()) return state.SkipWithError("no set-up");
  std::int64_t id = 0;
  for (auto _ : state) {
    ObjectTable_RunSql(kOneRowUpdate, {++id});
    Board_Render();
    glFinish();
  }
}

// The same statement on a raw connection of its own, then the array loop.
void BM_ArrayLoopAfterStatement(benchmark::State& state) {
  if (!setUp()) return state.SkipWithError("no set-up");
  sqlite3* db = nullptr;
  sqlite3_open_v2(kPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_key(db, kKey, static_cast<int>(std::strlen(kKey)));
  sqlite3_stmt* update = nullptr;
  sqlite3_prepare_v2(db, kOneRowUpdate, -1, &update, nullptr);
  std::int64_t id = kRows / 2;
  for (auto _ : state) {
    sqlite3_bind_int64(update, 1, ++id);
    sqlite3_step(update);
    sqlite3_reset(update);
    drawArray();
  }
  sqlite3_finalize(update);
  sqlite3_close(db);
}

// The full scene refresh (what every named view, 3D switch and page toggle runs):
// the rack files numbered and their outlines compiled, then one frame.
void BM_RefreshScene(benchmark::State& state) {
  if (!setUp()) return state.SkipWithError("no set-up");
  for (auto _ : state) {
    Board_RefreshScene();
    glFinish();
  }
}

// The refresh when every row's number has to be written again (the first refresh
// after the rack types changed order), inside the editor's open undo step; the
// statement that spoils the numbers and the commit are not timed.
void BM_RefreshSceneRenumbering(benchmark::State& state) {
  if (!setUp()) return state.SkipWithError("no set-up");
  for (auto _ : state) {
    state.PauseTiming();
    ObjectTable_BeginTransaction();
    ObjectTable_RunSql("update 物体库 set 绘图列表号=? where ID>?", {std::int64_t{0}, std::int64_t{0}});
    state.ResumeTiming();
    Board_RefreshScene();
    glFinish();
    state.PauseTiming();
    ObjectTable_CommitTransaction();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_PlanFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ArrayLoop)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlanFrameAfterStatement)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ArrayLoopAfterStatement)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RefreshScene)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RefreshSceneRenumbering)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return Bench_Main(
      argc, argv,
      {{"plan frame / array loop: %.2f (goal: within 3)\n", "BM_PlanFrame/iterations:5", "BM_ArrayLoop/iterations:5"},
       {"plan frame after a statement / array loop after it: %.2f (goal: within 3)\n",
        "BM_PlanFrameAfterStatement/iterations:5", "BM_ArrayLoopAfterStatement/iterations:5"},
       {"scene refresh with 10 rack files / plan frame: %.2f (goal: within 2)\n", "BM_RefreshScene/iterations:5",
        "BM_PlanFrame/iterations:5"},
       {"scene refresh renumbering every row / plan frame: %.2f\n", "BM_RefreshSceneRenumbering/iterations:3",
        "BM_PlanFrame/iterations:5"}});
}

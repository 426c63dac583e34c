// One plan frame of 100,000 object rows on an offscreen GL context, beside a loop
// that draws the same outlines straight from an array in memory, in the same run.
// Prints the ratio plan frame / array loop (goal: within 3).
#include <cstdio>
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

struct Quad {
  double x, y, turn;
  float L, W;
  double r, g, b;
};
std::vector<Quad> quads;

// A layout of 100,000 outlined rectangles in rows of 300, and the same as an array.
bool setUp() {
  static bool done = false;
  if (done) return true;
  std::string error;
  if (!Gl_CreateOffscreenContext(kPixels, kPixels, error)) {
    std::fprintf(stderr, "no GL context: %s\n", error.c_str());
    return false;
  }
  const std::string path = Sys_TempFolder() + "/board_bench.db";
  std::remove(path.c_str());
  if (!Db_Open(数据库连接, path, "bench-key", true) || !Db_ExecuteScript(数据库连接, Bench_Schema())) return false;
  ObjectTable_Open();
  ObjectTable_BeginTransaction();
  for (int i = 0; i < kRows; ++i) {
    const Quad q{(i % 300) * 1200.0, (i / 300) * 800.0, (i % 7) * 15.0, 1000, 600, 0.2, 0.8, 0.4};
    quads.push_back(q);
    ObjectTable_AddRow();
    ObjectTable_SetField("物体名称", "矩形");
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
void BM_ArrayLoop(benchmark::State& state) {
  if (!setUp()) return state.SkipWithError("no set-up");
  for (auto _ : state) {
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
}

BENCHMARK(BM_PlanFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ArrayLoop)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return Bench_Main(argc, argv,
                    {{"plan frame / array loop: %.2f (goal: within 3)\n", "BM_PlanFrame/iterations:5",
                      "BM_ArrayLoop/iterations:5"}});
}

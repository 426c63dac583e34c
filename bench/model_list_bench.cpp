// The 3D model list of 20,000 rows of box kinds on an offscreen GL context, beside
// the same boxes (frames, colours, faces) compiled into the same list from an array
// in memory, in the same run. Prints the ratio.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "board/board.h"
#include "document/document.h"
#include "port/gl/gl.h"
#include "port/sys/sys.h"
#include "scene3d/scene3d.h"

namespace {

constexpr int kRows = 20000;
constexpr const char* kKey = "bench-key";
// Picked by i % 5. Only the last kind, index 4, is not lifted by half its height.
constexpr const char* kKinds[] = {"墙体", "长方体", "柱子", "底板", "中连杆"};
const std::string kPath = Sys_TempFolder() + "/model_list_bench.db";

struct Box {
  double x, y, z, turn;
  float L, W, H;
  double r, g, b;
  bool standing;  // lifted by H / 2 onto its elevation
};
// Filled once by setUp in row order and then only read, by compileArray.
std::vector<Box> boxes;

// Both benchmarks call this, and the first call that succeeds does the work for the whole process.
// The flag is set only at the end, so after a failure the next call tries again.
bool setUp() {
  static bool done = false;
  if (done) return true;
  std::string error;
  if (!Gl_CreateOffscreenContext(256, 256, error)) {
    std::fprintf(stderr, "no GL context: %s\n", error.c_str());
    return false;
  }
  std::remove(kPath.c_str());
  if (!Db_Open(数据库连接, kPath, kKey, true) || !Db_ExecuteScript(数据库连接, Bench_Schema())) return false;
  ObjectTable_Open();
  ObjectTable_BeginTransaction();
  for (int i = 0; i < kRows; ++i) {
    const char* kind = kKinds[i % 5];
    // Lays the boxes on a grid of 200 by 100. Row 457, for example, gets x = 57 * 1500 = 85500, y
    // = 2 * 900 = 1800, z = 100, a turn of 30 degrees and kind 2, which stands.
    const Box b{(i % 200) * 1500.0, (i / 200) * 900.0, (i % 3) * 100.0, (i % 7) * 15.0, 1000, 600, 400,
                0.2, 0.8, 0.4, i % 5 != 4};
    boxes.push_back(b);
    // The row must be added first, since the fields set below go into it.
    ObjectTable_AddRow();
    ObjectTable_SetField("物体名称", kind);
    ObjectTable_SetField("物体坐标X", b.x);
    ObjectTable_SetField("物体坐标Y", b.y);
    ObjectTable_SetField("物体坐标Z", b.z);
    ObjectTable_SetField("Z角度", b.turn);
    ObjectTable_SetField("物体长度", b.L);
    ObjectTable_SetField("物体宽度", b.W);
    ObjectTable_SetField("物体高度", b.H);
    ObjectTable_SetField("物体颜色", 1111);
    ObjectTable_SetField("物体颜色R", b.r);
    ObjectTable_SetField("物体颜色G", b.g);
    ObjectTable_SetField("物体颜色B", b.b);
    ObjectTable_SetField("线型", 111);
    ObjectTable_SetField("线宽", 1.0f);
  }
  ObjectTable_CommitTransaction();
  Settings_Replace(std::vector<std::string>(kSettingsMinRows * 234));
  done = true;
  return true;
}

void BM_ModelList(benchmark::State& state) {
  if (!setUp()) return state.SkipWithError("no set-up");
  for (auto _ : state) {
    Scene3D_BuildModelList();
    // Waits until GL has finished, so the time includes work the driver has put off; compileArray
    // ends the same way.
    glFinish();
  }
}

// The same boxes with the same frames, colours and line state, from memory.
void compileArray() {
  // GL_COMPILE records the calls without drawing, and each round replaces the list's former
  // content.
  glNewList(kBoardModelList, GL_COMPILE);
  for (const Box& b : boxes) {
    glColor4d(b.r, b.g, b.b, 1);
    glPushMatrix();
    glTranslated(b.x, b.y, b.z);
    // The turns by 0 degrees leave the matrix as it is but are still issued for every box.
    glRotated(0, 0, 1, 0);
    glRotated(b.turn, 0, 0, 1);
    glRotated(0, 1, 0, 0);
    glLineWidth(1);
    // For a height of 400 at z = 100 the origin moves to 300. The only real turn is about Z, so
    // the lift stays vertical.
    if (b.standing) glTranslated(0, 0, b.H / 2);
    Scene3D_DrawBox(b.L, b.W, b.H);
    glDisable(GL_LINE_STIPPLE);
    glPopMatrix();
  }
  glEndList();
  glFinish();
}

void BM_ArrayList(benchmark::State& state) {
  if (!setUp()) return state.SkipWithError("no set-up");
  for (auto _ : state) compileArray();
}

// main finds the results by name with the suffix iterations:5, so the count here and the strings
// there must agree.
BENCHMARK(BM_ModelList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ArrayList)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return Bench_Main(argc, argv,
                    {{"model list / array list: %.2f (goal: within 3)\n", "BM_ModelList/iterations:5",
                      "BM_ArrayList/iterations:5"}});
}

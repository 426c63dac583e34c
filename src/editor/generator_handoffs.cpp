/*
 * Matches the current tool against a table and runs the matching row's generator inside one new
 * undo step. Most rows go through a thin wrapper to a hook in EditorGenerators, which does nothing
 * while that hook is null. The 三标注 row instead adds its rectangles here, from a second table.
 */
#include "editor/generator_handoffs.h"

#include <string>

#include "document/document.h"
#include "editor/creation_tools.h"
#include "editor/editor_state.h"
#include "editor/move_copy.h"

EditorGeneratorHooks EditorGenerators;

namespace {

// Reads EditorInsertPoint only when called, so a generator gets the point as the zeroing step left
// it.
void callAt(void (*generator)(double, double)) {
  if (generator) generator(EditorInsertPoint[0], EditorInsertPoint[1]);
}
void call(void (*generator)()) {
  if (generator) generator();
}

void platform() { callAt(EditorGenerators.Platform_GenerateBoardModel); }
void slidingDoor() { callAt(EditorGenerators.Platform_AddSlidingDoor); }
void shelfPanel() { callAt(EditorGenerators.Platform_AddShelfPanel); }
void schemes() { call(EditorGenerators.Scheme_DrawOnBoard); }
void warehouse() { call(EditorGenerators.Asrs_GenerateModel); }
void mainTiers() { call(EditorGenerators.Asrs_PlaceMainFrameTiers); }
void subTiers() { call(EditorGenerators.Asrs_PlaceSubFrameTiers); }
void threeMarks() { Editor_AddThreeDimensionMarks(EditorInsertPoint[0], EditorInsertPoint[1]); }

struct GeneratorRow {
  const char* tool;
  bool zeroing;  // the switches of 是否置0 apply
  void (*generate)();
};
// Rows hold wrappers rather than hook values: the table is constant, while a hook may be filled in
// later and is looked up at each call.
constexpr GeneratorRow kGenerators[] = {
    {"钢结构平台", true, platform}, {"移门", true, slidingDoor},     {"层板", true, shelfPanel},
    {"四方案", true, schemes},      {"画立库", true, warehouse},     {"画立库主架", true, mainTiers},
    {"画立库副架", true, subTiers}, {"三标注", false, threeMarks},
};

// One mark of 三标注: name, size, offset from the insertion point, elevation, angles.
struct MarkRow {
  const char* name;
  float length, width;
  double dx, z, angleY, angleZ;
};
constexpr MarkRow kThreeMarks[] = {
    {"高度标注", 2000, 800, -1050, 1000, 270, 0},
    {"水平标注", 2000, 800, 0, 20, 0, 0},
    {"垂直标注", 800, 800, 1050, 20, 0, 270},
};

}  // namespace

void Editor_AddThreeDimensionMarks(double x, double y) {
  // With x = 5000 the marks land at x = 3950, 5000 and 6050, all at the same y.
  for (const MarkRow& m : kThreeMarks)
    Objects_AddRectangle(m.name, m.length, m.width, x + m.dx, y, m.z, 0, m.angleY, m.angleZ, 0);
}

void Editor_HandOffGenerator() {
  for (const GeneratorRow& row : kGenerators) {
    // A tool without a row falls out of the loop, and no undo step is begun.
    if (EditorCurrentTool != row.tool) continue;
    Editor_BeginUndoStep();
    // Must come before generate(), which reads the insertion point.
    if (row.zeroing) Editor_ApplyZeroingSwitches();
    row.generate();
    return;
  }
}

// The generator tools: their release hands the insertion point to a generator of
// another subsystem, which writes a whole group of rows (a platform, a sliding
// door, a shelf deck, four rack-row schemes, a high-bay warehouse, frame tiers), or
// writes the three dimension marks of 三标注 itself.
#pragma once
#include <string_view>

// ---- The generators ---------------------------------------------------------------------------------
// The subsystems that generate (rack layout, high-bay warehouse, platform) fill
// these in when they are built into the module. Until then a hook is empty and its
// tool's release generates nothing: the undo step is begun and the scene refreshed
// all the same. (X, Y) is the insertion point in mm; the others read
// EditorInsertPoint themselves.
struct EditorGeneratorHooks {
  void (*Platform_GenerateBoardModel)(double x, double y) = nullptr;  // 钢结构平台
  void (*Platform_AddSlidingDoor)(double x, double y) = nullptr;      // 移门
  void (*Platform_AddShelfPanel)(double x, double y) = nullptr;       // 层板
  void (*Scheme_DrawOnBoard)() = nullptr;                             // 四方案
  void (*Asrs_GenerateModel)() = nullptr;                             // 画立库
  void (*Asrs_PlaceMainFrameTiers)() = nullptr;                       // 画立库主架
  void (*Asrs_PlaceSubFrameTiers)() = nullptr;                        // 画立库副架
};
extern EditorGeneratorHooks EditorGenerators;

// ---- The release ------------------------------------------------------------------------------------
// Begins an undo step (the whole group is one undo level), zeroes the insertion
// point by the switches of 窗口底图.ini (not for 三标注) and calls the tool's
// generator. The tool stays armed.
void Editor_HandOffGenerator();

// The three dimension marks of 三标注 around (x, y): 高度标注, 水平标注, 垂直标注.
void Editor_AddThreeDimensionMarks(double x, double y);

// The display lists of one floor slab or one stairs row, each in the object's own
// frame, centred on the origin (x along 物体长度, y along 物体宽度, z up). The model
// list places them and calls them by the number the row keeps in 绘图列表号.
//
// Every builder compiles its lists only (GL_COMPILE), with the board's GL context
// current and no list open; a list it refuses to build keeps what it held.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// ---- Messages ------------------------------------------------------------------------
inline constexpr const char* kScene3DSlabDataMessage = "绘制楼板时发现，楼板数据不正确，请核对楼板数据。";
inline constexpr const char* kScene3DStairsDataMessage = "绘制楼梯时发现，楼板数据不正确，请核对楼板数据。";

// Counts read from a row (plates of a slab, treads and posts of a stairs) above this
// are refused, as the plan refuses to draw them.
inline constexpr int kScene3DMaxRepeats = 10000;

// ---- One row of the object table, as the lists read it ------------------------------------
struct Scene3DObjectRow {
  float 公用 = 0;                                   // 1 folded plates, 0 flat (slabs)
  double 物体长度 = 0, 物体宽度 = 0, 物体高度 = 0;  // mm
  double 物体颜色R = 0, 物体颜色G = 0, 物体颜色B = 0;  // 0 .. 1
  std::string 三维文件名;                   // the slab's FloorPlateParams, the stairs' parameter list
};

// ---- Per-row steps of the row walk -----------------------------------------------------
// The k-th slab or stairs row of the walk (k from 1): its list number N
// (Board_SlabList(k), Board_StairsList(k)), which the row keeps in 绘图列表号 whether
// or not the lists are built. The parameter list is checked first; a list the
// builder would refuse shows kScene3DSlabDataMessage or kScene3DStairsDataMessage
// once through Ui_MessageBox and nothing is compiled.
// A slab is drawn as decking when |公用| > 1e-7, else as a plain box (which reads no
// parameter list).
int Scene3D_BuildSlabRow(int k, const Scene3DObjectRow& row);
int Scene3D_BuildStairsRow(int k, const Scene3DObjectRow& row);

// ---- Floor slabs ----------------------------------------------------------------------
// The deck layout across a slab of the given width: n full plates of width A and one
// closing plate of width r (single precision), never narrower than the filler S
// unless the slab itself is (then it is one closing plate of the whole width).
struct Scene3DDeckSlab {
  float A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, S = 0;  // fields 0 .. 5 and 8
  int n = 0;                                            // full plates
  float r = 0;                                          // closing plate width
};
// Fields 0 .. 8 of FloorPlateParams ("/"-separated) laid out across width; nothing
// for fewer than 9 fields, a plate width A below 1 mm, or more plates than
// kScene3DMaxRepeats (or than an int holds).
std::optional<Scene3DDeckSlab> Scene3D_ReadDeckSlab(double width, std::string_view floorPlateParams);

// List N: the box of the slab in (red, green, blue); the parameter text is not read.
void Scene3D_BuildPlainSlabList(double length, double width, double height, double red, double green, double blue,
                                std::string_view parameters, int N);
// List N + 1: one full deck plate; list N: n calls of it side by side from the -y
// edge and the closing plate at the +y edge. The slab height is not used. Compiles
// nothing when Scene3D_ReadDeckSlab refuses the parameters.
void Scene3D_BuildDeckSlabList(double length, double width, double height, double red, double green, double blue,
                               std::string_view parameters, int N);

// ---- Stairs -----------------------------------------------------------------------------
// The 33 "/"-separated pieces of the stairs parameter list, numbers in single
// precision; counts are cut to whole numbers where they are used.
struct Scene3DStairsParams {
  float L = 0, W = 0, H = 0;              // 0 .. 2: run (y), width (x), rise (z)
  float overlap = 0, angle = 0;           // 3, 4 (degrees)
  std::string section;                    // 5: 槽钢, C型钢, 矩形
  float w = 0, stringerHeight = 0;        // 6, 7
  std::string treadType;                  // 8: C型楼板, Z型楼板, 大Z型
  float treadDepth = 0, treadFlange = 0;  // 9, 10
  float treads = 0;                       // 11
  std::string railTube, connection;       // 12 (方管, 圆管), 13
  float d = 0, h = 0;                     // 14 tube size, 15 post height
  float posts = 0, spacing = 0;           // 16, 17
  float base = 0, first = 0;              // 18, 19
  float e1 = 0, e2 = 0, e3 = 0, e4 = 0;   // 20 .. 23
  float going = 0, rise = 0, offset = 0;  // 24 .. 26
  float postRise = 0, railLength = 0;     // 27, 28
  std::string middleRail;                 // 29: 中横有, 中横无 (30 .. 32 are reserved)
};
// Nothing unless the list has exactly 33 pieces and the tread and post counts (cut to
// whole numbers) each lie within L and kScene3DMaxRepeats; a count below 0 reads as 0.
std::optional<Scene3DStairsParams> Scene3D_ReadStairsParams(std::string_view parameters);

// Lists N - 2 (one tread), N - 3 (one guardrail side) and N (the stairs). Only width
// (Wr, the run) and height (Hr) are read of the row's sizes, to place the treads and
// the guardrails; the lists set no colour. Compiles nothing when
// Scene3D_ReadStairsParams refuses the parameters.
void Scene3D_BuildStairsList(double length, double width, double height, double red, double green, double blue,
                             std::string_view parameters, int N);
// One tread in its own frame: clear width a across x (centred), depth b from y = -b to
// 0, upper surface at z = 0, front flange c down and a 30 mm lip under it; the face at
// y = 0 goes down by c (C型楼板), up by c (Z型楼板), up by rise (大Z型), or has no
// area (any other type). Four faces, the model-view saved around them.
void Scene3D_DrawStairsTread(double a, double b, double c, std::string_view type, double rise);

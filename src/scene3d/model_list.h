// The 3D model list 999999998: every row of the object table in its own frame, its
// shape chosen by the kind rules of one dispatch table.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The fields of one row that the kind rules read (L, W, H, C and the texts).
struct Scene3DModelRow {
  std::string kind;       // 物体名称
  std::string name2;      // 绘图名称
  std::string name3;      // 绘图名称三维
  std::string paramList;  // 三维文件名
  std::string goods;      // 货物: "是" hides a frame's goods
  float L = 0, W = 0, H = 0, C = 0;
  bool face = false;           // 面域
  double xAngle = 0;           // X角度 (the tilt of column bracing)
  double red = 0, green = 0, blue = 0;  // the drawing colour after the colour rule
  std::int64_t listNumber = 0;  // 绘图列表号 (frames, slabs and stairs only)
};

// The numbers (1 .. 53) of the kind rules a row passes, in table order; every one
// runs. Rules 13 and 14 take only a C below 2.
std::vector<int> Scene3D_ModelRulesOf(std::string_view kind, std::string_view drawingName, float C);
// Runs every rule the row passes in the current frame (the row frame).
void Scene3D_DrawModelRules(const Scene3DModelRow& row);
// Draws every row of the whole table, reopened on the shared record set, in table
// order: what list 999999998 holds (Scene3D_BuildModelList compiles it).
void Scene3D_DrawModelRows();

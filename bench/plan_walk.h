// The walk of a plan frame over the object table: the 23 columns that the plan
// drawing and the selection read of every row, through a record set and as a raw
// select of the same columns.
#pragma once
#include <string>

#include "port/db/db.h"

// In the order the select names them.
inline constexpr const char* kPlanColumns[] = {
    "ID",    "物体名称", "隐藏",     "绘图名称",   "绘图名称三维", "物体长度",  "物体宽度",  "物体高度",
    "公用",  "X角度",    "Y角度",    "物体颜色",   "物体颜色R",    "物体颜色G", "物体颜色B", "物体坐标X",
    "物体坐标Y", "物体坐标Z", "Z角度", "线型",     "线宽",         "选中",      "锁定"};
inline constexpr int kPlanColumnCount = sizeof kPlanColumns / sizeof kPlanColumns[0];
static_assert(kPlanColumnCount == 23);

// Every row from the first, reading the 23 plan columns by their type; a sum of what it read.
inline double Bench_WalkPlanColumns(DbRecordSet& set) {
  double sum = 0;
  for (Db_MoveFirst(set); !Db_AtEnd(set); Db_MoveNext(set)) {
    sum += Db_GetInt(set, "ID") + Db_GetText(set, "物体名称").size() + Db_GetBool(set, "隐藏");
    sum += Db_GetText(set, "绘图名称").size() + Db_GetText(set, "绘图名称三维").size();
    sum += Db_GetFloat(set, "物体长度") + Db_GetFloat(set, "物体宽度") + Db_GetFloat(set, "物体高度");
    sum += Db_GetFloat(set, "公用") + Db_GetDouble(set, "X角度") + Db_GetDouble(set, "Y角度");
    sum += Db_GetInt(set, "物体颜色") + Db_GetDouble(set, "物体颜色R") + Db_GetDouble(set, "物体颜色G");
    sum += Db_GetDouble(set, "物体颜色B") + Db_GetDouble(set, "物体坐标X") + Db_GetDouble(set, "物体坐标Y");
    sum += Db_GetDouble(set, "物体坐标Z") + Db_GetDouble(set, "Z角度") + Db_GetInt(set, "线型");
    sum += Db_GetFloat(set, "线宽") + Db_GetBool(set, "选中") + Db_GetBool(set, "锁定");
  }
  return sum;
}

// The raw select of the same columns, in ID order.
inline std::string Bench_PlanSelect() {
  std::string sql = "select ";
  for (int i = 0; i < kPlanColumnCount; ++i) sql += std::string(i ? "," : "") + kPlanColumns[i];
  return sql + " from 物体库 order by ID";
}

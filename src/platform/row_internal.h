// What the platform's row writers share: the columns of one row as values, written by
// one routine, and the margin check.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "common/cost.h"

// The columns of one platform row; the optional ones stay at the new row's default
// when empty.
struct PlatformRowValues {
  std::string shape3d = "长方体";  // 绘图名称三维
  std::string kind;                // 物体名称 and 群组
  float length = 0, width = 0, height = 0;
  double angleX = 0, angleY = 0, angleZ = 0;
  double x = 0, y = 0, z = 0;
  int colour = 0;                  // 物体颜色
  double red = 0, green = 0, blue = 0;
  float common = 0;                // 公用
  std::string costList, paramList, drawingNumber;
  std::optional<int> quantity;     // 数量
  std::optional<std::string> groupNumber;  // 组编号
  std::optional<int> objectNumber, closureId, ribId, connectionId;
};
// The colour bytes of a Windows colour (red in the low byte), each over 255.
void PlatformRow_SetColour(PlatformRowValues& row, int colour);
// Adds the row to 物体库 and writes its columns; returns the new row's ID.
std::int64_t PlatformRow_Write(const PlatformRowValues& row);

// The CostList of the guardrail model (settings cell (1, 52)) for one panel of net length
// L (mm), coated once (model_rows.cpp).
std::string PlatformModel_GuardrailCost(float length);

// The part's name, "：" and kPlatformMarginMessage for a margin of 100 % or more, else "".
std::string PlatformRow_CheckMargin(float margin, std::string_view part);

// The member writers' checks (member_rows.cpp): whether the writer is one of the
// member table's, and its check.
enum class PlatformWriter : unsigned char;
bool PlatformMember_IsMember(PlatformWriter writer);
std::string PlatformMember_Check(PlatformWriter writer);

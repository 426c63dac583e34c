/*
 * Picks unused link numbers with a direct query that leaves the shared cursor alone, and appends
 * rectangle rows through the shared record set, which moves it to the new row.
 */
#include "document/objects.h"

#include <cstdint>
#include <variant>
#include <vector>

#include "document/object_table.h"

int CurrentObjectNumber = 0;
int CurrentBeamObjectNumber = 0;

int Objects_FirstFreeNumber(int first, int last) {
  std::vector<std::vector<DbValue>> rows;
  if (first > last ||
      !Db_Query(数据库连接,
                "select distinct 物体编号 from 物体库 where 物体编号 between ? and ? order by 物体编号",
                {std::int64_t{first}, std::int64_t{last}}, rows))
    return 0;
  // With 1, 2 and 4 taken from 1 on, want climbs to 3, meets 4 and stops: 3 is free. If 1 to 3 are
  // all taken and last is 3, want ends at 4 and the result is 0.
  int want = first;  // the taken numbers come in ascending order: the first gap is free
  for (const auto& row : rows) {
    if (row.empty()) continue;
    const auto* n = std::get_if<std::int64_t>(&row[0]);
    if (!n || *n < want) continue;
    if (*n > want) break;
    ++want;
  }
  return want <= last ? want : 0;
}

void Objects_AddRectangle(std::string_view name, float length, float width, double x, double y, double z,
                          double angleX, double angleY, double angleZ, float common, int) {
  // The new row becomes current, so the calls below fill it. It stays current afterwards, letting
  // the caller set further fields such as 物体高度, which is not written here.
  if (!ObjectTable_AddRow()) return;
  ObjectTable_SetField("绘图名称二维", "矩形");
  ObjectTable_SetField("绘图名称三维", "长方体");
  ObjectTable_SetField("物体名称", name);
  ObjectTable_SetField("群组", name);
  ObjectTable_SetField("物体长度", length);
  ObjectTable_SetField("物体宽度", width);
  ObjectTable_SetField("X角度", angleX);
  ObjectTable_SetField("Y角度", angleY);
  ObjectTable_SetField("Z角度", angleZ);
  ObjectTable_SetField("线型", 111);
  ObjectTable_SetField("线型拉伸", 1);
  ObjectTable_SetField("线宽", 1.0f);
  ObjectTable_SetField("锁定", false);
  ObjectTable_SetField("隐藏", false);
  ObjectTable_SetField("框线", true);
  ObjectTable_SetField("面域", false);
  ObjectTable_SetField("物体坐标X", x);
  ObjectTable_SetField("物体坐标Y", y);
  ObjectTable_SetField("物体坐标Z", z);
  ObjectTable_SetField("物体颜色", 1111);
  ObjectTable_SetField("物体颜色R", 0.5);
  ObjectTable_SetField("物体颜色G", 0.5);
  ObjectTable_SetField("物体颜色B", 0.5);
  ObjectTable_SetField("公用", common);
}

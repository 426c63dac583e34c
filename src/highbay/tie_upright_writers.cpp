// The writers of the outer faces: the single ties and the reinforcing upright through
// the engine, the upright foot from the tier grid's ready values.
#include "highbay/tie_upright_writers.h"

#include <string>
#include <vector>

#include "common/cost.h"
#include "common/text.h"
#include "document/object_table.h"
#include "highbay/highbay.h"

namespace {

constexpr int kUprightFootColumn = 16;
// Length, width, height, the three colour fractions, 公用, CostList, drawing number and
// coated-area factor.
constexpr std::size_t kUprightFootValues = 10;

// Carries hidden and side together so that ties and upright can share it: the ties pass side 0,
// the upright passes hidden 0. The engine's result text is dropped.
void appendLengthPart(AsrsPartKind kind, double x, double y0, int z, double length, int zAngle, int ribNo,
                      int linkNo, int hidden, int side) {
  AsrsPartCall c = AsrsPart_Call(x, y0, z, zAngle, ribNo, linkNo);
  c.length = length;
  c.hidden = hidden;
  c.side = side;
  AsrsPart_Append(kind, c);
}

// F[0] to F[2], "0", "0", twelve empty price fields, "0" and the coated-area factor F[9].
std::string uprightFootParamList(const std::vector<std::string>& f) {
  std::vector<std::string> fields = {f[0], f[1], f[2], "0", "0"};
  // Growing from five items to 17 adds the twelve empty price fields. With the two pushed below,
  // the list has 19 items, and their positions carry the meaning.
  fields.resize(17);
  fields.push_back("0");
  fields.push_back(f[9]);
  return Text_Join(fields, kParamListSeparator);
}

// Writes to the current row of the object table, so it must run after ObjectTable_AddRow has
// succeeded. The values are constants except for the Z angle, rib number and link number.
void writeUprightFootStyle(int zAngle, int ribNo, int linkNo) {
  ObjectTable_SetField("X角度", 0.0);
  ObjectTable_SetField("Y角度", 0.0);
  ObjectTable_SetField("Z角度", static_cast<double>(zAngle));
  ObjectTable_SetField("筋编号", ribNo);
  ObjectTable_SetField("物体编号", 0);  // no platform's number, as the priced rows
  ObjectTable_SetField("连接编号", linkNo);
  ObjectTable_SetField("线型", 111);
  ObjectTable_SetField("线型拉伸", 1);
  ObjectTable_SetField("线宽", 1.0f);
  ObjectTable_SetField("群组", "立柱脚垫");
  ObjectTable_SetField("锁定", false);
  ObjectTable_SetField("隐藏", false);
  ObjectTable_SetField("框线", true);
  ObjectTable_SetField("面域", false);
}

}  // namespace

void AsrsPart_AddSingleTie(double x, double y0, int z, double n, int zAngle, int ribNo, int linkNo, int hidden) {
  appendLengthPart(AsrsPartKind::SingleTie, x, y0, z, n, zAngle, ribNo, linkNo, hidden, 0);
}

void AsrsPart_AddSingleTieMirrored(double x, double y0, int z, double n, int zAngle, int ribNo, int linkNo,
                                   int hidden) {
  appendLengthPart(AsrsPartKind::SingleTieMirrored, x, y0, z, n, zAngle, ribNo, linkNo, hidden, 0);
}

void AsrsPart_AddReinforcingUpright(double x, double y0, int z, double h, int zAngle, int ribNo, int linkNo,
                                    int side) {
  appendLengthPart(AsrsPartKind::ReinforcingUpright, x, y0, z, h, zAngle, ribNo, linkNo, 0, side);
}

// Ten items are the minimum because AsrsPart_AddUprightFoot reads up to f[9]. Further items do not
// disqualify a cell, but an empty or plain one does.
bool AsrsPart_IsUprightFootList(const std::string& cell) {
  return Text_Split(cell, "/").size() >= kUprightFootValues;
}

// Unlike the ties, the foot is written field by field from the values in the tier's cell. A false
// result comes from a tier outside 1 to 3, a cell with too few items, or a row that could not be
// added.
bool AsrsPart_AddUprightFoot(double x, double y0, int z, double, int zAngle, int ribNo, int linkNo, int side,
                             int tier) {
  if (tier < 1 || tier > 3) return false;
  const std::vector<std::string> f = Text_Split(Asrs_TierText(tier, kUprightFootColumn), "/");
  // This test must stay ahead of uprightFootParamList and the reads of f below, which index the
  // items without checking the size. It also comes before the row is added, so a cell without a
  // full list leaves no half-filled row.
  if (!AsrsPart_IsUprightFootList(Asrs_TierText(tier, kUprightFootColumn))) return false;
  const std::string paramList = uprightFootParamList(f);
  // From here on the fields go into the new row, so no other row may be added or selected before
  // the last of them is set.
  if (!ObjectTable_AddRow()) return false;
  ObjectTable_SetField("绘图名称", "立柱脚垫");
  ObjectTable_SetField("绘图名称三维", "长方体");
  ObjectTable_SetField("物体名称", "立柱脚垫");
  // Item 6 is used twice: it shifts the pad in Y and is also stored as 公用.
  const float width = Text_ToFloat(f[1]), common = Text_ToFloat(f[6]);
  ObjectTable_SetField("物体长度", Text_ToFloat(f[0]));
  ObjectTable_SetField("物体宽度", width);
  ObjectTable_SetField("物体高度", Text_ToFloat(f[2]));
  writeUprightFootStyle(zAngle, ribNo, linkNo);
  // The pad lies 边立柱外伸 off y0, its inner half on this side, moved out by 公用.
  const double reach = AsrsModel.edgeUprightExtension - width / 2.0 + common;
  ObjectTable_SetField("物体坐标X", x);
  // Side 1 adds the reach and any other value subtracts it. With an extension of 100, a width of
  // 80 and a 公用 of 10, reach is 100 − 40 + 10 = 70, so the pad goes to y0 + 70 or y0 − 70.
  ObjectTable_SetField("物体坐标Y", side == 1 ? y0 + reach : y0 - reach);
  ObjectTable_SetField("物体坐标Z", static_cast<double>(z));
  ObjectTable_SetField("物体颜色", 1);
  ObjectTable_SetField("物体颜色R", Text_ToDouble(f[3]));
  ObjectTable_SetField("物体颜色G", Text_ToDouble(f[4]));
  ObjectTable_SetField("物体颜色B", Text_ToDouble(f[5]));
  ObjectTable_SetField("公用", common);
  // The CostList item is stored under 绘图名称二维, and the joined parameter list goes under 三维文件名 in
  // the next line. Code reading this row has to look for them under those field names.
  ObjectTable_SetField("绘图名称二维", f[7]);
  ObjectTable_SetField("三维文件名", paramList);
  ObjectTable_SetField("图号", f[8]);
  return true;
}

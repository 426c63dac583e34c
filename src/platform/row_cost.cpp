// The one cost routine of the platform rows in its three forms, and the one routine
// that writes a row's columns.
#include "common/text.h"
#include "document/object_table.h"
#include "platform/row_internal.h"
#include "platform/row_writers.h"

namespace {

// Sums run in double and narrow to float only here, when a result is stored.
float f(double v) { return static_cast<float>(v); }

// Weight and coated area of the three forms.
void weightAndArea(const PlatformCostInputs& in, CostList& c) {
  switch (in.form) {
    case PlatformCostForm::DeckingArea: {
      // The area goes through r2 before weight and coated area are built on it. Thickness
      // multiplies it with no density, so it acts as a weight per square metre: 2000 by 1000 at 25
      // gives 2 and then 50.
      const float a = f(r2(static_cast<double>(in.length) / 1000 * in.width / 1000));
      c.weight = f(r2(static_cast<double>(in.thickness) * a));
      c.area = f(r2(in.coatedFaces * a));
      return;
    }
    case PlatformCostForm::ModelRecord:
    case PlatformCostForm::MemberSheet: {
      const double a = static_cast<double>(in.width) / 1000 * in.length / 1000;
      // The connector amounts are added after r2, so they enter the sums as given.
      c.weight = f(r2(a * in.thickness * kSteelDensity) + in.connectorWeight);
      c.area = f(r2(in.coatedFaces * a) + in.connectorArea);
      return;
    }
  }
}

}  // namespace

CostList PlatformCost_Compute(const PlatformCostInputs& in) {
  CostList c;
  weightAndArea(in, c);
  // Processing, transport and installation all scale with this weight, so weightAndArea has to run
  // first.
  const double w = c.weight;
  c.processing = f(r2(w * in.processing));
  c.transport = f(r2(w * in.transport));
  c.installation = f(r2(w * in.installation));
  const double loss = f(r2(static_cast<double>(in.lossWeight) * in.steelPrice / 1000));
  // A model record adds up the stored amounts, already through r2; the other forms multiply the
  // weight by the summed rates, so their total can differ slightly from those amounts.
  const double perKg = in.form == PlatformCostForm::ModelRecord
                           ? w * in.steelPrice / 1000 + c.processing + c.transport + c.installation
                           : w * (static_cast<double>(in.steelPrice) / 1000 + in.processing + in.transport +
                                  in.installation);
  c.total = f(perKg + static_cast<double>(c.area) * in.coatingPrice + in.hardware + loss);
  const double m = static_cast<double>(in.margin) / 100;
  const double r = static_cast<double>(in.taxRate) / 100;
  // The margin is a share of the net price, not a markup on cost: a total of 80 at margin 20 gives
  // net 100 and profit 20, and tax at 13 then makes the price 113. The margin must stay below 100.
  const double net = c.total / (1 - m);
  c.tax = in.taxIncluded ? f(net * r) : 0.0f;
  c.profit = f(net * m);
  c.price = in.taxIncluded ? f(net * (1 + r)) : f(net);
  return c;
}

std::string PlatformRow_CheckMargin(float margin, std::string_view part) {
  // At 100 the divisor 1 - m in PlatformCost_Compute is zero, and above it the price turns
  // negative.
  return margin >= 100 ? std::string(part) + "：" + kPlatformMarginMessage : "";
}

void PlatformRow_SetColour(PlatformRowValues& row, int colour) {
  row.colour = colour;
  row.red = (colour & 255) / 255.0;
  row.green = ((colour >> 8) & 255) / 255.0;
  row.blue = ((colour >> 16) & 255) / 255.0;
}

namespace {

// Presence decides, not the value, so a 0 that was set is still written.
void writeOptional(const char* column, const std::optional<int>& value) {
  if (value) ObjectTable_SetField(column, *value);
}

}  // namespace

// The field writes name no row and rely on the one just added, so ObjectTable_AddRow comes first.
std::int64_t PlatformRow_Write(const PlatformRowValues& row) {
  ObjectTable_AddRow();
  const std::int64_t id = ObjectTable_CurrentId();
  ObjectTable_SetField("绘图名称三维", row.shape3d);
  ObjectTable_SetField("物体名称", row.kind);
  ObjectTable_SetField("物体长度", row.length);
  ObjectTable_SetField("物体宽度", row.width);
  ObjectTable_SetField("物体高度", row.height);
  ObjectTable_SetField("X角度", row.angleX);
  ObjectTable_SetField("Y角度", row.angleY);
  ObjectTable_SetField("Z角度", row.angleZ);
  writeOptional("物体编号", row.objectNumber);
  writeOptional("封口编号", row.closureId);
  writeOptional("筋编号", row.ribId);
  writeOptional("连接编号", row.connectionId);
  writeOptional("数量", row.quantity);
  ObjectTable_SetField("线型", 111);
  ObjectTable_SetField("线型拉伸", 1);
  ObjectTable_SetField("线宽", 1.0f);
  ObjectTable_SetField("群组", row.kind);
  // This one holds text, so it cannot go through writeOptional, which takes integers.
  if (row.groupNumber) ObjectTable_SetField("组编号", *row.groupNumber);
  ObjectTable_SetField("锁定", false);
  ObjectTable_SetField("隐藏", false);
  ObjectTable_SetField("框线", true);
  ObjectTable_SetField("面域", false);
  ObjectTable_SetField("物体坐标X", row.x);
  ObjectTable_SetField("物体坐标Y", row.y);
  ObjectTable_SetField("物体坐标Z", row.z);
  ObjectTable_SetField("物体颜色", row.colour);
  ObjectTable_SetField("物体颜色R", row.red);
  ObjectTable_SetField("物体颜色G", row.green);
  ObjectTable_SetField("物体颜色B", row.blue);
  ObjectTable_SetField("公用", row.common);
  // Despite the column names, this holds the cost list and the next one the parameter list.
  ObjectTable_SetField("绘图名称二维", row.costList);
  ObjectTable_SetField("三维文件名", row.paramList);
  ObjectTable_SetField("图号", row.drawingNumber);
  return id;
}

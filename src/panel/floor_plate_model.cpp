/*
 * Checks the floor plate's typed values and computes its unfolded width, weight and coating per
 * area and cost list. The functions work on the FloorPlatePage they are given and touch no
 * control, cell or row. A check has to pass before the matching computation, because
 * FloorPlate_Number turns empty or unreadable text into 0 and the formulas divide by A and by a
 * term of the margin. The fields travel as one text joined with "/", in which a field is known by
 * its position alone.
 */
#include "panel/floor_plate_model.h"

#include "common/text.h"
#include "editor/size_edits.h"

const FloorPlateTexts kFloorPlateTexts;

// Indexed by field number, so the order must match the fields. The null entry is a field that has
// no edit box.
const char* const kFloorPlateBoxes[kFloorPlateFieldCount] = {
    "编辑框_扣板宽",       "编辑框_扣板高左",     "编辑框_内翻边",       "编辑框_扣板高右1",    "编辑框_外翻边",
    "编辑框_上翻边",       "编辑框_扣板料厚",     "编辑框_平米重",       "编辑框_间隙",         "编辑框_扣板钢材单价",
    "编辑框_扣板喷粉单价", "编辑框_扣板安装单价", "编辑框_扣板税率",     "编辑框_扣板五金",     "编辑框_扣板亏损重量",
    "编辑框_扣板加工单价", "编辑框_扣板运输单价", "编辑框_扣板利率",     nullptr,               "编辑框_楼板长",
    "编辑框_楼板宽",       "编辑框_楼板单位受粉",
};

namespace {

float f(double v) { return static_cast<float>(v); }

// The 13 checked boxes in the order they are checked; kFloorPlateFieldCount stands
// for the default elevation, which is no field of the list.
struct SizeCheck {
  int field;
  const char* message;
};
// FloorPlate_CheckProfile takes its message for A from entry 0, so that entry must stay first.
const SizeCheck kSizeChecks[] = {
    {FloorPlateA, "楼板A值不正确，请重新输入！"},
    {FloorPlateB, "楼板B值不正确，请重新输入！"},
    {FloorPlateC, "楼板C值不正确，请重新输入！"},
    {FloorPlateD, "楼板D值不正确，请重新输入！"},
    {FloorPlateE, "楼板E值不正确，请重新输入！"},
    {FloorPlateF, "楼板F值不正确，请重新输入！"},
    {FloorPlateG, "楼板G值不正确，请重新输入！"},
    {FloorPlateWeightPerArea, "楼板每平米重数值不正确，请重新输入！"},
    {FloorPlateFillerWidth, "楼板最小C补数值不正确，请重新输入！"},
    {kFloorPlateFieldCount, "楼板默认标高数值不正确，请重新输入！"},
    {FloorPlateSlabLength, "楼板长数据输入不正确，请重新输入！"},
    {FloorPlateSlabWidth, "楼板宽数据输入不正确，请重新输入！"},
    {FloorPlateCoatingPerArea, "楼板单位受粉数据不正确，请重新输入！"},
};
// The boxes that are not checked for size: an empty one reads 0.
const FloorPlateField kPriceFields[] = {
    FloorPlateSteelPrice, FloorPlateCoatingPrice,    FloorPlateInstallPrice,   FloorPlateTaxRate,
    FloorPlateHardwarePrice, FloorPlateLossWeight,   FloorPlateProcessingPrice, FloorPlateTransportPrice,
    FloorPlateMargin,
};

// The default elevation has to be picked out first: its number is one past the last field and
// would index beyond the list.
const std::string& checkedText(const FloorPlatePage& page, int field) {
  return field == kFloorPlateFieldCount ? page.默认标高 : page.fields[field];
}

bool isNumber(const std::string& text, double& value) { return Editor_ParseNumber(text, value); }

}  // namespace

std::string FloorPlate_ParamsText(const FloorPlatePage& page) {
  return Text_Join(std::vector<std::string>(page.fields.begin(), page.fields.end()), "/");
}

const std::string& FloorPlate_Text(const FloorPlatePage& page, FloorPlateField field) { return page.fields[field]; }

float FloorPlate_Number(const FloorPlatePage& page, FloorPlateField field) {
  double value = 0;
  return isNumber(page.fields[field], value) ? f(value) : 0.0f;
}

std::string FloorPlate_CheckParams(const FloorPlatePage& page) {
  for (const SizeCheck& c : kSizeChecks) {
    double value = 0;
    const std::string& text = checkedText(page, c.field);
    // The negated comparison also refuses a NaN, which compares false with everything.
    if (text.empty() || !isNumber(text, value) || !(value > kTolerance)) return c.message;
  }
  for (FloorPlateField field : kPriceFields) {
    double value = 0;
    if (!page.fields[field].empty() && !isNumber(page.fields[field], value)) return kFloorPlateTexts.badNumber;
  }
  // The price divides by 1 - margin / 100, which is 0 at 100 and negative above it.
  if (FloorPlate_Number(page, FloorPlateMargin) >= 100) return kFloorPlateTexts.marginTooLarge;
  return "";
}

std::string FloorPlate_CheckProfile(const FloorPlatePage& page) {
  for (int field = FloorPlateA; field <= FloorPlateG; ++field) {
    double value = 0;
    const std::string& text = page.fields[field];
    if (!text.empty() && !isNumber(text, value)) return kFloorPlateTexts.badNumber;
  }
  if (!(FloorPlate_Number(page, FloorPlateA) > kTolerance)) return kSizeChecks[0].message;
  return "";
}

// With A to F as 300, 50, 20, 50, 20 and 10 and G as 2 the sum is 450, less 1.67 x 2 = 3.34, which
// gives 446.66.
float FloorPlate_UnfoldedWidth(const FloorPlatePage& p) {
  auto n = [&](FloorPlateField field) { return static_cast<double>(FloorPlate_Number(p, field)); };
  return f(n(FloorPlateA) + n(FloorPlateB) + n(FloorPlateC) + n(FloorPlateD) + n(FloorPlateE) + n(FloorPlateF) -
           1.67 * n(FloorPlateG));
}

float FloorPlate_WeightPerArea(const FloorPlatePage& p) {
  const float perMetre = f(static_cast<double>(FloorPlate_UnfoldedWidth(p)) / 1000 * FloorPlate_Number(p, FloorPlateG) *
                           kSteelDensity);
  return f(r2(static_cast<double>(perMetre) / FloorPlate_Number(p, FloorPlateA) * 1000));
}

// Both faces count, hence the factor 2. An unfolded width of 446.66 mm gives 0.89332 m² per metre
// of plate, and over a width A of 300 mm about 2.978 m² per m² before r2.
float FloorPlate_CoatingPerArea(const FloorPlatePage& p) {
  const float perMetre = f(static_cast<double>(FloorPlate_UnfoldedWidth(p)) / 1000 * 2);
  return f(r2(static_cast<double>(perMetre) / FloorPlate_Number(p, FloorPlateA) * 1000));
}

CostList FloorPlate_ComputeCostList(const FloorPlatePage& p) {
  auto n = [&](FloorPlateField field) { return static_cast<double>(FloorPlate_Number(p, field)); };
  CostList c;
  const float area = f(r2(n(FloorPlateSlabLength) / 1000 * n(FloorPlateSlabWidth) / 1000));
  c.weight = f(r2(n(FloorPlateWeightPerArea) * area));
  c.area = f(r2(n(FloorPlateCoatingPerArea) * area));
  c.processing = f(r2(static_cast<double>(c.weight) * n(FloorPlateProcessingPrice)));
  c.transport = f(r2(static_cast<double>(c.weight) * n(FloorPlateTransportPrice)));
  c.installation = f(r2(static_cast<double>(c.weight) * n(FloorPlateInstallPrice)));
  const float loss = f(r2(n(FloorPlateLossWeight) * n(FloorPlateSteelPrice) / 1000));
  const float hardware = f(n(FloorPlateHardwarePrice) * area);
  // The steel price is divided by 1000 before it meets the weight, while the other rates go in as
  // typed. The weight products are formed anew here, not added up from the cost fields above.
  c.total = f(static_cast<double>(c.weight) * (n(FloorPlateSteelPrice) / 1000 + n(FloorPlateProcessingPrice) +
                                               n(FloorPlateTransportPrice) + n(FloorPlateInstallPrice)) +
              static_cast<double>(c.area) * n(FloorPlateCoatingPrice) + hardware + loss);
  const double margin = n(FloorPlateMargin), taxRate = n(FloorPlateTaxRate);
  // FloorPlate_CheckParams refuses a margin of 100 or more before any price is made.
  if (!(margin < 100)) return c;
  if (FloorPlate_Text(p, FloorPlateTaxMode) == kFloorPlateTexts.taxIncluded) {
    // The margin is a share of the net price, not an addition to the cost: a total of 1000 with a
    // margin of 20 gives 1250 net and 250 profit. A tax rate of 13 adds 162.5, for a price of
    // 1412.5.
    const float net = f(c.total / (1 - margin / 100));
    c.tax = f(net * taxRate / 100);
    c.profit = f(net * margin / 100);
    c.price = f(net * (1 + taxRate / 100));
  } else {
    // Here the same 1000 and 20 give a price of 1250; the tax rate is not used and c.tax keeps its
    // initial value.
    c.price = f(c.total / (1 - margin / 100));
    c.profit = f(static_cast<double>(c.price) * margin / 100);
  }
  return c;
}

// Copies by position from first up to but not including last. Positions that the list lacks keep
// the page's text, and entries beyond the last field are ignored.
void FloorPlate_LoadFields(FloorPlatePage& page, const std::vector<std::string>& fields, int first, int last) {
  for (int i = first; i < last && i < kFloorPlateFieldCount; ++i)
    if (static_cast<std::size_t>(i) < fields.size()) page.fields[i] = fields[i];
}

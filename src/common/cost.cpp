/*
 * Works out weight, area, costs, tax, price and profit of steel parts and converts the nine
 * figures to and from text. The three calculations follow one path: blank area, weight and coated
 * area, costs by weight, total, then the net amount that carries the margin, and from it tax,
 * price and profit. They differ in where their inputs come from and in which intermediate figures
 * pass through r2, so a change to one does not carry over to the others. The ParamList helpers
 * give the second calculation its inputs by field number.
 */
#include "common/cost.h"

#include <cmath>

#include "common/text.h"

namespace {

// The net base of tax, price and profit: the cost total before the margin.
float netBase(float total, float margin) {
  // The margin is a share of the net amount, not a surcharge on the cost: a total of 800 at 20
  // percent gives 800 / 0.8 = 1000. At 100 percent the divisor is zero and the result is 0, which
  // also makes tax, price and profit 0.
  const double divisor = 1.0 - static_cast<double>(margin) / 100;
  if (!Num_IsNonZero(divisor)) return 0;
  return static_cast<float>(total / divisor);
}

// An infinite or undefined result becomes 0 here, so it does not spread into the figures computed
// from it.
float f(double v) { return std::isfinite(v) ? static_cast<float>(v) : 0.0f; }

}  // namespace

namespace {

std::string costListText(const CostList& c, std::string (*numberText)(float)) {
  // This order is the text format. CostList_FromText lists its targets in the same order, and the
  // two must change together.
  const float values[] = {c.weight, c.area, c.processing, c.transport, c.installation, c.total, c.tax, c.price, c.profit};
  std::vector<std::string> fields;
  for (float v : values) fields.push_back(numberText(v));
  return Text_Join(fields, kCostListSeparator);
}

}  // namespace

std::string CostList_ToText(const CostList& c) { return costListText(c, Text_FromFloat); }
std::string CostList_ToRecordText(const CostList& c) { return costListText(c, Text_FromSingle); }

CostList CostList_FromText(std::string_view text) {
  const auto fields = Text_Split(text, kCostListSeparator);
  CostList c;
  float* targets[] = {&c.weight, &c.area, &c.processing, &c.transport, &c.installation,
                      &c.total,  &c.tax,  &c.price,      &c.profit};
  for (std::size_t i = 0; i < std::size(targets); ++i) *targets[i] = Text_ToFloat(Text_Field(fields, i));
  return c;
}

// Recognises a cost list by its separator alone; the figures are not examined.
bool CostList_IsPriced(std::string_view drawingName2d) { return drawingName2d.find(kCostListSeparator) != std::string_view::npos; }

std::vector<std::string> ParamList_Split(std::string_view list) { return Text_Split(list, kParamListSeparator); }

std::string ParamList_Join(const std::vector<std::string>& fields) {
  std::string out;
  // The separator follows every field, the last one included, and an empty list gives an empty
  // text.
  for (const auto& field : fields) out += field + kParamListSeparator;
  return out;
}

double ParamList_Number(const std::vector<std::string>& fields, std::size_t n) {
  // Field numbers start at 1. Zero is caught first because n - 1 would wrap round to a huge index.
  return n == 0 ? 0 : Text_ToDouble(Text_Field(fields, n - 1));
}

const std::string& ParamList_Text(const std::vector<std::string>& fields, std::size_t n) {
  // Static, so that the returned reference stays valid after the call.
  static const std::string empty;
  return n == 0 ? empty : Text_Field(fields, n - 1);
}

std::string Cost_ComputeCostList(float unfoldedLength, float unfoldedWidth, float thickness, int coatedFaces,
                                 float connectorWeight, float connectorArea, float processingPrice,
                                 float transportPrice, float installationPrice, float lossWeight, float steelPrice,
                                 float coatingPrice, float hardwarePrice, std::string_view taxMode, float taxRate,
                                 float margin) {
  CostList c;
  // The cast makes the whole product run in double; 1000 by 2000 mm gives 2 m².
  const float a = f(static_cast<double>(unfoldedWidth) / 1000 * unfoldedLength / 1000);
  // Connector weight joins before the costs by weight are taken, so processing, transport and
  // installation are charged on it as well. Connector area is coated in the same way.
  c.weight = f(r2(static_cast<double>(a) * thickness * kSteelDensity) + connectorWeight);
  c.area = f(r2(static_cast<double>(a) * coatedFaces) + connectorArea);
  c.processing = f(r2(static_cast<double>(c.weight) * processingPrice));
  c.transport = f(r2(static_cast<double>(c.weight) * transportPrice));
  c.installation = f(r2(static_cast<double>(c.weight) * installationPrice));
  // The loss is charged at the steel price only; its weight stays out of c.weight and so out of
  // the other costs.
  const float loss = f(r2(static_cast<double>(lossWeight) * steelPrice / 1000));
  c.total = f(r2(static_cast<double>(c.weight) * steelPrice / 1000 + c.processing + c.transport + c.installation +
                 static_cast<double>(c.area) * coatingPrice + hardwarePrice + loss));
  const double n = netBase(c.total, margin);
  const bool included = taxMode == kTaxIncluded;
  c.tax = included ? f(r2(n * taxRate / 100)) : 0.0f;
  c.profit = f(r2(n * margin / 100));
  c.price = included ? f(r2(n * (static_cast<double>(taxRate) / 100 + 1))) : f(r2(n));
  return CostList_ToText(c);
}

std::string Cost_ComputeFromParamList(float length, float width, std::string_view slabList) {
  const auto fields = ParamList_Split(slabList);
  // n is the field's number in the slab list counted from 1, as ParamList_Number expects.
  auto field = [&](std::size_t n) { return static_cast<float>(ParamList_Number(fields, n)); };
  const float weightPerM2 = field(8), steelPrice = field(10), coatingPrice = field(11), installationPrice = field(12);
  const float taxRate = field(13), hardwarePerM2 = field(14), lossWeight = field(15), processingPrice = field(16);
  const float transportPrice = field(17), margin = field(18), coatedPerM2 = field(22);
  CostList c;
  // Here the area itself goes through r2 before weight and coated area are derived from it, unlike
  // in Cost_ComputeCostList. Weight, area and total are then left as they come.
  const float a = f(r2(static_cast<double>(length) / 1000 * width / 1000));
  c.weight = f(static_cast<double>(a) * weightPerM2);
  c.area = f(static_cast<double>(a) * coatedPerM2);
  c.processing = f(r2(static_cast<double>(c.weight) * processingPrice));
  c.transport = f(r2(static_cast<double>(c.weight) * transportPrice));
  c.installation = f(r2(static_cast<double>(c.weight) * installationPrice));
  const float loss = f(r2(static_cast<double>(lossWeight) * steelPrice / 1000));
  const float hardware = f(static_cast<double>(hardwarePerM2) * a);
  c.total = f(static_cast<double>(c.weight) * steelPrice / 1000 + c.processing + c.transport + c.installation +
              static_cast<double>(c.area) * coatingPrice + hardware + loss);
  const double n = netBase(c.total, margin);
  const bool included = ParamList_Text(fields, 19) == kTaxIncluded;
  // With a net amount of 1000, a tax rate of 13 and a margin of 20, the tax is 130, the price 1130
  // and the profit 200. Without tax included, the tax is 0 and the price stays 1000.
  c.tax = included ? f(n * taxRate / 100) : 0.0f;
  c.price = included ? f(n * (static_cast<double>(taxRate) / 100 + 1)) : f(n);
  c.profit = f(n * margin / 100);
  return CostList_ToText(c);
}

// As used below, p holds the steel price, the price per coated area, a fixed amount, the loss
// weight, the processing, transport and installation rates, then tax rate and margin in percent.
// The order is fixed by these indexes.
std::string Cost_ComputeAsrsCostList(float unfoldedWidth, float costLength, float thickness, float coatedFactor,
                                     const std::array<float, kAsrsCostPriceCount>& p, std::string_view taxMode) {
  const double blank = static_cast<double>(unfoldedWidth) / 1000 * costLength / 1000;  // m²
  CostList c;
  c.area = f(r2(coatedFactor * blank));
  c.weight = f(r2(blank * thickness * kSteelDensity));
  c.processing = f(r2(static_cast<double>(c.weight) * p[4]));
  c.transport = f(r2(static_cast<double>(c.weight) * p[5]));
  c.installation = f(r2(static_cast<double>(c.weight) * p[6]));
  const float loss = f(r2(static_cast<double>(p[3]) * p[0] / 1000));
  // The per-kg terms take the weight with the rates, not the rounded part costs.
  c.total = f(static_cast<double>(c.weight) * (static_cast<double>(p[0]) / 1000 + p[4] + p[5] + p[6]) +
              static_cast<double>(c.area) * p[1] + p[2] + loss);
  const double margin = static_cast<double>(p[8]) / 100, taxRate = static_cast<double>(p[7]) / 100;
  // A margin of 100 percent or more cannot be divided out. The net amount then stays at the total
  // with no profit, whereas netBase returns 0 at exactly 100 percent.
  const bool base = Num_Greater(1, margin);
  const float net = base ? f(c.total / (1 - margin)) : c.total;
  c.profit = base ? f(net * margin) : 0.0f;
  const bool included = taxMode == kTaxIncluded;
  c.tax = included ? f(net * taxRate) : 0.0f;
  c.price = included ? f(net * (1 + taxRate)) : net;
  return CostList_ToText(c);
}

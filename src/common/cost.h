// The cost model of priced objects: ParamList and CostList texts, and the two
// shared computations that turn parameters into a CostList.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// ---- CostList: nine numbers joined by "v" ------------------------------------------
struct CostList {
  float weight = 0;        // kg
  float area = 0;          // coated area, m²
  float processing = 0;    // currency
  float transport = 0;
  float installation = 0;
  float total = 0;         // cost total S
  float tax = 0;
  float price = 0;
  float profit = 0;
};
inline constexpr const char* kCostListSeparator = "v";
// "7.85v2v0v0v0v0v0v0v0": each value as the shortest text of its float.
std::string CostList_ToText(const CostList& list);
// The same with each value at seven significant digits (Text_FromSingle), as the CAD
// part records write their numbers.
std::string CostList_ToRecordText(const CostList& list);
// Missing or non-numeric fields read as 0.
CostList CostList_FromText(std::string_view text);
// A row is priced exactly when its 绘图名称二维 contains "v".
bool CostList_IsPriced(std::string_view drawingName2d);

// ---- ParamList: texts joined by "/" ------------------------------------------------------
inline constexpr const char* kParamListSeparator = "/";
std::vector<std::string> ParamList_Split(std::string_view list);
// Rebuilds a list with "/" after every field, as the parameter editors store it.
std::string ParamList_Join(const std::vector<std::string>& fields);
// Field n counted from 1, as a number (0 when missing) or as text (empty when missing).
double ParamList_Number(const std::vector<std::string>& fields, std::size_t n);
const std::string& ParamList_Text(const std::vector<std::string>& fields, std::size_t n);

// ---- Computations -------------------------------------------------------------------------
// Products and sums are formed in double; every named result is held as float.
// A margin of 100 % leaves no net base: tax, price and profit are then 0.
inline constexpr const char* kTaxIncluded = "含税";
inline constexpr double kSteelDensity = 7.85;  // kg per m² per mm of thickness

// A margin of 100 % or more is refused by the page savers and by the repricings that
// read a stored list, with this message, before anything is written.
inline constexpr const char* kCostMarginMessage = "利率必须小于100！";
inline bool Cost_MarginAccepted(float marginPercent) { return marginPercent < 100; }

// Formed parts: the weight from the unfolded sheet (mm), coated faces, the
// connecting piece (kg, m²), per-kg processing, transport and installation prices,
// loss weight (kg), steel price per tonne, coating per m², hardware per part, tax
// mode, tax rate and margin in percent. Every money value is rounded to cents.
std::string Cost_ComputeCostList(float unfoldedLength, float unfoldedWidth, float thickness, int coatedFaces,
                                 float connectorWeight, float connectorArea, float processingPrice,
                                 float transportPrice, float installationPrice, float lossWeight, float steelPrice,
                                 float coatingPrice, float hardwarePrice, std::string_view taxMode, float taxRate,
                                 float margin);
// Floor slabs: length and width in mm and the slab's parameter list (fields 8,
// 10-19 and 22 counted from 1). Only the area and the part costs are rounded.
std::string Cost_ComputeFromParamList(float length, float width, std::string_view slabList);

// High-bay parts, priced from their catalogue entry: the blank's unfolded width G[4]
// and the cost length X2 (G[3], or the part length of length-cut parts), both mm; the
// thickness G[5] (mm); the coated-area factor G[10]; the prices P[0] to P[8] (steel
// per tonne, coating per m², hardware per part, loss weight kg, processing, transport
// and installation per kg, tax rate and margin in percent) and the tax mode P[10].
// Weight, area, the three per-kg costs and the loss are rounded to cents; the cost
// total, tax, price and profit are not. A margin of 100 % or more leaves no net base
// above the cost: the net is then the cost and the profit 0.
inline constexpr std::size_t kAsrsCostPriceCount = 9;
std::string Cost_ComputeAsrsCostList(float unfoldedWidth, float costLength, float thickness, float coatedFactor,
                                     const std::array<float, kAsrsCostPriceCount>& prices, std::string_view taxMode);

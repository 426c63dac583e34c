// What the record composers share: the top plate's record on any part page, with its
// fields open to the kinds' changes, and the costs after the member form.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/cad/platform_cad.h"
#include "platform/row_writers.h"

inline constexpr std::size_t kPlatformGeometryFields = 14;
inline constexpr std::size_t kPlatformParamFields = 21;

struct PlatformPageRecord {
  std::string page;                   // the part page's box prefix, "顶板"
  std::vector<std::string> geometry;  // PlatformGeometryList, 14 fields
  std::vector<std::string> params;    // ParamList, 21 fields
  PlatformCostInputs cost;            // the CostModel's inputs
};

// The box of the page: "编辑框_" + page + field.
std::string PlatformRecord_Box(const std::string& page, const char* field);
std::string PlatformRecord_Text(const std::string& page, const char* field);
float PlatformRecord_Number(const std::string& page, const char* field);

// The top plate's record on the page; fields 20, 21 are the texts given.
PlatformPageRecord PlatformRecord_OfPage(const std::string& page, const std::string& process,
                                         const std::string& remark);
// Field n of a list, counted from 1 as the record counts them.
void PlatformRecord_Set(std::vector<std::string>& fields, std::size_t n, std::string text);
// The nine costs; a margin of 100 % leaves no net base: tax, price and profit 0.
std::vector<float> PlatformRecord_Costs(const PlatformCostInputs& in);
// The record with its costs and the header.
PlatformPartComment PlatformRecord_Finish(const PlatformPageRecord& record);

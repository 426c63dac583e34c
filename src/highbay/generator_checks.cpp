// The checks before a generation writes its first row: what the derivation and the
// phases rely on, each refusal with a message saying what to fix.
#include <iterator>
#include <tuple>
#include <utility>
#include <string>

#include "common/text.h"
#include "common/work_limits.h"
#include "highbay/highbay.h"

namespace {

constexpr float kEpsilon = 1e-7f;

using Rule = AsrsBoxRule;

// The boxes the run reads as numbers, in the order of the page, each with what its
// value must be: the sizes that the floor, the rails, the frames and the bracing are
// built from are positive, the extensions, gaps, insets and offsets not negative.
constexpr AsrsNumberBox kNumberBoxes[] = {
    {"编辑框_立库长度", Rule::Positive},        {"编辑框_巷道宽度", Rule::Positive},
    {"编辑框_背背间距", Rule::NotNegative},     {"编辑框_单元数量", Rule::AtLeastOne},
    {"编辑框_天轨左伸", Rule::NotNegative},     {"编辑框_天轨右伸", Rule::NotNegative},
    {"编辑框_地轨左伸", Rule::NotNegative},     {"编辑框_地轨右伸", Rule::NotNegative},
    {"编辑框_深度间距", Rule::NotNegative},     {"编辑框_水平支承连接板", Rule::NotNegative},
    {"编辑框_地板延伸", Rule::NotNegative},     {"编辑框_顶部标高", Rule::Positive},
    {"编辑框_立柱顶标高", Rule::Positive},      {"编辑框_左架长", Rule::NotNegative},
    {"编辑框_右架长", Rule::NotNegative},       {"编辑框_左结余", Rule::NotNegative},
    {"编辑框_右结余", Rule::NotNegative},       {"编辑框_左角度", Rule::Number},
    {"编辑框_右角度", Rule::Number},            {"编辑框_左中板", Rule::NotNegative},
    {"编辑框_右中板", Rule::NotNegative},       {"编辑框_顶板孔距上边", Rule::NotNegative},
    {"编辑框_侧板孔距柱边", Rule::NotNegative}, {"编辑框_垂直支撑伸出", Rule::NotNegative},
    {"编辑框_板1内收", Rule::NotNegative},      {"编辑框_板2内收", Rule::NotNegative},
    {"编辑框_板心到孔心", Rule::NotNegative},   {"编辑框_孔心伸出", Rule::NotNegative},
    {"编辑框_边立柱外伸", Rule::NotNegative},   {"编辑框_边连杆长度", Rule::NotNegative},
    {"编辑框_柱货间隙", Rule::NotNegative},     {"编辑框_前后调整", Rule::Number},
    {"编辑框_孔距中", Rule::NotNegative},
};

// What a box's value must be, and the refusal that follows its caption.
struct RuleCheck {
  Rule rule;
  bool (*holds)(double value);
  const char* message;
};
constexpr RuleCheck kRuleChecks[] = {
    {Rule::Number, [](double) { return true; }, ""},
    {Rule::Positive, [](double v) { return v > kEpsilon; }, kAsrsNotPositiveMessage},
    {Rule::NotNegative, [](double v) { return v >= 0; }, kAsrsNegativeMessage},
    {Rule::AtLeastOne, [](double v) { return v >= 1; }, kAsrsNoUnitMessage},
};

// Lists the run reads by position: 连接杆端板 G[1], 水平支撑 S[2] and S[3], 端头悬臂梁
// G[1], 吊梁 G[0], 顶拉 S[2] to S[4], 顶拉连接板 G[1].
constexpr AsrsCatalogueNeed kCatalogueNeeds[] = {
    {8, 'G', 2}, {6, 'S', 4}, {19, 'G', 2}, {0, 'G', 1}, {1, 'S', 5}, {13, 'G', 2},
};

// 吊梁, 顶拉, 中连杆, 连接杆端板, 吊梁连接板, 顶拉连接板, 端头悬臂梁, 悬臂梁柱卡,
// 端头支承连接板侧 and 顶, 立柱天轨, 立柱地轨, and the parts of the bays: 调节底板, 柱顶板,
// 顶板连接套, 脚垫套, 立柱连接板 and 连接套, 牛腿梁, 焊接牛腿, 牛腿抓, 一体单牛腿 and 双牛腿,
// and of the back-tie bays and the outer faces: 背拉, 单连杆, 加强立柱, 水平支撑, 单面 and
// 双面背拉板, 水平斜拉连接板(下).
constexpr int kWrittenItems[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 15,
                                 16, 17, 18, 19, 20, 21, 22, 26, 28, 29, 32, 33, 34, 35, 36};

constexpr int kFootColumn = 16;  // the tier grid's upright-foot list

// With reinforcing uprights every present tier stands on a foot copied from its list.
std::string footRefusal(const AsrsModelParams& p) {
  if (!p.reinforcedUprights) return "";
  for (int tier = 1; tier <= 3; ++tier) {
    const auto& cells = p.tierGrid[static_cast<std::size_t>(tier)];
    if (cells[1].empty() || AsrsPart_IsUprightFootList(cells[kFootColumn])) continue;
    return kAsrsShortFootListMessage[tier - 1];
  }
  return "";
}

// How a box is named in a message: its caption without the colon, else its name
// without the prefix.
std::string boxName(const char* box) {
  const AsrsPageControl* control = AsrsPage_FindControl(box);
  std::string name = control && *control->caption ? control->caption : box;
  for (const char* cut : {"编辑框_", "：", ":"}) {
    const std::size_t at = name.find(cut);
    if (at != std::string::npos) name.erase(at, std::string(cut).size());
  }
  return name;
}

constexpr std::size_t kWrittenGeometry = 11;  // G[10], the coated-area factor, is the last a row reads
constexpr std::size_t kPricingNumbers = 10;   // P[0] to P[9]; P[10] and P[11] are texts

std::string shortList(int item, const char* list, std::size_t count) {
  return std::string("材料“") + kAsrsItemNames[item] + "”的" + list + "少于" +
         Text_FromInt(static_cast<long long>(count)) + "个，请在材料页补全。";
}

std::string catalogueRefusal(const AsrsModelParams& p) {
  for (const AsrsCatalogueNeed& need : kCatalogueNeeds) {
    const AsrsCatalogueEntry& e = p.catalogue[need.item];
    const std::vector<std::string>& list = need.list == 'G' ? e.geometry : e.supplement;
    if (static_cast<int>(list.size()) < need.count)
      return shortList(need.item, need.list == 'G' ? "几何值" : "补充值", static_cast<std::size_t>(need.count));
  }
  // Every row prices itself from G[0] to G[10] and P[0] to P[11] of its item.
  for (int item : kWrittenItems) {
    const AsrsCatalogueEntry& e = p.catalogue[item];
    if (e.geometry.size() < kWrittenGeometry) return shortList(item, "几何值", kWrittenGeometry);
    if (e.pricing.size() < kAsrsPricingFields) return shortList(item, "经营值", kAsrsPricingFields);
  }
  // Sizes, blank, thickness, angles and factor, and prices, rates, margin and colour are
  // numbers; the tax mode and the drawing number are texts.
  for (int item : kWrittenItems) {
    const AsrsCatalogueEntry& e = p.catalogue[item];
    for (const auto& [list, count, name] : {std::tuple{&e.geometry, kWrittenGeometry, "几何值"},
                                            std::tuple{&e.pricing, kPricingNumbers, "经营值"}})
      for (std::size_t k = 0; k < count; ++k) {
        double value = 0;
        const std::string& text = Asrs_Text(*list, k);
        if (!text.empty() && !Text_ParseNumber(text, value))
          return std::string("材料“") + kAsrsItemNames[item] + "”的" + name + "第" +
                 Text_FromInt(static_cast<long long>(k + 1)) + "个“" + text + "”不是有效的数字，请在材料页修改。";
      }
  }
  for (int item : kWrittenItems)
    if (!Num_Greater(100, Asrs_Float(p.catalogue[item].pricing, 8)))
      return std::string("材料“") + kAsrsItemNames[item] + "”的利润率须小于100%，请在材料页修改。";
  return "";
}

// The back-tie bays of the bay grid end within the built length: a grid laid out for a
// longer rack would run the back bracing past the last frame. Less than half a
// millimetre is the rounding of the grid's texts.
std::string bayGridRefusal(const AsrsGeneratorRun& r) {
  constexpr float kRounding = 0.5f;
  for (float boundary : r.AsrsBackTieBoundaries)
    if (boundary > r.AsrsBuiltLength + kRounding) return kAsrsBayGridBeyondMessage;
  return "";
}

// The levels of the page's grids lie on the uprights, between the floor and the top.
struct LevelList {
  const char* what;  // the page and the column title as the user sees them
  std::vector<double> (*levels)(const AsrsGeneratorRun& r);
  const char* fix;
};
template <typename T>
std::vector<double> asDoubles(const std::vector<T>& v) {
  return {v.begin(), v.end()};
}
constexpr LevelList kLevelLists[] = {
    {"背拉竖的板标高", [](const AsrsGeneratorRun& r) { return asDoubles(r.AsrsBackTiePlateLevels); },
     "立库计算 → 背拉竖向 → 计算"},
    {"背拉竖的杆标高", [](const AsrsGeneratorRun& r) { return asDoubles(r.AsrsBackTieRodLevels); },
     "立库计算 → 背拉竖向 → 计算"},
    {"水平支撑的标高", [](const AsrsGeneratorRun& r) { return asDoubles(r.AsrsBracingLevels); },
     "重新加入货架数据"},
    {"边连杆的标高", [](const AsrsGeneratorRun& r) { return asDoubles(r.AsrsSideRodLevels); },
     "立库计算 → 边连杆 → 计算"},
};

bool withinHeight(const AsrsModelParams& p, double level) { return level >= 0 && level <= p.roofElevation; }

std::string outsideHeight(const std::string& what, long long row, const char* fix) {
  return what + "（第" + Text_FromInt(row) + "行）须在0与顶部标高之间，请执行：" + fix + "。";
}

// The corbel table's claw, leg and rail levels and goods heights (its levels start in
// row 2), read by a corbel rack.
constexpr int kFirstCorbelRow = 2;
constexpr std::pair<int, const char*> kCorbelColumns[] = {
    {2, "牛腿的抓标高"}, {3, "牛腿的腿标高"}, {4, "牛腿的轨标高"}, {5, "牛腿的货物高"}};
constexpr int kTierBaseColumn = 11;

std::string levelRefusal(const AsrsModelParams& p, const AsrsGeneratorRun& r) {
  for (const LevelList& list : kLevelLists) {
    const std::vector<double> levels = list.levels(r);
    for (std::size_t k = 0; k < levels.size(); ++k)
      if (!withinHeight(p, levels[k])) return outsideHeight(list.what, static_cast<long long>(k + 1), list.fix);
  }
  for (int tier = 1; tier <= 3; ++tier)
    if (!p.tierGrid[tier][1].empty() && !withinHeight(p, Text_ToFloat(p.tierGrid[tier][kTierBaseColumn])))
      return outsideHeight("货架的层底标高", tier, "重新加入货架数据");
  if (!p.corbelSingleDeep && !p.corbelDoubleDeep) return "";
  for (int row = kFirstCorbelRow; row < p.corbelGrid.rows(); ++row)
    for (const auto& [column, what] : kCorbelColumns)
      if (!withinHeight(p, Text_ToFloat(p.corbelGrid.text(row, column))))
        return outsideHeight(what, row - kFirstCorbelRow + 1, "立库设计 → 牛腿 → 生成标高");
  return "";
}

// Spacings that leave room for what they space: the top ties cross the aisle, the
// single ties of the outer faces reach past their end plate.
std::string roomRefusal(const AsrsModelParams& p, const AsrsGeneratorRun& r) {
  if (!Num_Greater(r.AsrsAisleWidth, 2 * Asrs_Float(r.AsrsTopTieSupplements, 3))) return kAsrsNarrowAisleMessage;
  const bool singleTies = !(p.reinforcedUprights ? r.AsrsSideRodLevels : r.AsrsBackTiePlateLevels).empty();
  if (singleTies && !Num_Greater(p.edgeTieLength, Asrs_Float(r.AsrsTieEndPlateGeometry, 1)))
    return kAsrsShortEdgeTieMessage;
  return "";
}

// Middle ties are written when there are bays and levels: across the back gap from
// the second unit on, across the depth gap of a double-deep rack.
std::string tieRefusal(const AsrsGeneratorRun& r) {
  if (r.AsrsBayCount < 1 || r.AsrsUnitCount < 1 || r.AsrsBackTiePlateLevels.empty()) return "";
  const float t2 = 2 * Asrs_Float(r.AsrsTieEndPlateGeometry, 1);
  if (r.AsrsUnitCount >= 2 && !Num_Greater(r.AsrsBackGap, t2)) return kAsrsBackGapTooSmallMessage;
  if (r.AsrsDoubleDeep && !Num_Greater(r.AsrsDeepGap, t2)) return kAsrsDeepGapTooSmallMessage;
  return "";
}

}  // namespace

std::span<const AsrsNumberBox> Asrs_GeneratorNumberBoxes() { return kNumberBoxes; }
std::span<const AsrsCatalogueNeed> Asrs_GeneratorCatalogueNeeds() { return kCatalogueNeeds; }
std::span<const int> Asrs_GeneratorWrittenItems() { return kWrittenItems; }

std::string Asrs_CheckNumberBoxes(const AsrsModelParams& p) {
  for (std::size_t i = 0; i < std::size(kNumberBoxes) && i < p.numberBoxTexts.size(); ++i) {
    const AsrsNumberBox& box = kNumberBoxes[i];
    const std::string& text = p.numberBoxTexts[i];
    double value = 0;
    if (!text.empty() && !Text_ParseNumber(text, value)) return "“" + boxName(box.name) + "”" + kAsrsNotNumberMessage;
    for (const RuleCheck& check : kRuleChecks)
      if (check.rule == box.rule && !check.holds(value)) return "“" + boxName(box.name) + "”" + check.message;
  }
  return "";
}

std::string Asrs_CheckGeneration(const AsrsModelParams& p, const AsrsGeneratorRun& r) {
  if (!(r.AsrsBayPitch > kEpsilon)) return kAsrsNoPitchMessage;
  if (r.AsrsBayCount < 1) return kAsrsNoBayMessage;
  if (r.AsrsBackTieBoundaries.empty()) return kAsrsNoBackTieBayMessage;
  if (std::string grid = bayGridRefusal(r); !grid.empty()) return grid;
  const std::string catalogue = catalogueRefusal(p);
  if (!catalogue.empty()) return catalogue;
  if (!Num_Greater(r.AsrsBayClearSpan, 2 * Asrs_Float(r.AsrsBracingSupplements, 2))) return kAsrsNoBracingSpanMessage;
  if (!p.bracingTickBoxes) return kAsrsNoTickColumnMessage;
  if (r.AsrsUnitCount > kAsrsMaxUnits) return kAsrsTooManyUnitsMessage;
  if (r.AsrsBayCount > kAsrsMaxBays) return kAsrsTooManyBaysMessage;
  if (r.AsrsLeftEndHalfBays > kAsrsMaxBays || r.AsrsRightEndHalfBays > kAsrsMaxBays)
    return kAsrsTooManyPositionsMessage;
  if (const AsrsWorkEstimate work = Asrs_EstimateWork(p, r); !Work_WithinLimit(work.rows, Work_Limits.highbayRows))
    return Work_TooMuchMessage(Asrs_WorkCaption(r));
  for (const std::string& refusal : {levelRefusal(p, r), roomRefusal(p, r), footRefusal(p), tieRefusal(r)})
    if (!refusal.empty()) return refusal;
  return "";
}

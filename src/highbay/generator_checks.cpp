// The checks before a generation writes its first row: what the derivation and the
// phases rely on, each refusal with a message saying what to fix.
#include <string>

#include "common/text.h"
#include "highbay/highbay.h"

namespace {

constexpr float kEpsilon = 1e-7f;

// The boxes the run reads as numbers, in the order of the page.
constexpr const char* kNumberBoxes[] = {
    "编辑框_立库长度",     "编辑框_巷道宽度",     "编辑框_背背间距",     "编辑框_单元数量",
    "编辑框_天轨左伸",     "编辑框_天轨右伸",     "编辑框_地轨左伸",     "编辑框_地轨右伸",
    "编辑框_深度间距",     "编辑框_水平支承连接板", "编辑框_地板延伸",     "编辑框_顶部标高",
    "编辑框_立柱顶标高",   "编辑框_左架长",       "编辑框_右架长",       "编辑框_左结余",
    "编辑框_右结余",       "编辑框_左角度",       "编辑框_右角度",       "编辑框_左中板",
    "编辑框_右中板",       "编辑框_顶板孔距上边", "编辑框_侧板孔距柱边", "编辑框_垂直支撑伸出",
    "编辑框_板1内收",      "编辑框_板2内收",      "编辑框_板心到孔心",   "编辑框_孔心伸出",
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

std::string catalogueRefusal(const AsrsModelParams& p) {
  for (const AsrsCatalogueNeed& need : kCatalogueNeeds) {
    const AsrsCatalogueEntry& e = p.catalogue[need.item];
    const std::vector<std::string>& list = need.list == 'G' ? e.geometry : e.supplement;
    if (static_cast<int>(list.size()) < need.count)
      return std::string("材料“") + kAsrsItemNames[need.item] + "”的" + (need.list == 'G' ? "几何值" : "补充值") +
             "少于" + Text_FromInt(need.count) + "个，请在材料页补全。";
  }
  for (int item : kWrittenItems)
    if (!Num_Greater(100, Asrs_Float(p.catalogue[item].pricing, 8)))
      return std::string("材料“") + kAsrsItemNames[item] + "”的利润率须小于100%，请在材料页修改。";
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

std::span<const char* const> Asrs_GeneratorNumberBoxes() { return kNumberBoxes; }
std::span<const AsrsCatalogueNeed> Asrs_GeneratorCatalogueNeeds() { return kCatalogueNeeds; }
std::span<const int> Asrs_GeneratorWrittenItems() { return kWrittenItems; }

std::string Asrs_CheckNumberBoxes(const AsrsModelParams& p) {
  if (p.notNumberBoxes.empty()) return "";
  return "“" + boxName(p.notNumberBoxes.front().c_str()) + "”" + kAsrsNotNumberMessage;
}

std::string Asrs_CheckGeneration(const AsrsModelParams& p, const AsrsGeneratorRun& r) {
  if (r.AsrsBackTieBoundaries.empty()) return kAsrsNoBackTieBayMessage;
  if (!(r.AsrsBayPitch > kEpsilon)) return kAsrsNoPitchMessage;
  const std::string catalogue = catalogueRefusal(p);
  if (!catalogue.empty()) return catalogue;
  if (!Num_Greater(r.AsrsBayClearSpan, 2 * Asrs_Float(r.AsrsBracingSupplements, 2))) return kAsrsNoBracingSpanMessage;
  if (!p.bracingTickBoxes) return kAsrsNoTickColumnMessage;
  if (r.AsrsUnitCount > kAsrsMaxUnits) return kAsrsTooManyUnitsMessage;
  if (r.AsrsBayCount > kAsrsMaxBays) return kAsrsTooManyBaysMessage;
  if (r.AsrsLeftEndHalfBays > kAsrsMaxBays || r.AsrsRightEndHalfBays > kAsrsMaxBays)
    return kAsrsTooManyPositionsMessage;
  const std::string foot = footRefusal(p);
  if (!foot.empty()) return foot;
  return tieRefusal(r);
}

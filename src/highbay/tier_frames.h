// The frame rows of the high-bay tiers: one outline box per frame and tier, its sizes,
// elevation and drawing names from tier row N of the tier grid (AsrsModel.tierGrid,
// read with the design inputs), grouped by tier.
#pragma once
#include <string_view>

// The kinds of tier frame: their name, group word, how many upright widths the
// length adds to the bay and the tier-grid column of their short cost text.
struct AsrsTierFrameKind {
  const char* name;        // 物体名称
  const char* groupWord;   // 群组 and 货架名称: "立库" + N + this
  int uprights;
  int costColumn;          // 绘图名称二维
};
inline constexpr AsrsTierFrameKind kAsrsMainFrameTier{"主架", "层主架", 2, 12};
inline constexpr AsrsTierFrameKind kAsrsSubFrameTier{"副架", "层副架", 1, 13};

// One frame row of a kind for tier N (1 to 3; another N reads an empty tier and
// writes a zero-sized row). 立库否 is written only when not empty; 隐藏 is true
// exactly when hidden is 1.
void AsrsPart_AddFrameTier(const AsrsTierFrameKind& kind, double x, double y, float angle,
                           std::string_view 立库否, int n, std::string_view goods, int hidden);
// The main frame of tier N at (x, y), in the argument order the generator calls it
// with; the fourth and sixth arguments are not used.
void AsrsPart_AddMainFrameTier(double x, double y, float angle, std::string_view unusedText,
                               std::string_view 立库否, int unusedNumber, int n, std::string_view goods,
                               int hidden);
// The sub frame of tier N, one upright width longer than the bay, in the same order.
void AsrsPart_AddSubFrameTier(double x, double y, float angle, std::string_view unusedText,
                              std::string_view 立库否, int unusedNumber, int n, std::string_view goods,
                              int hidden);

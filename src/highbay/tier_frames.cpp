// The tier frame rows: a blue outline box per frame, in the column order of the row.
#include "highbay/tier_frames.h"

#include <string>

#include "common/text.h"
#include "document/object_table.h"
#include "highbay/highbay.h"

namespace {

// Tier-grid columns a frame row reads.
enum TierColumn : int {
  // Columns 12 and 13 are absent because they differ between main and sub frames; they come in as
  // kind.costColumn.
  kBayLength = 1, kDepth = 2, kHeight = 3, kUprightWidth = 5, kRackFile = 6, kRackNumber = 7, kElevation = 11,
};

}  // namespace

void AsrsPart_AddFrameTier(const AsrsTierFrameKind& kind, double x, double y, float angle,
                           std::string_view 立库否, int n, std::string_view goods, int hidden) {
  // Read once and used twice: in the length of the box and, unmultiplied, as 公用.
  const float upright = Asrs_TierFloat(n, kUprightWidth);
  // For tier 2 of the main frames this gives "立库2层主架", so the frames of one tier and kind share a
  // group, while main and sub frames stay apart.
  const std::string group = "立库" + Text_FromInt(n) + kind.groupWord;
  // The SetField calls name no row and write to the current one, so nothing may be set unless the
  // new row was added.
  if (!ObjectTable_AddRow()) return;
  ObjectTable_SetField("物体名称", kind.name);
  ObjectTable_SetField("货物", goods);
  // With a bay of 2300 and uprights of 100, a main frame becomes 2300 + 2 x 100 = 2500 long and a
  // sub frame 2300 + 1 x 100 = 2400.
  ObjectTable_SetField("物体长度", Asrs_TierFloat(n, kBayLength) + static_cast<float>(kind.uprights) * upright);
  ObjectTable_SetField("物体宽度", Asrs_TierFloat(n, kDepth));
  ObjectTable_SetField("X角度", 0.0);
  ObjectTable_SetField("Y角度", 0.0);
  ObjectTable_SetField("Z角度", static_cast<double>(angle));
  ObjectTable_SetField("线型", 111);
  ObjectTable_SetField("线型拉伸", 1);
  ObjectTable_SetField("线宽", 1.0f);
  ObjectTable_SetField("群组", group);
  ObjectTable_SetField("锁定", false);
  ObjectTable_SetField("隐藏", hidden == 1);
  ObjectTable_SetField("框线", true);
  ObjectTable_SetField("面域", false);
  ObjectTable_SetField("物体坐标X", x);
  ObjectTable_SetField("物体坐标Y", y);
  // The tiers share x and y; this elevation from the grid is what sets them one above the other.
  ObjectTable_SetField("物体坐标Z", static_cast<double>(Asrs_TierFloat(n, kElevation)));
  ObjectTable_SetField("公用", upright);
  // The colour is held twice, as this number (255 x 65536) and as the fractions below; change both
  // together.
  ObjectTable_SetField("物体颜色", 16711680);  // blue, FF0000 in the Windows colour order
  ObjectTable_SetField("物体颜色R", 0.0);
  ObjectTable_SetField("物体颜色G", 0.0);
  ObjectTable_SetField("物体颜色B", 1.0);
  ObjectTable_SetField("物体高度", Asrs_TierFloat(n, kHeight));
  ObjectTable_SetField("货架名称", group);
  ObjectTable_SetField("三维文件名", Asrs_TierText(n, kRackFile));
  ObjectTable_SetField("绘图名称三维", Asrs_TierText(n, kRackNumber));
  ObjectTable_SetField("绘图名称二维", Asrs_TierText(n, kind.costColumn));
  if (!立库否.empty()) ObjectTable_SetField("立库否", 立库否);
}

// The signature has to match the TierWriter pointer of the tier tools, which is why the unused
// arguments stay.
void AsrsPart_AddMainFrameTier(double x, double y, float angle, std::string_view, std::string_view 立库否, int,
                               int n, std::string_view goods, int hidden) {
  AsrsPart_AddFrameTier(kAsrsMainFrameTier, x, y, angle, 立库否, n, goods, hidden);
}

void AsrsPart_AddSubFrameTier(double x, double y, float angle, std::string_view, std::string_view 立库否, int,
                              int n, std::string_view goods, int hidden) {
  AsrsPart_AddFrameTier(kAsrsSubFrameTier, x, y, angle, 立库否, n, goods, hidden);
}

// Elevations: the column length, the elevations of columns, plates and beams by
// platform type and joint, and the platform's overall length along the main beams.
#include "common/text.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

float PlatformOverallLength = 0;

namespace {

enum class PlatformType { None, Rack, CBeam, Heavy };

PlatformType platformType() {
  if (Platform_Checked("单选框_货架平台")) return PlatformType::Rack;
  if (Platform_Checked("单选框_C梁平台")) return PlatformType::CBeam;
  if (Platform_Checked("单选框_重型平台")) return PlatformType::Heavy;
  return PlatformType::None;
}

// The decking that lies on the beams: its height D from the floor-plate page.
float deckHeight() { return Text_ToFloat(PlatformSettings_Cell(8, 60)); }

struct Heights {
  float h = Platform_Float("编辑框_平台总高");
  float d = deckHeight();
  float bp = Platform_Float("编辑框_底板长");
  float tp = Platform_Float("编辑框_顶板长");
  float hm = Platform_Float("编辑框_主梁截面高");
  float hs = Platform_Float("编辑框_次梁截面高");
};

// The beam elevations: main beam, then secondary beam, except where the secondary beams
// lie on the main beams of a heavy platform (secondary first, the main beams beneath).
void writeBeamElevations(float main, float secondary, float mainBelow) {
  const PlatformType type = platformType();
  if (type == PlatformType::None) return;
  if (type == PlatformType::Heavy && !Platform_Checked("单选框_次梁平接")) {
    Platform_WriteFloat("编辑框_次梁标高", secondary);
    Platform_WriteFloat("编辑框_主梁标高", mainBelow);
    return;
  }
  Platform_WriteFloat("编辑框_主梁标高", main);
  Platform_WriteFloat("编辑框_次梁标高", secondary);
}

}  // namespace

void Platform_UpdateElevations() {
  const Heights e;
  const bool topJoint = Platform_Index("选择列表框_立柱连接") == 0;
  const bool flush = Platform_Checked("单选框_次梁平接");
  // A rack platform's beams at the column side stand on the column without a top plate.
  float length = e.h - e.d - e.bp;
  if (topJoint) length = length - e.tp - e.hm;
  else if (platformType() != PlatformType::Rack) length -= e.tp;
  if (!flush) length -= e.hs;
  Platform_WriteFloat("编辑框_立柱长", length);
  Platform_SetText("编辑框_立柱展开长", Platform_Text("编辑框_立柱长"));
  writeBeamElevations(e.h - e.d, e.h - e.d, e.h - e.d - e.hs);
}

void Platform_UpdatePlateElevations() {
  Platform_UpdateElevations();
  Platform_SetText("编辑框_立柱标高", Platform_Text("编辑框_底板长"));
  if (platformType() == PlatformType::Rack) return;
  Platform_WriteFloat("编辑框_顶板标高",
                      static_cast<double>(Platform_Whole("编辑框_底板长") + Platform_Whole("编辑框_立柱长")));
  Platform_SetText("编辑框_顶筋标高", Platform_Text("编辑框_顶板标高"));
  Platform_WriteFloat("编辑框_主梁标高",
                      static_cast<double>(Platform_Whole("编辑框_顶板长") + Platform_Whole("编辑框_顶板标高")));
  const long long deck = Text_ToInt(PlatformSettings_Cell(8, 60));
  Platform_WriteFloat("编辑框_次梁标高",
                      static_cast<double>(Platform_Whole("编辑框_平台总高") - deck) - Platform_Float("编辑框_次梁截面高"));
}

void Platform_UpdateOverallLength() {
  const PlatformType type = platformType();
  if (type == PlatformType::None) {
    PlatformOverallLength = 0;
    return;
  }
  const float spans = Platform_Float("编辑框_主梁跨数");
  const float spacing = Platform_Float(Platform_Index("组合框_主梁方向") == 0 ? "编辑框_立柱间距横" : "编辑框_立柱间距竖");
  const long long width = Platform_Whole(type == PlatformType::Rack ? "编辑框_立柱截面宽" : "编辑框_顶板截面宽");
  PlatformOverallLength = static_cast<float>(static_cast<double>(spans) * spacing + static_cast<double>(width));
}

void Platform_UpdateBeamElevations() {
  const Heights e;
  writeBeamElevations(e.h - e.d - e.hm, e.h - e.d - e.hs, e.h - e.d - e.hs - e.hm);
}

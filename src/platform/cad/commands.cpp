#include "platform/cad/platform_cad.h"

const std::vector<PlatformCadCommandRow>& PlatformCad_Commands() {
  static const std::vector<PlatformCadCommandRow> rows = {
      {"按钮_插入立柱顶板", PlatformCad_InsertTopPlate},
      {"按钮_插入立柱底板", PlatformCad_InsertBasePlate},
      {"按钮_护板CAD", PlatformCad_InsertGuardPlate},
      {"按钮_封口CAD", PlatformCad_InsertClosure},
      {"按钮_次梁连接CAD", PlatformCad_InsertConnectionPlate},
      {"按钮_主筋CAD", PlatformCad_InsertMainBeamRib},
      {"按钮_顶筋CAD", PlatformCad_InsertTopRib},
      {"按钮_底筋CAD", PlatformCad_InsertBottomRib},
  };
  return rows;
}

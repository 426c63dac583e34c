/*
 * Pairs the control names of the window's CAD buttons with the functions that run them, in one
 * table that callers read by reference. Looking up the table draws nothing; a command starts when
 * a caller runs a row's function. The control text is the only link to a button, so a renamed
 * control needs its row changed too.
 */
#include "platform/cad/platform_cad.h"
#include "platform/cad/whole_platform.h"

const std::vector<PlatformCadCommandRow>& PlatformCad_Commands() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls give the same rows.
  static const std::vector<PlatformCadCommandRow> rows = {
      {"按钮_插入立柱顶板", PlatformCad_InsertTopPlate},
      {"按钮_插入立柱底板", PlatformCad_InsertBasePlate},
      {"按钮_护板CAD", PlatformCad_InsertGuardPlate},
      {"按钮_封口CAD", PlatformCad_InsertClosure},
      {"按钮_次梁连接CAD", PlatformCad_InsertConnectionPlate},
      {"按钮_主筋CAD", PlatformCad_InsertMainBeamRib},
      {"按钮_顶筋CAD", PlatformCad_InsertTopRib},
      {"按钮_底筋CAD", PlatformCad_InsertBottomRib},
      {"按钮_插入主梁", PlatformCad_InsertMainBeam},
      {"按钮_独立主梁", PlatformCad_InsertStandaloneMainBeam},
      {"按钮_插入次梁", PlatformCad_InsertSecondaryBeam},
      {"按钮_独立次梁", PlatformCad_InsertStandaloneSecondaryBeam},
      {"按钮_插入立柱CAD", PlatformCad_InsertColumn},
      {"按钮_插入护栏", PlatformCad_InsertGuardrail},
      {"按钮_独立护栏", PlatformCad_InsertStandaloneGuardrail},
      {"按钮_插入护柱", PlatformCad_InsertGuardPost},
      {"按钮_插入水平支撑", PlatformCad_InsertHorizontalBracing},
      {"按钮_插入独立水平支撑", PlatformCad_InsertStandaloneHorizontalBracing},
      {"按钮_插入柱间支撑", PlatformCad_InsertColumnBracing},
      {"按钮_插入独立柱间支撑", PlatformCad_InsertStandaloneColumnBracing},
      {"按钮_插入平台CAD总", PlatformCad_InsertWholePlatform},
      {"按钮_插入平台CAD", PlatformCad_InsertPlatformLayout},
  };
  return rows;
}

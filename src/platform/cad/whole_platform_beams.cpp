// The inputs the two beam sections of the whole-platform layout share.
#include "platform/cad/whole_platform_beams.h"

#include "platform/generator_internal.h"
#include "platform/platform.h"

// The cast assigns only the inherited part from PlatformBeam_Read; the drawing's own fields
// follow. Counters are copied as text, so one layout keeps the same block numbers throughout, and
// they must be raised before this call.
PlatformCadBeamInputs PlatformCad_ReadBeamInputs() {
  PlatformCadBeamInputs in;
  static_cast<PlatformBeamInputs&>(in) = PlatformBeam_Read();
  in.stacked = Platform_Checked("单选框_次梁叠接");
  in.rack = Platform_Checked("单选框_货架平台");
  in.bg = Platform_Float("编辑框_梁梁间隙");
  in.sWSingle = Platform_Float("编辑框_次梁截面宽");
  in.RL = PlatformOverallLength;
  in.mainName = Platform_ItemText("组合框_主梁截面");
  in.secondaryName = Platform_ItemText("组合框_次梁截面");
  in.mainCounter = std::to_string(PlatformCadMainBeamCounter);
  in.secondaryCounter = std::to_string(PlatformCadSecondaryBeamCounter);
  return in;
}

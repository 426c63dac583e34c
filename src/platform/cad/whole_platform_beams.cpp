// The inputs the two beam sections of the whole-platform layout share.
#include "platform/cad/whole_platform_beams.h"

#include "platform/platform.h"

PlatformCadBeamInputs PlatformCad_ReadBeamInputs() {
  PlatformCadBeamInputs in;
  in.sec = Platform_Index("组合框_主梁截面");
  in.topJoint = Platform_Index("选择列表框_立柱连接") == 0;
  in.flush = Platform_Checked("单选框_次梁平接");
  in.stacked = Platform_Checked("单选框_次梁叠接");
  in.rack = Platform_Checked("单选框_货架平台");
  in.colW = Platform_Double("编辑框_立柱截面宽");
  in.colH = Platform_Double("编辑框_立柱截面高");
  in.mW = Platform_Double("编辑框_主梁截面宽");
  in.tW = Platform_Double("编辑框_顶板截面宽");
  in.eL = Platform_Double("编辑框_边梁长度");
  in.mL = Platform_Double("编辑框_主梁长");
  in.sW = Platform_Double("编辑框_次梁截面宽");
  in.sL = Platform_Double("编辑框_次梁长");
  in.esL = Platform_Double("编辑框_边次梁长度");
  in.wholeTw = static_cast<double>(Platform_Whole("编辑框_顶板截面宽"));
  in.wholeColW = static_cast<double>(Platform_Whole("编辑框_立柱截面宽"));
  in.bg = Platform_Float("编辑框_梁梁间隙");
  in.g = Platform_Float("编辑框_主次梁间隙");
  in.sWSingle = Platform_Float("编辑框_次梁截面宽");
  in.RL = PlatformOverallLength;
  in.n = Platform_Whole("编辑框_次梁数量");
  in.mainName = Platform_ItemText("组合框_主梁截面");
  in.secondaryName = Platform_ItemText("组合框_次梁截面");
  in.mainCounter = std::to_string(PlatformCadMainBeamCounter);
  in.secondaryCounter = std::to_string(PlatformCadSecondaryBeamCounter);
  return in;
}

// The command frame every part CAD button of the window 平台设计 runs.
#include "cad/blocks.h"
#include "cad/layers_styles.h"
#include "cad/session.h"
#include "cadparts/drawing_steps.h"
#include "platform/cad/platform_cad.h"
#include "port/ui/ui.h"
#include "shell/balloon.h"

double PlatformCad_Size(std::string_view box) { return Platform_Float(box); }

void PlatformCad_InsertReference(const PlatformCadReference& reference, double scaleZ) {
  Cad_InsertBlock({reference.point.x, reference.point.y, reference.point.z, reference.blockName.c_str(), 1, 1, scaleZ,
                   reference.rotation, CadLongInsertPassword.c_str()});
}

void PlatformCad_RunCommand(const PlatformCadCommand& command) {
  // Before anything changes: a box that holds no number, a copied text that would cut
  // the block's comment.
  for (const std::string& refusal :
       {PlatformCad_CheckNumbers(command.record), PlatformCad_CheckNumberBoxes(command.numberBoxes),
        PlatformCad_CheckRecordTexts(command.record), command.refuse ? command.refuse() : std::string()}) {
    if (refusal.empty()) continue;
    Ui_MessageBox(refusal);
    return;
  }
  // No application answered: the attach step has shown its tip, and nothing is counted.
  if (!Drawing_StartNewDrawing() || CadApplication.handle.empty()) return;
  if (command.makesTextStyle) {
    Cad_AddTextStyle(kPlatformCadTextStyle, kPlatformCadTextFont, kPlatformCadBigFont, 0, 0.7, 0);
    Cad_SetActiveTextStyle(kPlatformCadTextStyle);
  }
  Cad_Connect();  // the holders follow the new drawing
  const std::string n = command.counter ? PlatformCad_RaiseCounter(*command.counter)
                                        : PlatformCad_RaiseCounter(*command.floatCounter);
  for (const PlatformCadReference& reference : command.build(n)) PlatformCad_InsertReference(reference);
  if (command.showsBalloon) Balloon_Show(kPlatformCadFinished);
}

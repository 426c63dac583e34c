#include "cadparts/drawing_steps.h"

#include <string>

#include "cad/cad.h"
#include "common/text.h"
#include "panel/panel_controls.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"

double Drawing_SingleValue(std::string_view box) {
  return Text_ToDouble(Text_FromFloat(Text_ToFloat(Panel_ControlText(box))));
}

bool Drawing_CheckNumberBoxes(const std::vector<std::string>& boxes) {
  double value = 0;
  for (const std::string& box : boxes) {
    const std::string text = Panel_ControlText(box);
    if (text.empty() || Text_ParseNumber(text, value)) continue;
    Ui_MessageBox(kTextBadNumberMessage);
    return false;
  }
  return true;
}

bool Drawing_StartNewDrawing() {
  Cad_Connect();
  if (CadApplication.empty()) return false;
  Cad_NewDrawing();
  return true;
}

void Drawing_InsertFrame(double x, double y, double scale) {
  const std::string frame = Sys_RunPath(kDrawingFrameFile);
  Cad_InsertBlock({x, y, 0, frame.c_str(), scale, scale, 1, 0, CadShortInsertPassword.c_str()});
}

bool Drawing_OpenShopDrawing(const std::vector<std::string>& boxes, const std::string& refusal, double scale,
                             double offsetFactor) {
  if (!Drawing_CheckNumberBoxes(boxes)) return false;
  if (!refusal.empty()) {
    Ui_MessageBox(refusal);
    return false;
  }
  if (!Drawing_StartNewDrawing()) return false;
  Cad_Connect();
  CadScaleSettings.scale = scale;
  CadScaleSettings.offsetFactor = offsetFactor;
  Cad_AddWriterDimensionStyle();
  return true;
}

void Drawing_ZoomExtents() {
  Cad_SendCommand("z e ");
  CadActiveDocument.Regen(1);
}

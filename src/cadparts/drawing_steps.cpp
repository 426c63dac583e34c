/*
 * Checks panel texts before a drawing is opened, then opens it and adds the steps around its
 * content. The checks look at texts only, so a refused input leaves no empty drawing behind.
 * Connection and scale are shared state that later drawing calls work on.
 */
#include "cadparts/drawing_steps.h"

#include <string>

#include "cad/cad.h"
#include "cadparts/cadparts.h"
#include "common/text.h"
#include "panel/panel_controls.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"

double Drawing_SingleValue(std::string_view box) {
  // Going through text drops the digits a direct widening would expose: 0.1f widened to double is
  // 0.10000000149.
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

const std::vector<std::string_view>& Drawing_BlockNameCharacters() {
  // Built once, on the first call. The views point into the constant's own characters, so nothing
  // is copied.
  static const std::vector<std::string_view> characters = [] {
    std::vector<std::string_view> out;
    for (const char* c = kCadAppSymbolNameExcluded; *c; ++c) out.emplace_back(c, 1);
    return out;
  }();
  return characters;
}

const std::vector<std::string_view>& Drawing_ComponentNameCharacters() {
  static const std::vector<std::string_view> characters = [] {
    // Works on a copy, so the block name list does not gain the extra separator.
    std::vector<std::string_view> out = Drawing_BlockNameCharacters();
    out.emplace_back(kCommentRecordSeparator);
    return out;
  }();
  return characters;
}

std::string Drawing_CheckBoundTexts(const std::vector<DrawingBoundText>& texts) {
  for (const DrawingBoundText& bound : texts) {
    const std::string found = Text_FindSeparator(Panel_ControlText(bound.control), *bound.reserved);
    if (!found.empty()) return "“" + bound.caption + "”中不能含有字符“" + found + "”，请修改后再输入。";
  }
  return "";
}

std::string Drawing_BlockNotMadeMessage(const std::string& blockName) {
  return "未能生成图块“" + blockName + "”，请检查尺寸和名称。";
}

bool Drawing_StartNewDrawing() {
  Cad_Connect();
  // Tested after the connection attempt, because only then does an empty application mean that
  // none answered.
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
  // Number errors are reported first, so at most one message appears per attempt from these two
  // checks.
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
  // In the CAD command line a space acts as Enter, so the trailing one is needed to finish the
  // command.
  Cad_SendCommand("z e ");
  CadActiveDocument.Regen(1);
}

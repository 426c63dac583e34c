// The design inputs of the page 立库设计 that the part writers read, taken once per run.
#include "common/text.h"
#include "document/main_window.h"
#include "port/grid/grid.h"
#include "highbay/highbay.h"

AsrsModelParams AsrsModel;

namespace {

bool selected(const char* radio) { return Doc_ControlValue(DocToolPanelWindow, radio) == 1; }

void readTierGrid(AsrsModelParams& p) {
  const GridView* view = Doc_GridView(DocToolPanelWindow, kAsrsTierGridName);
  if (!view) return;
  for (int r = 0; r < kAsrsTierRows; ++r)
    for (int c = 0; c < kAsrsTierColumns; ++c) p.tierGrid[r][c] = Grid_Text(view->grid, r, c);
}

long long wholeNumber(const char* box) { return Text_ToInt(Doc_ControlText(DocToolPanelWindow, box)); }

AsrsEndFrameInputs readEndFrame() {
  AsrsEndFrameInputs f;
  f.uprightTop = wholeNumber("编辑框_立柱顶标高");
  f.leftLength = wholeNumber("编辑框_左架长");
  f.rightLength = wholeNumber("编辑框_右架长");
  f.leftRest = wholeNumber("编辑框_左结余");
  f.rightRest = wholeNumber("编辑框_右结余");
  f.leftAngle = wholeNumber("编辑框_左角度");
  f.rightAngle = wholeNumber("编辑框_右角度");
  f.leftMidPlate = wholeNumber("编辑框_左中板");
  f.rightMidPlate = wholeNumber("编辑框_右中板");
  f.sidePlateHole = wholeNumber("编辑框_侧板孔距柱边");
  f.topPlateHole = wholeNumber("编辑框_顶板孔距上边");
  f.braceExtension = Text_ToFloat(Doc_ControlText(DocToolPanelWindow, "编辑框_垂直支撑伸出"));
  return f;
}

}  // namespace

void Asrs_ReadModelParams() {
  AsrsModelParams p;
  p.roofElevation = Text_ToDouble(Doc_ControlText(DocToolPanelWindow, "编辑框_顶部标高"));
  p.uprightTop = Text_ToDouble(Doc_ControlText(DocToolPanelWindow, "编辑框_立柱顶标高"));
  p.endFrame = readEndFrame();
  p.singleScrew = selected("单选框_单螺杆");
  p.squareContainer = selected("单选框_方形容器");
  p.squareGoods = selected("单选框_方形货物");
  p.cylinderGoods = selected("单选框_圆柱形货物");
  p.railsOnly = selected("单选框_仅轨");
  p.goodsRed = Doc_ControlText(DocToolPanelWindow, "标签_R");
  p.goodsGreen = Doc_ControlText(DocToolPanelWindow, "标签_G");
  p.goodsBlue = Doc_ControlText(DocToolPanelWindow, "标签_B");
  readTierGrid(p);
  AsrsModel = p;
}

const std::string& Asrs_TierText(int row, int column) {
  static const std::string empty;
  if (row < 0 || row >= kAsrsTierRows || column < 0 || column >= kAsrsTierColumns) return empty;
  return AsrsModel.tierGrid[row][column];
}

float Asrs_TierFloat(int row, int column) { return Text_ToFloat(Asrs_TierText(row, column)); }

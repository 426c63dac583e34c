// The design inputs of the page 立库设计 that the part writers read, taken once per run.
#include <utility>

#include "common/text.h"
#include "document/main_window.h"
#include "port/grid/grid.h"
#include "highbay/highbay.h"

// Gathers the inputs of the tool panel's design page into one value, so that its readers work from
// a snapshot and not from live widgets. Asrs_ReadModelParams fills a local AsrsModelParams from
// radios, boxes and the tier grid, passes it through two further readers and then stores it here.
// The tier accessors look only at this stored value, so an edit on the panel reaches them with the
// next read.
AsrsModelParams AsrsModel;

namespace {

bool selected(const char* radio) { return Doc_ControlValue(DocToolPanelWindow, radio) == 1; }

void readTierGrid(AsrsModelParams& p) {
  const GridView* view = Doc_GridView(DocToolPanelWindow, kAsrsTierGridName);
  // Without a grid view the read goes on, and tierGrid keeps what a fresh AsrsModelParams holds.
  if (!view) return;
  for (int r = 0; r < kAsrsTierRows; ++r)
    for (int c = 0; c < kAsrsTierColumns; ++c) p.tierGrid[r][c] = Grid_Text(view->grid, r, c);
}

// The end-frame boxes read as whole numbers.
using EndFrame = AsrsEndFrameInputs;
constexpr std::pair<const char*, long long EndFrame::*> kEndFrameBoxes[] = {
    {"编辑框_立柱顶标高", &EndFrame::uprightTop},  {"编辑框_左架长", &EndFrame::leftLength},
    {"编辑框_右架长", &EndFrame::rightLength},     {"编辑框_左结余", &EndFrame::leftRest},
    {"编辑框_右结余", &EndFrame::rightRest},       {"编辑框_左角度", &EndFrame::leftAngle},
    {"编辑框_右角度", &EndFrame::rightAngle},      {"编辑框_左中板", &EndFrame::leftMidPlate},
    {"编辑框_右中板", &EndFrame::rightMidPlate},   {"编辑框_侧板孔距柱边", &EndFrame::sidePlateHole},
    {"编辑框_顶板孔距上边", &EndFrame::topPlateHole}};

AsrsEndFrameInputs readEndFrame() {
  AsrsEndFrameInputs f;
  for (const auto& [box, member] : kEndFrameBoxes) f.*member = Text_ToInt(Doc_ControlText(DocToolPanelWindow, box));
  f.braceExtension = Text_ToFloat(Doc_ControlText(DocToolPanelWindow, "编辑框_垂直支撑伸出"));
  return f;
}

// The edge offsets of the back bracing and the outer faces.
void readEdgeOffsets(AsrsModelParams& p) {
  p.reinforcedUprights = selected("单选框_有加强立柱");
  p.noReinforcedUprights = selected("单选框_无加强立柱");
  p.edgeUprightExtension = Text_ToFloat(Doc_ControlText(DocToolPanelWindow, "编辑框_边立柱外伸"));
  p.edgeTieLength = Text_ToFloat(Doc_ControlText(DocToolPanelWindow, "编辑框_边连杆长度"));
  p.backToBackGap = Text_ToFloat(Doc_ControlText(DocToolPanelWindow, "编辑框_背背间距"));
}

}  // namespace

void Asrs_ReadModelParams() {
  // Filled from a fresh value and stored in one assignment at the end, so no field of an earlier
  // run survives in AsrsModel unless a reader puts it there.
  AsrsModelParams p;
  p.roofElevation = Text_ToDouble(Doc_ControlText(DocToolPanelWindow, "编辑框_顶部标高"));
  // The same box also feeds endFrame.uprightTop, there as a whole number, so a fraction typed by
  // the user is kept only here.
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
  readEdgeOffsets(p);
  readTierGrid(p);
  Asrs_ReadDesignPageParams(p);
  Asrs_ReadGeneratorParams(p);
  AsrsModel = p;
}

// A cell outside the grid gives a shared empty string, so the returned reference is valid for
// every index. Inside the grid it refers into AsrsModel itself: the next Asrs_ReadModelParams
// changes the text behind it, so copy it to keep it.
const std::string& Asrs_TierText(int row, int column) {
  static const std::string empty;
  if (row < 0 || row >= kAsrsTierRows || column < 0 || column >= kAsrsTierColumns) return empty;
  return AsrsModel.tierGrid[row][column];
}

float Asrs_TierFloat(int row, int column) { return Text_ToFloat(Asrs_TierText(row, column)); }

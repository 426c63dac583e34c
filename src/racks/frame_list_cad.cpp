// The frame list and its drawing: rows by the pass tables of the list's layout.
#include "racks/frame_list_cad.h"

#include <string_view>

#include "cad/blocks.h"
#include "cad/session.h"
#include "cadparts/block_comment.h"
#include "common/text.h"
#include "document/main_window.h"
#include "port/sys/sys.h"
#include "port/ui/ui.h"
#include "racks/rack_cad.h"
#include "racks/scheme_cad.h"

// Collects rack frames from the tool panel and draws them in CAD as blocks, with outlines for five
// buildings and frame rows in the first four. Adding reads the panel once and stores finished
// sizes in SchemeFrameList, so later edits of the panel leave listed frames as they are. Drawing
// first turns each listed frame into a block, then inserts the walls, the rows and the columns.
// The rows name only a main or sub word, so the writing command checks beforehand that the rack
// now on the panel has both blocks in the list. Points pass through the shared CadBasePoint and
// must be converted before each use.
std::vector<RackCadProduct> SchemeFrameList;

namespace {

std::string panelText(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }
float panelFloat(std::string_view control) { return Text_ToFloat(panelText(control)); }
std::string number(double v) { return Comment_Value(CommentForm::Number, v); }

// The name with its main or sub word is the key of the list, since it becomes the block name; a
// second frame of that name is refused and the list stays unchanged.
void addFrame(bool mainFrame) {
  const std::string name = panelText("编辑框_货架名称") + (mainFrame ? kRackCadMainWord : kRackCadSubWord);
  for (const RackCadProduct& r : SchemeFrameList)
    if (r.name == name) {
      Ui_MessageBox(kFrameListDuplicateMessage);
      return;
    }
  const double length = panelFloat("编辑框_货架长度"), upright = panelFloat("编辑框_立柱宽");
  RackCadProduct r;
  r.role = mainFrame ? RackFrameRole::Main : RackFrameRole::Sub;
  // The stored length includes the uprights: a bay of 2300 with uprights of 90 gives a main frame
  // of 2480 and a sub frame of 2390.
  r.length = length + (mainFrame ? 2 : 1) * upright;
  r.depth = panelFloat("编辑框_货架宽");
  r.uprightWidth = upright;
  r.area = Num_Round(panelFloat(mainFrame ? "编辑框_主架面积" : "编辑框_副架面积"), 2);
  r.weight = Num_Round(panelFloat(mainFrame ? "编辑框_主架重量" : "编辑框_副架重量"), 2);
  r.name = name;
  if (mainFrame) r.rackNumber = panelText("组合框_货架编号");
  r.file3d = panelText("编辑框_三维文件");
  SchemeFrameList.push_back(r);
}

// The frame in the block with its base point at the lower-left corner.
struct CornerPoint {
  // Multipliers rather than millimetres, so one table fits frames of different sizes. L is the
  // whole frame length, so {1, -1, 0} is the inner edge of the right upright: 2480 - 90 = 2390.
  double lengths, uprights, depths;  // a·L + b·u along X, c·D along Y
};
struct ListFrameDrawing {
  RackFrameRole role;
  std::vector<std::vector<CornerPoint>> outlines;
  std::vector<std::pair<CornerPoint, CornerPoint>> beams;
};
// The sub frame has no left upright; its beams start at 0, where the preceding frame's upright
// ends. In the main frame they run from u to L - u, so with 2480 and 90 they span the 2300 bay.
const ListFrameDrawing kListFrameDrawings[] = {
    {RackFrameRole::Main,
     {{{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}, {{1, -1, 0}, {1, 0, 0}, {1, 0, 1}, {1, -1, 1}}},
     {{{0, 1, 0}, {1, -1, 0}}, {{0, 1, 1}, {1, -1, 1}}}},
    {RackFrameRole::Sub,
     {{{1, -1, 0}, {1, 0, 0}, {1, 0, 1}, {1, -1, 1}}},
     {{{0, 0, 0}, {1, -1, 0}}, {{0, 0, 1}, {1, -1, 1}}}},
};

CadPoint3 at(const CornerPoint& p, const RackCadProduct& r) {
  return {p.lengths * r.length + p.uprights * r.uprightWidth, p.depths * r.depth, 0};
}

// The block origin is set to 0 so that insertion points mean the frame's lower-left corner, as
// layScheme expects.
void defineBlock(cadapp::Blocks& blocks, const RackCadProduct& r) {
  CadBasePoint = {0, 0, 0};
  Cad_ConvertBasePoint();
  cadapp::Block block = blocks.add(CadBasePointVariant, r.name);
  for (const ListFrameDrawing& f : kListFrameDrawings) {
    if (f.role != r.role) continue;
    for (const std::vector<CornerPoint>& outline : f.outlines) {
      std::vector<CadPoint3> points;
      for (const CornerPoint& p : outline) points.push_back(at(p, r));
      RackCad_AddUprightOutline(block, points);
    }
    for (const auto& [start, end] : f.beams) {
      CadBasePoint = at(start, r);
      Cad_ConvertBasePoint();
      // The start has to be taken here, because the end point goes through the same CadBasePoint
      // and CadBasePointVariant.
      const cadapp::PointArray from = CadBasePointVariant;
      CadBasePoint = at(end, r);
      Cad_ConvertBasePoint();
      RackCad_Colour(block.AddLine(from, CadBasePointVariant), kRackCadBeamColour);
    }
  }
  block.Comments(SchemeFrameComment_Compose(r));
}

// The wanted size is passed as the X and Y scale factors, so this relies on the rectangle drawing
// being one unit wide and high.
void insertRectangle(double x, double y, double xScale, double yScale) {
  const std::string drawing = Sys_RunPath(kFrameListRectangleDrawing);
  Cad_InsertBlock({x, y, 0, drawing.c_str(), xScale, yScale, 1, 0, CadShortInsertPassword.c_str()});
}

// Schemes 1 and 2 run their rows along X and measure them against A; 3 and 4 run along Y and use
// B.
void layScheme(const SchemeCadInputs& in, int s, double Xs) {
  const bool alongX = s <= 2;
  const float R = alongX ? in.A : in.B;
  const SchemePass aisle{in.V + in.D, in.V + in.D, in.D + in.Hb};
  const SchemePass back{in.Hb + in.D, in.P + in.D, in.D + in.V};
  const SchemePass lastOdd{in.Hb + in.D, in.P + in.D, in.V, false, true};
  const SchemePass lastEven{in.V, in.V + in.D, in.Hb, true, true};
  const int n = SchemeCad_SubFrameCount(R, in.Wc, in.J, in.I);
  const double rotation = alongX ? 0 : kRackCadPi / 2;
  // Writes one row: the main frame, then n sub frames. f is the distance of the row from the far
  // edge of the building, so a larger f lies lower or further left.
  auto place = [&](float f) {
    double x = 0, y = in.Wc;
    switch (s) {
      case 1: case 2: x = Xs + in.Wc; y = static_cast<double>(in.B) - f; break;
      // A quarter turn about the lower-left corner puts the depth to the left of the insertion
      // point. Adding D makes f reach the row's left edge here, while in scheme 4 it reaches the
      // right edge.
      case 3: x = Xs + in.D + in.A - f; break;
      default: x = Xs + in.A - f; break;
    }
    SchemeCad_InsertFrame(x, y, rotation, kRackCadMainWord);
    for (int j = 1; j <= n; ++j) {
      // With U 90, Wc 100 and I 2390 the sub frames start at 2580 and 4970.
      const double along = static_cast<double>(in.U) + in.Wc + static_cast<double>(j) * in.I;
      if (alongX)
        SchemeCad_InsertFrame(along + Xs, y, rotation, kRackCadSubWord);
      else
        SchemeCad_InsertFrame(x, along, rotation, kRackCadSubWord);
    }
  };
  CadInsertPoint = {0, 0, 0};
  switch (s) {
    case 1: SchemeCad_RunPasses(in.B - in.Hb, aisle, back, place); break;
    case 2: SchemeCad_RunPasses(in.B - in.V, back, aisle, place); break;
    case 3: SchemeCad_RunPasses(in.A - in.Hb, aisle, back, place); break;
    default: SchemeCad_RunPasses(in.A - in.V - in.D, lastOdd, lastEven, place); break;
  }
}

}  // namespace

std::string SchemeFrameComment_Compose(const RackCadProduct& r) {
  return Text_Join({r.name, r.rackNumber, number(r.weight), number(r.area), number(r.length), number(r.depth),
                    number(r.height), number(r.uprightWidth), Text_FromInt(r.spare), r.file3d},
                   ",");
}

void FrameList_AddMainFrame() { addFrame(true); }
void FrameList_AddSubFrame() { addFrame(false); }
void FrameList_Clear() { SchemeFrameList.clear(); }
void FrameList_ShowCount() { Ui_MessageBox(Text_FromInt(static_cast<long long>(SchemeFrameList.size()))); }

// Looks only for the rack named on the panel now; frames of other racks in the list do not count.
std::string FrameList_CheckCurrentRack() {
  const std::string rack = panelText("编辑框_货架名称");
  for (const char* word : {kRackCadMainWord, kRackCadSubWord}) {
    const std::string name = rack + word;
    bool held = false;
    for (const RackCadProduct& r : SchemeFrameList) held = held || r.name == name;
    if (!held) return "数据中没有块" + name + "，请先加入数据。";
  }
  return "";
}

void SchemeCad_DrawFrameList() {
  Cad_Connect();
  if (CadActiveDocument.empty()) return;
  cadapp::Blocks blocks = CadActiveDocument.Blocks();
  // Blocks must exist before layScheme inserts them by name.
  for (const RackCadProduct& r : SchemeFrameList) defineBlock(blocks, r);
  const SchemeCadInputs in = SchemeCad_ReadInputs();
  for (int b = 1; b <= 5; ++b) {
    const double Xb = SchemeCad_BuildingX(in, b);
    insertRectangle(Xb, 0, in.A, in.B);
    // The outer wall line lies 200 outside on each side, hence 400 more in both sizes.
    insertRectangle(Xb - 200, -200, in.A + 400.0, in.B + 400.0);
  }
  for (int s = 1; s <= 4; ++s) layScheme(in, s, SchemeCad_BuildingX(in, s));
  SchemeCad_ColumnGrid(in, [](int, double x, double y, double w, double h) { insertRectangle(x, y, w, h); });
}

// Each frame is checked on its own: if just one name is taken, the other frame is still added.
void FrameList_OnAdd() {
  FrameList_AddMainFrame();
  FrameList_AddSubFrame();
}

void FrameList_OnWriteToCad() {
  Cad_Connect();
  if (CadApplication.empty()) return;
  // Both checks come before Cad_NewDrawing, so a refusal leaves no empty drawing behind.
  std::string refusal = SchemeCad_CheckInputs();
  if (refusal.empty()) refusal = FrameList_CheckCurrentRack();
  if (!refusal.empty()) {
    Ui_MessageBox(refusal);
    return;
  }
  Cad_NewDrawing();
  SchemeCad_DrawFrameList();
}

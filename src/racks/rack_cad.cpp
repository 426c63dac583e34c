// The frame blocks of 按钮_写到CAD and the comment renewal of 按钮_更新主架 and
// 按钮_更新副架. Geometry tables: vertices in their drawing order, L the frame length,
// D the depth, u the upright width, as multiples of L/2, D/2 and u.
#include "racks/rack_cad.h"

#include <string_view>
#include <vector>

#include "cad/blocks.h"
#include "cad/dimensions.h"
#include "cad/layers_styles.h"
#include "cad/session.h"
#include "cad/texts.h"
#include "cadparts/block_comment.h"
#include "common/text.h"
#include "document/main_window.h"
#include "editor/editor_state.h"
#include "port/ui/ui.h"
#include "racks/scheme_checks.h"
#include "shell/balloon.h"

namespace {

// Turns the rack records and the tool panel's inputs into CAD blocks that carry a comment text.
// When writing, RackCad_WriteFrames builds the records and sets up a new drawing, then
// RackCad_DrawFrameBlocks gives each record a block, fills it from the geometry table, comments it
// and inserts its copies. When updating, a comment is composed from the panel and put on the
// definition of a picked block. The steps share CAD globals such as CadActiveDocument,
// CadTextTarget and CadVertexArray, so connecting comes before using the document, and a target or
// vertex list is set just before the call that uses it.
std::string panelText(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }

// A point a·L/2 + b·u along X, c·D/2 along Y.
struct FramePoint {
  double halfLengths, uprights, halfDepths;
};
struct FrameDrawing {
  RackFrameRole role;
  const char* labelSuffix;  // after the rack number
  std::vector<std::vector<FramePoint>> outlines;  // closed, colour 5
  std::vector<std::pair<FramePoint, FramePoint>> beams;  // colour 1
};
// With L = 2000, D = 800 and u = 90, the point {-1, 1, 1} is (-1000 + 90, 400) = (-910, 400). The
// main frame has an upright inside each end and its beams run between their inner faces. The sub
// frame has only the right-hand upright, so its beams start at -L/2 itself.
const FrameDrawing kFrameDrawings[] = {
    {RackFrameRole::Main,
     "主",
     {{{-1, 0, -1}, {-1, 0, 1}, {-1, 1, 1}, {-1, 1, -1}}, {{1, -1, 1}, {1, 0, 1}, {1, 0, -1}, {1, -1, -1}}},
     {{{-1, 1, 1}, {1, -1, 1}}, {{-1, 1, -1}, {1, -1, -1}}}},
    {RackFrameRole::Sub,
     "副",
     {{{1, 0, 1}, {1, 0, -1}, {1, -1, -1}, {1, -1, 1}}},
     {{{-1, 0, 1}, {1, -1, 1}}, {{-1, 0, -1}, {1, -1, -1}}}},
};
constexpr int kLabelAlignment = 10;  // middle centre

CadPoint3 at(const FramePoint& p, const RackCadProduct& r) {
  return {p.halfLengths * r.length / 2 + p.uprights * r.uprightWidth, p.halfDepths * r.depth / 2, 0};
}

// Cad_AddText is not passed a block, so CadTextTarget must point at this one before the label is
// added. The label sits at the block's origin, which is the centre of the frame.
void drawOne(cadapp::Block& block, const RackCadProduct& r, const FrameDrawing& f) {
  CadTextTarget = block;
  Cad_AddText(r.rackNumber + f.labelSuffix, {0, 0, 0}, r.depth / 2, kLabelAlignment, 0, 1, 0, kRackCadLabelLayer);
  for (const std::vector<FramePoint>& outline : f.outlines) {
    std::vector<CadPoint3> points;
    for (const FramePoint& p : outline) points.push_back(at(p, r));
    RackCad_AddUprightOutline(block, points);
  }
  for (const auto& [start, end] : f.beams)
    RackCad_Colour(block.AddLine(Cad_PointArray(at(start, r)), Cad_PointArray(at(end, r))), kRackCadBeamColour);
}

// The four copies of frame i (1-based) at distance i × L: points and rotations.
struct FrameCopy {
  double x, y;  // multiples of d
  double mainRotation, subRotation;
};
// For d = 4000 the copies stand at (0, 4000), (0, -4000), (4000, 0) and (-4000, 0), with rotations
// in radians. The main outline is symmetrical, so 0 and a quarter turn are enough for it. The sub
// frame has its upright at one end only, so opposite copies are turned half a circle from each
// other.
const FrameCopy kFrameCopies[] = {
    {0, 1, 0, 0},
    {0, -1, 0, kRackCadPi},
    {1, 0, kRackCadPi / 2, kRackCadPi / 2},
    {-1, 0, kRackCadPi / 2, -kRackCadPi / 2},
};

// The insertion refers to the block by name, so the definition must already be in the drawing
// under r.name.
void insertCopies(const RackCadProduct& r, double d, bool mainFrame) {
  for (const FrameCopy& c : kFrameCopies)
    Cad_InsertBlock({c.x * d, c.y * d, 0, r.name.c_str(), 1, 1, 1, mainFrame ? c.mainRotation : c.subRotation,
                     CadShortInsertPassword.c_str()});
}

// The first definition of the drawing named exactly so, or an empty block.
cadapp::Block findBlock(const cadapp::Blocks& blocks, const std::string& name) {
  // Without this test, an entity with an empty name could match a definition whose name is empty
  // too.
  if (name.empty()) return {};
  for (int i = 0; i < blocks.Count(); ++i)
    if (blocks.Item(i).Name() == name) return blocks.Item(i);
  return {};
}

// The comment is composed from the page before the pick and written to the block definition, not
// to the picked insert, so it holds for every insert of that block.
void updateComment(bool mainFrame) {
  const std::string comment = RackFrameComment_FromPage(mainFrame);
  Cad_Connect();
  cadapp::Blocks blocks = CadActiveDocument.Blocks();
  cadapp::Entity picked;
  cadapp::PointArray point;
  CadUtility.GetEntity(picked, point, kRackCadPickPrompt);
  // Only the picked entity's name links it to a definition. An entity whose name matches no
  // definition ends in the message below.
  cadapp::Block block = findBlock(blocks, picked.Name());
  if (block.empty()) {
    Ui_MessageBox(kRackCadNoBlockMessage);
    return;
  }
  const std::string question = "原数据： " + block.Comments() + "\r\n\r\n新数据： " + comment +
                               "\r\n\r\n ，点击 是 钮，执行更改，点击 否 不执行操作!";
  // Old and new text are shown together, and any answer but Yes leaves the block as it was.
  if (Ui_MessageBox(question, "", UiIcon::Information, UiButtons::YesNo) != UiAnswer::Yes) return;
  block.Comments(comment);
  // The comment is read back, so success is reported only when the block really holds the new
  // text.
  if (block.Comments() == comment) Ui_MessageBox(kRackCadUpdatedMessage);
}

}  // namespace

// Cad_SetEntityColor takes only the index and works on CadCurrentEntity, which therefore remains
// set to this entity afterwards.
void RackCad_Colour(const cadapp::Entity& entity, int colourIndex) {
  CadCurrentEntity = entity;
  Cad_SetEntityColor(colourIndex);
}

// The points travel through the shared CadVertexArray, so it is refilled before each polyline.
// Closing the polyline supplies the last edge, so four corners are enough for a rectangle and the
// first point need not be repeated.
void RackCad_AddUprightOutline(cadapp::Block& block, const std::vector<CadPoint3>& points) {
  Cad_FillVertexArray(points);
  cadapp::Entity polyline = block.AddPolyline(CadVertexArray);
  polyline.Closed(true);
  RackCad_Colour(polyline, kRackCadOutlineColour);
}

std::string RackFrameComment_Compose(const RackCadProduct& r) {
  return RackProductComment_Compose({r.name, r.weight, r.area, r.length, r.depth, r.height, r.levels,
                                     r.uprightWidth, r.rackNumber, r.file3d, r.schemeNumber});
}

std::string RackFrameComment_FromPage(bool mainFrame) {
  const double length = Text_ToFloat(panelText("编辑框_货架长度"));
  const double upright = Text_ToFloat(panelText("编辑框_立柱宽"));
  RackProductPageComment c;
  c.productName = panelText("编辑框_货架名称") + (mainFrame ? kRackCadMainWord : kRackCadSubWord);
  c.weight = Text_ToFloat(panelText(mainFrame ? "编辑框_主架重量" : "编辑框_副架重量"));
  c.area = Text_ToFloat(panelText(mainFrame ? "编辑框_主架面积" : "编辑框_副架面积"));
  // The upright width is added once per upright of the frame, two for a main frame and one for a
  // sub frame. A page length of 2000 with uprights of 90 gives 2180 or 2090.
  c.length = length + (mainFrame ? 2 : 1) * upright;
  c.width = panelText("编辑框_货架宽");
  c.height = panelText("编辑框_货架高度");
  c.levels = panelText("编辑框_货架层数");
  c.uprightWidth = panelText("编辑框_立柱宽");
  c.rackNumber = panelText("组合框_货架编号");
  c.modelFile = panelText("编辑框_三维文件");
  c.schemeNumber = panelText("标签_方案编号");
  return RackProductPageComment_Compose(c);
}

void RackCad_AddTextStyleAndLabelLayer() {
  Cad_AddTextStyle(kRackCadTextStyle, " hzst.shx", "gbcbig.shx", 0, 0.7, 0);
  Cad_SetActiveTextStyle(kRackCadTextStyle);
  if (!CadApplication.empty()) CadApplication.handle.ActiveDocument().Layers().Add(kRackCadLabelLayer);
}

void RackCad_DrawFrame(cadapp::Block& block, const RackCadProduct& product) {
  for (const FrameDrawing& f : kFrameDrawings)
    if (f.role == product.role) drawOne(block, product, f);
}

// Needs a connected CAD, since both CadUtility and CadActiveDocument are used. The product name
// given here is the key by which the copies are inserted later.
cadapp::Block RackCad_AddFrameBlock(const RackCadProduct& product) {
  cadapp::PointArray origin;
  CadUtility.CreateTypedArray(origin, cadapp::kDoubleArrayType, 0, 0, 0);
  cadapp::Block block = CadActiveDocument.Blocks().Add(origin, product.name);
  CadTextTarget = block;
  return block;
}

// The inputs are checked only once the CAD application is known to be there, so without it the
// command ends with no message from the check.
void RackCad_WriteFrames() {
  Rack_BuildCadProducts();
  Cad_Connect();
  if (CadApplication.empty()) return;
  const std::string refusal = Scheme_CheckInputs(SchemeReader::Frames);
  if (!refusal.empty()) {
    Ui_MessageBox(refusal);
    return;
  }
  Cad_NewDrawing();
  Cad_RefreshActiveDocument();  // the set-up below works on the new drawing
  RackCad_AddTextStyleAndLabelLayer();
  // RackCad_DrawFrameBlocks activates this layer by reading the same box again, so both places
  // must use the same name.
  Cad_AddLayer(panelText("编辑框_货架名称"), 1, "", 1, true);
  CadScaleSettings.scale = 4000.0 / 100;
  Cad_AddWriterDimensionStyle();
  RackCad_DrawFrameBlocks();
  Balloon_Show(kRackCadInsertedTip);
}

void RackCad_DrawFrameBlocks() {
  Cad_Connect();
  if (CadActiveDocument.empty()) return;
  const std::string layer = panelText("编辑框_货架名称");
  for (std::size_t i = 0; i < RackCadProducts.size(); ++i) {
    const RackCadProduct& r = RackCadProducts[i];
    cadapp::Block block = RackCad_AddFrameBlock(r);
    Cad_SetActiveLayer(-1, layer);
    // The distance grows with the position in the list but uses the record's own length. Two
    // records of 2000 land at 2000 and 4000 from the origin.
    const double d = static_cast<double>(i + 1) * r.length;
    // A record whose role is in neither table entry still gets its block, but the block stays
    // empty, without comment or copies. For the others the definition is drawn before it is
    // inserted.
    for (const FrameDrawing& f : kFrameDrawings) {
      if (f.role != r.role) continue;
      drawOne(block, r, f);
      block.Comments(RackFrameComment_Compose(r));
      insertCopies(r, d, f.role == RackFrameRole::Main);
    }
  }
  // Zooms to the extents of the drawing. The trailing space acts as Enter on the CAD command line.
  Cad_SendCommand("z e ");
}

void RackCad_UpdateMainFrameComment() { updateComment(true); }
void RackCad_UpdateSubFrameComment() { updateComment(false); }

void RackCad_OnWriteToCad() {
  RackCad_WriteFrames();
  Editor_ArmTool("按钮_写到CAD");
}

// The builder frame every platform part block follows.
#include "cad/blocks.h"
#include "cad/layers_styles.h"
#include "cad/session.h"
#include "cad/texts.h"
#include "platform/cad/parts_internal.h"
#include "platform/cad/platform_cad.h"

namespace {

constexpr int kLabelAlignment = 10;  // middle centre: the point is the text's alignment point
constexpr double kLabelRotation = 180;  // degrees
constexpr int kLabelLayerColour = 7;
constexpr int kLabelLayerLineweight = 1;

// Cad_SetEntityColor takes no entity: it works on CadCurrentEntity, which therefore has to be set
// first.
void colour(const cadapp::Entity& entity, int colourIndex) {
  CadCurrentEntity = entity;
  Cad_SetEntityColor(colourIndex);
}

// The label's layer, made first when the drawing has none of that name: the CAD
// would leave the label on the current layer.
void ensureLabelLayer() {
  if (CadActiveDocument.Layers().Item(kPlatformCadLabelLayer).empty())
    Cad_AddLayer(kPlatformCadLabelLayer, kLabelLayerColour, "", kLabelLayerLineweight, true);
}

}  // namespace

// Corners run counter-clockwise from the lower left, and the first is not repeated; the closing
// edge comes from the polyline's closed flag. For 100 by 40 they are (-50, -20), (50, -20), (50,
// 20), (-50, 20).
std::vector<CadPoint3> PlatformCad_CentredRectangle(double a, double b) {
  return {{-a / 2, -b / 2, 0}, {a / 2, -b / 2, 0}, {a / 2, b / 2, 0}, {-a / 2, b / 2, 0}};
}

namespace {

// The text stored in the block's comments. A ready-made composeComments takes precedence; without
// one, composeRecord must be set, and its block name is overwritten so that the record agrees with
// the block.
std::string commentsOf(const PlatformCadBlock& shape) {
  if (shape.composeComments) return shape.composeComments(shape.name);
  PlatformPartComment record = shape.composeRecord();
  record.blockName = shape.name;
  return PlatformPartComment_Compose(record);
}

void addPolylines(cadapp::Block& block, const std::vector<std::vector<CadPoint3>>& outlines, bool closed,
                  int colourIndex) {
  for (const std::vector<CadPoint3>& outline : outlines) {
    // The vertices travel through the shared CadVertexArray, so it is refilled before each
    // AddPolyline.
    Cad_FillVertexArray(outline);
    cadapp::Entity polyline = block.AddPolyline(CadVertexArray);
    polyline.Closed(closed);
    colour(polyline, colourIndex);
  }
}

}  // namespace

// The comments are composed before the look-up, so the composer runs even when the block exists.
// In that case neither geometry nor comments are touched: changed sizes show only under a new
// name.
void PlatformCad_BuildBlock(const PlatformCadBlock& shape) {
  const std::string comments = commentsOf(shape);
  cadapp::Blocks blocks = CadActiveDocument.Blocks();
  // Sets the shared CadPointVariant that blocks.add reads below as the base point. Anything placed
  // in between must not overwrite it.
  Cad_MakePointVariant({0, 0, 0});
  if (!blocks.Item(shape.name).empty()) return;  // kept as it stands
  cadapp::Block block = blocks.add(CadPointVariant, shape.name);
  addPolylines(block, shape.outlines, true, shape.colourIndex);
  addPolylines(block, shape.openOutlines, false, shape.colourIndex);
  for (const PlatformCadCircle& circle : shape.circles) {
    // The shared point can be reused for the centre here, because the block has already been added
    // with the origin.
    Cad_MakePointVariant(circle.centre);
    colour(block.AddCircle(CadPointVariant, circle.radius), shape.colourIndex);
  }
  for (const PlatformCadLine& line : shape.lines) {
    // A line needs two points at once, so each gets its own array instead of the single shared
    // variant.
    cadapp::PointArray start = Cad_PointArray(line.start), end = Cad_PointArray(line.end);
    colour(block.AddLine(start, end), shape.colourIndex);
  }
  if (shape.labelled) {
    ensureLabelLayer();
    // Directs the text into the block definition, so each reference to the block shows it.
    CadTextTarget = block;
    // The label is turned 180 degrees inside the block; a reference inserted at a half turn brings
    // it upright again, 180 + 180 = 360.
    Cad_AddText(shape.name, {0, 0, 0}, shape.labelHeight, kLabelAlignment, kLabelRotation, 1, 0,
                kPlatformCadLabelLayer);
  }
  block.Comments(comments);
}

// Rectangle with an optional diagonal and label. With a = 1000, b = 400 and an inset of 50, the
// diagonal runs from (-500, 150) to (500, -150). The label is 20 high for
// PlatformCadLabel::Twenty, otherwise a tenth of the length, here 100.
void PlatformCad_BuildRectanglePart(const PlatformCadRectanglePart& part, double a, double b, std::string_view prefix,
                                    int colourIndex, std::string_view n, std::string_view partWord,
                                    std::optional<float> inset) {
  PlatformCadBlock block;
  block.name = PlatformCad_BlockName(prefix, partWord, n);
  block.composeRecord = part.compose;
  block.outlines = {PlatformCad_CentredRectangle(a, b)};
  if (inset) block.lines = {{{-a / 2, b / 2 - *inset, 0}, {a / 2, -b / 2 + *inset, 0}}};
  block.colourIndex = colourIndex;
  block.labelled = part.label != PlatformCadLabel::None;
  block.labelHeight = part.label == PlatformCadLabel::Twenty ? 20 : a / 10;
  PlatformCad_BuildBlock(block);
}

// Finds its block by name with an empty prefix, so the block must have been built with an empty
// prefix and the same part word and n.
std::vector<PlatformCadReference> PlatformCad_OriginReference(std::string_view partWord, const std::string& n) {
  return {{PlatformCad_BlockName("", partWord, n), {0, 0, 0}, kPlatformCadHalfTurn}};
}

// The rib parts: the main-beam rib (a labelled rectangle) and the top and bottom ribs
// (a labelled rectangle with one slanted line inside, inset by the small upright edge).
#include "platform/cad/parts_internal.h"
#include "platform/cad/platform_cad.h"

namespace {

using K = PlatformCadRecordKind;

// A row holds all that sets one rib kind apart, so build and insert serve all three through a
// lookup. The slanted flag decides which boxes are read and whether the small upright edge is
// passed on.
struct RibRow {
  K record;
  const char* partWord;
  int* counter;
  const char* page;
  bool slanted;  // top and bottom ribs: b adds the small upright edge, which insets the line
  PlatformPartComment (*compose)();
};
const RibRow kRibRows[] = {
    {K::MainBeamRib, "主梁筋", &PlatformCadMainBeamRibCounter, "主梁筋", false, PlatformCad_ComposeMainBeamRibRecord},
    {K::TopRib, "顶筋", &PlatformCadTopRibCounter, "顶筋", true, PlatformCad_ComposeTopRibRecord},
    {K::BottomRib, "底筋", &PlatformCadBottomRibCounter, "底筋", true, PlatformCad_ComposeBottomRibRecord},
};

// The reference points into the constant table, so it stays valid for the lambda in insert. A kind
// without a row gets the main-beam rib's row, not an error.
const RibRow& rowOf(K kind) {
  for (const RibRow& row : kRibRows)
    if (row.record == kind) return row;
  return kRibRows[0];
}

// Only the composer comes from the row; part word and number are the caller's. An inset of
// std::nullopt means no slanted line, which is not the same as an inset of 0.
void build(K kind, double a, double b, std::string_view prefix, int colourIndex, std::string_view n,
           std::string_view partWord, std::optional<float> inset) {
  PlatformCad_BuildRectanglePart({rowOf(kind).compose, PlatformCadLabel::TenthOfA}, a, b, prefix, colourIndex, n,
                                 partWord, inset);
}

}  // namespace

// The thickness and both whole numbers are unnamed here and in the two builders below: they are
// accepted but have no effect on the block.
void PlatformCad_BuildMainBeamRibBlock(double a, double b, float, std::string_view prefix, int colourIndex,
                                       std::string_view n, std::string_view partWord, int, int) {
  build(K::MainBeamRib, a, b, prefix, colourIndex, n, partWord, std::nullopt);
}
void PlatformCad_BuildTopRibBlock(double a, double b, float, std::string_view prefix, int colourIndex,
                                  std::string_view n, std::string_view partWord, int, int, float e) {
  build(K::TopRib, a, b, prefix, colourIndex, n, partWord, e);
}
void PlatformCad_BuildBottomRibBlock(double a, double b, float, std::string_view prefix, int colourIndex,
                                     std::string_view n, std::string_view partWord, int, int, float e) {
  build(K::BottomRib, a, b, prefix, colourIndex, n, partWord, e);
}

namespace {

void insert(K kind) {
  const RibRow& row = rowOf(kind);
  PlatformCadCommand command;
  command.record = kind;
  command.counter = row.counter;
  // The lambda captures the table row, not the local kind, and reads the boxes only when it runs,
  // so the block takes the values entered at that moment.
  command.build = [&row](const std::string& n) {
    const std::string page = row.page;
    auto box = [&](const char* field) { return "编辑框_" + page + field; };
    const float thickness = Platform_Float(box("料厚"));
    const int colourIndex = PlatformCad_ColourIndexOf("颜色选择器_" + page + "颜色");
    if (!row.slanted) {
      // Here a is the section height and b the width; the slanted ribs below take the width as a
      // and the length as b.
      PlatformCad_BuildMainBeamRibBlock(PlatformCad_Size(box("截面高")), PlatformCad_Size(box("截面宽")), thickness,
                                        "", colourIndex, n, row.partWord, 0, 0);
    } else {
      const float e = Platform_Float(box("小立边"));
      const double a = PlatformCad_Size(box("截面宽"));
      // A length of 200 with an edge of 15 gives b = 215, and the same 15 goes to the builder as
      // the inset.
      const double b = Platform_Float(box("长")) + e;  // single-precision sum, widened
      auto builder = row.record == K::TopRib ? PlatformCad_BuildTopRibBlock : PlatformCad_BuildBottomRibBlock;
      builder(a, b, thickness, "", colourIndex, n, row.partWord, 0, 0, e);
    }
    // Part word and number must be those just given to the builder, or the reference would name
    // another block.
    return PlatformCad_OriginReference(row.partWord, n);
  };
  PlatformCad_RunCommand(command);
}

}  // namespace

void PlatformCad_InsertMainBeamRib() { insert(K::MainBeamRib); }
void PlatformCad_InsertTopRib() { insert(K::TopRib); }
void PlatformCad_InsertBottomRib() { insert(K::BottomRib); }

// The plate parts: top plate, base plate, guard-post connection plate, main-beam
// closure and secondary-beam connection plate, each a centred rectangle block.
#include "platform/cad/parts_internal.h"
#include "platform/cad/platform_cad.h"

namespace {

using Builder = void (*)(double, double, float, std::string_view, int, std::string_view, std::string_view);

// One row describes a plate kind for both sides: the command takes its counter, boxes and flags
// from it, the block builder its record composer and label.
struct PlateRow {
  PlatformCadRecordKind record;
  const char* partWord;
  // A pointer, so that the command raises the global counter itself and not a copy.
  int* counter;
  const char* page;   // the boxes' prefix
  const char* sizeA;  // the box of a, along x
  const char* sizeB;  // the box of b, along y
  PlatformCadRectanglePart part;
  bool makesTextStyle, showsBalloon;
  Builder builder;
};

// Declared ahead to break a circle: the builders look up their row, and the table of rows holds
// the builders' addresses.
const PlateRow& rowOf(PlatformCadRecordKind kind);

void build(PlatformCadRecordKind kind, double a, double b, std::string_view prefix, int colourIndex,
           std::string_view n, std::string_view partWord) {
  // Without an inset no slanted line is drawn; the plates are plain rectangles.
  PlatformCad_BuildRectanglePart(rowOf(kind).part, a, b, prefix, colourIndex, n, partWord, std::nullopt);
}

}  // namespace

// The public builders differ only in the kind they hand on. The thickness has no parameter name
// because the outline does not use it; it is there to fit the Builder signature.
void PlatformCad_BuildTopPlateBlock(double a, double b, float, std::string_view prefix, int colourIndex,
                                    std::string_view n, std::string_view partWord) {
  build(PlatformCadRecordKind::TopPlate, a, b, prefix, colourIndex, n, partWord);
}
void PlatformCad_BuildBasePlateBlock(double a, double b, float, std::string_view prefix, int colourIndex,
                                     std::string_view n, std::string_view partWord) {
  build(PlatformCadRecordKind::BasePlate, a, b, prefix, colourIndex, n, partWord);
}
void PlatformCad_BuildGuardPlateBlock(double a, double b, float, std::string_view prefix, int colourIndex,
                                      std::string_view n, std::string_view partWord) {
  build(PlatformCadRecordKind::GuardPlate, a, b, prefix, colourIndex, n, partWord);
}
void PlatformCad_BuildClosureBlock(double a, double b, float, std::string_view prefix, int colourIndex,
                                   std::string_view n, std::string_view partWord) {
  build(PlatformCadRecordKind::Closure, a, b, prefix, colourIndex, n, partWord);
}
void PlatformCad_BuildConnectionPlateBlock(double a, double b, float, std::string_view prefix, int colourIndex,
                                           std::string_view n, std::string_view partWord) {
  build(PlatformCadRecordKind::ConnectionPlate, a, b, prefix, colourIndex, n, partWord);
}

namespace {

using K = PlatformCadRecordKind;
using L = PlatformCadLabel;
// The part word names the block and the page names the boxes, and they may differ: the guard
// plate's block is "护柱连接板", but its sizes come from boxes beginning 编辑框_护板. The last three rows
// put the section height along x, the first two the section width. A row with a label also needs
// makesTextStyle true, as the three labelled ones have.
const PlateRow kPlateRows[] = {
    {K::TopPlate, "顶板", &PlatformCadTopPlateCounter, "顶板", "截面宽", "截面高",
     {PlatformCad_ComposeTopPlateRecord, L::None}, false, true, PlatformCad_BuildTopPlateBlock},
    {K::BasePlate, "底板", &PlatformCadBasePlateCounter, "底板", "截面宽", "截面高",
     {PlatformCad_ComposeBasePlateRecord, L::None}, true, true, PlatformCad_BuildBasePlateBlock},
    {K::GuardPlate, "护柱连接板", &PlatformCadGuardPlateCounter, "护板", "截面高", "截面宽",
     {PlatformCad_ComposeGuardPlateRecord, L::TenthOfA}, true, false, PlatformCad_BuildGuardPlateBlock},
    {K::Closure, "主梁封口", &PlatformCadClosureCounter, "封口", "截面高", "截面宽",
     {PlatformCad_ComposeClosureRecord, L::TenthOfA}, true, true, PlatformCad_BuildClosureBlock},
    {K::ConnectionPlate, "次梁连接板", &PlatformCadConnectionPlateCounter, "次梁连接", "截面高", "长",
     {PlatformCad_ComposeConnectionPlateRecord, L::Twenty}, true, true, PlatformCad_BuildConnectionPlateBlock},
};

const PlateRow& rowOf(PlatformCadRecordKind kind) {
  for (const PlateRow& row : kPlateRows)
    if (row.record == kind) return row;
  // A kind without a row gets the top plate's. The five kinds used in this file have their own, so
  // a new plate kind needs a row before its command is added.
  return kPlateRows[0];
}

void insert(PlatformCadRecordKind kind) {
  const PlateRow& row = rowOf(kind);
  PlatformCadCommand command;
  // The kind also selects the frame's checks of numbers and texts, so the page's own boxes need no
  // entry in numberBoxes.
  command.record = kind;
  command.makesTextStyle = row.makesTextStyle;
  command.showsBalloon = row.showsBalloon;
  command.counter = row.counter;
  // Capturing by reference holds because the row lives in the static table, not in this function.
  command.build = [&row](const std::string& n) {
    const std::string page = row.page;
    // With the guard plate's row this reads 编辑框_护板截面高 for a and 编辑框_护板截面宽 for b.
    const double a = PlatformCad_Size("编辑框_" + page + row.sizeA);
    const double b = PlatformCad_Size("编辑框_" + page + row.sizeB);
    const float thickness = static_cast<float>(PlatformCad_Size("编辑框_" + page + "料厚"));
    const int colourIndex = PlatformCad_ColourIndexOf("颜色选择器_" + page + "颜色");
    // The prefix is empty because the reference returned next is made from the part word and n
    // alone. The block has to be defined first, under that same name: with n "4" the closure is
    // "主梁封口_4".
    row.builder(a, b, thickness, "", colourIndex, n, row.partWord);
    return PlatformCad_OriginReference(row.partWord, n);
  };
  PlatformCad_RunCommand(command);
}

}  // namespace

void PlatformCad_InsertTopPlate() { insert(K::TopPlate); }
void PlatformCad_InsertBasePlate() { insert(K::BasePlate); }
void PlatformCad_InsertGuardPlate() { insert(K::GuardPlate); }
void PlatformCad_InsertClosure() { insert(K::Closure); }
void PlatformCad_InsertConnectionPlate() { insert(K::ConnectionPlate); }

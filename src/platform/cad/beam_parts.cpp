// The beam parts: main and secondary beams, each the plan outline of the beam, named
// after its section kind and inserted along x and along y.
#include <cmath>

#include "platform/cad/platform_cad.h"

namespace {

using K = PlatformCadRecordKind;
using Builder = void (*)(double, double, float, std::string_view, int, std::string_view, std::string_view, int, int);

// What sets one beam kind apart from the other: where its numbers are read and which builder draws
// it. insert() works from this row alone, so another beam kind needs a row and a builder rather
// than a second insert().
struct BeamRow {
  K record;
  const char* partWord;
  int* counter;
  const char* sectionCombo;
  const char* widthBox;
  const char* thicknessBox;
  const char* picker;
  Builder builder;
};
const BeamRow kMainBeam = {K::MainBeam, "主梁中", &PlatformCadMainBeamCounter, "组合框_主梁截面",
                           "编辑框_主梁截面宽", "编辑框_立柱料厚", "颜色选择器_主梁颜色",
                           PlatformCad_BuildMainBeamBlock};
const BeamRow kSecondaryBeam = {K::SecondaryBeam, "中次梁", &PlatformCadSecondaryBeamCounter, "组合框_次梁截面",
                                "编辑框_次梁截面宽", "编辑框_次梁料厚", "颜色选择器_次梁颜色",
                                PlatformCad_BuildSecondaryBeamBlock};

// Shared body of both beam builders, which differ only in the record composer they hand in.
void build(PlatformPartComment (*compose)(int), double a, double b, std::string_view prefix, int colourIndex,
           std::string_view n, std::string_view partWord, int wholeLength) {
  PlatformCadBlock block;
  block.name = PlatformCad_BlockName(prefix, partWord, n);
  // Captures the composer pointer and the length by value, so the callback does not depend on this
  // call's parameters.
  block.composeRecord = [compose, wholeLength] { return compose(wholeLength); };
  // The length a lies along x and the width b along y, centred on the origin: 6000 by 200 gives
  // corners at x = ±3000 and y = ±100.
  block.outlines = {PlatformCad_CentredRectangle(a, b)};
  block.colourIndex = colourIndex;
  PlatformCad_BuildBlock(block);
}

// Fills in a command and runs it. The boxes are read inside the build callback, not here, so the
// sizes are those in the window when the command calls it.
void insert(const BeamRow& row, const char* lengthBox) {
  PlatformCadCommand command;
  command.record = row.record;
  command.counter = row.counter;
  command.numberBoxes = {lengthBox, row.thicknessBox};
  // The row is captured by reference. That holds because both rows are namespace constants that
  // outlive the command; a temporary row must not be passed in.
  command.build = [&row, lengthBox](const std::string& n) -> std::vector<PlatformCadReference> {
    const double length = PlatformCad_Size(lengthBox);
    const std::string section = Platform_ItemText(row.sectionCombo);
    // The number check has bounded the length: its whole part fits an int.
    const int wholeLength = static_cast<int>(std::trunc(length));
    row.builder(length, PlatformCad_Size(row.widthBox), Platform_Float(row.thicknessBox), section,
                PlatformCad_ColourIndexOf(row.picker), n, row.partWord, Platform_Index(row.sectionCombo), wholeLength);
    // Composed from the same three pieces the builder used, so the references below find the block
    // just built. Change the name in both places or in neither.
    const std::string name = PlatformCad_BlockName(section, row.partWord, n);
    // One block, two references at the origin: the half turn leaves the beam along x, the quarter
    // turn lays it along y.
    return {{name, {0, 0, 0}, kPlatformCadHalfTurn}, {name, {0, 0, 0}, kPlatformCadQuarterTurn}};
  };
  PlatformCad_RunCommand(command);
}

}  // namespace

// The parameter list has to match Builder so that a BeamRow can point here; a plan outline needs
// neither the plate thickness nor the section index.
void PlatformCad_BuildMainBeamBlock(double a, double b, float, std::string_view prefix, int colourIndex,
                                    std::string_view n, std::string_view partWord, int, int wholeLength) {
  build(PlatformCad_ComposeMainBeamRecord, a, b, prefix, colourIndex, n, partWord, wholeLength);
}
void PlatformCad_BuildSecondaryBeamBlock(double a, double b, float, std::string_view prefix, int colourIndex,
                                         std::string_view n, std::string_view partWord, int, int wholeLength) {
  build(PlatformCad_ComposeSecondaryBeamRecord, a, b, prefix, colourIndex, n, partWord, wholeLength);
}

// The grid and standalone commands differ only in the box the length comes from. Each pair shares
// a row, and with it the counter, section and colour.
void PlatformCad_InsertMainBeam() { insert(kMainBeam, "编辑框_主梁长"); }
void PlatformCad_InsertStandaloneMainBeam() { insert(kMainBeam, "编辑框_独立主梁"); }
void PlatformCad_InsertSecondaryBeam() { insert(kSecondaryBeam, "编辑框_次梁长"); }
void PlatformCad_InsertStandaloneSecondaryBeam() { insert(kSecondaryBeam, "编辑框_独立次梁"); }

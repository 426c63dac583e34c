// The bracing parts: the two diagonal bars of a horizontal bracing bay (with their
// bolt holes) and the plan bar of a column brace, from the column grid or from the
// bay typed beside the standalone buttons.
#include <cmath>

#include "common/text.h"
#include "platform/cad/platform_cad.h"

namespace {

constexpr double kBoltRadius = 6.0;
constexpr const char* kDefaultKind = "扁铁";  // no material checked

// Degrees to radians with the ten-decimal half turn.
double radians(double degrees) { return degrees * kPlatformCadHalfTurn / 180; }

float number(const char* box) { return Platform_Float(box); }

// The bay as single-precision numbers, worked out in double.
struct Bay {
  float dx, dy;
};

// ---- Horizontal bracing ----------------------------------------------------------------------

Bay horizontalBay(bool fromGrid) {
  // The standalone bay is taken as typed, with no section or edge distance applied.
  if (!fromGrid) return {number("编辑框_a"), number("编辑框_b")};
  // The first operand is widened so that the whole sum runs in double and is narrowed once, at the
  // return. A pitch of 3000, a top plate of 200 and an edge distance of 50 give 3000 - 200 + 100 =
  // 2900.
  const double dx = (static_cast<double>(number("编辑框_立柱间距横")) - number("编辑框_顶板截面宽")) +
                    2.0 * number("编辑框_水平支撑距左边");
  const double dy = (static_cast<double>(number("编辑框_立柱间距竖")) - number("编辑框_顶板截面高")) +
                    2.0 * number("编辑框_水平支撑距底边");
  return {static_cast<float>(dx), static_cast<float>(dy)};
}

// The grid-based command knows only 角铁 and 扁铁.
std::string horizontalKind(bool fromGrid) {
  if (fromGrid) return Platform_Checked("单选框_角铁") ? "角铁" : kDefaultKind;
  const std::string kind = PlatformCad_HorizontalBracingKind();
  return kind.empty() ? kDefaultKind : kind;
}

// Both horizontal commands come through here; fromGrid selects the source of the bay, the allowed
// kinds and the boxes to check.
void insertHorizontal(bool fromGrid) {
  PlatformCadCommand command;
  command.record = PlatformCadRecordKind::HorizontalBracing;
  command.makesTextStyle = fromGrid;
  command.counter = &PlatformCadHorizontalBracingCounter;
  // Each list holds the boxes its own bay calculation reads, plus the overhang that the pair
  // builder reads. A box newly read by horizontalBay belongs here too.
  if (fromGrid)
    command.numberBoxes = {"编辑框_立柱间距横",     "编辑框_立柱间距竖",     "编辑框_顶板截面宽",  "编辑框_顶板截面高",
                           "编辑框_水平支撑距左边", "编辑框_水平支撑距底边", "编辑框_水平支撑伸出"};
  else
    command.numberBoxes = {"编辑框_a", "编辑框_b", "编辑框_水平支撑伸出"};
  // fromGrid is captured by value, and the bay is worked out only when the command calls back.
  command.build = [fromGrid](const std::string& n) {
    const Bay bay = horizontalBay(fromGrid);
    return PlatformCad_BuildHorizontalBracingPair(bay.dx, bay.dy, horizontalKind(fromGrid), n);
  };
  PlatformCad_RunCommand(command);
}

// ---- Column bracing --------------------------------------------------------------------------

void insertColumnBracing(bool fromGrid) {
  PlatformCadCommand command;
  command.record = PlatformCadRecordKind::ColumnBracing;
  command.counter = &PlatformCadColumnBracingCounter;
  // As with the horizontal bracing, the two modes read different boxes, so each mode lists its
  // own.
  if (fromGrid)
    command.numberBoxes = {"编辑框_立柱间距竖",     "编辑框_立柱截面高",     "编辑框_立柱截面宽",  "编辑框_立柱长",
                           "编辑框_柱间支撑距左边", "编辑框_柱间支撑距底边", "编辑框_柱间支撑伸出"};
  else
    command.numberBoxes = {"编辑框_横距", "编辑框_竖距", "编辑框_柱间支撑标高", "编辑框_柱间支撑伸出"};
  command.build = [fromGrid](const std::string& n) -> std::vector<PlatformCadReference> {
    const float pitch = number("编辑框_立柱间距竖"), columnLength = number("编辑框_立柱长");
    Bay bay{};
    float plan = 0, elevation = 0;
    // The main-beam direction decides which side of the column section is taken off the pitch: the
    // height for index 0, the width otherwise.
    if (fromGrid) {
      const float cs =
          Platform_Index("组合框_主梁方向") == 0 ? number("编辑框_立柱截面高") : number("编辑框_立柱截面宽");
      // The clear span between columns less the edge distance at both ends: a pitch of 3000, a
      // section of 200 and a distance of 50 give 3000 - 200 - 100 = 2700.
      bay.dx = static_cast<float>((static_cast<double>(pitch) - cs) - 2.0 * number("编辑框_柱间支撑距左边"));
      // The same along the column: a length of 4000 with 100 kept free at each end leaves 3800.
      bay.dy = static_cast<float>(static_cast<double>(columnLength) - 2.0 * number("编辑框_柱间支撑距底边"));
      plan = static_cast<float>(static_cast<double>(pitch) - number("编辑框_立柱截面高"));
      elevation = columnLength;
    } else {
      bay = {number("编辑框_横距"), number("编辑框_竖距")};
      plan = bay.dx;
      // Half the bay height is added to the typed level, which gives the middle of the brace:
      // level 1000 and height 2000 give 2000.
      elevation = static_cast<float>(static_cast<double>(number("编辑框_柱间支撑标高")) + bay.dy / 2.0);
    }
    // With no material checked the kind is empty, and it becomes the block name's prefix, so the
    // default is put in before the name is composed.
    std::string kind = PlatformCad_ColumnBracingKind();
    if (kind.empty()) kind = kDefaultKind;
    const std::string name =
        PlatformCad_BuildColumnBrace({bay.dx, bay.dy, plan, elevation}, kind, "柱间支撑", n);
    // The same box gives the bar its width, so bars centred at ±w/2 meet edge to edge on the axis:
    // at w = 50 they cover 0 to 50 and -50 to 0.
    const double w = PlatformCad_Size("编辑框_柱间支撑截面宽");
    std::vector<PlatformCadReference> references = {{name, {0, w / 2, 0}, 0},
                                                    {name, {0, -w / 2, 0}, kPlatformCadHalfTurn}};
    // The standalone command adds a second pair turned along y, offset in x for the same reason;
    // the grid command places only the pair along x.
    if (!fromGrid) {
      references.push_back({name, {w / 2, 0, 0}, kPlatformCadQuarterTurn});
      references.push_back({name, {-w / 2, 0, 0}, kPlatformCadThreeQuarterTurn});
    }
    return references;
  };
  PlatformCad_RunCommand(command);
}

}  // namespace

// The bay's diagonal plus the overhang at both ends, worked out in double and then rounded. A bay
// of 3000 by 4000 with an overhang of 50 gives 5000 + 100 = 5100.
float PlatformCad_BraceLength(float dx, float dy, float overhang) {
  const double x = dx, y = dy;
  return static_cast<float>(Num_Round(std::sqrt(x * x + y * y) + 2.0 * overhang, 1));
}

// Slope of the diagonal in degrees, measured from the dx side: equal sides give 45. A zero dx with
// a positive dy divides to infinity, whose arctangent gives 90; two zeros give no number.
float PlatformCad_BraceAngle(float dx, float dy) {
  return static_cast<float>(Num_Round(std::atan(static_cast<double>(dy) / dx) * 180 / kPlatformCadHalfTurn, 1));
}

// One diagonal bar, drawn straight along x; its slope comes from the reference's rotation. The
// side goes into the record only, so the caller must give the two sides different part words to
// get two blocks.
void PlatformCad_BuildHorizontalBracingBlock(double a, double b, float, std::string_view prefix, int colourIndex,
                                             std::string_view n, std::string_view partWord, int recordLength, int side,
                                             float overhang) {
  PlatformCadBlock block;
  block.name = PlatformCad_BlockName(prefix, partWord, n);
  block.composeRecord = [recordLength, side] { return PlatformCad_ComposeHorizontalBracingRecord(recordLength, side); };
  block.outlines = {PlatformCad_CentredRectangle(a, b)};
  // Taking the overhang off again puts the holes at the ends of the bay's diagonal: a bar of 5100
  // with an overhang of 50 has them at ±2500, which is 5000 apart.
  const double hole = a / 2 - overhang;
  block.circles = {{{-hole, 0, 0}, kBoltRadius}, {{hole, 0, 0}, kBoltRadius}};
  block.colourIndex = colourIndex;
  PlatformCad_BuildBlock(block);
}

// The outline uses the plan length, not the true length, because a sloping bar looks shorter from
// above. The true length, angle and elevation go into the record.
void PlatformCad_BuildColumnBracingBlock(double, double b, float, std::string_view prefix, int colourIndex,
                                         std::string_view n, std::string_view partWord, float braceLength,
                                         float planLength, float braceAngle, float elevation) {
  PlatformCadBlock block;
  block.name = PlatformCad_BlockName(prefix, partWord, n);
  // Copies the four numbers, so the callback does not refer back to this call's parameters.
  block.composeRecord = [=] {
    return PlatformCad_ComposeColumnBracingRecord(braceLength, planLength, braceAngle, elevation);
  };
  block.outlines = {PlatformCad_CentredRectangle(planLength, b)};
  block.colourIndex = colourIndex;
  PlatformCad_BuildBlock(block);
}

// Builds the left and right bars and returns their references without inserting them. Both bars
// share length, width and colour; they differ in name, recorded side and direction of rotation.
std::vector<PlatformCadReference> PlatformCad_BuildHorizontalBracingPair(float dx, float dy, std::string_view kind,
                                                                         std::string_view n) {
  const float v = number("编辑框_水平支撑伸出");
  const float length = PlatformCad_BraceLength(dx, dy, v);
  const float angle = PlatformCad_BraceAngle(dx, dy);
  const int colourIndex = PlatformCad_ColourIndexOf("颜色选择器_水平支撑颜色");
  const double width = PlatformCad_Size("编辑框_水平支撑截面宽");
  const float thickness = number("编辑框_水平支撑料厚");
  // Starts at 0, so the record has a defined length even if the conversion stores nothing.
  int recordLength = 0;
  Num_ToInt(length, recordLength);
  for (int side : {0, 1})
    PlatformCad_BuildHorizontalBracingBlock(length, width, thickness, kind, colourIndex, n,
                                            side == 0 ? "水平支撑左" : "水平支撑右", recordLength, side, v);
  // Opposite rotations about the origin make the bars cross at their middles: a square bay gives
  // +45 and -45 degrees. The part words must match those in the loop above, or the references name
  // no block built here.
  return {{PlatformCad_BlockName(kind, "水平支撑左", n), {0, 0, 0}, radians(angle)},
          {PlatformCad_BlockName(kind, "水平支撑右", n), {0, 0, 0}, -radians(angle)}};
}

// Builds the block and returns its name; placing it is left to the caller. The bay's dx and dy
// give the true length and angle, while the plan length and elevation are taken from the size as
// given.
std::string PlatformCad_BuildColumnBrace(const PlatformCadColumnBraceSize& size, std::string_view kind,
                                         std::string_view partWord, std::string_view n) {
  const float length = PlatformCad_BraceLength(size.dx, size.dy, number("编辑框_柱间支撑伸出"));
  const float angle = PlatformCad_BraceAngle(size.dx, size.dy);
  PlatformCad_BuildColumnBracingBlock(length, PlatformCad_Size("编辑框_柱间支撑截面宽"), number("编辑框_柱间支撑料厚"),
                                      kind, PlatformCad_ColourIndexOf("颜色选择器_柱间支撑颜色"), n, partWord, length,
                                      size.plan, angle, size.elevation);
  return PlatformCad_BlockName(kind, partWord, n);
}

// True reads the bay from the column grid's boxes, false from those typed for the standalone
// buttons.
void PlatformCad_InsertHorizontalBracing() { insertHorizontal(true); }
void PlatformCad_InsertStandaloneHorizontalBracing() { insertHorizontal(false); }
void PlatformCad_InsertColumnBracing() { insertColumnBracing(true); }
void PlatformCad_InsertStandaloneColumnBracing() { insertColumnBracing(false); }

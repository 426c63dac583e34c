// The guardrail and guard-post parts: the platform's extents, the division of an edge
// into post intervals, the guardrail comment, the rail and post blocks and the three
// commands, whose sections, colours and rail rows come from the tool panel's stored
// guardrail template and guard-post section record.
#include <cmath>

#include "common/text.h"
#include "document/settings_table.h"
#include "platform/accessories.h"  // Platform_GuardBayCount
#include "platform/cad/platform_cad.h"
#include "platform/generator.h"
#include "platform/templates.h"

namespace {

// The fields of the guardrail template G and of the guard-post section record P.
enum GuardrailField : std::size_t {
  // Zero-based positions after the split on "/". Fields 1, 5 and 10 are read from both records,
  // but 23 and 24 differ: in G they hold the guardrail height and the rail rows, in P the section
  // name and the section index. An index of one enum must not be used on the other record there.
  kSectionWidth = 0,
  kSectionHeight = 1,
  kThickness = 5,
  kColour = 10,
  kGuardrailHeight = 23,
  kRailRows = 24,
  kTubeKind = 25,
};
enum GuardPostField : std::size_t { kPostSectionName = 23, kPostSectionIndex = 24 };
// The fields the guardrail comment writes into: up to the elevation, field 6.
constexpr std::size_t kGuardrailCommentFields = 7;

float fieldNumber(const std::vector<std::string>& fields, std::size_t i) { return Text_ToFloat(Text_Field(fields, i)); }

// A stored number as a whole number; 0 when it does not fit an int.
int wholeOf(double value) {
  // Stays 0 when the conversion leaves it alone, which is why the result of Num_ToInt need not be
  // tested here.
  int whole = 0;
  Num_ToInt(value, whole);
  return whole;
}

// The template's colour into the picker, then the picker's colour index.
int templateColour(const std::vector<std::string>& fields, const char* picker) {
  // The colour goes through the picker because PlatformCad_ColourIndexOf takes a control name, not
  // a number. Building a rail or a post therefore changes the picker in the window, and this write
  // must come before the index is read.
  Platform_SetColour(picker, wholeOf(Text_ToDouble(Text_Field(fields, kColour))));
  return PlatformCad_ColourIndexOf(picker);
}

// Runs before the drawing is opened and the counter raised, so railReferences later works with a
// row count from 0 to 100.
std::string refuseRailRows() { return PlatformCad_RailRows() < 0 ? kPlatformCadRailRowsMessage : ""; }

// G field 25 + part word + "_" + n, once per rail row at the point.
std::vector<PlatformCadReference> railReferences(const std::vector<std::pair<const char*, CadPoint3>>& rails,
                                                 const std::string& n) {
  const std::string tube = Text_Field(PlatformCad_GuardrailTemplate(), kTubeKind);
  // The row number does not enter the position: the references of one rail lie on the same point.
  // Two rails and 3 rows give 6 references in the order long, short, long, short, long, short.
  // With 0 rows the list is empty, though the blocks have been defined by then.
  std::vector<PlatformCadReference> references;
  for (int row = 0, rows = PlatformCad_RailRows(); row < rows; ++row)
    for (const auto& [partWord, point] : rails)
      references.push_back({PlatformCad_BlockName(tube, partWord, n), point, kPlatformCadHalfTurn});
  return references;
}

void buildRail(double length, const char* partWord, const std::string& n) {
  // The frame has raised the counter before a build runs, so the number passed here is that of n.
  // PlatformCad_BuildGuardrailBlock leaves this parameter unnamed, so it has no effect on the
  // block.
  PlatformCad_BuildTemplateRail(length, partWord, n, wholeOf(PlatformCadGuardrailCounter));
}

// The int counter stays null, which makes the frame raise the float one. Both guardrail commands
// start from here and so draw their numbers from one sequence: a standalone rail after rail 4 gets
// number 5.
PlatformCadCommand guardrailCommand() {
  PlatformCadCommand command;
  command.record = PlatformCadRecordKind::Guardrail;
  command.floatCounter = &PlatformCadGuardrailCounter;
  command.refuse = refuseRailRows;
  return command;
}

}  // namespace

int PlatformCad_RailRows() {
  const double rows = Text_ToDouble(Text_Field(PlatformCad_GuardrailTemplate(), kRailRows));
  int whole = 0;
  // -1 can mark a refused value because 0 is a valid count. A stored 100 passes, 101 gives -1.
  if (!Num_ToInt(rows, whole) || whole < 0 || whole > kPlatformCadMaxRailRows) return -1;
  return whole;
}

void PlatformCad_BuildTemplateRail(double length, std::string_view partWord, std::string_view n, int spare) {
  const std::vector<std::string> g = PlatformCad_GuardrailTemplate();
  const int colourIndex = templateColour(g, "颜色选择器_护栏颜色");
  // Field 1, the section height, becomes the size across the rail. The length goes in twice: as
  // the drawn size, and as a whole number for the comment.
  PlatformCad_BuildGuardrailBlock(length, fieldNumber(g, kSectionHeight), fieldNumber(g, kThickness),
                                  Text_Field(g, kTubeKind), colourIndex, n, partWord, spare, wholeOf(length));
}

// Nothing is kept between calls: the cell is read and split again, so each call works on its own
// copy, and the caller may resize or change it.
std::vector<std::string> PlatformCad_GuardrailTemplate() {
  return Text_Split(Settings_Read(kPlatformCadGuardrailRow, kPlatformCadGuardrailColumn), "/");
}
std::vector<std::string> PlatformCad_GuardPostSection() {
  return Text_Split(Settings_Read(kPlatformCadGuardPostRow, kPlatformCadGuardPostColumn), "/");
}

PlatformCadExtents PlatformCad_PlatformExtents() {
  const double m = static_cast<double>(Platform_Whole("编辑框_主梁跨数"));
  const double k = static_cast<double>(Platform_Whole("编辑框_次梁跨数"));
  const float h = Platform_Float("编辑框_立柱间距横"), v = Platform_Float("编辑框_立柱间距竖");
  const bool alongY = Platform_Index("组合框_主梁方向") == 1;
  // The spans along the main beams take the spacing of the direction they run in, and the cross
  // spans take the other one. With 3 main and 2 secondary spans, h 4000 and v 5000, index 0 gives
  // 12000 by 10000; index 1 swaps the spacings and gives 15000 by 8000.
  const double m0 = m * (alongY ? v : h), c0 = k * (alongY ? h : v);
  auto whole = [](const char* box) { return static_cast<double>(Platform_Whole(box)); };
  PlatformCadExtents extents;
  auto set = [&](double along, double across) {
    extents = {static_cast<float>(m0 + along), static_cast<float>(c0 + across)};
  };
  // What is added to the column grid depends on the platform type, and a later checked type
  // overwrites an earlier one. With none checked both sizes stay 0. A grid of 12000 by 10000, with
  // a top plate width of 300 and a main beam width of 200, becomes 12300 by 10200 here.
  if (Platform_Checked("单选框_重型平台")) set(whole("编辑框_顶板截面宽"), whole("编辑框_主梁截面宽"));
  if (Platform_Checked("单选框_C梁平台")) set(whole("编辑框_顶板截面宽"), 0);
  if (Platform_Checked("单选框_货架平台")) set(whole("编辑框_立柱截面宽"), whole("编辑框_立柱截面高"));
  return extents;
}

PlatformCadEdgeDivision PlatformCad_DivideEdge(float length, float spacing) {
  // Written as negated comparisons so that a NaN also ends here, since comparing it with 0 gives
  // false.
  if (!(length > 0) || !(spacing > 0)) return {};
  const long long count = Platform_GuardBayCount(length, spacing);
  if (count <= 0) return {};
  // The spacing is an upper limit, and the pitch is what the edge really gets. A length of 10000
  // at 1500 needs 7 intervals with a pitch of about 1428.57, while 9000 gives 6 intervals of
  // exactly 1500.
  return {count, static_cast<float>(length / static_cast<float>(count))};
}

PlatformGuardrailComment PlatformCad_ComposeGuardrailRecord(int length) {
  std::vector<std::string> g = PlatformCad_GuardrailTemplate();
  if (g.size() < kGuardrailCommentFields) g.resize(kGuardrailCommentFields);  // the missing fields empty
  PlatformGuardrailComment comment;
  comment.guardrailRecord = Text_Join(g, "/") + "/";  // each field closed, so an empty last one stays
  comment.length = length;
  comment.平台总高 = Platform_Text("编辑框_平台总高");
  comment.drawingNumber = Settings_Read(kPlatformCadGuardrailDrawingRow, kPlatformCadGuardrailDrawingColumn);
  comment.header = PlatformCad_ReadHeader();
  return comment;
}

void PlatformCad_BuildGuardrailBlock(double length, double width, float, std::string_view prefix, int colourIndex,
                                     std::string_view n, std::string_view partWord, int, int recordLength) {
  PlatformCadBlock block;
  block.name = PlatformCad_BlockName(prefix, partWord, n);
  // The rail sets composeComments because its comment is a PlatformGuardrailComment, a different
  // type from the one composeRecord returns. The length is captured by value, and the name is
  // filled in only when the frame passes it.
  block.composeComments = [recordLength](const std::string& name) {
    PlatformGuardrailComment comment = PlatformCad_ComposeGuardrailRecord(recordLength);
    comment.blockName = name;
    // If the comment cannot be composed, the block's Comments text is empty.
    return PlatformGuardrailComment_Compose(comment).value_or("");
  };
  block.outlines = {PlatformCad_CentredRectangle(length, width)};
  block.colourIndex = colourIndex;
  PlatformCad_BuildBlock(block);
}

void PlatformCad_BuildGuardPostBlock(double width, double depth, float, std::string_view prefix, int colourIndex,
                                     std::string_view n, std::string_view partWord, int, int postLength,
                                     float elevation) {
  PlatformCadBlock block;
  block.name = PlatformCad_BlockName(prefix, partWord, n);
  // The outline shows only the cross-section, so the post's length and elevation reach the drawing
  // through this record alone.
  block.composeRecord = [postLength, elevation] { return PlatformCad_ComposeGuardPostRecord(postLength, elevation); };
  block.outlines = {PlatformCad_CentredRectangle(width, depth)};
  block.colourIndex = colourIndex;
  PlatformCad_BuildBlock(block);
}

void PlatformCad_InsertGuardrail() {
  PlatformCadCommand command = guardrailCommand();
  // The boxes for the three platform types are listed together, so a text that is no number
  // refuses the command even if it stands in a box the checked type does not use.
  command.numberBoxes = {"编辑框_主梁跨数",   "编辑框_次梁跨数",   "编辑框_立柱间距横", "编辑框_立柱间距竖",
                         "编辑框_顶板截面宽", "编辑框_主梁截面宽", "编辑框_立柱截面宽", "编辑框_立柱截面高",
                         "编辑框_护柱间距",   "编辑框_栏柱间隙"};
  // The two rails are a pitch of their edge less the post depth long.
  command.refuse = [] {
    if (std::string refusal = refuseRailRows(); !refusal.empty()) return refusal;
    // The negation refuses a NaN as well as a negative gap; a gap of 0 passes.
    if (!(Platform_Double("编辑框_栏柱间隙") >= 0)) return Platform_BoxCaption("编辑框_栏柱间隙") + kPlatformNegativeMessage;
    // From here the check repeats the arithmetic of the build step below. A change to the edge
    // lengths or the pitch must be made in both, or a rail of zero or negative length could get
    // past the check.
    const PlatformCadExtents extents = PlatformCad_PlatformExtents();
    const std::vector<std::string> p = PlatformCad_GuardPostSection();
    const float w0 = fieldNumber(p, kSectionWidth), w1 = fieldNumber(p, kSectionHeight);
    const float gap = Platform_Float("编辑框_栏柱间隙"), spacing = Platform_Float("编辑框_护柱间距");
    for (const PlatformCadEdgeDivision& d :
         {PlatformCad_DivideEdge(static_cast<float>(static_cast<double>(extents.along) - w0), spacing),
          PlatformCad_DivideEdge(static_cast<float>(extents.across + 2.0 * w1 + w0 + gap), spacing)})
      if (d.count > 0 && !(d.pitch - w1 > 0)) return Platform_BoxCaption("编辑框_护柱间距") + kPlatformPostSpacingMessage;
    // The lambda declares no return type, so its returns must agree on std::string; a bare "" here
    // would not compile.
    return std::string();
  };
  command.build = [](const std::string& n) {
    const PlatformCadExtents extents = PlatformCad_PlatformExtents();
    const std::vector<std::string> p = PlatformCad_GuardPostSection();
    const float w0 = fieldNumber(p, kSectionWidth), w1 = fieldNumber(p, kSectionHeight);
    const float gap = Platform_Float("编辑框_栏柱间隙"), spacing = Platform_Float("编辑框_护柱间距");
    const PlatformCadEdgeDivision along =
        PlatformCad_DivideEdge(static_cast<float>(static_cast<double>(extents.along) - w0), spacing);
    // The cross edge gains the post section height on both sides; the post section width and the
    // gap are added in the division below. An extent of 10000, w1 80, w0 60 and a gap of 20 give
    // 10160 and then 10240.
    const float across = static_cast<float>(extents.across + 2.0 * w1);
    const PlatformCadEdgeDivision crossEdge =
        PlatformCad_DivideEdge(static_cast<float>(static_cast<double>(across) + w0 + gap), spacing);
    // An edge without an interval (a platform of no type has none) gets no rail.
    std::vector<std::pair<const char*, CadPoint3>> rails;
    // The count only decides whether a rail exists. What is built is the rail of one interval, not
    // a row along the edge.
    if (along.count > 0) {
      // The post depth is taken off the pitch, leaving the clear length between posts. With an
      // extent of 6060, w0 60 and a spacing of 1500, 6000 divides into 4 intervals of 1500; a w1
      // of 80 then leaves a rail of 1420.
      buildRail(static_cast<float>(static_cast<double>(along.pitch) - w1), "长护栏", n);
      rails.push_back({"长护栏", {0, 0, 0}});
    }
    if (crossEdge.count > 0) {
      buildRail(static_cast<float>(static_cast<double>(crossEdge.pitch) - w1), "短护栏", n);
      // Moved 500 along y so that it does not lie on the long rail at the origin.
      rails.push_back({"短护栏", {0, 500, 0}});
    }
    return railReferences(rails, n);
  };
  PlatformCad_RunCommand(command);
}

void PlatformCad_InsertStandaloneGuardrail() {
  PlatformCadCommand command = guardrailCommand();
  command.numberBoxes = {"编辑框_独立护栏长"};
  command.refuse = [] {
    if (std::string refusal = refuseRailRows(); !refusal.empty()) return refusal;
    // The length comes straight from its box, without extents or division, so this is the only
    // test that keeps a zero or negative rail out.
    return Platform_Double("编辑框_独立护栏长") > 0 ? std::string()
                                                  : Platform_BoxCaption("编辑框_独立护栏长") + kPlatformNotPositiveMessage;
  };
  command.build = [](const std::string& n) {
    buildRail(Platform_Float("编辑框_独立护栏长"), "护栏", n);
    return railReferences({{"护栏", {0, 500, 0}}}, n);
  };
  PlatformCad_RunCommand(command);
}

void PlatformCad_InsertGuardPost() {
  PlatformCadCommand command;
  command.record = PlatformCadRecordKind::GuardPost;
  command.counter = &PlatformCadGuardPostCounter;
  command.numberBoxes = {"编辑框_主梁截面高", "编辑框_次梁截面高", "编辑框_主梁标高", "编辑框_次梁标高"};
  // The return type is spelled out because the braced list at the end gives the compiler nothing
  // to deduce it from.
  command.build = [](const std::string& n) -> std::vector<PlatformCadReference> {
    const std::vector<std::string> g = PlatformCad_GuardrailTemplate(), p = PlatformCad_GuardPostSection();
    const float deck = Text_ToFloat(Settings_Read(kPlatformCadDeckHeightRow, kPlatformCadDeckHeightColumn));
    const std::string section = Text_Field(p, kPostSectionName);
    auto post = [&](const char* partWord, const char* beamHeight, const char* elevation) {
      const int colourIndex = templateColour(p, "颜色选择器_护柱颜色");
      // The post reaches from the beam's underside to the guardrail's height, so the parts add up:
      // a guardrail height of 1100, a beam of 300 and a deck of 4 give 1404. Only that height
      // comes from G; section, thickness and colour come from P.
      const double length = static_cast<double>(fieldNumber(g, kGuardrailHeight)) + Platform_Float(beamHeight) + deck;
      PlatformCad_BuildGuardPostBlock(fieldNumber(p, kSectionWidth), fieldNumber(p, kSectionHeight),
                                      fieldNumber(p, kThickness), section, colourIndex, n, partWord,
                                      wholeOf(Text_ToDouble(Text_Field(p, kPostSectionIndex))), wholeOf(length),
                                      Platform_Float(elevation));
    };
    post("护柱长", "编辑框_主梁截面高", "编辑框_主梁标高");
    post("护柱短", "编辑框_次梁截面高", "编辑框_次梁标高");
    const double depth = fieldNumber(p, kSectionHeight);
    // These names must match the ones the builder composed from the same section, part word and n,
    // or the references would point to blocks that were not defined. The short post stands five
    // section heights up the y axis: a height of 80 puts it at 400.
    return {{PlatformCad_BlockName(section, "护柱长", n), {0, 0, 0}, kPlatformCadHalfTurn},
            {PlatformCad_BlockName(section, "护柱短", n), {0, 5 * depth, 0}, kPlatformCadHalfTurn}};
  };
  PlatformCad_RunCommand(command);
}

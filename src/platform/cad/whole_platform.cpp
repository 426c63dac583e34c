// The whole platform in CAD: 平台CAD总 builds one block of every part kind in a new
// drawing and lays the platform out on its column grid; 插入平台cad lays it out again
// against the blocks of the last build.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "cad/blocks.h"
#include "cad/dimensions.h"
#include "cad/layers_styles.h"
#include "cad/session.h"
#include "common/text.h"
#include "document/object_table.h"
#include "document/objects.h"
#include "document/settings_table.h"
#include "platform/cad/platform_cad.h"
#include "platform/cad/whole_platform.h"
#include "platform/cad/whole_platform_beams.h"
#include "port/ui/ui.h"
#include "shell/balloon.h"

namespace {

constexpr const char* kLinetypeFile = "acadiso.lin";
constexpr const char* kLinetypes[] = {"ACAD_ISO03W100", "DASHDOT2"};
// The spaces act as Enter on the command line; without the last one the command would wait for
// input.
constexpr const char* kZoomExtents = "z e ";
// Gives 25; the double literal keeps the division out of whole-number arithmetic.
constexpr double kWholePlatformScale = 2500.0 / 100;

// Cuts toward zero and does not round: 2999.9 gives 2999. The value must fit an int.
int wholeOf(double value) { return static_cast<int>(value); }
double size(const char* box) { return PlatformCad_Size(box); }
std::string counterText(int counter) { return std::to_string(counter); }

// The counters the full build raises, in their order.
int* const kRaisedCounters[] = {
    &PlatformCadColumnCounter,       &PlatformCadBasePlateCounter,        &PlatformCadTopPlateCounter,
    &PlatformCadMainBeamCounter,     &PlatformCadSecondaryBeamCounter,    &PlatformCadGuardPostCounter,
    &PlatformCadHorizontalBracingCounter, &PlatformCadBottomRibCounter,   &PlatformCadTopRibCounter,
    &PlatformCadMainBeamRibCounter,  &PlatformCadClosureCounter,          &PlatformCadConnectionPlateCounter,
    &PlatformCadGuardPlateCounter,
};

using PlateBuilder = void (*)(double, double, float, std::string_view, int, std::string_view, std::string_view);
using RibBuilder = void (*)(double, double, float, std::string_view, int, std::string_view, std::string_view, int,
                            int, float);

// One block of the full build: which platform types build it and how.
struct WholePlatformBuild {
  // The 货架平台 option decides: RackOnly rows run when it is checked, OtherOnly rows when it is not.
  enum Types { All, RackOnly, OtherOnly } types;
  // Holds what to read, not values read: the boxes, colours and counters are looked up when the
  // function is called.
  std::function<void()> build;
};

// The captured strings are captions of window boxes, and the counter is kept as a pointer. Since
// the table is made once, capturing the counter's value would freeze the block number at the first
// build.
std::function<void()> plate(PlateBuilder builder, const char* a, const char* b, const char* t, const char* picker,
                            int* counter, const char* partWord) {
  return [=] {
    builder(size(a), size(b), static_cast<float>(size(t)), "", PlatformCad_ColourIndexOf(picker),
            counterText(*counter), partWord);
  };
}
// Does for the full build what the single rib command does: the edge e is added to the length and
// also passed on as the inset.
std::function<void()> rib(RibBuilder builder, const char* a, const char* length, const char* edge, const char* t,
                          const char* picker, int* counter, const char* partWord) {
  return [=] {
    const float e = static_cast<float>(size(edge));
    // Both operands are cut to float before adding, so the sum matches the single rib command's; a
    // length of 300 and an edge of 15 give 315.
    const double b = static_cast<float>(size(length)) + e;  // single-precision sum, widened
    builder(size(a), b, static_cast<float>(size(t)), "", PlatformCad_ColourIndexOf(picker), counterText(*counter),
            partWord, 0, 0, e);
  };
}
// The extra length is 0 for the ordinary column; the rack's taller one passes
// rackColumnExtraLength. Section name and list index come from the same list box, so they describe
// one choice.
std::function<void()> column(int extraLengthOfRack, const char* partWord) {
  return [=] {
    PlatformCad_BuildColumnBlock(size("编辑框_立柱截面宽"), size("编辑框_立柱截面高"),
                                 static_cast<float>(size("编辑框_立柱料厚")), Platform_ItemText("选择列表框_立柱"),
                                 PlatformCad_ColourIndexOf("颜色选择器_立柱颜色"),
                                 counterText(PlatformCadColumnCounter), partWord, Platform_Index("选择列表框_立柱"),
                                 extraLengthOfRack);
  };
}
// The length box is used twice: in full as the first size and cut to a whole number as the last
// argument, so 5999.6 is passed as 5999.6 and as 5999.
std::function<void()> mainBeam(const char* length, const char* partWord) {
  return [=] {
    PlatformCad_BuildMainBeamBlock(size(length), size("编辑框_主梁截面宽"), static_cast<float>(size("编辑框_立柱料厚")),
                                   Platform_ItemText("组合框_主梁截面"), PlatformCad_ColourIndexOf("颜色选择器_主梁颜色"),
                                   counterText(PlatformCadMainBeamCounter), partWord,
                                   Platform_Index("组合框_主梁截面"), wholeOf(size(length)));
  };
}
// Works like mainBeam, with the length passed both in full and cut. Three rows of the table use
// it, differing in part word and, for 长次梁, in the length box.
std::function<void()> secondaryBeam(const char* length, const char* partWord) {
  return [=] {
    PlatformCad_BuildSecondaryBeamBlock(size(length), size("编辑框_次梁截面宽"), static_cast<float>(size("编辑框_次梁料厚")),
                                        Platform_ItemText("组合框_次梁截面"),
                                        PlatformCad_ColourIndexOf("颜色选择器_次梁颜色"),
                                        counterText(PlatformCadSecondaryBeamCounter), partWord,
                                        Platform_Index("组合框_次梁截面"), wholeOf(size(length)));
  };
}

// The guard-post section record P, the guardrail template G and the deck height, their
// numbers in single precision as the guard-post command reads them; a record shorter
// than read gives empty fields (0).
struct GuardInputs {
  // The initializers do the reading, so making a GuardInputs takes a fresh snapshot of both
  // records and the deck height.
  std::vector<std::string> p = PlatformCad_GuardPostSection(), g = PlatformCad_GuardrailTemplate();
  float deck = Text_ToFloat(Settings_Read(kPlatformCadDeckHeightRow, kPlatformCadDeckHeightColumn));
  float field(const std::vector<std::string>& fields, std::size_t i) const {
    return i < fields.size() ? Text_ToFloat(fields[i]) : 0;
  }
  std::string text(const std::vector<std::string>& fields, std::size_t i) const {
    return i < fields.size() ? fields[i] : std::string();
  }
};
std::function<void()> guardPost(bool longPost, const char* partWord) {
  return [=] {
    // Made inside the lambda so that each build reads the current records; outside it, the static
    // table would keep the first ones.
    const GuardInputs in;
    // G field 23 + the beam height + the deck, the long post stacked on both beams.
    const char* beamHeight = longPost ? "编辑框_主梁截面高" : "编辑框_次梁截面高";
    // With field 23 at 1100, a beam height of 300 and a deck of 30, the length is 1430.
    double length = static_cast<double>(in.field(in.g, 23)) + size(beamHeight) + in.deck;
    // Only the long post grows, and only when 次梁平接 is not checked: a secondary beam of 200 turns
    // 1430 into 1630.
    if (longPost && !Platform_Checked("单选框_次梁平接")) length += size("编辑框_次梁截面高");
    // Field 24 is parsed from its text as a double before it is cut, while fields 0, 1 and 5 pass
    // through float. Field 23 is the name prefix, which the layout needs to find the post again.
    PlatformCad_BuildGuardPostBlock(in.field(in.p, 0), in.field(in.p, 1), static_cast<float>(in.field(in.p, 5)),
                                    in.text(in.p, 23), PlatformCad_ColourIndexOf("颜色选择器_护柱颜色"),
                                    counterText(PlatformCadGuardPostCounter), partWord, wholeOf(Text_ToDouble(in.text(in.p, 24))),
                                    wholeOf(length), static_cast<float>(size(longPost ? "编辑框_主梁标高" : "编辑框_次梁标高")));
  };
}
// The guardrail field is cut before the deck is added and the sum is cut again, so the order
// matters: 1100.7 and 30.5 give 1130, where a single cut at the end would give 1131.
int rackColumnExtraLength() {
  const GuardInputs in;
  return wholeOf(wholeOf(in.field(in.g, 23)) + static_cast<double>(in.deck));
}

const std::vector<WholePlatformBuild>& builds() {
  using W = WholePlatformBuild;
  // Filled on the first call and kept for the session, which works because the rows hold captions
  // and pointers only. Part words here must equal those the layout uses, since a reference finds
  // its block by name.
  static const std::vector<WholePlatformBuild> table = {
      {W::All, plate(PlatformCad_BuildConnectionPlateBlock, "编辑框_次梁连接截面高", "编辑框_次梁连接长",
                     "编辑框_次梁连接料厚", "颜色选择器_次梁连接颜色", &PlatformCadConnectionPlateCounter, "次梁连接板")},
      {W::All, plate(PlatformCad_BuildClosureBlock, "编辑框_封口截面高", "编辑框_封口截面宽", "编辑框_封口料厚",
                     "颜色选择器_封口颜色", &PlatformCadClosureCounter, "主梁封口")},
      {W::All, column(0, "平台立柱")},
      {W::All, plate(PlatformCad_BuildBasePlateBlock, "编辑框_底板截面宽", "编辑框_底板截面高", "编辑框_底板料厚",
                     "颜色选择器_底板颜色", &PlatformCadBasePlateCounter, "底板")},
      {W::All, mainBeam("编辑框_主梁长", "主梁中")},
      {W::All, mainBeam("编辑框_边梁长度", "主梁边")},
      {W::RackOnly, [] { column(rackColumnExtraLength(), "平台立柱高")(); }},
      {W::OtherOnly, rib(PlatformCad_BuildTopRibBlock, "编辑框_顶筋截面宽", "编辑框_顶筋长", "编辑框_顶筋小立边",
                         "编辑框_顶筋料厚", "颜色选择器_顶筋颜色", &PlatformCadTopRibCounter, "顶筋")},
      {W::OtherOnly, rib(PlatformCad_BuildBottomRibBlock, "编辑框_底筋截面宽", "编辑框_底筋长", "编辑框_底筋小立边",
                         "编辑框_底筋料厚", "颜色选择器_底筋颜色", &PlatformCadBottomRibCounter, "底筋")},
      {W::OtherOnly, plate(PlatformCad_BuildGuardPlateBlock, "编辑框_护板截面高", "编辑框_护板截面宽", "编辑框_护板料厚",
                           "颜色选择器_护板颜色", &PlatformCadGuardPlateCounter, "护柱连接板")},
      {W::OtherOnly, plate(PlatformCad_BuildTopPlateBlock, "编辑框_顶板截面宽", "编辑框_顶板截面高", "编辑框_顶板料厚",
                           "颜色选择器_顶板颜色", &PlatformCadTopPlateCounter, "顶板")},
      {W::OtherOnly, [] {
         // This builder has no edge argument and so does not fit RibBuilder; hence a lambda of its
         // own.
         PlatformCad_BuildMainBeamRibBlock(size("编辑框_主梁筋截面高"), size("编辑框_主梁筋截面宽"),
                                           static_cast<float>(size("编辑框_主梁筋料厚")), "",
                                           PlatformCad_ColourIndexOf("颜色选择器_主梁筋颜色"),
                                           counterText(PlatformCadMainBeamRibCounter), "主梁筋", 0, 0);
       }},
      {W::All, secondaryBeam("编辑框_次梁长", "中次梁")},
      {W::All, secondaryBeam("编辑框_次梁长", "边次梁")},
      {W::All, secondaryBeam("编辑框_边次梁长度", "长次梁")},
      {W::All, guardPost(true, "护柱长")},
      {W::All, guardPost(false, "护柱短")},
  };
  return table;
}

// The number and copied-text checks, then the rail rows: the message shown once.
bool refused(bool fullBuild) {
  // The rail check below is reached only when this one passes, so the user sees one message at a
  // time.
  if (const std::string refusal = PlatformCad_CheckWholePlatform(fullBuild); !refusal.empty()) {
    Ui_MessageBox(refusal);
    return true;
  }
  return PlatformCad_RefuseWholePlatformGuardrails();
}

}  // namespace

// Runs the table in order under the counters as they stand; raising them is the caller's job. A
// rack platform gets 12 blocks: it gains the tall column and loses the three ribs, the guard plate
// and the top plate.
void PlatformCad_BuildWholePlatformBlocks() {
  const bool rack = Platform_Checked("单选框_货架平台");
  for (const WholePlatformBuild& row : builds()) {
    if (row.types == WholePlatformBuild::RackOnly && !rack) continue;
    if (row.types == WholePlatformBuild::OtherOnly && rack) continue;
    row.build();
  }
}

// Turns span counts into node counts. Only index 0 counts as across; any other, even -1 for no
// choice, is laid out as along, and the direction is kept so that the drawing can tell them apart.
PlatformCadGrid PlatformCad_ReadGrid(double x0, double y0) {
  PlatformCadGrid grid;
  grid.direction = Platform_Index("组合框_主梁方向");
  const long long mainSpans = Platform_Whole("编辑框_主梁跨数"), secondarySpans = Platform_Whole("编辑框_次梁跨数");
  const bool across = grid.direction == 0;
  // One node more than spans: 3 main and 2 secondary spans give B = 4 and A = 3 across, but B = 3
  // and A = 4 along.
  grid.B = static_cast<int>((across ? mainSpans : secondarySpans) + 1);
  grid.A = static_cast<int>((across ? secondarySpans : mainSpans) + 1);
  grid.H = Platform_Float("编辑框_立柱间距横");
  grid.V = Platform_Float("编辑框_立柱间距竖");
  // A half turn across and a quarter turn along, rounded to float, so R is not exactly equal to a
  // double constant of the same angle.
  grid.R = across ? 3.1415926535f : 1.57079632675f;
  grid.x0 = x0;
  grid.y0 = y0;
  return grid;
}

// Half the grid's width is taken off the centre, then i - 1 spacings are added. For B = 4, H =
// 3000 and x0 = 0, x(1) is -4500 and x(4) is 4500. H is widened first so the product is not
// rounded to float.
double PlatformCadGrid::x(int i) const {
  return x0 - (B - 1) * static_cast<double>(H) / 2 + (i - 1) * static_cast<double>(H);
}
// Signs are opposite to x because row 1 is the top: for A = 3, V = 2000 and y0 = 0, the rows lie
// at 2000, 0 and -2000.
double PlatformCadGrid::y(int j) const {
  return y0 + (A - 1) * static_cast<double>(V) / 2 - (j - 1) * static_cast<double>(V);
}

// Two separate searches, 1 to 1000 and 1001 to 2000, so the two globals cannot receive the same
// number.
void PlatformCad_ProbeObjectNumbers() {
  if (const int n = Objects_FirstFreeNumber(1, 1000); n != 0) CurrentObjectNumber = n;
  ObjectTable_First();
  if (const int n = Objects_FirstFreeNumber(1001, 2000); n != 0) CurrentBeamObjectNumber = n;
}

std::vector<PlatformCadReference> PlatformCad_LegendReferences(const PlatformCadGrid& grid) {
  // Half of B spacings, not B - 1, plus 2000: for B = 4 and H = 3000 this is -8000, which is 3500
  // left of the first column line when the grid is centred on 0.
  const double xL = -(grid.B * static_cast<double>(grid.H)) / 2 - 2000;
  const bool rack = Platform_Checked("单选框_货架平台");
  struct Row {
    const char* partWord;
    int* counter;
    double y;
    bool always;
  };
  // Counters are held by pointer, so this static table still yields the current block numbers on
  // every call. On a rack platform only the two rows marked always remain, as the full build makes
  // no block for the others.
  static const Row rows[] = {
      {"次梁连接板", &PlatformCadConnectionPlateCounter, -1000, true},
      {"主梁封口", &PlatformCadClosureCounter, 3000, true},
      {"护柱连接板", &PlatformCadGuardPlateCounter, -2000, false},
      {"主梁筋", &PlatformCadMainBeamRibCounter, 2000, false},
      {"底筋", &PlatformCadBottomRibCounter, 0, false},
      {"顶筋", &PlatformCadTopRibCounter, 1000, false},
  };
  std::vector<PlatformCadReference> references;
  for (const Row& row : rows)
    if (row.always || !rack)
      references.push_back({PlatformCad_BlockName("", row.partWord, counterText(*row.counter)), {xL, row.y, 0},
                            kPlatformCadHalfTurn});
  return references;
}

// Gives none to three references, depending on the check boxes. Each name is put together from the
// same prefix, part word and counter as in the full build; a change on one side only would make
// the reference miss its block.
std::vector<PlatformCadNodeReference> PlatformCad_NodeReferences(const PlatformCadGrid& grid, int i, int j) {
  std::vector<PlatformCadNodeReference> references;
  const bool rack = Platform_Checked("单选框_货架平台");
  const double x = grid.x(i), y = grid.y(j), r = grid.R;
  if (Platform_Checked("选择框_立柱")) {
    // True on the outer ring: a grid of 4 by 3 has 10 edge nodes and 2 inner ones. It matters only
    // on a rack platform, where the ring takes the tall column.
    const bool edge = i == 1 || j == 1 || i == grid.B || j == grid.A;
    const char* word = rack && edge ? "平台立柱高" : "平台立柱";
    references.push_back({{PlatformCad_BlockName(Platform_ItemText("选择列表框_立柱"), word,
                                                 counterText(PlatformCadColumnCounter)),
                           {x, y, 0}, r},
                          30});
  }
  if (Platform_Checked("选择框_底板"))
    references.push_back({{PlatformCad_BlockName("", "底板", counterText(PlatformCadBasePlateCounter)),
                           {x + 1, y + 1, 0}, r},
                          1});
  // The rack test mirrors the build table, which makes no top plate block for a rack platform.
  if (Platform_Checked("选择框_顶板") && !rack)
    references.push_back(
        {{PlatformCad_BlockName("", "顶板", counterText(PlatformCadTopPlateCounter)), {x, y, 0}, r}, 1});
  return references;
}

// Only inserts references to part blocks under the current counters, so those blocks must exist
// already. Legend and beam inputs are handled once, the nodes in a loop, then guardrails and
// bracing once for the whole grid.
void PlatformCad_DrawWholePlatform(double x0, double y0) {
  const PlatformCadGrid grid = PlatformCad_ReadGrid(x0, y0);
  PlatformCad_ProbeObjectNumbers();
  for (const PlatformCadReference& reference : PlatformCad_LegendReferences(grid))
    PlatformCad_InsertReference(reference);
  const PlatformCadBeamInputs beams = PlatformCad_ReadBeamInputs();
  // Without a main-beam section the beams have no place: told once, the rest is laid out.
  const bool beamSection = (grid.direction == 0 || grid.direction == 1) && beams.sec >= 0;
  // A direction other than 0 or 1 gives no beams either, but without this message.
  if ((grid.direction == 0 || grid.direction == 1) && !beamSection) Ui_MessageBox(kPlatformCadNoMainBeamSectionMessage);
  // Goes column line by column line from the left, each from top to bottom. Both indices start at
  // 1, as the grid's x and y and the edge tests expect.
  for (int i = 1; i <= grid.B; ++i)
    for (int j = 1; j <= grid.A; ++j) {
      for (const PlatformCadNodeReference& reference : PlatformCad_NodeReferences(grid, i, j))
        PlatformCad_InsertReference(reference.reference, reference.scaleZ);
      // Placed after the node's own references, so columns and plates are still drawn when the
      // beams are left out.
      if (!beamSection) continue;
      for (const PlatformCadReference& reference : grid.direction == 0 ? PlatformCad_BeamsAcross(grid, beams, i, j)
                                                                       : PlatformCad_BeamsAlong(grid, beams, i, j))
        PlatformCad_InsertReference(reference);
    }
  PlatformCad_DrawWholePlatformGuardrails(grid);
  PlatformCad_DrawBracing(grid);
}

// The steps depend on each other: refuse, attach, open and set up a drawing, raise the counters,
// build the blocks, then lay them out. A refusal or a failed attach returns before any counter has
// changed.
void PlatformCad_InsertWholePlatform() {
  if (refused(true)) return;
  Cad_Connect();
  // No application answered: the attach step has shown its tip, and nothing is counted.
  if (CadApplication.handle.empty()) return;
  Cad_NewDrawing();
  Cad_RefreshActiveDocument();  // the set-up belongs to the new drawing
  for (const char* linetype : kLinetypes) Cad_LoadLinetype(linetype, kLinetypeFile);
  Cad_AddTextStyle(kPlatformCadTextStyle, kPlatformCadTextFont, kPlatformCadBigFont, 0, 0.7, 0);
  // The style must have been added by the line above before it can be made active.
  Cad_SetActiveTextStyle(kPlatformCadTextStyle);
  CadScaleSettings.scale = kWholePlatformScale;
  Cad_AddWriterDimensionStyle();
  Cad_Connect();
  // Must come before the build and the layout, which both read the counters for their block names:
  // a column counter of 4 becomes 5, and both then use 5. Raised between the two, it would make
  // the layout ask for blocks nobody built.
  for (int* counter : kRaisedCounters) ++*counter;
  PlatformCad_BuildWholePlatformBlocks();
  PlatformCad_DrawWholePlatform(0, 0);
  Cad_SendCommand(kZoomExtents);
  Balloon_Show(kPlatformCadFinished);
}

// Neither opens a drawing nor raises the part counters at the start, so the block names are those
// of the last build. Passing false limits the check to what the layout itself reads.
void PlatformCad_InsertPlatformLayout() {
  if (refused(false)) return;
  PlatformCad_DrawWholePlatform(0, 0);
}

// Platform drawings for CAD: one command per platform part kind, run by the CAD
// buttons of the window 平台设计. A command opens a new drawing, defines the part's
// block (outline, colour, label and the part record in its Comments) and inserts it
// at the origin. The whole-platform drawing calls the same block builders.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cad/exports.h"  // CadPoint3
#include "cadparts/block_comment.h"
#include "platform/platform.h"

// ---- Part-block counters (counters.cpp) ----------------------------------------------------
// One per part kind, 0 at load; each command run raises its kind's by 1 and names its
// block with the new value. Nothing lowers them while the module is loaded.
extern int PlatformCadTopPlateCounter;
extern int PlatformCadBasePlateCounter;
extern int PlatformCadGuardPlateCounter;
extern int PlatformCadClosureCounter;
extern int PlatformCadConnectionPlateCounter;
extern int PlatformCadMainBeamRibCounter;
extern int PlatformCadTopRibCounter;
extern int PlatformCadBottomRibCounter;
extern int PlatformCadMainBeamCounter;
extern int PlatformCadSecondaryBeamCounter;
extern int PlatformCadColumnCounter;
extern int PlatformCadGuardPostCounter;
extern int PlatformCadHorizontalBracingCounter;
extern int PlatformCadColumnBracingCounter;
extern float PlatformCadGuardrailCounter;  // single precision, raised by 1 as the others
// Every counter back to 0: for tests only (the module never resets them).
void PlatformCad_ResetCountersForTests();
// Raises the counter by 1 and gives its decimal text, the block number n.
std::string PlatformCad_RaiseCounter(int& counter);
std::string PlatformCad_RaiseCounter(float& counter);  // "1", "2", ...
// prefix + part word + "_" + n.
std::string PlatformCad_BlockName(std::string_view prefix, std::string_view partWord, std::string_view n);

// ---- Colour rule (colours.cpp) ---------------------------------------------------------------
// The picker's colour (red in the low byte) as a CAD colour index 1 to 7; a colour of
// no row of the table turns the picker white (0xFFFFFF) and gives 7.
int PlatformCad_ColourIndexOf(std::string_view picker);

// ---- The part record (part_record.cpp, record_kinds.cpp) --------------------------------------
// The project and platform header of every part record, from the pages 客户 and 基本.
PlatformHeader PlatformCad_ReadHeader();
std::string PlatformCad_ComposeHeader();  // 16 fields joined by "/"

// The record composers read the window themselves; a composer's PlatformPartComment
// has no block name yet (the builder gives it). Numbers: Text_FromSingle.
PlatformPartComment PlatformCad_ComposeTopPlateRecord();
PlatformPartComment PlatformCad_ComposeBasePlateRecord();
PlatformPartComment PlatformCad_ComposeGuardPlateRecord();
PlatformPartComment PlatformCad_ComposeClosureRecord();
PlatformPartComment PlatformCad_ComposeConnectionPlateRecord();
PlatformPartComment PlatformCad_ComposeMainBeamRibRecord();
PlatformPartComment PlatformCad_ComposeTopRibRecord();
PlatformPartComment PlatformCad_ComposeBottomRibRecord();
PlatformPartComment PlatformCad_ComposeMainBeamRecord(int length);       // L, mm
PlatformPartComment PlatformCad_ComposeSecondaryBeamRecord(int length);  // L, mm
PlatformPartComment PlatformCad_ComposeColumnRecord(int extraLength);    // e, mm, added to 立柱长
// side: 0 the left brace, 1 the right one.
PlatformPartComment PlatformCad_ComposeHorizontalBracingRecord(int length, int side);
PlatformPartComment PlatformCad_ComposeColumnBracingRecord(float braceLength, float planLength, float braceAngle,
                                                           float height);
// From the guard-post section record of settings cell (19, 37); a short record reads
// its missing fields as empty texts (0 in the costs).
PlatformPartComment PlatformCad_ComposeGuardPostRecord(int length, float elevation);

// The texts a kind's record copies from the window, each with the name it is shown by.
struct PlatformCadCopiedText {
  std::string caption;
  std::string text;
};
enum class PlatformCadRecordKind {
  TopPlate, BasePlate, GuardPlate, Closure, ConnectionPlate, MainBeamRib, TopRib, BottomRib, MainBeam,
  SecondaryBeam, Column, HorizontalBracing, ColumnBracing, GuardPost, Guardrail,
};
std::vector<PlatformCadCopiedText> PlatformCad_CopiedTexts(PlatformCadRecordKind kind);
// The message naming the first copied text and the character in it that would cut
// the comment ("#", "/" or ","), "" when none does.
std::string PlatformCad_CheckRecordTexts(PlatformCadRecordKind kind);
// The one number check of the boxes the kind reads as numbers: each empty (0) or a
// number, else the box's page and caption and kTextBadNumberMessage; then none of the
// page's sizes and prices below 0 (Platform_CheckPageSizes); the stored records of the
// guard posts and the guardrail field by field (Platform_CheckStoredRecord). "" when
// all pass.
std::string PlatformCad_CheckNumbers(PlatformCadRecordKind kind);
// The same check of the boxes given by their control names: the first that holds
// neither nothing nor a number gives its name after "编辑框_" and kTextBadNumberMessage.
std::string PlatformCad_CheckNumberBoxes(const std::vector<std::string>& boxes);

// ---- The builder frame (block_frame.cpp) -----------------------------------------------------
// One block at base point (0, 0, 0): the record first, then the closed outline and
// the lines in the colour, the label (the block name, alignment 10, 180 degrees, on
// layer "1", made when the drawing lacks it) when labelHeight is set, and the
// Comments "平台组件," + name + ",#" + record. A block the drawing already defines is
// kept as it stands: nothing is added to it.
struct PlatformCadLine {
  CadPoint3 start, end;
};
struct PlatformCadCircle {
  CadPoint3 centre;
  double radius = 0;
};
struct PlatformCadBlock {
  std::string name;
  std::function<PlatformPartComment()> composeRecord;
  // When set, the whole Comments of the block name, in place of the part comment.
  std::function<std::string(const std::string& name)> composeComments;
  std::vector<std::vector<CadPoint3>> outlines;      // closed polylines
  std::vector<std::vector<CadPoint3>> openOutlines;  // polylines left open, after the closed ones
  std::vector<PlatformCadCircle> circles;            // after the polylines
  std::vector<PlatformCadLine> lines;
  int colourIndex = 7;
  bool labelled = false;
  double labelHeight = 0;
};
inline constexpr const char* kPlatformCadLabelLayer = "1";
void PlatformCad_BuildBlock(const PlatformCadBlock& block);
// The closed rectangle a (along x) by b (along y) centred on the base point.
std::vector<CadPoint3> PlatformCad_CentredRectangle(double a, double b);

// ---- Block builders (plate_parts.cpp, rib_parts.cpp) ---------------------------------------
// Arguments: sizes a, b (mm), thickness (mm, unused by these outlines), prefix, CAD
// colour index, block number n, part word. They define the block, never insert it.
void PlatformCad_BuildTopPlateBlock(double a, double b, float thickness, std::string_view prefix, int colourIndex,
                                    std::string_view n, std::string_view partWord);
void PlatformCad_BuildBasePlateBlock(double a, double b, float thickness, std::string_view prefix, int colourIndex,
                                     std::string_view n, std::string_view partWord);
void PlatformCad_BuildGuardPlateBlock(double a, double b, float thickness, std::string_view prefix, int colourIndex,
                                      std::string_view n, std::string_view partWord);
void PlatformCad_BuildClosureBlock(double a, double b, float thickness, std::string_view prefix, int colourIndex,
                                   std::string_view n, std::string_view partWord);
void PlatformCad_BuildConnectionPlateBlock(double a, double b, float thickness, std::string_view prefix,
                                           int colourIndex, std::string_view n, std::string_view partWord);
// The two integers are passed as 0 and 0 by every caller; e is the inset of the
// slanted line of the top and bottom ribs.
void PlatformCad_BuildMainBeamRibBlock(double a, double b, float thickness, std::string_view prefix, int colourIndex,
                                       std::string_view n, std::string_view partWord, int, int);
void PlatformCad_BuildTopRibBlock(double a, double b, float thickness, std::string_view prefix, int colourIndex,
                                  std::string_view n, std::string_view partWord, int, int, float e);
void PlatformCad_BuildBottomRibBlock(double a, double b, float thickness, std::string_view prefix, int colourIndex,
                                     std::string_view n, std::string_view partWord, int, int, float e);

// ---- Beams (beam_parts.cpp) --------------------------------------------------------------------
// The closed rectangle length L (along x) by section width W; the section index passes
// untouched, the whole length goes to the record.
void PlatformCad_BuildMainBeamBlock(double a, double b, float thickness, std::string_view prefix, int colourIndex,
                                    std::string_view n, std::string_view partWord, int sectionIndex, int wholeLength);
void PlatformCad_BuildSecondaryBeamBlock(double a, double b, float thickness, std::string_view prefix,
                                         int colourIndex, std::string_view n, std::string_view partWord,
                                         int sectionIndex, int wholeLength);

// ---- The column (column_parts.cpp) ------------------------------------------------------------
// The section outline of kind k (0 to 6, the entries of 选择列表框_立柱) of w, h and t;
// the extra length goes to the record. Another k defines nothing.
void PlatformCad_BuildColumnBlock(double a, double b, float thickness, std::string_view prefix, int colourIndex,
                                  std::string_view n, std::string_view partWord, int kind, int extraLength);
inline constexpr int kPlatformCadColumnKinds = 7;
inline constexpr const char* kPlatformCadNoColumnSectionMessage = "请选择立柱截面。";

// ---- Bracing (bracing_parts.cpp) ----------------------------------------------------------------
// round(sqrt(dx² + dy²) + 2 v, 1) and round(atan(dy / dx) in degrees (pi 3.1415926535), 1).
float PlatformCad_BraceLength(float dx, float dy, float overhang);
float PlatformCad_BraceAngle(float dx, float dy);
// The checked material of the horizontal and of the column bracing: "角铁", "扁铁",
// "圆形" or "C型"; "" when none is checked.
std::string PlatformCad_HorizontalBracingKind();
std::string PlatformCad_ColumnBracingKind();
// The bar a (the brace length) by b with the bolt circles of radius 6 at ±(a/2 − v).
void PlatformCad_BuildHorizontalBracingBlock(double a, double b, float thickness, std::string_view prefix,
                                             int colourIndex, std::string_view n, std::string_view partWord,
                                             int recordLength, int side, float overhang);
// The bar of the plan length by b; brace length, angle and elevation go to the record.
void PlatformCad_BuildColumnBracingBlock(double a, double b, float thickness, std::string_view prefix,
                                         int colourIndex, std::string_view n, std::string_view partWord,
                                         float braceLength, float planLength, float braceAngle, float elevation);

// The left and the right horizontal-bracing block of the bay dx by dy under number n,
// built with the page's overhang, width, thickness and colour; their references at the
// origin, rotated by plus and minus the brace angle.
struct PlatformCadReference;
std::vector<PlatformCadReference> PlatformCad_BuildHorizontalBracingPair(float dx, float dy, std::string_view kind,
                                                                         std::string_view n);
// One column-bracing block: its bay dx by dy, plan length and elevation; built with the
// page's overhang, width, thickness and colour. Gives the block name.
struct PlatformCadColumnBraceSize {
  float dx = 0, dy = 0, plan = 0, elevation = 0;
};
std::string PlatformCad_BuildColumnBrace(const PlatformCadColumnBraceSize& size, std::string_view kind,
                                         std::string_view partWord, std::string_view n);

// ---- Guardrail and guard posts (guardrail_parts.cpp) ----------------------------------------------
// The settings cells: the guardrail template G (27 fields), the guard-post section
// record P (28 fields), the deck-plate height and the guardrail's drawing number.
inline constexpr int kPlatformCadGuardrailRow = 1, kPlatformCadGuardrailColumn = 52;
inline constexpr int kPlatformCadGuardPostRow = 19, kPlatformCadGuardPostColumn = 37;
inline constexpr int kPlatformCadDeckHeightRow = 8, kPlatformCadDeckHeightColumn = 60;
inline constexpr int kPlatformCadGuardrailDrawingRow = 14, kPlatformCadGuardrailDrawingColumn = 60;
// The stored rail rows (G field 24) a guardrail command draws: 0 to 100.
inline constexpr int kPlatformCadMaxRailRows = 100;
inline constexpr const char* kPlatformCadRailRowsMessage =
    "护栏样板的横杆行数必须在0到100之间，请重新保存护栏样板。";
std::vector<std::string> PlatformCad_GuardrailTemplate();    // G split on "/"
std::vector<std::string> PlatformCad_GuardPostSection();     // P split on "/"
// The stored rail rows as a whole number, 0 to 100; -1 for any other value.
int PlatformCad_RailRows();
// The rail block prefix (G field 25) + part word + "_" + n of that length in the
// template's section and colour (written into 颜色选择器_护栏颜色 first); spare passes on.
void PlatformCad_BuildTemplateRail(double length, std::string_view partWord, std::string_view n, int spare);
// The platform's outer sizes along the main beams (M) and across them (C).
struct PlatformCadExtents {
  float along = 0, across = 0;
};
PlatformCadExtents PlatformCad_PlatformExtents();
// An edge of that length in intervals no longer than the spacing: n = L / s when s
// divides L within 1e-7, else the whole quotient + 1, and the pitch L / n. No interval
// (n 0, pitch 0) for a length or a spacing of 0 or less.
struct PlatformCadEdgeDivision {
  long long count = 0;
  float pitch = 0;
};
PlatformCadEdgeDivision PlatformCad_DivideEdge(float length, float spacing);
// The guardrail comment of a rail of that length, without its block name: the template
// (fields past its end empty), 编辑框_平台总高, cell (14, 60) and the header.
PlatformGuardrailComment PlatformCad_ComposeGuardrailRecord(int length);
void PlatformCad_BuildGuardrailBlock(double length, double width, float thickness, std::string_view prefix,
                                     int colourIndex, std::string_view n, std::string_view partWord, int spare,
                                     int recordLength);
void PlatformCad_BuildGuardPostBlock(double width, double depth, float thickness, std::string_view prefix,
                                     int colourIndex, std::string_view n, std::string_view partWord,
                                     int sectionIndex, int postLength, float elevation);

// ---- The command frame (command_frame.cpp) ---------------------------------------------------
// One reference a command inserts (scales 1, the long insertion password).
struct PlatformCadReference {
  std::string blockName;
  CadPoint3 point{0, 0, 0};
  double rotation = 0;  // radians
};
// Cad_InsertBlock of the reference: scales 1, 1 and scaleZ, the long insertion password.
void PlatformCad_InsertReference(const PlatformCadReference& reference, double scaleZ = 1);
// What a part command does beside its builder.
struct PlatformCadCommand {
  PlatformCadRecordKind record;
  bool makesTextStyle = true;  // "字体样式1" in the new drawing
  bool showsBalloon = true;    // "插入完毕" at the end
  int* counter = nullptr;
  float* floatCounter = nullptr;  // the guardrail's, when counter is null
  // Further boxes the command reads as numbers, beside its page's.
  std::vector<std::string> numberBoxes;
  // A further refusal before anything changes: the message, "" to go on.
  std::function<std::string()> refuse;
  // Reads the inputs, calls the builder with the block number n and gives the
  // references to insert.
  std::function<std::vector<PlatformCadReference>(const std::string& n)> build;
};
inline constexpr const char* kPlatformCadTextStyle = "字体样式1";
inline constexpr const char* kPlatformCadTextFont = " hzst.shx";  // the blank belongs to the name
inline constexpr const char* kPlatformCadBigFont = "gbcbig.shx";
inline constexpr const char* kPlatformCadFinished = "插入完毕";
inline constexpr double kPlatformCadHalfTurn = 3.1415926535;
inline constexpr double kPlatformCadQuarterTurn = 1.57079632675;
inline constexpr double kPlatformCadThreeQuarterTurn = 4.71238898025;
// Refuses a number box that holds no number and a record text that would cut the
// comment (message, nothing changed); attaches;
// ends after the attach tip when no CAD application answers (no counter step); else a
// new drawing (with the text style), attached again, the counter raised, the builder,
// the references at the origin with scales 1 and the long password, the balloon.
void PlatformCad_RunCommand(const PlatformCadCommand& command);
// Reads the box as a single-precision number, widened.
double PlatformCad_Size(std::string_view box);

// ---- Commands (plate_parts.cpp, rib_parts.cpp and the parts' files) ------------------------------------------------
void PlatformCad_InsertTopPlate();                   // 按钮_插入立柱顶板
void PlatformCad_InsertBasePlate();                  // 按钮_插入立柱底板
void PlatformCad_InsertGuardPlate();                 // 按钮_护板CAD
void PlatformCad_InsertClosure();                    // 按钮_封口CAD
void PlatformCad_InsertConnectionPlate();            // 按钮_次梁连接CAD
void PlatformCad_InsertMainBeamRib();                // 按钮_主筋CAD
void PlatformCad_InsertTopRib();                     // 按钮_顶筋CAD
void PlatformCad_InsertBottomRib();                  // 按钮_底筋CAD
void PlatformCad_InsertMainBeam();                   // 按钮_插入主梁
void PlatformCad_InsertStandaloneMainBeam();         // 按钮_独立主梁
void PlatformCad_InsertSecondaryBeam();              // 按钮_插入次梁
void PlatformCad_InsertStandaloneSecondaryBeam();    // 按钮_独立次梁
void PlatformCad_InsertColumn();                     // 按钮_插入立柱CAD
void PlatformCad_InsertHorizontalBracing();          // 按钮_插入水平支撑
void PlatformCad_InsertStandaloneHorizontalBracing(); // 按钮_插入独立水平支撑
void PlatformCad_InsertColumnBracing();              // 按钮_插入柱间支撑
void PlatformCad_InsertStandaloneColumnBracing();    // 按钮_插入独立柱间支撑
void PlatformCad_InsertGuardrail();                  // 按钮_插入护栏
void PlatformCad_InsertStandaloneGuardrail();        // 按钮_独立护栏
void PlatformCad_InsertGuardPost();                  // 按钮_插入护柱

// ---- The CAD buttons (commands.cpp) ------------------------------------------------------------
// The buttons of the window and the commands they run; the composition root copies
// them into the window's PlatformCadButtons.
struct PlatformCadCommandRow {
  const char* control;
  PlatformOperation run;
};
const std::vector<PlatformCadCommandRow>& PlatformCad_Commands();

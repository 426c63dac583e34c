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
  SecondaryBeam, Column, HorizontalBracing, ColumnBracing, GuardPost,
};
std::vector<PlatformCadCopiedText> PlatformCad_CopiedTexts(PlatformCadRecordKind kind);
// The message naming the first copied text and the character in it that would cut
// the comment ("#", "/" or ","), "" when none does.
std::string PlatformCad_CheckRecordTexts(PlatformCadRecordKind kind);
// The one number check of the boxes the kind reads as numbers: each empty (0) or a
// number; else the box's name and kTextBadNumberMessage. "" when all pass.
std::string PlatformCad_CheckNumbers(PlatformCadRecordKind kind);

// ---- The builder frame (block_frame.cpp) -----------------------------------------------------
// One block at base point (0, 0, 0): the record first, then the closed outline and
// the lines in the colour, the label (the block name, alignment 10, 180 degrees, on
// layer "1", made when the drawing lacks it) when labelHeight is set, and the
// Comments "平台组件," + name + ",#" + record. A block the drawing already defines is
// kept as it stands: nothing is added to it.
struct PlatformCadLine {
  CadPoint3 start, end;
};
struct PlatformCadBlock {
  std::string name;
  std::function<PlatformPartComment()> composeRecord;
  std::vector<std::vector<CadPoint3>> outlines;  // closed polylines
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

// ---- The command frame (command_frame.cpp) ---------------------------------------------------
// One reference a command inserts (scales 1, the long insertion password).
struct PlatformCadReference {
  std::string blockName;
  CadPoint3 point{0, 0, 0};
  double rotation = 0;  // radians
};
// What a part command does beside its builder.
struct PlatformCadCommand {
  PlatformCadRecordKind record;
  bool makesTextStyle = true;  // "字体样式1" in the new drawing
  bool showsBalloon = true;    // "插入完毕" at the end
  int* counter = nullptr;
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

// ---- Commands (plate_parts.cpp, rib_parts.cpp) ------------------------------------------------
void PlatformCad_InsertTopPlate();         // 按钮_插入立柱顶板
void PlatformCad_InsertBasePlate();        // 按钮_插入立柱底板
void PlatformCad_InsertGuardPlate();       // 按钮_护板CAD
void PlatformCad_InsertClosure();          // 按钮_封口CAD
void PlatformCad_InsertConnectionPlate();  // 按钮_次梁连接CAD
void PlatformCad_InsertMainBeamRib();      // 按钮_主筋CAD
void PlatformCad_InsertTopRib();           // 按钮_顶筋CAD
void PlatformCad_InsertBottomRib();        // 按钮_底筋CAD

// ---- The CAD buttons (commands.cpp) ------------------------------------------------------------
// The buttons of the window and the commands they run; the composition root copies
// them into the window's PlatformCadButtons.
struct PlatformCadCommandRow {
  const char* control;
  PlatformOperation run;
};
const std::vector<PlatformCadCommandRow>& PlatformCad_Commands();

// Public header of src/stairs: the stairs calculation of the window 楼梯设计, its
// side-view preview on 画板_楼梯, the field-change rules of the window and the stairs
// cells of the settings table. Lengths in mm, weights in kg, areas in m², angles in
// degrees; scaled quantities are board pixels (mm divided by the preview scale k).
// The window's CAD drawing has its own header, stairs/stairs_cad.h.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include "common/cost.h"

// ---- The angle table (GB 4053-2009): riser and tread per whole degree 30..75 -------------------
// Three texts of space-separated numbers, split at every run; entry i of one list
// belongs to entry i of the others.
extern const char* const kStairsAngleTableAngles;
extern const char* const kStairsAngleTableRisers;
extern const char* const kStairsAngleTableTreads;
// The riser and tread texts of the first row whose angle equals the given one within
// 1e-7; false (both empty) when no row matches.
bool Stairs_LookUpAngle(double degrees, std::string& riser, std::string& tread);

// ---- Form defaults of the window ------------------------------------------------------------
// By objectName: an edit box or label with the text a new window starts from, or a
// check box or radio button (text nullptr) with its value, 1 ticked or selected, 0 not.
struct StairsFormDefault {
  const char* control;
  const char* text;
  int value;
};
extern const StairsFormDefault kStairsFormDefaults[];
extern const int kStairsFormDefaultCount;

// ---- Settings cells written by every complete run -------------------------------------------
inline constexpr int kStairsInputColumn = 61;      // StairsInputCells: rows 1..6
inline constexpr int kStairsInputFirstRow = 1;
inline constexpr int kStairsRecordRow = 10;        // StairsParamRecord (10, 51): 33 fields by "/"
inline constexpr int kStairsCostRow = 11;          // the stairs CostList (11, 51)
inline constexpr int kStairsRecordColumn = 51;
inline constexpr int kStairsRecordFieldCount = 33;
// The controls whose texts go into (1..6, 61), in order.
extern const char* const kStairsInputCellControls[6];

// ---- One run of the calculation ---------------------------------------------------------------
// Every quantity the run forms, single precision between steps; N, the riser R and the
// tread T as the run holds them. Handed to the CAD hooks below.
struct StairsRun {
  float k = 0;                  // preview scale, mm per pixel
  float L = 0, H = 0;           // run and rise (mm)
  float Ls = 0, Hs = 0, hs = 0; // L / k, H / k, stringer section height / k
  float a0 = 0, F0 = 0;         // angle and bottom vertical cut before the top drop
  std::string tableRiser, tableTread;  // the angle table's row for round(a0), empty for none
  float a = 0;                  // final angle, degrees (2 decimals)
  float F = 0, G = 0;           // bottom vertical and horizontal cut (scaled)
  float Ft = 0, It = 0;         // top vertical and horizontal cut (scaled)
  float O = 0;                  // top drop (scaled)
  std::string R;                // riser text after compress or stretch (mm)
  std::string tread;            // table or own tread text (mm)
  std::string T;                // the going after step 14 (scaled), a text
  int N = 0;                    // tread count; N + 1 risers
  bool autoPlates = false;      // closure plate lengths computed
  std::string plateLength[4];   // closure plate lengths (mm) as written or typed
  std::string plateWidth;       // 编辑框_封板宽
  float closureWeight = 0;      // 标签_封板重 (both stringers)
  std::string treadPlateWidth;  // 编辑框_踏板宽
  std::string connectionLength; // 编辑框_踏板连接展开长
  float Lb = 0, Lh = 0;         // stringer and handrail length (mm)
  float Wt = 0;                 // tread plate width (scaled)
  float P = 0;                  // guardrail posts
  float sp = 0, dz = 0, e = 0, rz = 0;
  std::string stringerLength, treadPlateLength, guardrailLength;  // the developed lengths
  float stringerWeight = 0, treadPlateWeight = 0, connectionWeight = 0, guardrailWeight = 0;
  float W = 0, A = 0;           // total weight (kg), coated area (m²)
  CostList cost;
  // Empty for a complete run; else the caption of the input that would divide by zero.
  std::string fault;
};

// ---- The calculation --------------------------------------------------------------------------
// Reads DocStairsWindow, writes its derived fields, draws the preview and writes the
// stairs cells. A run whose inputs would divide by zero writes no field and no cell
// and shows kStairsCannotCompute with the input's caption on the preview.
void Stairs_Recalculate();
// The quantities of a run on the window's current texts, nothing written; the weights
// are those the field writes of the run will give.
StairsRun Stairs_ComputeRun(bool cadRun);
// round(((length / 1000) × width) / 1000 × thickness × 7.85, 2), the texts read as numbers.
float Stairs_ComputePartWeight(std::string_view length, std::string_view width, std::string_view thickness);
// The texts of the cells (10, 51) and (11, 51) for a run; computed numbers, like the
// cost list of (11, 51), at seven significant digits without trailing zeros.
std::string Stairs_ParamRecord(const StairsRun& run, bool cadRun);
inline constexpr const char* kStairsCannotCompute = "无法计算：";
// The check of the stairs cells before the board's stairs tool writes a row of them:
// "" when the input cells (1..3, 61) and the run, width and rise of the record
// (10, 51) are numbers above 0 and its tread and post counts within the run's bound;
// else the refusal, "楼梯设计：" and the calculation's complaint about the box.
std::string Stairs_CheckBoardRecord();

// The CAD drawing runs the same calculation with two differences (the top drop adds the
// tread plate height and is rounded; field 31 of (10, 51) is 编辑框_楼梯说明) and puts
// its blocks in at four points of the run. Set for the CAD run only, then reset.
struct StairsCadHooks {
  bool cadRun = false;
  std::function<void(const StairsRun&)> beforeTreads;       // after the going is formed
  std::function<void(const StairsRun&, int i)> tread;       // i = 1..N
  std::function<void(const StairsRun&)> beforePosts;        // after P, sp and e
  std::function<void(const StairsRun&, int j)> post;        // j = 1..trunc(P)
};
extern StairsCadHooks StairsCadRun;

// ---- Field changes of the window (one table) -----------------------------------------------
// What a change of the field's text does: a recalculation, a copy and a recalculation,
// or one part weight. The window calls it from every field's change signal.
void Stairs_OnFieldChanged(std::string_view control);
void Stairs_UpdateStringerWeight();
void Stairs_UpdateTreadPlateWeight();
void Stairs_UpdateTreadConnectionWeight();
void Stairs_UpdateGuardrailWeight();
void Stairs_UpdateHookWeight();

// ---- The preview canvas (画板_楼梯) --------------------------------------------------------------
enum class StairsLineStyle { Solid, Dotted, DashDot };
struct StairsCanvasLine {
  int x1, y1, x2, y2;
  StairsLineStyle style;
  unsigned colour;  // 0xBBGGRR
};
struct StairsCanvasText {
  int x, y;  // top-left point
  std::string text;
  unsigned colour;
};
// A raster board with a pen and a text colour that stay set between calls; what was
// drawn since the last clear is also kept as lists (lines that touch the board).
struct StairsCanvas {
  int width = 528, height = 352;  // pixels
  StairsLineStyle style = StairsLineStyle::Solid;
  unsigned penColour = 0, textColour = 0;
  QImage image;
  std::vector<StairsCanvasLine> lines;
  std::vector<StairsCanvasText> texts;
  std::function<void()> shown;  // the window repaints 画板_楼梯 from image
};
extern StairsCanvas StairsPreviewCanvas;
inline constexpr unsigned kStairsGrey = 0x808080, kStairsRed = 255, kStairsBlack = 0, kStairsBlue = 0xFF0000;
void StairsCanvas_SetSize(int width, int height);
void StairsCanvas_Clear();
void StairsCanvas_SetPen(StairsLineStyle style, unsigned colour);
void StairsCanvas_SetPenColour(unsigned colour);
void StairsCanvas_SetTextColour(unsigned colour);
// Coordinates are cut toward zero to whole pixels.
void StairsCanvas_Line(double x1, double y1, double x2, double y2);
void StairsCanvas_Text(double x, double y, std::string_view text);
void StairsCanvas_Show();

// ---- The preview: its ten steps, called by the calculation at its points -----------------------
enum class StairsPreviewStep {
  Clear = 1,       // the whole board
  Frame,           // x0, y0 from the board size
  ReferenceLines,  // floors and the stair axis
  Stringer,        // outline and the four cut lengths
  FirstCaptions,   // 楼梯长 .. 梯角度
  LengthCaptions,  // 梯梁长, 扶手长
  Treads,
  Guardrail,       // posts, handrail, mid-rail
  WeightCaptions,  // 钢梯重, 梯面积
  AngleWarnings,
};
void Stairs_DrawPreview(StairsPreviewStep step, const StairsRun& run);
// The bottom end of the stair on the board, set by the step Frame.
extern int StairsPreviewX0, StairsPreviewY0;
// Clears the board and shows kStairsCannotCompute with the caption (a run that stopped).
void Stairs_DrawFault(std::string_view caption);
inline constexpr const char* kStairsAngleLowWarning =
    "楼梯角度小于30度,为极非标产品，请自己调整自定义栏下的，踏步宽与踏步高数值!";
inline constexpr const char* kStairsAngleHighWarning =
    "注意：楼梯角度大于75度,为极非标产品，请自己调整自定义栏下的，踏步宽与踏步高数值!";

// ---- The window 楼梯设计 ------------------------------------------------------------------------
// A top-level window of its own, never a child of the main window: its control names
// (按钮1 .. 按钮18) repeat in other windows. Loaded on demand and shown without
// waiting; its inputs start from the form defaults at every load. Controls are found
// by objectName.
inline constexpr const char* kStairsWindowName = "楼梯设计";
inline constexpr int kStairsWindowWidth = 555, kStairsWindowHeight = 534;  // pixels
inline constexpr const char* kStairsBoardName = "画板_楼梯";
inline constexpr const char* kStairsTabName = "选择夹_楼梯";
// The ten pages of 选择夹_楼梯 in order; the page buttons step through 0..8.
inline constexpr int kStairsPageCount = 10;
extern const char* const kStairsPageCaptions[kStairsPageCount];
bool StairsWindow_IsLoaded();
void StairsWindow_Load();    // creates the window when it is not loaded; shows nothing
void StairsWindow_Unload();  // deletes it; its inputs are not kept
void StairsWindow_Show();    // loads when needed, shows and raises it
// 编辑框_绘图倍数 steps its own whole number by 1 within these.
inline constexpr int kStairsScaleMinimum = 0, kStairsScaleMaximum = 100;
// By objectName: the text of an edit box, spin field or label; the value of a check
// box or radio button (1 chosen, 0 not), of the tab control (page) or of a spin field
// (its whole number).
std::string StairsWindow_ControlText(std::string_view control);
int StairsWindow_ControlValue(std::string_view control);
// A write of a field's text raises its change at once (when the text differs).
void StairsWindow_SetControlText(std::string_view control, std::string_view text);
void StairsWindow_SetControlValue(std::string_view control, int value);
void StairsWindow_FocusControl(std::string_view control);
// The calls above as the hook table of the main window's design windows.
struct DocDesignWindow;
DocDesignWindow StairsWindow_Hooks();

// ---- The window's events (one table) ----------------------------------------------------------
// Changes of a field's text go to Stairs_OnFieldChanged; the table holds the other
// events. A spin hands its step (+1 up, -1 down) to the action; the other events hand
// the row's argument (the page of a page button). A row without an action is a
// control that is disabled.
enum class StairsEvent {
  FocusLost,
  Spin,
  Click,
  ClickSelected,  // a radio button's click, acting only when the button is then selected
  DoubleClick,
};
struct StairsEventRow {
  const char* control;
  StairsEvent event;
  void (*action)(int argument);
  int argument;
};
extern const StairsEventRow kStairsEvents[];
extern const int kStairsEventCount;
// Runs the rows of the control and event; chosen: whether a clicked radio button is
// then selected. Nothing while the window is not loaded.
void Stairs_OnEvent(std::string_view control, StairsEvent event, int step = 0, bool chosen = true);
// The window was resized: Stairs_ArrangeWindow, then the calculation.
void Stairs_OnWindowResized();

// ---- The actions -------------------------------------------------------------------------------
// value := number of the field + step × 100 (the field in single precision, the sum in
// double), written as the field's text (itself a change), then Stairs_Recalculate.
void Stairs_StepLength(int step);
void Stairs_StepHeight(int step);
// Board left 10, top 5, width w − 20, height h − 160; the tab control left 10, top
// the board's height + 15, width w − 20, its height kept (w × h the window's size).
void Stairs_ArrangeWindow();
void Stairs_ShowPage(int page);
// 分组框_自定义 enabled when 选择框_自定义 is ticked, then Stairs_Recalculate.
void Stairs_OnOwnStepsClicked(int);
// Opens the stairs standard of the run folder with its associated program; the file
// is not tested and nothing is reported.
void Stairs_OpenStandard(int);
inline constexpr const char* kStairsStandardFile = "标准/GB4053-2009固定式钢梯及平台安全要求.pdf";

// ---- Typed numbers ----------------------------------------------------------------------------
// A number field of the window holds the empty text (read as 0) or a number that
// passes Text_ParseNumber. A run, a spin or a part weight that reads a field holding
// anything else writes nothing and shows the field's caption with
// kTextBadNumberMessage on the preview.
bool Stairs_IsNumberField(std::string_view control);  // every 编辑框_ but the three texts
// The caption of the first of the controls that holds no number, "" when all do.
std::string Stairs_BadNumber(const std::vector<std::string_view>& controls);
// The same over every number field of the window.
std::string Stairs_FirstBadNumber();
// Clears the preview and shows the caption with kTextBadNumberMessage.
void Stairs_RefuseBadNumber(std::string_view caption);

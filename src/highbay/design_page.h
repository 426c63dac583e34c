// The high-bay design page 立库设计 of the tool panel: its controls as a table, the
// small handlers that keep its inputs sane, the tiers and the two top elevations, the
// back ties along the aisle, the side rods, the bracing levels, the end-frame bracing
// positions, 全部计算 and the three board tools. The handlers read and write the page
// through the tool panel's control seam (DocToolPanelWindow) and its grids; the
// layouts themselves are free functions on a grid model and a struct of inputs.
#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Grid;

// ---- The control table (design_page_controls.cpp) ---------------------------------------------
enum class AsrsControlKind {
  Tabs,       // 高级选择夹_: initial holds its pages, "|"-joined; state the page shown
  Group,      // a group box; caption is its title
  Edit,       // 编辑框_: initial is its text
  Label,      // 标签_: initial is its text
  Check,      // 选择框_: state 1 ticked
  Radio,      // 单选框_: state 1 selected; radios of one set exclude each other
  Button,     // 按钮_, 超级按钮_
  Grid,       // 高级表格_: rows and columns when the page is made
  List,       // 列表框_: initial holds its items, "|"-joined
  CheckList,  // 选择列表框_: a list of items with tick boxes, empty at first
  Colour,     // 颜色选择器_
};
// The inner pages of 高级选择夹_立库设计, in their order.
enum AsrsPageIndex : int {
  AsrsPageBasic = 0,           // 基本
  AsrsPageTiers = 1,           // 货架
  AsrsPageBackTiesAcross = 2,  // 背拉横
  AsrsPageBackTiesUp = 3,      // 背拉竖
  AsrsPageBracing = 4,         // 水平支撑
  AsrsPageMaterials = 5,       // 材料
  AsrsPageSideRods = 6,        // 边连杆
  AsrsPageCorbels = 7,         // 牛腿
  AsrsPageRun = 8,             // 执行绘图
};
inline constexpr int kAsrsInnerPageCount = 9;
// The tab control itself and the tier buttons and radios of W2's page 货架.
inline constexpr int kAsrsOutsidePages = -1;
inline constexpr int kAsrsHidden = 1;    // flags: not shown when the page is made
inline constexpr int kAsrsDisabled = 2;  // display only, or disabled until a choice enables it

struct AsrsPageControl {
  AsrsControlKind kind;
  int page;                 // AsrsPageIndex, or kAsrsOutsidePages
  const char* name;         // objectName
  const char* caption = "";  // the caption on it or the label before it
  const char* group = "";    // caption of the group box that holds it
  const char* initial = "";  // initial text (edit box, label), pages (tabs) or items (list)
  int state = 0;             // radio or check box: 1 selected / ticked
  const char* radioSet = "";  // radios: the set whose members exclude each other
  int flags = 0;             // kAsrsHidden, kAsrsDisabled
  const char* after = "";    // text after an edit box ("架一拉")
  int rows = 0, columns = 0;  // grids
};
std::span<const AsrsPageControl> AsrsPage_Controls();
// The row of that name; null when the page has no such control.
const AsrsPageControl* AsrsPage_FindControl(std::string_view name);
// The items of a list or the pages of a tab control (列表框_立库材料: the 37 catalogue
// items); empty for every other control.
std::vector<std::string> AsrsPage_ControlItems(std::string_view name);
// The group box that holds the corbel styles (enabled for corbel racking only).
inline constexpr const char* kAsrsCorbelStyleGroup = "分组框50";

// ---- Grids of the page --------------------------------------------------------------------------------
inline constexpr const char* kAsrsCorbelGridName = "高级表格_牛腿标高";
inline constexpr const char* kAsrsBayGridName = "高级表格_货架列数";
inline constexpr const char* kAsrsBackTieGridName = "高级表格_背拉";
inline constexpr const char* kAsrsSideRodGridName = "高级表格_边连杆";
inline constexpr const char* kAsrsBracingGridName = "高级表格_水平支撑";

// ---- Colours of grid cells (background, Windows colour values) -----------------------------------------
inline constexpr int kAsrsRed = 0x0000FF;
inline constexpr int kAsrsWhite = 0xFFFFFF;
inline constexpr int kAsrsSilver = 0xC0C0C0;
inline constexpr int kAsrsGrey = 0x808080;
inline constexpr int kAsrsPurple = 0xFF0090;
inline constexpr int kAsrsLightGrey = 0xECECEC;

// ---- Messages ----------------------------------------------------------------------------------------------
inline constexpr const char* kAsrsNoRackDataMessage = "请选加入货架数据";
inline constexpr const char* kAsrsTier2TwiceMessage = "发现已经加入二层数据了，\r\n如果您想更改这些数据，请从第一层重新加入！";
inline constexpr const char* kAsrsTier2FirstMessage = "请点加入一层数据,然后才能加入二层数据.";
inline constexpr const char* kAsrsTier3TwiceMessage = "发现已经加入三层数据了，\r\n如果您想更改这些数据，请从第一层开始重新加入！";
inline constexpr const char* kAsrsTier3FirstMessage = "请点加入二层数据,然后才能加入三层数据.";
inline constexpr const char* kAsrsIntervalMessage = "背拉间隔必须大于等于（背拉并排 × 背拉跨数 ）";
inline constexpr const char* kAsrsNoCurrentRowMessage = "请选选择要调整段高的行数.";
inline constexpr const char* kAsrsNoBracingDataMessage = "没有发现货架数据，请先加入货架数据。";
// Refusals of inputs that would give no layout (a pitch of 0, too few bays, a
// spacing of 0 or one that does not fit once into the height).
inline constexpr const char* kAsrsBadPitchMessage = "货架数据的立柱间距（货架长度 + 立柱宽）必须大于0，请重新加入货架数据。";
inline constexpr const char* kAsrsBadTieCountsMessage = "背拉跨数、背拉并排和背拉间隔必须为正整数。";
inline constexpr const char* kAsrsTooFewBaysMessage = "货架跨数少于一组背拉所占的跨数（背拉并排 × 背拉跨数），请调整。";
inline constexpr const char* kAsrsTooManyBaysMessage = "货架跨数过多，请检查货架总长。";
inline constexpr const char* kAsrsBadRodSpacingMessage = "边连杆段节距必须大于0。";
inline constexpr const char* kAsrsBadSideHolePitchMessage = "立柱侧孔节距必须大于0。";
inline constexpr const char* kAsrsRodSpacingTooLongMessage = "货架高度容不下一个边连杆段节距，请调小边连杆段节距。";
inline constexpr const char* kAsrsTooManyRodsMessage = "边连杆段数过多，请调大边连杆段节距。";
inline constexpr const char* kAsrsTooManyPositionsMessage = "端架水平支承位置过多，请检查端头架长度。";

// ---- Choices and small handlers (design_page_basic.cpp) ---------------------------------------------
// What a choice makes of other controls: a control (or, with page ≥ 0, a page of the
// tab control named) enabled or not and shown or not.
struct AsrsControlState {
  std::string control;
  int page = -1;
  bool enabled = true;
  bool visible = true;
  bool operator==(const AsrsControlState&) const = default;
};
// A type radio was clicked: the corbel-style group and its radios, and 编辑框_深度间距
// with its caption, for the type now selected. Empty when no type is selected.
std::vector<AsrsControlState> AsrsPage_OnRackTypeChoice();
// 单选框_有加强立柱 / 单选框_无加强立柱 clicked: page 边连杆 enabled or not.
std::vector<AsrsControlState> AsrsPage_OnReinforcingUprightChoice();
// The text of a box changed: a box of the fallback table whose integer value is not
// positive gets its fallback text (编辑框_层加 is AsrsPage_ClampLayerStep's). True
// when the box was reset.
bool AsrsPage_ResetIfNotPositive(std::string_view box);
// 编辑框_层加 changed: a number below 1 becomes "1".
bool AsrsPage_ClampLayerStep();
struct AsrsFallback {
  const char* box;
  const char* fallback;
};
extern const AsrsFallback kAsrsFallbacks[8];
// A spin button of a box that moves in hole pitches (step +1 upper, -1 lower):
// box := box + step × 编辑框_立柱孔节距. False when the box moves in no pitches or a
// text is no number (the message said so; nothing written).
bool AsrsPage_StepByHolePitch(std::string_view box, int step);
// The spin of 编辑框_立柱孔节距: ± 25.
bool AsrsPage_StepHolePitch(int step);
// A back-tie box got the focus: the page of 高级选择夹_立库 it turns to (0 to 2), or
// -1 for any other box (nothing turns).
int AsrsPage_ShowBackTieSketch(std::string_view box);
inline constexpr const char* kAsrsSketchTabs = "高级选择夹_立库";

// Reads typed boxes of the page as single-precision numbers: an empty box reads 0, a
// text that is no number shows kTextBadNumberMessage and gives false.
struct AsrsBoxNumber {
  const char* box;
  float* value;
};
bool AsrsPage_ReadNumbers(std::initializer_list<AsrsBoxNumber> boxes);

// ---- Tiers and top elevations (design_page_tiers.cpp) ------------------------------------------------
// 按钮_加入立库一层 / 二层 / 三层: tier 1 to 3.
void Asrs_AddTier(int tier);
// 编辑框_顶部标高 and 编辑框_立柱顶标高 from the highest present tier.
void Asrs_UpdateTopElevations();
// The text of 编辑框_螺杆高度 changed: the top elevation as the sum of the tier heights
// and the screw height.
void Asrs_OnScrewHeightChanged();

// ---- Back ties along the aisle (back_ties_aisle.cpp) -----------------------------------------------
enum class AsrsExtraBays { Left, Middle, Right };  // 单选框_左, 单选框_中, 单选框_右
struct AsrsBackTieInputs {
  float clearSpan = 0;     // L, tier 1 column 1 (mm)
  float uprightWidth = 0;  // U, tier 1 column 5 (mm)
  float rackLength = 0;    // 编辑框_立库长度 (mm)
  float inset = 0;         // 编辑框_内伸 (mm)
  long long span = 0;      // g: 编辑框_背拉跨数
  long long abreast = 0;   // h: 编辑框_背拉并排
  long long interval = 0;  // k: 编辑框_背拉间隔
  AsrsExtraBays extra = AsrsExtraBays::Middle;
};
// Fills the transposed bay grid; the empty text, or the message of a refusal (the
// interval refusal empties the grid, the others leave it as it was).
std::string Asrs_ComputeBackTiesAlongAisle(Grid& grid, const AsrsBackTieInputs& in);
// 按钮_背拉列向 and 全部计算: reads the page and lays out 高级表格_货架列数.
void Asrs_LayOutBackTiesAlongAisle();
// 按钮5: empties 高级表格_货架列数.
void Asrs_ClearBayGrid();

// ---- Side rods (side_rods.cpp) --------------------------------------------------------------------------
struct AsrsSideRodInputs {
  float topElevation = 0;  // 编辑框_顶部标高
  float screwHeight = 0;   // 编辑框_螺杆高度
  float holePitch = 0;     // Q: 编辑框_立柱侧孔节距
  float firstHole = 0;     // B0: 编辑框_立柱侧孔距底
  float spacing = 0;       // S: 编辑框_侧连杆段距
  float clearance = 0;     // K: 编辑框_留距
};
// Fills the side-rod grid; the empty text or the message of a refusal (grid unchanged).
std::string Asrs_ComputeSideRods(Grid& grid, const AsrsSideRodInputs& in);
// The elevations of the side-rod grid from the bottom segment up, starting at the
// screw height (mm).
void Asrs_UpdateSideRodLevels(Grid& grid, float screwHeight);
// 按钮_边连杆计算 and 全部计算.
void Asrs_LayOutSideRods();
// What a move did to the warning label 标签169.
enum class AsrsLabelChange { Unchanged, Shown, Hidden };
inline constexpr const char* kAsrsSideRodWarningLabel = "标签169";
// 超级按钮_边连杆上调 (+1) / 下调 (-1).
AsrsLabelChange Asrs_MoveSideRodSegment(int step);
// 按钮4: the rod elevations in a message box.
void Asrs_ShowSideRodLevels();

// ---- Bracing levels and end-frame positions (bracing_levels.cpp) ----------------------------------
// 按钮_重新计算: ticks every 层加-th level of 高级表格_水平支撑.
void Asrs_MarkBracingLevels();
// 按钮_水平斜拉: empties 高级表格_水平支撑.
void Asrs_ClearBracingGrid();
// A check list of the page: its items and their ticks.
struct AsrsCheckList {
  std::vector<std::string> items;
  std::vector<bool> ticked;
  bool operator==(const AsrsCheckList&) const = default;
};
// 选择列表框_左边 and 选择列表框_右边: the end-frame bracing positions, shown only.
extern AsrsCheckList AsrsEndBracingLeft;
extern AsrsCheckList AsrsEndBracingRight;
// 按钮_计算端架水平支承 and 全部计算.
void Asrs_ListEndBracingPositions();
// The left list pressed or an item of the right list selected: its ticks removed.
void AsrsPage_ClearEndBracingChecks(std::string_view list);

// ---- 全部计算 and the board tools (design_page_run.cpp) -------------------------------------------------
struct AsrsCalculationStep {
  const char* name;
  void (*run)();
  bool (*when)();  // null: always
};
std::span<const AsrsCalculationStep> Asrs_CalculationSteps();
// 按钮_全部计算: the steps in order, each whatever the one before reported.
void Asrs_CalculateAll();
// 按钮_画立库: the checks in order, then the tool 画立库. False when a check refused.
bool Asrs_ArmGenerateTool();
struct AsrsArmingCheck {
  const char* grid;    // must be filled: cell (1, 2) not empty
  bool (*when)();      // null: always checked
  const char* message;
};
std::span<const AsrsArmingCheck> Asrs_ArmingChecks();
// 按钮_画立库主架 / 按钮_画立库副架: arm their tools unchecked.
void Asrs_ArmMainFrameTool();
void Asrs_ArmSubFrameTool();

// ---- Corbel levels (corbel_levels.cpp) ---------------------------------------------------------------
// 单选框_抓腿轨, 单选框_一体抓轨, 单选框_仅轨, or none of them selected.
enum class AsrsCorbelStyle { Welded, Integral, RailOnly, None };
AsrsCorbelStyle AsrsPage_CorbelStyle();
// The catalogue values of a style (items 32 to 36), mm; 0 where the style has none.
struct AsrsCorbelValues {
  float firstClaw = 0;     // A; rail only: the first rail elevation R0
  float clawHeight = 0;    // B
  float corbelHeight = 0;  // Hc
  float railHeight = 0;    // Hr
  float corbelDrop = 0;    // E
};
AsrsCorbelValues AsrsCatalogue_CorbelValues(AsrsCorbelStyle style);
struct AsrsCorbelInputs {
  AsrsCorbelStyle style = AsrsCorbelStyle::Welded;
  AsrsCorbelValues values;
  float pitch = 0;         // P: column 21 of tier row 1
  float spacing = 0;       // S: 编辑框_牛腿层间隔
  float uprightTop = 0;    // UT: 编辑框_立柱顶标高
  std::string goodsHeight;  // the text of 编辑框_货物高度
};
// The table from the header down; the empty text, or the message of a refusal (the
// grid unchanged).
std::string Asrs_ComputeCorbelLevels(Grid& grid, const AsrsCorbelInputs& in);
// The derived columns from the level heights; true when the highest claw top lies
// above the upright top (cells (1, 1) and (1, 2) turned red).
bool Asrs_RecomputeCorbelGrid(Grid& grid, const AsrsCorbelInputs& in);
// 按钮_生成牛腿层高 and 全部计算 for corbel racking.
void Asrs_GenerateCorbelLevels();
// 按钮_重算层高.
void Asrs_RecomputeCorbelLevels();
// 超级按钮_牛腿上调 (+1) / 下调 (-1): false when refused (nothing changed).
bool Asrs_MoveCorbelLevel(int step);
// The colour of 标签_牛腿上调次数 for the count it shows: red unless 0.
int AsrsPage_CorbelCounterColour(std::string_view counter);
// 按钮_校验: the corbel claws against the bracing claws.
void Asrs_CheckCorbelClashes();
// 超级按钮_插入行 / 超级按钮_删除行 on a level row; false when refused.
bool Asrs_InsertCorbelRow();
bool Asrs_DeleteCorbelRow();
// A colour chosen in 颜色选择器_货物颜色 (Windows colour value).
void AsrsPage_OnGoodsColour(int colour);
// A claw edge strictly between the lower and upper edge of a part (mm).
bool Asrs_ClawInside(float edge, float lower, float upper);
inline constexpr const char* kAsrsCorbelCounterLabel = "标签_牛腿上调次数";
inline constexpr const char* kAsrsNoCorbelRackDataMessage = "没有发现货架数据，请先加入货架数据！";
inline constexpr const char* kAsrsCorbelSpacingMessage = "请注意牛腿层间隔必须为立柱节距的整倍数，请调整！";
inline constexpr const char* kAsrsNoCorbelRowMessage = "请先选中要调整的牛腿数据行";
inline constexpr const char* kAsrsCorbelTooTallMessage = "请注意查看，顶层牛腿抓高度可能超标";
inline constexpr const char* kAsrsCorbelClashMessage = "请注意，表格紫色部分，柱抓与牛腿重叠，请调整。";
inline constexpr const char* kAsrsTooManyCorbelLevelsMessage = "牛腿层数过多，请调大层高间隔。";
inline constexpr const char* kAsrsNoCorbelLevelMessage = "立柱顶标高容不下一层牛腿，请检查立柱顶标高和层高间隔。";

// ---- Back-tie segments up the uprights (back_tie_segments.cpp) ---------------------------------------
struct AsrsBackTieSegmentInputs {
  float topElevation = 0;  // 编辑框_顶部标高
  float screwHeight = 0;   // 编辑框_螺杆高度
  float plateHeight = 0;   // 编辑框_连接板高
  float bottomGap = 0;     // 编辑框_连接板距底: the bottom segment
  float topGap = 0;        // 编辑框_连接板距顶: least height of the top segment
  float holePitch = 0;     // P: 编辑框_立柱孔节距
  float spacing = 0;       // s: 编辑框_连接板段距
  float minSpacing = 0;    // 编辑框_最小段距
  float maxSpacing = 0;    // 编辑框_最大段距
  bool testClashes = false;  // 单选框_无加强立柱: the lay-out tests the plates
};
// Fills 高级表格_背拉 (title row last) and colours the bracing grid; the empty text,
// the clash message, or the message of a refusal (both grids unchanged).
std::string Asrs_ComputeBackTieSegments(Grid& segments, Grid* bracing, const AsrsBackTieSegmentInputs& in);
// The elevations from the segment heights, every plate tested; true on a clash.
bool Asrs_UpdateBackTieGrid(Grid& segments, Grid* bracing, float screwHeight, float plateHeight);
// Whether a plate of the spacing meets a bracing claw; the grids are not changed.
bool Asrs_SpacingClashes(const Grid* bracing, const AsrsBackTieSegmentInputs& in, float spacing);
// 按钮_背拉竖向计算 and 全部计算.
void Asrs_LayOutBackTieSegments();
// 超级按钮_上调 (+1) / 下调 (-1); shows or hides 标签_背拉超标.
AsrsLabelChange Asrs_MoveBackTieSegment(int step);
// The levels of the page's grid after a move; true on a clash (the message shown).
bool Asrs_UpdateBackTieLevels();
// 按钮_自动计算.
void Asrs_SearchSegmentSpacing();
// "重叠", "不重叠", or the empty text without rack data (the message shown).
std::string Asrs_TestSegmentSpacing(float spacing);
// 按钮3: the rod elevations in a message box.
void Asrs_ShowBackTieRodLevels();
inline constexpr const char* kAsrsBackTieCounterLabel = "标签_上凋次数";
inline constexpr const char* kAsrsBackTieWarningLabel = "标签_背拉超标";
inline constexpr const char* kAsrsBackTieTooTallMessage = "总高度超过货架总高，请调低其中一段。";
inline constexpr const char* kAsrsPlateClashMessage = "请注意，表格红色部分，柱抓与连接板重叠，请调整。";
inline constexpr const char* kAsrsSpacingsFoundMessage = "以上段长，\r\n背拉连接板与柱抓不重叠";
inline constexpr const char* kAsrsNoSpacingFoundMessage = "没有发现有不重叠的段长，请调整连接板距顶，距顶位置再试！";
inline constexpr const char* kAsrsBadSegmentSpacingMessage = "连接板段距必须大于0。";
inline constexpr const char* kAsrsBadMinSpacingMessage = "最小段距必须大于0。";
inline constexpr const char* kAsrsBadHolePitchMessage = "立柱孔节距必须大于0。";
inline constexpr const char* kAsrsTooManySegmentsMessage = "连接板段数过多，请调大连接板段距。";
inline constexpr const char* kAsrsSegmentHeightMessage = "货架高度容不下连接板距底与距顶，请调整。";
inline constexpr const char* kAsrsTooManyTrialsMessage = "段距搜索次数过多，请调大立柱孔节距或缩小段距范围。";

// ---- The part catalogue on the page 材料 (catalogue_page.cpp) --------------------------------------------
inline constexpr const char* kAsrsCatalogueList = "列表框_立库材料";
inline constexpr const char* kAsrsGeometryGridName = "高级表格_立库组件";
inline constexpr const char* kAsrsPricingGridName = "高级表格_立库经营";
inline constexpr const char* kAsrsSupplementGridName = "高级表格_立库增补";
// An item of 列表框_立库材料 selected: its entry into the three grids.
void AsrsCatalogue_LoadItem();
// The three grids into the selected item's row; false when refused (nothing written).
bool AsrsCatalogue_StoreItem();
// 按钮_立库保存 and 按钮_立库存样板: store, then save the layout or the template.
void AsrsCatalogue_Save();
void AsrsCatalogue_SaveAsTemplate();
// A colour chosen in 颜色选择器_立库组件颜色 (Windows colour value).
void AsrsCatalogue_OnComponentColour(int colour);
// A cell of 高级表格_立库增补 entered: the row 材料类型 gets its drop-down.
void AsrsCatalogue_OnSupplementCell();
inline constexpr const char* kAsrsNoItemMessage = "请先选择需要保存数据的材料";
// "“钢材单价”" + this: a number cell of the page 材料 holding a text that is no number.
inline constexpr const char* kAsrsCatalogueNotNumberMessage = "不是有效的数字，请修改后再保存。";
inline constexpr const char* kAsrsMaterialTypeLabel = "材料类型";

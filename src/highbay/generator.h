// The high-bay model generator behind the board tool 画立库: the design page's inputs
// read once, the dimensions and lists of the run derived once, the checks that refuse
// a run before any row, and the phases that write the model unit by unit and bay by
// bay through the part writers. A run is one undo step of the tool executor; a row the
// store refuses takes the whole step back.
#pragma once
#include <span>
#include <string>
#include <vector>

struct AsrsModelParams;

// ---- The quantities of one run (generator_derive.cpp) ------------------------------------------
// Named as the phases use them; mm and degrees, 4-byte reals unless a type says more.
struct AsrsGeneratorRun {
  // Inputs.
  float AsrsBayClearSpan = 0;  // L, tier row 1 column 1
  float AsrsRackDepth = 0;     // D, tier row 1 column 2
  float AsrsUprightWidth = 0;  // U, tier row 1 column 5
  float AsrsRackLength = 0;    // R
  float AsrsAisleWidth = 0;    // A
  float AsrsBackGap = 0;       // B
  int AsrsUnitCount = 0;       // n
  float AsrsBracingPlateDrop = 0;
  float AsrsDeepGap = 0;       // G
  bool AsrsDoubleDeep = false;
  float AsrsLeftFrameLength = 0, AsrsRightFrameLength = 0;
  float AsrsLastTierCol17 = 0;
  // Derived dimensions.
  float AsrsMainFrameLength = 0;  // M = L + 2U
  float AsrsBayPitch = 0;         // P = L + U
  int AsrsBayCount = 0;           // N = (R − U) \ P
  float AsrsBuiltLength = 0;      // E = N P + U
  float AsrsUnitWidth = 0;        // W
  float AsrsTotalWidth = 0;       // T = W n + (n − 1) B
  float AsrsHalfUnitWidth = 0;
  double AsrsRackStartX = 0;      // X0, from the zeroed insertion point
  std::vector<double> AsrsUnitCentreY;  // Yc of unit k at [k − 1]
  // Catalogue lists and what follows from them.
  std::vector<std::string> AsrsTieEndPlateGeometry, AsrsBracingSupplements, AsrsEndCantileverGeometry;
  std::vector<std::string> AsrsHangerBeamGeometry, AsrsTopTieSupplements, AsrsTopTiePlateGeometry;
  float AsrsBracingHalfX = 0, AsrsBracingHalfY = 0, AsrsHangerBeamWidth = 0, AsrsTopTiePlateHeight = 0;
  float AsrsTopTieRunX = 0, AsrsTopTieRunY = 0, AsrsTopTieLength = 0, AsrsTopTieAngle = 0;
  float AsrsTopTieCentreOffset = 0;
  // End-frame horizontal bracing.
  int AsrsLeftEndHalfBays = 0, AsrsRightEndHalfBays = 0;
  float AsrsEndBraceLeftRunX = 0, AsrsEndBraceRightRunX = 0, AsrsEndBraceRunY = 0;
  float AsrsEndBraceLeftLength = 0, AsrsEndBraceLeftAngle = 0, AsrsEndBraceRightLength = 0,
        AsrsEndBraceRightAngle = 0;
  // The lower end-support diagonals, once per run.
  float AsrsLowerBraceLeftRunX = 0, AsrsLowerBraceLeftRise = 0, AsrsLowerBraceLeftLength = 0;
  float AsrsLowerBraceLeftAngle = 0;
  double AsrsLowerBraceLeftX = 0, AsrsLowerBraceLeftZ = 0;
  float AsrsLowerBraceRightRunX = 0, AsrsLowerBraceRightRise = 0, AsrsLowerBraceRightLength = 0;
  float AsrsLowerBraceRightAngle = 0;
  double AsrsLowerBraceRightX = 0, AsrsLowerBraceRightZ = 0;
  // Back-tie bays (offsets from X0) and their boundaries with the faces 前, 中, 后.
  std::vector<float> AsrsBackTieBayPositions, AsrsBackTieBaySpans, AsrsBackTieBoundaries;
  std::vector<float> AsrsBackTiePoints, AsrsSortedBackTieBoundaries;
  std::vector<std::string> AsrsBackTieBoundaryRoles;
  // The grid columns as lists, in grid order.
  std::vector<int> AsrsBackTiePlateLevels, AsrsSideRodLevels;
  std::vector<float> AsrsBracingLevels, AsrsBackTieRodLevels, AsrsBackTieSegmentHeights;
  // Where the loops stand, and what earlier phases of the unit keep for later ones.
  int AsrsUnitIndex = 0;  // 1 .. n
  int AsrsBayIndex = 0;   // 1 .. N
  float AsrsClawValue = 0;
  std::string AsrsTopPlateHeightText, AsrsHangerBeamHeightText;
  std::string AsrsGoodsFlag;    // 货物 of the frames of the side being built, "是" or "否"
  float AsrsCorbelOffset = 0;   // what the corbel beams rest on: the level's first corbel row
  float AsrsFarRowOffset = 0;   // F: D + G with a double-deep type, else 0; set by the back bracing
  bool failed = false;    // a row the store refused: the run stops

  double centreY() const { return AsrsUnitCentreY.at(static_cast<std::size_t>(AsrsUnitIndex - 1)); }
  // The upper (ySign 1) or the lower (−1) aisle edge of the unit, Yc ± A/2.
  double aisleEdge(int ySign) const { return centreY() + ySign * AsrsAisleWidth / 2.0; }
};

// The run's quantities from the inputs and the insertion point after the zeroing; the
// lower diagonals from the end-frame bracing values as they stand.
AsrsGeneratorRun Asrs_DeriveRun(const AsrsModelParams& p, double insertX, double insertY);
// The lower end-support diagonals of the run from the end-frame bracing values as they
// stand (Asrs_DeriveRun derives them too).
void Asrs_DeriveLowerBraces(AsrsGeneratorRun& run, const AsrsModelParams& p);
// The back-tie lists from the bay grid columns (距左 offsets, P the pitch).
void Asrs_DeriveBackTieLists(AsrsGeneratorRun& run, const AsrsModelParams& p);
// T of the end frames: the two heights the first bay of the unit keeps, as numbers.
float Asrs_KeptHeights(const AsrsGeneratorRun& run);

// ---- Checks before any row (generator_checks.cpp) --------------------------------------------------
// First of all: the first number box holding a text that is no number, or a value its
// rule refuses (an empty box is 0), as a message naming its caption; "" when every one
// may be built from.
std::string Asrs_CheckNumberBoxes(const AsrsModelParams& p);
// Then, with the run derived: the first refusal's message, or "" when the run may write.
std::string Asrs_CheckGeneration(const AsrsModelParams& p, const AsrsGeneratorRun& run);
// The most rows the run writes (generator_work.cpp): in its bays, once per unit, at the
// end-frame stations, and in all; and the caption of the box of the largest count.
struct AsrsWorkEstimate {
  double bays = 0, units = 0, stations = 0, rows = 0;
};
AsrsWorkEstimate Asrs_EstimateWork(const AsrsModelParams& p, const AsrsGeneratorRun& run);
const char* Asrs_WorkCaption(const AsrsGeneratorRun& run);
// The boxes the run reads as numbers (an empty box reads 0), each with its rule.
enum class AsrsBoxRule { Number, Positive, NotNegative, AtLeastOne };
struct AsrsNumberBox {
  const char* name;
  AsrsBoxRule rule;
};
std::span<const AsrsNumberBox> Asrs_GeneratorNumberBoxes();
// The catalogue values the run reads itself: item, list (G or S) and how many values.
struct AsrsCatalogueNeed {
  int item;
  char list;  // 'G' or 'S'
  int count;
};
std::span<const AsrsCatalogueNeed> Asrs_GeneratorCatalogueNeeds();
// The items whose rows the run writes (their margin must stay below 100 %).
std::span<const int> Asrs_GeneratorWrittenItems();

// ---- Phases (generator.cpp; the rows in generator_rails.cpp, generator_end_supports.cpp,
// generator_bays.cpp, generator_corbels.cpp, generator_ties.cpp, generator_end_frames.cpp,
// generator_back_ties.cpp) ----------------------------------------------------------------------------
struct AsrsGeneratorPhase {
  const char* name;
  void (*run)(AsrsGeneratorRun& run);
};
// Once per run before the units, per unit before its bays, per bay, per unit after its
// bays, in this order.
std::span<const AsrsGeneratorPhase> Asrs_RunStartPhases();
std::span<const AsrsGeneratorPhase> Asrs_UnitStartPhases();
std::span<const AsrsGeneratorPhase> Asrs_BayPhases();
std::span<const AsrsGeneratorPhase> Asrs_UnitEndPhases();

void Asrs_AddFloor(AsrsGeneratorRun& run);                 // the floor of the whole warehouse
void Asrs_AddRailsAndCantilevers(AsrsGeneratorRun& run);   // rails, claws, end cantilevers; progress 10
void Asrs_AddEndFrameSupports(AsrsGeneratorRun& run);      // braces and plates under them; progress 15
// The frame tiers, upright plates and sleeves, corbel levels and hangers of the bay;
// bay 1 also the unit's top-tie plates. Progress 40 to 65, in bay 1 20 to 35.
void Asrs_AddBayStep(AsrsGeneratorRun& run);
void Asrs_AddMiddleTies(AsrsGeneratorRun& run);            // progress 70, 75

// One rack row of the unit across the aisle: side 1 the upper (+Y), −1 the lower; row 0
// the near one at the aisle, 1 the far one of a double-deep side.
struct AsrsRackRow {
  int side = 1, row = 0;
  double outerY = 0, innerY = 0, centreY = 0;
  double upperY() const { return side > 0 ? outerY : innerY; }
  double lowerY() const { return side > 0 ? innerY : outerY; }
};
AsrsRackRow Asrs_RackRow(const AsrsGeneratorRun& run, int side, int row);
// The corbels and corbel beams of every level of the corbel grid in one row of the bay
// (generator_corbels.cpp): bay i those of upright i − 1 and the claws of upright i, bay
// 1 those of the run's two end uprights.
void Asrs_AddCorbelLevels(AsrsGeneratorRun& run, const AsrsRackRow& row);
void Asrs_AddEndFrameHangerStations(AsrsGeneratorRun& run);  // progress 80
void Asrs_AddEndFramePlatesAndBraces(AsrsGeneratorRun& run);  // progress 85
// Per back-tie bay the top ties, the horizontal bracing at every level and the back
// bracing of the unit's faces; progress 90, and 95 after each bay's bracing.
void Asrs_AddBackTieBays(AsrsGeneratorRun& run);
// The back-tie plates at every sorted run boundary on the unit's faces; progress 96, 97.
void Asrs_AddBackTiePlates(AsrsGeneratorRun& run);
// On the outer faces of the first and the last unit the reinforcing uprights with their
// ties at the side-rod levels, or the single ties at the plate levels; progress 98, 99.
void Asrs_AddOuterFaces(AsrsGeneratorRun& run);

// After a writer's row: saves it, and marks the run failed when the store refuses it.
void Asrs_KeepRow(AsrsGeneratorRun& run);
// 进度条_立库 := value.
void Asrs_SetProgress(int value);

// ---- The run (generator.cpp) ------------------------------------------------------------------------
// The hook of 画立库: the tool executor has begun the undo step and applied the ini
// zeroing. Reads the page, refuses with a message and nothing written, or writes the
// model and the one tie end plate row; the record set is left without a filter.
void Asrs_GenerateModel();

// Refusals of the checks before any row.
inline constexpr int kAsrsMaxUnits = 1000;
inline constexpr int kAsrsMaxBays = 999;  // the bay grid holds a column per bay and one more
inline constexpr const char* kAsrsNoBackTieBayMessage =
    "背拉横向布置中没有标“加”且跨长、距左都大于0的跨，请执行：立库计算 → 背拉横向 → 计算。";
inline constexpr const char* kAsrsNoPitchMessage = "货架长度与立柱宽之和须大于0，请重新加入货架数据。";
inline constexpr const char* kAsrsNoBracingSpanMessage =
    "货架长度须大于材料“水平支撑”补充值3的两倍，请检查货架数据或在材料页修改。";
inline constexpr const char* kAsrsNoTickColumnMessage =
    "水平支撑表的勾选列没有勾选框，请重新加入货架数据。";
inline constexpr const char* kAsrsBackGapTooSmallMessage =
    "背背间距须大于材料“连接杆端板”几何值2的两倍，中连杆才有长度，请修改背背间距。";
inline constexpr const char* kAsrsDeepGapTooSmallMessage =
    "深度间距须大于材料“连接杆端板”几何值2的两倍，中连杆才有长度，请修改深度间距。";
inline constexpr const char* kAsrsNoBayMessage =
    "货架总长放不下一跨货架（须大于一跨与一根立柱宽之和），请检查货架总长（单位为毫米）。";
inline constexpr const char* kAsrsBayGridBeyondMessage =
    "背拉横向布置超出了按货架总长建造的跨数，请执行：立库计算 → 背拉横向 → 计算。";
inline constexpr const char* kAsrsNarrowAisleMessage =
    "巷道宽度须大于材料“顶拉”宽向缩进的两倍，顶拉才有长度，请修改巷道宽度（单位为毫米）。";
inline constexpr const char* kAsrsShortEdgeTieMessage =
    "边连杆长度须大于材料“连接杆端板”几何值2，单连杆才有长度，请修改边连杆长度。";
inline constexpr const char* kAsrsTooManyUnitsMessage = "单元数量过多，请检查单元数量。";
// "“货架总长”" + this: a number box holding a text that is no number.
inline constexpr const char* kAsrsNotNumberMessage = "不是有效的数字，请改正后再画立库。";
// The same for a value its rule refuses.
inline constexpr const char* kAsrsNotPositiveMessage = "须大于0，请改正后再画立库（长度单位为毫米）。";
inline constexpr const char* kAsrsNegativeMessage = "不能小于0，请改正后再画立库。";
inline constexpr const char* kAsrsNoUnitMessage = "须至少为1，请改正后再画立库。";
inline constexpr const char* kAsrsWriteFailedMessage = "立库模型有一行未能写入，本次画立库已全部撤销，请检查磁盘后重试。";
// With 有加强立柱: tier 1, 2 or 3 is present but its upright-foot list (column 16 of
// the tier grid) holds fewer than ten values.
inline constexpr const char* kAsrsShortFootListMessage[] = {
    "一层货架数据的立柱脚垫数据少于十个值，请重新加入一层货架数据。",
    "二层货架数据的立柱脚垫数据少于十个值，请重新加入二层货架数据。",
    "三层货架数据的立柱脚垫数据少于十个值，请重新加入三层货架数据。",
};
inline constexpr const char* kAsrsTieEndPlateName = "连接杆端板";

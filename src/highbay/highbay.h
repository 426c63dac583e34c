// Public header of src/highbay: the high-bay warehouse part records. The catalogue of
// the 37 high-bay part types in the settings table, the design inputs that the part
// writers read once per run, and the writers that append one priced row of 物体库
// per part through one engine (part_row.h).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// ---- The catalogue: item i in settings row i + 1 ------------------------------------------
// The items of the list 列表框_立库材料, index 0 to 36.
inline constexpr int kAsrsItemCount = 37;
extern const char* const kAsrsItemNames[kAsrsItemCount];

// Columns of an entry: the item name, then label and value lists of the geometry,
// pricing and supplement values, each list with "/" after every field.
inline constexpr int kAsrsNameColumn = 209;
inline constexpr int kAsrsGeometryLabelColumn = 210;
inline constexpr int kAsrsGeometryColumn = 211;
inline constexpr int kAsrsPricingLabelColumn = 212;
inline constexpr int kAsrsPricingColumn = 213;
inline constexpr int kAsrsSupplementLabelColumn = 214;
inline constexpr int kAsrsSupplementColumn = 215;
// Fields of a complete entry, as the catalogue page stores them.
inline constexpr std::size_t kAsrsGeometryFields = 12;
inline constexpr std::size_t kAsrsPricingFields = 12;
inline constexpr std::size_t kAsrsSupplementFields = 6;

// The value lists of one item, G, P and S, read afresh at every call.
struct AsrsCatalogueEntry {
  std::vector<std::string> geometry;    // G: sizes, blank, thickness, angles, coated factor (mm, degrees)
  std::vector<std::string> pricing;     // P: prices, tax, margin, colour, tax mode, drawing number
  std::vector<std::string> supplement;  // S: clearances, extensions, plate offsets (mm)
};
// Item 0 to 36. A field past the end of a list reads as the empty text (0 as a number).
AsrsCatalogueEntry AsrsCatalogue_ReadEntry(int item);
// The same entry for the writers, which read one per row: its three cells are read at
// every call, but split again only when one of them changed since the item's last
// call. Each split has a number of its own, so that what is derived from an entry
// alone can be kept by that number.
struct AsrsKeptEntry {
  std::shared_ptr<const AsrsCatalogueEntry> entry;
  std::uint64_t number = 0;
};
AsrsKeptEntry AsrsCatalogue_KeptEntry(int item);
// Field k (0-based) of a list: its text, as a single-precision or double-precision
// number (0 when it is no number).
const std::string& Asrs_Text(const std::vector<std::string>& list, std::size_t k);
float Asrs_Float(const std::vector<std::string>& list, std::size_t k);
double Asrs_Double(const std::vector<std::string>& list, std::size_t k);

// ---- Design inputs the writers read --------------------------------------------------------------
// The end-frame boxes of the page, read as whole numbers (mm, degrees) but the brace
// extension.
struct AsrsEndFrameInputs {
  long long uprightTop = 0;            // 编辑框_立柱顶标高
  long long leftLength = 0, rightLength = 0;  // 编辑框_左架长, 编辑框_右架长
  long long leftRest = 0, rightRest = 0;      // 编辑框_左结余, 编辑框_右结余
  long long leftAngle = 0, rightAngle = 0;    // 编辑框_左角度, 编辑框_右角度
  long long leftMidPlate = 0, rightMidPlate = 0;  // 编辑框_左中板, 编辑框_右中板 (hole pitches)
  long long sidePlateHole = 0;         // 编辑框_侧板孔距柱边
  long long topPlateHole = 0;          // 编辑框_顶板孔距上边
  float braceExtension = 0;            // 编辑框_垂直支撑伸出
};
// The texts and ticks of one grid of the page, row by row; the empty text and no tick
// outside it.
struct AsrsGridTexts {
  std::vector<std::vector<std::string>> texts;
  std::vector<std::vector<bool>> checked;
  int rows() const { return static_cast<int>(texts.size()); }
  const std::string& text(int row, int column) const;
  bool isChecked(int row, int column) const;
};
// Controls of the page 立库设计 of the tool panel. Nothing changes them while a
// generation runs, so they are read once at its start and no writer looks a widget up.
struct AsrsModelParams {
  double roofElevation = 0;     // 编辑框_顶部标高, mm
  double uprightTop = 0;        // 编辑框_立柱顶标高, the elevation of the upright tops, mm
  AsrsEndFrameInputs endFrame;  // the boxes of the end-frame bracing
  bool singleScrew = false;     // 单选框_单螺杆 selected
  bool squareContainer = false;  // 单选框_方形容器
  bool squareGoods = false;      // 单选框_方形货物
  bool cylinderGoods = false;    // 单选框_圆柱形货物
  bool railsOnly = false;        // 单选框_仅轨
  std::string goodsRed, goodsGreen, goodsBlue;  // captions of 标签_R, 标签_G, 标签_B (0 to 255)
  // The edge offsets of the back bracing and the outer faces, mm.
  bool reinforcedUprights = false;    // 单选框_有加强立柱 checked
  bool noReinforcedUprights = false;  // 单选框_无加强立柱 checked
  float edgeUprightExtension = 0;     // 编辑框_边立柱外伸
  float edgeTieLength = 0;            // 编辑框_边连杆长度
  float backToBackGap = 0;            // 编辑框_背背间距, between the racks of two units
  // The texts of the tier grid 高级表格_立库货架: row 0 and column 0 titles, rows 1
  // to 3 the tiers 1 to 3 that the rack data loading filled.
  std::array<std::array<std::string, 22>, 4> tierGrid;

  // ---- The rest of the page, read by Asrs_ReadDesignPageParams -------------------------------
  // Rack type (单选框_横梁式单深, 横梁式双深, 牛腿式单深, 牛腿式双深).
  bool beamSingleDeep = false, beamDoubleDeep = false, corbelSingleDeep = false, corbelDoubleDeep = false;
  float rackLength = 0;       // 编辑框_立库长度, mm
  float aisleWidth = 0;       // 编辑框_巷道宽度, mm
  float unitCount = 0;        // 编辑框_单元数量
  float topRailLeft = 0, topRailRight = 0;      // 编辑框_天轨左伸, 编辑框_天轨右伸, mm
  float floorRailLeft = 0, floorRailRight = 0;  // 编辑框_地轨左伸, 编辑框_地轨右伸, mm
  float depthGap = 0;         // 编辑框_深度间距 (double-deep racking), mm
  bool zeroX = false, zeroY = false;  // 选择框_X置0, 选择框_Y置0
  float screwHeight = 0;      // 编辑框_螺杆高度, mm
  bool doubleScrew = false;   // 单选框_双螺杆
  bool displayRow = false;    // 单选框_有展示行
  float displayUnit = 0;      // 编辑框_展示单元位置
  bool displayRowUpper = false, displayRowLower = false;  // 单选框_展示行上, 单选框_展示行下
  bool footSleeves = false;      // 单选框_有脚垫套
  bool topPlateSleeves = false;  // 单选框_有顶板连接套
  float bracingPlateDrop = 0;    // 编辑框_水平支承连接板, mm
  bool leftEndFrame = false, rightEndFrame = false;  // 选择框_左架长, 选择框_右架长
  float outerPlateInset = 0;     // 编辑框_板1内收, mm
  float innerPlateInset = 0;     // 编辑框_板2内收, mm
  float plateCentreToHole = 0;   // 编辑框_板心到孔心, mm
  float holeExtension = 0;       // 编辑框_孔心伸出, mm
  bool borrowTopTiePlate = false;  // 选择框_借用顶拉连接板
  float floorExtension = 0;      // 编辑框_地板延伸 of W2's page 阵列, mm
  // The other grids of the page, as they stood.
  AsrsGridTexts corbelGrid;    // 高级表格_牛腿标高
  AsrsGridTexts bayGrid;       // 高级表格_货架列数
  AsrsGridTexts backTieGrid;   // 高级表格_背拉
  AsrsGridTexts sideRodGrid;   // 高级表格_边连杆
  AsrsGridTexts bracingGrid;   // 高级表格_水平支撑
  // The catalogue's value lists, item 0 to 36.
  std::array<AsrsCatalogueEntry, kAsrsItemCount> catalogue;

  // ---- Pages 牛腿 and 背拉竖, read by Asrs_ReadCorbelAndSegmentParams ----------------------------
  bool weldedCorbels = false;    // 单选框_抓腿轨
  bool integralCorbels = false;  // 单选框_一体抓轨
  float goodsClearance = 0;      // 编辑框_柱货间隙, between upright and goods, mm
  float goodsShift = 0;          // 编辑框_前后调整, front-back shift of the goods, mm
  float plateHoleDistance = 0;   // 编辑框_孔距中, hole distance on a back-tie plate, mm
  // ---- Read for the generator (Asrs_ReadGeneratorParams, generator_params.cpp) -----------------
  // End-frame boxes where the generator takes them as reals, mm.
  float leftFrameLength = 0, rightFrameLength = 0;  // 编辑框_左架长, 编辑框_右架长
  float leftRest = 0, rightRest = 0;                // 编辑框_左结余, 编辑框_右结余
  float topPlateHole = 0, sidePlateHole = 0;        // 编辑框_顶板孔距上边, 编辑框_侧板孔距柱边
  // The texts of the generator's number boxes, in the order of its table of them.
  std::vector<std::string> numberBoxTexts;
  std::string displayUnitText;  // 编辑框_展示单元位置 as typed, compared with the unit number
  // Every data row of 高级表格_水平支撑 (1 .. rows − 2) has a tick box in column 4.
  bool bracingTickBoxes = false;
};
inline constexpr const char* kAsrsTierGridName = "高级表格_立库货架";
inline constexpr int kAsrsTierRows = 4;
inline constexpr int kAsrsTierColumns = 22;
// Cell (row, column) of AsrsModel.tierGrid; the empty text outside it.
const std::string& Asrs_TierText(int row, int column);
float Asrs_TierFloat(int row, int column);
extern AsrsModelParams AsrsModel;
// Fills AsrsModel from the tool panel (DocToolPanelWindow); a panel that is not
// there reads as empty boxes and cleared radios.
void Asrs_ReadModelParams();
// The part of it for the rest of the page: types, sizes, options, the other grids and
// the catalogue.
void Asrs_ReadDesignPageParams(AsrsModelParams& p);
// The part of it for the pages 牛腿 and 背拉竖.
void Asrs_ReadCorbelAndSegmentParams(AsrsModelParams& p);
// The part of it that only the generator reads.
void Asrs_ReadGeneratorParams(AsrsModelParams& p);

#include "highbay/part_row.h"      // the one engine of the part writers
#include "highbay/plate_writers.h"  // plates, sleeves, corbels and the corbel beam
#include "highbay/tier_frames.h"    // the frame rows of the tiers
#include "highbay/end_bracing.h"    // the end-frame bracing geometry
#include "highbay/bracing_writers.h" // the end-frame top tie plate, horizontal diagonal and bracing plate
#include "highbay/rail_writers.h"   // rails, end cantilevers, claws, braces and end-frame plates
#include "highbay/tie_writers.h"    // hangers, tie plates, the double corbel, ties and tie end plates
#include "highbay/design_page.h"    // the design page: controls, tiers, back ties, side rods, checks
#include "highbay/back_bracing_writers.h"  // back diagonals, cross ties and tie plates
#include "highbay/tie_upright_writers.h"   // single ties, reinforcing uprights and upright feet
#include "highbay/tier_placement.h"        // the tier tools 画立库主架 and 画立库副架
#include "highbay/generator.h"             // the model generator of the tool 画立库

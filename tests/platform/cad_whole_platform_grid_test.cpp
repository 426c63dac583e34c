// The whole-platform layout over a table of grids, sections, joints and platform types:
// every reference 平台CAD总 lays out (legend, columns, plates, beams) worked out by hand
// from the layout's rules and read back from the drawing of a CAD application of the
// test, in the order the layout places them. Then the counters 插入平台cad leaves alone
// and the object-number probes of a layout run on a real keyed object store.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cad_fixture.h"
#include "document/document.h"
#include "document/object_table.h"
#include "platform/cad/whole_platform.h"
#include "platform/cad/whole_platform_beams.h"
#include "platform/platform.h"
#include "support/object_table_fixture.h"

namespace {

// The beams' rotation literals; the node rotation R is held in single precision.
constexpr double kPi = 3.1415926535, kQ = 1.57079632675;
constexpr double kR0 = 3.1415927410125732, kR1 = 1.5707963705062866;

struct Ref {
  std::string name;
  double x, y, rotation, zScale = 1;
  bool operator==(const Ref&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Ref& r) {
  return os << r.name << " (" << r.x << ", " << r.y << ") r " << r.rotation << " z " << r.zScale;
}

// What a reference is, by the part word at the end of its block name.
enum Kind { kLegend = 1, kNodes = 2, kBeams = 4, kAll = 7 };
int kindOf(const std::string& name) {
  const std::string_view stem = std::string_view(name).substr(0, name.rfind('_'));  // the number off
  const auto endsWith = [&](std::string_view word) { return stem.ends_with(word); };
  for (const char* word : {"次梁连接板", "主梁封口", "护柱连接板", "主梁筋", "底筋", "顶筋"})
    if (endsWith(word)) return kLegend;
  for (const char* word : {"平台立柱", "平台立柱高", "底板", "顶板"})
    if (endsWith(word)) return kNodes;
  for (const char* word : {"主梁边", "主梁中", "中次梁", "边次梁", "长次梁"})
    if (endsWith(word)) return kBeams;
  return 0;  // guardrails, bracing: not this table's
}

// One row of the table. Spans are the box texts; sec and secondary are the indexes of
// 组合框_主梁截面 and 组合框_次梁截面 (their item texts H型钢, 抱焊梁, 矩形, C型 prefix the
// beam names); joint 0 is 顶  接, 1 侧  接; not flush is stacked.
struct GridCase {
  const char* name;
  int direction = 0;
  const char* mainSpans = "1";
  const char* secondarySpans = "1";
  int sec = 0, secondary = 1, joint = 0;
  bool flush = true, rack = false;
  bool columns = false, basePlates = false, topPlates = false;
  int columnKind = 0;
  float runLength = 0;
  const char* n = "2";
  std::vector<std::pair<const char*, const char*>> boxes = {};  // over the common sizes
  double x0 = 0, y0 = 0;
  int kinds = kBeams;
  std::vector<Ref> expected = {};
  std::vector<std::string> messages = {};
};
std::ostream& operator<<(std::ostream& os, const GridCase& c) { return os << c.name; }

// The common sizes, and their halves the comments use: H 3000 (1500), V 2000 (1000),
// colW 100 (50), colH 120 (60), mW 80 (40, mW/4 20), tW 200 (100), eL 2900 (1450), mL 2800
// (1400), bg 10 (5), sW 60 (30), sL 1900 (950), esL 1950 (975), g 4 (2).
const std::vector<std::pair<const char*, const char*>> kCommonSizes = {
    {"编辑框_立柱间距横", "3000"}, {"编辑框_立柱间距竖", "2000"}, {"编辑框_立柱截面宽", "100"},
    {"编辑框_立柱截面高", "120"},  {"编辑框_主梁截面宽", "80"},    {"编辑框_顶板截面宽", "200"},
    {"编辑框_主梁长", "2800"},     {"编辑框_次梁截面宽", "60"},    {"编辑框_次梁长", "1900"},
    {"编辑框_边次梁长度", "1950"}, {"编辑框_主次梁间隙", "4"},     {"编辑框_梁梁间隙", "10"},
    {"编辑框_边梁长度", "2900"},
};

// Legend rows, in the layout's order, at x = −(B × H) / 2 − 2000, rotation 3.1415926535.
std::vector<Ref> legend(double x, bool rack = false) {
  std::vector<Ref> rows = {{"次梁连接板_1", x, -1000, kPi}, {"主梁封口_1", x, 3000, kPi}};
  if (!rack)
    rows.insert(rows.end(), {{"护柱连接板_1", x, -2000, kPi}, {"主梁筋_1", x, 2000, kPi}, {"底筋_1", x, 0, kPi},
                             {"顶筋_1", x, 1000, kPi}});
  return rows;
}
std::vector<Ref> operator+(std::vector<Ref> a, const std::vector<Ref>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const GridCase kCases[] = {
    // ---- The grid, the legend, columns and plates ----
    {.name = "NoSpansOneNodeLegendHalfASpacingOut",
     .mainSpans = "0", .secondarySpans = "0", .columns = true, .basePlates = true, .topPlates = true,
     .kinds = kAll,
     // One node at the origin; the legend at −(1 × 3000)/2 − 2000; the column scaled (1, 1, 30),
     // the base plate one unit off in both axes, the top plate on the node, all at R.
     .expected = legend(-3500) + std::vector<Ref>{{"方  形平台立柱_1", 0, 0, kR0, 30}, {"底板_1", 1, 1, kR0},
                                                  {"顶板_1", 0, 0, kR0}}},
    {.name = "MovedOriginMovesTheGridNotTheLegend",
     .columns = true, .runLength = 3060, .x0 = 500, .y0 = 700, .kinds = kAll,
     // B 2, A 2 centred on (500, 700): x 500 ∓ 1500, y 700 ± 1000; the legend stays at
     // −(2 × 3000)/2 − 2000. i outer, j inner; per node column, then beams.
     .expected = legend(-5000) + std::vector<Ref>{
         {"方  形平台立柱_1", -1000, 1700, kR0, 30},
         // left bay, top joint: x − tW/2 + eL/2 + bg/2
         {"H型钢主梁边_1", -1000 - 100 + 1450 + 5, 1700, kPi},
         // top span, flush: cy = yi − mW/2 − esL/2; s = (3060 − 60)/(2 × 1); x(1) + s − tW/2 + sW/2; y = cy − g/2
         {"抱焊梁中次梁_1", -1000 + 1500 - 100 + 30, 1700 - 40 - 975 - 2, kQ},
         // left edge line, top span, flush: e = yi − mW/2 − sL/2; x(1) − tW/2 + sW/2
         {"抱焊梁中次梁_1", -1000 - 100 + 30, 1700 - 40 - 950 - 2, kQ},
         {"方  形平台立柱_1", -1000, -300, kR0, 30},
         {"H型钢主梁边_1", 355, -300, kPi},
         {"方  形平台立柱_1", 2000, 1700, kR0, 30},
         // right edge line, top span, flush: e = yc − mW/2 − esL/2; x(B) + int(tW)/2 − sW/2
         {"抱焊梁中次梁_1", 2000 + 100 - 30, 1700 - 40 - 975 - 2, kQ},
         {"方  形平台立柱_1", 2000, -300, kR0, 30}}},
    {.name = "RackEdgeNodesTallColumnsNoTopPlatesTwoLegendBlocks",
     .mainSpans = "2", .secondarySpans = "2", .rack = true, .columns = true, .basePlates = true, .topPlates = true,
     .columnKind = 1, .kinds = kLegend | kNodes,
     // 3 × 3 nodes; only (2, 2) is off the edge (i = 1, j = 1, i = B or j = A).
     .expected = legend(-(3 * 3000.0) / 2 - 2000, true) + std::vector<Ref>{
         {"圆  形平台立柱高_1", -3000, 2000, kR0, 30}, {"底板_1", -2999, 2001, kR0},
         {"圆  形平台立柱高_1", -3000, 0, kR0, 30},    {"底板_1", -2999, 1, kR0},
         {"圆  形平台立柱高_1", -3000, -2000, kR0, 30}, {"底板_1", -2999, -1999, kR0},
         {"圆  形平台立柱高_1", 0, 2000, kR0, 30},      {"底板_1", 1, 2001, kR0},
         {"圆  形平台立柱_1", 0, 0, kR0, 30},           {"底板_1", 1, 1, kR0},
         {"圆  形平台立柱高_1", 0, -2000, kR0, 30},     {"底板_1", 1, -1999, kR0},
         {"圆  形平台立柱高_1", 3000, 2000, kR0, 30},   {"底板_1", 3001, 2001, kR0},
         {"圆  形平台立柱高_1", 3000, 0, kR0, 30},      {"底板_1", 3001, 1, kR0},
         {"圆  形平台立柱高_1", 3000, -2000, kR0, 30},  {"底板_1", 3001, -1999, kR0}}},
    {.name = "NoDirectionTakesTheSecondGridAndPlacesNoBeams",
     .direction = -1, .mainSpans = "0", .secondarySpans = "1", .columns = true, .basePlates = true,
     .topPlates = true, .boxes = {{"编辑框_立柱间距横", "3000.3"}}, .kinds = kAll,
     // The grid of direction 1: B = 次梁跨数 + 1 = 2, A = 1, R = π/2 in single precision; H
     // in single precision too (3000.3 widens to 3000.300048828125).
     .expected = legend(-3000.300048828125 - 2000) + std::vector<Ref>{
         {"方  形平台立柱_1", -1500.1500244140625, 0, kR1, 30}, {"底板_1", 1 - 1500.1500244140625, 1, kR1},
         {"顶板_1", -1500.1500244140625, 0, kR1},
         {"方  形平台立柱_1", 1500.1500244140625, 0, kR1, 30}, {"底板_1", 1 + 1500.1500244140625, 1, kR1},
         {"顶板_1", 1500.1500244140625, 0, kR1}}},
    {.name = "AlongWithoutMainBeamSectionPlacesNoBeamAtAll",
     .direction = 1, .sec = -1, .columns = true, .kinds = kAll,
     .expected = legend(-5000) + std::vector<Ref>{{"方  形平台立柱_1", -1500, 1000, kR1, 30},
                                                  {"方  形平台立柱_1", -1500, -1000, kR1, 30},
                                                  {"方  形平台立柱_1", 1500, 1000, kR1, 30},
                                                  {"方  形平台立柱_1", 1500, -1000, kR1, 30}},
     .messages = {"请选择主梁截面。"}},

    // ---- Main beams along x (direction 0) ----
    {.name = "AcrossRackFlushSpansTopMiddleBottom",
     .mainSpans = "1", .secondarySpans = "3", .secondary = 2, .rack = true, .runLength = 3060,
     // B 2 (x ∓1500), A 4 (y 3000, 1000, −1000, −3000); n 2: m = 2, N = 1, s = (3060 − 60)/2 = 1500.
     // Rack inner beams: x(1) − colW/2 + sW/2 + s = −20, 长次梁 on the top and bottom spans
     // even when flush, 中次梁 in the middle; rack edge lines 边次梁.
     .expected = {
         {"H型钢主梁边_1", -1500 - 100 + 1450 + 5, 3000, kPi},
         {"矩形长次梁_1", -20, 3000 - 40 - 975 - 2, kQ},       // top: yi − mW/2 − esL/2
         {"矩形边次梁_1", -1570, 3000 - 40 - 950 - 2, kQ},     // left top flush: yi − mW/2 − sL/2
         {"H型钢主梁边_1", -145, 1000, kPi},
         {"矩形中次梁_1", -20, 1000 - 40 - 950 - 2, kQ},       // middle: yi − mW/2 − sL/2
         {"矩形边次梁_1", -1570, 1000 - 40 - 975 - 2, kQ},     // left middle flush: yc − mW/2 − esL/2
         {"H型钢主梁边_1", -145, -1000, kPi},
         {"矩形长次梁_1", -20, -1000 - 40 - 975 - 2, kQ},      // bottom: yi − mW/2 − esL/2
         {"矩形边次梁_1", -1570, -1000 - 40 - 975 - 2, kQ},
         {"H型钢主梁边_1", -145, -3000, kPi},
         {"矩形边次梁_1", 1570, 3000 - 40 - 975 - 2, kQ},      // right top flush: yc − mW/2 − esL/2
         {"矩形边次梁_1", 1570, -17, kQ},
         {"矩形边次梁_1", 1570, -2017, kQ}}},
    {.name = "AcrossWeldedSideJointStackedTwoBeamsOnInnerRows",
     .mainSpans = "1", .secondarySpans = "3", .sec = 1, .secondary = 3, .joint = 1, .flush = false,
     .runLength = 3060, .boxes = {{"编辑框_立柱截面宽", "100.5"}},
     // colW 100.5: colW/2 50.25, int(colW)/2 50. Edge rows move by ±(colH/2 − mW/2) = ±20;
     // side joint: xb = x + colW/2 + eL/2, + bg/2 = 5.25; inner rows two beams at the column's
     // faces, both at π; edge rows rotation 0.
     .expected = {
         {"抱焊梁主梁边_1", 5.25, 3020, 0},
         {"C型长次梁_1", -1500 + 1500 - 100 + 30, 3000 + 60 - 80 - 975 - 2, kQ},  // top: yi + colH/2 − mW − esL/2
         {"C型中次梁_1", -1500 - 50.25 + 30, 3000 - 60 - 950 - 2, kQ},           // edge: yc − colH/2 − sL/2
         {"抱焊梁主梁边_1", 5.25, 1000 + 60 - 40, kPi},
         {"抱焊梁主梁边_1", 5.25, 1000 - 60 + 40, kPi},
         {"C型中次梁_1", -70, 1000 - 60 - 950 - 2, kQ},  // middle: yi − colH/2 − sL/2
         {"C型中次梁_1", -1520.25, -12, kQ},
         {"抱焊梁主梁边_1", 5.25, -980, kPi},
         {"抱焊梁主梁边_1", 5.25, -1020, kPi},
         {"C型长次梁_1", -70, -1000 - 60 - 975 - 2, kQ},  // bottom: yi − colH/2 − esL/2
         {"C型中次梁_1", -1520.25, -1000 - 60 - 950 - 2, kQ},
         {"抱焊梁主梁边_1", 5.25, -3020, 0},
         // right edge line, side joint: x(B) + int(colW)/2 − sW/2; 中次梁 for the side joint
         {"C型中次梁_1", 1500 + 50 - 30, 1988, kQ},
         {"C型中次梁_1", 1520, -12, kQ},
         {"C型中次梁_1", 1520, -2012, kQ}}},
    {.name = "AcrossCShapeLeftMiddleRightBays",
     .mainSpans = "3", .secondarySpans = "2", .sec = 3, .secondary = 0, .flush = false, .runLength = 9060,
     .n = "1",
     // B 4 (x −4500, −1500, 1500, 4500), A 3 (y 2000, 0, −2000). Edge rows move by ∓mW/2;
     // the top row's beams at π, the bottom row's at 0, inner rows (y + mW/2, 0), (y − mW/2, π).
     // n 1: m = 3, s = (9060 − 60)/3 = 3000, N = 2.
     .expected = {
         {"C型主梁边_1", -4500 - 100 + 1450 + 5, 1960, kPi},  // left bay: x − tW/2 + eL/2
         {"H型钢长次梁_1", -4500 + 3000 - 100 + 30, 2000 - 80 - 975 - 2, kQ},  // top: yi − mW − esL/2
         {"H型钢长次梁_1", -4500 + 6000 - 100 + 30, 943, kQ},
         {"H型钢长次梁_1", -4500 - 100 + 30, 2000 - 80 - 975 - 2, kQ},  // edge: yc − mW − esL/2, stacked 长次梁
         {"C型主梁边_1", -3145, 40, 0},
         {"C型主梁边_1", -3145, -40, kPi},
         {"H型钢长次梁_1", -1570, 0 - 80 - 975 - 2, kQ},  // bottom span
         {"H型钢长次梁_1", 1430, -1057, kQ},
         {"H型钢长次梁_1", -4570, -1057, kQ},
         {"C型主梁边_1", -3145, -1960, 0},
         {"C型主梁中_1", -1500 + 1400 + 5, 1960, kPi},  // middle bay: x + mL/2
         {"C型主梁中_1", -95, 40, 0},
         {"C型主梁中_1", -95, -40, kPi},
         {"C型主梁中_1", -95, -1960, 0},
         {"C型主梁边_1", 1500 + 1450 + 5, 1960, kPi},  // right bay: x + eL/2
         {"C型主梁边_1", 2955, 40, 0},
         {"C型主梁边_1", 2955, -40, kPi},
         {"C型主梁边_1", 2955, -1960, 0},
         {"H型钢长次梁_1", 4500 + 100 - 30, 943, kQ},
         {"H型钢长次梁_1", 4570, -1057, kQ}}},
    {.name = "AcrossOneRowSideJointRectangle",
     .mainSpans = "3", .secondarySpans = "0", .sec = 2, .joint = 1,
     // A 1: the two edge-row moves cancel, rotation 0; side joint: every bay x + colW/2 + eL/2,
     // the middle bay 主梁中 with the edge length too. No span, no secondary beam.
     .expected = {{"矩形主梁边_1", -4500 + 50 + 1450 + 5, 0, 0},
                  {"矩形主梁中_1", -1500 + 50 + 1450 + 5, 0, 0},
                  {"矩形主梁边_1", 1500 + 50 + 1450 + 5, 0, 0}}},
    {.name = "AcrossOneRowThreeLinesCShape",
     .mainSpans = "2", .secondarySpans = "0", .sec = 3,
     // B 3: a left and a right bay, both 主梁边; A 1 with sec 3: moves cancel, the top row's π.
     .expected = {{"C型主梁边_1", -3000 - 100 + 1450 + 5, 0, kPi}, {"C型主梁边_1", 0 + 1450 + 5, 0, kPi}}},
    {.name = "AcrossOneLineStackedBothEdgeLines",
     .mainSpans = "0", .secondarySpans = "3", .secondary = 3, .flush = false, .runLength = 3060,
     .boxes = {{"编辑框_顶板截面宽", "200.5"}},
     // B 1: no main beam, no inner beam, both edge lines at x(1) = 0: the left one at
     // −tW/2 + sW/2 = −70.25, the right one at int(tW)/2 − sW/2 = 70. Stacked, top joint:
     // 长次梁 on the top and bottom spans, 中次梁 on the middle one.
     .expected = {{"C型长次梁_1", -70.25, 3000 + 40 - 975 - 2, kQ},  // top: yc + mW/2 − esL/2
                  {"C型长次梁_1", 70, 2063, kQ},
                  {"C型中次梁_1", -70.25, 1000 - 1000 + 2 - 2, kQ},  // middle: yc − V/2 + g/2
                  {"C型中次梁_1", 70, 0, kQ},
                  {"C型长次梁_1", -70.25, -1000 - 975 - 2, kQ},  // bottom: yc − esL/2
                  {"C型长次梁_1", 70, -1977, kQ}}},
    {.name = "AcrossStackedSideJointNoRunLengthFractionalRows",
     .mainSpans = "1", .secondarySpans = "3", .joint = 1, .flush = false,
     .boxes = {{"编辑框_立柱间距竖", "2001"}},
     // V 2001: y 3001.5, 1000.5, −1000.5, −3001.5, yi 3001, 1000, −1000, −3001 (towards zero).
     // RL 0: s = (0 − 60)/2 = −30, the inner beams left of x(1): −1500 − 30 − 100 + 30.
     // Side joint edge lines: 中次梁 also stacked.
     .expected = {
         {"H型钢主梁边_1", -1500 + 50 + 1450 + 5, 3001.5, kPi},
         {"抱焊梁长次梁_1", -1600, 3001 + 40 - 975 - 2, kQ},  // top stacked: yi + mW/2 − esL/2
         {"抱焊梁中次梁_1", -1500 - 50 + 30, 3001.5 + 40 - 975 - 2, kQ},  // yc + mW/2 − esL/2
         {"H型钢主梁边_1", 5, 1000.5, kPi},
         {"抱焊梁中次梁_1", -1600, 1000 - 950 - 2, kQ},  // middle stacked: yi − sL/2
         {"抱焊梁中次梁_1", -1520, 1000.5 - 1000.5 + 2 - 2, kQ},
         {"H型钢主梁边_1", 5, -1000.5, kPi},
         {"抱焊梁长次梁_1", -1600, -1000 - 975 - 2, kQ},  // bottom stacked: yi − esL/2
         {"抱焊梁中次梁_1", -1520, -1000.5 - 975 - 2, kQ},
         {"H型钢主梁边_1", 5, -3001.5, kPi},
         {"抱焊梁中次梁_1", 1520, 2064.5, kQ},
         {"抱焊梁中次梁_1", 1520, 0, kQ},
         {"抱焊梁中次梁_1", 1520, -1977.5, kQ}}},
    {.name = "AcrossRackCShapeSideJoint",
     .mainSpans = "1", .secondarySpans = "3", .sec = 3, .secondary = 0, .joint = 1, .flush = false, .rack = true,
     .runLength = 3060,
     .expected = {
         {"C型主梁边_1", 5, 2960, kPi},
         {"H型钢长次梁_1", -1500 - 50 + 30 + 1500, 3000 - 80 - 975 - 2, kQ},
         {"H型钢边次梁_1", -1500 - 50 + 30, 3000 - 80 - 975 - 2, kQ},
         {"C型主梁边_1", 5, 1040, 0},
         {"C型主梁边_1", 5, 960, kPi},
         {"H型钢中次梁_1", -20, 1000 - 80 - 950 - 2, kQ},    // middle: yi − mW − sL/2
         {"H型钢边次梁_1", -1520, 1000 - 80 - 975 - 2, kQ},  // edge middle: yc − mW − esL/2
         {"C型主梁边_1", 5, -960, 0},
         {"C型主梁边_1", 5, -1040, kPi},
         {"H型钢长次梁_1", -20, -2057, kQ},
         {"H型钢边次梁_1", -1520, -2057, kQ},
         {"C型主梁边_1", 5, -2960, 0},
         {"H型钢边次梁_1", 1500 + 50 - 30, 1943, kQ},
         {"H型钢边次梁_1", 1520, -57, kQ},
         {"H型钢边次梁_1", 1520, -2057, kQ}}},

    // ---- Main beams along y (direction 1): A = 主梁跨数 + 1, B = 次梁跨数 + 1 ----
    {.name = "AlongFlushTopJointThreeBays",
     .direction = 1, .mainSpans = "2", .secondarySpans = "3", .secondary = 2, .runLength = 4060, .n = "1",
     // B 4 (x −4500 .. 4500), A 3 (y 2000, 0, −2000). n 1: m = 2, s = 2000, N = 1; inner y =
     // yi − s + tW/2 − sW/2 = 70. Flush: inner cx x(i) + mW/2 + esL/2 (sL/2 in the middle
     // bay), edge rows x(i) + mW/2 + esL/2 in every bay; top y + tW/2 − sW/2, bottom
     // yi − int(tW)/2 + sW/2.
     .expected = {
         {"H型钢主梁边_1", -4500, 2000 + 100 - 1450 - 5, kQ},  // top span: y + tW/2 − eL/2 − bg/2
         {"矩形中次梁_1", -4500 + 40 + 975 + 2, 70, kPi},
         {"矩形中次梁_1", -3483, 2000 + 100 - 30, kPi},
         {"H型钢主梁边_1", -4500, 0 - 1450 - 5, kQ},  // bottom span: y − eL/2
         {"矩形中次梁_1", -3483, -2000 - 100 + 30, kPi},
         {"H型钢主梁边_1", -1500, 645, kQ},
         {"矩形中次梁_1", -1500 + 40 + 950 + 2, 70, kPi},
         {"矩形中次梁_1", -1500 + 40 + 975 + 2, 2070, kPi},
         {"H型钢主梁边_1", -1500, -1455, kQ},
         {"矩形中次梁_1", -483, -2070, kPi},
         {"H型钢主梁边_1", 1500, 645, kQ},
         {"矩形中次梁_1", 1500 + 40 + 975 + 2, 70, kPi},
         {"矩形中次梁_1", 2517, 2070, kPi},
         {"H型钢主梁边_1", 1500, -1455, kQ},
         {"矩形中次梁_1", 2517, -2070, kPi},
         {"H型钢主梁边_1", 4500, 645, kQ},
         {"H型钢主梁边_1", 4500, -1455, kQ}}},
    {.name = "AlongWeldedSideJointStackedThreeLines",
     .direction = 1, .mainSpans = "3", .secondarySpans = "2", .sec = 1, .secondary = 0, .joint = 1,
     .flush = false, .runLength = 6060, .n = "1", .boxes = {{"编辑框_立柱截面宽", "100.5"}},
     // B 3 (x −3000, 0, 3000), A 4 (y 3000 .. −3000). Edge lines move by ∓(colH/2 − mW/2);
     // side joint: yb = y − colW/2 − eL/2 in every span, − bg/2. n 1: m = 3, s = 2000, N = 2.
     .expected = {
         {"抱焊梁主梁边_1", -3020, 3000 - 50.25 - 1450 - 5, kQ},
         {"H型钢长次梁_1", -3000 - 60 + 80 + 975 + 2, 3000 - 2000 + 100 - 30, kPi},  // left: x − colH/2 + mW + esL/2
         {"H型钢长次梁_1", -2003, 3000 - 4000 + 100 - 30, kPi},
         {"H型钢中次梁_1", -3000 + 60 + 950 + 2, 3000 + 50.25 - 30, kPi},  // edge: x + colH/2 + sL/2; y + colW/2 − sW/2
         {"抱焊梁主梁中_1", -3020, 1000 - 1505.25, kQ},
         {"抱焊梁主梁边_1", -3020, -1000 - 1505.25, kQ},
         {"H型钢中次梁_1", -1988, -3000 - 50 + 30, kPi},  // bottom: yi − int(colW)/2 + sW/2
         {"抱焊梁主梁边_1", 20, 1494.75, kQ},  // inner line: x + colH/2 − mW/2, then x − colH/2 + mW/2
         {"抱焊梁主梁边_1", -20, 1494.75, kQ},
         {"H型钢长次梁_1", 0 + 60 + 975 + 2, 1070, kPi},  // right: x + colH/2 + esL/2
         {"H型钢长次梁_1", 1037, -930, kPi},
         {"H型钢中次梁_1", 0 + 60 + 950 + 2, 3020.25, kPi},
         {"抱焊梁主梁中_1", 20, -505.25, kQ},
         {"抱焊梁主梁中_1", -20, -505.25, kQ},
         {"抱焊梁主梁边_1", 20, -2505.25, kQ},
         {"抱焊梁主梁边_1", -20, -2505.25, kQ},
         {"H型钢中次梁_1", 1012, -3020, kPi},
         {"抱焊梁主梁边_1", 3020, 1494.75, kQ},
         {"抱焊梁主梁中_1", 3020, -505.25, kQ},
         {"抱焊梁主梁边_1", 3020, -2505.25, kQ}}},
    {.name = "AlongRackCShapeTopJointOneSpan",
     .direction = 1, .mainSpans = "1", .secondarySpans = "3", .sec = 3, .flush = false, .rack = true,
     .runLength = 2060,
     // B 4, A 2 (y ±1000): one top span. Edge lines move by ±mW/2, inner lines carry x ± mW/2.
     // n 2: m = 2, s = 1000, N = 1. Rack: the left bay's inner beams 长次梁 with d = colW/2,
     // the right bay's 长次梁 with d = tW/2, the middle bay's 中次梁; the edge rows 边次梁.
     .expected = {
         {"C型主梁边_1", -4500 + 40, 1000 + 100 - 1450 - 5, kQ},
         {"抱焊梁长次梁_1", -4500 + 80 + 975 + 2, 1000 - 1000 + 50 - 30, kPi},
         {"抱焊梁边次梁_1", -3443, 1070, kPi},
         {"抱焊梁边次梁_1", -3443, -1070, kPi},
         {"C型主梁边_1", -1500 + 40, -355, kQ},
         {"C型主梁边_1", -1500 - 40, -355, kQ},
         {"抱焊梁中次梁_1", -1500 + 80 + 950 + 2, 1000 - 1000 + 100 - 30, kPi},
         {"抱焊梁边次梁_1", -1500 + 80 + 975 + 2, 1070, kPi},  // edge rows: x + mW + esL/2 in every bay
         {"抱焊梁边次梁_1", -443, -1070, kPi},
         {"C型主梁边_1", 1540, -355, kQ},
         {"C型主梁边_1", 1460, -355, kQ},
         {"抱焊梁长次梁_1", 1500 + 80 + 975 + 2, 70, kPi},
         {"抱焊梁边次梁_1", 2557, 1070, kPi},
         {"抱焊梁边次梁_1", 2557, -1070, kPi},
         {"C型主梁边_1", 4500 - 40, -355, kQ}}},
    {.name = "AlongOneRowStackedEdgeRowsOnly",
     .direction = 1, .mainSpans = "0", .secondarySpans = "3", .secondary = 3, .flush = false,
     .boxes = {{"编辑框_顶板截面宽", "200.5"}},
     // A 1: no main beam, no inner beam; each bay a top-row beam then a bottom-row beam:
     // y + tW/2 − sW/2 = 70.25 and yi − int(tW)/2 + sW/2 = −70. Not flush: left x − mW/2 + esL/2,
     // right x + esL/2, middle x + esL/2 − mW/4 on the top row and x + H/2 on the bottom row;
     // stacked: 长次梁 in the left and right bays, 中次梁 in the middle.
     .expected = {{"C型长次梁_1", -4500 - 40 + 975 + 2, 70.25, kPi},
                  {"C型长次梁_1", -3563, -70, kPi},
                  {"C型中次梁_1", -1500 + 975 - 20 + 2, 70.25, kPi},
                  {"C型中次梁_1", -1500 + 1500 + 2, -70, kPi},
                  {"C型长次梁_1", 1500 + 975 + 2, 70.25, kPi},
                  {"C型长次梁_1", 2477, -70, kPi}}},
    {.name = "AlongOneIntervalTwoLinesNoInnerBeamsSwitchesOff",
     .direction = 1, .secondary = 2, .flush = false, .runLength = 2060, .n = "1", .kinds = kAll,
     // Columns and plates off: the legend and the beams stay. n 1, A 2: N = 0. B 2: the edge
     // rows take the right-bay position x(1) + esL/2.
     .expected = legend(-5000) + std::vector<Ref>{{"H型钢主梁边_1", -1500, -355, kQ},
                                                  {"矩形长次梁_1", -1500 + 975 + 2, 1070, kPi},
                                                  {"矩形长次梁_1", -523, -1070, kPi},
                                                  {"H型钢主梁边_1", 1500, -355, kQ}}},
    {.name = "AlongStackedNoRunLengthStepsUpward",
     .direction = 1, .mainSpans = "1", .secondarySpans = "3", .flush = false,
     // RL 0: s = (0 − 60)/2 = −30, inner y = yi + 30 + tW/2 − sW/2 = 1100, above the top row.
     // Not flush: inner cx left x − mW/2 + esL/2, middle x + sL/2, right x + esL/2 − mW/2.
     .expected = {
         {"H型钢主梁边_1", -4500, -355, kQ},
         {"抱焊梁长次梁_1", -4500 - 40 + 975 + 2, 1000 + 30 + 100 - 30, kPi},
         {"抱焊梁长次梁_1", -3563, 1070, kPi},
         {"抱焊梁长次梁_1", -3563, -1070, kPi},
         {"H型钢主梁边_1", -1500, -355, kQ},
         {"抱焊梁中次梁_1", -1500 + 950 + 2, 1100, kPi},
         {"抱焊梁中次梁_1", -543, 1070, kPi},
         {"抱焊梁中次梁_1", 2, -1070, kPi},
         {"H型钢主梁边_1", 1500, -355, kQ},
         {"抱焊梁长次梁_1", 1500 + 975 - 40 + 2, 1100, kPi},
         {"抱焊梁长次梁_1", 2477, 1070, kPi},
         {"抱焊梁长次梁_1", 2477, -1070, kPi},
         {"H型钢主梁边_1", 4500, -355, kQ}}},
    {.name = "AlongOneLineWeldedMainBeamsOnly",
     .direction = 1, .mainSpans = "3", .secondarySpans = "0", .sec = 1,
     // B 1: the two edge-line moves cancel; one main beam per span at x(1) = 0, none of the
     // secondary beams. Top joint: top y + tW/2 − eL/2, middle y − mL/2, bottom y − eL/2.
     .expected = {{"抱焊梁主梁边_1", 0, 3000 + 100 - 1450 - 5, kQ},
                  {"抱焊梁主梁中_1", 0, 1000 - 1400 - 5, kQ},
                  {"抱焊梁主梁边_1", 0, -1000 - 1450 - 5, kQ}}},
    {.name = "AlongRackWeldedOneBayIsTheLeftBayInside",
     .direction = 1, .sec = 1, .rack = true, .runLength = 2060,
     // B 2: inside, the only bay is the left one (x − colH/2 + mW + esL/2, rack d = colW/2);
     // the edge rows take the right-bay position, for sec 1 x + colH/2 + sL/2 in every bay.
     .expected = {{"抱焊梁主梁边_1", -1500 - 60 + 40, 1000 + 100 - 1450 - 5, kQ},
                  {"抱焊梁长次梁_1", -1500 - 60 + 80 + 975 + 2, 1000 - 1000 + 50 - 30, kPi},
                  {"抱焊梁边次梁_1", -1500 + 60 + 950 + 2, 1000 + 100 - 30, kPi},
                  {"抱焊梁边次梁_1", -488, -1000 - 100 + 30, kPi},
                  {"抱焊梁主梁边_1", 1500 + 60 - 40, -355, kQ}}},
    {.name = "AlongRackRectangleSideJoint",
     .direction = 1, .mainSpans = "1", .secondarySpans = "3", .sec = 2, .secondary = 3, .joint = 1, .rack = true,
     .runLength = 2060,
     // Side joint: yb = y − colW/2 − eL/2; edge rows x + colH/2 + sL/2 in every bay, y + colW/2
     // − sW/2 and yi − int(colW)/2 + sW/2, 边次梁 on a rack platform. Inner cx: left
     // x − colH/2 + mW + esL/2, middle x + colH/2 + sL/2, right x + colH/2 + esL/2.
     .expected = {
         {"矩形主梁边_1", -4520, 1000 - 50 - 1450 - 5, kQ},
         {"C型长次梁_1", -4500 - 60 + 80 + 975 + 2, 50 - 30, kPi},
         {"C型边次梁_1", -4500 + 60 + 950 + 2, 1000 + 50 - 30, kPi},
         {"C型边次梁_1", -3488, -1000 - 50 + 30, kPi},
         {"矩形主梁边_1", -1480, -505, kQ},
         {"矩形主梁边_1", -1520, -505, kQ},
         {"C型中次梁_1", -1500 + 60 + 950 + 2, 100 - 30, kPi},
         {"C型边次梁_1", -488, 1020, kPi},
         {"C型边次梁_1", -488, -1020, kPi},
         {"矩形主梁边_1", 1520, -505, kQ},
         {"矩形主梁边_1", 1480, -505, kQ},
         {"C型长次梁_1", 1500 + 60 + 975 + 2, 70, kPi},
         {"C型边次梁_1", 2512, 1020, kPi},
         {"C型边次梁_1", 2512, -1020, kPi},
         {"矩形主梁边_1", 4520, -505, kQ}}},
};

class WholePlatformGrid : public PlatformCadTest, public ::testing::WithParamInterface<GridCase> {
 protected:
  void setUp(const GridCase& c) {
    // The case's sizes in the common ones' place: the edge main-beam length, which a
    // change of the top-plate width recomputes, is written last.
    std::vector<std::pair<const char*, const char*>> boxes = kCommonSizes;
    for (auto& [box, text] : boxes)
      for (const auto& [own, ownText] : c.boxes)
        if (std::string_view(own) == box) text = ownText;
    boxes.insert(boxes.end(), {{"编辑框_主梁跨数", c.mainSpans}, {"编辑框_次梁跨数", c.secondarySpans},
                               {"编辑框_次梁数量", c.n}});
    std::map<std::string, std::string> last;
    for (const auto& [box, text] : boxes) {
      Platform_SetText(box, text);
      last[box] = text;
    }
    // The boxes' change reactions rewrite none of the sizes the layout reads.
    for (const auto& [box, text] : last) ASSERT_EQ(Platform_Text(box), text) << box;
    Platform_SetIndex("组合框_主梁方向", c.direction);
    Platform_SetIndex("组合框_主梁截面", c.sec);
    Platform_SetIndex("组合框_次梁截面", c.secondary);
    Platform_SetIndex("选择列表框_立柱连接", c.joint);
    Platform_SetIndex("选择列表框_立柱", c.columnKind);
    Platform_SetChecked(c.flush ? "单选框_次梁平接" : "单选框_次梁叠接", true);
    Platform_SetChecked(c.rack ? "单选框_货架平台" : "单选框_重型平台", true);
    Platform_SetChecked("选择框_立柱", c.columns);
    Platform_SetChecked("选择框_底板", c.basePlates);
    Platform_SetChecked("选择框_顶板", c.topPlates);
    PlatformOverallLength = c.runLength;
  }
  // The block references of model space from position `from` on, of the kinds asked.
  std::vector<Ref> references(int from, int kinds) {
    cadapp::Block space = app->application().ActiveDocument().ModelSpace();
    std::vector<Ref> refs;
    for (int k = from; k < space.Count(); ++k) {
      const cadapp::Entity e = space.Item(k);
      if (e.ObjectName() != "AcDbBlockReference" || !(kindOf(e.Name()) & kinds)) continue;
      const cadapp::PointArray p = e.InsertionPoint();
      EXPECT_EQ(p.at(2), 0) << e.Name();
      EXPECT_EQ(e.XScaleFactor(), 1) << e.Name();
      EXPECT_EQ(e.YScaleFactor(), 1) << e.Name();
      refs.push_back({e.Name(), p.at(0), p.at(1), e.Rotation(), e.ZScaleFactor()});
    }
    return refs;
  }
  int modelSpaceCount() { return app->application().ActiveDocument().ModelSpace().Count(); }
};

TEST_P(WholePlatformGrid, TheLayoutPlacesTheHandComputedReferences) {
  const GridCase& c = GetParam();
  startCad();
  setUp(c);
  if (HasFatalFailure()) return;
  if (!c.messages.empty()) scripted.ui.onUnexpected = [](const std::string&) {};
  click("按钮_插入平台CAD总");
  int from = 0;
  if (c.x0 != 0 || c.y0 != 0) {  // the buttons lay out at (0, 0): the same blocks again elsewhere
    from = modelSpaceCount();
    PlatformCad_DrawWholePlatform(c.x0, c.y0);
  }
  EXPECT_EQ(references(from, c.kinds), c.expected);
  if (!c.messages.empty()) EXPECT_EQ(scripted.ui.messages(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(Cases, WholePlatformGrid, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// ---- Counters ------------------------------------------------------------------------------
class WholePlatformCounters : public PlatformCadTest {};

// The thirteen counters the full build raises (column bracing is the layout's own).
int* const kBuildCounters[] = {
    &PlatformCadColumnCounter,       &PlatformCadBasePlateCounter,        &PlatformCadTopPlateCounter,
    &PlatformCadMainBeamCounter,     &PlatformCadSecondaryBeamCounter,    &PlatformCadGuardPostCounter,
    &PlatformCadHorizontalBracingCounter, &PlatformCadBottomRibCounter,   &PlatformCadTopRibCounter,
    &PlatformCadMainBeamRibCounter,  &PlatformCadClosureCounter,          &PlatformCadConnectionPlateCounter,
    &PlatformCadGuardPlateCounter,
};
std::vector<int> counters() {
  std::vector<int> values;
  for (int* counter : kBuildCounters) values.push_back(*counter);
  return values;
}

TEST_F(WholePlatformCounters, TheLayoutAloneRaisesNoneAndRefersToTheLastBuildsBlocks) {
  startCad();
  for (const auto& [box, text] : kCommonSizes) Platform_SetText(box, text);
  Platform_SetText("编辑框_主梁跨数", "1");
  Platform_SetText("编辑框_次梁跨数", "1");
  Platform_SetIndex("组合框_主梁方向", 0);
  Platform_SetIndex("组合框_主梁截面", 0);
  Platform_SetIndex("组合框_次梁截面", 0);
  Platform_SetIndex("选择列表框_立柱", 0);
  for (const char* box : {"选择框_立柱", "选择框_底板", "选择框_顶板"}) Platform_SetChecked(box, true);
  click("按钮_插入立柱顶板");
  click("按钮_插入立柱顶板");
  click("按钮_插入平台CAD总");
  const std::vector<int> built = counters();
  EXPECT_EQ(built, (std::vector<int>{1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  cadapp::Document doc = app->application().ActiveDocument();
  const auto names = [&](int from, int to) {
    std::vector<std::string> list;
    for (int k = from; k < to; ++k)
      if (const cadapp::Entity e = doc.ModelSpace().Item(k); e.ObjectName() == "AcDbBlockReference" && kindOf(e.Name()))
        list.push_back(e.Name());
    return list;
  };
  const int first = doc.ModelSpace().Count();
  const std::vector<std::string> layout = names(0, first);
  ASSERT_FALSE(layout.empty());
  for (const std::string& name : layout) EXPECT_FALSE(doc.Blocks().Item(name).empty()) << name;
  EXPECT_NE(std::find(layout.begin(), layout.end(), "顶板_3"), layout.end());

  click("按钮_插入平台CAD");
  EXPECT_EQ(counters(), built);
  EXPECT_EQ(names(first, doc.ModelSpace().Count()), layout);  // the same blocks, placed again
  click("按钮_插入平台CAD");
  EXPECT_EQ(counters(), built);
}

// ---- Object-number probes through the layout ----------------------------------------------
class WholePlatformProbesOnTheStore : public PlatformCadTest {
 protected:
  void SetUp() override {
    PlatformCadTest::SetUp();
    path = run.file("layout.vrldb");
    ObjectStore_CreateFile(path);
    ASSERT_TRUE(Db_Open(数据库连接, path, kTestPassword)) << 数据库连接.lastError;
    ASSERT_TRUE(ObjectTable_Open());
  }
  void TearDown() override {
    Doc_CloseDatabase();
    PlatformCadTest::TearDown();
  }
  std::string path;
};

TEST_F(WholePlatformProbesOnTheStore, TheLayoutSetsBothGlobalsToTheFirstFreeNumbers) {
  for (int n : {1, 2, 3, 5, 1001, 1002}) ObjectTable_TestAddRow({{"物体名称", "主梁"}, {"物体编号", n}});
  CurrentObjectNumber = CurrentBeamObjectNumber = 0;
  // Columns stacked on one point are no layout: the spacings are set.
  Platform_SetText("编辑框_立柱间距横", "3000");
  Platform_SetText("编辑框_立柱间距竖", "2000");
  startCad();
  Cad_Connect();
  click("按钮_插入平台CAD");
  EXPECT_EQ(CurrentObjectNumber, 4);
  EXPECT_EQ(CurrentBeamObjectNumber, 1003);
}

}  // namespace

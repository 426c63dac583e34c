// The bracing section of the whole-platform layout: horizontal X bracing in the cross-
// shaped band of bays through the middle of the platform, and column bracing in the
// pattern chosen on the page 柱间支撑 (交叉, 人形 or 八字).
#include "common/text.h"
#include "platform/cad/whole_platform.h"

namespace {

using Pattern = PlatformCadBracePattern;
using Plane = PlatformCadBracePlane;

float number(const char* box) { return Platform_Float(box); }
// A single-precision result of double arithmetic.
float single(double value) { return static_cast<float>(value); }

// ---- Horizontal bracing ----------------------------------------------------------------------

const char* horizontalKind() { return Platform_Checked("单选框_角铁") ? "角铁" : "扁铁"; }

// ---- Column bracing --------------------------------------------------------------------------

// The beam heights and the joint as the height tables read them.
struct Heights {
  float hm = number("编辑框_主梁截面高"), hs = number("编辑框_次梁截面高");
  bool topJoint = Platform_Index("选择列表框_立柱连接") == 0, flush = Platform_Checked("单选框_次梁平接");
  // Column of the tables: top joint flush, top joint not flush, side joint.
  int joint() const { return !topJoint ? 2 : flush ? 0 : 1; }
};

// A term of a height table: hm and hs times these factors (D = hm − hs is 1, −1).
struct HeightTerm {
  int hm, hs;
};
// Row 0: 竖 with direction 0 and 横 with direction 1; row 1: the other two.
using HeightTable = HeightTerm[2][3];
// The inverted-V brace height over Hc − 2e, and the splayed elevation over Hc − dy/2 + e.
constexpr HeightTable kJointTerms = {{{1, -1}, {1, 0}, {0, -1}}, {{0, 0}, {0, 0}, {-1, 0}}};
// The splayed brace height over Lv.
constexpr HeightTable kSplayedHeightTerms = {{{1, -1}, {1, 0}, {1, -1}}, {{0, 0}, {0, 0}, {0, 0}}};

double termOf(const HeightTable& table, const PlatformCadGrid& grid, Plane plane, const Heights& h) {
  const int row = (plane == Plane::Column) == (grid.direction == 0) ? 0 : 1;
  const HeightTerm& term = table[row][h.joint()];
  return term.hm * static_cast<double>(h.hm) + term.hs * static_cast<double>(h.hs);
}

// The pattern inputs, read as they are used.
struct BraceInputs {
  float Hc = number("编辑框_立柱长"), ch = number("编辑框_立柱截面高"), cw = number("编辑框_立柱截面宽");
  float s = number("编辑框_柱间支撑距左边"), e = number("编辑框_柱间支撑距底边");
  float a = number("编辑框_横距"), Lv = number("编辑框_竖距");
};

PlatformCadColumnBraceSize crossSize(const PlatformCadGrid& grid, Plane plane) {
  const BraceInputs in;
  const Heights h;
  const bool column = plane == Plane::Column, across = grid.direction == 0;
  const double pitch = column ? grid.V : grid.H;
  const float section = column == across ? in.ch : in.cw;  // 竖: ch with direction 0; 横: cw with direction 0
  PlatformCadColumnBraceSize size;
  size.dx = single((pitch - section) - 2.0 * in.s);
  size.dy = single(static_cast<double>(in.Hc) - 2.0 * in.e - (h.topJoint ? 0.0 : h.hm));
  size.plan = single(pitch - (column ? in.ch : in.cw));
  size.elevation = single(Platform_Checked("单选框_货架平台") ? in.Hc / 2.0 - h.hm / 2.0 : in.Hc / 2.0);
  return size;
}

PlatformCadColumnBraceSize invertedVSize(const PlatformCadGrid& grid, Plane plane) {
  const BraceInputs in;
  PlatformCadColumnBraceSize size;
  size.dx = size.plan = in.a;
  size.dy = single(static_cast<double>(in.Hc) - 2.0 * in.e + termOf(kJointTerms, grid, plane, Heights()));
  size.elevation = single(size.dy / 2.0 + in.e);
  return size;
}

PlatformCadColumnBraceSize splayedSize(const PlatformCadGrid& grid, Plane plane) {
  const BraceInputs in;
  const Heights h;
  PlatformCadColumnBraceSize size;
  size.dx = size.plan = in.a;
  size.dy = single(static_cast<double>(in.Lv) + termOf(kSplayedHeightTerms, grid, plane, h));
  size.elevation =
      single(static_cast<double>(in.Hc) + termOf(kJointTerms, grid, plane, h) - size.dy / 2.0 + in.e);
  return size;
}

// One insertion at a line and a bay: across the line by W/2 times `across`, along it by
// the pattern's inset times `along`.
struct Offset {
  int across, along;
  double rotation;
};
enum class Lines { First, Last, Every };
struct LineRun {
  Lines lines;
  std::vector<Offset> offsets;
};
// Where a block goes: per run of lines, in the middle bay or in every bay.
struct BlockLayout {
  std::vector<LineRun> runs;
  bool everyBay;
};
constexpr double q = kPlatformCadQuarterTurn, t = kPlatformCadThreeQuarterTurn, pi = kPlatformCadHalfTurn;

struct PatternRow {
  Pattern pattern;
  const char* radio;
  PlatformCadColumnBraceSize (*size)(const PlatformCadGrid&, Plane);
  bool inset;  // g and h; the cross braces sit on the bay centre
  BlockLayout column, row;  // the 竖 and the 横 block
};
const std::vector<PatternRow>& patterns() {
  static const std::vector<PatternRow> table = {
      {Pattern::Cross, "单选框_交叉", crossSize, false,
       {{{Lines::First, {{-1, 0, q}, {1, 0, t}}}, {Lines::Last, {{-1, 0, q}, {1, 0, t}}}}, false},
       {{{Lines::First, {{-1, 0, 0}, {1, 0, pi}}}, {Lines::Last, {{1, 0, 0}, {-1, 0, pi}}}}, false}},
      {Pattern::InvertedV, "单选框_人形", invertedVSize, true,
       {{{Lines::First, {{1, 1, t}, {1, -1, q}}}, {Lines::Last, {{1, 1, t}, {1, -1, q}}}}, false},
       {{{Lines::First, {{1, -1, 0}, {1, 1, pi}}}, {Lines::Last, {{1, -1, 0}, {1, 1, pi}}}}, false}},
      {Pattern::Splayed, "单选框_八字", splayedSize, true,
       {{{Lines::Every, {{1, 1, t}, {1, -1, q}}}}, true},
       {{{Lines::Every, {{1, -1, 0}, {1, 1, pi}}}}, true}},
  };
  return table;
}
const PatternRow& rowOf(Pattern pattern) {
  for (const PatternRow& row : patterns())
    if (row.pattern == pattern) return row;
  return patterns().front();
}

// Bay centres: column bay k at x(k) + H/2, row bay k at y(k) − V/2.
float columnBayCentre(const PlatformCadGrid& grid, int k) { return single(grid.x(k) + grid.H / 2.0); }
float rowBayCentre(const PlatformCadGrid& grid, int k) { return single(grid.y(k) - grid.V / 2.0); }

// The inset from the bay centre: g for a 竖 block, h for a 横 block.
float insetOf(const PlatformCadGrid& grid, Plane plane) {
  const BraceInputs in;
  if (plane == Plane::Column) return single((grid.V - static_cast<double>(in.a)) / 2 - (in.ch / 2.0 + in.s));
  return single((grid.H - static_cast<double>(in.a)) / 2 - (in.cw / 2.0 + in.s));
}

std::vector<int> linesOf(Lines lines, int last) {
  if (lines == Lines::First) return {1};
  if (lines == Lines::Last) return {last};
  std::vector<int> all;
  for (int i = 1; i <= last; ++i) all.push_back(i);
  return all;
}
std::vector<int> baysOf(bool every, int lines, int middle) {
  if (!every) return {middle};
  std::vector<int> all;
  for (int k = 1; k < lines; ++k) all.push_back(k);
  return all;
}

const char* partWordOf(Plane plane) { return plane == Plane::Column ? "柱间支撑竖" : "柱间支撑横"; }

}  // namespace

PlatformCadHorizontalBay PlatformCad_HorizontalBracingBay(const PlatformCadGrid& grid) {
  const float width = number("编辑框_顶板截面宽"), height = number("编辑框_顶板截面高");
  const float left = number("编辑框_水平支撑距左边"), bottom = number("编辑框_水平支撑距底边");
  const bool across = grid.direction == 0;
  return {single((static_cast<double>(grid.H) - (across ? width : height)) + 2.0 * (across ? left : bottom)),
          single((static_cast<double>(grid.V) - (across ? height : width)) + 2.0 * (across ? bottom : left))};
}

std::vector<CadPoint3> PlatformCad_HorizontalBracingPoints(const PlatformCadGrid& grid) {
  const int mc = grid.B / 2, mr = grid.A / 2;
  std::vector<CadPoint3> points;
  const float rowBand = rowBayCentre(grid, mr);
  for (int k = 1; k <= grid.B - 1; ++k)
    if (k != mc) points.push_back({columnBayCentre(grid, k), rowBand, 0});
  const float columnBand = columnBayCentre(grid, mc);
  for (int k = 1; k <= grid.A - 1; ++k)
    if (k != mr) points.push_back({columnBand, rowBayCentre(grid, k), 0});
  return points;
}

std::vector<PlatformCadReference> PlatformCad_HorizontalBracingReferences(
    const PlatformCadGrid& grid, const std::vector<PlatformCadReference>& pair) {
  std::vector<PlatformCadReference> references;
  for (const CadPoint3& point : PlatformCad_HorizontalBracingPoints(grid))
    for (const PlatformCadReference& brace : pair) references.push_back({brace.blockName, point, brace.rotation});
  return references;
}

PlatformCadColumnBraceSize PlatformCad_ColumnBraceSize(const PlatformCadGrid& grid, PlatformCadBracePattern pattern,
                                                       PlatformCadBracePlane plane) {
  return rowOf(pattern).size(grid, plane);
}

std::vector<PlatformCadReference> PlatformCad_ColumnBraceReferences(const PlatformCadGrid& grid,
                                                                    PlatformCadBracePattern pattern,
                                                                    PlatformCadBracePlane plane,
                                                                    const std::string& name) {
  const PatternRow& row = rowOf(pattern);
  const bool column = plane == Plane::Column;
  const BlockLayout& layout = column ? row.column : row.row;
  const double halfWidth = number("编辑框_柱间支撑截面宽") / 2.0;
  const double inset = row.inset ? insetOf(grid, plane) : 0.0;
  // 竖: lines along x, bays along y; 横: bays along x, lines along y. x runs outside.
  const int lineCount = column ? grid.B : grid.A, bayLines = column ? grid.A : grid.B;
  const int middle = column ? grid.A / 2 : grid.B / 2;
  std::vector<PlatformCadReference> references;
  for (const LineRun& run : layout.runs) {
    const std::vector<int> lines = linesOf(run.lines, lineCount), bays = baysOf(layout.everyBay, bayLines, middle);
    for (int outer : column ? lines : bays)
      for (int inner : column ? bays : lines) {
        const int line = column ? outer : inner, bay = column ? inner : outer;
        for (const Offset& o : run.offsets) {
          const double across = o.across * halfWidth, along = o.along * inset;
          const CadPoint3 point = column ? CadPoint3{grid.x(line) + across, rowBayCentre(grid, bay) + along, 0}
                                         : CadPoint3{columnBayCentre(grid, bay) + along, grid.y(line) + across, 0};
          references.push_back({name, point, o.rotation});
        }
      }
  }
  return references;
}

void PlatformCad_DrawHorizontalBracing(const PlatformCadGrid& grid) {
  if (!Platform_Checked("选择框_水平支撑")) return;
  const PlatformCadHorizontalBay bay = PlatformCad_HorizontalBracingBay(grid);
  // The records of the blocks carry the angle.
  if (grid.direction == 0)
    Platform_SetText("编辑框_水平支撑角度Z", Text_FromSingle(PlatformCad_BraceAngle(bay.dx, bay.dy)));
  const std::vector<PlatformCadReference> pair = PlatformCad_BuildHorizontalBracingPair(
      bay.dx, bay.dy, horizontalKind(), Text_FromInt(PlatformCadHorizontalBracingCounter));
  for (const PlatformCadReference& reference : PlatformCad_HorizontalBracingReferences(grid, pair))
    PlatformCad_InsertReference(reference);
}

void PlatformCad_DrawColumnBracing(const PlatformCadGrid& grid) {
  const std::string n = PlatformCad_RaiseCounter(PlatformCadColumnBracingCounter);
  if (!Platform_Checked("选择框_柱间支撑")) return;
  const char* kind = Platform_Checked("单选框_柱间支撑角铁") ? "角铁" : "扁铁";
  for (const PatternRow& row : patterns()) {
    if (!Platform_Checked(row.radio)) continue;
    for (Plane plane : {Plane::Column, Plane::Row}) {
      const std::string name = PlatformCad_BuildColumnBrace(row.size(grid, plane), kind, partWordOf(plane), n);
      for (const PlatformCadReference& reference : PlatformCad_ColumnBraceReferences(grid, row.pattern, plane, name))
        PlatformCad_InsertReference(reference);
    }
  }
}

void PlatformCad_DrawBracing(const PlatformCadGrid& grid) {
  PlatformCad_DrawHorizontalBracing(grid);
  PlatformCad_DrawColumnBracing(grid);
}

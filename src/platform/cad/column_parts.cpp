// The column part: the cross-section of the platform column, one of seven outlines
// chosen in 选择列表框_立柱, as vertex tables over the width w, the height h and the
// plate thickness t.
#include "platform/cad/platform_cad.h"

namespace {

// One coordinate: size / divisor (no size term when the divisor is 0) + times × t + constant.
struct Term {
  double divisor, times, constant;
};
struct Vertex {
  Term x, y;  // x over w, y over h
};
struct ColumnOutline {
  bool closed;
  std::vector<Vertex> vertices;
};
struct ColumnCircle {
  Term radius;  // over w
};
struct ColumnSection {
  std::vector<ColumnOutline> outlines;
  std::vector<ColumnCircle> circles;
};

constexpr Term kZero{0, 0, 0};
constexpr Term half(int sign) { return {2.0 * sign, 0, 0}; }
// ±size/2 moved inward by t.
constexpr Term halfIn(int sign) { return {2.0 * sign, -1.0 * sign, 0}; }

// The seven sections in the order of the list's entries.
const std::vector<ColumnSection>& sections() {
  static const Term neckL{-4, 0, -2.5}, neckR{4, 0, 2.5};  // ∓(w + 10)/4
  static const Term lipL{-2, 0, 10}, lipR{2, 0, -10};       // ∓(w/2 − 10)
  static const Term topIn{2, -1, 0}, bottomIn{-2, 1, 0};
  static const std::vector<ColumnSection> table = {
      // 0 rectangular tube: outer and inner rectangles.
      {{{true, {{half(-1), half(-1)}, {half(1), half(-1)}, {half(1), half(1)}, {half(-1), half(1)}}},
        {true, {{halfIn(-1), halfIn(-1)}, {halfIn(1), halfIn(-1)}, {halfIn(1), halfIn(1)}, {halfIn(-1), halfIn(1)}}}},
       {}},
      // 1 circular tube: radii w/2 and w/2 − t.
      {{}, {{{2, 0, 0}}, {{2, -1, 0}}}},
      // 2 omega: one open line.
      {{{false,
         {{neckL, half(1)}, {neckL, {5, 0, 0}}, {half(-1), kZero}, {half(-1), half(-1)}, {half(1), half(-1)},
          {half(1), kZero}, {neckR, {5, 0, 0}}, {neckR, half(1)}}}},
       {}},
      // 3 double omega.
      {{{true,
         {{neckL, {-8, 0, 0}}, {half(-1), {-4, 0, 0}}, {half(-1), half(-1)}, {half(1), half(-1)},
          {half(1), {-4, 0, 0}}, {neckR, {-8, 0, 0}}, {neckR, {8, 0, 0}}, {half(1), {6, 0, 0}}, {half(1), half(1)},
          {half(-1), half(1)}, {half(-1), {6, 0, 0}}, {neckL, {8, 0, 0}}}}},
       {}},
      // 4 angle: legs along the left side and the bottom.
      {{{true,
         {{half(-1), half(1)}, {half(-1), half(-1)}, {half(1), half(-1)}, {half(1), bottomIn}, {halfIn(-1), bottomIn},
          {halfIn(-1), half(1)}}}},
       {}},
      // 5 lipped channel, open at the top.
      {{{true,
         {{lipL, half(1)}, {half(-1), half(1)}, {half(-1), half(-1)}, {half(1), half(-1)}, {half(1), half(1)},
          {lipR, half(1)}, {lipR, topIn}, {halfIn(1), topIn}, {halfIn(1), bottomIn}, {halfIn(-1), bottomIn},
          {halfIn(-1), topIn}, {lipL, topIn}}}},
       {}},
      // 6 H section: horizontal flanges, a vertical web t thick.
      {{{true,
         {{half(-1), half(1)}, {half(-1), topIn}, {{0, -0.5, 0}, topIn}, {{0, -0.5, 0}, bottomIn},
          {half(-1), bottomIn}, {half(-1), half(-1)}, {half(1), half(-1)}, {half(1), bottomIn},
          {{0, 0.5, 0}, bottomIn}, {{0, 0.5, 0}, topIn}, {half(1), topIn}, {half(1), half(1)}}}},
       {}},
  };
  return table;
}

double valueOf(const Term& term, double size, double t) {
  return (term.divisor != 0 ? size / term.divisor : 0) + term.times * t + term.constant;
}

}  // namespace

void PlatformCad_BuildColumnBlock(double a, double b, float thickness, std::string_view prefix, int colourIndex,
                                  std::string_view n, std::string_view partWord, int kind, int extraLength) {
  if (kind < 0 || kind >= kPlatformCadColumnKinds) return;
  const ColumnSection& section = sections()[static_cast<std::size_t>(kind)];
  const double t = thickness;
  PlatformCadBlock block;
  block.name = PlatformCad_BlockName(prefix, partWord, n);
  block.composeRecord = [extraLength] { return PlatformCad_ComposeColumnRecord(extraLength); };
  block.colourIndex = colourIndex;
  for (const ColumnOutline& outline : section.outlines) {
    std::vector<CadPoint3> points;
    for (const Vertex& v : outline.vertices) points.push_back({valueOf(v.x, a, t), valueOf(v.y, b, t), 0});
    (outline.closed ? block.outlines : block.openOutlines).push_back(points);
  }
  for (const ColumnCircle& circle : section.circles) block.circles.push_back({{0, 0, 0}, valueOf(circle.radius, a, t)});
  PlatformCad_BuildBlock(block);
}

void PlatformCad_InsertColumn() {
  const char* list = "选择列表框_立柱";
  PlatformCadCommand command;
  command.record = PlatformCadRecordKind::Column;
  command.counter = &PlatformCadColumnCounter;
  command.refuse = [list] {
    const int kind = Platform_Index(list);
    return kind < 0 || kind >= kPlatformCadColumnKinds ? kPlatformCadNoColumnSectionMessage : "";
  };
  command.build = [list](const std::string& n) -> std::vector<PlatformCadReference> {
    const std::string section = Platform_ItemText(list);
    PlatformCad_BuildColumnBlock(PlatformCad_Size("编辑框_立柱截面宽"), PlatformCad_Size("编辑框_立柱截面高"),
                                 Platform_Float("编辑框_立柱料厚"), section,
                                 PlatformCad_ColourIndexOf("颜色选择器_立柱颜色"), n, "平台立柱",
                                 Platform_Index(list), 0);
    return {{PlatformCad_BlockName(section, "平台立柱", n), {0, 0, 0}, kPlatformCadHalfTurn}};
  };
  PlatformCad_RunCommand(command);
}

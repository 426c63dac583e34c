// What a rotated or angular dimension shows: extension lines, the dimension line
// or arc, closed filled arrowheads and the measured text, sized by the DIM
// variables of its style (each length times DIMSCALE) with its own overrides.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "port/cadapp/model.h"

namespace cadapp {

namespace {

// Turns a dimension entity into a DimPicture of plain lines, arcs, arrow triangles and one text.
// Model_DimPicture checks the kind and the number of points, then hands over to Rotated or
// Angular, which work flat in the XY plane with the V2 helpers and put z back when a point is
// stored. DIM values are looked up by Model_DimVariable in the entity's overrides, then its style,
// then the built-in table. Model_TakeDimStyle fills those overrides from the drawing's variables,
// so later changes of the variables leave the dimension as it was.
struct V2 {
  double x, y;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(V2 a, double k) { return {a.x * k, a.y * k}; }
double Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
double Length(V2 a) { return std::hypot(a.x, a.y); }
V2 Normal(V2 a) { return {-a.y, a.x}; }
// A vector of 1e-12 or shorter has no usable direction; the caller's fallback avoids a division by
// zero.
V2 Unit(V2 a, V2 fallback) {
  double l = Length(a);
  return l > 1e-12 ? a * (1 / l) : fallback;
}
V2 Flat(const Vec3& p) { return {p.x, p.y}; }
Vec3 At(V2 p, double z = 0) { return {p.x, p.y, z}; }
V2 Direction(double angle) { return {std::cos(angle), std::sin(angle)}; }

// An angle in [0, 2π).
double Turn(double angle) {
  // std::fmod keeps the sign, so -π/2 stays negative and needs a full turn added to give 3π/2.
  angle = std::fmod(angle, 2 * M_PI);
  return angle < 0 ? angle + 2 * M_PI : angle;
}

// The text direction that reads from left to right or from bottom to top.
double Readable(double angle) {
  angle = Turn(angle);
  // The 1e-9 tolerance keeps rounding errors from flipping vertical text: π/2 stays, 3π/2 becomes
  // π/2, and 3π/4 becomes -π/4.
  if (angle > M_PI / 2 + 1e-9 && angle <= 3 * M_PI / 2 + 1e-9) angle -= M_PI;
  return angle > M_PI ? angle - 2 * M_PI : angle;
}

// The sizes a dimension draws with: its style's lengths times the overall scale.
struct Sizes {
  double arrow, offset, beyond, height, gap;
  bool above, suppress1, suppress2;
};
Sizes SizesOf(const DocumentData& doc, const EntityData& e) {
  auto var = [&](const char* name) { return Model_DimVariable(doc, e, name); };
  // A scale of 0 or less counts as 1; otherwise every size would vanish or turn negative.
  double scale = var("DIMSCALE") > 0 ? var("DIMSCALE") : 1;
  return {var("DIMASZ") * scale, var("DIMEXO") * scale, var("DIMEXE") * scale, var("DIMTXT") * scale,
          var("DIMGAP") * scale, var("DIMTAD") != 0, var("DIMSE1") != 0, var("DIMSE2") != 0};
}

// A number with the given decimals; trailing zeros and a leading zero dropped when asked.
std::string Formatted(double value, int decimals, bool dropTrailing, bool dropLeading) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 8), value);
  std::string text = buffer;
  // Without a decimal point the zeros belong to the number: "100" must stay, while "12.50" becomes
  // "12.5" and "12.00" becomes "12".
  if (dropTrailing && text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (dropLeading && text.size() > 1 && text.compare(0, 2, "0.") == 0) text.erase(0, 1);
  // -0.001 with two decimals prints as "-0.00", which trimming turns into "-0".
  if (text == "-0") text = "0";
  return text;
}

// The override as shown: empty is the measurement, "<>" stands for it.
std::string Shown(const std::string& override, const std::string& measured) {
  if (override.empty()) return measured;
  std::string text = override;
  auto at = text.find("<>");
  if (at != std::string::npos) text.replace(at, 2, measured);
  return text;
}

// along must be a unit vector pointing from the tip into the arrow's body. The base is a third of
// the length wide: size 3 gives a base of 1.
void AddArrow(DimPicture& p, V2 tip, V2 along, double size, double z) {
  V2 base = tip + along * size, side = Normal(along) * (size / 6);
  p.arrows.push_back({At(tip, z), At(base + side, z), At(base - side, z)});
}

void Rotated(const DocumentData& doc, const EntityData& e, DimPicture& p) {
  const Sizes s = SizesOf(doc, e);
  V2 a = Flat(e.points[0]), b = Flat(e.points[1]), c = Flat(e.points[2]);
  double z = e.points[2].z;
  V2 u = Direction(e.dimRotation);
  // The two points are projected onto the line through c along u. With a (0,0), b (30,40), c
  // (0,60) and rotation 0, the feet are (0,60) and (30,60) and the measurement is 30, not the
  // distance 50.
  V2 pa = c + u * Dot(a - c, u), pb = c + u * Dot(b - c, u);
  p.measurement = std::fabs(Dot(b - a, u));
  p.definition = At(pb, z);
  const struct {
    V2 from, to;
    bool suppressed;
  } extensions[] = {{a, pa, s.suppress1}, {b, pb, s.suppress2}};
  for (const auto& x : extensions) {
    if (x.suppressed) continue;
    // A point already on the dimension line gives no direction, so the normal of the line is used.
    V2 dir = Unit(x.to - x.from, Normal(u));
    p.lines.push_back({At(x.from + dir * s.offset, z), At(x.to + dir * s.beyond, z)});
  }
  p.lines.push_back({At(pa, z), At(pb, z)});
  V2 w = Unit(pb - pa, u);
  // Both arrows have their tips at the feet and their bodies between them, hence the reversed
  // direction for the second.
  AddArrow(p, pa, w, s.arrow, z);
  AddArrow(p, pb, w * -1, s.arrow, z);

  auto var = [&](const char* name) { return Model_DimVariable(doc, e, name); };
  double value = p.measurement * var("DIMLFAC");
  // Rounds to the nearest multiple: 12.3 with DIMRND 0.5 gives 12.5. The test also avoids dividing
  // by 0.
  if (var("DIMRND") > 0) value = std::round(value / var("DIMRND")) * var("DIMRND");
  // Bit 8 drops trailing zeros and bit 4 the leading zero.
  int zeros = static_cast<int>(var("DIMZIN"));
  p.text = Shown(e.textOverride, Formatted(value, static_cast<int>(var("DIMDEC")), zeros & 8, zeros & 4));
  p.textHeight = s.height;
  p.textRotation = Readable(e.dimRotation);
  // Taken from the readable direction, so "above" holds for the text as it is read, even when the
  // dimension itself is turned by 180 degrees.
  V2 up = Normal(Direction(p.textRotation));
  p.textMiddle = At((pa + pb) * 0.5 + up * (s.above ? s.gap + s.height / 2 : 0), z);
}

void Angular(const DocumentData& doc, const EntityData& e, DimPicture& p) {
  const Sizes s = SizesOf(doc, e);
  V2 v = Flat(e.points[0]), t = Flat(e.points[3]);
  double z = e.points[3].z;
  V2 first = Flat(e.points[1]), second = Flat(e.points[2]);
  double from = std::atan2(first.y - v.y, first.x - v.x);
  double span = Turn(std::atan2(second.y - v.y, second.x - v.x) - from);
  // The angle measured is the one the arc point lies in.
  if (Turn(std::atan2(t.y - v.y, t.x - v.x) - from) > span) {
    // With ends at 0° and 90° and the arc point at 180°, the sweep becomes 270° starting from 90°.
    // Swapping keeps the arc counterclockwise from first to second.
    std::swap(first, second);
    from = std::atan2(first.y - v.y, first.x - v.x);
    span = 2 * M_PI - span;
  }
  p.first = At(first, e.points[1].z);
  p.second = At(second, e.points[2].z);
  p.definition = At(t, z);
  p.measurement = span * 180 / M_PI;
  double radius = Length(t - v);
  for (V2 end : {first, second}) {
    V2 dir = Unit(end - v, {1, 0});
    // An extension line is needed only where the arc lies farther out than the end point.
    if (radius > Length(end - v)) p.lines.push_back({At(end + dir * s.offset, z), At(v + dir * (radius + s.beyond), z)});
  }
  if (radius > 0) {
    p.arcs.push_back({At(v, z), radius, from, from + span});
    // The normal of a radius points counterclockwise along the arc, so the first arrow's body
    // follows it and the second one's runs back.
    AddArrow(p, v + Direction(from) * radius, Normal(Direction(from)), s.arrow, z);
    AddArrow(p, v + Direction(from + span) * radius, Normal(Direction(from + span)) * -1, s.arrow, z);
  }

  auto var = [&](const char* name) { return Model_DimVariable(doc, e, name); };
  int decimals = static_cast<int>(var("DIMADEC") < 0 ? var("DIMDEC") : var("DIMADEC"));
  int zeros = static_cast<int>(var("DIMAZIN"));
  p.text = Shown(e.textOverride, Formatted(p.measurement, decimals, zeros & 2, zeros & 1) + "°");
  p.textHeight = s.height;
  double middle = from + span / 2;
  // The text runs along the tangent at the middle of the arc: a middle of 90° gives horizontal
  // text.
  p.textRotation = Readable(middle - M_PI / 2);
  p.textMiddle = At(v + Direction(middle) * (radius + (s.above ? s.gap + s.height / 2 : 0)), z);
}

}  // namespace

double Model_DimVariable(const DocumentData& doc, const EntityData& e, const std::string& name) {
  auto over = e.dimOverrides.find(name);
  if (over != e.dimOverrides.end()) return over->second;
  for (const auto& style : doc.dimStyles) {
    if (style->name != e.dimStyle) continue;
    auto it = style->variables.find(name);
    // A variable the style lacks, or holds as text, falls through to the built-in table below.
    if (it != style->variables.end() && !it->second.isText) return it->second.number;
  }
  for (const auto& row : Model_DimVariables())
    if (name == row.name) return row.number;
  return 0;
}

void Model_TakeDimStyle(const DocumentData& doc, EntityData& e) {
  e.dimStyle = doc.activeDimStyle;
  // Must come before the comparison below, which would otherwise meet old overrides instead of the
  // style's values.
  e.dimOverrides.clear();
  for (const auto& row : Model_DimVariables()) {
    if (row.isText) continue;
    auto it = doc.variables.find(row.name);
    if (it == doc.variables.end() || it->second.isText) continue;
    // Only differences are stored: a style height of 2.5 and a drawing variable of 3.5 leave an
    // override of 3.5, while equal values leave none.
    if (it->second.number != Model_DimVariable(doc, e, row.name)) e.dimOverrides[row.name] = it->second.number;
  }
}

// Too few points, or an entity of another kind, gives a picture with nothing added to it.
DimPicture Model_DimPicture(const DocumentData& doc, const EntityData& e) {
  DimPicture p;
  if (e.kind == EntityKind::DimRotated && e.points.size() >= 3) Rotated(doc, e, p);
  if (e.kind == EntityKind::DimAngular && e.points.size() >= 4) Angular(doc, e, p);
  return p;
}

}  // namespace cadapp

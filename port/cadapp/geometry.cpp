// What a drawing looks like in plan: every entity as thin or wide segments and
// text marks in model space coordinates, block references expanded. The window
// paints these; picking and the extents use the same outlines.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "port/cadapp/model.h"

namespace cadapp {

namespace {

constexpr int kCircleSegments = 64;
constexpr int kMaxBlockDepth = 16;  // a block that refers to itself stops here

// x' = a·x + b·y + tx, y' = c·x + d·y + ty
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  void apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + b * y + tx;
    oy = c * x + d * y + ty;
  }
  double lengthScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
  double angle() const { return std::atan2(c, a); }
  Transform then(const Transform& outer) const {
    Transform r;
    r.a = outer.a * a + outer.b * c;
    r.b = outer.a * b + outer.b * d;
    r.c = outer.c * a + outer.d * c;
    r.d = outer.c * b + outer.d * d;
    r.tx = outer.a * tx + outer.b * ty + outer.tx;
    r.ty = outer.c * tx + outer.d * ty + outer.ty;
    return r;
  }
};

struct Painter {
  const DocumentData& doc;
  DrawingPicture& picture;
  Transform t;
  int depth = 0;
  int color = 7;  // of the entity being drawn

  void segment(double x1, double y1, double x2, double y2, double width = 0) {
    Segment s{};
    t.apply(x1, y1, s.x1, s.y1);
    t.apply(x2, y2, s.x2, s.y2);
    s.width = width * t.lengthScale();
    s.color = color;
    picture.segments.push_back(s);
  }
  void arc(double cx, double cy, double r, double from, double to) {
    // Counter-clockwise from `from` to `to`, at most one turn, whatever the angles' size.
    double span = std::fmod(to - from, 2 * M_PI);
    if (!(span > 0)) span += 2 * M_PI;
    if (!(span > 0) || !(span <= 2 * M_PI)) return;  // angles that are no numbers
    from = std::fmod(from, 2 * M_PI);
    to = from + span;
    int n = std::max(2, static_cast<int>(std::ceil(kCircleSegments * (to - from) / (2 * M_PI))));
    for (int i = 0; i < n; ++i) {
      double a1 = from + (to - from) * i / n, a2 = from + (to - from) * (i + 1) / n;
      segment(cx + r * std::cos(a1), cy + r * std::sin(a1), cx + r * std::cos(a2), cy + r * std::sin(a2));
    }
  }
  void text(double x, double y, double height, double rotation, const std::string& s, int attachment) {
    TextMark m{};
    t.apply(x, y, m.x, m.y);
    m.height = height * t.lengthScale();
    m.rotation = rotation + t.angle();
    m.text = s;
    m.attachmentPoint = attachment;
    m.color = color;
    picture.texts.push_back(m);
  }
};

// Single-line alignment codes as the attachment point of a mark (1 top left .. 9 bottom right).
int AttachmentOfAlignment(int alignment) {
  static constexpr int kRows[15] = {7, 8, 9, 8, 8, 8, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  return alignment >= 0 && alignment <= 14 ? kRows[alignment] : 7;
}

void Draw(Painter& p, const EntityData& e);

// A dimension as it is written to the file: the picture of its style's sizes.
void DrawDimension(Painter& p, const EntityData& e) {
  const DimPicture picture = Model_DimPicture(p.doc, e);
  for (const auto& l : picture.lines) p.segment(l.a.x, l.a.y, l.b.x, l.b.y);
  for (const auto& a : picture.arcs) p.arc(a.center.x, a.center.y, a.radius, a.from, a.to);
  for (const auto& a : picture.arrows) {
    p.segment(a.tip.x, a.tip.y, a.base1.x, a.base1.y);
    p.segment(a.base1.x, a.base1.y, a.base2.x, a.base2.y);
    p.segment(a.base2.x, a.base2.y, a.tip.x, a.tip.y);
  }
  p.text(picture.textMiddle.x, picture.textMiddle.y, picture.textHeight, picture.textRotation, picture.text, 5);
}

void DrawBlockRef(Painter& p, const EntityData& e) {
  auto block = Model_FindBlock(p.doc, e.blockName);
  if (!block || p.depth >= kMaxBlockDepth) return;
  double cr = std::cos(e.rotation), sr = std::sin(e.rotation);
  Transform local;  // (p - base) scaled, rotated, moved to the insertion point
  local.a = cr * e.scale.x;
  local.b = -sr * e.scale.y;
  local.c = sr * e.scale.x;
  local.d = cr * e.scale.y;
  local.tx = e.insertion.x - (local.a * block->base.x + local.b * block->base.y);
  local.ty = e.insertion.y - (local.c * block->base.x + local.d * block->base.y);
  Painter inner{p.doc, p.picture, local.then(p.t), p.depth + 1, p.color};
  for (const auto& child : block->entities) Draw(inner, *child);
}

void Draw(Painter& outer, const EntityData& e) {
  Painter p = outer;
  if (e.color == 256) {
    auto layer = Model_FindLayer(p.doc, e.layer);
    p.color = layer ? layer->color : 7;
  } else if (e.color != 0) {
    p.color = e.color;  // 0: by block, the colour of the reference
  }
  switch (e.kind) {
    case EntityKind::Line:
      if (e.points.size() >= 2) p.segment(e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y);
      break;
    case EntityKind::Polyline: {
      std::size_t n = e.points.size(), segments = e.closed ? n : n - 1;
      for (std::size_t i = 0; n >= 2 && i < segments; ++i) {
        const Vec3 &a = e.points[i], &b = e.points[(i + 1) % n];
        double w0 = i < e.startWidths.size() ? e.startWidths[i] : 0;
        double w1 = i < e.endWidths.size() ? e.endWidths[i] : 0;
        p.segment(a.x, a.y, b.x, b.y, (w0 + w1) / 2);
      }
      break;
    }
    case EntityKind::Circle: p.arc(e.center.x, e.center.y, e.radius, 0, 2 * M_PI); break;
    case EntityKind::Arc: p.arc(e.center.x, e.center.y, e.radius, e.startAngle, e.endAngle); break;
    case EntityKind::Text: {
      const Vec3& at = e.alignment == 0 ? e.insertion : e.alignmentPoint;
      p.text(at.x, at.y, e.height, e.rotation, e.text, AttachmentOfAlignment(e.alignment));
      break;
    }
    case EntityKind::MText: p.text(e.insertion.x, e.insertion.y, e.height, 0, e.text, e.attachmentPoint); break;
    case EntityKind::DimRotated:
    case EntityKind::DimAngular: DrawDimension(p, e); break;
    case EntityKind::BlockRef: DrawBlockRef(p, e); break;
  }
}

// Number of characters of a UTF-8 text (the width of a text mark is estimated from it).
int Characters(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void AddMark(Extents& ext, const TextMark& m) {
  // A text mark covers about its height per character from its anchor.
  double w = m.height * 0.8 * Characters(m.text), h = m.height;
  double cr = std::cos(m.rotation), sr = std::sin(m.rotation);
  int col = (m.attachmentPoint - 1) % 3, row = (m.attachmentPoint - 1) / 3;
  double ox = -w * col / 2.0, oy = -h + h * row / 2.0;
  for (auto [dx, dy] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}})
    ext.add(m.x + cr * (ox + dx) - sr * (oy + dy), m.y + sr * (ox + dx) + cr * (oy + dy));
}

// The outlines of a block drawn at a depth of references, counted as the painter
// draws them (each block at each depth once) and stopped past MaxDrawingOutlines.
struct OutlineCounter {
  const DocumentData& doc;
  std::map<std::pair<const BlockData*, int>, std::size_t> counted;

  std::size_t block(const BlockData& b, int depth) {
    const auto key = std::make_pair(&b, depth);
    if (auto it = counted.find(key); it != counted.end()) return it->second;
    std::size_t n = 0;
    for (const auto& e : b.entities) {
      n += entity(*e, depth);
      if (n > MaxDrawingOutlines) break;
    }
    return counted[key] = n;
  }
  std::size_t entity(const EntityData& e, int depth) {
    if (e.kind == EntityKind::BlockRef) {
      auto inserted = Model_FindBlock(doc, e.blockName);
      return 1 + (inserted && depth < kMaxBlockDepth ? block(*inserted, depth + 1) : 0);
    }
    DrawingPicture picture;
    Geometry_AddEntity(doc, e, picture);
    return picture.segments.size() + kTextMarkOutlines * picture.texts.size();
  }
};

}  // namespace

bool Geometry_TooLargeToDraw(const DocumentData& doc) {
  OutlineCounter counter{doc, {}};
  if (counter.block(*doc.modelSpace, 0) > MaxDrawingOutlines) return true;
  for (const auto& b : doc.blocks)
    if (counter.block(*b, 0) > MaxDrawingOutlines) return true;
  return false;
}

void Extents::add(double x, double y) {
  if (empty) {
    x1 = x2 = x;
    y1 = y2 = y;
    empty = false;
    return;
  }
  x1 = std::min(x1, x);
  x2 = std::max(x2, x);
  y1 = std::min(y1, y);
  y2 = std::max(y2, y);
}

void Geometry_AddEntity(const DocumentData& doc, const EntityData& e, DrawingPicture& picture) {
  Painter p{doc, picture, Transform{}, 0, 7};
  Draw(p, e);
}

DrawingPicture Geometry_DrawModelSpace(const DocumentData& doc) {
  DrawingPicture picture;
  for (const auto& e : doc.modelSpace->entities) Geometry_AddEntity(doc, *e, picture);
  return picture;
}

Extents Geometry_PictureExtents(const DrawingPicture& picture) {
  Extents ext;
  for (const auto& s : picture.segments) {
    ext.add(s.x1, s.y1);
    ext.add(s.x2, s.y2);
  }
  for (const auto& m : picture.texts) AddMark(ext, m);
  return ext;
}

Extents Geometry_EntityExtents(const DocumentData& doc, const EntityData& e) {
  DrawingPicture picture;
  Geometry_AddEntity(doc, e, picture);
  return Geometry_PictureExtents(picture);
}

}  // namespace cadapp

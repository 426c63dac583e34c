// Entities, block definitions (and the model space) and the Blocks collection.
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "port/cadapp/model.h"
#include "port/sys/sys.h"

// Implements the handles through which callers make, read and change a drawing's entities and
// blocks. A handle holds a weak pointer: once its object is gone, reading gives an empty value or
// 0 and writing does nothing. The Add methods of a block check their arguments, let Append put a
// new entity into the block and then fill in its geometry, while InsertBlock first finds the block
// by name, if need be in a drawing file. References between blocks go by name, so the searches
// here keep a block from inserting itself. Setters report to Model_Changed after a change.
bool CadApp_ValidNumber(double value) { return std::fabs(value) <= kCadAppLargestValue; }
// The limit is in degrees and the argument in radians. A value that is not a number fails the
// comparison and is refused.
bool CadApp_ValidArcAngle(double radians) { return std::fabs(radians) <= kLargestArcAngle * M_PI / 180; }

namespace cadapp {

namespace {

// A point the CAD takes: three numbers, each finite and within the drawing's range.
bool ToVec(const PointArray& a, Vec3& v) {
  // More than three numbers are accepted and the rest ignored. The target is written only after
  // all three have passed, so setters can hand in the entity's own field and keep the old point
  // when the new one is refused.
  if (a.size() < 3 || !CadApp_ValidNumber(a[0]) || !CadApp_ValidNumber(a[1]) || !CadApp_ValidNumber(a[2]))
    return false;
  v = {a[0], a[1], a[2]};
  return true;
}
// The first comparison turns away zero, negative values and values that are not numbers, the
// second one those out of range.
bool Positive(double v) { return v > 0 && CadApp_ValidNumber(v); }
PointArray ToArray(const Vec3& v) { return {v.x, v.y, v.z}; }

void Changed(const EntityData& e) {
  // An entity whose drawing is gone can still be changed; there is just nobody left to tell.
  if (auto doc = e.doc.lock()) Model_Changed(doc);
}

// The drawing the entity lives in, while it exists.
std::shared_ptr<DocumentData> DocOf(const std::shared_ptr<BlockData>& b) { return b ? b->doc.lock() : nullptr; }

// Puts the entity into the block before its geometry is known, so callers must check their
// arguments first: a refusal afterwards would leave an empty entity behind. Returns null when the
// block or its drawing no longer exists. Layer and text style are those active at this moment and
// do not follow later changes of the active ones.
std::shared_ptr<EntityData> Append(const std::shared_ptr<BlockData>& b, EntityKind kind) {
  auto doc = DocOf(b);
  if (!doc) return nullptr;
  auto e = std::make_shared<EntityData>();
  e->kind = kind;
  e->doc = doc;
  e->layer = doc->activeLayer;
  e->style = doc->activeTextStyle;
  b->entities.push_back(e);
  Model_Changed(doc);
  return e;
}

bool IsText(const EntityData& e) { return e.kind == EntityKind::Text || e.kind == EntityKind::MText; }
bool IsDimension(const EntityData& e) {
  return e.kind == EntityKind::DimRotated || e.kind == EntityKind::DimAngular;
}
bool HasInsertion(const EntityData& e) { return IsText(e) || e.kind == EntityKind::BlockRef; }

struct ObjectNameRow {
  EntityKind kind;
  const char* name;
};
// One row for a kind. A 3D polyline has the same kind as a 2D one, so Entity::ObjectName answers
// for it before it looks here.
constexpr ObjectNameRow kObjectNames[] = {
    {EntityKind::Line, "AcDbLine"},
    {EntityKind::Polyline, "AcDb2dPolyline"},
    {EntityKind::Circle, "AcDbCircle"},
    {EntityKind::Arc, "AcDbArc"},
    {EntityKind::Text, "AcDbText"},
    {EntityKind::MText, "AcDbMText"},
    {EntityKind::DimRotated, "AcDbRotatedDimension"},
    {EntityKind::DimAngular, "AcDb3PointAngularDimension"},
    {EntityKind::BlockRef, "AcDbBlockReference"},
};

// The part of a file name after the last folder and before the extension.
std::string FileStem(std::string_view path) {
  // Both kinds of slash count, since stored paths may come from Windows. The last dot decides:
  // "parts\bolt.v2.dxf" gives "bolt.v2".
  auto slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  auto dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

bool LooksLikeFile(std::string_view name) {
  // A slash is enough; without one the name needs an extension in all small or all capital letters
  // with something before it. "bolt.dwg" is a file, "bolt" and ".dwg" are block names.
  return name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
         (name.size() > 4 && (name.ends_with(".dwg") || name.ends_with(".DWG") || name.ends_with(".dxf") ||
                              name.ends_with(".DXF")));
}

}  // namespace

std::string DrawingFileOf(std::string_view name) {
  std::string path = Sys_StoredPathToFile(name);
  // Drawings are read as DXF, so a name ending in .dwg leads to the .dxf beside it:
  // "parts/bolt.dwg" becomes "parts/bolt.dxf". Other names keep their ending.
  if (path.size() > 4) {
    std::string ext = path.substr(path.size() - 4);
    if (ext == ".dwg" || ext == ".DWG") path = path.substr(0, path.size() - 4) + ".dxf";
  }
  return path;
}

namespace {

// Defines a block from a drawing file: its model space becomes the block's
// contents, its blocks, layers, linetypes and styles join the drawing where
// missing (its texts and dimensions name them).
std::shared_ptr<BlockData> DefineFromFile(const std::shared_ptr<DocumentData>& doc, const std::string& file,
                                          const std::string& blockName) {
  if (!Sys_FileExists(file)) return nullptr;
  DocumentData source;
  // The reader returns its error message, so a text that is not empty means the file could not be
  // read. Nothing has been added to the drawing by then.
  if (!Dxf_ReadDrawing(file, source).empty()) return nullptr;
  // Both values are taken before anything is added: the count is what the undo below cuts back to,
  // and a drawing that was already too large is not refused a file for that reason.
  const std::size_t blocksBefore = doc->blocks.size();
  const bool tooLargeBefore = Geometry_TooLargeToDraw(*doc);
  // On a clash of names the drawing's own block stays, and references inside the file then mean
  // that block. This is how a file without a ring can close one here.
  for (auto& b : source.blocks)
    if (!Model_FindBlock(*doc, b->name)) doc->blocks.push_back(b);
  auto block = std::make_shared<BlockData>();
  block->name = blockName;
  block->doc = doc;
  block->base = source.modelSpace->base;
  block->entities = source.modelSpace->entities;
  // The new block must be in the list before the tests, or its own references would not be looked
  // at.
  doc->blocks.push_back(block);
  // The file's blocks meet the drawing's by name: where they would insert one
  // another in a ring, or make a picture too large to draw that was not before, the
  // file is not taken and the drawing stays as it was.
  if (Model_HasBlockCycle(*doc) || (!tooLargeBefore && Geometry_TooLargeToDraw(*doc))) {
    // Blocks are all that has been added so far, so cutting the list is a complete undo. That is
    // why layers, linetypes and styles are merged after the tests.
    doc->blocks.resize(blocksBefore);
    return nullptr;
  }
  for (auto& l : source.layers)
    if (!Model_FindLayer(*doc, l->name)) doc->layers.push_back(l);
  for (auto& t : source.linetypes)
    if (!Model_FindLinetype(*doc, t->name)) doc->linetypes.push_back(t);
  for (auto& t : source.textStyles)
    if (!Model_FindTextStyle(*doc, t->name)) doc->textStyles.push_back(t);
  for (auto& d : source.dimStyles) {
    auto same = [&](const auto& s) { return s->name == d->name; };
    if (std::none_of(doc->dimStyles.begin(), doc->dimStyles.end(), same)) doc->dimStyles.push_back(d);
  }
  Model_Adopt(doc);
  return block;
}

std::shared_ptr<BlockData> ResolveBlock(const std::shared_ptr<DocumentData>& doc, std::string_view name) {
  if (name.empty()) return nullptr;
  if (LooksLikeFile(name)) {
    std::string file = DrawingFileOf(name);
    // The block takes the name of the file without folder and extension, so "a/M8.dwg" and
    // "b/M8.dwg" both mean the block M8, and whichever is defined first is used for both.
    std::string blockName = FileStem(file);
    if (auto b = Model_FindBlock(*doc, blockName)) return b;  // the file is read once
    return DefineFromFile(doc, file, blockName);
  }
  if (auto b = Model_FindBlock(*doc, name)) return b;
  // As the CAD looks for a drawing of the block's name on its support path.
  auto app = doc->app.lock();
  if (!app || app->settings.templateFolder.empty()) return nullptr;
  std::string file = app->settings.templateFolder + "/" + std::string(name) + ".dxf";
  // The name comes from the caller and becomes part of a path, so the result must lie inside the
  // template folder.
  if (!Sys_PathInside(file, app->settings.templateFolder)) return nullptr;
  return DefineFromFile(doc, file, std::string(name));
}

}  // namespace

namespace {

// The blocks of the drawing by name; the first of one name is the one that counts.
std::unordered_map<std::string_view, const BlockData*> BlocksByName(const DocumentData& doc) {
  // The keys are views of the names stored in the blocks: the map is good only as long as the
  // drawing's blocks are neither renamed nor removed.
  std::unordered_map<std::string_view, const BlockData*> byName;
  for (const auto& b : doc.blocks) byName.emplace(b->name, b.get());
  return byName;
}

}  // namespace

bool Model_BlockReaches(const DocumentData& doc, const BlockData& from, const BlockData& target) {
  const auto byName = BlocksByName(doc);
  // The starting block counts as seen and is tested first, so a block reaches itself. The set also
  // ends the search when the references already form a ring, since a block is opened once at most.
  std::unordered_set<const BlockData*> seen{&from};
  std::vector<const BlockData*> open{&from};
  while (!open.empty()) {
    const BlockData* b = open.back();
    open.pop_back();
    if (b == &target) return true;
    for (const auto& e : b->entities) {
      if (e->kind != EntityKind::BlockRef) continue;
      // A reference to a name that the drawing does not define leads nowhere and is passed over.
      auto it = byName.find(e->blockName);
      if (it != byName.end() && seen.insert(it->second).second) open.push_back(it->second);
    }
  }
  return false;
}

bool Model_HasBlockCycle(const DocumentData& doc) {
  const auto byName = BlocksByName(doc);
  // Depth-first over the references, each block entered once: a block met again while
  // it is still open lies on a ring.
  enum class Mark { Open, Done };
  std::unordered_map<const BlockData*, Mark> marks;
  struct Step {
    const BlockData* block;
    std::size_t next;
  };
  for (const auto& root : doc.blocks) {
    // Blocks reached from an earlier root are finished already and need no second walk.
    if (marks.count(root.get())) continue;
    // The path is kept in a vector instead of on the call stack, so the depth of nesting is not
    // limited by it. Each step remembers which entity comes next.
    std::vector<Step> path{{root.get(), 0}};
    marks[root.get()] = Mark::Open;
    while (!path.empty()) {
      Step& step = path.back();
      if (step.next == step.block->entities.size()) {
        marks[step.block] = Mark::Done;
        path.pop_back();
        continue;
      }
      // The position moves on before anything is pushed: push_back may move the steps in memory,
      // and the reference to this one must not be used after that.
      const EntityData& e = *step.block->entities[step.next++];
      if (e.kind != EntityKind::BlockRef) continue;
      auto it = byName.find(e.blockName);
      if (it == byName.end()) continue;
      auto mark = marks.find(it->second);
      if (mark == marks.end()) {
        marks[it->second] = Mark::Open;
        path.push_back({it->second, 0});
      } else if (mark->second == Mark::Open) {
        // With A inserting B and B inserting A, A is still open when B leads back to it. Where B
        // and C both insert D, D is done when it is met the second time, and that is no ring.
        return true;
      }
    }
  }
  return false;
}

// ---- Colour ------------------------------------------------------------------------------
void Color::ColorIndex(int index) {
  // An index outside 0 to 256 is ignored and the old one stays, as does any index given to an
  // empty colour.
  if (valid_ && index >= 0 && index <= 256) index_ = index;
}

// ---- Entity ---------------------------------------------------------------------------------
bool Entity::operator==(const Entity& other) const {
  // Compares which object the handles were made for, without locking them. Two handles of one
  // entity stay equal after it is gone, and two empty handles are equal.
  return !d_.owner_before(other.d_) && !other.d_.owner_before(d_);
}
std::string Entity::ObjectName() const {
  auto e = d_.lock();
  if (!e) return {};
  if (e->kind == EntityKind::Polyline && e->threeD) return "AcDb3dPolyline";
  for (const auto& row : kObjectNames)
    if (row.kind == e->kind) return row.name;
  return {};
}
std::string Entity::Layer() const {
  auto e = d_.lock();
  return e ? e->layer : std::string();
}
void Entity::Layer(std::string_view name) {
  auto e = d_.lock();
  if (!e) return;
  auto doc = e->doc.lock();
  // A layer that the drawing does not have is refused, so an entity cannot name a missing one
  // through this setter.
  if (!doc || !Model_FindLayer(*doc, name)) return;
  e->layer = std::string(name);
  Changed(*e);
}
std::string Entity::Linetype() const {
  auto e = d_.lock();
  return e ? e->linetype : std::string();
}
void Entity::Linetype(std::string_view name) {
  auto e = d_.lock();
  if (!e) return;
  auto doc = e->doc.lock();
  if (!doc || !Model_FindLinetype(*doc, name)) return;
  // Takes the name as the linetype table holds it and not as the caller wrote it.
  e->linetype = Model_FindLinetype(*doc, name)->name;
  Changed(*e);
}
double Entity::LinetypeScale() const {
  auto e = d_.lock();
  return e ? e->linetypeScale : 0;
}
void Entity::LinetypeScale(double scale) {
  auto e = d_.lock();
  if (!e || !Positive(scale)) return;  // the CAD takes positive scales only
  e->linetypeScale = scale;
  Changed(*e);
}
Color Entity::TrueColor() const {
  auto e = d_.lock();
  return e ? Color(e->color) : Color();
}
void Entity::TrueColor(const Color& color) {
  auto e = d_.lock();
  // An empty colour, such as TrueColor() returns for an entity that is gone, changes nothing.
  if (!e || color.empty()) return;
  e->color = color.ColorIndex();
  Changed(*e);
}
void Entity::Update() {
  if (auto e = d_.lock()) Changed(*e);
}
bool Entity::Closed() const {
  auto e = d_.lock();
  return e && e->kind == EntityKind::Polyline && e->closed;
}
void Entity::Closed(bool closed) {
  auto e = d_.lock();
  if (!e || e->kind != EntityKind::Polyline) return;
  e->closed = closed;
  Changed(*e);
}
void Entity::SetWidth(int segment, double startWidth, double endWidth) {
  auto e = d_.lock();
  if (!e || e->kind != EntityKind::Polyline) return;
  // Widths are kept per vertex, for the segment that starts there. With four vertices the indices
  // 0 to 3 are accepted; 3 is the closing segment.
  int segments = static_cast<int>(e->points.size());  // a closed polyline has one more
  // The negated comparisons also refuse values that are not numbers, which a plain test for less
  // than zero would let through.
  if (segment < 0 || segment >= segments || !(startWidth >= 0) || !(endWidth >= 0) ||
      !CadApp_ValidNumber(startWidth) || !CadApp_ValidNumber(endWidth))
    return;
  // The lists grow to full length with zeros, so segments never set have no width. The DXF writer
  // leaves those zeros out.
  e->startWidths.resize(segments, 0);
  e->endWidths.resize(segments, 0);
  e->startWidths[segment] = startWidth;
  e->endWidths[segment] = endWidth;
  Changed(*e);
}
int Entity::Alignment() const {
  auto e = d_.lock();
  return e && e->kind == EntityKind::Text ? e->alignment : 0;
}
void Entity::Alignment(int code) {
  auto e = d_.lock();
  // The codes 0 to 14 are the rows of the justification table that the DXF writer uses.
  if (!e || e->kind != EntityKind::Text || code < 0 || code > 14) return;
  e->alignment = code;
  Changed(*e);
}
PointArray Entity::InsertionPoint() const {
  auto e = d_.lock();
  return e && HasInsertion(*e) ? ToArray(e->insertion) : PointArray();
}
void Entity::InsertionPoint(const PointArray& point) {
  auto e = d_.lock();
  // ToVec writes straight into the entity and leaves it alone when it returns false, so a refused
  // point changes nothing and reports nothing.
  if (!e || !HasInsertion(*e) || !ToVec(point, e->insertion)) return;
  Changed(*e);
}
PointArray Entity::TextAlignmentPoint() const {
  auto e = d_.lock();
  return e && e->kind == EntityKind::Text ? ToArray(e->alignmentPoint) : PointArray();
}
void Entity::TextAlignmentPoint(const PointArray& point) {
  auto e = d_.lock();
  if (!e || e->kind != EntityKind::Text || !ToVec(point, e->alignmentPoint)) return;
  Changed(*e);
}
double Entity::Rotation() const {
  auto e = d_.lock();
  return e && HasInsertion(*e) ? e->rotation : 0;
}
void Entity::Rotation(double radians) {
  auto e = d_.lock();
  // Any finite angle is taken as it is, without bringing it into one turn.
  if (!e || !HasInsertion(*e) || !std::isfinite(radians)) return;
  e->rotation = radians;
  Changed(*e);
}
double Entity::ScaleFactor() const {
  auto e = d_.lock();
  return e && e->kind == EntityKind::Text ? e->scaleFactor : 0;
}
void Entity::ScaleFactor(double factor) {
  auto e = d_.lock();
  if (!e || e->kind != EntityKind::Text || !Positive(factor)) return;
  e->scaleFactor = factor;
  Changed(*e);
}
double Entity::ObliqueAngle() const {
  auto e = d_.lock();
  return e && e->kind == EntityKind::Text ? e->oblique : 0;
}
void Entity::ObliqueAngle(double radians) {
  auto e = d_.lock();
  // The CAD takes obliquing angles within 85 degrees either way.
  if (!e || e->kind != EntityKind::Text || !(std::fabs(radians) <= 85 * M_PI / 180)) return;
  e->oblique = radians;
  Changed(*e);
}
double Entity::Height() const {
  auto e = d_.lock();
  return e && IsText(*e) ? e->height : 0;
}
void Entity::Height(double height) {
  auto e = d_.lock();
  if (!e || !IsText(*e) || !Positive(height)) return;
  e->height = height;
  Changed(*e);
}
int Entity::AttachmentPoint() const {
  auto e = d_.lock();
  return e && e->kind == EntityKind::MText ? e->attachmentPoint : 0;
}
void Entity::AttachmentPoint(int code) {
  auto e = d_.lock();
  if (!e || e->kind != EntityKind::MText || code < 1 || code > 9) return;
  e->attachmentPoint = code;
  Changed(*e);
}
std::string Entity::TextString() const {
  auto e = d_.lock();
  return e && IsText(*e) ? e->text : std::string();
}
std::string Entity::TextOverride() const {
  auto e = d_.lock();
  return e && IsDimension(*e) ? e->textOverride : std::string();
}
void Entity::TextOverride(std::string_view text) {
  auto e = d_.lock();
  if (!e || !IsDimension(*e)) return;
  // An empty text removes the override; the DXF writer then writes no text group for the
  // dimension.
  e->textOverride = std::string(text);
  Changed(*e);
}
std::string Entity::Name() const {
  auto e = d_.lock();
  return e && e->kind == EntityKind::BlockRef ? e->blockName : std::string();
}
double Entity::XScaleFactor() const {
  auto e = d_.lock();
  return e && e->kind == EntityKind::BlockRef ? e->scale.x : 0;
}
double Entity::YScaleFactor() const {
  auto e = d_.lock();
  return e && e->kind == EntityKind::BlockRef ? e->scale.y : 0;
}
double Entity::ZScaleFactor() const {
  auto e = d_.lock();
  return e && e->kind == EntityKind::BlockRef ? e->scale.z : 0;
}

// ---- Block ------------------------------------------------------------------------------------
std::string Block::Name() const {
  auto b = d_.lock();
  return b ? b->name : std::string();
}
std::string Block::Comments() const {
  auto b = d_.lock();
  return b ? b->comments : std::string();
}
void Block::Comments(std::string_view text) {
  auto b = d_.lock();
  auto doc = DocOf(b);
  // Without its drawing the block is not changed either, even if it still exists itself.
  if (!doc) return;
  b->comments = std::string(text);
  Model_Changed(doc);
}
PointArray Block::Origin() const {
  auto b = d_.lock();
  return b ? ToArray(b->base) : PointArray();
}
int Block::Count() const {
  auto b = d_.lock();
  return b ? static_cast<int>(b->entities.size()) : 0;
}
Entity Block::Item(int index) const {
  auto b = d_.lock();
  // Counted from 0; an index outside the list gives an empty handle and no error.
  if (!b || index < 0 || index >= static_cast<int>(b->entities.size())) return Entity();
  return Entity(b->entities[index]);
}
Entity Block::AddLine(const PointArray& start, const PointArray& end) {
  Vec3 p1, p2;
  if (!ToVec(start, p1) || !ToVec(end, p2)) return Entity();
  auto e = Append(d_.lock(), EntityKind::Line);
  if (e) e->points = {p1, p2};
  return Entity(e);
}
Entity Block::AddPolyline(const PointArray& vertices) {
  // The CAD refuses a polyline of fewer than two vertices or a ragged array.
  if (vertices.size() < 6 || vertices.size() % 3 != 0) return Entity();
  // The whole array is checked before Append, so one bad number in the last vertex leaves no
  // half-made polyline in the block.
  for (double v : vertices)
    if (!CadApp_ValidNumber(v)) return Entity();
  auto e = Append(d_.lock(), EntityKind::Polyline);
  if (!e) return Entity();
  for (std::size_t i = 0; i < vertices.size(); i += 3) e->points.push_back({vertices[i], vertices[i + 1], vertices[i + 2]});
  return Entity(e);
}
Entity Block::Add3DPoly(const PointArray& vertices) {
  Entity polyline = AddPolyline(vertices);
  // A refused polyline comes back as an empty handle, whose lock gives null, so the flag is set on
  // a real entity only.
  if (auto e = polyline.data().lock()) e->threeD = true;
  return polyline;
}
Entity Block::AddCircle(const PointArray& center, double radius) {
  Vec3 c;
  if (!ToVec(center, c) || !Positive(radius)) return Entity();
  auto e = Append(d_.lock(), EntityKind::Circle);
  if (e) {
    e->center = c;
    e->radius = radius;
  }
  return Entity(e);
}
Entity Block::AddArc(const PointArray& center, double radius, double startAngle, double endAngle) {
  Vec3 c;
  if (!ToVec(center, c) || !Positive(radius) || !CadApp_ValidArcAngle(startAngle) ||
      !CadApp_ValidArcAngle(endAngle))
    return Entity();
  auto e = Append(d_.lock(), EntityKind::Arc);
  if (e) {
    e->center = c;
    e->radius = radius;
    e->startAngle = startAngle;
    e->endAngle = endAngle;
  }
  return Entity(e);
}
Entity Block::AddText(std::string_view text, const PointArray& insertion, double height) {
  Vec3 p;
  if (!ToVec(insertion, p) || !Positive(height)) return Entity();
  auto e = Append(d_.lock(), EntityKind::Text);
  if (e) {
    e->text = std::string(text);
    // The alignment point starts at the insertion point, so a text whose Alignment is changed
    // later has a usable point even if none was set.
    e->insertion = e->alignmentPoint = p;
    e->height = height;
  }
  return Entity(e);
}
Entity Block::AddMText(const PointArray& insertion, double width, std::string_view text) {
  Vec3 p;
  // A width of 0 is allowed here, unlike a height of 0 in AddText.
  if (!ToVec(insertion, p) || !(width >= 0) || !CadApp_ValidNumber(width)) return Entity();
  auto e = Append(d_.lock(), EntityKind::MText);
  if (e) {
    e->text = std::string(text);
    e->insertion = p;
    e->width = width;
    e->height = 2.5;
  }
  return Entity(e);
}
Entity Block::AddDimRotated(const PointArray& ext1, const PointArray& ext2, const PointArray& dimLine,
                            double rotation) {
  Vec3 a, b, c;
  if (!ToVec(ext1, a) || !ToVec(ext2, b) || !ToVec(dimLine, c) || !std::isfinite(rotation)) return Entity();
  auto e = Append(d_.lock(), EntityKind::DimRotated);
  if (e) {
    // The order is fixed: the two extension line origins, then the place of the dimension line.
    // The DXF writer reads the first two by index.
    e->points = {a, b, c};
    e->dimRotation = rotation;
    Model_TakeDimStyle(*e->doc.lock(), *e);
  }
  return Entity(e);
}
Entity Block::AddDimAngular(const PointArray& vertex, const PointArray& end1, const PointArray& end2,
                            const PointArray& textPoint) {
  Vec3 v, a, b, t;
  if (!ToVec(vertex, v) || !ToVec(end1, a) || !ToVec(end2, b) || !ToVec(textPoint, t)) return Entity();
  auto e = Append(d_.lock(), EntityKind::DimAngular);
  if (e) {
    // The vertex comes first, then the two ends, then the place of the text; the DXF writer takes
    // point 0 as the vertex.
    e->points = {v, a, b, t};
    Model_TakeDimStyle(*e->doc.lock(), *e);
  }
  return Entity(e);
}
Entity Block::InsertBlock(const PointArray& point, std::string_view name, double xScale, double yScale,
                          double zScale, double rotation, std::string_view) {
  Vec3 p;
  auto b = d_.lock();
  auto doc = DocOf(b);
  if (!doc || !ToVec(point, p)) return Entity();
  // The CAD refuses a scale of zero and values that are not numbers or out of range.
  for (double v : {xScale, yScale, zScale})
    if (v == 0 || !CadApp_ValidNumber(v)) return Entity();
  if (!std::isfinite(rotation)) return Entity();
  auto block = ResolveBlock(doc, name);
  // Nor does a block take a reference that would make it insert itself.
  if (!block || (b != doc->modelSpace && Model_BlockReaches(*doc, *block, *b))) return Entity();
  // Needs no test for null: the block and its drawing were checked above, and this method holds
  // both.
  auto e = Append(b, EntityKind::BlockRef);
  // The name of the block found, which for a file is its stem: inserting "parts/bolt.dwg" makes a
  // reference to "bolt".
  e->blockName = block->name;
  e->insertion = p;
  e->scale = {xScale, yScale, zScale};
  e->rotation = rotation;
  return Entity(e);
}

// ---- Blocks -------------------------------------------------------------------------------------
int Blocks::Count() const {
  auto doc = doc_.lock();
  return doc ? static_cast<int>(doc->blocks.size()) : 0;
}
Block Blocks::Item(int index) const {
  auto doc = doc_.lock();
  if (!doc || index < 0 || index >= static_cast<int>(doc->blocks.size())) return Block();
  return Block(doc->blocks[index]);
}
Block Blocks::Item(std::string_view name) const {
  auto doc = doc_.lock();
  // A name that is not found gives an empty handle, which answers like that of a removed block.
  return doc ? Block(Model_FindBlock(*doc, name)) : Block();
}
Block Blocks::add(const PointArray& base, std::string_view name) {
  auto doc = doc_.lock();
  Vec3 p;
  // Names starting with '*' are kept for the blocks that the DXF writer makes itself, such as
  // *Model_Space and *D1.
  if (!doc || !ToVec(base, p) || name.empty() || name.front() == '*') return Block();
  if (name.find_first_of(kCadAppSymbolNameExcluded) != std::string_view::npos) return Block();
  // A name already taken returns the block that has it, with its contents and its old base point;
  // the base given here is then ignored.
  if (auto existing = Model_FindBlock(*doc, name)) return Block(existing);
  auto b = std::make_shared<BlockData>();
  b->name = std::string(name);
  b->base = p;
  b->doc = doc;
  doc->blocks.push_back(b);
  Model_Changed(doc);
  return Block(b);
}

}  // namespace cadapp

// The DXF writer of the application: drawings are written as DXF R2000 in the
// code page ANSI_936 (every text in GBK, as Chinese CAD installations write it,
// with \U+XXXX for what GBK cannot hold).
//
// The groups go through dxflib's writer interface into memory, and the file is
// written once at the end, beside the drawing and renamed over it. Every record
// carries its handle and its owner (group 330) as the readers check them: the
// tables, the block records, the blocks, the entities, the objects of the layouts;
// each dimension draws itself in an anonymous block "*D…" in the sizes of its
// style. The header comes last into the buffer's front, once the handle seed is
// known.
#include <dxflib/dl_writer_ascii.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "common/text.h"
#include "port/cadapp/dxf_codes.h"
#include "port/cadapp/model.h"
#include "port/sys/sys.h"

namespace cadapp {

namespace {

using namespace dxf;

// Turns a DocumentData into the bytes of a DXF file. A first pass, plan, gives out the handles
// that records use to point at one another and works out the pictures of the dimensions. The
// tables, blocks, entities and objects are then written in that order, taking further handles from
// the same counter. All of it goes through BufferWriter into a string, and a second Writer that
// takes over the counter makes the header put in front. Because plan stores addresses of blocks
// and entities, it must run first and the drawing must stay unchanged until the writing ends.
std::string Text(std::string_view utf8) { return Dxf_TextFromUtf8(utf8); }

// dxflib's ASCII writer with its groups kept in a string: the file it would open
// has no name, so it writes nothing itself.
class BufferWriter : public DL_WriterA {
 public:
  explicit BufferWriter(std::string& out) : DL_WriterA("", DL_Codes::AC1015), out_(&out) {}
  void dxfReal(int gc, double value) const override {
    std::string text = Text_FromDouble(value);
    // A text without a decimal point gets one, so "3" goes out as "3.0" and still looks like a
    // real number in the file.
    if (text.find('.') == std::string::npos) text += ".0";
    line(gc, text);
  }
  void dxfInt(int gc, int value) const override { line(gc, std::to_string(value)); }
  void dxfHex(int gc, int value) const override {
    // Handles are written in capital hexadecimal without a prefix, so 26 becomes "1A". Eight
    // digits and the closing zero fit the buffer with room to spare.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(value));
    line(gc, buffer);
  }
  void dxfString(int gc, const char* value) const override { line(gc, value); }
  void dxfString(int gc, const std::string& value) const override { line(gc, value); }

 private:
  // One group is two lines: the code, padded to three places, then the value. The value is copied
  // as it stands, so a text must already be in the file's code page, and a line break inside it
  // would put every following code and value out of step.
  void line(int gc, std::string_view value) const {
    char code[16];
    std::snprintf(code, sizeof code, "%3d\n", gc);
    out_->append(code);
    out_->append(value);
    out_->push_back('\n');
  }
  // A pointer, because the overrides are const and still have to append. The string belongs to the
  // caller and must outlive the writer.
  std::string* out_;
};

// The handles of the records that others point at, given out before writing.
struct ObjectHandles {
  // Filled by plan in the order of its pointer list. They are needed early: layers() writes
  // plotNormal, and blockRecords() the two layouts, long before objectsSection() writes those
  // objects.
  int root, groups, layouts, mlineStyles, mlineStandard, plotSettings, plotStyles, plotNormal, variables,
      modelLayout, paperLayout;
};

// The value is kept as finished text, so groups() sends reals, integers and strings alike through
// dxfString, without any formatting.
struct GroupRow {
  int code;
  const char* value;
};

// The one viewport of the model space, as CAD programs start a drawing.
constexpr std::initializer_list<GroupRow> kActiveViewport = {
    {10, "0.0"},  {20, "0.0"},   {11, "1.0"},   {21, "1.0"},  {12, "286.3055555555555"}, {22, "148.5"},
    {13, "0.0"},  {23, "0.0"},   {14, "10.0"},  {24, "10.0"}, {15, "10.0"},  {25, "10.0"}, {16, "0.0"},
    {26, "0.0"},  {36, "1.0"},   {17, "0.0"},   {27, "0.0"},  {37, "0.0"},   {40, "297.0"}, {41, "1.92798353909465"},
    {42, "50.0"}, {43, "0.0"},   {44, "0.0"},   {50, "0.0"},  {51, "0.0"},   {71, "0"},    {72, "100"},
    {73, "1"},    {74, "3"},     {75, "1"},     {76, "1"},    {77, "0"},     {78, "0"},    {281, "0"},
    {65, "1"},    {110, "0.0"},  {120, "0.0"},  {130, "0.0"}, {111, "1.0"},  {121, "0.0"}, {131, "0.0"},
    {112, "0.0"}, {122, "1.0"},  {132, "0.0"},  {79, "0"},    {146, "0.0"},
};

// The layouts of the model space and of the one paper space.
struct LayoutRow {
  // The strings go out unchanged as group values. The one number of extentsMin serves for x, y and
  // z, and so does that of extentsMax.
  const char *name, *order, *plotFlags, *plotType, *standardScale;
  double limitX, limitY, extentsMin, extentsMax;
};
// The order of the rows matters: objectsSection() takes row 0 for the model space and row 1 for
// the paper space. Layout1 has its minimum above its maximum, the extents of a space in which
// nothing is drawn yet.
constexpr LayoutRow kLayouts[] = {
    {"Model", "0", "1712", "0", "0", 12, 9, 0, 0},
    {"Layout1", "1", "688", "5", "16", 420, 297, 1e20, -1e20},
};

// The record is the handle of the BLOCK_RECORD, which owns the pieces of the picture. The BLOCK
// and ENDBLK around them get handles of their own from blockFrame().
struct DimensionBlock {
  std::string name;  // "*D1", "*D2", …
  int record;
  DimPicture picture;
};

// The state of one run over one drawing. It holds references, so the group writer and the drawing
// must outlive it, and its maps are keyed by the addresses of that drawing's own blocks and
// entities.
struct Writer {
  Writer(DL_WriterA& writer, const DocumentData& drawing) : dw(writer), doc(drawing) {}
  DL_WriterA& dw;
  const DocumentData& doc;
  // The next free handle. Counting starts at 1 because 0 is written where a record has no owner,
  // as for the tables and the root dictionary.
  int next = 1;
  ObjectHandles objects{};
  int modelRecord = 0, paperRecord = 0;
  std::map<const BlockData*, int> records;
  std::map<const EntityData*, DimensionBlock> dimensions;
  // The map above is sorted by address, which says nothing about the drawing. This list keeps the
  // order in which plan() numbered the dimensions, so that *D1 is written before *D2 in both the
  // records and the blocks.
  std::vector<const EntityData*> dimensionOrder;

  int handle() { return next++; }
  // Takes a fresh handle and writes it at once. The code is 105 for a DIMSTYLE entry, where group
  // 5 has another meaning, and 5 elsewhere.
  int record(int code = 5) {
    int h = handle();
    dw.dxfHex(code, h);
    return h;
  }

  // ---- Entities ---------------------------------------------------------------------------------
  int begin(const char* type, int owner, const std::string& layer, int color, const std::string& linetype,
            double linetypeScale) {
    dw.dxfString(0, type);
    int h = record();
    dw.dxfHex(330, owner);
    dw.dxfString(100, "AcDbEntity");
    dw.dxfString(8, Text(layer));
    // BYLAYER, colour 256 and scale 1 are what a reader assumes when the groups are missing, so
    // they are left out. Colour 0, by block, is written, and the pieces of a dimension picture
    // depend on that.
    if (linetype != "BYLAYER") dw.dxfString(6, Text(linetype));
    if (color != 256) dw.dxfInt(62, color);
    if (linetypeScale != 1) dw.dxfReal(48, linetypeScale);
    return h;
  }
  // Returns the new handle, which polyline() needs as the owner of its vertices. A null subclass
  // writes no second marker, as for SEQEND.
  int common(const char* type, const EntityData& e, int owner, const char* subclass) {
    int h = begin(type, owner, e.layer, e.color, e.linetype, e.linetypeScale);
    if (subclass) dw.dxfString(100, subclass);
    return h;
  }
  // The writer's coord adds 10 for y and 20 for z, so code 11 fills the groups 11, 21 and 31.
  void point(int code, const Vec3& p) { dw.coord(code, p.x, p.y, p.z); }

  void line(const EntityData& e, int owner) {
    // Reads two points without checking; Block::AddLine stores exactly two.
    common("LINE", e, owner, "AcDbLine");
    point(10, e.points[0]);
    point(11, e.points[1]);
  }
  // Old-style 2D polyline: the CAD's AddPolyline makes one, and its vertices carry
  // the widths of their segments. The vertices and the SEQEND belong to it.
  void polyline(const EntityData& e, int owner) {
    // A 3D polyline: flag 8 on the polyline, 32 on its vertices.
    int h = common("POLYLINE", e, owner, e.threeD ? "AcDb3dPolyline" : "AcDb2dPolyline");
    dw.dxfInt(66, 1);
    // The polyline's own point carries nothing but the elevation of a 2D polyline, taken from its
    // first vertex. It is 0 for a 3D polyline, whose vertices have their own heights, and for one
    // without points.
    dw.coord(10, 0, 0, e.threeD || e.points.empty() ? 0 : e.points[0].z);
    // The flags add up: an open 2D polyline gives 0, a closed one 1, an open 3D one 8 and a closed
    // 3D one 9.
    dw.dxfInt(70, (e.closed ? 1 : 0) | (e.threeD ? 8 : 0));
    for (std::size_t i = 0; i < e.points.size(); ++i) {
      common("VERTEX", e, h, "AcDbVertex");
      dw.dxfString(100, e.threeD ? "AcDb3dPolylineVertex" : "AcDb2dVertex");
      point(10, e.points[i]);
      // The width lists may be shorter than the points, since Entity::SetWidth is what brings them
      // to full length; hence the test of the index. A missing or zero width writes no group.
      if (i < e.startWidths.size() && e.startWidths[i] != 0) dw.dxfReal(40, e.startWidths[i]);
      if (i < e.endWidths.size() && e.endWidths[i] != 0) dw.dxfReal(41, e.endWidths[i]);
      dw.dxfInt(70, e.threeD ? 32 : 0);
    }
    // Ends the run of vertices that group 66 announced. Like them it is owned by the polyline's
    // handle and not by the block.
    common("SEQEND", e, h, nullptr);
  }
  void circle(const EntityData& e, int owner) {
    common(e.kind == EntityKind::Arc ? "ARC" : "CIRCLE", e, owner, "AcDbCircle");
    point(10, e.center);
    dw.dxfReal(40, e.radius);
    // An arc is a circle's groups followed by a part of its own, so a circle is finished here. The
    // angles are kept in radians and go out in degrees.
    if (e.kind != EntityKind::Arc) return;
    dw.dxfString(100, "AcDbArc");
    dw.dxfReal(50, e.startAngle / kDegree);
    dw.dxfReal(51, e.endAngle / kDegree);
  }
  void text(const EntityData& e, int owner) {
    common("TEXT", e, owner, "AcDbText");
    point(10, e.insertion);
    dw.dxfReal(40, e.height);
    dw.dxfString(1, Text(e.text));
    if (e.rotation != 0) dw.dxfReal(50, e.rotation / kDegree);
    if (e.scaleFactor != 1) dw.dxfReal(41, e.scaleFactor);
    if (e.oblique != 0) dw.dxfReal(51, e.oblique / kDegree);
    dw.dxfString(7, Text(e.style));
    // The alignment is the row number in the table, and the clamp keeps a value from elsewhere
    // within 0 to 14, the range that Entity::Alignment accepts.
    const JustRow j = kJustification[std::clamp(e.alignment, 0, 14)];
    if (j.h != 0) dw.dxfInt(72, j.h);
    if (e.alignment != 0) point(11, e.alignmentPoint);
    // The marker appears a second time on purpose: the vertical justification, group 73, belongs
    // to the second part of a TEXT, while the horizontal one, group 72, belongs to the first.
    dw.dxfString(100, "AcDbText");
    if (j.v != 0) dw.dxfInt(73, j.v);
  }
  // The text in pieces of at most 250 bytes (group 3, the last group 1), never
  // cutting a two-byte GBK character or an escape.
  void mtextString(const std::string& text) {
    // Converted before it is cut, so that the limit of 250 counts bytes of the file and not of the
    // UTF-8 text.
    std::string file = Text(text);
    // Line breaks of the module's texts ("\r\n") are paragraph codes in DXF.
    std::string coded;
    for (std::size_t i = 0; i < file.size(); ++i) {
      unsigned char c = file[i];
      // A lead byte takes its second byte along unexamined. That second byte can have the value of
      // a backslash or a letter, so looking at it alone would find escapes that are not there.
      if (c >= 0x81 && i + 1 < file.size()) {
        coded += file.substr(i, 2);
        ++i;
      } else if (c == '\r' || c == '\n') {
        // "\r\n" makes one paragraph and not two, so "a\r\nb" becomes "a\Pb". A single "\r" or
        // "\n" makes one as well.
        if (c == '\r' && i + 1 < file.size() && file[i + 1] == '\n') ++i;
        coded += "\\P";
      } else {
        coded += static_cast<char>(c);
      }
    }
    // The bytes that must stay together from this position on: two for a GBK character, seven for
    // an escape such as \U+00E9, one for anything else.
    auto unit = [&](std::size_t at) -> std::size_t {
      if (static_cast<unsigned char>(coded[at]) >= 0x81) return 2;
      return coded.compare(at, 3, "\\U+") == 0 ? 7 : 1;
    };
    std::size_t pos = 0;
    // Each round fills a piece with whole units. 600 plain letters give pieces of 250 and 250 in
    // group 3 and the last 100 in group 1; where byte 250 would be the first half of a character,
    // the piece ends at 249. A text of exactly 250 bytes, or an empty one, goes into group 1
    // alone.
    while (coded.size() - pos > 250) {
      std::size_t len = 0;
      while (len + unit(pos + len) <= 250) len += unit(pos + len);
      dw.dxfString(3, coded.substr(pos, len));
      pos += len;
    }
    dw.dxfString(1, coded.substr(pos));
  }
  void mtext(const EntityData& e, int owner) {
    common("MTEXT", e, owner, "AcDbMText");
    point(10, e.insertion);
    dw.dxfReal(40, e.height);
    dw.dxfReal(41, e.width);
    dw.dxfInt(71, e.attachmentPoint);
    dw.dxfInt(72, 1);
    mtextString(e.text);
    dw.dxfString(7, Text(e.style));
  }
  void insert(const EntityData& e, int owner) {
    common("INSERT", e, owner, "AcDbBlockReference");
    // The reference finds its block by name and not by handle, so the name must pass through the
    // same conversion as in blocks() and blockRecords().
    dw.dxfString(2, Text(e.blockName));
    point(10, e.insertion);
    dw.dxfReal(41, e.scale.x);
    dw.dxfReal(42, e.scale.y);
    dw.dxfReal(43, e.scale.z);
    if (e.rotation != 0) dw.dxfReal(50, e.rotation / kDegree);
  }

  // ---- Dimensions -----------------------------------------------------------------------------
  // The DIM variables in which the dimension differs from its style, as the CAD
  // keeps them: extended data of the application "ACAD".
  void dimOverrides(const EntityData& e) {
    // The opening groups wait for the first override found, so a dimension that follows its style
    // in everything gets no extended data at all.
    bool any = false;
    for (const auto& row : kDimCodes) {
      auto it = e.dimOverrides.find(row.name);
      if (it == e.dimOverrides.end()) continue;
      if (!any) {
        dw.dxfString(1001, "ACAD");
        dw.dxfString(1000, "DSTYLE");
        dw.dxfString(1002, "{");
        any = true;
      }
      // An override is a pair: the variable's group code as an integer, then its value. Code 140
      // with the value 3.5 gives 1070/140 and 1040/3.5. Integer variables are kept as doubles, so
      // they are rounded rather than cut.
      dw.dxfInt(1070, row.code);
      if (IsRealCode(row.code))
        dw.dxfReal(1040, it->second);
      else
        dw.dxfInt(1070, static_cast<int>(std::lround(it->second)));
    }
    if (any) dw.dxfString(1002, "}");
  }
  void dimension(const EntityData& e, int owner) {
    // Throws if plan() did not collect this very entity: the key is its address, so a copy of the
    // entity is not found.
    const DimensionBlock& block = dimensions.at(&e);
    const DimPicture& p = block.picture;
    bool angular = e.kind == EntityKind::DimAngular;
    common("DIMENSION", e, owner, "AcDbDimension");
    dw.dxfString(2, block.name);
    point(10, p.definition);
    point(11, p.textMiddle);
    // Gives 37 for an angular dimension and 32 for a rotated one.
    dw.dxfInt(70, (angular ? 5 : 0) | 32);  // 32: the block belongs to this dimension alone
    dw.dxfInt(71, 5);
    if (!e.textOverride.empty()) dw.dxfString(1, Text(e.textOverride));
    dw.dxfString(3, Text(e.dimStyle));
    if (angular) {
      dw.dxfString(100, "AcDb3PointAngularDimension");
      point(13, p.first);
      point(14, p.second);
      // The vertex of the angle is the first stored point, as Block::AddDimAngular puts it; the
      // ends of the two extension lines come from the computed picture.
      point(15, e.points[0]);
    } else {
      dw.dxfString(100, "AcDbAlignedDimension");
      // The first two stored points are the origins of the extension lines. The third, the place
      // of the dimension line, is not written itself; group 10 carries the definition point of the
      // picture.
      point(13, e.points[0]);
      point(14, e.points[1]);
      dw.dxfReal(50, e.dimRotation / kDegree);
      dw.dxfString(100, "AcDbRotatedDimension");
    }
    dimOverrides(e);
  }
  // The picture's pieces on layer 0, coloured by block: they take the dimension's
  // layer and colour where it is drawn.
  int piece(const char* type, int owner, const char* subclass) {
    int h = begin(type, owner, "0", 0, "BYLAYER", 1);
    dw.dxfString(100, subclass);
    return h;
  }
  void dimensionPicture(const DimensionBlock& block) {
    const DimPicture& p = block.picture;
    for (const auto& l : p.lines) {
      piece("LINE", block.record, "AcDbLine");
      point(10, l.a);
      point(11, l.b);
    }
    for (const auto& a : p.arcs) {
      piece("ARC", block.record, "AcDbCircle");
      point(10, a.center);
      dw.dxfReal(40, a.radius);
      dw.dxfString(100, "AcDbArc");
      dw.dxfReal(50, a.from / kDegree);
      dw.dxfReal(51, a.to / kDegree);
    }
    for (const auto& a : p.arrows) {
      piece("SOLID", block.record, "AcDbTrace");
      point(10, a.tip);
      point(11, a.base1);
      point(12, a.base2);
      // A SOLID has four corners; repeating the third one makes the arrow a triangle.
      point(13, a.base2);
    }
    piece("MTEXT", block.record, "AcDbMText");
    point(10, p.textMiddle);
    dw.dxfReal(40, p.textHeight);
    dw.dxfReal(41, 0);
    dw.dxfInt(71, 5);  // middle centre
    dw.dxfInt(72, 1);
    mtextString(p.text);
    dw.dxfString(7, "Standard");
    // The rotation is given as the direction of the text's x axis: no rotation is (1, 0) and a
    // quarter turn (0, 1).
    dw.coord(11, std::cos(p.textRotation), std::sin(p.textRotation), 0);
  }

  void entity(const EntityData& e, int owner) {
    switch (e.kind) {
      case EntityKind::Line: line(e, owner); break;
      case EntityKind::Polyline: polyline(e, owner); break;
      case EntityKind::Circle:
      case EntityKind::Arc: circle(e, owner); break;
      case EntityKind::Text: text(e, owner); break;
      case EntityKind::MText: mtext(e, owner); break;
      case EntityKind::DimRotated:
      case EntityKind::DimAngular: dimension(e, owner); break;
      case EntityKind::BlockRef: insert(e, owner); break;
    }
  }

  // ---- Handles given out first: objects, block records, dimension blocks -----------------------------
  void plan() {
    int* all[] = {&objects.root,         &objects.groups,       &objects.layouts,    &objects.mlineStyles,
                  &objects.mlineStandard, &objects.plotSettings, &objects.plotStyles, &objects.plotNormal,
                  &objects.variables,     &objects.modelLayout,  &objects.paperLayout};
    // The eleven objects get the handles 1 to 11, the model and paper records 12 and 13. With two
    // blocks and one dimension, the blocks get 14 and 15 and the dimension's block 16, so the
    // first table starts at 17, written as "11".
    for (int* h : all) *h = handle();
    modelRecord = handle();
    paperRecord = handle();
    records[doc.modelSpace.get()] = modelRecord;
    for (const auto& b : doc.blocks) records[b.get()] = handle();
    auto collect = [&](const BlockData& b) {
      for (const auto& e : b.entities) {
        if (e->kind != EntityKind::DimRotated && e->kind != EntityKind::DimAngular) continue;
        // Numbered through the whole drawing, the model space first and then the blocks, so no two
        // dimensions share a name.
        std::string name = "*D" + std::to_string(dimensionOrder.size() + 1);
        dimensions[e.get()] = {name, handle(), Model_DimPicture(doc, *e)};
        dimensionOrder.push_back(e.get());
      }
    };
    collect(*doc.modelSpace);
    for (const auto& b : doc.blocks) collect(*b);
  }

  // ---- Tables -------------------------------------------------------------------------------------
  int table(const char* name, std::size_t count) {
    dw.dxfString(0, "TABLE");
    dw.dxfString(2, name);
    // The handle is returned because the entries of the table name it as their owner.
    int h = record();
    dw.dxfHex(330, 0);
    dw.dxfString(100, "AcDbSymbolTable");
    dw.dxfInt(70, static_cast<int>(count));
    return h;
  }
  // Takes a fresh handle for the entry, so it suits records that nothing else points at. Block
  // records have planned handles and go through blockRecord() instead.
  void entry(const char* type, int owner, const char* subclass, const std::string& name, int code = 5) {
    dw.dxfString(0, type);
    record(code);
    dw.dxfHex(330, owner);
    dw.dxfString(100, "AcDbSymbolTableRecord");
    dw.dxfString(100, subclass);
    dw.dxfString(2, name);
    dw.dxfInt(70, 0);
  }
  void groups(std::initializer_list<GroupRow> rows) {
    for (const auto& row : rows) dw.dxfString(row.code, row.value);
  }
  void viewports() {
    int t = table("VPORT", 1);
    entry("VPORT", t, "AcDbViewportTableRecord", "*Active");
    groups(kActiveViewport);
    dw.tableEnd();
  }
  void linetypes() {
    int t = table("LTYPE", doc.linetypes.size());
    for (const auto& lt : doc.linetypes) {
      entry("LTYPE", t, "AcDbLinetypeTableRecord", Text(lt->name));
      double length = 0;
      // Gaps are negative in a pattern and still add to its length: {6, -3} is 9 long. A
      // continuous line has an empty pattern and the length 0.
      for (double d : lt->pattern) length += std::fabs(d);
      dw.dxfString(3, Text(lt->description));
      dw.dxfInt(72, 65);
      dw.dxfInt(73, static_cast<int>(lt->pattern.size()));
      dw.dxfReal(40, length);
      for (double d : lt->pattern) {
        dw.dxfReal(49, d);
        dw.dxfInt(74, 0);
      }
    }
    dw.tableEnd();
  }
  void layers() {
    int t = table("LAYER", doc.layers.size());
    for (const auto& l : doc.layers) {
      entry("LAYER", t, "AcDbLayerTableRecord", Text(l->name));
      dw.dxfInt(62, l->color);
      dw.dxfString(6, Text(l->linetype));
      if (!l->plottable) dw.dxfInt(290, 0);
      dw.dxfInt(370, l->lineweight);
      dw.dxfHex(390, objects.plotNormal);  // the default plot style of the drawing
    }
    dw.tableEnd();
  }
  void styles() {
    int t = table("STYLE", doc.textStyles.size());
    for (const auto& s : doc.textStyles) {
      entry("STYLE", t, "AcDbTextStyleTableRecord", Text(s->name));
      dw.dxfReal(40, s->height);
      dw.dxfReal(41, s->width);
      dw.dxfReal(50, s->oblique);
      dw.dxfInt(71, 0);
      dw.dxfReal(42, 2.5);
      dw.dxfString(3, Text(s->fontFile));
      dw.dxfString(4, Text(s->bigFontFile));
    }
    dw.tableEnd();
  }
  void dimStyles() {
    int t = table("DIMSTYLE", doc.dimStyles.size());
    dw.dxfString(100, "AcDbDimStyleTable");
    for (const auto& s : doc.dimStyles) {
      entry("DIMSTYLE", t, "AcDbDimStyleTableRecord", Text(s->name), 105);
      for (const auto& row : kDimCodes) {
        auto it = s->variables.find(row.name);
        // The table of codes is written as numbers here, so a variable that holds text is passed
        // over, as is one the style does not set.
        if (it == s->variables.end() || it->second.isText) continue;
        if (IsRealCode(row.code))
          dw.dxfReal(row.code, it->second.number);
        else
          dw.dxfInt(row.code, static_cast<int>(std::lround(it->second.number)));
      }
    }
    dw.tableEnd();
  }
  void blockRecord(int table, int h, const std::string& name, int layout) {
    dw.dxfString(0, "BLOCK_RECORD");
    dw.dxfHex(5, h);
    dw.dxfHex(330, table);
    dw.dxfString(100, "AcDbSymbolTableRecord");
    dw.dxfString(100, "AcDbBlockTableRecord");
    dw.dxfString(2, name);
    dw.dxfHex(340, layout);
  }
  void blockRecords() {
    // The count must agree with the records that follow: three blocks and two dimensions make 2 +
    // 3 + 2 = 7.
    int t = table("BLOCK_RECORD", 2 + doc.blocks.size() + dimensionOrder.size());
    blockRecord(t, modelRecord, "*Model_Space", objects.modelLayout);
    blockRecord(t, paperRecord, "*Paper_Space", objects.paperLayout);
    for (const auto& b : doc.blocks) blockRecord(t, records.at(b.get()), Text(b->name), 0);
    for (const EntityData* e : dimensionOrder) {
      const DimensionBlock& d = dimensions.at(e);
      blockRecord(t, d.record, d.name, 0);
    }
    dw.tableEnd();
  }
  void tables() {
    dw.sectionTables();
    viewports();
    linetypes();
    layers();
    styles();
    table("VIEW", 0);
    dw.tableEnd();
    table("UCS", 0);
    dw.tableEnd();
    int apps = table("APPID", 1);
    // The extended data that dimOverrides() hangs on a dimension names this application, so it has
    // to be registered here.
    entry("APPID", apps, "AcDbRegAppTableRecord", "ACAD");
    dw.tableEnd();
    dimStyles();
    blockRecords();
    dw.sectionEnd();
  }

  // ---- Blocks and entities ------------------------------------------------------------------------
  // The frame of a block (BLOCK or ENDBLK), owned by its block record.
  void blockFrame(const char* type, int owner, bool paper, const char* subclass) {
    dw.dxfString(0, type);
    // A fresh handle for the frame itself; the planned handle of the block record comes as its
    // owner.
    record();
    dw.dxfHex(330, owner);
    dw.dxfString(100, "AcDbEntity");
    if (paper) dw.dxfInt(67, 1);
    dw.dxfString(8, "0");
    dw.dxfString(100, subclass);
  }
  // flags 1: anonymous; paper: the block of the paper space.
  void block(const std::string& name, int owner, const Vec3& base, int flags, const std::string& description,
             bool paper = false) {
    blockFrame("BLOCK", owner, paper, "AcDbBlockBegin");
    dw.dxfString(2, name);
    dw.dxfInt(70, flags);
    point(10, base);
    dw.dxfString(3, name);
    dw.dxfString(1, "");
    // The block's comment: the BLOCK description.
    if (!description.empty()) dw.dxfString(4, Text(description));
  }
  void endBlock(int owner, bool paper = false) { blockFrame("ENDBLK", owner, paper, "AcDbBlockEnd"); }
  void blocks() {
    dw.sectionBlocks();
    // The blocks of the two spaces are written empty. The entities of the model space follow in
    // entities(), with the same block record as their owner.
    block("*Model_Space", modelRecord, {}, 0, "");
    endBlock(modelRecord);
    block("*Paper_Space", paperRecord, {}, 0, "", true);
    endBlock(paperRecord, true);
    for (const auto& b : doc.blocks) {
      int owner = records.at(b.get());
      block(Text(b->name), owner, b->base, 0, b->comments);
      for (const auto& e : b->entities) entity(*e, owner);
      endBlock(owner);
    }
    for (const EntityData* e : dimensionOrder) {
      const DimensionBlock& d = dimensions.at(e);
      // Flag 1 marks the block as anonymous. Its name is the one that dimension() writes in group
      // 2, which ties the dimension to its picture.
      block(d.name, d.record, {}, 1, "");
      dimensionPicture(d);
      endBlock(d.record);
    }
    dw.sectionEnd();
  }
  void entities() {
    dw.sectionEntities();
    for (const auto& e : doc.modelSpace->entities) entity(*e, modelRecord);
    dw.sectionEnd();
  }

  // ---- Objects: the dictionaries and layouts every R2000 drawing has ----------------------------------
  void object(const char* type, int h, int owner, const char* subclass) {
    // Unlike record(), this writes a handle given by the caller, because dictionaries name their
    // items before those are written.
    dw.dxfString(0, type);
    dw.dxfHex(5, h);
    dw.dxfHex(330, owner);
    if (subclass) dw.dxfString(100, subclass);
  }
  void dictionary(int h, int owner, std::initializer_list<std::pair<const char*, int>> items) {
    object("DICTIONARY", h, owner, "AcDbDictionary");
    dw.dxfInt(281, 1);
    for (const auto& [name, item] : items) {
      dw.dxfString(3, name);
      dw.dxfHex(350, item);
    }
  }
  void layout(int h, const LayoutRow& l, int blockRecord) {
    object("LAYOUT", h, objects.layouts, "AcDbPlotSettings");
    groups({{1, ""}, {2, "none_device"}, {4, ""}, {6, ""}});
    for (int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) dw.dxfReal(code, 0);
    // The same codes come back with another meaning after the marker AcDbLayout: the first 70
    // holds the plot flags, the second one belongs to the layout, and group 1 is now its name. The
    // order of the rows must therefore be kept.
    groups({{142, "1.0"}, {143, "1.0"}, {70, l.plotFlags}, {72, "0"}, {73, "0"}, {74, l.plotType}, {7, ""},
            {75, l.standardScale}, {147, "1.0"}, {148, "0.0"}, {149, "0.0"}, {100, "AcDbLayout"}, {1, l.name},
            {70, "1"}, {71, l.order}});
    dw.coord(10, 0, 0);
    dw.coord(11, l.limitX, l.limitY);
    dw.coord(12, 0, 0);
    dw.coord(14, l.extentsMin, l.extentsMin, l.extentsMin);
    dw.coord(15, l.extentsMax, l.extentsMax, l.extentsMax);
    dw.dxfReal(146, 0);
    dw.coord(13, 0, 0);
    dw.coord(16, 1, 0);
    dw.coord(17, 0, 1);
    dw.dxfInt(76, 0);
    dw.dxfHex(330, blockRecord);
  }
  void objectsSection() {
    const ObjectHandles& o = objects;
    dw.sectionObjects();
    // The root dictionary has to be the first object, since a reader enters the section through it
    // and reaches the other dictionaries by its items.
    dictionary(o.root, 0,
               {{"ACAD_GROUP", o.groups},
                {"ACAD_LAYOUT", o.layouts},
                {"ACAD_MLINESTYLE", o.mlineStyles},
                {"ACAD_PLOTSETTINGS", o.plotSettings},
                {"ACAD_PLOTSTYLENAME", o.plotStyles},
                {"AcDbVariableDictionary", o.variables}});
    dictionary(o.groups, o.root, {});
    dictionary(o.layouts, o.root, {{"Layout1", o.paperLayout}, {"Model", o.modelLayout}});
    dictionary(o.mlineStyles, o.root, {{"Standard", o.mlineStandard}});
    dictionary(o.plotSettings, o.root, {});
    dictionary(o.variables, o.root, {});
    object("ACDBDICTIONARYWDFLT", o.plotStyles, o.root, "AcDbDictionary");
    dw.dxfInt(281, 1);
    dw.dxfString(3, "Normal");
    dw.dxfHex(350, o.plotNormal);
    dw.dxfString(100, "AcDbDictionaryWithDefault");
    dw.dxfHex(340, o.plotNormal);
    object("ACDBPLACEHOLDER", o.plotNormal, o.plotStyles, nullptr);
    object("MLINESTYLE", o.mlineStandard, o.mlineStyles, "AcDbMlineStyle");
    dw.dxfString(2, "Standard");
    dw.dxfInt(70, 0);
    dw.dxfString(3, "");
    dw.dxfInt(62, 256);
    dw.dxfReal(51, 90);
    dw.dxfReal(52, 90);
    dw.dxfInt(71, 2);
    // Two lines, one on either side of the middle, matching the count in the group 71 just before.
    for (double offset : {0.5, -0.5}) {
      dw.dxfReal(49, offset);
      dw.dxfInt(62, 256);
      dw.dxfString(6, "BYLAYER");
    }
    layout(o.modelLayout, kLayouts[0], modelRecord);
    layout(o.paperLayout, kLayouts[1], paperRecord);
    dw.sectionEnd();
  }

  // Written last, in front of the rest: the handle seed lies above every handle given.
  void header() {
    dw.sectionHeader();
    dw.dxfString(9, "$ACADVER");
    dw.dxfString(1, "AC1015");
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_936");
    dw.dxfString(9, "$HANDSEED");
    // The next handle is still unused, which is what makes it a valid seed. In the header's Writer
    // it was copied from the one that wrote the body.
    dw.dxfHex(5, next);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);  // millimetres
    dw.dxfString(9, "$CLAYER");
    dw.dxfString(8, Text(doc.activeLayer));
    dw.dxfString(9, "$TEXTSTYLE");
    dw.dxfString(7, Text(doc.activeTextStyle));
    dw.dxfString(9, "$DIMSTYLE");
    dw.dxfString(2, Text(doc.activeDimStyle));
    dimVariables();
    dw.sectionEnd();
  }
  // The drawing's current DIM variables, what the next dimension is drawn with; in
  // the header reals are group 40, lineweights 370 and the other integers 70.
  void dimVariables() {
    for (const auto& row : kDimCodes) {
      auto it = doc.variables.find(row.name);
      if (it == doc.variables.end() || it->second.isText) continue;
      dw.dxfString(9, std::string("$") + row.name);
      if (IsRealCode(row.code))
        dw.dxfReal(40, it->second.number);
      else
        dw.dxfInt(row.code == 371 || row.code == 372 ? 370 : 70, static_cast<int>(std::lround(it->second.number)));
    }
  }
};

}  // namespace

std::string Dxf_WriteDrawing(const DocumentData& doc, const std::string& path) {
  std::string body, head;
  {
    BufferWriter bodyWriter(body);
    Writer w(bodyWriter, doc);
    w.plan();
    w.tables();
    w.blocks();
    w.entities();
    w.objectsSection();
    bodyWriter.dxfEOF();
    BufferWriter headWriter(head);
    Writer h(headWriter, doc);
    // The second Writer never runs plan(), so its handles and maps are empty; the counter is all
    // that the header needs from the first one.
    h.next = w.next;
    h.header();
  }
  // Written beside the drawing and renamed over it: a failed write keeps the old file.
  if (!Sys_WriteFileAtomic(path, head + body)) return "无法写入图形文件：" + path;
  // An empty string means success; anything else is the message for the user.
  return {};
}

}  // namespace cadapp

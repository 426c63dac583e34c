// The one DXF adapter of the application: drawings are written as DXF R2000
// through dxflib, in the code page ANSI_936 (every text in GBK, as Chinese CAD
// installations write it), and read back by our own group-code reader.
//
// dxflib writes the header, the tables it knows and the block and entity frames;
// what it has no call for (the block description, group 4; polyline widths;
// oblique texts; multi-line texts cut at GBK character boundaries) goes through
// its low-level writer in the same stream.
#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "common/text.h"
#include "port/cadapp/model.h"
#include "port/sys/sys.h"

namespace cadapp {

namespace {

// The model keeps entity angles in radians and DXF uses degrees: the writer divides by this and
// the reader multiplies, so pi / 2 is stored as 90.
constexpr double kDegree = M_PI / 180;

std::string Gbk(std::string_view utf8) { return Text_Utf8ToGbk(utf8); }

// ---- Table of the DIM variables kept in DIMSTYLE records (group code per variable) -------
struct DimCodeRow {
  const char* name;
  int code;
};
// Writer::dimStyles() and Reader::table() both walk this table, so a row added here is written as
// well as read. The reader finds a value by its code alone, so a code may appear just once; the
// name must equal the key in the style's variables.
constexpr DimCodeRow kDimCodes[] = {
    {"DIMSCALE", 40}, {"DIMASZ", 41},  {"DIMEXO", 42},  {"DIMDLI", 43},  {"DIMEXE", 44},  {"DIMRND", 45},
    {"DIMDLE", 46},   {"DIMTP", 47},   {"DIMTM", 48},   {"DIMTXT", 140}, {"DIMCEN", 141}, {"DIMTSZ", 142},
    {"DIMALTF", 143}, {"DIMLFAC", 144}, {"DIMTVP", 145}, {"DIMTFAC", 146}, {"DIMGAP", 147}, {"DIMALTRND", 148},
    {"DIMTOL", 71},   {"DIMLIM", 72},  {"DIMTIH", 73},  {"DIMTOH", 74},  {"DIMSE1", 75},  {"DIMSE2", 76},
    {"DIMTAD", 77},   {"DIMZIN", 78},  {"DIMAZIN", 79}, {"DIMALT", 170}, {"DIMALTD", 171}, {"DIMTOFL", 172},
    {"DIMSAH", 173},  {"DIMTIX", 174}, {"DIMSOXD", 175}, {"DIMCLRD", 176}, {"DIMCLRE", 177}, {"DIMCLRT", 178},
    {"DIMADEC", 179}, {"DIMDEC", 271}, {"DIMTDEC", 272}, {"DIMALTU", 273}, {"DIMALTTD", 274}, {"DIMAUNIT", 275},
    {"DIMFRAC", 276}, {"DIMLUNIT", 277}, {"DIMTOLJ", 283}, {"DIMTZIN", 284}, {"DIMALTZ", 285}, {"DIMALTTZ", 286},
    {"DIMUPT", 288},  {"DIMATFIT", 289}, {"DIMJUST", 280}, {"DIMSD1", 281}, {"DIMSD2", 282}, {"DIMTMOVE", 279},
    {"DIMLWD", 371},  {"DIMLWE", 372},
};
// Decides how a variable is written: codes 40..48 and 140..148 as reals, the rest of the table
// rounded to integers.
bool IsRealCode(int code) { return (code >= 40 && code <= 48) || (code >= 140 && code <= 148); }

// Single-line alignment codes as DXF justifications (72 horizontal, 73 vertical).
struct JustRow {
  int h, v;
};
// The index is the alignment code: 10 stands for {1, 2}, centred and vertically in the middle. The
// order must not change, since AlignmentOf() returns the position found here.
constexpr JustRow kJustification[15] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 3}, {1, 3},
                                        {2, 3}, {0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}};
// The reverse lookup: (1, 2) gives 10. A pair that is not in the table, such as (3, 1), gives 0,
// the plain left alignment.
int AlignmentOf(int h, int v) {
  for (int i = 0; i < 15; ++i)
    if (kJustification[i].h == h && kJustification[i].v == v) return i;
  return 0;
}

// ---- Writer -----------------------------------------------------------------------------------
struct Writer {
  // The references must outlive the Writer. The section methods append to one stream, so they have
  // to be called in file order: header, tables, blocks, entities, objects.
  DL_Dxf& dxf;
  DL_WriterA& dw;
  const DocumentData& doc;

  DL_Attributes attributes(const EntityData& e) const {
    return DL_Attributes(Gbk(e.layer), e.color, -1, e.linetype, e.linetypeScale);
  }
  // Opens the record of an entity that dxflib does not write here; the groups of the type must
  // follow directly, before the next record starts.
  void common(const char* type, const EntityData& e, const char* subclass) {
    dw.entity(type);
    dw.subClass("AcDbEntity");
    dw.entityAttributes(attributes(e));
    if (subclass) dw.subClass(subclass);
  }

  void line(const EntityData& e) {
    // Expects at least two points; nothing here checks the list.
    dxf.writeLine(dw, DL_LineData(e.points[0].x, e.points[0].y, e.points[0].z, e.points[1].x, e.points[1].y,
                                  e.points[1].z),
                  attributes(e));
  }
  // Old-style 2D polyline: the CAD's AddPolyline makes one, and its vertices carry
  // the widths of their segments.
  void polyline(const EntityData& e) {
    common("POLYLINE", e, "AcDb2dPolyline");
    // Announces that VERTEX records follow; SEQEND below closes the list.
    dw.dxfInt(66, 1);
    // This point carries just the elevation, taken from the first vertex, or 0 for a polyline
    // without points.
    dw.coord(10, 0, 0, e.points.empty() ? 0 : e.points[0].z);
    dw.dxfInt(70, e.closed ? 1 : 0);
    for (std::size_t i = 0; i < e.points.size(); ++i) {
      dw.entity("VERTEX");
      dw.subClass("AcDbEntity");
      dw.entityAttributes(attributes(e));
      dw.subClass("AcDbVertex");
      dw.subClass("AcDb2dVertex");
      dw.coord(10, e.points[i].x, e.points[i].y, e.points[i].z);
      // The width lists may be shorter than the point list. Missing and zero widths are left out,
      // and the reader takes an absent group as 0.
      if (i < e.startWidths.size() && e.startWidths[i] != 0) dw.dxfReal(40, e.startWidths[i]);
      if (i < e.endWidths.size() && e.endWidths[i] != 0) dw.dxfReal(41, e.endWidths[i]);
      dw.dxfInt(70, 0);
    }
    dw.entity("SEQEND");
    dw.subClass("AcDbEntity");
    dw.entityAttributes(attributes(e));
  }
  void text(const EntityData& e) {
    common("TEXT", e, "AcDbText");
    dw.coord(10, e.insertion.x, e.insertion.y, e.insertion.z);
    dw.dxfReal(40, e.height);
    dw.dxfString(1, Gbk(e.text));
    // Values equal to the DXF default are left out here and below; Reader::entity() falls back to
    // the same ones: 0 for rotation and oblique angle, 1 for the width factor.
    if (e.rotation != 0) dw.dxfReal(50, e.rotation / kDegree);
    if (e.scaleFactor != 1) dw.dxfReal(41, e.scaleFactor);
    if (e.oblique != 0) dw.dxfReal(51, e.oblique / kDegree);
    dw.dxfString(7, Gbk(e.style));
    // The clamp guards the table access: a code of 20 would be written as 14, a negative one as 0.
    const JustRow j = kJustification[std::clamp(e.alignment, 0, 14)];
    if (j.h != 0) dw.dxfInt(72, j.h);
    // Any alignment other than 0 is placed by its second point, group 11; the reader uses the
    // insertion point when that group is absent.
    if (e.alignment != 0) dw.coord(11, e.alignmentPoint.x, e.alignmentPoint.y, e.alignmentPoint.z);
    // DXF gives TEXT this subclass marker twice, and the vertical justification belongs after the
    // second one.
    dw.subClass("AcDbText");
    if (j.v != 0) dw.dxfInt(73, j.v);
  }
  // The text in pieces of at most 250 bytes (group 3, the last group 1), never
  // cutting a two-byte GBK character.
  void mtext(const EntityData& e) {
    common("MTEXT", e, "AcDbMText");
    dw.coord(10, e.insertion.x, e.insertion.y, e.insertion.z);
    dw.dxfReal(40, e.height);
    dw.dxfReal(41, e.width);
    dw.dxfInt(71, e.attachmentPoint);
    dw.dxfInt(72, 1);
    std::string gbk = Gbk(e.text);
    // Line breaks of the module's texts ("\r\n") are paragraph codes in DXF.
    std::string coded;
    // Steps by whole characters, because the second byte of a GBK character can have the value of
    // an ASCII character. A lone lead byte at the very end is copied as it is.
    for (std::size_t i = 0; i < gbk.size(); ++i) {
      unsigned char c = gbk[i];
      if (c >= 0x81 && i + 1 < gbk.size()) {
        coded += gbk.substr(i, 2);
        ++i;
      } else if (c == '\r') {
        if (i + 1 < gbk.size() && gbk[i + 1] == '\n') ++i;
        coded += "\\P";
      } else if (c == '\n') {
        coded += "\\P";
      } else {
        coded += static_cast<char>(c);
      }
    }
    std::size_t pos = 0;
    // A piece ends at 249 bytes, or at 250 when a two-byte character starts at 248. So 300 ASCII
    // bytes become 249 in group 3 and 51 in group 1, and 130 two-byte characters become 250 and
    // 10. A paragraph code may be split between pieces; the reader joins them before decoding.
    while (coded.size() - pos > 250) {
      std::size_t len = 0;
      while (len < 249) len += static_cast<unsigned char>(coded[pos + len]) >= 0x81 ? 2 : 1;
      dw.dxfString(3, coded.substr(pos, len));
      pos += len;
    }
    dw.dxfString(1, coded.substr(pos));
    dw.dxfString(7, Gbk(e.style));
  }
  DL_DimensionData dimension(const EntityData& e, double dx, double dy, int type) const {
    // The last point of the entity serves as the middle of the text, so the point list must not be
    // empty.
    const Vec3& mid = e.points.back();
    return DL_DimensionData(dx, dy, 0, mid.x, mid.y, 0, type, 5, 1, 1, Gbk(e.textOverride),
                            Gbk(doc.activeDimStyle), 0);
  }
  void dimRotated(const EntityData& e) {
    // a and b are the measured points and c is any point on the dimension line. Both are projected
    // on that line through c: the definition point is the projection of b, the text sits midway.
    // With rotation 0, a (0, 0), b (10, 0) and c (5, 8), ta is -5 and tb 5, giving (10, 8) and (5,
    // 8). The reader takes (10, 8) back as c, which describes the same line.
    const Vec3 &a = e.points[0], &b = e.points[1], &c = e.points[2];
    double ux = std::cos(e.dimRotation), uy = std::sin(e.dimRotation);
    double tb = (b.x - c.x) * ux + (b.y - c.y) * uy, ta = (a.x - c.x) * ux + (a.y - c.y) * uy;
    DL_DimensionData data(c.x + ux * tb, c.y + uy * tb, 0, c.x + ux * (ta + tb) / 2, c.y + uy * (ta + tb) / 2, 0,
                          0, 5, 1, 1, Gbk(e.textOverride), Gbk(doc.activeDimStyle), 0);
    dxf.writeDimLinear(dw, data, DL_DimLinearData(a.x, a.y, a.z, b.x, b.y, b.z, e.dimRotation / kDegree, 0),
                       attributes(e));
  }
  void dimAngular(const EntityData& e) {
    // The order is vertex, the ends of the two legs, then the point on the arc. Being last, the
    // arc point is also the middle of the text in dimension(). Reader::dimension() rebuilds the
    // same order.
    const Vec3 &v = e.points[0], &a = e.points[1], &b = e.points[2], &t = e.points[3];
    dxf.writeDimAngular3P(dw, dimension(e, t.x, t.y, 5),
                          DL_DimAngular3PData(a.x, a.y, a.z, b.x, b.y, b.z, v.x, v.y, v.z), attributes(e));
  }
  void insert(const EntityData& e) {
    dxf.writeInsert(dw,
                    DL_InsertData(Gbk(e.blockName), e.insertion.x, e.insertion.y, e.insertion.z, e.scale.x,
                                  e.scale.y, e.scale.z, e.rotation / kDegree, 1, 1, 0, 0),
                    attributes(e));
  }
  // Used for model space and for block contents alike, so a new kind needs one case here and a
  // matching branch in Reader::entity().
  void entity(const EntityData& e) {
    switch (e.kind) {
      case EntityKind::Line: line(e); break;
      case EntityKind::Polyline: polyline(e); break;
      case EntityKind::Circle:
        dxf.writeCircle(dw, DL_CircleData(e.center.x, e.center.y, e.center.z, e.radius), attributes(e));
        break;
      case EntityKind::Arc:
        dxf.writeArc(dw,
                     DL_ArcData(e.center.x, e.center.y, e.center.z, e.radius, e.startAngle / kDegree,
                                e.endAngle / kDegree),
                     attributes(e));
        break;
      case EntityKind::Text: text(e); break;
      case EntityKind::MText: mtext(e); break;
      case EntityKind::DimRotated: dimRotated(e); break;
      case EntityKind::DimAngular: dimAngular(e); break;
      case EntityKind::BlockRef: insert(e); break;
    }
  }

  void header() {
    // dxflib opens the section and leaves it open for more variables, which is why sectionEnd() is
    // called below.
    dxf.writeHeader(dw);
    // Must come before the variables that hold names: Reader::header() works through them in order
    // and decodes a name by the code page seen so far.
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_936");
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);  // millimetres
    dw.dxfString(9, "$CLAYER");
    dw.dxfString(8, Gbk(doc.activeLayer));
    dw.dxfString(9, "$TEXTSTYLE");
    dw.dxfString(7, Gbk(doc.activeTextStyle));
    dw.dxfString(9, "$DIMSTYLE");
    dw.dxfString(2, Gbk(doc.activeDimStyle));
    dw.sectionEnd();
  }
  void linetypes() {
    dw.tableLinetypes(static_cast<int>(doc.linetypes.size()));
    for (const auto& lt : doc.linetypes) {
      double length = 0;
      // Gaps are negative in the pattern, so the length adds absolute values: 12, -3, 0, -3 makes
      // 18.
      for (double d : lt->pattern) length += std::fabs(d);
      std::vector<double> pattern = lt->pattern;
      dxf.writeLinetype(dw, DL_LinetypeData(lt->name, Gbk(lt->description), 0, static_cast<int>(pattern.size()),
                                            length, pattern.empty() ? nullptr : pattern.data()));
    }
    dw.tableEnd();
  }
  void layers() {
    dw.tableLayers(static_cast<int>(doc.layers.size()));
    for (const auto& l : doc.layers) {
      dw.tableLayerEntry();
      dw.dxfString(2, Gbk(l->name));
      dw.dxfInt(70, 0);
      dw.dxfInt(62, l->color);
      dw.dxfString(6, l->linetype);
      // Written just for layers that do not plot; the reader takes a missing group 290 as
      // plottable.
      if (!l->plottable) dw.dxfInt(290, 0);
      dw.dxfInt(370, l->lineweight);
      dw.dxfString(390, "F");  // the default plot style of the drawing
    }
    dw.tableEnd();
  }
  // Written here rather than by dxflib, which keeps the font of R2000 styles in
  // extended data only and leaves the big font out.
  void styles() {
    dw.tableStyle(static_cast<int>(doc.textStyles.size()));
    for (const auto& s : doc.textStyles) {
      dw.dxfString(0, "STYLE");
      dw.handle();
      dw.dxfString(100, "AcDbSymbolTableRecord");
      dw.dxfString(100, "AcDbTextStyleTableRecord");
      dw.dxfString(2, Gbk(s->name));
      dw.dxfInt(70, 0);
      dw.dxfReal(40, s->height);
      dw.dxfReal(41, s->width);
      dw.dxfReal(50, s->oblique);
      dw.dxfInt(71, 0);
      dw.dxfReal(42, 2.5);
      dw.dxfString(3, Gbk(s->fontFile));
      dw.dxfString(4, Gbk(s->bigFontFile));
    }
    dw.tableEnd();
  }
  void dimStyles() {
    dw.table("DIMSTYLE", static_cast<int>(doc.dimStyles.size()), 0x0A);
    dw.dxfString(100, "AcDbDimStyleTable");
    for (const auto& s : doc.dimStyles) {
      dw.dxfString(0, "DIMSTYLE");
      // DIMSTYLE records carry their handle in group 105 instead of the usual 5.
      dw.handle(105);
      dw.dxfString(100, "AcDbSymbolTableRecord");
      dw.dxfString(100, "AcDbDimStyleTableRecord");
      dw.dxfString(2, Gbk(s->name));
      dw.dxfInt(70, 0);
      for (const auto& row : kDimCodes) {
        auto it = s->variables.find(row.name);
        // Variables the style lacks and those holding text are skipped; the reader handles the
        // listed codes as numbers.
        if (it == s->variables.end() || it->second.isText) continue;
        if (IsRealCode(row.code))
          dw.dxfReal(row.code, it->second.number);
        else
          dw.dxfInt(row.code, static_cast<int>(std::lround(it->second.number)));
      }
    }
    dw.tableEnd();
  }
  void tables() {
    dw.sectionTables();
    dxf.writeVPort(dw);
    linetypes();
    layers();
    styles();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dimStyles();
    // This call opens the table with the records of the layout blocks and leaves it open. The
    // drawing's own blocks are added one by one, and tableEnd() closes it after them.
    dxf.writeBlockRecord(dw);
    for (const auto& b : doc.blocks) dxf.writeBlockRecord(dw, Gbk(b->name));
    dw.tableEnd();
    dw.sectionEnd();
  }
  void blocks() {
    dw.sectionBlocks();
    // The layout blocks are written empty; the contents of model space go to the ENTITIES section.
    for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
      dxf.writeBlock(dw, DL_BlockData(name, 0, 0, 0, 0));
      dxf.writeEndBlock(dw, name);
    }
    for (const auto& b : doc.blocks) {
      // The group 4 below still belongs to the BLOCK record because it follows at once; after the
      // first entity it would become a group of that entity.
      dxf.writeBlock(dw, DL_BlockData(Gbk(b->name), 0, b->base.x, b->base.y, b->base.z));
      // The block's comment: the BLOCK description, which dxflib has no field for.
      if (!b->comments.empty()) dw.dxfString(4, Gbk(b->comments));
      for (const auto& e : b->entities) entity(*e);
      dxf.writeEndBlock(dw, Gbk(b->name));
    }
    dw.sectionEnd();
  }
  void entities() {
    dw.sectionEntities();
    for (const auto& e : doc.modelSpace->entities) entity(*e);
    dw.sectionEnd();
  }
  void objects() {
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
  }
};

// ---- Reader -----------------------------------------------------------------------------------
struct Group {
  int code;
  std::string value;
};

// Splits the text into pairs of lines, a code and its value. False means damaged input: a code
// line that does not start with a number, or a last code without a value. Leading blanks of values
// are kept, since they may be part of a text.
bool ReadGroups(const std::string& text, std::vector<Group>& groups) {
  std::istringstream in(text);
  std::string codeLine, valueLine;
  while (std::getline(in, codeLine)) {
    // A blank rest after the last pair is accepted.
    if (!std::getline(in, valueLine)) return codeLine.find_first_not_of(" \t\r") == std::string::npos;
    if (!valueLine.empty() && valueLine.back() == '\r') valueLine.pop_back();
    char* end = nullptr;
    long code = std::strtol(codeLine.c_str(), &end, 10);
    if (end == codeLine.c_str()) return false;
    groups.push_back({static_cast<int>(code), valueLine});
  }
  return true;
}

// One record (entity or table entry): its groups up to the next group 0.
struct Record {
  std::string type;
  std::vector<Group> groups;
  // nth counts from 0 and goes down on matching codes alone, so find(10, 1) is the second group
  // 10. The pointer refers into groups and is valid while the record is not changed.
  const std::string* find(int code, int nth = 0) const {
    for (const auto& g : groups)
      if (g.code == code && nth-- == 0) return &g.value;
    return nullptr;
  }
  std::string text(int code, const std::string& fallback = "") const {
    auto v = find(code);
    return v ? *v : fallback;
  }
  // The fallback stands in for a missing group; a value that is present but not a number becomes
  // 0.
  double real(int code, double fallback = 0) const {
    auto v = find(code);
    return v ? std::strtod(v->c_str(), nullptr) : fallback;
  }
  int integer(int code, int fallback = 0) const {
    auto v = find(code);
    return v ? static_cast<int>(std::strtol(v->c_str(), nullptr, 10)) : fallback;
  }
  // DXF puts y and z at the code plus 10 and plus 20, so point(11) reads 11, 21 and 31. Missing
  // coordinates are 0.
  Vec3 point(int code) const { return {real(code), real(code + 10), real(code + 20)}; }
};

struct Reader {
  DocumentData& doc;
  // Set from $DWGCODEPAGE in the header; until then, and for other code pages, texts are taken as
  // UTF-8.
  bool gbk = false;
  // The polyline whose VERTEX records are being read, from its POLYLINE record to SEQEND. It
  // shares ownership with the target block.
  std::shared_ptr<EntityData> openPolyline;

  std::string utf8(const std::string& s) const { return gbk ? Text_GbkToUtf8(s) : s; }

  // An entity may leave these groups out; the fallbacks are DXF's defaults, with colour 256
  // meaning by layer.
  void commonOf(const Record& r, EntityData& e) const {
    e.layer = utf8(r.text(8, "0"));
    e.linetype = r.text(6, "BYLAYER");
    e.linetypeScale = r.real(48, 1);
    e.color = r.integer(62, 256);
  }

  std::shared_ptr<EntityData> entity(const Record& r) {
    auto e = std::make_shared<EntityData>();
    commonOf(r, *e);
    const std::string& t = r.type;
    if (t == "LINE") {
      e->kind = EntityKind::Line;
      e->points = {r.point(10), r.point(11)};
    } else if (t == "POLYLINE") {
      e->kind = EntityKind::Polyline;
      e->closed = (r.integer(70) & 1) != 0;
    } else if (t == "LWPOLYLINE") {
      e->kind = EntityKind::Polyline;
      e->closed = (r.integer(70) & 1) != 0;
      // Vertices are repeated groups in one record: the i-th 10 is paired with the i-th 20, and
      // the elevation in group 38 holds for the whole polyline.
      for (int i = 0; r.find(10, i); ++i) {
        e->points.push_back({std::strtod(r.find(10, i)->c_str(), nullptr),
                             r.find(20, i) ? std::strtod(r.find(20, i)->c_str(), nullptr) : 0, r.real(38)});
      }
    } else if (t == "CIRCLE" || t == "ARC") {
      e->kind = t == "CIRCLE" ? EntityKind::Circle : EntityKind::Arc;
      e->center = r.point(10);
      e->radius = r.real(40);
      e->startAngle = r.real(50) * kDegree;
      e->endAngle = r.real(51) * kDegree;
    } else if (t == "TEXT") {
      e->kind = EntityKind::Text;
      e->insertion = r.point(10);
      e->alignmentPoint = r.find(11) ? r.point(11) : e->insertion;
      e->height = r.real(40);
      e->text = utf8(r.text(1));
      e->rotation = r.real(50) * kDegree;
      e->scaleFactor = r.real(41, 1);
      e->oblique = r.real(51) * kDegree;
      e->style = utf8(r.text(7, "Standard"));
      e->alignment = AlignmentOf(r.integer(72), r.integer(73));
    } else if (t == "MTEXT") {
      e->kind = EntityKind::MText;
      e->insertion = r.point(10);
      e->height = r.real(40);
      e->width = r.real(41);
      e->attachmentPoint = r.integer(71, 1);
      // The pieces are joined in file order, group 1 last, before any decoding, so a code or
      // character that spans two pieces is whole again.
      std::string raw;
      for (const auto& g : r.groups)
        if (g.code == 3) raw += g.value;
      raw += r.text(1);
      // Converted to UTF-8 first: in GBK the second byte of a character can equal a backslash and,
      // before a P, would look like a paragraph code.
      e->text = MTextPlain(utf8(raw));
      e->style = utf8(r.text(7, "Standard"));
    } else if (t == "DIMENSION") {
      dimension(r, *e);
    } else if (t == "INSERT") {
      e->kind = EntityKind::BlockRef;
      e->blockName = utf8(r.text(2));
      e->insertion = r.point(10);
      e->scale = {r.real(41, 1), r.real(42, 1), r.real(43, 1)};
      e->rotation = r.real(50) * kDegree;
    } else {
      return nullptr;  // kinds this application does not draw are left out
    }
    return e;
  }

  // Turns the paragraph codes back into the line breaks that mtext() encoded; other formatting
  // codes stay in the text as they are.
  static std::string MTextPlain(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s.compare(i, 2, "\\P") == 0) {
        out += "\r\n";
        ++i;
      } else {
        out += s[i];
      }
    }
    return out;
  }

  void dimension(const Record& r, EntityData& e) const {
    // The low three bits hold the kind, higher bits are flags: 37 gives 5, the three-point angular
    // dimension, and 160 gives 0. Whatever is not 5 takes the rotated form.
    int type = r.integer(70) & 7;
    std::string over = utf8(r.text(1));
    // In DXF "<>" stands for the measured value, which the model expresses by an empty override.
    e.textOverride = over == "<>" ? std::string() : over;
    if (type == 5) {
      e.kind = EntityKind::DimAngular;
      e.points = {r.point(15), r.point(13), r.point(14), r.point(10)};
    } else {
      e.kind = EntityKind::DimRotated;
      e.dimRotation = r.real(50) * kDegree;
      e.points = {r.point(13), r.point(14), r.point(10)};
    }
  }

  // Takes over one table entry; records of other types, such as TABLE and ENDTAB, match no branch
  // and are ignored.
  void table(const Record& r) {
    if (r.type == "LAYER") {
      auto l = std::make_shared<LayerData>();
      l->name = utf8(r.text(2));
      // DXF marks a layer that is switched off by a negative colour; just the colour itself is
      // kept.
      l->color = std::abs(r.integer(62, 7));
      l->linetype = r.text(6, "Continuous");
      l->plottable = r.integer(290, 1) != 0;
      l->lineweight = r.integer(370, -3);
      // Overwrites the existing object in place, so a default layer is not doubled and shared
      // pointers to it stay valid. Text styles below are handled the same way.
      if (auto existing = Model_FindLayer(doc, l->name))
        *existing = *l;
      else
        doc.layers.push_back(l);
    } else if (r.type == "LTYPE") {
      auto name = r.text(2);
      // Unlike layers, a linetype already present wins over the one in the file.
      if (Model_FindLinetype(doc, name)) return;
      auto lt = std::make_shared<LinetypeData>();
      lt->name = name;
      lt->description = utf8(r.text(3));
      for (const auto& g : r.groups)
        if (g.code == 49) lt->pattern.push_back(std::strtod(g.value.c_str(), nullptr));
      doc.linetypes.push_back(lt);
    } else if (r.type == "STYLE") {
      auto s = std::make_shared<TextStyleData>();
      s->name = utf8(r.text(2));
      if (s->name.empty()) return;
      s->height = r.real(40);
      s->width = r.real(41, 1);
      s->oblique = r.real(50);
      s->fontFile = utf8(r.text(3));
      s->bigFontFile = utf8(r.text(4));
      if (auto existing = Model_FindTextStyle(doc, s->name))
        *existing = *s;
      else
        doc.textStyles.push_back(s);
    } else if (r.type == "DIMSTYLE") {
      std::string name = utf8(r.text(2));
      std::shared_ptr<DimStyleData> s;
      for (auto& existing : doc.dimStyles)
        if (existing->name == name) s = existing;
      if (!s) {
        s = std::make_shared<DimStyleData>();
        s->name = name;
        // A new style starts with the variables of the first one, so codes missing from the file
        // still have values. This needs a non-empty list, so the defaults have to be in place
        // before reading.
        s->variables = doc.dimStyles.front()->variables;
        doc.dimStyles.push_back(s);
      }
      for (const auto& row : kDimCodes)
        if (auto v = r.find(row.code)) s->variables[row.name] = Variable{false, std::strtod(v->c_str(), nullptr), ""};
    }
  }

  // A polyline spans several records, so state is kept between calls: POLYLINE opens it, VERTEX
  // extends it, SEQEND closes it. A VERTEX with no open polyline is dropped.
  void add(BlockData& target, const Record& r) {
    if (r.type == "VERTEX") {
      if (!openPolyline) return;
      openPolyline->points.push_back(r.point(10));
      // Both widths are pushed for each vertex, 0 when absent, so the lists stay in step with the
      // points.
      openPolyline->startWidths.push_back(r.real(40));
      openPolyline->endWidths.push_back(r.real(41));
      return;
    }
    if (r.type == "SEQEND") {
      openPolyline.reset();
      return;
    }
    auto e = entity(r);
    if (!e) return;
    target.entities.push_back(e);
    if (r.type == "POLYLINE") openPolyline = e;
  }

  std::string read(const std::vector<Group>& groups) {
    std::vector<Record> records;
    // A group 0 starts a new record. Groups before the first one belong to no record and are
    // dropped.
    for (const auto& g : groups) {
      if (g.code == 0)
        records.push_back({g.value, {}});
      else if (!records.empty())
        records.back().groups.push_back(g);
    }
    std::string section;
    std::shared_ptr<BlockData> block;
    bool sawEof = false;
    for (const auto& r : records) {
      if (r.type == "SECTION") {
        section = r.text(2);
        if (section == "HEADER") header(r);  // the variables are groups of the section record
        continue;
      }
      if (r.type == "ENDSEC") {
        section.clear();
        continue;
      }
      // A file cut short lacks this record, and that is how it is noticed; anything after it is
      // not looked at.
      if (r.type == "EOF") {
        sawEof = true;
        break;
      }
      if (section == "TABLES") {
        table(r);
      } else if (section == "BLOCKS") {
        if (r.type == "BLOCK") {
          block = std::make_shared<BlockData>();
          block->name = utf8(r.text(2));
          block->base = r.point(10);
          block->comments = utf8(r.text(4));
        } else if (r.type == "ENDBLK") {
          // Names starting with * belong to layouts and anonymous blocks, so those are read but
          // not kept. A block joins the document at its ENDBLK, so one without an end is lost.
          if (block && !block->name.empty() && block->name.front() != '*') doc.blocks.push_back(block);
          block.reset();
        } else if (block) {
          add(*block, r);
        }
      } else if (section == "ENTITIES") {
        // If the vertices of a skipped polyline lack this group, they reach add() with no polyline
        // open and are dropped there.
        if (r.find(67) && r.integer(67) == 1) continue;  // paper space
        add(*doc.modelSpace, r);
      }
    }
    return sawEof ? std::string() : "图形文件不完整";
  }

  // The header record holds all header variables as one list of groups.
  void header(const Record& r) {
    // A variable is a group 9 with its name followed by its value; just the first group after the
    // name is looked at, and a name at the very end is ignored.
    for (std::size_t i = 0; i + 1 < r.groups.size(); ++i) {
      if (r.groups[i].code != 9) continue;
      const std::string& name = r.groups[i].value;
      const std::string& value = r.groups[i + 1].value;
      if (name == "$DWGCODEPAGE") gbk = value == "ANSI_936";
      if (name == "$CLAYER") doc.activeLayer = utf8(value);
      if (name == "$TEXTSTYLE") doc.activeTextStyle = utf8(value);
      if (name == "$DIMSTYLE") doc.activeDimStyle = utf8(value);
    }
  }
};

}  // namespace

std::string Dxf_WriteDrawing(const DocumentData& doc, const std::string& path) {
  // Written beside the drawing and renamed over it: a failed write keeps the old file.
  std::string temp = path + ".tmp" + std::to_string(::getpid());
  {
    // The inner scope closes and frees the writer before the rename, so that buffered output is
    // written to the temporary file first.
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(temp.c_str(), DL_Codes::AC1015));
    if (!dw) return "无法写入图形文件：" + path;
    Writer w{dxf, *dw, doc};
    w.header();
    w.tables();
    w.blocks();
    w.entities();
    w.objects();
    dw->dxfEOF();
    dw->close();
  }
  // The temporary file lies in the same directory, so the rename stays within one file system and
  // replaces the old drawing in one step.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    Sys_RemoveFile(temp);
    return "无法写入图形文件：" + path;
  }
  return {};
}

std::string Dxf_ReadDrawing(const std::string& path, DocumentData& doc) {
  std::string contents;
  // Reading and splitting come before anything is cleared, so an unreadable or damaged file leaves
  // the document as it was. An incomplete one is noticed later and leaves the part read so far in
  // the document, together with the error.
  if (!Sys_ReadFile(path, contents)) return "无法读取图形文件：" + path;
  std::vector<Group> groups;
  if (!ReadGroups(contents, groups)) return "图形文件已损坏：" + path;
  // The drawing starts as a new one and takes what the file defines.
  doc.layers.clear();
  doc.linetypes.clear();
  doc.textStyles.clear();
  doc.dimStyles.clear();
  doc.blocks.clear();
  // Has to run before the reader: file entries replace defaults of the same name, and new
  // dimension styles copy from the first one.
  Model_AddDefaults(doc);
  Reader reader{doc, false, nullptr};
  std::string error = reader.read(groups);
  return error.empty() ? error : error + "：" + path;
}

}  // namespace cadapp

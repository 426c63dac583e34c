// The DXF writer of the application: drawings are written as DXF R2000
// through dxflib, in the code page ANSI_936 (every text in GBK, as Chinese CAD
// installations write it).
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
#include <memory>
#include <unistd.h>

#include "common/text.h"
#include "port/cadapp/dxf_codes.h"
#include "port/cadapp/model.h"
#include "port/sys/sys.h"

namespace cadapp {

namespace {

using namespace dxf;

std::string Gbk(std::string_view utf8) { return Text_Utf8ToGbk(utf8); }

// ---- Writer -----------------------------------------------------------------------------------
struct Writer {
  DL_Dxf& dxf;
  DL_WriterA& dw;
  const DocumentData& doc;

  DL_Attributes attributes(const EntityData& e) const {
    return DL_Attributes(Gbk(e.layer), e.color, -1, e.linetype, e.linetypeScale);
  }
  void common(const char* type, const EntityData& e, const char* subclass) {
    dw.entity(type);
    dw.subClass("AcDbEntity");
    dw.entityAttributes(attributes(e));
    if (subclass) dw.subClass(subclass);
  }

  void line(const EntityData& e) {
    dxf.writeLine(dw, DL_LineData(e.points[0].x, e.points[0].y, e.points[0].z, e.points[1].x, e.points[1].y,
                                  e.points[1].z),
                  attributes(e));
  }
  // Old-style 2D polyline: the CAD's AddPolyline makes one, and its vertices carry
  // the widths of their segments.
  void polyline(const EntityData& e) {
    common("POLYLINE", e, "AcDb2dPolyline");
    dw.dxfInt(66, 1);
    dw.coord(10, 0, 0, e.points.empty() ? 0 : e.points[0].z);
    dw.dxfInt(70, e.closed ? 1 : 0);
    for (std::size_t i = 0; i < e.points.size(); ++i) {
      dw.entity("VERTEX");
      dw.subClass("AcDbEntity");
      dw.entityAttributes(attributes(e));
      dw.subClass("AcDbVertex");
      dw.subClass("AcDb2dVertex");
      dw.coord(10, e.points[i].x, e.points[i].y, e.points[i].z);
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
    if (e.rotation != 0) dw.dxfReal(50, e.rotation / kDegree);
    if (e.scaleFactor != 1) dw.dxfReal(41, e.scaleFactor);
    if (e.oblique != 0) dw.dxfReal(51, e.oblique / kDegree);
    dw.dxfString(7, Gbk(e.style));
    const JustRow j = kJustification[std::clamp(e.alignment, 0, 14)];
    if (j.h != 0) dw.dxfInt(72, j.h);
    if (e.alignment != 0) dw.coord(11, e.alignmentPoint.x, e.alignmentPoint.y, e.alignmentPoint.z);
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
    const Vec3& mid = e.points.back();
    return DL_DimensionData(dx, dy, 0, mid.x, mid.y, 0, type, 5, 1, 1, Gbk(e.textOverride),
                            Gbk(doc.activeDimStyle), 0);
  }
  void dimRotated(const EntityData& e) {
    const Vec3 &a = e.points[0], &b = e.points[1], &c = e.points[2];
    double ux = std::cos(e.dimRotation), uy = std::sin(e.dimRotation);
    double tb = (b.x - c.x) * ux + (b.y - c.y) * uy, ta = (a.x - c.x) * ux + (a.y - c.y) * uy;
    DL_DimensionData data(c.x + ux * tb, c.y + uy * tb, 0, c.x + ux * (ta + tb) / 2, c.y + uy * (ta + tb) / 2, 0,
                          0, 5, 1, 1, Gbk(e.textOverride), Gbk(doc.activeDimStyle), 0);
    dxf.writeDimLinear(dw, data, DL_DimLinearData(a.x, a.y, a.z, b.x, b.y, b.z, e.dimRotation / kDegree, 0),
                       attributes(e));
  }
  void dimAngular(const EntityData& e) {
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
    dxf.writeHeader(dw);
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
      dw.handle(105);
      dw.dxfString(100, "AcDbSymbolTableRecord");
      dw.dxfString(100, "AcDbDimStyleTableRecord");
      dw.dxfString(2, Gbk(s->name));
      dw.dxfInt(70, 0);
      for (const auto& row : kDimCodes) {
        auto it = s->variables.find(row.name);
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
    dxf.writeBlockRecord(dw);
    for (const auto& b : doc.blocks) dxf.writeBlockRecord(dw, Gbk(b->name));
    dw.tableEnd();
    dw.sectionEnd();
  }
  void blocks() {
    dw.sectionBlocks();
    for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
      dxf.writeBlock(dw, DL_BlockData(name, 0, 0, 0, 0));
      dxf.writeEndBlock(dw, name);
    }
    for (const auto& b : doc.blocks) {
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

}  // namespace

std::string Dxf_WriteDrawing(const DocumentData& doc, const std::string& path) {
  // Written beside the drawing and renamed over it: a failed write keeps the old file.
  std::string temp = path + ".tmp" + std::to_string(::getpid());
  {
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
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    Sys_RemoveFile(temp);
    return "无法写入图形文件：" + path;
  }
  return {};
}

}  // namespace cadapp

// The DXF reader of the application: our own group-code reader of DXF files,
// texts taken from the code page the header names (ANSI_936 is GBK).
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "common/text.h"
#include "port/cadapp/dxf_codes.h"
#include "port/cadapp/model.h"
#include "port/sys/sys.h"

namespace cadapp {

namespace {

using namespace dxf;

// ---- Reader -----------------------------------------------------------------------------------
struct Group {
  int code;
  std::string value;
};

bool ReadGroups(const std::string& text, std::vector<Group>& groups) {
  std::istringstream in(text);
  std::string codeLine, valueLine;
  while (std::getline(in, codeLine)) {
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
  const std::string* find(int code, int nth = 0) const {
    for (const auto& g : groups)
      if (g.code == code && nth-- == 0) return &g.value;
    return nullptr;
  }
  std::string text(int code, const std::string& fallback = "") const {
    auto v = find(code);
    return v ? *v : fallback;
  }
  double real(int code, double fallback = 0) const {
    auto v = find(code);
    return v ? std::strtod(v->c_str(), nullptr) : fallback;
  }
  int integer(int code, int fallback = 0) const {
    auto v = find(code);
    return v ? static_cast<int>(std::strtol(v->c_str(), nullptr, 10)) : fallback;
  }
  Vec3 point(int code) const { return {real(code), real(code + 10), real(code + 20)}; }
};

struct Reader {
  DocumentData& doc;
  bool gbk = false;
  std::shared_ptr<EntityData> openPolyline;

  std::string utf8(const std::string& s) const { return gbk ? Text_GbkToUtf8(s) : s; }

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
      std::string raw;
      for (const auto& g : r.groups)
        if (g.code == 3) raw += g.value;
      raw += r.text(1);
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
    int type = r.integer(70) & 7;
    std::string over = utf8(r.text(1));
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

  void table(const Record& r) {
    if (r.type == "LAYER") {
      auto l = std::make_shared<LayerData>();
      l->name = utf8(r.text(2));
      l->color = std::abs(r.integer(62, 7));
      l->linetype = r.text(6, "Continuous");
      l->plottable = r.integer(290, 1) != 0;
      l->lineweight = r.integer(370, -3);
      if (auto existing = Model_FindLayer(doc, l->name))
        *existing = *l;
      else
        doc.layers.push_back(l);
    } else if (r.type == "LTYPE") {
      auto name = r.text(2);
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
        s->variables = doc.dimStyles.front()->variables;
        doc.dimStyles.push_back(s);
      }
      for (const auto& row : kDimCodes)
        if (auto v = r.find(row.code)) s->variables[row.name] = Variable{false, std::strtod(v->c_str(), nullptr), ""};
    }
  }

  void add(BlockData& target, const Record& r) {
    if (r.type == "VERTEX") {
      if (!openPolyline) return;
      openPolyline->points.push_back(r.point(10));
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
          if (block && !block->name.empty() && block->name.front() != '*') doc.blocks.push_back(block);
          block.reset();
        } else if (block) {
          add(*block, r);
        }
      } else if (section == "ENTITIES") {
        if (r.find(67) && r.integer(67) == 1) continue;  // paper space
        add(*doc.modelSpace, r);
      }
    }
    return sawEof ? std::string() : "图形文件不完整";
  }

  // The header record holds all header variables as one list of groups.
  void header(const Record& r) {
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

std::string Dxf_ReadDrawing(const std::string& path, DocumentData& doc) {
  std::string contents;
  if (!Sys_ReadFile(path, contents)) return "无法读取图形文件：" + path;
  std::vector<Group> groups;
  if (!ReadGroups(contents, groups)) return "图形文件已损坏：" + path;
  // The drawing starts as a new one and takes what the file defines.
  doc.layers.clear();
  doc.linetypes.clear();
  doc.textStyles.clear();
  doc.dimStyles.clear();
  doc.blocks.clear();
  Model_AddDefaults(doc);
  Reader reader{doc, false, nullptr};
  std::string error = reader.read(groups);
  return error.empty() ? error : error + "：" + path;
}

}  // namespace cadapp

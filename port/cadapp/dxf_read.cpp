// The DXF reader of the application: our own group-code reader of DXF files,
// texts taken from the code page the header names (ANSI_936 is GBK).
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string_view>
#include <unordered_map>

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
};

// Names of a table looked up while reading, so that a file of many entries reads in
// linear time. Linetype names compare without regard to case.
template <typename T>
using NameIndex = std::unordered_map<std::string, std::shared_ptr<T>>;
std::string LinetypeKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

struct Reader {
  explicit Reader(DocumentData& drawing) : doc(drawing) {}
  DocumentData& doc;
  bool gbk = false;
  std::shared_ptr<EntityData> openPolyline;
  // Set by a value the drawing cannot take: the file is refused as damaged.
  bool damaged = false;
  NameIndex<LayerData> layers;
  NameIndex<LinetypeData> linetypes;
  NameIndex<TextStyleData> textStyles;
  NameIndex<DimStyleData> dimStyles;

  void indexDefaults() {
    for (const auto& l : doc.layers) layers.emplace(l->name, l);
    for (const auto& lt : doc.linetypes) linetypes.emplace(LinetypeKey(lt->name), lt);
    for (const auto& t : doc.textStyles) textStyles.emplace(t->name, t);
    for (const auto& d : doc.dimStyles) dimStyles.emplace(d->name, d);
  }

  // Every number of the file is one the drawing takes: finite and within ±1e15.
  double checked(double v) {
    if (!CadApp_ValidNumber(v)) damaged = true;
    return v;
  }
  double real(const Record& r, int code, double fallback = 0) { return checked(r.real(code, fallback)); }
  double number(const std::string& text) { return checked(std::strtod(text.c_str(), nullptr)); }
  Vec3 point(const Record& r, int code) { return {real(r, code), real(r, code + 10), real(r, code + 20)}; }
  // An arc's angle in degrees: refused beyond a million degrees either way.
  double arcAngle(const Record& r, int code) {
    double degrees = real(r, code);
    if (!(std::fabs(degrees) <= kLargestArcAngle)) damaged = true;
    return degrees * kDegree;
  }

  std::string utf8(const std::string& s) const { return gbk ? Dxf_TextToUtf8(s) : s; }

  void commonOf(const Record& r, EntityData& e) {
    e.layer = utf8(r.text(8, "0"));
    e.linetype = r.text(6, "BYLAYER");
    e.linetypeScale = real(r, 48, 1);
    e.color = r.integer(62, 256);
  }

  std::shared_ptr<EntityData> entity(const Record& r) {
    auto e = std::make_shared<EntityData>();
    commonOf(r, *e);
    const std::string& t = r.type;
    if (t == "LINE") {
      e->kind = EntityKind::Line;
      e->points = {point(r, 10), point(r, 11)};
    } else if (t == "POLYLINE") {
      e->kind = EntityKind::Polyline;
      e->closed = (r.integer(70) & 1) != 0;
      e->threeD = (r.integer(70) & 8) != 0;
    } else if (t == "LWPOLYLINE") {
      e->kind = EntityKind::Polyline;
      e->closed = (r.integer(70) & 1) != 0;
      lightweightVertices(r, *e);
    } else if (t == "CIRCLE" || t == "ARC") {
      e->kind = t == "CIRCLE" ? EntityKind::Circle : EntityKind::Arc;
      e->center = point(r, 10);
      e->radius = real(r, 40);
      e->startAngle = arcAngle(r, 50);
      e->endAngle = arcAngle(r, 51);
    } else if (t == "TEXT") {
      e->kind = EntityKind::Text;
      e->insertion = point(r, 10);
      e->alignmentPoint = r.find(11) ? point(r, 11) : e->insertion;
      e->height = real(r, 40);
      e->text = utf8(r.text(1));
      e->rotation = real(r, 50) * kDegree;
      e->scaleFactor = real(r, 41, 1);
      e->oblique = real(r, 51) * kDegree;
      e->style = utf8(r.text(7, "Standard"));
      e->alignment = AlignmentOf(r.integer(72), r.integer(73));
    } else if (t == "MTEXT") {
      e->kind = EntityKind::MText;
      e->insertion = point(r, 10);
      e->height = real(r, 40);
      e->width = real(r, 41);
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
      if (e->blockName.empty()) damaged = true;  // a reference to no block
      e->insertion = point(r, 10);
      e->scale = {real(r, 41, 1), real(r, 42, 1), real(r, 43, 1)};
      e->rotation = real(r, 50) * kDegree;
    } else {
      return nullptr;  // kinds this application does not draw are left out
    }
    return e;
  }

  // The vertices of a lightweight polyline in one pass over its groups: each 10 opens
  // a vertex, the 20 after it is its y; the elevation (38) is the z of all.
  void lightweightVertices(const Record& r, EntityData& e) {
    double z = real(r, 38);
    for (const auto& g : r.groups) {
      if (g.code == 10)
        e.points.push_back({number(g.value), 0, z});
      else if (g.code == 20 && !e.points.empty())
        e.points.back().y = number(g.value);
    }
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

  void dimension(const Record& r, EntityData& e) {
    int type = r.integer(70) & 7;
    std::string over = utf8(r.text(1));
    e.textOverride = over == "<>" ? std::string() : over;
    e.dimStyle = utf8(r.text(3, "Standard"));
    dimOverrides(r, e);
    if (type == 5) {
      e.kind = EntityKind::DimAngular;
      e.points = {point(r, 15), point(r, 13), point(r, 14), point(r, 10)};
    } else {
      e.kind = EntityKind::DimRotated;
      e.dimRotation = real(r, 50) * kDegree;
      e.points = {point(r, 13), point(r, 14), point(r, 10)};
    }
  }

  // The dimension's own DIM variables: the extended data ACAD / DSTYLE, pairs of a
  // 1070 group code and its value (1040 for reals, 1070 for integers).
  void dimOverrides(const Record& r, EntityData& e) {
    const auto& g = r.groups;
    std::size_t i = 0;
    while (i < g.size() && !(g[i].code == 1000 && g[i].value == "DSTYLE")) ++i;
    if (++i < g.size() && g[i].code == 1002 && g[i].value == "{") ++i;
    for (; i + 1 < g.size() && g[i].code == 1070; i += 2)
      if (const DimCodeRow* row = dimCodeRow(std::atoi(g[i].value.c_str())))
        e.dimOverrides[row->name] = number(g[i + 1].value);
  }
  static const DimCodeRow* dimCodeRow(int code) {
    for (const auto& row : kDimCodes)
      if (row.code == code) return &row;
    return nullptr;
  }
  static const DimCodeRow* dimCodeRow(const std::string& name) {
    for (const auto& row : kDimCodes)
      if (name == row.name) return &row;
    return nullptr;
  }

  void table(const Record& r) {
    if (r.type == "LAYER") {
      auto l = std::make_shared<LayerData>();
      l->name = utf8(r.text(2));
      l->color = std::abs(r.integer(62, 7));
      l->linetype = r.text(6, "Continuous");
      l->plottable = r.integer(290, 1) != 0;
      l->lineweight = r.integer(370, -3);
      auto [at, added] = layers.emplace(l->name, l);
      if (added)
        doc.layers.push_back(l);
      else
        *at->second = *l;
    } else if (r.type == "LTYPE") {
      auto name = r.text(2);
      if (linetypes.count(LinetypeKey(name))) return;
      auto lt = std::make_shared<LinetypeData>();
      lt->name = name;
      lt->description = utf8(r.text(3));
      for (const auto& g : r.groups)
        if (g.code == 49) lt->pattern.push_back(number(g.value));
      linetypes.emplace(LinetypeKey(name), lt);
      doc.linetypes.push_back(lt);
    } else if (r.type == "STYLE") {
      auto s = std::make_shared<TextStyleData>();
      s->name = utf8(r.text(2));
      if (s->name.empty()) return;
      s->height = real(r, 40);
      s->width = real(r, 41, 1);
      s->oblique = real(r, 50);
      s->fontFile = utf8(r.text(3));
      s->bigFontFile = utf8(r.text(4));
      auto [at, added] = textStyles.emplace(s->name, s);
      if (added)
        doc.textStyles.push_back(s);
      else
        *at->second = *s;
    } else if (r.type == "DIMSTYLE") {
      std::string name = utf8(r.text(2));
      std::shared_ptr<DimStyleData>& s = dimStyles[name];
      if (!s) {
        s = std::make_shared<DimStyleData>();
        s->name = name;
        s->variables = doc.dimStyles.front()->variables;
        doc.dimStyles.push_back(s);
      }
      for (const auto& row : kDimCodes)
        if (auto v = r.find(row.code)) s->variables[row.name] = Variable{false, number(*v), ""};
    }
  }

  void add(BlockData& target, const Record& r) {
    if (r.type == "VERTEX") {
      if (!openPolyline) return;
      openPolyline->points.push_back(point(r, 10));
      openPolyline->startWidths.push_back(real(r, 40));
      openPolyline->endWidths.push_back(real(r, 41));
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
          block->base = point(r, 10);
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
    if (!sawEof) return "图形文件不完整";
    // A value the drawing cannot take, blocks that insert themselves (which would
    // expand without end) or insert one another beyond what can be drawn, make the
    // file one that is not taken at all.
    if (damaged || Model_HasBlockCycle(doc) || Geometry_TooLargeToDraw(doc)) return "图形文件已损坏";
    return {};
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
      if (name == "$DIMSTYLE") {
        doc.activeDimStyle = utf8(value);
        doc.variables["DIMSTYLE"] = Variable{true, 0, doc.activeDimStyle};
      }
      // The drawing's current DIM variables, what its next dimension is drawn with.
      if (name.rfind("$DIM", 0) == 0)
        if (const DimCodeRow* row = dimCodeRow(name.substr(1))) doc.variables[row->name] = Variable{false, number(value), ""};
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
  Reader reader(doc);
  reader.indexDefaults();
  std::string error = reader.read(groups);
  return error.empty() ? error : error + "：" + path;
}

}  // namespace cadapp

// The thirteen object creators of CAD 导入: one skeleton and a data table of what each
// creator reads from the comment and writes into the new row of 物体库.
#include <cstdint>
#include <string>
#include <vector>

#include "common/text.h"
#include "document/main_window.h"
#include "document/object_table.h"
#include "query/block_import.h"

namespace {

// ---- Readings of a comment --------------------------------------------------------------------------
enum class Reading { Frame, Component, Platform, Stairs };

// A reading fills just the lists it needs; the others stay empty, which is why a creator's minimum
// count for an unused list is 0.
struct ParsedComment {
  std::vector<std::string> hashFields;   // "#"-fields from 0
  std::vector<std::string> values;       // values of "#"-field 1 ("/"; stairs: ","), from 1
  std::vector<std::string> frameFields;  // the whole comment on ",", from 1
  std::string kindWord;                  // field 1 of the envelope
  std::string modelWord;                 // the block name up to its first "_"
};

ParsedComment parse(Reading reading, const std::string& comment) {
  ParsedComment p;
  // Frame comments are one flat "," list, so neither "#"-fields nor a model word are set.
  if (reading == Reading::Frame) {
    p.frameFields = Text_Split(comment, ",");
    return p;
  }
  p.hashFields = Text_Split(comment, "#");
  // The part before the first "#" is itself a "," list. From "A,立柱_90,B#100/90" the model word is
  // 立柱, and the values are 100 and 90.
  const std::vector<std::string> envelope = Text_Split(Text_Field(p.hashFields, 0), ",");
  p.kindWord = Text_Field(envelope, 0);
  p.modelWord = Text_Field(Text_Split(Text_Field(envelope, 1), "_"), 0);
  p.values = Text_Split(Text_Field(p.hashFields, 1), reading == Reading::Stairs ? "," : "/");
  return p;
}

// ---- Where a column's text comes from -----------------------------------------------------------------
enum class From { Nothing, HashField, Value, FrameField, FrameCosts, Constant };
// Mind the two bases: hashField(1) is the second "#"-field, while value(1) and field(1) are the
// first entry of their lists. textOf does the subtraction.
struct Source {
  From from = From::Nothing;
  int index = 0;                 // "#"-field from 0; value or field from 1
  const char* text = nullptr;    // From::Constant
};
constexpr Source none() { return {}; }
constexpr Source hashField(int n) { return {From::HashField, n}; }
constexpr Source value(int n) { return {From::Value, n}; }
constexpr Source field(int n) { return {From::FrameField, n}; }
constexpr Source constant(const char* text) { return {From::Constant, 0, text}; }
constexpr Source frameCosts() { return {From::FrameCosts, 0}; }

std::string textOf(const Source& s, const ParsedComment& p) {
  switch (s.from) {
    case From::HashField: return Text_Field(p.hashFields, s.index);
    case From::Value: return Text_Field(p.values, s.index - 1);
    case From::FrameField: return Text_Field(p.frameFields, s.index - 1);
    // These zero-based indexes are frame fields 3 and 4; "120" and "35" become "120v35v".
    case From::FrameCosts: return Text_Field(p.frameFields, 2) + "v" + Text_Field(p.frameFields, 3) + "v";
    case From::Constant: return s.text;
    case From::Nothing: break;
  }
  return {};
}

enum class Colour { FromValue11, Frame, Stairs };
enum class Shared { Nothing, FromSource, AngleSteel };  // 公用
enum class GroupNumber { Nothing, EditBoxWithFiveFields, FromSource };

// The tables fill this struct by position, so a new or moved member means changing the three
// macros and each written-out row together. The three counts at the end must cover the highest
// position that the sources, the colour and the Z reading use, because they are what complete()
// tests.
struct CreatorRow {
  ImportCreator creator;
  Reading reading;
  Source name;  // 物体名称; Nothing: the model word
  Source group; // 群组; Nothing: the same as 物体名称
  Source length, width, height;
  bool zFromDrawing;  // 物体坐标Z from the insertion point, else value 7
  Colour colour;
  Source file3d, drawing2d, drawingNumber, drawing3d, rackName;
  Shared shared;
  Source sharedSource;
  GroupNumber groupNumber;
  Source groupSource;
  Source angleX;           // Nothing: 0
  // Stairs use -90, so a block turned by 90 degrees in the drawing is stored with a Z角度 of 0.
  float rotationOffset;    // Z角度 = rotation + offset
  bool region;             // 面域
  // The highest positions read: "#"-fields, values of "#"-field 1, frame fields.
  std::size_t hashFields, values, frameFields;
};

// 255 * 65536, which is full blue in the byte order of colourOf, where red is the lowest byte. It
// agrees with the fractions 0, 0, 1 given for frames there.
constexpr int kFrameColour = 16711680;
constexpr int kStairsColour = 33023;

// The creators' rows; the upright's platform reading follows under 平台立柱.
#define FRAME(fn, word)                                                                                   \
  {fn, Reading::Frame, constant(word), none(), field(5), field(6), field(7), true, Colour::Frame, field(12), \
   frameCosts(), none(), field(10), field(2), Shared::FromSource, field(9), GroupNumber::Nothing, none(),   \
   none(), 0, false, 0, 0, 12}
// The hashes and values arguments are minimum counts, not positions. Value 11 is the colour and
// value 7 the elevation, so at least 11 values are needed even when the three dimensions come
// first. With hashField(1) as file3d the whole model record goes into 三维文件名, including an
// elevation rewritten by the pre-pass.
#define COMPONENT(fn, l, w, h, file3d, hashes, values, region)                                             \
  {fn, Reading::Component, none(), none(), value(l), value(w), value(h), false, Colour::FromValue11, file3d, \
   hashField(2), hashField(3), constant("长方体"), none(), Shared::Nothing, none(),                        \
   GroupNumber::EditBoxWithFiveFields, none(), none(), 0, region, hashes, values, 0}
// The "/" record is longer here: 图号 comes from value 12 and 公用 from value 13, hence the minimum of
// 13. Each drawing reference sits at the "#"-field one lower than its 图号-bearing counterpart
// needs, with 三维文件名 in field 2 and 绘图名称二维 in field 3.
#define PLATFORM(fn, l, w, h)                                                                                \
  {fn, Reading::Platform, none(), none(), value(l), value(w), value(h), false, Colour::FromValue11,           \
   hashField(2), hashField(3), value(12), constant("长方体"), none(), Shared::FromSource, value(13),          \
   GroupNumber::Nothing, none(), none(), 0, false, 4, 13, 0}

// Searched by creator address. The "#" minimum is one more than the highest index read: the door
// or shelf row reads hashField(5) and so asks for 6. The upright asks for 25 values because its 公用
// is value 25.
const CreatorRow kCreators[] = {
    FRAME(Import_AddMainFrame, "主架"),
    FRAME(Import_AddSubFrame, "副架"),
    COMPONENT(Import_AddLengthComponent, 3, 1, 2, hashField(1), 4, 11, false),
    COMPONENT(Import_AddCylinder, 1, 2, 3, hashField(1), 4, 11, false),
    {Import_AddUpright, Reading::Component, none(), none(), value(1), value(2), value(3), false,
     Colour::FromValue11, hashField(1), hashField(2), hashField(3), constant("长方体"), none(),
     Shared::FromSource, value(25), GroupNumber::EditBoxWithFiveFields, none(), none(), 0, false, 4, 25, 0},
    COMPONENT(Import_AddDoorOrShelf, 3, 1, 2, hashField(5), 6, 11, false),
    {Import_AddStairs, Reading::Stairs, constant("楼梯"), none(), value(2), value(1), value(3), true,
     Colour::Stairs, hashField(2), hashField(3), hashField(4), constant("长方体"), none(), Shared::Nothing,
     none(), GroupNumber::Nothing, none(), none(), -90, false, 5, 3, 0},
    COMPONENT(Import_AddClawOrGuardFoot, 1, 2, 3, hashField(1), 4, 11, false),
    PLATFORM(Import_AddBasePlate, 1, 2, 3),
    PLATFORM(Import_AddTopPlate, 1, 2, 3),
    PLATFORM(Import_AddPlatformBeam, 3, 1, 2),
    {Import_AddColumnBracing, Reading::Platform, none(), constant("柱间支撑"), value(3), value(1), value(2),
     false, Colour::FromValue11, hashField(2), hashField(3), value(12), value(16), none(), Shared::AngleSteel,
     value(13), GroupNumber::FromSource, value(15), value(8), 0, false, 4, 16, 0},
    // Walls, columns and floors are written by the component insertion with a
    // component comment and read as one.
    COMPONENT(Import_AddBuildingPart, 1, 2, 3, hashField(1), 4, 11, true),
};
// The platform upright (平台立柱_) carries a platform part comment.
const CreatorRow kPlatformUpright = PLATFORM(Import_AddUpright, 1, 2, 3);
// Looked for anywhere in the block name before its first "_", so 平台立柱_100 matches and 立柱_平台立柱 does
// not.
constexpr const char* kPlatformUprightWord = "平台立柱";
#undef FRAME
#undef COMPONENT
#undef PLATFORM

// One creator serves two kinds of upright, so the comment has to be read before the row can be
// chosen. The Component reading is enough for that, as the model word is found the same way in a
// platform comment. The result refers to a table with static lifetime, and the final return is a
// fallback for a creator without a row; all thirteen have one.
const CreatorRow& specOf(ImportCreator creator, const std::string& comment) {
  if (creator == Import_AddUpright &&
      parse(Reading::Component, comment).modelWord.find(kPlatformUprightWord) != std::string::npos)
    return kPlatformUpright;
  for (const CreatorRow& row : kCreators)
    if (row.creator == creator) return row;
  return kCreators[0];
}

// The counts are lower limits, so longer comments pass. Their content is not examined, just the
// number of fields.
bool complete(const CreatorRow& row, const ParsedComment& p) {
  return p.hashFields.size() >= row.hashFields && p.values.size() >= row.values &&
         p.frameFields.size() >= row.frameFields;
}

// The colour value and its red, green and blue fractions.
struct RowColour {
  int value;
  double r, g, b;
};
RowColour colourOf(const CreatorRow& row, const ParsedComment& p) {
  switch (row.colour) {
    case Colour::Frame: return {kFrameColour, 0, 0, 1};
    case Colour::Stairs: return {kStairsColour, 0, 1, 0};
    case Colour::FromValue11: break;
  }
  // Value 11 is index 10. The unsigned type keeps the remainders from going negative. 33023 is 255
  // + 128 * 256, giving red 1.0, green about 0.502 and blue 0; -1 gives 1.0 for all three.
  const auto c = static_cast<std::uint32_t>(static_cast<int>(Text_ToInt(Text_Field(p.values, 10))));
  return {static_cast<int>(c), (c % 256) / 255.0, (c / 256 % 256) / 255.0, (c / 65536 % 256) / 255.0};
}

float numberOf(const Source& s, const ParsedComment& p) { return Text_ToFloat(textOf(s, p)); }

// Every column of the row, in the order of the writes; false at the first refused one.
bool writeColumns(const CreatorRow& row, const ParsedComment& p, const ImportCreatorArgs& a) {
  // Without a name source the model word becomes 物体名称, and without a group source 群组 repeats that
  // name. Column bracing has its own group text, 柱间支撑.
  const std::string name = row.name.from == From::Nothing ? p.modelWord : textOf(row.name, p);
  const std::string group = row.group.from == From::Nothing ? name : textOf(row.group, p);
  const RowColour colour = colourOf(row, p);
  // Index 6 is value 7, the position that the pre-pass rewrites, so stacked rails get their spread
  // heights here. Frames and stairs take the Z of the insertion point instead.
  const double z = row.zFromDrawing ? static_cast<double>(a.z) : static_cast<double>(Text_ToFloat(Text_Field(p.values, 6)));
  const double angleX = row.angleX.from == From::Nothing ? 0.0 : static_cast<double>(numberOf(row.angleX, p));
  // The && chain stops at the first refused write, so the columns after it are not attempted.
  bool ok = ObjectTable_SetField("绘图名称三维", textOf(row.drawing3d, p)) && ObjectTable_SetField("物体名称", name) &&
            ObjectTable_SetField("物体长度", numberOf(row.length, p)) &&
            ObjectTable_SetField("物体宽度", numberOf(row.width, p)) &&
            ObjectTable_SetField("物体高度", numberOf(row.height, p)) && ObjectTable_SetField("X角度", angleX) &&
            ObjectTable_SetField("Y角度", 0.0) &&
            ObjectTable_SetField("Z角度", static_cast<double>(a.rotation + row.rotationOffset)) &&
            ObjectTable_SetField("线型", 111) && ObjectTable_SetField("线型拉伸", 1) &&
            ObjectTable_SetField("线宽", 1.0f) && ObjectTable_SetField("群组", group) &&
            ObjectTable_SetField("锁定", false) && ObjectTable_SetField("隐藏", false) &&
            ObjectTable_SetField("框线", true) && ObjectTable_SetField("面域", row.region) &&
            ObjectTable_SetField("物体坐标X", static_cast<double>(a.x)) &&
            ObjectTable_SetField("物体坐标Y", static_cast<double>(a.y)) && ObjectTable_SetField("物体坐标Z", z) &&
            ObjectTable_SetField("物体颜色", colour.value) && ObjectTable_SetField("物体颜色R", colour.r) &&
            ObjectTable_SetField("物体颜色G", colour.g) && ObjectTable_SetField("物体颜色B", colour.b) &&
            ObjectTable_SetField("三维文件名", textOf(row.file3d, p)) &&
            ObjectTable_SetField("绘图名称二维", textOf(row.drawing2d, p));
  // A source of Nothing means that the column is not written at all, which differs from writing an
  // empty text.
  if (ok && row.drawingNumber.from != From::Nothing)
    ok = ObjectTable_SetField("图号", textOf(row.drawingNumber, p));
  if (ok && row.rackName.from != From::Nothing) ok = ObjectTable_SetField("货架名称", textOf(row.rackName, p));
  switch (row.shared) {
    case Shared::FromSource: ok = ok && ObjectTable_SetField("公用", numberOf(row.sharedSource, p)); break;
    // 公用 becomes a flag here: 1 when value 13 is exactly 角铁, otherwise 0.
    case Shared::AngleSteel:
      ok = ok && ObjectTable_SetField("公用", textOf(row.sharedSource, p) == "角铁" ? 1.0f : 0.0f);
      break;
    case Shared::Nothing: break;
  }
  switch (row.groupNumber) {
    case GroupNumber::EditBoxWithFiveFields:
      // Exactly five fields, so a door or shelf comment, which needs at least six, does not take
      // its 组编号 from the edit box. The box is read anew for each row written.
      if (p.hashFields.size() == 5)
        ok = ok && ObjectTable_SetField("组编号", Doc_ControlText(DocToolPanelWindow, kImportGroupNumberBox));
      break;
    case GroupNumber::FromSource: ok = ok && ObjectTable_SetField("组编号", textOf(row.groupSource, p)); break;
    case GroupNumber::Nothing: break;
  }
  return ok;
}

// The completeness check comes before the append, so a short comment leaves the table untouched. A
// failure after ObjectTable_AddRow may leave a started row behind; undoing it is up to the caller,
// as the import does by rolling back.
bool addRow(const CreatorRow& row, const ImportCreatorArgs& a) {
  const ParsedComment p = parse(row.reading, a.comment);
  if (!complete(row, p)) return false;
  // The row is saved at once: a refused save shows here, not at the next append.
  return ObjectTable_AddRow() && writeColumns(row, p, a) && ObjectTable_Update();
}

bool create(ImportCreator creator, const ImportCreatorArgs& a) { return addRow(specOf(creator, a.comment), a); }

}  // namespace

// Uses the same row choice and parse as the creators, so a comment accepted here is not turned
// down by them for its length.
bool Import_CommentIsComplete(ImportCreator creator, const std::string& comment) {
  const CreatorRow& row = specOf(creator, comment);
  return complete(row, parse(row.reading, comment));
}

// Each function passes its own address as the key into kCreators, so the name in the body must
// match the function's own. A new creator also needs a table row, or specOf gives it the main
// frame's layout.
bool Import_AddMainFrame(const ImportCreatorArgs& a) { return create(Import_AddMainFrame, a); }
bool Import_AddSubFrame(const ImportCreatorArgs& a) { return create(Import_AddSubFrame, a); }
bool Import_AddLengthComponent(const ImportCreatorArgs& a) { return create(Import_AddLengthComponent, a); }
bool Import_AddCylinder(const ImportCreatorArgs& a) { return create(Import_AddCylinder, a); }
bool Import_AddUpright(const ImportCreatorArgs& a) { return create(Import_AddUpright, a); }
bool Import_AddDoorOrShelf(const ImportCreatorArgs& a) { return create(Import_AddDoorOrShelf, a); }
bool Import_AddStairs(const ImportCreatorArgs& a) { return create(Import_AddStairs, a); }
bool Import_AddClawOrGuardFoot(const ImportCreatorArgs& a) { return create(Import_AddClawOrGuardFoot, a); }
bool Import_AddBasePlate(const ImportCreatorArgs& a) { return create(Import_AddBasePlate, a); }
bool Import_AddTopPlate(const ImportCreatorArgs& a) { return create(Import_AddTopPlate, a); }
bool Import_AddPlatformBeam(const ImportCreatorArgs& a) { return create(Import_AddPlatformBeam, a); }
bool Import_AddColumnBracing(const ImportCreatorArgs& a) { return create(Import_AddColumnBracing, a); }
bool Import_AddBuildingPart(const ImportCreatorArgs& a) { return create(Import_AddBuildingPart, a); }

// The member row template of the platform: one engine over a table of member rows.
// A row of kMembers tells what a writer takes from where; the engine reads the page,
// prices the member, composes its ParamList and writes the row.
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/generator.h"
#include "platform/platform.h"
#include "platform/row_internal.h"
#include "platform/row_writers.h"

namespace {

// Goes into control names such as 编辑框_立柱角度Z. setAngles reads this page for every row whose angles
// are not Own, so the column's angle boxes also turn plates, ribs, beams and braces unless the
// call overrides them.
constexpr const char* kColumnPage = "立柱";
constexpr const char* kColumnSection = "选择列表框_立柱";
constexpr const char* kMainSection = "组合框_主梁截面";
constexpr const char* kSecondarySection = "组合框_次梁截面";
constexpr int kWeldedBeam = 1;  // "抱焊梁"

// ---- Where the values of a member come from ----------------------------------------------
enum class Shape : unsigned char { Box, ColumnWidth, Call };
enum class Sizes : unsigned char { Section, ColumnHeight, Length };  // 截面宽/高/长; 长 = height; length first
// Own starts from the angle boxes of the row's own page, while all the others start from the
// column page. The flip values and SecondaryAngle then replace Z on a condition, ColumnZCall
// replaces Z outright, and Call replaces all three angles.
enum class Angles : unsigned char { Own, Column, MainFlip, UnlinkedFlip, SecondaryAngle, ColumnZCall, Call };
enum class Elevation : unsigned char { Own, Zero, TopPlate, MainJoint, UnlinkedJoint, Call };
enum class Faces : unsigned char { Two, ColumnSection, MainSection, SecondarySection };
enum class Common : unsigned char { Zero, SectionIndex, AngleIron };
enum class Tail : unsigned char { None, Section, BaseRibs, TopRibs, AngleWord };
enum class Links : unsigned char { None, MainBeam, SecondaryBeam };
enum class Quantity : unsigned char { None, Four, TopRibCount };
// Page: 展开长 in field 1 and as L; Length: the length argument in both; Brace: 展开长 in
// field 1, the length argument as L.
enum class Unfolded : unsigned char { Page, Length, Brace };

// The table fills these fields by position. kind, page, partSwitch and section are all plain
// strings, so swapping two of them still compiles but reads other controls.
struct MemberRow {
  PlatformWriter writer;
  const char* kind;
  // Becomes the middle of each control name, as in 编辑框_ + page + 展开, so it has to match the
  // window's control names exactly. kind is only the label written to the row and can differ from
  // it.
  const char* page;
  const char* partSwitch;  // nullptr: always written
  // May be nullptr only when faces is Two, common is not SectionIndex and tail is not Section,
  // because those choices read the control by this name.
  const char* section;     // the section control of the faces, 公用 and the tail
  // Added to the caller's X. Closures, main-beam ribs and beam connections given the same point
  // therefore land 1500 apart, at -3500, -5000 and -6500.
  double xOffset;
  Unfolded unfolded;       // field 1 and the cost length L
  Shape shape;
  Sizes sizes;
  Angles angles;
  Elevation elevation;
  Faces faces;
  Common common;
  Tail tail;
  Links links;
  Quantity quantity;
  bool groupNumber;        // 组编号 by the bracing pattern
};

using W = PlatformWriter;
using U = Unfolded;
// clang-format off
const MemberRow kMembers[] = {
  {W::Closure, "封口", "封口", nullptr, nullptr, -3500, U::Page, Shape::Box, Sizes::Section, Angles::Own,
   Elevation::Own, Faces::Two, Common::Zero, Tail::None, Links::None, Quantity::None, false},
  {W::MainBeamRib, "主梁筋", "主梁筋", nullptr, nullptr, -5000, U::Page, Shape::Box, Sizes::Section, Angles::Own,
   Elevation::Own, Faces::Two, Common::Zero, Tail::None, Links::None, Quantity::None, false},
  {W::BeamConnection, "次梁连接", "次梁连接", nullptr, nullptr, -6500, U::Page, Shape::Box, Sizes::Section,
   Angles::Own, Elevation::Own, Faces::Two, Common::Zero, Tail::None, Links::None, Quantity::None, false},
  {W::Column, "平台立柱", "立柱", nullptr, kColumnSection, 0, U::Page, Shape::Box, Sizes::ColumnHeight, Angles::Own,
   Elevation::Own, Faces::ColumnSection, Common::SectionIndex, Tail::Section, Links::None, Quantity::None, false},
  {W::BasePlate, "底板", "底板", nullptr, nullptr, 0, U::Page, Shape::Box, Sizes::Section, Angles::Column,
   Elevation::Zero, Faces::Two, Common::Zero, Tail::None, Links::None, Quantity::None, false},
  {W::BaseRibs, "底筋", "底筋", nullptr, kColumnSection, 0, U::Page, Shape::ColumnWidth, Sizes::Section,
   Angles::Column, Elevation::Zero, Faces::Two, Common::SectionIndex, Tail::BaseRibs, Links::None, Quantity::Four,
   false},
  {W::TopPlate, "顶板", "顶板", nullptr, nullptr, 0, U::Page, Shape::Box, Sizes::Section, Angles::Column,
   Elevation::TopPlate, Faces::Two, Common::Zero, Tail::None, Links::None, Quantity::None, false},
  {W::TopRibs, "顶筋", "顶筋", nullptr, kColumnSection, 0, U::Page, Shape::ColumnWidth, Sizes::Section,
   Angles::Column, Elevation::Own, Faces::Two, Common::SectionIndex, Tail::TopRibs, Links::None,
   Quantity::TopRibCount, false},
  {W::MainBeam, "主梁", "主梁", "选择框_主梁", kMainSection, 0, U::Length, Shape::Box, Sizes::Length, Angles::MainFlip,
   Elevation::MainJoint, Faces::MainSection, Common::SectionIndex, Tail::Section, Links::MainBeam, Quantity::None,
   false},
  {W::SecondaryBeam, "次梁", "次梁", "选择框_次梁", kSecondarySection, 0, U::Length, Shape::Box, Sizes::Length,
   Angles::SecondaryAngle, Elevation::Own, Faces::SecondarySection, Common::SectionIndex, Tail::Section,
   Links::SecondaryBeam, Quantity::None, false},
  {W::MainBeamUnlinked, "主梁", "主梁", "选择框_主梁", kMainSection, 0, U::Length, Shape::Box, Sizes::Length,
   Angles::UnlinkedFlip, Elevation::UnlinkedJoint, Faces::MainSection, Common::SectionIndex, Tail::Section,
   Links::None, Quantity::None, false},
  {W::HorizontalBracing, "水平支撑", "水平支撑", nullptr, nullptr, 0, U::Brace, Shape::Box, Sizes::Length,
   Angles::ColumnZCall, Elevation::TopPlate, Faces::Two, Common::AngleIron, Tail::AngleWord, Links::None,
   Quantity::None, false},
  {W::ColumnBracing, "柱间支撑", "柱间支撑", nullptr, nullptr, 0, U::Brace, Shape::Call, Sizes::Length, Angles::Call,
   Elevation::Call, Faces::Two, Common::AngleIron, Tail::AngleWord, Links::None, Quantity::None, true},
};
// clang-format on

// The arguments of one call.
struct MemberCall {
  double x = 0, y = 0;
  double length = 0;   // beams and braces
  float height = 0;    // the column
  // Only the value 1 turns a beam; any other value keeps the Z angle of the column page.
  int flip = 0;
  int zAngle = 0;      // the secondary beam
  // These reach the written row only through its links value: closureId for MainBeam, ribId and
  // connectionId for SecondaryBeam.
  int closureId = 0, ribId = 0, connectionId = 0;
  std::string name3d;  // the column brace
  double angleX = 0, angleY = 0, angleZ = 0, z = 0;  // the braces
};

// A page input by its field: 编辑框_ + prefix + field.
std::string edit(const char* page, const char* field) { return std::string("编辑框_") + page + field; }
// Keeps the box's content as text for the ParamList, while the cost inputs read the same boxes as
// numbers through number.
std::string text(const char* page, const char* field) { return Platform_Text(edit(page, field)); }
float number(const char* page, const char* field) { return Platform_Float(edit(page, field)); }
double wide(const char* page, const char* field) { return Platform_Double(edit(page, field)); }
bool taxIncluded(const char* page) { return Platform_Checked(std::string("选择框_") + page + "含税"); }

// An unknown writer falls back to the first row, the closure, without any signal.
// PlatformMember_IsMember is the way to tell the two cases apart.
const MemberRow& rowOf(PlatformWriter writer) {
  for (const MemberRow& row : kMembers)
    if (row.writer == writer) return row;
  return kMembers[0];
}

// Coated faces n of the member.
double facesOf(const MemberRow& row) {
  // -1 stands for a row without a section control. Such rows use Faces::Two and return before the
  // index matters.
  const int index = row.section ? Platform_Index(row.section) : -1;
  switch (row.faces) {
    case Faces::Two: return 2;
    // Indexes 0 and 1 count one face; everything else, including no selection, counts two.
    case Faces::ColumnSection: return index == 0 || index == 1 ? 1 : 2;
    case Faces::MainSection:
    case Faces::SecondarySection: break;
  }
  if (index == 0 || index == 3) return 2;
  if (index == 2) return 1;
  // An index outside 0 to 3, such as no selection, gives 0 coated faces rather than a refusal.
  if (index != kWeldedBeam) return 0;
  // Outline of the section divided by the unfolded width. With height 200, width 100 and 展开 400
  // this is 300 * 2 / 400 = 1.5. The division needs a nonzero 展开, which checkMember enforces for
  // this section, so the check has to run before facesOf.
  const double quotient =
      (static_cast<double>(number(row.page, "截面高")) + number(row.page, "截面宽")) * 2 / number(row.page, "展开");
  // The main beam drops the fraction, so 1.5 becomes 1, while the secondary beam passes the
  // quotient through r2 instead.
  return row.faces == Faces::MainSection ? static_cast<double>(static_cast<long long>(quotient)) : r2(quotient);
}

// Gives 4 for 双向, 2 for 单向 and 0 when neither is checked; 单向 wins if both are. The row's quantity
// and the ParamList tail both take the count from here, so they agree.
int topRibCount() {
  int k = 0;
  if (Platform_Checked("单选框_双向")) k = 4;
  if (Platform_Checked("单选框_单向")) k = 2;
  return k;
}

// Decides both the 公用 value (1 or 0) and the word in the ParamList tail, which keeps the two
// consistent.
bool angleIron() { return Platform_Checked("单选框_角铁"); }

std::string unfoldedText(const MemberRow& row, const MemberCall& call) {
  // A brace takes the page's text here although costListOf prices it by the call's length. With
  // 展开长 1000 and a call length of 2500, the ParamList shows 1000 and the cost uses 2500.
  return row.unfolded == U::Length ? Text_FromDouble(call.length) : text(row.page, "展开长");
}

// Fields 16, 17 and 18 of the ParamList.
std::vector<std::string> tailOf(const MemberRow& row) {
  // Each case must return exactly three entries, padded with "0", or the face count after them
  // would move to another position.
  switch (row.tail) {
    case Tail::Section: return {Platform_ItemText(row.section), "0", "0"};
    case Tail::BaseRibs: return {Platform_Text("编辑框_底筋小立边"), "0", "0"};
    case Tail::TopRibs: return {Text_FromInt(topRibCount()), Platform_Text("编辑框_顶筋小立边"), "0"};
    case Tail::AngleWord: return {angleIron() ? "角铁" : "扁铁", "0", "0"};
    case Tail::None: break;
  }
  return {"0", "0", "0"};
}

// Builds a positional list of 19 fields: five leading ones, nine prices and rates, the tax word,
// three from tailOf and the face count last. Adding or dropping one shifts everything behind it.
std::string paramListOf(const MemberRow& row, const MemberCall& call, double faces) {
  std::vector<std::string> fields = {unfoldedText(row, call), text(row.page, "展开"), text(row.page, "料厚"), "0", "0"};
  // The order of these names is the order of fields 6 to 14, so it is part of the format.
  for (const char* field : {"钢材价格", "喷粉价格", "五金价格", "亏损重量", "加工价格", "运输价格", "安装价格", "税率", "利率"})
    fields.push_back(text(row.page, field));
  fields.push_back(taxIncluded(row.page) ? kTaxIncluded : "不含税");
  for (std::string& field : tailOf(row)) fields.push_back(std::move(field));
  fields.push_back(Text_FromFloat(static_cast<float>(faces)));
  return Text_Join(fields, kParamListSeparator);
}

std::string costListOf(const MemberRow& row, const MemberCall& call, double faces) {
  PlatformCostInputs in;
  // Only Page rows are priced by the page's unfolded length; beams and braces use the length
  // passed by the caller.
  in.length = row.unfolded == U::Page ? number(row.page, "展开长") : static_cast<float>(call.length);
  in.width = number(row.page, "展开");
  in.thickness = number(row.page, "料厚");
  // The same face count that ends the ParamList, computed once in addMember so that price and
  // record cannot differ.
  in.coatedFaces = faces;
  in.steelPrice = number(row.page, "钢材价格");
  in.coatingPrice = number(row.page, "喷粉价格");
  in.hardware = number(row.page, "五金价格");
  in.lossWeight = number(row.page, "亏损重量");
  in.processing = number(row.page, "加工价格");
  in.transport = number(row.page, "运输价格");
  in.installation = number(row.page, "安装价格");
  in.taxRate = number(row.page, "税率");
  in.margin = number(row.page, "利率");
  in.taxIncluded = taxIncluded(row.page);
  return CostList_ToText(PlatformCost_Compute(in));
}

// Starts with the upright layout, where the page's 长 is the height, then overrides it. A column
// takes its height from the call. A lying member puts its length first: 3000 long with a section
// 100 wide and 200 high gives length 3000, width 100, height 200.
void setSizes(const MemberRow& row, const MemberCall& call, PlatformRowValues& out) {
  out.length = number(row.page, "截面宽");
  out.width = number(row.page, "截面高");
  out.height = number(row.page, "长");
  if (row.sizes == Sizes::ColumnHeight) out.height = call.height;
  if (row.sizes == Sizes::Length) {
    out.length = static_cast<float>(call.length);
    out.width = number(row.page, "截面宽");
    out.height = number(row.page, "截面高");
  }
}

// Loads all three angles from one page first and then overrides, so whatever a case leaves alone
// keeps its page value.
void setAngles(const MemberRow& row, const MemberCall& call, PlatformRowValues& out) {
  const char* from = row.angles == Angles::Own ? row.page : kColumnPage;
  out.angleX = wide(from, "角度X");
  out.angleY = wide(from, "角度Y");
  out.angleZ = wide(from, "角度Z");
  switch (row.angles) {
    case Angles::MainFlip: if (call.flip == 1) out.angleZ = 180.0; break;
    case Angles::UnlinkedFlip: if (call.flip == 1) out.angleZ = 270.0; break;
    // Zero or a negative angle means no override, so a secondary beam cannot be set to 0 degrees
    // through the call; it then keeps the column page's Z.
    case Angles::SecondaryAngle: if (call.zAngle > 0) out.angleZ = call.zAngle; break;
    case Angles::ColumnZCall: out.angleZ = call.angleZ; break;
    case Angles::Call: out.angleX = call.angleX, out.angleY = call.angleY, out.angleZ = call.angleZ; break;
    // Own and Column need no override; the page values loaded above stand.
    default: break;
  }
}

double elevationOf(const MemberRow& row, const MemberCall& call) {
  const bool onTop = Platform_Index("选择列表框_立柱连接") == 0;  // "顶  接"
  // The page's elevation lowered by the full section height, used by both main-beam rows when the
  // joint is not the top one.
  const double below = wide(row.page, "标高") - wide(row.page, "截面高");
  switch (row.elevation) {
    case Elevation::Zero: return 0;
    case Elevation::TopPlate: return Platform_Double("编辑框_顶板标高");
    // With 标高 3000 and 截面高 200, a top joint gives 3000 and a side joint 2800.
    case Elevation::MainJoint: return onTop ? wide(row.page, "标高") : below;
    // With a top joint the unlinked beam sits half of 顶板长 higher than the linked one: 标高 3000 and
    // 顶板长 10 give 3005. With a side joint both give the same elevation.
    case Elevation::UnlinkedJoint: return onTop ? wide(row.page, "标高") + Platform_Double("编辑框_顶板长") / 2 : below;
    case Elevation::Call: return call.z;
    case Elevation::Own: break;
  }
  return wide(row.page, "标高");
}

float commonOf(const MemberRow& row) {
  switch (row.common) {
    case Common::SectionIndex: return static_cast<float>(Platform_Index(row.section));
    case Common::AngleIron: return angleIron() ? 1.0f : 0.0f;
    case Common::Zero: break;
  }
  return 0;
}

std::string shapeOf(const MemberRow& row, const MemberCall& call) {
  // The 3D shape of the ribs is named by the text of the column's section width, so changing that
  // box changes which shape the row refers to.
  if (row.shape == Shape::ColumnWidth) return Platform_Text("编辑框_立柱截面宽");
  if (row.shape == Shape::Call) return call.name3d;
  return "长方体";
}

// 组编号 of a column brace: the pattern's number, the later radio winning.
std::string bracePattern() {
  // Stays empty when no pattern is checked.
  std::string number;
  if (Platform_Checked("单选框_交叉")) number = "1";
  if (Platform_Checked("单选框_人形")) number = "2";
  if (Platform_Checked("单选框_八字")) number = "3";
  return number;
}

// Fills only what the row's links, quantity and groupNumber ask for; everything else keeps the
// defaults of PlatformRowValues. An unlinked main beam thus carries neither an object number nor a
// closure ID.
void setLinksAndCounts(const MemberRow& row, const MemberCall& call, PlatformRowValues& out) {
  if (row.links == Links::MainBeam) {
    // The two beam kinds take their object number from different shared variables, which must hold
    // the intended number before the writer is called.
    out.objectNumber = CurrentBeamObjectNumber;
    out.closureId = call.closureId;
  }
  if (row.links == Links::SecondaryBeam) {
    out.objectNumber = CurrentObjectNumber;
    out.ribId = call.ribId;
    out.connectionId = call.connectionId;
  }
  if (row.quantity == Quantity::Four) out.quantity = 4;
  if (row.quantity == Quantity::TopRibCount) out.quantity = topRibCount();
  if (row.groupNumber) out.groupNumber = bracePattern();
}

bool switchedOff(const MemberRow& row) { return row.partSwitch && !Platform_Checked(row.partSwitch); }

// Returns the first refusal found, or an empty text if there is none. A part that is switched off
// also gives an empty text, because its inputs do not matter, so empty does not mean that a row
// will be written.
std::string checkMember(const MemberRow& row) {
  if (switchedOff(row)) return "";
  // The page's caption names the part: the page 主筋 holds the 主梁筋 boxes.
  const std::string margin = PlatformRow_CheckMargin(number(row.page, "利率"), Platform_PageOf(edit(row.page, "利率")));
  if (!margin.empty()) return margin;
  if (std::string refusal = Platform_CheckPageSizes(row.page); !refusal.empty()) return refusal;
  const bool beam = row.faces == Faces::MainSection || row.faces == Faces::SecondarySection;
  // Guards the division in facesOf, which applies to this section only. The other sections have
  // fixed face counts and pass with a zero 展开 here.
  if (beam && Platform_Index(row.section) == kWeldedBeam && !Num_IsNonZero(number(row.page, "展开")))
    return std::string(row.kind) + kPlatformNoDataMessage;
  return "";
}

// The member row template over one row of the table; the new row's ID, 0 for none.
int addMember(PlatformWriter writer, const MemberCall& call) {
  const MemberRow& row = rowOf(writer);
  // switchedOff is tested separately because checkMember accepts such a part. A refusal ends here
  // as 0 and its text is dropped; PlatformMember_Check is how a caller gets the message.
  if (switchedOff(row) || !checkMember(row).empty()) return 0;
  // Must follow the check above, which rules out a zero divisor for welded beams.
  const double faces = facesOf(row);
  PlatformRowValues out;
  out.shape3d = shapeOf(row, call);
  out.kind = row.kind;
  setSizes(row, call, out);
  setAngles(row, call, out);
  out.x = call.x + row.xOffset;
  out.y = call.y;
  out.z = elevationOf(row, call);
  PlatformRow_SetColour(out, Platform_Colour(std::string("颜色选择器_") + row.page + "颜色"));
  out.common = commonOf(row);
  setLinksAndCounts(row, call, out);
  out.costList = costListOf(row, call, faces);
  out.paramList = paramListOf(row, call, faces);
  out.drawingNumber = text(row.page, "图号");
  return static_cast<int>(PlatformRow_Write(out));
}

MemberCall at(double x, double y) {
  MemberCall call;
  call.x = x;
  call.y = y;
  return call;
}

}  // namespace

// Checks the inputs without writing a row. For a writer outside the table it checks the closure
// page, because of the fallback in rowOf.
std::string PlatformMember_Check(PlatformWriter writer) { return checkMember(rowOf(writer)); }
bool PlatformMember_IsMember(PlatformWriter writer) {
  for (const MemberRow& row : kMembers)
    if (row.writer == writer) return true;
  return false;
}

// Returns the new row's ID, or 0 if the part was refused. The column, plate, beam and brace
// functions discard theirs, so their callers cannot see a refusal.
int Platform_AddClosure(double x, double y) { return addMember(W::Closure, at(x, y)); }
int Platform_AddMainBeamRib(double x, double y) { return addMember(W::MainBeamRib, at(x, y)); }
int Platform_AddBeamConnection(double x, double y) { return addMember(W::BeamConnection, at(x, y)); }
void Platform_AddColumn(double x, double y, float height) {
  MemberCall call = at(x, y);
  // The column takes its height from here; its cost and ParamList still use the unfolded length
  // from the page.
  call.height = height;
  addMember(W::Column, call);
}
void Platform_AddBasePlate(double x, double y) { addMember(W::BasePlate, at(x, y)); }
void Platform_AddBaseRibs(double x, double y) { addMember(W::BaseRibs, at(x, y)); }
void Platform_AddTopPlate(double x, double y) { addMember(W::TopPlate, at(x, y)); }
void Platform_AddTopRibs(double x, double y) { addMember(W::TopRibs, at(x, y)); }
void Platform_AddMainBeam(double x, double y, double length, int flip, int closureId) {
  MemberCall call = at(x, y);
  call.length = length;
  call.flip = flip;
  call.closureId = closureId;
  addMember(W::MainBeam, call);
}
void Platform_AddSecondaryBeam(double x, double y, double length, int zAngle, int ribId, int connectionId) {
  MemberCall call = at(x, y);
  call.length = length;
  call.zAngle = zAngle;
  call.ribId = ribId;
  call.connectionId = connectionId;
  addMember(W::SecondaryBeam, call);
}
// Writes the same kind from the same page as Platform_AddMainBeam. The differences are that flip 1
// turns it to 270 instead of 180, that a top joint raises it, and that it has no links.
void Platform_AddMainBeamUnlinked(double x, double y, double length, int flip) {
  MemberCall call = at(x, y);
  call.length = length;
  call.flip = flip;
  addMember(W::MainBeamUnlinked, call);
}
void Platform_AddHorizontalBracing(double x, double y, double length, float angleZ) {
  MemberCall call = at(x, y);
  call.length = length;
  // Only Z comes from the call; X and Y keep the column page's angles, and the elevation is that
  // of the top plate.
  call.angleZ = angleZ;
  addMember(W::HorizontalBracing, call);
}
// The angles arrive in the order Y, Z, X, not X, Y, Z. All three are floats, so swapped arguments
// compile without complaint.
void Platform_AddColumnBracing(double x, double y, double length, const std::string& name3d, float angleY,
                               float angleZ, float angleX, double z) {
  MemberCall call = at(x, y);
  call.length = length;
  call.name3d = name3d;
  call.angleX = angleX;
  call.angleY = angleY;
  call.angleZ = angleZ;
  // Taken as the elevation unchanged; the page's 标高 does not affect this member.
  call.z = z;
  addMember(W::ColumnBracing, call);
}

// The record composer of every platform part kind: the top plate's record on the
// kind's page with the kind's differences, and the texts each record copies.
#include <algorithm>
#include <iterator>

#include "common/text.h"
#include "document/settings_table.h"
#include "platform/cad/platform_cad.h"
#include "platform/generator.h"
#include "platform/cad/record_internal.h"

namespace {

using Kind = PlatformCadRecordKind;

// Per kind: its page, the fixed process and remark texts (null: the page's boxes), and
// the page's fields the record computes instead of copying.
struct KindRow {
  Kind kind;
  const char* page;
  // Null here makes pageRecord read the page's 工艺 box. addPageTexts looks at this field alone to
  // decide on both the 工艺 and 说明 boxes, so process and remark must be null together or set
  // together.
  const char* process;
  const char* remark;
  // Names written as in kCopiedPageFields. addPageTexts leaves these boxes out, so a stale text in
  // a box the composer overrides cannot cause a refusal.
  std::vector<const char*> computed;
};
const std::vector<KindRow>& kindRows() {
  // Static because rowOf hands out references into the table, which must outlive the call. The top
  // plate must stay first, being the row rowOf falls back to.
  static const std::vector<KindRow> rows = {
      {Kind::TopPlate, "顶板", nullptr, nullptr, {}},
      {Kind::BasePlate, "底板", nullptr, nullptr, {}},
      {Kind::GuardPlate, "护板", "护板工艺", "护板说明:与主梁焊接", {}},
      {Kind::Closure, "封口", "封口工艺", "封口说明:与主梁焊接", {}},
      {Kind::ConnectionPlate, "次梁连接", "次梁连接工艺", "次梁连接说明:与次梁焊接", {}},
      {Kind::MainBeamRib, "主梁筋", "主梁筋工艺", "主梁筋说明:一分二", {}},
      {Kind::TopRib, "顶筋", "顶筋工艺", "顶筋说明:一分二", {}},
      {Kind::BottomRib, "底筋", "底筋工艺", "底筋说明:一分二", {}},
      {Kind::MainBeam, "主梁", nullptr, nullptr, {"展开长"}},
      {Kind::SecondaryBeam, "次梁", nullptr, nullptr, {"展开长"}},
      {Kind::Column, "立柱", nullptr, nullptr, {}},
      {Kind::HorizontalBracing, "水平支撑", nullptr, nullptr, {"展开长", "标高"}},
      {Kind::ColumnBracing, "柱间支撑", nullptr, nullptr, {"展开长", "标高", "角度X"}},
  };
  return rows;
}

// The guard post has no page row: its callers take the section record instead.
const KindRow& rowOf(Kind kind) {
  const auto& rows = kindRows();
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const KindRow& row) { return row.kind == kind; });
  // A kind without a row gets the top plate's page with no error. PlatformCad_CopiedTexts and
  // PlatformCad_CheckNumbers therefore return for the guard post and the guardrail before they
  // reach this lookup.
  return found == rows.end() ? rows.front() : *found;
}

// Starting point of the page-based composers: they change fields of the returned copy and then
// pass it to PlatformRecord_Finish. The process and remark boxes are read only where the row has
// no fixed text.
PlatformPageRecord pageRecord(Kind kind) {
  const KindRow& row = rowOf(kind);
  const std::string page = row.page;
  return PlatformRecord_OfPage(page, row.process ? row.process : PlatformRecord_Text(page, "工艺"),
                               row.remark ? row.remark : PlatformRecord_Text(page, "说明"));
}

PlatformPartComment plain(Kind kind) { return PlatformRecord_Finish(pageRecord(kind)); }

// The first text of the radio group that is checked, a later checked one winning.
struct Choice {
  const char* radio;
  const char* text;
};
// The loop has no early exit, so list order decides between several checked radios: with 角铁 and 圆管
// both checked the result is "圆形". With none checked the result is empty.
std::string chosen(const std::vector<Choice>& choices) {
  std::string text;
  for (const Choice& choice : choices)
    if (Platform_Checked(choice.radio)) text = choice.text;
  return text;
}

// Beams: the length L in the slots of the unfolded length, the section kind and k.
PlatformPartComment beamRecord(Kind kind, const char* sectionCombo, int length) {
  PlatformPageRecord r = pageRecord(kind);
  const int position = Platform_Index(sectionCombo);
  // Positions 0 and 3 give 2 coated faces, any other position 1. Position 3 thus writes "3" to
  // geometry 13 and "2" to geometry 14, while position 2 writes "2" and "1".
  const int k = position == 0 || position == 3 ? 2 : 1;
  const std::string l = Text_FromInt(length);
  PlatformRecord_Set(r.params, 1, l);
  PlatformRecord_Set(r.params, 16, Platform_ItemText(sectionCombo));
  PlatformRecord_Set(r.params, 19, Text_FromInt(k));
  PlatformRecord_Set(r.geometry, 3, l);
  PlatformRecord_Set(r.geometry, 4, l);
  PlatformRecord_Set(r.geometry, 13, Text_FromInt(position));
  PlatformRecord_Set(r.geometry, 14, Text_FromInt(k));
  // The cost inputs are numbers held apart from the text lists, so changing the fields above does
  // not change them. Length and k have to be set here as well, before PlatformRecord_Finish works
  // out the costs.
  r.cost.length = static_cast<float>(length);
  r.cost.coatedFaces = k;
  return PlatformRecord_Finish(r);
}

// The column's drawing number: its first "#" becomes "_".
std::string columnDrawingNumber() {
  std::string number = Platform_Text("编辑框_立柱图号");
  // Only the first "#" is replaced: "A#1" becomes "A_1", but "A#1#2" becomes "A_1#2" and is still
  // refused by PlatformCad_CheckRecordTexts.
  if (const std::size_t at = number.find('#'); at != std::string::npos) number[at] = '_';
  return number;
}

// The text is what goes into the record and can differ from the radio's own name: 圆管 is recorded
// as "圆形".
const std::vector<Choice> kHorizontalKinds = {
    {"单选框_角铁", "角铁"}, {"单选框_扁铁", "扁铁"}, {"单选框_圆管", "圆形"}, {"单选框_C型钢", "C型"}};
const std::vector<Choice> kColumnBracingKinds = {{"单选框_柱间支撑角铁", "角铁"},
                                                 {"单选框_柱间支撑扁铁", "扁铁"},
                                                 {"单选框_圆管1", "圆形"},
                                                 {"单选框_C型钢1", "C型"}};
// The pattern is recorded as a digit, which the column bracing composer appends as geometry field
// 15.
const std::vector<Choice> kColumnBracingPatterns = {
    {"单选框_交叉", "1"}, {"单选框_人形", "2"}, {"单选框_八字", "3"}};

// The guard-post section record, fields T1 ... T28.
constexpr std::size_t kGuardPostFields = 28;

}  // namespace

PlatformPartComment PlatformCad_ComposeTopPlateRecord() { return plain(Kind::TopPlate); }
PlatformPartComment PlatformCad_ComposeBasePlateRecord() { return plain(Kind::BasePlate); }
PlatformPartComment PlatformCad_ComposeGuardPlateRecord() { return plain(Kind::GuardPlate); }
PlatformPartComment PlatformCad_ComposeClosureRecord() { return plain(Kind::Closure); }
PlatformPartComment PlatformCad_ComposeConnectionPlateRecord() { return plain(Kind::ConnectionPlate); }
PlatformPartComment PlatformCad_ComposeMainBeamRibRecord() { return plain(Kind::MainBeamRib); }
PlatformPartComment PlatformCad_ComposeBottomRibRecord() { return plain(Kind::BottomRib); }

PlatformPartComment PlatformCad_ComposeTopRibRecord() {
  PlatformPageRecord r = pageRecord(Kind::TopRib);
  // Params 16 is the one field in which the top rib departs from its page record. Any state other
  // than 双向 checked is recorded as "单向".
  PlatformRecord_Set(r.params, 16, Platform_Checked("单选框_双向") ? "双向" : "单向");
  return PlatformRecord_Finish(r);
}

PlatformPartComment PlatformCad_ComposeMainBeamRecord(int length) {
  return beamRecord(Kind::MainBeam, "组合框_主梁截面", length);
}
PlatformPartComment PlatformCad_ComposeSecondaryBeamRecord(int length) {
  return beamRecord(Kind::SecondaryBeam, "组合框_次梁截面", length);
}

// The extra length is added to the 立柱长 box, so 3000 in the box and 150 extra give 3150 in geometry
// 3 and 4 and in the cost inputs. Unlike the beams, params 1 stays as the page record has it.
PlatformPartComment PlatformCad_ComposeColumnRecord(int extraLength) {
  PlatformPageRecord r = pageRecord(Kind::Column);
  const char* list = "选择列表框_立柱";
  const int position = Platform_Index(list);
  // This rule belongs to the column's own list and is not the beams' rule: position 1 counts 2
  // faces here, but 1 in beamRecord.
  const int k = position == 0 || position == 1 || position == 3 ? 2 : 1;
  const float length = Platform_Float("编辑框_立柱长") + static_cast<float>(extraLength);
  PlatformRecord_Set(r.params, 16, Platform_ItemText(list));
  PlatformRecord_Set(r.params, 19, Text_FromInt(k));
  PlatformRecord_Set(r.geometry, 3, Text_FromSingle(length));
  PlatformRecord_Set(r.geometry, 4, Text_FromSingle(length));
  // addPageTexts uses the same function, so the number that is checked for separators is the one
  // recorded here.
  PlatformRecord_Set(r.geometry, 12, columnDrawingNumber());
  PlatformRecord_Set(r.geometry, 13, Text_FromInt(position));
  PlatformRecord_Set(r.geometry, 14, Text_FromInt(k));
  r.cost.length = length;
  r.cost.coatedFaces = k;
  return PlatformRecord_Finish(r);
}

std::string PlatformCad_HorizontalBracingKind() { return chosen(kHorizontalKinds); }
std::string PlatformCad_ColumnBracingKind() { return chosen(kColumnBracingKinds); }

PlatformPartComment PlatformCad_ComposeHorizontalBracingRecord(int length, int side) {
  PlatformPageRecord r = pageRecord(Kind::HorizontalBracing);
  const std::string kind = PlatformCad_HorizontalBracingKind();
  const std::string l = Text_FromInt(length);
  const double half = static_cast<double>(Platform_Float("编辑框_水平支撑截面高")) / 2;
  // The bracing's elevation lies half its section height above the main beam's for side 1, and
  // below it for any other value. With a beam at 3000 and a height of 100 that is 3050 or 2950.
  const double elevation = Platform_Float("编辑框_主梁标高") + (side == 1 ? half : -half);
  PlatformRecord_Set(r.params, 1, l);
  PlatformRecord_Set(r.params, 16, kind);
  PlatformRecord_Set(r.geometry, 3, l);
  PlatformRecord_Set(r.geometry, 4, l);
  PlatformRecord_Set(r.geometry, 7, Text_FromSingle(static_cast<float>(elevation)));
  // Bracing records hold the kind's text in geometry 13, where beams and columns hold the position
  // in their list.
  PlatformRecord_Set(r.geometry, 13, kind);
  r.cost.length = static_cast<float>(length);
  return PlatformRecord_Finish(r);
}

// The brace length fills the length fields and the cost; the plan length appears only in the last
// geometry field. Height and angle replace the page's 标高 and 角度X, which is why the kind's row
// lists both as computed.
PlatformPartComment PlatformCad_ComposeColumnBracingRecord(float braceLength, float planLength, float braceAngle,
                                                           float height) {
  PlatformPageRecord r = pageRecord(Kind::ColumnBracing);
  const std::string kind = PlatformCad_ColumnBracingKind();
  const std::string brace = Text_FromSingle(braceLength);
  PlatformRecord_Set(r.params, 1, brace);
  PlatformRecord_Set(r.params, 16, kind);
  std::vector<std::string>& g = r.geometry;
  // 16 fields: the kind in 13, the coated faces in 14, then the pattern and the plan length.
  PlatformRecord_Set(g, 3, brace);
  PlatformRecord_Set(g, 4, brace);
  PlatformRecord_Set(g, 7, Text_FromSingle(height));
  PlatformRecord_Set(g, 8, Text_FromSingle(braceAngle));
  PlatformRecord_Set(g, 13, kind);
  PlatformRecord_Set(g, 14, "2");
  // These two calls append fields 15 and 16, so they rely on the page record having exactly 14
  // geometry fields and must keep this order. With no pattern radio checked, field 15 is empty but
  // still present, which keeps the plan length in 16.
  g.push_back(chosen(kColumnBracingPatterns));
  g.push_back(Text_FromSingle(planLength));
  r.cost.length = braceLength;
  return PlatformRecord_Finish(r);
}

// Builds the record from the stored section instead of a page, so it bypasses
// PlatformRecord_Finish and has to fill costs and header itself. Length and elevation come from
// the caller.
PlatformPartComment PlatformCad_ComposeGuardPostRecord(int length, float elevation) {
  const std::vector<std::string> t = PlatformCad_GuardPostSection();
  auto T = [&](std::size_t n) { return Text_Field(t, n - 1); };  // T1 ... T28, "" past the end
  auto number = [&](std::size_t n) { return Text_ToFloat(T(n)); };
  const std::string l = Text_FromInt(length);
  PlatformPartComment comment;
  // The 14 fields follow the page records' layout: length in 3 and 4, elevation in 7, coated faces
  // (T27) in 14.
  comment.geometry = {T(1), l, T(2), l, T(5), T(6), Text_FromSingle(elevation), "0", "0", "0", T(11), T(28), T(25),
                      T(27)};
  comment.paramList = {l, T(4), T(6), "0", "0"};
  // The bound is inclusive: 11 fields, T14 to T24, follow the 5 above, and 5 more come after them,
  // giving the 21 of a ParamList. T27 thereby lands in field 19, where beams and columns put k.
  for (std::size_t n = 14; n <= 24; ++n) comment.paramList.push_back(T(n));
  for (const std::string& field : {std::string("0"), std::string("0"), T(27), T(21), T(22)})
    comment.paramList.push_back(field);
  PlatformCostInputs c;
  c.form = PlatformCostForm::MemberSheet;
  c.width = number(5);
  c.length = static_cast<float>(length);
  c.thickness = number(6);
  c.coatedFaces = number(27);
  c.steelPrice = number(14);
  c.coatingPrice = number(15);
  c.hardware = number(16);
  c.lossWeight = number(17);
  c.processing = number(18);
  c.transport = number(19);
  c.installation = number(20);
  c.taxRate = number(21);
  c.margin = number(22);
  // Exact text match; any other content of T23, an empty one included, counts as tax not included.
  c.taxIncluded = T(23) == kTaxIncluded;
  comment.costList = PlatformRecord_Costs(c);
  comment.header = PlatformCad_ReadHeader();
  return comment;
}

// ---- The texts a record copies ---------------------------------------------------------------

namespace {

// The order decides which box is reported when several hold a separator, since the check stops at
// the first. Each name serves both as the box's suffix and, after the page, as the caption: 主梁 and
// 图号 give "主梁图号".
const char* const kCopiedPageFields[] = {"截面宽",   "截面高",   "展开长",   "展开",     "料厚",
                                         "标高",     "角度X",    "角度Y",    "角度Z",    "图号",
                                         "钢材价格", "喷粉价格", "五金价格", "亏损重量", "加工价格",
                                         "运输价格", "安装价格", "税率",     "利率"};

struct HeaderBox {
  const char* box;
  const char* caption;
};
const HeaderBox kHeaderBoxes[] = {
    {"编辑框_客户名称", "客户名称"}, {"编辑框_方案业务", "方案业务"}, {"编辑框_方案设计", "方案设计"},
    {"编辑框_合同编号", "合同编号"}, {"编辑框_交货日期", "交货日期"}, {"编辑框_平台总长", "平台总长"},
    {"编辑框_平台总宽", "平台总宽"}, {"编辑框_平台总高", "平台总高"}, {"编辑框_平台荷载", "平台荷载"},
    {"编辑框_平台柱高", "平台柱高"}, {"编辑框_主梁跨长", "主梁跨长"}, {"编辑框_次梁跨宽", "次梁跨宽"},
    {"编辑框_次梁间距", "次梁间距"},
};

void addPageTexts(const KindRow& row, std::vector<PlatformCadCopiedText>& texts) {
  const std::string page = row.page;
  auto computed = [&](const char* field) {
    // Going through string_view compares the characters; two plain const char pointers would
    // compare by address.
    return std::any_of(row.computed.begin(), row.computed.end(),
                       [&](const char* c) { return std::string_view(c) == field; });
  };
  for (const char* field : kCopiedPageFields) {
    if (computed(field)) continue;
    std::string text = PlatformRecord_Text(page, field);
    if (row.kind == Kind::Column && std::string_view(field) == "图号") text = columnDrawingNumber();
    texts.push_back({page + field, text});
  }
  // Kinds with fixed process and remark texts do not take these from the user, so there is no box
  // to check.
  if (!row.process)
    for (const char* field : {"工艺", "说明"}) texts.push_back({page + field, PlatformRecord_Text(page, field)});
}

}  // namespace

// The header texts come first for every kind, so a separator in the header is reported before one
// in the part's own texts.
std::vector<PlatformCadCopiedText> PlatformCad_CopiedTexts(PlatformCadRecordKind kind) {
  std::vector<PlatformCadCopiedText> texts;
  for (const HeaderBox& box : kHeaderBoxes) texts.push_back({box.caption, Platform_Text(box.box)});
  if (kind == Kind::GuardPost) {
    const std::vector<std::string> t = PlatformCad_GuardPostSection();
    // Takes at most 28 fields and copes with a shorter section. All share one caption, so a
    // refusal does not tell which field is at fault.
    for (std::size_t i = 0; i < std::min(t.size(), kGuardPostFields); ++i) texts.push_back({"护栏立柱", t[i]});
    return texts;
  }
  if (kind == Kind::Guardrail) {
    for (const std::string& field : PlatformCad_GuardrailTemplate()) texts.push_back({"护栏", field});
    texts.push_back({"护栏图号", Settings_Read(kPlatformCadGuardrailDrawingRow, kPlatformCadGuardrailDrawingColumn)});
    return texts;
  }
  addPageTexts(rowOf(kind), texts);
  return texts;
}

// Returns the refusal message, or an empty string when the texts pass. A customer name "A/B" gives
// a message naming 客户名称 and "/", and later texts are not looked at.
std::string PlatformCad_CheckRecordTexts(PlatformCadRecordKind kind) {
  static const std::vector<std::string_view> separators = {"#", "/", ","};
  for (const PlatformCadCopiedText& copied : PlatformCad_CopiedTexts(kind)) {
    const std::string found = Text_FindSeparator(copied.text, separators);
    if (!found.empty()) return "“" + copied.caption + "”中不能含有字符“" + found + "”，请修改后再输入。";
  }
  return "";
}

namespace {

// The page's boxes a command or its record reads as numbers.
const char* const kNumberPageFields[] = {"截面宽",   "截面高",   "长",       "展开长",   "展开",
                                         "料厚",     "钢材价格", "喷粉价格", "五金价格", "亏损重量",
                                         "加工价格", "运输价格", "安装价格", "税率",     "利率"};

}  // namespace

std::string PlatformCad_CheckNumberBoxes(const std::vector<std::string>& boxes) {
  for (const std::string& box : boxes) {
    const std::string text = Platform_Text(box);
    double value = 0;
    // An empty box passes; only text that does not parse as a number is refused. The parsed value
    // is dropped, as the composers read the boxes again.
    if (!text.empty() && !Text_ParseNumber(text, value)) return Platform_BoxCaption(box) + kTextBadNumberMessage;
  }
  return "";
}

std::string PlatformCad_CheckNumbers(PlatformCadRecordKind kind) {
  // Their numbers come from the stored records.
  if (kind == Kind::GuardPost) return Platform_CheckStoredRecord(PlatformStoredRecord::GuardPost);
  if (kind == Kind::Guardrail) return Platform_CheckStoredRecord(PlatformStoredRecord::Guardrail);
  const std::string page = rowOf(kind).page;
  std::vector<const char*> fields(std::begin(kNumberPageFields), std::end(kNumberPageFields));
  // Only the two rib kinds add this box to the common list; the main beam rib does not.
  if (kind == Kind::TopRib || kind == Kind::BottomRib) fields.push_back("小立边");
  std::vector<std::string> boxes;
  for (const char* field : fields) boxes.push_back(PlatformRecord_Box(page, field));
  // Every box must parse before the page's sizes are checked, so a bad number is reported ahead of
  // a bad size.
  if (std::string refusal = PlatformCad_CheckNumberBoxes(boxes); !refusal.empty()) return refusal;
  return Platform_CheckPageSizes(page);
}

/*
 * Turns the texts of a ComponentPage into the "/"-joined texts and costs of a component model, and
 * writes them to settings cells. Component_CheckPage comes first, since joining and costing do not
 * check what they are given. Component_ComposeKindParams then stores the kind's tail in the global
 * ComponentKindTail, and Component_SaveModelRecord appends that same tail to the record and the
 * parameter list, so the two calls must follow each other for one page. The calculators and the
 * two zeroing functions work on the page alone and leave the settings as they are.
 */
#include "panel/component_model.h"

#include <cmath>

#include "common/text.h"
#include "document/settings_table.h"

using CT = ComponentTailLayout;

// The position in this table is the kind number. It picks the settings rows (kind + 1, kind + 14)
// and the accessory page, so reordering entries would attach stored models to other kinds. The
// last entry has no caption because only the first 22 kinds get a page.
const ComponentKind kComponentKinds[kComponentKindCount] = {
    {"护栏", "护栏", CT::Guardrail},         {"扣板角钢", "楼板角钢", CT::Plain},
    {"封口角钢", "封口角钢", CT::Plain},     {"踢脚板", "踢脚板", CT::KickPlate},
    {"立柱", "立柱", CT::Upright},           {"横梁", "横梁", CT::Beam},
    {"长方体", "长方体", CT::Plain},         {"圆柱体", "圆柱体", CT::Plain},
    {"封板", "封板", CT::ClosurePlate},      {"封网", "封网", CT::Mesh},
    {"移门", "移门", CT::SlidingDoor},       {"层板", "层板", CT::Deck},
    {"钢扣板", "钢扣板", CT::Deck},          {"C扣板", "C扣板", CT::Deck},
    {"边扣板", "边扣板", CT::Deck},          {"脚垫", "脚垫", CT::FootPad},
    {"柱抓", "柱抓", CT::Plain},             {"地板", "地板", CT::Plain},
    {"墙体", "墙体", CT::Plain},             {"柱子", "柱子", CT::Plain},
    {"防撞护栏", "防撞护栏", CT::CrashBarrier}, {"防撞护脚", "护脚", CT::BarrierFoot},
    {"非标组件", nullptr, CT::Plain},
};

// The padding spaces belong to the item: texts are compared whole, so "圆形" without them is not
// found here. The order fixes the stored index and the settings row of each section.
const char* const kUprightSections[kUprightSectionCount] = {"方  形", "圆  形", "Ω  形", "双Ω形",
                                                            "L   形", "C   形", "H   形"};
const char* const kBeamSections[kBeamSectionCount] = {"矩形", "抱焊", "圆形", "梯形", "Ω形",
                                                      "H型",  "C型",  "L型",  "P型"};
const char* const kComponentTypes[kComponentTypeCount] = {"单一组件", "外协部件", "组合部件", "建筑部件"};
const ComponentPageTexts kComponentTexts;
std::string ComponentKindTail;

// Returns -1 for an unknown or empty text, so callers must test the result before using it as an
// index or a row.
int Component_SectionIndex(const char* const* items, int count, std::string_view text) {
  for (int i = 0; i < count; ++i)
    if (text == items[i]) return i;
  return -1;
}

int Component_UprightSectionIndex(const ComponentPage& page) {
  return Component_SectionIndex(kUprightSections, kUprightSectionCount, page.立柱截面);
}
int Component_BeamSectionIndex(const ComponentPage& page) {
  return Component_SectionIndex(kBeamSections, kBeamSectionCount, page.横梁截面);
}

using P = ComponentPage;
const std::vector<ComponentTextControl> kComponentTextControls = {
    {"编辑框_截面宽", &P::截面宽},       {"编辑框_截面高", &P::截面高},     {"编辑框_组件长", &P::组件长},
    {"编辑框_组件展开长", &P::组件展开长}, {"编辑框_组件展开", &P::组件展开}, {"编辑框_组件料厚", &P::组件料厚},
    {"编辑框_组件标高", &P::组件标高},   {"编辑框_角度X", &P::角度X},       {"编辑框_角度Y", &P::角度Y},
    {"编辑框_角度Z", &P::角度Z},         {"编辑框_连接片重量", &P::连接片重量}, {"编辑框_连接片面积", &P::连接片面积},
    {"编辑框_钢材价格", &P::钢材价格},   {"编辑框_喷粉价格", &P::喷粉价格}, {"编辑框_五金价格", &P::五金价格},
    {"编辑框_亏损重量", &P::亏损重量},   {"编辑框_加工价格", &P::加工价格}, {"编辑框_运输价格", &P::运输价格},
    {"编辑框_安装价格", &P::安装价格},   {"编辑框_税率", &P::税率},         {"编辑框_利率", &P::利率},
    {"编辑框_受粉面", &P::受粉面},       {"编辑框_模型图号", &P::模型图号}, {"编辑框_护栏高度", &P::护栏高度},
    {"编辑框_护栏层数", &P::护栏层数},   {"编辑框_A", &P::A},               {"编辑框_B", &P::B},
    {"编辑框_C型小边", &P::C型小边},     {"编辑框_c梁小边", &P::c梁小边},   {"编辑框_梯梁内收", &P::梯梁内收},
    {"编辑框_封板小边", &P::封板小边},   {"编辑框_网络宽", &P::网络宽},     {"编辑框_网络高", &P::网络高},
    {"编辑框_线径", &P::线径},           {"编辑框_移门宽", &P::移门宽},     {"编辑框_移门高", &P::移门高},
    {"编辑框_横数量", &P::横数量},       {"编辑框_竖数量", &P::竖数量},     {"编辑框_层板小边", &P::层板小边},
    {"编辑框_外翻边一", &P::外翻边一},   {"编辑框_上翻边1", &P::上翻边1},   {"编辑框_底脚外伸", &P::底脚外伸},
    {"编辑框_弯头长度", &P::弯头长度},   {"编辑框_折边外伸", &P::折边外伸},
};

// 税率, 利率 and 受粉面 are left out, so Component_CheckPage accepts words in them. The cost computation
// then counts such a text as 0.
const std::vector<std::string ComponentPage::*> kComponentNumberMembers = {
    &P::截面宽,   &P::截面高,   &P::组件长,   &P::组件展开长, &P::组件展开, &P::组件料厚, &P::组件标高,
    &P::角度X,    &P::角度Y,    &P::角度Z,    &P::连接片重量, &P::连接片面积, &P::钢材价格, &P::喷粉价格,
    &P::五金价格, &P::亏损重量, &P::加工价格, &P::运输价格, &P::安装价格,
};

namespace {

const char* tube(bool round) { return round ? kComponentTexts.roundTube : kComponentTexts.squareTube; }

// Fields 0 to 22 of a record, with the colour at 10 and the tax text at 22; the kind tail starts
// at 23. Stored records depend on this order.
std::vector<std::string> head(const ComponentPage& p) {
  return {p.截面宽,   p.截面高,   p.组件长,   p.组件展开长, p.组件展开, p.组件料厚, p.组件标高, p.角度X,
          p.角度Y,    p.角度Z,    Text_FromInt(p.颜色), p.连接片重量, p.连接片面积, p.钢材价格, p.喷粉价格,
          p.五金价格, p.亏损重量, p.加工价格, p.运输价格, p.安装价格, p.税率, p.利率,
          p.含税 ? kComponentTexts.taxIncluded : kComponentTexts.taxExcluded};
}

// Fields 0 to 14 of a parameter list: the record's head without section sizes, length, elevation,
// angles and colour. The tail starts at 15, and Component_ReadFromObject reads these positions by
// number.
std::vector<std::string> paramHead(const ComponentPage& p) {
  return {p.组件展开长, p.组件展开, p.组件料厚, p.连接片重量, p.连接片面积, p.钢材价格, p.喷粉价格, p.五金价格,
          p.亏损重量,   p.加工价格, p.运输价格, p.安装价格,   p.税率,       p.利率,
          p.含税 ? kComponentTexts.taxIncluded : kComponentTexts.taxExcluded};
}

// Gives three fields for each layout except the sliding door, which has five. The page's kind
// indexes the table unchecked and must be 0 to 22. The page is not const because an empty beam
// section is filled in.
std::vector<std::string> tailFields(ComponentPage& p) {
  switch (kComponentKinds[p.kind].tail) {
    case CT::Guardrail: return {p.护栏高度, p.护栏层数, tube(p.圆管)};
    case CT::KickPlate: return {p.A, p.B, tube(p.圆管)};
    // The section is stored as text and as index; a text outside the list gives index -1.
    case CT::Upright: return {p.立柱截面, Text_FromInt(Component_UprightSectionIndex(p)), p.C型小边};
    case CT::Beam:
      if (p.横梁截面.empty()) p.横梁截面 = kBeamSections[0];
      return {p.横梁截面, p.c梁小边, p.梯梁内收};
    case CT::ClosurePlate: return {p.封板小边, p.B, tube(p.圆管)};
    case CT::Mesh: return {p.网络宽, p.网络高, p.线径};
    case CT::SlidingDoor: return {p.移门宽, p.移门高, tube(p.移门圆管), p.横数量, p.竖数量};
    case CT::Deck: return {p.层板小边, p.外翻边一, p.上翻边1};
    case CT::FootPad: return {p.底脚外伸, "0", "0"};
    case CT::CrashBarrier:
      return {p.弯头长度, p.双梁 ? kComponentTexts.doubleBeam : kComponentTexts.singleBeam,
              p.三柱 ? kComponentTexts.threeColumns : kComponentTexts.twoColumns};
    // The empty fields keep the places of a three-field tail: with an outward fold of 50 and coat
    // factor 1 the tail reads "50///1".
    case CT::BarrierFoot: return {p.折边外伸, "", ""};
    case CT::Plain: break;
  }
  return {"0", "0", "0"};
}

// The tail is already joined, so adding it as one last element continues the field numbering after
// the head.
std::string joinWithTail(std::vector<std::string> fields, std::string_view tail) {
  fields.emplace_back(tail);
  return Text_Join(fields, "/");
}

// The message that names a separator in a stored field ("/", or those of the cells).
std::string checkField(const std::string& text) {
  if (std::string error = Settings_CheckUserText(text); !error.empty()) return error;
  if (text.find('/') == std::string::npos) return "";
  // Borrows the wording of the message for "&" and swaps the character. This relies on that
  // message containing "&", since replace throws when find returns npos.
  std::string error = Settings_CheckUserText("&");
  return error.replace(error.find('&'), 1, "/");
}

}  // namespace

float Component_Number(std::string_view text) {
  double value = 0;
  return Text_ParseNumber(text, value) ? static_cast<float>(value) : 0.0f;
}

// Tests the numbers first, then the margin, then the separators, and returns the first message
// found. An empty number box passes and counts as 0 later.
std::string Component_CheckPage(const ComponentPage& page) {
  double value = 0;
  for (auto member : kComponentNumberMembers) {
    const std::string& text = page.*member;
    if (!text.empty() && !Text_ParseNumber(text, value)) return kComponentTexts.badNumber;
  }
  // A margin of 100 would make the price divisor 0. At 99 the divisor is 0.01, so the price is
  // still defined, at 100 times the cost.
  if (Component_Number(page.利率) >= 100) return kComponentTexts.marginTooLarge;
  // tailFields may fill in the beam section, so it works on a copy and the check leaves the
  // caller's page as it was.
  ComponentPage copy = page;
  std::vector<std::string> fields = head(copy);
  for (const std::string& f : tailFields(copy)) fields.push_back(f);
  fields.push_back(page.受粉面);
  // A "/" typed into one field would split it and shift each field after it when the text is read
  // back.
  for (const std::string& f : fields)
    if (std::string error = checkField(f); !error.empty()) return error;
  // The drawing number gets a cell of its own and is not joined with "/", so a slash is not
  // refused here.
  return Settings_CheckUserText(page.模型图号);
}

// The coat factor follows the kind's fields, so in a parameter list it stands at 18 for
// three-field kinds and at 20 for the sliding door.
std::string Component_KindTail(ComponentPage& page) {
  std::vector<std::string> fields = tailFields(page);
  fields.push_back(page.受粉面);
  return Text_Join(fields, "/");
}

std::string Component_Record(const ComponentPage& page, std::string_view tail) {
  return joinWithTail(head(page), tail);
}

std::string Component_ParamList(const ComponentPage& page, std::string_view tail) {
  return joinWithTail(paramHead(page), tail);
}

CostList Component_ComputeCostList(const ComponentPage& p) {
  const float Lu = Component_Number(p.组件展开长), Wu = Component_Number(p.组件展开), t = Component_Number(p.组件料厚);
  const float c = Component_Number(p.受粉面), wc = Component_Number(p.连接片重量), ac = Component_Number(p.连接片面积);
  const float ps = Component_Number(p.钢材价格), pp = Component_Number(p.喷粉价格), ph = Component_Number(p.五金价格);
  const float lw = Component_Number(p.亏损重量), rp = Component_Number(p.加工价格), rt = Component_Number(p.运输价格);
  const float ri = Component_Number(p.安装价格), tax = Component_Number(p.税率), m = Component_Number(p.利率);
  CostList r;
  // Width and length are turned from millimetres into metres but thickness is not, so the density
  // constant has to be per square metre and millimetre of thickness.
  const float w0 = static_cast<float>(r2(static_cast<double>(Wu) / 1000 * Lu / 1000 * t * kSteelDensity));
  // Coat factor 2, width 500 and length 2000 give 2 * 0.5 * 2 = 2 square metres.
  const float a0 = static_cast<float>(r2(static_cast<double>(c) * Wu / 1000 * Lu / 1000));
  r.weight = w0 + wc;
  r.area = a0 + ac;
  r.processing = static_cast<float>(r2(static_cast<double>(r.weight) * rp));
  r.transport = static_cast<float>(r2(static_cast<double>(r.weight) * rt));
  r.installation = static_cast<float>(r2(static_cast<double>(r.weight) * ri));
  // The steel price is divided by 1000 because it is per 1000 kg, while processing, transport and
  // installation are per kg.
  const float loss = static_cast<float>(r2(static_cast<double>(lw) * ps / 1000));
  // Uses the unrounded products, not the rounded items above, so the total can differ slightly
  // from their sum. A weight of 10 with steel at 5000 and the other three rates adding up to 2
  // gives 10 * (5 + 2) = 70, before coating, hardware and loss.
  r.total = static_cast<float>(static_cast<double>(r.weight) * (static_cast<double>(ps) / 1000 + rp + rt + ri) +
                               static_cast<double>(r.area) * pp + ph + loss);
  // The margin is below 100: Component_CheckPage refuses any other before a save.
  const double divisor = 1.0 - static_cast<double>(m) / 100;
  // Leaves tax, profit and price as CostList initialises them, instead of dividing by zero or
  // returning a negative price.
  if (divisor <= 0) return r;
  // The margin is a share of the selling price, not a surcharge on cost: a total of 80 at margin
  // 20 gives 80 / 0.8 = 100, of which 20 is profit. With 13 percent tax included the price becomes
  // 113.
  const double net = r.total / divisor;
  if (p.含税) {
    r.tax = static_cast<float>(net * tax / 100);
    r.profit = static_cast<float>(net * m / 100);
    r.price = static_cast<float>(net * (1 + static_cast<double>(tax) / 100));
  } else {
    r.profit = static_cast<float>(net * m / 100);
    r.price = static_cast<float>(net);
  }
  return r;
}

void Component_ComposeKindParams(ComponentPage& page) {
  // Must run before the section lookup below: it turns an empty beam section into the first item,
  // which then has a row to write to.
  ComponentKindTail = Component_KindTail(page);
  // A section text that is none of the items has no drawing-number cell.
  const CT layout = kComponentKinds[page.kind].tail;
  const int s = layout == CT::Upright ? Component_UprightSectionIndex(page)
                : layout == CT::Beam  ? Component_BeamSectionIndex(page)
                                      : -1;
  // Rows count from 1, so the second upright section (index 1) writes to row 2 of column 79.
  if (s >= 0) Settings_Write(s + 1, layout == CT::Upright ? 79 : 75, page.模型图号);
  Settings_Write(page.kind + 14, 60, page.模型图号);
}

// Takes the tail from the global, not from the page. After a change of kind or of kind inputs,
// Component_ComposeKindParams has to run again, or the old tail is saved.
void Component_SaveModelRecord(const ComponentPage& page) {
  Settings_Write(page.kind + 1, 52, Component_Record(page, ComponentKindTail));
  Settings_Write(page.kind + 1, 54, Component_ParamList(page, ComponentKindTail));
  Settings_Write(page.kind + 1, 53, CostList_ToText(Component_ComputeCostList(page)));
}

// ---- Calculators ------------------------------------------------------------------------------

std::string Component_CheckUnfolded(const ComponentPage& p) {
  // Written as a negated "greater than" so that NaN, which fails each comparison, is refused too.
  if (!(Component_Number(p.组件展开长) > kTolerance)) return kComponentTexts.unfoldedLength;
  if (!(Component_Number(p.组件展开) > kTolerance)) return kComponentTexts.unfoldedWidth;
  if (!(Component_Number(p.组件料厚) > kTolerance)) return kComponentTexts.thickness;
  return "";
}

namespace {
// The length is a parameter so that one formula serves both weights: the unfolded length gives the
// piece, and 1000 mm gives one metre.
float sheetWeight(float length, const ComponentPage& p) {
  const float product = static_cast<float>(static_cast<double>(length) / 1000 * Component_Number(p.组件展开) / 1000 *
                                           Component_Number(p.组件料厚) * kSteelDensity);
  return static_cast<float>(r2(product));
}
}  // namespace

float Component_UnitWeight(const ComponentPage& p) { return sheetWeight(Component_Number(p.组件展开长), p); }
float Component_WeightPerMetre(const ComponentPage& p) { return sheetWeight(1000, p); }
// The 2 counts both faces: a piece of 100 by 50 gives 0.1 * 0.05 * 2 = 0.01.
float Component_ConnectorArea(const ComponentPage& p) {
  const float product = static_cast<float>(static_cast<double>(Component_Number(p.组件展开长)) / 1000 *
                                           Component_Number(p.组件展开) / 1000 * 2);
  return static_cast<float>(r2(product));
}

void Component_ZeroBusiness(ComponentPage& p) {
  for (auto member : {&P::钢材价格, &P::喷粉价格, &P::五金价格, &P::亏损重量, &P::加工价格, &P::运输价格, &P::安装价格,
                      &P::税率, &P::利率})
    p.*member = "0";
  p.模型图号.clear();
}

// With the coat factor at 0 the sheet contributes no area to the cost list; only the connecting
// piece's area remains.
void Component_ZeroModel(ComponentPage& p) {
  for (auto member : {&P::截面宽, &P::截面高, &P::组件长, &P::组件展开长, &P::组件展开, &P::组件料厚, &P::组件标高,
                      &P::角度X, &P::角度Y, &P::角度Z, &P::受粉面})
    p.*member = "0";
}

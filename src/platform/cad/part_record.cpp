// The platform part record: the header of the pages 客户 and 基本, the top plate's
// record on a part page, and its costs.
#include "common/text.h"
#include "platform/cad/platform_cad.h"
#include "platform/cad/record_internal.h"

namespace {

struct TypeRow {
  const char* radio;
  const char* text;
};
// Tested in this order; a later checked one wins.
const TypeRow kPlatformTypes[] = {
    {"单选框_货架平台", "货架平台"}, {"单选框_C梁平台", "C梁平台"}, {"单选框_重型平台", "重型平台"}};

// The page's texts in the order of the top plate's lists.
const char* const kPriceFields[] = {"钢材价格", "喷粉价格", "五金价格", "亏损重量", "加工价格",
                                    "运输价格", "安装价格", "税率",     "利率"};

// The text for the record's lists. The cost inputs hold the same count as a number of their own,
// so a change here must be made there too.
constexpr const char* kCoatedFaces = "2";
constexpr const char* kSectionSlot = "空";

}  // namespace

// ---- Header ------------------------------------------------------------------------------------

PlatformHeader PlatformCad_ReadHeader() {
  PlatformHeader h;
  // Filled by position, so these texts must keep the order of the project's members.
  h.project = {Platform_Text("编辑框_客户名称"), Platform_Text("编辑框_方案业务"), Platform_Text("编辑框_方案设计"),
               Platform_Text("编辑框_合同编号"), Platform_Text("编辑框_交货日期")};
  for (const TypeRow& type : kPlatformTypes)
    if (Platform_Checked(type.radio)) h.platformType = type.text;
  h.平台总长 = Platform_Text("编辑框_平台总长");
  h.平台总宽 = Platform_Text("编辑框_平台总宽");
  h.平台总高 = Platform_Text("编辑框_平台总高");
  h.平台荷载 = Platform_Text("编辑框_平台荷载");
  h.主梁方向 = Platform_ItemText("组合框_主梁方向");
  h.平台柱高 = Platform_Text("编辑框_平台柱高");
  h.主梁跨长 = Platform_Text("编辑框_主梁跨长");
  h.次梁跨宽 = Platform_Text("编辑框_次梁跨宽");
  h.次梁间距 = Platform_Text("编辑框_次梁间距");
  return h;
}

std::string PlatformCad_ComposeHeader() { return PlatformHeader_Compose(PlatformCad_ReadHeader()); }

// ---- The top plate's record on a page ------------------------------------------------------------

std::string PlatformRecord_Box(const std::string& page, const char* field) { return "编辑框_" + page + field; }
std::string PlatformRecord_Text(const std::string& page, const char* field) {
  return Platform_Text(PlatformRecord_Box(page, field));
}
float PlatformRecord_Number(const std::string& page, const char* field) {
  return Platform_Float(PlatformRecord_Box(page, field));
}

// n counts from 1, as the record's fields are numbered: 3 writes fields[2]. A 0 or a number past
// the end is dropped without a message, and the list does not grow.
void PlatformRecord_Set(std::vector<std::string>& fields, std::size_t n, std::string text) {
  if (n >= 1 && n <= fields.size()) fields[n - 1] = std::move(text);
}

// Reads one page twice over: as texts for the two lists, and as numbers for the costs. The control
// names are put together from the page, so page "顶板" and field "料厚" read 编辑框_顶板料厚.
PlatformPageRecord PlatformRecord_OfPage(const std::string& page, const std::string& process,
                                         const std::string& remark) {
  auto text = [&](const char* field) { return PlatformRecord_Text(page, field); };
  auto number = [&](const char* field) { return PlatformRecord_Number(page, field); };
  const bool taxIncluded = Platform_Checked("选择框_" + page + "含税");
  PlatformPageRecord r;
  r.page = page;
  // Fields are known by position only. The section width stands at both 1 and 4, and the length is
  // read as a number and written back as text, while the other sizes are copied as they stand in
  // their boxes.
  r.geometry = {text("截面宽"), text("截面高"), Text_FromSingle(number("长")), text("截面宽"), text("展开"),
                text("料厚"),   text("标高"),   text("角度X"),                  text("角度Y"),  text("角度Z"),
                Text_FromInt(Platform_Colour("颜色选择器_" + page + "颜色")),   text("图号"),   kSectionSlot,
                kCoatedFaces};
  // The list ends up with 21 entries: these five, the nine prices at 6 to 14, the tax text and
  // four fixed ones at 15 to 19, then process and remark. Inserting one shifts the numbers that
  // PlatformRecord_Set callers use.
  r.params = {text("展开长"), text("展开"), text("料厚"), "0", "0"};
  for (const char* field : kPriceFields) r.params.push_back(text(field));
  for (const char* fixed : {taxIncluded ? kTaxIncluded : "不含税", "0", "0", "0", kCoatedFaces})
    r.params.push_back(fixed);
  r.params.push_back(process);
  r.params.push_back(remark);

  PlatformCostInputs& c = r.cost;
  c.form = PlatformCostForm::MemberSheet;
  c.width = number("展开");
  c.length = number("展开长");
  c.thickness = number("料厚");
  c.coatedFaces = 2;
  c.steelPrice = number("钢材价格");
  c.coatingPrice = number("喷粉价格");
  c.hardware = number("五金价格");
  c.lossWeight = number("亏损重量");
  c.processing = number("加工价格");
  c.transport = number("运输价格");
  c.installation = number("安装价格");
  c.taxRate = number("税率");
  c.margin = number("利率");
  c.taxIncluded = taxIncluded;
  return r;
}

std::vector<float> PlatformRecord_Costs(const PlatformCostInputs& in) {
  CostList c = PlatformCost_Compute(in);
  // A margin of 100 makes 1 - 100 / 100 zero. Tax, price and profit are then set to 0, while the
  // weight, area and costs up to the total are kept.
  if (!Num_IsNonZero(1 - static_cast<double>(in.margin) / 100)) c.tax = c.price = c.profit = 0;
  return {c.weight, c.area, c.processing, c.transport, c.installation, c.total, c.tax, c.price, c.profit};
}

PlatformPartComment PlatformRecord_Finish(const PlatformPageRecord& record) {
  PlatformPartComment comment;
  comment.geometry = record.geometry;
  comment.paramList = record.params;
  // Computed from the numeric inputs, not from the texts. A caller that changes a parameter text
  // after PlatformRecord_OfPage must change record.cost as well, or the list and the costs will
  // disagree.
  comment.costList = PlatformRecord_Costs(record.cost);
  comment.header = PlatformCad_ReadHeader();
  return comment;
}

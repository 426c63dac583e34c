// The engine of the high-bay part writers: one descriptor in, one priced row of 物体库 out.
#include "highbay/part_row.h"

#include <bit>
#include <cstdint>
#include <map>

#include "common/cost.h"
#include "common/text.h"
#include "document/object_table.h"
#include "highbay/highbay.h"

namespace {

constexpr int kSolidLine = 111;
constexpr const char* kBoxShape = "长方体";
constexpr std::size_t kKeptCostLists = 4096;

const std::vector<std::string>& listOf(const AsrsCatalogueEntry& entry, AsrsSource source) {
  switch (source) {
    case AsrsSource::P: return entry.pricing;
    case AsrsSource::S: return entry.supplement;
    default: return entry.geometry;
  }
}

std::string fieldText(const AsrsField& field, const AsrsCatalogueEntry& entry, const AsrsPartCall& call) {
  switch (field.source) {
    case AsrsSource::G:
    case AsrsSource::P:
    case AsrsSource::S: return Asrs_Text(listOf(entry, field.source), field.index);
    case AsrsSource::Text: return field.text;
    case AsrsSource::Length: return Text_FromDouble(call.length);
    case AsrsSource::FloatLength: return Text_FromFloat(static_cast<float>(call.length));
    case AsrsSource::Goods: return call.goods;
    case AsrsSource::RailWord: return AsrsModel.railsOnly ? "左" : "右";
    default: return "";
  }
}

// A size or a cost length: a catalogue value or the call's length, single precision.
float fieldFloat(const AsrsField& field, const AsrsCatalogueEntry& entry, const AsrsPartCall& call) {
  if (field.source == AsrsSource::Length) return static_cast<float>(call.length);
  return Asrs_Float(listOf(entry, field.source), field.index);
}

// X角度 (slot 0) or Y角度 (slot 1): a catalogue angle or the one the rule computed.
double angle(const AsrsField& field, int slot, const AsrsCatalogueEntry& entry, const AsrsPartCall& call) {
  if (field.source == AsrsSource::Call) return slot == 0 ? call.xAngle : call.yAngle;
  return Asrs_Double(listOf(entry, field.source), field.index);
}

float commonValue(const AsrsPartDescriptor& part, const AsrsCatalogueEntry& entry, const AsrsPartCall& call) {
  switch (part.commonRule) {
    case AsrsCommonRule::SingleScrew: return AsrsModel.singleScrew ? 0.0f : Asrs_Float(entry.supplement, 2);
    case AsrsCommonRule::Call: return call.common;
    default: return part.commonValue;
  }
}

void writeNamesAndShape(const AsrsPartDescriptor& part, const AsrsCatalogueEntry& entry, const AsrsPartCall& call) {
  if (part.drawingNames == AsrsDrawingNames::Both) ObjectTable_SetField("绘图名称", part.name);
  if (part.drawingNames != AsrsDrawingNames::None) ObjectTable_SetField("绘图名称三维", kBoxShape);
  ObjectTable_SetField("物体名称", part.name);
  static const char* const sizeColumns[] = {"物体长度", "物体宽度", "物体高度"};
  for (int i = 0; i < 3; ++i) ObjectTable_SetField(sizeColumns[i], fieldFloat(part.sizes[i], entry, call));
  if (call.writeXAngle) ObjectTable_SetField("X角度", angle(part.angles[0], 0, entry, call));
  ObjectTable_SetField("Y角度", angle(part.angles[1], 1, entry, call));
  ObjectTable_SetField("Z角度", call.zAngle);
}

void writeLinksAndStyle(const AsrsPartDescriptor& part, const AsrsPartCall& call) {
  ObjectTable_SetField("筋编号", call.ribNo);
  // 物体编号 groups the members of one platform; the recount of linked quantities
  // takes a row with a platform's number for one of its members, so a high-bay row
  // carries none.
  ObjectTable_SetField("物体编号", 0);
  ObjectTable_SetField("连接编号", call.linkNo);
  if (call.quantity) ObjectTable_SetField("数量", *call.quantity);
  ObjectTable_SetField("线型", kSolidLine);
  ObjectTable_SetField("线型拉伸", 1);
  ObjectTable_SetField("线宽", 1.0f);
  ObjectTable_SetField("群组", part.group);
  ObjectTable_SetField("锁定", false);
  ObjectTable_SetField("隐藏", part.hiddenFlag && call.hidden == 1);
  ObjectTable_SetField("框线", true);
  ObjectTable_SetField("面域", false);
}

void writePosition(const AsrsPartCall& call) {
  if (call.writeX) ObjectTable_SetField("物体坐标X", call.x);
  if (call.writeY) ObjectTable_SetField("物体坐标Y", call.y);
  ObjectTable_SetField("物体坐标Z", call.z);
}

// P[9]: red in the lowest byte, then green, then blue.
void writeColour(const AsrsCatalogueEntry& entry) {
  int colour = 0;
  Num_ToInt(Asrs_Double(entry.pricing, 9), colour);
  ObjectTable_SetField("物体颜色", colour);
  static const char* const byteColumns[] = {"物体颜色R", "物体颜色G", "物体颜色B"};
  for (int i = 0; i < 3; ++i) ObjectTable_SetField(byteColumns[i], ((colour >> (8 * i)) & 255) / 255.0);
}

// The cost list of a row. Pricing depends on the entry and the cost length X2 alone,
// and the rows of one part kind mostly share both: a list priced once is kept by the
// entry's number and the bits of X2 (a bounded number of them).
const std::string& costListOf(const AsrsPartDescriptor& part, const AsrsKeptEntry& kept, const AsrsPartCall& call) {
  static std::map<std::pair<std::uint64_t, std::uint32_t>, std::string> priced;
  const float x2 = fieldFloat(part.costLength, *kept.entry, call);
  const std::pair key{kept.number, std::bit_cast<std::uint32_t>(x2)};
  if (auto found = priced.find(key); found != priced.end()) return found->second;
  if (priced.size() >= kKeptCostLists) priced.clear();
  return priced.emplace(key, AsrsPart_ComputeCostList(part, *kept.entry, call)).first->second;
}

}  // namespace

AsrsPartCall AsrsPart_Call(double x, double y, double z, double zAngle, int ribNo, int linkNo) {
  AsrsPartCall c;
  c.x = x;
  c.y = y;
  c.z = z;
  c.zAngle = zAngle;
  c.ribNo = ribNo;
  c.linkNo = linkNo;
  return c;
}

std::string AsrsPart_BuildParamList(const AsrsParamForm& form, const AsrsCatalogueEntry& entry,
                                    const AsrsPartCall& call) {
  // The fields joined as they come, without a list of them first.
  constexpr std::size_t kTypicalLength = 96;
  std::string out;
  out.reserve(kTypicalLength);
  bool first = true;
  const auto addField = [&](std::string_view field) {
    if (!first) out.append(kParamListSeparator);
    first = false;
    out.append(field);
  };
  for (const AsrsField& f : form.head) addField(fieldText(f, entry, call));
  for (int k = 0; k <= 8; ++k) addField(Asrs_Text(entry.pricing, k));
  for (const AsrsField& f : form.tail) addField(fieldText(f, entry, call));
  addField(Asrs_Text(entry.geometry, 10));
  for (const AsrsField& f : form.extra) addField(fieldText(f, entry, call));
  return out;
}

std::string AsrsPart_ComputeCostList(const AsrsPartDescriptor& part, const AsrsCatalogueEntry& entry,
                                     const AsrsPartCall& call) {
  std::array<float, kAsrsCostPriceCount> prices{};
  for (std::size_t k = 0; k < prices.size(); ++k) prices[k] = Asrs_Float(entry.pricing, k);
  return Cost_ComputeAsrsCostList(Asrs_Float(entry.geometry, 4), fieldFloat(part.costLength, entry, call),
                                  Asrs_Float(entry.geometry, 5), Asrs_Float(entry.geometry, 10), prices,
                                  Asrs_Text(entry.pricing, 10));
}

std::string AsrsPart_AppendRow(const AsrsPartDescriptor& part, AsrsPartCall call) {
  const AsrsKeptEntry kept = AsrsCatalogue_KeptEntry(part.item);
  const AsrsCatalogueEntry& entry = *kept.entry;
  part.place(entry, call);
  const std::string paramList = AsrsPart_BuildParamList(part.paramList, entry, call);
  ObjectTable_AddRow();
  writeNamesAndShape(part, entry, call);
  writeLinksAndStyle(part, call);
  writePosition(call);
  writeColour(entry);
  ObjectTable_SetField("公用", commonValue(part, entry, call));
  ObjectTable_SetField("绘图名称二维", costListOf(part, kept, call));
  ObjectTable_SetField("三维文件名", paramList);
  ObjectTable_SetField("图号", Asrs_Text(entry.pricing, 11));
  return part.result.source == AsrsSource::None ? std::string() : fieldText(part.result, entry, call);
}

/*
 * Turns plain structs into the record texts stored on blocks, and splits and classifies such texts
 * when they are read back. Records with several parts join them with "#", and inside a part the
 * fields are separated by ",", "/" or "v". The composers build on a few shared helpers for the
 * envelope, the project fields and the closed lists. Readers find fields by position, so the order
 * and number of fields is the format itself. Values are written unescaped and have to be free of
 * the separators around them.
 */
#include "cadparts/cadparts.h"

#include <cmath>
#include <utility>

#include "common/text.h"

// Integer cuts toward zero, so 4.9 gives 4 and -4.9 gives -4. Text and Number leave the switch and
// share the last return.
std::string Comment_Value(CommentForm form, double value) {
  switch (form) {
    case CommentForm::Single: return Text_FromFloat(static_cast<float>(value));
    case CommentForm::Integer: return Text_FromInt(static_cast<long long>(std::trunc(value)));
    case CommentForm::Rounded: return Text_FromDouble(r2(value));
    case CommentForm::Text:
    case CommentForm::Number: break;
  }
  return Text_FromDouble(value);
}

// The separator also follows the last field, so BlockComment_Fields finds one more, empty field at
// the end: "a/b/" splits into a, b and an empty text. No fields give an empty text.
std::string Comment_Closed(const std::vector<std::string>& fields, std::string_view separator) {
  std::string text;
  for (const std::string& field : fields) {
    text += field;
    text += separator;
  }
  return text;
}

namespace {

// The opening record "kind,name,". Its commas let BlockComment_Family isolate the kind word even
// though "#" records follow.
std::string Envelope(std::string_view kind, std::string_view name) {
  return std::string(kind) + kCommentFieldSeparator + std::string(name) + kCommentFieldSeparator;
}

// The six fields that open both the component and the platform headers. The fourth is the fixed
// word kCommentSpare, which holds a place so that 合同编号 stays fifth.
std::vector<std::string> ProjectFields(const CommentProject& p) {
  return {p.客户名称, p.方案业务, p.方案设计, kCommentSpare, p.合同编号, p.交货日期};
}

// Seven sizes; with the six project fields and the model name they make the 14 of the component
// header.
std::vector<std::string> SizeFields(const ComponentSizes& s) {
  return {s.截面宽, s.截面高, s.组件长, s.组件展开长, s.组件展开, s.组件料厚, s.组件标高};
}

// Reads the text as a number and writes it again, so the foot pad's sizes come out in the common
// number form and not as stored.
std::string AsNumber(std::string_view text) { return Text_FromDouble(Text_ToDouble(text)); }

// The foot pad's header: the usual project fields, then 脚垫, b, t, a, a, b, t, 0
// from fields 1 to 3 (a, t, b) of its record.
std::string FootPadHeader(const ComponentComment& c) {
  // A record "120/5/80" gives a = 120, t = 5 and b = 80, and the header then ends in
  // "脚垫/80/5/120/120/80/5/0/". These eight fields after the six project fields keep the total at
  // 14, as in the ordinary component header.
  std::vector<std::string> record = Text_Split(c.modelRecord, kCommentSizeSeparator);
  std::string a = AsNumber(Text_Field(record, 0));
  std::string t = AsNumber(Text_Field(record, 1));
  std::string b = AsNumber(Text_Field(record, 2));
  std::vector<std::string> fields = ProjectFields(c.header.project);
  for (std::string field : {std::string(kCommentFootPad), b, t, a, a, b, t, std::string("0")})
    fields.push_back(std::move(field));
  return Comment_Closed(fields, kCommentSizeSeparator);
}

// All costs form one record, with "v" between the numbers and none after the last.
std::string CostText(const std::vector<float>& costs) {
  std::vector<std::string> fields;
  for (float cost : costs) fields.push_back(Text_FromSingle(cost));
  return Text_Join(fields, kCommentCostSeparator);
}

}  // namespace

std::string CadComponentHeader_Compose(const CadComponentHeader& header) {
  std::vector<std::string> fields = ProjectFields(header.project);
  fields.push_back(header.modelName);
  for (std::string& size : SizeFields(header.sizes)) fields.push_back(std::move(size));
  return Comment_Closed(fields, kCommentSizeSeparator);
}

std::string ComponentComment_Compose(const ComponentComment& c) {
  const bool footPad = c.variant == ComponentCommentVariant::FootPad;
  // The foot pad leaves its custom name empty but still writes the record, so the header remains
  // the sixth record as in the standard variant.
  std::vector<std::string> records{Envelope(c.kind, c.blockName), c.modelRecord, c.costList, c.drawingNumber,
                                   footPad ? std::string() : c.customName};
  // The parameter list goes in before the header, which makes the header the seventh record in
  // this variant alone.
  if (c.variant == ComponentCommentVariant::WithParamList) records.push_back(c.paramList);
  records.push_back(footPad ? FootPadHeader(c) : CadComponentHeader_Compose(c.header));
  return Text_Join(records, kCommentRecordSeparator);
}

std::string PlatformHeader_Compose(const PlatformHeader& h) {
  std::vector<std::string> fields = ProjectFields(h.project);
  // Pointers spare a copy of each text while the list is walked; their order is the field order
  // after the six project fields.
  for (const std::string* text : {&h.platformType, &h.平台总长, &h.平台总宽, &h.平台总高, &h.平台荷载, &h.主梁方向,
                                  &h.平台柱高, &h.主梁跨长, &h.次梁跨宽, &h.次梁间距})
    fields.push_back(*text);
  return Text_Join(fields, kCommentSizeSeparator);
}

std::string PlatformPartComment_Compose(const PlatformPartComment& c) {
  // Always five records: an empty list leaves an empty record between two "#", so the later ones
  // keep their places.
  return Text_Join({Envelope(kCommentPlatformPart, c.blockName), Comment_Closed(c.geometry, kCommentSizeSeparator),
                    Text_Join(c.paramList, kCommentSizeSeparator), CostText(c.costList),
                    PlatformHeader_Compose(c.header)},
                   kCommentRecordSeparator);
}

std::optional<std::string> PlatformGuardrailComment_Compose(const PlatformGuardrailComment& c) {
  std::vector<std::string> record = Text_Split(c.guardrailRecord, kCommentSizeSeparator);
  // Index 6 is the highest one written or read below, so seven fields are the least that will do.
  // Any further fields pass through unchanged.
  if (record.size() < 7) return std::nullopt;
  const std::string length = Comment_Value(CommentForm::Integer, c.length);
  // The drawn length replaces both stored lengths, and the platform's height replaces field 6; the
  // unfolded width and the thickness are still taken from the stored record.
  record[2] = length;
  record[3] = length;
  record[6] = c.平台总高;
  const double unfolded = Text_ToDouble(record[4]);
  const double thickness = Text_ToDouble(record[5]);
  // Length 2000, unfolded width 300 and thickness 2 give 2 * 0.3 * 2 * 7.85 = 9.42 for the weight
  // and 0.6 for the area, written as "9.42v0.6v". Both are rounded separately from the full
  // length, so the area's rounding does not reach the weight.
  const double weight = r2(c.length / 1000.0 * unfolded / 1000.0 * thickness * 7.85);
  const double area = r2(c.length / 1000.0 * unfolded / 1000.0);
  const std::string costs = Comment_Closed({Text_FromDouble(weight), Text_FromDouble(area)}, kCommentCostSeparator);
  // The kind word is that of a single part, but the "#" makes BlockComment_Family read this text
  // as a Component.
  return Text_Join({Envelope(kCommentSinglePart, c.blockName), Comment_Closed(record, kCommentSizeSeparator), costs,
                    c.drawingNumber, kCommentGuardrailCustomName, PlatformHeader_Compose(c.header)},
                   kCommentRecordSeparator);
}

std::string StairsComment_Compose(const StairsComment& c) {
  // Joined, not closed: the size record has two commas and none at its end, unlike the envelope
  // before it.
  const std::string sizes = Text_Join({c.length, c.width, c.height}, kCommentFieldSeparator);
  return Text_Join({Envelope(kCommentCombinedPart, kCommentStairsPrefix + c.number), sizes, c.stairsRecord,
                    c.costList, c.drawing},
                   kCommentRecordSeparator);
}

std::string SinglePartComment_Compose(const SinglePartComment& c) {
  auto single = [](double v) { return Comment_Value(CommentForm::Single, v); };
  // Twelve fields. The sizes pass through float, which drops digits beyond single precision, while
  // 角度 keeps the double's value and 受粉面 is cut to a whole number.
  return Comment_Closed({kCommentSinglePart, c.name, single(c.成形长), single(c.成形宽), single(c.成形高),
                         single(c.展开长), single(c.展开宽), single(c.料厚), Comment_Value(CommentForm::Number, c.角度),
                         c.颜色, Comment_Value(CommentForm::Integer, c.受粉面), c.图纸},
                        kCommentFieldSeparator);
}

std::string CombinedPartComment_Compose(const CombinedPartComment& c) {
  auto single = [](double v) { return Comment_Value(CommentForm::Single, v); };
  // Ten fields, with weight and area ahead of the sizes, so the positions differ from those of a
  // single part.
  return Comment_Closed({kCommentCombinedPart, c.name, single(c.重量), single(c.面积), single(c.成形长),
                         single(c.成形宽), single(c.成形高), Comment_Value(CommentForm::Number, c.角度), c.图纸,
                         c.备注},
                        kCommentFieldSeparator);
}

std::string OutsourcedPartComment_Compose(const OutsourcedPartComment& c) {
  auto single = [](double v) { return Comment_Value(CommentForm::Single, v); };
  // The remark comes after the eight closed fields and ends in "/" instead of a comma. The family
  // is still found by the kind word, because a text with a comma is never taken for a drawing
  // part.
  return Comment_Closed({kCommentOutsourcedPart, c.name, single(c.成形长), single(c.成形宽), single(c.成形高),
                         c.材质, c.颜色, c.图纸},
                        kCommentFieldSeparator) +
         c.备注 + kCommentSizeSeparator;
}

std::string HardwareComment_Compose(const HardwareComment& c) {
  // Name and number share one field, so name X with number 3 is stored as "X_3".
  return Comment_Closed({kCommentHardware, c.name + "_" + Text_FromInt(c.number), c.规格, c.材质, c.颜色, c.备注},
                        kCommentFieldSeparator);
}

namespace {
// Fields 6 to 9 (depth, height, levels, upright width) come in their written form.
std::string RackProduct(const std::string& name, double weight, double area, double length,
                        std::vector<std::string> sizes, const std::string& rackNumber, const std::string& modelFile,
                        const std::string& schemeNumber) {
  // Both rack composers come through here, which keeps their 13 fields in step. The "0" is a fixed
  // eleventh field between the rack number and the model file.
  std::vector<std::string> fields{kCommentRackProduct, name, Comment_Value(CommentForm::Rounded, weight),
                                  Comment_Value(CommentForm::Rounded, area), Comment_Value(CommentForm::Number, length)};
  for (std::string& size : sizes) fields.push_back(std::move(size));
  for (const std::string& field : {rackNumber, std::string("0"), modelFile, schemeNumber}) fields.push_back(field);
  return Comment_Closed(fields, kCommentFieldSeparator);
}
}  // namespace

std::string RackProductComment_Compose(const RackProductComment& c) {
  auto number = [](double v) { return Comment_Value(CommentForm::Number, v); };
  return RackProduct(c.productName, c.weight, c.area, c.length,
                     {number(c.width), number(c.height), Text_FromInt(c.levels), number(c.uprightWidth)}, c.rackNumber,
                     c.modelFile, c.schemeNumber);
}

std::string RackProductPageComment_Compose(const RackProductPageComment& c) {
  // The float weight and area widen to double here and are rounded to two decimals in RackProduct.
  return RackProduct(c.productName, c.weight, c.area, c.length, {c.width, c.height, c.levels, c.uprightWidth},
                     c.rackNumber, c.modelFile, c.schemeNumber);
}

std::string DrawingPartComment_Compose(const DrawingPartComment& c) {
  std::string text = c.baseName;
  // Base name X with sizes 40 and 20 gives "X/40/20", and "X/40/20/" when closed.
  for (double size : c.sizes) text += kCommentSizeSeparator + Text_FromDouble(size);
  if (c.closed) text += kCommentSizeSeparator;
  return text;
}

// ---- Reading back --------------------------------------------------------------------

namespace {

struct FamilyRow {
  const char* kind;
  BlockCommentFamily withRecords;  // the text holds a "#"
  BlockCommentFamily withFields;   // it does not
};
// A kind word can stand for two families, told apart by the "#". None marks a form in which that
// word is not recognised; drawing parts have no kind word and so no row.
const FamilyRow kFamilyRows[] = {
    {kCommentSinglePart, BlockCommentFamily::Component, BlockCommentFamily::SinglePart},
    {kCommentOutsourcedPart, BlockCommentFamily::Component, BlockCommentFamily::OutsourcedPart},
    {kCommentCombinedPart, BlockCommentFamily::Component, BlockCommentFamily::CombinedPart},
    {kCommentBuildingPart, BlockCommentFamily::Component, BlockCommentFamily::None},
    {kCommentPlatformPart, BlockCommentFamily::PlatformPart, BlockCommentFamily::None},
    {kCommentHardware, BlockCommentFamily::None, BlockCommentFamily::Hardware},
    {kCommentRackProduct, BlockCommentFamily::None, BlockCommentFamily::RackProduct},
};

}  // namespace

std::vector<std::string> BlockComment_Fields(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  // An empty separator would be found at the same place again and again and the loop would not
  // end, so the whole text is returned as one field.
  if (separator.empty()) return {std::string(text)};
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    fields.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return fields;
    start = at + separator.size();
  }
}

std::string BlockComment_Field(std::string_view text, std::string_view separator, std::size_t index) {
  std::vector<std::string> fields = BlockComment_Fields(text, separator);
  return index < fields.size() ? fields[index] : std::string();
}

BlockCommentFamily BlockComment_Family(std::string_view text) {
  // Without a comma this is the whole text, which is why the table is consulted only when a comma
  // is present.
  const std::string kind = BlockComment_Field(text, kCommentFieldSeparator, 0);
  const bool records = text.find(kCommentRecordSeparator) != std::string_view::npos;
  if (text.find(kCommentFieldSeparator) != std::string_view::npos) {
    for (const FamilyRow& row : kFamilyRows)
      if (kind == row.kind) return records ? row.withRecords : row.withFields;
    // An unknown kind word ends the search here, even when the text also holds a "/".
    return BlockCommentFamily::None;
  }
  return text.find(kCommentSizeSeparator) != std::string_view::npos ? BlockCommentFamily::DrawingPart
                                                                   : BlockCommentFamily::None;
}

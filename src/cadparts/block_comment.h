// BlockComment: the record text stored on a block definition, one composer per
// record family from a plain struct, and the field access the drawing query reads
// them back with. Values are written in one of five forms (CommentForm).
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---- Value forms ---------------------------------------------------------------------
enum class CommentForm { Text, Number, Single, Integer, Rounded };
// A number in the given form: Number 37.5, Single (through float) 1500.0 -> 1500,
// Integer (truncated) 4, Rounded (two decimals) 20.004 -> 20. Text is Number here.
std::string Comment_Value(CommentForm form, double value);
// Every field followed by the separator ("a/b/" for {a, b} and "/").
std::string Comment_Closed(const std::vector<std::string>& fields, std::string_view separator);

// ---- Header of the project boxes ------------------------------------------------------
struct CommentProject {
  std::string 客户名称, 方案业务, 方案设计, 合同编号, 交货日期;
};

// ---- ComponentComment ----------------------------------------------------------------
// Texts of the component page's size boxes as typed, in header order.
struct ComponentSizes {
  std::string 截面宽, 截面高, 组件长, 组件展开长, 组件展开, 组件料厚, 组件标高;
};
struct CadComponentHeader {
  CommentProject project;
  std::string modelName;  // the list item, without section or side prefix
  ComponentSizes sizes;
};
// 14 fields, each followed by "/".
std::string CadComponentHeader_Compose(const CadComponentHeader& header);

enum class ComponentCommentVariant { Standard, WithParamList, FootPad };
struct ComponentComment {
  ComponentCommentVariant variant = ComponentCommentVariant::Standard;
  std::string kind;           // the chosen 组件类型 item
  std::string blockName;      // exactly as defined
  std::string modelRecord;    // ComponentModelRecord (cell (k+1, 52); foot pad (20, 37))
  std::string costList;       // cell (k+1, 53); foot pad (21, 37)
  std::string drawingNumber;  // cell (k+14, 60); foot pad (22, 37)
  std::string customName;     // 编辑框_自定名称 (foot pad: not written)
  std::string paramList;      // cell (k+1, 54), sliding doors and shelves only
  CadComponentHeader header;
};
std::string ComponentComment_Compose(const ComponentComment& comment);

// ---- Platform records ------------------------------------------------------------------
struct PlatformHeader {
  CommentProject project;
  std::string platformType;  // 货架平台, C梁平台, 重型平台 or empty
  std::string 平台总长, 平台总宽, 平台总高, 平台荷载, 主梁方向, 平台柱高, 主梁跨长, 次梁跨宽, 次梁间距;
};
// 16 fields joined by "/", no trailing "/".
std::string PlatformHeader_Compose(const PlatformHeader& header);

struct PlatformPartComment {
  std::string blockName;
  std::vector<std::string> geometry;    // each followed by "/"
  std::vector<std::string> paramList;   // joined by "/"
  std::vector<float> costList;          // nine numbers joined by "v" (Text_FromSingle)
  PlatformHeader header;
};
std::string PlatformPartComment_Compose(const PlatformPartComment& comment);

struct PlatformGuardrailComment {
  std::string blockName;
  std::string guardrailRecord;  // settings cell (1, 52)
  int length = 0;               // L
  std::string 平台总高;
  std::string drawingNumber;    // settings cell (14, 60)
  PlatformHeader header;
};
// Nothing when the stored guardrail record has fewer than seven fields.
std::optional<std::string> PlatformGuardrailComment_Compose(const PlatformGuardrailComment& comment);

// ---- Stairs ------------------------------------------------------------------------------
struct StairsComment {
  std::string number, length, width, height, drawing;  // the stairs window's boxes
  std::string stairsRecord;  // settings cell (10, 51)
  std::string costList;      // settings cell (11, 51)
};
std::string StairsComment_Compose(const StairsComment& comment);

// ---- Part records (","-separated) ---------------------------------------------------------
struct SinglePartComment {
  std::string name;
  double 成形长 = 0, 成形宽 = 0, 成形高 = 0, 展开长 = 0, 展开宽 = 0, 料厚 = 0, 角度 = 0;
  std::string 颜色;
  double 受粉面 = 0;
  std::string 图纸;
};
std::string SinglePartComment_Compose(const SinglePartComment& comment);

struct CombinedPartComment {
  std::string name;
  double 重量 = 0, 面积 = 0, 成形长 = 0, 成形宽 = 0, 成形高 = 0, 角度 = 0;
  std::string 图纸, 备注;
};
std::string CombinedPartComment_Compose(const CombinedPartComment& comment);

struct OutsourcedPartComment {
  std::string name;
  double 成形长 = 0, 成形宽 = 0, 成形高 = 0;
  std::string 材质, 颜色, 图纸, 备注;
};
std::string OutsourcedPartComment_Compose(const OutsourcedPartComment& comment);

struct HardwareComment {
  std::string name;
  long long number = 0;
  std::string 规格, 材质, 颜色, 备注;
};
std::string HardwareComment_Compose(const HardwareComment& comment);

// The rack frame record, written by the frame block writers (all values numbers).
struct RackProductComment {
  std::string productName;  // 货架名称 + 主架 or 副架
  double weight = 0, area = 0, length = 0, width = 0, height = 0;
  long long levels = 0;
  double uprightWidth = 0;
  std::string rackNumber, modelFile, schemeNumber;
};
std::string RackProductComment_Compose(const RackProductComment& comment);
// The same record as the frame comment update writes it from the rack page: weight
// and area single-precision, rounded; the length a number; fields 6 to 13 the
// boxes' texts as typed.
struct RackProductPageComment {
  std::string productName;
  float weight = 0, area = 0;
  double length = 0;
  std::string width, height, levels, uprightWidth, rackNumber, modelFile, schemeNumber;
};
std::string RackProductPageComment_Compose(const RackProductPageComment& comment);

// ---- Drawing parts ("/"-separated) -------------------------------------------------------
struct DrawingPartComment {
  std::string baseName;
  std::vector<double> sizes;  // two to five, each after a "/"
  bool closed = true;         // a last "/"
};
std::string DrawingPartComment_Compose(const DrawingPartComment& comment);

// ---- Reading back -----------------------------------------------------------------------
enum class BlockCommentFamily { None, Component, PlatformPart, SinglePart, CombinedPart, OutsourcedPart, Hardware,
                                RackProduct, DrawingPart };
// The family a stored text belongs to: the "#" records by their kind word and a "#",
// the "," records by their kind word, the rest (with a "/") drawing parts.
BlockCommentFamily BlockComment_Family(std::string_view text);
// All fields of the text split on the separator, empty ones kept ("a##b" has three).
std::vector<std::string> BlockComment_Fields(std::string_view text, std::string_view separator);
// Field i (0-based), the empty text past the end.
std::string BlockComment_Field(std::string_view text, std::string_view separator, std::size_t index);

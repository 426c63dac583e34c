// The product records of the current rack's frames (RackCadProduct): one main frame
// and one sub frame, built from the rack inputs of the page 货架 for the CAD frame
// drawings, which rebuild the list before they read it (the drawing query fills the
// same list with records of its own).
#pragma once
#include <string>
#include <vector>

// ---- One frame's record, fields in the order of the frame comment's sources ---------------
// Which frame a record is: the frame drawings draw by it, whatever the name holds (a
// rack named 主架库 has the sub frame 主架库副架). The drawing query's records have none.
enum class RackFrameRole { None, Main, Sub };
struct RackCadProduct {
  double length = 0;        // 货架长度 + 2 × 立柱宽 (main), + 立柱宽 (sub), mm
  double depth = 0;         // 货架宽, mm
  double height = 0;        // 货架高度, mm
  int levels = 0;           // 货架层数 cut towards zero
  double uprightWidth = 0;  // 立柱宽, mm
  double area = 0;          // 主架面积 / 副架面积 rounded to 2 decimals, m²
  double weight = 0;        // 主架重量 / 副架重量 rounded to 2 decimals, kg
  std::string name;         // 货架名称 + "主架" / "副架": also the frame's block name
  std::string schemeNumber; // caption of 标签_方案编号
  std::string rackNumber;   // text of 组合框_货架编号
  std::string file3d;       // text of 编辑框_三维文件
  int spare = 0;            // always 0
  std::string kind;         // "组合产品"
  RackFrameRole role = RackFrameRole::None;
};

// The list of the module: empty at start; two records (main, then sub) after every
// Rack_BuildCadProducts. A reader takes a record's position as its index.
extern std::vector<RackCadProduct> RackCadProducts;
inline constexpr const char* kRackCadProductKind = "组合产品";

// The texts of the rack inputs the records are made of, as the page holds them.
struct RackProductInputs {
  std::string name, number, length, depth, height, levels, uprightWidth;
  std::string mainWeight, mainArea, subWeight, subArea, file3d, schemeNumber;
};
// Reads the inputs from the tool panel (empty texts while it is not loaded).
RackProductInputs Rack_ReadProductInputs();
// The two records of those inputs; a text that is no number counts as 0. No checks.
std::vector<RackCadProduct> Rack_ComposeCadProducts(const RackProductInputs& in);
// Replaces RackCadProducts with the records of the page's inputs.
void Rack_BuildCadProducts();

// Rack_BuildCadProducts: the inputs of the page 货架 in single precision, widened
// to double, into one main-frame and one sub-frame record.
#include "racks/cad_products.h"

#include <string_view>

#include "common/text.h"
#include "document/main_window.h"

std::vector<RackCadProduct> RackCadProducts;

namespace {

double single(const std::string& text) { return Text_ToFloat(text); }

// A levels text beyond the range of int records 0 rather than an undefined value.
int levelsOf(const std::string& text) {
  int levels = 0;
  Num_ToInt(single(text), levels);
  return levels;
}

// The fields both records share.
RackCadProduct commonRecord(const RackProductInputs& in) {
  RackCadProduct r;
  r.kind = kRackCadProductKind;
  r.uprightWidth = single(in.uprightWidth);
  r.depth = single(in.depth);
  r.height = single(in.height);
  r.levels = levelsOf(in.levels);
  r.rackNumber = in.number;
  r.spare = 0;
  r.file3d = in.file3d;
  r.schemeNumber = in.schemeNumber;
  return r;
}

std::string panelText(std::string_view control) { return Doc_ControlText(DocToolPanelWindow, control); }

// The controls of the page 货架 that the records are made of.
struct InputBox {
  const char* control;
  std::string RackProductInputs::*field;
};
constexpr InputBox kInputBoxes[] = {
    {"编辑框_货架名称", &RackProductInputs::name},       {"组合框_货架编号", &RackProductInputs::number},
    {"编辑框_货架长度", &RackProductInputs::length},     {"编辑框_货架宽", &RackProductInputs::depth},
    {"编辑框_货架高度", &RackProductInputs::height},     {"编辑框_货架层数", &RackProductInputs::levels},
    {"编辑框_立柱宽", &RackProductInputs::uprightWidth}, {"编辑框_主架重量", &RackProductInputs::mainWeight},
    {"编辑框_主架面积", &RackProductInputs::mainArea},   {"编辑框_副架重量", &RackProductInputs::subWeight},
    {"编辑框_副架面积", &RackProductInputs::subArea},    {"编辑框_三维文件", &RackProductInputs::file3d},
    {"标签_方案编号", &RackProductInputs::schemeNumber},
};

}  // namespace

RackProductInputs Rack_ReadProductInputs() {
  RackProductInputs in;
  for (const InputBox& box : kInputBoxes) in.*box.field = panelText(box.control);
  return in;
}

std::vector<RackCadProduct> Rack_ComposeCadProducts(const RackProductInputs& in) {
  RackCadProduct main = commonRecord(in);
  main.role = RackFrameRole::Main;
  main.name = in.name + "主架";
  main.length = single(in.length) + 2 * main.uprightWidth;
  main.weight = r2(single(in.mainWeight));
  main.area = r2(single(in.mainArea));
  RackCadProduct sub = commonRecord(in);
  sub.role = RackFrameRole::Sub;
  sub.name = in.name + "副架";
  sub.length = single(in.length) + sub.uprightWidth;
  sub.weight = r2(single(in.subWeight));
  sub.area = r2(single(in.subArea));
  return {main, sub};
}

void Rack_BuildCadProducts() { RackCadProducts = Rack_ComposeCadProducts(Rack_ReadProductInputs()); }

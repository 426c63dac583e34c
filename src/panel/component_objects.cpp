// Read from object and write into objects: the page's model and the object rows.
#include <cstdint>

#include "common/text.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "document/settings_table.h"
#include "panel/component_model.h"

namespace {

// Upright parts stand on their length: the page's length is the row's height.
const char* const kUprightParts[] = {"圆柱体", "立柱", "封板", "封网"};

// Ties one size box to the two columns it may stand for, depending on whether the part is upright.
// Reading and writing share the table, so both directions stay in step.
struct SizeMapping {
  std::string ComponentPage::*box;
  const char* uprightColumn;
  const char* otherColumn;
};
// Within each column list the three names differ, so no size overwrites another. A length of 3000
// goes to 物体高度 for an upright and to 物体长度 for a beam.
const SizeMapping kSizeMapping[] = {
    {&ComponentPage::组件长, "物体高度", "物体长度"},
    {&ComponentPage::截面高, "物体宽度", "物体高度"},
    {&ComponentPage::截面宽, "物体长度", "物体宽度"},
};

bool isUprightPart(std::string_view name) {
  for (const char* n : kUprightParts)
    if (name == n) return true;
  return false;
}

// Kinds 0 to 10 can be read from a row.
constexpr int kReadableKinds = 11;

}  // namespace

// On false, refusedKind tells the two cases apart: empty means there was no row, otherwise it
// holds the name of the kind that was refused. The page is first written after the kind is known.
bool Component_ReadFromObject(ComponentPage& page, std::string& refusedKind) {
  refusedKind.clear();
  if (SelectionIds.empty() || !ObjectTable_FindId(SelectionIds.front())) return false;
  const std::string name = ObjectTable_GetText("物体名称");
  int kind = -1;
  for (int k = 0; k < kReadableKinds; ++k)
    if (name == kComponentKinds[k].itemText) kind = k;
  if (kind < 0) {
    refusedKind = name;
    return false;
  }
  page.kind = kind;
  int colour = 0;
  // A colour that does not convert leaves the page's former colour in place.
  if (Num_ToInt(static_cast<double>(ObjectTable_GetInt("物体颜色")), colour)) page.颜色 = colour;
  const bool upright = isUprightPart(name);
  for (const SizeMapping& m : kSizeMapping)
    page.*m.box = Text_FromFloat(ObjectTable_GetFloat(upright ? m.uprightColumn : m.otherColumn));
  // 公用 holds the section index of uprights and beams; another value selects nothing.
  int common = -1;
  // A failed conversion counts as -1, which the range test below ignores, so the page keeps its
  // section text.
  if (!Num_ToInt(ObjectTable_GetFloat("公用"), common)) common = -1;
  auto section = [&](const char* const* items, int count, std::string& member) {
    if (common >= 0 && common < count) member = items[common];
  };
  if (upright) section(kUprightSections, kUprightSectionCount, page.立柱截面);
  page.组件标高 = Text_FromDouble(ObjectTable_GetDouble("物体坐标Z"));
  page.角度X = Text_FromDouble(ObjectTable_GetDouble("X角度"));
  page.角度Y = Text_FromDouble(ObjectTable_GetDouble("Y角度"));
  page.角度Z = Text_FromDouble(ObjectTable_GetDouble("Z角度"));
  // This cell holds what Component_WriteIntoObjects put there, a parameter list: 15 common fields,
  // then the kind's tail from 15 on.
  const std::vector<std::string> p = Text_Split(ObjectTable_GetText("三维文件名"), "/");
  std::string ComponentPage::*const headBoxes[] = {
      &ComponentPage::组件展开长, &ComponentPage::组件展开, &ComponentPage::组件料厚, &ComponentPage::连接片重量,
      &ComponentPage::连接片面积, &ComponentPage::钢材价格, &ComponentPage::喷粉价格, &ComponentPage::五金价格,
      &ComponentPage::亏损重量, &ComponentPage::加工价格, &ComponentPage::运输价格, &ComponentPage::安装价格,
      &ComponentPage::税率, &ComponentPage::利率};
  // A shorter list fills only the boxes it has fields for; the others keep their values.
  for (std::size_t i = 0; i < std::size(headBoxes) && i < p.size(); ++i) page.*headBoxes[i] = p[i];
  if (p.size() > 14) page.含税 = p[14] == kComponentTexts.taxIncluded;
  auto field = [&](std::string& member, std::size_t i) {
    if (i < p.size()) member = p[i];
  };
  if (name == "护栏") {
    field(page.护栏高度, 15), field(page.护栏层数, 16);
    if (p.size() > 17) page.圆管 = p[17] == kComponentTexts.roundTube;
  } else if (name == "踢脚板") {
    field(page.A, 15), field(page.B, 16);
  } else if (name == "横梁") {
    section(kBeamSections, kBeamSectionCount, page.横梁截面);
  } else if (name == "封网") {
    field(page.网络宽, 15), field(page.网络高, 16), field(page.线径, 17);
  } else if (name == "移门") {
    field(page.移门宽, 15), field(page.移门高, 16), field(page.横数量, 18), field(page.竖数量, 19);
    // Field 17 lies between the sizes and the two quantities. Only the square-tube text selects
    // square here, whereas the guardrail selects round only on the round-tube text.
    if (p.size() > 17) page.移门圆管 = p[17] != kComponentTexts.squareTube;
  }
  return true;
}

// The parameter and cost texts are read from the cells once, so each matching row receives the
// same saved model. Rows with another name are skipped, even when selected.
void Component_WriteIntoObjects(const ComponentPage& page) {
  const std::string kindText = kComponentKinds[page.kind].itemText;
  const std::string paramList = Settings_Read(page.kind + 1, 54);
  const std::string costList = Settings_Read(page.kind + 1, 53);
  const int colour = page.颜色;
  for (const std::int64_t id : SelectionIds) {
    if (!ObjectTable_FindId(id)) continue;
    const std::string name = ObjectTable_GetText("物体名称");
    if (name != kindText) continue;
    ObjectTable_SetField("物体颜色", colour);
    // A Windows colour value keeps red in the low byte, then green, then blue. The value 0x0000FF
    // therefore gives 1.0 for red and 0 for the others.
    ObjectTable_SetField("物体颜色R", (colour & 0xFF) / 255.0);
    ObjectTable_SetField("物体颜色G", ((colour >> 8) & 0xFF) / 255.0);
    ObjectTable_SetField("物体颜色B", ((colour >> 16) & 0xFF) / 255.0);
    const bool upright = isUprightPart(name);
    for (const SizeMapping& m : kSizeMapping)
      ObjectTable_SetField(upright ? m.uprightColumn : m.otherColumn, Component_Number(page.*m.box));
    // Applies to all four upright parts, not only 立柱. An unknown section is written as -1, which
    // reading back treats as no section.
    if (upright) ObjectTable_SetField("公用", static_cast<float>(Component_UprightSectionIndex(page)));
    if (name == "横梁") ObjectTable_SetField("公用", static_cast<float>(Component_BeamSectionIndex(page)));
    ObjectTable_SetField("物体坐标Z", static_cast<double>(Component_Number(page.组件标高)));
    double angle = 0;
    // The angles are parsed straight into a double, not through Component_Number, which would
    // narrow them to float. Text that is no number becomes 0.
    for (auto [column, box] : {std::pair{"X角度", &ComponentPage::角度X}, std::pair{"Y角度", &ComponentPage::角度Y},
                               std::pair{"Z角度", &ComponentPage::角度Z}})
      ObjectTable_SetField(column, Text_ParseNumber(page.*box, angle) ? angle : 0.0);
    ObjectTable_SetField("三维文件名", paramList);
    ObjectTable_SetField("绘图名称二维", costList);
    // Once per row, after its last field and before the loop looks up the next id.
    ObjectTable_Update();
  }
}

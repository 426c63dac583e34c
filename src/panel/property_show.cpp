// The shows of page 属性: a row's fields into the boxes.
#include <QWidget>

#include "common/text.h"
#include "document/object_table.h"
#include "document/recount.h"
#include "panel/panel_controls.h"
#include "panel/property_page.h"
#include "panel/property_page_internal.h"
#include "panel/tool_panel.h"

namespace {

void set(std::string_view box, std::string_view text) { Panel_SetControlText(box, text); }
// The column readers take no row argument: they read the row that the show's last
// ObjectTable_FindId made current, so a show must find its row before calling them.
std::string floatText(const char* column) { return Text_FromFloat(ObjectTable_GetFloat(column)); }
std::string doubleText(const char* column) { return Text_FromDouble(ObjectTable_GetDouble(column)); }
// Rounds for display only, the row keeps its full value: 1234.567 shows as 1234.57.
std::string coordinateText(const char* column) { return Text_FromDouble(Num_Round(ObjectTable_GetDouble(column), 2)); }

bool isRackFrame(const std::string& kind) { return kind == "主架" || kind == "副架"; }
bool isComposite(const std::string& kind) { return kind == "楼板" || kind == "楼梯"; }

const char* const kRackControls[] = {"标签_三维文件", "标签_类别", "编辑框_货架类型", "标签_立柱", "编辑框_公用"};
// The box 编辑框_受粉 and three size boxes are emptied together; 编辑框_补重 and 编辑框_补面 are not among them
// and keep their text.
const char* const kParameterBoxes[] = {"编辑框_展开长", "编辑框_展开宽", "编辑框_料厚", "编辑框_受粉"};
const char* const kCostBoxes[] = {"编辑框_加工", "编辑框_运输", "编辑框_安装", "编辑框_成本",
                                  "编辑框_税收", "编辑框_报出", "编辑框_利润"};
// The ParamList fields the page shows, by box (the last field is 受粉面).
struct ParameterBox {
  const char* box;
  int field;  // -1: the last field
};
const ParameterBox kParameterFields[] = {{"编辑框_展开长", 0}, {"编辑框_展开宽", 1}, {"编辑框_料厚", 2},
                                         {"编辑框_受粉", -1},  {"编辑框_补重", 3},  {"编辑框_补面", 4}};
// A row that is no rack frame has its parameters shown only when its cost text splits into exactly
// this many parts.
inline constexpr std::size_t kPricedCostParts = 9;

void emptyAll(const char* const* boxes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) set(boxes[i], "");
}
void emptyParameters() { emptyAll(kParameterBoxes, std::size(kParameterBoxes)); }

void showRackControls(bool shown) {
  for (const char* control : kRackControls) Property_SetVisible(control, shown);
}

// For a rack frame 三维文件名 goes whole into a label, while showParameters splits the same column into
// fields.
void showRackFrame(bool emptyParameterBoxes) {
  showRackControls(true);
  set("标签_三维文件", ObjectTable_GetText("三维文件名"));
  if (emptyParameterBoxes) emptyParameters();
  set("编辑框_公用", floatText("公用"));
  set("编辑框_货架类型", ObjectTable_GetText("货架名称"));
}

void showParameters() {
  // With "1200/400/1.5/0/2/A" the boxes 展开长, 展开宽 and 料厚 get 1200, 400 and 1.5, 补重 gets 0, 补面 gets
  // 2, and 受粉 gets A, the last field however many there are.
  const std::vector<std::string> fields = Text_Split(ObjectTable_GetText("三维文件名"), "/");
  // Without this return, size() - 1 would wrap around on an empty list.
  if (fields.empty()) return;
  for (const ParameterBox& p : kParameterFields)
    set(p.box, Text_Field(fields, p.field < 0 ? fields.size() - 1 : static_cast<std::size_t>(p.field)));
}

// Weight and area: parts 1 and 2 of the CostList.
void showWeight(const std::vector<std::string>& costs, bool emptyCosts) {
  // Guards the reads of costs[0] and costs[1]. With two or more parts the cost boxes are left
  // untouched, whatever emptyCosts says.
  if (costs.size() < 2) {
    set("编辑框_重量", "");
    set("编辑框_面积", "");
    if (emptyCosts) emptyAll(kCostBoxes, std::size(kCostBoxes));
    return;
  }
  set("编辑框_重量", costs[0]);
  set("编辑框_面积", costs[1]);
}

// Steps shared by both shows: quantity, sizes, line, place, group and switches.
void showBasicFields() {
  // A stored quantity of 0 is shown as 1; the row itself is not changed.
  const std::int64_t count = ObjectTable_GetInt("数量");
  set("编辑框_数量", Text_FromInt(count == 0 ? 1 : count));
  set("编辑框_长度", floatText("物体长度"));
  set("编辑框_宽度", floatText("物体宽度"));
  set("编辑框_高度", floatText("物体高度"));
  Panel_SetControlValue("组合框_线型", Panel_LineTypeItem(static_cast<int>(ObjectTable_GetInt("线型"))));
  set("标签_颜色", Text_FromInt(ObjectTable_GetInt("物体颜色")));
  set("编辑框_坐标X", coordinateText("物体坐标X"));
  set("编辑框_坐标Y", coordinateText("物体坐标Y"));
  set("编辑框_层次", doubleText("物体坐标Z"));
  set("编辑框_线宽", floatText("线宽"));
  set("编辑框_群组", ObjectTable_GetText("群组"));
  Panel_SetControlValue("选择框_锁定", ObjectTable_GetBool("锁定"));
  Panel_SetControlValue("选择框_隐藏", ObjectTable_GetBool("隐藏"));
  // One stored flag drives both radio buttons, written as opposites so that exactly one is set.
  Panel_SetControlValue("单选框_面域", ObjectTable_GetBool("面域"));
  Panel_SetControlValue("单选框_框线", !ObjectTable_GetBool("面域"));
}

void showAngles() {
  set("编辑框_x角度", doubleText("X角度"));
  set("编辑框_y角度", doubleText("Y角度"));
  set("编辑框_z角度", doubleText("Z角度"));
}

}  // namespace

void Panel_ShowObjectProperties(std::int64_t id) {
  // Runs even when the ID is then not found. The row is looked up after it, so the reads below use
  // that lookup.
  Objects_RecountLinkedParts();
  if (!ObjectTable_FindId(id)) return;
  set("编辑框_图纸", ObjectTable_GetText("图号"));
  set("编辑框_自名", ObjectTable_GetText("组编号"));
  const std::string kind = ObjectTable_GetText("物体名称");
  set("编辑框_名称", kind);
  const std::vector<std::string> costs = Text_Split(ObjectTable_GetText("绘图名称二维"), "v");
  if (isRackFrame(kind)) {
    showRackFrame(true);
  } else {
    showRackControls(false);
    // With any other number of parts the parameter boxes keep what an earlier show wrote.
    if (costs.size() == kPricedCostParts) showParameters();
  }
  showWeight(costs, true);
  showBasicFields();
  showAngles();
  // Must follow showParameters: a 楼板 row with nine cost parts has just had these four boxes
  // filled, and this empties them again.
  if (isComposite(kind)) emptyParameters();
}

void Panel_ShowBasicProperties(const std::vector<std::int64_t>& ids) {
  Objects_RecountLinkedParts();
  // The empty test comes first because front() on an empty vector is undefined.
  if (ids.empty() || !ObjectTable_FindId(ids.front())) return;
  set("编辑框_图纸", ObjectTable_GetText("图号"));
  const std::string kind = ObjectTable_GetText("物体名称");
  set("编辑框_名称", kind);
  const std::vector<std::string> costs = Text_Split(ObjectTable_GetText("绘图名称二维"), "v");
  if (isRackFrame(kind))
    showRackFrame(false);
  else
    showRackControls(false);
  showWeight(costs, false);
  showBasicFields();
}

void Property_SetVisible(std::string_view control, bool visible) {
  if (!PanelControls.window) return;
  // The size is passed along because a string_view need not end in a null character.
  const QString name = QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
  if (QWidget* w = PanelControls.window->findChild<QWidget*>(name)) w->setVisible(visible);
}

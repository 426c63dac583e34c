// The controls of the platform design window, page by page: the rows that the window
// builds its widgets from and that a reset returns the inputs to.
#include <unordered_map>
#include <utility>

#include "common/text.h"
#include "platform/platform.h"

namespace {

using K = PlatformControlKind;

// One row of the table; items are joined by "|".
struct Row {
  K kind;
  // Index into the items of 选择夹_平台, counted from 0; −1 marks a control outside the tabs. Inserting
  // a tab in the middle shifts the page numbers of the rows behind it and those in kPartRows.
  int page;
  // The key for Platform_FindControl and for code that reads inputs by name, so it has to be
  // unique and renaming it means changing those readers as well.
  const char* name;
  // From here on the members have defaults, so a row may stop after its last used value. They are
  // empty texts and not null pointers because controlOf reads the first character of items and
  // copies the others as text.
  const char* label = "";
  // The starting text, such as "1500" for 编辑框_护柱间距; the result labels of page 1 use it for their
  // placeholder, such as 最小面积.
  const char* initial = "";
  // Order matters: the beam code tests the chosen index, so for 选择列表框_立柱连接 the first item, 顶  接,
  // is index 0. New entries belong at the end unless those tests change too.
  const char* items = "";
  // Radio rows with the same text here belong together, such as the three of 平台类型. Page 12 has two
  // such sets, which is why the page alone cannot tell them apart.
  const char* radioGroup = "";
  // Either the name of a Group row, such as 分组框47, or a bare caption that no row defines, such as
  // 调整. As the last member it can only be set when the ones before it are written out, hence the
  // runs of "" in the table.
  const char* group = "";
};

// The controls that only one page has (the part pages' common fields follow below).
const Row kPageRows[] = {
    // Outside the tabs.
    {K::Tabs, -1, "选择夹_平台", "", "", "基本|力学|立柱|底板|底筋|顶板|顶筋|主梁|主筋|封口|次梁|次梁连接|护栏|水平支撑|柱间支撑|标注|选项|客户"},
    {K::Button, -1, "按钮_上一步", "上一步"},
    {K::Button, -1, "按钮_下一步", "下一步"},
    {K::Button, -1, "按钮_全部计算", "全部计算"},
    {K::Button, -1, "按钮_插入平台", "插入平台"},
    {K::Button, -1, "按钮_插入平台CAD总", "平台CAD总"},
    // 0 基本.
    {K::Edit, 0, "编辑框_平台总长", "平台总长："},
    {K::Edit, 0, "编辑框_平台总宽", "平台总宽："},
    {K::Edit, 0, "编辑框_平台总高", "平台总高："},
    {K::Edit, 0, "编辑框_平台荷载", "平台荷载："},
    {K::Edit, 0, "编辑框_平台柱高", "平台柱高："},
    {K::Edit, 0, "编辑框_主梁跨长", "主梁跨长："},
    {K::Edit, 0, "编辑框_次梁跨宽", "次梁跨宽："},
    {K::Edit, 0, "编辑框_次梁间距", "次梁间距："},
    {K::Combo, 0, "组合框_主梁方向", "主梁方向:", "", "横向|竖向"},
    {K::Radio, 0, "单选框_货架平台", "货架平台", "", "", "平台类型"},
    {K::Radio, 0, "单选框_C梁平台", "C梁平台", "", "", "平台类型"},
    {K::Radio, 0, "单选框_重型平台", "重型平台", "", "", "平台类型"},
    {K::Button, 0, "按钮_存为模版1", "存为模版"},
    {K::Button, 0, "按钮_载入模版1", "载入模版"},
    {K::Button, 0, "按钮_计算", "1.主次梁长计算"},
    // 1 力学.
    {K::Edit, 1, "编辑框_主梁自重", "主梁自重："},
    {K::Edit, 1, "编辑框_次梁自重", "次梁自重："},
    {K::Edit, 1, "编辑框_平台自重", "楼板自重："},
    {K::Edit, 1, "编辑框_恒载系数", "恒载系数："},
    {K::Edit, 1, "编辑框_活载系数", "活载系数："},
    {K::Combo, 1, "组合框_钢材类型", "钢材类型:", "", "Q235|Q345"},
    {K::Edit, 1, "编辑框_柱长细比", "柱长细比："},
    {K::Edit, 1, "编辑框_主梁挠比", "主梁挠比："},
    {K::Edit, 1, "编辑框_次梁挠比", "次梁挠比："},
    {K::Edit, 1, "编辑框_主梁长度", "主梁长度："},
    {K::Edit, 1, "编辑框_主梁跨数", "主梁跨数："},
    {K::Edit, 1, "编辑框_次梁长度", "次梁长度："},
    {K::Edit, 1, "编辑框_次梁跨数", "次梁跨数："},
    {K::Edit, 1, "编辑框_跨梁间距", "次梁间距："},
    {K::Edit, 1, "编辑框_次梁数量", "次梁间数："},
    {K::Label, 1, "标签_立柱面积", "立柱A min：", "最小面积"},
    {K::Label, 1, "标签_回转半径", "立柱i min：", "回转半径"},
    {K::Label, 1, "标签_主梁抗弯", "主梁Ix：", "主梁Ix"},
    {K::Label, 1, "标签_主梁抗弯模量", "主梁Wx：", "主梁Wx"},
    {K::Label, 1, "标签_次梁抗弯", "次梁Ix：", "次梁Ix"},
    {K::Label, 1, "标签_次梁抗弯模量", "次梁Wx：", "次梁Wx"},
    {K::Button, 1, "按钮_存为模版", "存为模版"},
    {K::Button, 1, "按钮_载入模版", "载入模版"},
    {K::Button, 1, "按钮_全部截入", "全部截入"},
    {K::Button, 1, "按钮_材料计算", "2.所需材料计算"},
    // 2 立柱.
    {K::List, 2, "选择列表框_立柱", "立柱截面:", "", "方  形|圆  形|Ω  形|双Ω形|L   形|C   形|H   形"},
    {K::List, 2, "选择列表框_立柱连接", "立柱连接:", "", "顶  接|侧  接"},
    {K::Button, 2, "按钮_插入立柱CAD", "立柱CAD"},
    // 3 底板.
    {K::Edit, 3, "编辑框_板墙间隙横", "板墙间隙横:", "", "", "", "调整"},
    {K::Edit, 3, "编辑框_板墙间隙竖", "板墙间隙竖:", "", "", "", "调整"},
    {K::Edit, 3, "编辑框_立柱间距横", "立柱间距横:", "", "", "", "调整"},
    {K::Edit, 3, "编辑框_立柱间距竖", "立柱间距竖:", "", "", "", "调整"},
    {K::Button, 3, "按钮_柱距调整", "调 整", "", "", "", "调整"},
    {K::Button, 3, "按钮_插入立柱底板", "底板CAD"},
    // 4 底筋.
    {K::Edit, 4, "编辑框_底筋小立边", "底筋小立边"},
    {K::Button, 4, "按钮_底筋CAD", "底筋CAD"},
    // 5 顶板.
    {K::Button, 5, "按钮_插入立柱顶板", "顶板CAD"},
    // 6 顶筋.
    {K::Radio, 6, "单选框_单向", "单方向 (仅主梁方向）", "", "", "加筋方向"},
    {K::Radio, 6, "单选框_双向", "双方向 (主次梁方向）", "", "", "加筋方向"},
    {K::Edit, 6, "编辑框_顶筋小立边", "顶筋小立边"},
    {K::Button, 6, "按钮_顶筋CAD", "顶筋CAD"},
    // 7 主梁.
    {K::Combo, 7, "组合框_主梁截面", "主梁截面:", "", "H型钢|抱焊梁|矩形|C型"},
    {K::Radio, 7, "单选框_次梁平接", "平  接", "", "", "主次梁连接方式"},
    {K::Radio, 7, "单选框_次梁叠接", "叠  接", "", "", "主次梁连接方式"},
    {K::Edit, 7, "编辑框_梁梁间隙", "梁梁间隙"},
    {K::Edit, 7, "编辑框_边梁长度", "边梁长度"},
    {K::Button, 7, "按钮_主梁计算", "调 整"},
    {K::Button, 7, "按钮_主梁米重", "求米重"},
    {K::Edit, 7, "编辑框_独立主梁", "长度:", "1800", "", "", "独立主梁"},
    {K::Button, 7, "按钮_独立主梁", "插入CAD", "", "", "", "独立主梁"},
    {K::Button, 7, "按钮_插入主梁", "主梁CAD"},
    // 8 主筋.
    {K::Button, 8, "按钮_主筋CAD", "主筋CAD"},
    // 9 封口.
    {K::Button, 9, "按钮_封口CAD", "封口CAD"},
    // 10 次梁.
    {K::Combo, 10, "组合框_次梁截面", "次梁截面:", "", "H型钢|抱焊梁|矩形|C型"},
    {K::Edit, 10, "编辑框_主次梁间隙", "梁梁间隙"},
    {K::Edit, 10, "编辑框_边次梁长度", "次边梁长度"},
    {K::Button, 10, "按钮_求次梁米重", "求米重"},
    {K::Edit, 10, "编辑框_独立次梁", "长度:", "1500", "", "", "独立次梁"},
    {K::Button, 10, "按钮_独立次梁", "插入CAD", "", "", "", "独立次梁"},
    {K::Button, 10, "按钮_插入次梁", "次梁CAD"},
    // 11 次梁连接.
    {K::Button, 11, "按钮_次梁连接CAD", "次梁连接CAD"},
    // 12 护栏.
    {K::Edit, 12, "编辑框_护柱间距", "护柱最大间距：", "1500"},
    {K::Edit, 12, "编辑框_栏柱间隙", "护柱护栏间距：", "8"},
    {K::Radio, 12, "单选框_上", "上", "", "", "护柱连接位置"},
    {K::Radio, 12, "单选框_侧", "侧", "", "", "护柱连接位置"},
    {K::Radio, 12, "单选框_平接", "平接", "", "", "护栏与护柱连接"},
    {K::Radio, 12, "单选框_凸接", "凸接", "", "", "护栏与护柱连接"},
    {K::Check, 12, "选择框_独立护栏", "独立护栏"},
    {K::Group, 12, "分组框47", ""},
    {K::Edit, 12, "编辑框_独立护栏长", "护栏长度:", "800", "", "", "分组框47"},
    {K::Button, 12, "按钮_独立护栏", "独立护栏CAD", "", "", "", "分组框47"},
    {K::Colour, 12, "颜色选择器_护柱颜色", "护柱颜色"},
    {K::Colour, 12, "颜色选择器_护栏颜色", "护栏颜色"},
    {K::Button, 12, "按钮_护板CAD", "护板CAD"},
    {K::Button, 12, "按钮_插入护栏", "护栏CAD"},
    {K::Button, 12, "按钮_插入护柱", "护柱CAD"},
    // 13 水平支撑.
    {K::Edit, 13, "编辑框_水平支撑距左边", "距左边:"},
    {K::Edit, 13, "编辑框_水平支撑距底边", "距底边:"},
    {K::Edit, 13, "编辑框_水平支撑伸出", "伸 出:"},
    {K::Radio, 13, "单选框_角铁", "角  钢", "", "", "水平支撑型材"},
    {K::Radio, 13, "单选框_扁铁", "扁  铁", "", "", "水平支撑型材"},
    {K::Radio, 13, "单选框_C型钢", "C 型钢", "", "", "水平支撑型材"},
    {K::Radio, 13, "单选框_圆管", "圆  管", "", "", "水平支撑型材"},
    {K::Check, 13, "选择框_单独支撑", "单独支撑"},
    {K::Group, 13, "分组框_单独支撑", ""},
    {K::Edit, 13, "编辑框_a", "a", "1000", "", "", "分组框_单独支撑"},
    {K::Edit, 13, "编辑框_b", "b", "500", "", "", "分组框_单独支撑"},
    {K::Button, 13, "按钮_插入独立水平支撑", "独立支撑CAD", "", "", "", "分组框_单独支撑"},
    {K::Button, 13, "按钮_插入水平支撑", "水平支撑CAD"},
    // 14 柱间支撑.
    {K::Edit, 14, "编辑框_柱间支撑距左边", "距左边:"},
    {K::Edit, 14, "编辑框_柱间支撑距底边", "距底边:"},
    {K::Edit, 14, "编辑框_柱间支撑伸出", "伸 出:"},
    {K::Radio, 14, "单选框_柱间支撑角铁", "角  钢", "", "", "柱间支撑型材"},
    {K::Radio, 14, "单选框_柱间支撑扁铁", "扁  铁", "", "", "柱间支撑型材"},
    {K::Radio, 14, "单选框_C型钢1", "C 型钢", "", "", "柱间支撑型材"},
    {K::Radio, 14, "单选框_圆管1", "圆  管", "", "", "柱间支撑型材"},
    {K::Radio, 14, "单选框_交叉", "交  叉", "", "", "支撑形式"},
    {K::Radio, 14, "单选框_人形", "人  形", "", "", "支撑形式"},
    {K::Radio, 14, "单选框_八字", "八  形", "", "", "支撑形式"},
    {K::Group, 14, "分组框_距离", ""},
    {K::Edit, 14, "编辑框_横距", "横 距:", "", "", "", "分组框_距离"},
    {K::Edit, 14, "编辑框_竖距", "竖 距:", "", "", "", "分组框_距离"},
    {K::Check, 14, "选择框_单独柱间支撑", "单独柱间支撑"},
    {K::Button, 14, "按钮_插入柱间支撑", "柱间支撑CAD"},
    {K::Button, 14, "按钮_插入独立柱间支撑", "独立支撑CAD"},
    // 15 标注.
    {K::Check, 15, "选择框_标注上", "上", "", "", "", "平面标注"},
    {K::Check, 15, "选择框_标注下", "下", "", "", "", "平面标注"},
    {K::Check, 15, "选择框_标注左", "左", "", "", "", "平面标注"},
    {K::Check, 15, "选择框_标注右", "右", "", "", "", "平面标注"},
    {K::Check, 15, "选择框_标注左上", "左上", "", "", "", "高度标注"},
    {K::Check, 15, "选择框_标注左下", "左下", "", "", "", "高度标注"},
    {K::Check, 15, "选择框_标注右上", "右上", "", "", "", "高度标注"},
    {K::Check, 15, "选择框_标注右下", "右下", "", "", "", "高度标注"},
    {K::Button, 15, "按钮_标注存为模版", "存为模版"},
    {K::Button, 15, "按钮_标注载入模版", "载入模版"},
    // 16 选项.
    {K::Check, 16, "选择框_立柱", "立柱", "", "", "", "组件开关"},
    {K::Check, 16, "选择框_底板", "底板", "", "", "", "组件开关"},
    {K::Check, 16, "选择框_底筋", "底筋", "", "", "", "组件开关"},
    {K::Check, 16, "选择框_顶板", "顶板", "", "", "", "组件开关"},
    {K::Check, 16, "选择框_顶筋", "顶筋", "", "", "", "组件开关"},
    {K::Check, 16, "选择框_主梁", "主梁", "", "", "", "组件开关"},
    {K::Check, 16, "选择框_次梁", "次梁", "", "", "", "组件开关"},
    {K::Check, 16, "选择框_铺板", "铺板", "", "", "", "组件开关"},
    {K::Check, 16, "选择框_柱间支撑", "柱撑", "", "", "", "组件开关"},
    {K::Check, 16, "选择框_水平支撑", "平撑", "", "", "", "组件开关"},
    {K::Check, 16, "选择框_护柱", "护柱", "", "", "", "组件开关"},
    {K::Check, 16, "选择框_护栏", "护栏", "", "", "", "组件开关"},
    {K::Check, 16, "选择框_移门", "移门", "", "", "", "组件开关"},
    {K::Check, 16, "选择框_封角", "封角", "", "", "", "组件开关"},
    {K::Grid, 16, "高级表格_五金", "", "", "", "", "五金清单"},
    {K::Button, 16, "按钮_插入行", "插入行", "", "", "", "五金清单"},
    {K::Button, 16, "按钮_加入行", "加入行", "", "", "", "五金清单"},
    {K::Button, 16, "按钮_删除行", "删除行", "", "", "", "五金清单"},
    {K::Button, 16, "按钮1", "计 算", "", "", "", "五金清单"},
    {K::Button, 16, "按钮_设置楼板", "设置楼板"},
    {K::Button, 16, "按钮_封口角钢", "封口角钢"},
    {K::Button, 16, "按钮_设置护栏", "设置护栏"},
    {K::Button, 16, "按钮_设置护柱", "护栏立柱"},
    {K::Button, 16, "按钮_标准", "设计参照"},
    {K::Button, 16, "按钮_保存数据", "保 存"},
    {K::Button, 16, "按钮_打开数据", "打 开"},
    {K::Button, 16, "按钮_选项存为模板", "存为模版"},
    {K::Button, 16, "按钮_选项载入模版", "载入模版"},
    {K::Button, 16, "按钮_插入平台CAD", "插入平台cad"},
    // 17 客户 (sample texts of our own, the date as the window ships it).
    {K::Edit, 17, "编辑框_客户名称", "客户名称", "示例客户", "", "", "客户信息"},
    {K::Edit, 17, "编辑框_合同编号", "合同编号", "HT-0001", "", "", "客户信息"},
    {K::Edit, 17, "编辑框_交货日期", "交货日期", "20131229", "", "", "客户信息"},
    {K::Edit, 17, "编辑框_方案业务", "方案业务", "业务员", "", "", "客户信息"},
    {K::Edit, 17, "编辑框_方案设计", "方案设计", "设计员", "", "", "客户信息"},
};

// The part pages: prefix, page, 工艺 and 说明, captions of 截面宽 / 截面高 / 长.
struct PartRow {
  // Holds the prefix used in the control names, the page number and whether the page has the two
  // process texts. Platform_PartPages hands out this part alone, without the captions.
  PlatformPartPage page;
  // In the order of kSizeFields. Only the caption varies: on the base plate page the field named
  // 截面宽 is shown as 底板长.
  const char* sizeLabels[3];
};
// A prefix becomes part of control names that other code spells out, so it must not be changed to
// match a tab caption. Page 8, for example, has the tab 主筋 but the prefix 主梁筋, and page 12 has the
// tab 护栏 but the prefix 护板.
const PartRow kPartRows[] = {
    {{"立柱", 2, true}, {"截面宽：", "截面高：", "组件长"}},
    {{"底板", 3, true}, {"底板长", "底板宽", "底板高"}},
    {{"底筋", 4, false}, {"底筋长", "底筋宽", "底筋高"}},
    {{"顶板", 5, true}, {"顶板长", "顶板宽", "顶板厚"}},
    {{"顶筋", 6, false}, {"顶筋长", "顶筋宽", "顶筋高"}},
    {{"主梁", 7, true}, {"截面宽", "截面高", "主梁长"}},
    {{"主梁筋", 8, false}, {"主筋长", "主筋宽", "主筋厚"}},
    {{"封口", 9, false}, {"封口长", "封口宽", "封口厚"}},
    {{"次梁", 10, true}, {"截面宽", "截面高", "次梁长"}},
    {{"次梁连接", 11, false}, {"截面宽", "截面高", "次筋高"}},
    {{"护板", 12, false}, {"护板宽", "护板厚", "护板长"}},
    {{"水平支撑", 13, true}, {"截面宽：", "截面高：", "组件长"}},
    {{"柱间支撑", 14, true}, {"截面宽：", "截面高：", "组件长"}},
};

// The common field set after 截面宽 / 截面高 / 长: control prefix, field, caption.
struct FieldRow {
  // Decides the widget, while the control prefix below decides the name; the two must agree, as a
  // Colour row goes with 颜色选择器_.
  K kind;
  const char* control;  // 编辑框_, 颜色选择器_ or 选择框_
  // The end of the control name. It can differ from the caption: 展开 is shown as 展开宽, and a lookup
  // needs the former.
  const char* field;
  const char* label;
};
// One row here adds a control to each part page, in this order. The 19 rows, with three sizes and
// two buttons, make 24 controls for a page, or 26 when it has the process texts.
const FieldRow kCommonFields[] = {
    {K::Edit, "编辑框_", "展开长", "展开长"},   {K::Edit, "编辑框_", "展开", "展开宽"},
    {K::Edit, "编辑框_", "料厚", "料  厚"},     {K::Edit, "编辑框_", "标高", "标  高"},
    {K::Edit, "编辑框_", "角度X", "X轴角"},     {K::Edit, "编辑框_", "角度Y", "Y轴角"},
    {K::Edit, "编辑框_", "角度Z", "Z轴角"},     {K::Colour, "颜色选择器_", "颜色", "颜 色"},
    {K::Edit, "编辑框_", "钢材价格", "钢 材:"}, {K::Edit, "编辑框_", "喷粉价格", "喷 粉:"},
    {K::Edit, "编辑框_", "五金价格", "五 金:"}, {K::Edit, "编辑框_", "亏损重量", "亏 损:"},
    {K::Edit, "编辑框_", "加工价格", "加 工:"}, {K::Edit, "编辑框_", "运输价格", "运 输:"},
    {K::Edit, "编辑框_", "安装价格", "安 装:"}, {K::Edit, "编辑框_", "税率", "税率%:"},
    {K::Edit, "编辑框_", "利率", "利率%:"},     {K::Check, "选择框_", "含税", "含 税"},
    {K::Edit, "编辑框_", "图号", "图号:"},
};
// Used by index together with sizeLabels, so reordering one without the other would put captions
// on the wrong inputs.
const char* const kSizeFields[3] = {"截面宽", "截面高", "长"};

// Turns the table's pointers into a control; members not set here keep the defaults of
// PlatformControl.
PlatformControl controlOf(const Row& row) {
  PlatformControl control;
  control.kind = row.kind;
  control.page = row.page;
  control.name = row.name;
  control.label = row.label;
  control.initial = row.initial;
  // Splits only a text that has something in it, so a control without choices keeps its default
  // items and does not depend on how an empty text is split.
  if (*row.items) control.items = Text_Split(row.items, "|");
  control.radioGroup = row.radioGroup;
  control.group = row.group;
  // −1 is not the index of an item, so a list starts with no entry chosen. Combos and the other
  // kinds keep the default value.
  if (row.kind == K::List) control.initialValue = -1;
  return control;
}

// The composed names exist only as temporary strings, and a Row holds bare pointers that would
// outlive them. So the row is made with an empty name to get the common defaults, and the owned
// strings are moved into the control afterwards.
PlatformControl partControl(K kind, int page, std::string name, std::string label) {
  PlatformControl control = controlOf({kind, page, ""});
  control.name = std::move(name);
  control.label = std::move(label);
  return control;
}

// Builds each name as control prefix, part prefix and field. For 底板 the first size becomes
// 编辑框_底板截面宽 with the caption 底板长. These names must not clash with those in kPageRows, because a
// lookup finds just one control per name.
void addPartPage(std::vector<PlatformControl>& controls, const PartRow& part) {
  const std::string prefix = part.page.prefix;
  const int page = part.page.page;
  for (int i = 0; i < 3; ++i)
    controls.push_back(partControl(K::Edit, page, "编辑框_" + prefix + kSizeFields[i], part.sizeLabels[i]));
  for (const FieldRow& field : kCommonFields)
    controls.push_back(partControl(field.kind, page, field.control + prefix + field.field, field.label));
  // The caption repeats the part, so the column page shows 立柱工艺 and 立柱说明, not the bare field word.
  if (part.page.processTexts)
    for (const char* field : {"工艺", "说明"})
      controls.push_back(partControl(K::Edit, page, "编辑框_" + prefix + field, prefix + field));
  // The prefix goes into the name only; the caption is the same on the part pages. That keeps
  // 按钮_立柱存为模版 apart from 按钮_存为模版 of page 1.
  for (const char* button : {"存为模版", "载入模版"})
    controls.push_back(partControl(K::Button, page, "按钮_" + prefix + button, button));
}

// The page rows come first and the part pages follow, so the controls of one page are not
// contiguous: page 2 has its lists near the front and its size fields much later. Code that wants
// one page has to filter by page number.
std::vector<PlatformControl> buildCatalogue() {
  std::vector<PlatformControl> controls;
  for (const Row& row : kPageRows) controls.push_back(controlOf(row));
  for (const PartRow& part : kPartRows) addPartPage(controls, part);
  // Shown and hidden as the window starts: the distances of the bracing pattern shown,
  // the stand-alone guardrail and horizontal brace hidden.
  for (PlatformControl& control : controls)
    if (control.name == "分组框47" || control.name == "分组框_单独支撑") control.visible = false;
  return controls;
}

}  // namespace

// Built on the first call and kept for the life of the program. The vector never changes
// afterwards, so references to it and the pointers from Platform_FindControl stay valid.
const std::vector<PlatformControl>& Platform_Catalogue() {
  static const std::vector<PlatformControl> catalogue = buildCatalogue();
  return catalogue;
}

// Looks the name up in a map from names to positions, built once on the first call. Returns null
// for an unknown name; otherwise the pointer refers to the shared catalogue entry, which the
// caller must not free.
const PlatformControl* Platform_FindControl(std::string_view name) {
  static const std::unordered_map<std::string, std::size_t> index = [] {
    std::unordered_map<std::string, std::size_t> map;
    const auto& catalogue = Platform_Catalogue();
    // emplace does not overwrite: if a name occurred twice, the earlier row would be found, and
    // page rows come before part rows.
    for (std::size_t i = 0; i < catalogue.size(); ++i) map.emplace(catalogue[i].name, i);
    return map;
  }();
  // The map is keyed by std::string, so the view is copied into one for the search.
  const auto found = index.find(std::string(name));
  return found == index.end() ? nullptr : &Platform_Catalogue()[found->second];
}

// Copies the page descriptions out of kPartRows once, in table order, so callers can go through
// the part pages without seeing the private row type.
const std::vector<PlatformPartPage>& Platform_PartPages() {
  static const std::vector<PlatformPartPage> pages = [] {
    std::vector<PlatformPartPage> list;
    for (const PartRow& part : kPartRows) list.push_back(part.page);
    return list;
  }();
  return pages;
}

// Gives the tab caption of a control's page: 编辑框_立柱截面高 is on page 2, which yields 立柱. An unknown
// name and a control outside the tabs both give an empty text.
std::string Platform_PageOf(std::string_view name) {
  const PlatformControl* control = Platform_FindControl(name);
  // Takes the captions from the tab control's own row, so they are written in one place. The row
  // is used without a null test, so 选择夹_平台 has to stay in the table under this name.
  const std::vector<std::string>& pages = Platform_FindControl("选择夹_平台")->items;
  // The negative test must come before the conversion below, where −1 would turn into a huge
  // index.
  if (!control || control->page < 0 || control->page >= static_cast<int>(pages.size())) return "";
  return pages[static_cast<std::size_t>(control->page)];
}

// Makes a caption for use in messages: 编辑框_平台总长 with the label 平台总长： becomes 基本：平台总长. An unknown
// name is returned as it is, so the message still says which control was meant.
std::string Platform_BoxCaption(std::string_view name) {
  const PlatformControl* control = Platform_FindControl(name);
  if (!control) return std::string(name);
  // A copy, because the colon is cut off below and the catalogue's label must keep it.
  std::string label = control->label;
  // The table uses both the full-width and the ASCII colon. The full-width one takes several
  // bytes, so the comparison and the cut go by the length of the colon text and not by one
  // character.
  for (std::string_view colon : {"：", ":"})
    if (label.size() >= colon.size() && label.compare(label.size() - colon.size(), colon.size(), colon) == 0)
      label.resize(label.size() - colon.size());
  const std::string page = Platform_PageOf(name);
  // Controls outside the tabs have no page caption, so 按钮_上一步 gives just 上一步 without a leading
  // colon.
  return page.empty() ? label : page + "：" + label;
}

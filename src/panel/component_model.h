// Component models of the page 其它模型: the 23 kinds, the page's values as one
// plain struct, and the computations that turn them into the stored texts of a
// model (ComponentModelRecord, ParamList, CostList) and back. Nothing here touches
// a widget: the page (component_page.cpp) reads its controls into a ComponentPage
// and shows what these functions return.
//
// Settings cells of kind k (row, column): (k + 1, 52) the record, (k + 1, 53) the
// CostList, (k + 1, 54) the ParamList, (k + 14, 60) the drawing number; beam
// section s: (s + 1, 74) record, (s + 1, 75) drawing number; upright section s:
// (s + 1, 78) and (s + 1, 79); (19, 36) and (19, 37) the guardrail upright; (20, 37)
// to (22, 37) the crash-barrier foot.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/cost.h"

// ---- Kinds ---------------------------------------------------------------------------------
enum class ComponentTailLayout {
  Plain, Guardrail, KickPlate, Upright, Beam, ClosurePlate, Mesh, SlidingDoor, Deck, FootPad, CrashBarrier,
  BarrierFoot
};
struct ComponentKind {
  const char* itemText;     // the list item, the object kind name and the board tool
  const char* pageCaption;  // caption of the accessory page of that index (null: none)
  ComponentTailLayout tail;
};
inline constexpr int kComponentKindCount = 23;
extern const ComponentKind kComponentKinds[kComponentKindCount];
inline constexpr int kComponentAccessoryPageCount = 22;

inline constexpr int kUprightSectionCount = 7;
extern const char* const kUprightSections[kUprightSectionCount];  // "方  形" …
inline constexpr int kBeamSectionCount = 9;
extern const char* const kBeamSections[kBeamSectionCount];  // "矩形" …
inline constexpr int kComponentTypeCount = 4;
extern const char* const kComponentTypes[kComponentTypeCount];  // "单一组件" …
// The item index of a section text, -1 when it is none of them.
int Component_SectionIndex(const char* const* items, int count, std::string_view text);

// ---- The page's texts ------------------------------------------------------------------
struct ComponentPageTexts {
  const char* noData = "没有数据，请重新输入并保存。";
  const char* incompleteElevation = "请输入完整数据1";
  const char* incompleteLength = "请输入完整数据2";
  const char* noSelection = "请先选择需要更改的模型！";
  const char* notViewable = "不能在这里查看!";  // after the object's kind name
  const char* guardrailUprightLabel = "护栏立柱：";
  const char* transferred = "数据转移成功，请注意保存！";
  const char* elevationNote = "楼板角钢，封口角钢 标高为顶部\r\n踢脚板 横梁 标高为底部";
  const char* badNumber = "请输入一个有效的数字！";
  const char* marginTooLarge = kCostMarginMessage;
  const char* unfoldedLength = "组件展开长必须为大于0的数值。";
  const char* unfoldedWidth = "组件展开宽必须为大于0的数值。";
  const char* thickness = "组件料厚必须为大于0的数值。";
  const char* taxIncluded = "含税";
  const char* taxExcluded = "不含税";
  const char* roundTube = "圆管";
  const char* squareTube = "方管";
  const char* doubleBeam = "双梁";
  const char* singleBeam = "单梁";
  const char* threeColumns = "三柱";
  const char* twoColumns = "二柱";
  const char* customName = "非标";
  const char* connectingRod = "连接杆";
  const char* stepWidth = "台阶宽度";
  const char* stepDepth = "台阶深度";
  const char* beamLip = "C梁小边";
  const char* beamInset = "梯梁内收";
  const char* sizeCaptions[3] = {"截面宽", "截面高", "组件长"};
};
extern const ComponentPageTexts kComponentTexts;

// ---- The page's values --------------------------------------------------------------------
// Every box as its text, as the user typed it; the two section combos by their text
// (the index follows from the items).
struct ComponentPage {
  int kind = 0;  // selected index of 组合框_模型, 0 to 22
  std::string 截面宽, 截面高, 组件长, 组件展开长, 组件展开, 组件料厚, 组件标高, 角度X, 角度Y, 角度Z;
  int 颜色 = 0;  // Windows colour value
  std::string 连接片重量, 连接片面积, 钢材价格, 喷粉价格, 五金价格, 亏损重量, 加工价格, 运输价格, 安装价格;
  std::string 税率, 利率;  // the process (工艺) and description (说明) texts
  bool 含税 = false;
  std::string 受粉面 = "1", 模型图号;
  // Kind-specific inputs (the accessory pages).
  std::string 护栏高度, 护栏层数;
  bool 圆管 = false;  // 单选框_圆管 (else 单选框_方管)
  std::string A, B;
  std::string 立柱截面, C型小边;
  std::string 横梁截面, c梁小边, 梯梁内收;
  std::string 封板小边;
  std::string 网络宽, 网络高, 线径;
  std::string 移门宽, 移门高, 横数量, 竖数量;
  bool 移门圆管 = false;  // 单选框_移门圆管 (else 单选框_方管1)
  std::string 层板小边, 外翻边一, 上翻边1;
  std::string 底脚外伸;
  std::string 弯头长度;
  bool 双梁 = false, 三柱 = false;
  std::string 折边外伸;
};

// The text boxes of the page and the member each one holds, as data for the page.
struct ComponentTextControl {
  const char* name;  // objectName
  std::string ComponentPage::*member;
};
extern const std::vector<ComponentTextControl> kComponentTextControls;
// The number boxes: sizes, angles, connecting-piece weight and area, prices.
extern const std::vector<std::string ComponentPage::*> kComponentNumberMembers;

int Component_UprightSectionIndex(const ComponentPage& page);
int Component_BeamSectionIndex(const ComponentPage& page);

// ---- Checks before anything is stored ------------------------------------------------------
// The message that refuses the page, or "": a number box whose text is no number
// (empty reads 0), a margin of 100 or more, a field holding "/", "&" or "§".
std::string Component_CheckPage(const ComponentPage& page);
// A page text read as a number: the whole text, else 0.
float Component_Number(std::string_view text);

// ---- Stored texts ---------------------------------------------------------------------------
// The tail last composed (ComponentKindTail); empty at start.
extern std::string ComponentKindTail;
// The kind tail of the page's kind; for kind 5 an empty beam section becomes "矩形"
// in the page first.
std::string Component_KindTail(ComponentPage& page);
std::string Component_Record(const ComponentPage& page, std::string_view tail);
std::string Component_ParamList(const ComponentPage& page, std::string_view tail);
// Weight, area and costs of the page; S is not rounded.
CostList Component_ComputeCostList(const ComponentPage& page);

// Sets ComponentKindTail and writes the drawing-number cells.
void Component_ComposeKindParams(ComponentPage& page);
// Writes (k + 1, 52), (k + 1, 54) and (k + 1, 53), in that order.
void Component_SaveModelRecord(const ComponentPage& page);

// ---- Loading a record into the page ------------------------------------------------------------
enum class ComponentLoader { Kind, BeamSection, UprightSection, BarrierFoot };
// Fills the page from a record for the kind text, as the loader's branches say; a
// record shorter than a branch reads fills only the members it has fields for. False
// (and the page unchanged) when the record has fewer than 9 fields.
bool Component_LoadRecord(ComponentPage& page, std::string_view record, std::string_view kindText,
                          ComponentLoader loader);

// ---- The calculators --------------------------------------------------------------------------
// The message of the first failed check of unfolded length, width and thickness, or "".
std::string Component_CheckUnfolded(const ComponentPage& page);
float Component_UnitWeight(const ComponentPage& page);       // kg, r2
float Component_WeightPerMetre(const ComponentPage& page);   // kg, r2
float Component_ConnectorArea(const ComponentPage& page);    // m², both faces, r2
// 经营置0: the prices, process and description "0", the drawing number empty.
void Component_ZeroBusiness(ComponentPage& page);
// 模型置0: sizes, angles and coat factor "0".
void Component_ZeroModel(ComponentPage& page);

// ---- Exchange with object rows ------------------------------------------------------------------
// Read from object: the first selected row into the page. The kind name that may
// not be viewed here is returned in refusedKind (the page unchanged); false when
// there is no row to read.
bool Component_ReadFromObject(ComponentPage& page, std::string& refusedKind);
// Write into objects: every selected row of the page's kind takes the page's colour,
// sizes, elevation, angles and the kind's ParamList and CostList cells. The caller
// composes and saves the model first.
void Component_WriteIntoObjects(const ComponentPage& page);

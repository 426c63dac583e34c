// The controls of page 属性 as a table, and the shows that fill them from a row.
#include "panel/property_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

#include "common/text.h"
#include "document/object_commands.h"
#include "document/object_table.h"
#include "document/recount.h"
#include "document/selection.h"
#include "editor/size_edits.h"
#include "panel/colour_picker.h"
#include "panel/panel_controls.h"
#include "panel/priced_edits.h"
#include "panel/property_edits.h"
#include "panel/property_page_internal.h"
#include "panel/tool_panel.h"

namespace {

QString qText(const char* text) { return QString::fromUtf8(text); }

// A caption label that starts its field's editor on a double click.
struct PropertyLabel : QLabel {
  using QLabel::QLabel;
  // Null means that a double click does nothing, as for the 数量 row.
  void (*edit)() = nullptr;
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (edit) edit();
  }
};

// Boxes that run an action on a double click (their own editing stays).
struct BoxDoubleClick : QObject {
  void (*action)();
  // The box is the parent of its filter, so Qt deletes the filter along with the box.
  explicit BoxDoubleClick(QObject* box, void (*run)()) : QObject(box), action(run) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) action();
    // False passes the event on, so the box still handles the double click itself.
    return false;
  }
};
const struct {
  const char* box;
  void (*action)();
} kBoxDoubleClicks[] = {{"编辑框_图纸", Panel_ShowDrawingName}};

// Looks the boxes up by name, so it has to run after buildPropertyRows has made them; a name not
// found is skipped.
void connectBoxDoubleClicks(QWidget* page) {
  for (const auto& d : kBoxDoubleClicks)
    if (QWidget* box = page->findChild<QWidget*>(qText(d.box))) box->installEventFilter(new BoxDoubleClick(box, d.action));
}

// One row of the property page: the caption label (objectName "标题_" + caption),
// the box that shows the field, the editor a double click on the label starts, and
// what the box's spin buttons (objectName box + "_上" / "_下") do with +1 or -1.
enum class BoxKind { Edit, LineTypeCombo };
struct PropertyRow {
  const char* caption;
  const char* box;
  BoxKind kind;
  void (*edit)();
  void (*spin)(int direction) = nullptr;
};
// The table below stores plain function pointers without arguments, so the index is fixed as a
// template argument: askAngle<1> asks for kPanelAngleFields[1], the Y角度 field.
template <int Field>
void askAngle() {
  Panel_AskAngle(kPanelAngleFields[Field]);
}
template <int Field>
void spinAngle(int direction) {
  // Objects_ApplyAngle does not test for an empty selection; without this return it would still
  // update the table and refresh the editor.
  if (SelectionIds.empty()) return;
  // Add mode turns each row from its own angle: with direction -1, rows at 30 and 90 go to 15 and
  // 75. The sum is not wrapped, so 350 plus 15 is stored as 365.
  Objects_ApplyAngle(static_cast<float>(direction * kPanelAngleStep), kPanelAngleFields[Field], PanelAngleMode::Add);
}
// Member is a position in kPricedMembers, so the order there and the numbers in the rows below
// must agree: 0 is 展长, 5 is 受粉.
template <int Member>
void editPriced() {
  Panel_EditPricedParameter(kPricedMembers[Member]);
}
template <void (*Move)(int)>
void spinPlace(int direction) {
  Move(direction * kPanelCoordinateStep);
}
// The order here is the order on the page, filled column by column. The 22 rows take up two
// columns of 11; one more would start a third column at left 348, beside the space the page plans
// for.
const PropertyRow kPropertyRows[] = {
    {"名称", "编辑框_名称", BoxKind::Edit, Panel_ShowNameNote},
    {"图号", "编辑框_图纸", BoxKind::Edit, Objects_SetDrawingNumber},
    {"长度", "编辑框_长度", BoxKind::Edit, Objects_SetLength},
    {"宽度", "编辑框_宽度", BoxKind::Edit, Objects_SetWidth},
    {"高度", "编辑框_高度", BoxKind::Edit, Objects_SetHeight},
    {"线型", "组合框_线型", BoxKind::LineTypeCombo, Panel_SetLineType},
    {"线宽", "编辑框_线宽", BoxKind::Edit, Panel_SetLineWidth},
    {"X坐标", "编辑框_坐标X", BoxKind::Edit, Panel_SetCoordinateX, spinPlace<Objects_MoveX>},
    {"Y坐标", "编辑框_坐标Y", BoxKind::Edit, Panel_SetCoordinateY, spinPlace<Objects_MoveY>},
    {"Z坐标", "编辑框_层次", BoxKind::Edit, Objects_SetElevation, spinPlace<Objects_MoveZ>},
    {"X角度", "编辑框_x角度", BoxKind::Edit, askAngle<0>, spinAngle<0>},
    {"Y角度", "编辑框_y角度", BoxKind::Edit, askAngle<1>, spinAngle<1>},
    {"Z角度", "编辑框_z角度", BoxKind::Edit, askAngle<2>, spinAngle<2>},
    {"展长", "编辑框_展开长", BoxKind::Edit, editPriced<0>},
    {"展宽", "编辑框_展开宽", BoxKind::Edit, editPriced<1>},
    {"料厚", "编辑框_料厚", BoxKind::Edit, editPriced<2>},
    {"补重", "编辑框_补重", BoxKind::Edit, editPriced<3>},
    {"补面", "编辑框_补面", BoxKind::Edit, editPriced<4>},
    {"受粉", "编辑框_受粉", BoxKind::Edit, editPriced<5>},
    {"群组", "编辑框_群组", BoxKind::Edit, Objects_SetGroup},
    {"数量", "编辑框_数量", BoxKind::Edit, nullptr},
    {"自名", "编辑框_自名", BoxKind::Edit, Panel_EditOwnName},
};
// The rack frame's controls, named labels with boxes (hidden for other rows).
struct NamedRow {
  const char* label;
  const char* caption;
  const char* box;  // nullptr: the label alone
};
// Property_BuildPage reserves three lines for this table, so a fourth row would run into the
// switches below it.
const NamedRow kRackRows[] = {
    {"标签_类别", "类别", "编辑框_货架类型"},
    {"标签_立柱", "立柱", "编辑框_公用"},
    {"标签_三维文件", kPanelRackFileCaption, nullptr},
};
const char* const kLineTypeItems[] = {"实线", "虚线", "点画线", "双点画线"};
// Runs parallel to kLineTypeItems: the combo box index picks the value, so item 1, 虚线, stands for
// 3855. Both arrays must keep the same order and length. Entry 0 is also the fallback of both
// conversions at the end.
const int kLineTypeValues[] = {111, 3855, -3697, -2449};

// The group box 经营属性: weight, area, the seven cost boxes and the sum buttons.
const NamedRow kBusinessBoxes[] = {
    {nullptr, "重量", "编辑框_重量"}, {nullptr, "面积", "编辑框_面积"}, {nullptr, "加工", "编辑框_加工"},
    {nullptr, "运输", "编辑框_运输"}, {nullptr, "安装", "编辑框_安装"}, {nullptr, "成本", "编辑框_成本"},
    {nullptr, "税收", "编辑框_税收"}, {nullptr, "报出", "编辑框_报出"}, {nullptr, "利润", "编辑框_利润"},
};
struct PageButton {
  const char* name;
  const char* caption;
  void (*run)();
};
// The lambda reads SelectionIds when the button is clicked, not when the page is built.
const PageButton kBusinessButtons[] = {
    {"按钮_选中", "求选中", Panel_SumSelected},
    {"按钮_求所有", "求所有", Panel_SumAll},
    {"按钮1", "求单个", [] { Panel_ShowBasicProperties(SelectionIds); }},
};
const PageButton kRowButtons[] = {
    {"按钮_重新写入", "更换三维文件", Panel_ReplaceRack3dFile},
    {"按钮_删除", "删除", Panel_DeleteSelected},
};
const PageButton kDiagnosticButtons[] = {{"按钮2", "", Panel_CheckGoodsRead}};
const PageButton kListButtons[] = {
    {"按钮_刷新", "刷新", Panel_RefreshSelection},
    {"按钮_不选", "不选", Panel_ClearSelection},
    {"按钮_群组选择", "群组", Panel_FillGroupGrid},
};

// A column of 170 holds the label of 48, the box of 100 and the spin buttons of 14, which leaves a
// gap of 8.
constexpr int kRowHeight = 24, kLabelWidth = 48, kBoxWidth = 100, kColumnWidth = 170;
constexpr int kRowsPerColumn = 11;

QLineEdit* addEdit(QWidget* parent, const char* name, int left, int top) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(qText(name));
  box->setGeometry(left, top, kBoxWidth, kRowHeight - 2);
  return box;
}

QWidget* addBox(QWidget* page, const PropertyRow& row, int left, int top) {
  if (row.kind == BoxKind::Edit) return addEdit(page, row.box, left, top);
  auto* combo = new QComboBox(page);
  combo->setObjectName(qText(row.box));
  for (const char* item : kLineTypeItems) combo->addItem(qText(item));
  combo->setGeometry(left, top, kBoxWidth, kRowHeight - 2);
  return combo;
}

void addSpinButtons(QWidget* page, const PropertyRow& row, int left, int top) {
  const struct {
    const char* suffix;
    const char* caption;
    int direction;
  } buttons[] = {{"_上", "▲", 1}, {"_下", "▼", -1}};
  for (const auto& b : buttons) {
    auto* button = new QToolButton(page);
    button->setObjectName(qText(row.box) + qText(b.suffix));
    button->setText(qText(b.caption));
    // The two buttons share the box's height of 22: the upper one starts at top, the lower one at
    // top + 11.
    button->setGeometry(left, top + (b.direction > 0 ? 0 : (kRowHeight - 2) / 2), 14, (kRowHeight - 2) / 2);
    // The function and the direction are copied into the lambda, because the buttons array is gone
    // when this function returns.
    QObject::connect(button, &QToolButton::clicked, button, [spin = row.spin, d = b.direction] { spin(d); });
  }
}

void buildPropertyRows(QWidget* page) {
  int i = 0;
  for (const PropertyRow& row : kPropertyRows) {
    const int left = 8 + (i / kRowsPerColumn) * kColumnWidth, top = 8 + (i % kRowsPerColumn) * kRowHeight;
    auto* label = new PropertyLabel(qText(row.caption), page);
    label->setObjectName(qText("标题_") + qText(row.caption));
    label->setGeometry(left, top, kLabelWidth, kRowHeight - 2);
    label->edit = row.edit;
    addBox(page, row, left + kLabelWidth, top);
    if (row.spin) addSpinButtons(page, row, left + kLabelWidth + kBoxWidth, top);
    ++i;
  }
}

void buildRackRows(QWidget* page, int top) {
  for (const NamedRow& row : kRackRows) {
    auto* label = new QLabel(qText(row.caption), page);
    label->setObjectName(qText(row.label));
    // A label without a box may use the whole column width, since nothing stands to its right in
    // that column.
    label->setGeometry(8, top, row.box ? kLabelWidth : kColumnWidth, kRowHeight - 2);
    if (row.box) addEdit(page, row.box, 8 + kLabelWidth, top);
    top += kRowHeight;
  }
}

// The two radio buttons have the same parent, so Qt makes them exclusive: ticking one unticks the
// other. The switches get names but no handlers here.
void buildSwitches(QWidget* page, int top) {
  const struct {
    QAbstractButton* button;
    const char* name;
  } switches[] = {{new QCheckBox(qText("锁定"), page), "选择框_锁定"},
                  {new QCheckBox(qText("隐藏"), page), "选择框_隐藏"},
                  {new QRadioButton(qText("面域"), page), "单选框_面域"},
                  {new QRadioButton(qText("框线"), page), "单选框_框线"}};
  int left = 8;
  for (const auto& s : switches) {
    s.button->setObjectName(qText(s.name));
    s.button->setGeometry(left, top, 60, kRowHeight - 2);
    left += 64;
  }
  auto* caption = new QLabel(qText("颜色"), page);
  caption->setObjectName(qText("标题_颜色"));
  caption->setGeometry(8, top + kRowHeight, kLabelWidth, kRowHeight - 2);
  auto* picker = new PanelColourPicker(page);
  picker->setObjectName(qText("颜色选择器1"));
  picker->setGeometry(8 + kLabelWidth, top + kRowHeight, 40, kRowHeight - 2);
  picker->setColour(kPanelPickerStartColour);
  // Attached after the start colour is set, so building the page cannot run Panel_ApplyColour,
  // which would write that colour into the selected rows.
  picker->changed = Panel_ApplyColour;
  auto* number = new QLabel(page);
  number->setObjectName(qText("标签_颜色"));
  number->setGeometry(8 + kLabelWidth + 48, top + kRowHeight, kBoxWidth, kRowHeight - 2);
}

void addButtons(QWidget* parent, const PageButton* buttons, std::size_t count, int left, int top) {
  for (std::size_t i = 0; i < count; ++i) {
    auto* button = new QPushButton(qText(buttons[i].caption), parent);
    button->setObjectName(qText(buttons[i].name));
    // The buttons are 66 wide at steps of 70, which leaves 4 between neighbours.
    button->setGeometry(left + static_cast<int>(i) * 70, top, 66, kRowHeight - 2);
    QObject::connect(button, &QPushButton::clicked, button, buttons[i].run);
  }
}

void buildBusinessGroup(QWidget* page, int top) {
  auto* group = new QGroupBox(qText("经营属性"), page);
  group->setObjectName(qText("分组框2"));
  int i = 0;
  for (const NamedRow& row : kBusinessBoxes) {
    const int left = 8 + (i % 2) * kColumnWidth, y = 20 + (i / 2) * kRowHeight;
    (new QLabel(qText(row.caption), group))->setGeometry(left, y, kLabelWidth, kRowHeight - 2);
    addEdit(group, row.box, left + kLabelWidth, y);
    ++i;
  }
  // Adding 1 rounds an odd count up to a full line: nine boxes take five lines, so the buttons
  // start at 20 + 5 * 24 = 140 and the group becomes 170 high.
  const int buttonsTop = 20 + ((i + 1) / 2) * kRowHeight;
  addButtons(group, kBusinessButtons, std::size(kBusinessButtons), 8, buttonsTop);
  group->setGeometry(4, top, 2 * kColumnWidth + 8, buttonsTop + kRowHeight + 6);
}

}  // namespace

// Builds the page from top to bottom, with top as the running edge of the next block. The rack
// rows start at 276, the switches at 348, the business group at 400 and the lists at 578. A block
// that grows needs its step of top raised too, or the next one overlaps it.
void Property_BuildPage(QWidget* page) {
  buildPropertyRows(page);
  connectBoxDoubleClicks(page);
  // A double click on the tab control shows the first selected row's basic fields
  // (the first locked one when no unlocked row is selected).
  if (QTabWidget* tabs = PanelControls.高级选择夹1)
    tabs->tabBar()->installEventFilter(new BoxDoubleClick(tabs->tabBar(), [] {
      Panel_ShowBasicProperties(SelectionIds.empty() ? SelectionLockedIds : SelectionIds);
    }));
  int top = 8 + kRowsPerColumn * kRowHeight + 4;
  buildRackRows(page, top);
  top += 3 * kRowHeight;
  // By now top is below the rack rows, so these buttons go back up one line, beside the third rack
  // row, and the diagnostic button two lines, beside the second.
  addButtons(page, kRowButtons, std::size(kRowButtons), 8 + kColumnWidth, top - kRowHeight);
  addButtons(page, kDiagnosticButtons, std::size(kDiagnosticButtons), 8 + kColumnWidth, top - 2 * kRowHeight);
  buildSwitches(page, top);
  top += 2 * kRowHeight + 4;
  buildBusinessGroup(page, top);
  // The step of 178 covers the group's height of 170 and leaves 8 free.
  top += 7 * kRowHeight + 10;
  Property_BuildLists(page, top);
  addButtons(page, kListButtons, std::size(kListButtons), 8, top + kPanelListHeight + 4);
}

// The search starts at 1 because 0 is the answer for all other numbers: -3697 gives item 2, while
// 111 and an unknown number both give item 0.
int Panel_LineTypeItem(int lineType) {
  for (int i = 1; i < static_cast<int>(std::size(kLineTypeValues)); ++i)
    if (kLineTypeValues[i] == lineType) return i;
  return 0;
}

int Panel_LineTypeValue(int item) {
  // An index outside the table, such as the -1 of an empty combo box, gives the first value, 111.
  // Panel_SetLineType catches a negative index before this call and writes 0 instead.
  return item >= 0 && item < static_cast<int>(std::size(kLineTypeValues)) ? kLineTypeValues[item] : kLineTypeValues[0];
}

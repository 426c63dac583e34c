// The page 编辑: its controls from tables, and the six move buttons as one family
// that differs only in the step it takes from the distance and the angle.
#include "panel/edit_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <span>

#include "common/text.h"
#include "document/object_commands.h"
#include "document/object_table.h"
#include "document/selection.h"
#include "editor/editor_hooks.h"
#include "editor/size_edits.h"
#include "panel/page_widgets.h"
#include "panel/panel_controls.h"
#include "panel/tool_panel.h"
#include "port/ui/ui.h"

namespace {

constexpr double kPi = 3.1415926535;  // the value the angle is turned with, kept on purpose

const EditMoveButton& button(int i) { return kEditMoveButtons[i]; }

}  // namespace

// The order is fixed by index: Panel_MoveRight to Panel_MoveDown pick entries 0 to 5, and
// Edit_BuildPage puts the first four into the plan group and the last two into the vertical one.
// Moving an entry means changing both.
const EditMoveButton kEditMoveButtons[kEditMoveButtonCount] = {
    {"超级按钮_右移", "右  移", false, {1, 0, 0, 1}, Panel_MoveRight},     // (q, p)
    {"超级按钮_前移", "前  移", false, {0, -1, 1, 0}, Panel_MoveForward},  // (-p, q)
    {"超级按钮_左移", "左  移", false, {-1, 0, 0, -1}, Panel_MoveLeft},    // (-q, -p)
    {"超级按钮_后移", "后  移", false, {0, 1, -1, 0}, Panel_MoveBack},     // (p, -q)
    {"超级按钮_上移", "上  移", true, {0, -1, 1, 0}, Panel_MoveUp},        // h = -p, z = q
    {"超级按钮_下移", "下  移", true, {0, 1, -1, 0}, Panel_MoveDown},      // h = p, z = -q
};

// For d = 1000 and 30 degrees p is 500 and q about 866.03, so right moves by (866.03, 500) and
// forward by (-500, 866.03), a quarter turn on. At 0 degrees p is 0: right is purely dx, up purely
// z.
EditStep Edit_ComputeStep(const EditMoveButton& b, float distance, double angleDegrees) {
  const double r = angleDegrees * kPi / 180;
  const float p = static_cast<float>(distance * std::sin(r));
  const float q = static_cast<float>(distance * std::cos(r));
  return {b.pq[0] * q + b.pq[1] * p, b.pq[2] * q + b.pq[3] * p};
}

// ---- Reading the boxes ---------------------------------------------------------------------

namespace {

bool readBox(const char* box, double& value, bool quiet = false) { return Panel_ReadNumberBox(box, value, quiet); }

// The distance of all six buttons: a number not below 0.
bool readDistance(float& distance) {
  double d = 0;
  // Read quietly because runButton shows its own message. A value between -kTolerance and 0 still
  // passes and is kept as it is.
  if (!readBox("编辑框_移动距离", d, true) || d < -kTolerance) return false;
  distance = static_cast<float>(d);
  return true;
}

// Asked before the first copy is made, so a refused count leaves the rows as they are instead of
// stopping part-way.
bool fits(double steps) {
  if (Edit_CopiesFit(steps)) return true;
  Ui_MessageBox(kEditTooManyCopies);
  return false;
}

// The number of copy steps of either mode; false (message shown) when refused.
bool countSteps(double& steps) {
  double count = 0;
  if (!readBox("编辑框_复制数量", count)) return false;
  // A fraction is dropped: 2.9 gives 2 steps, and 0.5 gives none, so the copy loops do not run.
  steps = std::trunc(count);
  return fits(steps);
}
bool lengthSteps(double& steps) {
  double total = 0;
  float distance = 0;
  if (!readBox("编辑框_复制总长", total)) return false;
  if (!readDistance(distance)) return false;
  // Divides by the typed distance and not by dx or dy, so the turning angle does not change the
  // count: 15000 over 4000 is 3.75, hence 3 steps. A zero distance gives no steps rather than a
  // division by zero.
  steps = Num_IsNonZero(distance) ? std::trunc(static_cast<float>(total) / distance) : 0;
  return fits(steps);
}

bool copying() { return Panel_ControlValue("选择框_复制") != 0; }
bool byCount() { return Panel_ControlValue("单选框_由总数控制") != 0; }
bool byLength() { return Panel_ControlValue("单选框_由总长控制") != 0; }

// Copying by count truncates the step to whole millimetres, because Panel_CopyByCount takes ints:
// 866.03 becomes 866. A plain move and copying by length keep the fraction. With copying on and
// neither mode chosen nothing is moved or copied.
void moveInPlan(const EditStep& s) {
  if (!copying()) {
    Objects_OffsetSelected(s.first, s.second);
  } else if (byCount()) {
    Panel_CopyByCount(static_cast<int>(std::trunc(s.first)), static_cast<int>(std::trunc(s.second)));
  } else if (byLength()) {
    Panel_CopyByTotalLength(s.first, s.second);
  }
}

void moveVertically(const EditStep& s) {
  EditAxis axis;
  if (Panel_ControlValue("单选框_X方向")) {
    axis = EditAxis::X;
  } else if (Panel_ControlValue("单选框_Y方向")) {
    axis = EditAxis::Y;
  } else {
    return;
  }
  const float h = s.first, z = s.second;
  double steps = 0;
  if (!copying()) {
    const char* horizontal = axis == EditAxis::X ? "物体坐标X" : "物体坐标Y";
    for (std::int64_t id : SelectionIds) {
      if (!ObjectTable_FindId(id)) continue;
      ObjectTable_SetField(horizontal, ObjectTable_GetDouble(horizontal) + h);
      ObjectTable_SetField("物体坐标Z", ObjectTable_GetDouble("物体坐标Z") + z);
    }
    ObjectTable_Update();
  } else if ((byCount() && countSteps(steps)) || (!byCount() && byLength() && lengthSteps(steps))) {
    // Each pass leaves copies where the rows stand and moves the rows on, so the same step is
    // passed every time: three steps of z = 1000 from height 0 leave copies at 0, 1000 and 2000
    // and the rows at 3000.
    for (double i = 0; i < steps; ++i) Objects_CopySelectedVertical(z, h, axis);
  }
}

// Both boxes are read before any row is touched, and a selection is required first. The refresh
// also runs after a refused distance or angle, but not when nothing is selected.
void runButton(const EditMoveButton& b) {
  if (SelectionIds.empty()) {
    Ui_MessageBox(kEditNothingSelected);
    return;
  }
  float distance = 0;
  double angle = 0;
  if (!readDistance(distance)) {
    Ui_MessageBox(kEditBadDistance);
  } else if (readBox("编辑框_移动角度", angle)) {
    ObjectTable_Open();
    const EditStep step = Edit_ComputeStep(b, distance, angle);
    if (b.vertical)
      moveVertically(step);
    else
      moveInPlan(step);
  }
  EditorHooks.refresh();
}

}  // namespace

void Panel_MoveRight() { runButton(button(0)); }
void Panel_MoveForward() { runButton(button(1)); }
void Panel_MoveLeft() { runButton(button(2)); }
void Panel_MoveBack() { runButton(button(3)); }
void Panel_MoveUp() { runButton(button(4)); }
void Panel_MoveDown() { runButton(button(5)); }

void Panel_CopyByCount(int dx, int dy) {
  double steps = 0;
  if (!countSteps(steps)) return;
  for (double i = 0; i < steps; ++i) Objects_CopySelected(dx, dy);
  EditorHooks.refresh();
}

void Panel_CopyByTotalLength(float dx, float dy) {
  double steps = 0;
  if (!lengthSteps(steps)) return;
  for (double i = 0; i < steps; ++i) Objects_CopySelected(dx, dy);
  EditorHooks.refresh();
}

// The copy is one-way: the vertical buttons read 编辑框_移动距离 as well, through readDistance.
void Panel_MirrorMoveDistance() { Panel_SetControlText("编辑框_上移距离", Panel_ControlText("编辑框_移动距离")); }

void Panel_ToggleMoveAngle() {
  auto* box = PanelControls.window ? PanelControls.window->findChild<QLineEdit*>("编辑框_移动角度") : nullptr;
  if (!box) return;
  if (Panel_ControlValue("选择框_角度")) {
    box->show();
    box->setFocus();
  } else {
    box->hide();
    // runButton reads this box even while it is hidden, so without the reset an old angle would go
    // on turning the steps.
    box->setText("0");
  }
}

// ---- The page's controls ------------------------------------------------------------------------

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

struct EditBoxRow {
  const char* label;  // null: no caption
  const char* name;
  const char* text;
};

// With into null the caller places the box itself, as Edit_BuildPage does for 分组框_Z角度. The grid
// set here is what gridOf relies on for its unchecked cast.
QGroupBox* group(QWidget* parent, QVBoxLayout* into, const char* name, const char* caption) {
  auto* g = new QGroupBox(q(caption), parent);
  g->setObjectName(q(name));
  auto* grid = new QGridLayout(g);
  grid->setContentsMargins(6, 4, 6, 4);
  if (into) into->addWidget(g);
  return g;
}
QGridLayout* gridOf(QGroupBox* g) { return static_cast<QGridLayout*>(g->layout()); }

QLineEdit* addBox(QGroupBox* g, const EditBoxRow& def, int row) {
  auto* box = new QLineEdit(q(def.text));
  box->setObjectName(q(def.name));
  if (def.label) gridOf(g)->addWidget(new QLabel(q(def.label)), row, 0);
  gridOf(g)->addWidget(box, row, 1);
  return box;
}

template <class W>
W* addChoice(QGroupBox* g, const char* name, const char* caption, int row, int column, bool on = false) {
  auto* w = new W(q(caption));
  w->setObjectName(q(name));
  w->setChecked(on);
  gridOf(g)->addWidget(w, row, column);
  return w;
}

void addMoveButtons(QGroupBox* g, std::span<const EditMoveButton> buttons) {
  int i = 0;
  for (const EditMoveButton& b : buttons) {
    auto* push = new QPushButton(q(b.caption));
    push->setObjectName(q(b.control));
    QObject::connect(push, &QPushButton::clicked, push, [click = b.click] { click(); });
    // Rows start at 10, two buttons to a row, so four buttons take rows 10 and 11. That leaves row
    // 0 for the distance box and row 20 for the axis group.
    gridOf(g)->addWidget(push, 10 + i / 2, i % 2);
    ++i;
  }
}

// The two copy buttons of the count and length groups have no action of their own.
void addIdleCopyButton(QGroupBox* g, const char* name) {
  auto* push = new QPushButton(q("复  制"));
  push->setObjectName(q(name));
  gridOf(g)->addWidget(push, 0, 2);
}

}  // namespace

void Edit_BuildPage(QWidget* page) {
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(4, 4, 4, 4);
  column->setSpacing(2);
  QGroupBox* plan = group(page, column, "分组框_编辑", "平面XY方向");
  auto* distance = addBox(plan, {"距离:", "编辑框_移动距离", "5000"}, 0);
  addMoveButtons(plan, std::span(kEditMoveButtons, 4));
  QGroupBox* vertical = group(page, column, "分组框_编辑1", "Z轴上下方向");
  addBox(vertical, {"距离:", "编辑框_上移距离", "5000"}, 0);
  addMoveButtons(vertical, std::span(kEditMoveButtons + 4, 2));
  // The two axis buttons get a parent of their own, because Qt makes radio buttons with the same
  // parent exclude each other.
  QGroupBox* axis = group(vertical, nullptr, "分组框_Z角度", "角度偏移");
  gridOf(vertical)->addWidget(axis, 20, 0, 1, 2);
  addChoice<QRadioButton>(axis, "单选框_X方向", "X方向", 0, 0, true);
  addChoice<QRadioButton>(axis, "单选框_Y方向", "Y方向", 0, 1);
  QObject::connect(distance, &QLineEdit::textChanged, distance, [] { Panel_MirrorMoveDistance(); });

  QGroupBox* angle = group(page, column, "分组框36", "复制角度");
  auto* angleOn = addChoice<QCheckBox>(angle, "选择框_角度", "角度", 0, 0);
  // Starts hidden and at 0, in step with the unchecked 选择框_角度, since building the page does not
  // run Panel_ToggleMoveAngle.
  addBox(angle, {nullptr, "编辑框_移动角度", "0"}, 0)->hide();
  QObject::connect(angleOn, &QCheckBox::clicked, angleOn, [] { Panel_ToggleMoveAngle(); });

  QGroupBox* mode = group(page, column, "分组框1", "复制方式");
  addChoice<QCheckBox>(mode, "选择框_复制", "复制", 0, 0);
  addChoice<QRadioButton>(mode, "单选框_由总数控制", "由总数控制", 1, 0, true);
  addChoice<QRadioButton>(mode, "单选框_由总长控制", "由总长控制", 1, 1);
  QGroupBox* count = group(page, column, "分组框_个数控制", "复制数量控制");
  addBox(count, {"复制个数:", "编辑框_复制数量", "1"}, 0);
  addIdleCopyButton(count, "超级按钮_数量复制");
  QGroupBox* length = group(page, column, "分组框_长度控制", "复制长度控制");
  addBox(length, {"复制总长:", "编辑框_复制总长", "15000"}, 0);
  addIdleCopyButton(length, "超级按钮_长度复制");
  column->addStretch(1);
}

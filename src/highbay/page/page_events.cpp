// The user events of the page 立库设计, each bound to its handler of the design page:
// the buttons, the text changes, the spin buttons, the focus of the back-tie boxes,
// the choices of the radios, the check lists and the colour pickers, as tables.
#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <span>
#include <string>
#include <vector>

#include "highbay/highbay.h"
#include "highbay/page/asrs_page.h"
#include "highbay/page/page_internal.h"
#include "panel/panel.h"
#include "port/grid/grid.h"

namespace {

using K = AsrsControlKind;

// A warning label shown or hidden as a move of a segment said.
void showWarning(const char* label, AsrsLabelChange change) {
  // Unchanged leaves the label as an earlier move set it; Shown makes it visible and any other
  // value hides it.
  if (change == AsrsLabelChange::Unchanged) return;
  if (QWidget* w = AsrsPage_Widget(label)) w->setVisible(change == AsrsLabelChange::Shown);
}

// 标签_牛腿上调次数 in the colour of the count it shows.
void showCorbelCounter() {
  // The cast gives null both for a missing widget and for one that is not a label, so one test
  // covers both.
  auto* label = qobject_cast<QLabel*>(AsrsPage_Widget(kAsrsCorbelCounterLabel));
  if (!label) return;
  const int colour = AsrsPage_CorbelCounterColour(label->text().toStdString());
  QPalette palette = label->palette();
  // The colour holds red in its lowest byte, then green, then blue: 0x00FFFF splits into red 255,
  // green 255, blue 0, which is yellow.
  palette.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  label->setPalette(palette);
  // A label does not paint its Window colour by itself; without this the palette change would stay
  // unseen.
  label->setAutoFillBackground(true);
}

// The colour is worked out from the label's text, so it is refreshed only after the handler has
// run.
void generateCorbelLevels() {
  Asrs_GenerateCorbelLevels();
  showCorbelCounter();
}

void moveCorbelLevel(int step) {
  Asrs_MoveCorbelLevel(step);
  showCorbelCounter();
}

// ---- Buttons ------------------------------------------------------------------------------------------
struct ButtonEvent {
  const char* button;
  // A plain function pointer: a row takes a function or a lambda without captures.
  void (*click)();
};
// The bindings keep pointers to the rows of these tables, so the tables must live as long as the
// widgets; at namespace scope they do. A row takes effect only if its name equals the control's
// name in the control table.
const ButtonEvent kButtonEvents[] = {
    {"按钮_背拉列向", Asrs_LayOutBackTiesAlongAisle},
    {"按钮5", Asrs_ClearBayGrid},
    {"按钮_重新计算", Asrs_MarkBracingLevels},
    {"按钮_水平斜拉", Asrs_ClearBracingGrid},
    {"按钮_边连杆计算", Asrs_LayOutSideRods},
    {"按钮_背拉竖向计算", Asrs_LayOutBackTieSegments},
    {"超级按钮_上调", [] { showWarning(kAsrsBackTieWarningLabel, Asrs_MoveBackTieSegment(+1)); }},
    {"超级按钮_下调", [] { showWarning(kAsrsBackTieWarningLabel, Asrs_MoveBackTieSegment(-1)); }},
    {"按钮_自动计算", Asrs_SearchSegmentSpacing},
    {"按钮3", Asrs_ShowBackTieRodLevels},
    {"按钮_立库保存", AsrsCatalogue_Save},
    {"按钮_立库存样板", AsrsCatalogue_SaveAsTemplate},
    {"超级按钮_边连杆上调", [] { showWarning(kAsrsSideRodWarningLabel, Asrs_MoveSideRodSegment(+1)); }},
    {"超级按钮_边连杆下调", [] { showWarning(kAsrsSideRodWarningLabel, Asrs_MoveSideRodSegment(-1)); }},
    {"按钮4", Asrs_ShowSideRodLevels},
    {"按钮_生成牛腿层高", generateCorbelLevels},
    {"按钮_重算层高", Asrs_RecomputeCorbelLevels},
    {"按钮_校验", Asrs_CheckCorbelClashes},
    {"超级按钮_牛腿上调", [] { moveCorbelLevel(+1); }},
    {"超级按钮_牛腿下调", [] { moveCorbelLevel(-1); }},
    {"超级按钮_插入行", [] { Asrs_InsertCorbelRow(); }},
    {"超级按钮_删除行", [] { Asrs_DeleteCorbelRow(); }},
    {"按钮_计算端架水平支承",
     [] {
       Asrs_ListEndBracingPositions();
       // The lists are filled from AsrsEndBracingLeft and AsrsEndBracingRight, so they are shown
       // after the calculation and not before.
       AsrsPage_ShowEndBracingLists();
     }},
    {"按钮_全部计算",
     [] {
       Asrs_CalculateAll();
       AsrsPage_ShowEndBracingLists();
       showCorbelCounter();
     }},
    {"按钮_画立库", AsrsPage_OnGenerateButton},
    {"按钮_画立库主架", Asrs_ArmMainFrameTool},
    {"按钮_画立库副架", Asrs_ArmSubFrameTool},
};

// ---- Text changes -------------------------------------------------------------------------------------
struct TextEvent {
  const char* box;
  // Gets the name of its own row, which lets one handler serve several boxes.
  void (*changed)(const char* box);
};
void resetIfNotPositive(const char* box) { AsrsPage_ResetIfNotPositive(box); }
const TextEvent kTextEvents[] = {
    {"编辑框_单元数量", resetIfNotPositive}, {"编辑框_立库长度", resetIfNotPositive},
    {"编辑框_巷道宽度", resetIfNotPositive}, {"编辑框_背背间距", resetIfNotPositive},
    {"编辑框_背拉跨数", resetIfNotPositive}, {"编辑框_背拉并排", resetIfNotPositive},
    {"编辑框_背拉间隔", resetIfNotPositive}, {"编辑框_层加", [](const char*) { AsrsPage_ClampLayerStep(); }},
    {"编辑框_螺杆高度", [](const char*) { Asrs_OnScrewHeightChanged(); }},
};

// ---- Spin buttons -------------------------------------------------------------------------------------
struct SpinEvent {
  const char* box;
  void (*step)(const char* box, int step);
};
// A row here does two jobs: it makes AsrsPage_MakeSpin put the two buttons beside the box, and it
// names what a click calls with +1 or -1.
const SpinEvent kSpinEvents[] = {
    {"编辑框_连接板距顶", [](const char* b, int s) { AsrsPage_StepByHolePitch(b, s); }},
    {"编辑框_连接板距底", [](const char* b, int s) { AsrsPage_StepByHolePitch(b, s); }},
    {"编辑框_连接板段距", [](const char* b, int s) { AsrsPage_StepByHolePitch(b, s); }},
    {"编辑框_最小段距", [](const char* b, int s) { AsrsPage_StepByHolePitch(b, s); }},
    {"编辑框_最大段距", [](const char* b, int s) { AsrsPage_StepByHolePitch(b, s); }},
    {"编辑框_立柱孔节距", [](const char*, int s) { AsrsPage_StepHolePitch(s); }},
};

// ---- Choices ------------------------------------------------------------------------------------------
struct ChoiceEvent {
  const char* radio;
  // Returns the control states that follow from the choice; AsrsPage_BindEvents applies them in
  // the order given.
  std::vector<AsrsControlState> (*choose)();
};
const ChoiceEvent kChoiceEvents[] = {
    {"单选框_横梁式单深", AsrsPage_OnRackTypeChoice},       {"单选框_横梁式双深", AsrsPage_OnRackTypeChoice},
    {"单选框_牛腿式单深", AsrsPage_OnRackTypeChoice},       {"单选框_牛腿式双深", AsrsPage_OnRackTypeChoice},
    {"单选框_有加强立柱", AsrsPage_OnReinforcingUprightChoice}, {"单选框_无加强立柱", AsrsPage_OnReinforcingUprightChoice},
};

// ---- Colour pickers ----------------------------------------------------------------------------------
struct ColourEvent {
  const char* picker;
  void (*chosen)(int colour);
};
const ColourEvent kColourEvents[] = {
    {"颜色选择器_货物颜色", AsrsPage_OnGoodsColour},
    {"颜色选择器_立库组件颜色", AsrsCatalogue_OnComponentColour},
};

// Finds the first row whose key member equals the name by content, or null. Callers spell out the
// row type because it cannot be deduced from a plain array passed as a span.
template <class Row>
const Row* rowOf(std::span<const Row> rows, std::string_view name, const char* Row::*key) {
  for (const Row& r : rows)
    if (name == r.*key) return &r;
  return nullptr;
}

// A focus watcher of a back-tie box: the sketch tab turns to its picture.
struct SketchFocus : QObject {
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The name is read when the focus arrives, so one filter type serves every box it is installed
    // on.
    if (event->type() == QEvent::FocusIn) AsrsPage_ShowBackTieSketch(watched->objectName().toStdString());
    // False passes the event on; the box still takes the focus as usual.
    return false;
  }
};

// A press of the left mouse button on the left check list: its ticks go.
struct LeftListPress : QObject {
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      // The filter runs before the list handles the press: the ticks are cleared in the data, the
      // rows rebuilt from it, and then the press goes on to the new rows.
      AsrsPage_ClearEndBracingChecks("选择列表框_左边");
      AsrsPage_ShowEndBracingLists();
    }
    return false;
  }
};

void bindCheckList(const std::string& name, QListWidget* list) {
  if (name == "选择列表框_左边") {
    // Mouse presses in an item view arrive at its viewport, so a filter on the list itself would
    // miss them. The list owns the filter and deletes it with itself.
    list->viewport()->installEventFilter(new LeftListPress(list));
    return;
  }
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [] {
    AsrsPage_ClearEndBracingChecks("选择列表框_右边");
    AsrsPage_ShowEndBracingLists();
  });
}

void fillCheckList(const char* name, const AsrsCheckList& items) {
  auto* list = dynamic_cast<QListWidget*>(AsrsPage_Widget(name));
  if (!list) return;
  // Rebuilding the rows can change the selection, and the selection handler of bindCheckList calls
  // back into this function; blocking the list's signals stops that loop.
  const QSignalBlocker quiet(list);
  list->clear();
  for (std::size_t i = 0; i < items.items.size(); ++i) {
    // Giving the list as parent appends the item and hands it over to the list.
    auto* item = new QListWidgetItem(AsrsPage_Q(items.items[i]), list);
    // Without the user-checkable flag a click cannot flip a tick; the boxes only display what the
    // data says.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The tick vector may be shorter than the items: with three items and two ticks the third
    // shows unticked.
    const bool ticked = i < items.ticked.size() && items.ticked[i];
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
}

}  // namespace

// For 编辑框_连接板距顶 and +1 this gives 调节钮_连接板距顶_上. A box without the prefix keeps its whole name, and
// a step of zero or less counts as down.
std::string AsrsPage_SpinButtonName(std::string_view box, int step) {
  constexpr std::string_view kPrefix = "编辑框_";
  if (box.substr(0, kPrefix.size()) == kPrefix) box.remove_prefix(kPrefix.size());
  return "调节钮_" + std::string(box) + (step > 0 ? "_上" : "_下");
}

// Returns null for a control without a row in kSpinEvents. The holder has no parent yet; the
// caller takes it over by adding it to a layout.
QWidget* AsrsPage_MakeSpin(const AsrsPageControl& control) {
  const SpinEvent* spin = rowOf<SpinEvent>(kSpinEvents, control.name, &SpinEvent::box);
  if (!spin) return nullptr;
  auto* holder = new QWidget;
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  for (int step : {+1, -1}) {
    auto* button = new QToolButton;
    button->setObjectName(AsrsPage_Q(AsrsPage_SpinButtonName(control.name, step)));
    button->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
    // The pointer to the row and the step are captured by value, so the click does not depend on
    // this call's locals.
    QObject::connect(button, &QToolButton::clicked, button, [spin, step] { spin->step(spin->box, step); });
    row->addWidget(button);
  }
  return holder;
}

// The control's name decides the casts, and they are unchecked: a name listed in a table must
// belong to a widget of the matching kind. addControl calls this last, so setting the initial text
// and state fires no handler. The tests are independent, and one box can get both a text handler
// and a sketch filter.
void AsrsPage_BindEvents(const AsrsPageControl& c, QWidget* w) {
  const std::string name = c.name;
  if (const ButtonEvent* b = rowOf<ButtonEvent>(kButtonEvents, name, &ButtonEvent::button))
    QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, w, [b] { b->click(); });
  if (const TextEvent* t = rowOf<TextEvent>(kTextEvents, name, &TextEvent::box))
    QObject::connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, w, [t] { t->changed(t->box); });
  if (const ChoiceEvent* ch = rowOf<ChoiceEvent>(kChoiceEvents, name, &ChoiceEvent::radio))
    QObject::connect(static_cast<QRadioButton*>(w), &QRadioButton::toggled, w, [ch](bool on) {
      // A change of choice toggles two radios, the one going off and the one coming on; only the
      // latter runs the handler, so it runs once per choice.
      if (!on) return;
      for (const AsrsControlState& s : ch->choose()) AsrsPage_ApplyState(s);
    });
  // The handler knows which boxes of the page have a sketch; the others turn nothing.
  if (c.kind == K::Edit && c.page == AsrsPageBackTiesAcross) w->installEventFilter(new SketchFocus(w));
  if (c.kind == K::CheckList) bindCheckList(name, static_cast<QListWidget*>(w));
  // A plain callback member and not a signal: the assignment replaces whatever was set before.
  if (const ColourEvent* e = rowOf<ColourEvent>(kColourEvents, name, &ColourEvent::picker))
    static_cast<PanelColourPicker*>(w)->changed = e->chosen;
  if (name == kAsrsCatalogueList)
    QObject::connect(static_cast<QListWidget*>(w), &QListWidget::currentRowChanged, w, [] { AsrsCatalogue_LoadItem(); });
  if (name == kAsrsSupplementGridName)
    static_cast<GridView*>(w)->events.onCellEntered = [](int, int) { AsrsCatalogue_OnSupplementCell(); };
}

void AsrsPage_ApplyState(const AsrsControlState& s) {
  QWidget* w = AsrsPage_Widget(s.control);
  if (!w) return;
  // A page of zero or more means that the state is for one tab of the named tab control; a
  // negative page means the widget itself. With page 2, the third tab is switched and the tab
  // control stays as it is.
  if (s.page >= 0) {
    if (auto* tabs = dynamic_cast<QTabWidget*>(w)) {
      tabs->setTabEnabled(s.page, s.enabled);
      tabs->setTabVisible(s.page, s.visible);
    }
    return;
  }
  w->setEnabled(s.enabled);
  w->setVisible(s.visible);
  // The property is set by addCaption. A control without a caption of its own there yields null
  // and is skipped; the caption follows visibility only, not the enable state.
  if (auto* caption = qobject_cast<QWidget*>(w->property("asrsCaption").value<QObject*>())) caption->setVisible(s.visible);
}

// Call it after each change of the two lists' data; the widgets do not follow by themselves.
void AsrsPage_ShowEndBracingLists() {
  fillCheckList("选择列表框_左边", AsrsEndBracingLeft);
  fillCheckList("选择列表框_右边", AsrsEndBracingRight);
}

void AsrsPage_OnGenerateButton() {
  // Arming comes first and is tried even without a window. If it reports failure, the panel stays
  // open.
  if (!Asrs_ArmGenerateTool() || !PanelControls.window) return;
  PanelControls.window->showMinimized();
}

// The controls of the page 其它模型 and the two-way copy between them and a
// ComponentPage. The handlers are in component_page_actions.cpp.
#include "panel/component_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "panel/colour_picker.h"
#include "panel/component_drawings.h"
#include "panel/component_page_internal.h"
#include "panel/drawing_hooks.h"
#include "panel/panel_controls.h"
#include "panel/tool_panel.h"
#include "port/ui/ui.h"

ComponentCadHookTable ComponentCadHooks;

namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

// The caption of a box: 标签_ and the box's name without its kind prefix.
QString captionName(const char* boxName) {
  QString name = q(boxName);
  return "标签_" + name.mid(name.indexOf('_') + 1);
}

// Fills a two-column grid from top to bottom; row is the next free line. Builders that share a
// grid take the Form by reference, because a copy would count its rows separately and place
// widgets over each other.
struct Form {
  QWidget* parent;
  QGridLayout* grid;
  int row = 0;
  QLineEdit* box(const char* caption, const char* name, const char* text = "") {
    auto* label = new QLabel(q(caption), parent);
    label->setObjectName(captionName(name));
    auto* edit = new QLineEdit(q(text), parent);
    edit->setObjectName(q(name));
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row++, 1);
    return edit;
  }
  // Gives the widget its object name, which is how the rest of the page finds it again. By default
  // it spans both columns.
  template <class W>
  W* add(W* widget, const char* name, int span = 2) {
    widget->setObjectName(q(name));
    grid->addWidget(widget, row++, 0, 1, span);
    return widget;
  }
  // The button is also the context object of the connection. The action is a plain function
  // pointer, so only lambdas without captures fit.
  QPushButton* button(const char* caption, const char* name, void (*action)()) {
    auto* b = add(new QPushButton(q(caption), parent), name);
    QObject::connect(b, &QPushButton::clicked, b, action);
    return b;
  }
};

// Watches a label for double-clicks, which QLabel has no signal for. It returns false so the label
// still handles the event itself.
struct ComponentCaptionNote : QObject {
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) Ui_MessageBox(kComponentTexts.elevationNote);
    return false;
  }
};

Form formOn(QWidget* w) {
  auto* grid = new QGridLayout(w);
  grid->setContentsMargins(4, 4, 4, 4);
  return {w, grid};
}

QComboBox* combo(const char* const* items, int count) {
  auto* c = new QComboBox;
  for (int i = 0; i < count; ++i) c->addItem(q(items[i]));
  return c;
}

// Null when the panel has no window, or no child with this name and type, so callers test the
// result before use.
template <class W>
W* control(const char* name) {
  return PanelControls.window ? PanelControls.window->findChild<W*>(q(name)) : nullptr;
}

void buildKindGroup(Form& f) {
  auto* list = f.add(new QListWidget, "列表框_模型");
  list->setMinimumHeight(120);
  // The hidden combo holds the selected kind that Component_ReadPageControls reads. Both lists are
  // filled from the same table, so a row number means the same kind in each.
  auto* kinds = f.add(new QComboBox, "组合框_模型");
  for (const ComponentKind& k : kComponentKinds) {
    kinds->addItem(q(k.itemText));
    list->addItem(q(k.itemText));
  }
  kinds->hide();
  // Qt reports row -1 when the list loses its current item; that must not be passed on as a kind.
  QObject::connect(list, &QListWidget::currentRowChanged, list, [](int row) {
    if (row >= 0) Component_ChooseKind(row);
  });
  f.add(combo(kComponentTypes, kComponentTypeCount), "组合框_组件类型");
  f.box("编号：", "编辑框_编号", "1");
  auto* custom = f.add(new QCheckBox(q("自定名称")), "选择框_自定名称");
  auto* customBox = f.add(new QLineEdit, "编辑框_自定名称");
  customBox->hide();
  // clicked comes only from the user, so checking the box by code does not show the name box.
  QObject::connect(custom, &QCheckBox::clicked, customBox, [customBox](bool on) { customBox->setVisible(on); });
}

void buildSizes(Form& f) {
  f.box("截面宽：", "编辑框_截面宽");
  f.box("截面高：", "编辑框_截面高");
  auto* length = f.box("组件长", "编辑框_组件长");
  auto* unfolded = f.box("展开长", "编辑框_组件展开长");
  // One-way: each change of the length overwrites the unfolded length, including a value typed
  // there before, while editing the unfolded length leaves the length alone.
  QObject::connect(length, &QLineEdit::textChanged, unfolded, [unfolded](const QString& t) { unfolded->setText(t); });
  f.box("展开宽", "编辑框_组件展开");
  f.box("料  厚", "编辑框_组件料厚");
  f.box("标  高", "编辑框_组件标高");
  // A double-click on the elevation's caption says where each kind's elevation is taken.
  auto* caption = f.parent->findChild<QLabel*>("标签_组件标高");
  // The label exists only once the elevation box above has been added. It owns the filter, so both
  // are deleted together.
  caption->installEventFilter(new ComponentCaptionNote(caption));
  f.box("X轴角", "编辑框_角度X");
  f.box("Y轴角", "编辑框_角度Y");
  f.box("Z轴角", "编辑框_角度Z");
  f.box("受粉面", "编辑框_受粉面", "1");
}

void buildBusiness(Form& f) {
  auto* picker = f.add(new PanelColourPicker, "颜色选择器_附件");
  picker->setText(q("颜 色"));
  picker->changed = [picker](int colour) {
    // Only this exact blue is replaced; other colours stay as picked.
    if (colour == kComponentPureBlue) picker->setColour(kComponentBlueReplacement);
  };
  f.box("图 纸", "编辑框_模型图号");
  auto* groups = f.add(new QComboBox, "组合框_工艺组");
  // activated fires on a user's choice only, so refilling the groups in Component_SetProcessGroups
  // does not overwrite the process text.
  QObject::connect(groups, &QComboBox::activated, groups, [groups](int) {
    Panel_SetControlText("编辑框_税率", groups->currentText().toStdString());
  });
  f.add(new QLabel(q("工艺:")), "标签_工艺");
  // Holds free text that the cost computation also reads as the tax rate: "13" counts as 13, words
  // count as 0.
  f.add(new QPlainTextEdit, "编辑框_税率")->setMaximumHeight(50);
  f.add(new QLabel(q("说明:")), "标签_说明");
  f.add(new QPlainTextEdit, "编辑框_利率")->setMaximumHeight(50);
  // Hidden but still created, because reading and showing the page find these boxes by name. Their
  // values keep passing through to the stored texts.
  for (const char* name : {"编辑框_钢材价格", "编辑框_喷粉价格", "编辑框_五金价格", "编辑框_亏损重量", "编辑框_加工价格",
                           "编辑框_运输价格", "编辑框_安装价格"})
    f.add(new QLineEdit, name)->hide();
  f.add(new QCheckBox(q("含税")), "选择框_含税")->hide();
}

void buildConnectingPiece(Form& f) {
  auto* group = f.add(new QGroupBox, "分组框_连接片");
  // The group has its own grid and row counter, so its lines do not disturb the numbering of the
  // page around it.
  Form g = formOn(group);
  g.box("连接片重量：", "编辑框_连接片重量");
  g.button("计算", "按钮12", Component_ComputeConnectorWeight);
  g.box("连接片面积：", "编辑框_连接片面积");
  g.button("计算", "按钮13", Component_ComputeConnectorArea);
}

void buildActions(Form& f) {
  f.button("从样板读", "按钮_护栏从样板读", Template_LoadComponentModel);
  f.button("保存到样板", "按钮_护栏保存到模版", Template_SaveComponentModel);
  f.button("从模型读", "按钮_从模型读护栏", Template_ReadFromObject);
  f.button("保存到模型", "按钮_保存到模型护栏", Template_WriteIntoObjects);
  f.button("求单重", "按钮_求单重", Component_ShowUnitWeight);
  f.button("求米重", "按钮_求米重", Component_ShowWeightPerMetre);
  auto* zeroBusiness = f.add(new QCheckBox(q("经营置0")), "选择框_经营置0");
  QObject::connect(zeroBusiness, &QCheckBox::clicked, zeroBusiness, [](bool on) {
    // Acts on checking only; unchecking does not bring the former values back.
    if (on) Component_ApplyToPage(Component_ZeroBusiness);
  });
  auto* zeroModel = f.add(new QCheckBox(q("模型置0")), "选择框_模型置0");
  QObject::connect(zeroModel, &QCheckBox::clicked, zeroModel, [](bool on) {
    if (on) Component_ApplyToPage(Component_ZeroModel);
  });
}

// Insertion into CAD: the button and whether it draws into a new drawing.
void buildCadInsertion(Form& f) {
  // The hook is looked up at the click, not when the button is built, so it may be set after the
  // page exists.
  f.button("插入CAD", "按钮_插入CAD", [] { ComponentCadHooks.insertModelBlocks(); });
  f.add(new QCheckBox(q("新建文档")), "选择框_新建");
}

// Adding the button to the grid gives it the grid's widget as parent. Qt makes radio buttons with
// one parent exclusive, so the pair on one page does not affect the pair on another.
QRadioButton* radio(Form& f, const char* caption, const char* name) {
  return f.add(new QRadioButton(q(caption)), name);
}

void buildGuardrailPage(Form f) {
  f.box("高度：", "编辑框_护栏高度");
  f.box("层数：", "编辑框_护栏层数");
  radio(f, "圆管", "单选框_圆管");
  radio(f, "方管", "单选框_方管")->setChecked(true);
  f.button("置为连接杆", "按钮_置为连接杆", [] {
    // Changes only the visible text of row 0. The hidden combo keeps its item, so the kind remains
    // 0.
    if (auto* list = control<QListWidget>("列表框_模型")) list->item(0)->setText(q(kComponentTexts.connectingRod));
  });
  f.button("置为护栏", "按钮_置为护栏", [] {
    if (auto* list = control<QListWidget>("列表框_模型")) list->item(0)->setText(q(kComponentKinds[0].itemText));
  });
}

void buildUprightPage(Form f) {
  auto* sections = f.add(combo(kUprightSections, kUprightSectionCount), "组合框_立柱截面");
  // This signal also fires when code changes the index, which is why Component_ShowPageValues
  // blocks it while it fills the combo.
  QObject::connect(sections, &QComboBox::currentIndexChanged, sections, [] { Component_OnUprightSectionChosen(); });
  f.box("C型小边:", "编辑框_C型小边");
  f.button("读样板", "按钮_立柱读样板", Template_LoadUprightSection);
  f.button("存样板", "按钮_立柱存样板", Template_SaveUprightSection);
  f.button("置当前为护栏立柱", "按钮9", Template_SetGuardrailUpright);
}

void buildBeamPage(Form f) {
  auto* sections = f.add(combo(kBeamSections, kBeamSectionCount), "组合框_横梁截面");
  QObject::connect(sections, &QComboBox::currentIndexChanged, sections, [] { Component_OnBeamSectionChosen(); });
  f.box("C梁小边", "编辑框_c梁小边");
  f.box("梯梁内收", "编辑框_梯梁内收");
  f.button("读样板", "按钮_横梁读样板", Template_LoadBeamSection);
  f.button("存样板", "按钮_横梁存样板", Template_SaveBeamSection);
}

void buildDeckPage(Form f) {
  auto* flanges = f.add(new QWidget, "分组框_翻边");
  Form g = formOn(flanges);
  g.box("内小边", "编辑框_层板小边");
  g.box("外翻边", "编辑框_外翻边一");
  g.box("上翻边", "编辑框_上翻边1");
  auto* kinds = f.add(new QGroupBox, "分组框_层板类型");
  Form k = formOn(kinds);
  radio(k, "普通层板", "单选框_普通层板")->setChecked(true);
  radio(k, "钢扣板", "单选框_钢扣板");
  // Hides the whole group, with 普通层板 left as the checked choice.
  kinds->hide();
}

// The tab index equals the kind number, so the numbers used below are positions in
// kComponentKinds. Pages that get no form stay blank.
void buildAccessoryPages(QTabWidget* tabs) {
  QWidget* pages[kComponentAccessoryPageCount];
  for (int i = 0; i < kComponentAccessoryPageCount; ++i) {
    pages[i] = new QWidget;
    tabs->addTab(pages[i], q(kComponentKinds[i].pageCaption));
  }
  buildGuardrailPage(formOn(pages[0]));
  {
    Form f = formOn(pages[3]);
    f.box("A:", "编辑框_A");
    f.box("B:", "编辑框_B");
  }
  buildUprightPage(formOn(pages[4]));
  buildBeamPage(formOn(pages[5]));
  formOn(pages[8]).box("封板折边:", "编辑框_封板小边");
  {
    Form f = formOn(pages[9]);
    f.box("网格宽：", "编辑框_网络宽");
    f.box("网格高：", "编辑框_网络高");
    f.box("线  径:", "编辑框_线径");
  }
  {
    Form f = formOn(pages[10]);
    f.box("移门宽度：", "编辑框_移门宽");
    f.box("移门高度：", "编辑框_移门高");
    f.box("横向数量：", "编辑框_横数量");
    f.box("纵向数量：", "编辑框_竖数量");
    radio(f, "圆管", "单选框_移门圆管");
    // Named differently from the guardrail's 单选框_方管 because controls are looked up by name across
    // the whole panel window.
    radio(f, "方管", "单选框_方管1")->setChecked(true);
    f.add(new QLabel(q("脚轮未计算价格")), "标签_脚轮");
  }
  buildDeckPage(formOn(pages[11]));
  {
    Form f = formOn(pages[15]);
    auto* group = f.add(new QGroupBox(q("防撞护栏底脚")), "分组框_防撞护栏底脚");
    Form g = formOn(group);
    g.box("底脚外伸", "编辑框_底脚外伸");
    g.button("置为防撞护栏底脚", "按钮10", Template_SaveBarrierFoot);
    g.button("读防撞护栏底脚", "按钮11", Template_LoadBarrierFoot);
  }
  {
    Form f = formOn(pages[20]);
    f.box("弯头长度", "编辑框_弯头长度");
    f.add(new QCheckBox(q("双梁")), "选择框_双梁");
    f.add(new QCheckBox(q("三柱")), "选择框_三柱");
  }
  formOn(pages[21]).box("折边外伸", "编辑框_折边外伸");
}

}  // namespace

// The order matters: the boxes and accessory pages must exist before the code at the end finds
// them by name to hide or rename them. findChild is not tested for null there, so a renamed box
// must be changed in that list too.
void Component_BuildPage(QWidget* page) {
  auto* scroll = new QScrollArea(page);
  scroll->setObjectName("滚动框_其它模型");
  scroll->setGeometry(0, 35, kPanelWidth - 10, kPanelHeight - 80);
  scroll->setWidgetResizable(true);
  auto* content = new QWidget;
  Form f = formOn(content);
  buildKindGroup(f);
  buildSizes(f);
  f.add(new QLabel(q("细节参数")), "标签_细节参数");
  auto* accessory = f.add(new QTabWidget, "高级选择夹_附件");
  f.add(new QLabel(q("细节补充")), "标签_细节补充");
  buildBusiness(f);
  buildConnectingPiece(f);
  buildActions(f);
  buildCadInsertion(f);
  scroll->setWidget(content);
  buildAccessoryPages(accessory);
  // The shop drawings of the pages 封网 and 移门.
  Component_AddDrawingButtons(accessory);
  // Hidden at first: the kick plate's A and B, the closure plate's fold, two flanges.
  for (const char* name : {"编辑框_A", "编辑框_B", "编辑框_封板小边", "编辑框_外翻边一", "编辑框_上翻边1"}) {
    content->findChild<QWidget*>(q(name))->hide();
    content->findChild<QWidget*>(captionName(name))->hide();
  }
  // The beam-section inputs as the first section sets them; the label names the
  // creation of the panel uses for the two beam captions.
  content->findChild<QLabel*>("标签_c梁小边")->setObjectName("标签143");
  content->findChild<QLabel*>("标签_梯梁内收")->setObjectName("标签144");
  // The combos were filled before their signals were connected, so no handler has run for the
  // first section; its inputs are set here by hand.
  Component_ShowBeamSectionInputs(0);
  Component_BuildDrawingButtons(content);
}

// ---- Values and controls ---------------------------------------------------------------------

namespace {

// One table for reading and showing the yes/no values. A radio pair stores only its first button;
// the second is named so that a false value can be shown.
struct CheckMember {
  const char* name;
  bool ComponentPage::*member;
  const char* otherwise;  // the radio checked when the member is false (null: a check box)
};
const CheckMember kCheckMembers[] = {
    {"选择框_含税", &ComponentPage::含税, nullptr},
    {"单选框_圆管", &ComponentPage::圆管, "单选框_方管"},
    {"单选框_移门圆管", &ComponentPage::移门圆管, "单选框_方管1"},
    {"选择框_双梁", &ComponentPage::双梁, nullptr},
    {"选择框_三柱", &ComponentPage::三柱, nullptr},
};

struct ComboMember {
  const char* name;
  std::string ComponentPage::*member;
};
const ComboMember kComboMembers[] = {
    {"组合框_立柱截面", &ComponentPage::立柱截面},
    {"组合框_横梁截面", &ComponentPage::横梁截面},
};

}  // namespace

// Starts from a fresh page, so nothing of an earlier read remains. With no kind selected the combo
// gives -1, which becomes 0 to remain a valid table index.
ComponentPage Component_ReadPageControls() {
  ComponentPage page;
  page.kind = std::max(0, Panel_ControlValue("组合框_模型"));
  for (const ComponentTextControl& c : kComponentTextControls) page.*c.member = Panel_ControlText(c.name);
  page.颜色 = Panel_ControlValue("颜色选择器_附件");
  for (const CheckMember& c : kCheckMembers) page.*c.member = Panel_ControlValue(c.name) != 0;
  for (const ComboMember& c : kComboMembers) page.*c.member = Panel_ControlText(c.name);
  return page;
}

void Component_ShowPageValues(const ComponentPage& page) {
  if (!Panel_IsLoaded()) return;
  if (auto* kinds = control<QComboBox>("组合框_模型")) {
    // Blocked so that setting the kind here does not trigger slots connected to the combo.
    const QSignalBlocker quiet(kinds);
    kinds->setCurrentIndex(page.kind);
  }
  // Quietly, so that the length's follow rule does not overwrite the unfolded length.
  for (const ComponentTextControl& c : kComponentTextControls) {
    QWidget* w = control<QWidget>(c.name);
    if (!w) continue;
    const QSignalBlocker quiet(w);
    Panel_SetControlText(c.name, page.*c.member);
  }
  if (auto* picker = control<PanelColourPicker>("颜色选择器_附件")) {
    const QSignalBlocker quiet(picker);
    picker->setColour(page.颜色);
  }
  // For a radio pair the button to be on is set to 1 and its partner goes off by exclusivity: 圆管
  // false checks 单选框_方管. A check box receives the member itself.
  for (const CheckMember& c : kCheckMembers)
    Panel_SetControlValue(page.*c.member || !c.otherwise ? c.name : c.otherwise, c.otherwise ? 1 : page.*c.member);
  for (const ComboMember& c : kComboMembers) {
    auto* box = control<QComboBox>(c.name);
    if (!box) continue;
    const QSignalBlocker quiet(box);
    // A text that is not among the items gives -1 and leaves the combo without a selection. The
    // blocker keeps the section handler from running during the fill.
    box->setCurrentIndex(box->findText(QString::fromStdString(page.*c.member)));
  }
}

// Reads all controls, changes the copy and shows it again, so functions such as
// Component_ZeroModel need to know nothing of widgets.
void Component_ApplyToPage(void (*change)(ComponentPage&)) {
  ComponentPage page = Component_ReadPageControls();
  change(page);
  Component_ShowPageValues(page);
}

void Component_SetProcessGroups(const std::vector<std::string>& groups) {
  auto* box = control<QComboBox>("组合框_工艺组");
  if (!box) return;
  box->clear();
  for (const std::string& g : groups) box->addItem(QString::fromStdString(g));
  if (!groups.empty()) box->setCurrentIndex(0);
}

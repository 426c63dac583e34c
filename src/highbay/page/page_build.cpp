// The widgets of the page 立库设计, built from the design page's control table: each
// inner page a scrolled column of its loose controls and group boxes in table order,
// each control a row of caption, widget and the text after it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <map>
#include <string>

#include "highbay/highbay.h"
#include "highbay/page/asrs_page.h"
#include "highbay/page/page_internal.h"
#include "panel/panel.h"
#include "port/grid/grid.h"

namespace {

using K = AsrsControlKind;

// The goods colour that the initial 标签_R, 标签_G and 标签_B (1, 1, 0) stand for.
constexpr int kInitialGoodsColour = 0x00FFFF;

// One inner page while it is built: its column, the group boxes met so far and the
// grid of loose controls that takes the next control without a group.
struct PageBuild {
  QVBoxLayout* column = nullptr;
  std::map<std::string, QGridLayout*> groups;
  QGridLayout* loose = nullptr;
  std::map<std::string, QButtonGroup*>* radioSets = nullptr;
  QWidget* owner = nullptr;
};

QGridLayout* newGrid(QWidget* holder) {
  auto* grid = new QGridLayout(holder);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  return grid;
}

// The group box of that caption on the page, made at its first control; a group of
// the table (kind Group) gives it its name and its enable state.
QGridLayout* groupLayout(PageBuild& b, const char* caption, const AsrsPageControl* groupRow = nullptr) {
  auto found = b.groups.find(caption);
  if (found != b.groups.end()) return found->second;
  auto* box = new QGroupBox(AsrsPage_Q(caption));
  box->setObjectName(AsrsPage_Q(groupRow ? groupRow->name : (std::string("分组框_") + caption)));
  if (groupRow && (groupRow->flags & kAsrsDisabled)) box->setEnabled(false);
  b.column->addWidget(box);
  b.loose = nullptr;
  return b.groups[caption] = newGrid(box);
}

QGridLayout* layoutFor(PageBuild& b, const AsrsPageControl& c) {
  if (*c.group) return groupLayout(b, c.group);
  if (!b.loose) {
    auto* holder = new QWidget;
    b.column->addWidget(holder);
    b.loose = newGrid(holder);
  }
  return b.loose;
}

QWidget* makeTabs(const AsrsPageControl& c) {
  auto* tabs = new QTabWidget;
  int page = 0;
  for (const std::string& caption : AsrsPage_ControlItems(c.name))
    tabs->addTab(AsrsPage_MakeSketch(page++, tabs), AsrsPage_Q(caption));
  return tabs;
}

QWidget* makeRadio(const AsrsPageControl& c, PageBuild& b) {
  auto* radio = new QRadioButton(AsrsPage_Q(c.caption));
  QButtonGroup*& set = (*b.radioSets)[c.radioSet];
  if (!set) set = new QButtonGroup(b.owner);  // exclusive
  set->addButton(radio);
  radio->setChecked(c.state == 1);
  return radio;
}

QWidget* makeList(const AsrsPageControl& c) {
  auto* list = new QListWidget;
  for (const std::string& item : AsrsPage_ControlItems(c.name)) list->addItem(AsrsPage_Q(item));
  list->setMinimumHeight(c.kind == K::List ? 160 : 80);
  return list;
}

QWidget* makeGrid(const AsrsPageControl& c) {
  auto* view = new GridView;
  AsrsPage_ShapeGrid(c, *view);
  view->setMinimumHeight(120);
  return view;
}

QWidget* makeColour() {
  auto* picker = new PanelColourPicker;
  picker->setMinimumWidth(60);
  return picker;
}

// The widget of a control and whether it carries its own caption.
QWidget* makeWidget(const AsrsPageControl& c, PageBuild& b, bool& ownCaption) {
  ownCaption = true;
  switch (c.kind) {
    case K::Tabs: return makeTabs(c);
    case K::Check: {
      auto* box = new QCheckBox(AsrsPage_Q(c.caption));
      box->setChecked(c.state == 1);
      return box;
    }
    case K::Radio: return makeRadio(c, b);
    case K::Button: return new QPushButton(AsrsPage_Q(c.caption));
    default: break;
  }
  ownCaption = false;
  switch (c.kind) {
    case K::Edit: return new QLineEdit(AsrsPage_Q(c.initial));
    case K::Label: return new QLabel(AsrsPage_Q(c.initial));
    case K::Grid: return makeGrid(c);
    case K::List:
    case K::CheckList: return makeList(c);
    case K::Colour: return makeColour();
    default: return nullptr;
  }
}

// The caption before a widget, which shows and hides with it.
QLabel* addCaption(QGridLayout* grid, int row, const AsrsPageControl& c, QWidget* widget) {
  if (!*c.caption) return nullptr;
  auto* caption = new QLabel(AsrsPage_Q(c.caption));
  caption->setObjectName(AsrsPage_Q(std::string("标题_") + c.name));
  grid->addWidget(caption, row, 0);
  widget->setProperty("asrsCaption", QVariant::fromValue(static_cast<QObject*>(caption)));
  return caption;
}

void addControl(const AsrsPageControl& c, PageBuild& b) {
  if (c.kind == K::Group) {
    groupLayout(b, c.caption, &c);
    return;
  }
  bool ownCaption = false;
  QWidget* w = makeWidget(c, b, ownCaption);
  if (!w) return;
  w->setObjectName(AsrsPage_Q(c.name));
  QGridLayout* grid = layoutFor(b, c);
  const int row = grid->rowCount();
  const bool wide = c.kind == K::Grid || c.kind == K::Tabs || c.kind == K::List;
  QLabel* caption = ownCaption ? nullptr : addCaption(grid, row, c, w);
  grid->addWidget(w, row, 1, 1, wide ? 3 : 1);
  if (QWidget* spin = AsrsPage_MakeSpin(c)) grid->addWidget(spin, row, 2);
  if (*c.after) grid->addWidget(new QLabel(AsrsPage_Q(c.after)), row, 3);
  if (c.kind == K::Colour && std::string_view(c.name) == "颜色选择器_货物颜色")
    static_cast<PanelColourPicker*>(w)->setColour(kInitialGoodsColour);
  if (c.flags & kAsrsDisabled) w->setEnabled(false);
  if (c.flags & kAsrsHidden) {
    w->setVisible(false);
    if (caption) caption->setVisible(false);
  }
  AsrsPage_BindEvents(c, w);
}

QWidget* makeInnerPage(QTabWidget* tabs, const QString& caption) {
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  auto* inner = new QWidget;
  scroll->setWidget(inner);
  tabs->addTab(scroll, caption);
  return inner;
}

}  // namespace

void AsrsPage_Build(QWidget* page) {
  const AsrsPageControl* tabRow = AsrsPage_FindControl("高级选择夹_立库设计");
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(2, 30, 2, 2);  // 标签191 of the panel stands at the top left
  auto* tabs = new QTabWidget;
  tabs->setObjectName(AsrsPage_Q(tabRow->name));
  column->addWidget(tabs);
  auto* radioSets = new std::map<std::string, QButtonGroup*>;
  PageBuild builds[kAsrsInnerPageCount];
  int index = 0;
  for (const std::string& caption : AsrsPage_ControlItems(tabRow->name)) {
    QWidget* inner = makeInnerPage(tabs, AsrsPage_Q(caption));
    builds[index].column = new QVBoxLayout(inner);
    builds[index].radioSets = radioSets;
    builds[index].owner = page;
    ++index;
  }
  for (const AsrsPageControl& c : AsrsPage_Controls())
    if (c.page >= 0 && c.page < index) addControl(c, builds[c.page]);
  for (int i = 0; i < index; ++i) builds[i].column->addStretch(1);
  delete radioSets;  // the button groups belong to the page
  tabs->setCurrentIndex(0);
}

QWidget* AsrsPage_Widget(std::string_view name) {
  if (!PanelControls.window || name.empty()) return nullptr;
  return PanelControls.window->findChild<QWidget*>(AsrsPage_Q(name));
}

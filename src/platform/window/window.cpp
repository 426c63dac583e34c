// The window 平台设计 built in code from the catalogue of the platform's controls: the
// tab control 选择夹_平台 with its 18 pages, the buttons outside it, every control with
// its objectName, caption and items, bound both ways to the platform design model.
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <map>
#include <string>
#include <utility>

#include "panel/colour_picker.h"
#include "platform/platform.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "platform/templates.h"
#include "platform/window/platform_window.h"

namespace {

using K = PlatformControlKind;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The widget of a control and the caption beside it (null for the controls that carry
// their own: buttons, check boxes, radio buttons, group boxes, the tab control).
struct Bound {
  const PlatformControl* control = nullptr;
  QWidget* widget = nullptr;
  QLabel* caption = nullptr;
};

// A double click on a drawing-number box, a click on the caption 标签337.
class DrawingNumberWatch : public QObject {
 public:
  DrawingNumberWatch(QObject* parent, std::string box, QEvent::Type trigger)
      : QObject(parent), box(std::move(box)), trigger(trigger) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != trigger) return false;
    Platform_EditDrawingNumber(box);
    return true;
  }

 private:
  std::string box;
  QEvent::Type trigger;
};

void watchDrawingNumber(const PlatformControl& c, QWidget* w, QLabel* caption) {
  if (!Platform_IsDrawingNumberBox(c.name)) return;
  w->installEventFilter(new DrawingNumberWatch(w, c.name, QEvent::MouseButtonDblClick));
  if (c.name != "编辑框_底板图号" || !caption) return;
  caption->setObjectName(qs(kPlatformBasePlateNumberLabel));
  caption->installEventFilter(new DrawingNumberWatch(caption, c.name, QEvent::MouseButtonRelease));
}

class Window : public QWidget {
 public:
  Window() : QWidget(nullptr, Qt::Window) {}
  ~Window() override;
  bool closing = false;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

QPointer<Window> PlatformWindow;

// The widgets below are taken down after this part of the window is gone, and their
// focus events still come: from here on the window counts as unloaded.
Window::~Window() {
  if (PlatformWindow == this) PlatformWindow.clear();
}

std::map<std::string, Bound, std::less<>> PlatformWindowControls;
std::function<void(std::string_view)> PlatformOtherListener;  // a listener installed before the window

// The model's colour on the picker, without running the picker's change hook (which
// passes the user's choice of the colour dialog to the model).
void showColour(QWidget* w, int colour) {
  auto* picker = static_cast<PanelColourPicker*>(w);
  auto userChoice = std::exchange(picker->changed, nullptr);
  picker->setColour(colour);
  picker->changed = std::move(userChoice);
}

// The model's state of a control onto its widget, without raising the widget's signals.
void mirror(const Bound& bound) {
  const PlatformControl& c = *bound.control;
  QWidget* w = bound.widget;
  const QSignalBlocker block(w);
  switch (c.kind) {
    case K::Edit: {
      // An unchanged text keeps the cursor where the user is typing.
      auto* edit = static_cast<QLineEdit*>(w);
      if (edit->text() != qs(Platform_Text(c.name))) edit->setText(qs(Platform_Text(c.name)));
      break;
    }
    case K::Label: static_cast<QLabel*>(w)->setText(qs(Platform_Text(c.name))); break;
    case K::Check:
    case K::Radio: static_cast<QAbstractButton*>(w)->setChecked(Platform_Checked(c.name)); break;
    case K::Combo: static_cast<QComboBox*>(w)->setCurrentIndex(Platform_Index(c.name)); break;
    case K::List: static_cast<QListWidget*>(w)->setCurrentRow(Platform_Index(c.name)); break;
    case K::Colour: showColour(w, Platform_Colour(c.name)); break;
    case K::Tabs: static_cast<QTabWidget*>(w)->setCurrentIndex(Platform_ControlValue(c.name)); break;
    default: break;
  }
  const bool visible = Platform_Visible(c.name);
  if (c.kind != K::Tabs) w->setVisible(visible);
  w->setEnabled(Platform_Enabled(c.name));
  if (bound.caption) bound.caption->setVisible(visible);
}

void mirrorControl(std::string_view name) {
  if (!PlatformWindow || PlatformWindow->closing) return;
  const auto found = PlatformWindowControls.find(name);
  if (found != PlatformWindowControls.end()) mirror(found->second);
}

void onModelChanged(std::string_view name) {
  if (PlatformOtherListener) PlatformOtherListener(name);
  mirrorControl(name);
}

// ---- Widgets of each kind, their user signals to the model's entry points -----------------------

QWidget* makeWidget(const PlatformControl& c, QWidget* parent) {
  const std::string name = c.name;
  switch (c.kind) {
    case K::Edit: {
      auto* edit = new QLineEdit(parent);
      QObject::connect(edit, &QLineEdit::textEdited, edit,
                       [name](const QString& text) { Platform_UserEdit(name, text.toStdString()); });
      return edit;
    }
    case K::Label: return new QLabel(parent);
    case K::Check:
    case K::Radio:
    case K::Button: {
      QAbstractButton* button = nullptr;
      if (c.kind == K::Check) button = new QCheckBox(parent);
      else if (c.kind == K::Radio) button = new QRadioButton(parent);
      else button = new QPushButton(parent);
      button->setText(qs(c.label));
      // The model keeps a radio group exclusive (groups share a page).
      if (c.kind == K::Radio) button->setAutoExclusive(false);
      QObject::connect(button, &QAbstractButton::clicked, button, [name] {
        Platform_UserClick(name);
        if (PlatformOperation run = PlatformWindow_ButtonOf(name)) run();
        mirrorControl(name);  // a click the model refused leaves the widget as the model is
      });
      return button;
    }
    case K::Combo: {
      auto* combo = new QComboBox(parent);
      for (const std::string& item : c.items) combo->addItem(qs(item));
      QObject::connect(combo, &QComboBox::activated, combo, [name](int index) { Platform_UserChoose(name, index); });
      return combo;
    }
    case K::List: {
      auto* list = new QListWidget(parent);
      for (const std::string& item : c.items) list->addItem(qs(item));
      QObject::connect(list, &QListWidget::currentRowChanged, list, [name](int row) { Platform_UserChoose(name, row); });
      return list;
    }
    case K::Colour: {
      // A click offers the colour dialog over the colour shown; a confirmed new colour
      // is written to the model, which runs no handler for it.
      auto* picker = new PanelColourPicker(parent);
      picker->changed = [name](int colour) { Platform_SetColour(name, colour); };
      return picker;
    }
    case K::Grid: return new GridView(parent);
    case K::Group: {
      auto* box = new QGroupBox(qs(c.label), parent);
      new QGridLayout(box);
      return box;
    }
    default: return nullptr;
  }
}

bool carriesOwnCaption(K kind) {
  return kind == K::Check || kind == K::Radio || kind == K::Button || kind == K::Group || kind == K::Grid;
}

// Two columns of caption and control; a group box takes a whole row.
void place(QGridLayout* grid, QLabel* caption, QWidget* w, bool wide) {
  const int n = grid->property("placed").toInt();
  if (wide) {
    const int row = (n + 1) / 2;
    grid->addWidget(w, row, 0, 1, 4);
    grid->setProperty("placed", (row + 1) * 2);
    return;
  }
  const int row = n / 2, column = (n % 2) * 2;
  if (caption) grid->addWidget(caption, row, column);
  grid->addWidget(w, row, caption ? column + 1 : column, 1, caption ? 1 : 2);
  grid->setProperty("placed", n + 1);
}

// The group box that holds a control: a group box of the catalogue by its name, or one
// titled with the caption the control is filed under.
QGridLayout* containerOf(const PlatformControl& c, QGridLayout* page, std::map<std::string, QGroupBox*>& captioned) {
  if (c.group.empty()) return page;
  const auto named = PlatformWindowControls.find(c.group);
  if (named != PlatformWindowControls.end()) return static_cast<QGridLayout*>(named->second.widget->layout());
  QGroupBox*& box = captioned[c.group];
  if (!box) {
    box = new QGroupBox(qs(c.group), page->parentWidget());
    new QGridLayout(box);
    place(page, nullptr, box, true);
  }
  return static_cast<QGridLayout*>(box->layout());
}

void buildControls(QTabWidget* tabs, QVBoxLayout* outside) {
  std::vector<QGridLayout*> pages;
  std::vector<std::map<std::string, QGroupBox*>> captioned(kPlatformPageCount);
  const PlatformControl* tabControl = Platform_FindControl("选择夹_平台");
  for (const std::string& title : tabControl->items) {
    auto* scroll = new QScrollArea;
    auto* page = new QWidget;
    pages.push_back(new QGridLayout(page));
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    tabs->addTab(scroll, qs(title));
  }
  PlatformWindowControls["选择夹_平台"] = {tabControl, tabs, nullptr};
  for (const PlatformControl& c : Platform_Catalogue()) {
    if (c.kind == K::Tabs) continue;
    const bool onPage = c.page >= 0 && c.page < static_cast<int>(pages.size());
    QGridLayout* grid = onPage ? containerOf(c, pages[static_cast<std::size_t>(c.page)], captioned[static_cast<std::size_t>(c.page)]) : nullptr;
    QWidget* parent = grid ? grid->parentWidget() : outside->parentWidget();
    QWidget* w = makeWidget(c, parent);
    if (!w) continue;
    w->setObjectName(qs(c.name));
    QLabel* caption = carriesOwnCaption(c.kind) || c.label.empty() ? nullptr : new QLabel(qs(c.label), parent);
    if (grid) place(grid, caption, w, c.kind == K::Group || c.kind == K::Grid);
    else outside->addWidget(w);
    PlatformWindowControls[c.name] = {&c, w, caption};
    watchDrawingNumber(c, w, caption);
  }
  for (QGridLayout* page : pages) page->setRowStretch(page->rowCount(), 1);
}

void Window::closeEvent(QCloseEvent* event) {
  // Closing unloads: the window deletes itself; the inputs stay in the model.
  closing = true;
  PlatformWindowControls.clear();
  PlatformControlChanged = PlatformOtherListener;
  event->accept();
}

}  // namespace

void Platform_OnWindowCreated() {
  PlatformWizardStep = 0;
  Template_LoadPlatformAll();
}

void PlatformWindow_ReloadPages() {
  if (PlatformWindow_IsLoaded()) Template_LoadPlatformAll();
}

bool PlatformWindow_IsLoaded() { return PlatformWindow && !PlatformWindow->closing; }

void PlatformWindow_Load() {
  if (PlatformWindow_IsLoaded()) return;
  Platform_ResetDesign();
  Platform_OnWindowCreated();
  auto* window = new Window;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setObjectName(qs(kPlatformWindowName));
  window->setWindowTitle(qs(kPlatformWindowName));
  window->resize(kPlatformWindowWidth, kPlatformWindowHeight);
  auto* layout = new QHBoxLayout(window);
  auto* tabs = new QTabWidget(window);
  tabs->setObjectName(QStringLiteral("选择夹_平台"));
  layout->addWidget(tabs, 1);
  auto* outside = new QVBoxLayout;
  layout->addLayout(outside);
  PlatformWindowControls.clear();
  buildControls(tabs, outside);
  outside->addStretch(1);
  QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [](int page) { Platform_UserChoose("选择夹_平台", page); });
  PlatformWindow = window;
  for (const auto& [name, bound] : PlatformWindowControls) mirror(bound);
  // The hardware list starts from the run folder's sheet; a missing sheet leaves it empty.
  if (GridView* hardware = PlatformWindow_HardwareGrid()) {
    Grid_LoadSheet(hardware->grid, Sys_RunPath("7.egd"));
    hardware->refresh();
  }
  PlatformOtherListener = PlatformControlChanged;
  PlatformControlChanged = onModelChanged;
}

void PlatformWindow_Unload() {
  if (!PlatformWindow) return;
  Window* window = PlatformWindow;
  window->closing = true;
  PlatformWindowControls.clear();
  PlatformControlChanged = PlatformOtherListener;
  delete window;
}

void PlatformWindow_Show() {
  PlatformWindow_Load();
  Doc_KeepBesideMainWindow(PlatformWindow);
  PlatformWindow->show();
  PlatformWindow->raise();
  PlatformWindow->activateWindow();
}

QWidget* PlatformWindow_Control(std::string_view name) {
  if (!PlatformWindow_IsLoaded()) return nullptr;
  const auto found = PlatformWindowControls.find(name);
  return found == PlatformWindowControls.end() ? nullptr : found->second.widget;
}

GridView* PlatformWindow_HardwareGrid() { return dynamic_cast<GridView*>(PlatformWindow_Control("高级表格_五金")); }

void PlatformWindow_FocusControl(std::string_view name) {
  if (QWidget* w = PlatformWindow_Control(name)) w->setFocus();
}

void PlatformWindow_WireHooks(DocDesignWindow& hooks) {
  hooks.isLoaded = PlatformWindow_IsLoaded;
  hooks.unload = PlatformWindow_Unload;
  hooks.show = PlatformWindow_Show;
  hooks.focusControl = PlatformWindow_FocusControl;
  hooks.gridView = [](std::string_view name) { return dynamic_cast<GridView*>(PlatformWindow_Control(name)); };
  hooks.saveHardwareGrid = [](const std::string& path) {
    GridView* hardware = PlatformWindow_HardwareGrid();
    return hardware && Grid_SaveSheet(hardware->grid, path).ok();
  };
}

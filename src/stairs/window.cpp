// The window 楼梯设计: a top-level Qt widget built in code, its board 画板_楼梯 that
// shows the preview image, its tab control 选择夹_楼梯, the form defaults, the
// connections of its controls to the field changes and the event table, and its
// controls by objectName.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

#include "common/text.h"
#include "document/main_window.h"
#include "stairs/stairs.h"
#include "stairs/window_internal.h"

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string nameOf(const QObject* object) { return object->objectName().toStdString(); }
// A spin button pressed: +1 up, -1 down, however far a key or the wheel would step.
int spinStep(int steps) { return steps > 0 ? 1 : -1; }

// A text field with spin buttons: any text may be typed (the calculation checks the
// numbers), and a spin is an event of the window. 编辑框_绘图倍数 first steps its own
// whole number by 1 within its range, as a spin box does.
class SpinField : public QAbstractSpinBox {
 public:
  using QAbstractSpinBox::QAbstractSpinBox;
  using QAbstractSpinBox::lineEdit;
  bool stepsItself = false;
  int minimum = 0, maximum = 0;

  void stepBy(int steps) override {
    const std::string name = nameOf(this);
    if (stepsItself) {
      if (const std::string bad = Stairs_BadNumber({name}); !bad.empty()) return Stairs_RefuseBadNumber(bad);
      const long long value = std::clamp<long long>(Text_ToInt(text().toStdString()) + spinStep(steps), minimum, maximum);
      lineEdit()->setText(QString::number(value));
    }
    Stairs_OnEvent(name, StairsEvent::Spin, spinStep(steps));
  }

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
};

// 画板_楼梯: paints the preview image, which the calculation draws.
class Board : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, StairsPreviewCanvas.image);
  }
  void mouseDoubleClickEvent(QMouseEvent*) override { Stairs_OnEvent(kStairsBoardName, StairsEvent::DoubleClick); }
};

// A field that loses the focus raises its event.
class FocusWatch : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) Stairs_OnEvent(nameOf(watched), StairsEvent::FocusLost);
    return false;
  }
};

class Window : public QWidget {
 public:
  Window() : QWidget(nullptr, Qt::Window) {}
  ~Window() override;
  bool closing = false;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    Stairs_OnWindowResized();
  }
  void closeEvent(QCloseEvent* event) override;
};

QPointer<Window> StairsWindow;

// The widgets below are taken down after this part of the window is gone, and their
// focus events still come: from here on the window counts as unloaded.
Window::~Window() {
  if (StairsWindow == this) StairsWindow.clear();
}

StairsControls StairsWindowControls;

void Window::closeEvent(QCloseEvent* event) {
  // Closing unloads: the window deletes itself, and no event of it runs meanwhile.
  closing = true;
  StairsWindowControls.clear();
  StairsPreviewCanvas.shown = nullptr;
  event->accept();
}

QWidget* control(std::string_view name) {
  if (!StairsWindow_IsLoaded()) return nullptr;
  const auto found = StairsWindowControls.find(name);
  return found == StairsWindowControls.end() ? nullptr : found->second;
}

QLineEdit* lineEditOf(QWidget* w) {
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit;
  if (qobject_cast<QAbstractSpinBox*>(w)) return w->findChild<QLineEdit*>();
  return nullptr;
}

void applyFormDefaults() {
  for (int i = 0; i < kStairsFormDefaultCount; ++i) {
    const StairsFormDefault& d = kStairsFormDefaults[i];
    if (d.text)
      StairsWindow_SetControlText(d.control, d.text);
    else
      StairsWindow_SetControlValue(d.control, d.value);
  }
  if (QWidget* group = control("分组框_自定义")) group->setEnabled(StairsWindow_ControlValue("选择框_自定义") == 1);
}

// Changes, clicks and focus losses of every control; controls whose action is not
// built are disabled.
void connectControls(Window* window) {
  auto* focus = new FocusWatch(window);
  for (const auto& [name, w] : StairsWindowControls) {
    const std::string field = name;
    const auto changed = [field] {
      if (StairsWindow_IsLoaded()) Stairs_OnFieldChanged(field);
    };
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      QObject::connect(edit, &QLineEdit::textChanged, changed);
      edit->installEventFilter(focus);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
      QObject::connect(lineEditOf(spin), &QLineEdit::textChanged, changed);
      spin->installEventFilter(focus);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      QObject::connect(button, &QAbstractButton::clicked, [field, button] {
        Stairs_OnEvent(field, StairsEvent::Click);
        if (qobject_cast<QRadioButton*>(button))
          Stairs_OnEvent(field, StairsEvent::ClickSelected, 0, button->isChecked());
      });
    }
  }
  for (int i = 0; i < kStairsEventCount; ++i)
    if (!kStairsEvents[i].action)
      if (QWidget* w = control(kStairsEvents[i].control)) w->setEnabled(false);
}

}  // namespace

QWidget* StairsWindow_MakeSpinField(QWidget* parent) { return new SpinField(parent); }
QWidget* StairsWindow_MakeScaleBox(QWidget* parent) {
  auto* box = new SpinField(parent);
  box->stepsItself = true;
  box->minimum = kStairsScaleMinimum;
  box->maximum = kStairsScaleMaximum;
  return box;
}

// ---- Lifecycle ----------------------------------------------------------------------------------

bool StairsWindow_IsLoaded() { return StairsWindow && !StairsWindow->closing; }

void StairsWindow_Load() {
  if (StairsWindow_IsLoaded()) return;
  auto* window = new Window;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setObjectName(qs(kStairsWindowName));
  window->setWindowTitle(qs(kStairsWindowName));
  window->resize(kStairsWindowWidth, kStairsWindowHeight);
  auto* board = new Board(window);
  board->setObjectName(qs(kStairsBoardName));
  board->setGeometry(9, 12, 528, 352);
  auto* tab = new QTabWidget(window);
  tab->setObjectName(qs(kStairsTabName));
  tab->setGeometry(6, 378, 536, 121);
  StairsWindowControls.clear();
  StairsWindowControls[kStairsBoardName] = board;
  StairsWindowControls[kStairsTabName] = tab;
  StairsWindow_BuildPages(tab, StairsWindowControls);
  StairsWindow = window;
  StairsCanvas_SetSize(board->width(), board->height());
  StairsCanvas_Clear();
  StairsPreviewCanvas.shown = [board = QPointer<Board>(board)] {
    if (board) board->update();
  };
  // Creation raises no event: the defaults go in before the controls are connected.
  applyFormDefaults();
  connectControls(window);
}

void StairsWindow_Unload() {
  if (!StairsWindow) return;
  Window* window = StairsWindow;
  window->closing = true;
  StairsWindowControls.clear();
  StairsPreviewCanvas.shown = nullptr;
  delete window;
}

void StairsWindow_Show() {
  StairsWindow_Load();
  Doc_KeepBesideMainWindow(StairsWindow);
  StairsWindow->show();
  StairsWindow->raise();
  StairsWindow->activateWindow();
}

// ---- Controls by objectName ----------------------------------------------------------------------

std::string StairsWindow_ControlText(std::string_view name) {
  QWidget* w = control(name);
  QString text;
  if (QLineEdit* edit = lineEditOf(w)) text = edit->text();
  else if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
  else if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
  return text.toStdString();
}

int StairsWindow_ControlValue(std::string_view name) {
  QWidget* w = control(name);
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->isChecked() ? 1 : 0;
  if (auto* tab = qobject_cast<QTabWidget*>(w)) return tab->currentIndex();
  if (QLineEdit* edit = lineEditOf(w)) return static_cast<int>(Text_ToInt(edit->text().toStdString()));
  return 0;
}

void StairsWindow_SetControlText(std::string_view name, std::string_view text) {
  QWidget* w = control(name);
  if (QLineEdit* edit = lineEditOf(w)) edit->setText(qs(text));
  else if (auto* label = qobject_cast<QLabel*>(w)) label->setText(qs(text));
}

void StairsWindow_SetControlValue(std::string_view name, int value) {
  QWidget* w = control(name);
  if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setChecked(value == 1);
  else if (auto* tab = qobject_cast<QTabWidget*>(w)) tab->setCurrentIndex(value);
  else if (QLineEdit* edit = lineEditOf(w)) edit->setText(QString::number(value));
}

void StairsWindow_FocusControl(std::string_view name) {
  if (QWidget* w = control(name)) w->setFocus();
}

DocDesignWindow StairsWindow_Hooks() {
  DocDesignWindow hooks;
  hooks.isLoaded = StairsWindow_IsLoaded;
  hooks.unload = StairsWindow_Unload;
  hooks.show = StairsWindow_Show;
  hooks.controlText = StairsWindow_ControlText;
  hooks.controlValue = StairsWindow_ControlValue;
  hooks.setControlText = StairsWindow_SetControlText;
  hooks.setControlValue = StairsWindow_SetControlValue;
  hooks.focusControl = StairsWindow_FocusControl;
  return hooks;
}

// ---- Actions on the window's own widgets ------------------------------------------------------------

void Stairs_ArrangeWindow() {
  QWidget* board = control(kStairsBoardName);
  QWidget* tab = control(kStairsTabName);
  if (!board || !tab) return;
  const int w = StairsWindow->width(), h = StairsWindow->height();
  board->setGeometry(10, 5, w - 20, h - 160);
  tab->setGeometry(10, board->height() + 15, w - 20, tab->height());
  StairsCanvas_SetSize(board->width(), board->height());
}

void Stairs_OnOwnStepsClicked(int) {
  if (QWidget* group = control("分组框_自定义")) group->setEnabled(StairsWindow_ControlValue("选择框_自定义") == 1);
  Stairs_Recalculate();
}

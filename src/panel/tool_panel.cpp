#include "panel/tool_panel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "cad/dimensions.h"
#include "document/main_window.h"
#include "document/selection.h"
#include "document/window_ini.h"
#include "editor/editor_state.h"

PanelHookTable PanelHooks;
PanelControlsRecord PanelControls;

namespace {

void forgetWindow() { PanelControls = {}; }

struct ToolPanelWidget : QWidget {
  // Closed by the user: the closing handler, then the window goes (unloaded).
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    if (PanelControls.window != this) return;
    Panel_OnClosing();
    forgetWindow();
    deleteLater();
  }
};

// The two zeroing switches of the component page, each written to its key of the ini
// on every change. A write that fails leaves the box as the file says.
struct ZeroSwitch {
  QCheckBox* PanelControlsRecord::*box;
  const char* name;
  const char* caption;
  WindowIniItem item;
  int left, top;  // on page 5, pixels
};
const ZeroSwitch kZeroSwitches[] = {
    {&PanelControlsRecord::选择框_x坐标, "选择框_x坐标", "x坐标置0", WindowIniItem::ZeroX, 10, 10},
    {&PanelControlsRecord::选择框_y坐标, "选择框_y坐标", "y坐标置0", WindowIniItem::ZeroY, 110, 10},
};

void buildZeroSwitches(QWidget* page) {
  for (const ZeroSwitch& z : kZeroSwitches) {
    auto* box = new QCheckBox(QString::fromUtf8(z.caption), page);
    box->setObjectName(QString::fromUtf8(z.name));
    box->move(z.left, z.top);
    QObject::connect(box, &QCheckBox::toggled, box, [box, item = z.item](bool checked) {
      if (WindowIni_WriteZero(item, checked)) return;
      const QSignalBlocker quiet(box);
      box->setChecked(WindowIni_ReadZero(item));
    });
    PanelControls.*z.box = box;
  }
}

// The box as its key reads, without writing the key back.
void readZeroSwitch(const ZeroSwitch& z) {
  QCheckBox* box = PanelControls.*z.box;
  const QSignalBlocker quiet(box);
  box->setChecked(WindowIni_ReadZero(z.item));
}

// 标签191: a caption whose click (the release of the left button on it) runs its hook.
struct CaptionClick : QObject {
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) PanelHooks.verticalBraceCaptionClicked();
    return false;
  }
};

void buildVerticalBraceCaption(QWidget* page) {
  auto* caption = new QLabel(QString::fromUtf8(kPanelVerticalBraceCaption), page);
  caption->setObjectName(QString::fromUtf8(kPanelVerticalBraceCaptionName));
  caption->move(10, 10);
  caption->installEventFilter(new CaptionClick(caption));
}

void buildWindow() {
  auto* window = new ToolPanelWidget;
  window->setWindowTitle(QString::fromUtf8(kPanelCaption));
  window->resize(kPanelWidth, kPanelHeight);
  auto* tabs = new QTabWidget(window);
  tabs->setObjectName(QString::fromUtf8(kPanelTabName));
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tabs);
  QWidget* pages[kPanelPageCount];
  for (int i = 0; i < kPanelPageCount; ++i) {
    pages[i] = new QWidget;
    tabs->addTab(pages[i], QString::fromUtf8(kPanelPageCaptions[i]));
  }
  PanelControls.window = window;
  PanelControls.高级选择夹1 = tabs;
  buildZeroSwitches(pages[PanelPageModels]);
  buildVerticalBraceCaption(pages[PanelPageHighBay]);
  for (int i = 0; i < kPanelPageCount; ++i)
    if (PanelHooks.buildPage[i]) PanelHooks.buildPage[i](pages[i]);
  QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [] { PanelHooks.mainTabChanged(); });
}

}  // namespace

bool Panel_IsLoaded() { return PanelControls.window != nullptr; }

void Panel_Load() {
  if (Panel_IsLoaded()) return;
  buildWindow();
  Panel_OnCreated();
}

void Panel_Show() {
  Panel_Load();
  Doc_KeepBesideMainWindow(PanelControls.window);
  // A panel that a tool minimised (画立库 frees the board that way) comes back as it
  // was: show() alone leaves a minimised window minimised.
  QWidget* window = PanelControls.window;
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  PanelControls.window->show();
  PanelControls.window->raise();
  PanelControls.window->activateWindow();
}

void Panel_Unload() {
  if (!Panel_IsLoaded()) return;
  QWidget* window = PanelControls.window;
  Panel_OnClosing();
  forgetWindow();
  delete window;
}

void Panel_SetPage(int page) {
  if (PanelControls.高级选择夹1) PanelControls.高级选择夹1->setCurrentIndex(page);
}

void Panel_OnCreated() {
  CompCadScaleCounter = kPanelCadScaleCounterStart;
  PanelControls.window->move(kPanelLeft, kPanelTop);
  for (const ZeroSwitch& z : kZeroSwitches) readZeroSwitch(z);
  if (!SelectionIds.empty()) {
    PanelHooks.showObjectProperties(SelectionIds.front());
    Panel_SetPage(PanelPageProperties);
  } else {
    Panel_SetPage(PanelPageModels);
  }
}

void Panel_OnClosing() { Editor_ArmTool("工具面板关闭"); }

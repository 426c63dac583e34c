// The main window: its controls, the popup menu 菜单, and the modal loop that
// 外部接口_短消息 waits in.
#include "document/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QMetaObject>
#include <QProgressBar>
#include <QWindow>

#include "document/database.h"
#include "port/grid/grid.h"
#include "port/ui/ui.h"

// Builds the main window with its board, page grids, progress bar and popup menu, and keeps it in
// a modal loop until a close is accepted. Doc_LoadMainWindow drives this: create the controls,
// read the template into them, show, wait, destroy. The controls are reached through shared
// pointers that are null while no window exists, so the helpers test them first. Design windows
// are reached through optional callbacks, and an unbound one does nothing or gives a default.
QMainWindow* DocMainWindow = nullptr;
QWidget* DocBoardArea = nullptr;
QWidget* DocBoard = nullptr;
GridView* DocPageGrids[3] = {};
QMenu* DocPopupMenu = nullptr;
QProgressBar* DocProgressBar = nullptr;
DocDesignWindow DocToolPanelWindow;
DocDesignWindow DocStairsWindow;
DocDesignWindow DocPlatformWindow;

namespace {

// The submenus of 菜单 and their items. The File items that manage the document are
// bound here; the other items are bound by the subsystems that own their commands.
struct MenuRow {
  const char* menu;
  std::vector<const char*> items;
};
// A caption also becomes the object name by which Doc_MenuAction finds the item, so it has to be
// unique across all submenus.
const MenuRow kMenuRows[] = {
    {"文件", {"新建", "打开", "保存", "另存为", "存为样板", "普通图片", "高精图片", "高精图片2", "普通PDF", "高精PDF",
              "快速PDF", "存为CAD"}},
    {"视图", {"模型", "布局", "前视图", "后视图", "左视图", "右视图", "俯视图", "轴测图", "二维平面", "效果图", "三维效果",
              "透视图"}},
    {"灯光", {"灯光设置"}},
    {"绘图", {"地板", "墙体", "柱子", "货架", "矩形", "矩形2", "箭头", "楼板", "护栏", "楼梯", "横梁", "立柱", "平台"}},
    {"属性", {"颜色(C)", "长度(V)", "宽度(B)", "高度(N)", "标高(M)", "角度(R)"}},
    {"控制", {"选择", "平移", "缩放", "移动", "复制", "阵列", "特性", "旋转", "锁定", "解锁", "删除"}},
    {"标注", {"水平标注(H)", "垂直标注(J)", "斜线标注(K)"}},
    {"导出", {"组件清单", "录像设置"}},
};

struct FileCommand {
  const char* caption;
  void (*run)();
};
// 保存 needs a lambda because Doc_SaveLayout returns bool while run returns nothing.
const FileCommand kFileCommands[] = {
    {"新建", Doc_New},
    {"打开", Doc_Open},
    {"保存", [] { Doc_SaveLayout(); }},
    {"另存为", Doc_SaveAs},
    {"存为样板", Doc_SaveAsTemplate},
};

// Remembers a close asked for before the window is shown; Doc_LoadMainWindow then skips the modal
// loop.
bool CloseRequested = false;

struct MainWindowWidget : QMainWindow {
  QEventLoop* loop = nullptr;
  // A refused close ignores the event, which keeps both window and loop alive. Only an accepted
  // one ends the loop, if one is running.
  void closeEvent(QCloseEvent* event) override {
    if (!Doc_OnMainWindowClose()) {
      event->ignore();
      return;
    }
    event->accept();
    if (loop) loop->quit();
  }
  void mouseDoubleClickEvent(QMouseEvent*) override { Doc_PopupMenu(); }
};

// The board fills the board area until the board's own sizing takes over.
struct BoardAreaWidget : QWidget {
  using QWidget::QWidget;
  void resizeEvent(QResizeEvent*) override {
    if (DocHooks.mainWindowResized) DocHooks.mainWindowResized();
    else if (DocBoard) DocBoard->setGeometry(rect());
  }
};

QMenu* buildPopupMenu(QWidget* parent) {
  auto* popup = new QMenu(parent);
  popup->setObjectName("菜单");
  for (const MenuRow& row : kMenuRows) {
    QMenu* menu = popup->addMenu(QString::fromUtf8(row.menu));
    menu->setObjectName(QString::fromUtf8(row.menu));
    for (const char* item : row.items) {
      QAction* action = menu->addAction(QString::fromUtf8(item));
      action->setObjectName(QString::fromUtf8(item));
    }
  }
  // Each caption must also stand in kMenuRows, or findChild returns null and the command stays
  // unbound.
  for (const FileCommand& command : kFileCommands)
    QObject::connect(popup->findChild<QAction*>(QString::fromUtf8(command.caption)), &QAction::triggered, command.run);
  return popup;
}

void buildBoardArea(QMainWindow* window) {
  DocBoardArea = new BoardAreaWidget(window);
  DocBoardArea->setObjectName("画板区");
  window->setCentralWidget(DocBoardArea);
  DocBoard = DocHooks.createBoard ? DocHooks.createBoard(DocBoardArea) : nullptr;
  if (!DocBoard) DocBoard = new QWidget(DocBoardArea);
  DocBoard->setParent(DocBoardArea);
  DocBoard->setObjectName("画板1");
  // The grids hold the sheets of the open layout even while hidden: a read fills them and a save
  // takes its text from them.
  for (int i = 0; i < 3; ++i) {
    DocPageGrids[i] = new GridView(DocBoardArea);
    DocPageGrids[i]->setObjectName(QString::fromUtf8(kDocPageGridNames[i]));
    DocPageGrids[i]->setThinBorder(true);
    DocPageGrids[i]->hide();
  }
  DocProgressBar = new QProgressBar(DocBoardArea);
  DocProgressBar->setObjectName(QString::fromUtf8(kDocProgressBarName));
  DocProgressBar->setRange(0, 100);
  DocProgressBar->hide();
}

// The close is queued, so the calling code returns to the event loop before closeEvent runs. A
// window not yet visible only gets the flag.
void requestClose() {
  CloseRequested = true;
  if (DocMainWindow && DocMainWindow->isVisible())
    QMetaObject::invokeMethod(DocMainWindow, "close", Qt::QueuedConnection);
}

void forgetWindow() {
  DocMainWindow = nullptr;
  DocBoardArea = nullptr;
  DocBoard = nullptr;
  for (GridView*& grid : DocPageGrids) grid = nullptr;
  DocPopupMenu = nullptr;
  DocProgressBar = nullptr;
}

}  // namespace

QAction* Doc_MenuAction(std::string_view caption) {
  if (!DocPopupMenu) return nullptr;
  return DocPopupMenu->findChild<QAction*>(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void Doc_PopupMenu() {
  if (!DocPopupMenu) return;
  UiPoint at = Ui_MousePosition();
  DocPopupMenu->popup(QPoint(at.x, at.y));
}

QMainWindow* Doc_CreateMainWindow() {
  Ui_EnsureApplication();
  auto* window = new MainWindowWidget;
  DocMainWindow = window;
  window->setObjectName(kDocMainWindowName);
  window->setWindowTitle(kDocBaseTitle);
  window->resize(1200, 800);
  buildBoardArea(window);
  DocPopupMenu = buildPopupMenu(window);
  // Runs after DocPopupMenu is set, because Doc_MenuAction finds nothing before that.
  if (DocHooks.bindMenus) DocHooks.bindMenus();
  DocHooks.closeMainWindow = requestClose;
  return window;
}

// Centres the bar across the board and puts its top edge at half the board's height. A board at
// (100, 50) sized 800 x 600 with a bar 200 wide gives x = 100 + 600 / 2 = 400 and y = 50 + 300 =
// 350.
void Doc_PlaceProgressBar() {
  if (!DocProgressBar || !DocBoard) return;
  const QPoint board = DocBoard->pos();
  DocProgressBar->move(board.x() + (DocBoard->width() - DocProgressBar->width()) / 2,
                       board.y() + DocBoard->height() / 2);
  DocProgressBar->raise();
  DocProgressBar->show();
}

void Doc_SetProgressValue(int value) {
  if (!DocProgressBar) return;
  DocProgressBar->setValue(value);
  // Paints at once, so progress shows even while long work keeps the event loop from running.
  DocProgressBar->repaint();
}

void Doc_HideProgressBar() {
  if (DocProgressBar) DocProgressBar->hide();
}

void Doc_SetTitle(std::string_view title) {
  if (DocMainWindow) DocMainWindow->setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
}

void Doc_LoadMainWindow() {
  CloseRequested = false;
  auto* window = static_cast<MainWindowWidget*>(Doc_CreateMainWindow());
  window->setWindowModality(Qt::ApplicationModal);
  // Needs the finished controls, since reading the template fills the page grids.
  const bool created = Doc_OnMainWindowCreated();
  if (created && !CloseRequested) {
    QEventLoop loop;
    window->loop = &loop;
    window->show();
    loop.exec();
    window->loop = nullptr;
  } else {
    // The loop never ran, so no closeEvent did the closing steps; they are run here to close the
    // database and delete its working file.
    Doc_OnMainWindowClose();
  }
  DocHooks.closeMainWindow = nullptr;
  Doc_DestroyMainWindow(window);
}

// Qt deletes the child widgets along with the window, so the shared pointers must be cleared with
// it.
void Doc_DestroyMainWindow(QMainWindow* window) {
  delete window;
  forgetWindow();
}

// A window without an isLoaded callback counts as not loaded, so a save then falls back to the
// stored hardware sheet.
bool Doc_IsLoaded(const DocDesignWindow& window) { return window.isLoaded && window.isLoaded(); }

void Doc_UnloadIfLoaded(DocDesignWindow& window) {
  if (Doc_IsLoaded(window) && window.unload) window.unload();
}

void Doc_ShowWindow(DocDesignWindow& window) {
  if (window.show) window.show();
}

std::string Doc_ControlText(const DocDesignWindow& window, std::string_view control) {
  return window.controlText ? window.controlText(control) : std::string();
}

int Doc_ControlValue(const DocDesignWindow& window, std::string_view control, int unset) {
  return window.controlValue ? window.controlValue(control) : unset;
}

void Doc_SetControlText(DocDesignWindow& window, std::string_view control, std::string_view text) {
  if (window.setControlText) window.setControlText(control, text);
}

void Doc_SetControlValue(DocDesignWindow& window, std::string_view control, int value) {
  if (window.setControlValue) window.setControlValue(control, value);
}

void Doc_FocusControl(DocDesignWindow& window, std::string_view control) {
  if (window.focusControl) window.focusControl(control);
}

GridView* Doc_GridView(const DocDesignWindow& window, std::string_view name) {
  return window.gridView ? window.gridView(name) : nullptr;
}

void Doc_KeepBesideMainWindow(QWidget* window) {
  if (!window || !DocMainWindow || !DocMainWindow->windowHandle()) return;
  // Asking for the id forces the native window into being; before that windowHandle can be null
  // and no transient parent could be set.
  window->winId();
  if (QWindow* handle = window->windowHandle()) handle->setTransientParent(DocMainWindow->windowHandle());
}

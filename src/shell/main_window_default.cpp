// The main window that the editor opens until the layout document brings its own:
// an empty main window, modal, with a local event loop that ends when it closes.
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>

#include "port/ui/ui.h"
#include "shell/host_interface.h"

namespace {

struct CloseWatcher : QObject {
  QEventLoop* loop = nullptr;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) loop->quit();
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void Shell_LoadEmptyMainWindow() {
  Ui_EnsureApplication();
  QMainWindow window;
  window.setObjectName("绘图窗口");
  window.setWindowTitle("Vorlan");
  window.setWindowModality(Qt::ApplicationModal);
  window.resize(1024, 768);
  QEventLoop loop;
  CloseWatcher watcher;
  watcher.loop = &loop;
  window.installEventFilter(&watcher);
  window.show();
  loop.exec();
  window.removeEventFilter(&watcher);
}

ShellMainWindowLoaderFunction ShellMainWindowLoader = Shell_LoadEmptyMainWindow;

// The exports' hooks on the real main window: 画板1 and the page controls.
#include <QAction>
#include <QMainWindow>
#include <QOpenGLWidget>

#include "document/main_window.h"
#include "editor/cad_script.h"
#include "editor/component_list.h"
#include "editor/gif_recording.h"
#include "editor/image_exports.h"

namespace {

// Searches the window's whole widget tree by objectName at each call; null when there is no window
// or no such control. The length is passed along because a string_view need not end in a zero.
QWidget* control(std::string_view name) {
  if (!DocMainWindow) return nullptr;
  return DocMainWindow->findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// Null when there is no board or it is another kind of widget; the context hooks then do nothing
// and the snapshot falls back to grab().
QOpenGLWidget* glBoard() { return qobject_cast<QOpenGLWidget*>(DocBoard); }

struct MenuCommand {
  const char* caption;
  void (*run)();
};
// The caption is the key Doc_MenuAction looks the item up by, so it must change together with the
// menu's text.
constexpr MenuCommand kMenuCommands[] = {
    {"普通图片", Export_BoardImage}, {"高精图片", Export_OnHdImage}, {"高精图片2", Export_OnHdImage2},
    {"普通PDF", Export_OnPdf},       {"高精PDF", Export_OnHdPdf},    {"快速PDF", Export_OnQuickPdf},
    {"存为CAD", Editor_SaveAsCadScript}, {"组件清单", Export_ComponentList}, {"录像设置", Export_SetGifFrameInterval},
};

}  // namespace

void Export_ConnectMainWindow() {
  ExportHooks.snapshot = [] {
    if (QOpenGLWidget* board = glBoard()) return board->grabFramebuffer();
    return DocBoard ? DocBoard->grab().toImage() : QImage();
  };
  ExportHooks.boardSize = [] { return DocBoard ? DocBoard->size() : QSize(); };
  ExportHooks.makeCurrent = [] {
    if (QOpenGLWidget* board = glBoard()) board->makeCurrent();
  };
  ExportHooks.doneCurrent = [] {
    if (QOpenGLWidget* board = glBoard()) board->doneCurrent();
  };
  ExportHooks.captureControl = [](std::string_view name) {
    QWidget* widget = control(name);
    return widget ? widget->grab().toImage() : QImage();
  };
  ExportHooks.controlGeometry = [](std::string_view name) {
    QWidget* widget = control(name);
    if (!widget || !DocBoard) return QRect();
    // Both corners are taken in window coordinates, so the control need not be a child of the
    // board. A control at (150,90) with the board at (100,60) gives (50,30).
    return QRect(widget->mapTo(DocMainWindow, QPoint(0, 0)) - DocBoard->mapTo(DocMainWindow, QPoint(0, 0)),
                 widget->size());
  };
  ExportHooks.setControlVisible = [](std::string_view name, bool visible) {
    if (QWidget* widget = control(name)) widget->setVisible(visible);
  };
  ExportHooks.setWindowTitle = [](std::string_view title) { Doc_SetTitle(title); };
}

// A caption without a menu item is passed over. Each call adds connections, so a second call would
// run every handler twice per click.
void Export_BindMainWindowMenu() {
  for (const MenuCommand& command : kMenuCommands)
    if (QAction* action = Doc_MenuAction(command.caption)) QObject::connect(action, &QAction::triggered, command.run);
}

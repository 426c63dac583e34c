// The built module, called as the host calls it, opens the main window over a
// template layout with a few rows: the board 画板1 draws them where they lie.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QOpenGLWidget>
#include <QTimer>

#include "document/document.h"
#include "document/layout_file.h"
#include "document/main_window.h"
#include "port/sys/sys.h"
#include "shell/exports.h"
#include "shell/host_interface.h"
#include "shell/shell_text.h"
#include "support/support.h"

namespace {

std::string hostParameters(const std::string& folder) {
  return "Vorlan|" + folder + "|" + Doc_ScrambleText(kDocDatabasePasswordDefault, kDocScrambleAlphabet, true);
}

struct Wall {
  double x, y;
  bool hidden;
};
constexpr Wall kWalls[] = {{0, 0, false}, {6000, 0, false}, {-6000, 0, true}};
constexpr float kWallSize = 4000;

// Rewrites the template of the run folder with three red walls, one of them hidden.
void writeTemplateWithRows(const std::string& folder) {
  ScriptedUiScope scripted;
  Shell_StoreText(HostParameterText, hostParameters(folder));
  QMainWindow* window = Doc_CreateMainWindow();
  ASSERT_TRUE(Doc_OnMainWindowCreated());
  for (const Wall& w : kWalls) {
    ASSERT_TRUE(ObjectTable_AddRow());
    ObjectTable_SetField("物体名称", "墙体");
    ObjectTable_SetField("物体坐标X", w.x);
    ObjectTable_SetField("物体坐标Y", w.y);
    ObjectTable_SetField("物体长度", kWallSize);
    ObjectTable_SetField("物体宽度", kWallSize);
    ObjectTable_SetField("物体颜色", 255);
    ObjectTable_SetField("物体颜色R", 1.0);
    ObjectTable_SetField("线型", 111);
    ObjectTable_SetField("线宽", 1.0f);
    ObjectTable_SetField("隐藏", w.hidden);
    ASSERT_TRUE(ObjectTable_Update());
  }
  Doc_PrepareSave();
  EXPECT_EQ(Doc_WriteLayout(Doc_TemplatePath()), "");
  Doc_CloseDatabase();
  delete window;
  Sys_RemoveFile(DocDatabasePath);
}

TEST(MainWindowBoard, TheEditorCallShowsTheRowsOfTheTemplateOnTheBoard) {
  TempRunFolder run(true);
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  writeTemplateWithRows(run.path);

  void* module = dlopen((run.path + "/libvorlan.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  auto open = reinterpret_cast<VorlanEditorCall>(dlsym(module, "外部接口_短消息"));
  ASSERT_NE(open, nullptr);

  QImage frame;
  QSize page;
  QColor pageCorner;
  int ticks = 0;
  QTimer grabber;
  QObject::connect(&grabber, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<QMainWindow*>(w);
      if (!window || !window->isVisible() || window->objectName() != "绘图窗口") continue;
      auto* board = window->findChild<QOpenGLWidget*>("画板1");
      if (board && board->isValid() && ++ticks > 5) frame = board->grabFramebuffer();
      if (!frame.isNull()) {
        // The menu item 布局 turns the board into the A4 sheet on white.
        if (QAction* layout = window->findChild<QAction*>("布局")) layout->trigger();
        page = board->size();
        pageCorner = board->grabFramebuffer().pixelColor(2, 2);
        // Back to model space, as the template has it: the layout is unchanged and
        // closes without the save question.
        if (QAction* model = window->findChild<QAction*>("模型")) model->trigger();
      }
      if (!frame.isNull() || ticks > 100) window->close();
    }
  });
  grabber.start(50);
  EXPECT_EQ(open(42, 0, "", hostParameters(run.path).c_str()), 0);
  dlclose(module);
  ASSERT_FALSE(frame.isNull()) << "the board never had a GL context";

  // The template's camera: the plan from the top, 0.00005 x the board height per mm,
  // centred on the origin; model space is black.
  const double W = frame.width(), H = frame.height(), zoom = 0.00005;
  auto at = [&](double x, double y) {
    return frame.pixelColor(static_cast<int>(W / 2 + x * zoom * H), static_cast<int>(H / 2 - y * zoom * H));
  };
  for (const Wall& w : kWalls) {
    const QColor c = at(w.x, w.y);
    if (w.hidden) {
      EXPECT_EQ(c, QColor(Qt::black)) << "hidden row at " << w.x;
    } else {
      EXPECT_GT(c.red(), 200) << "row at " << w.x;
      EXPECT_LT(c.green(), 80) << "row at " << w.x;
    }
  }
  EXPECT_EQ(at(0, 6000), QColor(Qt::black));
  EXPECT_NEAR(page.width() / double(page.height()), 297.0 / 210, 0.01);
  EXPECT_EQ(pageCorner, QColor(Qt::white));
}

}  // namespace

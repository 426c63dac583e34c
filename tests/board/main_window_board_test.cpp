// The built module, called as the host calls it, opens the main window over a
// template layout with a few rows: the board 画板1 draws them where they lie.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QTimer>

#include <filesystem>

#include "document/object_table.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

struct Wall {
  double x, y;
  bool hidden;
};
constexpr Wall kWalls[] = {{0, 0, false}, {6000, 0, false}, {-6000, 0, true}};
constexpr float kWallSize = 4000;

// Rewrites the template of the run folder with three red walls, one of them hidden.
void writeTemplateWithRows(const std::string& folder) {
  ModuleHost_WriteTemplate(folder, [] {
    for (const Wall& w : kWalls) ModuleHost_AddRedWall(w.x, w.y, kWallSize, w.hidden);
  });
}

TEST(MainWindowBoard, TheEditorCallShowsTheRowsOfTheTemplateOnTheBoard) {
  TempRunFolder run(true);
  ModuleHost host;
  writeTemplateWithRows(run.path);
  ASSERT_EQ(host.load(run.path), "");

  QImage frame;
  QSize page;
  QColor pageCorner;
  int ticks = 0;
  const auto grab = [&] {
    if (QMainWindow* window = ModuleHost_ShownMainWindow()) {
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
  };
  EXPECT_EQ(host.openEditor(grab), 0);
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

// A grey wall as the product shows it: the lighting plug-in of the run folder lights
// the scene at every refresh, and the plan keeps the wall's own colour.
TEST(MainWindowBoard, AGreyWallShowsItsOwnColourUnderTheLightingPlugIn) {
  TempRunFolder run(true);
  ASSERT_TRUE(std::filesystem::exists(run.file("plug_lightload.so")));
  ModuleHost host;
  ModuleHost_WriteTemplate(run.path, [] {
    ModuleHost_AddRedWall(0, 0, kWallSize, false);
    ObjectTable_SetField("物体颜色", 192 | 192 << 8 | 192 << 16);
    for (const char* channel : {"物体颜色R", "物体颜色G", "物体颜色B"}) ObjectTable_SetField(channel, 192 / 255.0);
    ASSERT_TRUE(ObjectTable_Update());
  });
  ASSERT_EQ(host.load(run.path), "");
  QImage frame;
  int ticks = 0;
  EXPECT_EQ(host.openEditor([&] {
    QMainWindow* window = ModuleHost_ShownMainWindow();
    if (!window) return;
    auto* board = window->findChild<QOpenGLWidget*>("画板1");
    if (board && board->isValid() && ++ticks > 5) frame = board->grabFramebuffer();
    if (!frame.isNull() || ticks > 100) window->close();
  }), 0);
  ASSERT_FALSE(frame.isNull()) << "the board never had a GL context";
  EXPECT_EQ(frame.pixelColor(frame.width() / 2, frame.height() / 2), QColor(192, 192, 192));
  EXPECT_EQ(frame.pixelColor(2, 2), QColor(Qt::black));
}

// Without the lighting plug-in the editor names it once, though every scene refresh
// and every resize of the main window calls it; opened again, it names it again.
TEST(MainWindowBoard, AMissingLightingPlugInIsNamedOncePerOpening) {
  TempRunFolder run(true);
  ModuleHost host;
  writeTemplateWithRows(run.path);
  std::filesystem::remove(run.file("plug_lightload.so"));
  ASSERT_EQ(host.load(run.path), "");
  std::vector<std::string> messages;
  for (int opening = 1; opening <= 2; ++opening) {
    int ticks = 0;
    EXPECT_EQ(host.openEditor([&] {
      ++ticks;
      QMessageBox* box = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
      if (box) {
        messages.push_back(box->text().toStdString());
        box->accept();
      }
      QMainWindow* window = ModuleHost_ShownMainWindow();
      if (!window) return;
      // Closed after a while, or when the boxes keep coming.
      if (ticks > 30 || messages.size() > 4) window->close();
      // Resizes, each a refresh of the scene; outside this tick, which answers the boxes.
      else if (!box && ticks % 4 == 0)
        QTimer::singleShot(0, window, [window, wider = ticks % 8 == 0] {
          window->resize(window->width() + (wider ? 40 : -40), window->height());
        });
    }), 0);
    EXPECT_EQ(messages, std::vector<std::string>(opening, "找不到plug_lightload.dll")) << "opening " << opening;
  }
}

}  // namespace

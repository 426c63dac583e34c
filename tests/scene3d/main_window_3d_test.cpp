// The built module under a display: the menu item 效果图 of the main window shows
// the layout's rows as 3D shapes on the board.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QOpenGLWidget>

#include "document/object_table.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

// Counts clearly red pixels. The low red limit lets a darkly shaded side such as (102, 0, 0)
// count, while grey or white fails on green and blue.
int redPixels(const QImage& frame) {
  int n = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const QColor c = frame.pixelColor(x, y);
      if (c.red() > 60 && c.green() < 40 && c.blue() < 40) ++n;
    }
  return n;
}

TEST(MainWindow3D, TheRenderedViewShowsTheWallsAsBoxes) {
  TempRunFolder run(true);
  ModuleHost host;
  ModuleHost_WriteTemplate(run.path, [] {
    for (double x : {-3000.0, 3000.0}) {
      ModuleHost_AddRedWall(x, 0, 2000, false);
      // The height is written to the wall just added, so it has to follow the add and be stored by
      // the update before the next wall.
      ObjectTable_SetField("物体高度", 6000.0f);
      ASSERT_TRUE(ObjectTable_Update());
    }
  });
  ASSERT_EQ(host.load(run.path), "");
  QImage frame;
  int ticks = 0;
  bool switched = false;
  EXPECT_EQ(host.openEditor([&] {
    QMainWindow* window = ModuleHost_ShownMainWindow();
    if (!window) return;
    auto* board = window->findChild<QOpenGLWidget*>("画板1");
    // The count is last in the condition, so it advances only while the board has a valid context.
    // The sixth tick switches the view, and the eleventh grabs the frame, leaving the ticks
    // between for the new view to be painted.
    if (board && board->isValid() && ++ticks > 5) {
      if (!switched) {
        QAction* rendered = window->findChild<QAction*>("效果图");
        ASSERT_NE(rendered, nullptr);
        rendered->trigger();
        switched = true;
      } else if (ticks > 10) {
        frame = board->grabFramebuffer();
      }
    }
    if (!frame.isNull() || ticks > 100) window->close();
  }), 0);
  ASSERT_FALSE(frame.isNull()) << "the board never had a GL context";
  EXPECT_GT(redPixels(frame), 0) << "the walls' sides";
  // A frame filled with red would pass the count above; a dark corner shows that the red belongs
  // to shapes.
  const QColor corner = frame.pixelColor(2, 2);
  EXPECT_LT(corner.red(), 60) << "the clear colour at the corner";
}

}  // namespace

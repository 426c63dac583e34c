// The built module, opened as the host opens it: 墙体 armed from the menu and a
// drag on the board with real mouse events write one wall of the dragged size.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QTest>

#include "document/document.h"
#include "port/db/db.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

struct WallRow {
  double length, width;
};

// The walls of the extracted database, as another reader sees them (committed rows).
std::vector<WallRow> committedWalls(const std::string& path) {
  DbConnection reader;
  std::vector<WallRow> walls;
  if (!Db_Open(reader, path, kDocDatabasePasswordDefault)) {
    ADD_FAILURE() << reader.lastError;
    return walls;
  }
  std::vector<std::vector<DbValue>> rows;
  EXPECT_TRUE(Db_Query(reader, "select 物体长度, 物体宽度 from 物体库 where 物体名称 = ?", {std::string("墙体")}, rows))
      << reader.lastError;
  for (const auto& r : rows) walls.push_back({std::get<double>(r[0]), std::get<double>(r[1])});
  return walls;
}

void trigger(QMainWindow* window, const char* caption) {
  QAction* action = window->findChild<QAction*>(QString::fromUtf8(caption));
  ASSERT_NE(action, nullptr) << caption;
  action->trigger();
}

void dragOn(QWidget* board, QPoint from, QPoint to) {
  QTest::mousePress(board, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(board, (from + to) / 2);
  QTest::mouseMove(board, to);
  QTest::mouseRelease(board, Qt::LeftButton, Qt::NoModifier, to);
}

TEST(MainWindowDrawing, AWallDraggedOnTheBoardIsOneRowOfTheDraggedSize) {
  TempRunFolder run(true);
  ModuleHost host;
  ASSERT_EQ(host.load(run.path), "");

  const std::string database = run.file("Vorlan.vrldb");
  std::vector<WallRow> before, after;
  int boardHeight = 0;
  int ticks = 0;
  bool drawn = false, closing = false;
  const auto drive = [&] {
    ++ticks;
    if (closing) {
      // The layout has changed: the save question is answered "否".
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
      return;
    }
    if (QMainWindow* window = ModuleHost_ShownMainWindow()) {
      auto* board = window->findChild<QOpenGLWidget*>("画板1");
      if (!drawn && board && board->isValid() && ticks > 5) {
        before = committedWalls(database);
        boardHeight = board->height();
        const QPoint centre(board->width() / 2, board->height() / 2);
        trigger(window, "墙体");
        dragOn(board, centre, centre + QPoint(200, 40));
        // A drag without width with 矩形 begins the next undo step: the wall is committed.
        trigger(window, "矩形");
        dragOn(board, centre + QPoint(-100, -100), centre + QPoint(-100, 100));
        after = committedWalls(database);
        drawn = true;
      }
      if (drawn || ticks > 200) {
        // Closed outside this handler: the save question runs a loop of its own, in
        // which this timer must fire again to answer it.
        closing = true;
        QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
      }
    }
  };
  EXPECT_EQ(host.openEditor(drive), 0);
  ASSERT_TRUE(drawn) << "the board never had a GL context";

  // The template's camera: 0.00005 x the board height per mm.
  const double mmPerPixel = 1 / (0.00005 * boardHeight);
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_NEAR(after.back().length, 200 * mmPerPixel, mmPerPixel);
  EXPECT_NEAR(after.back().width, 200, 1e-6);
}

}  // namespace

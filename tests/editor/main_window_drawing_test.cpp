// The built module, opened as the host opens it: 墙体 armed from the menu and a
// drag on the board with real mouse events write one wall of the dragged size; 楼梯
// shows the stairs window beside the main window, whose design the stairs a drag adds
// take, and closing the main window unloads that window.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "common/text.h"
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

struct StairsRow {
  double width = 0, length = 0, height = 0;
  std::string design, drawingNumber;
};

std::vector<StairsRow> committedStairs(const std::string& path) {
  DbConnection reader;
  std::vector<StairsRow> stairs;
  if (!Db_Open(reader, path, kDocDatabasePasswordDefault)) {
    ADD_FAILURE() << reader.lastError;
    return stairs;
  }
  std::vector<std::vector<DbValue>> rows;
  EXPECT_TRUE(Db_Query(reader, "select 物体宽度, 物体长度, 物体高度, 三维文件名, 图号 from 物体库 where 物体名称 = ?",
                       {std::string("楼梯")}, rows))
      << reader.lastError;
  for (const auto& r : rows)
    stairs.push_back({std::get<double>(r[0]), std::get<double>(r[1]), std::get<double>(r[2]),
                      std::get<std::string>(r[3]), std::get<std::string>(r[4])});
  return stairs;
}

QWidget* stairsWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QString::fromUtf8("楼梯设计")) return w;
  return nullptr;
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

// Opens the editor as the host does and runs draw once the board has its GL context;
// then closes the main window, answering "否" to the save question. False when the
// board never had a context.
bool drawInEditor(ModuleHost& host, const std::function<void(QMainWindow*, QOpenGLWidget*)>& draw) {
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
        draw(window, board);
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
  return drawn;
}

TEST(MainWindowDrawing, AWallDraggedOnTheBoardIsOneRowOfTheDraggedSize) {
  TempRunFolder run(true);
  ModuleHost host;
  ASSERT_EQ(host.load(run.path), "");

  const std::string database = run.file("Vorlan.vrldb");
  std::vector<WallRow> before, after;
  int boardHeight = 0;
  const bool drawn = drawInEditor(host, [&](QMainWindow* window, QOpenGLWidget* board) {
    before = committedWalls(database);
    boardHeight = board->height();
    const QPoint centre(board->width() / 2, board->height() / 2);
    trigger(window, "墙体");
    dragOn(board, centre, centre + QPoint(200, 40));
    // A drag without width with 矩形 begins the next undo step: the wall is committed.
    trigger(window, "矩形");
    dragOn(board, centre + QPoint(-100, -100), centre + QPoint(-100, 100));
    after = committedWalls(database);
  });
  ASSERT_TRUE(drawn) << "the board never had a GL context";

  // The template's camera: 0.00005 x the board height per mm.
  const double mmPerPixel = 1 / (0.00005 * boardHeight);
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_NEAR(after.back().length, 200 * mmPerPixel, mmPerPixel);
  EXPECT_NEAR(after.back().width, 200, 1e-6);
}

TEST(MainWindowDrawing, TheStairsMenuShowsTheWindowWhoseDesignTheStairsToolTakes) {
  TempRunFolder run(true);
  ModuleHost host;
  ASSERT_EQ(host.load(run.path), "");

  const std::string database = run.file("Vorlan.vrldb");
  std::vector<StairsRow> before, after;
  bool shownBesideMain = false;
  const bool drawn = drawInEditor(host, [&](QMainWindow* window, QOpenGLWidget* board) {
    before = committedStairs(database);
    trigger(window, "楼梯");
    QWidget* stairs = stairsWindow();
    shownBesideMain = stairs && stairs->isVisible() && stairs->isWindow() && stairs->parentWidget() == nullptr &&
                      !window->isAncestorOf(stairs);
    ASSERT_NE(stairs, nullptr);
    auto* length = stairs->findChild<QAbstractSpinBox*>(QString::fromUtf8("编辑框_楼梯长度"));
    ASSERT_NE(length, nullptr);
    // Typed as the window system delivers keys, which a modal main window would block
    // in a window that is not its own.
    QLineEdit* edit = length->findChild<QLineEdit*>();
    edit->setFocus();
    edit->selectAll();
    for (const char key : std::string("3000")) QTest::keyClick(stairs->windowHandle(), key);
    EXPECT_EQ(edit->text(), "3000");
    const QPoint centre(board->width() / 2, board->height() / 2);
    dragOn(board, centre, centre + QPoint(120, 60));
    trigger(window, "矩形");
    dragOn(board, centre + QPoint(-100, -100), centre + QPoint(-100, 100));
    after = committedStairs(database);
  });
  ASSERT_TRUE(drawn) << "the board never had a GL context";

  EXPECT_TRUE(shownBesideMain) << "绘图 › 楼梯 did not show 楼梯设计 as a window of its own";
  ASSERT_EQ(after.size(), before.size() + 1);
  const StairsRow& row = after.back();
  // The tool's sizes are the cells (1..3, 61): the texts of 楼梯长度, 楼梯宽度, 楼梯高度.
  EXPECT_EQ(row.width, 3000);
  EXPECT_EQ(row.length, 1000);
  EXPECT_EQ(row.height, 2200);
  const std::vector<std::string> design = Text_Split(row.design, "/");
  ASSERT_EQ(design.size(), 33u) << row.design;
  EXPECT_EQ(design[0], "3000");
  EXPECT_EQ(design[32], "储备三");
  EXPECT_EQ(row.drawingNumber, "楼梯图纸3-1");
  // Closing the main window unloaded the stairs window.
  EXPECT_EQ(stairsWindow(), nullptr);
}

}  // namespace

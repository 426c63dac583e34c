// The drawing window on a real display (Xvfb): it shows the drawing, and a
// rubber band drawn with the mouse selects what lies inside it.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

#include "port/cadapp/cadapp.h"
#include "support/support.h"

using namespace cadapp;

namespace {

PointArray P(double x, double y) { return {x, y, 0}; }

struct WindowFixture : ::testing::Test {
  TempRunFolder run;
  CadRunningApplication running{kCadAppClassName, [this] {
                                  CadAppSettings s;
                                  s.drawingFolder = run.file("CAD图纸");
                                  return s;
                                }()};
  Application app = running.application();
  Document doc = app.ActiveDocument();

  QWidget* showWindow() {
    app.visible(true);
    QWidget* window = CadApp_Window(app);
    EXPECT_NE(window, nullptr);
    window->resize(800, 600);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    doc.SendCommand("z e ");
    QApplication::processEvents();
    return window;
  }
};

bool Drawn(const QImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    if (qGray(image.pixel(x, std::clamp(y + dy, 0, image.height() - 1))) > 100) return true;
  return false;
}

}  // namespace

TEST_F(WindowFixture, ShowsTheDrawingAndSavesItAfterTheCommand) {
  // A horizontal line through the middle of the drawing's extents and a square
  // block reference above it.
  Block ms = doc.ModelSpace();
  ms.AddLine(P(0, 500), P(1000, 500));
  Block square = doc.Blocks().add(P(0, 0), "方块");
  square.AddPolyline({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}).Closed(true);
  ms.InsertBlock(P(400, 800), "方块", 200, 200, 1, 0);
  ms.AddCircle(P(500, 100), 100);
  QWidget* window = showWindow();
  QImage image = window->grab().toImage();
  int mid = image.height() / 2;
  int drawn = 0;
  for (int x = image.width() / 4; x < image.width() * 3 / 4; x += 10) drawn += Drawn(image, x, mid) ? 1 : 0;
  EXPECT_GE(drawn, 38) << "the line through the middle is missing";
  EXPECT_FALSE(Drawn(image, image.width() / 2, mid - 40)) << "empty space between the line and the square";
  EXPECT_FALSE(Drawn(image, 3, 3));

  // The command's changes were written once the event loop ran.
  EXPECT_TRUE(std::filesystem::exists(doc.FullName()));
}

TEST_F(WindowFixture, RubberBandPicksTheEntitiesInside) {
  Block ms = doc.ModelSpace();
  Entity left = ms.AddLine(P(0, 0), P(100, 100));
  Entity circle = ms.AddCircle(P(150, 50), 20);
  ms.AddLine(P(300, 0), P(1000, 700));
  QWidget* window = showWindow();
  SelectionSet set = doc.SelectionSets().Add("123456");

  // The user drags a window from upper left to lower right around the first two
  // entities, then presses Enter.
  QTimer::singleShot(100, window, [window] {
    QPoint from = window->rect().topLeft() + QPoint(5, 5);
    QPoint to(window->width() * 7 / 20, window->height() - 5);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(window, (from + to) / 2);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    QTest::keyClick(window, Qt::Key_Return);
  });
  set.SelectOnScreen();
  ASSERT_EQ(set.Count(), 2);
  EXPECT_EQ(set.Item(0), left);
  EXPECT_EQ(set.Item(1), circle);

  // A scripted rubber band takes the place of the user's.
  CadPickScript band;
  band.kind = CadPickScript::Kind::Window;
  band.x1 = 120;
  band.y1 = 20;
  band.x2 = 180;
  band.y2 = 80;
  CadApp_ScriptPick(app, band);
  SelectionSet second = doc.SelectionSets().Add("第二");
  second.SelectOnScreen();
  ASSERT_EQ(second.Count(), 1);
  EXPECT_EQ(second.Item(0), circle);
}

// The editor's main window is application-modal while the user picks in the drawing
// window: pointer and keys reach the drawing window through the window system all the
// same, a second pick asked for during the pick gets nothing at once, and closing the
// modal window ends the pick (cancelled) and closes it once the pick has returned.
TEST_F(WindowFixture, APickWorksWhileAModalWindowWaitsAndClosingThatWindowEndsIt) {
  Block ms = doc.ModelSpace();
  Entity line = ms.AddLine(P(0, 0), P(1000, 0));
  ms.AddLine(P(0, 500), P(1000, 500));
  QWidget* window = showWindow();
  QWidget modal;
  modal.setWindowTitle(QStringLiteral("编辑器"));
  modal.setWindowModality(Qt::ApplicationModal);
  modal.resize(300, 200);
  modal.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
  // A pick that the events below cannot reach is ended after a while, and fails.
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, window, [window] {
    if (CadApp_PickRunning()) window->close();
  });
  guard.start(10000);

  int nestedCount = -1;
  QTimer::singleShot(100, window, [&] {
    QWindow* w = window->windowHandle();
    // A click on the lower line: the lowest drawn pixel of the middle column.
    const QImage image = window->grab().toImage();
    QPoint at;
    for (int y = image.height() - 1; y > image.height() / 2 && at.isNull(); --y)
      if (qGray(image.pixel(image.width() / 2, y)) > 100) at = QPoint(image.width() / 2, y);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    SelectionSet nested = doc.SelectionSets().Add("嵌套");
    nested.SelectOnScreen();  // returns at once while the pick waits
    nestedCount = nested.Count();
    QTest::keyClick(w, Qt::Key_Return);
  });
  SelectionSet set = doc.SelectionSets().Add("123456");
  set.SelectOnScreen();
  EXPECT_EQ(nestedCount, 0);
  ASSERT_EQ(set.Count(), 1);
  EXPECT_EQ(set.Item(0), line);

  // The right button ends a pick as well; Escape ends it with nothing picked.
  struct Ending {
    std::function<void(QWindow*)> end;
    int count;
  };
  const Ending endings[] = {
      {[](QWindow* w) { QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, QPoint(5, 5)); }, 2},
      {[](QWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }, 0},
  };
  for (const Ending& e : endings) {
    QTimer::singleShot(100, window, [&] {
      QWindow* w = window->windowHandle();
      const QPoint from(window->width() - 3, window->height() - 3), to(2, 2);
      QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
      QTest::mouseMove(w, to);
      QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
      e.end(w);
    });
    SelectionSet s = doc.SelectionSets().Add("结束");
    s.SelectOnScreen();
    EXPECT_EQ(s.Count(), e.count);
    s.Delete();
  }

  // Closing the modal window during a pick ends the pick; the window closes after.
  QTimer::singleShot(100, &modal, [&] { modal.close(); });
  SelectionSet closing = doc.SelectionSets().Add("关闭");
  closing.SelectOnScreen();
  EXPECT_EQ(closing.Count(), 0);
  EXPECT_TRUE(modal.isVisible());
  QTRY_VERIFY(!modal.isVisible());
}

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

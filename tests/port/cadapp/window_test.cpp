// The drawing window on a real display (Xvfb): it shows the drawing, and a
// rubber band drawn with the mouse selects what lies inside it.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>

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

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The pick of 查询 made by the user in the CAD window of the built module under a
// display: pointer and keys reach the drawing window through the window system
// while the editor's main window waits (it is modal), Enter, the right button,
// Escape and closing the drawing window end the pick, a second 查询 during a pick
// does nothing, and closing the main window during a pick ends the session.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <QWindow>

#include <optional>
#include <string>
#include <vector>

#include "main_window_steps.h"
#include "support/host/editor_steps.h"
#include "support/host/host_cad.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

using Step = HostStep;

// A point of the CAD window where the drawing shows something, away from the edges.
std::optional<QPoint> drawnPoint(QWidget* cad) {
  const QImage image = cad->grab().toImage();
  for (int y = 10; y < image.height() - 10; ++y)
    for (int x = 10; x < image.width() - 10; ++x)
      if (qGray(image.pixel(x, y)) > 100) return QPoint(x, y);
  return std::nullopt;
}

QWindow* cadWindow() {
  QWidget* cad = QueryHost_ShownCadWindow();
  return cad && cad->isActiveWindow() ? cad->windowHandle() : nullptr;
}

// A left click on the drawing, as the window system delivers it.
Step clickOnTheDrawing() {
  return [](HostEditor&) {
    QWindow* window = cadWindow();
    if (!window) return false;
    std::optional<QPoint> at = drawnPoint(QueryHost_ShownCadWindow());
    if (!at) return false;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, *at);
    return true;
  };
}

Step pressKey(Qt::Key key) {
  return [key](HostEditor&) {
    QWindow* window = cadWindow();
    if (!window) return false;
    QTest::keyClick(window, key);
    return true;
  };
}

Step clickRightButton() {
  return [](HostEditor&) {
    QWindow* window = cadWindow();
    if (!window) return false;
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    return true;
  };
}

Step closeTheCadWindow() {
  return [](HostEditor&) {
    QWindow* window = cadWindow();
    return window && window->close();
  };
}

Step coordinateRows(int rows) {
  return [rows](HostEditor&) {
    const Grid* g = QueryHost_Grid("高级表格1");
    return g && Grid_RowCount(*g) == rows;
  };
}

Step boltListed() {
  return [](HostEditor&) {
    return QueryHost_DataRow("高级表格1", 1, {1}) == std::vector<std::string>{"螺栓_1"} &&
           QueryHost_DataRow("高级表格2", 1, {1, 2}) == std::vector<std::string>{"螺栓_1", "1"};
  };
}

// Makes a query whose pick the user ends with end(), after a click on the drawing.
std::vector<Step> query(Step end) {
  return {HostPanel_ShowPage("高级选择夹_产品", 0), HostPanel_ClickLater("按钮_查询"), clickOnTheDrawing(), end};
}

// The built module with its CAD application, and the bolt that 五金俯 draws into it;
// 查询 is clicked, the user's pick follows in the steps of each test.
struct MainWindowPick : ::testing::Test {
  TempRunFolder run{true};
  ModuleHost host;
  ModuleHostCad cad;
  std::vector<Step> steps;
  void SetUp() override {
    ModuleHost_WriteTemplate(run.path, [] {});
    ASSERT_EQ(host.load(run.path), "");
    cad = ModuleHost_StartCad(run.path, run.file("CAD图纸"));
    ASSERT_TRUE(cad.application && cad.close);
    steps = QueryHost_BoltDrawnAndQueryClicked();
  }
  void TearDown() override {
    if (cad.close) cad.close(cad.application);
  }
};

TEST_F(MainWindowPick, ClicksInTheCadWindowPickAndEnterRightButtonEscapeAndCloseEndThePick) {
  steps.insert(steps.end(), {
                                clickOnTheDrawing(),
                                // 查询 again while the pick waits: nothing starts.
                                HostPanel_ClickLater("按钮_查询"),
                                [](HostEditor&) { return true; },
                                pressKey(Qt::Key_Return),
                                boltListed(),
                                coordinateRows(2),
                            });
  struct Ending {
    Step end;
    int rows;  // of the coordinate grid after the pick
  };
  const Ending endings[] = {{pressKey(Qt::Key_Escape), 1}, {clickRightButton(), 2}, {pressKey(Qt::Key_Escape), 1},
                            {closeTheCadWindow(), 2}};
  for (const Ending& e : endings) {
    for (Step& s : query(e.end)) steps.push_back(s);
    steps.push_back(coordinateRows(e.rows));
  }
  steps.push_back(boltListed());
  ModuleHost_RunSteps(host, steps, ModuleHost_AnswerSaveQuestionsNo, 200);
}

TEST_F(MainWindowPick, ClosingTheMainWindowDuringAPickEndsTheSession) {
  bool closed = false;
  steps.insert(steps.end(), {
                                clickOnTheDrawing(),
                                [&](HostEditor& e) {
                                  closed = true;
                                  e.window->close();
                                  return true;
                                },
                            });
  // Returns only when the main window has closed, the pick ended before it.
  ModuleHost_RunSteps(host, steps, ModuleHost_AnswerSaveQuestionsNo, 200);
  EXPECT_TRUE(closed);
  EXPECT_EQ(ModuleHost_ShownMainWindow(), nullptr);
}

}  // namespace

// Board tools of the built module's main window under a display, driven by pointer
// and key events: the tool panel that 画立库 minimises comes back at Space and at its
// menu items, the zoom window fills the board with the dragged rectangle after a
// pan, and the drawing buttons of a component model find the drawing that a fresh
// run folder ships for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QOpenGLWidget>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

using Step = HostStep;

Step keyOnBoard(Qt::Key key) {
  return [key](HostEditor& e) {
    QTest::keyClick(e.board, key);
    return true;
  };
}

// ---- The tool panel after 画立库 --------------------------------------------------------------

// The tool panel window 控制, shown or not.
QWidget* toolPanel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == QString::fromUtf8("控制")) return w;
  return nullptr;
}

// Done once the panel is minimised (shown = false) or shown as a window again.
Step panelShown(bool shown, std::vector<std::string>& seen, std::string what) {
  return [shown, &seen, what](HostEditor&) {
    QWidget* panel = toolPanel();
    const bool isShown = panel && panel->isVisible() && !panel->isMinimized();
    const bool isMinimised = panel && panel->isMinimized();
    if (shown ? !isShown : !isMinimised) return false;
    seen.push_back(what);
    return true;
  };
}

// A click on the board without a drag: the armed generator turns into 选择 and
// selects instead.
Step clickOnBoard() {
  return [](HostEditor& e) {
    const QPoint at(e.board->width() / 2 - 200, e.board->height() / 2 - 200);
    QTest::mouseClick(e.board, Qt::LeftButton, Qt::NoModifier, at);
    return true;
  };
}

using ToolPanelComesBack = HostSampleRackTest;

TEST_F(ToolPanelComesBack, AfterTheWarehouseToolPlacedOrDisarmedAtSpaceAndAtItsMenuItems) {
  struct Case {
    bool placed;        // a drag that draws the warehouse, else a click that disarms the tool
    const char* menu;   // the menu item that brings the panel back, or Space
  };
  const Case cases[] = {{true, nullptr}, {false, "特性"}, {false, nullptr}, {true, "立柱"}};
  std::vector<std::string> seen, want;
  std::vector<Step> steps = HostSteps_ArmHeavySampleWarehouse();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::string what = std::string(c.placed ? "placed" : "disarmed") + ", " + (c.menu ? c.menu : "Space");
    // The panel came back on another page: to the page 立库设计 again.
    if (i > 0)
      steps.insert(steps.end(), {HostPanel_ShowPage("高级选择夹1", 8), HostPanel_ShowPage("高级选择夹_立库设计", 8),
                                 HostPanel_Press("按钮_画立库")});
    steps.push_back(panelShown(false, seen, what + ": minimised"));
    steps.push_back(c.placed ? HostEditor_ReleaseOnBoard() : clickOnBoard());
    steps.push_back(c.menu ? HostEditor_Choose(c.menu) : keyOnBoard(Qt::Key_Space));
    steps.push_back(panelShown(true, seen, what + ": shown"));
    want.insert(want.end(), {what + ": minimised", what + ": shown"});
  }
  ModuleHost_RunSteps(host, steps, [] { ModuleHost_AnswerSaveQuestionsNo(); }, 200);
  EXPECT_EQ(seen, want);
}

// ---- The zoom window --------------------------------------------------------------------------

bool isRed(QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }

// The smallest rectangle around the red pixels of a frame; empty when there are none.
QRect redBounds(const QImage& frame) {
  QRect r;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (isRed(frame.pixelColor(x, y))) r |= QRect(x, y, 1, 1);
  return r;
}

Step grabRed(QRect& into) {
  return [&into](HostEditor& e) {
    into = redBounds(e.board->grabFramebuffer());
    return !into.isEmpty();
  };
}

// The middle of a rectangle of pixels (QRect::center() lies half a pixel off it).
QPointF middle(const QRect& r) { return {r.left() + r.width() / 2.0, r.top() + r.height() / 2.0}; }

// A drag of pixel offsets from the board's centre, computed when the step runs.
Step dragAround(const QRect& wall) {
  return [&wall](HostEditor& e) {
    const QPoint centre(e.board->width() / 2, e.board->height() / 2);
    // A square window twice the wall's size around it: the wall fills half the board's height.
    const int half = wall.width();
    const QPoint at = middle(wall).toPoint();
    e.dragOnBoard(at - QPoint(half, half) - centre, at + QPoint(half, half) - centre);
    return true;
  };
}

TEST(MainWindowZoomWindow, AfterAPanTheDraggedRectangleFillsTheBoard) {
  TempRunFolder run(true);
  ModuleHost host;
  // One red wall of 2000 mm off the origin, about 80 pixels on a board 800 high.
  ModuleHost_WriteTemplate(run.path, [] { ModuleHost_AddRedWall(6000, 3000, 2000, false); });
  ASSERT_EQ(host.load(run.path), "");
  QRect before, panned, zoomed;
  QSize board;
  const std::vector<Step> steps = {
      grabRed(before),
      HostEditor_Choose("平移"),
      // One pan step (0.02, a sixteenth of the board's 800 pixels) per pixel dragged.
      [](HostEditor& e) {
        e.dragOnBoard({0, 0}, {-10, 5});
        return true;
      },
      [&](HostEditor& e) { return grabRed(panned)(e) && panned != before; },
      keyOnBoard(Qt::Key_Z),
      dragAround(panned),
      [&](HostEditor& e) {
        board = e.board->size();
        return grabRed(zoomed)(e) && zoomed != panned;
      },
  };
  ModuleHost_RunSteps(host, steps, [] { ModuleHost_AnswerSaveQuestionsNo(); });
  ASSERT_FALSE(zoomed.isEmpty());
  EXPECT_LT(middle(panned).x() - middle(before).x(), -100) << "the pan moved the wall with the pointer";
  EXPECT_GT(middle(panned).y() - middle(before).y(), 50);
  // The window (twice the wall) fills the board's height: the wall half of it, in the middle.
  EXPECT_NEAR(middle(zoomed).x(), board.width() / 2.0, 3);
  EXPECT_NEAR(middle(zoomed).y(), board.height() / 2.0, 3);
  EXPECT_NEAR(zoomed.height(), board.height() / 2.0, 4);
  EXPECT_NEAR(zoomed.width(), board.height() / 2.0, 4);
}

// ---- The drawing buttons of the page 其它模型 --------------------------------------------------

namespace fs = std::filesystem;

struct DrawingButtons : ::testing::Test {
  void SetUp() override {
    // The associated program: a stand-in that notes what it is given.
    const std::string bin = run.file("bin");
    fs::create_directories(bin);
    Test_WriteFile(bin + "/xdg-open", "#!/bin/sh\necho \"$1\" >> '" + opened + "'\n");
    fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
    savedPath = std::getenv("PATH");
    setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
    ModuleHost_WriteTemplate(run.path, [] {});
    ASSERT_EQ(host.load(run.path), "");
  }
  void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }
  // The lines the associated program was given so far.
  std::string openedFiles() const { return fs::exists(opened) ? Test_ReadFile(opened) : ""; }
  TempRunFolder run{true};
  ModuleHost host;
  std::string opened = run.file("opened.txt");
  std::string savedPath;
};

// The new drawing's name typed into the input box of 新建图纸; the save question
// answered 否 wherever it comes.
void answerNewDrawingName(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* input = qobject_cast<QInputDialog*>(w);
    if (!input || !input->isVisible()) continue;
    if (auto* edit = input->findChild<QLineEdit*>()) {
      edit->clear();
      QTest::keyClicks(edit, QString::fromUtf8(name));
    }
    input->accept();
  }
  ModuleHost_AnswerSaveQuestionsNo();
}

TEST_F(DrawingButtons, TheDefaultComponentModelOpensChecksAndCopiesItsShippedDrawing) {
  std::string number, balloon;
  const std::string folder = run.file("模板");
  const std::vector<Step> steps = {
      keyOnBoard(Qt::Key_Space),
      HostPanel_ShowPage("高级选择夹1", 5),
      // The model the page shows first, with the drawing number of its template.
      [&](HostEditor&) {
        auto* box = qobject_cast<QLineEdit*>(HostPanel_Control("编辑框_模型图号"));
        number = box ? box->text().toStdString() : "";
        return number.size() > 4 && number.substr(number.size() - 4) == ".dwg";
      },
      HostPanel_Press("按钮_查看图纸"),
      [&](HostEditor&) { return !openedFiles().empty(); },
      HostPanel_Press("按钮_是否有图纸"),
      [&](HostEditor&) {
        balloon = QToolTip::text().toStdString();
        return QToolTip::isVisible();
      },
      HostPanel_ClickLater("按钮_新建图纸"),
      [&](HostEditor&) { return openedFiles().find("HL-901") != std::string::npos; },
  };
  ModuleHost_RunSteps(host, steps, [] { answerNewDrawingName("HL-901"); });
  ASSERT_FALSE(number.empty());
  const std::string stem = number.substr(0, number.size() - 4);
  EXPECT_EQ(openedFiles(), folder + "/" + stem + ".dxf\n" + folder + "/HL-901.dxf\n");
  EXPECT_EQ(balloon, number + "图纸模板文件存在！");
  // The copy is the shipped frame, which another reader takes as a drawing.
  EXPECT_EQ(Test_ReadFile(folder + "/HL-901.dxf"), Test_ReadFile(folder + "/" + stem + ".dxf"));
  EXPECT_EQ(Test_RunSystemPython("tests/editor/ezdxf_frame.py", folder + "/HL-901.dxf"),
            "AC1015 ANSI_936 图框 标题栏 图号\n");
}

}  // namespace

// The board widget 画板1 in a window under Xvfb: the layout page and model space
// placed over a parent, the page controls from the cells, a frame with the rows.
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLWidget>

#include "board_scene_fixture.h"
#include "port/grid/grid.h"
#include "port/ui/ui.h"

namespace {

TEST(LayoutPageGeometry, TheSheetFitsA4IntoTheClientArea) {
  const struct {
    int w, h;
    double margin;
    BoardRect sheet;
  } cases[] = {
      {1200, 800, 0, {34, 0, 1131, 800}},
      {594, 420, 0, {0, 0, 594, 420}},
      {1220, 820, 20, {44, 10, 1131, 800}},
      {10, 10, 20, {5, 5, 0, 0}},  // no room left: an empty sheet, no negative size
  };
  for (const auto& c : cases) {
    const BoardRect r = Board_FitLayoutPage(c.w, c.h, c.margin);
    EXPECT_EQ(r.left, c.sheet.left) << c.w;
    EXPECT_EQ(r.top, c.sheet.top) << c.w;
    EXPECT_EQ(r.width, c.sheet.width) << c.w;
    EXPECT_EQ(r.height, c.sheet.height) << c.w;
  }
}

TEST(LayoutPageGeometry, FrameBarsScaleWithTheFrameFactor) {
  auto bars = Board_FrameBars(1131, 800, 1, 3, 5);
  EXPECT_EQ(bars[0].left, 5);
  EXPECT_EQ(bars[0].width, 3);
  EXPECT_EQ(bars[0].height, 790);
  EXPECT_EQ(bars[1].left, 5 + 1121 - 3);
  EXPECT_EQ(bars[2].width, 1121);
  EXPECT_EQ(bars[3].top, 5 + 790 - 3);
  bars = Board_FrameBars(1131, 800, 2, 3, 5);
  EXPECT_EQ(bars[0].left, 10);
  EXPECT_EQ(bars[0].width, 6);
  EXPECT_EQ(bars[3].top, 10 + 780 - 6);
}

struct BoardWidgetTest : BoardSceneFixture {
  void SetUp() override {
    ObjectStoreFixture::SetUp();
    std::filesystem::copy_file(Test_BuiltRunFolder() + "/plug_lightload.so", run.file("plug_lightload.so"));
    Board_TestSettings();
    Camera_ToGlobals(Camera_ReadCells());
    EditorViewMode = 1;
    const int panels[][5] = {{2, 700, 600, 400, 150}, {7, 20, 600, 300, 150}, {12, 400, 20, 200, 100}};
    for (const auto& p : panels)
      for (int k = 0; k < 4; ++k) Settings_WriteNumber(p[0] + k, 47, p[1 + k]);
    Ui_EnsureApplication();
  }
  void TearDown() override {
    Settings_Clear();
    ObjectStoreFixture::TearDown();
  }
  static void waitFor(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  static BoardRect rectOf(QWidget* w) { return {w->x(), w->y(), w->width(), w->height()}; }
};

void expectRect(const BoardRect& got, const BoardRect& want, const char* what) {
  EXPECT_EQ(got.left, want.left) << what;
  EXPECT_EQ(got.top, want.top) << what;
  EXPECT_EQ(got.width, want.width) << what;
  EXPECT_EQ(got.height, want.height) << what;
}

TEST_F(BoardWidgetTest, LayoutPageAndModelSpaceOverTheWindow) {
  addRow({"墙体", -2000, 0, 1500, 1500});
  addRow({"墙体", 2500, 1000, 1000, 1000});
  QWidget window;
  window.resize(1200, 800);
  QWidget* board = Board_CreateWidget(&window);
  GridView grids[3];
  GridView* const pointers[3] = {&grids[0], &grids[1], &grids[2]};
  Board_AttachPagePanels(pointers);
  window.show();
  auto* gl = static_cast<QOpenGLWidget*>(board);
  waitFor([&] { return gl->isValid(); });
  ASSERT_TRUE(gl->isValid()) << "no GL context for the board";
  EXPECT_EQ(board->objectName(), "画板1");
  EXPECT_EQ(gl->format().profile(), QSurfaceFormat::CompatibilityProfile);
  EXPECT_NE(gl->context()->format().profile(), QSurfaceFormat::CoreProfile);  // display lists and GL_SELECT

  Board_ShowLayoutPage();
  expectRect(rectOf(board), {34, 0, 1131, 800}, "sheet");
  EXPECT_EQ(Settings_Read(2, 15), "真");
  EXPECT_EQ(Settings_Read(12, 11), "0");
  const BoardPageControls& c = BoardControls;
  expectRect(rectOf(c.标签_左), {5, 5, 3, 790}, "left bar");
  expectRect(rectOf(c.标签_下), {5, 792, 1121, 3}, "bottom bar");
  expectRect(rectOf(c.画板_图框), {700, 600, 400, 150}, "title block");
  expectRect(rectOf(c.高级表格), {0, 0, 402, 152}, "title grid");
  expectRect(rectOf(c.高级表格1), {0, 0, 304, 154}, "notes grid");
  EXPECT_TRUE(c.画板_图框->isVisible());
  EXPECT_FALSE(c.画板_截面图->isVisible());
  EXPECT_EQ(c.高级表格->parentWidget(), c.画板_图框);

  // The frame: a white sheet with the rows drawn where they lie.
  Board_Render();
  const QImage frame = gl->grabFramebuffer();
  auto pixelAt = [&](double x, double y) {
    const auto p = Board_ProjectPoint(x, y, 0);
    return frame.pixelColor(static_cast<int>(p[0]), static_cast<int>(p[1]));
  };
  EXPECT_EQ(frame.pixelColor(300, 300), QColor(Qt::white));
  EXPECT_EQ(pixelAt(-2000, 0).red(), 255);
  EXPECT_LT(pixelAt(-2000, 0).green(), 100);
  EXPECT_LT(pixelAt(2500, 1000).green(), 100);
  EXPECT_EQ(pixelAt(500, -2000), QColor(Qt::white));

  Board_ShowModelSpace();
  expectRect(rectOf(board), {0, 0, 1200, 800}, "model space");
  EXPECT_FALSE(c.画板_图框->isVisible());
  EXPECT_FALSE(c.标签_左->isVisible());
  EXPECT_EQ(Settings_Read(13, 11), "1");
  const QImage model = gl->grabFramebuffer();
  EXPECT_EQ(model.pixelColor(5, 5), QColor(Qt::black));
}

}  // namespace

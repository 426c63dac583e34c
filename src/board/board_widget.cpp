#include "board/board_widget.h"

#include <QFrame>
#include <QLabel>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include "board/camera.h"
#include "board/projection.h"
#include "board/scene.h"
#include "document/settings_table.h"
#include "port/gl/gl.h"
#include "port/grid/grid.h"

BoardPageControls BoardControls;

namespace {

// The board. Frames drawn outside a paint (after an edit, a wheel step) go into the
// widget's framebuffer, which keeps them (partial update), and the paint that
// follows only shows them.
class BoardWidget : public QOpenGLWidget {
 public:
  explicit BoardWidget(QWidget* parent) : QOpenGLWidget(parent) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(kGlBoardPixelFormat.colourBits / 3);
    format.setGreenBufferSize(kGlBoardPixelFormat.colourBits / 3);
    format.setBlueBufferSize(kGlBoardPixelFormat.colourBits / 3);
    format.setDepthBufferSize(kGlBoardPixelFormat.depthBits);
    format.setStencilBufferSize(kGlBoardPixelFormat.stencilBits);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    setFormat(format);
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
  }

  bool ready = false;     // Qt has made the context
  bool inPaint = false;   // inside paintGL: the frame is shown when it returns
  bool frameShown = true; // the framebuffer holds no frame that a paint must show

  bool makeBoardCurrent() {
    if (!ready) return false;
    if (!inPaint) makeCurrent();
    return true;
  }
  void present() {
    if (inPaint) return;
    frameShown = false;
    update();
  }

 protected:
  void initializeGL() override {
    ready = true;
    if (SettingsTable) {
      Board_SetProjection(0, 0, width(), height());
      Board_RefreshScene();
    }
  }
  void resizeGL(int w, int h) override {
    // A new framebuffer holds nothing yet.
    frameShown = true;
    if (SettingsTable) Board_SetProjection(0, 0, w, h);
  }
  void wheelEvent(QWheelEvent* event) override {
    const int delta = event->angleDelta().y();
    if (delta != 0 && SettingsTable) Board_OnWheel(delta > 0 ? 1 : -1);
    event->accept();
  }
  void paintGL() override {
    if (!frameShown) {
      frameShown = true;
      return;
    }
    inPaint = true;
    if (SettingsTable) {
      Board_Render();
    } else {
      glClearColor(0, 0, 0, 0);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    inPaint = false;
  }
};

QLabel* frameBar(QWidget* board, const char* name) {
  auto* bar = new QLabel(board);
  bar->setObjectName(QString::fromUtf8(name));
  bar->setAutoFillBackground(true);
  bar->setStyleSheet("background-color: black;");
  bar->hide();
  return bar;
}

QFrame* panel(QWidget* board, const char* name) {
  auto* frame = new QFrame(board);
  frame->setObjectName(QString::fromUtf8(name));
  frame->setAutoFillBackground(true);
  frame->hide();
  return frame;
}

}  // namespace

QWidget* Board_CreateWidget(QWidget* parent) {
  auto* board = new BoardWidget(parent);
  board->setObjectName("画板1");
  BoardPageControls& c = BoardControls;
  c = {};
  c.画板1 = board;
  c.标签_左 = frameBar(board, "标签_左");
  c.标签_右 = frameBar(board, "标签_右");
  c.标签_上 = frameBar(board, "标签_上");
  c.标签_下 = frameBar(board, "标签_下");
  c.画板_图框 = panel(board, "画板_图框");
  c.画板_备注 = panel(board, "画板_备注");
  c.画板_截面图 = panel(board, "画板_截面图");
  c.图片框_logo = new QLabel(board);
  c.图片框_logo->setObjectName("图片框_logo");
  c.图片框_logo->hide();
  BoardSurface.makeCurrent = [board] { return board->makeBoardCurrent(); };
  BoardSurface.present = [board] { board->present(); };
  BoardSurface.width = [board] { return board->width(); };
  BoardSurface.height = [board] { return board->height(); };
  QObject::connect(board, &QObject::destroyed, [board] {
    if (BoardControls.画板1 != board) return;
    BoardControls = {};
    BoardSurface = {};
  });
  return board;
}

void Board_AttachPagePanels(GridView* const grids[3]) {
  QFrame* const panels[3] = {BoardControls.画板_图框, BoardControls.画板_备注, BoardControls.画板_截面图};
  GridView** const places[3] = {&BoardControls.高级表格, &BoardControls.高级表格1, &BoardControls.高级表格2};
  for (int i = 0; i < 3; ++i) {
    *places[i] = grids[i];
    if (grids[i] && panels[i]) {
      grids[i]->setParent(panels[i]);
      grids[i]->show();
    }
  }
}

#include "board/board_widget.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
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
BoardEventHooks BoardEvents;

namespace {

void callMouse(const std::function<void(int, int, int)>& hook, QMouseEvent* event) {
  if (!hook) return;
  const QPoint at = event->position().toPoint();
  hook(at.x(), at.y(), Board_ModifierFromQt(static_cast<int>(event->modifiers())));
}

// Qt keys by the key code of their key on a US keyboard (a shifted sign is the
// same key: Shift+'=' is '+').
struct QtKeyRow {
  int qtKey;
  int keyCode;
};
namespace K = BoardKey;
constexpr QtKeyRow kQtKeys[] = {
    {Qt::Key_Escape, K::Escape}, {Qt::Key_Space, K::Space},   {Qt::Key_Delete, K::Delete},
    {Qt::Key_Left, K::Left},     {Qt::Key_Up, K::Up},         {Qt::Key_Right, K::Right},
    {Qt::Key_Down, K::Down},     {Qt::Key_F1, K::F1},         {Qt::Key_F2, K::F2},
    {Qt::Key_F3, K::F3},         {Qt::Key_F4, K::F4},         {Qt::Key_F5, K::F5},
    {Qt::Key_Equal, K::Equal},   {Qt::Key_Plus, K::Equal},    {Qt::Key_Comma, K::Comma},
    {Qt::Key_Less, K::Comma},    {Qt::Key_Minus, K::Minus},   {Qt::Key_Underscore, K::Minus},
    {Qt::Key_Period, K::Period}, {Qt::Key_Greater, K::Period}, {Qt::Key_Slash, K::Slash},
    {Qt::Key_Question, K::Slash}, {Qt::Key_ParenRight, '0'},  {Qt::Key_ParenLeft, '9'},
};

// The logo is moved by hand: a press on it asks the editor, which starts the move.
struct LogoMover : QObject {
  bool moving = false;
  QPoint grip;  // the pointer's offset inside the logo
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* logo = qobject_cast<QWidget*>(watched);
    if (!logo) return false;
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton) return false;
        grip = mouse->position().toPoint();
        callMouse(BoardEvents.logoLeftDown, mouse);
        return true;
      case QEvent::MouseMove:
        if (!moving || !logo->parentWidget()) return false;
        logo->move(logo->parentWidget()->mapFromGlobal(mouse->globalPosition().toPoint()) - grip);
        return true;
      case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::LeftButton) return false;
        moving = false;
        return true;
      default:
        return false;
    }
  }
};
LogoMover* logoMover = nullptr;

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
    Board_ClaimSceneTexture();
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
  // The pointer and the keys belong to the editor (BoardEvents).
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) callMouse(BoardEvents.leftDown, event);
    if (event->button() == Qt::RightButton) callMouse(BoardEvents.rightDown, event);
    event->accept();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) callMouse(BoardEvents.leftUp, event);
    if (event->button() == Qt::RightButton) callMouse(BoardEvents.rightUp, event);
    event->accept();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    callMouse(BoardEvents.mouseMove, event);
    event->accept();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (BoardEvents.doubleClick) BoardEvents.doubleClick();
    event->accept();
  }
  // Every press goes on, also one of a key without a code: the keyboard table has
  // rows for every key.
  void keyPressEvent(QKeyEvent* event) override {
    if (BoardEvents.keyDown)
      BoardEvents.keyDown(Board_KeyCodeFromQt(event->key()), Board_ModifierFromQt(static_cast<int>(event->modifiers())));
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
  if (!logoMover) logoMover = new LogoMover;
  c.图片框_logo->installEventFilter(logoMover);
  // Moves are wanted with the button up too: the handler itself decides.
  board->setMouseTracking(true);
  // A press on the board gives it the keyboard focus.
  board->setFocusPolicy(Qt::ClickFocus);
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

int Board_KeyCodeFromQt(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  for (const QtKeyRow& row : kQtKeys)
    if (row.qtKey == qtKey) return row.keyCode;
  return BoardKey::None;
}

int Board_ModifierFromQt(int qtModifiers) {
  int sum = 0;
  if (qtModifiers & Qt::ControlModifier) sum += kBoardModCtrl;
  if (qtModifiers & Qt::ShiftModifier) sum += kBoardModShift;
  if (qtModifiers & Qt::AltModifier) sum += kBoardModAlt;
  return sum;
}

void Board_StartLogoMove() {
  if (logoMover && BoardControls.图片框_logo) logoMover->moving = true;
}

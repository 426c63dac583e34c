// The drawing window: shows the active drawing (zoom extents, wheel zoom, pan
// with the middle button) and lets the user pick with a rubber band or clicks.
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>

#include "port/cadapp/model.h"

namespace cadapp {

namespace {

// Colours of the CAD's first colour indexes on its black background.
QColor ScreenColor(int index) {
  static const QColor kColors[] = {QColor(255, 255, 255), QColor(255, 0, 0),   QColor(255, 255, 0),
                                   QColor(0, 255, 0),     QColor(0, 255, 255), QColor(0, 0, 255),
                                   QColor(255, 0, 255),   QColor(255, 255, 255), QColor(128, 128, 128),
                                   QColor(192, 192, 192)};
  // Indexes 0 and 7 both give white. Anything outside 0..9, such as 256 or a negative index, takes
  // the same light grey as index 9 instead of reading past the table.
  return index >= 0 && index <= 9 ? kColors[index] : QColor(192, 192, 192);
}

// None applies outside a pick. Select gathers entities over several clicks and rectangles until
// the user ends it; OneEntity ends by itself on the first click that hits something.
enum class PickMode { None, Select, OneEntity };

// The picks waiting in drawing windows; one at a time.
int PicksRunning = 0;

QWidget* WidgetOfWindow(QWindow* window) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == window) return w;
  return nullptr;
}

// While a pick runs, the window that waits for it (the editor's modal main window)
// lets the drawing window take the pointer and keys: the drawing window becomes its
// transient child for the pick. Closing the waiting window ends the pick first (as
// cancelled); the close is made again once the pick has returned to its caller.
class WaitingWindow : public QObject {
 public:
  // Needs the drawing window's native handle, so pick() calls show() before it builds this object.
  // A modal window blocks input to other windows except its transient children, hence the change
  // of parent. With no modal window, or when the drawing window is itself the modal one, nothing
  // is changed.
  WaitingWindow(QWidget* drawing, std::function<void()> cancel) : cancel_(std::move(cancel)) {
    own_ = drawing->windowHandle();
    QWindow* modal = QGuiApplication::modalWindow();
    if (!own_ || !modal || modal == own_) return;
    // A transient parent set elsewhere is left alone, and lent_ stays false so that the destructor
    // does not clear it.
    if (!own_->transientParent()) {
      own_->setTransientParent(modal);
      lent_ = true;
    }
    waiting_ = WidgetOfWindow(modal);
    if (waiting_) waiting_->installEventFilter(this);
  }
  ~WaitingWindow() override {
    // Both windows are held by QPointer, so one destroyed during the pick reads as null here and
    // is skipped.
    if (waiting_) waiting_->removeEventFilter(this);
    if (lent_ && own_) own_->setTransientParent(nullptr);
    // The timer goes with the window should the window go first.
    if (closeAgain_ && waiting_) QTimer::singleShot(0, waiting_, [w = waiting_.data()] { w->close(); });
  }
  WaitingWindow(const WaitingWindow&) = delete;
  WaitingWindow& operator=(const WaitingWindow&) = delete;

 protected:
  // Ignoring the event and returning true keeps the waiting window open, since its own close
  // handler does not see the event. cancel_ merely asks the pick's loop to quit; the destructor,
  // run as pick() unwinds, queues the second close.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    event->ignore();
    closeAgain_ = true;
    cancel_();
    return true;
  }

 private:
  std::function<void()> cancel_;
  QPointer<QWindow> own_;
  QPointer<QWidget> waiting_;
  bool lent_ = false, closeAgain_ = false;
};

class DrawingWindow : public QWidget {
 public:
  explicit DrawingWindow(std::weak_ptr<ApplicationData> app) : app_(std::move(app)) {
    setWindowTitle(QStringLiteral("CAD"));
    resize(1000, 700);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background first, so paintEvent must fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  // Fits the picture into the window with a small margin: a 100 by 100 drawing in a 1000 by 700
  // window gives 0.9 * min(10, 7) = 6.3 pixels per unit. It uses the widget's current size, so
  // Window_Show shows the window before calling it.
  void zoomExtents() {
    auto doc = activeDoc();
    Extents ext = doc ? Geometry_PictureExtents(Geometry_DrawModelSpace(*doc)) : Extents();
    if (ext.empty) {
      scale_ = 1;
      cx_ = cy_ = 0;
    } else {
      // The floor of 1e-6 keeps a single point or a perfectly horizontal or vertical line from
      // dividing by zero; for such a line the other direction then decides the scale.
      double w = std::max(ext.x2 - ext.x1, 1e-6), h = std::max(ext.y2 - ext.y1, 1e-6);
      scale_ = 0.9 * std::min(width() / w, height() / h);
      if (!std::isfinite(scale_) || scale_ <= 0) scale_ = 1;
      cx_ = (ext.x1 + ext.x2) / 2;
      cy_ = (ext.y1 + ext.y2) / 2;
    }
    update();
  }

  // Runs a pick in a local event loop until Enter, the right button or Escape.
  std::vector<std::weak_ptr<EntityData>> pick(PickMode mode, Vec3& point) {
    // The previous result stays in picked_ until here, which is why its outlines remain on screen
    // after a pick has ended.
    picked_.clear();
    mode_ = mode;
    show();
    // Raised before the loop starts: a request that arrives while exec() handles events must
    // already see a pick in progress.
    ++PicksRunning;
    {
      WaitingWindow waiting(this, [this] { cancel(); });
      raise();
      activateWindow();
      setFocus();
      QEventLoop loop;
      // loop_ is set just while exec() runs, so a finish() at other times, for instance from a
      // right click with no pick, does nothing.
      loop_ = &loop;
      loop.exec();
      loop_ = nullptr;
    }
    --PicksRunning;
    mode_ = PickMode::None;
    point = pickedPoint_;
    update();
    return picked_;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, false);
    auto doc = activeDoc();
    if (!doc) return;
    // The picture is built afresh from the document for each paint, so after a model change a
    // repaint is enough.
    DrawingPicture picture = Geometry_DrawModelSpace(*doc);
    for (const auto& s : picture.segments) {
      QPen pen(ScreenColor(s.color));
      // Widths are in drawing units and grow with the zoom, but stay at least one pixel: 0.5 units
      // is 5 pixels at scale 10 and 1 pixel at scale 1.
      pen.setWidthF(std::max(1.0, s.width * scale_));
      pen.setCapStyle(Qt::FlatCap);
      painter.setPen(pen);
      painter.drawLine(toScreen(s.x1, s.y1), toScreen(s.x2, s.y2));
    }
    for (const auto& m : picture.texts) drawText(painter, m);
    drawSelection(painter, *doc);
    if (dragging_) {
      // The same test as in rectanglePick(), so the colour shown during the drag matches the rule
      // applied on release.
      bool crossing = dragEnd_.x() < dragStart_.x();
      QPen pen(crossing ? QColor(0, 200, 0) : QColor(80, 140, 255));
      pen.setStyle(crossing ? Qt::DashLine : Qt::SolidLine);
      painter.setPen(pen);
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(QRect(dragStart_, dragEnd_).normalized());
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::MiddleButton) {
      panning_ = true;
      last_ = event->position().toPoint();
    } else if (event->button() == Qt::RightButton) {
      finish();
    } else if (event->button() == Qt::LeftButton && mode_ != PickMode::None) {
      dragStart_ = dragEnd_ = event->position().toPoint();
      dragging_ = mode_ == PickMode::Select;
      // This pick acts on the press and leaves dragging_ false, so the release that follows is
      // ignored. A click that hits nothing leaves the pick running.
      if (mode_ == PickMode::OneEntity) clickPick(dragStart_, true);
    }
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    QPoint p = event->position().toPoint();
    if (panning_) {
      // The centre moves against the pointer so that the drawing follows it; y has the opposite
      // sign because screen y grows downwards. At scale 2, dragging 10 pixels to the right lowers
      // cx_ by 5.
      cx_ -= (p.x() - last_.x()) / scale_;
      cy_ += (p.y() - last_.y()) / scale_;
      last_ = p;
      update();
    } else if (dragging_) {
      dragEnd_ = p;
      update();
    }
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::MiddleButton) panning_ = false;
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    dragEnd_ = event->position().toPoint();
    // A small slip of the hand still counts as a click: a move of (2, 1) has length 3 and clicks,
    // (2, 2) has length 4 and makes a rectangle.
    if ((dragEnd_ - dragStart_).manhattanLength() < 4)
      clickPick(dragEnd_, false);
    else
      rectanglePick();
    update();
  }
  void wheelEvent(QWheelEvent* event) override {
    QPointF at = event->position();
    // Keeps the world point under the pointer in place. In a window 1000 wide with scale 1 and cx_
    // 0, a pointer at x 700 is over world x 200; at scale 1.25 the centre becomes 200 - 160 = 40,
    // which puts 200 at pixel 700 again.
    double wx = cx_ + (at.x() - width() / 2.0) / scale_, wy = cy_ - (at.y() - height() / 2.0) / scale_;
    scale_ *= event->angleDelta().y() > 0 ? 1.25 : 0.8;
    cx_ = wx - (at.x() - width() / 2.0) / scale_;
    cy_ = wy + (at.y() - height() / 2.0) / scale_;
    update();
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
      finish();
    } else if (event->key() == Qt::Key_Escape) {
      cancel();
    } else {
      QWidget::keyPressEvent(event);
    }
  }
  void closeEvent(QCloseEvent* event) override {
    // Closing the window ends the pick with what was picked so far, unlike Escape, which empties
    // the list first.
    finish();
    QWidget::closeEvent(event);
  }

 private:
  std::shared_ptr<DocumentData> activeDoc() const {
    auto app = app_.lock();
    return app ? app->active.lock() : nullptr;
  }
  QPointF toScreen(double x, double y) const {
    return {width() / 2.0 + (x - cx_) * scale_, height() / 2.0 - (y - cy_) * scale_};
  }
  // The inverse of toScreen(); the two must change together or clicks land beside what is drawn.
  Vec3 toWorld(QPoint p) const {
    return {cx_ + (p.x() - width() / 2.0) / scale_, cy_ - (p.y() - height() / 2.0) / scale_, 0};
  }
  void finish() {
    if (loop_) loop_->quit();
  }
  void cancel() {
    picked_.clear();
    finish();
  }

  void drawText(QPainter& painter, const TextMark& m) {
    double px = m.height * scale_;
    if (px < 2 || m.text.empty()) return;
    QFont font = painter.font();
    font.setPixelSize(std::max(2, static_cast<int>(std::lround(px))));
    painter.save();
    painter.setFont(font);
    painter.setPen(ScreenColor(m.color));
    painter.translate(toScreen(m.x, m.y));
    // The model's rotation is in radians and counter-clockwise, QPainter's in degrees and
    // clockwise.
    painter.rotate(-m.rotation * 180 / M_PI);
    QString text = QString::fromStdString(m.text);
    // The huge rectangle keeps the text from being wrapped while it is measured.
    QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, text);
    // Attachment 6 gives column 2 and row 1, so the text moves left by its full width and up by
    // half its height.
    int col = (m.attachmentPoint - 1) % 3, row = (m.attachmentPoint - 1) / 3;
    // Attachment 1..9: columns left, centre, right; rows top, middle, bottom.
    painter.drawText(QRectF(-bounds.width() * col / 2, -bounds.height() * row / 2, bounds.width(), bounds.height()),
                     Qt::AlignLeft, text);
    painter.restore();
  }

  void drawSelection(QPainter& painter, const DocumentData& doc) {
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    for (const auto& w : picked_)
      if (auto e = w.lock()) {
        Extents ext = Geometry_EntityExtents(doc, *e);
        // Screen y is flipped, so the upper left corner on screen comes from x1 and y2.
        if (!ext.empty) painter.drawRect(QRectF(toScreen(ext.x1, ext.y2), toScreen(ext.x2, ext.y1)).normalized());
      }
  }

  // Picking an entity again neither duplicates nor removes it.
  void addPicked(const std::shared_ptr<EntityData>& e) {
    for (const auto& w : picked_)
      if (w.lock() == e) return;
    picked_.push_back(e);
  }

  void rectanglePick() {
    auto doc = activeDoc();
    if (!doc) return;
    Vec3 a = toWorld(dragStart_), b = toWorld(dragEnd_);
    bool crossing = dragEnd_.x() < dragStart_.x();  // right to left, as in the CAD
    for (const auto& e : Model_EntitiesInRectangle(*doc, a.x, a.y, b.x, b.y, crossing)) addPicked(e);
  }

  // The topmost entity with an outline within a few pixels of the click.
  void clickPick(QPoint at, bool endsPick) {
    auto doc = activeDoc();
    if (!doc) return;
    Vec3 p = toWorld(at);
    // Four pixels at any zoom, in drawing units: 2 units at scale 2.
    double tolerance = 4 / scale_;
    const auto& entities = doc->modelSpace->entities;
    for (auto it = entities.rbegin(); it != entities.rend(); ++it) {
      DrawingPicture picture;
      Geometry_AddEntity(*doc, **it, picture);
      bool hit = false;
      for (const auto& s : picture.segments) hit = hit || DistanceToSegment(p, s) <= tolerance + s.width / 2;
      // Texts have no segments to measure against, so the bounding box of the entity's whole
      // picture counts instead.
      if (!hit && !picture.texts.empty()) {
        Extents ext = Geometry_PictureExtents(picture);
        hit = p.x >= ext.x1 && p.x <= ext.x2 && p.y >= ext.y1 && p.y <= ext.y2;
      }
      if (hit) {
        addPicked(*it);
        pickedPoint_ = p;
        if (endsPick) finish();
        return;
      }
    }
  }

  // Projects the point on the segment and clamps it to the ends: for (3, 4) and a segment from (0,
  // 0) to (10, 0), t is 0.3 and the distance 4. A segment of zero length is treated as its start
  // point.
  static double DistanceToSegment(const Vec3& p, const Segment& s) {
    double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((p.x - s.x1) * dx + (p.y - s.y1) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (s.x1 + t * dx), p.y - (s.y1 + t * dy));
  }

  std::weak_ptr<ApplicationData> app_;
  double scale_ = 1, cx_ = 0, cy_ = 0;  // pixels per drawing unit; centre of the view
  bool panning_ = false, dragging_ = false;
  QPoint last_, dragStart_, dragEnd_;
  PickMode mode_ = PickMode::None;
  QEventLoop* loop_ = nullptr;
  std::vector<std::weak_ptr<EntityData>> picked_;
  Vec3 pickedPoint_;
};

DrawingWindow* WindowOf(ApplicationData& app) { return static_cast<DrawingWindow*>(app.window); }

// Widgets need a full QApplication; under a plain QCoreApplication the window functions here must
// not create any.
bool HasWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Picking needs a display a user sits at; the offscreen and minimal platforms have none.
bool CanPickOnScreen(ApplicationData& app) {
  if (!app.window || !app.visible || !HasWidgets()) return false;
  QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

void Window_Show(ApplicationData& app, bool shown) {
  if (!HasWidgets()) return;
  // Made on the first show; hiding a window that was never made does nothing.
  if (!app.window && shown) app.window = new DrawingWindow(app.self);
  if (!app.window) return;
  if (shown) {
    app.window->show();
    WindowOf(app)->zoomExtents();
  } else {
    app.window->hide();
  }
}

void Window_Destroy(ApplicationData& app) {
  delete app.window;
  app.window = nullptr;
}

void Window_ZoomExtents(ApplicationData& app) {
  if (app.window) WindowOf(app)->zoomExtents();
}

void Window_Refresh(ApplicationData& app) {
  if (app.window) app.window->update();
}

// A pick asked for while another one waits gets nothing: picks never nest.
bool Window_SelectOnScreen(ApplicationData& app, std::vector<std::weak_ptr<EntityData>>& picked) {
  // True with picked left untouched: the request counts as handled, whereas false means that no
  // pick is possible on this display.
  if (PicksRunning > 0) return true;
  if (!CanPickOnScreen(app)) return false;
  Vec3 point;
  picked = WindowOf(app)->pick(PickMode::Select, point);
  return true;
}

bool Window_GetEntity(ApplicationData& app, std::weak_ptr<EntityData>& picked, Vec3& point) {
  if (PicksRunning > 0) return true;
  if (!CanPickOnScreen(app)) return false;
  auto list = WindowOf(app)->pick(PickMode::OneEntity, point);
  // An empty list, as after Escape, becomes an empty weak pointer, so the caller has to lock it
  // and test the result.
  picked = list.empty() ? std::weak_ptr<EntityData>() : list.front();
  return true;
}

}  // namespace cadapp

bool CadApp_PickRunning() { return cadapp::PicksRunning > 0; }

QWidget* CadApp_Window(const cadapp::Application& app) {
  auto a = app.data().lock();
  if (!a || !cadapp::HasWidgets()) return nullptr;
  if (!a->window) {
    // Window_Show does the creation, so the window is shown first and hidden again if the
    // application is set invisible.
    cadapp::Window_Show(*a, true);
    if (!a->visible && a->window) a->window->hide();
  }
  return a->window;
}

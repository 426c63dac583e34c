// The enlarged page image: tiles rendered off screen, composed with the page's
// pictures, border and logo.
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/text.h"
#include "document/settings_table.h"
#include "editor/image_exports.h"
#include "port/gl/framebuffer.h"
#include "port/gl/gl.h"
#include "port/media/media.h"
#include "port/sys/sys.h"

namespace {

// Settings cells (row, column).
struct Cell {
  int row, column;
};
constexpr Cell kTileCount{10, 15};
constexpr Cell kEnlargement{20, 15};
constexpr Cell kPageMargin{7, 15};
constexpr Cell kBorderWidth{9, 15};
constexpr Cell kPageOn{2, 15};
constexpr Cell kPerspective{4, 15};
// Line and text sizes of the drawing, enlarged with the image.
constexpr Cell kEnlargedSizes[] = {{8, 11}, {6, 15}};

// The pictures of the page: the board control, the cell that puts it into the
// image, and the first of its four cells (left, top, width, height) in column 47.
struct PagePicture {
  const char* control;
  Cell put;
  int firstRectRow;
};
constexpr PagePicture kPagePictures[] = {
    {"画板_图框", {17, 15}, 2},
    {"画板_备注", {18, 15}, 7},
    {"画板_截面图", {19, 15}, 12},
};
constexpr const char* kLogo = "图片框_logo";
constexpr const char* kFrameLabels[] = {"标签_上", "标签_下", "标签_左", "标签_右"};
// Shown again after a quick export unless their cell (row, 62) is "假".
struct KeptHidden {
  const char* control;
  int row;
};
constexpr KeptHidden kQuickKeptHidden[] = {{"画板_备注", 4}, {"画板_图框", 5}, {kLogo, 6}};

// Extra pixels drawn around each tile and cut off again, so that wide lines and
// points clipped at a tile's edge are drawn whole where the tile shows them.
constexpr int kTileGuard = 32;

QSize ExportEnlargedBoard;  // the board's size during an export, empty otherwise

double cell(Cell c) { return Settings_ReadNumber(c.row, c.column); }

QSize boardSize() {
  if (!ExportEnlargedBoard.isEmpty()) return ExportEnlargedBoard;
  return ExportHooks.boardSize ? ExportHooks.boardSize() : QSize();
}

void setVisible(std::string_view control, bool visible) {
  if (ExportHooks.setControlVisible) ExportHooks.setControlVisible(control, visible);
}

QRect logoBox() {
  if (ExportHooks.controlGeometry) return ExportHooks.controlGeometry(kLogo);
  // Without a window: where the layout page puts it, at the picture's own size.
  const QImage logo = Media_ReadImage(Sys_RunPath("logo.bmp"));
  return {static_cast<int>(Settings_ReadNumber(17, 47)), static_cast<int>(Settings_ReadNumber(18, 47)),
          logo.width(), logo.height()};
}

QRect scaled(QRect r, int n) { return {r.x() * n, r.y() * n, r.width() * n, r.height() * n}; }

// One tile: the projection of the whole page shifted and scaled so that the tile's
// part of the page fills the framebuffer; the scissor keeps the page's margin clear.
void setupTile(const GLint page[4], const std::array<double, 16>& projection, QRect tile) {
  glViewport(0, 0, tile.width(), tile.height());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glTranslated((2.0 * (page[0] - tile.x()) + page[2]) / tile.width() - 1.0,
               (2.0 * (page[1] - tile.y()) + page[3]) / tile.height() - 1.0, 0.0);
  glScaled(static_cast<double>(page[2]) / tile.width(), static_cast<double>(page[3]) / tile.height(), 1.0);
  glMultMatrixd(projection.data());
  glMatrixMode(GL_MODELVIEW);
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const QRect inside = QRect(page[0] - tile.x(), page[1] - tile.y(), page[2], page[3]) & QRect(QPoint(0, 0), tile.size());
  glEnable(GL_SCISSOR_TEST);
  glScissor(inside.x(), inside.y(), std::max(inside.width(), 0), std::max(inside.height(), 0));
}

struct SavedGlView {
  GLint viewport[4] = {};
  std::array<double, 16> projection{};
  GLboolean scissor = GL_FALSE;
  GLint scissorBox[4] = {};
};

SavedGlView saveGlView() {
  SavedGlView saved;
  glGetIntegerv(GL_VIEWPORT, saved.viewport);
  glGetDoublev(GL_PROJECTION_MATRIX, saved.projection.data());
  saved.scissor = glIsEnabled(GL_SCISSOR_TEST);
  glGetIntegerv(GL_SCISSOR_BOX, saved.scissorBox);
  return saved;
}

void restoreGlView(const SavedGlView& saved) {
  glViewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(saved.projection.data());
  glMatrixMode(GL_MODELVIEW);
  glScissor(saved.scissorBox[0], saved.scissorBox[1], saved.scissorBox[2], saved.scissorBox[3]);
  if (saved.scissor) glEnable(GL_SCISSOR_TEST); else glDisable(GL_SCISSOR_TEST);
}

// The tile's pixels as the board shows them: opaque. Model space clears to
// (0, 0, 0, 0), and a tile drawn with that alpha would let the page's former
// content show through instead of the background.
QImage opaqueTile(std::vector<std::uint8_t>& rgba, QSize size) {
  for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;
  return QImage(rgba.data(), size.width(), size.height(), QImage::Format_RGBA8888);
}

QImage renderTiles(int n, QSize board, std::string& error) {
  const QSize full(board.width() * n, board.height() * n);
  QImage page(full, QImage::Format_RGB32);
  if (page.isNull()) {
    error = "图像太大，无法生成 (" + std::to_string(full.width()) + " x " + std::to_string(full.height()) + ")";
    return {};
  }
  // The page starts filled, so that no pixel of it is ever left undefined.
  page.fill(Qt::black);
  if (ExportHooks.makeCurrent) ExportHooks.makeCurrent();
  const SavedGlView saved = saveGlView();
  ExportEnlargedBoard = full;
  Export_SetTileProjection(0, 0, full.width(), full.height());
  GLint pageView[4];
  std::array<double, 16> projection{};
  glGetIntegerv(GL_VIEWPORT, pageView);
  glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
  const QSize tileSize(board.width() + 2 * kTileGuard, board.height() + 2 * kTileGuard);
  GlFramebuffer* framebuffer = Gl_CreateFramebuffer(tileSize.width(), tileSize.height(), error);
  if (framebuffer) {
    QPainter painter(&page);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        // The tile's place on the page, with GL's rows counted from the bottom.
        const QPoint topLeft((j - 1) * board.width(), (i - 1) * board.height());
        const QRect tile(topLeft.x() - kTileGuard, full.height() - i * board.height() - kTileGuard,
                         tileSize.width(), tileSize.height());
        setupTile(pageView, projection, tile);
        if (ExportHooks.render) ExportHooks.render();
        glFinish();
        std::vector<std::uint8_t> pixels = Gl_ReadFramebuffer(framebuffer);
        const QImage picture = opaqueTile(pixels, tileSize);
        painter.drawImage(topLeft, picture, QRect(QPoint(kTileGuard, kTileGuard), board));
      }
    painter.end();
    Gl_DestroyFramebuffer(framebuffer);
  }
  ExportEnlargedBoard = QSize();
  restoreGlView(saved);
  if (!framebuffer) return {};
  return page;
}

// Step 7: the page's pictures, border and logo over the tiles.
void composePage(QImage& page, int n, const std::vector<std::string>& pictureFiles) {
  QPainter painter(&page);
  for (std::size_t k = 0; k < std::size(kPagePictures); ++k) {
    const PagePicture& picture = kPagePictures[k];
    if (!Settings_IsTrue(picture.put.row, picture.put.column)) continue;
    const QImage image = pictureFiles[k].empty() ? QImage() : Media_ReadImage(pictureFiles[k]);
    if (image.isNull()) continue;  // a missing picture draws nothing
    const int r = picture.firstRectRow;
    const QRect place(static_cast<int>(Settings_ReadNumber(r, 47)), static_cast<int>(Settings_ReadNumber(r + 1, 47)),
                      static_cast<int>(Settings_ReadNumber(r + 2, 47)), static_cast<int>(Settings_ReadNumber(r + 3, 47)));
    painter.drawImage(scaled(place, n), image);
  }
  painter.end();
  Export_DrawPageBorder(page);
  const QImage logo = Media_ReadImage(Sys_RunPath("logo.bmp"));
  if (logo.isNull()) return;
  QPainter logoPainter(&page);
  logoPainter.drawImage(scaled(logoBox(), n), logo);
}

// Step 2: the three page boards at their own size, each in a private temporary file.
std::vector<std::string> capturePagePictures() {
  std::vector<std::string> files;
  for (const PagePicture& picture : kPagePictures) {
    const QImage image = ExportHooks.captureControl ? ExportHooks.captureControl(picture.control) : QImage();
    std::string file;
    if (!image.isNull()) {
      file = Sys_TempFile(".bmp");
      if (!file.empty() && !Media_WriteImage(image, file).empty()) {
        Sys_RemoveFile(file);
        file.clear();
      }
    }
    files.push_back(file);
  }
  return files;
}

void hidePageControls() {
  for (const PagePicture& picture : kPagePictures) setVisible(picture.control, false);
  setVisible(kLogo, false);
  for (const char* label : kFrameLabels) setVisible(label, false);
}

// Step 8.
void showPageControlsAgain(ExportHdVariant variant, bool pageOn) {
  if (!pageOn) return;
  for (const char* label : kFrameLabels) setVisible(label, true);
  if (variant == ExportHdVariant::Page) {
    setVisible("画板_图框", true);
    setVisible("画板_备注", true);
    setVisible(kLogo, true);
  } else {
    for (const KeptHidden& kept : kQuickKeptHidden) setVisible(kept.control, Settings_Read(kept.row, 62) != kFalseText);
  }
  if (ExportHooks.placeLayoutGrids) ExportHooks.placeLayoutGrids();
}

// Steps 1, 4, 9, 10 and 13: the cells, the board and the temporary files as they
// were, whichever way the export ends.
struct ExportScope {
  int n;
  QSize board;
  ExportHdVariant variant;
  std::vector<std::string> pictureFiles;
  ExportScope(int tiles, QSize size, ExportHdVariant v) : n(tiles), board(size), variant(v) {
    Settings_WriteNumber(kEnlargement.row, kEnlargement.column, n);
  }
  void enlargeSizes(int factor, bool divide) {
    for (Cell c : kEnlargedSizes) Settings_WriteNumber(c.row, c.column, divide ? cell(c) / factor : cell(c) * factor);
  }
  ~ExportScope() {
    enlargeSizes(n, true);
    Settings_Write(kEnlargement.row, kEnlargement.column, "1");
    if (ExportHooks.setProjection) ExportHooks.setProjection(0, 0, board.width(), board.height());
    if (variant == ExportHdVariant::Quick && ExportHooks.refreshScene) ExportHooks.refreshScene();
    for (const std::string& file : pictureFiles)
      if (!file.empty()) Sys_RemoveFile(file);
    if (ExportHooks.doneCurrent) ExportHooks.doneCurrent();
  }
};

QImage composeHdImage(ExportHdVariant variant, std::string& error) {
  const double tileCount = cell(kTileCount);
  const int n = static_cast<int>(std::trunc(tileCount));
  if (n < 1) {
    error = "图片放大倍数(" + Settings_Read(kTileCount.row, kTileCount.column) + ")不能小于1";
    return {};
  }
  const QSize board = boardSize();
  if (board.isEmpty()) {
    error = "画板没有大小，无法生成图片";
    return {};
  }
  if (ExportHooks.makeCurrent) ExportHooks.makeCurrent();
  ExportScope scope(n, board, variant);
  scope.pictureFiles = capturePagePictures();
  hidePageControls();
  scope.enlargeSizes(n, false);
  QImage page = renderTiles(n, board, error);
  const bool pageOn = Settings_IsTrue(kPageOn.row, kPageOn.column);
  if (page.isNull()) {
    showPageControlsAgain(variant, pageOn);
    return {};
  }
  if (variant == ExportHdVariant::Quick) setVisible(kLogo, true);
  if (pageOn) composePage(page, n, scope.pictureFiles);
  showPageControlsAgain(variant, pageOn);
  return page;
}

}  // namespace

void Export_SetTileProjection(int x, int y, int width, int height) {
  const QSize board = boardSize();
  const double m = (cell(kPageMargin) + cell(kBorderWidth)) * cell(kEnlargement);
  glViewport(static_cast<GLint>(x + m), static_cast<GLint>(y + m), static_cast<GLsizei>(board.width() - 2 * m),
             static_cast<GLsizei>(board.height() - 2 * m));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const double aspect = height != 0 ? static_cast<double>(width) / height : 1.0;
  const std::string kind = Settings_Read(kPerspective.row, kPerspective.column);
  if (kind == kTrueText) gluPerspective(45, aspect, 0.1, 10000);
  if (kind == kFalseText) glOrtho(-aspect / 2, aspect / 2, -0.5, 0.5, 0.1, 9999);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

QImage Export_RenderTiles(int n, QSize board, std::string& error) {
  if (n < 1 || board.isEmpty()) {
    error = "图片放大倍数或画板大小无效";
    return {};
  }
  return renderTiles(n, board, error);
}

void Export_DrawPageBorder(QImage& page) {
  const double f = cell(kTileCount);
  const int pen = static_cast<int>(std::trunc(cell(kBorderWidth) * f));
  const double e = cell(kPageMargin) * f + pen / 2.0;
  const double r = page.width() - e, b = page.height() - e;
  QPainter painter(&page);
  painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QLineF(e, e, r, e));
  painter.drawLine(QLineF(e, e, e, b));
  painter.drawLine(QLineF(r, e, r, b));
  painter.drawLine(QLineF(e, b, r, b));
}

std::string Export_WriteHdImage(std::string_view path, ExportHdVariant variant) {
  std::string error;
  const QImage page = composeHdImage(variant, error);
  if (page.isNull()) return error;
  // The converter's values (off, 100, on, 50): no grey, full size, compressed at 50.
  return Media_WriteImage(page, path, 50);
}

std::string Export_HdImage(std::string_view path) { return Export_WriteHdImage(path, ExportHdVariant::Page); }
std::string Export_HdImage2(std::string_view path) { return Export_WriteHdImage(path, ExportHdVariant::Quick); }

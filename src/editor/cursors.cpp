// The board cursors: nine pictures of our own, kept as XPM images in
// resources/cursors and compiled into the module, and two cursors of the system.
#include <QCursor>
#include <QOpenGLWidget>
#include <QPixmap>

#include "board/board_widget.h"
#include "editor/editor_state.h"

#include "resources/cursors/drawgreen.xpm"
#include "resources/cursors/draworange.xpm"
#include "resources/cursors/drawpencil.xpm"
#include "resources/cursors/drawwall.xpm"
#include "resources/cursors/drawyellow.xpm"
#include "resources/cursors/move.xpm"
#include "resources/cursors/pan.xpm"
#include "resources/cursors/select.xpm"
#include "resources/cursors/zoom.xpm"

EditorCursor EditorBoardCursor = CursorSelect;

namespace {

const EditorCursorImage kCursorImages[] = {
    {CursorSelect, 32, 32, 0, 0, kCursorSelect},
    {CursorDrawPencil, 32, 32, 0, 0, kCursorDrawPencil},
    {CursorDrawGreen, 32, 32, 6, 1, kCursorDrawGreen},
    {CursorDrawOrange, 32, 32, 6, 1, kCursorDrawOrange},
    {CursorDrawYellow, 32, 32, 6, 1, kCursorDrawYellow},
    {CursorDrawWall, 32, 32, 8, 9, kCursorDrawWall},
    {CursorZoom, 16, 16, 0, 0, kCursorZoom},
    {CursorPan, 32, 32, 16, 16, kCursorPan},
    {CursorMove, 32, 32, 0, 0, kCursorMove},
};

// The two system cursors are handled first because they have no picture; any other value without
// one falls back to the arrow.
QCursor qtCursor(EditorCursor cursor) {
  if (cursor == CursorCross) return QCursor(Qt::CrossCursor);
  if (cursor == CursorSystem8) return QCursor(Qt::SizeFDiagCursor);
  const EditorCursorImage* image = Editor_CursorImage(cursor);
  if (!image) return QCursor(Qt::ArrowCursor);
  // A QPixmap needs a running QGuiApplication, so this can't move into a static initialiser.
  return QCursor(QPixmap(image->xpm), image->hotX, image->hotY);
}

}  // namespace

// Null for CursorCross, CursorSystem8 and CursorUnchanged; otherwise a pointer into the static
// table, which the caller must not free.
const EditorCursorImage* Editor_CursorImage(EditorCursor cursor) {
  for (const EditorCursorImage& image : kCursorImages)
    if (image.cursor == cursor) return &image;
  return nullptr;
}

void Editor_SetCursor(EditorCursor cursor) {
  // Returning before the assignment keeps EditorBoardCursor at the last real cursor instead of the
  // placeholder value.
  if (cursor == CursorUnchanged) return;
  EditorBoardCursor = cursor;
  // The cursor is recorded above even when the board control doesn't exist yet; only the visible
  // pointer depends on the control.
  if (BoardControls.画板1) BoardControls.画板1->setCursor(qtCursor(cursor));
}

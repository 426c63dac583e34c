/*
 * Switches the board between a framed page and a model space that fills the parent widget, and
 * computes the rectangles of both. Settings cell (2,15) holds the current mode: the two switches
 * write it, and the resize handler and the label refresh read it. Each switch sets visibility and
 * state first, then sizes the board, then projects and renders. Board_PlaceLayoutGrids is a
 * separate step that works from the board's current size, so it belongs after a switch.
 */
#include "board/layout_page.h"

#include <QFrame>
#include <QLabel>
#include <QOpenGLWidget>
#include <QPixmap>

#include "board/board_widget.h"
#include "board/projection.h"
#include "board/scene.h"
#include "common/text.h"
#include "document/settings_table.h"
#include "port/grid/grid.h"
#include "port/sys/sys.h"
#include "shell/plugin_bridge.h"

namespace {

// A page cell as pixels; 0 when it lies beyond the range of int.
int truncated(double v) {
  int pixels = 0;
  Num_ToInt(v, pixels);
  return pixels;
}

// Frame bars get a negative length when the margins take up more than the board; such a size is
// set to 0.
void place(QWidget* widget, const BoardRect& r) {
  if (widget) widget->setGeometry(r.left, r.top, std::max(0, r.width), std::max(0, r.height));
}

// The order left, right, top, bottom must match Board_FrameBars, as the two are paired by index.
// Each call refills the same array, and entries may be null.
QLabel* const* frameBars() {
  static QLabel* bars[4];
  bars[0] = BoardControls.标签_左, bars[1] = BoardControls.标签_右;
  bars[2] = BoardControls.标签_上, bars[3] = BoardControls.标签_下;
  return bars;
}

void setVisible(QWidget* widget, bool visible) {
  if (widget) widget->setVisible(visible);
}

void setPageState(bool on) {
  Settings_WriteBool(2, 15, on);
  for (int row = 12; row <= 14; ++row) Settings_Write(row, 11, on ? "0" : "1");
}

// Null without a board or a parent; the switches then skip the placing but still render.
QWidget* mainWindowClient() {
  return BoardControls.画板1 ? BoardControls.画板1->parentWidget() : nullptr;
}

void showLogo() {
  QLabel* logo = BoardControls.图片框_logo;
  if (!logo) return;
  // The picture is read as it is; a missing file leaves the logo empty.
  const QPixmap picture(QString::fromStdString(Sys_RunPath("logo.bmp")));
  logo->setPixmap(picture);
  // Only the position comes from the cells; the size is the picture's own, 0 by 0 when the file is
  // missing.
  logo->setGeometry(truncated(Settings_ReadNumber(17, 47)), truncated(Settings_ReadNumber(18, 47)),
                    picture.width(), picture.height());
  logo->show();
}

// Has to follow the placing of the board, since the projection is set from its width and height.
void projectAndRefresh() {
  Board_SetProjection(0, 0, Board_Width(), Board_Height());
  Board_RefreshScene();
  Board_Render();
}

}  // namespace

// ---- Geometry ------------------------------------------------------------------------------------------

BoardRect Board_FitLayoutPage(int Wc, int Hc, double g) {
  // The smaller scale wins, so the 297 by 210 page fits both ways. For a 1000 by 440 area and g =
  // 20, sx is about 3.3 and sy is 2: the page becomes 594 by 420 at (203, 10), with half of g
  // above and below.
  const double sx = (Wc - g) / 297, sy = (Hc - g) / 210;
  float s = static_cast<float>(sx - sy > 0.0000001 ? sy : sx);
  // A gap larger than the area gives an empty page at its centre.
  if (s < 0) s = 0;
  return {truncated((Wc - 297 * s) / 2), truncated((Hc - 210 * s) / 2), truncated(297 * s), truncated(210 * s)};
}

// Both t0 and m0 are scaled by f, and the bars lie inside the margin, overlapping at the corners.
// A 594 by 420 board with f = 2, t0 = 1 and m0 = 5 has its right bar at x = 10 + 574 - 2 = 582,
// 400 high.
std::array<BoardRect, 4> Board_FrameBars(int Wb, int Hb, double f, double t0, double m0) {
  const float t = static_cast<float>(t0 * f), m = static_cast<float>(m0 * f);
  const float iw = Wb - 2 * m, ih = Hb - 2 * m;
  return {BoardRect{truncated(m), truncated(m), truncated(t), truncated(ih)},
          BoardRect{truncated(m + iw - t), truncated(m), truncated(t), truncated(ih)},
          BoardRect{truncated(m), truncated(m), truncated(iw), truncated(t)},
          BoardRect{truncated(m), truncated(m + ih - t), truncated(iw), truncated(t)}};
}

BoardRect Board_PanelCells(int row) {
  auto cell = [&](int k) { return truncated(Settings_ReadNumber(row + k, 47)); };
  return {cell(0), cell(1), cell(2), cell(3)};
}

// ---- The switches -----------------------------------------------------------------------------------

void Board_ShowLayoutPage() {
  const BoardPageControls& c = BoardControls;
  setVisible(c.画板_图框, true);
  setVisible(c.画板_备注, true);
  setVisible(c.画板_截面图, false);
  showLogo();
  for (int i = 0; i < 4; ++i) setVisible(frameBars()[i], true);
  if (c.高级表格) c.高级表格->setThinBorder(true);
  if (c.高级表格2) c.高级表格2->setThinBorder(true);
  setPageState(true);
  if (QWidget* client = mainWindowClient())
    place(c.画板1, Board_FitLayoutPage(client->width(), client->height(), Settings_ReadNumber(8, 15)));
  projectAndRefresh();
}

void Board_ShowModelSpace() {
  const BoardPageControls& c = BoardControls;
  for (QWidget* w : {static_cast<QWidget*>(c.画板_图框), static_cast<QWidget*>(c.画板_备注),
                     static_cast<QWidget*>(c.画板_截面图), static_cast<QWidget*>(c.图片框_logo)})
    setVisible(w, false);
  for (int i = 0; i < 4; ++i) setVisible(frameBars()[i], false);
  setPageState(false);
  if (QWidget* client = mainWindowClient()) place(c.画板1, {0, 0, client->width(), client->height()});
  projectAndRefresh();
}

// Running the current mode's switch again recomputes the layout for the new size and writes the
// same mode back.
void Board_OnMainWindowResized() {
  if (Settings_IsTrue(2, 15))
    Board_ShowLayoutPage();
  else
    Board_ShowModelSpace();
  Plugin_Call("plug_lightload.dll", "外部接口_短消息", Plugin_AddressText(), 0);
}

void Board_PlaceLayoutGrids() {
  const BoardPageControls& c = BoardControls;
  if (!c.画板1) return;
  const auto bars = Board_FrameBars(c.画板1->width(), c.画板1->height(), Settings_ReadNumber(20, 15),
                                    Settings_ReadNumber(9, 15), Settings_ReadNumber(7, 15));
  for (int i = 0; i < 4; ++i) place(frameBars()[i], bars[i]);
  struct PanelPlace {
    QFrame* panel;
    GridView* grid;
    int row;    // first of its four cells in column 47
    int extra;  // the grid overlaps the panel's edges by this much
  };
  const PanelPlace panels[] = {{c.画板_图框, c.高级表格, 2, 2}, {c.画板_备注, c.高级表格1, 7, 4},
                               {c.画板_截面图, c.高级表格2, 12, 2}};
  // A missing panel skips its grid too. With an extra of 2, a 200 by 100 panel holds a 202 by 102
  // grid.
  for (const PanelPlace& p : panels) {
    if (!p.panel) continue;
    const BoardRect r = Board_PanelCells(p.row);
    place(p.panel, r);
    place(p.grid, {0, 0, r.width + p.extra, r.height + p.extra});
  }
  for (QWidget* w : {static_cast<QWidget*>(c.画板_截面图), static_cast<QWidget*>(c.画板_备注),
                     static_cast<QWidget*>(c.画板_图框), static_cast<QWidget*>(c.标签_上),
                     static_cast<QWidget*>(c.标签_下), static_cast<QWidget*>(c.标签_左),
                     static_cast<QWidget*>(c.标签_右)})
    if (w) w->update();
}

void Board_RefreshPageLabels() {
  // Without this test, show() would bring the bars up in model space.
  if (!Settings_IsTrue(2, 15)) return;
  for (int i = 0; i < 4; ++i)
    if (QLabel* bar = frameBars()[i]) {
      bar->hide();
      bar->show();
    }
  if (BoardControls.图片框_logo) BoardControls.图片框_logo->update();
}

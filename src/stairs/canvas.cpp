// The raster board of the stairs preview: a QImage with a pen and a text colour that
// stay set between calls, and the lists of what was drawn since the last clear.
#include <QGuiApplication>
#include <QPainter>

#include <cmath>

#include "stairs/stairs.h"

StairsCanvas StairsPreviewCanvas;

namespace {

QColor colourOf(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

Qt::PenStyle penStyleOf(StairsLineStyle style) {
  switch (style) {
    case StairsLineStyle::Dotted: return Qt::DotLine;
    case StairsLineStyle::DashDot: return Qt::DashDotLine;
    case StairsLineStyle::Solid: break;
  }
  return Qt::SolidLine;
}

// A coordinate cut toward zero to a whole pixel; one beyond the range of int is
// pinned to it (it lies far off the board).
int pixel(double v) {
  if (!std::isfinite(v)) return 0;
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  return static_cast<int>(std::trunc(v));
}

void ensureImage() {
  StairsCanvas& c = StairsPreviewCanvas;
  if (c.image.width() != c.width || c.image.height() != c.height) {
    c.image = QImage(c.width > 0 ? c.width : 1, c.height > 0 ? c.height : 1, QImage::Format_RGB32);
    c.image.fill(Qt::white);
  }
}

}  // namespace

void StairsCanvas_SetSize(int width, int height) {
  StairsPreviewCanvas.width = width;
  StairsPreviewCanvas.height = height;
  ensureImage();
}

void StairsCanvas_Clear() {
  StairsCanvas& c = StairsPreviewCanvas;
  ensureImage();
  c.image.fill(Qt::white);
  c.lines.clear();
  c.texts.clear();
}

void StairsCanvas_SetPen(StairsLineStyle style, unsigned colour) {
  StairsPreviewCanvas.style = style;
  StairsPreviewCanvas.penColour = colour;
}
void StairsCanvas_SetPenColour(unsigned colour) { StairsPreviewCanvas.penColour = colour; }
void StairsCanvas_SetTextColour(unsigned colour) { StairsPreviewCanvas.textColour = colour; }

void StairsCanvas_Line(double x1, double y1, double x2, double y2) {
  StairsCanvas& c = StairsPreviewCanvas;
  const StairsCanvasLine line{pixel(x1), pixel(y1), pixel(x2), pixel(y2), c.style, c.penColour};
  // A line wholly beyond one edge of the board shows nothing and is not kept: a stair
  // of a huge rise has millions of treads, nearly all of them off the board.
  const bool beyond = (line.x1 < 0 && line.x2 < 0) || (line.y1 < 0 && line.y2 < 0) ||
                      (line.x1 >= c.width && line.x2 >= c.width) || (line.y1 >= c.height && line.y2 >= c.height);
  if (beyond) return;
  c.lines.push_back(line);
  ensureImage();
  QPainter painter(&c.image);
  painter.setPen(QPen(colourOf(line.colour), 1, penStyleOf(line.style)));
  painter.drawLine(line.x1, line.y1, line.x2, line.y2);
}

void StairsCanvas_Text(double x, double y, std::string_view text) {
  StairsCanvas& c = StairsPreviewCanvas;
  c.texts.push_back({pixel(x), pixel(y), std::string(text), c.textColour});
  if (!qGuiApp) return;  // fonts need the application; the list still holds the text
  ensureImage();
  QPainter painter(&c.image);
  painter.setPen(colourOf(c.textColour));
  const QString t = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
  painter.drawText(QRect(c.texts.back().x, c.texts.back().y, 4000, 100), Qt::AlignLeft | Qt::AlignTop, t);
}

void StairsCanvas_Show() {
  if (StairsPreviewCanvas.shown) StairsPreviewCanvas.shown();
}

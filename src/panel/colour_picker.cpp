/*
 * Keeps one colour number for a button, paints it over the button's face and lets a click replace
 * it through the colour dialog. The click and outside callers both go through setColour, so
 * repainting and the changed callback follow the same path.
 */
#include "panel/colour_picker.h"

#include <QPainter>

#include "port/ui/ui.h"

namespace {

// Red is the lowest byte: 16711680 gives (0, 0, 255), blue.
QColor qtColour(int windows) { return QColor(windows & 0xFF, (windows >> 8) & 0xFF, (windows >> 16) & 0xFF); }

}  // namespace

PanelColourPicker::PanelColourPicker(QWidget* parent) : QPushButton(parent) {
  QObject::connect(this, &QPushButton::clicked, this, [this] {
    const UiColorResult picked = Ui_ColorDialog(value);
    if (picked.confirmed) setColour(picked.color);
  });
}

void PanelColourPicker::setColour(int colour) {
  // Leaving on an equal value also lets a changed handler set the same colour again without
  // running itself in a loop.
  if (colour == value) return;
  value = colour;
  update();
  if (changed) changed(colour);
}

void PanelColourPicker::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  QPainter painter(this);
  // The button is drawn first and the fill stays 4 pixels inside it, so its border remains
  // visible.
  painter.fillRect(rect().adjusted(4, 4, -4, -4), qtColour(value));
}

// The colour picker control of the tool panel's pages: a button that shows its colour
// and, when clicked, offers the colour dialog. Its value is a Windows colour
// (red + 256 x green + 65536 x blue).
#pragma once
#include <QPushButton>

#include <functional>

class PanelColourPicker : public QPushButton {
 public:
  explicit PanelColourPicker(QWidget* parent = nullptr);
  int colour() const { return value; }
  // Shows the colour; runs changed when the value differs from the old one.
  void setColour(int colour);
  std::function<void(int colour)> changed;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int value = 0;
};

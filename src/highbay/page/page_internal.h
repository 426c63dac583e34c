// What the files of the page share: the widgets by name, the grids' shapes and the
// binding of the events.
#pragma once
#include <QString>

#include <string_view>

struct AsrsPageControl;
class GridView;
class QWidget;

inline QString AsrsPage_Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
// The panel's widget of that name (objectName); null when the panel has none.
QWidget* AsrsPage_Widget(std::string_view name);
// A grid of the page in the shape it has when the page is made.
void AsrsPage_ShapeGrid(const AsrsPageControl& control, GridView& view);
// The explanatory picture of a page of 高级选择夹_立库 (0 span, 1 abreast, 2 interval).
QWidget* AsrsPage_MakeSketch(int page, QWidget* parent);
// The handlers of the control's user events, bound once the widget is made.
void AsrsPage_BindEvents(const AsrsPageControl& control, QWidget* widget);
// The spin buttons of a box that moves in steps; null when the box has none.
QWidget* AsrsPage_MakeSpin(const AsrsPageControl& control);

// Private state and geometry of the grid view, shared by its files.
#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <vector>

#include "port/grid/checks.h"

struct GridView::State {
  QPointer<QLineEdit> lineEdit;  // the open editor, if any
  QPointer<QComboBox> comboBox;
  int editRow = -1;
  int editColumn = -1;
  bool selecting = false;  // the left button is down over the cells
  QPointer<QWidget> moving;  // a widget that follows the mouse (startMovingWidget)
  QPoint moveStart;
  QPoint pressAt;  // global position of the last mouse press
  QPoint widgetStart;
  std::function<void()> moveDone;
};

// Content positions of the column and row edges (x[c] is the left of column c,
// x.back() the total width) and the scroll offsets of the body cells.
struct GridLayout {
  std::vector<int> x;
  std::vector<int> y;
  int fixedWidth = 0;
  int fixedHeight = 0;
  int scrollX = 0;
  int scrollY = 0;
};

GridLayout GridView_Layout(const GridView& view);
// A range's area in viewport pixels.
QRect GridView_RangeRect(const Grid& grid, const GridLayout& layout, const GridRange& range);
std::pair<int, int> GridView_CellAt(const GridView& view, const GridLayout& layout, QPoint point);
// The Windows virtual-key code of a Qt key (0 when it has none).
int GridView_KeyCode(int qtKey);

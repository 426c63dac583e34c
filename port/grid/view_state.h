// Private state and geometry of the grid view, shared by its files.
#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <cstdint>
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
// x.back() the total width) and the scroll offsets of the body cells. Positions are
// 64-bit: the edges of a large sheet lie beyond the range of int.
struct GridLayout {
  std::vector<std::int64_t> x;
  std::vector<std::int64_t> y;
  std::int64_t fixedWidth = 0;
  std::int64_t fixedHeight = 0;
  int scrollX = 0;
  int scrollY = 0;
};

GridLayout GridView_Layout(const GridView& view);
// A range's area in viewport pixels.
QRect GridView_RangeRect(const Grid& grid, const GridLayout& layout, const GridRange& range);
std::pair<int, int> GridView_CellAt(const GridView& view, const GridLayout& layout, QPoint point);
// The Windows virtual-key code of a Qt key (0 when it has none).
int GridView_KeyCode(int qtKey);

// The drawing board 画板1: a QOpenGLWidget with a compatibility-profile context
// and, over it, the controls of the layout page.
#pragma once

class QWidget;
class QLabel;
class QFrame;
class QOpenGLWidget;
class GridView;

// The board and the controls of the layout page, by their control names; null
// while no board exists. The three grids are the main window's page grids.
struct BoardPageControls {
  QOpenGLWidget* 画板1 = nullptr;
  QLabel* 标签_左 = nullptr;
  QLabel* 标签_右 = nullptr;
  QLabel* 标签_上 = nullptr;
  QLabel* 标签_下 = nullptr;
  QFrame* 画板_图框 = nullptr;    // title block, holds 高级表格
  QFrame* 画板_备注 = nullptr;    // notes, holds 高级表格1
  QFrame* 画板_截面图 = nullptr;  // section table, holds 高级表格2
  GridView* 高级表格 = nullptr;
  GridView* 高级表格1 = nullptr;
  GridView* 高级表格2 = nullptr;
  QLabel* 图片框_logo = nullptr;
};
extern BoardPageControls BoardControls;

// Makes 画板1 with its page controls as a child of parent (the main window's client
// area) and makes it the board every drawing routine uses (BoardSurface). The
// board runs the scene refresh itself once Qt has made its context, when a
// settings table is loaded by then.
QWidget* Board_CreateWidget(QWidget* parent);
// Puts the page grids 高级表格, 高级表格1, 高级表格2 into their panels.
void Board_AttachPagePanels(GridView* const grids[3]);

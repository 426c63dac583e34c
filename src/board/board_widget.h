// The drawing board 画板1: a QOpenGLWidget with a compatibility-profile context
// and, over it, the controls of the layout page.
#pragma once
#include <functional>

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

// ---- Key codes and modifier sums ------------------------------------------------------------------
// Key codes are Windows virtual-key codes: letters and digits by their capital
// ASCII code, the others below. Modifier sums: 0 none, 1 Ctrl, 2 Shift, 4 Alt,
// the sum for several (Ctrl+Shift is 3).
namespace BoardKey {
inline constexpr int None = 0;  // a key without a code
inline constexpr int Escape = 0x1B, Space = 0x20, Delete = 0x2E;
inline constexpr int Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
inline constexpr int F1 = 0x70, F2 = 0x71, F3 = 0x72, F4 = 0x73, F5 = 0x74;
inline constexpr int Equal = 0xBB, Comma = 0xBC, Minus = 0xBD, Period = 0xBE, Slash = 0xBF;
}  // namespace BoardKey
inline constexpr int kBoardModNone = 0, kBoardModCtrl = 1, kBoardModShift = 2, kBoardModAlt = 4;
// A Qt key and Qt modifier flags as the key code and modifier sum of the events
// below (a shifted sign is the key of its US keyboard position: Shift+'=' is '+').
int Board_KeyCodeFromQt(int qtKey);
int Board_ModifierFromQt(int qtModifiers);

// ---- Events of the board and its logo ----------------------------------------------------
// The editor, which builds on the board, handles the pointer and the keys; it fills
// these in when it opens, and an empty hook is skipped. Mouse points are board
// pixels from the top left, y downwards; modifier is the keyboard state of the event:
// 1 Ctrl, 2 Shift, 4 Alt, summed. Paint and wheel are the board's own.
struct BoardEventHooks {
  std::function<void(int x, int y, int modifier)> leftDown;   // event -1
  std::function<void(int x, int y, int modifier)> leftUp;     // event -2
  std::function<void()> doubleClick;                          // event -3
  std::function<void(int x, int y, int modifier)> rightDown;  // event -4
  std::function<void(int x, int y, int modifier)> rightUp;    // event -5
  std::function<void(int x, int y, int modifier)> mouseMove;  // event -6
  std::function<void(int key, int modifier)> keyDown;         // event -9: every key press, by key code
  std::function<void(int x, int y, int modifier)> logoLeftDown;  // 图片框_logo, event -1
};
extern BoardEventHooks BoardEvents;

// The logo picture follows the mouse until the left button is released.
void Board_StartLogoMove();

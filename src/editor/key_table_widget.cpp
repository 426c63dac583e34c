// The board widget's key presses to the keyboard table.
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "editor/key_table.h"

namespace {

struct BoardKeyFilter : QObject {
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    Board_OnQtKeyPress(key->key(), static_cast<int>(key->modifiers()));
    return true;
  }
};

}  // namespace

void Board_InstallKeyTable(QWidget* board) {
  if (!board) return;
  // A press on the board gives it the keyboard focus.
  board->setFocusPolicy(Qt::ClickFocus);
  board->installEventFilter(new BoardKeyFilter(board));
}

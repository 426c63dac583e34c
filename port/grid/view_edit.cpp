// Editing in the grid view: the text editor and drop-down over a cell, check
// boxes, and the key codes handed to the events.
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "port/grid/view_state.h"

namespace {

// A line editor that cancels on Escape and keeps Enter from the grid.
class CellLineEdit : public QLineEdit {
 public:
  CellLineEdit(QWidget* parent, std::function<void()> cancel) : QLineEdit(parent), cancel(std::move(cancel)) {}

 protected:
  // Escape skips the base class, and the callback closes the editor without saving. For Enter the
  // base class runs first: it emits returnPressed, so commitEdit has already closed the editor
  // when accept is called. That works only because cancelEdit uses deleteLater, which keeps this
  // object alive until the event is done.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) {
      cancel();
      return;
    }
    QLineEdit::keyPressEvent(event);
    // Enter ends the edit here; passed on, it would open the editor again.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
  }

 private:
  std::function<void()> cancel;
};

struct KeyCode { int qtKey; int code; };
// Keys whose Windows code differs from Qt's; letters and digits share their codes.
const KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13},  {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},     {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},     {Qt::Key_Left, 37},    {Qt::Key_Up, 38},      {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},  {Qt::Key_Delete, 46},
};

}  // namespace

int GridView_KeyCode(int qtKey) {
  for (const KeyCode& k : kKeyCodes)
    if (k.qtKey == qtKey) return k.code;
  // Qt numbers these keys by their ASCII codes, which are also the Windows codes: Key_A is 65 and
  // Key_0 is 48.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  // The function keys run in sequence on both sides: F5 gives 112 + 4 = 116, F12 gives 123.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  return 0;
}

// Both are QPointers, so an editor destroyed along with its parent counts as closed.
bool GridView::isEditing() const { return state->lineEdit || state->comboBox; }

// Opens at most one editor, and does nothing for a missing cell or a check box. With replace set,
// the line editor starts with startText in place of the cell's text; the drop-down ignores both
// arguments.
void GridView::editCurrentCell(const QString& startText, bool replace) {
  int row = grid.currentRow, column = grid.currentColumn;
  if (!Grid_Cell(grid, row, column) || isEditing()) return;
  GridCellType type = Grid_EffectiveCellType(grid, row, column);
  if (type == GridCellType::CheckBox) return;
  QRect r = cellRect(row, column);
  // The cell is remembered here so that a commit still writes to it after the current cell has
  // moved on.
  state->editRow = row;
  state->editColumn = column;
  QString text = QString::fromStdString(Grid_Text(grid, row, column));
  if (type == GridCellType::DropDown) {
    auto* combo = new QComboBox(viewport());
    combo->setObjectName("grid_dropdown");
    for (const std::string& item : grid.columns[column].items) combo->addItem(QString::fromStdString(item));
    // A text that is not among the items gives -1, which leaves the box without a selection
    // instead of on its first item.
    combo->setCurrentIndex(combo->findText(text));
    combo->setGeometry(r);
    // activated fires only for a choice by the user, even of the same item, so the setCurrentIndex
    // call above commits nothing.
    QObject::connect(combo, &QComboBox::activated, this, [this](int) { commitEdit(); });
    state->comboBox = combo;
    combo->show();
    combo->setFocus();
    combo->showPopup();
    return;
  }
  auto* edit = new CellLineEdit(viewport(), [this] { cancelEdit(); });
  edit->setObjectName("grid_editor");
  edit->setFrame(false);
  // Every part of the pattern is optional, so an empty text, "-" and "12." can be typed on the way
  // to "-12.5".
  if (grid.columns[column].dataType != GridDataType::Text)
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9]*\\.?[0-9]*"), edit));
  edit->setText(replace ? startText : text);
  if (!replace) edit->selectAll();
  edit->setGeometry(r);
  QObject::connect(edit, &QLineEdit::returnPressed, this, [this] { commitEdit(); });
  // Enter emits both signals; the second commitEdit finds no open editor and returns. Losing the
  // focus emits only this one, so clicking elsewhere saves the text too.
  QObject::connect(edit, &QLineEdit::editingFinished, this, [this] { commitEdit(); });
  state->lineEdit = edit;
  edit->show();
  edit->setFocus();
}

void GridView::commitEdit() {
  if (!isEditing()) return;
  // Text, row and column are copied out first because cancelEdit clears them. The editor is closed
  // before the event runs, so a handler finds the grid out of editing mode.
  QString text = state->lineEdit ? state->lineEdit->text() : state->comboBox->currentText();
  int row = state->editRow, column = state->editColumn;
  cancelEdit();
  std::string typed = text.toStdString();
  // The cell is looked up again, as it may have gone while the editor was open. An unchanged text
  // neither writes nor raises the event.
  if (Grid_Cell(grid, row, column) && Grid_Text(grid, row, column) != typed) {
    Grid_SetText(grid, row, column, typed);
    viewport()->update();
    if (events.onCellEdited) events.onCellEdited(row, column);
  }
}

void GridView::cancelEdit() {
  // The editor may be the sender of the signal that got here: delete it later.
  QWidget* editor = state->lineEdit ? static_cast<QWidget*>(state->lineEdit) : state->comboBox;
  // The pointers must be cleared before hide: hiding a focused line editor emits editingFinished,
  // and commitEdit would otherwise save the text that is being cancelled.
  state->lineEdit = nullptr;
  state->comboBox = nullptr;
  state->editRow = state->editColumn = -1;
  if (!editor) return;
  // Asked before hide, which takes the focus away. The grid takes it back only from its own
  // editor, not from another widget the user has moved to.
  bool hadFocus = editor->hasFocus();
  editor->hide();
  editor->deleteLater();
  if (hadFocus) setFocus();
  viewport()->update();
}

void GridView::toggleCheck(int row, int column) {
  if (!Grid_Cell(grid, row, column) || row < grid.fixedRows ||
      Grid_EffectiveCellType(grid, row, column) != GridCellType::CheckBox)
    return;
  // The old state is read after the move, so the flip starts from what the cell holds at that
  // point.
  moveCurrentCell(row, column, false);
  bool checked = !Grid_Checked(grid, row, column);
  Grid_SetChecked(grid, row, column, checked);
  viewport()->update();
  if (events.onCheckChanged) events.onCheckChanged(row, column, checked);
}

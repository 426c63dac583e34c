/*
 * Finds a widget of the tool panel by its objectName and reads or writes it through a table of
 * function pointers, one row per kind of widget. The text and value calls go through findControl,
 * which yields the widget together with the first row that accepts it, and then call one pointer
 * of that row. Focus uses the same search but needs just the widget, while the grid lookup makes
 * its own search for a GridView. No widget pointer is kept between calls, so a rebuilt or unloaded
 * panel leaves nothing stale here.
 */
#include "panel/panel_controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include "common/text.h"
#include "panel/colour_picker.h"
#include "panel/tool_panel.h"
#include "port/grid/grid.h"

namespace {

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
int textValue(const QString& text) { return static_cast<int>(Text_ToInt(text.toStdString())); }

// One kind of control: how its text and its value are read and written. The kinds
// are tested in the order of the table (a colour picker is a button too).
struct ControlKind {
  bool (*is)(QWidget*);
  QString (*text)(QWidget*);
  void (*setText)(QWidget*, const QString&);
  int (*value)(QWidget*);
  void (*setValue)(QWidget*, int);
};

template <class W>
bool isA(QWidget* w) {
  return dynamic_cast<W*>(w) != nullptr;
}
// The cast is unchecked, so it holds only for a widget that the row's test has accepted;
// findControl runs that test before it hands out a row.
template <class W>
W* as(QWidget* w) {
  return static_cast<W*>(w);
}
bool isCheckable(QWidget* w) { return isA<QAbstractButton>(w) && as<QAbstractButton>(w)->isCheckable(); }

// Text controls: the value is the text as an integer, a value is written as digits.
template <class W, QString (W::*Get)() const, void (W::*Set)(const QString&)>
constexpr ControlKind textKind() {
  // Get and Set are template arguments, so the lambdas capture nothing and convert to the plain
  // function pointers of ControlKind.
  return {isA<W>, [](QWidget* w) { return (as<W>(w)->*Get)(); },
          [](QWidget* w, const QString& t) { (as<W>(w)->*Set)(t); },
          [](QWidget* w) { return textValue((as<W>(w)->*Get)()); },
          [](QWidget* w, int v) { (as<W>(w)->*Set)(QString::number(v)); }};
}

const ControlKind kControlKinds[] = {
    {isA<PanelColourPicker>, [](QWidget* w) { return QString::number(as<PanelColourPicker>(w)->colour()); },
     [](QWidget* w, const QString& t) { as<PanelColourPicker>(w)->setColour(textValue(t)); },
     [](QWidget* w) { return as<PanelColourPicker>(w)->colour(); },
     [](QWidget* w, int v) { as<PanelColourPicker>(w)->setColour(v); }},
    {isCheckable, [](QWidget* w) { return as<QAbstractButton>(w)->text(); },
     [](QWidget* w, const QString& t) { as<QAbstractButton>(w)->setText(t); },
     [](QWidget* w) { return as<QAbstractButton>(w)->isChecked() ? 1 : 0; },
     [](QWidget* w, int v) { as<QAbstractButton>(w)->setChecked(v != 0); }},
    {isA<QComboBox>, [](QWidget* w) { return as<QComboBox>(w)->currentText(); },
     [](QWidget* w, const QString& t) { as<QComboBox>(w)->setCurrentText(t); },
     [](QWidget* w) { return as<QComboBox>(w)->currentIndex(); },
     [](QWidget* w, int v) { as<QComboBox>(w)->setCurrentIndex(v); }},
    {isA<QListWidget>,
     [](QWidget* w) {
       QListWidgetItem* item = as<QListWidget>(w)->currentItem();
       return item ? item->text() : QString();
     },
     [](QWidget* w, const QString& t) {
       const QList<QListWidgetItem*> found = as<QListWidget>(w)->findItems(t, Qt::MatchExactly);
       // Without an exact match the current item stays as it was; with several matches the first
       // is taken.
       if (!found.isEmpty()) as<QListWidget>(w)->setCurrentItem(found.first());
     },
     [](QWidget* w) { return as<QListWidget>(w)->currentRow(); },
     [](QWidget* w, int v) { as<QListWidget>(w)->setCurrentRow(v); }},
    {isA<QTabWidget>, [](QWidget* w) { return as<QTabWidget>(w)->tabText(as<QTabWidget>(w)->currentIndex()); },
     [](QWidget*, const QString&) {}, [](QWidget* w) { return as<QTabWidget>(w)->currentIndex(); },
     [](QWidget* w, int v) { as<QTabWidget>(w)->setCurrentIndex(v); }},
    textKind<QLineEdit, &QLineEdit::text, &QLineEdit::setText>(),
    textKind<QPlainTextEdit, &QPlainTextEdit::toPlainText, &QPlainTextEdit::setPlainText>(),
    textKind<QTextEdit, &QTextEdit::toPlainText, &QTextEdit::setPlainText>(),
    textKind<QLabel, &QLabel::text, &QLabel::setText>(),
};

// The panel's control of that name and its kind; false when there is none.
bool findControl(std::string_view name, QWidget*& widget, const ControlKind*& kind) {
  // An empty name is refused before the search, because findChildren takes a null QString as a
  // match for every child.
  if (!PanelControls.window || name.empty()) return false;
  for (QWidget* w : PanelControls.window->findChildren<QWidget*>(qText(name))) {
    for (const ControlKind& k : kControlKinds) {
      // Several widgets may share a name. One that no row accepts is passed over and the search
      // goes on, so a push button does not hide an edit of the same name.
      if (!k.is(w)) continue;
      // The outputs are set only on success. The callers leave both uninitialised and must not
      // touch them after false.
      widget = w;
      kind = &k;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string Panel_ControlText(std::string_view control) {
  QWidget* w;
  const ControlKind* k;
  return findControl(control, w, k) ? k->text(w).toStdString() : std::string();
}

int Panel_ControlValue(std::string_view control) {
  QWidget* w;
  const ControlKind* k;
  // The 0 for a missing control looks the same as a real 0, such as the first item of a combo box
  // or an unticked check box.
  return findControl(control, w, k) ? k->value(w) : 0;
}

void Panel_SetControlText(std::string_view control, std::string_view text) {
  QWidget* w;
  const ControlKind* k;
  if (findControl(control, w, k)) k->setText(w, qText(text));
}

void Panel_SetControlValue(std::string_view control, int value) {
  QWidget* w;
  const ControlKind* k;
  if (findControl(control, w, k)) k->setValue(w, value);
}

void Panel_FocusControl(std::string_view control) {
  QWidget* w;
  const ControlKind* k;
  if (findControl(control, w, k)) w->setFocus(Qt::OtherFocusReason);
}

GridView* Panel_GridView(std::string_view name) {
  if (!PanelControls.window || name.empty()) return nullptr;
  for (QWidget* w : PanelControls.window->findChildren<QWidget*>(qText(name)))
    if (auto* grid = dynamic_cast<GridView*>(w)) return grid;
  return nullptr;
}

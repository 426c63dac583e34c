// The Qt back end of port/ui.
#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QToolTip>
#include <QTranslator>

#include "port/ui/ui.h"

namespace {

// The view carries its own length and need not end in a zero byte, so the size is passed on and
// text after the end of a view is not read.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }
std::string s(const QString& text) { return text.toUtf8().toStdString(); }

// A colour is packed with red in the lowest byte, then green, then blue. 0x804020 gives red 0x20,
// green 0x40 and blue 0x80, and fromQColor packs it back as 32 + 256 * 64 + 65536 * 128 = 8405024,
// the same number. Bits above the lowest 24 are ignored, and so is the alpha of a QColor.
QColor toQColor(int color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }
int fromQColor(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

constexpr const char* kOpener = "xdg-open";

void tellOpenFailed(const QString& path) { Ui_MessageBox(std::string(kUiOpenFailedMessage) + s(path)); }

// xdg-open hands the file to the desktop's program for its type; it ends with a
// non-zero status when there is none. It may wait for that program, so the status
// is taken when it ends, while the editor goes on.
bool openWithOpener(const QString& path) {
  // A missing opener is the one failure the caller sees as false. Later ones reach the user only
  // as a message, so true means that a start was requested, not that the file opened.
  const QString opener = QStandardPaths::findExecutable(kOpener);
  if (opener.isEmpty()) {
    tellOpenFailed(path);
    return false;
  }
  // The application owns the process object, so it outlives this call. One of the two handlers
  // below deletes it with deleteLater, since an object must not be deleted directly inside its own
  // signal.
  auto* process = new QProcess(QCoreApplication::instance());
  QObject::connect(process, &QProcess::finished, process, [process, path](int code, QProcess::ExitStatus status) {
    process->deleteLater();
    if (status != QProcess::NormalExit || code != 0) tellOpenFailed(path);
  });
  // QProcess sends no finished signal for a program that failed to start, so that case is reported
  // and cleaned up here. A crash sends both signals and is left to the handler above; without the
  // early return it would be reported twice.
  QObject::connect(process, &QProcess::errorOccurred, process, [process, path](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    tellOpenFailed(path);
  });
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  // The path travels as one argument without a shell, so spaces and quotes in it need no escaping.
  process->start(opener, {path});
  return true;
}

// Qt's own texts (the buttons and labels of the standard dialogs) in Chinese, as the
// rest of the program; once per application.
void installChineseTranslations() {
  // QPointer turns null when the application is destroyed, so a later application gets its own
  // translator even if it has the same address. The mark is set before loading: a missing
  // translation file is not looked for again on every dialog.
  static QPointer<QCoreApplication> translated;
  QCoreApplication* application = QCoreApplication::instance();
  if (translated == application) return;
  translated = application;
  // installTranslator does not take ownership. The application as parent keeps the translator
  // alive as long as it is in use.
  auto* translator = new QTranslator(application);
  if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

// Every method calls Ui_EnsureApplication first, because Qt's widgets, screens and cursor need an
// application object. Text enters through q and leaves through s as UTF-8, and a cancelled file or
// folder dialog comes back as an empty string.
struct QtBackend : UiBackend {
  UiAnswer messageBox(std::string_view text, std::string_view title, UiIcon icon, UiButtons buttons) override {
    Ui_EnsureApplication();
    QMessageBox box;
    box.setText(q(text));
    box.setWindowTitle(q(title));
    // The numeric value of icon is the index, so the table must keep the order of UiIcon. It has
    // entries for 0 to 4; a further enumerator needs one here too.
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question,
                                              QMessageBox::Warning, QMessageBox::Critical};
    box.setIcon(icons[static_cast<int>(icon)]);
    switch (buttons) {
      case UiButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
      case UiButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
      case UiButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
      case UiButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // The default case covers the Ok button. Escape counts as the box's escape button: Cancel
    // where there is one, No in a Yes/No box, Ok when it stands alone.
    switch (box.exec()) {
      case QMessageBox::Yes: return UiAnswer::Yes;
      case QMessageBox::No: return UiAnswer::No;
      case QMessageBox::Cancel: return UiAnswer::Cancel;
      default: return UiAnswer::Ok;
    }
  }

  UiInputResult inputBox(std::string_view prompt, std::string_view title, std::string_view preset,
                         UiValueType) override {
    Ui_EnsureApplication();
    bool ok = false;
    QString text = QInputDialog::getText(nullptr, q(title), q(prompt), QLineEdit::Normal, q(preset), &ok);
    // The flag is what tells a confirmed empty text from a cancelled dialog, as the string is
    // empty in both cases.
    return {ok, ok ? s(text) : std::string()};
  }

  std::string openFileDialog(std::string_view title, std::string_view filter, std::string_view folder) override {
    Ui_EnsureApplication();
    return s(QFileDialog::getOpenFileName(nullptr, q(title), q(folder), q(Ui_QtFilter(filter))));
  }

  std::string saveFileDialog(std::string_view title, std::string_view filter, std::string_view folder,
                             std::string_view name) override {
    Ui_EnsureApplication();
    QString start = q(folder);
    // Folder "/home/a" and name "x.txt" give "/home/a/x.txt", which opens the folder with the name
    // filled in. Without a folder the name stands alone, so that no "/" in front moves it to the
    // root.
    if (!name.empty()) start = start.isEmpty() ? q(name) : start + "/" + q(name);
    QFileDialog dialog(nullptr, q(title), start, q(Ui_QtFilter(filter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog itself adds the extension, so that it asks before replacing that file.
    const std::string extension = Ui_FilterExtension(filter);
    // The suffix is passed without its first character, ".txt" as "txt". The check for empty is
    // needed because substr(1) throws on an empty string.
    if (!extension.empty()) dialog.setDefaultSuffix(q(extension.substr(1)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return s(dialog.selectedFiles().first());
  }

  std::string folderDialog(std::string_view title, std::string_view folder) override {
    Ui_EnsureApplication();
    return s(QFileDialog::getExistingDirectory(nullptr, q(title), q(folder)));
  }

  UiColorResult colorDialog(int initial) override {
    Ui_EnsureApplication();
    QColor c = QColorDialog::getColor(toQColor(initial));
    // Cancelling yields an invalid QColor. The initial colour is handed back unchanged, including
    // bits that a trip through QColor would lose.
    if (!c.isValid()) return {false, initial};
    return {true, fromQColor(c)};
  }

  UiFontResult fontDialog(const UiFont& initial) override {
    Ui_EnsureApplication();
    QFont font(q(initial.name));
    // Qt accepts only point sizes above zero, so 9 stands in for an unset or negative one.
    font.setPointSizeF(initial.size > 0 ? initial.size : 9);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    font.setStrikeOut(initial.strikeOut);
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, font);
    // Starting from initial means a cancelled dialog returns the caller's font as it was.
    UiFontResult result{ok, initial};
    if (ok) {
      result.font.name = s(chosen.family());
      result.font.size = chosen.pointSizeF();
      result.font.bold = chosen.bold();
      result.font.italic = chosen.italic();
      result.font.underline = chosen.underline();
      result.font.strikeOut = chosen.strikeOut();
    }
    return result;
  }

  void balloonTip(UiPoint at, std::string_view text) override {
    Ui_EnsureApplication();
    QToolTip::showText(QPoint(at.x, at.y), q(text));
  }

  UiSize screenSize() override {
    Ui_EnsureApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a fixed size is returned instead of following a null pointer.
    if (!screen) return {1920, 1080};
    QSize size = screen->size();
    return {size.width(), size.height()};
  }

  UiPoint mousePosition() override {
    Ui_EnsureApplication();
    QPoint p = QCursor::pos();
    return {p.x(), p.y()};
  }

  bool openWithAssociatedProgram(std::string_view path) override {
    Ui_EnsureApplication();
    return openWithOpener(q(path));
  }
};

}  // namespace

// The one instance is built on first use and lives until the program exits, so the reference may
// be kept. Building it needs no application yet.
UiBackend& Ui_QtBackend() {
  static QtBackend backend;
  return backend;
}

// An application that already exists is used as it is, and it gets the translations too. Repeated
// calls are cheap, since both steps return early once done.
void Ui_EnsureApplication() {
  if (!QCoreApplication::instance()) {
    // QApplication keeps references to argc and argv for its whole life, so they are static and
    // not locals of this call.
    static int argc = 1;
    static char name[] = "vorlan";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
  }
  installChineseTranslations();
}

// The user-interface services of the module: message and input boxes, file,
// folder, colour and font dialogs, balloon tips, screen and pointer, and opening
// a file with its associated program. Every call goes to the current back end:
// Qt in the application, the scripted back end (port/ui/scripted.h) in tests.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// ---- Types ------------------------------------------------------------------
enum class UiIcon { None, Information, Question, Warning, Stop };
enum class UiButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class UiAnswer { Ok, Cancel, Yes, No };
enum class UiValueType { Text, Number, Integer };

struct UiInputResult {
  bool confirmed = false;  // false when the user cancelled
  std::string text;        // the final text of the edit field
};

struct UiPoint { int x = 0; int y = 0; };
struct UiSize { int width = 0; int height = 0; };

struct UiColorResult {
  bool confirmed = false;
  int color = 0;  // Windows colour value: red + 256 * green + 65536 * blue
};

struct UiFont {
  std::string name = "宋体";
  double size = 9;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int color = 0;  // Windows colour value
};

struct UiFontResult {
  bool confirmed = false;
  UiFont font;
};

// ---- Back end -----------------------------------------------------------------
struct UiBackend {
  virtual ~UiBackend() = default;
  virtual UiAnswer messageBox(std::string_view text, std::string_view title, UiIcon icon, UiButtons buttons) = 0;
  virtual UiInputResult inputBox(std::string_view prompt, std::string_view title, std::string_view preset,
                                 UiValueType type) = 0;
  // filter: Windows style, "description|pattern|description|pattern".
  virtual std::string openFileDialog(std::string_view title, std::string_view filter, std::string_view folder) = 0;
  virtual std::string saveFileDialog(std::string_view title, std::string_view filter, std::string_view folder,
                                     std::string_view name) = 0;
  virtual std::string folderDialog(std::string_view title, std::string_view folder) = 0;
  virtual UiColorResult colorDialog(int initial) = 0;
  virtual UiFontResult fontDialog(const UiFont& initial) = 0;
  virtual void balloonTip(UiPoint at, std::string_view text) = 0;
  virtual UiSize screenSize() = 0;
  virtual UiPoint mousePosition() = 0;
  virtual bool openWithAssociatedProgram(std::string_view path) = 0;
  // A modal window of the system built in code: the Qt back end runs it (run returns
  // the window's answer); the scripted back end records title and description and
  // answers from its queue instead.
  virtual int runDialog(std::string_view title, std::string_view description, const std::function<int()>& run) {
    return run();
  }
};

// Installs a back end (nullptr: back to Qt). The caller keeps ownership.
void Ui_SetBackend(UiBackend* backend);
UiBackend& Ui_Backend();

// Brings up a QApplication when the process has none (a host without Qt).
void Ui_EnsureApplication();

// ---- Calls ---------------------------------------------------------------------
UiAnswer Ui_MessageBox(std::string_view text, std::string_view title = "", UiIcon icon = UiIcon::None,
                       UiButtons buttons = UiButtons::Ok);
UiInputResult Ui_InputBox(std::string_view prompt, std::string_view title = "", std::string_view preset = "",
                          UiValueType type = UiValueType::Text);
// The chosen path, or the empty text when cancelled.
std::string Ui_OpenFileDialog(std::string_view title, std::string_view filter, std::string_view folder = "");
// A name chosen without an extension gets the filter's (Ui_WithDefaultExtension), so
// that the matching open dialog lists the file; whatever the back end.
std::string Ui_SaveFileDialog(std::string_view title, std::string_view filter, std::string_view folder = "",
                              std::string_view name = "");
// The extension of the first pattern of a Windows-style filter that names one:
// ".vrl" for "Vorlan(*.vrl)|*.vrl", "" for "*.*".
std::string Ui_FilterExtension(std::string_view windowsFilter);
// The path with the filter's extension when its file name has none; else the path.
std::string Ui_WithDefaultExtension(std::string_view path, std::string_view windowsFilter);
std::string Ui_FolderDialog(std::string_view title, std::string_view folder = "");
UiColorResult Ui_ColorDialog(int initial = 0);
UiFontResult Ui_FontDialog(const UiFont& initial);
// Shows a notice at a screen point and returns at once.
void Ui_BalloonTip(UiPoint at, std::string_view text);
UiSize Ui_ScreenSize();
UiPoint Ui_MousePosition();
// Opens a file or folder with its associated program; a failure to open it (no
// opener installed, or none for its type) is told in the message
// kUiOpenFailedMessage + path, at once or when the opener has given up.
inline constexpr const char* kUiOpenFailedMessage = "无法打开：";
bool Ui_OpenWithAssociatedProgram(std::string_view path);
// An input box for a number: the typed text must pass Text_ParseNumber; a text that
// does not is refused with the message kTextBadNumberMessage. given is false when the
// box was cancelled or the text refused (the caller then writes nothing); text is the
// text as typed.
struct UiNumberResult {
  bool given = false;
  double value = 0;
  std::string text;
};
UiNumberResult Ui_InputNumber(std::string_view prompt, std::string_view title = "", std::string_view preset = "",
                              UiValueType type = UiValueType::Number);
// Runs a modal window of the system (see UiBackend::runDialog); its answer.
int Ui_RunDialog(std::string_view title, std::string_view description, const std::function<int()>& run);

// Converts a Windows-style filter ("Text|*.txt|All|*.*") to Qt's form
// ("Text (*.txt);;All (*.*)").
std::string Ui_QtFilter(std::string_view windowsFilter);

// The scripted back end for tests: every dialog is recorded, and answered from a
// queue of answers the test prepared. A dialog without a prepared answer calls
// onUnexpected (the test support turns that into a test failure).
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "port/ui/ui.h"

struct UiScriptedEvent {
  std::string kind;   // "message", "input", "open", "save", "folder", "color", "font", "balloon", "open-with", "dialog"
  std::string title;
  std::string text;   // message text, prompt, filter, path, balloon text, dialog description
  UiIcon icon = UiIcon::None;
  UiButtons buttons = UiButtons::Ok;
  std::string preset;
  std::string folder = {};  // start folder of a save dialog
};

struct UiScriptedAnswer {
  std::string kind;  // the dialog kind it answers
  UiAnswer answer = UiAnswer::Ok;
  bool confirmed = true;
  std::string text;  // input text or chosen path
  int color = 0;
  UiFont font;
  int result = 0;  // answer of a system window (runDialog)
};

struct UiScripted : UiBackend {
  std::vector<UiScriptedEvent> events;
  std::deque<UiScriptedAnswer> answers;
  UiSize screen{1920, 1080};
  UiPoint mouse{100, 100};
  // Called with a description when a dialog comes that no answer was queued for.
  std::function<void(const std::string&)> onUnexpected;

  // Queue helpers.
  void answerMessage(UiAnswer answer);
  void answerInput(std::string text, bool confirmed = true);
  void answerFile(std::string path);      // open or save dialog; "" cancels
  void answerFolder(std::string path);
  void answerColor(int color, bool confirmed = true);
  void answerFont(UiFont font, bool confirmed = true);
  void answerDialog(int result);  // a system window run through Ui_RunDialog

  // Texts of every message box shown so far, in order.
  std::vector<std::string> messages() const;
  std::vector<std::string> balloons() const;

  UiAnswer messageBox(std::string_view text, std::string_view title, UiIcon icon, UiButtons buttons) override;
  UiInputResult inputBox(std::string_view prompt, std::string_view title, std::string_view preset,
                         UiValueType type) override;
  std::string openFileDialog(std::string_view title, std::string_view filter, std::string_view folder) override;
  std::string saveFileDialog(std::string_view title, std::string_view filter, std::string_view folder,
                             std::string_view name) override;
  std::string folderDialog(std::string_view title, std::string_view folder) override;
  UiColorResult colorDialog(int initial) override;
  UiFontResult fontDialog(const UiFont& initial) override;
  void balloonTip(UiPoint at, std::string_view text) override;
  UiSize screenSize() override { return screen; }
  UiPoint mousePosition() override { return mouse; }
  bool openWithAssociatedProgram(std::string_view path) override;
  int runDialog(std::string_view title, std::string_view description, const std::function<int()>& run) override;

 private:
  UiScriptedAnswer take(const std::string& kind, const std::string& what);
};

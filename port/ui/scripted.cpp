/*
 * Stands in for real dialogs by noting each request in one list and taking the reply from the
 * front of a queue. A test first queues its answers in the order the dialogs will come, then runs
 * the code, then reads the recorded events. Each dialog method records its event and then asks
 * take for an answer of its kind, which falls back to a cancelled one when the front does not fit.
 * Balloons and opened files are recorded only and use up no answer.
 */
#include "port/ui/scripted.h"

#include <cstdio>
#include <cstdlib>

void UiScripted::answerMessage(UiAnswer answer) {
  UiScriptedAnswer a;
  a.kind = "message";
  a.answer = answer;
  answers.push_back(a);
}

// The text is kept even with confirmed false, but inputBox then returns an empty string in its
// place.
void UiScripted::answerInput(std::string text, bool confirmed) {
  UiScriptedAnswer a;
  a.kind = "input";
  a.text = std::move(text);
  a.confirmed = confirmed;
  answers.push_back(a);
}

// One kind serves both open and save dialogs, so an answer queued here goes to whichever of the
// two comes first.
void UiScripted::answerFile(std::string path) {
  UiScriptedAnswer a;
  a.kind = "file";
  a.text = std::move(path);
  answers.push_back(a);
}

void UiScripted::answerFolder(std::string path) {
  UiScriptedAnswer a;
  a.kind = "folder";
  a.text = std::move(path);
  answers.push_back(a);
}

void UiScripted::answerColor(int color, bool confirmed) {
  UiScriptedAnswer a;
  a.kind = "color";
  a.color = color;
  a.confirmed = confirmed;
  answers.push_back(a);
}

void UiScripted::answerFont(UiFont font, bool confirmed) {
  UiScriptedAnswer a;
  a.kind = "font";
  a.font = std::move(font);
  a.confirmed = confirmed;
  answers.push_back(a);
}

void UiScripted::answerDialog(int result) {
  UiScriptedAnswer a;
  a.kind = "dialog";
  a.result = result;
  answers.push_back(a);
}

std::vector<std::string> UiScripted::messages() const {
  std::vector<std::string> out;
  for (const auto& e : events)
    if (e.kind == "message") out.push_back(e.text);
  return out;
}

std::vector<std::string> UiScripted::balloons() const {
  std::vector<std::string> out;
  for (const auto& e : events)
    if (e.kind == "balloon") out.push_back(e.text);
  return out;
}

// Only the front of the queue is compared, so order matters. With an input answer in front, a
// message box "Save?" gives "unscripted message dialog: Save? (next scripted answer is for
// input)", and the input answer stays queued for a later dialog. Without an onUnexpected handler
// the program aborts.
UiScriptedAnswer UiScripted::take(const std::string& kind, const std::string& what) {
  if (!answers.empty() && answers.front().kind == kind) {
    UiScriptedAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string description = "unscripted " + kind + " dialog: " + what;
  if (!answers.empty()) description += " (next scripted answer is for " + answers.front().kind + ")";
  if (onUnexpected) {
    onUnexpected(description);
  } else {
    std::fprintf(stderr, "%s\n", description.c_str());
    std::abort();
  }
  // Reached when onUnexpected returns. The empty text reads as a cancelled file or folder dialog,
  // and confirmed false makes the colour and font dialogs return their initial value.
  UiScriptedAnswer none;
  none.kind = kind;
  none.confirmed = false;
  none.answer = UiAnswer::Cancel;
  none.result = -1;  // a system window closed through its frame
  return none;
}

UiAnswer UiScripted::messageBox(std::string_view text, std::string_view title, UiIcon icon, UiButtons buttons) {
  // The event is recorded before take runs, so it is in the list even when onUnexpected throws.
  events.push_back({"message", std::string(title), std::string(text), icon, buttons, {}});
  return take("message", std::string(text)).answer;
}

UiInputResult UiScripted::inputBox(std::string_view prompt, std::string_view title, std::string_view preset,
                                   UiValueType) {
  events.push_back({"input", std::string(title), std::string(prompt), UiIcon::None, UiButtons::OkCancel,
                    std::string(preset)});
  UiScriptedAnswer a = take("input", std::string(prompt));
  return {a.confirmed, a.confirmed ? a.text : std::string()};
}

std::string UiScripted::openFileDialog(std::string_view title, std::string_view filter, std::string_view folder) {
  // The filter is stored as the event's text and the start folder as its preset.
  events.push_back({"open", std::string(title), std::string(filter), UiIcon::None, UiButtons::Ok, std::string(folder)});
  return take("file", std::string(title)).text;
}

std::string UiScripted::saveFileDialog(std::string_view title, std::string_view filter, std::string_view folder,
                                       std::string_view name) {
  // Here preset holds the proposed name, so the start folder goes into the separate folder field.
  events.push_back({"save", std::string(title), std::string(filter), UiIcon::None, UiButtons::Ok, std::string(name),
                    std::string(folder)});
  return take("file", std::string(title)).text;
}

std::string UiScripted::folderDialog(std::string_view title, std::string_view folder) {
  events.push_back({"folder", std::string(title), std::string(folder), UiIcon::None, UiButtons::Ok, {}});
  return take("folder", std::string(title)).text;
}

UiColorResult UiScripted::colorDialog(int initial) {
  events.push_back({"color", {}, std::to_string(initial), UiIcon::None, UiButtons::Ok, {}});
  UiScriptedAnswer a = take("color", "colour");
  return {a.confirmed, a.confirmed ? a.color : initial};
}

UiFontResult UiScripted::fontDialog(const UiFont& initial) {
  events.push_back({"font", {}, initial.name, UiIcon::None, UiButtons::Ok, {}});
  UiScriptedAnswer a = take("font", "font");
  return {a.confirmed, a.confirmed ? a.font : initial};
}

void UiScripted::balloonTip(UiPoint at, std::string_view text) {
  // The position is kept in preset as "x,y", for example "120,45".
  events.push_back({"balloon", {}, std::string(text), UiIcon::None, UiButtons::Ok,
                    std::to_string(at.x) + "," + std::to_string(at.y)});
}

bool UiScripted::openWithAssociatedProgram(std::string_view path) {
  // Nothing is opened; the caller is told that it worked.
  events.push_back({"open-with", {}, std::string(path), UiIcon::None, UiButtons::Ok, {}});
  return true;
}

// The callback that would run the window is not called, so its side effects do not happen; only
// the queued result comes back.
int UiScripted::runDialog(std::string_view title, std::string_view description, const std::function<int()>&) {
  events.push_back({"dialog", std::string(title), std::string(description), UiIcon::None, UiButtons::Ok, {}});
  return take("dialog", std::string(title)).result;
}

/*
 * Forwards user-interface requests to one replaceable back end and does the text work that should
 * not depend on which back end is installed. Ui_Backend chooses the target anew at each call, so
 * Ui_SetBackend takes effect from the next request on. Saving a file and entering a number do more
 * than forward: the first completes the returned path from the filter, the second parses the typed
 * text and reports a refusal through the same back end.
 */
#include "port/ui/ui.h"

#include "common/text.h"

namespace {
// Not owned: the installed object must stay alive until another one or null replaces it.
UiBackend* currentBackend = nullptr;
}  // namespace

std::string Ui_FilterExtension(std::string_view windowsFilter) {
  const std::vector<std::string> parts = Text_Split(windowsFilter, "|");
  // Patterns sit at the odd positions, after their descriptions, so a filter without "|" yields no
  // extension.
  for (std::size_t i = 1; i < parts.size(); i += 2)
    for (const std::string& pattern : Text_Split(parts[i], ";")) {
      // Three characters are the least that leave something after "*.". The part kept starts at
      // the dot, and one with a wildcard is passed over: "All|*.*|Text|*.txt" gives ".txt".
      if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0) continue;
      const std::string extension = pattern.substr(1);
      if (extension.find_first_of("*?") == std::string::npos) return extension;
    }
  return {};
}

UiBackend& Ui_QtBackend();  // qt_backend.cpp

void Ui_SetBackend(UiBackend* backend) { currentBackend = backend; }

UiBackend& Ui_Backend() { return currentBackend ? *currentBackend : Ui_QtBackend(); }

UiAnswer Ui_MessageBox(std::string_view text, std::string_view title, UiIcon icon, UiButtons buttons) {
  return Ui_Backend().messageBox(text, title, icon, buttons);
}

UiInputResult Ui_InputBox(std::string_view prompt, std::string_view title, std::string_view preset, UiValueType type) {
  return Ui_Backend().inputBox(prompt, title, preset, type);
}

std::string Ui_OpenFileDialog(std::string_view title, std::string_view filter, std::string_view folder) {
  return Ui_Backend().openFileDialog(title, filter, folder);
}

std::string Ui_SaveFileDialog(std::string_view title, std::string_view filter, std::string_view folder,
                              std::string_view name) {
  return Ui_WithDefaultExtension(Ui_Backend().saveFileDialog(title, filter, folder, name), filter);
}

std::string Ui_WithDefaultExtension(std::string_view path, std::string_view windowsFilter) {
  // A cancelled dialog must stay empty; appending here would turn it into a path such as ".vrl".
  if (path.empty()) return {};
  // Only the part after the last separator is tested, so a dot in a folder name does not count:
  // "/a.b/plan" still becomes "/a.b/plan.vrl".
  const std::size_t nameStart = path.find_last_of("/\\");
  const std::string_view name = path.substr(nameStart == std::string_view::npos ? 0 : nameStart + 1);
  if (name.empty() || name.find('.') != std::string_view::npos) return std::string(path);
  return std::string(path) + Ui_FilterExtension(windowsFilter);
}

std::string Ui_FolderDialog(std::string_view title, std::string_view folder) {
  return Ui_Backend().folderDialog(title, folder);
}

UiColorResult Ui_ColorDialog(int initial) { return Ui_Backend().colorDialog(initial); }
UiFontResult Ui_FontDialog(const UiFont& initial) { return Ui_Backend().fontDialog(initial); }
void Ui_BalloonTip(UiPoint at, std::string_view text) { Ui_Backend().balloonTip(at, text); }
UiSize Ui_ScreenSize() { return Ui_Backend().screenSize(); }
UiPoint Ui_MousePosition() { return Ui_Backend().mousePosition(); }
bool Ui_OpenWithAssociatedProgram(std::string_view path) { return Ui_Backend().openWithAssociatedProgram(path); }
int Ui_RunDialog(std::string_view title, std::string_view description, const std::function<int()>& run) {
  return Ui_Backend().runDialog(title, description, run);
}

UiNumberResult Ui_InputNumber(std::string_view prompt, std::string_view title, std::string_view preset,
                              UiValueType type) {
  const UiInputResult input = Ui_InputBox(prompt, title, preset, type);
  if (!input.confirmed) return {};
  UiNumberResult result;
  if (!Text_ParseNumber(input.text, result.value)) {
    Ui_MessageBox(kTextBadNumberMessage);
    // A fresh result, so nothing the parser may have left in value reaches the caller.
    return {};
  }
  result.given = true;
  result.text = input.text;
  return result;
}

std::string Ui_QtFilter(std::string_view windowsFilter) {
  std::vector<std::string> parts = Text_Split(windowsFilter, "|");
  std::string out;
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    const std::string& description = parts[i];
    std::string pattern = Text_Field(parts, i + 1);
    for (char& c : pattern)
      if (c == ';') c = ' ';
    if (!out.empty()) out += ";;";
    out += description;
    // "Text|*.txt;*.csv" becomes "Text (*.txt *.csv)", while "Vorlan(*.vrl)|*.vrl" already shows
    // its pattern and stays as it is.
    if (!pattern.empty() && description.find('(' + pattern + ')') == std::string::npos) out += " (" + pattern + ")";
  }
  return out;
}

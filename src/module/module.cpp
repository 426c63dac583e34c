// The module's composition root: compiled into libvorlan.so only. The subsystems
// build on one another from the shell upwards; where a lower one calls a higher one
// (the shell opens the editor's main window, the document asks the board for its
// GL set-up) it does so through a hook, and the hooks are filled here at load.
#include "document/document.h"
#include "document/main_window.h"
#include "editor/editor.h"
#include "shell/shell.h"

namespace {

void Module_WireEditor() {
  DocHooks.bindMenus = [] { Editor_BindPropertyMenus(); };
  EditorHooks.recordGifFrame = Export_RecordGifFrame;
  EditorHooks.startGifRecording = Export_StartGifRecording;
  EditorHooks.stopGifRecording = Export_StopGifRecording;
}

__attribute__((constructor(200))) void Module_WireSubsystems() {
  ShellMainWindowLoader = Doc_LoadMainWindow;
  Module_WireEditor();
}

}  // namespace

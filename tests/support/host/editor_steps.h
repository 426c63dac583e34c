// A session in the built module's main window under a display, as a list of steps:
// each step runs on every tick until it returns true, once the board has drawn.
#pragma once
#include <functional>
#include <vector>

#include "support/host/module_host.h"

class QMainWindow;
class QOpenGLWidget;
class QWidget;

struct HostEditor {
  QMainWindow* window = nullptr;
  QOpenGLWidget* board = nullptr;
  // A menu item chosen as the user chooses it: its dialogs run after this returns.
  void choose(const char* caption) const;
};
using HostStep = std::function<bool(HostEditor&)>;

// Opens the editor through the host and runs the steps in order once the board has
// drawn a few frames (and no dialog is open); a step that shows no effect after
// `tries` ticks fails and the next one runs. The main window is closed after the
// last step. answerDialogs runs every 30 ms while the editor is open.
void ModuleHost_RunSteps(ModuleHost& host, const std::vector<HostStep>& steps,
                         const std::function<void()>& answerDialogs, int tries = 100);
// The question whether to save a changed layout answered 否, any other message box
// failed as one that no user expects and closed.
void ModuleHost_AnswerSaveQuestionsNo();

// ---- Steps on the tool panel 控制 ---------------------------------------------------------
// The shown tool panel, and a control of it by objectName (null when there is none).
QWidget* HostPanel();
QWidget* HostPanelControl(const char* name);
// The page of 高级选择夹1 made current as the user clicks its tab.
HostStep HostStep_PanelPage(int page);
// The box's text replaced by typing.
HostStep HostStep_TypeInto(const char* box, const char* text);
// A click on the panel's button, run once this step returns (a dialog it opens is
// answered by the session's dialog answerer).
HostStep HostStep_ClickLater(const char* button);
// Done when the panel's edit box reads the text.
HostStep HostStep_BoxReads(const char* box, const char* text);

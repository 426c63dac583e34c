// The module's composition root: compiled into libvorlan.so only. The subsystems
// build on one another from the shell upwards; where a lower one calls a higher one
// (the shell opens the editor's main window, the document asks the board for its
// GL set-up, the board asks the 3D model for its lists) it does so through a hook,
// and the hooks are filled here at load.
#include <QAction>
#include <QLabel>
#include <QWidget>

#include "board/board.h"
#include "document/document.h"
#include "document/main_window.h"
#include "scene3d/scene3d.h"
#include "shell/shell.h"

namespace {

// The board and its page in the main window's board area; before a document has
// given the settings table the board only fills the area.
void placeBoard() {
  if (SettingsTable) {
    Board_OnMainWindowResized();
  } else if (DocBoard && DocBoardArea) {
    DocBoard->setGeometry(DocBoardArea->rect());
  }
}

// The board's items of the main window's menu, bound once per window.
void bindBoardMenu() {
  for (int i = 0; i < kBoardMenuCommandCount; ++i) {
    QAction* action = Doc_MenuAction(kBoardMenuCommands[i].caption);
    if (!action || action->property("boardBound").toBool()) continue;
    action->setProperty("boardBound", true);
    QObject::connect(action, &QAction::triggered, kBoardMenuCommands[i].run);
  }
}

void wireBoardIntoDocument() {
  DocHooks.createBoard = Board_CreateWidget;
  DocHooks.setPlanView = [] { EditorViewMode = 1; };
  DocHooks.setupBoardContext = [] {
    Board_AttachPagePanels(DocPageGrids);
    bindBoardMenu();
    Board_InitGlContext();
  };
  DocHooks.clearBoardHover = [] { BoardHoverHit = 0; };
  DocHooks.mainWindowResized = placeBoard;
  DocHooks.setBoardProjection = [] { Board_SetProjection(0, 0, Board_Width(), Board_Height()); };
  DocHooks.setPanStep = [](double step) { BoardPanStep = step; };
  DocHooks.viewMode = [] { return EditorViewMode; };
  DocHooks.logoPosition = [](int& left, int& top) {
    if (!BoardControls.图片框_logo) return false;
    left = BoardControls.图片框_logo->x();
    top = BoardControls.图片框_logo->y();
    return true;
  };
}

// The document's hooks are std::function objects, which may not be constructed yet
// when the load-time wiring runs; they are filled when the editor opens.
void openEditor() {
  wireBoardIntoDocument();
  Doc_LoadMainWindow();
}

__attribute__((constructor(200))) void Module_WireSubsystems() {
  ShellMainWindowLoader = openEditor;
  Scene3D_RegisterWithBoard();
  Plugin_SetSceneRefreshHook(Board_RefreshScene);
}

}  // namespace

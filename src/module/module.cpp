// The module's composition root: compiled into libvorlan.so only. The subsystems
// build on one another from the shell upwards; where a lower one calls a higher one
// (the shell opens the editor's main window, the document asks the board for its
// GL set-up, the board asks the 3D model for its lists) it does so through a hook,
// and the hooks are filled here at load.
#include "board/board.h"
#include "scene3d/scene3d.h"
#include "shell/shell.h"

namespace {

__attribute__((constructor(200))) void Module_WireSubsystems() {
  Scene3D_RegisterWithBoard();
  Plugin_SetSceneRefreshHook(Board_RefreshScene);
}

}  // namespace

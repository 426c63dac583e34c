/*
 * Passes each notice straight to the UI port, keeping no state between calls.
 */
#include "shell/balloon.h"

#include "port/ui/ui.h"

void Balloon_Show(std::string_view text) { Ui_BalloonTip(Ui_MousePosition(), text); }

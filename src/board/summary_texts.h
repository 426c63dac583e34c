// The production summary written onto the board after a production calculation:
// texts at board pixel positions over the current frame, until the next frame.
#pragma once
#include <vector>

#include "shell/plugin_bridge.h"

// Draws each text with the stroke font, its top left corner at (x, y) pixels from the
// board's top left, in black or white, whichever stands out from the background.
void Board_DrawSummaryTexts(const std::vector<PluginSummaryText>& texts);

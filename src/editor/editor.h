// Public header of src/editor: the layout editor's commands.
#pragma once
#include "editor/gif_recording.h"  // GIF recording of the board (F2, F3, 录像设置)
#include "editor/image_exports.h"  // board image, enlarged page image, PDF page

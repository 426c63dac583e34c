// Public header of src/editor: the commands of the layout editor.
#pragma once
#include "editor/table_editor.h"  // the layout page's grids, their panels and the 表格 menu

// Public header of src/editor: the layout editor's commands.
#pragma once
#include "editor/cad_script.h"         // the plan as a CAD command script (存为CAD)
#include "editor/component_list.h"     // the component-list workbook (组件清单)
#include "editor/editor_hooks.h"       // what the commands call in the board, tools and panels
#include "editor/gif_recording.h"      // GIF recording of the board (F2, F3, 录像设置)
#include "editor/image_exports.h"      // board image, enlarged page image, PDF page
#include "editor/key_table.h"          // the board's keyboard shortcuts
#include "editor/property_commands.h"  // menus 属性 and 控制 on the selection
#include "editor/size_edits.h"         // height, length and width of the selection, repriced
#include "editor/table_editor.h"       // the layout page's grids, their panels and the 表格 menu
#include "editor/workbook_fill.h"      // filling a sheet of an .xlsx workbook in place

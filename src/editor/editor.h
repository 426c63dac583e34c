// Public header of src/editor: the layout editor's commands.
#pragma once
#include "editor/cad_script.h"         // the plan as a CAD command script (存为CAD)
#include "editor/component_list.h"     // the component-list workbook (组件清单)
#include "editor/editor_hooks.h"       // what the commands call in the board, tools and panels
#include "editor/key_table.h"          // the board's keyboard shortcuts
#include "editor/property_commands.h"  // menus 属性 and 控制 on the selection
#include "editor/size_edits.h"         // height, length and width of the selection, repriced
#include "editor/workbook_fill.h"      // filling a sheet of an .xlsx workbook in place

// Public header of src/editor: the layout editor's commands.
#pragma once
#include "editor/cad_script.h"          // the plan as a CAD command script (存为CAD)
#include "editor/component_list.h"      // the component-list workbook (组件清单)
#include "editor/creation_tools.h"      // one new row per creation tool, the gates, the zeroing switches
#include "editor/editor_hooks.h"        // what the commands call in the board, tools and panels
#include "editor/editor_state.h"        // EditorState, the tool vocabulary, cursors, tool menu items, arming
#include "editor/generator_handoffs.h"  // the generator tools' hooks and the three marks of 三标注
#include "editor/gif_recording.h"       // GIF recording of the board (F2, F3, 录像设置)
#include "editor/image_exports.h"       // board image, enlarged page image, PDF page
#include "editor/key_table.h"           // the board's keyboard shortcuts
#include "editor/move_copy.h"           // the undo step, move, copy and connect of the selection
#include "editor/pointer_input.h"       // press, grip picks, right-button pan, double click, drag preview
#include "editor/property_commands.h"   // menus 属性 and 控制 on the selection
#include "editor/size_edits.h"          // height, length and width of the selection, repriced
#include "editor/table_editor.h"        // the layout page's grids, their panels and the 表格 menu
#include "editor/tool_executor.h"       // the left release: click rule, dispatch, pan, select, zoom window
#include "editor/workbook_fill.h"       // filling a sheet of an .xlsx workbook in place

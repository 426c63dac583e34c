// Public header of src/editor: the layout editor's commands.
#pragma once
#include "editor/cad_script.h"      // the plan as a CAD command script (存为CAD)
#include "editor/component_list.h"  // the component-list workbook (组件清单)
#include "editor/workbook_fill.h"   // filling a sheet of an .xlsx workbook in place

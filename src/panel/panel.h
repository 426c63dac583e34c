// Public header of src/panel: the tool panel window "控制" and its pages.
#pragma once
#include "panel/colour_picker.h"   // the colour picker control of the pages
#include "panel/component_drawings.h"  // page 其它模型: shop drawings, 插入模型, 插入标注
#include "panel/component_page.h"   // the component model page 其它模型 and its models
#include "panel/door_opening.h"     // door openings in walls (the group 开门 of 阵列)
#include "panel/drawing_hooks.h"    // the slots of the buttons that draw into the CAD drawing
#include "panel/edit_page.h"        // the page 编辑: moves and copies of the selection
#include "panel/floor_plate.h"      // the page 扣板设置: the floor plate model of slabs
#include "panel/hardware_page.h"    // the page 五金: part and hardware boxes, the size rules
#include "panel/page_change.h"      // the set-up of each page when it becomes current
#include "panel/property_edits.h"  // the property page's direct edits
#include "panel/property_page.h"   // the property page 属性: shows, lists, sums
#include "panel/panel_controls.h"  // the panel's controls by name, for the editor and the page owners
#include "panel/tool_panel.h"      // the window, its pages, the page owners' slots, creation and closing

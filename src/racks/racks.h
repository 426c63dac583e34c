// Public header of src/racks: rack layout design. The inputs of the page 阵列 of the
// tool panel (FourSchemeParams) with its light and heavy templates, the rack inputs
// of the page 货架 that the frame rows read, and the writers of the plan rows
// (floors, walls, building columns, rack frames) that the board layouts build on.
// The rack globals of the last rack document loaded (RackMainFrame2dName,
// RackSubFrame2dName) live with the editor state (editor/editor_state.h).
#pragma once
#include "racks/four_scheme.h"   // FourSchemeParams, FourSchemeTemplate, the template commands
#include "racks/four_scheme_layout.h"  // the board tool 四方案
#include "racks/layout_rows.h"   // the row writers and the column grid
#include "racks/rack_pages.h"    // the builders of the pages 货架 and 阵列
#include "racks/rack_data.h"     // the rack documents of the sibling rack modules
#include "racks/rack_loading.h"  // loading one into the module (Rack_LoadRackData)
#include "racks/cad_products.h"  // RackCadProduct, RackCadProducts, Rack_BuildCadProducts
#include "racks/frame_tools.h"   // the frame tools 插入主架 and 插入副架
#include "racks/rack_page_commands.h"  // the rack page's commands and Rack_RefreshRackList
#include "racks/rack_cad.h"     // the frame blocks in CAD and their comment renewal
#include "racks/scheme_cad.h"   // the four schemes in CAD
#include "racks/frame_list_cad.h"  // the frame list and its four-scheme drawing

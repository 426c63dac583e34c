// Public header of src/document: the layout document and the object store.
#pragma once
#include "document/database.h"        // the object database: open, compact, password
#include "document/layout_file.h"     // the layout document: read, save, changes
#include "document/main_window.h"     // the main window, its File menu, the design windows
#include "document/object_commands.h"  // elevation, nudges, copy, offset, group, drawing number, delete
#include "document/object_table.h"    // the table 物体库 through the shared record set
#include "document/objects.h"         // object commands shared by the tools
#include "document/recount.h"         // quantities of linked parts
#include "document/selection.h"       // the selection lists
#include "document/settings_table.h"  // the module-wide settings table
#include "document/window_ini.h"      // the window background ini file

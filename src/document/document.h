// Public header of src/document: the layout document and the object store.
#pragma once
#include "document/settings_table.h"
#include "document/window_ini.h"

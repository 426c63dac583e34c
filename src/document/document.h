// Public header of src/document: the layout document and the object store.
#pragma once
#include "document/database.h"
#include "document/object_table.h"
#include "document/objects.h"
#include "document/recount.h"
#include "document/selection.h"

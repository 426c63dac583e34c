// Public header of src/common: text and number rules every subsystem shares.
#pragma once
#include "common/text.h"
#include "common/cost.h"
#include "common/work_limits.h"

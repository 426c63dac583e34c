// Public header of src/shell: the host interface and the module shell.
#pragma once
#include "shell/error_report.h"
#include "shell/plugin_bridge.h"

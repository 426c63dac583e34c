// Public header of src/shell: the host interface and the module shell.
#pragma once
#include "shell/balloon.h"         // balloon tips at the pointer
#include "shell/error_report.h"    // context of the running operation, fault report
#include "shell/exports.h"         // the eight exports the host calls
#include "shell/host_interface.h"  // module globals, fixed texts, main-window hook
#include "shell/plugin_bridge.h"   // calls into sibling plug-ins, published callbacks
#include "shell/requirements.h"    // requirement check and its dialog
#include "shell/shell_text.h"      // module-owned texts of the globals

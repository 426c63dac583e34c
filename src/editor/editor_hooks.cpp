/*
 * Defines the one shared hook table, starting with the header's defaults.
 */
#include "editor/editor_hooks.h"

EditorHookTable EditorHooks;

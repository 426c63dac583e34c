// The two exports every stand-in plug-in has: the unified entry and the export named
// after its one operation. Both take the seven arguments of shell/plugin_exports.h.
#pragma once
#include <cstring>

#include "shell/plugin_exports.h"

#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

// What the stand-in does for one call; argument and value as the module passed them.
const char* Standin_Run(const char* hostText, const char* argument, int value);

// The unified entry serves the one operation and refuses a call without the fixed
// first argument or for another operation (it returns "" and touches nothing).
#define STANDIN_ENTRIES(OPERATION)                                                                       \
  STANDIN_EXPORT const char* 外部接口_统一调用接口(std::intptr_t a, int b, const char* hostText,         \
                                                   const char* argument, const char* operation, int value, \
                                                   int f) {                                              \
    if (a != kPluginFixedArgument || !operation || std::strcmp(operation, #OPERATION) != 0) return "";   \
    return Standin_Run(hostText, argument, value);                                                       \
  }                                                                                                      \
  STANDIN_EXPORT const char* OPERATION(std::intptr_t a, int b, const char* hostText, const char* argument, \
                                       const char* operation, int value, int f) {                         \
    return 外部接口_统一调用接口(a, b, hostText, argument, #OPERATION, value, f);                         \
  }

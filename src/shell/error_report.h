// The runtime error report: the context of the operation running now, and the
// report through the suite's error-report tool when a fault is detected.
#pragma once
#include <string_view>

// Stores the context id and version text ("3.0") of the operation now running and
// installs the fault handler. Returns 1.
int ErrorReport_SetContext(std::string_view contextId, std::string_view version);
// Reports a detected fault (number and text) under the current context and ends
// the process; does not return.
[[noreturn]] void ErrorReport_OnRuntimeError(int faultNumber, std::string_view faultText);

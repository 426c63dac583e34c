// The runtime error report: the context of the operation running now, and the
// report through the suite's error-report tool when a fault is detected.
#pragma once
#include <string_view>

// ---- Context (module globals; nullptr until the first context is set) -------------------
extern char* ErrorReportContextId;
extern char* ErrorReportVersion;
inline constexpr const char* kErrorReportVersion = "3.0";

// ---- Fault numbers of the module's own checks --------------------------------------------
inline constexpr int kFaultIndexBeyondEnd = 1;     // index beyond the end of an array dimension
inline constexpr int kFaultWrongDimensions = 3;    // array with another number of dimensions
inline constexpr int kFaultNegativeIndex = 4;      // negative index
inline constexpr int kFaultInvalidArraySize = 10;  // fewer than one row, or a negative count
// The fault text of a fault number (the module's checks and the fatal signals).
const char* ErrorReport_FaultText(int faultNumber);

// ---- Reporting ------------------------------------------------------------------------------
// Stores the context id and version text ("3.0") of the operation now running and
// installs the fault handler (also for fatal signals). Returns 1.
int ErrorReport_SetContext(std::string_view contextId, std::string_view version);
// Reports a detected fault (number and text) under the current context and ends
// the process; does not return.
[[noreturn]] void ErrorReport_OnRuntimeError(int faultNumber, std::string_view faultText);
// Starts the error-report tool `faultpost` of the run folder with the argument vector
// (context id, version, fault number, fault text) without waiting, then ends the
// process with exit code 1. A missing tool does not keep the process alive.
[[noreturn]] void ErrorReport_Launch(int faultNumber, std::string_view faultText);
// At unload: puts the default signal handling back and frees the context.
void ErrorReport_Release();

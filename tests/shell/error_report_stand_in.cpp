// Stand-ins of the error report for test programs that are linked without it. Weak,
// so that the real report wins wherever it is linked in.
#include <unistd.h>

#include <cstdio>

#include "shell/error_report.h"

__attribute__((weak)) int ErrorReport_SetContext(std::string_view, std::string_view) { return 1; }

__attribute__((weak)) void ErrorReport_OnRuntimeError(int faultNumber, std::string_view faultText) {
  std::fprintf(stderr, "fault %d %.*s\n", faultNumber, static_cast<int>(faultText.size()), faultText.data());
  _exit(3);
}

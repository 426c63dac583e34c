// Reading the report that the stand-in error-report tool keeps in the run folder.
#pragma once
#include <chrono>
#include <string>
#include <thread>

#include "support/support.h"

// The first report line of faultpost.log in runFolder. The tool runs detached from the
// process that reported, so this waits for the line to appear (at most ten seconds).
inline std::string Test_WaitForFaultReport(const std::string& runFolder) {
  std::string log = runFolder + "/faultpost.log";
  for (int i = 0; i < 1000; ++i) {
    std::string text = Test_ReadFile(log);
    if (std::size_t end = text.find('\n'); end != std::string::npos) return text.substr(0, end);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "(no report)";
}
